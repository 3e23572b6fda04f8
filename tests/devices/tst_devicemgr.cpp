#include "asciipeer.h"
#include "t6peer.h"
#include "common.h"
#include "devicemanager.h"
#include "deviceconnectionview.h"
#include "devicetesthelpers.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "newdevicetipsview.h"
#include "testmain.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

using Kalvo::KL_DEVICE_DATA;
using namespace DeviceTest;

namespace {

int commandCount(const AsciiPeer& peer, const QByteArray& prefix)
{
    int n = 0;
    for (const QByteArray& c : peer.commands())
        n += c.startsWith(prefix) ? 1 : 0;
    return n;
}

// Reaches the manager's receiver count (protected in QObject).
struct ReceiverPeek : Kalvo::DeviceManager
{
    static int rssiReceivers()
    {
        // Through a member pointer named here: the manager is not a
        // ReceiverPeek, so a cast to one would be undefined.
        int (QObject::*receiversOf)(const char*) const = &ReceiverPeek::receivers;
        return (Kalvo::DeviceManager::instance()->*receiversOf)(SIGNAL(sig_updateRssi(Kalvo::KL_DEVICE_DATA)));
    }
};

}

// The connection manager over the real device manager: the current device at
// start, connects and disconnects of a T7 machine on a pseudo-terminal, the
// serial number and firmware reports, and the last-connection loop.
class TestDeviceMgr : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpTakesMachineUsedLast_data();
    void startUpTakesMachineUsedLast();
    void connectAndDisconnectOverPty();
    void disconnectWhileDisconnectedChangesNothing();
    void garbledSerialNumberIsAskedAgain_data();
    void garbledSerialNumberIsAskedAgain();
    void madeSerialNumberWrittenToT6OnlyWhenConfirmed_data();
    void madeSerialNumberWrittenToT6OnlyWhenConfirmed();
    void firmwareCheckOncePerConnection();
    void machineErrorsUploadOnceIn2s();

    void loopWaitsThenReconnectsWiredMachine();
    void loopSearchesNotWhilePageOpen();
    void openingPageStopsWaitingLoop();
    void openingOpenPageChangesNothing();
    void wiredChoiceByFamily_data();
    void wiredChoiceByFamily();
    void bluetoothOnlyForStoredAddress();
    void secondStartDoesNotDoubleHandlers();
    void newMachineTipsSwitchLinks_data();
    void newMachineTipsSwitchLinks();
    void deviceJsonKeepsUsbIdsPositive_data();
    void deviceJsonKeepsUsbIdsPositive();

private:
    void openPeer(AsciiPeer& peer);
    Kalvo::DeviceManager* dm() const { return Kalvo::DeviceManager::instance(); }
    std::unique_ptr<KLDeviceMgr> m_mgr;
};

void TestDeviceMgr::initTestCase()
{
    QVERIFY(startTrackQueue(QStringLiteral("ferrow-devmgr-track")));
}

void TestDeviceMgr::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7)});
    Common::Instance()->setCurrentDeviceData(model(QStringLiteral("N7"), kT7));
    Kalvo::KLConfigManager::instance()->setLastConnectedAddress(QString());
}

void TestDeviceMgr::cleanup()
{
    m_mgr.reset();
    dm()->disconnectDevice();
    dm()->resetDeviceManager();
    QTRY_VERIFY(!dm()->isDeviceConnected());
    listSerialPort(QString());
}

void TestDeviceMgr::openPeer(AsciiPeer& peer)
{
    QVERIFY(peer.open());
    listSerialPort(peer.portPath());
}

void TestDeviceMgr::startUpTakesMachineUsedLast_data()
{
    QTest::addColumn<QString>("recent");
    QTest::addColumn<QString>("expected");
    QTest::newRow("recent in list") << "M712" << "M712";
    QTest::newRow("no recent") << "" << "N7";
    QTest::newRow("blank recent") << "  " << "N7";
    QTest::newRow("recent not listed") << "X9" << "N7";
}

void TestDeviceMgr::startUpTakesMachineUsedLast()
{
    QFETCH(QString, recent);
    QFETCH(QString, expected);
    Common::Instance()->seralizeRecentUsedMachine(recent);
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7), model(QStringLiteral("M712"), kT6)});
    Common::Instance()->setCurrentDeviceData(KL_DEVICE_DATA());
    m_mgr = std::make_unique<KLDeviceMgr>();
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, expected);
    Common::Instance()->seralizeRecentUsedMachine(QString());
}

void TestDeviceMgr::connectAndDisconnectOverPty()
{
    AsciiPeer peer(AsciiPeer::T7);
    openPeer(peer);
    peer.setSerialNumber("T7SN00042");
    peer.setFirmwareText("N7_V2.4.1");
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setConnectReportDelay(0);
    QSignalSpy status(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceConnectionStatus);
    QSignalSpy state(m_mgr.get(), &KLDeviceMgr::sig_connectStateChanged);
    QSignalSpy pages(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    const int resultsBefore = trackedEvents("PCConnectResults").size();

    dm()->connectToDevice(usbLink(QStringLiteral("N7"), kT7, peer.portPath()), false);
    QTRY_COMPARE(state.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), true);
    QCOMPARE(status.at(0).at(1).toString(), QStringLiteral("N7-USB"));
    QVERIFY(Common::Instance()->getCurrentDevice().connected);
    QCOMPARE(pages.at(0).at(1).toString(), QStringLiteral("DeviceConnect"));
    QCOMPARE(pages.at(0).at(2).toString(), QStringLiteral("1"));
    // the machine's answers fill the record and the stored settings
    QTRY_COMPARE(Common::Instance()->getCurrentDevice().sn, QStringLiteral("T7SN00042"));
    QTRY_COMPARE(Common::Instance()->getCurrentDevice().firmwareVersion, QStringLiteral("2.4.1"));
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    QCOMPARE(config->getLastConnectedModel(), kT7);
    QCOMPARE(config->getLastConnectedDeviceName(), QStringLiteral("N7-USB"));
    QTRY_COMPARE(trackedEvents("PCConnectResults").size(), resultsBefore + 1);
    QCOMPARE(trackedEvents("PCConnectResults").last().value(QStringLiteral("is_success")).toBool(), true);
    QTRY_COMPARE(QString::fromStdString(m_mgr->report().connectedType), QStringLiteral("USB"));

    // the cable goes: the page hears of it and the record drops the link
    pages.clear();
    peer.unplug();
    QTRY_COMPARE(state.count(), 2);
    QCOMPARE(state.at(1).at(1).toBool(), false);
    QVERIFY(!Common::Instance()->getCurrentDevice().connected);
    QCOMPARE(Common::Instance()->getCurrentDevice().typeName, QStringLiteral("N7"));
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(2).toString(), QStringLiteral("0"));
}

void TestDeviceMgr::disconnectWhileDisconnectedChangesNothing()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy status(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceConnectionStatus);
    QSignalSpy state(m_mgr.get(), &KLDeviceMgr::sig_connectStateChanged);
    QSignalSpy pages(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    KL_DEVICE_DATA before = Common::Instance()->getCurrentDevice();
    before.sn = QStringLiteral("KEEP");
    Common::Instance()->setCurrentDeviceData(before);
    KL_DEVICE_DATA d = model(QStringLiteral("N7"), kT7);
    d.isHID = true;
    m_mgr->slot_connectStateChanged(d, false, false, true, false);
    QCOMPARE(status.count(), 1);
    QCOMPARE(QString::fromStdString(m_mgr->report().connectedType), QStringLiteral("HID"));
    QCOMPARE(QString::fromStdString(m_mgr->report().logType), QStringLiteral("connect"));
    QCOMPARE(state.count(), 0);
    QCOMPARE(pages.count(), 0);
    QCOMPARE(Common::Instance()->getCurrentDevice().sn, QStringLiteral("KEEP"));
}

void TestDeviceMgr::garbledSerialNumberIsAskedAgain_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("queries");
    QTest::newRow("garbled twice") << QByteArray("\x01\x02") << QStringLiteral("E003E552001") << 2;
    QTest::newRow("printable on asking again") << QByteArray("T7SN7") << QStringLiteral("T7SN7") << 2;
}

void TestDeviceMgr::garbledSerialNumberIsAskedAgain()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, expected);
    QFETCH(int, queries);
    AsciiPeer peer(AsciiPeer::T7);
    openPeer(peer);
    m_mgr = std::make_unique<KLDeviceMgr>();
    answerOnlyTheLinksQuestion(m_mgr.get(), peer);   // the test gives the answers, one at a time
    QSignalSpy state(m_mgr.get(), &KLDeviceMgr::sig_connectStateChanged);
    KL_DEVICE_DATA d = model(QStringLiteral("N7"), kT7);
    d.name = QStringLiteral("N7-USB");
    d.isUSB = true;
    d.address = peer.portPath();
    dm()->connectToDevice(d, false);
    QTRY_COMPARE(state.count(), 1);
    QTRY_COMPARE(commandCount(peer, "SSSGETSN"), 1);
    emit dm()->sig_transportSN(QStringLiteral("\x01\x02"));
    QTRY_COMPARE(commandCount(peer, "SSSGETSN"), 2);
    QVERIFY(Common::Instance()->getCurrentDevice().sn.isEmpty());   // nothing made up yet
    emit dm()->sig_transportSN(QString::fromLatin1(second));
    QTRY_VERIFY(Common::Instance()->getCurrentDevice().sn.startsWith(expected));
    // the made number carries the machine's address
    if (expected.startsWith(QLatin1String("E003")))
        QCOMPARE(Common::Instance()->getCurrentDevice().sn, expected + Common::Instance()->getCurrentDevice().address);
    QTRY_VERIFY(commandCount(peer, "SSSGETVER") >= 1);
    QCOMPARE(commandCount(peer, "SSSGETSN"), queries);
}

void TestDeviceMgr::madeSerialNumberWrittenToT6OnlyWhenConfirmed_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("writes");
    QTest::newRow("garbled twice: written") << QByteArray("\x01\x02") << 1;
    QTest::newRow("printable on asking again: not written") << QByteArray("T6SN0001") << 0;
}

void TestDeviceMgr::madeSerialNumberWrittenToT6OnlyWhenConfirmed()
{
    QFETCH(QByteArray, second);
    QFETCH(int, writes);
    T6Peer peer;
    QVERIFY(peer.open());
    Common::Instance()->setDevicesData({model(QStringLiteral("M712"), kT6)});
    Common::Instance()->setCurrentDeviceData(model(QStringLiteral("M712"), kT6));
    m_mgr = std::make_unique<KLDeviceMgr>();
    answerOnlyTheLinksQuestion(m_mgr.get(), peer);   // the test gives the answers, one at a time
    QSignalSpy state(m_mgr.get(), &KLDeviceMgr::sig_connectStateChanged);
    dm()->connectToDevice(usbLink(QStringLiteral("M712"), kT6, peer.portPath()), false);
    QTRY_COMPARE(state.count(), 1);
    auto count = [&peer](quint8 type, quint8 code) {
        int n = 0;
        for (const QByteArray& c : peer.commands())
            n += c.size() > 2 && quint8(c.at(0)) == type && quint8(c.at(2)) == code ? 1 : 0;
        return n;
    };
    QTRY_COMPARE(count(0xAA, 0x79), 1);
    emit dm()->sig_transportSN(QStringLiteral("\x01\x02"));
    QTRY_COMPARE(count(0xAA, 0x79), 2);
    emit dm()->sig_transportSN(QString::fromLatin1(second));
    QTRY_COMPARE(count(0xAA, 0x7A), 1);   // then the firmware version
    QCOMPARE(count(0xBB, 0x79), writes);
    if (writes) {
        QByteArray written;
        for (const QByteArray& c : peer.commands()) {
            if (quint8(c.at(0)) == 0xBB && quint8(c.at(2)) == 0x79)
                written = c;
        }
        QVERIFY(written.contains("E003E552001"));
    }
}

void TestDeviceMgr::firmwareCheckOncePerConnection()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy due(m_mgr.get(), &KLDeviceMgr::sig_firmwareCheckDue);
    emit dm()->sig_startConnect();
    emit dm()->sig_transportFirmwareVersion(QStringLiteral("V1"));
    emit dm()->sig_transportFirmwareVersion(QStringLiteral("V1"));
    QCOMPARE(due.count(), 1);
    QVERIFY(m_mgr->firmwareCheckStarted());
    // a new connection re-arms it
    emit dm()->sig_clientDisconnected();
    emit dm()->sig_transportFirmwareVersion(QStringLiteral("V2"));
    QCOMPARE(due.count(), 2);
    QCOMPARE(Common::Instance()->getCurrentDevice().firmwareVersion, QStringLiteral("V2"));
}

void TestDeviceMgr::machineErrorsUploadOnceIn2s()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    QTest::ignoreMessage(QtWarningMsg, "Stop uploadLogFile skip.");
    emit dm()->sig_reportMachineError();
    QTimer pause;
    pause.setSingleShot(true);
    pause.start(500);
    QSignalSpy waited(&pause, &QTimer::timeout);
    QVERIFY(waited.wait(2000));
    emit dm()->sig_reportMachineError();
}

void TestDeviceMgr::loopWaitsThenReconnectsWiredMachine()
{
    AsciiPeer peer(AsciiPeer::T7);
    openPeer(peer);
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setLoopInterval(20);
    QSignalSpy state(m_mgr.get(), &KLDeviceMgr::sig_connectStateChanged);
    m_mgr->initLoopForLastConnection();
    QVERIFY(m_mgr->loopTimer());
    QVERIFY(!m_mgr->connectProcessRunning());
    // five extra waits (the framework has no client yet), then the search
    QTRY_VERIFY(!m_mgr->loopTimer());
    QCOMPARE(m_mgr->loopWaits(), 5);
    QTRY_COMPARE(state.count(), 1);
    QVERIFY(state.at(0).at(1).toBool());
    const KL_DEVICE_DATA connected = qvariant_cast<KL_DEVICE_DATA>(state.at(0).at(0));
    QVERIFY(connected.isUSB);
    QCOMPARE(connected.address, peer.portPath());
    QVERIFY(!m_mgr->connectProcessRunning());
}

void TestDeviceMgr::loopSearchesNotWhilePageOpen()
{
    AsciiPeer peer(AsciiPeer::T7);
    openPeer(peer);
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setLoopInterval(20);
    m_mgr->showDeviceConnectionView();
    QVERIFY(m_mgr->isConnectionViewVisible());
    m_mgr->connectionView()->stopSearchDevice();
    m_mgr->initLoopForLastConnection();
    QTRY_VERIFY(!m_mgr->loopTimer());
    QCOMPARE(m_mgr->loopWaits(), 5);
    QVERIFY(!m_mgr->connectProcessRunning());
}

void TestDeviceMgr::openingPageStopsWaitingLoop()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setLoopInterval(60000);
    m_mgr->initLoopForLastConnection();
    QVERIFY(m_mgr->loopTimer());
    m_mgr->showDeviceConnectionView();
    QVERIFY(!m_mgr->loopTimer());
    QVERIFY(!m_mgr->connectProcessRunning());
}

void TestDeviceMgr::openingOpenPageChangesNothing()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->showDeviceConnectionView();
    DeviceConnectionView* page = m_mgr->connectionView();
    QVERIFY(page && page->isVisible());
    m_mgr->setLoopInterval(60000);
    m_mgr->initLoopForLastConnection();
    m_mgr->showDeviceConnectionView(true, true, true);
    QCOMPARE(m_mgr->connectionView(), page);
    QVERIFY(m_mgr->loopTimer());   // the open page returned before touching the loop
    m_mgr->detachConnectionView();
    QVERIFY(!m_mgr->isConnectionViewVisible());
    m_mgr->showDeviceConnectionView();
    QCOMPARE(m_mgr->connectionView(), page);   // shown again, not made again
    QVERIFY(!m_mgr->loopTimer());
}

void TestDeviceMgr::wiredChoiceByFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("usbNamed");
    QTest::addColumn<bool>("hidNamed");
    QTest::addColumn<QString>("expected");   // "usb", "hid" or "" (nothing)
    QTest::newRow("both, T8") << kT8 << true << true << "usb";
    QTest::newRow("both, T6") << kT6 << true << true << "hid";
    QTest::newRow("both, T7") << kT7 << true << true << "";
    QTest::newRow("only usb") << kT7 << true << false << "usb";
    QTest::newRow("only hid") << kT7 << false << true << "hid";
    QTest::newRow("neither") << kT8 << false << false << "";
}

void TestDeviceMgr::wiredChoiceByFamily()
{
    QFETCH(QString, series);
    QFETCH(bool, usbNamed);
    QFETCH(bool, hidNamed);
    QFETCH(QString, expected);
    Common::Instance()->setDevicesData({model(QStringLiteral("X"), series)});
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setLoopInterval(60000);
    m_mgr->initLoopForLastConnection();
    QSignalSpy attempts(dm(), &Kalvo::KLDeviceManagerBase::sig_startConnect);
    KL_DEVICE_DATA usb;
    usb.isUSB = true;
    usb.name = usbNamed ? QStringLiteral("U") : QString();
    usb.address = QStringLiteral("/dev/ferrow-none-usb");
    KL_DEVICE_DATA hid;
    hid.isHID = true;
    hid.name = hidNamed ? QStringLiteral("H") : QString();
    hid.address = QStringLiteral("/dev/ferrow-none-hid");
    QSignalSpy state(dm(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    emit dm()->sig_updateDeviceData(usb);
    emit dm()->sig_updateUSBDeviceDataFinished();
    QCOMPARE(attempts.count(), 0);   // the HID side has not answered yet
    emit dm()->sig_updateDeviceData(hid);
    emit dm()->sig_updateHIDDeviceDataFinished();
    QVERIFY(!m_mgr->loopTimer());
    if (expected.isEmpty()) {
        QCOMPARE(attempts.count(), 0);
        return;
    }
    QCOMPARE(attempts.count(), 1);
    QTRY_COMPARE(state.count(), 1);   // the missing link fails
    const KL_DEVICE_DATA tried = qvariant_cast<KL_DEVICE_DATA>(state.at(0).at(0));
    QCOMPARE(tried.isUSB, expected == QLatin1String("usb"));
    QCOMPARE(tried.isHID, expected == QLatin1String("hid"));
}

void TestDeviceMgr::bluetoothOnlyForStoredAddress()
{
    Kalvo::KLConfigManager::instance()->setLastConnectedAddress(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setLoopInterval(60000);
    QSignalSpy attempts(dm(), &Kalvo::KLDeviceManagerBase::sig_startConnect);
    m_mgr->initLoopForLastConnection();
    KL_DEVICE_DATA other;
    other.name = QStringLiteral("other");
    other.address = QStringLiteral("11:22:33:44:55:66");
    emit dm()->sig_updateDeviceData(other);
    QCOMPARE(attempts.count(), 0);

    KL_DEVICE_DATA last = other;
    last.address = QStringLiteral("AA:BB:CC:DD:EE:FF");
    last.rssi = 0;
    KL_DEVICE_DATA heard = last;
    heard.rssi = -48;
    emit dm()->sig_updateRssi(heard);
    QSignalSpy state(dm(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    emit dm()->sig_updateDeviceData(last);
    QCOMPARE(attempts.count(), 1);
    // the loop has ended: the machine heard again is not tried again
    emit dm()->sig_updateDeviceData(last);
    QCOMPARE(attempts.count(), 1);
    QTRY_COMPARE(state.count(), 1);
    const KL_DEVICE_DATA tried = qvariant_cast<KL_DEVICE_DATA>(state.at(0).at(0));
    QCOMPARE(tried.address, last.address);
    QCOMPARE(int(tried.rssi), -48);
}

void TestDeviceMgr::secondStartDoesNotDoubleHandlers()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setLoopInterval(60000);
    const int before = ReceiverPeek::rssiReceivers();
    m_mgr->initLoopForLastConnection();
    m_mgr->initLoopForLastConnection();
    QCOMPARE(ReceiverPeek::rssiReceivers(), before + 1);
    KL_DEVICE_DATA heard;
    heard.address = QStringLiteral("11:22:33:44:55:66");
    emit dm()->sig_updateRssi(heard);
    QCOMPARE(m_mgr->report().foundDeviceCount(), 1);
}

void TestDeviceMgr::newMachineTipsSwitchLinks_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typeName");
    QTest::newRow("to USB") << true << "M916-USB" << "M916";
    QTest::newRow("to HID: the first T6 machine") << false << "M712-HID" << "M712";
}

void TestDeviceMgr::newMachineTipsSwitchLinks()
{
    QFETCH(bool, usb);
    QFETCH(QString, name);
    QFETCH(QString, typeName);
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7), model(QStringLiteral("M712"), kT6)});
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setSwitchDelay(10);
    emit dm()->sig_changeToNewDevice(QStringLiteral("N7-USB"), QStringLiteral("M712-HID"));
    NewDeviceTipsView* tips = m_mgr->newDeviceTips();
    QVERIFY(tips && tips->isVisible());
    QSignalSpy attempts(dm(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    if (usb)
        emit tips->changeToUSB();
    else
        emit tips->changeToHID();
    QTRY_COMPARE(attempts.count(), 1);   // nothing answers there: the attempt fails
    const KL_DEVICE_DATA tried = qvariant_cast<KL_DEVICE_DATA>(attempts.at(0).at(0));
    QCOMPARE(tried.name, name);
    QCOMPARE(tried.isUSB, usb);
    QCOMPARE(tried.isHID, !usb);
    QCOMPARE(tried.typeName, typeName);
    emit tips->sig_close();
    QVERIFY(!tips->isVisible());
}

void TestDeviceMgr::deviceJsonKeepsUsbIdsPositive_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::newRow("small") << 0x1234 << 0x0042;
    QTest::newRow("above 0x7fff") << 0x8086 << 0xffff;
}

void TestDeviceMgr::deviceJsonKeepsUsbIdsPositive()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    KL_DEVICE_DATA d = model(QStringLiteral("N7"), kT7);
    d.vendorId = qint16(quint16(vendor));
    d.productId = qint16(quint16(product));
    Common::Instance()->setCurrentDeviceData(d);
    const QJsonObject json = QJsonDocument::fromJson(KLMainFrame::instance()->currentDeviceJson().toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("vid")).toInt(), vendor);
    QCOMPARE(json.value(QStringLiteral("pid")).toInt(), product);
}

FERROW_TEST_MAIN(TestDeviceMgr)
#include "tst_devicemgr.moc"
