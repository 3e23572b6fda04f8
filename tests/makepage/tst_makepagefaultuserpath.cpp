// A cut through the real window that a T7 machine stops answering halfway:
// the fault warning stays while the machine unloads, answers late and even
// presses its start; once the user has confirmed it and started again, the
// machine receives the job once, whole and in order, from its first packet.
#include "testmain.h"
#include "userpathtesthelpers.h"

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

FERROW_TEST_MAIN(TestMakePageFaultUserPath)
#include "tst_makepagefaultuserpath.moc"
