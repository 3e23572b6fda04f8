#include "testmain.h"
#include "userpathtesthelpers.h"

#include "makepaint.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QElapsedTimer>
#include <QTimer>
#include <ctime>
#include <functional>

using namespace UserPathTest;

namespace {

constexpr qint64 kFreezeMs = 1000;

// A design of `count` small squares in rows of 100, two fills, each its own shape.
QByteArray squares(int count)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"800\" viewBox=\"0 0 800 800\">";
    for (int i = 0; i < count; ++i) {
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"5\" height=\"5\" fill=\"%3\"/>")
                   .arg((i % 100) * 8)
                   .arg((i / 100) * 8)
                   .arg(i % 2 ? QStringLiteral("#FF0000") : QStringLiteral("#0000FF"))
                   .toLatin1();
    }
    return svg + "</svg>";
}

// The longest gap between the ticks of a 10 ms timer on the window's thread,
// counted in the CPU time that thread spent in it: a busy shared machine
// that keeps the thread waiting for a core lengthens a gap on the clock, not
// the work the program does in one turn. The clock's longest gap is kept too.
class StallWatch
{
public:
    StallWatch()
    {
        m_ticker.setInterval(10);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            if (m_probe && m_probe())
                ++m_probed;
            const qint64 gap = m_clock.restart();
            if (gap > 50)
                m_quiet.start();
            m_longestOnClock = std::max(m_longestOnClock, gap);
            const qint64 cpu = threadCpuMs();
            m_longest = std::max(m_longest, cpu - m_lastCpu);
            m_lastCpu = cpu;
        });
    }
    void start()
    {
        m_longest = 0;
        m_longestOnClock = 0;
        m_lastCpu = threadCpuMs();
        m_clock.start();
        m_quiet.start();
        m_ticker.start();
    }
    // Counts the ticks at which probe answers true.
    void setProbe(std::function<bool()> probe)
    {
        m_probe = std::move(probe);
        m_probed = 0;
    }
    int probed() const { return m_probed; }
    // No gap over 50 ms for that long: what came before has settled.
    bool quietFor(qint64 ms) const { return m_quiet.elapsed() >= ms; }
    // The longest turn in the thread's CPU time.
    qint64 stop()
    {
        m_ticker.stop();
        return std::max(m_longest, threadCpuMs() - m_lastCpu);
    }
    qint64 longestOnClock() const { return m_longestOnClock; }

private:
    static qint64 threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }
    QTimer m_ticker;
    QElapsedTimer m_clock;
    QElapsedTimer m_quiet;
    qint64 m_longest = 0;
    qint64 m_longestOnClock = 0;
    qint64 m_lastCpu = 0;
    std::function<bool()> m_probe;
    int m_probed = 0;
};

}

// A big design through the real window, a T7 machine on a pseudo-terminal.
class TestMakePageBigDesign : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void makeOfManyShapesKeepsTheWindowServed();
    void cancelStopsARunningJob();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageBigDesign::initTestCase()
{
    startWindow(m_translator);
    // the user presses Start on the page, not the machine's key
    m_peer.setStartOnCheck(false);
    connectT7(m_peer, "T7SN70");
    Common::Instance()->setBasePlateData({PageTest::mat(QStringLiteral("None"), 30, 100), generalMat(),
                                          PageTest::mat(QStringLiteral("Multiple"), 32, 32)});
    Common::Instance()->setDefaultPlateData(1);
}

void TestMakePageBigDesign::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageBigDesign::makeOfManyShapesKeepsTheWindowServed()
{
    const int count = 10000;
    // a small design made first: what the first make page costs once (its
    // views made, the upper bar's first texts drawn) is not the big design's
    openUngrouped(squares(4), 4);
    if (QTest::currentTestFailed())
        return;
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    openUngrouped(squares(count), count);
    if (QTest::currentTestFailed())
        return;

    // the design window's own work after the edits ends first
    StallWatch watch;
    watch.start();
    QTRY_VERIFY_WITH_TIMEOUT(watch.quietFor(500), 30000);
    QElapsedTimer clock;
    clock.start();
    watch.setProbe([] { return canvas()->loadingWidget() && canvas()->loadingWidget()->isVisible(); });
    watch.start();
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"make\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(window()->makePage() && window()->makePage()->isVisible()
                                 && !window()->makePage()->materSetMap().isEmpty()
                                 && !window()->makePage()->isBuilding(),
                             300000);
    const qint64 shown = clock.elapsed();
    // the mats' pictures drawn as the page shows
    QTRY_COMPARE_WITH_TIMEOUT(MakePaint::waitingPictures(), 0, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(watch.quietFor(300), 30000);
    const qint64 longest = watch.stop();
    qInfo("make page shown in %lld ms, longest stall %lld ms (%lld ms on the clock)", static_cast<long long>(shown),
          static_cast<long long>(longest), static_cast<long long>(watch.longestOnClock()));
    // A freeze, not the 100 ms target: a build that grows with the square of
    // the shapes holds the thread for seconds at this size, while a loaded
    // machine stretches a good turn past 100 ms. bench_makepress's
    // BM_MakePressToPage measures the target.
    QVERIFY2(longest <= kFreezeMs, qPrintable(QStringLiteral("the window's thread stalled %1 ms").arg(longest)));
    // the loading mask showed while the press worked, and went with its end
    QVERIFY(watch.probed() > 0);
    QVERIFY(!canvas()->loadingWidget()->isVisible());
    MakePageWindow* page = window()->makePage();
    int shapes = 0;
    for (MaterSetWidget* card : page->materSetMap())
        shapes += card->elementCount();
    QCOMPARE(shapes, count);
}

// A job under way is cancelled from the make steps: no packet goes out after
// the one in flight, the mat goes out and the mats show again with Next.
void TestMakePageBigDesign::cancelStopsARunningJob()
{
    MakePageWindow* page = openAndMake(squares(40), 40);
    if (!page)
        return;
    QTRY_VERIFY(!page->isBuilding() && !page->isApplying() && !page->materSetMap().isEmpty());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTRY_COMPARE(page->currentIndex(), 1);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());

    const QString shown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");
    QTRY_VERIFY(WebTest::js(homePage(), shown.arg(QStringLiteral("material"))).toBool());
    // the machine checks the mat; after Start it takes the job's first packet
    // and answers none: the job waits under way
    m_peer.clear();
    m_peer.setAcknowledge(false);
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"material\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_VERIFY(WebTest::js(homePage(), shown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(m_peer.packets().isEmpty());
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_peer.packets().isEmpty(), 10000);
    QTRY_VERIFY(WebTest::js(homePage(), shown.arg(QStringLiteral("cancel"))).toBool());

    m_peer.clear();
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"cancel\"]")));
    QTRY_VERIFY(m_peer.commands().contains(QByteArray("SSSUPLOAD;")));
    QTRY_VERIFY(!page->isCutting());
    // the machine answers the packet it held: nothing follows it
    m_peer.setAcknowledge(true);
    m_peer.send("0100;");
    m_peer.send("SSSUPLOADFINISH;");
    (void)QTest::qWaitFor([&] { return !m_peer.packets().isEmpty(); }, 500);
    QVERIFY2(m_peer.packets().isEmpty(),
             qPrintable(QStringLiteral("%1 packets after the cancel").arg(m_peer.packets().size())));
    QTRY_COMPARE(window()->currentPage(), int(KLMainWindow::Page_MakeView));
    QTRY_VERIFY(page->nextButton()->isVisible());
}

FERROW_TEST_MAIN(TestMakePageBigDesign)
#include "tst_makepagebigdesign.moc"
