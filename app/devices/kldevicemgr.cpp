// The connection manager: construction, the machine's reports and every
// connect-state change.
#include "kldevicemgr.h"
#include "kluserinfoviewmgr.h"

#include "blueupgrade.h"
#include "common.h"
#include "devicecommon.h"
#include "deviceconnectionview.h"
#include "devicestatustipsview.h"
#include "firmwareupgradeview.h"
#include "firmwareupgradeviewmodel.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "klhelper.h"
#include "kllogmanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsubwinmanager.h"
#include "klt6printview.h"
#include "kltoastex.h"
#include "kltrack.h"
#include "logcategories.h"
#include "machineidentity.h"
#include "propertiesnode.h"
#include "upgradefiles.h"
#include "upgradeprocessview.h"
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

using Kalvo::KL_DEVICE_DATA;

namespace {

const char kMadeSnPrefix[] = "E003E552001";

sensors_analytics::PropertiesNode connectResult(Kalvo::KLDeviceManagerBase* base, bool success)
{
    sensors_analytics::PropertiesNode properties;
    properties.SetNumber("connect_time", (long long)base->getConnectTime());
    properties.SetBool("is_success", success);
    if (!success) {
        const QString reason = base->getFailedReason();
        properties.SetString("fail_reason", reason.isEmpty() ? std::string("none") : reason.toStdString());
    }
    properties.SetString("connect_routine", base->getConnectRuntine().toStdString());
    properties.SetString("connect_method", base->getConnectMethod().toStdString());
    return properties;
}

}

KLDeviceMgr::KLDeviceMgr(QObject* parent, Kalvo::DeviceManager* manager)
    : QObject(parent), m_manager(manager ? manager : Kalvo::DeviceManager::instance())
{
    initCurrentDevice();
    getServerDeviceInfo();

    Kalvo::DeviceManager* dm = m_manager;
    connect(dm, &Kalvo::DeviceManager::sig_transportSN, this, &KLDeviceMgr::onSerialNumber);
    connect(dm, &Kalvo::DeviceManager::sig_transportBlueVer, this, &KLDeviceMgr::onBlueVersion);
    connect(dm, &Kalvo::DeviceManager::sig_transportModelCode, this,
            [this](const QString& model) { m_reportedModel = model; });
    connect(dm, &Kalvo::DeviceManager::sig_transportFirmwareVersion, this, &KLDeviceMgr::onFirmwareVersion);
    connect(dm, &Kalvo::DeviceManager::sig_transportMacAddr, this, &KLDeviceMgr::onMacAddress);
    connect(dm, &Kalvo::DeviceManager::sig_transportMachineError, this,
            [] { KLLogManager::Instance()->uploadFailedLog(); });
    connect(dm, &Kalvo::DeviceManager::sig_reportMachineError, this, &KLDeviceMgr::onReportMachineError);
    connect(dm, &Kalvo::DeviceManager::sig_machineUnanswered, this, &KLDeviceMgr::onMachineUnanswered);
    connect(dm, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this, &KLDeviceMgr::slot_connectStateChanged);
    connect(dm, &Kalvo::KLDeviceManagerBase::sig_changeToNewDevice, this,
            [this](QString oldName, QString newName) {
                detachConnectionView();
                showNewDeviceTips(oldName, newName);
            });
    connect(dm, &Kalvo::KLDeviceManagerBase::sig_startConnect, this, [this] {
        m_firmwareCheckStarted = false;
        m_reportedModel.clear();
        m_identityCheckDue = false;
    });
    connect(dm, &Kalvo::KLDeviceManagerBase::sig_clientDisconnected, this,
            [this] { m_firmwareCheckStarted = false; });
    connect(dm, &Kalvo::KLDeviceManagerBase::sig_changeToUSB, this,
            [this](DEVICETYPE type) { switchLink(int(type), true); });
    connect(dm, &Kalvo::KLDeviceManagerBase::sig_changeToHID, this,
            [this](DEVICETYPE type) { switchLink(int(type), false); });
    connect(KLLogManager::Instance(), &KLLogManager::PCPerformanceSearchLog, this, &KLDeviceMgr::onSearchLog);
    connect(KLLogManager::Instance(), &KLLogManager::PCPerformanceConnectLog, this, [this](const QString& log) {
        m_report.log = log.toStdString();
        m_report.report();
    });

    // The upgrade views reach the connection page and the disconnect through here.
    klSubWinManager* subWindows = klSubWinManager::instance();
    connect(subWindows, &klSubWinManager::sig_firmwareCheckStarting, this, &KLDeviceMgr::detachConnectionView);
    if (BlueUpgrade* module = subWindows->upgradeModel())
        connect(module, &BlueUpgrade::sig_showDeviceConnection, this,
                [this] { showDeviceConnectionView(false, false, true); });
    QPointer<KLDeviceMgr> self(this);
    UpgradeLink::setDisconnectHandler([self] {
        if (self)
            self->disconnectCurrentDevice(false);
    });
}

KLDeviceMgr::~KLDeviceMgr()
{
    UpgradeLink::setDisconnectHandler(nullptr);
    delete m_upgradeViewModel.data();
    delete m_upgradeView.data();
    delete m_upgradeProcessView.data();
    delete m_printView.data();
    delete m_incompatibleTips.data();
    delete m_secondConnectionView.data();
    delete m_connectionView.data();
    delete m_newDeviceTips.data();
    delete m_toast.data();
}

void KLDeviceMgr::initCurrentDevice()
{
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    const QList<KL_DEVICE_DATA> devices = Common::Instance()->getDevicesData();
    if (devices.isEmpty())
        return;
    KL_DEVICE_DATA chosen = devices.first();
    // a model code the list lacks stands for its family's machine
    Common::Instance()->knownDeviceFor(recent.trimmed(), &chosen);
    setCurrentDevice(chosen);
}

void KLDeviceMgr::setCurrentDevice(const KL_DEVICE_DATA& device)
{
    Common::Instance()->setCurrentDeviceData(device);
    if (Common::Instance()->getCurrentDevice().connected)
        emit KLMainFrame::instance()->deviceChange();
}

void KLDeviceMgr::onSerialNumber(const QString& received)
{
    static const QRegularExpression unprintable(QStringLiteral("[^\\x20-\\x7E]"));
    QString sn = received;
    if (QString(received).remove(unprintable).isEmpty()) {
        KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        // One garbled reply is asked again before anything is written.
        if (!m_snAskedAgain && current.connected) {
            m_snAskedAgain = true;
            m_manager->getSNNumber(current.isUSB || current.isHID);
            return;
        }
        const QString tail = current.address.isEmpty() ? Kalvo::KLHelper::getDeviceUuid().right(4) : current.address;
        sn = QLatin1String(kMadeSnPrefix) + tail;
        qCInfo(lcDevices) << "machine gave no serial number, writing a made one";
        m_manager->writeSerialNumber(sn.toUtf8());
    }
    m_snAskedAgain = false;
    KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    current.sn = sn;
    setCurrentDevice(current);
    Kalvo::KLConfigManager::instance()->setLastConnectedSN(received);
    if (m_connectionView)
        m_connectionView->updateConnectedDeviceSNToUI(received);
    m_manager->getFirmwareVersion();
}

void KLDeviceMgr::identifyCurrentDevice()
{
    Common* common = Common::Instance();
    const KL_DEVICE_DATA current = common->getCurrentDevice();
    if (!current.connected)
        return;
    // The built-in records name each family by the code its machines report,
    // so without a series list the machine is named by what it reports.
    const QList<KL_DEVICE_DATA> known =
        common->hasGivenDevicesData() ? common->getDevicesData() : QList<KL_DEVICE_DATA>();
    const KL_DEVICE_DATA identified = Kalvo::MachineIdentity::identify(
        current, known, current.sn, m_reportedModel, common->machineFamily(m_reportedModel),
        [common](const KL_DEVICE_DATA& d) { return common->familyOfDevice(d); });
    if (identified.typeName != current.typeName || identified.series != current.series
        || identified.name != current.name) {
        qCInfo(lcDevices) << "machine identified as" << identified.typeName << identified.series;
        setCurrentDevice(identified);
        emit sig_updateDeviceConnectionStatus(true, identified.name);
        if (m_connectionView)
            m_connectionView->updateCurrentDeviceInfo();
    }
    if (!m_identityCheckDue)
        return;
    m_identityCheckDue = false;
    const QString lastModelToMake = Kalvo::KLConfigManager::instance()->getLastConnectedModelToMake();
    if (DeviceViews::isMakePageShown() && identified.series != lastModelToMake && !common->getCalibrate()) {
        showIncompatibleTips(identified, true);
        return;
    }
    storeLastConnected(identified);
}

void KLDeviceMgr::onFirmwareVersion(const QString& version)
{
    identifyCurrentDevice();
    m_manager->getBlueVersion();
    KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    current.firmwareVersion = version;
    setCurrentDevice(current);
    Kalvo::KLConfigManager::instance()->setLastConnectedFirmwareVer(version);
    if (m_connectionView)
        m_connectionView->updateConnectedDeviceFirmwareVerToUI(version);
    if (!m_firmwareCheckStarted) {
        m_firmwareCheckStarted = true;
        const bool automatic = m_manager->isAutoConnection();
        emit sig_firmwareCheckDue(automatic);
        doFirmwareUpdate(automatic);
    }
    Kalvo::KLTrack::updateConnectedDeviceData();
    Kalvo::KLTrack::trackEvent("PCConnectResults", connectResult(m_manager, true));
    Kalvo::KLTrack::flush();
    if (!Common::Instance()->getCurrentDevice().isUSB)
        uploadDeviceData();
}

void KLDeviceMgr::onMacAddress(const QString& address)
{
    KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    current.address = address;
    setCurrentDevice(current);
    if (m_connectionView)
        m_connectionView->setStatusText(address);
    uploadDeviceData();
}

void KLDeviceMgr::onBlueVersion(const QString& version)
{
    if (!m_connectionView)
        return;
    m_connectionView->updateCurrentDeviceInfo();
    m_connectionView->updateConnectedDeviceBleVerToUI(version);
}

void KLDeviceMgr::onReportMachineError()
{
    static QElapsedTimer clock;
    if (clock.isValid() && clock.elapsed() < 2000) {
        qCWarning(lcDevices) << "Stop uploadLogFile skip.";
        return;
    }
    clock.restart();
    KLLogManager::Instance()->uploadLogFile(0);
}

void KLDeviceMgr::onSearchLog(const QString& log)
{
    disconnect(KLLogManager::Instance(), &KLLogManager::PCPerformanceSearchLog, this, &KLDeviceMgr::onSearchLog);
    m_report.log = log.toStdString();
    reportSearchResult(m_lastBleError, false);
}

void KLDeviceMgr::switchLink(int type, bool usb)
{
    m_manager->disconnectDevice();
    QTimer::singleShot(m_switchDelayMs, this, [this, type, usb] {
        KL_DEVICE_DATA device = Common::Instance()->getDeviceFromDeviceType(DEVICETYPE(type));
        device.name = deviceTypeNames.value(type);
        device.isUSB = usb;
        device.isHID = !usb;
        m_manager->connectToDevice(device, false);
        m_report.clearFoundDevices();
        m_report.beginTime = QDateTime::currentDateTime();
        if (m_connectionView)
            m_connectionView->startSearch(0);
    });
}

void KLDeviceMgr::slot_connectStateChanged(KL_DEVICE_DATA d, bool connected, bool passive, bool isAutoConnect,
                                           bool activeConnect)
{
    emit sig_updateDeviceConnectionStatus(connected, d.name);
    m_report.connectedType = d.isUSB ? "USB" : d.isHID ? "HID" : "蓝牙";
    m_report.logType = "connect";
    m_report.endTime = QDateTime::currentDateTime();
    if (connected) {
        QTimer::singleShot(m_connectReportDelayMs, this, [this] { m_report.report(); });
    } else if (activeConnect) {
        KLLogManager::Instance()->uploadLogFile(2);
    }
    Common* common = Common::Instance();
    if (!connected && !common->getCurrentDevice().connected)
        return;

    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    const QString lastModelToMake = config->getLastConnectedModelToMake();
    const QString newModel = d.series.isEmpty() ? QStringLiteral("Flint Notch Mini") : d.series;
    m_snAskedAgain = false;
    if (connected && !d.isUSB && !d.address.isEmpty())
        config->setLastConnectedAddress(d.address);
    {
        sensors_analytics::PropertiesNode status;
        status.SetBool("connect_status", connected);
        Kalvo::KLTrack::registerCommonProperties(status);
    }
    KLMainFrame* frame = KLMainFrame::instance();
    KLMainWindow* window = frame->mainWindow();
    QString toastText;
    // The toast names another family than the one picked (not a plain word).
    bool otherFamily = false;
    if (!connected) {
        if (common->currentMachineIsT7())
            m_manager->stopSingleRateTimer();
        if (common->getCurrentDevice().connected) {
            frame->sendToPage(QStringLiteral("MainPage"), QStringLiteral("DeviceConnect"), QStringLiteral("0"));
            if (common->getGuideing())
                frame->sendToPage(QStringLiteral("MainPage"), QStringLiteral("confirmDisconnectDeviceInMake"), QString());
            toastText = tr("cut_DeviceDisconnected");
        }
        if (!isAutoConnect && m_manager->isConnectingMachine()) {
            KLLogManager::Instance()->uploadFailedLog();
            Kalvo::KLTrack::trackEvent("PCConnectResults", connectResult(m_manager, false));
            Kalvo::KLTrack::flush();
        }
        KL_DEVICE_DATA current = common->getCurrentDevice();
        current.resetConnection();
        setCurrentDevice(current);
        if (window && window->isVisible() && !passive && isConnectionViewVisible())
            m_connectionView->stopSearchAnimation();
        delete m_upgradeView.data();
        if (m_upgradeProcessView && m_upgradeProcessView->isVisible() && !common->currentMachineIsT7())
            m_upgradeProcessView->showFailedPage();
    } else {
        toastText = tr("cut_DeviceConnected");
        // A wired machine answered as another family than the one picked:
        // it is used as what it is, and the user is told.
        QString recent;
        common->deseralizeRecentUsedMachine(recent);
        KL_DEVICE_DATA pick;
        const QString picked = common->knownDeviceFor(recent, &pick) ? common->familyOfDevice(pick) : QString();
        const QString answered = common->familyOfDevice(d);
        otherFamily = (d.isUSB || d.isHID) && !picked.isEmpty() && !answered.isEmpty() && picked != answered;
        if (otherFamily)
            toastText = otherFamilyText(d.typeName, pick.typeName);
        setCurrentDevice(d);
        frame->sendToPage(QStringLiteral("MainPage"), QStringLiteral("DeviceConnect"), QStringLiteral("1"));
        m_manager->getSNNumber(d.isUSB || d.isHID);
        const DeviceMakePage* page = DeviceViews::makePage();
        if (common->getGuideing() && page && DeviceViews::isMakePageShown() && !page->isCutting())
            showMatConfirmGuide();
        if (KLUserInfoViewMgr* users = frame->userInfoMgr())
            users->forwardDeviceChange(d);
    }

    const bool makePageVisible = DeviceViews::isMakePageShown();
    if (!passive && connected && makePageVisible) {
        if (DeviceMakePage* page = DeviceViews::makePage())
            page->onDeviceDisconnected();
        detachConnectionView();
    }

    if (!isConnectionViewVisible() && !toastText.isEmpty()) {
        showConnectionToast(common->getGuideing() && isAutoConnect && connected && !otherFamily ? QString() : toastText,
                            otherFamily);
    }

    if (m_connectionView && m_connectionView->forMake() && m_connectionView->isVisible() && connected
        && !makePageVisible) {
        QTimer::singleShot(m_autoMakeDelayMs, this, [this] {
            if (!m_firmwareCheckStarted)
                enterMakeView();
        });
    }

    if (isConnectionViewVisible())
        m_connectionView->setFocus();
    emit sig_connectStateChanged(d, connected, passive, d.isUSB);

    if (m_hideOnMakePage && DeviceViews::isMakePageShown() && isConnectionViewVisible()) {
        detachConnectionView();
        if (window)
            window->hideMaskLayer();
    }
    if (common->getCalibrate() && connected && m_secondConnectionView && m_secondConnectionView->isVisible())
        m_secondConnectionView->hide();

    // A wired machine on the default record, or one without a series list,
    // says what it is with its firmware reply: the checks against the make
    // page wait for it.
    const KL_DEVICE_DATA defaults;
    const bool defaultRecord = d.id == defaults.id && d.snPrefix.isEmpty() && d.typeName == defaults.typeName
        && d.series == defaults.series;
    const bool unidentified = (d.isUSB || d.isHID) && (defaultRecord || !common->hasGivenDevicesData());
    if (connected && unidentified)
        m_identityCheckDue = true;
    if (connected && !unidentified && DeviceViews::isMakePageShown() && newModel != lastModelToMake
        && !common->getCalibrate()) {
        showIncompatibleTips(d, connected);
        return;
    }
    if (connected) {
        if (common->currentMachineIsT7())
            m_manager->checkedT7Lcd(TYPE_MACHINE(0), -1);
        if (!unidentified)
            storeLastConnected(d);
    }
}

void KLDeviceMgr::showConnectionToast(const QString& text, bool wrap)
{
    if (m_toast)
        m_toast->close();
    if (text.isEmpty())
        return;
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    m_toast = new Kalvo::KLToastEx(window);
    m_toast->setContent(text, Kalvo::KLToastEx::Info, wrap);
    m_toast->showWithTimeout(wrap ? 6000 : 3000);
    m_toast->raise();
    m_toast->move(window->mapToGlobal(QPoint(window->width() / 2 - m_toast->width() / 2, 90)));
}

void KLDeviceMgr::disconnectCurrentDevice(bool)
{
    emit sig_updateDeviceConnectionStatus(false, QString());
    m_manager->disconnectDevice();
    m_snAskedAgain = false;
    KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    current.resetConnection();
    setCurrentDevice(current);
    if (m_connectionView)
        m_connectionView->setItemConnectionStatus(current, CONNECTION_FAIL);
}

void KLDeviceMgr::notePickedMachine(const KL_DEVICE_DATA& pick)
{
    Common* common = Common::Instance();
    const KL_DEVICE_DATA current = common->getCurrentDevice();
    if (!current.connected)
        return;
    const QString picked = common->familyOfDevice(pick);
    const QString connected = common->currentMachineType();
    if (picked.isEmpty() || connected.isEmpty() || picked == connected)
        return;
    qCInfo(lcDevices) << "picked" << pick.typeName << "while a" << connected << "machine is connected";
    showConnectionToast(otherFamilyText(current.typeName, pick.typeName), true);
}

QString KLDeviceMgr::otherFamilyText(const QString& connected, const QString& picked)
{
    return tr("cut_MachineAnswersAs").arg(connected, picked);
}

void KLDeviceMgr::onMachineUnanswered(const KL_DEVICE_DATA& link)
{
    if (m_connectionView && m_connectionView->isVisible()) {
        m_connectionView->showMachineDidNotAnswer();
        return;
    }
    if (m_secondConnectionView && m_secondConnectionView->isVisible()) {
        m_secondConnectionView->showMachineDidNotAnswer();
        return;
    }
    Q_UNUSED(link)
    showConnectionToast(tr("cut_MachineDidNotAnswer"), true);
}

void KLDeviceMgr::disconnectConnectingDevice()
{
    m_manager->disconnectDevice();
}
