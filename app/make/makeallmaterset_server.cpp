// The all-materials browser's server side: the material lists, bookmarks
// with their limit, and the invalid sign-in.
#include "makeallmaterset.h"
#include "matertypeitem.h"

#include "common.h"
#include "jsonfields.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "logcategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// Looked at when a reply is not ok; it separates a lost sign-in from other failures.
constexpr int kInvalidSignIn = 30007;
// These four strings travel with a request and come back with its reply, where they choose the
// branch in onReceivedHttpResults. They must stay distinct.
const QString kAllList = QStringLiteral("HTTP_REQUEST_MATERIAL_ALLLIST_QUERY");
const QString kSettingList = QStringLiteral("HTTP_REQUEST_MATERIAL_SETTINGLIST_QUERY");
const QString kCollect = QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT");
const QString kRemove = QStringLiteral("HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM");
// Limit for each nested array of one material, the blades and the subplate codes alike.
constexpr int kMaxListEntries = 256;

using JsonFields::readFloat;
using JsonFields::readInt;

void readText(const QJsonObject& o, const char* key, QString& field)
{
    JsonFields::readText(o, key, field, 1024);
}

// Takes real JSON booleans alone. A missing key, a number such as 1 or the text "true" leaves the
// field at its earlier value.
void readBool(const QJsonObject& o, const char* key, bool& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isBool())
        field = v.toBool();
}

// Query body shared by both list requests, with no tool and no subplate named.
QJsonObject listBody()
{
    return {{QStringLiteral("searchType"), 1},
            {QStringLiteral("subplateGroupQueryForm"),
             QJsonObject{{QStringLiteral("toolCodeList"), QJsonArray()}, {QStringLiteral("subplateCode"), QString()}}}};
}

// Adds up over all types, so lists of 4 and 3 bookmarks count as 7 towards the limit.
int countAll(const MakeAllMaterSet::MaterMap& map)
{
    int count = 0;
    for (const QList<MATER_INFO>& list : map)
        count += list.size();
    return count;
}

}

// Starts from a default record and fills in what the object holds. A missing blade or code array
// reads as empty, so the matching list simply stays empty.
MATER_INFO MakeAllMaterSet::materialFromServer(const QJsonObject& o, const QString& penCode)
{
    MATER_INFO info;
    readInt(o, "id", info.id);
    readBool(o, "inBookmark", info.inBookmark);
    readBool(o, "isCompatible", info.isCompatible);
    readText(o, "localizedMaterialType", info.localizedMaterialType);
    readText(o, "localizedName", info.localizedName);
    readInt(o, "materialTypeId", info.materialTypeId);
    readBool(o, "popularFlag", info.hotFlag);
    const QJsonArray blades = o.value(QLatin1String("supportKnifeConfigList")).toArray();
    for (int i = 0; i < blades.size() && i < kMaxListEntries; ++i) {
        // An element that is not an object reads as an empty one and still adds a blade record.
        const QJsonObject b = blades.at(i).toObject();
        MATER_KNIFECONFIG_INFO blade;
        readFloat(b, "closureCompensation", blade.closureCompensation);
        readInt(b, "defaultCutPressure", blade.defaultCutPressure);
        readInt(b, "defaultCutTimes", blade.defaultCutTimes);
        readInt(b, "id", blade.id);
        readText(b, "knifeCode", blade.knifeCode);
        readInt(b, "materialId", blade.materialId);
        readInt(b, "maxCutPressure", blade.maxCutPressure);
        readInt(b, "minCutPressure", blade.minCutPressure);
        readFloat(b, "shapeAngleCompensation", blade.shapeAngleCompensation);
        readText(b, "updateTime", blade.updateTime);
        info.supportKnifeConfigList.append(blade);
    }
    const QJsonValue penValue = o.value(QLatin1String("supportPaintingBrushConfig"));
    // A missing or null pen adds nothing, so a record from the server has no pen entry or exactly
    // one.
    if (penValue.isObject()) {
        const QJsonObject p = penValue.toObject();
        MATER_PAINTBRUSHCONFIG_INFO pen;
        readInt(p, "defaultCutPressure", pen.defaultCutPressure);
        readInt(p, "id", pen.id);
        readInt(p, "materialId", pen.materialId);
        readInt(p, "maxCutPressure", pen.maxCutPressure);
        readInt(p, "minCutPressure", pen.minCutPressure);
        readText(p, "updateTime", pen.updateTime);
        pen.penName = penCode;
        info.supportPaintingBrushConfigList.append(pen);
    }
    const QJsonArray codes = o.value(QLatin1String("supportSubplateCodeList")).toArray();
    // Each code is cut to 256 characters; an element that is not text becomes an empty string but
    // keeps its place.
    for (int i = 0; i < codes.size() && i < kMaxListEntries; ++i)
        info.supportSubplateCodeList.append(codes.at(i).toString().left(256));
    readText(o, "updateTime", info.updateTime);
    return info;
}

// Creates the HTTP object on first use, with its size limit and connections set before anything is
// posted. The guarded pointer makes a new one if the old was deleted.
KLHttp* MakeAllMaterSet::request()
{
    if (!m_request) {
        m_request = new KLHttp(this, true);
        m_request->setMaxReplyBytes(kMaxReplyBytes);
        connect(m_request, &KLHttp::signalReceiveResults, this, &MakeAllMaterSet::onReceivedHttpResults);
        connect(m_request, &KLHttp::signalHttpError, this, &MakeAllMaterSet::onHttpRequestError);
    }
    return m_request;
}

// The token is set again for each request, so a change of account counts from the next one. In
// design tool mode an empty token is set.
void MakeAllMaterSet::post(const QString& path, const QString& code, const QJsonObject& body)
{
    KLHttp* http = request();
    http->setLoginToken(Kalvo::KLConfigManager::instance()->isDesignToolModel()
                            ? QString()
                            : Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->post(code, Common::Instance()->getHost() + path, body);
}

void MakeAllMaterSet::requestAllMaterials()
{
    post(QStringLiteral("/material/queryAllList"), kAllList, listBody());
}

void MakeAllMaterSet::requestSettingMaterials()
{
    post(QStringLiteral("/material/querySettingList"), kSettingList, listBody());
}

// Asks the server for the change and leaves the cards alone; they change when an ok reply reaches
// applyBookmark.
void MakeAllMaterSet::slot_materStore(MATER_INFO info, bool state)
{
    // Counted before the addition: with 9 bookmarks a tenth goes out, with 10 the next is refused
    // with a toast. Removals are not limited.
    if (!state && countAll(m_bookmarkMap) == kMaxBookmarks) {
        toast(tr("cut_YouCanCollectUpTo10Materials"));
        return;
    }
    // The reply handler passes on just whether to add or remove, so applyBookmark takes the
    // material's id and type from here.
    m_curMater = info;
    const QJsonObject body{{QStringLiteral("sourceMaterialId"), info.id},
                           {QStringLiteral("materialTypeId"), info.materialTypeId}};
    if (state)
        post(QStringLiteral("/sourceMaterialBookmark/removeFrom"), kRemove, body);
    else
        post(QStringLiteral("/sourceMaterialBookmark/collect"), kCollect, body);
}

// Carries a confirmed change into the local state: the flag in m_materMap, the star on the
// existing cards and the bookmark map. The bookmark tab is then rebuilt, while the other two are
// updated in place.
void MakeAllMaterSet::applyBookmark(bool added)
{
    for (auto it = m_materMap.begin(); it != m_materMap.end(); ++it) {
        QList<MATER_INFO>& list = it.value();
        for (MATER_INFO& entry : list) {
            // Matched by id, not by name, unlike the choice marks on the cards.
            if (entry.id != m_curMater.id)
                continue;
            // The flag is set on the choice first, as the cards, the signal and the bookmark map
            // below all take their record from it.
            m_curMater.inBookmark = added;
            entry.inBookmark = added;
            if (MaterTypeItem* card = m_allItems.value(it.key()))
                card->updateStoreState(m_curMater, added);
            if (MaterTypeItem* card = m_compatItems.value(it.key()))
                card->updateStoreState(m_curMater, added);
            emit sig_materStoreChanged(m_curMater);
            break;
        }
    }
    const QString type = m_curMater.localizedMaterialType;
    if (added) {
        // operator[] creates the type's list if this is its first bookmark. The removal branch
        // tests contains() first, so that it does not create an empty one.
        m_bookmarkMap[type].append(m_curMater);
    } else if (m_bookmarkMap.contains(type)) {
        QList<MATER_INFO>& list = m_bookmarkMap[type];
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).id == m_curMater.id) {
                list.removeAt(i);
                break;
            }
        }
        // An empty list must not stay behind: refreshBookmarkTab shows its hint when the map
        // itself is empty.
        if (list.isEmpty())
            m_bookmarkMap.remove(type);
    }
    refreshBookmarkTab(m_bookmarkMap);
}

// Takes each reply and sorts it by request code. Text that is not JSON, or not an object, is
// logged and dropped, and a missing "ok" counts as a failure.
void MakeAllMaterSet::onReceivedHttpResults(const QString& requestCode, const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcMake) << requestCode << "reply is no JSON:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcMake) << requestCode << "reply is not an object";
        return;
    }
    const QJsonObject reply = document.object();
    const bool ok = reply.value(QLatin1String("ok")).toBool(false);
    const int code = reply.value(QLatin1String("code")).toInt();
    if (requestCode == kAllList) {
        if (!ok)
            return;
        // Collected in a local list and stored at the end, so a failed reply leaves the earlier
        // m_lastRead untouched.
        QList<MATER_INFO> read;
        const QJsonArray groups = reply.value(QLatin1String("data")).toArray();
        for (int g = 0; g < groups.size() && g < kMaxTypes; ++g) {
            const QJsonArray materials =
                groups.at(g).toObject().value(QLatin1String("sourceMaterialVOList")).toArray();
            // The second test spans all groups: once the total is reached, the remaining groups
            // add nothing.
            for (int i = 0; i < materials.size() && read.size() < kMaxMaterials; ++i)
                read.append(materialFromServer(materials.at(i).toObject(), tr("cut_Pen")));
        }
        m_lastRead = read;
    } else if (requestCode == kSettingList) {
        if (!ok) {
            if (code == kInvalidSignIn)
                emit loginFromInvalidLogin();
            return;
        }
        QList<MATER_INFO> read;
        // Here the data is a flat array without type groups. The pen gets the literal name "Pen",
        // the one customCompatible looks for.
        const QJsonArray materials = reply.value(QLatin1String("data")).toArray();
        for (int i = 0; i < materials.size() && read.size() < kMaxMaterials; ++i)
            read.append(materialFromServer(materials.at(i).toObject(), QStringLiteral("Pen")));
        m_lastRead = read;
    } else if (requestCode == kCollect || requestCode == kRemove) {
        if (ok) {
            applyBookmark(requestCode == kCollect);
        } else if (code == kInvalidSignIn) {
            // The window's account text is emptied before the signal, so slots connected directly
            // already find it cleared.
            if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
                window->setProperty("loginAccountStr", QString());
            emit loginFromInvalidLogin();
        }
    }
}

void MakeAllMaterSet::onHttpRequestError(const QString& error)
{
    // Cut to 200 characters to keep a long error text from filling the log.
    qCWarning(lcMake) << "ERROR:" << error.left(200);
}
