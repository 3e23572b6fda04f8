// The T8 road as a user takes it: the peer host plays a T8 on a listed
// serial port, the first run's picker names the T8, and a design of two mats
// is cut through the home page's make steps: each mat is checked, the first
// Start of the job offers the blade-pressure calibration once, the job
// follows, the machine reports its progress, and the page moves on to the
// next mat by itself, until every mat is cut.
#include "testmain.h"
#include "roadtesthelpers.h"

using namespace RoadTest;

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
    cutTwoMatsOfVinyl(m_peer, true);
}

FERROW_TEST_MAIN(TestMakePageRoadT8)
#include "tst_makepageroadt8.moc"
