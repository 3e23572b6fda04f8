// Pictures and files: the automatic cut-out, the cloud image library and
// the cloud project files and records.
#include "servicehost.h"
#include "servicepictures.h"

#include <QCryptographicHash>

namespace {

constexpr int kMaxImagesPerAccount = 500;
constexpr int kMaxProjectsPerAccount = 500;
// Holds for the whole host, since cut-outs are made without an account.
constexpr int kMaxCutOuts = 200;
constexpr int kMaxNameChars = 100;
constexpr int kMaxPageSize = 100;
// Tested in imageUpload before the picture is drawn, which keeps large files away from the
// renderer. Exactly 8 MiB still passes.
constexpr int kMaxSvgBytes = 8 * 1024 * 1024;

// A cheap first test that looks for the lower-case tag in the first 4096 bytes only. A file with a
// longer comment before the tag is turned away; whether the picture really draws is found out by
// svgThumbnail.
bool looksLikeSvg(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(4096);
    return head.contains("<svg");
}

}

void ServiceHost::addPictureRoutes()
{
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("POST", QStringLiteral("/api/tasks/visual/segmentation"), bind(&ServiceHost::cutOutTask));
    // The closing slash keeps polling apart from the task route above; what follows it is the task
    // id.
    addPrefixRoute("GET", QStringLiteral("/api/tasks/visual/segmentation/"), bind(&ServiceHost::cutOutPoll));
    addRoute("POST", QStringLiteral("/user/image/upload"), bind(&ServiceHost::imageUpload));
    addRoute("POST", QStringLiteral("/userImage/queryPage"), bind(&ServiceHost::imagePage));
    addPrefixRoute("GET", QStringLiteral("/userImage/delete/"), bind(&ServiceHost::imageDelete));
    addRoute("POST", QStringLiteral("/canvas/file/upload"), bind(&ServiceHost::canvasFileUpload));
    addRoute("POST", QStringLiteral("/canvas/save"), bind(&ServiceHost::canvasSave));
    addRoute("POST", QStringLiteral("/canvas/detectDuplicateName"), bind(&ServiceHost::canvasDuplicateName));
}

// The segmentation service answers in its own envelope ("status", "data").
ServiceHost::Reply ServiceHost::cutOutTask(const ServiceHttp::Request& request)
{
    QList<ServiceHttp::FormPart> parts;
    const ServiceHttp::FormPart* file = uploadedFile(request, &parts, "image_file");
    // Errors on this service travel as a "status" inside its own JSON form, not through refusal().
    if (!file)
        return json({{QStringLiteral("status"), 400}, {QStringLiteral("message"), QStringLiteral("no image_file")}});
    QString error;
    const QByteArray result = ServicePictures::cutOut(file->body, &error);
    // An empty result is the sign of failure; the reason cutOut left in error is passed on to the
    // sender.
    if (result.isEmpty())
        return json({{QStringLiteral("status"), 400}, {QStringLiteral("message"), error}});
    while (m_cutOuts.size() >= kMaxCutOuts) {
        const auto oldest = m_cutOuts.begin();
        // The size is read from the stored file, so it must be taken off the total before the file
        // is removed. Otherwise 0 would be subtracted and the total would stay too high.
        m_storedBytes -= m_files.value(oldest.value()).bytes.size();
        m_files.remove(oldest.value());
        m_cutOuts.erase(oldest);
    }
    const QString taskId = newToken(12);
    const QString key = QStringLiteral("cutout/%1.png").arg(taskId);
    // The task is registered only after its picture is stored, so a full store leaves no task
    // pointing at a missing file.
    if (!storeFile(key, result, "image/png"))
        return json({{QStringLiteral("status"), 507}, {QStringLiteral("message"), QStringLiteral("the store is full")}});
    // The cut-out is already finished at this point. The task id exists because the protocol polls
    // for results; the first poll can answer with the picture.
    m_cutOuts.insert(taskId, key);
    return json({{QStringLiteral("status"), 200},
                 {QStringLiteral("data"), QJsonObject{{QStringLiteral("task_id"), taskId}}}});
}

ServiceHost::Reply ServiceHost::cutOutPoll(const ServiceHttp::Request& request)
{
    const QString taskId = request.path.section(QLatin1Char('/'), -1);
    const auto it = m_cutOuts.constFind(taskId);
    // An unknown task, or one dropped to make room, is still answered with status 200. The failure
    // is only in "state", which is text and not a number.
    if (it == m_cutOuts.constEnd())
        return json({{QStringLiteral("status"), 200},
                     {QStringLiteral("data"), QJsonObject{{QStringLiteral("state"), QStringLiteral("-1")}}}});
    return json({{QStringLiteral("status"), 200},
                 {QStringLiteral("data"), QJsonObject{{QStringLiteral("state"), QStringLiteral("1")},
                                                      {QStringLiteral("image"), fileUrl(it.value())}}}});
}

ServiceHost::Reply ServiceHost::imageUpload(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    QList<ServiceHttp::FormPart> parts;
    const ServiceHttp::FormPart* file = uploadedFile(request, &parts);
    // The order matters: file is tested for null before its body is touched, and the cheap size
    // test runs before the search for the tag.
    if (!file || file->body.size() > kMaxSvgBytes || !looksLikeSvg(file->body))
        return refusal(5090, QStringLiteral("An SVG file is needed"));
    // The drawing doubles as the real check of the upload. Nothing has been stored and no id used
    // yet, so a refusal here leaves no trace.
    const QByteArray thumbnail = ServicePictures::svgThumbnail(file->body);
    if (thumbnail.isEmpty())
        return refusal(5091, QStringLiteral("The SVG file does not draw"));
    if (account->images.size() >= kMaxImagesPerAccount)
        return refusal(5070, QStringLiteral("The library is full"));
    // The name comes from the query, not from the uploaded file's own name, and is cut to 100
    // characters. A blank one becomes "Picture".
    QString name = request.query.value(QStringLiteral("name")).trimmed().left(kMaxNameChars);
    if (name.isEmpty())
        name = QStringLiteral("Picture");
    CloudImage image;
    image.id = QString::number(m_nextImageId++);
    image.name = name;
    // The id comes from a counter shared by all accounts, and the user id is part of the path, so
    // pictures of different accounts do not overwrite each other.
    image.fileKey = QStringLiteral("user-images/%1/%2.svg").arg(account->userId, image.id);
    image.thumbnailKey = QStringLiteral("user-images/%1/%2_thumb.png").arg(account->userId, image.id);
    image.updateTime = now();
    // The record joins the library only when both files are stored, so a picture listed by
    // imagePage was stored along with its thumbnail.
    if (!storeFile(image.fileKey, file->body, "image/svg+xml") || !storeFile(image.thumbnailKey, thumbnail, "image/png"))
        return refusal(5063, QStringLiteral("The store is full"));
    account->images.prepend(image);
    return envelope(QJsonObject{{QStringLiteral("id"), image.id},
                                {QStringLiteral("fileUrl"), fileUrl(image.fileKey)},
                                {QStringLiteral("imageFileKey"), image.fileKey}});
}

ServiceHost::Reply ServiceHost::imagePage(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonObject body = bodyObject(request);
    // The default here is 20, not the 10 of the font cards. Both clamps also protect the start
    // index: at most 99999 * 100 = 9,999,900, which fits an int.
    const int pageSize = qBound(1, body.value(QStringLiteral("pageSize")).toInt(20), kMaxPageSize);
    const int pageNum = qBound(1, body.value(QStringLiteral("pageNum")).toInt(1), 100000);
    const QString name = body.value(QStringLiteral("name")).toString().trimmed();
    QList<CloudImage> matching;
    for (const CloudImage& image : qAsConst(account->images)) {
        if (name.isEmpty() || image.name.contains(name, Qt::CaseInsensitive))
            matching.append(image);
    }
    QJsonArray list;
    // Page 3 with 20 pictures starts at index 40. A page past the end skips the loop and gives an
    // empty list.
    const int first = (pageNum - 1) * pageSize;
    for (int i = first; i < matching.size() && i < first + pageSize; ++i) {
        const CloudImage& image = matching.at(i);
        list.append(QJsonObject{{QStringLiteral("id"), image.id},
                                {QStringLiteral("materialFileKey"), image.fileKey},
                                {QStringLiteral("name"), image.name},
                                {QStringLiteral("materialNo"), QStringLiteral("H") + image.id},
                                {QStringLiteral("thumbnailFileUrl"), fileUrl(image.thumbnailKey)},
                                {QStringLiteral("updateTime"), image.updateTime},
                                {QStringLiteral("userId"), account->userId.toInt()}});
    }
    // Rounds up: 41 matches with 20 a page give (41 + 19) / 20 = 3 pages, and no matches give 0.
    const int pages = (matching.size() + pageSize - 1) / pageSize;
    // "emptyFlag" speaks of this page only, so it can be true while "total" is above 0.
    return envelope(QJsonObject{{QStringLiteral("list"), list},
                                {QStringLiteral("total"), matching.size()},
                                {QStringLiteral("pages"), pages},
                                {QStringLiteral("emptyFlag"), list.isEmpty()}});
}

ServiceHost::Reply ServiceHost::imageDelete(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QString id = request.path.section(QLatin1Char('/'), -1);
    // Only the account's own pictures are searched, so the id of another account's picture is
    // answered with 404.
    for (int i = 0; i < account->images.size(); ++i) {
        const CloudImage image = account->images.at(i);
        if (image.id != id)
            continue;
        // Both files are taken off the byte total before they are removed, as in cutOutTask. A key
        // that is not stored yields an empty file and subtracts 0.
        for (const QString& key : {image.fileKey, image.thumbnailKey}) {
            m_storedBytes -= m_files.value(key).bytes.size();
            m_files.remove(key);
        }
        account->images.removeAt(i);
        return envelope();
    }
    return refusal(404, QStringLiteral("no such picture"));
}

ServiceHost::Reply ServiceHost::canvasFileUpload(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    QList<ServiceHttp::FormPart> parts;
    const ServiceHttp::FormPart* file = uploadedFile(request, &parts);
    if (!file)
        return refusal(400, QStringLiteral("no file"));
    const int fileId = m_nextFileId++;
    // The value "2" marks the project's picture; anything else is stored as its JSON file.
    const bool picture = request.query.value(QStringLiteral("userUploadType")) == QLatin1String("2");
    const QString key = QStringLiteral("canvas/%1/%2.%3").arg(account->userId).arg(fileId).arg(picture ? "png" : "json");
    if (!storeFile(key, file->body, picture ? "image/png" : "application/json"))
        return refusal(5063, QStringLiteral("The store is full"));
    // This name appears only in the reply; the file is stored under the key. Without one, the last
    // part of the key is used, such as "17.json".
    QString fileName = QString::fromUtf8(file->fileName).left(kMaxNameChars);
    if (fileName.isEmpty())
        fileName = key.section(QLatin1Char('/'), -1);
    return envelope(QJsonObject{{QStringLiteral("fileId"), fileId},
                                {QStringLiteral("fileKey"), key},
                                {QStringLiteral("fileName"), fileName},
                                {QStringLiteral("fileSize"), file->body.size()},
                                {QStringLiteral("fileUrl"), fileUrl(key)}});
}

ServiceHost::Reply ServiceHost::canvasSave(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonObject body = bodyObject(request);
    CloudProject project;
    // Accepts the id as number or text. A missing one becomes an empty text, which marks a new
    // project.
    project.id = body.value(QStringLiteral("id")).toVariant().toString();
    project.name = body.value(QStringLiteral("name")).toString().trimmed().left(kMaxNameChars);
    project.projectFileKey = body.value(QStringLiteral("projectFileKey")).toString();
    project.imageFileKey = body.value(QStringLiteral("canvasImageFileKey")).toString();
    project.updateTime = now();
    // Both files must have been stored before, normally through canvasFileUpload, whose "fileKey"
    // values belong here. Saving first and uploading later is refused.
    if (project.name.isEmpty() || !m_files.contains(project.projectFileKey) || !m_files.contains(project.imageFileKey))
        return refusal(400, QStringLiteral("a project needs a name and its two files"));
    // A known id replaces the record in place and keeps its position. An id the account does not
    // have falls through and the project is saved as new, under a fresh number instead of the one
    // sent.
    for (CloudProject& kept : account->projects) {
        if (!project.id.isEmpty() && kept.id == project.id) {
            kept = project;
            return envelope(QJsonObject{{QStringLiteral("id"), project.id}, {QStringLiteral("updateTime"), project.updateTime}});
        }
    }
    // Reached only by new projects, so those already kept can still be saved when the limit is
    // met.
    if (account->projects.size() >= kMaxProjectsPerAccount)
        return refusal(5070, QStringLiteral("too many projects"));
    project.id = QString::number(m_nextProjectId++);
    account->projects.prepend(project);
    return envelope(QJsonObject{{QStringLiteral("id"), project.id}, {QStringLiteral("updateTime"), project.updateTime}});
}

ServiceHost::Reply ServiceHost::canvasDuplicateName(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QString name = bodyObject(request).value(QStringLiteral("name")).toString().trimmed();
    // Compares exactly, with case, and only within this account. The pointer leads into the
    // account's list and stays valid here because nothing in this method changes that list.
    const auto taken = [account](const QString& candidate) -> const CloudProject* {
        for (const CloudProject& project : qAsConst(account->projects)) {
            if (project.name == candidate)
                return &project;
        }
        return nullptr;
    };
    const CloudProject* same = taken(name);
    QString next = name;
    // Counts up until a name is free: with "Lamp" and "Lamp (1)" taken, the result is "Lamp (2)".
    // A name that is free from the start is returned unchanged. The bound ends the search after
    // 999 tries.
    for (int n = 1; taken(next) && n < 1000; ++n)
        next = QStringLiteral("%1 (%2)").arg(name).arg(n);
    // The flag and the id tell of the name as asked, not of the suggested one; the id is empty
    // when there is no duplicate.
    return envelope(QJsonObject{{QStringLiteral("duplicateFlag"), same != nullptr},
                                {QStringLiteral("nextAvailableName"), next},
                                {QStringLiteral("duplicateNameCanvasId"), same ? same->id : QString()}});
}
