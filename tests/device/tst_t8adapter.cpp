#include "adaptertesthelpers.h"
#include "deviceadaptert8.h"
#include "testmain.h"
#include <QSignalSpy>
#include <functional>
#include <memory>

using namespace Kalvo;
using namespace AdapterTest;

using Action = std::function<bool(DeviceAdapterT8*)>;
Q_DECLARE_METATYPE(Action)

// The T8 adapter against a T8 machine peer on a pseudo-terminal.
class TestT8Adapter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void requestsSendTheirWords_data();
    void requestsSendTheirWords();
    void requestsWithoutManagerSendNothing();
    void queriesAnsweredByMachine();

    void repliesBecomeSignals_data();
    void repliesBecomeSignals();
    void frameSplitAcrossReadsIsHandledOnce();
    void clearBufferDropsUnfinishedFrame();
    void ignoresBytesWhileAnotherFamilyIsCurrent();
    void randomRepliesNeverBreakTheReader();

    void paperErrorsAskForAlarmAtOnce_data();
    void paperErrorsAskForAlarmAtOnce();

    void refusesPacketAfterThirdRefusal();
    void nextJobStartsWithFreshRefusalCount();
    void otherRepliesDoNotStopReplyWatch();
    void replyWatchCoversEveryPacket_data();
    void replyWatchCoversEveryPacket();
    void unterminatedFloodIsBounded();

    void completesPassShareAfterQuietInterval();
    void completesJobToHundredAfterLastPass();
    void schedulesNoCompletionOutsideFivePoints();

private:
    QStringList eventsFor(const QList<QByteArray>& chunks);
    bool waitForEvent(const QString& event, int timeoutMs = 3000);

    QStringList m_events;
    AsciiTimings m_fast;
    std::unique_ptr<AsciiPeer> m_peer;
    std::unique_ptr<KLDeviceManagerBase> m_manager;
    std::unique_ptr<DeviceAdapterT8> m_adapter;
};

void TestT8Adapter::init()
{
    m_events.clear();
    setCurrentMachine(kT8);
    m_peer.reset(new AsciiPeer(AsciiPeer::T8));
    QVERIFY(m_peer->open());
    m_manager.reset(new KLDeviceManagerBase);
    m_adapter.reset(new DeviceAdapterT8(m_manager.get()));
    m_fast = fastTimings();
    m_adapter->setTimings(m_fast);
    logSharedSignals(m_adapter.get(), this, &m_events);
    connectToPeer(m_manager.get(), m_peer->portPath());
}

void TestT8Adapter::cleanup()
{
    m_adapter.reset();
    m_manager.reset();
    m_peer.reset();
}

QStringList TestT8Adapter::eventsFor(const QList<QByteArray>& chunks)
{
    return AdapterTest::eventsFor(m_peer.get(), m_manager.get(), &m_events, chunks);
}

bool TestT8Adapter::waitForEvent(const QString& event, int timeoutMs)
{
    return AdapterTest::waitForEvent(m_events, event, timeoutMs);
}

void TestT8Adapter::requestsSendTheirWords_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("word");
    auto row = [](const char* name, Action a, const QByteArray& w) { QTest::newRow(name) << a << w; };
    row("firmware version", [](DeviceAdapterT8* a) { return a->getFirmwareVersion(); }, "SSSGETVER;");
    row("bluetooth version", [](DeviceAdapterT8* a) { return a->getBlueVersion(); }, "SSSGETBLUEVER");
    row("plate: length first, rounded up", [](DeviceAdapterT8* a) { return a->checkedPlate(20.0f, 30.01f); },
        "SSSSTART:31,20;");
    row("pressure", [](DeviceAdapterT8* a) { return a->setSP(7); }, "SP7;");
    row("cut count", [](DeviceAdapterT8* a) { return a->setCutCount(3); }, "SSSDDDTOTALCUT:3;");
    row("mat type", [](DeviceAdapterT8* a) { return a->setCutTYP(0); }, "SSSDDDSETPPRTYP:0;");
    row("speeds", [](DeviceAdapterT8* a) { return a->setCutSpeed(10, -2); }, "SSSDDDSETXYAZSPDMM:10,-2;");
    row("cut replace type", [](DeviceAdapterT8* a) { return a->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, 2); },
        "SSSDDDCUTRPCTYP:2;");
    const QList<QPair<TYPE_COMMAND, QByteArray>> words = {
        {CMD_GET_SN, "SSSGETSN"}, {CMD_GET_VERSION, "SSSGETVER"}, {CMD_GET_BLUE_MAC, "SSSGETBLUEMAC"},
        {CMD_PAPER_EJECT, "SSSUPLOAD;"}, {CMD_CLEAR_USB_BUFFER, "SSSUSBCLRALLBUF"},
        {CMD_ALIGN_BLADE, "SSSAJTKNFTIP;"}, {CMD_TOOL_TO_REPLACE_POSITION, "SSSCUTGTORPCPOS"},
        {CMD_GET_BLUE_VERSION, "SSSGETBLUEVER"},
    };
    for (const auto& w : words) {
        const TYPE_COMMAND command = w.first;
        QTest::addRow("command %d", int(command))
            << Action([command](DeviceAdapterT8* a) { return a->execCommand(command); }) << w.second;
    }
}

void TestT8Adapter::requestsSendTheirWords()
{
    QFETCH(Action, action);
    QFETCH(QByteArray, word);
    m_peer->setAutoAnswer(false);
    // Requests the T8 family lacks send an empty text and still return true.
    for (TYPE_COMMAND unknown : {CMD_GET_ALL, CMD_LCD_PAUSE_PRESS, CMD_LCD_IO_MAKE_FINISHED, CMD_GET_MARK_ZERO_OFFSET})
        QVERIFY(m_adapter->execCommand(unknown));
    QVERIFY(m_adapter->checkedT7Lcd(MACHINE_GET_LCD_INFO, 1));
    QVERIFY(m_adapter->checkedT7Lcd(MACHINE_SET_LCD_BRIGHTNESS, 1));
    QVERIFY(action(m_adapter.get()));
    QVERIFY(m_peer->waitForCommands(1));
    QCOMPARE(m_peer->commands().first(), word);
    QCOMPARE(m_peer->strayBytes(), 0);
}

void TestT8Adapter::requestsWithoutManagerSendNothing()
{
    DeviceAdapterT8 lone(nullptr);
    QVERIFY(!lone.getFirmwareVersion());
    QVERIFY(!lone.getBlueVersion());
    QVERIFY(!lone.checkedPlate(1, 1));
    QVERIFY(!lone.setCutCount(2));
    QVERIFY(!lone.execCommand(CMD_GET_SN));
    QVERIFY(!lone.getBlueMacAddr());
    QVERIFY(!lone.cancelUpgrade());
}

void TestT8Adapter::queriesAnsweredByMachine()
{
    QVERIFY(m_adapter->getFirmwareVersion());
    QVERIFY(waitForEvent(QStringLiteral("fw:3.1.0")));
    QVERIFY(m_adapter->execCommand(CMD_GET_BLUE_VERSION));
    QVERIFY(waitForEvent(QStringLiteral("blue:1.05")));
    QVERIFY(m_adapter->getSNNumber(true));
    QVERIFY(waitForEvent(QStringLiteral("mac:A1:B2:C3:D4:E5:F6")));
    QVERIFY(m_events.contains(QStringLiteral("sn:KLT8000000000001")));
    QVERIFY(m_adapter->cancelUpgrade());
    QTRY_VERIFY(m_peer->commands().contains(QByteArray::fromHex("1f1116")));
}

void TestT8Adapter::repliesBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("events");
    auto row = [](const char* name, const QByteArray& r, const QStringList& e) { QTest::newRow(name) << r << e; };
    row("serial and rate in one read", "SSSGETSN:AB12;SSSRATE:40;", {"sn:AB12", "rate:40:0"});
    row("serial with Num is no serial", "SSSGETSN:Num1;", {});
    row("firmware keeps digits and points", "SSSGETVER:XY_V1.2.3b;", {"fw:1.2.3"});
    row("firmware: every other character goes", "SSSGETVER:x1y.0z5;", {"fw:1.05"});
    row("bluetooth version", "SSSGETBLUEVER:BT_V2.01;", {"blue:2.01"});
    row("bluetooth version missing", "SSSGETBLUEVER:none;", {"blue:"});
    row("mac", "SSSGETBLUEMAC:A1B2C3;", {"mac:A1:B2:C3"});
    row("alarm record", "Num04.AlarmInfo:Code:3;", {"machineError"});
    row("accepted", "0100;", {"ack:1"});
    row("rate 0100 is progress", "SSSRATE:0100;", {"rate:100:0"});
    row("NUL before an acknowledgement", QByteArray("\0" "0100;", 6), {"ack:1"});
    row("NUL before a refusal", QByteArray("\0" "0800;", 6), {"resend"});
    row("NUL before a progress report", QByteArray("\0" "SSSRATE:7;", 11), {"rate:7:0"});
    row("digits holding 0100 are noise", "301004;01000;10100;", {});
    row("digits holding 0800 are noise", "08001;908000;", {});
    row("rate not a number", "SSSRATE:x;", {"rate:0:0"});
    row("rate without payload", "SSSRATE:;", {"rate:0:0"});
    row("bluetooth version empty", "SSSGETBLUEVER:;", {"blue:"});
    row("T7-only replies are dropped",
        "LCD:a=1;SSSSTART;SSSCANCEL;SSSCANCELFINISH;SSSUPLOADFINISH;SSSUPLOAD;SSSCONTINUE;SSSPAUSE;"
        "SCNGRPPST:1,2,3,4,5,6,7,8;UPGRADE:OK;E0180;MrkZroPOft:X=1;",
        {});
    row("noise", "\x01\xff:::;;\x1f\x14;", {});
}

void TestT8Adapter::repliesBecomeSignals()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, events);
    QCOMPARE(eventsFor({reply}), events);
}

void TestT8Adapter::frameSplitAcrossReadsIsHandledOnce()
{
    QCOMPARE(eventsFor({"SSSRATE", ":2", "7;SSSGE", "TBLUEMAC:0A0B;"}), (QStringList{"rate:27:0", "mac:0A:0B"}));
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT8Adapter::clearBufferDropsUnfinishedFrame()
{
    QSignalSpy reads(m_manager.get(), &KLDeviceManagerBase::sig_readData);
    m_peer->send("SSSRATE:4");
    QVERIFY(reads.wait());
    QCOMPARE(m_adapter->receiveBufferSize(), 9);
    m_adapter->clearBuffer();
    QCOMPARE(eventsFor({"5;"}), QStringList{});
}

void TestT8Adapter::ignoresBytesWhileAnotherFamilyIsCurrent()
{
    QSignalSpy reads(m_manager.get(), &KLDeviceManagerBase::sig_readData);
    setCurrentMachine(kT7);
    m_peer->send("0100;SSSRA");
    QVERIFY(reads.wait());
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
    setCurrentMachine(kT8);
    QCOMPARE(eventsFor({"SSSRATE:5;"}), QStringList{"rate:5:0"});
    QVERIFY(!m_events.contains(QStringLiteral("ack:1")));
}

void TestT8Adapter::randomRepliesNeverBreakTheReader()
{
    static const char* const tokens[] = {
        "SSSGETSN:", "SSSGETVER:", "SSSGETBLUEVER:", "Num04.AlarmInfo:", "SSSGETBLUEMAC:", "0100", "0800",
        "SSSPAPERERR:", "SSSRATE:", "UPGRADE:", "OK", ",", ":", ";", "_V", "97", "-1", "Length",
    };
    m_adapter->setCutCount(3);
    m_adapter->setProgressBarValue(2);
    feedRandomReplies(m_adapter.get(), tokens, 8);
    m_adapter->parseData(";");
    m_events.clear();
    m_adapter->parseData("SSSGETSN:AFTER;");
    QCOMPARE(m_events, QStringList{"sn:AFTER"});
}

void TestT8Adapter::paperErrorsAskForAlarmAtOnce_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("asksAlarm");
    QTest::newRow("ok") << QByteArray("OK") << QStringList{"checking:1:0"} << false;
    QTest::newRow("checking") << QByteArray("Checking") << QStringList{"checking:0:0"} << false;
    QTest::newRow("width reads as length") << QByteArray("Width_Err") << QStringList{"error:Length"} << true;
    QTest::newRow("length") << QByteArray("Length") << QStringList{"error:Length"} << true;
    QTest::newRow("x motor") << QByteArray("X_Motor") << QStringList{"error:X_Motor"} << true;
    QTest::newRow("side sensors") << QByteArray("L&R_Sensor") << QStringList{"error:L&R_Sensor"} << true;
    QTest::newRow("x limit") << QByteArray("X_PLimit") << QStringList{"error:X_PLimit"} << true;
    QTest::newRow("marks not found is unknown") << QByteArray("Scan_Mrk_Err") << QStringList{} << false;
    QTest::newRow("unlisted word") << QByteArray("Belt") << QStringList{} << false;
}

void TestT8Adapter::paperErrorsAskForAlarmAtOnce()
{
    QFETCH(QByteArray, word);
    QFETCH(QStringList, events);
    QFETCH(bool, asksAlarm);
    m_peer->setAutoAnswer(false);
    QCOMPARE(eventsFor({"SSSPAPERERR:" + word + ";"}), events);
    // Sent before the sentinel was even read, so it has arrived by now if it was sent.
    m_adapter->getFirmwareVersion();
    QVERIFY(m_peer->waitForCommands(asksAlarm ? 2 : 1));
    QCOMPARE(m_peer->commands().first(), asksAlarm ? QByteArray("SSSGETALARMIFO;") : QByteArray("SSSGETVER;"));
}

void TestT8Adapter::refusesPacketAfterThirdRefusal()
{
    const QByteArray packet = AsciiPeer::packetFor("IN;PD1,2;");
    connect(m_adapter.get(), &DeviceAdapterT8::sig_reSendCuttData, this,
            [this, packet] { m_adapter->sendDataProcess(packet, false); });
    m_peer->setPacketReplies({"0800;", "0800;", "0800;"});
    m_adapter->sendDataProcess(packet, false);
    QVERIFY(waitForEvent(QStringLiteral("ack:0")));
    QCOMPARE(m_events.mid(0, 3), (QStringList{"resend", "resend", "ack:0"}));
    QCOMPARE(m_peer->packets().size(), 3);
    QCOMPARE(m_peer->packets().last(), QByteArray("IN;PD1,2;"));
    QCOMPARE(m_peer->badPackets(), 0);
}

void TestT8Adapter::nextJobStartsWithFreshRefusalCount()
{
    const QByteArray packet = AsciiPeer::packetFor("PD9,9;");
    connect(m_adapter.get(), &DeviceAdapterT8::sig_reSendCuttData, this,
            [this, packet] { m_adapter->sendDataProcess(packet, false); });
    m_peer->setPacketReplies({"0800;", "0800;", "0800;"});
    m_adapter->sendDataProcess(packet, false);
    QVERIFY(waitForEvent(QStringLiteral("ack:0")));
    m_events.clear();
    m_peer->setPacketReplies({"0800;"});
    m_adapter->sendDataProcess(packet, false);
    QVERIFY(waitForEvent(QStringLiteral("ack:1")));
    QCOMPARE(m_events, (QStringList{"resend", "ack:1"}));
}

void TestT8Adapter::otherRepliesDoNotStopReplyWatch()
{
    m_peer->setAcknowledge(false);
    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD1,1;"), false);
    QVERIFY(m_peer->waitForPackets(1));
    m_peer->sendRate(12);
    QVERIFY(waitForEvent(QStringLiteral("status:4:0")));
    QCOMPARE(m_events, (QStringList{"rate:12:0", "status:4:0"}));
}

void TestT8Adapter::replyWatchCoversEveryPacket_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    // The silence must end the job once, whatever packet it follows.
    QTest::newRow("silent after an acknowledgement") << QList<QByteArray>{"0100;"};
    QTest::newRow("silent after a refusal") << QList<QByteArray>{"0800;"};
}

void TestT8Adapter::replyWatchCoversEveryPacket()
{
    QFETCH(QList<QByteArray>, replies);
    QCOMPARE(silenceAfterReplies(m_adapter.get(), m_peer.get(), replies, 10 * m_fast.replyTimeout),
             QStringLiteral("%1 packets, 4:0").arg(replies.size() + 1));
}

void TestT8Adapter::unterminatedFloodIsBounded()
{
    int held = 0;
    QCOMPARE(eventsAfterFlood(m_peer.get(), m_manager.get(), m_adapter.get(), &m_events, &held), QStringList{"ack:1"});
    QVERIFY(held <= 2 * AsciiReplyReader::kMaxReply);
    // An overlong frame keeps only its end: a marker at its front cannot be a reply.
    QCOMPARE(eventsFor(pieces("SSSGETSN:" + QByteArray(10000, 'x') + ";")), QStringList{});
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT8Adapter::completesPassShareAfterQuietInterval()
{
    m_adapter->setCutCount(2);
    m_adapter->setProgressBarValue(1);
    m_peer->sendRate(47);
    QVERIFY(waitForEvent(QStringLiteral("rate:50:1")));
    QCOMPARE(m_events, (QStringList{"rate:47:0", "rate:50:1"}));
}

void TestT8Adapter::completesJobToHundredAfterLastPass()
{
    m_adapter->setCutCount(2);
    m_adapter->setProgressBarValue(2);
    m_peer->sendRate(96);
    QVERIFY(waitForEvent(QStringLiteral("rate:100:0")));
    QCOMPARE(m_events, (QStringList{"rate:96:0", "rate:100:0"}));
    QVERIFY(!m_adapter->isRateCompletionPending());
}

void TestT8Adapter::schedulesNoCompletionOutsideFivePoints()
{
    m_adapter->setCutCount(2);
    m_adapter->setProgressBarValue(1);
    QCOMPARE(eventsFor({"SSSRATE:44;"}), QStringList{"rate:44:0"});
    QVERIFY(!m_adapter->isRateCompletionPending());
    QCOMPARE(eventsFor({"SSSRATE:50;"}), QStringList{"rate:50:0"});
    QVERIFY(!m_adapter->isRateCompletionPending());
    QCOMPARE(eventsFor({"SSSRATE:100;"}), QStringList{"rate:100:0"});
    QVERIFY(!m_adapter->isRateCompletionPending());
}

FERROW_TEST_MAIN(TestT8Adapter)
#include "tst_t8adapter.moc"
