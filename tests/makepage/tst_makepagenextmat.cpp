// Every mat asks for its material, through the real window: a design of two
// mats is made on a machine (T7, T8, T6) over a pseudo-terminal, the first mat's job is
// paused and continued on the home page's make steps and cut to its end;
// the steps then ask for the second mat's material and nothing reaches the
// machine for that mat before one is chosen, which is then the one cut.
#include "testmain.h"
#include "userpathtesthelpers.h"

#include "deviceadaptert6.h"
#include "deviceadaptert7.h"
#include "deviceadaptert8.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QJsonArray>

using namespace UserPathTest;
using namespace WebTest;

namespace {

// A saw of `teeth` teeth in that colour at that height: a job of several
// packets.
QByteArray saw(const char* colour, int top)
{
    QByteArray d = "M20 " + QByteArray::number(top);
    for (int i = 0; i < 40; ++i)
        d += " L" + QByteArray::number(25 + 10 * i) + " " + QByteArray::number(top + (i % 2 ? 10 : 50));
    d += " L420 " + QByteArray::number(top + 60) + " L20 " + QByteArray::number(top + 60) + " Z";
    return "<path d=\"" + d + "\" fill=\"" + colour + "\" ctype=\"_ct_jc\"/>";
}

// Two saws of two colours: two mats, each a job of several packets.
QByteArray twoSaws()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"400\" viewBox=\"0 0 600 400\">"
           + saw("#FF0000", 20) + saw("#0000FF", 200) + "</svg>";
}

// Command words the machine received that start with `prefix`.
int count(const AsciiPeer& peer, const QByteArray& prefix)
{
    int n = 0;
    for (const QByteArray& command : peer.commands())
        n += command.startsWith(prefix) ? 1 : 0;
    return n;
}

// Two serial number round trips with a T6: whatever its last reports made
// the program send has reached it.
void t6RoundTrips()
{
    for (int trip = 0; trip < 2; ++trip) {
        QSignalSpy serial(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_transportSN);
        Kalvo::DeviceManager::instance()->getSNNumber(false);
        QVERIFY(serial.wait(5000));
    }
}

// Two version round trips: whatever the machine's last words made the
// program send has reached the machine.
void roundTrips()
{
    for (int trip = 0; trip < 2; ++trip) {
        QSignalSpy version(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
        Kalvo::DeviceManager::instance()->execCommand(CMD_GET_VERSION);
        QVERIFY(version.wait(5000));
    }
}

// The machine of the family on the peer's pseudo-terminal, the only serial
// port, connected like a real one and the current machine.
void connectAscii(AsciiPeer& peer, const QString& family)
{
    QVERIFY(peer.open());
    peer.setSerialNumber(family.toLatin1() + "SN90");
    peer.setFirmwareText(family.toLatin1() + "_V3.0.2");
    // the user presses Start on the page, not the machine's key
    peer.setStartOnCheck(false);
    const bool t8 = family == QLatin1String("T8");
    MachineConnection::connect(peer.portPath(), t8 ? QStringLiteral("T8") : QStringLiteral("N7"),
                               t8 ? QStringLiteral("Nova Notch Mini") : QStringLiteral("Nova Notch Max"), family);
    if (QTest::currentTestFailed())
        return;
    // the answers held back over page round trips: the adapter waits for them
    AsciiTimings patient;
    patient.replyTimeout = 60000;
    if (t8)
        Kalvo::DeviceManager::instance()->adapterT8()->setTimings(patient);
    else
        Kalvo::DeviceManager::instance()->adapterT7()->setTimings(patient);
}

}

class TestMakePageNextMat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void nextMatAsksForItsMaterialAfterAPause_data();
    void nextMatAsksForItsMaterialAfterAPause();
    void t6NextMatAsksForItsMaterialAfterAPause();

private:
    QTranslator m_translator;
    AsciiPeer m_t7{AsciiPeer::T7};
    AsciiPeer m_t8{AsciiPeer::T8};
    T6Peer m_t6;
};

void TestMakePageNextMat::initTestCase()
{
    startWindow(m_translator);
    KLConfigManager::instance()->setPressCalibration(0);
    Common::Instance()->setBasePlateData({generalMat()});
    Common::Instance()->setDefaultPlateData(0);
}

void TestMakePageNextMat::cleanup()
{
    if (MakePageWindow* page = window()->makePage()) {
        if (page->isVisible() && shown(QStringLiteral("finish")))
            click(homePage(), QStringLiteral("[data-action=\"finish\"]"));
    }
    disconnectMachine();
}

void TestMakePageNextMat::nextMatAsksForItsMaterialAfterAPause_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("pause");
    // the page holds the packets it has not sent yet
    QTest::newRow("T7, Pause on the page") << QStringLiteral("T7") << QStringLiteral("page");
    // the machine holds the whole job: Pause names the machine's key, which
    // pauses it and goes on again
    QTest::newRow("T7, the machine's pause key") << QStringLiteral("T7") << QStringLiteral("key");
    // the machine's key pauses it, its continue word goes on
    QTest::newRow("T7, the machine's continue") << QStringLiteral("T7") << QStringLiteral("continue");
    QTest::newRow("T8, Pause on the page") << QStringLiteral("T8") << QStringLiteral("page");
}

void TestMakePageNextMat::nextMatAsksForItsMaterialAfterAPause()
{
    QFETCH(QString, family);
    QFETCH(QString, pause);
    AsciiPeer& peer = family == QLatin1String("T8") ? m_t8 : m_t7;
    connectAscii(peer, family);
    MakePageWindow* page = openAndSelectFirstMat(twoSaws(), 2, 2);
    if (!page)
        return;
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());

    // The first mat: its material, the check, Start, the machine holding
    // back its answer to the first packet
    QTRY_VERIFY(shown(QStringLiteral("material")));
    peer.clear();
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 10000);
    QCOMPARE(count(peer, "SSSSTART:"), 1);
    peer.setAcknowledge(false);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QVERIFY(peer.waitForPackets(1, 10000));

    if (pause == QLatin1String("page")) {
        // Pause, then Continue: the rest of the job goes out
        QTRY_VERIFY(shown(QStringLiteral("pause")));
        QVERIFY(click(homePage(), QStringLiteral("[data-action=\"pause\"]")));
        peer.setAcknowledge(true);
        peer.send("0100;");
        QTRY_COMPARE(note(), QStringLiteral("Paused"));
        QVERIFY(click(homePage(), QStringLiteral("[data-action=\"resume\"]")));
        QTRY_VERIFY_WITH_TIMEOUT(peer.packets().join().endsWith("!PG;"), 20000);
    } else {
        // The whole job goes out; Pause on the page names the machine's key
        peer.setAcknowledge(true);
        peer.send("0100;");
        QTRY_VERIFY_WITH_TIMEOUT(peer.packets().join().endsWith("!PG;"), 20000);
        roundTrips();
        peer.sendRate(20);
        QTRY_VERIFY(shown(QStringLiteral("pause")));
        QVERIFY(click(homePage(), QStringLiteral("[data-action=\"pause\"]")));
        QTRY_VERIFY(!shown(QStringLiteral("pause")));
        // the key pauses the machine, and the key or its continue word go on
        peer.send("SSSPAUSE;");
        QTRY_COMPARE(note(), QStringLiteral("Paused on the machine. Press its pause key to go on."));
        peer.send(pause == QLatin1String("key") ? "SSSPAUSE;" : "SSSCONTINUE;");
        peer.sendRate(40);
        QTRY_COMPARE(note(), QStringLiteral("Cutting: 40 %"));
    }
    // The machine cuts the mat to its end: the mat goes out and the steps
    // ask for the next mat's material
    peer.sendRate(50);
    peer.sendRate(100);
    QTRY_VERIFY_WITH_TIMEOUT(page->materSetMap().value(1)->isCutting(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), 2, 10000);
    QTRY_COMPARE(note(), QStringLiteral("Next mat: choose its material."));
    const int checks = count(peer, "SSSSTART:");
    const int packets = peer.packets().size();
    roundTrips();
    roundTrips();
    // the steps still ask, and the machine has nothing for the second mat
    QCOMPARE(note(), QStringLiteral("Next mat: choose its material."));
    QVERIFY(shown(QStringLiteral("material")));
    QVERIFY(!shown(QStringLiteral("start")));
    QCOMPARE(count(peer, "SSSSTART:"), checks);
    QCOMPARE(peer.packets().size(), packets);
    QCOMPARE(page->materSetMap().value(2)->getMaterInfo().id, -1);

    // The second mat's own material: checked, then cut with its pressure
    peer.clear();
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Vinyl\"]")));
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The mat is checked. Press Start."), 10000);
    QCOMPARE(count(peer, "SSSSTART:"), 1);
    QVERIFY(peer.packets().isEmpty());
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(peer.packets().join().endsWith("!PG;"), 20000);
    peer.sendRate(100);
    QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("Every mat is cut."), 10000);
}

// The same on a T6: the machine loads each mat, pauses and goes on as the
// page asks, and puts the cut mat out; the steps then ask for the second
// mat's material and the machine is not asked to load a mat before it.
void TestMakePageNextMat::t6NextMatAsksForItsMaterialAfterAPause()
{
    m_t6.setBladeCode("FP1");
    connectT6(m_t6, "T6SN91");
    // the answer held back over page round trips: the adapter waits for it
    Kalvo::DeviceManager::instance()->adapterT6()->setAckTimeout(60000);
    MakePageWindow* page = openAndSelectFirstMat(twoSaws(), 2, 2);
    if (!page)
        return;
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    QTRY_VERIFY(page->isCutting());

    // The first mat: its material, the mat loaded, Start
    QTRY_VERIFY(shown(QStringLiteral("material")));
    m_t6.clear();
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Card stock\"]")));
    QTRY_VERIFY2_WITH_TIMEOUT(t6Codes(m_t6).contains(QStringLiteral("bb59")), qPrintable(t6Codes(m_t6).join(',')), 10000);
    m_t6.loadPaper();
    QTRY_VERIFY2(t6Codes(m_t6).contains(QStringLiteral("bb61")), qPrintable(t6Codes(m_t6).join(',')));
    QTRY_VERIFY(shown(QStringLiteral("start")));
    m_t6.setAcknowledge(false);
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"start\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_t6.fileIndices().isEmpty(), 20000);

    // Pause, then Continue: the rest of the file goes out
    QTRY_VERIFY(shown(QStringLiteral("pause")));
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"pause\"]")));
    QTRY_VERIFY(m_t6.paused());
    QTRY_COMPARE(note(), QStringLiteral("Paused"));
    m_t6.setAcknowledge(true);
    m_t6.acknowledgeLast();
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"resume\"]")));
    QTRY_VERIFY_WITH_TIMEOUT(m_t6.cutFileComplete(), 20000);

    // The machine cuts the mat to its end and puts it out: the steps ask
    // for the next mat's material
    m_t6.sendReply(t6Report(0x45, 100));
    m_t6.sendReply(t6Report(0x67, 1));
    QTRY_VERIFY_WITH_TIMEOUT(page->materSetMap().value(1)->isCutting(), 10000);
    QTRY_COMPARE(note(), QStringLiteral("This mat is cut. Unload it from the machine."));
    m_t6.clear();
    m_t6.sendReply(t6Report(0x69, 0));
    QTRY_COMPARE_WITH_TIMEOUT(page->currentIndex(), 2, 10000);
    QTRY_COMPARE(note(), QStringLiteral("Next mat: choose its material."));
    t6RoundTrips();
    t6RoundTrips();
    // the steps still ask, and the machine is not asked to load the second mat
    QCOMPARE(note(), QStringLiteral("Next mat: choose its material."));
    QVERIFY(shown(QStringLiteral("material")));
    QVERIFY(!shown(QStringLiteral("start")));
    QVERIFY2(!t6Codes(m_t6).contains(QStringLiteral("bb59")), qPrintable(t6Codes(m_t6).join(',')));
    QCOMPARE(page->materSetMap().value(2)->getMaterInfo().id, -1);

    // The second mat's own material: the machine is asked to load it
    QVERIFY(click(homePage(), QStringLiteral("[data-action=\"material\"][title=\"Vinyl\"]")));
    QTRY_VERIFY2_WITH_TIMEOUT(t6Codes(m_t6).contains(QStringLiteral("bb59")), qPrintable(t6Codes(m_t6).join(',')), 10000);
}

FERROW_TEST_MAIN(TestMakePageNextMat)
#include "tst_makepagenextmat.moc"
