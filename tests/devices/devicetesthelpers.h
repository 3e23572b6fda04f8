#pragma once

#include "asciipeer.h"
#include "common.h"
#include "devicecommon.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "kldevicemanagerbase.h"
#include "trackqueue.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPageSize>
#include <QWidget>

// Machines, links and replies the device tests share.
namespace DeviceTest {

// Series of the three machine families.
const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");

inline Kalvo::KL_DEVICE_DATA model(const QString& typeName, const QString& series, int id = -1)
{
    Kalvo::KL_DEVICE_DATA d;
    d.typeName = typeName;
    d.series = series;
    d.id = id;
    return d;
}

// The model on a USB link at the port, named "<typeName>-USB".
inline Kalvo::KL_DEVICE_DATA usbLink(const QString& typeName, const QString& series, const QString& port)
{
    Kalvo::KL_DEVICE_DATA d = model(typeName, series);
    d.name = typeName + QStringLiteral("-USB");
    d.isUSB = true;
    d.address = port;
    return d;
}

// The peer answers the link's first question (the machine's serial number,
// which tells its protocol); what the connection manager asks once the
// machine is connected, the test answers itself: from the connect on the
// peer is silent and has nothing it received kept.
template<class Manager, class Peer>
void answerOnlyTheLinksQuestion(Manager* connections, Peer& peer)
{
    QObject::connect(connections, &Manager::sig_connectStateChanged, &peer, [&peer] {
        peer.setAutoAnswer(false);
        peer.clear();
    });
}

// The extra serial port that discovery lists (empty: none).
inline void listSerialPort(const QString& path)
{
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), path);
}

// A T7 machine on the peer's pseudo-terminal with the serial number and
// firmware, listed for discovery; its model ("N7") the only one and the
// current one. False when the terminal does not open.
inline bool listT7Machine(AsciiPeer& peer, const QByteArray& serial, const QByteArray& firmware)
{
    if (!peer.open())
        return false;
    peer.setSerialNumber(serial);
    peer.setFirmwareText(firmware);
    listSerialPort(peer.portPath());
    const Kalvo::KL_DEVICE_DATA n7 = model(QStringLiteral("N7"), kT7);
    Common::Instance()->setDevicesData({n7});
    Common::Instance()->setCurrentDeviceData(n7);
    return true;
}

// The usage queue in a folder of this run, without a sending worker, so
// that its records stay to be read.
inline bool startTrackQueue(const QString& name)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("%1-%2").arg(name).arg(QCoreApplication::applicationPid()));
    QDir().mkpath(dir);
    return sensors_analytics::TrackQueue::instance().init((dir + QStringLiteral("/staging")).toStdString(),
                                                          std::string(), "test-id", false, 1000);
}

// The properties of the queued usage events of that name, oldest first.
inline QList<QJsonObject> trackedEvents(const char* event)
{
    QList<QJsonObject> out;
    for (const std::string& record : sensors_analytics::TrackQueue::instance().records()) {
        const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(record)).object();
        if (object.value(QStringLiteral("event")).toString() == QLatin1String(event))
            out << object.value(QStringLiteral("properties")).toObject();
    }
    return out;
}

inline HttpTestServer::Reply bodyReply(const QByteArray& body)
{
    HttpTestServer::Reply reply;
    reply.body = body;
    return reply;
}

// A PNG picture of one colour.
inline QByteArray pngBytes(const QColor& colour = Qt::red, const QSize& size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}

// The framework base as it is, recording what the page asks of it; only the
// client question (no client exists in CI) can be given another answer.
class RecordingManager : public Kalvo::KLDeviceManagerBase
{
public:
    bool clientExistNotRun = false;
    // A search that reports nothing, as one still under way (this machine's
    // missing radio would otherwise report itself off at once).
    bool quietRadio = false;
    QList<qint64> searchStarts;          // ms since clock started
    int searchStops = 0;
    int resets = 0;
    int disconnects = 0;
    QList<Kalvo::KL_DEVICE_DATA> connects;
    QElapsedTimer clock;

    RecordingManager() { clock.start(); }

    bool hasClientExistNotRun() override { return clientExistNotRun; }
    void startSearchDeviceList(QList<Kalvo::KL_DEVICE_DATA> models, QString typeName, int timeoutMs) override
    {
        searchStarts << clock.elapsed();
        if (!quietRadio)
            KLDeviceManagerBase::startSearchDeviceList(models, typeName, timeoutMs);
    }
    void stopSearchDeviceList(bool flag) override
    {
        ++searchStops;
        KLDeviceManagerBase::stopSearchDeviceList(flag);
    }
    void connectToDevice(Kalvo::KL_DEVICE_DATA device, bool isAuto) override
    {
        connects << device;
        KLDeviceManagerBase::connectToDevice(device, isAuto);
    }
    void disconnectDevice() override
    {
        ++disconnects;
        KLDeviceManagerBase::disconnectDevice();
    }
    void resetDeviceManager() override
    {
        ++resets;
        KLDeviceManagerBase::resetDeviceManager();
    }
};

// The make page as the connection manager sees it, until the page exists:
// registers itself, tells when it shows, and counts what it is asked.
class MakePageStandIn : public QWidget, public DeviceMakePage
{
public:
    bool cutting = false;
    QRect nextButton = QRect(900, 600, 120, 40);
    bool centreLine = true;
    int disconnectedResets = 0;
    int unloads = 0;
    int printedMarks = 0;
    int cancels = 0;

    MakePageStandIn()
    {
        resize(800, 600);
        DeviceViews::setMakePage(this, this);
    }
    ~MakePageStandIn() override
    {
        DeviceViews::setMakePageShown(false);
        DeviceViews::setMakePage(nullptr, nullptr);
    }

    bool isCutting() const override { return cutting; }
    QRect getNextBtnGeometry() const override { return nextButton; }
    void onDeviceDisconnected() override { ++disconnectedResets; }
    void makeUnload() override { ++unloads; }
    QImage getPrintImage() override
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    QPageSize getPrintPageSize() const override { return QPageSize(QPageSize::A5); }
    QString getPrintPaperName() const override { return QStringLiteral("A5 sheet"); }
    bool printFlag() const override { return centreLine; }
    void markPrintedCards() override { ++printedMarks; }
    void cancelMake() override { ++cancels; }

protected:
    void showEvent(QShowEvent* event) override
    {
        DeviceViews::setMakePageShown(true);
        QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        DeviceViews::setMakePageShown(false);
        QWidget::hideEvent(event);
    }
};
