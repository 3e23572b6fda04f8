// The device connection page's connections: picking a machine, showing a
// machine's state in both panes, disconnecting, and the confirmations asked
// while the make page shows.
#include "deviceconnectionview.h"

#include "common.h"
#include "deviceconnectionview_ui.h"
#include "devicelistview.h"
#include "devicestatustipsview.h"
#include "kldevicemgr.h"
#include "kllogmanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "logcategories.h"
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Black at alpha 76 of 255, about 30 percent, so the window still shows through the cover.
const char* const kCoverStyle = "background-color: rgba(0, 0, 0, 76);";

// The result may be null, so callers test it before use.
KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

// The make page shows and no calibration runs: the page asks before acting.
bool mustAskFirst()
{
    return DeviceViews::isMakePageShown() && !Common::Instance()->getCalibrate();
}

}

// Works on a copy: the framework's own record changes only when a caller passes the result to
// setCurrentDeviceData, as connectChosenDevice does.
Kalvo::KL_DEVICE_DATA DeviceConnectionView::clearedCurrentDevice()
{
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.clearLinkInfo();
    return device;
}

// Applies the state read in the constructor to the list and the left pane.
void DeviceConnectionView::initConnectionStats()
{
    setItemConnectionStatus(m_chosenDevice, m_connectionStatus);
    qCDebug(lcDevices) << "=================================" << m_chosenDevice.name << m_connectionStatus;
}

// Takes the device by value so the signal strength noted during the search can be written into it;
// an entry without rssi gives 0. The question is asked only if the framework's current device has
// a name, whether or not it is linked.
void DeviceConnectionView::onDeviceConnection(Kalvo::KL_DEVICE_DATA device)
{
    if (m_foundDeviceLog.contains(device.address))
        device.rssi = qint16(m_foundDeviceLog.value(device.address).value(QStringLiteral("rssi")).toInt());
    if (mustAskFirst() && !Common::Instance()->getCurrentDevice().name.isEmpty()) {
        showDeviceTips(true, device);
        return;
    }
    connectChosenDevice(device, true);
}

// Shared by a direct pick and a confirmed change. The search is stopped and the old link dropped
// before the new connection is requested, and the page shows CONNECTION_CONNECTING in the
// meantime.
void DeviceConnectionView::connectChosenDevice(const Kalvo::KL_DEVICE_DATA& device, bool now)
{
    if (m_manager) {
        m_manager->stopSearchDeviceList(false);
        m_manager->disconnectDevice();
    }
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->disconnectCurrentDevice(true);
    // The list controls are switched off before connecting, so a second pick can't be made through
    // them during the attempt.
    setListControlsEnabled(false);
    ui->labUSBNotAnswering->hide();
    m_chosenDevice = device;
    setItemConnectionStatus(device, CONNECTION_CONNECTING);
    // The old machine's link details leave the framework's record here, before the new connection
    // starts.
    Common::Instance()->setCurrentDeviceData(clearedCurrentDevice());
    KLLogManager::Instance()->setConnectDeviceName(device.name);
    KLLogManager::Instance()->setConnectDeviceMac(device.address);
    if (now) {
        if (m_manager)
            m_manager->connectToDevice(device, false);
        return;
    }
    // The wait comes after the disconnect above. The device is captured by value since the
    // reference may be gone by then; the page as context cancels the call if it is destroyed, and
    // the manager is tested again because it may vanish meanwhile.
    QTimer::singleShot(m_changeConnectDelayMs, this, [this, device] {
        if (m_manager)
            m_manager->connectToDevice(device, false);
    });
}

// The one place where the state changes, for list and left pane together. A failed or connecting
// state empties the left pane and returns early; only success goes on to fill it. The name comes
// from the device passed in, but serial number and versions come from the framework's current
// device, which must be updated first.
void DeviceConnectionView::setItemConnectionStatus(Kalvo::KL_DEVICE_DATA device, CONNECTION_STATUS status)
{
    m_connectionStatus = status;
    if (m_deviceList)
        m_deviceList->setItemConnectionStatus(device, status);
    if (status != CONNECTION_SUCCESS) {
        ui->widgetBleVer->hide();
        m_shownDevice = clearedCurrentDevice();
        for (QLabel* value : {ui->labDeviceName, ui->labDeviceMac, ui->labDeviceSN, ui->labDeviceFirmwareVer,
                              ui->labDeviceBleVer})
            value->clear();
        qCDebug(lcDevices) << "====CONNECTION_FAI snNumberL====" << QString();
        qCDebug(lcDevices) << "====updateConnectedDeviceFirmwareVerToUI firmwareVer====" << QString();
        ui->stkMainLeft->setCurrentWidget(ui->pageNoDevice);
        return;
    }
    m_shownDevice = device;
    m_chosenDevice = device;
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    ui->labDeviceName->setText(device.name);
    // a wired machine's address is its port until it reports its MAC
    const QString mac = isMacAddress(device.address) ? device.address
                        : device.address.isEmpty() && isMacAddress(current.address) ? current.address
                                                                                    : QString();
    ui->labDeviceMac->setText(mac);
    ui->labDeviceSN->setText(current.sn);
    ui->labDeviceFirmwareVer->setText(current.firmwareVersion);
    ui->labDeviceBleVer->setText(current.bleVersion);
    qCDebug(lcDevices) << "====CONNECTION_SUCCESS snNumber====" << current.sn.size();
    qCDebug(lcDevices) << "====CONNECTION_SUCCESS firmwareVer====" << current.firmwareVersion;
    qCDebug(lcDevices) << "====CONNECTION_SUCCESS bleVer====" << current.bleVersion;
    ui->stkMainLeft->setCurrentWidget(ui->pageConnectedDevice);
    ui->widgetMacAddr->setVisible(!mac.isEmpty() && !device.name.contains(QLatin1String("HID"), Qt::CaseInsensitive));
    // The picture is already scaled with its proportions kept; letting the label scale it too
    // would stretch it.
    ui->labDevicePic->setScaledContents(false);
    QString picture = current.imagePath;
    // A missing picture file falls back to a built-in one by machine family, for example T7.png
    // for family 7; an unrecognised machine yields T0.png.
    if (picture.isEmpty() || !QFile::exists(picture)) {
        const Common* common = Common::Instance();
        const int family = common->currentMachineIsT6()   ? 6
                           : common->currentMachineIsT7() ? 7
                           : common->currentMachineIsT8() ? 8
                                                          : 0;
        picture = QStringLiteral(":/images/common/T%1.png").arg(family);
    }
    const QPixmap pixmap = Common::Instance()->get(picture);
    // A picture that can't be loaded clears the label, so the previous machine's image doesn't
    // linger.
    ui->labDevicePic->setPixmap(
        pixmap.isNull() ? QPixmap()
                        : pixmap.scaled(ui->labDevicePic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DeviceConnectionView::updateConnectedDeviceSNToUI(QString sn)
{
    // Logs the serial number's length, not the number itself.
    qCDebug(lcDevices) << "====updateConnectedDeviceSNToUI====" << sn.size();
    ui->labDeviceSN->setText(sn);
}

void DeviceConnectionView::updateConnectedDeviceFirmwareVerToUI(QString version)
{
    ui->labDeviceFirmwareVer->setText(version);
    qCDebug(lcDevices) << "====updateConnectedDeviceFirmwareVerToUI====" << version;
}

void DeviceConnectionView::updateConnectedDeviceBleVerToUI(QString version)
{
    ui->labDeviceBleVer->setText(version);
    qCDebug(lcDevices) << "====updateConnectedDeviceBleVerToUI====" << version;
}

void DeviceConnectionView::updateConnectedDeviceMacToUI(QString mac)
{
    ui->labDeviceMac->setText(mac);
}

// Refreshes the pane and the list row once the machine has reported what it is. The shown name
// changes only if both the record and the page count the machine as connected, so a late report
// can't fill an emptied pane.
void DeviceConnectionView::updateCurrentDeviceInfo()
{
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    ui->widgetBleVer->setVisible(current.series != QLatin1String("Crafter Notch Plus"));
    // the name the machine gave itself once it reported what it is
    if (current.connected && m_connectionStatus == CONNECTION_SUCCESS && !current.name.isEmpty())
        ui->labDeviceName->setText(current.name);
    if (current.connected && m_deviceList && m_manager) {
        // the row is found by the link's port; the record's address may
        // since hold the machine's Bluetooth MAC
        Kalvo::KL_DEVICE_DATA named = m_manager->linkDevice();
        // Only the naming fields are replaced in the copy; its address stays the link's, which the
        // lookup needs.
        named.name = current.name;
        named.typeName = current.typeName;
        named.series = current.series;
        m_deviceList->renameWiredDevice(named);
    }
}

void DeviceConnectionView::clearDeviceSelection()
{
    if (m_deviceList)
        m_deviceList->clearSelection();
}

// The pane is emptied before the signal goes out, so listeners already see CONNECTION_FAIL. While
// a question is needed, nothing changes until the user confirms.
void DeviceConnectionView::on_btnDisconnect_clicked()
{
    if (mustAskFirst()) {
        // The disconnect case doesn't use the device, so an empty one will do.
        showDeviceTips(false, Kalvo::KL_DEVICE_DATA());
        return;
    }
    setItemConnectionStatus(clearedCurrentDevice(), CONNECTION_FAIL);
    emit disconnectCurrentDevice(false);
    clearDeviceSelection();
}

void DeviceConnectionView::closeTips()
{
    if (m_tipsView)
        m_tipsView->close();
    // Hidden here as well as in the destroyed handler, so the cover goes at once and doesn't wait
    // for the pop-up's destruction.
    if (KLMainWindow* window = mainWindow())
        window->hideCoverLayer();
}

void DeviceConnectionView::showDeviceTips(bool changeCase, const Kalvo::KL_DEVICE_DATA& device)
{
    // An earlier pop-up must go first: its destroyed handler runs inside this delete and hides the
    // cover, which would otherwise take away the one shown below.
    delete m_tipsView.data();
    KLMainWindow* window = mainWindow();
    // Without a main window the pop-up lies over the page's own host.
    QWidget* parent = window ? (changeCase ? window->contentFrame() : static_cast<QWidget*>(window)) : parentWidget();
    m_tipsView = new DeviceStatusTipsView(parent);
    DeviceStatusTipsView* tips = m_tipsView;
    // Covers every way the pop-up can end, including deletion without an answer: the cover is
    // removed and the page regains the focus.
    connect(tips, &QObject::destroyed, this, [this] {
        if (KLMainWindow* w = mainWindow())
            w->hideCoverLayer();
        raise();
        setFocus();
    });
    if (window)
        window->showCoverLayer(true, QString::fromLatin1(kCoverStyle));
    auto raiseAndFocus = [this] {
        raise();
        setFocus();
    };
    if (changeCase) {
        tips->showChangeDevicePage();
        // The make page's side is told first, then the pop-up closes, and only then is the new
        // machine connected, after the change delay. The device is captured by value because the
        // reference won't outlive this call.
        connect(tips, &DeviceStatusTipsView::sig_confirmChangeDevice, this, [this, device, raiseAndFocus] {
            emit sig_confirmChangeDeviceInMake();
            closeTips();
            raiseAndFocus();
            connectChosenDevice(device, false);
        });
        // Keeps the current machine: the page closes and no connection is touched.
        connect(tips, &DeviceStatusTipsView::sig_continueMake, this, [this] {
            closeTips();
            emit closeWindow();
        });
        // Dismissing the change question starts a new search and leaves the page open.
        connect(tips, &DeviceStatusTipsView::sig_closeForChangeDeviceWidget, this, [this] {
            closeTips();
            startSearch(0);
        });
    } else {
        tips->showDisconnectPage();
        // After the announcement this repeats the steps of on_btnDisconnect_clicked, which stopped
        // short to ask, and then closes the page.
        connect(tips, &DeviceStatusTipsView::sig_confirmDisconnectDevice, this, [this, raiseAndFocus] {
            emit sig_confirmDisconnectDeviceInMake();
            closeTips();
            raiseAndFocus();
            setItemConnectionStatus(clearedCurrentDevice(), CONNECTION_FAIL);
            emit disconnectCurrentDevice(false);
            clearDeviceSelection();
            emit closeWindow();
        });
        connect(tips, &DeviceStatusTipsView::sig_continueMake, this, [this, raiseAndFocus] {
            closeTips();
            raiseAndFocus();
            emit closeWindow();
        });
    }
    tips->show();
    tips->setFocus();
    tips->raise();
}
