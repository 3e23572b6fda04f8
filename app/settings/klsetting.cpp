// The settings model's construction, its QML surface, the settings and device
// JSON, the login status and the material hand-over to the make page.
#include "klsetting.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klmainframe.h"
#include "settingslog.h"
#include "strutil.h"
#include <QJsonArray>

namespace {

// Stands in wherever the account data names no picture, and after a login reply that cannot be
// read.
const QString kDefaultAvatar = QStringLiteral("qrc:/images/settingpage/head_40.png");
const QString kT7Icon = QStringLiteral("qrc:/images/common/T7.png");
// Settings JSON and device JSON come from the program; web page texts are
// held to this size.
constexpr int kMaxPageTextBytes = 1024 * 1024;
constexpr int kMaxListEntries = 1000;

// Reads at most kMaxListEntries texts and drops the rest. By default an entry that is not a string
// becomes an empty text and keeps its position; with stringsOnly it is skipped and later entries
// move up. So ["A", 3, "B"] gives "A", "", "B" or just "A", "B".
QStringList textList(const QJsonArray& array, bool stringsOnly = false)
{
    QStringList list;
    for (const QJsonValue& value : array) {
        if (list.size() >= kMaxListEntries)
            break;
        if (stringsOnly && !value.isString())
            continue;
        list.append(value.toString());
    }
    return list;
}

// The keys run from brightest to darkest, so position 0 is the brightest and position 4 the
// darkest.
QStringList brightnessKeys()
{
    return {QStringLiteral("cut_brightest"), QStringLiteral("cut_bright"), QStringLiteral("cut_moderate"),
            QStringLiteral("cut_dark"), QStringLiteral("cut_Darkest")};
}

} // namespace

KLSetting::KLSetting(QObject* parent) : QObject(parent)
{
    // Qt needs this explicit call to register resources that are linked in from a static library;
    // in other builds it does no harm.
    Q_INIT_RESOURCE(settings);
    Q_INIT_RESOURCE(settingsqml);
    m_materialTypeModel = new MaterialTypeModel(this);
    m_currentMaterInfo = MATER_INFO();
    qRegisterMetaType<QList<ToolConfig*>>("QList<ToolConfig*>");
    qRegisterMetaType<MaterialModel*>("MaterialModel*");
    qRegisterMetaType<MaterialTypeModel*>("MaterialTypeModel*");
    m_machineLanguages = builtInMachineLanguages();
    // Codes and names are filled side by side, so one position means the same language in both.
    // setMachineLanguageIndex finds a position by code, and it fits the shown names only while the
    // two lists keep the same order.
    for (const MachineLanguageEntry& entry : m_machineLanguages) {
        m_machineLanguageCodes.append(entry.code);
        m_machineLanguageList.append(entry.name);
    }
    initNetwork();
    initCustomMater(_getMaterFile());
    queryDeviceSetting();
}

KLSetting::~KLSetting()
{
    // The list owns its tools: loadToolsBySeries makes them without a parent, so no QObject parent
    // would delete them.
    qDeleteAll(m_currentToolConfigs);
}

// Keeps a clone, so edits on the page do not reach the model passed in; null just empties the
// field. deleteLater holds the old model until control is back in the event loop, so passing the
// current model itself still clones a living object. The property has no change signal, so QML has
// to read it again.
void KLSetting::setCurrentEditingmodelUi(MaterialModel* model)
{
    if (m_currentEditingmodelUi)
        m_currentEditingmodelUi->deleteLater();
    m_currentEditingmodelUi = model ? model->clone(this) : nullptr;
}

void KLSetting::setCurrentEditingmodel(MaterialModel* model)
{
    if (m_currentEditingmodel)
        m_currentEditingmodel->deleteLater();
    m_currentEditingmodel = model ? model->clone(this) : nullptr;
}

// The token is read anew for each request, so one made after a change of account carries the token
// of that moment. Replies are limited to kMaxReplyBytes, 8 MiB.
KLHttp* KLSetting::newRequest()
{
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->setMaxReplyBytes(kMaxReplyBytes);
    return http;
}

void KLSetting::sendToPage(const QString& page, const QString& method, const QString& text)
{
    // In app mode 1 the message is dropped before the main frame's instance is asked for.
    if (Common::Instance()->getAppMode() == 1)
        return;
    KLMainFrame::instance()->sendToPage(page, method, text);
}

// ---- Settings JSON, device JSON, login ------------------------------------------------------

void KLSetting::initSettingData(const QJsonObject& json)
{
    // A stored upload choice wins; without one the index follows the login state, 1 when signed in
    // and 0 when not.
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    if (config->hasUploadSetting())
        m_uploadIndex = config->uploadSetting();
    else
        m_uploadIndex = Kalvo::KLAccountManager::Instance()->getLoginState() ? 1 : 0;

    // From here on a missing key keeps the field's present value. Most fields are set without a
    // signal; one goes out only for the login state, the machine name and, on a connected T7, the
    // brightness.
    if (json.contains(QLatin1String("userInfo"))) {
        const QJsonObject info = json.value(QLatin1String("userInfo")).toObject();
        if (info.contains(QLatin1String("data"))) {
            const QJsonObject data = info.value(QLatin1String("data")).toObject();
            m_account = data.value(QLatin1String("account")).toString();
            m_avatarFileUrl = data.value(QLatin1String("avatarFileUrl")).toString();
            if (m_avatarFileUrl.isEmpty())
                m_avatarFileUrl = kDefaultAvatar;
            m_name = StrUtil::plainWords(data.value(QLatin1String("name")).toString());
            m_userId = data.value(QLatin1String("userId")).toString();
        }
    }
    if (json.contains(QLatin1String("loginStatue"))) {
        m_loggedIn = json.value(QLatin1String("loginStatue")).toBool();
        emit loggedIndChanged();
    }
    if (json.contains(QLatin1String("languageIndex")))
        m_languageIndex = json.value(QLatin1String("languageIndex")).toInt();
    if (json.contains(QLatin1String("unitIndex")))
        m_unitIndex = json.value(QLatin1String("unitIndex")).toInt();
    if (json.contains(QLatin1String("sizeIndex")))
        m_backingBoardIndex = json.value(QLatin1String("sizeIndex")).toInt();
    if (json.contains(QLatin1String("paperIndex")))
        m_cuttingSizeIndex = json.value(QLatin1String("paperIndex")).toInt();
    if (json.contains(QLatin1String("defaultMachine")))
        m_defaultMachine = json.value(QLatin1String("defaultMachine")).toString();
    if (json.contains(QLatin1String("curMachine")))
        m_curMachineSeries = json.value(QLatin1String("curMachine")).toString();
    if (json.contains(QLatin1String("machineName"))) {
        m_machineName = json.value(QLatin1String("machineName")).toString();
        emit machineNameChanged();
    }
    if (json.contains(QLatin1String("connect")))
        m_connected = json.value(QLatin1String("connect")).toBool();
    // The type is checked first because toArray gives an empty array for anything else, which
    // would wipe the list already held.
    if (json.value(QLatin1String("sizeCmb")).isArray())
        m_backingBoardSize = textList(json.value(QLatin1String("sizeCmb")).toArray());
    if (json.value(QLatin1String("paperData")).isArray())
        m_cuttingSize = textList(json.value(QLatin1String("paperData")).toArray());
    if (json.value(QLatin1String("model")).isArray())
        m_machines = textList(json.value(QLatin1String("model")).toArray());
    m_languageList = QStringList{QStringLiteral("cut_FollowSystem"), QStringLiteral("cut_English"), QStringLiteral("cut_fr"),
                      QStringLiteral("cut_de"),           QStringLiteral("cut_es"),      QStringLiteral("cut_it"),
                      QStringLiteral("cut_Japanese"),     QStringLiteral("cut_language_Chinese"),
                      QStringLiteral("cut_ru"),           QStringLiteral("cut_Turkish")};
    // Uses m_connected, so it has to stay below the reading of "connect"; when that key is
    // missing, the earlier connection state decides.
    if (Common::Instance()->currentMachineType() == QLatin1String("T7") && m_connected) {
        m_screenBrightness = brightnessKeys();
        m_machineIconPath = kT7Icon;
        if (json.contains(QLatin1String("screenIndex"))) {
            m_screenBrightnessIndex = json.value(QLatin1String("screenIndex")).toInt();
            emit screenBrightnessChanged();
        }
    }
    m_unitList = QStringList{QStringLiteral("cut_Cm"), QStringLiteral("cut_Inch")};
}

void KLSetting::setDeviceInformation(const QJsonObject& information)
{
    // The fallback covers values that are no number: "sizeIndex" sent as the text "2" gives -1, no
    // selection. A number that is not whole, such as 2.5, gives toInt's own default 0 instead.
    const auto intOr = [&](const char* key, int fallback) {
        const QJsonValue value = information.value(QLatin1String(key));
        return value.isDouble() ? value.toInt() : fallback;
    };
    // Only keys that are present change anything, and each sends its signal even when the value is
    // the same, unlike the setters built on assign.
    if (information.contains(QLatin1String("sizeIndex"))) {
        m_backingBoardIndex = intOr("sizeIndex", -1);
        emit backingBoardIndexChanged();
    }
    if (information.contains(QLatin1String("curMachine"))) {
        m_curMachineSeries = information.value(QLatin1String("curMachine")).toString();
        emit curMachineSeriesChanged();
    }
    if (information.contains(QLatin1String("defaultMachine"))) {
        m_defaultMachine = information.value(QLatin1String("defaultMachine")).toString();
        emit defaultMachineChanged();
    }
    if (information.contains(QLatin1String("machineName"))) {
        m_machineName = information.value(QLatin1String("machineName")).toString();
        emit machineNameChanged();
    }
    if (information.contains(QLatin1String("connect"))) {
        m_connected = information.value(QLatin1String("connect")).toBool();
        emit connectedChanged();
    }
    if (information.contains(QLatin1String("paperIndex"))) {
        m_cuttingSizeIndex = intOr("paperIndex", -1);
        emit cuttingSizeIndexChanged();
    }
    if (information.value(QLatin1String("sizeCmb")).isArray()) {
        m_backingBoardSize = textList(information.value(QLatin1String("sizeCmb")).toArray());
        emit backingBoardSizeChanged();
    }
    if (information.value(QLatin1String("paperData")).isArray()) {
        m_cuttingSize = textList(information.value(QLatin1String("paperData")).toArray());
        emit cuttingSizeChanged();
    }
    if (information.value(QLatin1String("model")).isArray()) {
        m_machines = textList(information.value(QLatin1String("model")).toArray());
        emit machinesChanged();
    }
    // Cleared for every machine and filled again only for a T7, so changing to another machine
    // leaves no brightness choices behind. The connection plays no part here, other than in
    // initSettingData.
    m_screenBrightness.clear();
    const bool t7 = Common::Instance()->currentMachineType() == QLatin1String("T7");
    if (t7) {
        m_machineIconPath = kT7Icon;
        m_screenBrightness = brightnessKeys();
    } else {
        m_machineIconPath.clear();
    }
    emit machineIconPathChanged();
    emit screenBrightnessChanged();
    // Comes after the list's own signal, so a page that resets its selection when the list changes
    // still gets the right index last.
    if (information.contains(QLatin1String("screenIndex"))) {
        m_screenBrightnessIndex = intOr("screenIndex", 0);
        emit screenBrightnessIndexChanged();
    }
    // Looked up after both the machine list and the default machine are updated. With machines
    // "A", "B" and default "B" the signal carries 1; without a match no signal is sent and the
    // page keeps its selection.
    const int position = m_machines.indexOf(m_defaultMachine);
    if (position < 0)
        qCDebug(lcSettings) << "No matching machine available:" << m_defaultMachine;
    else
        emit setCurrentMachineFinished(position);
    // The condition groups as (m_connected && t7) ? 1 : 0, so both must hold for the value 1.
    emit setPageVisibility(6, m_connected && t7 ? 1 : 0);
    getCuttingTools();
}

void KLSetting::updateSettingsInfo(const QJsonObject& json, int type)
{
    if (type != 2)
        return;
    const QJsonValue sizes = json.value(QLatin1String("sizeCmb"));
    const QJsonValue papers = json.value(QLatin1String("paperData"));
    // Both lists must be there or neither changes, so mat sizes and paper sizes always come from
    // the same message.
    if (!sizes.isArray() || !papers.isArray())
        return;
    m_backingBoardSize = textList(sizes.toArray(), true);
    qCDebug(lcSettings) << "mat sizes:" << m_backingBoardSize;
    m_cuttingSize = textList(papers.toArray(), true);
    emit backingBoardSizeChanged();
    emit cuttingSizeChanged();
}

// Has three outcomes. An unreadable reply clears account and name, sets the default picture and
// still takes the login flag; an object without "data" changes nothing, the flag included; a full
// reply updates the fields and then the flag.
void KLSetting::updateLoginStatus(const QByteArray& reply, bool loggedIn)
{
    QJsonParseError error{};
    // An oversized reply is never parsed: the empty document is no object and so takes the
    // unreadable branch below.
    const QJsonDocument document = reply.size() > kMaxPageTextBytes ? QJsonDocument()
                                                                     : QJsonDocument::fromJson(reply, &error);
    if (!document.isObject()) {
        qCWarning(lcSettings) << "updateLoginStatus: invalid json:" << error.errorString();
        m_account.clear();
        emit accountChanged();
        m_avatarFileUrl = kDefaultAvatar;
        emit avatarFileUrlChanged();
        m_name.clear();
        emit nameChanged();
        m_loggedIn = loggedIn;
        emit loggedIndChanged();
        return;
    }
    const QJsonValue dataValue = document.object().value(QLatin1String("data"));
    if (!dataValue.isObject()) {
        qCWarning(lcSettings) << "updateLoginStatus: missing data object";
        return;
    }
    const QJsonObject data = dataValue.toObject();
    setAccount(data.value(QLatin1String("account")).toString());
    // The account's name is shown: its plain words.
    setName(StrUtil::plainWords(data.value(QLatin1String("name")).toString()));
    setUserId(data.value(QLatin1String("userId")).toString());
    QString avatar = data.value(QLatin1String("avatarFileUrl")).toString();
    if (avatar.isEmpty())
        avatar = kDefaultAvatar;
    if (avatar != m_avatarFileUrl) {
        m_avatarFileUrl = Common::Instance()->replaceHost(avatar);
        emit avatarFileUrlChanged();
    }
    // Set last, so whoever reacts to the login signal already reads the new account, name and user
    // id. The signal goes out even when the flag stays the same.
    m_loggedIn = loggedIn;
    emit loggedIndChanged();
}

void KLSetting::setMachines(QVector<QString> machines)
{
    m_machines = QStringList(machines.begin(), machines.end());
    emit machinesChanged();
    // Sends -1 when the default machine is not in the new list, while setDeviceInformation sends
    // nothing in that case.
    emit setCurrentMachineFinished(m_machines.indexOf(m_defaultMachine));
}

void KLSetting::clearMachines()
{
    m_machines.clear();
    emit machinesChanged();
}

int KLSetting::getMachineIndex()
{
    return m_machines.indexOf(m_defaultMachine);
}

QString KLSetting::getCurrrentMachineSeries()
{
    return Common::Instance()->currentMachineType();
}

QString KLSetting::getI18nName()
{
    return Common::Instance()->getLanguage();
}

// Takes the machine's language code, not a list position as setMachineLanguagePosition does. If
// the codes were 4 and 7, code 7 would give position 1 and code 5 would give -1.
void KLSetting::setMachineLanguageIndex(const int& code)
{
    // A language the list does not hold is not shown as the list's first
    // (English): the page marks the box and says to update the language.
    m_machineLanguageIndex = code == -1 ? -1 : m_machineLanguageCodes.indexOf(code);
    emit machineLanguageIndexChanged();
}

// Empties only the material library and its custom flag; account, name and login state stay as
// they are.
void KLSetting::resetUserData()
{
    m_materialTypeModel->clear();
    m_haveCustomConsumables = false;
    emit haveCustomConsumablesChanged();
    emit materialTypeModelChanged();
}

void KLSetting::showLoginPage()
{
    if (Common::Instance()->getAppMode() == 1)
        return;
    KLMainFrame::instance()->showLoginView();
}

void KLSetting::startMachineCalibration(int type)
{
    emit showMachineCalibration(type, false);
}

// ---- Material pages --------------------------------------------------------------------------

void KLSetting::openSettingPage(QString data, int type)
{
    if (data.size() > kMaxPageTextBytes)
        return;
    // Text that is not a JSON object leaves the materials being edited untouched. An empty object
    // passes, since with type 0 it opens the page in mode 0.
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    if (m_currentEditingmodel)
        m_currentEditingmodel->deleteLater();
    // Assigned directly because fromJson already makes a new model for this object; the setter
    // would clone it once more. The next line makes the separate copy for the page.
    m_currentEditingmodel = MaterialModel::fromJson(object, this);
    setCurrentEditingmodelUi(m_currentEditingmodel);
    emit currentToolConfigsChanged();
    int mode = 1;
    // Mode 0, with the cutting tools loaded afresh, needs both type 0 and an empty object; type 0
    // with a filled object stays in mode 1.
    if (type == 0 && object.isEmpty()) {
        getCuttingTools();
        mode = 0;
    }
    emit openConsumablesPage(type, mode);
}

// Type 0 adds the page's copy, 1 updates it with the given mode, and any other value removes it,
// so a new type needs its own branch before the last one.
void KLSetting::updateModel(int type, int mode)
{
    if (type == 0)
        m_materialTypeModel->addCustomMaterial(m_currentEditingmodelUi);
    else if (type == 1)
        m_materialTypeModel->updateMaterial(m_currentEditingmodelUi, mode);
    else
        m_materialTypeModel->removeCustomMaterial(m_currentEditingmodelUi);
    // Counted again after the change, so removing the last custom material turns the flag off. The
    // model pointer stays the same; its signal only makes bindings read it again.
    m_haveCustomConsumables = m_materialTypeModel->customMaterialCount() > 0;
    emit haveCustomConsumablesChanged();
    emit materialTypeModelChanged();
}

void KLSetting::updateMakePageMaterials(int type)
{
    // Without a material being edited there is nothing to send. Otherwise the page gets its JSON
    // under "data" and the caller's type, unchanged, under "type".
    if (!m_currentEditingmodelUi)
        return;
    const QJsonObject message{{QStringLiteral("data"), m_currentEditingmodelUi->toJson()},
                              {QStringLiteral("type"), type}};
    sendToPage(QStringLiteral("MainPage"), QStringLiteral("updateMakeMaterial"),
               QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Indented)));
}
