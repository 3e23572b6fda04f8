/*
 * Turns raw JSON reply bodies into plain structs whose members start out with defaults. Each
 * reader first passes the body through readObject; if that fails, the struct goes back with parsed
 * still false, so a caller tests parsed before trusting any other member. Members that are absent
 * or of another JSON type come out as empty text, false or 0 rather than as errors. Nothing is
 * kept between calls.
 */
#include "uploadreplies.h"
#include "klhttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool readObject(const QByteArray& body, QJsonObject* object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // Valid JSON with an array at the top is refused too. The caller's object is written only on
    // success.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *object = doc.object();
    return true;
}

}

UploadReply readUploadReply(const QByteArray& body)
{
    UploadReply reply;
    QJsonObject object;
    if (!readObject(body, &object))
        return reply;
    reply.parsed = true;
    reply.success = object.value(QStringLiteral("ok")).toBool(false);
    const QJsonObject data = KLHttp::replyData(object).toObject();
    reply.id = data.value(QStringLiteral("id")).toString();
    reply.fileUrl = data.value(QStringLiteral("fileUrl")).toString();
    reply.imageFileKey = data.value(QStringLiteral("imageFileKey")).toString();
    return reply;
}

CutOutReply readCutOutReply(const QByteArray& body)
{
    CutOutReply reply;
    QJsonObject object;
    if (!readObject(body, &object))
        return reply;
    reply.parsed = true;
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    reply.taskId = data.value(QStringLiteral("task_id")).toString();
    reply.image = data.value(QStringLiteral("image")).toString();
    // The state is read from a JSON string: "2" gives 2, while the bare number 2 reads as empty
    // text and so gives 0.
    reply.state = data.value(QStringLiteral("state")).toString().toInt();
    return reply;
}

ImageListReply readImageListReply(const QByteArray& body)
{
    ImageListReply reply;
    QJsonObject object;
    if (!readObject(body, &object))
        return reply;
    reply.parsed = true;
    reply.ok = object.value(QStringLiteral("ok")).toBool(false);
    // Read before the early return below, so that a refused request still carries the server's
    // message.
    reply.msg = object.value(QStringLiteral("msg")).toString().left(ImageListReply::kMaxMessageLength);
    if (!reply.ok)
        return reply;
    const QJsonObject data = KLHttp::replyData(object).toObject();
    reply.emptyFlag = data.value(QStringLiteral("emptyFlag")).toBool(false);
    const auto count = [&data](const char* key) {
        // JSON numbers arrive as doubles, and converting one outside int's range is undefined, so
        // the range is tested first: 12.7 gives 12, while -1 and 5e9 give 0.
        const double value = data.value(QLatin1String(key)).toDouble(0);
        return value >= 0 && value <= 1e9 ? int(value) : 0;
    };
    reply.total = count("total");
    reply.pages = count("pages");
    const auto text = [](const QJsonObject& item, const char* key) {
        return item.value(QLatin1String(key)).toString().left(ImageListReply::kMaxTextLength);
    };
    const QJsonArray list = data.value(QStringLiteral("list")).toArray();
    // Entries past kMaxImages are ignored, so the list can be shorter than total. An entry that is
    // no object still adds an item, with empty texts and userId 0.
    for (int i = 0; i < list.size() && i < ImageListReply::kMaxImages; ++i) {
        const QJsonObject item = list.at(i).toObject();
        SourceImageInfo info;
        info.id = text(item, "id");
        info.materialFileKey = text(item, "materialFileKey");
        info.name = text(item, "name");
        info.materialNo = text(item, "materialNo");
        info.thumbnailFileUrl = text(item, "thumbnailFileUrl");
        info.updateTime = text(item, "updateTime");
        const double userId = item.value(QStringLiteral("userId")).toDouble(0);
        info.userId = userId >= -2147483648.0 && userId <= 2147483647.0 ? int(userId) : 0;
        reply.list.append(info);
    }
    return reply;
}
