// The greeting (server clock, IP region, topics, storage credentials) and
// what the program reports: the connected machine, feedback with its
// pictures, the cut log and the log file.
#include "servicehost.h"
#include "servicepictures.h"

#include "encrypt.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

constexpr int kMaxFeedbackImages = 9;
constexpr int kMaxFeedbackChars = 2000;

}

void ServiceHost::addReportRoutes()
{
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("GET", QStringLiteral("/verify/getTime"), bind(&ServiceHost::serverTime));
    addRoute("GET", QStringLiteral("/user/getIPRegion"), bind(&ServiceHost::ipRegion));
    addRoute("POST", QStringLiteral("/specialTopic/app/queryList"), bind(&ServiceHost::topics));
    addRoute("GET", QStringLiteral("/app/cos/tempCredentials"), bind(&ServiceHost::storageCredentials));
    addRoute("POST", QStringLiteral("/device/upload"), bind(&ServiceHost::deviceUpload));
    addRoute("POST", QStringLiteral("/feedback/image/upload"), bind(&ServiceHost::feedbackImages));
    addRoute("POST", QStringLiteral("/feedback/report"), bind(&ServiceHost::feedbackReport));
    addRoute("POST", QStringLiteral("/makeLog/add"), bind(&ServiceHost::makeLog));
    addRoute("POST", QStringLiteral("/pc/log/upload"), bind(&ServiceHost::logUpload));
}

void ServiceHost::keep(QList<QJsonObject>& list, const QJsonObject& record)
{
    if (list.size() >= kMaxKeptRecords)
        list.removeFirst();
    QJsonObject stamped = record;
    stamped.insert(QStringLiteral("receivedAt"), now());
    list.append(stamped);
}

ServiceHost::Reply ServiceHost::accepted(const ServiceHttp::Request&)
{
    return envelope();
}

ServiceHost::Reply ServiceHost::serverTime(const ServiceHttp::Request&)
{
    return envelope(double(QDateTime::currentMSecsSinceEpoch()));
}

ServiceHost::Reply ServiceHost::ipRegion(const ServiceHttp::Request&)
{
    return envelope(QJsonObject{{QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                                {QStringLiteral("country"), QStringLiteral("This computer")},
                                {QStringLiteral("province"), QString()},
                                {QStringLiteral("city"), QString()}});
}

ServiceHost::Reply ServiceHost::topics(const ServiceHttp::Request&)
{
    return envelope(QJsonArray());
}

ServiceHost::Reply ServiceHost::storageCredentials(const ServiceHttp::Request& request)
{
    if (!sessionOf(request))
        return refusal(401, QStringLiteral("sign in first"), 401);
    const QJsonObject credentials{{QStringLiteral("tmpSecretId"), newToken(12)},
                                  {QStringLiteral("tmpSecretKey"), newToken(16)},
                                  {QStringLiteral("sessionToken"), newToken(16)}};
    const QString plain = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("credentials"), credentials}}).toJson(QJsonDocument::Compact));
    return envelope(Encrypt::aesEncrypt(plain));
}

ServiceHost::Reply ServiceHost::deviceUpload(const ServiceHttp::Request& request)
{
    const QJsonObject body = bodyObject(request);
    QJsonObject record;
    for (const char* key : {"deviceId", "version", "userId", "bluetoothAddress"})
        record.insert(QLatin1String(key), body.value(QLatin1String(key)).toVariant().toString().left(64));
    keep(m_deviceUploads, record);
    return envelope();
}

ServiceHost::Reply ServiceHost::feedbackImages(const ServiceHttp::Request& request)
{
    QList<ServiceHttp::FormPart> parts;
    if (!ServiceHttp::parseMultipart(request.header("content-type"), request.body, &parts))
        return refusal(400, QStringLiteral("no pictures"));
    QJsonArray keys;
    for (const ServiceHttp::FormPart& part : qAsConst(parts)) {
        if (part.name != "files" || keys.size() >= kMaxFeedbackImages)
            continue;
        QImage picture;
        QString error;
        if (!ServicePictures::readImage(part.body, &picture, &error))
            return refusal(5062, QStringLiteral("A picture does not read"));
        const QString key = QStringLiteral("feedback/%1.png").arg(m_nextFileId++);
        if (!storeFile(key, ServicePictures::png(picture), "image/png"))
            return refusal(5063, QStringLiteral("The store is full"));
        keys.append(QJsonObject{{QStringLiteral("fileKey"), key}, {QStringLiteral("fileUrl"), fileUrl(key)}});
    }
    if (keys.isEmpty())
        return refusal(400, QStringLiteral("no pictures"));
    return envelope(keys);
}

ServiceHost::Reply ServiceHost::feedbackReport(const ServiceHttp::Request& request)
{
    const QJsonObject body = bodyObject(request);
    const QString content = body.value(QStringLiteral("content")).toString();
    const QJsonArray types = body.value(QStringLiteral("type")).toArray();
    if (content.trimmed().isEmpty() || content.size() > kMaxFeedbackChars || types.isEmpty() || types.size() > 16)
        return refusal(400, QStringLiteral("feedback needs its text and a kind"));
    QJsonArray images;
    for (const QJsonValue& key : body.value(QStringLiteral("imageFileKeyList")).toArray()) {
        if (!m_files.contains(key.toString()))
            return refusal(404, QStringLiteral("no such picture"));
        images.append(key);
    }
    Session* session = sessionOf(request);
    keep(m_feedback, QJsonObject{{QStringLiteral("content"), content},
                                 {QStringLiteral("type"), types},
                                 {QStringLiteral("feedbackFunction"), body.value(QStringLiteral("feedbackFunction"))},
                                 {QStringLiteral("contact"), body.value(QStringLiteral("contact")).toString().left(200)},
                                 {QStringLiteral("imageFileKeyList"), images},
                                 {QStringLiteral("account"), session ? session->accountKey : QString()}});
    emit notice(QStringLiteral("feedback received (%1 characters, %2 pictures)").arg(content.size()).arg(images.size()));
    return envelope();
}

ServiceHost::Reply ServiceHost::makeLog(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonObject body = bodyObject(request);
    const QString picture = body.value(QStringLiteral("canvasImageFileKey")).toString();
    const QString project = body.value(QStringLiteral("projectFileKey")).toString();
    if (!m_files.contains(picture) || !m_files.contains(project))
        return refusal(404, QStringLiteral("the cut log names files that are not here"));
    keep(m_makeLogs, QJsonObject{{QStringLiteral("account"), account->account},
                                 {QStringLiteral("canvasImageFileKey"), picture},
                                 {QStringLiteral("projectFileKey"), project},
                                 {QStringLiteral("makeTimes"), body.value(QStringLiteral("makeTimes")).toInt()}});
    return envelope();
}

ServiceHost::Reply ServiceHost::logUpload(const ServiceHttp::Request& request)
{
    QList<ServiceHttp::FormPart> parts;
    const ServiceHttp::FormPart* file = uploadedFile(request, &parts);
    if (!file)
        return refusal(400, QStringLiteral("no log file"));
    emit notice(QStringLiteral("log file received (%1 bytes)").arg(file->body.size()));
    return envelope();
}
