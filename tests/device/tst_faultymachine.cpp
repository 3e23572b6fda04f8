#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "common.h"
#include "devicemanager.h"
#include "testmain.h"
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
            if (ok)
                sendNext();
            else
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
        m_next = 0;
        m_running = true;
        sendNext();
    }

    int failures = 0;
    int successes = 0;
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

FERROW_TEST_MAIN(TestFaultyMachine)
#include "tst_faultymachine.moc"
