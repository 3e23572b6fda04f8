#include "adaptertesthelpers.h"
#include "cutreportcontext.h"
#include "deviceadaptert7.h"
#include "testmain.h"
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

using namespace Kalvo;
using namespace AdapterTest;

namespace {

// Stands in for the program's device manager: the link plus the two signals
// that end a language-pack upload.
class LangDeviceManager : public KLDeviceManagerBase
{
    Q_OBJECT
signals:
    void sig_closeLangUpdate();
    void sig_closeFromDisconnect();
};

QString point(const QPointF& p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString points(const QVector<QPointF>& list)
{
    QStringList out;
    for (const QPointF& p : list)
        out << point(p);
    return out.join(QString());
}

QString map(const QMap<QString, int>& values)
{
    QStringList out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out << it.key() + QLatin1Char('=') + QString::number(it.value());
    return out.join(QLatin1Char(','));
}

}

using Action = std::function<bool(DeviceAdapterT7*)>;
Q_DECLARE_METATYPE(Action)

// The T7 adapter against a T7 machine peer on a pseudo-terminal.
class TestT7Adapter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void requestsSendTheirWords_data();
    void requestsSendTheirWords();
    void requestsWithoutManagerSendNothing();
    void serialQueryWaitsAndNeedsConnectedMachine();
    void cancelUpgradeSendsRawBytes();

    void repliesBecomeSignals_data();
    void repliesBecomeSignals();
    void frameSplitAcrossReadsIsHandledOnce();
    void garbageAndBrokenFramesNeverStopTheReader();
    void ignoresBytesWhileAnotherFamilyIsCurrent();
    void randomRepliesNeverBreakTheReader();
    void queriesAnsweredByMachine();

    void refusesPacketAfterThirdRefusal();
    void nextJobStartsWithFreshRefusalCount();
    void unansweredPacketReportsFault();
    void lateAnswersOfAFailedJobAreDropped();
    void replyWatchCoversEveryPacket_data();
    void replyWatchCoversEveryPacket();
    void onlyRepliesStopReplyWatch_data();
    void onlyRepliesStopReplyWatch();
    void unterminatedFloodIsBounded();
    void overlongFramesKeepOnlyTheirEnd_data();
    void overlongFramesKeepOnlyTheirEnd();

    void completesPassShareAfterQuietInterval();
    void schedulesNoCompletionOutsideFivePoints_data();
    void schedulesNoCompletionOutsideFivePoints();
    void completesJobToHundredAfterLastPass();
    void pauseAndNewReportCancelCompletion();

    void paperErrorsBecomeSignals_data();
    void paperErrorsBecomeSignals();
    void alarmIsAskedAtUnloadOnce();

    void scanReportsMeasuredAndNominalMarks();
    void scanReplyVariants_data();
    void scanReplyVariants();
    void rejectedScanDoesNotHoldBackLaterFrames();
    void failedScanReportsStatusTwo();

    void languagePackGoesOutInAcknowledgedChunks();
    void emptyPackSendsOnlyHeader();
    void packPathMustHoldBin_data();
    void packPathMustHoldBin();
    void upgradeStatusReplies_data();
    void upgradeStatusReplies();
    void unterminatedFailureIsReadAfterQuietMoment();
    void endingUploadLeavesCutAcknowledgements_data();
    void endingUploadLeavesCutAcknowledgements();
    void unopenablePackIsReportedAsFailure();
    void newUploadReplacesRunningOne();

private:
    // Sends bytes from the machine, then a sentinel serial number, and
    // returns the events recorded before the sentinel.
    QStringList eventsFor(const QList<QByteArray>& chunks);
    bool waitForEvent(const QString& event, int timeoutMs = 3000);
    QString makePack(int size, const QString& name = QStringLiteral("lang.bin"));

    QStringList m_events;
    AsciiTimings m_fast;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AsciiPeer> m_peer;
    std::unique_ptr<LangDeviceManager> m_manager;
    std::unique_ptr<DeviceAdapterT7> m_adapter;
};

void TestT7Adapter::init()
{
    m_events.clear();
    setCurrentMachine(kT7);
    m_dir.reset(new QTemporaryDir);
    m_peer.reset(new AsciiPeer(AsciiPeer::T7));
    QVERIFY(m_peer->open());
    m_manager.reset(new LangDeviceManager);
    m_adapter.reset(new DeviceAdapterT7(m_manager.get()));
    m_fast = fastTimings();
    m_fast.upgradeSettle = 300;
    m_adapter->setTimings(m_fast);

    DeviceAdapterT7* a = m_adapter.get();
    logSharedSignals(a, this, &m_events);
    auto log = [this](const QString& e) { m_events << e; };
    connect(a, &DeviceAdapterT7::sig_transportLcd, this, [log](QMap<QString, int> m) { log("lcd:" + map(m)); });
    connect(a, &DeviceAdapterT7::sig_responseStartCut, this, [log] { log("start"); });
    connect(a, &DeviceAdapterT7::sig_continueCutting, this, [log] { log("continue"); });
    connect(a, &DeviceAdapterT7::sig_scanSuccess, this,
            [log](QVector<QPointF> d, QVector<QPointF> s) { log("scan:" + points(d) + "/" + points(s)); });
    connect(a, &DeviceAdapterT7::sig_upgradeLangStatu, this, [log](bool s) { log(QStringLiteral("lang:%1").arg(s)); });
    connect(a, &DeviceAdapterT7::sig_requestNextChunk, this, [log] { log("chunk"); });
    connect(a, &DeviceAdapterT7::sig_cancelFinish, this, [log] { log("cancelFinish"); });
    connect(a, &DeviceAdapterT7::sig_unloadFinish, this, [log] { log("unloadFinish"); });
    connect(a, &DeviceAdapterT7::sig_machineOffest, this, [log](QMap<QString, int> m) { log("offset:" + map(m)); });
    connectToPeer(m_manager.get(), m_peer->portPath());
}

void TestT7Adapter::cleanup()
{
    m_adapter.reset();
    m_manager.reset();
    m_peer.reset();
    m_dir.reset();
}

QStringList TestT7Adapter::eventsFor(const QList<QByteArray>& chunks)
{
    return AdapterTest::eventsFor(m_peer.get(), m_manager.get(), &m_events, chunks);
}

bool TestT7Adapter::waitForEvent(const QString& event, int timeoutMs)
{
    return AdapterTest::waitForEvent(m_events, event, timeoutMs);
}

QString TestT7Adapter::makePack(int size, const QString& name)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(QRandomGenerator::global()->bounded(256));
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != size)
        return QString();
    return path;
}

void TestT7Adapter::requestsSendTheirWords_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("word");
    auto row = [](const char* name, Action a, const QByteArray& w) { QTest::newRow(name) << a << w; };
    row("firmware version", [](DeviceAdapterT7* a) { return a->getFirmwareVersion(); }, "SSSGETVER;");
    row("bluetooth version", [](DeviceAdapterT7* a) { return a->getBlueVersion(); }, "SSSGETBLUEVER");
    row("plate: length first, rounded up", [](DeviceAdapterT7* a) { return a->checkedPlate(30.2f, 45.0f); },
        "SSSSTART:45,31;");
    row("pressure", [](DeviceAdapterT7* a) { return a->setSP(120); }, "SP120;");
    row("mark offset, negative", [](DeviceAdapterT7* a) { return a->setOffest(-3, 7); },
        "SSSDDDSETXYMRKZEROPOSOFT:-3,7;");
    row("cut count", [](DeviceAdapterT7* a) { return a->setCutCount(2); }, "SSSDDDTOTALCUT:2;");
    row("mat type", [](DeviceAdapterT7* a) { return a->setCutTYP(1); }, "SSSDDDSETPPRTYP:1;");
    row("speeds", [](DeviceAdapterT7* a) { return a->setCutSpeed(50, 60); }, "SSSDDDSETXYAZSPDMM:50,60;");
    row("scan rectangle", [](DeviceAdapterT7* a) { return a->makstrXYWL(1, 2, 3, 4); },
        "SSSDDDMAKSTRXYWL:1,2,3,4;");
    row("lcd info ignores value", [](DeviceAdapterT7* a) { return a->checkedT7Lcd(MACHINE_GET_LCD_INFO, 9); },
        "SSSGETLCDSHOIFO;");
    row("lcd brightness", [](DeviceAdapterT7* a) { return a->checkedT7Lcd(MACHINE_SET_LCD_BRIGHTNESS, 4); },
        "SSSDDDLCDSHOBRT:4;");
    row("lcd language", [](DeviceAdapterT7* a) { return a->checkedT7Lcd(MACHINE_SET_LCD_LANGUAGE, 2); },
        "SSSDDDLCDSHOLUG:2;");
    row("cut replace type", [](DeviceAdapterT7* a) { return a->checkedT7Lcd(MACHINE_SET_CUT_REPLACE_TYPE, 1); },
        "SSSDDDCUTRPCTYP:1;");
    const QList<QPair<TYPE_COMMAND, QByteArray>> words = {
        {CMD_GET_SN, "SSSGETSN"}, {CMD_GET_VERSION, "SSSGETVER"}, {CMD_GET_BLUE_MAC, "SSSGETBLUEMAC"},
        {CMD_PAPER_EJECT, "SSSUPLOAD;"}, {CMD_CLEAR_USB_BUFFER, "SSSUSBCLRALLBUF"},
        {CMD_ALIGN_BLADE, "SSSAJTKNFTIP;"}, {CMD_GET_ALL, "SSSGETALL;"}, {CMD_LCD_RUN, "SSSLSHRUN;"},
        {CMD_LCD_PAUSE_PRESS, "SSSLSHPASBTNPRS"}, {CMD_LCD_PAUSE_REPLACE_PEN, "SSSLSHPASBTNRPCPEN"},
        {CMD_LCD_PAUSE_REPLACE_SCORER, "SSSLSHPASBTNRPCSCOR"}, {CMD_LCD_PAUSE_REPLACE_CUTTER, "SSSLSHPASBTNRPCCUT"},
        {CMD_LCD_IO_PRESS, "SSSLSHIOBTNPRS"}, {CMD_LCD_IO_LOAD, "SSSLSHIOBTNUPL"},
        {CMD_LCD_IO_MAKE_FINISHED, "SSSLSHIOBTNMAKFNS"}, {CMD_TOOL_TO_REPLACE_POSITION, "SSSCUTGTORPCPOS"},
        {CMD_GET_MARK_ZERO_OFFSET, "SSSGETXYMRKZEROPOSOFT;"},
    };
    for (const auto& w : words) {
        const TYPE_COMMAND command = w.first;
        QTest::addRow("command %d", int(command))
            << Action([command](DeviceAdapterT7* a) { return a->execCommand(command); }) << w.second;
    }
}

void TestT7Adapter::requestsSendTheirWords()
{
    QFETCH(Action, action);
    QFETCH(QByteArray, word);
    m_peer->setAutoAnswer(false);
    // Value 16 is not a T7 word: it sends an empty text, so the machine sees only the request after it.
    QVERIFY(m_adapter->execCommand(CMD_GET_BLUE_VERSION));
    QVERIFY(action(m_adapter.get()));
    QVERIFY(m_peer->waitForCommands(1));
    QCOMPARE(m_peer->commands().first(), word);
    QCOMPARE(m_peer->strayBytes(), 0);
}

void TestT7Adapter::requestsWithoutManagerSendNothing()
{
    DeviceAdapterT7 lone(nullptr);
    QVERIFY(!lone.getFirmwareVersion());
    QVERIFY(!lone.setSP(1));
    QVERIFY(!lone.setCutCount(3));
    QVERIFY(!lone.execCommand(CMD_GET_SN));
    QVERIFY(!lone.getBlueMacAddr());
    QVERIFY(!lone.cancelUpgrade());
    QVERIFY(!lone.makstrXYWL(0, 0, 100, 200));
    lone.upgradeLang(makePack(10));
    QVERIFY(!lone.isLangUpgrading());
    QVERIFY(lone.getSNNumber(false));
}

void TestT7Adapter::serialQueryWaitsAndNeedsConnectedMachine()
{
    m_peer->setAutoAnswer(false);
    QVERIFY(m_adapter->getSNNumber(true));
    QVERIFY(m_peer->waitForCommands(2));
    QCOMPARE(m_peer->commands(), (QList<QByteArray>{"SSSGETSN;", "SSSGETBLUEMAC;"}));

    m_peer->clear();
    setCurrentMachine(kT7, false);
    QVERIFY(m_adapter->getSNNumber(true));
    QVERIFY(!m_adapter->getBlueMacAddr());
    // Asked after both delayed steps were due, so it arrives last whatever they did.
    QTimer::singleShot(2 * m_fast.macDelay, this, [this] { m_adapter->getFirmwareVersion(); });
    QVERIFY(m_peer->waitForCommands(1));
    QCOMPARE(m_peer->commands(), QList<QByteArray>{"SSSGETVER;"});
}

void TestT7Adapter::cancelUpgradeSendsRawBytes()
{
    m_peer->setAutoAnswer(false);
    QVERIFY(m_adapter->cancelUpgrade());
    QVERIFY(m_peer->waitForCommands(1));
    QCOMPARE(m_peer->commands().first().toHex(), QByteArray("1f1116"));
}

void TestT7Adapter::repliesBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("events");
    auto row = [](const char* name, const QByteArray& r, const QStringList& e) { QTest::newRow(name) << r << e; };
    row("serial and rate in one read", "SSSGETSN:AB12;SSSRATE:40;", {"sn:AB12", "rate:40:0"});
    row("serial any case", "sssgetsn:abc;", {"sn:abc"});
    row("serial with Num is no serial", "SSSGETSN:Num1;", {});
    row("firmware after _V, letters chopped", "SSSGETVER:XY_V1.2.3b;", {"fw:1.2.3"});
    row("firmware without _V", "SSSGETVER:1.0.5a;", {"fw:1.0.5"});
    row("bluetooth version", "SSSGETBLUEVER:BT_V2.01;", {"blue:2.01"});
    row("bluetooth version missing", "SSSGETBLUEVER:none;", {"blue:"});
    row("mac", "SSSGETBLUEMAC:A1B2C3;", {"mac:A1:B2:C3"});
    row("alarm record", "Num04.AlarmInfo:Code:17;", {"machineError"});
    row("lcd with System prefix", "LCD:System:Brightness=3,Language=2;", {"lcd:Brightness=3,Language=2"});
    row("lcd skips broken pairs", "LCD:a=1,,b;", {"lcd:a=1"});
    row("accepted", "0100;", {"ack:1"});
    row("rate 0100 is progress", "SSSRATE:0100;", {"rate:100:0"});
    row("NUL before an acknowledgement", QByteArray("\0" "0100;", 6), {"ack:1"});
    row("line ends around an acknowledgement", "\r\n0100\r\n;", {"ack:1"});
    row("NUL before a refusal", QByteArray("\0" "0800;", 6), {"resend"});
    row("digits holding 0100 are noise", "301004;01000;10100;", {});
    row("digits holding 0800 are noise", "08001;908000;", {});
    row("NUL before a progress report", QByteArray("\0" "SSSRATE:7;", 11), {"rate:7:0"});
    row("rate 100 is progress", "SSSRATE:100;", {"rate:100:0"});
    row("rate not a number", "SSSRATE:abc;", {"rate:0:0"});
    row("rate without payload", "SSSRATE:;", {"rate:0:0"});
    row("rate without colon", "SSSRATE;", {});
    row("bluetooth version empty", "SSSGETBLUEVER:;", {"blue:"});
    row("start", "SSSSTART;", {"start"});
    row("cancel", "SSSCANCEL;", {"status:3:0"});
    row("cancel finished", "SSSCANCELFINISH;", {"cancelFinish"});
    row("unloaded", "SSSUPLOADFINISH;SSSUPLOAD;", {"unloadFinish", "unloadFinish"});
    row("continue", "SSSCONTINUE;", {"start"});
    row("pause toggles", "SSSPAUSE;SSSPAUSE;", {"pause", "continue"});
    row("mark zero offset", "MrkZroPOft:X = 12,Y=-5;", {"offset:X=12,Y=-5"});
    row("unknown frames dropped", "HELLO;;;", {});
}

void TestT7Adapter::repliesBecomeSignals()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, events);
    QCOMPARE(eventsFor({reply}), events);
}

void TestT7Adapter::frameSplitAcrossReadsIsHandledOnce()
{
    QCOMPARE(eventsFor({"SSSRA", "TE:1", "0;"}), QStringList{"rate:10:0"});
    QCOMPARE(eventsFor({"SSSGETSN:X;SSSGETV", "ER:a_V9.8;"}), (QStringList{"sn:X", "fw:9.8"}));
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT7Adapter::garbageAndBrokenFramesNeverStopTheReader()
{
    QByteArray noise(4000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(QRandomGenerator::global()->bounded(256));
    noise.replace(';', "");
    // Random bytes end in one frame here; what matters is that the reader keeps going.
    m_events.clear();
    m_peer->send(noise + ";" + ":::;SSSGETBLUEMAC:;SCNGRPPST:;UPGRADE;LCD:;=;Num04.AlarmInfo:");
    m_peer->send(";SSSRATE:12;");
    QVERIFY(waitForEvent(QStringLiteral("rate:12:0")));
    m_events.clear();
    QCOMPARE(eventsFor({"SSSRATE:13;"}), QStringList{"rate:13:0"});
}

void TestT7Adapter::ignoresBytesWhileAnotherFamilyIsCurrent()
{
    QSignalSpy reads(m_manager.get(), &KLDeviceManagerBase::sig_readData);
    setCurrentMachine(kT8);
    m_peer->send("SSSGETSN:T8;SSSRA");
    QVERIFY(reads.wait());
    setCurrentMachine(kT7);
    QCOMPARE(eventsFor({"TE:5;"}), QStringList{});   // the unbuffered "SSSRA" is gone
    QCOMPARE(eventsFor({"SSSRATE:5;"}), QStringList{"rate:5:0"});
}

void TestT7Adapter::randomRepliesNeverBreakTheReader()
{
    static const char* const tokens[] = {
        "SSSGETSN:", "SSSGETVER:", "SSSGETBLUEVER:", "Num04.AlarmInfo:", "SSSGETBLUEMAC:", "LCD:", "0100",
        "0800", "SSSPAPERERR:", "SSSRATE:", "SSSSTART;", "SSSPAUSE;", "SCNGRPPST:", "UPGRADE:", "0180",
        "MrkZroPOft", "OK", "=", ",", ":", ";", "_V", "System:", "P0-X0Y0-X=", "97", "-1", "\xff",
    };
    m_adapter->setCutCount(3);
    m_adapter->setProgressBarValue(2);
    feedRandomReplies(m_adapter.get(), tokens, 7);
    m_adapter->parseData(";");
    m_events.clear();
    m_adapter->parseData("SSSGETSN:AFTER;");
    QCOMPARE(m_events, QStringList{"sn:AFTER"});
}

void TestT7Adapter::queriesAnsweredByMachine()
{
    m_peer->setFirmwareText("T7_V2.3.4b");
    QVERIFY(m_adapter->getFirmwareVersion());
    QVERIFY(waitForEvent(QStringLiteral("fw:2.3.4")));
    QVERIFY(m_adapter->checkedT7Lcd(MACHINE_GET_LCD_INFO, 0));
    QVERIFY(waitForEvent(QStringLiteral("lcd:Brightness=3,Language=2")));
    QVERIFY(m_adapter->execCommand(CMD_GET_MARK_ZERO_OFFSET));
    QVERIFY(waitForEvent(QStringLiteral("offset:X=12,Y=-5")));
    QVERIFY(m_adapter->getSNNumber(true));
    QVERIFY(waitForEvent(QStringLiteral("mac:A1:B2:C3:D4:E5:F6")));
    QVERIFY(m_events.contains(QStringLiteral("sn:KLT7000000000001")));
}

void TestT7Adapter::refusesPacketAfterThirdRefusal()
{
    const QByteArray packet = AsciiPeer::packetFor("IN;PU0,0;PD100,100;");
    connect(m_adapter.get(), &DeviceAdapterT7::sig_reSendCuttData, this,
            [this, packet] { m_adapter->sendDataProcess(packet, false); });
    m_peer->setPacketReplies({"0800;", "0800;", "0800;"});
    m_adapter->sendDataProcess(packet, false);
    QVERIFY(waitForEvent(QStringLiteral("ack:0")));
    QCOMPARE(m_events, (QStringList{"resend", "resend", "ack:0"}));
    QCOMPARE(m_peer->packets(), (QList<QByteArray>() << "IN;PU0,0;PD100,100;" << "IN;PU0,0;PD100,100;"
                                                 << "IN;PU0,0;PD100,100;"));
    QCOMPARE(m_peer->badPackets(), 0);
    m_events.clear();
    // Until a packet is accepted, a further refusal fails at once; then "0100" resets.
    QCOMPARE(eventsFor({"0800;"}), QStringList{"ack:0"});
    QCOMPARE(eventsFor({"0100;"}), QStringList{"ack:1"});
    QCOMPARE(m_adapter->packetCounter(), 1);
}

void TestT7Adapter::nextJobStartsWithFreshRefusalCount()
{
    const QByteArray packet = AsciiPeer::packetFor("PD5,5;");
    const QMetaObject::Connection resend = connect(m_adapter.get(), &DeviceAdapterT7::sig_reSendCuttData, this,
                                                   [this, packet] { m_adapter->sendDataProcess(packet, false); });
    m_peer->setPacketReplies({"0800;", "0800;", "0800;"});
    m_adapter->sendDataProcess(packet, false);
    QVERIFY(waitForEvent(QStringLiteral("ack:0")));
    m_events.clear();

    // The same design cut again: its first packet is new, not a resend.
    m_peer->setPacketReplies({"0800;"});
    m_adapter->sendDataProcess(packet, false);
    QVERIFY(waitForEvent(QStringLiteral("ack:1")));
    QCOMPARE(m_events, (QStringList{"resend", "ack:1"}));

    // clearCache also forgets the count.
    disconnect(resend);
    m_events.clear();
    QCOMPARE(eventsFor({"0800;", "0800;", "0800;"}), (QStringList{"resend", "resend", "ack:0"}));
    m_adapter->clearCache();
    QCOMPARE(m_adapter->packetCounter(), 1);
    QCOMPARE(eventsFor({"0800;"}), QStringList{"resend"});
}

void TestT7Adapter::unansweredPacketReportsFault()
{
    m_peer->setAcknowledge(false);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterT7::sig_cuttingStatus);
    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD1,1;"), false);
    QVERIFY(status.wait(3000));
    QCOMPARE(status.takeFirst(), (QVariantList{4, 0}));
    QVERIFY(m_peer->waitForPackets(1));
    QTest::qWait(3 * m_fast.replyTimeout);
    QCOMPARE(status.count(), 0);   // reported once, the watch does not repeat
}

// An answer that comes after the job failed for want of it belongs to that
// job: it must not pass for the answer to the next job's first packet.
void TestT7Adapter::lateAnswersOfAFailedJobAreDropped()
{
    m_peer->setAcknowledge(false);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterT7::sig_cuttingStatus);
    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD1,1;"), false);
    QVERIFY(status.wait(3000));
    QCOMPARE(status.takeFirst(), (QVariantList{4, 0}));
    m_events.clear();
    QCOMPARE(eventsFor({"0100;", "0800;"}), QStringList{});
    QCOMPARE(eventsFor({"SSSRATE:7;"}), QStringList{"rate:7:0"});   // other replies still count
    // The next job's own answer is taken.
    m_peer->setAcknowledge(true);
    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD2,2;"), false);
    QVERIFY(waitForEvent(QStringLiteral("ack:1")));
    QCOMPARE(m_events.count(QStringLiteral("ack:1")), 1);
}

void TestT7Adapter::replyWatchCoversEveryPacket_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    // The silence must end the job once, whatever packet it follows.
    QTest::newRow("silent after an acknowledgement") << QList<QByteArray>{"0100;"};
    QTest::newRow("silent after two acknowledgements") << QList<QByteArray>{"0100;", "0100;"};
    QTest::newRow("silent after a refusal") << QList<QByteArray>{"0800;"};
}

void TestT7Adapter::replyWatchCoversEveryPacket()
{
    QFETCH(QList<QByteArray>, replies);
    QCOMPARE(silenceAfterReplies(m_adapter.get(), m_peer.get(), replies, 10 * m_fast.replyTimeout),
             QStringLiteral("%1 packets, 4:0").arg(replies.size() + 1));
}

void TestT7Adapter::onlyRepliesStopReplyWatch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stops");
    QByteArray noise(4000, '\0');
    QRandomGenerator random(58);
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char(random.bounded(256));
    QTest::newRow("progress report") << QByteArray("SSSRATE:3;") << true;
    QTest::newRow("pause") << QByteArray("SSSPAUSE;") << true;
    QTest::newRow("a query's answer") << QByteArray("SSSGETVER:T7_V2.3.4;") << false;
    QTest::newRow("random bytes") << noise << false;
    QTest::newRow("NUL") << QByteArray(1, '\0') << false;
    QTest::newRow("digit noise") << QByteArray("3010047;08001;0;") << false;
}

// A machine that answers is at work; noise on the line is no answer, and
// the packet still fails when nothing recognisable follows.
void TestT7Adapter::onlyRepliesStopReplyWatch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stops);
    m_peer->setAcknowledge(false);
    AsciiTimings timings = m_fast;
    timings.replyTimeout = 500;   // room for the bytes to arrive first on a busy machine
    m_adapter->setTimings(timings);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterT7::sig_cuttingStatus);
    QSignalSpy reads(m_manager.get(), &KLDeviceManagerBase::sig_readData);
    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD1,1;"), false);
    QVERIFY(m_peer->waitForPackets(1));
    m_peer->send(bytes);
    QVERIFY(reads.wait(3000));
    if (stops) {
        QVERIFY(!status.wait(3 * timings.replyTimeout));
    } else {
        QVERIFY(status.wait(3000));
        QCOMPARE(status.takeFirst(), (QVariantList{4, 0}));
    }
}

void TestT7Adapter::unterminatedFloodIsBounded()
{
    int held = 0;
    QCOMPARE(eventsAfterFlood(m_peer.get(), m_manager.get(), m_adapter.get(), &m_events, &held), QStringList{"ack:1"});
    QVERIFY(held <= 2 * AsciiReplyReader::kMaxReply);
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT7Adapter::overlongFramesKeepOnlyTheirEnd_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("events");
    const QByteArray noise(10000, 'x');
    QTest::newRow("marker at the end is read") << noise + "SSSRATE:12;" << QStringList{"rate:12:0"};
    QTest::newRow("marker at the front cannot be a reply") << "SSSGETSN:" + noise + ";" << QStringList{};
    QTest::newRow("language status in front of a flood") << "UPGRADE:" + noise << QStringList{};
}

void TestT7Adapter::overlongFramesKeepOnlyTheirEnd()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, events);
    QCOMPARE(eventsFor(pieces(reply)), events);
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT7Adapter::completesPassShareAfterQuietInterval()
{
    m_adapter->setTimings(AsciiTimings());   // the machine's real 600 ms
    QVERIFY(m_adapter->setCutCount(4));
    m_adapter->setProgressBarValue(2);
    QElapsedTimer clock;
    m_peer->sendRate(47);
    QVERIFY(waitForEvent(QStringLiteral("rate:47:0")));
    clock.start();
    QVERIFY(waitForEvent(QStringLiteral("rate:50:1"), 3000));
    QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_events, (QStringList{"rate:47:0", "rate:50:1"}));
    QVERIFY(!m_adapter->isRateCompletionPending());
}

void TestT7Adapter::schedulesNoCompletionOutsideFivePoints_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("rate");
    QTest::newRow("six below the share") << 4 << 2 << 44;
    QTest::newRow("at the share") << 4 << 2 << 50;
    QTest::newRow("above the share") << 4 << 2 << 53;
    QTest::newRow("no cut count") << 0 << 0 << 97;
    QTest::newRow("no pass yet") << 4 << 0 << 0;
    QTest::newRow("end reported") << 3 << 3 << 100;
}

void TestT7Adapter::schedulesNoCompletionOutsideFivePoints()
{
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(int, rate);
    m_adapter->setCutCount(count);
    m_adapter->setProgressBarValue(value);
    QCOMPARE(eventsFor({"SSSRATE:" + QByteArray::number(rate) + ";"}),
             QStringList{QStringLiteral("rate:%1:0").arg(rate)});
    QVERIFY(!m_adapter->isRateCompletionPending());
}

void TestT7Adapter::completesJobToHundredAfterLastPass()
{
    m_adapter->setCutCount(3);
    m_adapter->setProgressBarValue(3);
    m_peer->sendRate(96);
    QVERIFY(waitForEvent(QStringLiteral("rate:100:0")));
    QCOMPARE(m_events, (QStringList{"rate:96:0", "rate:100:0"}));
    QVERIFY(!m_adapter->isRateCompletionPending());
}

void TestT7Adapter::pauseAndNewReportCancelCompletion()
{
    AsciiTimings slow = m_fast;
    slow.rateCompletion = 5000;   // nothing here may complete on its own
    m_adapter->setTimings(slow);
    m_adapter->setCutCount(2);
    m_adapter->setProgressBarValue(1);
    QCOMPARE(eventsFor({"SSSRATE:47;"}).first(), QStringLiteral("rate:47:0"));
    QVERIFY(m_adapter->isRateCompletionPending());
    QCOMPARE(eventsFor({"SSSPAUSE;"}), QStringList{"pause"});
    QVERIFY(!m_adapter->isRateCompletionPending());

    eventsFor({"SSSPAUSE;SSSRATE:48;"});
    QVERIFY(m_adapter->isRateCompletionPending());
    QVERIFY(m_adapter->execCommand(CMD_LCD_PAUSE_REPLACE_PEN));
    QVERIFY(!m_adapter->isRateCompletionPending());

    eventsFor({"SSSRATE:49;"});
    m_adapter->clearCache();
    QVERIFY(!m_adapter->isRateCompletionPending());
}

void TestT7Adapter::paperErrorsBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("ok") << QByteArray("OK") << QStringList{"checking:1:0"};
    QTest::newRow("checking") << QByteArray("Checking") << QStringList{"checking:0:0"};
    QTest::newRow("length") << QByteArray("Length") << QStringList{"error:Length"};
    QTest::newRow("width reads as length") << QByteArray("Width_Err") << QStringList{"error:Length"};
    QTest::newRow("x motor") << QByteArray("X_Motor") << QStringList{"error:X_Motor"};
    QTest::newRow("y motor") << QByteArray("Y_Motor") << QStringList{"error:Y_Motor"};
    QTest::newRow("centre sensor") << QByteArray("M_Sensor") << QStringList{"error:M_Sensor"};
    QTest::newRow("side sensors") << QByteArray("L&R_Sensor") << QStringList{"error:L&R_Sensor"};
    QTest::newRow("x limit") << QByteArray("X_PLimit") << QStringList{"error:X_PLimit"};
    QTest::newRow("marks not found") << QByteArray("Scan_Mrk_Err") << QStringList{"status:2:0"};
    QTest::newRow("unlisted word") << QByteArray("Belt") << QStringList{};
}

void TestT7Adapter::paperErrorsBecomeSignals()
{
    QFETCH(QByteArray, word);
    QFETCH(QStringList, events);
    m_peer->setAutoAnswer(false);
    QCOMPARE(eventsFor({"SSSPAPERERR:" + word + ";"}), events);
    // The T7 machine is asked for its alarm record only at the unload reply.
    QCOMPARE(m_peer->commands(), QList<QByteArray>{});
}

void TestT7Adapter::alarmIsAskedAtUnloadOnce()
{
    CutReportContext::clear();
    m_peer->setAlarmText("Code:17,Axis:X");
    QCOMPARE(eventsFor({"SSSPAPERERR:Belt;"}), QStringList{});
    QVERIFY(m_adapter->isAlarmPending());
    m_peer->send("SSSUPLOADFINISH;");
    QVERIFY(waitForEvent(QStringLiteral("machineError")));
    QCOMPARE(m_events, (QStringList{"unloadFinish", "machineError"}));
    QCOMPARE(m_peer->commands(), QList<QByteArray>{"SSSGETALARMIFO;"});
    QCOMPARE(CutReportContext::toJson().value("alarm_Code").toString(), QStringLiteral("17"));
    m_events.clear();
    QCOMPARE(eventsFor({"SSSUPLOAD;"}), QStringList{"unloadFinish"});
    QCOMPARE(m_peer->commands().size(), 1);
}

void TestT7Adapter::scanReportsMeasuredAndNominalMarks()
{
    m_peer->setScanOffset(QPointF(10, 20));
    QVERIFY(m_adapter->makstrXYWL(0, 0, 100, 200));
    QVERIFY(waitForEvent(QStringLiteral("scan:(10,20)(110,20)(10,220)(110,220)/(0,0)(100,0)(0,200)(100,200)")));
}

void TestT7Adapter::scanReplyVariants_data()
{
    QTest::addColumn<bool>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("events");
    const QString nominal = QStringLiteral("/(5,6)(35,6)(5,46)(35,46)");
    QTest::newRow("spaces anywhere") << true
        << QByteArray("SCNGRPPST: P0-X0Y0-X= 1 , P0-Y0X0-Y=2,P1-X1Y0-X=3,P1-Y0X1-Y=4,P2-X0Y1-X=5,"
                      "P2-Y1X0-Y=6,P3-X1Y1-X=7,P3-Y1X1-Y= 8 ;")
        << QStringList{"scan:(1,2)(3,4)(5,6)(7,8)" + nominal};
    QTest::newRow("seven numbers rejected") << true
        << QByteArray("SCNGRPPST:P0-X0Y0-X=1,P0-Y0X0-Y=2,P1-X1Y0-X=3,P1-Y0X1-Y=4,P2-X0Y1-X=5,P2-Y1X0-Y=6,"
                      "P3-X1Y1-X=7;")
        << QStringList{};
    QTest::newRow("label without value moves numbers up") << true
        << QByteArray("SCNGRPPST:P0-X0Y0-X=,P0-Y0X0-Y=2,P1-X1Y0-X=3,P1-Y0X1-Y=4,P2-X0Y1-X=5,P2-Y1X0-Y=6,"
                      "P3-X1Y1-X=7,P3-Y1X1-Y=8,9;")
        << QStringList{"scan:(2,3)(4,5)(6,7)(8,9)" + nominal};
    QTest::newRow("before any request: origin") << false
        << QByteArray("SCNGRPPST:1,2,3,4,5,6,7,8;")
        << QStringList{"scan:(1,2)(3,4)(5,6)(7,8)/(0,0)(0,0)(0,0)(0,0)"};
}

void TestT7Adapter::scanReplyVariants()
{
    QFETCH(bool, request);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, events);
    m_peer->setAutoAnswer(false);
    if (request)
        QVERIFY(m_adapter->makstrXYWL(5, 6, 30, 40));
    QCOMPARE(eventsFor({reply}), events);
}

void TestT7Adapter::rejectedScanDoesNotHoldBackLaterFrames()
{
    m_peer->send("SCNGRPPST:1,2,3;0100;");
    QVERIFY(waitForEvent(QStringLiteral("ack:1")));
    QCOMPARE(m_events, QStringList{"ack:1"});
}

void TestT7Adapter::failedScanReportsStatusTwo()
{
    m_peer->setScanFails(true);
    QVERIFY(m_adapter->makstrXYWL(0, 0, 10, 10));
    QVERIFY(waitForEvent(QStringLiteral("status:2:0")));
    QVERIFY(!m_adapter->isAlarmPending());
}

void TestT7Adapter::languagePackGoesOutInAcknowledgedChunks()
{
    const QString path = makePack(40000);
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pack = file.readAll();

    m_adapter->upgradeLang(path);
    QVERIFY(m_adapter->isLangUpgrading());
    QVERIFY(waitForEvent(QStringLiteral("lang:1"), 5000));
    QVERIFY(m_peer->langComplete());
    QCOMPARE(m_peer->langHeader().toHex(), QByteArray("1f1414409c0000"));
    const QList<QByteArray> chunks = m_peer->langChunks();
    QCOMPARE(chunks.size(), 3);
    const int sizes[] = {16384, 16384, 7232};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(chunks.at(i).left(8).toHex(), QByteArray("4b414c5600400000"));
        QCOMPARE(chunks.at(i).size() - 8, sizes[i]);
    }
    QVERIFY(m_peer->langPack() == pack);
    QCOMPARE(m_events.count(QStringLiteral("chunk")), 3);
    QVERIFY(!m_events.contains(QStringLiteral("ack:1")));
    QTRY_VERIFY(m_adapter->langWorker() == nullptr);
    QVERIFY(!m_adapter->isLangUpgrading());
    // Cut data is acknowledged again.
    m_events.clear();
    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD1,1;"), false);
    QVERIFY(waitForEvent(QStringLiteral("ack:1")));
}

void TestT7Adapter::emptyPackSendsOnlyHeader()
{
    const QString path = makePack(0);
    m_adapter->upgradeLang(path);
    QVERIFY(waitForEvent(QStringLiteral("lang:1")));
    QCOMPARE(m_peer->langHeader().toHex(), QByteArray("1f141400000000"));
    QVERIFY(m_peer->langChunks().isEmpty());
    QTRY_VERIFY(m_adapter->langWorker() == nullptr);
    QVERIFY(!m_adapter->isLangUpgrading());
}

void TestT7Adapter::packPathMustHoldBin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bin") << "pack.bin" << true;
    QTest::newRow("bin inside the name") << "pack.bin.tmp" << true;
    QTest::newRow("upper case") << "pack.BIN" << false;
    QTest::newRow("other type") << "pack.zip" << false;
}

void TestT7Adapter::packPathMustHoldBin()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString path = m_dir->filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    m_adapter->upgradeLang(path);
    QCOMPARE(m_adapter->isLangUpgrading(), accepted);
    if (accepted) {
        QVERIFY(waitForEvent(QStringLiteral("lang:1")));
        QCOMPARE(m_peer->langPack(), QByteArray("0123456789"));
    }
    QTRY_VERIFY(m_adapter->langWorker() == nullptr);
}

void TestT7Adapter::upgradeStatusReplies_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("ok without terminator") << QList<QByteArray>{"UPGRADE:OK"} << QStringList{"lang:1"};
    QTest::newRow("ok split across reads") << QList<QByteArray>{"UPGRADE:O", "K;"} << QStringList{"lang:1"};
    QTest::newRow("error") << QList<QByteArray>{"UPGRADE:ERR;"} << QStringList{"lang:0"};
    QTest::newRow("0180") << QList<QByteArray>{"E0180;"} << QStringList{"lang:0"};
    QTest::newRow("after other frames") << QList<QByteArray>{"SSSRATE:3;UPGRADE:OK"}
                                        << QStringList{"rate:3:0", "lang:1"};
}

void TestT7Adapter::upgradeStatusReplies()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, events);
    QCOMPARE(eventsFor(chunks), events);
}

void TestT7Adapter::unterminatedFailureIsReadAfterQuietMoment()
{
    m_peer->send("UPGRADE:ERR");
    QVERIFY(waitForEvent(QStringLiteral("lang:0")));
    QCOMPARE(m_events, QStringList{"lang:0"});
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT7Adapter::endingUploadLeavesCutAcknowledgements_data()
{
    QTest::addColumn<bool>("linkDrop");
    QTest::newRow("stopped") << false;
    QTest::newRow("link dropped") << true;
}

void TestT7Adapter::endingUploadLeavesCutAcknowledgements()
{
    QFETCH(bool, linkDrop);
    m_peer->setLangAcknowledge(false);
    m_adapter->upgradeLang(makePack(40000));
    QTRY_COMPARE(m_peer->langChunks().size(), 1);
    QVERIFY(m_adapter->isLangUpgrading());
    if (linkDrop)
        emit m_manager->sig_closeFromDisconnect();
    else
        emit m_manager->sig_closeLangUpdate();
    QTRY_VERIFY(!m_adapter->isLangUpgrading());
    QTRY_VERIFY(m_adapter->langWorker() == nullptr);

    m_adapter->sendDataProcess(AsciiPeer::packetFor("PD2,2;"), false);
    QVERIFY(waitForEvent(QStringLiteral("ack:1")));
    QVERIFY(!m_events.contains(QStringLiteral("chunk")));
    QCOMPARE(m_peer->langChunks().size(), 1);
}

void TestT7Adapter::unopenablePackIsReportedAsFailure()
{
    m_adapter->upgradeLang(m_dir->filePath(QStringLiteral("missing.bin")));
    QVERIFY(waitForEvent(QStringLiteral("lang:0")));
    QTRY_VERIFY(!m_adapter->isLangUpgrading());
    QTRY_VERIFY(m_adapter->langWorker() == nullptr);
    m_events.clear();
    QCOMPARE(eventsFor({"0100;"}), QStringList{"ack:1"});
    QVERIFY(m_peer->langHeader().isEmpty());
}

void TestT7Adapter::newUploadReplacesRunningOne()
{
    m_peer->setLangAcknowledge(false);
    m_adapter->upgradeLang(makePack(40000, QStringLiteral("first.bin")));
    QTRY_COMPARE(m_peer->langChunks().size(), 1);
    LangUpgradeWorker* first = m_adapter->langWorker();

    m_peer->setLangAcknowledge(true);
    const QString second = makePack(20000, QStringLiteral("second.bin"));
    QFile file(second);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_adapter->upgradeLang(second);
    QVERIFY(m_adapter->langWorker() != first);
    QVERIFY(waitForEvent(QStringLiteral("lang:1"), 5000));
    QCOMPARE(m_peer->langSize(), 20000u);
    QVERIFY(m_peer->langPack() == file.readAll());
    QTRY_VERIFY(m_adapter->langWorker() == nullptr);
    QVERIFY(!m_adapter->isLangUpgrading());
}

FERROW_TEST_MAIN(TestT7Adapter)
#include "tst_t7adapter.moc"
