// A cut job of about 10 MB from the make page to a faulty T7 machine on a
// pseudo-terminal: late and split answers, packets refused at random, and the
// cable pulled once halfway. After the reconnection the run goes on and the
// job the machine accepts is complete, in order, with no packet twice.
#include "cutruntesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "testmain.h"

#include "matersetwidget.h"

#include "cutreportcontext.h"
#include "klconfigmanager.h"

#include <QElapsedTimer>
#include <memory>
#include <string>

using namespace CutRunTest;

namespace {

constexpr int kSquares = 140000;
constexpr int kReplyTimeoutMs = 1500;   // well above the peer's longest late answer
// No packet for this long means the run stalled (the preparation of the
// job's first packets included): the test fails then, not at the time-out.
constexpr int kStallMs = 30000;

// Path text of many small squares in machine units, as the material pick
// leaves it for a blade pass.
QString manySquares(int count)
{
    QString text;
    text.reserve(count * 60);
    for (int i = 0; i < count; ++i) {
        const int x = 100 + (i % 200) * 150, y = 200 + (i % 7) * 90 + (i / 200) * 20;
        text += square(x, y, 80) + QLatin1Char(';');
    }
    return text;
}

// Waits for `done` while packets keep reaching the machine; false as soon as
// none has come for kStallMs. The event loop runs all the while (as QTRY's
// waits do), so the packets go at the pace of the line.
template <typename Done>
bool waitWhileMoving(const AsciiPeer& peer, Done done)
{
    int seen = -1;
    QElapsedTimer still;
    still.start();
    while (!done()) {
        QTest::qWait(50);
        const int now = peer.packets().size();
        if (now != seen) {
            seen = now;
            still.restart();
        } else if (still.elapsed() > kStallMs) {
            return false;
        }
    }
    return true;
}

}

class TestMakePageCutJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void jobSurvivesFaultsAndOneDrop();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
};

void TestMakePageCutJob::initTestCase()
{
    QVERIFY(m_peer.open());
    useSeries(kT7);
    QVERIFY(linkTo(m_peer.portPath()));
    AsciiTimings timings;
    timings.replyTimeout = kReplyTimeoutMs;
    manager()->adapterT7()->setTimings(timings);
}

void TestMakePageCutJob::cleanupTestCase()
{
    manager()->disconnectDevice();
    manager()->resetDeviceManager();
}

void TestMakePageCutJob::jobSurvivesFaultsAndOneDrop()
{
    // The job as the machine is to get it: the path library's text with the
    // job's start and end marks.
    const QString path = manySquares(kSquares);
    QString expected = plt(path, 2, 0, 0, 1, false, 0.0f, 0.0f);
    cutdata::appendClosingPenUp(expected);
    expected = QStringLiteral("IN;") + expected + QStringLiteral("!PG;");
    QVERIFY2(expected.size() > 10 * 1000 * 1000, qPrintable(QString::number(expected.size())));
    const int packets = packetsOf(expected).size();

    MakePageWindow page;
    page.setCutRunDelays({10, 10, 10, 10});
    // The connection manager's report of the link, as the page gets it.
    QObject::connect(manager(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, &page,
                     [&page](Kalvo::KL_DEVICE_DATA device, bool connected, bool) {
                         device.series = Common::Instance()->getCurrentDevice().series;
                         page.slot_connectStateChanged(device, connected, false);
                     });
    // The reconnected machine is not the model the make data was made for:
    // the run goes on with the data it has.
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(QStringLiteral("another model"));
    auto* card = new MaterSetWidget(&page);
    card->setPlateData(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    card->initWin();
    page.m_materSetMap.insert(1, card);
    page.m_curIndex = 1;
    page.m_cutPathDataMap = {{QStringLiteral("_ct_jc"), path}};
    page.m_bCutting = true;

    AsciiPeer::Faults faults;
    faults.seed = 75;
    faults.refusePercent = 4;
    faults.delayPercent = 2;
    faults.maxDelayMs = 25;
    faults.splitPercent = 10;
    m_peer.setFaults(faults);
    m_peer.dropAfterPackets(packets / 2, "SSSGETVER:T7_V2");

    page.slot_responseStartCut();
    QVERIFY(page.isPreparingCutData());
    QVERIFY2(waitWhileMoving(m_peer, [] { return !manager()->isDeviceConnected(); }),
             qPrintable(QStringLiteral("the run stalled after %1 packets").arg(m_peer.packets().size())));
    QTRY_VERIFY_WITH_TIMEOUT(!page.m_bWaiting, 10000);
    const int firstRun = m_peer.acceptedPackets().size();
    QVERIFY2(firstRun > 0 && firstRun < packets, qPrintable(QString::number(firstRun)));
    QVERIFY(!page.m_bSendingData);

    // Plugged in again; the run goes on and the job starts from its first packet.
    QVERIFY(m_peer.open());
    m_peer.clear();
    QVERIFY(linkTo(m_peer.portPath()));
    page.slot_responseStartCut();
    QVERIFY2(waitWhileMoving(m_peer, [&] { return m_peer.acceptedPackets().size() >= packets; }),
             qPrintable(QStringLiteral("the run stalled after %1 packets").arg(m_peer.packets().size())));
    QVERIFY(m_peer.packets().size() > packets);   // refusals did happen
    QCOMPARE(m_peer.badPackets(), 0);
    QCOMPARE(m_peer.acceptedPackets().size(), packets);
    QVERIFY(m_peer.acceptedPackets().join() == expected.toLatin1());
    QVERIFY(page.m_cutPathPltDataMap.isEmpty());
    QVERIFY(!page.m_bSendingData);
}

FERROW_TEST_MAIN(TestMakePageCutJob)
#include "tst_makepagecutreliability.moc"
