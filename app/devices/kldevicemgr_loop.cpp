// The connection manager's last-connection loop: wait for the framework,
// search once, connect the machine used last.
#include "kldevicemgr.h"

#include "common.h"
#include "deviceconnectionview.h"
#include "devicemanager.h"
#include "klconfigmanager.h"
#include "kllogmanager.h"
#include "logcategories.h"
#include <QJsonObject>
#include <QTimer>

using Kalvo::KL_DEVICE_DATA;
using Kalvo::KLDeviceManagerBase;

void KLDeviceMgr::initLoopForLastConnection()
{
    // Unique connections: a second start does not double the handlers.
    KLDeviceManagerBase* base = m_manager;
    connect(base, &KLDeviceManagerBase::sig_bluetoothNotTurnedOn, this, &KLDeviceMgr::onLoopBluetoothOff,
            Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_bluetoothSearchErrorOccurred, this, &KLDeviceMgr::onLoopBluetoothError,
            Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_updateRssi, this, &KLDeviceMgr::onLoopRssi, Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_updateDeviceData, this, &KLDeviceMgr::onLoopDeviceData,
            Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_updateUSBDeviceDataFinished, this, &KLDeviceMgr::onLoopUsbFinished,
            Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_updateHIDDeviceDataFinished, this, &KLDeviceMgr::onLoopHidFinished,
            Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_bluetoothSetUpError, this, &KLDeviceMgr::onLoopBluetoothSetUpError,
            Qt::UniqueConnection);
    connect(base, &KLDeviceManagerBase::sig_bluetoothSearchFinished, this, &KLDeviceMgr::onLoopBluetoothFinished,
            Qt::UniqueConnection);

    stopLoopTimer();
    m_loopTimer = new QTimer(this);
    m_loopTimer->setSingleShot(true);
    m_loopWaits = 0;
    connect(m_loopTimer, &QTimer::timeout, this, &KLDeviceMgr::loopTick);
    qCInfo(lcDevices) << "start last connection loop";
    m_loopTimer->start(m_loopIntervalMs);
}

void KLDeviceMgr::stopLoopTimer()
{
    if (m_loopTimer) {
        m_loopTimer->stop();
        delete m_loopTimer.data();
    }
}

void KLDeviceMgr::loopTick()
{
    if (!m_manager->hasClientExistNotRun() && m_loopWaits < m_loopMaxWaits) {
        ++m_loopWaits;
        if (m_loopTimer)
            m_loopTimer->start(m_loopIntervalMs);
        return;
    }
    if (!m_connectionView || !m_connectionView->isVisible()) {
        const QList<KL_DEVICE_DATA> known = Common::Instance()->getDevicesData();
        m_connectProcessRunning = true;
        m_usbCandidate = KL_DEVICE_DATA();
        m_hidCandidate = KL_DEVICE_DATA();
        m_usbListDone = false;
        m_hidListDone = false;
        m_report.beginTime = QDateTime::currentDateTime();
        m_report.clearFoundDevices();
        m_manager->startSearchDeviceList(known, Common::Instance()->getCurrentDevice().typeName, 10000);
    }
    stopLoopTimer();
}

void KLDeviceMgr::stopLastConnectionLoop()
{
    m_connectProcessRunning = false;
    KLDeviceManagerBase* base = m_manager;
    disconnect(base, &KLDeviceManagerBase::sig_bluetoothNotTurnedOn, this, &KLDeviceMgr::onLoopBluetoothOff);
    disconnect(base, &KLDeviceManagerBase::sig_bluetoothSearchErrorOccurred, this, &KLDeviceMgr::onLoopBluetoothError);
    disconnect(base, &KLDeviceManagerBase::sig_updateDeviceData, this, &KLDeviceMgr::onLoopDeviceData);
    disconnect(base, &KLDeviceManagerBase::sig_updateUSBDeviceDataFinished, this, &KLDeviceMgr::onLoopUsbFinished);
    disconnect(base, &KLDeviceManagerBase::sig_updateHIDDeviceDataFinished, this, &KLDeviceMgr::onLoopHidFinished);
    disconnect(base, &KLDeviceManagerBase::sig_bluetoothSetUpError, this, &KLDeviceMgr::onLoopBluetoothSetUpError);
    disconnect(base, &KLDeviceManagerBase::sig_bluetoothSearchFinished, this, &KLDeviceMgr::onLoopBluetoothFinished);
}

void KLDeviceMgr::reportSearchResult(const QString& bleStatus, bool found)
{
    m_report.endTime = QDateTime::currentDateTime();
    m_report.searchStatus = found;
    m_report.bleStatus = bleStatus.toStdString();
    m_report.logType = "search";
    m_report.report();
}

void KLDeviceMgr::onLoopRssi(const KL_DEVICE_DATA& d)
{
    m_report.addFoundDevice({{QStringLiteral("mac"), d.address},
                             {QStringLiteral("rssi"), d.rssi},
                             {QStringLiteral("name"), d.name}});
}

void KLDeviceMgr::onLoopDeviceData(const KL_DEVICE_DATA& d)
{
    if (d.isUSB || d.isHID) {
        if (d.isUSB) {
            m_usbListDone = true;
            m_usbCandidate = d;
        } else {
            m_hidListDone = true;
            m_hidCandidate = d;
        }
        return;
    }
    if (d.address.isEmpty() || d.address != Kalvo::KLConfigManager::instance()->getLastConnectedAddress())
        return;
    qCInfo(lcDevices) << "found the last connected machine";
    stopLastConnectionLoop();
    KL_DEVICE_DATA copy = d;
    const QJsonObject found = m_report.foundDevice(d.address);
    if (!found.isEmpty())
        copy.rssi = found.value(QStringLiteral("rssi")).toInt();
    QTimer::singleShot(2000, this, [this] { reportSearchResult(QStringLiteral("poweredOn"), true); });
    m_report.beginTime = QDateTime::currentDateTime();
    m_manager->connectToDevice(copy, true);
}

void KLDeviceMgr::onLoopUsbFinished()
{
    m_usbListDone = true;
    if (m_hidListDone)
        wiredDecision();
}

void KLDeviceMgr::onLoopHidFinished()
{
    m_hidListDone = true;
    if (m_usbListDone)
        wiredDecision();
}

void KLDeviceMgr::wiredDecision()
{
    m_manager->stopSearchDeviceList(false);
    stopLoopTimer();
    const bool usbNamed = !m_usbCandidate.name.isEmpty();
    const bool hidNamed = !m_hidCandidate.name.isEmpty();
    const KL_DEVICE_DATA* chosen = nullptr;
    if (usbNamed && hidNamed) {
        if (Common::Instance()->currentMachineIsT8())
            chosen = &m_usbCandidate;
        else if (Common::Instance()->currentMachineIsT6())
            chosen = &m_hidCandidate;
    } else if (hidNamed) {
        chosen = &m_hidCandidate;
    } else if (usbNamed) {
        chosen = &m_usbCandidate;
    }
    if (!chosen)
        return;
    const KL_DEVICE_DATA device = *chosen;
    stopLastConnectionLoop();
    // The machine on that port is connected already: it answered as what it is.
    const KL_DEVICE_DATA link = m_manager->linkDevice();
    if (m_manager->isDeviceConnected() && link.isUSB == device.isUSB && link.isHID == device.isHID
        && link.address == device.address) {
        qCInfo(lcDevices) << "the machine used last is connected already";
        return;
    }
    m_manager->connectToDevice(device, true);
}

void KLDeviceMgr::onLoopBluetoothOff()
{
    qCInfo(lcDevices) << "bluetooth is not open(for last connection)";
    reportSearchResult(QStringLiteral("poweredOff"), false);
    stopLastConnectionLoop();
}

void KLDeviceMgr::onLoopBluetoothError(const QString& error)
{
    KLLogManager::Instance()->uploadLogFile(1);
    m_lastBleError = error;
    m_report.clearFoundDevices();
    stopLastConnectionLoop();
}

void KLDeviceMgr::onLoopBluetoothSetUpError()
{
    reportSearchResult(QStringLiteral("resetting"), false);
    stopLastConnectionLoop();
    m_manager->stopSearchDeviceList(false);
}

void KLDeviceMgr::onLoopBluetoothFinished()
{
    reportSearchResult(QStringLiteral("poweredOn"), true);
    stopLastConnectionLoop();
    m_manager->stopSearchDeviceList(false);
    qCInfo(lcDevices) << "search bluetooth device finished, not device found";
}
