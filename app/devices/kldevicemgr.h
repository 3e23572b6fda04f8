#pragma once

#include "devicereport.h"
#include "kldevicedata.h"
#include "kltoastex.h"
#include "newdevicetipsview.h"
#include <QObject>
#include <QPointer>
#include <QString>

class DeviceConnectionView;

class QTimer;
class QWidget;

namespace Kalvo {

class DeviceManager;
}

// The connection manager: reconnects the machine used last at start-up,
// follows every connect and disconnect of a machine (current-device record,
// page notices, toasts, stored settings, usage events), fills the record with
// what the machine reports and opens the device connection page. One per
// program, made by the main frame. GUI thread.
class KLDeviceMgr : public QObject
{
    Q_OBJECT
public:
    // Works on the process-wide device manager unless given another.
    explicit KLDeviceMgr(QObject* parent = nullptr, Kalvo::DeviceManager* manager = nullptr);
    ~KLDeviceMgr() override;

    // Reconnects the machine used last: waits for the framework, then one
    // search of all links; connects a Bluetooth machine by its stored address
    // or a wired one by the side that answered.
    void initLoopForLastConnection();
    void stopLastConnectionLoop();
    void reportSearchResult(const QString& bleStatus, bool found);

    void showDeviceConnectionView(bool forMake = false, bool reconnectInMakeCut = false, bool hideOnMakePage = false);
    void detachConnectionView();
    // Announces another machine plugged in beside the one in use and offers
    // to switch to it.
    void showNewDeviceTips(const QString& oldName, const QString& newName);
    NewDeviceTipsView* newDeviceTips() const;
    bool isConnectionViewVisible() const;
    void enterMakeView();

    // Loop timing: the pause between the loop's ticks and the most extra
    // waits for the framework before the search (1000 ms, 5).
    void setLoopInterval(int ms) { m_loopIntervalMs = ms; }
    void setLoopMaxWaits(int waits) { m_loopMaxWaits = waits; }
    // Delay of the connection report after a connect (3000 ms).
    void setConnectReportDelay(int ms) { m_connectReportDelayMs = ms; }

    // For tests and diagnostics.
    DeviceConnectionView* connectionView() const;
    Kalvo::KLToastEx* toast() const { return m_toast; }
    QTimer* loopTimer() const { return m_loopTimer; }
    int loopWaits() const { return m_loopWaits; }
    bool connectProcessRunning() const { return m_connectProcessRunning; }
    bool firmwareCheckStarted() const { return m_firmwareCheckStarted; }
    const DeviceReport& report() const { return m_report; }

public slots:
    void disconnectCurrentDevice(bool doconnect = false);
    void disconnectConnectingDevice();
    void slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive = false,
                                  bool isAutoConnect = true, bool activeConnect = false);

signals:
    void sig_confirmDisconnectDeviceInMake();
    void sig_confirmChangeDeviceInMake();
    void sig_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive = false,
                                 bool isUSB = true);
    void sig_currentDeviceDataChanged(Kalvo::KL_DEVICE_DATA deviceData);
    void sig_closeConnectionView();
    void sig_updateDeviceList();
    void sig_updateDeviceConnectionStatus(bool connect, QString displayName);
    void sig_closePadSettingWidget();
    // A firmware check is due for the new connection (automatic or not).
    void sig_firmwareCheckDue(bool isAutoConnection);

private:
    void initCurrentDevice();
    void setCurrentDevice(const Kalvo::KL_DEVICE_DATA& device);
    void onSerialNumber(const QString& sn);
    void onFirmwareVersion(const QString& version);
    void onMacAddress(const QString& address);
    void onBlueVersion(const QString& version);
    void onReportMachineError();
    void onSearchLog(const QString& log);
    void switchLink(int type, bool usb);
    void showConnectionToast(const QString& text);
    void onConnectionViewClosed();
    void stopLoopTimer();

    // last-connection loop (kldevicemgr_loop.cpp)
    void loopTick();
    void onLoopRssi(const Kalvo::KL_DEVICE_DATA& device);
    void onLoopDeviceData(const Kalvo::KL_DEVICE_DATA& device);
    void onLoopUsbFinished();
    void onLoopHidFinished();
    void onLoopBluetoothOff();
    void onLoopBluetoothError(const QString& error);
    void onLoopBluetoothSetUpError();
    void onLoopBluetoothFinished();
    void wiredDecision();

    Kalvo::DeviceManager* m_manager = nullptr;
    QPointer<QTimer> m_loopTimer;
    bool m_connectProcessRunning = false;
    int m_loopWaits = 0;
    QPointer<DeviceConnectionView> m_connectionView;
    QPointer<NewDeviceTipsView> m_newDeviceTips;
    bool m_firmwareCheckStarted = false;
    QPointer<Kalvo::KLToastEx> m_toast;
    Kalvo::KL_DEVICE_DATA m_usbCandidate;
    Kalvo::KL_DEVICE_DATA m_hidCandidate;
    bool m_usbListDone = false;
    bool m_hidListDone = false;
    bool m_forMake = false;
    bool m_hideOnMakePage = false;
    bool m_reconnectInMakeCut = false;
    DeviceReport m_report;
    QString m_lastBleError;
    bool m_cancelMakeOnClose = false;
    // A serial number of control characters asks once more before a made-up
    // one is written to the machine.
    bool m_snAskedAgain = false;
    int m_loopIntervalMs = 1000;
    int m_loopMaxWaits = 5;
    int m_connectReportDelayMs = 3000;
    int m_switchDelayMs = 1000;
public:
    // Pause between dropping the link and connecting the other one (1000 ms).
    void setSwitchDelay(int ms) { m_switchDelayMs = ms; }
};
