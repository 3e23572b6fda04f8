// The peer host program as a person starts it: "t6" plays a T6 machine
// (enciphered T6 frames), the default a T7 (ASCII), whose "job" command
// prints the last job the machine accepted. What arrives is read as the
// stream of bytes it is, across packets and reads.
#include "asciipeer.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include "t6peer.h"
#include "testmain.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A raw, non-blocking descriptor of the peer's port.
int openPort(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) {
        termios raw{};
        if (tcgetattr(fd, &raw) == 0) {
            cfmakeraw(&raw);
            tcsetattr(fd, TCSANOW, &raw);
        }
    }
    return fd;
}

// Bytes the port has for us within the time.
QByteArray readFor(int fd, int ms, const std::function<bool(const QByteArray&)>& enough)
{
    QByteArray bytes;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms && !enough(bytes)) {
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            bytes.append(buffer, int(n));
        else
            QTest::qWait(10);
    }
    return bytes;
}

// The plain bytes of the first whole T6 frame, empty without one.
QByteArray firstFramePlain(const QByteArray& bytes)
{
    const int sync = bytes.indexOf(QByteArray::fromHex("5AA5"));
    if (sync < 0 || bytes.size() < sync + 4)
        return QByteArray();
    const int length = quint8(bytes.at(sync + 2)) + 256 * quint8(bytes.at(sync + 3));
    if (bytes.size() < sync + length + 6)
        return QByteArray();
    QAESEncryption cipher(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    return QAESEncryption::RemovePadding(cipher.decode(bytes.mid(sync + 4, length), KLKeySettings::t6FrameKey()));
}

}

class TestPeerHost : public QObject
{
    Q_OBJECT
private slots:
    void t6AnswersTheSerialQueryInT6Frames();
    void t6ReadsAFrameWhoseSyncFallsAcrossTwoReads();
    void t7JobPrintsTheLastJobsPackets();
    void t7PlaysAJobWhoseEndFallsAcrossPackets_data();
    void t7PlaysAJobWhoseEndFallsAcrossPackets();

private:
    QString startHost(QProcess& host, const QStringList& arguments);
    // Starts the host for a machine kind and opens its port: the port's
    // descriptor, or -1.
    int startHostAndOpenPort(QProcess& host, const QString& kind);
    // The host's first output line that starts with `prefix`, read within 5 s.
    QByteArray lineStarting(QProcess& host, const QByteArray& prefix);
};

QByteArray TestPeerHost::lineStarting(QProcess& host, const QByteArray& prefix)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        while (host.canReadLine()) {
            const QByteArray line = host.readLine().trimmed();
            if (line.startsWith(prefix))
                return line;
        }
        host.waitForReadyRead(100);
    }
    return QByteArray();
}

QString TestPeerHost::startHost(QProcess& host, const QStringList& arguments)
{
    host.start(QStringLiteral(FERROW_PEERHOST), arguments);
    if (!host.waitForStarted(5000))
        return QString();
    QElapsedTimer timer;
    timer.start();
    while (!host.canReadLine() && timer.elapsed() < 5000)
        host.waitForReadyRead(100);
    return QString::fromUtf8(host.readLine()).trimmed();
}

int TestPeerHost::startHostAndOpenPort(QProcess& host, const QString& kind)
{
    const QString path = startHost(host, {kind});
    return path.startsWith(QLatin1String("/dev/")) ? openPort(path) : -1;
}

void TestPeerHost::t6AnswersTheSerialQueryInT6Frames()
{
    QProcess host;
    const int fd = startHostAndOpenPort(host, QStringLiteral("t6"));
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { ::close(fd); });

    // The serial number query as the program sends it: a command block
    // with its check bytes, enciphered in a frame.
    const QByteArray block = QByteArray::fromHex("aa00790000");
    const QByteArray frame = T6Peer::frameFor(block + T6Peer::checkFor(block));
    QCOMPARE(::write(fd, frame.constData(), size_t(frame.size())), ssize_t(frame.size()));

    const QByteArray reply = readFor(fd, 5000, [](const QByteArray& b) { return !firstFramePlain(b).isEmpty(); });
    const QByteArray plain = firstFramePlain(reply);
    QVERIFY2(!plain.isEmpty(), reply.left(60).toHex().constData());
    QCOMPARE(quint8(plain.at(0)), quint8(0xAA));
    QCOMPARE(quint8(plain.at(2)), quint8(0x79));
    QVERIFY(plain.mid(7).startsWith("T6"));

    host.write("log\n");
    QTRY_VERIFY(host.canReadLine() || (host.waitForReadyRead(50) && host.canReadLine()));
    QVERIFY(host.readLine().trimmed().startsWith("aa00790000"));
    host.kill();
    host.waitForFinished(5000);
}

void TestPeerHost::t7JobPrintsTheLastJobsPackets()
{
    QProcess host;
    const int fd = startHostAndOpenPort(host, QStringLiteral("t7"));
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    // Packets as the program sends them, each answered before the next.
    const auto sendPacket = [fd](const QByteArray& text) {
        const QByteArray packet = AsciiPeer::packetFor(text);
        if (::write(fd, packet.constData(), size_t(packet.size())) != ssize_t(packet.size()))
            return false;
        return readFor(fd, 5000, [](const QByteArray& b) { return b.contains("0100;"); }).contains("0100;");
    };

    // no job yet
    host.write("job\n");
    QCOMPARE(lineStarting(host, "job"), QByteArray("job"));

    // two jobs: the second one is printed, whole and in order
    QVERIFY(sendPacket("IN;PU0,0;PD10,0;!PG;"));
    QVERIFY(sendPacket("IN;SP500;PU0,0;"));
    QVERIFY(sendPacket("PD20,30;PD0,30;"));
    QVERIFY(sendPacket("PU0,0;!PG;"));
    host.write("job\n");
    QCOMPARE(lineStarting(host, "job"), QByteArray("job IN;SP500;PU0,0;PD20,30;PD0,30;PU0,0;!PG;"));
    host.kill();
    host.waitForFinished(5000);
}

void TestPeerHost::t6ReadsAFrameWhoseSyncFallsAcrossTwoReads()
{
    T6Peer peer;
    QVERIFY(peer.open());
    const int fd = openPort(peer.portPath());
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    const QByteArray block = QByteArray::fromHex("aa00790000");
    const QByteArray frame = T6Peer::frameFor(block + T6Peer::checkFor(block));

    // the first sync byte is read on its own before the rest arrives
    QSignalSpy reads(peer.pty(), &PtyPair::sig_received);
    QCOMPARE(::write(fd, frame.constData(), 1), ssize_t(1));
    QVERIFY(reads.wait(10000));
    QCOMPARE(reads.first().first().toByteArray(), frame.left(1));
    QCOMPARE(::write(fd, frame.constData() + 1, size_t(frame.size() - 1)), ssize_t(frame.size() - 1));
    QTRY_COMPARE(peer.commands().size(), 1);
    QCOMPARE(peer.commands().first(), block);
    QCOMPARE(peer.badChecks(), 0);
}

void TestPeerHost::t7PlaysAJobWhoseEndFallsAcrossPackets_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::newRow("the end in the last packet") << QByteArrayList{"IN;PU0,0;", "PD10,0;!PG;"};
    QTest::newRow("split after the bang") << QByteArrayList{"IN;PU0,0;PD10,0;!", "PG;"};
    QTest::newRow("split after the P") << QByteArrayList{"IN;PU0,0;PD10,0;!P", "G;"};
    QTest::newRow("split before the semicolon") << QByteArrayList{"IN;PU0,0;PD10,0;!PG", ";"};
    QTest::newRow("split over three packets") << QByteArrayList{"IN;PU0,0;PD10,0;!", "P", "G;"};
}

void TestPeerHost::t7PlaysAJobWhoseEndFallsAcrossPackets()
{
    QFETCH(QByteArrayList, packets);
    QProcess host;
    const int fd = startHostAndOpenPort(host, QStringLiteral("t7"));
    QVERIFY(fd >= 0);
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    auto stopHost = qScopeGuard([&host] {
        host.kill();
        host.waitForFinished(5000);
    });

    // each packet answered before the next, as the program sends a job
    QByteArray replies;
    for (const QByteArray& text : packets) {
        const QByteArray packet = AsciiPeer::packetFor(text);
        QCOMPARE(::write(fd, packet.constData(), size_t(packet.size())), ssize_t(packet.size()));
        const int from = replies.size();
        replies += readFor(fd, 20000, [&replies, from](const QByteArray& b) { return (replies + b).indexOf("0100;", from) >= 0; });
        QVERIFY2(replies.indexOf("0100;", from) >= 0, replies.constData());
    }
    // the machine plays the job to its end
    replies += readFor(fd, 30000, [&replies](const QByteArray& b) { return (replies + b).contains("SSSRATE:100;"); });
    QVERIFY2(replies.contains("SSSRATE:50;") && replies.contains("SSSRATE:100;"), replies.constData());
    host.write("job\n");
    QCOMPARE(lineStarting(host, "job"), "job " + packets.join());
}

FERROW_TEST_MAIN(TestPeerHost)
#include "tst_peerhost.moc"
