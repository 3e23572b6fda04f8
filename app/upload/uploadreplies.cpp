#include "uploadreplies.h"
#include "klhttp.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool readObject(const QByteArray& body, QJsonObject* object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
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
    reply.state = data.value(QStringLiteral("state")).toString().toInt();
    return reply;
}
