#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Kalvo {

class KLDeviceManagerBase;

// Base of the protocol adapters: sends through the device manager's link,
// receives every chunk the link delivers (on the GUI thread) in parseData()
// and hears the link open and close in linkStateChanged().
class DeviceAdapterBase : public QObject
{
    Q_OBJECT
public:
    DeviceAdapterBase(KLDeviceManagerBase* manager, QObject* parent = nullptr);

    // Writes the bytes to the manager's link; false without a manager.
    virtual bool sendDataProcess(const QByteArray& bytes, bool flag);
    virtual bool getSNNumber(bool);
    virtual bool getFirmwareVersion();
    virtual bool getBlueVersion();

    // Reports the finished cut run: uploads the log and sends the cut record.
    void reportCutLog();

    KLDeviceManagerBase* deviceManager() const;

public slots:
    virtual void parseData(const QByteArray& bytes);

signals:
    void sig_transportSN(QString sn);
    void sig_transportFirmwareVersion(QString version);
    void sig_transportMacAddr(QString mac);
    void sig_transportBlueVer(QString version);
    void sig_transportMachineError();
    void sig_reportMachineError();

protected:
    // The manager's link opened (true) or closed (false). Bytes received on
    // one link mean nothing on the next, so adapters drop what they hold.
    virtual void linkStateChanged(bool connected);

    QPointer<KLDeviceManagerBase> m_pDeviceManager;
};

}
