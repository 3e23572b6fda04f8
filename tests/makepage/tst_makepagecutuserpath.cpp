// A user's cut through the real window: a design of two colours is made on
// a T7 machine connected over a pseudo-terminal, a material is chosen, the
// start goes out, every packet reaches the machine, the progress reaches
// 100 % on the main page and, once the machine has put the mat out, the next
// mat is selected.
#include "framefixture.h"
#include "makepagetesthelpers.h"
#include "testmain.h"
#include "webtest.h"

#include "asciipeer.h"
#include "devicemanager.h"
#include "editorview.h"
#include "kldevicemgr.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "qmlregistration.h"
#include "svgdocument.h"

#include "common.h"
#include "klconfigmanager.h"
#include "klwebengine.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTranslator>
#include <QWebEngineView>

using namespace FrameFixture;
using namespace WebTest;

namespace {

const QByteArray kTwoColours =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
    "<rect x=\"20\" y=\"20\" width=\"80\" height=\"60\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>"
    "<rect x=\"20\" y=\"140\" width=\"90\" height=\"50\" fill=\"#0000FF\" ctype=\"_ct_jc\"/>"
    "</svg>";

QWebEngineView* homePage()
{
    KLWebEngine* engine = KLWebEngine::install();
    return engine->getWebEngineView(engine->getWebCommon(QStringLiteral("MainPage")));
}

// Payloads of the messages with that method the home page received.
QStringList received(const QString& method)
{
    const QVariant list = js(homePage(), QStringLiteral("JSON.stringify(Ferrow.log.filter(function (e) { return "
                                                        "e.dir === 'in' && e.method === '%1'; }).map(function (e) "
                                                        "{ return e.payload; }))")
                                             .arg(method));
    QStringList payloads;
    for (const QJsonValue& v : QJsonDocument::fromJson(list.toString().toUtf8()).array())
        payloads << v.toString();
    return payloads;
}

}

class TestMakePageCutUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutReachesTheMachineAndTheNextMat();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageCutUserPath::initTestCase()
{
    useBuiltWebFolder();
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->loopTimer(), 15000);
    frame()->deviceMgr()->stopLastConnectionLoop();

    QVERIFY(m_peer.open());
    m_peer.setSerialNumber("T7SN75");
    m_peer.setFirmwareText("N7_V3.0.2");
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), m_peer.portPath());
    Kalvo::KL_DEVICE_DATA machine;
    machine.typeName = QStringLiteral("N7");
    machine.series = QStringLiteral("Nova Notch Max");
    machine.name = QStringLiteral("N7-USB");
    machine.isUSB = true;
    machine.address = m_peer.portPath();
    Common::Instance()->setMachineFamily(machine.series, QStringLiteral("T7"));
    Common::Instance()->setDevicesData({machine});
    Common::Instance()->setCurrentDeviceData(machine);
    Kalvo::DeviceManager::instance()->connectToDevice(machine, false);
    QTRY_VERIFY_WITH_TIMEOUT(Kalvo::DeviceManager::instance()->isDeviceConnected(), 10000);
    QTRY_VERIFY(Common::Instance()->getCurrentDevice().connected);

    STRUCT_BASE_PLATE_DATA general = PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    general.sizes = {PageTest::size(30, 30, QStringLiteral("short"))};
    general.sizeName = QStringLiteral("short");
    Common::Instance()->setBasePlateData({general});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageCutUserPath::cleanupTestCase()
{
    Kalvo::DeviceManager::instance()->disconnectDevice();
    Kalvo::DeviceManager::instance()->resetDeviceManager();
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

void TestMakePageCutUserPath::cutReachesTheMachineAndTheNextMat()
{
    window()->showCanvasView();
    QVERIFY(openDesign(kTwoColours));
    QTRY_COMPARE(design()->getShownElementDataList().size(), 1);
    design()->editorView()->SelectAll();
    design()->editorView()->UnGroup();
    QTRY_COMPARE(design()->getShownElementDataList().size(), 2);
    design()->editorView()->document()->SetCutType();

    // Make on the home page: one mat per colour
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"make\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(window()->makePage() && window()->makePage()->isVisible(), 10000);
    MakePageWindow* page = window()->makePage();
    QTRY_COMPARE(page->materSetMap().size(), 2);
    QTRY_VERIFY(!page->isApplying());
    QTRY_VERIFY(page->platePbMap().value(1) && page->platePbMap().value(1)->isVisible());
    QTest::mouseClick(page->platePbMap().value(1), Qt::LeftButton);
    QTRY_COMPARE(page->currentIndex(), 1);

    // Next, then the material of the first mat on the home page's make
    // steps: the machine checks the mat
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    m_peer.clear();
    js(homePage(), "Ferrow.log.length = 0");
    const QString shown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("material"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);

    // Start (the machine reports its own start once the mat is checked): the
    // mat's packets go out one per answer, all of them
    QTRY_VERIFY(js(homePage(), shown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 20000);
    QVERIFY(m_peer.acceptedPackets().join().startsWith("IN;"));
    QCOMPARE(m_peer.acceptedPackets().size(), m_peer.packets().size());
    QCOMPARE(m_peer.badPackets(), 0);
    QVERIFY(m_peer.commands().contains(QByteArray("SP500;")));
    QTRY_VERIFY(received(QStringLiteral("onStartCut")).contains(QStringLiteral("0")));

    // The machine's progress reaches 100 %: the mat is done, the other is left
    m_peer.sendRate(50);
    m_peer.sendRate(100);
    QTRY_VERIFY_WITH_TIMEOUT(received(QStringLiteral("onUpdateCutCurrRate")).contains(QStringLiteral("100")), 10000);
    QTRY_VERIFY(page->materSetMap().value(1)->isCutting());
    QTRY_COMPARE(received(QStringLiteral("onCutFinish")), QStringList{QString()});
    QTRY_COMPARE(js(homePage(), "document.querySelector('.make-note').textContent").toString(),
                 QStringLiteral("This mat is cut. Unload it from the machine."));

    // The machine has put the mat out: the next mat is selected
    m_peer.send("SSSUPLOADFINISH;");
    QTRY_COMPARE(page->currentIndex(), 2);
    QVERIFY(page->materSetMap().value(2)->isCurrent());
    QVERIFY(!page->materSetMap().value(1)->isCurrent());
}

FERROW_TEST_MAIN(TestMakePageCutUserPath)
#include "tst_makepagecutuserpath.moc"
