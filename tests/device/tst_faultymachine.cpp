#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "common.h"
#include "devicemanager.h"
#include "testmain.h"
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <memory>

using namespace Kalvo;

namespace {

using AdapterTest::kT7;
using AdapterTest::kT8;
const int kSquares = 7000;
const int kReplyTimeoutMs = 1500;   // well above the peer's longest late answer

class Manager : public DeviceManager
{
};

// Sends a job the way the make page does: the next packet from inside each
// acknowledgement, a refused one again from inside the resend request; a
// failure ends the job, the last acknowledgement completes it.
class JobRunner : public QObject
{
public:
    JobRunner(DeviceManager* manager, const QList<QByteArray>& packets)
        : m_manager(manager)
        , m_packets(packets)
    {
        connect(manager, &DeviceManager::sig_sendCuttingDataSuccess, this, [this](bool ok) {
            if (!m_running)
                return;
            if (ok) {
                ++acknowledged;
                sendNext();
                return;
            }
            fail();
        });
        connect(manager, &DeviceManager::sig_reSendCuttData, this, [this] {
            if (m_running)
                m_manager->sendCuttingData(m_packets.at(m_next - 1));
        });
        connect(manager, &DeviceManager::sig_cuttingStatus, this, [this](int status, int) {
            ++m_statuses;
            if (m_running && status != 1)
                fail();
        });
    }

    void start()
    {
        acknowledged = 0;
        m_next = 0;
        m_running = true;
        sendNext();
    }

    int failures = 0;
    int successes = 0;
    int acknowledged = 0;   // packets of the current run the program took as accepted
    bool running() const { return m_running; }
    int statuses() const { return m_statuses; }

private:
    void sendNext()
    {
        if (m_next == m_packets.size()) {
            m_running = false;
            ++successes;
            return;
        }
        if (!m_manager->sendCuttingData(m_packets.at(m_next++)))
            fail();
    }

    void fail()
    {
        m_running = false;
        ++failures;
    }

    DeviceManager* m_manager;
    QList<QByteArray> m_packets;
    int m_next = 0;
    bool m_running = false;
    int m_statuses = 0;
};

}

// A 1 MiB cut job against a faulty machine on a pseudo-terminal: random
// refusals, late and split answers, and a cable pulled halfway (after half a
// reply). The job fails once, is sent again from its start over the new link,
// and the machine receives all of it exactly once, in order.
class TestFaultyMachine : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void jobSurvivesFaultsAndOneDrop_data();
    void jobSurvivesFaultsAndOneDrop();
    void noiseIsNeverAnAnswer_data();
    void noiseIsNeverAnAnswer();

private:
    std::unique_ptr<AsciiPeer> m_peer;
    std::unique_ptr<Manager> m_manager;
};

void TestFaultyMachine::init()
{
    m_manager.reset(new Manager);
}

void TestFaultyMachine::cleanup()
{
    m_manager.reset();
    m_peer.reset();
}

void TestFaultyMachine::jobSurvivesFaultsAndOneDrop_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QByteArray>("halfReply");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("T7") << kT7 << QByteArray("SSSGETVER:T7_V2") << 7u;
    QTest::newRow("T8") << kT8 << QByteArray("SSSGETSN:KLT8") << 8u;
}

void TestFaultyMachine::jobSurvivesFaultsAndOneDrop()
{
    QFETCH(QString, series);
    QFETCH(QByteArray, halfReply);
    QFETCH(quint32, seed);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(AdapterTest::linkTo(m_manager.get(), m_peer->portPath()));
    AdapterTest::setCurrentMachine(series);
    AsciiTimings timings;
    timings.replyTimeout = kReplyTimeoutMs;
    m_manager->adapterT7()->setTimings(timings);
    m_manager->adapterT8()->setTimings(timings);

    // About 1 MiB of plotter text for this machine, from the path-geometry library.
    const QByteArray text = AdapterTest::generatedJob(series == kT7 ? CNC_DEVICE_T7 : CNC_DEVICE_NARROW, kSquares);
    QVERIFY(text.size() > 1024 * 1024);
    const QList<QByteArray> packets = Common::Instance()->getPltData("KALV", QString::fromLatin1(text));
    QCOMPARE(packets.size(), (text.size() + 199) / 200);
    AsciiPeer::Faults faults;
    faults.seed = seed;
    faults.refusePercent = 4;
    faults.delayPercent = 2;
    faults.maxDelayMs = 25;
    faults.splitPercent = 10;
    m_peer->setFaults(faults);
    m_peer->dropAfterPackets(packets.size() / 2, halfReply);

    JobRunner job(m_manager.get(), packets);
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(job.failures > 0, 120000);
    QVERIFY(AdapterTest::waitForUnlink(m_manager.get()));
    QCOMPARE(job.failures, 1);
    QCOMPARE(job.successes, 0);
    QVERIFY(!m_manager->sendCuttingData(packets.first()));

    // Plugged in again: the job starts over and the machine keeps only what it accepted.
    QVERIFY(m_peer->open());
    m_peer->clear();
    QVERIFY(AdapterTest::linkTo(m_manager.get(), m_peer->portPath()));
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(job.successes + job.failures > 1, 180000);
    QCOMPARE(job.failures, 1);
    QCOMPARE(job.successes, 1);
    QCOMPARE(m_peer->badPackets(), 0);
    QCOMPARE(m_peer->acceptedPackets().size(), packets.size());
    QVERIFY(m_peer->acceptedPackets().join() == text);
    QVERIFY(m_peer->packets().size() > packets.size());   // refusals did happen
    // Nothing is reported after the end.
    const int statuses = job.statuses();
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QVERIFY(!status.wait(2 * kReplyTimeoutMs));
    QCOMPARE(job.statuses(), statuses);
}

void TestFaultyMachine::noiseIsNeverAnAnswer_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("noise");
    for (const QString& series : {kT7, kT8}) {
        const QByteArray family = series == kT7 ? "T7" : "T8";
        for (const char* noise : {"NUL", "digits", "burst"})
            QTest::newRow((family + ": " + noise).constData()) << series << QString::fromLatin1(noise);
    }
}

// Line noise against a job: NUL bytes ahead of answers, frames of digits
// holding "0100" or "0800", and ten seconds' worth of random bytes (115200
// baud) in place of an answer. The program never takes noise for an
// answer: the packets it moved past are exactly those the machine accepted,
// in order and once each; a lost answer fails the job with a signal within
// 3 s of the packet, and the job sent again then completes.
void TestFaultyMachine::noiseIsNeverAnAnswer()
{
    QFETCH(QString, series);
    QFETCH(QString, noise);
    m_peer.reset(new AsciiPeer(series == kT8 ? AsciiPeer::T8 : AsciiPeer::T7));
    QVERIFY(m_peer->open());
    QVERIFY(AdapterTest::linkTo(m_manager.get(), m_peer->portPath()));
    AdapterTest::setCurrentMachine(series);
    AsciiTimings timings;
    timings.replyTimeout = kReplyTimeoutMs;
    m_manager->adapterT7()->setTimings(timings);
    m_manager->adapterT8()->setTimings(timings);

    const QByteArray text = AdapterTest::generatedJob(series == kT7 ? CNC_DEVICE_T7 : CNC_DEVICE_NARROW, 400);
    const QList<QByteArray> packets = Common::Instance()->getPltData("KALV", QString::fromLatin1(text));
    QVERIFY(packets.size() > 100);
    const int lost = 40;   // the packet whose answer the noise replaces
    AsciiPeer::Faults faults;
    faults.seed = 58;
    faults.refusePercent = 4;
    faults.splitPercent = 10;
    QList<QByteArray> firstReplies;
    for (int i = 0; i < lost; ++i)
        firstReplies << "0100;";
    if (noise == QLatin1String("NUL")) {
        faults.nulPercent = 30;
        firstReplies.clear();
    } else if (noise == QLatin1String("digits")) {
        faults.noisePercent = 30;
        quint32 state = 58;
        firstReplies << AsciiPeer::digitNoise(&state, "0100");
    } else {
        QByteArray burst(115200, '\0');
        QRandomGenerator random(58);
        for (int i = 0; i < burst.size(); ++i)
            burst[i] = char(random.bounded(256));
        firstReplies << burst;
    }
    m_peer->setFaults(faults);
    m_peer->setPacketReplies(firstReplies);
    QElapsedTimer sinceLastPacket;
    sinceLastPacket.start();
    connect(m_peer.get(), &AsciiPeer::sig_packet, this, [&sinceLastPacket] { sinceLastPacket.restart(); });

    JobRunner job(m_manager.get(), packets);
    const bool answerLost = !firstReplies.isEmpty();
    for (int run = 0; run < 2; ++run) {
        m_peer->clear();
        job.start();
        QTRY_VERIFY_WITH_TIMEOUT(!job.running() || sinceLastPacket.elapsed() > 3000, 60000);
        QVERIFY2(!job.running(), "the job stalled: no answer, no signal");
        QVERIFY2(sinceLastPacket.elapsed() <= 3000, qPrintable(QString::number(sinceLastPacket.elapsed())));
        // Packets carry 200 bytes of the text each: what the machine took is
        // the text's start, each packet once and in order.
        const QByteArray accepted = m_peer->acceptedPackets().join();
        QCOMPARE(job.acknowledged, m_peer->acceptedPackets().size());
        QCOMPARE(accepted.size(), qMin(text.size(), 200 * job.acknowledged));
        QVERIFY(accepted == text.left(accepted.size()));
        QCOMPARE(m_peer->badPackets(), 0);
        if (job.successes > 0)
            break;
    }
    QCOMPARE(job.failures, answerLost ? 1 : 0);
    QCOMPARE(job.successes, 1);
    QCOMPARE(m_peer->acceptedPackets().size(), packets.size());
    QVERIFY(m_peer->packets().size() > packets.size());   // refusals did happen
}

FERROW_TEST_MAIN(TestFaultyMachine)
#include "tst_faultymachine.moc"
