#include "adaptertesthelpers.h"
#include "cutreportcontext.h"
#include "deviceadaptert6.h"
#include "kldevicemanagerbase.h"
#include "qaesencryption.h"
#include "t6peer.h"
#include "testmain.h"
#include <QSignalSpy>
#include <functional>
#include <memory>

using namespace Kalvo;

namespace {
enum Request {
    SnTrue, SnFalse, SerialWrite, FeedPaper300, Pressure300, Radius300, Head258, BladeAB,
    Ejection, Pause, ToolType, FirmwareVersion
};

QByteArray reply(const char* hex)
{
    return QByteArray::fromHex(hex);
}
}
Q_DECLARE_METATYPE(Request)

using FrameSender = std::function<bool(DeviceAdapterT6*)>;
Q_DECLARE_METATYPE(FrameSender)

// The adapter against a T6 machine peer on a pseudo-terminal.
class TestT6Adapter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void commandFramesHaveFixedLengths();
    void commandsCarryTheirArguments_data();
    void commandsCarryTheirArguments();
    void bladeCodeThatDoesNotFitSendsNothing();
    void blueVersionIsNotAsked();
    void statusPollStaysQuietWhileFileIsSent();
    void machineStatusGoesOutAfterTheNextRequest();
    void requestsWithoutManagerSendNothing();
    void fileHeaderAndChunkLayouts();
    void framesMatchKnownAnswers_data();
    void framesMatchKnownAnswers();
    void cutFileReachesMachineFrameByFrame();
    void clearedPeerForgetsTheLastFile();
    void noiseAfterAcknowledgementSwallowsNoLaterOne();
    void unacknowledgedFrameIsResentThreeTimesThenFails();
    void acknowledgementResetsResendCount();
    void rejectedPacketEndsCut();

    void readerHandlesTwoFramesInOneChunk();
    void readerWaitsForFrameSplitOverChunks();
    void readerDropsNoiseAndBadTerminator();
    void readerDropsLengthsThatAreNotWholeBlocks();
    void readerResynchronisesAtOnceAfterBadHeader_data();
    void readerResynchronisesAtOnceAfterBadHeader();
    void buildingCommandDiscardsHalfReply();
    void upgradeByteWithoutUpgradeChangesNothing();

    void repliesBecomeSignals_data();
    void repliesBecomeSignals();
    void shortRepliesReadMissingBytesAsZero();
    void failedFeedAnswerCancelsFeed();

private:
    QByteArray nextCommand();

    int m_taken = 0;   // commands already looked at by nextCommand()
    std::unique_ptr<T6Peer> m_peer;
    std::unique_ptr<KLDeviceManagerBase> m_manager;
    std::unique_ptr<DeviceAdapterT6> m_adapter;
};

void TestT6Adapter::init()
{
    m_taken = 0;
    m_peer.reset(new T6Peer);
    QVERIFY(m_peer->open());
    m_manager.reset(new KLDeviceManagerBase);
    m_adapter.reset(new DeviceAdapterT6(m_manager.get()));
    AdapterTest::connectToPeer(m_manager.get(), m_peer->portPath());
}

void TestT6Adapter::cleanup()
{
    m_adapter.reset();
    m_manager.reset();
    m_peer.reset();
}

QByteArray TestT6Adapter::nextCommand()
{
    if (!QTest::qWaitFor([this] { return m_peer->commands().size() > m_taken; }, 3000))
        return QByteArray();
    return m_taken < m_peer->commands().size() ? m_peer->commands().at(m_taken++) : QByteArray();
}

void TestT6Adapter::commandFramesHaveFixedLengths()
{
    m_peer->setAutoAnswer(false);
    QVERIFY(m_adapter->getSNNumber(false));
    QVERIFY(m_adapter->writeSerialNumber("KLT6-0123456789"));
    m_adapter->setFileSending();
    QVERIFY(m_adapter->sendCuttingData(m_adapter->buildFileDataFrame(QByteArray(41, 'x'), 2)));
    QVERIFY(m_peer->waitForFrames(3));
    QCOMPARE(m_peer->frames().at(0).size(), 22);
    QCOMPARE(m_peer->frames().at(1).size(), 38);
    QCOMPARE(m_peer->frames().at(2).size(), 54);
    for (const QByteArray& frame : m_peer->frames()) {
        QVERIFY(frame.startsWith(QByteArray::fromHex("5aa5")));
        QVERIFY(frame.endsWith("\r\n"));
        QCOMPARE(quint8(frame.at(2)) + 256 * quint8(frame.at(3)), frame.size() - 6);
    }
    QCOMPARE(m_peer->badChecks(), 0);
}

void TestT6Adapter::commandsCarryTheirArguments_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QByteArray>("block");
    QTest::newRow("serial number, true") << SnTrue << reply("aa00790000");
    QTest::newRow("serial number, false") << SnFalse << reply("aa00790000");
    QTest::newRow("serial write keeps 15 of 20 bytes") << SerialWrite
                                                       << reply("bb00790f00") + QByteArray("ABCDEFGHIJKLMNO");
    QTest::newRow("paper length big-endian") << FeedPaper300 << reply("bb00590200012c");
    QTest::newRow("pressure little-endian") << Pressure300 << reply("bb001102002c01");
    QTest::newRow("radius big-endian") << Radius300 << reply("bb00560200012c");
    QTest::newRow("head low byte") << Head258 << reply("bb0048010002");
    QTest::newRow("blade code right-aligned") << BladeAB << reply("bb0053040000004142");
    QTest::newRow("ejection as listed") << Ejection << reply("bb00660002");
    QTest::newRow("pause as listed") << Pause << reply("bb00630200");
    QTest::newRow("tool type") << ToolType << reply("bb0052010002");
    QTest::newRow("firmware version") << FirmwareVersion << reply("aa007a0000");
}

void TestT6Adapter::commandsCarryTheirArguments()
{
    QFETCH(Request, request);
    QFETCH(QByteArray, block);
    m_peer->setAutoAnswer(false);
    bool sent = false;
    switch (request) {
    case SnTrue: sent = m_adapter->getSNNumber(true); break;
    case SnFalse: sent = m_adapter->getSNNumber(false); break;
    case SerialWrite: sent = m_adapter->writeSerialNumber("ABCDEFGHIJKLMNOPQRST"); break;
    case FeedPaper300: sent = m_adapter->requestReadyFeedPaper(300); break;
    case Pressure300: sent = m_adapter->setCuttingToolPressure(300); break;
    case Radius300: sent = m_adapter->setEccentricToolRadius(300); break;
    case Head258: sent = m_adapter->setCuttingHead(258); break;
    case BladeAB: sent = m_adapter->setBladeCode(QStringLiteral("AB")); break;
    case Ejection: sent = m_adapter->requestPaperEjection(); break;
    case Pause: sent = m_adapter->requestReadyCutPause(); break;
    case ToolType: sent = m_adapter->setCuttingToolType(2); break;
    case FirmwareVersion: sent = m_adapter->getFirmwareVersion(); break;
    }
    QVERIFY(sent);
    QCOMPARE(nextCommand().toHex(), block.toHex());
    QCOMPARE(m_peer->badChecks(), 0);
}

void TestT6Adapter::bladeCodeThatDoesNotFitSendsNothing()
{
    m_peer->setAutoAnswer(false);
    QVERIFY(m_adapter->setBladeCode(QStringLiteral("ABCDE")));
    QVERIFY(m_adapter->setBladeCode(QString()));
    QVERIFY(m_adapter->checkBladeCode());
    // The first thing the machine sees is the query sent after both.
    QCOMPARE(nextCommand().toHex(), reply("aa00530000").toHex());
}

void TestT6Adapter::blueVersionIsNotAsked()
{
    m_peer->setAutoAnswer(false);
    QVERIFY(!m_adapter->getBlueVersion());
    QVERIFY(m_adapter->readCalibraStatus());
    QCOMPARE(nextCommand().toHex(), reply("aa00460000").toHex());
}

void TestT6Adapter::statusPollStaysQuietWhileFileIsSent()
{
    m_peer->setAutoAnswer(false);
    m_adapter->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 10);
    QVERIFY(m_adapter->isFileSending());
    QVERIFY(m_adapter->readDeviceStatus());
    m_adapter->clearFileSending();
    QVERIFY(m_adapter->readDeviceStatus());
    QVERIFY(m_adapter->readEccentricToolRadius());
    QCOMPARE(nextCommand().toHex(), reply("aa00490000").toHex());
    QCOMPARE(nextCommand().toHex(), reply("aa00560000").toHex());
}

void TestT6Adapter::machineStatusGoesOutAfterTheNextRequest()
{
    m_peer->setAutoAnswer(false);
    QVERIFY(m_adapter->getMachineStatus());
    QCOMPARE(m_adapter->requestStep(), 3);
    QVERIFY(m_adapter->requestReadyCut());
    QCOMPARE(nextCommand().toHex(), reply("bb00610000").toHex());
    QCOMPARE(nextCommand().toHex(), reply("aa00200000").toHex());
}

void TestT6Adapter::requestsWithoutManagerSendNothing()
{
    DeviceAdapterT6 orphan(nullptr);
    CutReportContext::clear();
    QVERIFY(!orphan.getSNNumber(false));
    QVERIFY(!orphan.readDeviceStatus());
    QVERIFY(!orphan.cancelUpgrade());
    QVERIFY(!orphan.requestReadyFeedPaper(420));
    QCOMPARE(CutReportContext::toJson().value("cut_length").toInt(), 420);
    QCOMPARE(CutReportContext::toJson().value("cut_width").toInt(), 0);
    // The acknowledgement watch runs all the same.
    orphan.setAckTimeout(20);
    QSignalSpy resend(&orphan, &DeviceAdapterT6::sig_reSendCuttData);
    QVERIFY(!orphan.sendCuttingData(QByteArray("frame")));
    QVERIFY(resend.wait(2000));
}

void TestT6Adapter::fileHeaderAndChunkLayouts()
{
    const QByteArray header = m_adapter->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 1234);
    QCOMPARE(header.size(), 38);   // 32 enciphered bytes
    const QByteArray plain = QAESEncryption::RemovePadding(m_adapter->decrypt(header.mid(4, 32)));
    QCOMPARE(plain.size(), 26);
    QCOMPARE(plain.left(9).toHex(), reply("cc01301400d2040000").toHex());
    QCOMPARE(plain.mid(9, 16), QByteArray("Ferrow_CUT_FILE_"));
    quint8 sum = 0;
    for (int i = 0; i < 25; ++i)
        sum = quint8(sum + quint8(plain.at(i)));
    QCOMPARE(quint8(plain.at(25)), sum);

    const QByteArray data = m_adapter->buildFileDataFrame(QByteArray(41, 'k'), 258);
    QCOMPARE(data.size(), 54);
    const QByteArray packet = QAESEncryption::RemovePadding(m_adapter->decrypt(data.mid(4, 48)));
    QCOMPARE(packet.size(), 47);
    QCOMPARE(packet.left(5).toHex(), reply("cc02302900").toHex());   // index 258 -> its low byte
}

// Frames as the machine must receive them, worked out independently (SHA-256
// check, AES-128-ECB with PKCS7 under the default frame key) byte for byte.
void TestT6Adapter::framesMatchKnownAnswers_data()
{
    QTest::addColumn<FrameSender>("send");
    QTest::addColumn<QByteArray>("frame");
    auto row = [](const char* name, FrameSender s, const char* hex) {
        QTest::newRow(name) << s << QByteArray::fromHex(hex);
    };
    row("serial number query", [](DeviceAdapterT6* a) { return a->getSNNumber(false); },
        "5aa51000e118f437b7e9a7c956332f2fb39b72240d0a");
    row("pressure 300, low byte first", [](DeviceAdapterT6* a) { return a->setCuttingToolPressure(300); },
        "5aa51000c1bca37a68e5b727b48b2cefcec7e11a0d0a");
    row("serial number write, 15 bytes", [](DeviceAdapterT6* a) { return a->writeSerialNumber("ABCDEFGHIJKLMNOPQRST"); },
        "5aa520007e6ab222f72ea731e75b26cfacdedfa0ecf7c0a654ac41925907031afc9ba03d0d0a");
    row("file header, 1234 bytes",
        [](DeviceAdapterT6* a) { return a->sendCuttingData(a->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 1234)); },
        "5aa52000e7dc7c1427846aefdd7941cef06204003c043a9665fadeccc4ae5c00e3dd171e0d0a");
    row("data chunk, index 2",
        [](DeviceAdapterT6* a) { return a->sendCuttingData(a->buildFileDataFrame("PU0,0;PD400,400;", 2)); },
        "5aa520004a4dcf2b9f07eba840a0e22b7bcbf08b393d5022f64e60b04b6de1a361aad0a10d0a");
    row("last chunk, index 0", [](DeviceAdapterT6* a) { return a->sendCuttingData(a->buildFileDataFrame("PU;", 0)); },
        "5aa510007cca02ddd3f2d04921da33c5c78cec740d0a");
}

void TestT6Adapter::framesMatchKnownAnswers()
{
    QFETCH(FrameSender, send);
    QFETCH(QByteArray, frame);
    m_peer->setAutoAnswer(false);
    m_peer->setAcknowledge(false);
    QVERIFY(send(m_adapter.get()));
    QVERIFY(m_peer->waitForFrames(1));
    QCOMPARE(m_peer->frames().first().toHex(), frame.toHex());
}

void TestT6Adapter::cutFileReachesMachineFrameByFrame()
{
    QByteArray text;
    for (int i = 0; i < 60; ++i)
        text += "PU" + QByteArray::number(i * 40) + "," + QByteArray::number(i * 3) + ";";
    QList<QByteArray> frames {m_adapter->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), text.size())};
    const int chunks = (text.size() + 199) / 200;
    for (int i = 0; i < chunks; ++i)
        frames << m_adapter->buildFileDataFrame(text.mid(i * 200, 200), i + 1 == chunks ? 0 : i + 2);
    QSignalSpy accepted(m_adapter.get(), &DeviceAdapterT6::sig_sendCuttingDataSuccess);
    for (int i = 0; i < frames.size(); ++i) {
        QVERIFY(m_adapter->sendCuttingData(frames.at(i)));
        QTRY_COMPARE(accepted.count(), i + 1);
        QCOMPARE(accepted.last().at(0).toBool(), true);
    }
    QVERIFY(m_peer->cutFileComplete());
    QCOMPARE(m_peer->cutFileName(), QStringLiteral("Ferrow_CUT_FILE_"));
    QCOMPARE(int(m_peer->cutFileSize()), text.size());
    QCOMPARE(m_peer->cutFile(), text);
    QCOMPARE(m_peer->badSums(), 0);
    QCOMPARE(m_adapter->requestStep(), 27);
}

// A peer cleared between two jobs holds nothing of the first one's file.
void TestT6Adapter::clearedPeerForgetsTheLastFile()
{
    QSignalSpy accepted(m_adapter.get(), &DeviceAdapterT6::sig_sendCuttingDataSuccess);
    QVERIFY(m_adapter->sendCuttingData(m_adapter->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 6)));
    QTRY_COMPARE(accepted.count(), 1);
    QVERIFY(m_adapter->sendCuttingData(m_adapter->buildFileDataFrame("PU1,1;", 0)));
    QTRY_COMPARE(accepted.count(), 2);
    QVERIFY(m_peer->cutFileComplete());
    m_peer->clear();
    QVERIFY(!m_peer->cutFileComplete());
    QVERIFY(m_peer->cutFile().isEmpty());
    QCOMPARE(int(m_peer->cutFileSize()), 0);
    QVERIFY(m_peer->cutFileName().isEmpty());
}

// Line noise that looks like the header of a huge frame, right after an
// acknowledgement: the next packet's acknowledgement is still read, at once.
void TestT6Adapter::noiseAfterAcknowledgementSwallowsNoLaterOne()
{
    QSignalSpy accepted(m_adapter.get(), &DeviceAdapterT6::sig_sendCuttingDataSuccess);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterT6::sig_reSendCuttData);
    QVERIFY(m_adapter->sendCuttingData(m_adapter->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 12)));
    QTRY_COMPARE(accepted.count(), 1);
    m_peer->sendRaw(QByteArray::fromHex("5aa5f0ff"));
    QVERIFY(m_adapter->sendCuttingData(m_adapter->buildFileDataFrame("PU1,1;", 2)));
    QVERIFY(m_adapter->sendCuttingData(m_adapter->buildFileDataFrame("PD2,2;", 0)));
    // Well inside the acknowledgement wait (3 s): no resend was needed.
    QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 3, 2000);
    QCOMPARE(resend.count(), 0);
    QVERIFY(m_peer->cutFileComplete());
    QCOMPARE(m_peer->cutFile(), QByteArray("PU1,1;PD2,2;"));
}

void TestT6Adapter::unacknowledgedFrameIsResentThreeTimesThenFails()
{
    m_peer->setAcknowledge(false);
    m_adapter->setAckTimeout(40);
    const QByteArray frame = m_adapter->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 5);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterT6::sig_cuttingStatus);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterT6::sig_reSendCuttData);
    // The make page answers each resend request with the same frame.
    connect(m_adapter.get(), &DeviceAdapterT6::sig_reSendCuttData, m_adapter.get(),
            [this, frame] { m_adapter->sendCuttingData(frame); });
    m_adapter->sendCuttingData(frame);
    QVERIFY(status.wait(3000));
    QCOMPARE(resend.count(), 3);
    QCOMPARE(status.first().at(0).toInt(), 4);
    QCOMPARE(status.first().at(1).toInt(), 0);
    QVERIFY(m_peer->waitForFrames(4));
    QCOMPARE(m_peer->frames().size(), 4);
}

void TestT6Adapter::acknowledgementResetsResendCount()
{
    m_peer->setAcknowledge(false);
    // Room for the reply to arrive before the next resend, however busy
    // the machine: one resend, then the acknowledgement.
    m_adapter->setAckTimeout(400);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterT6::sig_reSendCuttData);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterT6::sig_cuttingStatus);
    QSignalSpy accepted(m_adapter.get(), &DeviceAdapterT6::sig_sendCuttingDataSuccess);
    m_adapter->sendCuttingData(m_adapter->buildFileDataFrame("abc", 2));
    QVERIFY(resend.wait(3000));
    m_peer->sendReply(reply("cc02300200000000"));
    QVERIFY(accepted.wait(3000));
    QCOMPARE(resend.count(), 1);
    // Without the reset the next frame would fail after two resends.
    resend.clear();
    m_adapter->setAckTimeout(40);
    m_adapter->sendCuttingData(m_adapter->buildFileDataFrame("def", 3));
    QVERIFY(status.wait(3000));
    QCOMPARE(resend.count(), 3);
}

void TestT6Adapter::rejectedPacketEndsCut()
{
    m_peer->setAckResult(1);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterT6::sig_cuttingStatus);
    QSignalSpy accepted(m_adapter.get(), &DeviceAdapterT6::sig_sendCuttingDataSuccess);
    m_adapter->sendCuttingData(m_adapter->buildFileDataFrame("abc", 0));
    QVERIFY(status.wait(2000));
    QCOMPARE(status.first().at(0).toInt(), 4);
    QCOMPARE(accepted.count(), 0);
}

void TestT6Adapter::readerHandlesTwoFramesInOneChunk()
{
    QSignalSpy radius(m_adapter.get(), &DeviceAdapterT6::sig_eccentricToolRadius);
    m_adapter->parseData(T6Peer::frameFor(reply("aa005604000000012c"))
                         + T6Peer::frameFor(reply("aa00560400000002bc")));
    QCOMPARE(radius.count(), 2);
    QCOMPARE(radius.at(0).at(0).toInt(), 300);
    QCOMPARE(radius.at(1).at(0).toInt(), 700);
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT6Adapter::readerWaitsForFrameSplitOverChunks()
{
    QSignalSpy rate(m_adapter.get(), &DeviceAdapterT6::sig_updateCutCurrRate);
    const QByteArray frame = T6Peer::frameFor(reply("aa004503000000c8"));
    m_adapter->parseData(frame.left(3));
    m_adapter->parseData(frame.mid(3, 10));
    QCOMPARE(rate.count(), 0);
    m_adapter->parseData(frame.mid(13));
    QCOMPARE(rate.count(), 1);
    QCOMPARE(rate.first().at(0).toInt(), 200);
    QCOMPARE(rate.first().at(1).toBool(), false);
}

void TestT6Adapter::readerDropsNoiseAndBadTerminator()
{
    QSignalSpy radius(m_adapter.get(), &DeviceAdapterT6::sig_eccentricToolRadius);
    QByteArray broken = T6Peer::frameFor(reply("aa005604000000012c"));
    broken[broken.size() - 1] = 'X';
    m_adapter->parseData(QByteArray("noise\r\n\x5a") + broken + T6Peer::frameFor(reply("aa00560400000002bc")));
    QCOMPARE(radius.count(), 1);
    QCOMPARE(radius.first().at(0).toInt(), 700);

    // Text of another family holds no sync bytes and leaves nothing behind.
    m_adapter->parseData("0100\r\n");
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT6Adapter::readerDropsLengthsThatAreNotWholeBlocks()
{
    QSignalSpy radius(m_adapter.get(), &DeviceAdapterT6::sig_eccentricToolRadius);
    QByteArray frame = T6Peer::frameFor(reply("aa005604000000012c"));
    m_adapter->parseData(QByteArray::fromHex("5aa50000") + "\r\n");                       // empty payload
    m_adapter->parseData(QByteArray::fromHex("5aa50500") + frame.mid(4, 5) + "\r\n");    // 5 bytes
    QCOMPARE(radius.count(), 0);
    m_adapter->parseData(frame);
    QCOMPARE(radius.count(), 1);
}

// A noise header whose length cannot be a frame must not hold back what follows.
void TestT6Adapter::readerResynchronisesAtOnceAfterBadHeader_data()
{
    QTest::addColumn<QByteArray>("noise");
    QTest::newRow("length 65535") << QByteArray::fromHex("5aa5ffff0d0a");
    QTest::newRow("length 65520, whole blocks but no reply's") << QByteArray::fromHex("5aa5f0ff");
    QTest::newRow("length 65535, no terminator yet") << QByteArray::fromHex("5aa5ffff");
    QTest::newRow("length 5") << QByteArray::fromHex("5aa505000d0a");
    QTest::newRow("length 17") << QByteArray::fromHex("5aa51100");
    QTest::newRow("empty payload") << QByteArray::fromHex("5aa500000d0a");
}

void TestT6Adapter::readerResynchronisesAtOnceAfterBadHeader()
{
    QFETCH(QByteArray, noise);
    QSignalSpy accepted(m_adapter.get(), &DeviceAdapterT6::sig_sendCuttingDataSuccess);
    m_adapter->parseData(noise);
    for (int index = 2; index < 5; ++index) {
        QByteArray ack = reply("cc003002000000");
        ack[1] = char(index);
        m_adapter->parseData(T6Peer::frameFor(ack));
    }
    QCOMPARE(accepted.count(), 3);
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT6Adapter::buildingCommandDiscardsHalfReply()
{
    m_peer->setAutoAnswer(false);
    const QByteArray frame = T6Peer::frameFor(reply("aa005604000000012c"));
    m_adapter->parseData(frame.left(10));
    QCOMPARE(m_adapter->receiveBufferSize(), 10);
    m_adapter->readCalibraStatus();
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
}

void TestT6Adapter::upgradeByteWithoutUpgradeChangesNothing()
{
    m_adapter->getSNNumber(false);
    const int step = m_adapter->requestStep();
    m_adapter->parseData("C");
    QCOMPARE(m_adapter->requestStep(), step);
    QCOMPARE(m_adapter->receiveBufferSize(), 0);
    QVERIFY(!m_adapter->firmwareTransmitter());
}

void TestT6Adapter::repliesBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("version drops the v") << reply("aa007a0600000056312e322e33") << QByteArray(SIGNAL(sig_transportFirmwareVersion(QString))) << "1.2.3";
    QTest::newRow("version ends at zero") << reply("aa007a0600000076313200000000") << QByteArray(SIGNAL(sig_transportFirmwareVersion(QString))) << "12";
    QTest::newRow("serial number") << reply("aa00790f00000041424344454600") << QByteArray(SIGNAL(sig_transportSN(QString))) << "ABCDEF";
    QTest::newRow("radius unsigned") << reply("aa005604000000ff10") << QByteArray(SIGNAL(sig_eccentricToolRadius(int))) << "65296";
    QTest::newRow("progress unclamped") << reply("aa004503000000c8") << QByteArray(SIGNAL(sig_updateCutCurrRate(int,bool))) << "200,false";
    QTest::newRow("no tool") << reply("aa0053020000") << QByteArray(SIGNAL(sig_checkCuttingHead(QString))) << "";
    QTest::newRow("tool code skips zeros") << reply("aa005306000000410042430000") << QByteArray(SIGNAL(sig_checkCuttingHead(QString))) << "ABC";
    QTest::newRow("resume") << reply("aa0020010001") << QByteArray(SIGNAL(sig_continueCutWhenReconnect(bool))) << "true";
    QTest::newRow("paper missing") << reply("aa00390300000002") << QByteArray(SIGNAL(sig_feedPaperSwitchStatus(bool))) << "false";
    QTest::newRow("feed third outcome") << reply("aa00600300000003") << QByteArray(SIGNAL(sig_cuttingStatus(int,int))) << "5,0";
    QTest::newRow("cut done") << reply("aa00670300000001") << QByteArray(SIGNAL(sig_cuttingStatus(int,int))) << "1,0";
    QTest::newRow("unnamed fault") << reply("aa0067030000000409") << QByteArray(SIGNAL(sig_cuttingStatus(int,int))) << "4,9";
    QTest::newRow("calibration failed") << reply("bb0051020000ff") << QByteArray(SIGNAL(sig_setRBCalibraSuccess(bool))) << "false";
    QTest::newRow("pressure set") << reply("bb001102000000") << QByteArray(SIGNAL(sig_setCuttingToolPressureSuccess(bool))) << "true";
    QTest::newRow("ack result 5 accepted") << reply("cc073002000005") << QByteArray(SIGNAL(sig_sendCuttingDataSuccess(bool))) << "true";
    QTest::newRow("ack result 1 ends cut") << reply("cc073002000001") << QByteArray(SIGNAL(sig_cuttingStatus(int,int))) << "4,0";
    QTest::newRow("feed cancelled") << reply("bb0068000000") << QByteArray(SIGNAL(sig_cancelFeedPaperSuccess())) << "";
    // Whole frames made outside the program (see framesMatchKnownAnswers): reader and cipher agree with them.
    QTest::newRow("fixed frame: version V1.2.3") << reply("5aa5100087baa5ed3db489a3baa2497e84e459250d0a") << QByteArray(SIGNAL(sig_transportFirmwareVersion(QString))) << "1.2.3";
    QTest::newRow("fixed frame: packet 2 accepted") << reply("5aa5100069ee5933572434ea4ecf1483ea60dcce0d0a") << QByteArray(SIGNAL(sig_sendCuttingDataSuccess(bool))) << "true";
    QTest::newRow("fixed frame: radius 300") << reply("5aa510000c667a77fba815b98613d6a06d38efd90d0a") << QByteArray(SIGNAL(sig_eccentricToolRadius(int))) << "300";
}

void TestT6Adapter::repliesBecomeSignals()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, signal);
    QFETCH(QString, arguments);
    QSignalSpy spy(m_adapter.get(), signal.constData());
    QVERIFY(spy.isValid());
    if (plain.startsWith(QByteArray::fromHex("5aa5")))
        m_peer->sendRaw(plain);   // already a frame
    else
        m_peer->sendReply(plain);
    QVERIFY(spy.wait(2000));
    QStringList args;
    for (const QVariant& value : spy.first())
        args << value.toString();
    QCOMPARE(args.join(QLatin1Char(',')), arguments);
}

void TestT6Adapter::shortRepliesReadMissingBytesAsZero()
{
    QSignalSpy sn(m_adapter.get(), &DeviceAdapterT6::sig_transportSN);
    QSignalSpy resume(m_adapter.get(), &DeviceAdapterT6::sig_continueCutWhenReconnect);
    QSignalSpy any(m_adapter.get(), &DeviceAdapterT6::sig_cuttingStatus);
    m_adapter->parseDeviceResponseDetailData(reply("aa0079"));
    m_adapter->parseDeviceResponseDetailData(reply("aa00200000"));
    m_adapter->parseDeviceResponseDetailData(reply("aa67"));
    m_adapter->parseDeviceResponseDetailData(reply("dd0067030000"));
    QCOMPARE(sn.count(), 1);
    QCOMPARE(sn.first().at(0).toString(), QString());
    QCOMPARE(resume.count(), 1);
    QCOMPARE(resume.first().at(0).toBool(), false);
    QCOMPARE(any.count(), 0);
}

void TestT6Adapter::failedFeedAnswerCancelsFeed()
{
    m_peer->setSettingResult(0x59, 1);
    QSignalSpy cancelled(m_adapter.get(), &DeviceAdapterT6::sig_cancelFeedPaperSuccess);
    QVERIFY(m_adapter->requestReadyFeedPaper(300));
    QVERIFY(cancelled.wait(2000));   // the machine answered the cancel the adapter sent itself
    QCOMPARE(m_peer->commands().last().toHex(), reply("bb00680000").toHex());
    QCOMPARE(m_adapter->requestStep(), 15);
}

FERROW_TEST_MAIN(TestT6Adapter)
#include "tst_t6adapter.moc"
