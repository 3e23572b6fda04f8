/*
 * Turns raw reply bodies into records in three parsers that share the readers for the JSON object,
 * "code" and "msg". Each parser starts from a failed record and returns early at the first check
 * that fails, so the success mark is set last. Picture addresses pass through AIPictureAddress
 * before a caller sees them; a refused one is counted and dropped or cleared without failing the
 * whole reply.
 */
#include "aireplies.h"

#include "ailog.h"
#include "aipictureaddress.h"
#include "klhttp.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool readObject(const QByteArray& body, QJsonObject* object, QString* error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = parse.errorString();
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("not an object");
        return false;
    }
    *object = doc.object();
    return true;
}

// "code" as an integer; -1 when missing or not an integer.
int readCode(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("code"));
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // Checked before the cast, because converting a double outside int's range is undefined. A
    // code of 3.0 gives 3, while 3.5 or 1e12 gives -1.
    if (!std::isfinite(number) || std::trunc(number) != number || number < INT_MIN || number > INT_MAX)
        return -1;
    return static_cast<int>(number);
}

QString readMsg(const QJsonObject& object)
{
    // A "msg" that is missing or no string reads as empty.
    return object.value(QStringLiteral("msg")).toString().left(AIReplyLimits::kMaxTextLength);
}

int typeRank(qint64 type)
{
    switch (type) {
    case 0:
        return 0;
    case 2:
        return 1;
    case 1:
        return 2;
    default:
        return 3;
    }
}

} // namespace

AIGenerateReply parseGenerateReply(const QByteArray& body)
{
    AIGenerateReply reply;
    QJsonObject object;
    if (!readObject(body, &object, &reply.parseError))
        return reply;
    reply.code = readCode(object);
    reply.msg = readMsg(object);
    const bool okPresent = object.contains(QStringLiteral("ok"));
    const bool codePresent = object.contains(QStringLiteral("code"));
    // Either key alone can refuse, and a reply with neither goes on. A "code" that is present but
    // no integer was read as -1, so it refuses too.
    if ((okPresent && !object.value(QStringLiteral("ok")).toBool()) || (codePresent && reply.code != 0)) {
        reply.status = AIGenerateReply::Refused;
        return reply;
    }
    bool readOk = true;
    reply.task = AIGenerateTask::fromJson(KLHttp::replyData(object).toObject(), &readOk);
    if (!readOk) {
        reply.status = AIGenerateReply::Malformed;
        return reply;
    }
    // Runs from the end so that removeAt does not shift entries still to be checked.
    for (int i = reply.task.imageList.size() - 1; i >= 0; --i) {
        if (!AIPictureAddress::isAllowed(reply.task.imageList.at(i).imageUrl)) {
            reply.task.imageList.removeAt(i);
            ++reply.refusedImages;
        }
    }
    if (reply.refusedImages > 0)
        qCWarning(lcAi) << "AI generation: picture addresses not on the service hosts dropped:" << reply.refusedImages;
    // Judged after the dropping, so a reply whose pictures were all refused is Invalid even with a
    // good task id.
    reply.status = (reply.task.taskId <= 0 || reply.task.imageList.isEmpty()) ? AIGenerateReply::Invalid
                                                                             : AIGenerateReply::Accepted;
    return reply;
}

AIStyleCatalogueReply parseStyleCatalogueReply(const QByteArray& body)
{
    AIStyleCatalogueReply reply;
    QJsonObject object;
    if (!readObject(body, &object, &reply.error))
        return reply;
    // Data that is no array reads as an empty one, so such a reply succeeds with no groups.
    const QJsonArray data = KLHttp::replyData(object).toArray();
    if (data.size() > AIReplyLimits::kMaxGroups) {
        reply.error = QStringLiteral("too many style groups");
        return reply;
    }
    for (const QJsonValue& value : data) {
        if (!value.isObject())
            continue;
        bool groupOk = true;
        AIImageStyleGroup group = AIImageStyleGroup::fromJson(value.toObject(), &groupOk);
        if (!groupOk) {
            // One group beyond its bounds fails the whole catalogue; the groups already gathered
            // are thrown away so that no partial list gets out.
            reply.groups.clear();
            reply.error = QStringLiteral("style group beyond its bounds");
            return reply;
        }
        if (group.styleList.isEmpty())
            continue;
        for (AIImageStyle& style : group.styleList) {
            // An empty preview is left as it is and not counted as refused.
            if (!style.previewUrl.isEmpty() && !AIPictureAddress::isAllowed(style.previewUrl)) {
                style.previewUrl.clear();
                ++reply.refusedPreviews;
            }
        }
        std::stable_sort(group.styleList.begin(), group.styleList.end(),
                         [](const AIImageStyle& a, const AIImageStyle& b) { return a.sort < b.sort; });
        reply.groups.append(group);
    }
    // Types 5, 1, 2, 0 have ranks 3, 2, 1, 0 and so end as 0, 2, 1, 5; unknown types share rank 3
    // and are ordered by their number.
    std::stable_sort(reply.groups.begin(), reply.groups.end(),
                     [](const AIImageStyleGroup& a, const AIImageStyleGroup& b) {
                         const int rankA = typeRank(a.type);
                         const int rankB = typeRank(b.type);
                         return rankA != rankB ? rankA < rankB : a.type < b.type;
                     });
    if (reply.refusedPreviews > 0)
        qCWarning(lcAi) << "AI styles: preview addresses not on the service hosts dropped:" << reply.refusedPreviews;
    reply.ok = true;
    return reply;
}

AIStatusReply parseStatusReply(const QByteArray& body)
{
    AIStatusReply reply;
    QJsonObject object;
    if (!readObject(body, &object, &reply.parseError))
        return reply;
    reply.json = true;
    reply.code = readCode(object);
    reply.msg = readMsg(object).trimmed();
    const bool ok = object.contains(QStringLiteral("ok")) ? object.value(QStringLiteral("ok")).toBool()
                                                          : reply.code == 0;
    // A "code" of 0 accepts even when "ok" is false, and a true "ok" accepts whatever the code is.
    // With both missing the code is -1 and the reply is not accepted.
    reply.accepted = ok || reply.code == 0;
    return reply;
}
