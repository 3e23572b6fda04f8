#include "adaptertesthelpers.h"
#include "deviceadaptert6.h"
#include "kldevicemanagerbase.h"
#include "ptypair.h"
#include "t6peer.h"
#include "testmain.h"
#include "ymodemfiletransmit.h"
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace Kalvo;

namespace {
const char kAck = 0x06;
const char kNak = 0x15;
const char kCan = 0x18;
const char kEot = 0x04;

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

QByteArray packet(quint8 block, const QByteArray& data)
{
    QByteArray p;
    p.append(data.size() > 128 ? char(0x02) : char(0x01));
    p.append(char(block));
    p.append(char(255 - block));
    p.append(data);
    const quint16 crc = Ymodem::crc16(reinterpret_cast<const quint8*>(data.constData()), quint32(data.size()));
    p.append(char(crc >> 8));
    p.append(char(crc & 0xFF));
    return p;
}
}

// The Ymodem sender against lrzsz's receiver and against a scripted one.
class TestYmodem : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void crcIsXmodem();
    void realReceiverGetsIdenticalFile_data();
    void realReceiverGetsIdenticalFile();
    void scriptedTransferSendsHeaderBlocksAndClosingHeader();
    void nakRepeatsLastPacket();
    void receiverCancelEndsWithStatus3();
    void silenceBeforeStartTimesOut();
    void tooManyRefusalsFail();
    void nameTooLongForHeaderFails();
    void startWithoutLinkReturnsFalse();
    void upgradeRunsThroughAdapter();
    void missingFirmwareFileFailsAtOnce();
    void unpluggedMachineMidTransferDisconnects();

private:
    QString writeFile(const QString& name, const QByteArray& data);
    // The next bytes the machine side (the fixture's pseudo-terminal unless another is given) receives.
    bool expect(const QByteArray& bytes, PtyPair* pty = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PtyPair> m_pty;
    std::unique_ptr<KLDeviceManagerBase> m_manager;
};

void TestYmodem::init()
{
    m_dir.reset(new QTemporaryDir);
    m_pty.reset(new PtyPair);
    QVERIFY(m_pty->open());
    m_manager.reset(new KLDeviceManagerBase);
    QSignalSpy state(m_manager.get(), &KLDeviceManagerBase::sig_connectStateChanged);
    KL_DEVICE_DATA device;
    device.isUSB = true;
    device.address = m_pty->slavePath();
    m_manager->connectToDevice(device, false);
    QVERIFY(state.wait(3000));
}

void TestYmodem::cleanup()
{
    m_manager.reset();
    m_pty.reset();
    m_dir.reset();
}

QString TestYmodem::writeFile(const QString& name, const QByteArray& data)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    return path;
}

bool TestYmodem::expect(const QByteArray& bytes, PtyPair* pty)
{
    if (!pty)
        pty = m_pty.get();
    if (!pty->waitForBytes(bytes.size(), 3000)) {
        qWarning() << "waited for" << bytes.toHex() << "got" << pty->received().toHex();
        return false;
    }
    const QByteArray got = pty->takeReceived(bytes.size());
    if (got != bytes)
        qWarning() << "expected" << bytes.left(16).toHex() << "got" << got.left(16).toHex();
    return got == bytes;
}

void TestYmodem::crcIsXmodem()
{
    const QByteArray check("123456789");
    QCOMPARE(Ymodem::crc16(reinterpret_cast<const quint8*>(check.constData()), 9), quint16(0x31C3));
}

void TestYmodem::realReceiverGetsIdenticalFile_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("1,100 bytes") << 1100;
    QTest::newRow("200 KB") << 200 * 1024;
}

void TestYmodem::realReceiverGetsIdenticalFile()
{
    QFETCH(int, size);
    if (QStandardPaths::findExecutable(QStringLiteral("rb")).isEmpty())
        QSKIP("lrzsz is not installed");
    const QByteArray data = randomBytes(size);
    const QString path = writeFile(QStringLiteral("firmware.bin"), data);
    const QString inbox = m_dir->filePath(QStringLiteral("inbox"));
    QVERIFY(QDir().mkpath(inbox));

    YmodemFileTransmit transmitter(m_manager.get());
    QList<int> status;   // transmitStatus carries an unregistered type: collect directly
    connect(&transmitter, &YmodemFileTransmit::transmitStatus, this,
            [&status](YmodemFileTransmit::Status s) { status << int(s); });
    QSignalSpy progress(&transmitter, &YmodemFileTransmit::transmitProgress);
    transmitter.setFileName(path);
    QByteArray fromRb;
    connect(m_manager.get(), &KLDeviceManagerBase::sig_readData, this,
            [&fromRb](const QByteArray& bytes) { fromRb += bytes; });
    // rb talks through pipes relayed onto the pseudo-terminal: on exit it flushes
    // its terminal, which on a pty would discard its last ACK before we read it.
    QProcess rb;
    rb.setWorkingDirectory(inbox);
    connect(m_pty.get(), &PtyPair::sig_received, &rb, [this, &rb] { rb.write(m_pty->takeReceived()); });
    connect(&rb, &QProcess::readyReadStandardOutput, this,
            [this, &rb] { m_pty->write(rb.readAllStandardOutput()); });
    rb.start(QStringLiteral("rb"), {QStringLiteral("--ymodem"), QStringLiteral("-q")});
    QVERIFY(rb.waitForStarted());
    QVERIFY(transmitter.start());
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() && status.last() > YmodemFileTransmit::StatusSending, 60000);
    if (status.last() != YmodemFileTransmit::StatusDone)
        qWarning() << "rb said:" << rb.readAllStandardError().right(200) << fromRb.right(40).toHex();
    QCOMPARE(status.last(), int(YmodemFileTransmit::StatusDone));
    QCOMPARE(progress.last().at(0).toInt(), 100);
    rb.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(rb.state(), QProcess::NotRunning, 10000);
    QCOMPARE(rb.exitCode(), 0);
    QFile received(inbox + QStringLiteral("/firmware.bin"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QVERIFY(received.readAll() == data);
}

void TestYmodem::scriptedTransferSendsHeaderBlocksAndClosingHeader()
{
    const QByteArray data = randomBytes(1100);
    const QString path = writeFile(QStringLiteral("fw.bin"), data);
    m_pty->write("C");   // arrives before the start and waits in the reply buffer
    YmodemFileTransmit transmitter(m_manager.get());
    QList<int> status;   // transmitStatus carries an unregistered type: collect directly
    connect(&transmitter, &YmodemFileTransmit::transmitStatus, this,
            [&status](YmodemFileTransmit::Status s) { status << int(s); });
    QSignalSpy progress(&transmitter, &YmodemFileTransmit::transmitProgress);
    transmitter.setFileName(path);
    QVERIFY(transmitter.start());

    QByteArray header("fw.bin");
    header.append('\0').append("1100").append('\0');
    header = header.leftJustified(128, '\0');
    QVERIFY(expect(packet(0, header)));
    m_pty->write(QByteArray(1, kAck));                 // block 1 is prepared, not sent
    m_pty->write("C");
    QVERIFY(expect(packet(1, data.left(1024))));
    m_pty->write(QByteArray(1, kAck));
    QVERIFY(expect(packet(2, data.mid(1024) + QByteArray(52, '\0'))));
    m_pty->write(QByteArray(1, kAck));
    QVERIFY(expect(QByteArray(1, kEot)));
    m_pty->write(QByteArray(1, kAck));                 // changes nothing: the closing header waits for "C"
    m_pty->write("C");
    QVERIFY(expect(packet(0, QByteArray(128, '\0'))));
    m_pty->write(QByteArray(1, kAck));
    QTRY_COMPARE(status.value(status.size() - 1, -1), int(YmodemFileTransmit::StatusDone));
    QCOMPARE(m_pty->received(), QByteArray());
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0).at(0).toInt(), 93);
    QCOMPARE(progress.at(1).at(0).toInt(), 100);
}

void TestYmodem::nakRepeatsLastPacket()
{
    const QString path = writeFile(QStringLiteral("a.bin"), QByteArray(128, 'a'));
    YmodemFileTransmit transmitter(m_manager.get());
    transmitter.setFileName(path);
    QVERIFY(transmitter.start());
    m_pty->write("C");
    QByteArray header = QByteArray("a.bin").append('\0').append("128").append('\0').leftJustified(128, '\0');
    QVERIFY(expect(packet(0, header)));
    m_pty->write(QByteArray(1, kNak));
    QVERIFY(expect(packet(0, header)));
    m_pty->write("C");                                 // "C" before the ACK resends the header too
    QVERIFY(expect(packet(0, header)));
    m_pty->write(QByteArray(1, kAck));
    m_pty->write("C");
    QVERIFY(expect(packet(1, QByteArray(128, 'a'))));   // 128 bytes: one short block
    m_pty->write(QByteArray(1, kNak));
    QVERIFY(expect(packet(1, QByteArray(128, 'a'))));
}

void TestYmodem::receiverCancelEndsWithStatus3()
{
    const QString path = writeFile(QStringLiteral("b.bin"), QByteArray(300, 'b'));
    QPointer<YmodemFileTransmit> transmitter = new YmodemFileTransmit(m_manager.get());
    QList<int> status;   // transmitStatus carries an unregistered type: collect directly
    connect(transmitter.data(), &YmodemFileTransmit::transmitStatus, this,
            [&status](YmodemFileTransmit::Status s) { status << int(s); });
    transmitter->setFileName(path);
    QVERIFY(transmitter->start());
    m_pty->write("C");
    QVERIFY(m_pty->waitForBytes(133));
    m_pty->takeReceived();
    m_pty->write(QByteArray(1, kCan));
    QTRY_COMPARE(status.value(status.size() - 1, -1), int(YmodemFileTransmit::StatusCancelled));
    QCOMPARE(m_pty->received(), QByteArray());         // nothing is sent back
    // Once ended it no longer collects machine bytes, and answers none.
    QSignalSpy reads(m_manager.get(), &KLDeviceManagerBase::sig_readData);
    m_pty->write("CCCC");
    QVERIFY(reads.wait(3000));
    QCOMPARE(transmitter->bufferedReplyBytes(), 0);
    QCOMPARE(transmitter->status(), YmodemFileTransmit::StatusCancelled);
    QCOMPARE(m_pty->received(), QByteArray());
    delete transmitter.data();
}

void TestYmodem::silenceBeforeStartTimesOut()
{
    const QString path = writeFile(QStringLiteral("c.bin"), QByteArray(10, 'c'));
    YmodemFileTransmit transmitter(m_manager.get());
    transmitter.setTimings(1, 4, 2, 999);              // 15 silent polls
    QList<int> status;   // transmitStatus carries an unregistered type: collect directly
    connect(&transmitter, &YmodemFileTransmit::transmitStatus, this,
            [&status](YmodemFileTransmit::Status s) { status << int(s); });
    transmitter.setFileName(path);
    QVERIFY(transmitter.start());
    QTRY_COMPARE(status.value(status.size() - 1, -1), int(YmodemFileTransmit::StatusTimedOut));
    QVERIFY(expect(QByteArray(5, kCan)));
}

void TestYmodem::tooManyRefusalsFail()
{
    const QString path = writeFile(QStringLiteral("d.bin"), QByteArray(10, 'd'));
    YmodemFileTransmit transmitter(m_manager.get());
    transmitter.setTimings(1, 499, 5, 2);
    QList<int> status;   // transmitStatus carries an unregistered type: collect directly
    connect(&transmitter, &YmodemFileTransmit::transmitStatus, this,
            [&status](YmodemFileTransmit::Status s) { status << int(s); });
    transmitter.setFileName(path);
    QVERIFY(transmitter.start());
    m_pty->write("C");
    QVERIFY(m_pty->waitForBytes(133));
    m_pty->takeReceived();
    m_pty->write(QByteArray(3, kNak));
    QTRY_COMPARE(status.value(status.size() - 1, -1), int(YmodemFileTransmit::StatusFailed));
    QVERIFY(m_pty->waitForBytes(2 * 133 + 5));
    QVERIFY(m_pty->received().endsWith(QByteArray(5, kCan)));
}

void TestYmodem::nameTooLongForHeaderFails()
{
    const QString path = writeFile(QString(130, QLatin1Char('n')), QByteArray(10, 'e'));
    YmodemFileTransmit transmitter(m_manager.get());
    QList<int> status;   // transmitStatus carries an unregistered type: collect directly
    connect(&transmitter, &YmodemFileTransmit::transmitStatus, this,
            [&status](YmodemFileTransmit::Status s) { status << int(s); });
    transmitter.setFileName(path);
    QVERIFY(transmitter.start());
    m_pty->write("C");
    QVERIFY(expect(QByteArray(5, kCan)));
    QTRY_COMPARE(status.value(status.size() - 1, -1), int(YmodemFileTransmit::StatusFailed));
}

void TestYmodem::startWithoutLinkReturnsFalse()
{
    KLDeviceManagerBase idle;
    YmodemFileTransmit transmitter(&idle);
    transmitter.setFileName(writeFile(QStringLiteral("f.bin"), "f"));
    QVERIFY(!transmitter.start());
    QCOMPARE(transmitter.progress(), 0);
}

void TestYmodem::upgradeRunsThroughAdapter()
{
    T6Peer peer;
    QVERIFY(peer.open());
    KLDeviceManagerBase manager;
    DeviceAdapterT6 adapter(&manager);
    AdapterTest::connectToPeer(&manager, peer.portPath());
    if (QTest::currentTestFailed())
        return;

    const QString path = writeFile(QStringLiteral("t6.bin"), QByteArray(100, 'u'));
    QSignalSpy progress(&adapter, &DeviceAdapterT6::sig_updateFirmwareProgress);
    QSignalSpy finished(&adapter, &DeviceAdapterT6::sig_updateFirmwareFinished);
    // The device manager's once-a-second status poll, quicker here, runs all along.
    int polls = 0;
    QTimer poll;
    poll.setInterval(15);
    connect(&poll, &QTimer::timeout, this, [&adapter, &polls] {
        adapter.readDeviceStatus();
        ++polls;
    });
    peer.setUpgradeReady(false);                       // the test says when the machine is ready
    QVERIFY(adapter.upgradeFirmware(path));
    QTRY_VERIFY(adapter.isUpgradeReady());             // BB 47 accepted
    poll.start();
    // A status query between the answer and "C" does not spoil the start.
    const QByteArray statusQuery = QByteArray::fromHex("aa00490000");
    QTRY_VERIFY(peer.commands().contains(statusQuery));
    poll.stop();
    QTRY_COMPARE(peer.commands().count(statusQuery), polls);   // every query sent has arrived
    QVERIFY(adapter.isUpgradeReady());
    peer.setFrameReading(false);
    peer.sendRaw("C");
    QTRY_COMPARE(adapter.requestStep(), 11);
    QVERIFY(adapter.firmwareTransmitter());

    // From here on the machine gets Ymodem bytes and nothing else.
    PtyPair* pty = peer.pty();
    poll.start();
    const int pollsAtStart = polls;
    QByteArray header = QByteArray("t6.bin").append('\0').append("100").append('\0').leftJustified(128, '\0');
    pty->write("C");
    QVERIFY(expect(packet(0, header), pty));
    pty->write(QByteArray(1, kAck));
    pty->write("C");
    QVERIFY(expect(packet(1, QByteArray(100, 'u') + QByteArray(28, '\0')), pty));
    QTRY_VERIFY(polls >= pollsAtStart + 3);             // the poll kept running meanwhile
    QCOMPARE(pty->received(), QByteArray());
    pty->write(QByteArray(1, kAck));
    QVERIFY(expect(QByteArray(1, kEot), pty));
    pty->write(QByteArray(1, kAck));
    pty->write("C");
    QVERIFY(expect(packet(0, QByteArray(128, '\0')), pty));
    pty->write(QByteArray(1, kAck));
    QVERIFY(finished.wait(3000));
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QTRY_VERIFY(!adapter.firmwareTransmitter());       // deleted after it finished
    poll.stop();
}

void TestYmodem::missingFirmwareFileFailsAtOnce()
{
    T6Peer peer;
    QVERIFY(peer.open());
    KLDeviceManagerBase manager;
    DeviceAdapterT6 adapter(&manager);
    AdapterTest::connectToPeer(&manager, peer.portPath());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy progress(&adapter, &DeviceAdapterT6::sig_updateFirmwareProgress);
    QSignalSpy finished(&adapter, &DeviceAdapterT6::sig_updateFirmwareFinished);
    QSignalSpy failed(&adapter, &DeviceAdapterT6::sig_updateFirmwareFailed);
    QVERIFY(adapter.upgradeFirmware(m_dir->filePath(QStringLiteral("absent.bin"))));
    QVERIFY(failed.wait(3000));
    QCOMPARE(failed.first().at(0).toInt(), int(YmodemFileTransmit::StatusFailed));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().at(0).toInt(), 0);
    QTRY_VERIFY(!adapter.firmwareTransmitter());
}

void TestYmodem::unpluggedMachineMidTransferDisconnects()
{
    T6Peer peer;
    QVERIFY(peer.open());
    KLDeviceManagerBase manager;
    DeviceAdapterT6 adapter(&manager);
    AdapterTest::connectToPeer(&manager, peer.portPath());
    if (QTest::currentTestFailed())
        return;

    const QString path = writeFile(QStringLiteral("big.bin"), randomBytes(20000));
    QSignalSpy failed(&adapter, &DeviceAdapterT6::sig_updateFirmwareFailed);
    QVERIFY(adapter.upgradeFirmware(path));
    QTRY_VERIFY(adapter.firmwareTransmitter());
    adapter.firmwareTransmitter()->setTimings(1, 9, 2, 999);
    peer.setFrameReading(false);
    peer.pty()->write("C");
    QVERIFY(peer.pty()->waitForBytes(133));
    peer.pty()->write(QByteArray(1, kAck));
    peer.pty()->write("C");
    QVERIFY(peer.pty()->waitForBytes(133 + 1029));

    QSignalSpy gone(&manager, &KLDeviceManagerBase::sig_disconnectDevice);
    peer.unplug();
    QVERIFY(gone.wait(3000));
    QVERIFY(!manager.isDeviceConnected());
    QVERIFY(failed.wait(3000));                         // silence ends the transfer
    QCOMPARE(failed.first().at(0).toInt(), int(YmodemFileTransmit::StatusFailed));
    QTRY_VERIFY(!adapter.firmwareTransmitter());
}

FERROW_TEST_MAIN(TestYmodem)
#include "tst_ymodem.moc"
