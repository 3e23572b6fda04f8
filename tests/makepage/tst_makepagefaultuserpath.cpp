// A cut through the real window that a T7 machine stops answering halfway:
// the fault warning stays while the machine unloads, answers late and even
// presses its start; once the user has confirmed it and started again, the
// machine receives the job once, whole and in order, from its first packet.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "klwarningwidget.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

using namespace UserPathTest;
using namespace WebTest;

namespace {

// 24 small squares of one colour: a job of several packets.
QByteArray squares()
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">";
    for (int i = 0; i < 24; ++i)
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"30\" height=\"30\" fill=\"#FF0000\" ctype=\"_ct_jc\"/>")
                   .arg(20 + (i % 6) * 60)
                   .arg(20 + (i / 6) * 60)
                   .toLatin1();
    return svg + "</svg>";
}

const QString kShown = QStringLiteral("!document.querySelector('[data-action=\"%1\"]').hidden");

// The make steps offer the materials (their row shows).
bool materialsOffered()
{
    return WebTest::js(homePage(), QStringLiteral("!document.querySelector('.materials').hidden")).toBool();
}

// The fault warning the page shows, when one is open.
MakeWarningWidgetT6* openWarning()
{
    for (MakeWarningWidgetT6* w : window()->findChildren<MakeWarningWidgetT6*>()) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

// Everything the machine sent so far has been read: a question's answer
// came back after it.
bool machineSettled()
{
    QSignalSpy answered(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
    Kalvo::DeviceManager::instance()->getFirmwareVersion();
    return answered.wait(5000);
}

}

class TestMakePageFaultUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void faultWaitsForTheUserAndTheJobGoesOnceWhole();
    void aPulledCableSaysTheMachineIsGone();

private:
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
};

void TestMakePageFaultUserPath::initTestCase()
{
    startWindow(m_translator);
    // The user starts from the program, not with the machine's key.
    m_peer.setStartOnCheck(false);
    connectT7(m_peer, "T7SN76");
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageFaultUserPath::cleanupTestCase()
{
    disconnectMachine();
}

void TestMakePageFaultUserPath::faultWaitsForTheUserAndTheJobGoesOnceWhole()
{
    openUngrouped(squares(), 24);
    if (QTest::currentTestFailed())
        return;
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QTRY_COMPARE(page->materSetMap().size(), 1);
    QTRY_VERIFY(!page->isApplying());
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());

    // The material, the mat check, Start: two packets are taken, then the
    // machine falls silent.
    m_peer.clear();
    m_peer.setPacketReplies({"0100;", "0100;"});
    m_peer.setAcknowledge(false);
    QTRY_VERIFY(js(homePage(), kShown.arg(QStringLiteral("material"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_VERIFY(js(homePage(), kShown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.packets().size() == 3, 20000);
    const QList<QByteArray> firstRun = m_peer.packets();
    QVERIFY(firstRun.first().startsWith("IN;"));

    // The warning of the fault.
    QTRY_VERIFY_WITH_TIMEOUT(openWarning(), 10000);
    MakeWarningWidgetT6* warning = openWarning();
    const QString content = QCoreApplication::translate("MakePageWindow", "cut_bladeobstacles");
    QCOMPARE(warning->contentLabel()->text(), content);
    QVERIFY(content != QStringLiteral("cut_bladeobstacles"));

    // The machine unloads the mat (its answer comes by itself), answers the
    // failed packet late and presses its start: the warning stays, nothing starts.
    QTRY_VERIFY(m_peer.commands().contains(QByteArray("SSSUPLOAD;")));
    const int before = m_peer.commands().size();
    m_peer.send("0100;");
    m_peer.send("SSSSTART;");
    QVERIFY(machineSettled());
    QCOMPARE(openWarning(), warning);
    QCOMPARE(m_peer.packets(), firstRun);
    QVERIFY(!m_peer.commands().mid(before).join().contains("SSSSTART:"));

    // The user confirms: the mat is checked again; Start sends the job anew.
    m_peer.clear();
    m_peer.setAcknowledge(true);
    QTest::mouseClick(warning->firstButton(), Qt::LeftButton);
    QTRY_VERIFY(!openWarning());
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.commands().join().contains("SSSSTART:"), 10000);
    QTRY_VERIFY(js(homePage(), kShown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 20000);
    QVERIFY(machineSettled());

    // Once, whole, in order: the first packets are the first run's, none twice.
    const QList<QByteArray> job = m_peer.packets();
    QVERIFY(job.size() > firstRun.size());
    QCOMPARE(job.mid(0, firstRun.size()), firstRun);
    QCOMPARE(m_peer.acceptedPackets(), job);
    QCOMPARE(QSet<QByteArray>(job.cbegin(), job.cend()).size(), job.size());
    QCOMPARE(job.join().count("IN;"), 1);
    QCOMPARE(m_peer.badPackets(), 0);
}

// The cable goes while the machine cuts, a packet on its way: the page
// shows no cutting fault for the answer that cannot come, the steps say the
// machine is gone and offer nothing to cut until it is back.
void TestMakePageFaultUserPath::aPulledCableSaysTheMachineIsGone()
{
    const QString note = QStringLiteral("document.querySelector('.make-note').textContent");
    // the first job ends, and Finish goes back to the design
    m_peer.sendRate(100);
    QTRY_COMPARE(js(homePage(), note).toString(), QStringLiteral("Every mat is cut."));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"finish\"]")));
    QTRY_VERIFY(!window()->makePage()->isVisible());
    QTRY_COMPARE(js(homePage(), QStringLiteral("document.querySelector('.status').textContent")).toString(),
                 QStringLiteral("Make finished"));

    // a second job: two packets taken, the third in flight when the cable goes
    makeOnHomePage();
    if (QTest::currentTestFailed())
        return;
    MakePageWindow* page = window()->makePage();
    QTRY_VERIFY(!page->isApplying() && page->materSetMap().size() == 1);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());
    QTRY_VERIFY(js(homePage(), kShown.arg(QStringLiteral("material"))).toBool());
    m_peer.clear();
    m_peer.setPacketReplies({"0100;", "0100;"});
    m_peer.setAcknowledge(false);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Vinyl\"]")));
    QTRY_VERIFY(js(homePage(), kShown.arg(QStringLiteral("start"))).toBool());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.packets().size() == 3, 20000);
    m_peer.unplug();
    QTRY_VERIFY(!Common::Instance()->getCurrentDevice().connected);

    // no cutting fault, now or once the answer's time is up; the steps say why
    QTRY_COMPARE_WITH_TIMEOUT(js(homePage(), note).toString(),
                              QStringLiteral("The machine is disconnected. Connect it to go on."), 10000);
    QTest::qWait(1500);
    QVERIFY(!openWarning());
    QVERIFY(!materialsOffered());
    QCOMPARE(js(homePage(), QStringLiteral("document.querySelector('.status').textContent")).toString(),
             QStringLiteral("Make: machine disconnected"));

    // the cable back: the steps offer the material again
    QVERIFY(m_peer.open());
    m_peer.setAcknowledge(true);
    Kalvo::KL_DEVICE_DATA machine = Common::Instance()->getCurrentDevice();
    machine.isUSB = true;
    machine.name = QStringLiteral("N7-USB");
    machine.address = m_peer.portPath();
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), m_peer.portPath());
    Kalvo::DeviceManager::instance()->connectToDevice(machine, false);
    QTRY_VERIFY_WITH_TIMEOUT(Common::Instance()->getCurrentDevice().connected, 10000);
    QTRY_VERIFY(materialsOffered());
    QVERIFY(!openWarning());
}

FERROW_TEST_MAIN(TestMakePageFaultUserPath)
#include "tst_makepagefaultuserpath.moc"
