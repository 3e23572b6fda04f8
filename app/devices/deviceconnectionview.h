#pragma once

#include "devicecommon.h"
#include "devicelistview.h"
#include "devicestatustipsview.h"
#include "frameworkdata.h"
#include "kldevicedata.h"
#include "kldevicemanagerbase.h"
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>

class QMovie;

namespace Ui {
class DeviceConnectionView;
}

// The page on which the user finds a cutting machine and connects it: the
// left pane shows the connected machine (or none), the right one walks
// through searching, the found machines, and the search-failed, connection
// failed and Bluetooth-off advice. It drives the device manager's framework
// base, keeps the framework's current device up to date when the user picks
// a machine and, while the make page shows, asks before disconnecting or
// changing machines. GUI thread.
class DeviceConnectionView : public QWidget
{
    Q_OBJECT
public:
    // The page drives the process-wide device manager unless given another.
    explicit DeviceConnectionView(QWidget* parent = nullptr, Kalvo::KLDeviceManagerBase* manager = nullptr);
    ~DeviceConnectionView() override;

    void initConnectionStats();
    void startSearch(int delayMs);
    void setItemConnectionStatus(Kalvo::KL_DEVICE_DATA device, CONNECTION_STATUS status);
    void updateConnectedDeviceSNToUI(QString sn);
    void updateConnectedDeviceFirmwareVerToUI(QString version);
    void updateConnectedDeviceBleVerToUI(QString version);
    void updateConnectedDeviceMacToUI(QString mac);
    void updateCurrentDeviceInfo();
    void clearDeviceSelection();
    void centerOnParent();
    void stopSearchDevice();
    // Stops the searching tips and picture (a later search starts them again).
    void stopSearchAnimation();
    // The device-address line of the connected machine's pane.
    void setStatusText(const QString& text);
    // The wired machine answered no machine protocol: the failure page says
    // so, with the way to pick another machine (search again, the list).
    void showMachineDidNotAnswer();
    // Hex pairs as a MAC address is written; a serial port's path is none.
    static bool isMacAddress(const QString& text);
    CONNECTION_STATUS connectionStatus() const { return m_connectionStatus; }
    // Opened on the way into the make view: a connection then leads there.
    bool forMake() const { return m_forMake; }
    void setForMake(bool forMake) { m_forMake = forMake; }

    // A found machine (the device manager's sig_updateDeviceData).
    void updateDeviceListData(const Kalvo::KL_DEVICE_DATA& device);

    // Times of the search; the defaults are the program's (30 s time-out,
    // Bluetooth-off page 1 s after the report, connect 200 ms after a
    // confirmed change).
    void setSearchTimeout(int ms) { m_searchTimeoutMs = ms; }
    void setBluetoothOffDelay(int ms) { m_bluetoothOffDelayMs = ms; }
    void setChangeConnectDelay(int ms) { m_changeConnectDelayMs = ms; }

    // For tests and the connection manager.
    Ui::DeviceConnectionView* form() const { return ui; }
    DeviceListView* deviceList() const { return m_deviceList; }
    QTimer* searchTimeoutTimer() const { return m_searchTimer; }
    QTimer* searchingTipsTimer() const { return m_tipsTimer; }
    DeviceStatusTipsView* tipsView() const { return m_tipsView; }
    Kalvo::KL_DEVICE_DATA chosenDevice() const { return m_chosenDevice; }
    Kalvo::KL_DEVICE_DATA shownDevice() const { return m_shownDevice; }
    QMap<QString, QJsonObject> foundDeviceLog() const { return m_foundDeviceLog; }

signals:
    void closeWindow();
    void sig_connectDevice(ConnectlType type, Kalvo::KL_DEVICE_DATA device);
    void disconnectCurrentDevice(bool doconnect = false);
    void disconnectConnectingDevice();
    void sig_confirmDisconnectDeviceInMake();
    void sig_confirmChangeDeviceInMake();
    void sig_DeviceTips();
    void sig_updateSearchStatus(bool searchStatue, QString bleStatus);

public slots:
    void updateSearchingTips();
    void on_btnDisconnect_clicked();
    void on_btnClose_clicked();
    void searchingDeviceTimeout();
    void on_labConnectUSBFailedContactUS_linkActivated(QString link);
    void on_labConnectBthFailedContactUS_linkActivated(QString link);
    void on_labSearchFailedContactUS_linkActivated(QString link);
    void on_btnSearchAgainBluetoothFailed_clicked();
    void on_btnSearchAgainList_clicked();
    void on_btnSearchAgainUSBFailed_clicked();
    void on_btnSearchAgainWin_clicked();
    void on_btnSearchAgainMac_clicked();
    void on_btnSearchAgainSearchFailed_clicked();
    void on_noDeviceCanConect_linkActivated(QString link);
    void on_label_50_linkActivated(QString link);
    void on_label_16_linkActivated(QString link);
    void on_label_48_linkActivated(QString link);
    void on_label_49_linkActivated(QString link);
    void on_noDeviceCanConect_2_linkActivated(QString link);
    void on_label_4_linkActivated(QString link);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initView();
    void bindDeviceManager();
    void onRightPageChanged();
    void startSearchDevice(int delayMs);
    void stopSearchTimeout();
    void setListControlsEnabled(bool enabled);
    void onDeviceConnection(Kalvo::KL_DEVICE_DATA device);
    // now: connect at once (a pick), else after the change delay (a confirmed change).
    void connectChosenDevice(const Kalvo::KL_DEVICE_DATA& device, bool now);
    void showDeviceTips(bool changeCase, const Kalvo::KL_DEVICE_DATA& device);
    void closeTips();
    void openHelpLink();
    void contactUs(bool alwaysUpload);
    void fitSerialNumberCaption();
    void sendPageView(const char* code, const char* name, const char* title);
    void reportDeviceLog(const std::string& logType, const QString& bleStatus, bool searchStatus);
    static Kalvo::KL_DEVICE_DATA clearedCurrentDevice();

    Ui::DeviceConnectionView* ui = nullptr;
    QPointer<Kalvo::KLDeviceManagerBase> m_manager;
    QPointer<QTimer> m_tipsTimer;
    QPointer<DeviceListView> m_deviceList;
    Kalvo::KL_DEVICE_DATA m_shownDevice;
    CONNECTION_STATUS m_connectionStatus = CONNECTION_FAIL;
    QPointer<QTimer> m_searchTimer;
    QMutex m_timeoutLock;
    QMap<QString, QJsonObject> m_foundDeviceLog;
    QDateTime m_searchStartTime;
    QDateTime m_searchEndTime;
    std::string m_searchLog;
    QString m_lastBluetoothError;
    Kalvo::KL_DEVICE_DATA m_chosenDevice;
    QPointer<DeviceStatusTipsView> m_tipsView;
    QMovie* m_searchingMovie = nullptr;
    bool m_forMake = false;
    int m_searchTimeoutMs = 30000;
    int m_bluetoothOffDelayMs = 1000;
    int m_changeConnectDelayMs = 200;
};
