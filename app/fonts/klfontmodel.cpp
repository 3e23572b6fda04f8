// The font library service: filter groups, card pages and favourites.
#include "klfontmodel.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klhttpreader.h"
#include "logcategories.h"
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

// Sends the font panel's requests and turns each reply into signals. Every reply passes through
// readEnvelope, which hands out data only when the service answered ok; the static readers then
// build bounded lists from it, and a refused or unreadable reply simply gives an empty list. Error
// signals for the two queries therefore mean that the transport failed, while a favourite change
// also reports a refusal as a failure. The card query is guarded by m_bCardQuerying, set before
// the request and cleared on both outcomes. The stream operators at the end fix the field order of
// a stored card.
const char* const kFilterPath = "/materialGroup/queryList";
const char* const kCardPath = "/font/app/queryPage";
const char* const kCollectPath = "/materialBookmark/collect";
const char* const kRemovePath = "/materialBookmark/removeFrom";

// isObject and ok are kept apart so that the readers can log a refusal with its code, and stay
// quiet about a code that was never read. The code is filled in only when isObject is true.
struct Envelope
{
    bool isObject = false;
    bool ok = false;
    int code = 0;
    QJsonValue data;
};

// The service's reply envelope; enciphered data is deciphered here.
Envelope readEnvelope(const QByteArray& reply)
{
    Envelope envelope;
    // The size is checked before parsing, so an oversized reply costs no parse; the untouched
    // envelope then reads as not ok.
    if (reply.size() > KLFontModel::kMaxReplyBytes) {
        qCWarning(lcFonts) << "reply too large:" << reply.size();
        return envelope;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (!document.isObject())
        return envelope;
    const QJsonObject object = document.object();
    envelope.isObject = true;
    // A missing "ok", or one that is not a JSON boolean, such as 1 or "true", counts as a refusal.
    envelope.ok = object.value(QStringLiteral("ok")).toBool(false);
    envelope.code = object.value(QStringLiteral("code")).toInt();
    if (!envelope.ok)
        return envelope;
    envelope.data = KLHttp::replyData(object);
    // The envelope stays ok here. An undefined value turns into an empty array or object in the
    // readers, so the caller gets an empty list.
    if (envelope.data.isUndefined() && object.value(QStringLiteral("encrypt")).toBool())
        qCWarning(lcFonts) << "Decoded data is not a JSON object.";
    return envelope;
}

// Numbers are not converted: an "id" sent as 17 instead of "17" reads as empty text.
QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Accepts a flag sent as a boolean or as a number: true and 1 give true; false, 0, a missing
// member and the text "1" give false, because toInt() yields 0 for anything but a number.
bool flag(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : value.toInt() != 0;
}

// The order follows the hashing of QSet, so equal sets may be sent in different orders.
QJsonArray idArray(const QSet<int>& ids)
{
    QJsonArray array;
    for (int id : ids)
        array.append(id);
    return array;
}

// The parent owns the request, but the handlers still have to call deleteLater() after a reply or
// an error, or finished requests would pile up until the model is destroyed.
KLHttp* newRequest(QObject* parent, bool withToken)
{
    auto* http = new KLHttp(parent, true);
    // Refused while it arrives far past what is read (the readers refuse the rest).
    http->setMaxReplyBytes(2LL * KLFontModel::kMaxReplyBytes);
    if (withToken)
        http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    return http;
}

QString url(const char* path)
{
    return Common::Instance()->getHost() + QLatin1String(path);
}

}

KLFontModel::KLFontModel(QObject* parent)
    : QObject(parent)
{
    // Lets these types travel through queued connections. The registered names must match the
    // spelling in the signal declarations, including the KLFontModel:: prefix, because Qt looks
    // queued arguments up by name.
    qRegisterMetaType<QVector<KLFontModel::FontGroupInfo>>("QVector<KLFontModel::FontGroupInfo>");
    qRegisterMetaType<QVector<KLFontModel::FontMaterialInfo>>("QVector<KLFontModel::FontMaterialInfo>");
    qRegisterMetaType<KLFontModel::QueryFontDataType>("KLFontModel::QueryFontDataType");
}

// Has no in-flight guard, unlike queryCardInfo: two calls send two requests and each one reports
// its own result.
void KLFontModel::queryFilterInfo()
{
    KLHttp* http = newRequest(this, Kalvo::KLConfigManager::instance()->isDesignToolModel());
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        // deleteLater() and not delete, since this runs inside a signal of the same object.
        http->deleteLater();
        KLHttpReader::read(this, data, &KLFontModel::readFilterReply, [this](const QVector<FontGroupInfo>& groups) {
            qCDebug(lcFonts) << "filter info size:" << groups.size();
            emit updateFilterInfo(groups);
        });
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        qCWarning(lcFonts) << "/materialGroup/queryList:" << error;
        emit networkError();
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_MATERIAL_GROUP_QUERY_LIST"), url(kFilterPath),
               QJsonObject{{QStringLiteral("materialType"), 2}});
}

QVector<KLFontModel::FontGroupInfo> KLFontModel::readFilterReply(const QByteArray& reply)
{
    QVector<FontGroupInfo> groups;
    const Envelope envelope = readEnvelope(reply);
    if (envelope.isObject && !envelope.ok)
        qCDebug(lcFonts) << "response is not ok:" << envelope.code;
    if (!envelope.ok)
        return groups;
    const QJsonArray array = envelope.data.toArray();
    for (const QJsonValue& value : array) {
        // Tested before appending, so the list ends with at most kMaxGroups entries and the
        // warning appears only when a 33rd one exists.
        if (groups.size() >= kMaxGroups) {
            qCWarning(lcFonts) << "filter groups cut at" << kMaxGroups;
            break;
        }
        const QJsonObject object = value.toObject();
        FontGroupInfo group;
        group.groupId = object.value(QStringLiteral("groupId")).toInt(0);
        group.groupType = text(object, "groupType");
        group.groupLocalName = text(object, "groupLocalName");
        group.mutualExclusiveFlag = object.value(QStringLiteral("mutualExclusiveFlag")).toBool(false);
        for (const QJsonValue& childValue : object.value(QStringLiteral("childList")).toArray()) {
            const QJsonObject child = childValue.toObject();
            // Children naming another group are dropped. A missing groupId reads as 0 on both
            // sides, so such a child is kept only in a group whose own id is 0.
            if (child.value(QStringLiteral("groupId")).toInt(0) != group.groupId)
                continue;
            // Only children that were kept count towards the limit.
            if (group.childList.size() >= kMaxChildren)
                break;
            group.childList.append(
                {child.value(QStringLiteral("id")).toInt(), text(child, "localClassificationName")});
        }
        groups.append(group);
    }
    return groups;
}

// An empty filter is left out of the body altogether. With no search text and only style 3 chosen,
// the body gains just "fontStyleIdList": [3].
void KLFontModel::buildFilterParams(QJsonObject& body, const QString& localName, const QSet<int>& classificationIds,
                                    const QSet<int>& languageIds, const QSet<int>& styleIds)
{
    if (!localName.isEmpty())
        body.insert(QStringLiteral("localName"), localName);
    if (!classificationIds.isEmpty())
        body.insert(QStringLiteral("classificationIdList"), idArray(classificationIds));
    if (!languageIds.isEmpty())
        body.insert(QStringLiteral("supportLangIdList"), idArray(languageIds));
    if (!styleIds.isEmpty())
        body.insert(QStringLiteral("fontStyleIdList"), idArray(styleIds));
}

void KLFontModel::queryCardInfo(QueryFontDataType type, const int pageNum, const QString searchText,
                                const QSet<int>& classificationIds, const QSet<int>& languageIds,
                                const QSet<int>& styleIds, bool loadMore)
{
    // The search text is the user's: only its length is logged.
    qCDebug(lcFonts) << "query cards" << type << pageNum << searchText.size() << classificationIds.size()
                     << languageIds.size() << styleIds.size();
    // A dropped query emits no signal, so a caller that waits for one should ask
    // isCardQueryInFlight() first.
    if (m_bCardQuerying)
        return;
    m_bCardQuerying = true;

    QJsonObject body;
    buildFilterParams(body, searchText, classificationIds, languageIds, styleIds);
    body.insert(QStringLiteral("pageNum"), pageNum);
    body.insert(QStringLiteral("pageSize"), m_nPageSize);
    // Only the favourites query changes the body; the other types send the same request and differ
    // just in the type handed back with the result.
    if (type == QueryCollectFont)
        body.insert(QStringLiteral("myStuff"), QJsonArray{0});
    qCDebug(lcFonts) << "====/font/app/queryPage====" << body.keys();

    KLHttp* http = newRequest(this, true);
    // type and loadMore are captured by value and returned with the cards, so the receiver can
    // place the page without remembering what it asked for.
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, type, loadMore](const QString&, const QByteArray& data) {
                http->deleteLater();
                KLHttpReader::read(this, data, &KLFontModel::readCardReply,
                                   [this, type, loadMore](const QVector<FontMaterialInfo>& cards) {
                                       // Cleared before the signal, so a directly connected slot
                                       // can ask for the next page at once. Clearing it after the
                                       // emit would drop that query.
                                       m_bCardQuerying = false;
                                       qCDebug(lcFonts) << "query font size:" << cards.size();
                                       emit updateCardInfo(cards, type, loadMore);
                                   });
            });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        qCWarning(lcFonts) << "/font/app/queryPage:" << error;
        m_bCardQuerying = false;
        emit updateCardInfoFailed();
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_APP_QUERYPAGE"), url(kCardPath), body);
}

// A refusal and a page without fonts look the same to the caller: both give an empty list.
QVector<KLFontModel::FontMaterialInfo> KLFontModel::readCardReply(const QByteArray& reply)
{
    QVector<FontMaterialInfo> cards;
    const Envelope envelope = readEnvelope(reply);
    if (envelope.isObject && !envelope.ok)
        qCDebug(lcFonts) << "response is not ok:" << envelope.code;
    if (!envelope.ok)
        return cards;
    qCDebug(lcFonts) << "response is ok.";
    const QJsonArray list = envelope.data.toObject().value(QStringLiteral("list")).toArray();
    for (const QJsonValue& value : list) {
        if (cards.size() >= kMaxCards) {
            qCWarning(lcFonts) << "font cards cut at" << kMaxCards;
            break;
        }
        const QJsonObject object = value.toObject();
        FontMaterialInfo info;
        info.id = text(object, "id");
        info.thumbnailUrl = Common::Instance()->replaceHost(text(object, "wrapLineThumbnailFileUrl"));
        info.name = text(object, "name");
        // The fallback replaces only an empty name; an empty localName is passed on as it is.
        if (info.name.isEmpty())
            info.name = QStringLiteral("Happy-Font");
        info.inBookmark = flag(object, "inBookmark");
        info.localName = text(object, "localName");
        info.updateTime = text(object, "updateTime");
        info.defaultFlag = flag(object, "defaultFlag");
        cards.append(info);
    }
    return cards;
}

// Several changes may be in flight together. Each signal carries the id and the requested state,
// so the receiver can match an answer to its card.
void KLFontModel::collectFont(QString materialId, bool collect)
{
    const char* path = collect ? kCollectPath : kRemovePath;
    KLHttp* http = newRequest(this, true);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, materialId, collect](const QString&, const QByteArray& data) {
                // A refusal is no success: the card goes back to its confirmed state.
                const Envelope envelope = readEnvelope(data);
                if (envelope.ok) {
                    emit collectSuccess(materialId, collect);
                } else {
                    qCWarning(lcFonts) << "favourite change refused:" << envelope.code;
                    emit collectFailed(materialId, collect);
                }
                http->deleteLater();
            });
    connect(http, &KLHttp::signalHttpError, this, [this, http, materialId, collect, path](const QString& error) {
        qCWarning(lcFonts) << path << ":" << error;
        emit collectFailed(materialId, collect);
        http->deleteLater();
    });
    http->post(collect ? QStringLiteral("HTTP_REQUEST_MATERIAL_COLLECT") : QStringLiteral("HTTP_REQUEST_MATERIAL_REMOVEFROM"),
               url(path), QJsonObject{{QStringLiteral("materialId"), materialId}, {QStringLiteral("materialType"), 2}});
}

// The stream holds no field names, so this order and that of operator>> must stay identical;
// moving or adding a field makes recent-font files already written unreadable.
QDataStream& operator<<(QDataStream& out, const KLFontModel::FontMaterialInfo& info)
{
    out << info.id << info.thumbnailUrl << info.name << info.inBookmark << info.localName << info.bRecentFlag
        << info.bRecentReserved << info.defaultFlag << info.usedDate;
    return out;
}

QDataStream& operator>>(QDataStream& in, KLFontModel::FontMaterialInfo& info)
{
    in >> info.id >> info.thumbnailUrl >> info.name >> info.inBookmark >> info.localName >> info.bRecentFlag
        >> info.bRecentReserved >> info.defaultFlag >> info.usedDate;
    // The stream does not carry this field, so a value left in a reused object would otherwise
    // pass for the stored card's. Whether the read succeeded is told only by the stream's status.
    info.updateTime.clear();
    return in;
}
