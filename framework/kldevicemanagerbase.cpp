#include "kldevicemanagerbase.h"

#include "common.h"
#include "klconfigmanager.h"
#include "logcategories.h"
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <functional>
#include <hidapi.h>

namespace Kalvo {

namespace {
constexpr int kHidReportSize = 64;      // report payload; a report id byte goes in front
constexpr int kHidReadWaitMs = 100;     // read wait, bounds how long closing takes
constexpr quint16 kVendorUsagePage = 0xFF00;
constexpr qint32 kSerialBaudRate = 115200;

bool hidStarted()
{
    static const bool ok = hid_init() == 0;
    return ok;
}
}

// One open HID device: a reader thread hands reports to the manager's thread;
// writes come from the manager's thread and are cut into reports.
class HidLink
{
public:
    HidLink(hid_device* device, KLDeviceManagerBase* owner, quint64 generation,
            std::function<void(quint64, QByteArray)> onData, std::function<void(quint64)> onLost)
        : m_device(device)
    {
        m_thread = QThread::create([this, owner, generation, onData, onLost] {
            unsigned char report[kHidReportSize];
            while (!m_stop) {
                const int n = hid_read_timeout(m_device, report, sizeof report, kHidReadWaitMs);
                if (n < 0) {
                    QMetaObject::invokeMethod(owner, [onLost, generation] { onLost(generation); },
                                              Qt::QueuedConnection);
                    return;
                }
                if (n > 0) {
                    const QByteArray bytes(reinterpret_cast<const char*>(report), n);
                    QMetaObject::invokeMethod(owner, [onData, generation, bytes] { onData(generation, bytes); },
                                              Qt::QueuedConnection);
                }
            }
        });
        m_thread->start();
    }

    ~HidLink()
    {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
        hid_close(m_device);
    }

    bool write(const QByteArray& bytes)
    {
        QMutexLocker locker(&m_writeLock);
        for (int at = 0; at < bytes.size(); at += kHidReportSize) {
            unsigned char report[kHidReportSize + 1] = {0};
            const QByteArray part = bytes.mid(at, kHidReportSize);
            memcpy(report + 1, part.constData(), size_t(part.size()));
            if (hid_write(m_device, report, sizeof report) < 0)
                return false;
        }
        return true;
    }

private:
    hid_device* m_device;
    QThread* m_thread = nullptr;
    std::atomic_bool m_stop {false};
    QMutex m_writeLock;
};

namespace {
quint64 s_hidGeneration = 0;
}

KLDeviceManagerBase::KLDeviceManagerBase(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Kalvo::KL_DEVICE_DATA>("Kalvo::KL_DEVICE_DATA");
    qRegisterMetaType<DEVICETYPE>("DEVICETYPE");
    m_pSearchTimer = new QTimer(this);
    m_pSearchTimer->setSingleShot(true);
    connect(m_pSearchTimer, &QTimer::timeout, this, [this] {
        if (m_pDiscovery)
            m_pDiscovery->stop();
        finishBluetoothSearch();
    });
}

KLDeviceManagerBase::~KLDeviceManagerBase()
{
    delete m_pHid;
    m_pHid = nullptr;
}

void KLDeviceManagerBase::startSearchDeviceList(QList<Kalvo::KL_DEVICE_DATA> models, QString currentTypeName,
                                                int timeoutMs)
{
    m_models = models;
    m_currentTypeName = currentTypeName;
    // Listeners connect after the call returns, so the results follow from the event loop.
    QTimer::singleShot(0, this, [this, timeoutMs] {
        searchWired();
        searchBluetooth(timeoutMs);
    });
}

void KLDeviceManagerBase::stopSearchDeviceList(bool)
{
    if (m_pDiscovery && m_pDiscovery->isActive()) {
        m_pDiscovery->stop();
        finishBluetoothSearch();
    }
    m_pSearchTimer->stop();
}

Kalvo::KL_DEVICE_DATA KLDeviceManagerBase::modelRecord(const QString& name) const
{
    for (const KL_DEVICE_DATA& model : m_models) {
        if (!name.isEmpty() && !model.typeName.isEmpty() && name.contains(model.typeName, Qt::CaseInsensitive))
            return model;
    }
    for (const KL_DEVICE_DATA& model : m_models) {
        if (model.typeName == m_currentTypeName)
            return model;
    }
    // a model code the list lacks: the list's machine of the same family
    const Common* common = Common::Instance();
    const QString family = common->machineFamily(m_currentTypeName);
    for (const KL_DEVICE_DATA& model : m_models) {
        if (!family.isEmpty() && common->familyOfDevice(model) == family)
            return model;
    }
    return m_models.isEmpty() ? KL_DEVICE_DATA() : m_models.first();
}

void KLDeviceManagerBase::searchWired()
{
    QStringList paths;
    QList<KL_DEVICE_DATA> found;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        if (!info.hasVendorIdentifier())
            continue;
        KL_DEVICE_DATA device = modelRecord(info.description());
        device.isUSB = true;
        device.address = info.systemLocation();
        device.vendorId = qint16(info.vendorIdentifier());
        device.productId = qint16(info.productIdentifier());
        device.name = device.typeName + QStringLiteral("-USB");
        paths << device.address;
        found << device;
    }
    const QString listed = KLConfigManager::instance()->layerValue(QStringLiteral("device/serialPorts"));
    for (const QString& path : listed.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString port = path.trimmed();
        if (port.isEmpty() || paths.contains(port) || !QFileInfo::exists(port))
            continue;
        KL_DEVICE_DATA device = modelRecord(QString());
        device.isUSB = true;
        device.address = port;
        device.name = device.typeName + QStringLiteral("-USB");
        paths << port;
        found << device;
    }
    for (const KL_DEVICE_DATA& device : found)
        emit sig_updateDeviceData(device);
    emit sig_updateUSBDeviceDataFinished();

    if (hidStarted()) {
        hid_device_info* list = hid_enumerate(0, 0);
        for (hid_device_info* it = list; it; it = it->next) {
            if (it->usage_page < kVendorUsagePage)
                continue;
            const QString product = it->product_string ? QString::fromWCharArray(it->product_string) : QString();
            KL_DEVICE_DATA device = modelRecord(product);
            device.isHID = true;
            device.address = QString::fromLocal8Bit(it->path);
            device.vendorId = qint16(it->vendor_id);
            device.productId = qint16(it->product_id);
            device.name = device.typeName + QStringLiteral("-HID");
            emit sig_updateDeviceData(device);
        }
        hid_free_enumeration(list);
    }
    emit sig_updateHIDDeviceDataFinished();
}

void KLDeviceManagerBase::searchBluetooth(int timeoutMs)
{
    const QList<QBluetoothHostInfo> adapters = QBluetoothLocalDevice::allDevices();
    if (adapters.isEmpty()) {
        emit sig_bluetoothNotTurnedOn();
        return;
    }
    QBluetoothLocalDevice local(adapters.first().address());
    if (!local.isValid() || local.hostMode() == QBluetoothLocalDevice::HostPoweredOff) {
        emit sig_bluetoothNotTurnedOn();
        return;
    }
    if (!m_pDiscovery) {
        m_pDiscovery = new QBluetoothDeviceDiscoveryAgent(this);
        auto report = [this](const QBluetoothDeviceInfo& info, bool rssiOnly) {
            if (info.name().isEmpty())
                return;
            KL_DEVICE_DATA device = modelRecord(info.name());
            if (!m_models.isEmpty() && !info.name().contains(device.typeName, Qt::CaseInsensitive)
                && (device.snPrefix.isEmpty() || !info.name().contains(device.snPrefix)))
                return;
            device.name = info.name();
            device.address = info.address().toString();
            device.rssi = info.rssi();
            if (rssiOnly)
                emit sig_updateRssi(device);
            else
                emit sig_updateDeviceData(device);
        };
        connect(m_pDiscovery, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
                [report](const QBluetoothDeviceInfo& info) { report(info, false); });
        connect(m_pDiscovery, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
                [report](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields fields) {
                    if (fields & QBluetoothDeviceInfo::Field::RSSI)
                        report(info, true);
                });
        connect(m_pDiscovery, &QBluetoothDeviceDiscoveryAgent::finished, this,
                [this] { finishBluetoothSearch(); });
        connect(m_pDiscovery, QOverload<QBluetoothDeviceDiscoveryAgent::Error>::of(
                                  &QBluetoothDeviceDiscoveryAgent::error),
                this, [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                    m_pSearchTimer->stop();
                    if (error == QBluetoothDeviceDiscoveryAgent::PoweredOffError)
                        emit sig_bluetoothNotTurnedOn();
                    else if (error == QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError)
                        emit sig_bluetoothSetUpError();
                    else
                        emit sig_bluetoothSearchErrorOccurred(m_pDiscovery->errorString());
                });
    }
    m_pDiscovery->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
    if (timeoutMs > 0)
        m_pSearchTimer->start(timeoutMs);
}

void KLDeviceManagerBase::finishBluetoothSearch()
{
    m_pSearchTimer->stop();
    emit sig_bluetoothSearchFinished();
}

void KLDeviceManagerBase::connectToDevice(Kalvo::KL_DEVICE_DATA device, bool isAutoConnect)
{
    m_isAutoConnect = isAutoConnect;
    m_connecting = true;
    m_failedReason.clear();
    m_connectClock.start();
    emit sig_startConnect();
    QTimer::singleShot(0, this, [this, device] {
        // Also drops a Bluetooth attempt still pending, which would otherwise
        // report itself connected later beside the new link.
        closeLink(false);
        openLink(device);
    });
}

void KLDeviceManagerBase::openLink(const Kalvo::KL_DEVICE_DATA& device)
{
    m_device = device;
    if (device.isHID)
        openHid(device);
    else if (device.isUSB)
        openSerial(device);
    else
        openBluetooth(device);
}

void KLDeviceManagerBase::openSerial(const Kalvo::KL_DEVICE_DATA& device)
{
    m_pSerial = new QSerialPort(device.address, this);
    if (!m_pSerial->open(QIODevice::ReadWrite)) {
        const QString reason = m_pSerial->errorString();
        delete m_pSerial;
        m_pSerial = nullptr;
        linkFailed(reason);
        return;
    }
    m_pSerial->setBaudRate(kSerialBaudRate);
    m_pSerial->setDataBits(QSerialPort::Data8);
    m_pSerial->setParity(QSerialPort::NoParity);
    m_pSerial->setStopBits(QSerialPort::OneStop);
    m_pSerial->setFlowControl(QSerialPort::NoFlowControl);
    QSerialPort* port = m_pSerial;
    connect(port, &QSerialPort::readyRead, this, [this, port] {
        const QByteArray bytes = port->readAll();
        if (!bytes.isEmpty())
            emit sig_readData(bytes);
    });
    connect(port, &QSerialPort::errorOccurred, this, [this, port](QSerialPort::SerialPortError error) {
        // A vanished device (or a closed pseudo-terminal) reads as a resource or read error.
        if (port == m_pSerial && (error == QSerialPort::ResourceError || error == QSerialPort::ReadError)) {
            qCWarning(lcFramework) << "serial link lost:" << port->errorString();
            QTimer::singleShot(0, this, [this, port] {
                if (port == m_pSerial)
                    closeLink(true);
            });
        }
    });
    linkOpened(ConnectSerial, QStringLiteral("USB"), QStringLiteral("serial:") + device.address);
}

void KLDeviceManagerBase::openHid(const Kalvo::KL_DEVICE_DATA& device)
{
    hid_device* handle = nullptr;
    if (hidStarted()) {
        if (!device.address.isEmpty())
            handle = hid_open_path(device.address.toLocal8Bit().constData());
        else if (device.vendorId || device.productId)
            handle = hid_open(quint16(device.vendorId), quint16(device.productId), nullptr);
    }
    if (!handle) {
        linkFailed(QStringLiteral("HID device could not be opened"));
        return;
    }
    const quint64 generation = ++s_hidGeneration;
    auto onData = [this](quint64 gen, QByteArray bytes) {
        if (m_pHid && gen == s_hidGeneration)
            emit sig_readData(bytes);
    };
    auto onLost = [this](quint64 gen) {
        if (m_pHid && gen == s_hidGeneration)
            closeLink(true);
    };
    m_pHid = new HidLink(handle, this, generation, onData, onLost);
    linkOpened(ConnectHID, QStringLiteral("HID"), QStringLiteral("hid:") + device.address);
}

void KLDeviceManagerBase::openBluetooth(const Kalvo::KL_DEVICE_DATA& device)
{
    const QBluetoothAddress address(device.address);
    if (address.isNull() || QBluetoothLocalDevice::allDevices().isEmpty()) {
        linkFailed(QStringLiteral("no Bluetooth adapter or address"));
        return;
    }
    m_pBluetooth = new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this);
    QBluetoothSocket* socket = m_pBluetooth;
    connect(socket, &QBluetoothSocket::connected, this, [this, device] {
        linkOpened(ConnectBluetooth, QStringLiteral("Bluetooth"), QStringLiteral("rfcomm:") + device.address);
    });
    connect(socket, &QBluetoothSocket::readyRead, this, [this, socket] {
        const QByteArray bytes = socket->readAll();
        if (!bytes.isEmpty())
            emit sig_readData(bytes);
    });
    connect(socket, &QBluetoothSocket::disconnected, this, [this, socket] {
        if (socket != m_pBluetooth)
            return;
        if (m_connected) {
            emit sig_clientDisconnected();
            closeLink(true);
        }
    });
    connect(socket, QOverload<QBluetoothSocket::SocketError>::of(&QBluetoothSocket::error), this,
            [this, socket](QBluetoothSocket::SocketError) {
                if (socket != m_pBluetooth)
                    return;
                if (m_connected) {
                    closeLink(true);
                } else {
                    const QString reason = socket->errorString();
                    m_pBluetooth = nullptr;
                    socket->deleteLater();
                    linkFailed(reason);
                }
            });
    socket->connectToService(address, QBluetoothUuid(QBluetoothUuid::SerialPort));
}

void KLDeviceManagerBase::linkOpened(int kind, const QString& method, const QString& route)
{
    m_connectKind = kind;
    m_connected = true;
    m_announced = false;
    m_connectMethod = method;
    m_connectRoutine = route;
    qCInfo(lcFramework) << "device link open:" << route;
    linkUp(m_device);
}

void KLDeviceManagerBase::linkUp(const Kalvo::KL_DEVICE_DATA& device)
{
    announceLink(device);
}

void KLDeviceManagerBase::linkDown()
{
}

void KLDeviceManagerBase::announceLink(const Kalvo::KL_DEVICE_DATA& device)
{
    if (!m_connected || m_announced)
        return;
    m_announced = true;
    m_connecting = false;
    m_connectTime = m_connectClock.isValid() ? m_connectClock.elapsed() : 0;
    m_device = device;
    m_device.connected = true;
    emit sig_connectStateChanged(m_device, true, false, m_isAutoConnect, !m_isAutoConnect);
}

void KLDeviceManagerBase::refuseLink(const QString& reason)
{
    if (!m_connected || m_announced)
        return;
    const KL_DEVICE_DATA device = m_device;
    closeLink(false);
    m_device = device;
    linkFailed(reason);
}

void KLDeviceManagerBase::linkFailed(const QString& reason)
{
    m_connecting = false;
    m_connectTime = m_connectClock.isValid() ? m_connectClock.elapsed() : 0;
    m_failedReason = reason;
    m_connectKind = ConnectNone;
    qCWarning(lcFramework) << "device link failed:" << reason;
    emit sig_connectFailed();
    // the attempt's outcome: not connected, not passive
    KL_DEVICE_DATA device = m_device;
    device.connected = false;
    m_device = KL_DEVICE_DATA();
    emit sig_connectStateChanged(device, false, false, m_isAutoConnect, !m_isAutoConnect);
}

void KLDeviceManagerBase::closeLink(bool passive)
{
    if (m_pSerial) {
        QSerialPort* port = m_pSerial;
        m_pSerial = nullptr;
        port->disconnect(this);
        port->close();
        port->deleteLater();
    }
    if (m_pHid) {
        delete m_pHid;
        m_pHid = nullptr;
    }
    if (m_pBluetooth) {
        QBluetoothSocket* socket = m_pBluetooth;
        m_pBluetooth = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    const bool wasConnected = m_connected;
    const bool wasAnnounced = m_announced;
    m_connected = false;
    m_announced = false;
    m_connectKind = ConnectNone;
    if (!wasConnected)
        return;
    linkDown();
    if (!wasAnnounced) {
        // an attempt whose machine had not answered yet
        if (passive)
            linkFailed(QStringLiteral("the link closed before the machine answered"));
        return;
    }
    KL_DEVICE_DATA device = m_device;
    device.connected = false;
    m_device = KL_DEVICE_DATA();
    qCInfo(lcFramework) << "device link closed" << (passive ? "by the device" : "");
    emit sig_connectStateChanged(device, false, passive, m_isAutoConnect, !m_isAutoConnect);
    emit sig_disconnectDevice();
}

void KLDeviceManagerBase::disconnectDevice()
{
    m_connecting = false;
    closeLink(false);
}

void KLDeviceManagerBase::resetDeviceManager()
{
    // Ends a search and an attempt still under way; a machine that is
    // connected stays connected (the connection view resets on closing).
    stopSearchDeviceList(false);
    m_failedReason.clear();
    if (m_connected && m_announced)
        return;
    disconnectDevice();
    m_isCuttingData = false;
}

bool KLDeviceManagerBase::isDeviceConnected()
{
    return m_connected && m_announced;
}

bool KLDeviceManagerBase::isLinkOpen() const
{
    return m_connected;
}

Kalvo::KL_DEVICE_DATA KLDeviceManagerBase::linkDevice() const
{
    return m_connected ? m_device : KL_DEVICE_DATA();
}

bool KLDeviceManagerBase::isHIDConnected()
{
    return m_connected && m_announced && m_connectKind == ConnectHID;
}

void KLDeviceManagerBase::initDeviceManager()
{
    qCDebug(lcFramework) << "device links initialised, HID" << (hidStarted() ? "ready" : "unavailable");
}

void KLDeviceManagerBase::setIsCuttingData(bool isCutting)
{
    m_isCuttingData = isCutting;
}

void KLDeviceManagerBase::sendData(const QByteArray& bytes, bool flag)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, bytes, flag] { writeNow(bytes, flag); }, Qt::QueuedConnection);
        return;
    }
    writeNow(bytes, flag);
}

void KLDeviceManagerBase::writeNow(const QByteArray& bytes, bool flag)
{
    if (!m_connected) {
        if (!flag)
            qCWarning(lcFramework) << "no device link, dropped" << bytes.size() << "bytes";
        return;
    }
    bool ok = false;
    if (m_pSerial)
        ok = m_pSerial->write(bytes) == bytes.size();
    else if (m_pHid)
        ok = m_pHid->write(bytes);
    else if (m_pBluetooth)
        ok = m_pBluetooth->write(bytes) == bytes.size();
    if (!ok)
        qCWarning(lcFramework) << "device link write failed," << bytes.size() << "bytes";
}

bool KLDeviceManagerBase::isAutoConnection()
{
    return m_isAutoConnect;
}

bool KLDeviceManagerBase::isConnectingMachine()
{
    return m_connecting;
}

bool KLDeviceManagerBase::hasClientExistNotRun()
{
    return false;
}

qint64 KLDeviceManagerBase::getConnectTime()
{
    return m_connectTime;
}

QString KLDeviceManagerBase::getFailedReason()
{
    return m_failedReason;
}

QString KLDeviceManagerBase::getConnectRuntine()
{
    return m_connectRoutine;
}

QString KLDeviceManagerBase::getConnectMethod()
{
    return m_connectMethod;
}

void KLDeviceManagerBase::slot_comHIDDevicePlug(const QString&)
{
}

}
