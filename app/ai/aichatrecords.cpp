/*
 * Turns untrusted server JSON into bounded value records, and moves chat messages to and from the
 * variant maps that QML and the message store use. Parsing works from the outside in: a task reads
 * its images, a style group reads its styles, and a failure inside one entry fails the whole list.
 * Small helpers check ids and text lengths and report through a bool that starts true and can only
 * be turned false. The map keys act as a shared contract, so both directions of a conversion must
 * spell them alike.
 */
#include "aichatrecords.h"

#include "common.h"
#include <QJsonArray>
#include <cmath>

namespace {

// Accepts an optional minus and then ASCII digits, nothing else. The cap of 20 characters fits the
// longest 64-bit value, a minus with 19 digits; a 20-digit positive number passes here and is
// caught by the range check of toLongLong.
bool digitsOnly(const QString& text)
{
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Refuses empty text and a lone "-": with start at 1, a size of 1 leaves no digit.
    if (text.size() <= start || text.size() > 20)
        return false;
    for (int i = start; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A text of the reply, refused beyond its bound.
QString boundedText(const QJsonValue& value, bool* ok)
{
    // A value that is no string, or is missing, reads as empty text and leaves ok alone. Since ok
    // is only ever lowered, one flag can gather the outcome of several calls, but the caller must
    // start it at true.
    QString text = value.toString();
    if (text.size() > AIReplyLimits::kMaxTextLength) {
        *ok = false;
        return QString();
    }
    return text;
}

// Lets the fromJson callers pass null when they don't care about the outcome.
void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

// The output is zeroed first, so a caller that ignores a false result still holds 0 and not a
// stale id.
bool readAiId(const QJsonValue& value, qint64* out)
{
    *out = 0;
    if (value.isUndefined() || value.isNull())
        return true;
    if (value.isString()) {
        const QString text = value.toString();
        if (!digitsOnly(text))
            return false;
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (!ok)
            return false;
        *out = number;
        return true;
    }
    if (value.isDouble()) {
        // An integer kept as such by the variant is taken directly, because a detour through
        // double rounds beyond 2^53: 9007199254740993 would come back as 9007199254740992.
        const QVariant variant = value.toVariant();
        if (variant.type() == QVariant::LongLong || variant.type() == QVariant::Int) {
            *out = variant.toLongLong();
            return true;
        }
        // The remaining numbers must be whole: 12.0 gives 12, while 12.5 is refused. The range
        // test has to come before the cast, as casting a double that doesn't fit is undefined.
        const double number = value.toDouble();
        // 2^63 as a double: anything at or beyond it does not fit
        if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) >= 9223372036854775808.0)
            return false;
        *out = static_cast<qint64>(number);
        return true;
    }
    return false;
}

// The field userKey travels under the key "userId", so searching for the field name alone misses
// its readers.
QVariantMap AIChatMessageData::toVariantMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), qlonglong(id));
    map.insert(QStringLiteral("userId"), userKey);
    map.insert(QStringLiteral("byMe"), byMe);
    map.insert(QStringLiteral("timestamp"), timestamp);
    map.insert(QStringLiteral("sendMessage"), sendMessage);
    map.insert(QStringLiteral("sendIsSuccess"), sendIsSuccess);
    map.insert(QStringLiteral("receiveId"), qlonglong(receiveId));
    map.insert(QStringLiteral("imageUrls"), imageUrls);
    map.insert(QStringLiteral("networkImageUrls"), networkImageUrls);
    map.insert(QStringLiteral("localImageUrls"), localImageUrls);
    map.insert(QStringLiteral("imageIds"), imageIds);
    map.insert(QStringLiteral("isLike"), isLike);
    map.insert(QStringLiteral("isUnLike"), isUnLike);
    map.insert(QStringLiteral("styleId"), qlonglong(styleId));
    map.insert(QStringLiteral("scale"), scale);
    map.insert(QStringLiteral("style"), style);
    // Readers can count on at least one image, whatever the field holds: 0 or -3 goes out as 1.
    map.insert(QStringLiteral("imageCount"), qMax(1, imageCount));
    map.insert(QStringLiteral("isTipText"), isTipText);
    map.insert(QStringLiteral("inSendding"), inSendding);
    map.insert(QStringLiteral("transientId"), transientId);
    return map;
}

// Keys that are absent fall back to zero, false or empty. This differs from a fresh record for
// sendIsSuccess, which starts as true in the struct but reads as false from a map without it.
AIChatMessageData AIChatMessageData::fromVariantMap(const QVariantMap& map)
{
    AIChatMessageData data;
    data.id = map.value(QStringLiteral("id")).toLongLong();
    data.userKey = map.value(QStringLiteral("userId")).toString();
    data.byMe = map.value(QStringLiteral("byMe")).toBool();
    data.timestamp = map.value(QStringLiteral("timestamp")).toDateTime();
    data.sendMessage = map.value(QStringLiteral("sendMessage")).toString();
    data.sendIsSuccess = map.value(QStringLiteral("sendIsSuccess")).toBool();
    data.receiveId = map.value(QStringLiteral("receiveId")).toLongLong();
    data.imageUrls = map.value(QStringLiteral("imageUrls")).toStringList();
    data.networkImageUrls = map.value(QStringLiteral("networkImageUrls")).toStringList();
    data.localImageUrls = map.value(QStringLiteral("localImageUrls")).toStringList();
    data.imageIds = map.value(QStringLiteral("imageIds")).toStringList();
    data.isLike = map.value(QStringLiteral("isLike")).toBool();
    data.isUnLike = map.value(QStringLiteral("isUnLike")).toBool();
    data.styleId = map.value(QStringLiteral("styleId")).toLongLong();
    data.scale = map.value(QStringLiteral("scale")).toInt();
    data.style = map.value(QStringLiteral("style")).toInt();
    // The default of 1 covers a missing key, the qMax a stored zero or negative count.
    data.imageCount = qMax(1, map.value(QStringLiteral("imageCount"), 1).toInt());
    data.isTipText = map.value(QStringLiteral("isTipText")).toBool();
    data.inSendding = map.value(QStringLiteral("inSendding")).toBool();
    data.transientId = map.value(QStringLiteral("transientId")).toString();
    return data;
}

AIImageItem AIImageItem::fromJson(const QJsonObject& json, bool* ok)
{
    // All three texts are read even after one fails; an overlong text is left empty in the
    // returned item.
    bool good = true;
    AIImageItem item;
    item.imageType = boundedText(json.value(QStringLiteral("imageType")), &good);
    item.imageUrl = boundedText(json.value(QStringLiteral("imageUrl")), &good);
    item.imageId = boundedText(json.value(QStringLiteral("imageId")), &good);
    setOk(ok, good);
    return item;
}

// All or nothing: on failure the caller gets id 0 and no images, never a partly filled task.
AIGenerateTask AIGenerateTask::fromJson(const QJsonObject& json, bool* ok)
{
    AIGenerateTask task;
    bool good = readAiId(json.value(QStringLiteral("taskId")), &task.taskId);
    const QJsonArray images = json.value(QStringLiteral("imageList")).toArray();
    // The bound counts raw array entries, including those skipped below as non-objects: 16 entries
    // pass, 17 fail the task before one is parsed.
    if (images.size() > AIReplyLimits::kMaxImages)
        good = false;
    for (int i = 0; good && i < images.size(); ++i) {
        // An entry that is no object is skipped without failing the task, so imageList may be
        // shorter than the array.
        if (!images.at(i).isObject())
            continue;
        bool itemOk = true;
        task.imageList.append(AIImageItem::fromJson(images.at(i).toObject(), &itemOk));
        good = itemOk;
    }
    if (!good) {
        task.taskId = 0;
        task.imageList.clear();
    }
    setOk(ok, good);
    return task;
}

AIImageStyle AIImageStyle::fromJson(const QJsonObject& json, bool* ok)
{
    AIImageStyle style;
    bool good = readAiId(json.value(QStringLiteral("id")), &style.id);
    // The read stands before "&& good" on purpose: the other way round, an earlier failure would
    // short-circuit it and leave the field unread.
    good = readAiId(json.value(QStringLiteral("type")), &style.type) && good;
    good = readAiId(json.value(QStringLiteral("sort")), &style.sort) && good;
    style.name = boundedText(json.value(QStringLiteral("name")), &good);
    const QString preview = boundedText(json.value(QStringLiteral("previewUrl")), &good);
    // The preview address goes through the host replacement here, so users of the record get it
    // already rewritten.
    style.previewUrl = Common::Instance()->replaceHost(preview);
    setOk(ok, good);
    return style;
}

QVariantMap AIImageStyle::toVariantMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), qlonglong(id));
    map.insert(QStringLiteral("type"), qlonglong(type));
    map.insert(QStringLiteral("sort"), qlonglong(sort));
    map.insert(QStringLiteral("name"), name);
    map.insert(QStringLiteral("previewUrl"), previewUrl);
    return map;
}

// On failure the group keeps its type and loses its styles, unlike a task, which also resets its
// id.
AIImageStyleGroup AIImageStyleGroup::fromJson(const QJsonObject& json, bool* ok)
{
    AIImageStyleGroup group;
    bool good = readAiId(json.value(QStringLiteral("type")), &group.type);
    const QJsonArray styles = json.value(QStringLiteral("styleList")).toArray();
    if (styles.size() > AIReplyLimits::kMaxStylesPerGroup)
        good = false;
    for (int i = 0; good && i < styles.size(); ++i) {
        if (!styles.at(i).isObject())
            continue;
        bool styleOk = true;
        AIImageStyle style = AIImageStyle::fromJson(styles.at(i).toObject(), &styleOk);
        // Overrides whatever type the style's own JSON gave, so a style can be matched to its
        // group by type alone.
        style.type = group.type;
        group.styleList.append(style);
        // Set after the append, so a bad style is briefly in the list; the loop then stops and the
        // clear below removes it.
        good = styleOk;
    }
    if (!good)
        group.styleList.clear();
    setOk(ok, good);
    return group;
}

QVariantMap AIImageStyleGroup::toVariantMap() const
{
    // Nests the styles as a list of maps, which QML can walk without knowing the C++ types.
    QVariantList styles;
    for (const AIImageStyle& style : styleList)
        styles.append(style.toVariantMap());
    QVariantMap map;
    map.insert(QStringLiteral("type"), qlonglong(type));
    map.insert(QStringLiteral("styleList"), styles);
    return map;
}
