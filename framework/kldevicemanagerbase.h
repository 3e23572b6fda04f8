#pragma once

#include "kldevicedata.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothDeviceInfo;
class QBluetoothSocket;
class QSerialPort;
class QTimer;

namespace Kalvo {

class HidLink;

// Discovers machines and carries the byte link to the connected one: USB
// serial (QSerialPort; a pseudo-terminal works as a port), USB HID (hidapi)
// and Bluetooth RFCOMM (QtBluetooth). Lives on the GUI thread, where every
// signal is delivered; sendData() may also be called from other threads.
class KLDeviceManagerBase : public QObject
{
    Q_OBJECT
public:
    // Values of m_connectKind.
    enum ConnectKind { ConnectNone = 0, ConnectSerial = 1, ConnectBluetooth = 2, ConnectHID = 4 };

    explicit KLDeviceManagerBase(QObject* parent = nullptr);
    ~KLDeviceManagerBase() override;

    // Lists wired machines (serial ports with a USB identity, the paths of the
    // layer setting "device/serialPorts" separated by ";", HID interfaces with
    // a vendor-defined usage page) and searches Bluetooth for timeoutMs.
    virtual void startSearchDeviceList(QList<Kalvo::KL_DEVICE_DATA> models, QString currentTypeName,
                                       int timeoutMs);
    virtual void stopSearchDeviceList(bool);
    // Opens the link named by the record: isHID -> HID path in `address` (or
    // its vendor/product ids), isUSB -> serial port path in `address`,
    // otherwise the Bluetooth address. The outcome arrives by signal.
    virtual void connectToDevice(Kalvo::KL_DEVICE_DATA device, bool isAutoConnect);
    virtual void disconnectDevice();
    // Stops the search and an attempt under way; keeps a connected machine.
    virtual void resetDeviceManager();
    // A machine is connected: its link is open and the machine was
    // announced (a link still being identified does not count).
    virtual bool isDeviceConnected();
    bool isHIDConnected();
    // The link is open, whether or not its machine has been announced yet.
    bool isLinkOpen() const;
    // The machine of the open link as it was connected (a wired one's
    // address is its port); a default record without a link.
    Kalvo::KL_DEVICE_DATA linkDevice() const;
    void initDeviceManager();
    void setIsCuttingData(bool isCutting);
    // Writes to the open link; bytes for a closed link are dropped. The flag
    // marks routine traffic (the status poll), which is not logged.
    virtual void sendData(const QByteArray& bytes, bool flag);

    bool isAutoConnection();
    bool isConnectingMachine();
    // True when a link client exists that is not running: a search then starts at once.
    virtual bool hasClientExistNotRun();
    qint64 getConnectTime();
    QString getFailedReason();
    QString getConnectRuntine();
    QString getConnectMethod();

public slots:
    virtual void slot_comHIDDevicePlug(const QString& deviceName);

signals:
    void sig_readData(QByteArray bytes);
    void sig_updateDeviceData(Kalvo::KL_DEVICE_DATA device);
    void sig_updateRssi(Kalvo::KL_DEVICE_DATA device);
    void sig_updateUSBDeviceDataFinished();
    void sig_updateHIDDeviceDataFinished();
    void sig_bluetoothSearchFinished();
    void sig_bluetoothSearchErrorOccurred(QString error);
    void sig_bluetoothNotTurnedOn();
    void sig_bluetoothSetUpError();
    void sig_connectStateChanged(Kalvo::KL_DEVICE_DATA device, bool connected, bool passive,
                                 bool isAutoConnect, bool activeConnect);
    void sig_connectFailed();
    void sig_disconnectDevice();
    void sig_startConnect();
    void sig_clientDisconnected();
    void sig_changeToHID(DEVICETYPE type);
    void sig_changeToUSB(DEVICETYPE type);
    void sig_changeToNewDevice(QString oldName, QString newName);

protected:
    // Called once the link is open, before anyone is told: the default
    // announces it at once; a derived manager may first find out which
    // machine answers, then call announceLink or refuseLink.
    virtual void linkUp(const Kalvo::KL_DEVICE_DATA& device);
    // The open link's machine is `device`: sig_connectStateChanged(connected).
    void announceLink(const Kalvo::KL_DEVICE_DATA& device);
    // The open link is closed again as a failed attempt, for `reason`.
    void refuseLink(const QString& reason);
    // Called when an open link closes, whether or not it was announced.
    virtual void linkDown();

    int m_connectKind = ConnectNone;

private:
    void searchWired();
    void searchBluetooth(int timeoutMs);
    void finishBluetoothSearch();
    Kalvo::KL_DEVICE_DATA modelRecord(const QString& name) const;
    void openLink(const Kalvo::KL_DEVICE_DATA& device);
    void openSerial(const Kalvo::KL_DEVICE_DATA& device);
    void openHid(const Kalvo::KL_DEVICE_DATA& device);
    void openBluetooth(const Kalvo::KL_DEVICE_DATA& device);
    void linkOpened(int kind, const QString& method, const QString& route);
    void linkFailed(const QString& reason);
    // Closes the link; `passive` when it went away by itself.
    void closeLink(bool passive);
    void writeNow(const QByteArray& bytes, bool flag);

    QList<Kalvo::KL_DEVICE_DATA> m_models;
    QString m_currentTypeName;
    QPointer<QBluetoothDeviceDiscoveryAgent> m_pDiscovery;
    QTimer* m_pSearchTimer = nullptr;

    Kalvo::KL_DEVICE_DATA m_device;        // the machine of the open link
    QSerialPort* m_pSerial = nullptr;
    HidLink* m_pHid = nullptr;
    QBluetoothSocket* m_pBluetooth = nullptr;
    bool m_connected = false;      // the link is open
    bool m_announced = false;      // its machine was announced as connected
    bool m_connecting = false;
    bool m_isAutoConnect = false;
    bool m_isCuttingData = false;
    QElapsedTimer m_connectClock;
    qint64 m_connectTime = 0;
    QString m_failedReason;
    QString m_connectRoutine;
    QString m_connectMethod;
};

}
