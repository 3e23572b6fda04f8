// The settings model's custom materials on the server: saving and deleting
// the one in the editor, and moving a visitor's materials to the account
// after sign-in.
#include "klsetting.h"

#include "common.h"
#include "klcanvascommon.h"
#include "kltoast.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "settingslog.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// Each path is appended to the host from Common at the moment of the request, so a change of host
// is picked up by the next post.
const QString kSave = QStringLiteral("/customMaterial/save");
const QString kDelete = QStringLiteral("/customMaterial/delete");
const QString kAdd = QStringLiteral("/customMaterial/add");
// Milliseconds between posting the visitor uploads and asking for the account's list. It is a
// fixed delay that does not wait for the replies.
constexpr int kUploadSettleMs = 1000;
// Checked against the size on disk before anything is read, so a huge file is never loaded. A file
// of exactly 8388608 bytes still passes.
constexpr qint64 kMaxVisitorFileBytes = 8LL * 1024 * 1024;
constexpr int kMaxToolsPerSave = 64;

int randomId()
{
    // The upper bound is exclusive: ids run from 0 to 999.
    return int(QRandomGenerator::global()->bounded(1000));
}

// True only for a JSON object whose "ok" is the boolean true. A missing "ok", the string "true",
// broken JSON or an oversized reply all count as failure.
bool replyOk(const QByteArray& reply, QJsonObject* root = nullptr)
{
    if (reply.size() > KLSetting::kMaxReplyBytes)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    // Filled before "ok" is judged, so the caller gets the object of a refusal too. It is empty
    // when the reply is not an object, and left untouched when the reply is too large.
    if (root)
        *root = document.object();
    return document.isObject() && document.object().value(QLatin1String("ok")).toBool(false);
}

void showToast(const char* key, Kalvo::KLToastEx::ToastType type)
{
    // a warning has more to read
    const int shownMs = type == Kalvo::KLToastEx::Warning ? 6000 : 3000;
    Kalvo::KLToast::showToastEx(QCoreApplication::translate("KLSetting", key), type,
                                KLMainFrame::instance()->mainWindow(), false, shownMs);
}

// What the service said of a save: kept, refused ("ok" false), or nothing
// that reads (no JSON object with a true or false "ok").
enum class SaveAnswer { Kept, Refused, Unclear };

// Unlike replyOk, this keeps a refusal apart from an unreadable answer: {"ok":false} gives
// Refused, while {"ok":"true"}, {} and broken JSON give Unclear.
SaveAnswer saveAnswer(const QByteArray& reply)
{
    if (reply.size() > KLSetting::kMaxReplyBytes)
        return SaveAnswer::Unclear;
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    const QJsonValue ok = document.object().value(QLatin1String("ok"));
    if (!document.isObject() || !ok.isBool())
        return SaveAnswer::Unclear;
    return ok.toBool() ? SaveAnswer::Kept : SaveAnswer::Refused;
}

// The entries of a visitor file; false when it cannot be read or parsed.
bool readVisitorFile(const QString& path, QJsonArray& entries)
{
    QFile file(path);
    if (!file.exists() || file.size() > kMaxVisitorFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty file is a parse error and fails here, while a file holding [] succeeds with no
    // entries. The caller's array is assigned only on success.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qCDebug(lcSettings) << "Failed to parse JSON:" << error.errorString();
        return false;
    }
    entries = document.array();
    return true;
}

// Turns a visitor file entry into the shape that is uploaded. The id is sent as null, so the
// entry's own id does not travel, and "hotFlag" goes out as "popularFlag". Missing fields become
// an empty string, 0, false or an empty list.
QJsonObject uploadForm(const QJsonObject& entry)
{
    QJsonObject form{
        {QStringLiteral("id"), QJsonValue::Null},
        {QStringLiteral("localizedName"), entry.value(QLatin1String("localizedName")).toString()},
        {QStringLiteral("materialTypeId"), entry.value(QLatin1String("materialTypeId")).toInt()},
        {QStringLiteral("localizedMaterialType"), entry.value(QLatin1String("localizedMaterialType")).toString()},
        {QStringLiteral("supportSubplateCodeList"), entry.value(QLatin1String("supportSubplateCodeList")).toArray()},
        {QStringLiteral("supportKnifeConfigList"), entry.value(QLatin1String("supportKnifeConfigList")).toArray()},
        {QStringLiteral("isCompatible"), entry.value(QLatin1String("isCompatible")).toBool()},
        {QStringLiteral("popularFlag"), entry.value(QLatin1String("hotFlag")).toBool(false)},
        {QStringLiteral("inBookmark"), entry.value(QLatin1String("inBookmark")).toBool()},
    };
    // The file holds a list of pens but the form takes a single one: the first is sent, and the
    // key is left out when there is none.
    const QJsonArray pens = entry.value(QLatin1String("supportPaintingBrushConfigList")).toArray();
    if (!pens.isEmpty())
        form.insert(QStringLiteral("supportPaintingBrushConfig"), pens.first());
    return form;
}

bool isCustomEntry(const QJsonValue& entry)
{
    // A value that is not an object reads as an empty one, giving type id 0 instead of an error.
    return entry.toObject().value(QLatin1String("materialTypeId")).toInt() == KLSetting::kCustomTypeId;
}

} // namespace

// Saves the editor's material locally first, then on the server when signed in. Type 1 edits the
// current material; every other value makes a new one. The result signal reports the local
// outcome.
void KLSetting::uploadCustomMaterials(QString materialName, QList<QObject*> tools, int type, int penIindex)
{
    const bool edit = type == 1;
    MaterialModel* edited = m_currentEditingmodelUi;
    if (edit && !edited) {
        emit uploadCustomMaterialsResult(false, type);
        return;
    }
    const int id = edit ? edited->id() : randomId();
    QJsonArray blades;
    // Undefined marks "no pen among the tools", so the key can be left out below; a JSON null
    // would count as a value.
    QJsonValue pen(QJsonValue::Undefined);
    // Entries past the first 64 are ignored, and objects that are not a ToolConfig are skipped.
    for (QObject* object : tools.mid(0, kMaxToolsPerSave)) {
        auto* tool = qobject_cast<ToolConfig*>(object);
        if (!tool)
            continue;
        QJsonObject json = tool->toJson();
        json.insert(QStringLiteral("id"), edit ? id : randomId());
        // Blades collect in a list, while any other tool takes the single pen slot, where the last
        // one wins. Two blades and two pens give two blades and the second pen.
        if (qobject_cast<KnifeConfig*>(tool))
            blades.append(json);
        else
            pen = json;
    }
    QJsonObject material{
        {QStringLiteral("id"), id},
        {QStringLiteral("localizedName"), materialName},
        {QStringLiteral("materialTypeId"), kCustomTypeId},
        {QStringLiteral("ironableFlag"), false},
        {QStringLiteral("localizedMaterialType"), QStringLiteral("cut_CustomMater")},
        {QStringLiteral("supportKnifeConfigList"), blades},
        {QStringLiteral("hotFlag"), false},
        {QStringLiteral("isCompatible"), edit ? edited->isCompatible() : true},
        {QStringLiteral("inBookmark"), edit ? edited->inBookmark() : false},
        {QStringLiteral("supportSubplateCodeList"),
         edit ? QJsonArray::fromStringList(edited->supportSubplateCodeList())
              : QJsonArray{QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"),
                           QStringLiteral("CardBasePlate")}},
        {QStringLiteral("description"), QJsonValue::Null},
        {QStringLiteral("imgFileUrl"), QJsonValue::Null},
        {QStringLiteral("updateTime"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("printThenCut"), QJsonValue::Null},
        {QStringLiteral("penIndex"), penIindex},
    };
    if (!pen.isUndefined())
        material.insert(QStringLiteral("supportPaintingBrushConfig"), pen);
    const QByteArray sent = QJsonDocument(material).toJson(QJsonDocument::Compact);

    // The model is built from the same JSON that is stored and sent, so all three agree.
    MaterialModel* model = MaterialModel::fromJson(material, this);
    if (m_currentEditingmodelUi)
        m_currentEditingmodelUi->deleteLater();
    // The old model is released with deleteLater, so it stays alive until control is back in the
    // event loop; the member must already point to the new one by then.
    m_currentEditingmodelUi = model;
    m_saveDocument = QJsonDocument(material);
    // a new material under a taken custom name is refused: nothing is uploaded
    if (!parseMaterialList(m_saveDocument, !edit)) {
        m_saveDocument = QJsonDocument();
        showToast(QT_TRANSLATE_NOOP("KLSetting", "cut_SaveFailed"), Kalvo::KLToastEx::Error);
        emit uploadCustomMaterialsResult(false, type);
        return;
    }
    showToast("cut_Saved", Kalvo::KLToastEx::Success);
    // Without a sign-in the save ends locally. With one, the reply arrives after this method has
    // returned, so a failure toast can follow the success toast.
    if (m_loggedIn) {
        KLHttp* http = newRequest();
        connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
            const SaveAnswer answer = saveAnswer(reply);
            if (answer != SaveAnswer::Kept) {
                m_saveDocument = QJsonDocument();
                // An answer that does not read may come from a service that
                // kept the material: saving again could make a copy.
                if (answer == SaveAnswer::Unclear) {
                    qCWarning(lcSettings) << "/customMaterial/save: the answer does not read," << reply.size() << "bytes";
                    showToast(QT_TRANSLATE_NOOP("KLSetting", "cut_SaveAnswerUnclear"), Kalvo::KLToastEx::Warning);
                } else {
                    showToast(QT_TRANSLATE_NOOP("KLSetting", "cut_SaveFailed"), Kalvo::KLToastEx::Error);
                }
            }
            // The request is released from within its own signal, which is why it is deleteLater
            // and not delete. Each of the two handlers has to do this.
            http->deleteLater();
        });
        connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
            m_saveDocument = QJsonDocument();
            qCWarning(lcSettings) << "/customMaterial/save:" << error;
            showToast(QT_TRANSLATE_NOOP("KLSetting", "cut_SaveFailed"), Kalvo::KLToastEx::Error);
            http->deleteLater();
        });
        // The material travels as a string inside the body, so it is encoded twice:
        // {"data":"{\"id\":5,...}"}. Only an edit also carries the id at the top level.
        QJsonObject body{{QStringLiteral("data"), QString::fromUtf8(sent)}};
        if (edit)
            body.insert(QStringLiteral("id"), id);
        http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_SAVE"), Common::Instance()->getHost() + kSave, body);
    }
    // Sent before the server has answered. A later server failure shows a toast but does not emit
    // this signal again.
    emit uploadCustomMaterialsResult(true, type);
}

void KLSetting::uploadCustomMaterials(QString materialName, QList<QObject*> tools, int type)
{
    uploadCustomMaterials(materialName, tools, type, 0);
}

void KLSetting::uploadCustomMaterials(QString materialName, QList<QObject*> tools)
{
    // Type 0 means a new material, here with pen index 0.
    uploadCustomMaterials(materialName, tools, 0, 0);
}

void KLSetting::deleteCustomMaterials()
{
    if (!m_currentEditingmodelUi) {
        emit deleteCustomMaterialsResult(false);
        return;
    }
    // The id is read before deleteMater runs, so nothing after that call depends on the editor's
    // model.
    const int id = m_currentEditingmodelUi->id();
    const bool local = deleteMater(id);
    // Signed out, the local deletion alone decides the result. Signed in, the signal waits for the
    // server's reply.
    if (!m_loggedIn) {
        emit deleteCustomMaterialsResult(local);
        return;
    }
    KLHttp* http = newRequest();
    connect(http, &KLHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        deleteCustomMaterialsFinished(reply);
        http->deleteLater();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http, local](const QString& error) {
        // When the request itself fails there is no answer to judge, so the local result is
        // reported instead.
        emit deleteCustomMaterialsResult(local);
        qCWarning(lcSettings) << "/customMaterial/delete:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_DELETE"), Common::Instance()->getHost() + kDelete,
               {{QStringLiteral("customMaterialId"), id}});
}

void KLSetting::deleteCustomMaterialsFinished(QByteArray reply)
{
    const bool success = replyOk(reply);
    qCDebug(lcSettings) << "custom material deleted on the server:" << success;
    emit deleteCustomMaterialsResult(success);
}

// Posts one request for each visitor file that holds custom materials, then fetches the account's
// list after a delay. The files are only read here; withUnconfirmedVisitorMaterials removes
// entries later.
void KLSetting::uploadCustom()
{
    // One sign-in asking twice is served once; a newer sign-in while an
    // upload settles is served once that upload's list has come.
    const uint session = qHash(Kalvo::KLAccountManager::Instance()->getAccountToken());
    // With an upload for session A pending, a second call for A does nothing, while a call for B
    // sets the flag for another round.
    if (m_touristUploading) {
        if (session != m_touristUploadSession)
            m_touristUploadAgain = true;
        return;
    }
    m_touristUploading = true;
    m_touristUploadSession = session;
    for (const QString& path : _getLocalMaterFiles()) {
        // Files are named by family; the server takes the machine's model
        // name, that of the known machine of the family when another is in use.
        const QString key = _getTouristMaterModel(path);
        const QString model = materialModelName(key);
        QJsonArray entries;
        if (!readVisitorFile(path, entries))
            continue;   // a file that does not parse is left as it is
        QJsonArray forms;
        for (const QJsonValue& entry : qAsConst(entries)) {
            // Each form is added as a JSON string, not as an object, in the same way as the "data"
            // of a save.
            if (isCustomEntry(entry))
                forms.append(QString::fromUtf8(QJsonDocument(uploadForm(entry.toObject())).toJson(QJsonDocument::Compact)));
        }
        if (forms.isEmpty())
            continue;
        qCDebug(lcSettings) << "wait to upload custom data:" << forms.size() << "materials for" << model;
        KLHttp* http = newRequest();
        // The visitor's materials leave the file only once the account's
        // list from the server holds them (onGetCustom).
        connect(http, &KLHttp::signalReceiveResults, this, [http](const QString&, const QByteArray& reply) {
            QJsonObject root;
            if (!replyOk(reply, &root))
                qCInfo(lcSettings) << "/customMaterial/add: refused";
            http->deleteLater();
        });
        connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
            qCWarning(lcSettings) << "/customMaterial/add:" << error;
            http->deleteLater();
        });
        http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_ADD"), Common::Instance()->getHost() + kAdd,
                   {{QStringLiteral("deviceTypeName"), model}, {QStringLiteral("dataList"), forms}});
    }
    // Runs even when no file had anything to send, so the account's list is always requested. The
    // busy flag is cleared first, so a call to uploadCustom from then on starts a new round.
    QTimer::singleShot(kUploadSettleMs, this, [this] {
        m_touristUploading = false;
        getCustomByHttp();
    });
}

// Tries three sources in order: the type name of the machine in use if the key is its own, then
// that of a known device for the key, and last the key itself, so a non-empty key never gives an
// empty name by falling through.
QString KLSetting::materialModelName(const QString& fileKey)
{
    const QString typeName = Common::Instance()->getCurrentDevice().typeName;
    if (fileKey == KLCanvasCommon::materialMachineKey() && !typeName.isEmpty())
        return typeName;
    Kalvo::KL_DEVICE_DATA known;
    return Common::Instance()->knownDeviceFor(fileKey, &known) ? known.typeName : fileKey;
}

// Returns the server's list plus this machine's visitor materials not yet on it, and removes
// confirmed ones from their files. If the server holds A and this machine's file holds A and B,
// the result is A and B, the file keeps B, and the notice names A.
QJsonArray KLSetting::withUnconfirmedVisitorMaterials(const QJsonArray& serverList)
{
    QJsonArray merged = serverList;
    if (!m_loggedIn)
        return merged;
    // Matching goes by name because uploadForm sends no id that could link the two sides.
    QSet<QString> confirmed;
    for (const QJsonValue& value : serverList) {
        if (isCustomEntry(value))
            confirmed.insert(value.toObject().value(QLatin1String("localizedName")).toString());
    }
    const QString current = KLCanvasCommon::materialFilePath(QStringLiteral("customMater"), QString());
    QMap<QString, QStringList> moved;   // names by the machine they were made for
    // A material made on this computer stays in its visitor file until the
    // account's list holds it; those of this machine are shown meanwhile.
    for (const QString& path : _getLocalMaterFiles()) {
        if (path == _getMaterFile())
            continue;
        QJsonArray entries;
        if (!readVisitorFile(path, entries))
            continue;
        QJsonArray kept;
        bool changed = false;
        for (const QJsonValue& value : qAsConst(entries)) {
            // Entries of other types are written back unchanged and are not added to the shown
            // list.
            if (!isCustomEntry(value)) {
                kept.append(value);
                continue;
            }
            QJsonObject entry = value.toObject();
            const QString name = entry.value(QLatin1String("localizedName")).toString();
            if (confirmed.contains(name)) {
                changed = true;
                moved[materialModelName(_getTouristMaterModel(path))] << name;
                continue;
            }
            // Kept before the pen key is added below, so that addition reaches the shown list but
            // not the file.
            kept.append(entry);
            // QFileInfo compares the files meant, not the spelling of the paths. An entry left out
            // because the list is full still stays in its file.
            if (QFileInfo(path) != QFileInfo(current) || merged.size() >= kMaxListMaterials)
                continue;
            const QJsonArray pens = entry.value(QLatin1String("supportPaintingBrushConfigList")).toArray();
            if (!pens.isEmpty() && !entry.contains(QLatin1String("supportPaintingBrushConfig")))
                entry.insert(QStringLiteral("supportPaintingBrushConfig"), pens.first());
            merged.append(entry);
        }
        // A file is rewritten only when an entry was taken out of it.
        if (!changed)
            continue;
        // QSaveFile writes to a temporary file and replaces the old one on commit, so a failed
        // write leaves the previous content in place.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QJsonDocument(kept).toJson(QJsonDocument::Indented));
            file.commit();
        }
    }
    if (!moved.isEmpty())
        tellVisitorMaterialsMoved(moved);
    return merged;
}

// Builds one sentence for each machine, ordered by machine name because QMap sorts its keys, and
// gives the same text to the signal and the toast.
void KLSetting::tellVisitorMaterialsMoved(const QMap<QString, QStringList>& moved)
{
    // A few names of each machine's materials; the notice stays short.
    constexpr int kNamesShown = 3;
    constexpr int kNameChars = 40;
    QStringList parts;
    for (auto it = moved.cbegin(); it != moved.cend(); ++it) {
        QStringList names;
        for (const QString& name : it.value().mid(0, kNamesShown))
            names << QStringLiteral("\u201C%1\u201D").arg(name.left(kNameChars));
        // Five names show as the first three followed by an ellipsis; exactly three show without
        // one.
        if (it.value().size() > kNamesShown)
            names << QStringLiteral("\u2026");
        // Both values go into one arg call, so a material name that contains "%2" is not taken for
        // a placeholder.
        parts << QCoreApplication::translate("KLSetting", "cut_VisitorMaterialsMoved")
                     .arg(names.join(QStringLiteral(", ")), it.key());
    }
    const QString notice = parts.join(QLatin1Char(' '));
    emit sig_visitorMaterialsMoved(notice);
    Kalvo::KLToast::showToastEx(notice, Kalvo::KLToastEx::Info, KLMainFrame::instance()->mainWindow(), true, 6000);
}
