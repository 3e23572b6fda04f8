// The T7 road as a user takes it: the peer host plays a T7 on a listed
// serial port, the first run's picker names the T7, and a design of two mats
// is cut through the home page's make steps: each mat is put out and
// checked, nothing goes to the machine before Start, the job follows Start,
// the machine reports its progress, and the mat is put out again at its
// end, which brings the next mat, until every mat is cut.
#include "testmain.h"
#include "roadtesthelpers.h"

using namespace RoadTest;

class TestMakePageRoadT7 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theT7IsPicked();
    void everyMatIsCut();
    void cleanupTestCase();

private:
    PeerHost m_peer;
    QTranslator m_translator;
};

void TestMakePageRoadT7::initTestCase()
{
    startFirstRun(m_translator, m_peer, QStringLiteral("t7"));
}

void TestMakePageRoadT7::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageRoadT7::theT7IsPicked()
{
    pickFamily(QStringLiteral("T7"), QStringLiteral("T7SN70"));
    QVERIFY(Common::Instance()->currentMachineIsT7());
    QCOMPARE(Common::Instance()->getCurrentDevice().firmwareVersion, QStringLiteral("3.0.2"));
}

void TestMakePageRoadT7::everyMatIsCut()
{
    MakePageWindow* page = twoColoursToTheMaterial();
    QVERIFY(page);
    // Making: the mat column fits beside the make steps, its card whole and
    // nothing over it
    {
        QWidget* top = window();
        auto placed = [top](QWidget* w) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); };
        const QRect column = placed(page->materSetFrame());
        const QRect card = placed(page->materSetMap().value(1));
        QVERIFY(!page->stackedWidget()->isVisible());
        QVERIFY(column.right() < placed(homePage()).left());
        QVERIFY(column.contains(QRect(card.left(), card.top(), card.width(), 1)));
    }
    int unloads = m_peer.count("got SSSUPLOAD;");
    for (int mat = 1; mat <= 2; ++mat) {
        // the material: the mat is put out, then checked; the job waits for Start
        QCOMPARE(page->currentIndex(), mat);
        const int packets = m_peer.count("packet ");
        pickMaterial(QStringLiteral("Card stock"));
        QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 15000);
        QTRY_VERIFY(pictureShown());
        QVERIFY(m_peer.count("got SSSUPLOAD;") > unloads);
        QCOMPARE(m_peer.count("got SSSSTART:"), mat);
        QCOMPARE(m_peer.count("packet "), packets);
        unloads = m_peer.count("got SSSUPLOAD;");

        // Start: the job goes out, the machine reports 50 % and 100 %, the mat goes out
        QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
        QTRY_VERIFY_WITH_TIMEOUT(m_peer.count("packet ") > packets, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(page->materSetMap().value(mat)->isCutting(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_peer.count("got SSSUPLOAD;") > unloads, 10000);
        unloads = m_peer.count("got SSSUPLOAD;");
        if (mat == 1) {
            QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), 2, 10000);
            QTRY_COMPARE(note(), QStringLiteral("Next mat: choose its material."));
            // the status line follows: no cutting word for a mat that is done
            QCOMPARE(status(), QStringLiteral("Make: next mat"));
            // nor the cut mat's picture
            QVERIFY(!pictureShown());
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Every mat is cut."), 10000);
    QCOMPARE(m_peer.count("got SSSSTART;"), 0);
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
    QCOMPARE(status(), QStringLiteral("Make finished"));
}

FERROW_TEST_MAIN(TestMakePageRoadT7)
#include "tst_makepageroadt7.moc"
