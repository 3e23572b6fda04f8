// The server's material library with the user's tool changes laid over it,
// saving a material into the local lists, change reports, the custom list
// from the server and the loading count of the materials page.
#include "klsetting.h"

#include "builtinmaterials.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klcanvascommon.h"
#include "localprojectdb.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "materrecordjson.h"
#include "settingslog.h"
#include <QDir>
#include <QFile>

namespace {

const QString kQueryAllList = QStringLiteral("/material/queryAllList");
const QString kReport = QStringLiteral("/userPressureConfig/report");
const QString kCustomQueryList = QStringLiteral("/customMaterial/queryList");

// A reply that is not a JSON object gives an empty object, so lookups in it return undefined
// values and no separate error.
QJsonObject replyObject(const QByteArray& reply)
{
    return QJsonDocument::fromJson(reply).object();
}

// True only for an object whose ok is the JSON value true; a number or a text does not count.
// isObject lets the caller tell a refusal by the server from a reply that is no JSON object at
// all.
bool replyOk(const QByteArray& reply, bool* isObject = nullptr)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (isObject)
        *isObject = document.isObject();
    return document.isObject() && document.object().value(QLatin1String("ok")).toBool();
}

// Counts of the library within the bounds the material model keeps.
bool libraryWithinBounds(const QJsonArray& types)
{
    // A library over a limit is refused as a whole, not cut down to size.
    if (types.size() > MaterialTypeModel::kMaxGroups)
        return false;
    for (const QJsonValue& type : types) {
        if (type.toObject().value(QLatin1String("sourceMaterialVOList")).toArray().size()
            > MaterialTypeModel::kMaxMaterialsPerGroup)
            return false;
    }
    return true;
}

// Lays one local record over the server's entry, with blades paired by position and not by id. The
// record sets their number: two blades in the record and three from the server give two. Fields
// that are not named here stay as the server sent them.
QJsonObject overlaid(const QJsonObject& material, const MATER_INFO& record, bool visitor)
{
    QJsonObject m = material;
    const QJsonArray serverBlades = m.value(QLatin1String("supportKnifeConfigList")).toArray();
    QJsonArray blades;
    for (int i = 0; i < record.supportKnifeConfigList.size(); ++i) {
        QJsonObject blade = i < serverBlades.size() ? serverBlades.at(i).toObject() : QJsonObject();
        // The numbers of the record count only for a visitor. With an account the server's own
        // offsets and cut times stay.
        if (visitor) {
            const MATER_KNIFECONFIG_INFO& mine = record.supportKnifeConfigList.at(i);
            blade.insert(QStringLiteral("cutPressureOffset"), mine.cutPressureOffset);
            blade.insert(QStringLiteral("speedOffset"), mine.speedOffset);
            blade.insert(QStringLiteral("defaultCutTimes"), mine.defaultCutTimes);
        }
        blades.append(blade);
    }
    m.insert(QStringLiteral("supportKnifeConfigList"), blades);
    if (!record.supportPaintingBrushConfigList.isEmpty()) {
        QJsonObject pen = m.value(QLatin1String("supportPaintingBrushConfig")).toObject();
        // The server entry has room for one pen, so all pens of the record are written into the
        // same object and the values of the last one remain.
        for (const MATER_PAINTBRUSHCONFIG_INFO& mine : record.supportPaintingBrushConfigList) {
            pen.insert(QStringLiteral("knifeCode"), QStringLiteral("Pen"));
            if (visitor) {
                pen.insert(QStringLiteral("cutPressureOffset"), mine.cutPressureOffset);
                pen.insert(QStringLiteral("speedOffset"), mine.speedOffset);
            }
        }
        m.insert(QStringLiteral("supportPaintingBrushConfig"), pen);
    }
    return m;
}

} // namespace

// ---- Loading count ---------------------------------------------------------------------------

void KLSetting::beginConsumablesLoading(int n)
{
    m_pendingListLoads = qMax(0, n);
    setConsumablesListLoading(n > 0);
}

// Called once for each load that has finished, well or badly. With two loads the count goes 2, 1,
// 0 and the state is switched off at 0. A surplus call cannot push the count below zero.
void KLSetting::endConsumablesLoad()
{
    if (m_pendingListLoads > 0)
        --m_pendingListLoads;
    if (m_pendingListLoads <= 0) {
        m_pendingListLoads = 0;
        setConsumablesListLoading(false);
    }
}

void KLSetting::setConsumablesListLoading(bool loading)
{
    // Without a change there is neither a signal nor an answer to the page, so the block at the
    // end runs only when a load that was under way has ended.
    if (loading == m_consumablesListLoading)
        return;
    m_consumablesListLoading = loading;
    emit consumablesListLoadingChanged();
    if (!loading && m_makeMaterialsAsked) {
        // Cleared before the message goes out, so one request gets one answer.
        m_makeMaterialsAsked = false;
        const QJsonObject message{{QStringLiteral("groups"), makeMaterialGroups()}};
        sendToPage(QStringLiteral("MainPage"), QStringLiteral("onGetMakeMaterials"),
                   QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
}

// The mark is set before the load starts, so a load that ended at once would still be answered.
// The answer itself is sent by setConsumablesListLoading.
void KLSetting::sendMakeMaterials()
{
    m_makeMaterialsAsked = true;
    getConsumablesList();
}

// Groups left without a material are skipped, so the page gets no empty headings.
QJsonArray KLSetting::makeMaterialGroups() const
{
    QJsonArray groups;
    for (const MaterialTypeGroup& group : m_materialTypeModel->shownGroups()) {
        QJsonArray materials;
        for (const QSharedPointer<MaterialModel>& material : group.materials) {
            if (material)
                materials.append(material->toJson());
        }
        if (materials.isEmpty())
            continue;
        groups.append(QJsonObject{{QStringLiteral("materialTypeId"), group.typeId},
                                  {QStringLiteral("localizedMaterialType"), group.typeName},
                                  {QStringLiteral("sourceMaterialVOList"), materials}});
    }
    // A library that gave nothing still leaves something to cut with.
    if (groups.isEmpty())
        return BuiltInMaterials::libraryGroups();
    return groups;
}

// With an account both lists come from the server. A visitor's custom materials come from the
// local file, and only the library is requested.
void KLSetting::getConsumablesList()
{
    // Two requests end separately with an account. For a visitor the custom list is read right
    // here and ends no load, so the count is 1.
    beginConsumablesLoading(m_loggedIn ? 2 : 1);
    if (m_loggedIn) {
        getCustomByHttp();
        getMaterialList();
        return;
    }
    // Has to come before the library is shown: it fills m_otherMaterList, from which showLibrary
    // takes the changes of the user.
    reloadCustomMaterials();
    m_materialTypeModel->loadJson(readVisitorCustomMaterials(), 0);
    m_haveCustomConsumables = m_materialTypeModel->customMaterialCount() > 0;
    emit haveCustomConsumablesChanged();
    emit materialTypeModelChanged();
    getMaterialList();
}

void KLSetting::reloadCustomMaterials()
{
    initCustomMater(_getMaterFile());
}

// Asks for the path with an empty account, unlike _getMaterFile. A file that is missing, too large
// or not an array gives empty bytes.
QByteArray KLSetting::readVisitorCustomMaterials() const
{
    const QString path = KLCanvasCommon::materialFilePath(QStringLiteral("customMater"), QString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > KLCanvasCommon::kMaxMaterialFileBytes)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray())
        return {};
    QJsonArray kept;
    for (const QJsonValue& value : document.array()) {
        // The same file also holds changed library materials. They are left out because
        // showLibrary lays them over the library, and they would otherwise appear among the custom
        // ones.
        if (value.toObject().value(QLatin1String("materialTypeId")).toInt() == kCustomTypeId)
            kept.append(value);
    }
    return QJsonDocument(kept).toJson(QJsonDocument::Compact);
}

// ---- Library -------------------------------------------------------------------------------

void KLSetting::getMaterialList()
{
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        onQueryList(data);
        // deleteLater and not delete, because this code runs inside a signal of that very object.
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        // No library service: the materials the program has of its own.
        qCWarning(lcSettings) << "/material/queryAllList:" << error;
        // Only without a configured host do the built-in materials take the library's place. With
        // a host, an error leaves the model as it is.
        if (Common::Instance()->getHost().isEmpty())
            showLibrary(BuiltInMaterials::libraryGroups());
        // Comes after showLibrary, because ending the last load may send the materials to the page
        // at once, and they are read from the model.
        endConsumablesLoad();
        http->deleteLater();
    });
    const QJsonObject form{{QStringLiteral("toolCodeList"), QJsonArray()}, {QStringLiteral("subplateCode"), QString()}};
    http->post(QStringLiteral("HTTP_REQUEST_MATERIAL_QUERY_ALL_LIST"), Common::Instance()->getHost() + kQueryAllList,
               {{QStringLiteral("searchType"), 1}, {QStringLiteral("subplateGroupQueryForm"), form}});
}

// Shows the library only if the reply is an object, ok is true, data is an array and its counts
// are within bounds. Otherwise the model keeps its content and only the load is ended.
void KLSetting::onQueryList(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject()) {
        qCWarning(lcSettings) << "material library refused: not a JSON object";
        endConsumablesLoad();
        return;
    }
    const QJsonObject object = document.object();
    const QJsonValue dataValue = object.value(QLatin1String("data"));
    if (!object.value(QLatin1String("ok")).toBool() || !dataValue.isArray()
        || !libraryWithinBounds(dataValue.toArray())) {
        qCInfo(lcSettings) << "request /material/queryAllList:"
                           << "data is: error";
        endConsumablesLoad();
        return;
    }
    showLibrary(dataValue.toArray());
    endConsumablesLoad();
}

// Lays the local records over the library and loads the result into the model. The array is taken
// by value, so the caller's data stays unchanged.
void KLSetting::showLibrary(QJsonArray types)
{
    // An empty account token is what marks a visitor here.
    const bool visitor = Kalvo::KLAccountManager::Instance()->getAccountToken().isEmpty();
    for (int t = 0; t < types.size(); ++t) {
        QJsonObject type = types.at(t).toObject();
        QJsonArray materials = type.value(QLatin1String("sourceMaterialVOList")).toArray();
        for (int i = 0; i < materials.size(); ++i) {
            const QJsonObject material = materials.at(i).toObject();
            const int id = material.value(QLatin1String("id")).toInt();
            for (const MATER_INFO& record : qAsConst(m_otherMaterList)) {
                // The first record with the id is used, and later ones with the same id are
                // ignored.
                if (record.id == id) {
                    materials[i] = overlaid(material, record, visitor);
                    break;
                }
            }
        }
        // The JSON objects and arrays taken out above are copies, so the changed materials have to
        // be put back into the type, and the type into the list.
        type.insert(QStringLiteral("sourceMaterialVOList"), materials);
        types[t] = type;
    }
    // The second argument is 1 for the library, while the custom lists are loaded with 0.
    m_materialTypeModel->loadJson(QJsonDocument(types).toJson(QJsonDocument::Indented), 1);
    emit materialTypeModelChanged();
}

// Turns a material from the pages into a record, stores it in the proper list and rewrites the
// file. The page gets "0" after the rewrite and "1" when the name is taken. False means that
// nothing was stored; without a name that happens with no message. For a new material the caller's
// document may receive the assigned id.
bool KLSetting::parseMaterialList(QJsonDocument& document, bool isNew)
{
    // Without a material in the document the lists are simply written out again and the page gets
    // its "0".
    if (!document.isObject()) {
        updateJsonData();
        sendToPage(QStringLiteral("MainPage"), QStringLiteral("onSaveMater"), QStringLiteral("0"));
        return true;
    }
    QJsonObject json = document.object();
    const QString name = json.value(QLatin1String("localizedName")).toString();
    if (name.isEmpty())
        return false;
    MATER_INFO record;
    if (json.contains(QLatin1String("materialTypeId")))
        record.materialTypeId = json.value(QLatin1String("materialTypeId")).toInt();
    record.localizedMaterialType = json.value(QLatin1String("localizedMaterialType")).toString();
    record.localizedName = name;
    record.penIndex = json.value(QLatin1String("penIndex")).toInt();
    record.curMachineType = json.value(QLatin1String("curMachineType")).toString();
    if (isNew) {
        // Only the custom list is searched, so a new material may bear the name of a library
        // material.
        for (const MATER_INFO& other : qAsConst(m_customMaterList)) {
            if (other.localizedName == name) {
                sendToPage(QStringLiteral("SettingPage"), QStringLiteral("onSaveMater"), QStringLiteral("1"));
                sendToPage(QStringLiteral("MainPage"), QStringLiteral("onSaveMater"), QStringLiteral("1"));
                return false;
            }
        }
        // Above every id of both lists, so no other material is replaced.
        if (m_customMaterList.isEmpty() && m_otherMaterList.isEmpty()) {
            // With both lists empty there is nothing to collide with, so the given id is kept;
            // without one it is 0.
            record.id = json.value(QLatin1String("id")).toInt();
        } else {
            // Ids 7 and 12 give 13. The sum is formed in 64 bits because 2147483647 + 1 does not
            // fit an int, and the result is then limited to that largest value.
            qint64 largest = 0;
            for (const MATER_INFO& other : m_customMaterList + m_otherMaterList)
                largest = qMax<qint64>(largest, other.id);
            record.id = int(qMin<qint64>(largest + 1, std::numeric_limits<int>::max()));
            // Written back so that the caller's document carries the id under which the record is
            // stored.
            json.insert(QStringLiteral("id"), record.id);
            document.setObject(json);
        }
        // Overrides any type in the document, so that the next load sorts the material into the
        // custom list again.
        record.materialTypeId = kCustomTypeId;
        record.isCompatible = true;
        record.hotFlag = false;
        record.inBookmark = false;
        record.supportSubplateCodeList = QStringList{QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"),
                                          QStringLiteral("CardBasePlate")};
    } else {
        record.id = json.value(QLatin1String("id")).toInt();
        for (const QJsonValue& plate : json.value(QLatin1String("supportSubplateCodeList")).toArray()) {
            if (record.supportSubplateCodeList.size() < MaterRecordJson::kMaxToolsPerMaterial)
                record.supportSubplateCodeList.append(plate.toString());
        }
        // A missing isCompatible counts as true here, whereas parseMaterArray takes it as false.
        record.isCompatible = json.value(QLatin1String("isCompatible")).toBool(true);
        record.hotFlag = MaterRecordJson::readPopular(json);
        record.inBookmark = json.value(QLatin1String("inBookmark")).toBool();
    }
    QJsonArray pens;
    // Both pen forms are accepted, and the list wins if its key is present.
    if (json.contains(QLatin1String("supportPaintingBrushConfigList")))
        pens = json.value(QLatin1String("supportPaintingBrushConfigList")).toArray();
    else if (json.contains(QLatin1String("supportPaintingBrushConfig")))
        pens.append(json.value(QLatin1String("supportPaintingBrushConfig")));
    for (const QJsonValue& pen : qAsConst(pens)) {
        if (record.supportPaintingBrushConfigList.size() < MaterRecordJson::kMaxToolsPerMaterial)
            record.supportPaintingBrushConfigList.append(MaterRecordJson::readPen(pen.toObject()));
    }
    for (const QJsonValue& blade : json.value(QLatin1String("supportKnifeConfigList")).toArray()) {
        if (record.supportKnifeConfigList.size() < MaterRecordJson::kMaxToolsPerMaterial)
            record.supportKnifeConfigList.append(MaterRecordJson::readBlade(blade.toObject()));
    }
    // Set only once the record is complete, so a refused material leaves the previous one in
    // place.
    m_currentMaterInfo = record;

    const auto sameId = [&record](const MATER_INFO& other) { return other.id == record.id; };
    auto custom = std::find_if(m_customMaterList.begin(), m_customMaterList.end(), sameId);
    // A new material goes to the front of the custom list. An edited one replaces the custom
    // material with its id, and failing that it is treated as a library material.
    if (isNew) {
        if (custom != m_customMaterList.end())
            *custom = record;
        else
            m_customMaterList.prepend(record);
    } else if (custom != m_customMaterList.end()) {
        *custom = record;
    } else {
        // Library records are looked up by name. The whole record is replaced, including its id,
        // and it is this id by which showLibrary finds it later. A material changed for the first
        // time is appended.
        auto other = std::find_if(m_otherMaterList.begin(), m_otherMaterList.end(),
                                  [&name](const MATER_INFO& o) { return o.localizedName == name; });
        if (other != m_otherMaterList.end())
            *other = record;
        else
            m_otherMaterList.append(record);
    }
    // The file is written from the lists, so they have to be up to date by now.
    updateJsonData();
    sendToPage(QStringLiteral("MainPage"), QStringLiteral("onSaveMater"), QStringLiteral("0"));
    return true;
}

// Saves an edited library material locally and then reports the changed tools to the server. An
// unchanged or null model counts as a success, with nothing written or sent.
void KLSetting::modifyDefaultMaterials(MaterialModel* model)
{
    if (materialModelEquals() || !model) {
        emit modifyDefaultMaterialsResult(true);
        return;
    }
    // A named document is needed, because parseMaterialList takes it by reference and may alter
    // it.
    QJsonDocument document(model->toJson());
    parseMaterialList(document, false);
    emit modifyDefaultMaterialsResult(true);
    Kalvo::KLToast::showToastEx(tr("cut_Saved"), Kalvo::KLToastEx::Success,
                                KLMainFrame::instance()->mainWindow(), false, 3000);

    // The edited tools are compared with those of the model that was opened, position by position.
    // Without such a model the second list is empty and nothing is reported.
    const QList<ToolConfig*> edited = model->tools();
    const QList<ToolConfig*> opened = m_currentEditingmodel ? m_currentEditingmodel->tools() : QList<ToolConfig*>();
    QJsonArray items;
    for (int i = 0; i < edited.size(); ++i) {
        const ToolConfig* tool = edited.at(i);
        // Leaves out a tool without a counterpart and one whose JSON is unchanged. If only the
        // second of three tools was edited, the report holds one item.
        if (i >= opened.size() || !tool || !opened.at(i) || tool->toJson() == opened.at(i)->toJson())
            continue;
        QJsonObject item{{QStringLiteral("materialToolId"), tool->id()},
                         {QStringLiteral("type"), 0},
                         {QStringLiteral("customPressureOffset"), tool->cutPressureOffset()},
                         {QStringLiteral("customSpeedOffset"), tool->speedOffset()}};
        if (tool->toolType() == QLatin1String("knife")) {
            // Replaces the 0 entered above. Cut times are added only for a tool that really is a
            // KnifeConfig, since a pen has none to report.
            item.insert(QStringLiteral("type"), 1);
            if (const auto* blade = qobject_cast<const KnifeConfig*>(tool))
                item.insert(QStringLiteral("customCutTimes"), blade->defaultCutTimes());
        }
        items.append(item);
    }
    if (items.isEmpty())
        return;
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        onReport(data);
        http->deleteLater();
    });
    // Only logged: the material has been handed to the local save before the request, so the
    // report's failure takes nothing back.
    connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcSettings) << "/userPressureConfig/report:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_USER_PRESSURE_CONFIG_REPORT"), Common::Instance()->getHost() + kReport,
               {{QStringLiteral("configItemList"), items}});
}

// The reply changes no state and only decides which line is logged.
void KLSetting::onReport(const QByteArray& reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (document.isObject() && document.object().value(QLatin1String("ok")).toBool())
        qCInfo(lcSettings) << "Report material list success";
    else
        qCInfo(lcSettings) << "/userPressureConfig/report:"
                           << "error is: " << error.errorString();
}

// ---- Custom list from the server ---------------------------------------------------------------

void KLSetting::getCustomByHttp()
{
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& data) {
        getCustomByHttpFinished(data);
        onGetCustom(data);
        http->deleteLater();
        // Comes last, when the list of this reply has already been worked in.
        uploadCustomIfAskedMeanwhile();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        // On success getCustomByHttpFinished ends the load. That function does not run after an
        // error, so the load is ended here.
        endConsumablesLoad();
        qCWarning(lcSettings) << "/customMaterial/queryList:" << error;
        http->deleteLater();
        uploadCustomIfAskedMeanwhile();
    });
    http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_QUERY_LIST"), Common::Instance()->getHost() + kCustomQueryList,
               QJsonObject());
}

// The list has dropped what the last upload confirmed from the visitor's
// files, so a second upload sends only what is still there.
void KLSetting::uploadCustomIfAskedMeanwhile()
{
    // While an upload is running the wish stays noted, and a later call can still act on it.
    if (!m_touristUploadAgain || m_touristUploading)
        return;
    // Cleared before the upload starts, so a wish that arrives during it can be noted again.
    m_touristUploadAgain = false;
    uploadCustom();
}

// A refusal by the server clears the flag for custom materials. A reply that is not an object, or
// a list that is too long, leaves both flag and model as they were.
void KLSetting::getCustomByHttpFinished(const QByteArray& reply)
{
    bool isObject = false;
    const bool ok = replyOk(reply, &isObject);
    if (ok) {
        // The visitor's materials are merged in before the count is tested, so the limit applies
        // to the combined list.
        const QJsonArray data = withUnconfirmedVisitorMaterials(replyObject(reply).value(QLatin1String("data")).toArray());
        if (data.size() <= kMaxListMaterials) {
            m_materialTypeModel->loadJson(QJsonDocument(data).toJson(QJsonDocument::Compact), 0);
            m_haveCustomConsumables = m_materialTypeModel->customMaterialCount() > 0;
            emit haveCustomConsumablesChanged();
            emit materialTypeModelChanged();
        } else {
            qCWarning(lcSettings) << "custom list refused:" << data.size() << "materials";
        }
    } else if (isObject) {
        qCInfo(lcSettings) << "/customMaterial/queryList:"
                           << "data is: error";
        m_haveCustomConsumables = false;
        emit haveCustomConsumablesChanged();
    }
    // Reached on each path, and only after the model is loaded, because the end of the last load
    // may send its content to the page.
    endConsumablesLoad();
}

// Merges the reply in the same way as getCustomByHttpFinished, so that file and model get the same
// materials. Without ok it returns early and the file keeps its custom entries.
void KLSetting::onGetCustom(const QByteArray& reply)
{
    if (!replyOk(reply)) {
        qCDebug(lcSettings) << "/customMaterial/queryList" << replyObject(reply).value(QLatin1String("code")).toInt();
        return;
    }
    const QJsonArray data = withUnconfirmedVisitorMaterials(replyObject(reply).value(QLatin1String("data")).toArray());
    // The overload with a text replaces the custom entries, keeps the changed library materials of
    // the file and then refills both lists.
    updateJsonData(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)));
}
