/*
 * Drives PLT_Manager as a calibration job would and checks the bytes it emits and the signals it
 * raises. Most tests feed machine replies straight into slot_readData and watch with signal spies;
 * the others put a pseudo-terminal peer behind the DeviceManager singleton, so bytes travel over a
 * real link both ways. The tests share the state held in Common (current machine, calibrating
 * flag, unit, mats), which init and cleanup put back around every row. Replies are acted on only
 * while the current machine is a T8 and calibration is on, so a new test needs both before it
 * feeds any reply.
 */
#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "asciireplyreader.h"
#include "common.h"
#include "devicemanager.h"
#include "plt_manager.h"
#include "pltdataparse.h"
#include "ptypair.h"
#include "testmain.h"
#include <QSignalSpy>
#include <QtEndian>
#include <memory>

using namespace Kalvo;

namespace {

const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");
// The tag fills bytes 0 to 3, the selector is byte 4 and the length sits in bytes 16 to 19, so the
// payload starts at byte 20. A 200-byte payload makes a packet of 220 bytes.
const int kHead = 20;   // tag, selector, random bytes, check value, length

// Only the shared record in Common changes here; no link is opened. The `connected` flag is
// therefore what the record claims, which lets a test play a lost machine without any device.
void setCurrentMachine(const QString& series, bool connected = true)
{
    KL_DEVICE_DATA device;
    device.series = series;
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

// The letters repeat every 26 bytes, which does not divide 200: the second packet starts at 'A' +
// 200 % 26 = 'S', not 'A'. Packets lost or swapped thus show up when the payloads are joined and
// compared. No ';' ever occurs in the text.
QByteArray ascii(int size)
{
    QByteArray text(size, '\0');
    for (int i = 0; i < size; ++i)
        text[i] = char('A' + i % 26);
    return text;
}

// The program's one device link, to the pseudo-terminal at `path`.
bool linkTo(const QString& path)
{
    return AdapterTest::linkTo(DeviceManager::instance(), path);
}

bool waitForUnlink()
{
    return AdapterTest::waitForUnlink(DeviceManager::instance());
}

// Flattens a spy on a signal whose first argument is the bytes, in the order of emission, so a
// whole exchange can be compared with one list.
QList<QByteArray> sent(const QSignalSpy& spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toByteArray();
    return out;
}

}

// The plotter-job manager: protected packets, commands, and the replies of a
// T8 machine during calibration.
class TestPLTManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void splitsTextIntoPacketsOf200Bytes_data();
    void splitsTextIntoPacketsOf200Bytes();
    void samePacketTextDiffersEachTime();
    void machinePeerDescramblesPackets();
    void packetsUseOnlyNonEmptySecrets();
    void commandsSendTheirWords_data();
    void commandsSendTheirWords();

    void acknowledgementAsksForNextPacket();
    void onlyRepliesStopReplyWatch();
    void refusesPacketAfterThirdRefusal();
    void acknowledgementResetsRefusalCount();
    void replyPiecesAreJoinedUntilSemicolon();
    void overlongRepliesAreBounded_data();
    void overlongRepliesAreBounded();
    void halfReplyBeforeDropIsForgotten();
    void linkLostMidCutFailsOnce_data();
    void linkLostMidCutFailsOnce();
    void progressFinishesCut_data();
    void progressFinishesCut();
    void paperErrorsWarnAndAskForAlarm_data();
    void paperErrorsWarnAndAskForAlarm();
    void matSizeWarningUsesJobMat_data();
    void matSizeWarningUsesJobMat();
    void repliesOutsideT8CalibrationAreIgnored_data();
    void repliesOutsideT8CalibrationAreIgnored();
    void pauseSendsOncePerJob();
    void replyTimeoutWarnsOnlyWhenConnected();
    void calibrationCutReachesMachine();
    void parseWorkerFeedsMultiPassJob();
    void parseWorkerCountsCommandsPerPass();

private:
    // Made anew for every test row, so refusal counts, half replies and timers do not carry over.
    // It is not the object PLT_Manager::instance() returns, yet it works over the same
    // DeviceManager link.
    std::unique_ptr<PLT_Manager> m_plt;
};

// Qt Test calls this before every data row, not just once per test function. It sets up the one
// state in which replies are handled; tests that need another machine, flag or unit override it
// afterwards.
void TestPLTManager::init()
{
    setCurrentMachine(kT8);
    Common::Instance()->setCalibrate(true);
    Common::Instance()->setMetric(false);
    m_plt.reset(new PLT_Manager);
    // The timer tests wait at most 1000 or 2000 ms for a signal, so they depend on timings as
    // short as these.
    m_plt->setTimings(200, 60);
}

// The mats must be cleared here because init does not touch them: those set by the mat size test
// would otherwise stay for later tests. The current machine and the unit are left alone, since
// init sets them again.
void TestPLTManager::cleanup()
{
    m_plt.reset();
    Common::Instance()->setCalibrate(false);
    Common::Instance()->setBasePlateData({});
}

// The rows sit on the edges of the 200-byte limit. Empty text gives no packet at all rather than
// one with an empty payload, and 201 bytes give 200 + 1, so a full packet is never followed by an
// empty one.
void TestPLTManager::splitsTextIntoPacketsOf200Bytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("one byte") << 1 << QList<int>{1};
    QTest::newRow("200") << 200 << QList<int>{200};
    QTest::newRow("201") << 201 << QList<int>{200, 1};
    QTest::newRow("401") << 401 << QList<int>{200, 200, 1};
}

void TestPLTManager::splitsTextIntoPacketsOf200Bytes()
{
    QFETCH(int, size);
    QFETCH(QList<int>, lengths);
    const QList<QByteArray> packets = m_plt->splitPackets("KALV", QString::fromLatin1(ascii(size)));
    QCOMPARE(packets.size(), lengths.size());
    for (int i = 0; i < packets.size(); ++i) {
        const QByteArray& p = packets.at(i);
        QVERIFY(p.startsWith("KALV"));
        QVERIFY(quint8(p.at(4)) < 16);
        // The selector takes one byte and the three after it stay zero. What varies from packet to
        // packet comes later in the head.
        QCOMPARE(p.mid(5, 3), QByteArray(3, '\0'));
        // Length field big-endian: 200 -> 00 00 00 C8.
        QCOMPARE(qFromBigEndian<quint32>(p.constData() + 16), quint32(lengths.at(i)));
        // Only the head is added to the payload, with no padding or trailer: 201 bytes of text
        // become packets of 220 and 21 bytes.
        QCOMPARE(p.size(), kHead + lengths.at(i));
    }
    if (size == 200)
        QCOMPARE(packets.first().mid(16, 4), QByteArray::fromHex("000000c8"));
}

// The random bytes in the head make two packets of the same text differ, while the size depends on
// the text alone: 20 bytes of commands give 40 bytes both times. Tests must therefore keep a
// packet they want to compare later, not build it a second time.
void TestPLTManager::samePacketTextDiffersEachTime()
{
    const QByteArray a = m_plt->buildProtectedPacket("KALV", "PU100,200;PD300,400;");
    const QByteArray b = m_plt->buildProtectedPacket("KALV", "PU100,200;PD300,400;");
    QCOMPARE(a.size(), b.size());
    QVERIFY(a != b);
    // The text never travels in the clear.
    QVERIFY(!a.contains("PU100,200"));
}

void TestPLTManager::machinePeerDescramblesPackets()
{
    AsciiPeer peer(AsciiPeer::T8);
    // The peer stays silent so that the loop below can send all packets back to back, with no
    // replies coming in between.
    peer.setAcknowledge(false);
    QVERIFY(peer.open());
    DeviceManager* device = DeviceManager::instance();
    // The spy has to exist before connectToDevice, since a QSignalSpy records only what is emitted
    // after its construction.
    QSignalSpy state(device, &KLDeviceManagerBase::sig_connectStateChanged);
    KL_DEVICE_DATA link;
    link.isUSB = true;
    link.address = peer.portPath();
    device->connectToDevice(link, false);
    QVERIFY(state.wait(3000));

    // 1000 + 6 bytes split into five packets of 200 and one of 6. The joined payloads must equal
    // the text, which proves order and completeness as well as the descrambling.
    const QByteArray text = ascii(1000) + "PU1,2;";
    const QList<QByteArray> packets = m_plt->splitPackets("KALV", QString::fromLatin1(text));
    for (const QByteArray& packet : packets)
        m_plt->sendData(packet);
    QVERIFY(peer.waitForPackets(packets.size()));
    QCOMPARE(peer.badPackets(), 0);
    QCOMPARE(peer.packets().join(), text);
    QCOMPARE(peer.packets().first().size(), 200);
    // The DeviceManager singleton outlives the test, so the link is closed here, before the peer
    // at its other end goes out of scope.
    device->disconnectDevice();
}

void TestPLTManager::packetsUseOnlyNonEmptySecrets()
{
    // An empty secret would leave the data in the clear: such selectors are never drawn.
    QVERIFY(Common::buildProtectedPacket("KALV", "PU1,1;", {}).isEmpty());
    QVERIFY(Common::splitProtectedPackets("KALV", "PU1,1;", {{0, QString()}}).isEmpty());
    // All 16 selectors are in the table but only 5 has a secret. Twenty packets in a row must
    // carry 5; a draw over the whole table would almost surely hit another selector.
    QMap<int, QString> table;
    for (int i = 0; i < 16; ++i)
        table.insert(i, i == 5 ? QStringLiteral("only-this-one") : QString());
    for (int i = 0; i < 20; ++i) {
        const QByteArray packet = Common::buildProtectedPacket("KALV", "PU1,1;", table);
        QCOMPARE(int(packet.at(4)), 5);
        QVERIFY(!packet.contains("PU1,1;"));
    }
}

void TestPLTManager::commandsSendTheirWords_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("pressure") << "sp120" << QByteArray("SP120;");
    QTest::newRow("count") << "count7" << QByteArray("SSSDDDTOTALCUT:7;");
    QTest::newRow("plate rounds up, length first") << "plate" << QByteArray("SSSSTART:21,1;");
    QTest::newRow("serial") << "exec0" << QByteArray("SSSGETSN");
    QTest::newRow("eject") << "exec3" << QByteArray("SSSUPLOAD;");
    QTest::newRow("align blade") << "exec5" << QByteArray("SSSAJTKNFTIP;");
    QTest::newRow("beyond the words") << "exec6" << QByteArray();
    QTest::newRow("alarm") << "alarm" << QByteArray("SSSGETALARMIFO;");
}

// The row's command text picks the call: "exec5" drops its first four characters and becomes
// command 5, the others are matched as whole words.
void TestPLTManager::commandsSendTheirWords()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, bytes);
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    if (command == "sp120")
        m_plt->setSP(120);
    else if (command == "count7")
        m_plt->setCutCount(7);
    else if (command == "plate")
        m_plt->checkedPlate(1.0f, 20.2f);
    else if (command == "alarm")
        m_plt->requestAlarmInfo();
    else
        m_plt->execCommand(TYPE_COMMAND(command.mid(4).toInt()));
    // Exactly one emission is expected for every row. The command beyond the words still emits its
    // signal, with empty bytes, so the expected list has one empty entry and is not itself empty.
    // checkedPlate sends too, which later tests must count or clear.
    QCOMPARE(sent(out), QList<QByteArray>{bytes});
}

// A reply counts only once its ';' has come and the text before it, stripped of noise at its ends,
// is exactly "0100". So "00100;" asks for nothing, while NUL bytes or line breaks around the word
// do no harm.
void TestPLTManager::acknowledgementAsksForNextPacket()
{
    QSignalSpy next(m_plt.get(), &PLT_Manager::sig_cutNextCali);
    m_plt->slot_readData("0100;");
    QCOMPARE(next.size(), 1);
    // Only frames of exactly four characters are packet replies.
    m_plt->slot_readData("00100;");
    QCOMPARE(next.size(), 1);
    // Line noise around the word is no part of it: a NUL does not hide what follows.
    m_plt->slot_readData(QByteArray("\0" "0100;", 6));
    QCOMPARE(next.size(), 2);
    m_plt->slot_readData("\r\n0100\r\n;");
    QCOMPARE(next.size(), 3);
}

// Noise on the line is no answer: the watch keeps running until a reply comes.
void TestPLTManager::onlyRepliesStopReplyWatch()
{
    m_plt->checkedPlate(1, 100);
    m_plt->pause(false);   // starts the reply watch
    QVERIFY(m_plt->isReplyTimerActive());
    // The literal is split because a hex escape takes in all hex digits that follow, and the
    // length is given because a plain C string would end at the leading NUL. "301004" ends in ';'
    // but is no four-character reply, and "x" stays in the buffer. The next piece starts with ';'
    // to close that "x", so that "0100" stands alone.
    m_plt->slot_readData(QByteArray("\0\xff" "301004;x", 10));
    QVERIFY(m_plt->isReplyTimerActive());
    m_plt->slot_readData(";0100;");
    QVERIFY(!m_plt->isReplyTimerActive());
}

void TestPLTManager::refusesPacketAfterThirdRefusal()
{
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    QSignalSpy warn(m_plt.get(), &PLT_Manager::sig_showWarn);
    QSignalSpy failed(m_plt.get(), &PLT_Manager::sig_cutFailed);
    m_plt->checkedPlate(1, 100);
    const QByteArray packet = m_plt->buildProtectedPacket("KALV", "PU1,1;");
    m_plt->sendData(packet);
    // Drops the start words of checkedPlate and the first sending of the packet, leaving only what
    // the refusals cause.
    out.clear();

    m_plt->slot_readData("0800;");
    m_plt->slot_readData("0800;");
    // The first two refusals send the stored bytes again unchanged. A packet built anew would
    // carry other random bytes and fail this comparison.
    QCOMPARE(sent(out), (QList<QByteArray>{packet, packet}));
    QCOMPARE(failed.size(), 0);
    m_plt->slot_readData("0800;");
    QCOMPARE(failed.size(), 1);
    QCOMPARE(warn.size(), 1);
    QCOMPARE(warn.first().at(0).toString(), QStringLiteral("Cutting failed. Please try again."));
    // The third refusal pauses the machine with a protected "SSSPAUSE" packet.
    QCOMPARE(out.size(), 3);
    QVERIFY(out.last().at(0).toByteArray().startsWith("KALV"));
    QCOMPARE(out.last().at(0).toByteArray().size(), kHead + 8);
    // With the packet forgotten, nothing remains of the failed job that a further refusal could
    // send again.
    QVERIFY(m_plt->currentPacket().isEmpty());
}

// Four refusals arrive in all, but an acknowledgement stands between the second and the third.
// Only refusals in a row count towards the limit of three, so the cut goes on.
void TestPLTManager::acknowledgementResetsRefusalCount()
{
    QSignalSpy failed(m_plt.get(), &PLT_Manager::sig_cutFailed);
    m_plt->sendData(m_plt->buildProtectedPacket("KALV", "PU1,1;"));
    // Two replies in one piece must count as two refusals, as if they had come one by one.
    m_plt->slot_readData("0800;0800;");
    m_plt->slot_readData("0100;");
    QCOMPARE(m_plt->sendCount(), 1);
    const QByteArray second = m_plt->buildProtectedPacket("KALV", "PU2,2;");
    m_plt->sendData(second);
    // Created after the second packet was sent, so it holds only the repeats.
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    m_plt->slot_readData("0800;");
    m_plt->slot_readData("0800;");
    QCOMPARE(failed.size(), 0);
    // The refused packet sent again is the one sent last.
    QCOMPARE(sent(out), (QList<QByteArray>{second, second}));
}

void TestPLTManager::replyPiecesAreJoinedUntilSemicolon()
{
    QSignalSpy rate(m_plt.get(), &PLT_Manager::sig_cutRate);
    m_plt->slot_readData("SSSRA");
    m_plt->slot_readData("TE:9");
    QCOMPARE(m_plt->replyBuffer(), QStringLiteral("SSSRATE:9"));
    // "SSSRATE:9" already looks complete, but without its ';' it must wait: taken early, it would
    // report 9 % instead of the 96 % that the next piece makes of it.
    QCOMPARE(rate.size(), 0);
    m_plt->slot_readData("6;");
    QCOMPARE(rate.size(), 1);
    QVERIFY(m_plt->replyBuffer().isEmpty());
    // 96 is past 95: the grace time runs.
    QVERIFY(m_plt->isGraceTimerActive());
}

void TestPLTManager::overlongRepliesAreBounded_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<int>("acknowledgements");
    // The noise holds no ';', so nothing in it ever ends a reply. The rows place the one
    // acknowledgement after the flood, ahead of it in the same piece, and behind 15000 bytes in a
    // single piece; cutting the buffer must lose it in none of them.
    const QByteArray noise(5000, 'x');
    QTest::newRow("flood, then an acknowledgement")
        << QList<QByteArray>{noise, noise, noise, noise, ";0100;"} << 1;
    QTest::newRow("acknowledgement ahead of a flood") << QList<QByteArray>{"0100;" + noise, noise, noise} << 1;
    QTest::newRow("acknowledgement after a flood in one piece") << QList<QByteArray>{noise + noise + noise + ";0100;"} << 1;
}

// Replies are short: what waits for its ";" stays small, and nothing that
// could be a reply is lost on the way.
void TestPLTManager::overlongRepliesAreBounded()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(int, acknowledgements);
    QSignalSpy next(m_plt.get(), &PLT_Manager::sig_cutNextCali);
    for (const QByteArray& piece : pieces) {
        m_plt->slot_readData(piece);
        // Checked after every piece, not just at the end, as the buffer could grow past its bound
        // in between and shrink again later.
        QVERIFY2(m_plt->replyBuffer().size() <= 2 * AsciiReplyReader::kMaxReply, qPrintable(QString::number(m_plt->replyBuffer().size())));
    }
    QCOMPARE(next.size(), acknowledgements);
}

// If "01" survived the drop, the first reply over the new link would read "010100;", six
// characters that match no reply, and the next packet would never be asked for.
void TestPLTManager::halfReplyBeforeDropIsForgotten()
{
    PtyPair machine;
    QVERIFY(machine.open());
    QVERIFY(PlayedMachine::link(DeviceManager::instance(), machine, kT8));
    DeviceManager* device = DeviceManager::instance();
    QSignalSpy reads(device, &KLDeviceManagerBase::sig_readData);
    machine.write("01");
    QVERIFY(reads.wait(3000));
    QCOMPARE(m_plt->replyBuffer(), QStringLiteral("01"));
    machine.close();
    QVERIFY(waitForUnlink());

    QSignalSpy next(m_plt.get(), &PLT_Manager::sig_cutNextCali);
    QVERIFY(machine.open());
    QVERIFY(PlayedMachine::link(DeviceManager::instance(), machine, kT8));
    machine.write("0100;");
    QVERIFY(next.wait(3000));
    QCOMPARE(next.size(), 1);
    device->disconnectDevice();
}

void TestPLTManager::linkLostMidCutFailsOnce_data()
{
    QTest::addColumn<bool>("cutEnded");
    QTest::newRow("cut under way") << false;
    QTest::newRow("after the cut ended") << true;
}

// The cut's packets carry no sequence number: over a new link it has to start again.
void TestPLTManager::linkLostMidCutFailsOnce()
{
    QFETCH(bool, cutEnded);
    AsciiPeer peer(AsciiPeer::T8);
    QVERIFY(peer.open());
    QVERIFY(linkTo(peer.portPath()));
    // In one row the peer answers the packet with an acknowledgement and 100 %, so the cut is over
    // before the unplugging. In the other it never answers and the job is still open when the link
    // goes.
    if (cutEnded)
        peer.setPacketReplies({"0100;SSSRATE:100;"});
    else
        peer.setAcknowledge(false);
    QSignalSpy failed(m_plt.get(), &PLT_Manager::sig_cutFailed);
    QSignalSpy warn(m_plt.get(), &PLT_Manager::sig_showWarn);
    QSignalSpy finish(m_plt.get(), &PLT_Manager::sig_cutFinish);
    m_plt->checkedPlate(1, 100);
    m_plt->sendData(m_plt->buildProtectedPacket("KALV", "IN;PU0,0;PD40,40;!PG;"));
    QVERIFY(peer.waitForPackets(1));
    if (cutEnded)
        QVERIFY(finish.wait(3000));
    // Makes sure the row really is in the state it is named for before the link is cut.
    QVERIFY(m_plt->isJobUnderWay() != cutEnded);
    peer.unplug();
    QVERIFY(waitForUnlink());
    // An interrupted cut reports one failure and one warning; a finished one must stay quiet,
    // because losing the link afterwards costs the user nothing.
    QCOMPARE(failed.size(), cutEnded ? 0 : 1);
    QCOMPARE(warn.size(), cutEnded ? 0 : 1);
    if (!cutEnded)
        QCOMPARE(warn.first().at(0).toString(), QStringLiteral("Cutting failed. Please try again."));
    QVERIFY(!m_plt->isJobUnderWay());
    QVERIFY(m_plt->currentPacket().isEmpty() || cutEnded);
    QVERIFY(!m_plt->isReplyTimerActive());
}

void TestPLTManager::progressFinishesCut_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("immediately");
    QTest::addColumn<bool>("afterGrace");
    QTest::newRow("100 finishes at once") << 100 << true << true;
    QTest::newRow("95 finishes after grace") << 95 << false << true;
    QTest::newRow("94 only reports") << 94 << false << false;
}

// 95 is the lowest value that leads to an end without 100 ever arriving: the grace timer then
// finishes the cut. 94 reports its rate, starts no timer and leaves the job open.
void TestPLTManager::progressFinishesCut()
{
    QFETCH(int, percent);
    QFETCH(bool, immediately);
    QFETCH(bool, afterGrace);
    QSignalSpy finish(m_plt.get(), &PLT_Manager::sig_cutFinish);
    QSignalSpy rate(m_plt.get(), &PLT_Manager::sig_cutRate);
    m_plt->slot_readData("SSSRATE:" + QByteArray::number(percent) + ";");
    QCOMPARE(rate.size(), 1);
    QCOMPARE(finish.size(), immediately ? 1 : 0);
    if (afterGrace && !immediately) {
        QVERIFY(finish.wait(1000));
        QCOMPARE(finish.first().at(0).toBool(), true);
        QVERIFY(!m_plt->isGraceTimerActive());
    } else if (!afterGrace) {
        QVERIFY(!m_plt->isGraceTimerActive());
    }
}

void TestPLTManager::paperErrorsWarnAndAskForAlarm_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QString>("warning");
    // The X word carries an "_Err" ending and the Y word does not; both forms have to find their
    // warning. A word that is not known still warns, with a general text.
    QTest::newRow("X motor") << QByteArray("X_Motor_Err") << "X-axis motor error";
    QTest::newRow("Y motor") << QByteArray("Y_Motor") << "Y-axis motor error";
    QTest::newRow("middle sensor") << QByteArray("M_Sensor") << "The material center cannot be detected.";
    QTest::newRow("side sensors") << QByteArray("L&R_Sensor") << "The material left or right cannot be detected.";
    QTest::newRow("unknown") << QByteArray("Boom") << "Unknown error";
}

void TestPLTManager::paperErrorsWarnAndAskForAlarm()
{
    QFETCH(QByteArray, word);
    QFETCH(QString, warning);
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    QSignalSpy warn(m_plt.get(), &PLT_Manager::sig_showWarn);
    QSignalSpy paused(m_plt.get(), &PLT_Manager::sig_pauseChanged);
    m_plt->slot_readData("SSSPAPERERR:" + word + ";");
    QCOMPARE(warn.size(), 1);
    QCOMPARE(warn.first().at(0).toString(), warning);
    QCOMPARE(paused.size(), 1);
    // The alarm request must be the last thing sent. Whatever goes out before it is not checked
    // here.
    QCOMPARE(out.last().at(0).toByteArray(), QByteArray("SSSGETALARMIFO;"));
}

void TestPLTManager::matSizeWarningUsesJobMat_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("warning");
    QTest::newRow("cm") << false << "The mat size is unsuitable. Please replace it with a 29.00*27.00cm mat.";
    QTest::newRow("inch") << true << "The mat size is unsuitable. Please replace it with a 11.42*10.63Inch mat.";
}

void TestPLTManager::matSizeWarningUsesJobMat()
{
    QFETCH(bool, inch);
    QFETCH(QString, warning);
    STRUCT_BASE_PLATE_DATA none;
    none.plateType = "None";
    STRUCT_BASE_PLATE_DATA general;
    general.plateType = "General";
    general.plateWidth = 31;
    general.plateHeight = 31;
    // QRectF takes x, y, width, height, and all four serve as margins: 31 - 1 - 1 = 29 across and
    // 31 - 2 - 2 = 27 down, the centimetres in the warning. Divided by 2.54 they give 11.42 and
    // 10.63 inches. The "None" mat ahead in the list must not be the one named.
    general.marginRect1 = QRectF(1, 2, 1, 2);
    Common::Instance()->setBasePlateData({none, general});
    // Passing true selects inches here.
    Common::Instance()->setMetric(inch);

    QSignalSpy warn(m_plt.get(), &PLT_Manager::sig_showWarn);
    m_plt->checkedPlate(1, 10000);
    m_plt->slot_readData("SSSPAPERERR:Length_Err;");
    QCOMPARE(warn.size(), 1);
    QCOMPARE(warn.first().at(0).toString(), warning);
}

void TestPLTManager::repliesOutsideT8CalibrationAreIgnored_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("calibrating");
    QTest::newRow("T8 not calibrating") << kT8 << false;
    QTest::newRow("T7 calibrating") << kT7 << true;
}

void TestPLTManager::repliesOutsideT8CalibrationAreIgnored()
{
    QFETCH(QString, series);
    QFETCH(bool, calibrating);
    // The manager was already built by init for a calibrating T8, so it has to look at the machine
    // and the flag when bytes arrive, not when it is constructed.
    setCurrentMachine(series);
    Common::Instance()->setCalibrate(calibrating);
    QSignalSpy next(m_plt.get(), &PLT_Manager::sig_cutNextCali);
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    // One piece holds an acknowledgement, an error that would send an alarm request, and the start
    // of a reply. None may have an effect, and the unfinished "SSSRA" must not be kept either, or
    // it would spoil the first reply of a later calibration.
    m_plt->slot_readData("0100;SSSPAPERERR:X_Motor;SSSRA");
    QCOMPARE(next.size(), 0);
    QCOMPARE(out.size(), 0);
    QVERIFY(m_plt->replyBuffer().isEmpty());
}

void TestPLTManager::pauseSendsOncePerJob()
{
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    m_plt->pause(false);
    QCOMPARE(out.size(), 1);
    QVERIFY(!m_plt->isRunning());
    m_plt->pause(false);
    QCOMPARE(out.size(), 1);
    // The next calibration job may pause again.
    m_plt->checkedPlate(1, 100);
    QVERIFY(m_plt->isRunning());
    m_plt->pause(false);
    // The third send is the pause; the second was the start words from checkedPlate, which also
    // set the job running again.
    QCOMPARE(out.size(), 3);
}

void TestPLTManager::replyTimeoutWarnsOnlyWhenConnected()
{
    QSignalSpy warn(m_plt.get(), &PLT_Manager::sig_showWarn);
    m_plt->pause(false);   // starts the reply watch
    QVERIFY(warn.wait(2000));
    QCOMPARE(warn.size(), 1);

    setCurrentMachine(kT8, false);
    // A new job is needed, as a second pause within the same one would send nothing and start no
    // watch.
    m_plt->checkedPlate(1, 100);
    m_plt->pause(false);
    QVERIFY(m_plt->isReplyTimerActive());
    // Runs the event loop until the watch has expired. Only then does the unchanged warning count
    // show that the expiry itself stayed silent.
    QTRY_VERIFY(!m_plt->isReplyTimerActive());
    QCOMPARE(warn.size(), 1);
}

void TestPLTManager::calibrationCutReachesMachine()
{
    // The calibration window's flow: packets one per acknowledgement, done at 100 %.
    AsciiPeer peer(AsciiPeer::T8);
    QVERIFY(peer.open());
    DeviceManager* device = DeviceManager::instance();
    QSignalSpy state(device, &KLDeviceManagerBase::sig_connectStateChanged);
    KL_DEVICE_DATA link;
    link.isUSB = true;
    link.address = peer.portPath();
    device->connectToDevice(link, false);
    QVERIFY(state.wait(3000));
    // This test goes through the shared instance instead of m_plt, so init's timings do not apply
    // to it.
    PLT_Manager* plt = PLT_Manager::instance();
    QCOMPARE(PLT_Manager::instance(), plt);

    const QByteArray text = "IN;" + ascii(700) + "!PG;";
    QList<QByteArray> queue = plt->splitPackets("KALV", QString::fromLatin1(text));
    // Taken before the queue is emptied. The text has 3 + 700 + 4 = 707 bytes, hence four packets:
    // three of 200 and one of 107.
    const int count = queue.size();
    // Every acknowledgement pulls the next packet. The fourth finds the queue empty and makes the
    // peer report 100 %, which ends the cut.
    connect(plt, &PLT_Manager::sig_cutNextCali, this, [&] {
        if (!queue.isEmpty())
            plt->sendData(queue.takeFirst());
        else
            peer.sendRate(100);
    });
    QSignalSpy finish(plt, &PLT_Manager::sig_cutFinish);
    plt->checkedPlate(1, 100);
    // The chain runs on acknowledgements, so the first packet has to be sent by hand to start it.
    plt->sendData(queue.takeFirst());
    QVERIFY(finish.wait(5000));
    QCOMPARE(peer.packets().size(), count);
    QCOMPARE(peer.packets().join(), text);
    // The lambda holds references to `queue` and `peer`, locals of this function, while the shared
    // instance lives on. Left connected, a later acknowledgement would reach into destroyed
    // objects.
    plt->disconnect(this);
    device->disconnectDevice();
}

void TestPLTManager::parseWorkerFeedsMultiPassJob()
{
    MATER_INFO info;
    info.supportKnifeConfigList.append(MATER_KNIFECONFIG_INFO());
    QMap<QString, QList<QString>> pens;
    pens.insert("pen1", {"M0,0;L100,0;", "L100,100;"});
    QSignalSpy start(m_plt.get(), &PLT_Manager::sig_start);
    QSignalSpy out(m_plt.get(), &PLT_Manager::sig_sendData);
    m_plt->startPLTJob(pens, "M0,0;L400,0;L400,400;L0,0;", info, STRUCT_BASE_PLATE_DATA(), 300);
    // The job is parsed by a worker, so its sends are looked at only after the start signal has
    // come.
    QVERIFY(start.wait(5000));
    QVERIFY(start.first().at(0).toInt() > 4);
    // The pen pass goes first: its count, its pressure, then its first packet.
    const QList<QByteArray> bytes = sent(out);
    QVERIFY(bytes.size() >= 3);
    QVERIFY(bytes.at(0).startsWith("SSSDDDTOTALCUT:"));
    QCOMPARE(bytes.at(1), QByteArray("SP300;"));
    QVERIFY(bytes.at(2).startsWith("KALV"));
}

void TestPLTManager::parseWorkerCountsCommandsPerPass()
{
    PLTDataParse worker;
    QSignalSpy result(&worker, &PLTDataParse::sig_PLTData);
    MATER_INFO info;
    QMap<QString, QList<QString>> pens;
    pens.insert("a", {"M0,0;L100,0;", "L100,100;"});
    // Called directly, the slot runs to its end before returning, so the result is in the spy
    // without any waiting.
    worker.slot_parsePLTData(pens, "M0,0;L400,0;L400,400;L0,400;L0,0;", info);
    QCOMPARE(result.size(), 1);
    const QList<QString> penTexts = result.first().at(0).value<QList<QString>>();
    const QString cutText = result.first().at(1).toString();
    const int points = result.first().at(2).toInt();
    const QList<int> counts = result.first().at(3).value<QList<int>>();
    QCOMPARE(penTexts.size(), 1);
    QVERIFY(penTexts.first().startsWith("PU"));
    QVERIFY(penTexts.first().endsWith(";"));
    QVERIFY(!cutText.isEmpty());
    QCOMPARE(counts.size(), 2);
    // The text ends in ';', and without SkipEmptyParts the split would add an empty last part:
    // "PU0,0;PD1,1;" holds two commands, not three. The counts list the pen pass first and the cut
    // last.
    QCOMPARE(counts.at(0), penTexts.first().split(';', Qt::SkipEmptyParts).size());
    QCOMPARE(counts.at(1), cutText.split(';', Qt::SkipEmptyParts).size());
    QCOMPARE(points, counts.at(0) + counts.at(1));

    // Two pen settings write the pen's text once for each.
    MATER_PAINTBRUSHCONFIG_INFO pen;
    info.supportPaintingBrushConfigList = {pen, pen};
    worker.slot_parsePLTData(pens, QString(), info);
    const QList<QString> twice = result.last().at(0).value<QList<QString>>();
    QCOMPARE(twice.first(), penTexts.first() + penTexts.first());
    // Writing a pen twice lengthens its text but remains one pass, and an empty cut path adds no
    // count of its own, which leaves a single entry.
    QCOMPARE(result.last().at(3).value<QList<int>>().size(), 1);
}

FERROW_TEST_MAIN(TestPLTManager)
#include "tst_pltmanager.moc"
