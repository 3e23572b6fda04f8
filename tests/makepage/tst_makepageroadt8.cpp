// The T8 road as a user takes it: the peer host plays a T8 on a listed
// serial port, the first run's picker names the T8, and a design of two mats
// is cut through the home page's make steps: each mat is checked, the first
// Start of the job offers the blade-pressure calibration once, the job
// follows, the machine reports its progress, and the page moves on to the
// next mat by itself, until every mat is cut.
#include "testmain.h"
#include "roadtesthelpers.h"

#include "klcommondialog.h"

#include <QApplication>
#include <QPushButton>

using namespace RoadTest;

namespace {

// The "Cutting Tips" box on screen, or null.
Kalvo::KLCommonDialog* cuttingTips()
{
    for (Kalvo::KLCommonDialog* dialog : window()->findChildren<Kalvo::KLCommonDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

}

class TestMakePageRoadT8 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theT8IsPicked();
    void everyMatIsCut();
    void cleanupTestCase();

private:
    PeerHost m_peer;
    QTranslator m_translator;
};

void TestMakePageRoadT8::initTestCase()
{
    startFirstRun(m_translator, m_peer, QStringLiteral("t8"));
    KLConfigManager::instance()->setPressCalibration(1);
}

void TestMakePageRoadT8::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageRoadT8::theT8IsPicked()
{
    pickFamily(QStringLiteral("T8"), QStringLiteral("T8SN80"));
    QVERIFY(Common::Instance()->currentMachineIsT8());
}

void TestMakePageRoadT8::everyMatIsCut()
{
    openTwoColourDesign();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = makeAndNext();
    QVERIFY(page);
    for (int mat = 1; mat <= 2; ++mat) {
        QCOMPARE(page->currentIndex(), mat);
        const int packets = m_peer.count("packet ");
        pickMaterial(QStringLiteral("Vinyl"));
        QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 15000);
        QCOMPARE(m_peer.count("packet "), packets);
        QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"start\"]")));
        if (mat == 1) {
            // the first start of the job offers the calibration; the user skips it
            QTRY_VERIFY_WITH_TIMEOUT(cuttingTips(), 10000);
            QPushButton* skip = nullptr;
            for (QPushButton* button : cuttingTips()->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Skip the calibration"))
                    skip = button;
            }
            QVERIFY(skip);
            QTest::mouseClick(skip, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_peer.count("packet ") > packets, 20000);
        // not offered again for the job's next mat
        QVERIFY(!cuttingTips());
        QTRY_VERIFY_WITH_TIMEOUT(page->materSetMap().value(mat)->isCutting(), 20000);
        if (mat == 1) {
            QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), 2, 10000);
            QTRY_COMPARE(note(), QStringLiteral("Next mat: choose its material."));
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Every mat is cut."), 10000);
    QVERIFY(WebTest::click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!page->isVisible());
}

FERROW_TEST_MAIN(TestMakePageRoadT8)
#include "tst_makepageroadt8.moc"
