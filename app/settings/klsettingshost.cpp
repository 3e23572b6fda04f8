// The settings dialog host: construction and wiring, opening and closing the
// dialog, the machine's screen reports and brightness, the restart prompt.
#include "klsettingshost.h"

#include "common.h"
#include "devicemanager.h"
#include "klaccountmanager.h"
#include "klcanvasmgr.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsetting.h"
#include "klswitchlangview.h"
#include "qmlhostwidget.h"
#include "settingslog.h"
#include <QJsonDocument>
#include <memory>

namespace {

const QString kDialogSource = QStringLiteral("qrc:/ui/qml/Settings/SettingDialog.qml");
// The alpha of 76 out of 255 dims the content by about 30 percent.
const QString kCoverStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");
// A larger stored reply is not parsed, and the page then gets no "userInfo".
constexpr int kMaxUserInfoBytes = 1024 * 1024;
// Screen reports hold a handful of keys; a larger one is cut to this many.
constexpr int kMaxLcdKeys = 64;

// Can be null, so callers check it before use.
KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

bool currentIsT7()
{
    return Common::Instance()->currentMachineType() == QLatin1String("T7");
}

// A prompt shown in the middle of the window, over its dimmed content.
void showOverCover(KLSwitchLangView* prompt, KLMainWindow* window)
{
    // The prompt is raised after the cover is shown, so that it ends up above the dimmed layer and
    // takes the keyboard.
    prompt->show();
    if (window)
        window->showCoverLayer(true, kCoverStyle);
    prompt->centerInParent();
    prompt->raise();
    prompt->setFocus();
}

// Set once the window's end has begun: what it takes along (a prompt over
// it) finds it half gone.
std::shared_ptr<bool> windowEndWatch(KLMainWindow* window, QObject* context)
{
    // The flag is shared because it outlives this function: the window's handler sets it and the
    // prompt's handler reads it. A widget emits destroyed before it deletes its children, so the
    // flag is set by the time a prompt inside the window goes.
    auto gone = std::make_shared<bool>(false);
    if (window)
        QObject::connect(window, &QObject::destroyed, context, [gone] { *gone = true; });
    return gone;
}

} // namespace

KLSettingsHost::KLSettingsHost(KLSetting* setting, QObject* parent)
    : QObject(parent), m_settingService(setting ? setting : new KLSetting(this))
{
    // A setting object that was passed in is used as it is; one made here is a child of the host.
    // The signals are wired before the host is registered with the frame.
    wireSettingService();
    wireFrame();
    KLMainFrame::instance()->setSettingsHost(this);
}

KLSettingsHost::~KLSettingsHost()
{
    // Withdraws the registration just if it is still this host's, so a host that took its place is
    // left alone.
    if (KLMainFrame::instance()->settingsHost() == this)
        KLMainFrame::instance()->setSettingsHost(nullptr);
    // Deleted here, while the host's connections still work, so the prompt's destroyed handler can
    // lift the cover and report the result.
    if (m_switchLangView)
        delete m_switchLangView.data();
    if (m_settingDialog)
        delete m_settingDialog.data();
}

// Turns the signals of the page's model into actions of the host. The model does not know the
// host; it only emits.
void KLSettingsHost::wireSettingService()
{
    KLSetting* s = m_settingService;
    connect(s, &KLSetting::closeSettingDialog, this, &KLSettingsHost::destroySettingDialog);
    connect(s, &KLSetting::closeLangUpdate, this, &KLSettingsHost::sig_closeLangUpdate);
    connect(s, &KLSetting::getMachineInfo, this, &KLSettingsHost::getDeviceDatas);
    connect(s, &KLSetting::setCurrentMachine, this, &KLSettingsHost::slot_selectMachineValidate);
    connect(s, &KLSetting::setBackingBoard, this, &KLSettingsHost::selectBackingBoard);
    // setCuttingSize is overloaded, so the int version has to be named.
    connect(s, qOverload<int>(&KLSetting::setCuttingSize), this, &KLSettingsHost::slot_setCuttingSize);
    connect(s, &KLSetting::setUnit, this, &KLSettingsHost::slot_metricChange);
    connect(s, &KLSetting::setLanguage, this, &KLSettingsHost::slot_setLanguage);
    // The program's and the machine's language requests end in the same slot.
    connect(s, &KLSetting::setMachineLanguage, this, &KLSettingsHost::slot_setLanguage);
    connect(s, &KLSetting::setBrightness, this, &KLSettingsHost::setScreenBrightness);
}

// What the root frame wires for the user centre's settings side.
void KLSettingsHost::wireFrame()
{
    KLMainFrame* frame = KLMainFrame::instance();
    // The canvas and device managers are wired just if they exist now, so the frame has to have
    // them before the host is made.
    if (KLCanvasMgr* canvas = frame->canvasMgr()) {
        connect(this, &KLSettingsHost::sig_deviceChange, canvas, &KLCanvasMgr::slot_deviceChange);
        connect(this, &KLSettingsHost::sig_sizeChange, canvas, &KLCanvasMgr::slot_sizeChange);
        connect(this, &KLSettingsHost::sig_selectMachineValidate, canvas, &KLCanvasMgr::slot_selectMachineValidate);
        connect(this, &KLSettingsHost::sig_hideLoading2, canvas, &KLCanvasMgr::slot_hideSettingLoading);
        connect(canvas, &KLCanvasMgr::sig_updateSettingPageMachine, this, &KLSettingsHost::selectMachine);
    }
    if (KLDeviceMgr* devices = frame->deviceMgr()) {
        // Completes a chain: the page's getMachineInfo comes out as the host's getDeviceDatas,
        // which asks the device manager for the list.
        connect(this, &KLSettingsHost::getDeviceDatas, devices, &KLDeviceMgr::slot_getServerDeviceInfo);
        connect(devices, &KLDeviceMgr::sig_updateDeviceList, this, &KLSettingsHost::slot_updateDeviceList);
    }
    DeviceManager* device = DeviceManager::instance();
    connect(this, &KLSettingsHost::sig_closeLangUpdate, device, &DeviceManager::sig_closeLangUpdate);
    connect(device, &DeviceManager::sig_transportLcd, this, &KLSettingsHost::onLcdInfo);
}

// ---- Opening and closing ----------------------------------------------------------------------

void KLSettingsHost::onSettingClicked()
{
    // The machine's report comes back through onLcdInfo. The dialog does not wait for it and opens
    // with the report held at that moment.
    if (currentIsT7())
        DeviceManager::instance()->checkedT7Lcd(MACHINE_GET_LCD_INFO, -1);
    settingShow();
}

// Collects what the page needs into one JSON object, hands it to the model and then shows the
// dialog. Without a main window nothing happens.
void KLSettingsHost::settingShow()
{
    if (!mainWindow())
        return;
    Common* common = Common::Instance();
    int languageIndex = 0;
    int unitIndex = 0;
    int sizePosition = 0;
    QJsonObject json;

    QString recent;
    common->deseralizeRecentUsedMachine(recent);
    json.insert(QStringLiteral("machineName"), common->getCurrentDevice().name);
    const QList<Kalvo::KL_DEVICE_DATA> devices = common->getDevicesData();
    // A connected machine is the machine of the settings: its record (link,
    // firmware, serial number) stays the current one.
    if (common->getCurrentDevice().connected) {
        // Overrides the remembered machine, so the page opens on the one that is connected.
        recent = common->getCurrentDevice().typeName;
        json.insert(QStringLiteral("curMachine"), common->getCurrentDevice().series);
    } else if (!recent.isEmpty()) {
        // Looks up the remembered machine by type name among the known devices and makes it the
        // current one. If that type is already current, its record is not overwritten.
        bool found = false;
        for (const Kalvo::KL_DEVICE_DATA& device : devices) {
            if (device.typeName != recent)
                continue;
            found = true;
            json.insert(QStringLiteral("curMachine"), device.series);
            if (common->getCurrentDevice().typeName != device.typeName)
                common->setCurrentDeviceData(device);
            break;
        }
        // The remembered type is no longer known: the series comes from the current device, while
        // "defaultMachine" still gets the remembered name.
        if (!found)
            json.insert(QStringLiteral("curMachine"), common->getCurrentDevice().series);
    }
    // Takes the series from the JSON, so it has to follow the branches that put it there.
    readLastPad(json.value(QLatin1String("curMachine")).toString(), &sizePosition);
    // With no remembered machine the current device fills in for both keys, provided there are
    // devices at all.
    if (recent.isEmpty() && !devices.isEmpty()) {
        recent = common->getCurrentDevice().typeName;
        json.insert(QStringLiteral("curMachine"), common->getCurrentDevice().series);
    }
    json.insert(QStringLiteral("defaultMachine"), recent);

    readUnitAndLanguage(languageIndex, unitIndex);
    rebuildDeviceLists();
    m_sizeIndex = sizePosition;
    // Copied at this point because the lookup above may have changed the current device.
    m_currentDevice = common->getCurrentDevice();

    json.insert(QStringLiteral("loginStatue"), Kalvo::KLAccountManager::Instance()->getLoginState());
    // An empty or broken reply does not parse to an object, so the key is left out and the page
    // gets no half-filled profile.
    if (m_lastUserInfoReply.size() <= kMaxUserInfoBytes) {
        const QJsonDocument info = QJsonDocument::fromJson(m_lastUserInfoReply);
        if (info.isObject())
            json.insert(QStringLiteral("userInfo"), info.object());
    }
    json.insert(QStringLiteral("languageIndex"), languageIndex);
    json.insert(QStringLiteral("unitIndex"), unitIndex);
    json.insert(QStringLiteral("sizeIndex"), m_sizeIndex);
    // Without a report from the machine the brightness counts as 0, and the level is worked out
    // from that.
    json.insert(QStringLiteral("screenIndex"),
                Common::getLevelFromBrightness(m_lcdInfo.value(QStringLiteral("Brightness"), 0)));
    // An empty list leaves its key out of the JSON instead of sending an empty array; "model"
    // below follows the same rule.
    if (!m_sizeLabels.isEmpty()) {
        QJsonArray labels;
        for (const auto& label : m_sizeLabels)
            labels.append(label.second);
        json.insert(QStringLiteral("sizeCmb"), labels);
    }
    json.insert(QStringLiteral("connect"), common->getCurrentDevice().connected);
    if (!m_machineModels.isEmpty()) {
        QJsonArray models;
        for (const QString& model : m_machineModels)
            models.append(model);
        json.insert(QStringLiteral("model"), models);
    }
    // Starts at -1, the value for no choice, in case no last paper is found.
    int paperIndex = -1;
    readLastPaper(&paperIndex);
    const QStringList papers = initPaper(paperIndex);
    json.insert(QStringLiteral("paperData"), QJsonArray::fromStringList(papers));
    json.insert(QStringLiteral("paperIndex"), paperIndex);
    // the JSON holds the account's profile: only its keys go to the log
    qCInfo(lcSettings) << "open settting send to js setting data is: " << json.keys();
    // The model is filled before the dialog is made, so the page finds its data when it loads.
    m_settingService->initSettingData(json);
    createSettingDialog();
}

// Also serves a dialog that is already open: the widget is kept, and its page is loaded again and
// fitted to the content area.
void KLSettingsHost::createSettingDialog()
{
    KLMainWindow* window = mainWindow();
    if (!window)
        return;
    QWidget* content = window->contentFrame();
    if (!m_settingDialog) {
        m_settingDialog = new KLQuickWidget(content, true, false);
        // Outside its rounded corners the dialog shows the white card around
        // it: a see-through scene shows black there without a compositor, and
        // stacking the scene on top would hide the prompts raised over it.
        m_settingDialog->quickView()->setClearColor(Qt::white);
    }
    // Has to be set before the source, because the page's bindings look up SettingModel while it
    // loads.
    m_settingDialog->setContextProperty(QStringLiteral("SettingModel"), m_settingService);
    m_settingDialog->setSource(QUrl(kDialogSource));
    m_settingDialog->setGeometry(0, 0, content->width(), content->height());
    m_settingDialog->show();
    m_settingDialog->raise();
}

// Can be called when no dialog is open. The request may come from the page itself, so the widget
// is hidden now and deleted once its own code has returned; clearing the pointer lets the next
// opening build a new one at once.
void KLSettingsHost::destroySettingDialog()
{
    if (!m_settingDialog)
        return;
    m_settingDialog->hide();
    m_settingDialog->deleteLater();
    m_settingDialog = nullptr;
}

// Opens the dialog on a given page without collecting the data that settingShow does. The dialog
// is made first, so that there is a page to switch.
void KLSettingsHost::openSetDialog(const QString& data, int pageIndex)
{
    createSettingDialog();
    m_settingService->openSettingPage(data, pageIndex);
}

void KLSettingsHost::uploadCustomMaterials()
{
    m_settingService->uploadCustom();
}

void KLSettingsHost::sendMakeMaterials()
{
    m_settingService->sendMakeMaterials();
}

// ---- Machine page -----------------------------------------------------------------------------

void KLSettingsHost::askLcdInfoIfT7()
{
    if (currentIsT7())
        DeviceManager::instance()->checkedT7Lcd(MACHINE_GET_LCD_INFO, -1);
}

// Splits the decimal digits at the first zero: 103 gives {1, 3}, 25503 gives {255, 3}, 10 gives
// {1, -1}. A part that is absent is -1.
QPair<int, int> KLSettingsHost::parseMachineLanguageCode(int value)
{
    const QString digits = QString::number(value);
    const int zero = digits.indexOf(QLatin1Char('0'));
    // Covers a number without a zero, such as 7, and the value 0 itself; both come back whole as
    // the second part.
    if (zero <= 0 || value == 0)
        return {-1, value};
    const int major = digits.left(zero).toInt();
    const QString rest = digits.mid(zero + 1);
    return {major, rest.isEmpty() ? -1 : rest.toInt()};
}

// Gives -1 when both parts are present and the first is not 255, as for 103. Otherwise the second
// part counts if there is one, else the first: 25503 gives 3, 7 gives 7 and 10 gives 1.
int KLSettingsHost::reportedMachineLanguage(int code)
{
    const QPair<int, int> parts = parseMachineLanguageCode(code);
    if (parts.first >= 0 && parts.first != 255 && parts.second >= 0)
        return -1;
    return parts.second >= 0 ? parts.second : parts.first;
}

void KLSettingsHost::onLcdInfo(QMap<QString, int> info)
{
    // A QMap is ordered by key, so the entries dropped are the last in key order.
    while (info.size() > kMaxLcdKeys)
        info.erase(std::prev(info.end()));
    m_lcdInfo = info;
    // "ShowLanguage" names the slot and the slot's key holds the code: with ShowLanguage 2 and
    // Lug2 25503 the model gets language 3. A missing key counts as 0.
    const int slot = m_lcdInfo.value(QStringLiteral("ShowLanguage"), 0);
    const int code = m_lcdInfo.value(QStringLiteral("Lug%1").arg(slot), 0);
    m_settingService->setMachineLanguageIndex(reportedMachineLanguage(code));
    emit sig_getLcdInfoSuccess();
}

// Each way out reports a result to the page. Without a connection the dialog is closed first; the
// result can still be sent because the model does not go with the dialog.
void KLSettingsHost::setScreenBrightness(int position)
{
    const MachineLcd value = Common::getEnumFromIndex(position);
    if (!Common::Instance()->getCurrentDevice().connected) {
        destroySettingDialog();
        emit m_settingService->setMachineBrightnessResult(false);
        return;
    }
    if (value == MACHINE_LCD_UNKNOWN) {
        emit m_settingService->setMachineBrightnessResult(false);
        return;
    }
    const bool sent = DeviceManager::instance()->checkedT7Lcd(MACHINE_SET_LCD_BRIGHTNESS, value);
    emit m_settingService->setMachineBrightnessResult(sent);
    // Asks the machine for a new report, so that m_lcdInfo takes over the brightness just set and
    // the next opening shows it.
    if (sent)
        askLcdInfoIfT7();
}

// Returns whether the command went out; no new report is requested here.
bool KLSettingsHost::sendMachineLanguage(int slot)
{
    return DeviceManager::instance()->checkedT7Lcd(MACHINE_SET_LCD_LANGUAGE, slot);
}

// ---- Restart prompt ---------------------------------------------------------------------------

void KLSettingsHost::showLanguageRestartPrompt(int index)
{
    // Clears the choice of an earlier prompt; restartConfirmed sets it again if the user agrees.
    m_pendingLanguageIndex = -1;
    KLMainWindow* window = mainWindow();
    // As a child of the content area the prompt goes when the window does; the host keeps a
    // pointer so it can close the prompt itself.
    auto* prompt = new KLSwitchLangView(window ? window->contentFrame() : nullptr);
    m_switchLangView = prompt;
    // The setting object may belong to someone else and be gone before the prompt, so it is held
    // by a pointer that turns null.
    QPointer<KLSetting> setting = m_settingService;
    // Shared by the handlers below; it becomes true just when "Later" was chosen and the language
    // code could be written.
    auto kept = std::make_shared<bool>(false);
    // The window's own end takes the prompt along: nothing is left to uncover.
    const auto windowGone = windowEndWatch(window, this);
    // The result is sent when the prompt is destroyed, not by its buttons, so a prompt closed
    // without a choice also gets its answer, false, and the cover is lifted in one place.
    connect(prompt, &QObject::destroyed, this, [setting, kept, window, windowGone] {
        if (window && !*windowGone)
            window->hideCoverLayer();
        if (setting)
            emit setting->setLanguageResult(*kept);
    });
    connect(prompt, &KLSwitchLangView::sig_restartApp, this, [this, index] { restartConfirmed(index); });
    // "Later": the next start comes up in the chosen language.
    connect(prompt, &KLSwitchLangView::sig_restartLater, this, [this, index, kept] {
        *kept = writeLanguageCode(languageCode(index));
    });
    showOverCover(prompt, window);
}

// Runs proceed if the user agrees and cancelled if the prompt goes without agreement; either may
// be empty. The call returns at once, before the user has answered.
void KLSettingsHost::askLabelEditorSwitch(std::function<void()> proceed, std::function<void()> cancelled)
{
    // A later step of a road the user already agreed to.
    if (m_labelEditorSwitchAgreed) {
        if (proceed)
            proceed();
        return;
    }
    KLMainWindow* window = mainWindow();
    auto* prompt = new KLSwitchLangView(window ? window->contentFrame() : nullptr);
    prompt->setObjectName(QStringLiteral("labelEditorSwitchPrompt"));
    prompt->setMessage(tr("Switch to the label editor"),
                       tr("The N8 label machine works in the label editor: the program restarts in it, and the open design closes."),
                       tr("Restart"), tr("Cancel"));
    auto agreed = std::make_shared<bool>(false);
    connect(prompt, &KLSwitchLangView::sig_restartApp, this, [this, prompt, proceed, agreed] {
        *agreed = true;
        // The agreement is recorded before the prompt closes, because the destroyed handler reads
        // it and would otherwise run cancelled as well.
        prompt->close();
        // Holds just while proceed runs, so a step inside it that asks again goes straight on, and
        // the next separate switch prompts anew.
        m_labelEditorSwitchAgreed = true;
        if (proceed)
            proceed();
        m_labelEditorSwitchAgreed = false;
    });
    // The window's own end takes the prompt along: nothing is left to
    // uncover, and no road goes on.
    const auto windowGone = windowEndWatch(window, this);
    // If the window itself is ending, neither the cover nor the callback is touched, since both
    // may reach into what is being torn down.
    connect(prompt, &QObject::destroyed, this, [agreed, cancelled, window, windowGone] {
        if (*windowGone)
            return;
        if (window)
            window->hideCoverLayer();
        if (!*agreed && cancelled)
            cancelled();
    });
    showOverCover(prompt, window);
}

// Takes down what lies over the window first, the prompt and then the dialog, and asks the window
// to close after that.
void KLSettingsHost::restartConfirmed(int index)
{
    if (m_switchLangView)
        m_switchLangView->close();
    destroySettingDialog();
    if (KLMainWindow* window = mainWindow())
        window->sendCloseWindow();
    // Records the confirmed language; -1 stands for none.
    m_pendingLanguageIndex = index;
}
