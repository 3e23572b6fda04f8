// The T6 road as a newcomer takes it: the peer host plays a T6 on a listed
// serial port, the program's own start-up finds it answering in T6 frames
// (never shows it as another family), the first run's picker has the T6
// checked and is kept as it is, and a design of two mats is cut through the
// home page's make steps: each mat is fed, checked, started, its cut file
// goes to the machine, the machine reports it cut and puts it out, until
// every mat is cut.
#include "testmain.h"
#include "roadtesthelpers.h"

using namespace RoadTest;

class TestMakePageRoadT6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theT6IsConnectedAsItAnswers();
    void theGuidesChoiceIsKept();
    void everyMatIsCut();
    void cleanupTestCase();

private:
    PeerHost m_peer;
    QTranslator m_translator;
};

void TestMakePageRoadT6::initTestCase()
{
    startFirstRun(m_translator, m_peer, QStringLiteral("t6"));
}

void TestMakePageRoadT6::cleanupTestCase()
{
    disconnectMachine();
}

// Connected at once as a T6: the title bar names no other family meanwhile.
void TestMakePageRoadT6::theT6IsConnectedAsItAnswers()
{
    QVERIFY(Common::Instance()->currentMachineIsT6());
    QCOMPARE(window()->tabButton(5)->title(), QStringLiteral("T6-USB"));
    QTRY_COMPARE_WITH_TIMEOUT(Common::Instance()->getCurrentDevice().sn, QStringLiteral("T6SN60"), 15000);
}

void TestMakePageRoadT6::theGuidesChoiceIsKept()
{
    keepThePickersChoice(QStringLiteral("T6"), QStringLiteral("T6SN60"));
    QVERIFY(Common::Instance()->currentMachineIsT6());
    QCOMPARE(Common::Instance()->getCurrentDevice().firmwareVersion, QStringLiteral("1.0.6"));
}

void TestMakePageRoadT6::everyMatIsCut()
{
    MakePageWindow* page = twoColoursToTheMaterial();
    QVERIFY(page);
    for (int mat = 1; mat <= 2; ++mat) {
        // the material: the machine is asked for the mat, which the user feeds;
        // once it is checked, Start sends the cut file
        QCOMPARE(page->currentIndex(), mat);
        pickMaterial(mat == 1 ? QStringLiteral("Card stock") : QStringLiteral("Vinyl"));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.count("mat fed"), mat, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 15000);
        QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.count("cut file Ferrow_CUT_FILE_"), mat, 20000);
        // the machine cuts it, reports it and puts the mat out
        QTRY_COMPARE_WITH_TIMEOUT(m_peer.count("mat out"), mat, 20000);
        QTRY_VERIFY(page->materSetMap().value(mat)->isCutting());
        if (mat == 1) {
            QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), 2, 10000);
            QTRY_COMPARE(note(), QStringLiteral("Next mat: choose its material."));
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Every mat is cut."), 10000);
    QVERIFY(shown(QStringLiteral("finish")));

    // Finish: back to the design
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
}

FERROW_TEST_MAIN(TestMakePageRoadT6)
#include "tst_makepageroadt6.moc"
