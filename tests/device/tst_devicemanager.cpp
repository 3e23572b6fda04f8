/*
 * Runs a DeviceManager against peers that play T6, T7 and T8 machines on pseudo-terminals, and
 * checks the device report and the thumbnail worker beside it. A test usually opens a peer, links
 * the manager to it, sets the current machine in the shared Common object and then sends or
 * receives, since the series set there decides which adapter handles the traffic. Answers come
 * back through the event loop as signals of the manager, which the tests collect with spies or as
 * short texts in a list. Cut data moves in packets, and the acknowledgement of one triggers the
 * sending of the next. The thumbnail tests fetch from a local HTTP server and look at the files
 * left in the user data folder.
 */
#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "common.h"
#include "cutreportcontext.h"
#include "devicemanager.h"
#include "devicereport.h"
#include "downloadworker.h"
#include "httptestserver.h"
#include "ptypair.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klpath.h"
#include "t6peer.h"
#include "testmain.h"
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <memory>
#include <string>

using namespace Kalvo;

namespace {

// The manager picks the T6, T7 or T8 family by these series names; a name it does not know, such
// as "Unknown Series", belongs to no family and cannot receive cut data.
const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");

// Common is shared by the whole program and init() does not reset it, so the machine set here
// remains current in later tests. A test that depends on the family has to set its own.
void setCurrentMachine(const QString& series)
{
    KL_DEVICE_DATA device;
    device.series = series;
    device.typeName = QStringLiteral("model-") + series;
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
}

// The manager with a handle on the link kind, which only a HID link would set.
class TestManager : public DeviceManager
{
public:
    void setConnectKind(int kind) { m_connectKind = kind; }
    int connectKind() const { return m_connectKind; }
};

}

// The device manager: routing by family, relays, cut-report values, the T6
// status poll and the link-drop signals, against machine peers on pseudo-terminals.
class TestDeviceManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void instanceIsOneObject();
    void sendCuttingDataNeedsAFamily();
    void familyOnlyOperationsAnswerWithoutSending_data();
    void familyOnlyOperationsAnswerWithoutSending();
    void checkedPlateRecordsReportAndSetsCutType_data();
    void checkedPlateRecordsReportAndSetsCutType();
    void repliesAreRelayedUnderOneName_data();
    void repliesAreRelayedUnderOneName();
    void t8ReplyTimeoutIsRelayed();
    void replyWatchCoversEveryPacket_data();
    void replyWatchCoversEveryPacket();
    void sendCuttingDataNeedsALink_data();
    void sendCuttingDataNeedsALink();
    void halfReplyBeforeDropIsForgotten_data();
    void halfReplyBeforeDropIsForgotten();
    void linkLostMidJobFailsOnce_data();
    void linkLostMidJobFailsOnce();
    void firmwareFailureIsRelayed();
    void refusedLinkIsReportedAsMachineError();
    void statusPollRunsOnlyOnHidLink();
    void statusPollRestartsWithFreshPeriod();
    void linkDropClosesUpgradeAndTellsMainPage();
    void sendsGeneratedJobToMachineInPackets_data();
    void sendsGeneratedJobToMachineInPackets();

    // Connection report and thumbnail worker of the connection manager.
    void reportCarriesDevicePropertiesOnlyForConnect_data();
    void reportCarriesDevicePropertiesOnlyForConnect();
    void foundDevicesAreKeyedByMac();
    void reportResetsOnlyTypeLogAndDevice();
    void thumbnailNamesStayInsideFolder_data();
    void thumbnailNamesStayInsideFolder();
    void thumbnailsAreSavedAndWorkerFinishes();
    void thumbnailsOverPixelCapAreNotDecoded_data();
    void thumbnailsOverPixelCapAreNotDecoded();
    void emptyDeviceListFinishesAtOnce();
    void tokenGoesOnlyToServiceHosts_data();
    void tokenGoesOnlyToServiceHosts();

private:
    bool connectTo(const QString& path);
    bool connectToPeer(bool answering);
    bool waitForDisconnect();

    // Stays empty until a test creates the peer it needs. Some tests use a T6Peer or a bare
    // PtyPair of their own instead, and some need no machine at all.
    std::unique_ptr<AsciiPeer> m_peer;
    std::unique_ptr<TestManager> m_manager;
};

// The cut report context outlives a single test, so it is cleared here; the manager is new each
// time, with no link, timer or job carried over.
void TestDeviceManager::init()
{
    CutReportContext::clear();
    m_manager.reset(new TestManager);
}

// The manager goes first, so its link closes while the peer's terminal still exists. The other way
// round, it would see the machine vanish and run its link-drop handling during the clean-up.
void TestDeviceManager::cleanup()
{
    m_manager.reset();
    m_peer.reset();
}

bool TestDeviceManager::connectTo(const QString& path)
{
    return AdapterTest::linkTo(m_manager.get(), path);
}

// Opens the link to the test's peer, which answers the link's first
// question; from then on it answers as `answering` says, with nothing it
// received so far kept.
bool TestDeviceManager::connectToPeer(bool answering)
{
    // The order matters: answering must be on while the link comes up, and clear() comes last so
    // that the link's own question is not counted among the commands a test expects.
    m_peer->setAutoAnswer(true);
    const bool up = connectTo(m_peer->portPath());
    m_peer->setAutoAnswer(answering);
    m_peer->clear();
    return up;
}

bool TestDeviceManager::waitForDisconnect()
{
    return AdapterTest::waitForUnlink(m_manager.get());
}

void TestDeviceManager::instanceIsOneObject()
{
    DeviceManager* first = DeviceManager::instance();
    QVERIFY(first);
    QCOMPARE(DeviceManager::instance(), first);
    QVERIFY(first->adapterT6() && first->adapterT7() && first->adapterT8());
}

void TestDeviceManager::sendCuttingDataNeedsAFamily()
{
    m_peer.reset(new AsciiPeer(AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(connectTo(m_peer->portPath()));

    // The link is up here, so the refusal can only come from the missing family. The peer later
    // holds PU1,1; alone, which shows that the refused packet was never written.
    setCurrentMachine(QStringLiteral("Unknown Series"));
    QVERIFY(!m_manager->sendCuttingData(AsciiPeer::packetFor("PU0,0;")));
    setCurrentMachine(kT7);
    QVERIFY(m_manager->sendCuttingData(AsciiPeer::packetFor("PU1,1;")));
    QVERIFY(m_peer->waitForPackets(1));
    QCOMPARE(m_peer->packets(), QList<QByteArray>{"PU1,1;"});
}

// The result column is the operation's return value. For setOffest and writeSerialNumber, which
// return nothing to check, it is true to match the starting value of the answer variable.
void TestDeviceManager::familyOnlyOperationsAnswerWithoutSending_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("result");
    QTest::newRow("blue version on T6") << kT6 << "getBlueVersion" << false;
    QTest::newRow("blue version, no family") << "Unknown" << "getBlueVersion" << false;
    QTest::newRow("machine status on T7") << kT7 << "getMachineStatus" << true;
    QTest::newRow("machine status on T8") << kT8 << "getMachineStatus" << true;
    QTest::newRow("offset on T8") << kT8 << "setOffest" << true;
    QTest::newRow("serial write on T7") << kT7 << "writeSerialNumber" << true;
}

void TestDeviceManager::familyOnlyOperationsAnswerWithoutSending()
{
    QFETCH(QString, series);
    QFETCH(QString, operation);
    QFETCH(bool, result);
    m_peer.reset(new AsciiPeer(AsciiPeer::T7));
    QVERIFY(m_peer->open());
    // A T7 peer serves every row, whatever the series, because nothing is supposed to reach it.
    // Its answers are off so that only the manager's side can cause traffic.
    QVERIFY(connectToPeer(false));
    setCurrentMachine(series);

    bool answer = true;
    if (operation == "getBlueVersion")
        answer = m_manager->getBlueVersion();
    else if (operation == "getMachineStatus")
        answer = m_manager->getMachineStatus();
    else if (operation == "setOffest")
        m_manager->setOffest(1, 2);
    else
        m_manager->writeSerialNumber("X");
    QCOMPARE(answer, result);
    // A sentinel shows that nothing went out before it.
    m_manager->sendData("SSSGETALARMIFO;", false);
    QVERIFY(m_peer->waitForCommands(1));
    QCOMPARE(m_peer->commands(), QList<QByteArray>{"SSSGETALARMIFO;"});
    QCOMPARE(m_peer->strayBytes(), 0);
}

// Only the exact text Card selects type 1. Lower case, an empty type and other names all give type
// 0, so the comparison is case-sensitive and has a default.
void TestDeviceManager::checkedPlateRecordsReportAndSetsCutType_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("plateType");
    QTest::addColumn<QByteArray>("typeCommand");
    QTest::newRow("T7 card") << kT7 << "Card" << QByteArray("SSSDDDSETPPRTYP:1;");
    QTest::newRow("T8 card") << kT8 << "Card" << QByteArray("SSSDDDSETPPRTYP:1;");
    QTest::newRow("lower-case card") << kT7 << "card" << QByteArray("SSSDDDSETPPRTYP:0;");
    QTest::newRow("empty type") << kT8 << "" << QByteArray("SSSDDDSETPPRTYP:0;");
    QTest::newRow("general") << kT7 << "General" << QByteArray("SSSDDDSETPPRTYP:0;");
}

void TestDeviceManager::checkedPlateRecordsReportAndSetsCutType()
{
    QFETCH(QString, series);
    QFETCH(QString, plateType);
    QFETCH(QByteArray, typeCommand);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(connectToPeer(false));
    setCurrentMachine(series);

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The report holds the plate size multiplied by 0.070875: 4000 becomes 283.5 and 12200 becomes
    // 864.675. The second value is compared with a tolerance because the product need not be exact
    // in floating point.
    QVERIFY(m_manager->checkedPlate(4000, 12200, plateType));
    const QJsonObject report = CutReportContext::toJson();
    QCOMPARE(report.value("cut_width").toDouble(), 283.5);
    QVERIFY(qAbs(report.value("cut_length").toDouble() - 864.675) < 1e-9);
    QVERIFY(report.value("begin_timestamp").toDouble() >= double(before));

    QVERIFY(m_peer->waitForCommands(2));
    // The type command must go out before the start command. The start command also turns the
    // arguments round: checkedPlate takes 4000 first, but the machine is sent 12200,4000.
    QCOMPARE(m_peer->commands(), (QList<QByteArray>{typeCommand, "SSSSTART:12200,4000;"}));
}

// The version is the number after the V without a trailing letter, so T8_V3.1.0b is relayed as
// 3.1.0. Among packet replies, 0100; means accepted and 0800; asks for the packet again.
void TestDeviceManager::repliesAreRelayedUnderOneName_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("event");
    QTest::newRow("T7 firmware") << kT7 << QByteArray("SSSGETVER:T7_V2.3.4;") << "fw:2.3.4";
    QTest::newRow("T8 firmware") << kT8 << QByteArray("SSSGETVER:T8_V3.1.0b;") << "fw:3.1.0";
    QTest::newRow("T7 serial") << kT7 << QByteArray("SSSGETSN:KL7;") << "sn:KL7";
    QTest::newRow("T8 packet accepted") << kT8 << QByteArray("0100;") << "ack:1";
    QTest::newRow("T7 packet refused") << kT7 << QByteArray("0800;") << "resend";
    QTest::newRow("T7 paper ok") << kT7 << QByteArray("SSSPAPERERR:OK;") << "checking:1";
    QTest::newRow("T7 progress") << kT7 << QByteArray("SSSRATE:40;") << "rateT7";
}

void TestDeviceManager::repliesAreRelayedUnderOneName()
{
    QFETCH(QString, series);
    QFETCH(QByteArray, reply);
    QFETCH(QString, event);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(connectTo(m_peer->portPath()));
    setCurrentMachine(series);

    QStringList events;
    DeviceManager* m = m_manager.get();
    // Each signal is reduced to a short text so that one table can cover them all. For progress
    // only the arrival is noted, not the rate, and the second argument of the material check is
    // ignored.
    connect(m, &DeviceManager::sig_transportFirmwareVersion, this, [&](QString v) { events << "fw:" + v; });
    connect(m, &DeviceManager::sig_transportSN, this, [&](QString v) { events << "sn:" + v; });
    connect(m, &DeviceManager::sig_sendCuttingDataSuccess, this, [&](bool ok) { events << QStringLiteral("ack:%1").arg(ok); });
    connect(m, &DeviceManager::sig_reSendCuttData, this, [&] { events << "resend"; });
    connect(m, &DeviceManager::sig_materialChecking, this, [&](bool s, bool) { events << QStringLiteral("checking:%1").arg(s); });
    connect(m, &DeviceManager::sig_updateCutCurrRateT7, this, [&](float, bool) { events << "rateT7"; });
    m_peer->send(reply);
    // The list only has to contain the expected event, so other events around it do not fail the
    // test.
    QTRY_VERIFY(events.contains(event));
}

void TestDeviceManager::t8ReplyTimeoutIsRelayed()
{
    m_peer.reset(new AsciiPeer(AsciiPeer::T8));
    // The peer takes the packet but never acknowledges it, so the shortened reply timeout is the
    // only thing that can end the wait.
    m_peer->setAcknowledge(false);
    QVERIFY(m_peer->open());
    QVERIFY(connectTo(m_peer->portPath()));
    setCurrentMachine(kT8);
    AsciiTimings fast;
    fast.replyTimeout = 100;
    m_manager->adapterT8()->setTimings(fast);

    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QVERIFY(m_manager->sendCuttingData(AsciiPeer::packetFor("PU0,0;")));
    QVERIFY(status.wait(3000));
    // Status 4 with 0 is how the manager reports that a cut has failed; the lost-link test expects
    // the same pair.
    QCOMPARE(status.first().at(0).toInt(), 4);
    QCOMPARE(status.first().at(1).toInt(), 0);
}

void TestDeviceManager::replyWatchCoversEveryPacket_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8") << kT8;
}

// The make page sends the next packet from inside the acknowledgement; a
// machine that then falls silent still ends the job with status 4.
void TestDeviceManager::replyWatchCoversEveryPacket()
{
    QFETCH(QString, series);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(connectTo(m_peer->portPath()));
    setCurrentMachine(series);
    AsciiTimings fast;
    fast.replyTimeout = 150;
    m_manager->adapterT7()->setTimings(fast);
    m_manager->adapterT8()->setTimings(fast);
    // Two acknowledgements are laid out and then the peer is silent. The first packet's reply
    // sends the second, the second's reply sends the third, and the third gets no answer, which
    // makes the three packets counted at the end. A watch started only for the first packet would
    // never report the failure.
    m_peer->setPacketReplies({"0100;", "0100;"});
    m_peer->setAcknowledge(false);

    const QByteArray packet = AsciiPeer::packetFor("PD3,3;");
    connect(m_manager.get(), &DeviceManager::sig_sendCuttingDataSuccess, this, [this, packet](bool ok) {
        if (ok)
            m_manager->sendCuttingData(packet);
    });
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QVERIFY(m_manager->sendCuttingData(packet));
    QVERIFY(status.wait(3000));
    QCOMPARE(status.takeFirst(), (QVariantList{4, 0}));
    QCOMPARE(m_peer->packets().size(), 3);
}

void TestDeviceManager::sendCuttingDataNeedsALink_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T6") << kT6;
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8") << kT8;
}

// No peer is created, so the manager has never been linked. The family is valid in every row,
// which leaves the missing link as the only ground for refusal.
void TestDeviceManager::sendCuttingDataNeedsALink()
{
    QFETCH(QString, series);
    setCurrentMachine(series);
    QVERIFY(!m_manager->isDeviceConnected());
    QVERIFY(!m_manager->sendCuttingData(AsciiPeer::packetFor("PU0,0;")));
    // Nothing was handed to an adapter: no reply watch waits for an answer.
    QVERIFY(!m_manager->adapterT7()->isCutUnderWay());
    QVERIFY(!m_manager->adapterT8()->isCutUnderWay());
}

void TestDeviceManager::halfReplyBeforeDropIsForgotten_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QByteArray>("half");
    QTest::addColumn<QByteArray>("reply");
    // Only the first ten bytes of this frame are sent before the drop. Had they been kept, the
    // acknowledgement frame sent on the new link would be read as the rest of them.
    const QByteArray t6Radius = T6Peer::frameFor(QByteArray::fromHex("aa00560400000002bc"));
    QTest::newRow("T7, half a version") << kT7 << QByteArray("SSSGETVER:T7_V2") << QByteArray("0100;");
    QTest::newRow("T8, half a serial number") << kT8 << QByteArray("SSSGETSN:KLT8") << QByteArray("0100;");
    QTest::newRow("T6, half a frame") << kT6 << t6Radius.left(10)
                                      << T6Peer::frameFor(QByteArray::fromHex("cc023002000000"));
}

// Half a reply, then the cable is pulled and plugged in again: the first
// acknowledgement on the new link is understood as one.
void TestDeviceManager::halfReplyBeforeDropIsForgotten()
{
    QFETCH(QString, series);
    QFETCH(QByteArray, half);
    QFETCH(QByteArray, reply);
    setCurrentMachine(series);
    QStringList events;
    DeviceManager* m = m_manager.get();
    // The handlers for version, serial number and radius are there to catch a wrong join. With a
    // stale buffer, SSSGETVER:T7_V2 followed by 0100; would form one version reply, and the list
    // would not be exactly ack:1.
    connect(m, &DeviceManager::sig_sendCuttingDataSuccess, this, [&](bool ok) { events << QStringLiteral("ack:%1").arg(ok); });
    connect(m, &DeviceManager::sig_transportFirmwareVersion, this, [&](QString v) { events << "fw:" + v; });
    connect(m, &DeviceManager::sig_transportSN, this, [&](QString v) { events << "sn:" + v; });
    connect(m, &DeviceManager::sig_eccentricToolRadius, this, [&](int r) { events << QStringLiteral("radius:%1").arg(r); });

    PtyPair machine;
    QVERIFY(machine.open());
    QVERIFY(PlayedMachine::link(m, machine, series));
    QSignalSpy reads(m, &KLDeviceManagerBase::sig_readData);
    machine.write(half);
    // The half reply must have reached the manager before the cable is pulled. Otherwise there
    // would be nothing to forget and the test would prove nothing.
    QVERIFY(reads.wait(3000));
    machine.close();
    QVERIFY(waitForDisconnect());

    QVERIFY(machine.open());
    QVERIFY(PlayedMachine::link(m, machine, series));
    machine.write(reply);
    QTRY_VERIFY(!events.isEmpty());
    QCOMPARE(events, QStringList{"ack:1"});
}

// A cut under way must give one failure at the drop. After a finished cut the drop must give none,
// since there is no job left to fail.
void TestDeviceManager::linkLostMidJobFailsOnce_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("jobEnded");
    QTest::newRow("T7, cut under way") << kT7 << false;
    QTest::newRow("T8, cut under way") << kT8 << false;
    QTest::newRow("T7, after the cut ended") << kT7 << true;
    QTest::newRow("T8, after the cut ended") << kT8 << true;
}

// Packets carry no sequence number, so a cut cannot go on over a new link:
// the job fails once, at the drop, and cut data for a closed link is refused.
void TestDeviceManager::linkLostMidJobFailsOnce()
{
    QFETCH(QString, series);
    QFETCH(bool, jobEnded);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(connectTo(m_peer->portPath()));
    setCurrentMachine(series);
    AsciiTimings timings;
    timings.replyTimeout = 400;
    timings.rateCompletion = 80;
    m_manager->adapterT7()->setTimings(timings);
    m_manager->adapterT8()->setTimings(timings);

    QList<QByteArray> packets = {AsciiPeer::packetFor("PU0,0;"), AsciiPeer::packetFor("PD9,9;")};
    // Taken before the list shrinks: the first packet and the handler both remove entries from it,
    // so its size cannot serve as the expected total later on.
    const int count = packets.size();
    connect(m_manager.get(), &DeviceManager::sig_sendCuttingDataSuccess, this, [&](bool ok) {
        if (ok && !packets.isEmpty())
            m_manager->sendCuttingData(packets.takeFirst());
    });
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QSignalSpy rate(m_manager.get(), &DeviceManager::sig_updateCutCurrRateT7);
    if (!jobEnded)
        m_peer->setPacketReplies({"0100;", QByteArray()});   // the second packet meets a dead machine
    QVERIFY(m_manager->sendCuttingData(packets.takeFirst()));
    QVERIFY(m_peer->waitForPackets(count));
    if (jobEnded) {
        // A progress of 100 ends the cut. Waiting for the relayed rate makes sure the adapter has
        // read it before the cable is pulled.
        m_peer->sendRate(100);
        QVERIFY(rate.wait(3000));
        QTRY_VERIFY(packets.isEmpty());
    }
    m_peer->unplug();
    QVERIFY(waitForDisconnect());
    // Checked right after the drop, so the failure must come from the drop and not from the reply
    // timeout of 400 ms.
    QCOMPARE(status.count(), jobEnded ? 0 : 1);
    if (!jobEnded)
        QCOMPARE(status.first(), (QVariantList{4, 0}));
    // Waits 800 ms, twice the reply timeout. A watch left running after the drop would fire within
    // that time and raise the count to two.
    QTest::qWait(2 * timings.replyTimeout);   // and nothing more follows
    QCOMPARE(status.count(), jobEnded ? 0 : 1);
    QVERIFY(!m_manager->sendCuttingData(AsciiPeer::packetFor("PU1,1;")));
    QVERIFY(!m_manager->adapterT7()->isCutUnderWay());
    QVERIFY(!m_manager->adapterT8()->isCutUnderWay());
}

void TestDeviceManager::firmwareFailureIsRelayed()
{
    QSignalSpy failed(m_manager.get(), &DeviceManager::sig_updateFirmwareFailed);
    // The adapter's signal is emitted by hand, so no upgrade has to run. What is tested is the
    // connection from adapter to manager and that the code 4 passes through unchanged.
    emit m_manager->adapterT6()->sig_updateFirmwareFailed(4);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().at(0).toInt(), 4);
}

void TestDeviceManager::refusedLinkIsReportedAsMachineError()
{
    // A port that cannot be opened must lead to exactly one error, and the failed attempt must not
    // start the status poll.
    QSignalSpy error(m_manager.get(), &DeviceManager::sig_reportMachineError);
    KL_DEVICE_DATA device;
    device.isUSB = true;
    device.address = QStringLiteral("/nonexistent/ttyFerrow");
    m_manager->connectToDevice(device, false);
    QVERIFY(error.wait(3000));
    QCOMPARE(error.size(), 1);
    QVERIFY(!m_manager->statusTimer()->isActive());
}

void TestDeviceManager::statusPollRunsOnlyOnHidLink()
{
    T6Peer peer;
    QVERIFY(peer.open());
    setCurrentMachine(kT6);
    // The flag is set before linking so that both effects can be seen: a serial link leaves it
    // alone, a HID link clears it.
    m_manager->setFileSending();
    QVERIFY(connectTo(peer.portPath()));
    peer.clear();   // the link's first question
    QCOMPARE(m_manager->connectKind(), int(KLDeviceManagerBase::ConnectSerial));
    QVERIFY(!m_manager->statusTimer()->isActive());
    QVERIFY(m_manager->adapterT6()->isFileSending());   // left as it was

    // The same link reported as HID starts the poll and clears the flag.
    m_manager->setConnectKind(KLDeviceManagerBase::ConnectHID);
    // Emitting the state by hand plays a HID link while the bytes still travel over the serial
    // peer, which lets the peer count the queries. The flags after the record mean connected, not
    // passive and not automatic.
    emit m_manager->sig_connectStateChanged(KL_DEVICE_DATA(), true, false, false, true);
    QVERIFY(m_manager->statusTimer()->isActive());
    QCOMPARE(m_manager->statusTimer()->interval(), 1000);
    QVERIFY(!m_manager->adapterT6()->isFileSending());
    // The machine gets a status query each second.
    QVERIFY(peer.waitForFrames(2, 3500));
    QCOMPARE(peer.commands().first(), peer.commands().last());
}

void TestDeviceManager::statusPollRestartsWithFreshPeriod()
{
    m_manager->setConnectKind(KLDeviceManagerBase::ConnectHID);
    emit m_manager->sig_connectStateChanged(KL_DEVICE_DATA(), true, false, false, true);
    QVERIFY(m_manager->statusTimer()->isActive());
    // Lets more than 200 ms of the 1000 ms period pass before the link is reported again. A timer
    // left running would then have under 800 ms to go, so a remainder above 900 shows that the
    // period began anew.
    QTRY_VERIFY(m_manager->statusTimer()->remainingTime() < 800);
    emit m_manager->sig_connectStateChanged(KL_DEVICE_DATA(), true, false, false, true);
    QVERIFY(m_manager->statusTimer()->isActive());
    QVERIFY(m_manager->statusTimer()->remainingTime() > 900);
}

void TestDeviceManager::linkDropClosesUpgradeAndTellsMainPage()
{
    T6Peer peer;
    QVERIFY(peer.open());
    QVERIFY(connectTo(peer.portPath()));
    // The poll has to be running before the drop, because the message to the main page is sent
    // only when a running poll is stopped, as the second half of the test shows.
    m_manager->setConnectKind(KLDeviceManagerBase::ConnectHID);
    emit m_manager->sig_connectStateChanged(KL_DEVICE_DATA(), true, false, false, true);
    QVERIFY(m_manager->statusTimer()->isActive());

    QStringList events;
    DeviceManager* m = m_manager.get();
    connect(m, &DeviceManager::sig_closeFromDisconnect, this, [&] { events << "close"; });
    connect(m, &DeviceManager::sig_upgradeLangStatu, this, [&](bool s) { events << QStringLiteral("lang:%1").arg(s); });
    connect(m, &DeviceManager::sig_sendToPage, this,
            [&](QString page, QString method, QString payload) { events << page + "/" + method + "/" + payload; });
    m_manager->disconnectDevice();
    // The comparison fixes the order as well as the content: close first, then the language state,
    // then the main page.
    QCOMPARE(events, (QStringList{"close", "lang:0", "MainPage/DeviceConnect/0"}));
    QVERIFY(!m_manager->statusTimer()->isActive());

    // A disconnected state without a running poll still closes the upgrade.
    events.clear();
    // The disconnect above has already stopped the poll, so the same handling runs again but
    // without the main page message.
    emit m_manager->sig_connectStateChanged(KL_DEVICE_DATA(), false, true, false, false);
    QCOMPARE(events, (QStringList{"close", "lang:0"}));
}

void TestDeviceManager::sendsGeneratedJobToMachineInPackets_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8") << kT8;
}

void TestDeviceManager::sendsGeneratedJobToMachineInPackets()
{
    QFETCH(QString, series);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(connectTo(m_peer->portPath()));
    setCurrentMachine(series);

    const QByteArray job = AdapterTest::generatedJob(series == kT7 ? CNC_DEVICE_T7 : CNC_DEVICE_NARROW);
    QVERIFY(job.size() > 2000);
    // getPltData cuts the job into pieces of at most 200 bytes. The count below rounds up: 2000
    // bytes make 10 packets, while 2001 make (2001 + 199) / 200 = 11.
    QList<QByteArray> packets = Common::Instance()->getPltData("KALV", QString::fromLatin1(job));
    const int count = packets.size();
    QCOMPARE(count, (job.size() + 199) / 200);

    // Each acknowledgement asks for the next packet, as the make page does.
    connect(m_manager.get(), &DeviceManager::sig_sendCuttingDataSuccess, this, [&](bool ok) {
        if (ok && !packets.isEmpty())
            m_manager->sendCuttingData(packets.takeFirst());
    });
    QVERIFY(m_manager->sendCuttingData(packets.takeFirst()));
    QVERIFY(m_peer->waitForPackets(count, 10000));
    QCOMPARE(m_peer->badPackets(), 0);
    // The peer keeps the payload of each packet without its framing, so joining them must give
    // back the job byte for byte, which also proves the order.
    QCOMPARE(m_peer->packets().join(), job);
}

namespace {

// The report's properties are in the analytics library's own node type. Going through its JSON
// text lets the tests read them with Qt, and checks the form in which they are written out.
QJsonObject propertiesOf(const DeviceReport& report)
{
    const std::string json = sensors_analytics::utils::ObjectNode::ToJson(report.properties());
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// The picture is 4 x 3, so a saved thumbnail can be recognised by its size alone.
QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A GIF whose screen (the size it is decoded onto) is width x height, with
// one red 2 x 2 frame. Each pixel code follows a clear code, so every code
// stays three bits wide.
QByteArray gifOnScreen(quint16 width, quint16 height)
{
    QByteArray out("GIF89a");
    // GIF stores 16-bit numbers with the low byte first, whatever the byte order of the computer
    // running the test.
    auto word = [&out](quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    word(width);
    word(height);
    // The length is passed explicitly because the bytes contain zeros; without it, append would
    // stop at the first one.
    out.append("\x80\x00\x00", 3);
    out.append("\xff\x00\x00\x00\x00\xff", 6);
    out.append('\x2c');
    word(0);
    word(0);
    word(2);
    word(2);
    out.append("\x00\x02", 2);
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    for (int code : {4, 0, 4, 0, 4, 0, 4, 0, 5}) {
        // Codes are packed from the lowest bit up. After 4, 0, 4 the buffer holds 9 bits with the
        // value 0x104, so the byte 0x04 is written and one bit, a 1, stays for the next byte.
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    }
    // Nine codes of three bits make 27 bits: three full bytes and three bits over. These go into a
    // fourth byte padded with zeros, so the block length written next is 4.
    if (count > 0)
        data.append(char(bits & 0xff));
    out.append(char(data.size()));
    out.append(data);
    out.append('\x00');
    out.append('\x3b');
    return out;
}

KL_DEVICE_DATA thumbnailRecord(const QString& url, const QString& fileName)
{
    KL_DEVICE_DATA device;
    device.typeName = fileName;
    device.imageUrl = url;
    // The name is joined to the folder as it is, without any cleaning, so that odd names reach the
    // worker unchanged.
    device.imagePath = KLPath::getAppUserDataPath() + fileName;
    return device;
}

// Runs a worker on its own thread as the connection manager does; true once it finished.
bool runWorker(const QList<KL_DEVICE_DATA>& devices)
{
    auto* thread = new QThread;
    auto* worker = new DownloadWorker(devices);
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, &DownloadWorker::process);
    // When the worker finishes, its thread's event loop is told to quit, and the worker is deleted
    // in the thread it lives in. Both connections must exist before the thread starts, since a
    // worker without devices may finish at once.
    QObject::connect(worker, &DownloadWorker::finished, thread, &QThread::quit);
    QObject::connect(worker, &DownloadWorker::finished, worker, &QObject::deleteLater);
    QSignalSpy done(worker, &DownloadWorker::finished);
    thread->start();
    const bool finished = done.wait(5000);
    // A QThread must not be destroyed while it runs, so its end is waited for before the delete.
    // The size check afterwards makes sure that finished was emitted once and not once per
    // picture.
    thread->wait(5000);
    delete thread;
    return finished && done.size() == 1;
}

}

// The device properties depend on the exact text connect; another case or a trailing space counts
// as a different type.
void TestDeviceManager::reportCarriesDevicePropertiesOnlyForConnect_data()
{
    QTest::addColumn<QString>("logType");
    QTest::addColumn<bool>("deviceProperties");
    QTest::newRow("search") << "search" << false;
    QTest::newRow("connect") << "connect" << true;
    QTest::newRow("capital Connect") << "Connect" << false;
    QTest::newRow("trailing space") << "connect " << false;
}

void TestDeviceManager::reportCarriesDevicePropertiesOnlyForConnect()
{
    QFETCH(QString, logType);
    QFETCH(bool, deviceProperties);
    DeviceReport report;
    report.logType = logType.toStdString();
    report.beginTime = QDateTime::fromMSecsSinceEpoch(1000);
    report.endTime = QDateTime::fromMSecsSinceEpoch(2500);
    report.bleStatus = "on";
    report.searchStatus = true;
    report.log = "log text";
    // B is added before A, yet the expected array has A first: the devices come out in order of
    // their address. Each entry is a string holding compact JSON, not a nested object.
    report.addFoundDevice(QJsonObject{{"mac", "B"}, {"rssi", -40}});
    report.addFoundDevice(QJsonObject{{"mac", "A"}});

    const QJsonObject p = propertiesOf(report);
    QCOMPARE(p.value("device_logType").toString(), logType);
    QCOMPARE(p.value("begin_timestamp").toDouble(), 1000.0);
    QCOMPARE(p.value("end_timestamp").toDouble(), 2500.0);
    QCOMPARE(p.value("search_devices").toArray(),
             (QJsonArray{R"({"mac":"A"})", R"({"mac":"B","rssi":-40})"}));
    QCOMPARE(p.value("ble_status").toString(), QStringLiteral("on"));
    QCOMPARE(p.value("search_status").toBool(), true);
    QCOMPARE(p.value("log").toString(), QStringLiteral("log text"));
    const QStringList deviceKeys = {"connected_type", "connected_status", "device_mac", "device_sn",
                                    "device_rssi", "device_type", "device_name", "device_version"};
    for (const QString& key : deviceKeys)
        QCOMPARE(p.contains(key), deviceProperties);
    // Seven properties are present in every report, and the eight device keys listed above are
    // added for a connect, which makes 15.
    QCOMPARE(p.size(), deviceProperties ? 15 : 7);
}

// A second record with the same address replaces the first, and a record without an address is
// kept under the empty key. Three additions therefore leave two entries. Asking for an unknown
// address gives an empty object.
void TestDeviceManager::foundDevicesAreKeyedByMac()
{
    DeviceReport report;
    report.addFoundDevice(QJsonObject{{"mac", "11"}, {"name", "first"}});
    report.addFoundDevice(QJsonObject{{"mac", "11"}, {"name", "second"}});
    report.addFoundDevice(QJsonObject{{"name", "no address"}});
    QCOMPARE(report.foundDeviceCount(), 2);
    QCOMPARE(report.foundDevice("11").value("name").toString(), QStringLiteral("second"));
    QCOMPARE(report.foundDevice("").value("name").toString(), QStringLiteral("no address"));
    QVERIFY(report.foundDevice("22").isEmpty());
    report.clearFoundDevices();
    QCOMPARE(report.foundDeviceCount(), 0);
}

void TestDeviceManager::reportResetsOnlyTypeLogAndDevice()
{
    KL_DEVICE_DATA current;
    // The current machine has a serial number, so an empty one in the report's device afterwards
    // shows that no copy of it stays behind once the report has gone out.
    current.sn = "SN1";
    current.connected = true;
    Common::Instance()->setCurrentDeviceData(current);
    DeviceReport report;
    report.logType = "connect";
    report.log = "text";
    report.connectedType = "USB";
    report.bleStatus = "off";
    report.searchStatus = true;
    report.beginTime = QDateTime::fromMSecsSinceEpoch(5);
    report.addFoundDevice(QJsonObject{{"mac", "1"}});
    report.report();
    QVERIFY(report.logType.empty());
    QVERIFY(report.log.empty());
    QVERIFY(report.device.sn.isEmpty());
    // These fields describe the search and the link, not one report, so they must survive for the
    // next one.
    QCOMPARE(report.connectedType, std::string("USB"));
    QCOMPARE(report.bleStatus, std::string("off"));
    QVERIFY(report.searchStatus);
    QCOMPARE(report.beginTime.toMSecsSinceEpoch(), qint64(5));
    QCOMPARE(report.foundDeviceCount(), 1);
}

// Backslashes count as separators and only the last part is kept, a leading dot is dropped, and
// characters such as a space or a question mark become underscores. When nothing usable is left,
// the path is empty and there is no file to write.
void TestDeviceManager::thumbnailNamesStayInsideFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << "m916.png" << "m916.png";
    QTest::newRow("backslashes") << "..\\..\\evil.png" << "evil.png";
    QTest::newRow("dot-dot") << ".." << "";
    QTest::newRow("hidden") << ".bashrc" << "bashrc";
    QTest::newRow("odd characters") << "a b?.png" << "a_b_.png";
    QTest::newRow("empty") << "" << "";
}

void TestDeviceManager::thumbnailNamesStayInsideFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    const QString path = DownloadWorker::thumbnailPath(thumbnailRecord(QString(), name));
    QCOMPARE(path, saved.isEmpty() ? QString() : KLPath::getAppUserDataPath() + saved);
}

void TestDeviceManager::thumbnailsAreSavedAndWorkerFinishes()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Reply png;
    png.body = pngBytes();
    png.headers = {{"Content-Type", "image/png"}};
    server.setReply("GET", "/a.png", png);
    HttpTestServer::Reply slow = png;
    // The delayed reply comes in after others that were asked for later, so the worker may not
    // finish when the last request in the list is answered; it has to wait for all of them.
    slow.delayMs = 200;
    server.setReply("GET", "/slow.png", slow);
    HttpTestServer::Reply junk;
    junk.body = "not an image";
    server.setReply("GET", "/junk.png", junk);

    const QList<KL_DEVICE_DATA> devices = {
        thumbnailRecord(server.baseUrl() + "/a.png", "a.png"),
        thumbnailRecord(server.baseUrl() + "/slow.png", "slow.png"),
        thumbnailRecord(server.baseUrl() + "/junk.png", "junk.png"),
        thumbnailRecord(server.baseUrl() + "/missing.png", "missing.png"),
        thumbnailRecord(server.baseUrl() + "/a.png", "copy.png"),
        thumbnailRecord(QString(), "nowhere.png"),
    };
    QVERIFY(runWorker(devices));
    // Six records lead to five requests: the one without an address is skipped, while a.png is
    // fetched twice because two records want it under different names.
    QCOMPARE(server.requests().size(), 5);
    for (const QString& name : QStringList{"a.png", "slow.png", "copy.png"}) {
        QImage saved(KLPath::getAppUserDataPath() + name);
        QCOMPARE(saved.size(), QSize(4, 3));
    }
    // A reply that is not a picture, a path the server does not know and a record without an
    // address must leave no file behind, not even an empty one.
    QVERIFY(!QFile::exists(KLPath::getAppUserDataPath() + "junk.png"));
    QVERIFY(!QFile::exists(KLPath::getAppUserDataPath() + "missing.png"));
    QVERIFY(!QFile::exists(KLPath::getAppUserDataPath() + "nowhere.png"));
}

void TestDeviceManager::thumbnailsOverPixelCapAreNotDecoded_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("saved");   // invalid: nothing saved
    QTest::newRow("small gif") << gifOnScreen(3, 2) << QSize(3, 2);
    // This screen has 100,010,000 pixels. The next row has 4,294,836,225, more than a signed
    // 32-bit number can hold, so a product computed in int would overflow instead of exceeding the
    // cap.
    QTest::newRow("gif screen over the cap") << gifOnScreen(10001, 10000) << QSize();
    QTest::newRow("gif screen of 65535 x 65535") << gifOnScreen(65535, 65535) << QSize();
}

// A server picture whose header declares more pixels than the cap of every
// picture the program decodes is refused before it is decoded.
void TestDeviceManager::thumbnailsOverPixelCapAreNotDecoded()
{
    QFETCH(QByteArray, body);
    QFETCH(QSize, saved);
    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Reply reply;
    reply.body = body;
    reply.headers = {{"Content-Type", "image/gif"}};
    server.setReply("GET", "/t.gif", reply);
    const QString path = KLPath::getAppUserDataPath() + "t.png";
    // All rows save to the same name, so a file left by the small picture would make a refused one
    // look saved.
    QFile::remove(path);
    QVERIFY(runWorker({thumbnailRecord(server.baseUrl() + "/t.gif", "t.png")}));
    QCOMPARE(server.requests().size(), 1);
    // QImageReader gives an invalid size for a file that does not exist, and that equals the
    // default QSize() in the table. One comparison thus covers both saved and refused pictures.
    QCOMPARE(QImageReader(path).size(), saved);
}

// With no download there is no reply to trigger the end, so the worker must emit finished by
// itself; otherwise its thread would never quit.
void TestDeviceManager::emptyDeviceListFinishesAtOnce()
{
    QVERIFY(runWorker({}));
}

void TestDeviceManager::tokenGoesOnlyToServiceHosts_data()
{
    QTest::addColumn<bool>("serviceHost");
    QTest::newRow("service host") << true;
    QTest::newRow("other host") << false;
}

void TestDeviceManager::tokenGoesOnlyToServiceHosts()
{
    QFETCH(bool, serviceHost);
    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Reply png;
    png.body = pngBytes();
    server.setReply("GET", "/t.png", png);
    // The picture is fetched from the same local server in both rows. Only the configured service
    // host differs, so the host comparison alone decides whether the token is sent.
    KLConfigManager::instance()->setHost("api", serviceHost ? server.baseUrl() : QString("https://other.invalid"));
    KLAccountManager::Instance()->setAccountToken("secret-token");

    QVERIFY(runWorker({thumbnailRecord(server.baseUrl() + "/t.png", "t.png")}));
    QCOMPARE(server.requests().size(), 1);
    // A header that was not sent reads as an empty array, which is what the row for the other host
    // expects.
    QCOMPARE(server.requests().first().header("x-access-token"),
             serviceHost ? QByteArray("secret-token") : QByteArray());
    // The account manager is shared by all tests in the program, so the token is removed again to
    // keep it out of later downloads.
    KLAccountManager::Instance()->setAccountToken(QString());
}

FERROW_TEST_MAIN(TestDeviceManager)
#include "tst_devicemanager.moc"
