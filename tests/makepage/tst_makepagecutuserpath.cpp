// A user's cut through the real window: a design of two colours is made on
// a T7 machine connected over a pseudo-terminal, a material is chosen, the
// machine checks the mat (the status line saying each step with the steps)
// and nothing goes out before Start, then every packet
// reaches the machine, the progress reaches 100 % on the main page, the mat
// is put out and the next mat is selected; a pause and Continue on the main
// page hold the job and send it on, every packet once, the steps waiting for
// the machine.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "deviceconnectionview.h"
#include "devicelistitemview.h"
#include "devicelistview.h"
#include "devicestatustipsview.h"
#include "kldevicemgr.h"
#include "matersetwidget.h"
#include "windowtabbutton.h"

#include <QListWidget>
#include "deviceadaptert7.h"
#include "platepushbutton.h"

#include <QJsonArray>
#include <QPushButton>

using namespace UserPathTest;
using namespace WebTest;

namespace {

// A red square and a blue saw of 40 teeth: the blue mat's job takes
// several packets.
QByteArray twoColours()
{
    QByteArray saw = "M20 140";
    for (int i = 0; i < 40; ++i)
        saw += " L" + QByteArray::number(25 + 10 * i) + " " + (i % 2 ? "150" : "190");
    saw += " L420 200 L20 200 Z";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
           "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
           "<path d=\"" + saw + "\" fill=\"#0000FF\" ctype=\"_ct_jc\"/></svg>";
}

}

class TestMakePageCutUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutReachesTheMachineAndTheNextMat();
    void pauseHoldsTheJobAndContinueSendsTheRest();
    void pickingAnotherMachineWhileMakingAsksFirst();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageCutUserPath::initTestCase()
{
    startWindow(m_translator);
    // the user presses Start on the page, not the machine's key
    m_peer.setStartOnCheck(false);
    connectT7(m_peer, "T7SN75");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageCutUserPath::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageCutUserPath::cutReachesTheMachineAndTheNextMat()
{
    // Make on the home page: one mat per colour
    MakePageWindow* page = openAndSelectFirstMat(twoColours(), 2, 2);
    if (!page)
        return;

    // Next, then the material of the first mat on the home page's make
    // steps: the machine checks the mat
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    m_peer.clear();
    js(homePage(), "Ferrow.log.length = 0");
    QTRY_VERIFY(shown(QStringLiteral("material")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_COMPARE(note(),
                 QStringLiteral("The mat is checked. Press Start."));
    // the main window's status line says the same step
    const QString status = QStringLiteral("document.querySelector('.status').textContent");
    QCOMPARE(js(homePage(), status).toString(), QStringLiteral("Make: mat checked"));
    QVERIFY(m_peer.packets().isEmpty());

    // Start: the mat's packets go out one per answer, all of them
    QTRY_VERIFY(shown(QStringLiteral("start")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 20000);
    QVERIFY(m_peer.acceptedPackets().join().startsWith("IN;"));
    QCOMPARE(m_peer.acceptedPackets().size(), m_peer.packets().size());
    QCOMPARE(m_peer.badPackets(), 0);
    QVERIFY(m_peer.commands().contains(QByteArray("SP500;")));
    QTRY_VERIFY(received(QStringLiteral("onStartCut")).contains(QStringLiteral("0")));
    QTRY_COMPARE(js(homePage(), "document.querySelector('.make-note').textContent").toString(),
                 QStringLiteral("Cutting: 0 %"));
    QCOMPARE(js(homePage(), status).toString(), QStringLiteral("Make: cutting"));

    // The machine's progress reaches 100 %: the mat is done, the other is
    // left; the mat is put out, and once the machine says it is out the next
    // mat is selected
    m_peer.clear();
    m_peer.sendRate(50);
    m_peer.sendRate(100);
    QTRY_VERIFY_WITH_TIMEOUT(received(QStringLiteral("onUpdateCutCurrRate")).contains(QStringLiteral("100")), 10000);
    QTRY_VERIFY(page->materSetMap().value(1)->isCutting());
    QTRY_COMPARE(received(QStringLiteral("onCutFinish")), QStringList{QString()});
    QTRY_VERIFY(m_peer.commands().contains(QByteArray("SSSUPLOAD;")));
    QTRY_COMPARE(page->currentIndex(), 2);
    QTRY_COMPARE(note(),
                 QStringLiteral("Next mat: choose its material."));
    QCOMPARE(js(homePage(), status).toString(), QStringLiteral("Make: next mat"));
    QVERIFY(page->materSetMap().value(2)->isCurrent());
    QVERIFY(!page->materSetMap().value(1)->isCurrent());
}

void TestMakePageCutUserPath::pauseHoldsTheJobAndContinueSendsTheRest()
{
    // The second mat, after the first: its material, then Start, the
    // machine holding back its answer to the first packet
    MakePageWindow* page = window()->makePage();
    QVERIFY(page);
    QTRY_COMPARE(page->currentIndex(), 2);
    QTRY_VERIFY(shown(QStringLiteral("material")));
    // The answer is held back over page round trips, which take longer than
    // a machine's answer may on a loaded computer: the adapter waits for it.
    AsciiTimings patient;
    patient.replyTimeout = 60000;
    Kalvo::DeviceManager::instance()->adapterT7()->setTimings(patient);
    m_peer.clear();
    m_peer.setAcknowledge(false);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Vinyl\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_VERIFY(shown(QStringLiteral("start")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QVERIFY(m_peer.waitForPackets(1, 10000));

    // Pause: the page holds the job; the machine's answer sends nothing more
    QTRY_VERIFY(shown(QStringLiteral("pause")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"pause\"]")));
    QTRY_COMPARE(note(), QStringLiteral("Paused"));
    m_peer.setAcknowledge(true);
    m_peer.send("0100;");
    QTRY_COMPARE(js(homePage(), "document.querySelector('.status').textContent").toString(),
                 QStringLiteral("Make: paused"));
    // two version round trips: the answer is read, and anything sent on it has arrived
    for (int trip = 0; trip < 2; ++trip) {
        QSignalSpy version(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
        Kalvo::DeviceManager::instance()->execCommand(CMD_GET_VERSION);
        QVERIFY(version.wait(5000));
    }
    QCOMPARE(m_peer.packets().size(), 1);

    // Continue: the steps wait for the machine, the rest of the job goes out
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"resume\"]")));
    QCOMPARE(note(), QStringLiteral("Continuing..."));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.packets().join().endsWith("!PG;"), 20000);
    QVERIFY(m_peer.packets().size() > 1);
    QVERIFY(m_peer.packets().join().startsWith("IN;"));
    const QList<QByteArray> packets = m_peer.packets();
    QCOMPARE(QSet<QByteArray>(packets.begin(), packets.end()).size(), packets.size());
    QCOMPARE(m_peer.badPackets(), 0);
    QCOMPARE(m_peer.strayBytes(), 0);
    QCOMPARE(note(), QStringLiteral("Continuing..."));
    m_peer.sendRate(40);
    QTRY_COMPARE(note(), QStringLiteral("Cutting: 40 %"));
}

void TestMakePageCutUserPath::pickingAnotherMachineWhileMakingAsksFirst()
{
    // A second machine beside the one cutting; the connection page opened
    // from the title bar while the make page shows lists both
    MakePageWindow* page = window()->makePage();
    QVERIFY(page && page->isVisible());
    AsciiPeer other(AsciiPeer::T7);
    QVERIFY(other.open());
    other.setFirmwareText("N7_V3.0.2");
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"),
                                               m_peer.portPath() + ";" + other.portPath());
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    QCOMPARE(manager->linkDevice().address, m_peer.portPath());
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTest::mouseClick(window()->tabButton(5), Qt::LeftButton);
    QTRY_VERIFY(devices->connectionView() && devices->isConnectionViewVisible());
    DeviceConnectionView* view = devices->connectionView();
    QListWidget* list = view->deviceList()->listWidget();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, 10000);
    int row = -1;
    for (int i = 0; i < list->count(); ++i) {
        auto* item = qobject_cast<DeviceListItemView*>(list->itemWidget(list->item(i)));
        if (item && item->deviceData().address == other.portPath())
            row = i;
    }
    QVERIFY(row >= 0);
    QTRY_VERIFY(list->isVisible() && list->visualItemRect(list->item(row)).isValid());

    // picking the other asks first; the machine that cuts stays connected
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QTRY_VERIFY(view->tipsView() && view->tipsView()->isVisible());
    QVERIFY(Common::Instance()->getCurrentDevice().connected);
    QTest::qWait(500);
    QVERIFY(manager->isDeviceConnected());
    QCOMPARE(manager->linkDevice().address, m_peer.portPath());
    QVERIFY(other.commands().isEmpty());
    view->tipsView()->close();
    devices->detachConnectionView();
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), m_peer.portPath());
}

FERROW_TEST_MAIN(TestMakePageCutUserPath)
#include "tst_makepagecutuserpath.moc"
