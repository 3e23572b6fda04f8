#pragma once

#include "devicereport.h"
#include "kldevicedata.h"
#include "kltoastex.h"
#include "newdevicetipsview.h"
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class DeviceConnectionView;
class DeviceStatusTipsView;
class FirmwareUpgradeView;
class FirmwareUpgradeViewModel;
class KLT6PrintView;
class UpgradeProcessView;

class QTimer;
class QWidget;

namespace Kalvo {

class DeviceManager;
}

// The connection manager: reconnects the machine used last at start-up,
// follows every connect and disconnect of a machine (current-device record,
// page notices, toasts, stored settings, usage events), fills the record with
// what the machine reports, offers newer firmware once per connection, keeps
// the server's machine-series list and opens the connection pages, the
// incompatible-machine and new-machine popups and the print-then-cut dialog.
// One per program, made by the main frame. GUI thread.
class KLDeviceMgr : public QObject
{
    Q_OBJECT
public:
    // Works on the process-wide device manager unless given another.
    explicit KLDeviceMgr(QObject* parent = nullptr, Kalvo::DeviceManager* manager = nullptr);
    ~KLDeviceMgr() override;

    // Reconnects the machine used last: waits for the framework, then one
    // search of all links; connects a Bluetooth machine by its stored address
    // or a wired one by the side that answered (kldevicemgr_loop.cpp).
    void initLoopForLastConnection();
    void stopLastConnectionLoop();
    // The user says which machine they have: a connected machine of another
    // family stays the machine in use (it answered as what it is), and a
    // notice says so and how to use the picked one.
    void notePickedMachine(const Kalvo::KL_DEVICE_DATA& pick);
    void reportSearchResult(const QString& bleStatus, bool found);

    // The connection page over the main window, and a second one over a
    // caller's widget (calibration, pad setting) (kldevicemgr_pages.cpp).
    void showDeviceConnectionView(bool forMake = false, bool reconnectInMakeCut = false, bool hideOnMakePage = false);
    void showDeviceConnectionView(QWidget* parent, bool reconnectInMakeCut, bool padSetting);
    void detachConnectionView();
    bool isConnectionViewVisible() const;
    // Announces another machine plugged in beside the one in use and offers
    // to switch to it.
    void showNewDeviceTips(const QString& oldName, const QString& newName);
    // A machine that does not match the make data: go on with it or pick another.
    void showIncompatibleTips(const Kalvo::KL_DEVICE_DATA& d, bool connected);
    // The print-then-cut printer dialog with the make page's print.
    void showPrintView();
    void raisePrintView();
    void enterMakeView();

    // Firmware offers (kldevicemgr_firmware.cpp).
    void doFirmwareUpdate(bool isAutoConnection);
    void showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& newVersion, bool userRequested,
                                 bool isAutoConnection);
    void hideUpgradeView();

    // The server's machine-series list and the device upload
    // (kldevicemgr_server.cpp).
    void getServerDeviceInfo();
    void uploadDeviceData();
    // Reads a series-list reply into records (first entry of a model code
    // wins); false when the reply is no JSON object or too large.
    static bool parseSeriesList(const QByteArray& reply, QList<Kalvo::KL_DEVICE_DATA>* devices);
    // The device upload's reply: 1 taken (code 0), 0 refused, -1 unreadable.
    static int readUploadReply(const QByteArray& reply);
    // The local file of a series thumbnail: the address path's last segment
    // in the user-data folder when it is a plain file name, else empty.
    static QString thumbnailFilePath(const QString& imageUrl);

    // Loop timing: the pause between the loop's ticks and the most extra
    // waits for the framework before the search (1000 ms, 5).
    void setLoopInterval(int ms) { m_loopIntervalMs = ms; }
    void setLoopMaxWaits(int waits) { m_loopMaxWaits = waits; }
    // Delay of the connection report after a connect (3000 ms).
    void setConnectReportDelay(int ms) { m_connectReportDelayMs = ms; }
    // Pause between dropping the link and connecting the other one (1000 ms).
    void setSwitchDelay(int ms) { m_switchDelayMs = ms; }
    // Make-view entries: after a finished firmware check (1000 ms), after a
    // connect from the page opened for making (6000 ms), and the rebuild of
    // the make data after an accepted incompatible machine (300 ms).
    void setEnterMakeDelay(int ms) { m_enterMakeDelayMs = ms; }
    void setAutoMakeDelay(int ms) { m_autoMakeDelayMs = ms; }
    void setMakeRebuildDelay(int ms) { m_makeRebuildDelayMs = ms; }

    // For tests and diagnostics.
    DeviceConnectionView* connectionView() const;
    DeviceConnectionView* secondConnectionView() const;
    NewDeviceTipsView* newDeviceTips() const;
    DeviceStatusTipsView* incompatibleTips() const;
    FirmwareUpgradeViewModel* upgradeViewModel() const;
    FirmwareUpgradeView* upgradeView() const;
    UpgradeProcessView* upgradeProcessView() const;
    KLT6PrintView* printView() const;
    Kalvo::KLToastEx* toast() const { return m_toast; }
    QTimer* loopTimer() const { return m_loopTimer; }
    int loopWaits() const { return m_loopWaits; }
    bool connectProcessRunning() const { return m_connectProcessRunning; }
    bool firmwareCheckStarted() const { return m_firmwareCheckStarted; }
    bool cancelMakeOnClose() const { return m_cancelMakeOnClose; }
    const DeviceReport& report() const { return m_report; }

public slots:
    void disconnectCurrentDevice(bool doconnect = false);
    void disconnectConnectingDevice();
    void slot_connectStateChanged(Kalvo::KL_DEVICE_DATA device_data, bool connected, bool passive = false,
                                  bool isAutoConnect = true, bool activeConnect = false);
    void slot_getServerDeviceInfo();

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
    void showConnectionToast(const QString& text, bool wrap = false);
    // The wired link's machine answered no protocol: the link is closed.
    void onMachineUnanswered(const Kalvo::KL_DEVICE_DATA& link);
    // The notice of a machine that answers as another family than the picked one.
    static QString otherFamilyText(const QString& connected, const QString& picked);
    void stopLoopTimer();
    void stopLoopSearch();

    // pages and popups (kldevicemgr_pages.cpp)
    void onConnectionViewClosed();
    void onSecondConnectionViewClosed();
    void showMatConfirmGuide();
    void storeLastConnected(const Kalvo::KL_DEVICE_DATA& d);
    // The current machine's name and series from what it reported.
    void identifyCurrentDevice();
    void endGuideForIncompatible();
    void cancelMake();

    // firmware offers (kldevicemgr_firmware.cpp)
    void onFirmwareOffer(const QString& filePath, bool forceVersion, const QString& newVersion,
                         bool isAutoConnection);

    // server list (kldevicemgr_server.cpp)
    void onSeriesListReply(const QByteArray& reply);
    // The current machine after a new series list: one of the list's records
    // of its family when the list lacks its model code.
    void followSeriesList();
    void startThumbnailDownload(const QList<Kalvo::KL_DEVICE_DATA>& devices);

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
    QPointer<DeviceConnectionView> m_secondConnectionView;
    QPointer<NewDeviceTipsView> m_newDeviceTips;
    QPointer<FirmwareUpgradeViewModel> m_upgradeViewModel;
    QPointer<FirmwareUpgradeView> m_upgradeView;
    QPointer<UpgradeProcessView> m_upgradeProcessView;
    bool m_firmwareCheckStarted = false;
    QPointer<Kalvo::KLToastEx> m_toast;
    Kalvo::KL_DEVICE_DATA m_usbCandidate;
    Kalvo::KL_DEVICE_DATA m_hidCandidate;
    bool m_usbListDone = false;
    bool m_hidListDone = false;
    bool m_hideOnMakePage = false;
    QPointer<KLT6PrintView> m_printView;
    bool m_reconnectInMakeCut = false;
    bool m_reconnectInMakeCutSecond = false;
    bool m_padSetting = false;
    DeviceReport m_report;
    QString m_lastBleError;
    bool m_cancelMakeOnClose = false;
    QPointer<DeviceStatusTipsView> m_incompatibleTips;
    // A serial number of control characters asks once more before a made-up
    // one is written to the machine.
    bool m_snAskedAgain = false;
    // The model code the machine reported, and whether the check of the
    // machine against the make page waits for the machine to say what it is.
    QString m_reportedModel;
    bool m_identityCheckDue = false;
    int m_loopIntervalMs = 1000;
    int m_loopMaxWaits = 5;
    int m_connectReportDelayMs = 3000;
    int m_switchDelayMs = 1000;
    int m_enterMakeDelayMs = 1000;
    int m_autoMakeDelayMs = 6000;
    int m_makeRebuildDelayMs = 300;
};
