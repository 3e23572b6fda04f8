// The T8 road once the maker's series list is in use: a T8 was picked
// before without the service; the service host's lines are now in
// platform.ini, and its list names the families T6, N7, M8 and N8. The
// program starts, finds the T8 peer on its listed port answering the ASCII
// words and goes on with the list's T8, the M8: the title bar names it, its
// firmware and serial number are known, the firmware offer names its image
// without downloading it, and a design of two mats is cut through the home
// page's make steps until every mat is cut.
#include "testmain.h"
#include "roadtesthelpers.h"
#include "servicehostprocess.h"

#include "firmwareupgradeview.h"

using namespace RoadTest;

class TestMakePageRoadT8Service : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theT8GoesByTheListsName();
    void firmwareIsOfferedWithoutDownloading();
    void everyMatIsCut();
    void cleanupTestCase();

private:
    int answered(const QString& start);

    ServiceHostProcess m_host;
    PeerHost m_peer;
    QTranslator m_translator;
};

void TestMakePageRoadT8Service::initTestCase()
{
    QVERIFY2(m_host.start({}), m_host.errors().constData());
    m_host.writePlatformIni();
    // the T8 picked on an earlier run, without the service
    Common::Instance()->seralizeRecentUsedMachine(QStringLiteral("T8"));
    KLConfigManager::instance()->setPressCalibration(0);
    startWithMachine(m_translator, m_peer, QStringLiteral("t8"), false);
}

void TestMakePageRoadT8Service::cleanupTestCase()
{
    disconnectMachine();
    m_host.stop();
}

int TestMakePageRoadT8Service::answered(const QString& start)
{
    int n = 0;
    for (const QString& line : m_host.lines())
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

void TestMakePageRoadT8Service::theT8GoesByTheListsName()
{
    Common* common = Common::Instance();
    QTRY_VERIFY_WITH_TIMEOUT(common->hasGivenDevicesData(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(common->getCurrentDevice().typeName, QStringLiteral("M8"), 15000);
    QVERIFY(common->currentMachineIsT8());
    QCOMPARE(common->getCurrentDevice().series, QStringLiteral("Flint Notch Mini"));
    QTRY_COMPARE_WITH_TIMEOUT(common->getCurrentDevice().sn, QStringLiteral("T8SN80"), 15000);
    QTRY_COMPARE(common->getCurrentDevice().firmwareVersion, QStringLiteral("3.0.2"));
    QTRY_COMPARE(window()->tabButton(5)->title(), QStringLiteral("M8-USB"));
    QCOMPARE(common->getCurrentDevice().name, QStringLiteral("M8-USB"));
    // the machine heard the T8 words only: nothing of another family
    QVERIFY(m_peer.count("got SSSGETSN;") >= 1);
}

// After the automatic connection the offer shows; its image stays on the
// service until the user asks for it, and "Upgrade later" puts it off.
void TestMakePageRoadT8Service::firmwareIsOfferedWithoutDownloading()
{
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTRY_VERIFY_WITH_TIMEOUT(devices->upgradeView() && devices->upgradeView()->isVisible(), 20000);
    QVERIFY(answered(QStringLiteral("POST /firmware/version/latest 200")) >= 1);
    QCOMPARE(answered(QStringLiteral("GET /cos/offers/")), 0);
    QPointer<FirmwareUpgradeView> offer = devices->upgradeView();
    QPushButton* later = offer->findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QVERIFY(later && later->isVisible());
    QTest::mouseClick(later, Qt::LeftButton);
    QTRY_VERIFY(!offer);
    QTest::qWait(500);
    QCOMPARE(answered(QStringLiteral("GET /cos/offers/")), 0);
    QCOMPARE(KLConfigManager::instance()->getNotUpdateFirmwareVersion(), QStringLiteral("3.1.0"));
    QVERIFY(!window()->isMaskLayerShown());
}

void TestMakePageRoadT8Service::everyMatIsCut()
{
    cutTwoMatsOfVinyl(m_peer, false);
}

FERROW_TEST_MAIN(TestMakePageRoadT8Service)
#include "tst_makepageroadt8service.moc"
