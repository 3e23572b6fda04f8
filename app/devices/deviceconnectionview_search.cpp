// The device connection page's search: starting it, the device manager's
// reports, the time-out and the found machines.
#include "deviceconnectionview.h"

#include <QRegularExpression>

#include "common.h"
#include "deviceconnectionview_ui.h"
#include "devicelistview.h"
#include "kllogmanager.h"
#include "klmainframe.h"
#include "logcategories.h"
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Found machines kept for the search log; a radio full of machines adds no more.
constexpr int kMaxFoundDeviceLog = 512;
// The framework's own search time, passed on.
constexpr int kFrameworkSearchMs = 10000;

}

void DeviceConnectionView::startSearch(int delayMs)
{
    m_searchLog.clear();
    if (m_connectionStatus != CONNECTION_CONNECTING && m_deviceList)
        m_deviceList->setEnabled(true);
    const int delay = m_manager && m_manager->hasClientExistNotRun() ? 0 : delayMs;
    startSearchDevice(delay);
}

void DeviceConnectionView::startSearchDevice(int delayMs)
{
    m_foundDeviceLog.clear();
    ui->labUSBNotAnswering->hide();
    if (m_deviceList && m_connectionStatus != CONNECTION_CONNECTING)
        m_deviceList->clear();
    ui->stkMainRight->setCurrentWidget(ui->pageSearching);
    // an animation stopped while the searching page stayed comes back
    if (!m_tipsTimer)
        onRightPageChanged();
    if (m_searchingMovie)
        m_searchingMovie->setPaused(false);
    sendPageView("ferpc00031", "device_search", "设备搜索");
    stopSearchTimeout();
    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer, &QTimer::timeout, this, &DeviceConnectionView::searchingDeviceTimeout);
    m_searchTimer->start(m_searchTimeoutMs);
    QTimer::singleShot(qMax(0, delayMs), this, [this] {
        qCDebug(lcDevices) << "Starting device search";
        m_searchStartTime = QDateTime::currentDateTimeUtc();
        if (m_manager)
            m_manager->startSearchDeviceList(Common::Instance()->getDevicesData(),
                                             Common::Instance()->getCurrentDevice().typeName, kFrameworkSearchMs);
    });
}

void DeviceConnectionView::stopSearchDevice()
{
    if (m_manager)
        m_manager->stopSearchDeviceList(false);
}

void DeviceConnectionView::showMachineDidNotAnswer()
{
    stopSearchTimeout();
    setListControlsEnabled(true);
    ui->labUSBNotAnswering->show();
    ui->stkMainRight->setCurrentWidget(ui->pageConnectUSBFailed);
}

void DeviceConnectionView::stopSearchAnimation()
{
    if (m_tipsTimer) {
        disconnect(m_tipsTimer, &QTimer::timeout, this, &DeviceConnectionView::updateSearchingTips);
        delete m_tipsTimer.data();
    }
    if (m_searchingMovie)
        m_searchingMovie->setPaused(true);
}

void DeviceConnectionView::setStatusText(const QString& text)
{
    ui->labDeviceMac->setText(text);
    if (isMacAddress(text) && !m_shownDevice.isHID)
        ui->widgetMacAddr->show();
}

bool DeviceConnectionView::isMacAddress(const QString& text)
{
    static const QRegularExpression mac(QStringLiteral("^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2})+$"));
    return mac.match(text).hasMatch();
}

void DeviceConnectionView::stopSearchTimeout()
{
    QMutexLocker locker(&m_timeoutLock);
    if (m_searchTimer && m_searchTimer->isActive()) {
        m_searchTimer->stop();
        delete m_searchTimer.data();
    }
}

void DeviceConnectionView::setListControlsEnabled(bool enabled)
{
    if (m_deviceList)
        m_deviceList->setEnabled(enabled);
    ui->btnSearchAgainList->setEnabled(enabled);
}

void DeviceConnectionView::searchingDeviceTimeout()
{
    qCDebug(lcDevices) << "device connection wg, search device end";
    setListControlsEnabled(true);
    if (m_deviceList && m_deviceList->isEmpty()) {
        stopSearchDevice();
        ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    } else {
        ui->stkMainRight->setCurrentWidget(ui->pageDevicesList);
    }
}

void DeviceConnectionView::bindDeviceManager()
{
    Kalvo::KLDeviceManagerBase* manager = m_manager;
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_bluetoothNotTurnedOn, this, [this] {
        qCDebug(lcDevices) << "bluetooth not turn on";
        emit sig_updateSearchStatus(false, QStringLiteral("poweredOff"));
        reportDeviceLog("search", QStringLiteral("poweredOff"), false);
        stopSearchTimeout();
        setListControlsEnabled(true);
        if (!m_deviceList || !m_deviceList->isEmpty())
            return;
        QTimer::singleShot(m_bluetoothOffDelayMs, this, [this] {
            ui->stkMainLeft->setCurrentWidget(ui->pageNoDevice);
            QString language = KLMainFrame::instance()->languageName();
            language.remove(QStringLiteral("Plotvane_"));
            // a language without its own picture shows the English one
            QString picture = QStringLiteral(":/images/connectpage/open_bluetooth_win_%1.png").arg(language);
            if (language.isEmpty() || !QFile::exists(picture))
                picture = QStringLiteral(":/images/connectpage/open_bluetooth_win_en_US.png");
            ui->labNotOpenWin->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
            ui->stkMainRight->setCurrentWidget(ui->pageBthNotOpenWin);
        });
    });
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_bluetoothSearchErrorOccurred, this,
            [this](QString error) {
                qCDebug(lcDevices) << "Search failed, reporting:" << m_foundDeviceLog.size() << error;
                m_foundDeviceLog.clear();
                KLLogManager::Instance()->uploadLogFile(1);
                m_lastBluetoothError = error;
                stopSearchTimeout();
                setListControlsEnabled(true);
            });
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_updateDeviceData, this,
            &DeviceConnectionView::updateDeviceListData);
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_updateRssi, this, [this](Kalvo::KL_DEVICE_DATA device) {
        if (!m_foundDeviceLog.contains(device.address) && m_foundDeviceLog.size() >= kMaxFoundDeviceLog)
            return;
        m_foundDeviceLog.insert(device.address, QJsonObject{{QStringLiteral("mac"), device.address},
                                                            {QStringLiteral("rssi"), int(device.rssi)},
                                                            {QStringLiteral("name"), device.name}});
    });
    auto searchEnded = [this](bool status, const QString& bleStatus) {
        stopSearchTimeout();
        setListControlsEnabled(true);
        emit sig_updateSearchStatus(status, bleStatus);
        reportDeviceLog("search", bleStatus, status);
        if (m_deviceList && m_deviceList->isEmpty())
            ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    };
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_bluetoothSetUpError, this,
            [searchEnded] { searchEnded(false, QStringLiteral("resetting")); });
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_bluetoothSearchFinished, this, [searchEnded] {
        qCDebug(lcDevices) << "device connection wg, search device finish.";
        searchEnded(true, QStringLiteral("poweredOn"));
    });
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, this,
            [this](Kalvo::KL_DEVICE_DATA device, bool connected, bool passive, bool isAutoConnect, bool) {
                // Only an attempt of this page can fail; the close of the
                // previous link while connecting another is no failure.
                const bool wasConnecting = m_connectionStatus == CONNECTION_CONNECTING;
                stopSearchDevice();
                setItemConnectionStatus(device, connected ? CONNECTION_SUCCESS : CONNECTION_FAIL);
                setListControlsEnabled(true);
                if (connected || passive || isAutoConnect || !wasConnecting)
                    return;
                ui->stkMainRight->setCurrentWidget(device.isUSB || device.isHID ? ui->pageConnectUSBFailed
                                                                               : ui->pageConnectBluetoothFailed);
            });
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_clientDisconnected, this, [this] {
        qCDebug(lcDevices) << "client disconnected";
        ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    });
    connect(KLLogManager::Instance(), &KLLogManager::PCPerformanceSearchLog, this, [this](QString log) {
        m_searchLog = log.toStdString();
        reportDeviceLog("search", m_lastBluetoothError, false);
    });
}

void DeviceConnectionView::updateDeviceListData(const Kalvo::KL_DEVICE_DATA& found)
{
    if (ui->stkMainRight->currentWidget() != ui->pageDevicesList && m_deviceList && m_deviceList->isEmpty())
        sendPageView("ferpc00032", "device_search_result", "设备搜索结果");
    stopSearchTimeout();
    // The connected wired machine is listed by the name it goes by.
    Kalvo::KL_DEVICE_DATA device = found;
    const Kalvo::KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    const Kalvo::KL_DEVICE_DATA link = m_manager ? m_manager->linkDevice() : Kalvo::KL_DEVICE_DATA();
    if (current.connected && !current.name.isEmpty() && (link.isUSB || link.isHID) && link.isUSB == found.isUSB
        && link.isHID == found.isHID && link.address == found.address) {
        device.name = current.name;
        device.typeName = current.typeName;
        device.series = current.series;
    }
    if (m_deviceList)
        m_deviceList->addDevice(device);
    ui->stkMainRight->setCurrentWidget(ui->pageDevicesList);
    if (device.vendorId != m_shownDevice.vendorId || device.productId != m_shownDevice.productId
        || device.name != m_shownDevice.name)
        return;
    const bool wired = m_shownDevice.name.contains(QLatin1String("USB"), Qt::CaseInsensitive)
        || m_shownDevice.name.contains(QLatin1String("HID"), Qt::CaseInsensitive);
    if (!wired && m_shownDevice.address != device.address)
        return;
    // Two wired machines of one model differ by their port: only the one on
    // the open link is the connected one.
    if (wired && !link.address.isEmpty() && link.address != device.address)
        return;
    if (m_deviceList) {
        clearDeviceSelection();
        qCDebug(lcDevices) << "============setItemConnectionStatus:" << device.name << 2;
        m_deviceList->setItemConnectionStatus(device, CONNECTION_SUCCESS);
    }
}
