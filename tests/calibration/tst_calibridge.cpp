// The blade-pressure calibration bridge over the root frame's window (its
// popups and dialogs sit on it: xvfb) and a T8 machine peer in calibration
// mode: the nine-square test cut's bytes on the link, pressures clamped to
// the material's range, the material record, the mat checks per family, the
// alignment frame, saved offsets and the make page's "adjustPressure", the
// connection reports, error words, property writes and the custom materials.
#include "calibrationtesthelpers.h"
#include "framefixture.h"
#include "pagerecorder.h"
#include "testmain.h"
#include "webtest.h"

#include "calibrationhost.h"
#include "calibridge.h"
#include "kldevicemgr.h"
#include "klsubwinmanager.h"
#include "qmlhostwidget.h"
#include "qmlregistration.h"
#include "uisignalmanager.h"
#include "makewarningwidgett6.h"
#include "plt_manager.h"

#include "cnctool.h"
#include "fileutil.h"
#include "klconfigmanager.h"
#include "klpath.h"
#include "klcanvascommon.h"
#include "klwebcommon.h"
#include "localprojectdb.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWidget>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include <climits>

using namespace CalibrationTest;
using namespace FrameFixture;

namespace {

// The series name the tests treat as the default machine. It goes to useMachine() and is compared
// as text, so it must stay the exact name the program knows. A device of another series brings up
// the incompatible dialog, see seriesDecidesTheIncompatibleDialog().
const QString kT8 = QStringLiteral("Flint Notch Mini");

// The host's side as the test sees it: what the bridge asked of it.
struct RecordingHost : CalibrationHost
{
    // One text per call, in call order, so a comparison with the whole list also proves that
    // nothing else was asked. A bool is written as a number: showDeviceConnection(false) becomes
    // "connection:0".
    QStringList calls;
    // Installs itself as the current host and takes itself out again on destruction, so the bridge
    // can reach this object just as long as it lives. One recorder at a time: a second one would
    // replace the first, and the death of either leaves no host.
    RecordingHost() { install(this); }
    ~RecordingHost() override { install(nullptr); }
    void showDeviceConnection(bool flag) override { calls << QStringLiteral("connection:%1").arg(flag); }
    void hidePressCalibration() override { calls << QStringLiteral("hide"); }
    void showToast(const QString& content, int type) override { calls << QStringLiteral("toast:%1:%2").arg(content).arg(type); }
    void openHelpCenter() override { calls << QStringLiteral("help"); }
};

// Answers each modal dialog the bridge raises: its title and text are kept,
// then the button of the given id (1 left, 2 right) is pressed or, with 0,
// the dialog is closed.
struct DialogAnswers
{
    // One entry per answered dialog: its non-empty label texts joined with '|'. The size is thus
    // the number of dialogs raised, and contains() finds a phrase whichever label holds it.
    QStringList seen;
    // Set it before the call that raises the dialog. A button that can't be found counts like 0,
    // so a dialog under test is closed rather than left blocking the run.
    int button = 0;
    QTimer timer;

    // A modal dialog runs its own event loop, so the test function stands still inside the
    // bridge's call until the dialog ends. The timer fires within that loop and answers from
    // there, which is why the object must exist before the call. The timer is a member, so the
    // connection that uses this object ends with it.
    DialogAnswers()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Other modal windows are left alone. The object name is the contract with the bridge:
            // under another name the dialog would never be answered and the test would hang in it.
            if (!dialog || dialog->objectName() != QLatin1String("calibrationDialog"))
                return;
            QStringList texts;
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
            seen << texts.join(QLatin1Char('|'));
            // The object names run against the ids: 1, the left button, is SECOND_BTN_SMALL, and
            // 2, the right one, is FIRST_BTN_SMALL.
            const QString name = button == 1 ? QStringLiteral("SECOND_BTN_SMALL") : QStringLiteral("FIRST_BTN_SMALL");
            QPushButton* chosen = dialog->findChild<QPushButton*>(name);
            if (button && chosen)
                chosen->click();
            else
                dialog->reject();
        });
        timer.start();
    }
};

// The map start_cut() and start_Aligncut() read. The two ids differ on purpose, 1234 and 55, so a
// test can tell which one the bridge took. The offset of 10 shows whether it is applied: the test
// cut at 100 starts with SP40, that is 100 - 60, so it leaves the offset out.
QVariantMap knife(int pressure, int minimum, int maximum)
{
    return {{QStringLiteral("materialTypeId"), 3},
            {QStringLiteral("materialId"), 1234},
            {QStringLiteral("id"), 55},
            {QStringLiteral("localizedName"), QStringLiteral("Vinyl")},
            {QStringLiteral("minCutPressure"), minimum},
            {QStringLiteral("maxCutPressure"), maximum},
            {QStringLiteral("defaultCutPressure"), pressure},
            {QStringLiteral("defaultCutTimes"), 1},
            {QStringLiteral("cutPressureOffset"), 10},
            {QStringLiteral("shapeAngleCompensation"), 0.6},
            {QStringLiteral("closureCompensation"), 0.6},
            {QStringLiteral("toolRadius"), 5}};
}

// The expected text comes from the program's own encoder, so the tests check how the bridge puts
// squares, pressures and end marks together, not the encoding itself. The two 0.6f repeat the
// compensation values in knife(); change them together or the comparisons fail.
QString plt(const QString& path, int radius, int passes)
{
    std::string text = path.toStdString();
    return QString::fromStdString(
        CNCTool::getPLTString(text, CNCDeviceType(0), CNCToolType(3), radius, passes, false, 0.6f, 0.6f, {}, {}, true));
}

// Records the addresses handed to the desktop.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// A mat of the size with the margins, the "General" one.
STRUCT_BASE_PLATE_DATA general(double width, double height, const QRectF& margins)
{
    STRUCT_BASE_PLATE_DATA mat;
    mat.plateType = QStringLiteral("General");
    mat.plateWidth = width;
    mat.plateHeight = height;
    mat.marginRect1 = margins;
    return mat;
}

}

// All tests share one frame, one serial link and one peer, while each gets a fresh bridge and
// recording host. What a test leaves on the link or in the Common singleton is therefore visible
// to the next one, unless init() sets it again or the test waits for its job to end.
class TestCaliBridge : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once, and init() and cleanup() around each test function and
    // around each row of its table. A function ending in _data fills the table for the test of the
    // same name, so the two must be renamed together.
    void initTestCase();
    void init();
    void cleanup();

    void patternHasNineSquares();
    void testCutBytesInOrder();
    void pressuresClampedToTheRange();
    void pressureOutsideTheMachineSendsNothing_data();
    void pressureOutsideTheMachineSendsNothing();
    void defaultRadius_data();
    void defaultRadius();
    void materialIdByType_data();
    void materialIdByType();
    void notConnectedOpensTheConnectionView();
    void matCheckPerFamily_data();
    void matCheckPerFamily();
    void alignMatCheck();
    void alignRectangleIsTruncated_data();
    void alignRectangleIsTruncated();
    void alignCutSendsAllItsPackets();
    void pauseToggleGoesAsAPacket();

    void savedOffsetPerMaterial();
    void adjustPressureAnswersTheSavedOffset_data();
    void adjustPressureAnswersTheSavedOffset();

    void makeMessagesReachTheHostsBridge();
    void matViewOpensTheAlignmentPage();
    void connectionsAreMadeOnce();
    void connectionBurstIsHandledOnce();
    void disconnectAfterTheCutShowsNoDialog();
    void seriesDecidesTheIncompatibleDialog_data();
    void seriesDecidesTheIncompatibleDialog();
    void errorWords_data();
    void errorWords();
    void matCheckReportsDriveTheFlags();
    void resetKeepsLoadAndLogin();
    void propertyWrites();
    void sendToCanvasReadsIdAndData_data();
    void sendToCanvasReadsIdAndData();
    void exitDialog_data();
    void exitDialog();
    void customMaterials_data();
    void customMaterials();
    void helpLinksOpenTheHelpCentre();
    void filesUnderEitherModelNameAreFound();
    void builtInMaterialsAreUsableForTheTestCut();

private:
    // The machine's end of the link, opened once for the whole run. packets() and
    // acceptedPackets() add up until clear(), so a test that reads them starts from the clear() in
    // init() or makes its own.
    AsciiPeer m_peer{AsciiPeer::T8};
    // A member because an installed translator has to outlive its use. The dialog and warning
    // texts are compared in English, which this file supplies.
    QTranslator m_translator;
    // Made anew for each test. The program has another bridge of its own, reached through
    // klSubWinManager::caliBridge(), and tests that go through the window look at that one.
    std::unique_ptr<CaliBridge> m_bridge;
    std::unique_ptr<RecordingHost> m_host;
};

// The order matters: texts and QML types are in place before the frame starts, and the peer is
// open before the manager is linked, since the link needs the peer's port path.
void TestCaliBridge::initTestCase()
{
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    UISignalManager::instance()->setLocale(QStringLiteral("en"));
    // Tests close dialogs and warnings. Without this, closing the last visible window would ask
    // the application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    // Waits up to 15 seconds for the device manager's loop timer to be gone, then stops the search
    // for the last connection, so that it doesn't run beside the link the test makes by hand.
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->loopTimer(), 15000);
    frame()->deviceMgr()->stopLastConnectionLoop();
    QVERIFY(m_peer.open());
    useMachine(kT8, QStringLiteral("M916"));
    QVERIFY(AdapterTest::linkTo(manager(), m_peer.portPath()));
    manager()->adapterT8()->setTimings(AdapterTest::fastTimings());
}

// Puts the shared state back to one 32.5 cm General mat, centimetres, one known T8 machine and
// calibration mode. Tests change each of these freely and rely on this instead of restoring them.
void TestCaliBridge::init()
{
    Common::Instance()->setBasePlateData({general(32.5, 32.5, QRectF(1, 1, 1, 1))});
    Common::Instance()->setMetric(false);
    Kalvo::KL_DEVICE_DATA known = useMachine(kT8, QStringLiteral("M916"));
    Common::Instance()->setDevicesData({known});
    // Needed for the connection tests: outside calibration mode the bridge ignores connection
    // reports, as connectionBurstIsHandledOnce() shows.
    Common::Instance()->setCalibrate(true);
    m_host = std::make_unique<RecordingHost>();
    m_bridge = std::make_unique<CaliBridge>();
    // Connects the bridge to the manager's signals. Without it the reports the tests emit on
    // manager() would reach nothing in this bridge.
    m_bridge->initConnect();
    manager()->clearCache();
    // Comes last, so that words recorded by the peer during the set-up don't count for the test.
    // Words still on their way can arrive later, which pressureOutsideTheMachineSendsNothing()
    // allows for.
    m_peer.clear();
}

// The bridge goes before the host, so a host is installed for as long as the bridge lives.
void TestCaliBridge::cleanup()
{
    m_bridge.reset();
    m_host.reset();
    Common::Instance()->setCalibrate(false);
}

// The squares have sides of 1000 units and start 1330 apart (330, then 1660), which leaves gaps of
// 330. The length of 477 follows from the digits: 49 characters for the first square, 4 times 52
// for those with one start at 330, and 4 times 55 for the rest.
void TestCaliBridge::patternHasNineSquares()
{
    const QString pattern = CaliBridge::testPattern();
    QCOMPARE(pattern.size(), 477);
    QVERIFY(pattern.startsWith(QLatin1String("M330,330;L1330,330;L1330,1330;L330,1330;L330,330;")));
    QCOMPARE(m_bridge->testPaths().size(), 9);
    QCOMPARE(m_bridge->testPaths().at(4), QStringLiteral("M1660,1660;L2660,1660;L2660,2660;L1660,2660;L1660,1660;"));
    QCOMPARE(m_bridge->testPaths().join(QString()), pattern);
    // The General mat's usable length.
    QCOMPARE(m_bridge->usableLength(), 30.5);
}

// Rebuilds the whole job independently and compares it with what the peer got: first the
// announcing words, then nine pressures, then the squares' text without gaps or repeats.
void TestCaliBridge::testCutBytesInOrder()
{
    QSignalSpy started(m_bridge.get(), &CaliBridge::canStartCalirate);
    m_bridge->start_cut(knife(100, 0, 1000));
    QCOMPARE(started.count(), 1);
    // "!PG;" ends a job, so once the accepted text ends with it the last packet has been
    // acknowledged and the record is complete. The other tests wait for the same mark.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
    QCOMPARE(m_bridge->pendingPackets(), 0);
    // The job text, square by square, with each square's pressure ahead of it.
    QString job;
    int count = 0;
    for (int i = 0; i < 9; ++i) {
        const QString square = plt(m_bridge->testPaths().at(i), 5, 1);
        // Counts the plotter commands of the squares alone. The pressure words, "IN;" and "!PG;"
        // are not in the total announced for a test cut, unlike the alignment cut, whose total
        // includes its "IN;" and "!PG;".
        count += square.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
        // Pressures rise by 15 around the default: square 0 gets 100 - 60 = 40, square 4 exactly
        // 100, and square 8 gets 160. "IN;" stands once, after the first pressure and ahead of the
        // first square.
        job += QStringLiteral("SP%1;").arg(100 - 60 + 15 * i) + (i == 0 ? QStringLiteral("IN;") : QString()) + square;
    }
    job += QStringLiteral("!PG;");
    QCOMPARE(m_bridge->commandCount(), count);
    const QStringList words = asciiWords(m_peer);
    // The announcement has to lead: the number of commands, then the tool word, both before any
    // pressure.
    QCOMPARE(words.mid(0, 2),
             (QStringList{QStringLiteral("SSSDDDTOTALCUT:%1;").arg(count), QStringLiteral("SSSAJTKNFTIP;")}));
    // Prefixes arrive as words ahead of their packets; the packets' texts join to the squares.
    QStringList prefixes = words.filter(QRegularExpression(QStringLiteral("^SP\\d+;$")));
    QCOMPARE(prefixes.size(), 9);
    QString joined;
    for (const QByteArray& packet : m_peer.acceptedPackets())
        joined += QString::fromLatin1(packet);
    // The expected text holds the pressures in place while the peer's packets don't, so they are
    // taken out before the comparison.
    QString withoutPrefixes = job;
    withoutPrefixes.remove(QRegularExpression(QStringLiteral("SP\\d+;")));
    QCOMPARE(joined, withoutPrefixes);
    // One packet per acknowledgement: as many packets went as the peer accepted.
    QCOMPARE(m_peer.packets().size(), m_peer.acceptedPackets().size());
}

// With a range of 60 to 130 the nominal pressures 40, 55, 70, 85, 100, 115, 130, 145 and 160
// become the list below: the first two rise to 60 and the last two fall to 130. All nine squares
// are still cut, some of them at the same pressure.
void TestCaliBridge::pressuresClampedToTheRange()
{
    m_bridge->start_cut(knife(100, 60, 130));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
    QCOMPARE(asciiWords(m_peer).filter(QRegularExpression(QStringLiteral("^SP\\d+;$"))),
             (QStringList{"SP60;", "SP60;", "SP70;", "SP85;", "SP100;", "SP115;", "SP130;", "SP130;", "SP130;"}));
    // The offsets keep their nominal steps although the pressures were clamped: the first square
    // was cut at 60, which is 40 below the default, yet its offset stays -60.
    QCOMPARE(m_bridge->squareOffsets().values(), (QList<int>{-60, -45, -30, -15, 0, 15, 30, 45, 60}));
}

// The material ranges are wide enough for clamping not to bring the values back, so the machine's
// own limit has to refuse them. The rows at INT_MAX and INT_MIN also demand that adding a square's
// step or the offset doesn't wrap around into a pressure that looks valid.
void TestCaliBridge::pressureOutsideTheMachineSendsNothing_data()
{
    QTest::addColumn<bool>("alignment");
    QTest::addColumn<int>("pressure");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("offset");
    QTest::newRow("test cut above the field") << false << 70000 << 0 << 100000 << 0;
    QTest::newRow("test cut below zero") << false << -500 << -1000 << 1000 << 0;
    QTest::newRow("test cut at the int limit") << false << INT_MAX << 0 << INT_MAX << 0;
    // One square out of range refuses the whole job: the default of 1990 fits by itself, but the
    // last square would need 1990 + 60 = 2050.
    QTest::newRow("test cut's last square past the field") << false << 1990 << 0 << 5000 << 0;
    // its first squares, 60 and 45 below the default, fall below zero
    QTest::newRow("test cut's first squares below zero") << false << 30 << -100 << 1000 << 0;
    // The alignment frame has one pressure, the default plus the saved offset: 1990 + 20 = 2010.
    QTest::newRow("frame above the field") << true << 1990 << 0 << 5000 << 20;
    QTest::newRow("frame offset past the int limit") << true << INT_MAX << INT_MIN << INT_MAX << 10;
    QTest::newRow("frame below zero") << true << INT_MIN << INT_MIN << 0 << -10;
}

// A refused job must leave no trace: no start signal, no waiting packets and exactly one toast.
// Silence on a link can't be waited for, so a valid job follows and the words recorded ahead of it
// are inspected.
void TestCaliBridge::pressureOutsideTheMachineSendsNothing()
{
    QFETCH(bool, alignment);
    QFETCH(int, pressure);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, offset);
    QVariantMap map = knife(pressure, minimum, maximum);
    map.insert(QStringLiteral("cutPressureOffset"), offset);
    QSignalSpy started(m_bridge.get(), &CaliBridge::canStartCalirate);
    m_bridge->setAlignPlate(general(22.5, 30, QRectF(1, 1, 1, 1)));
    if (alignment)
        m_bridge->start_Aligncut(map);
    else
        m_bridge->start_cut(map);
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_bridge->pendingPackets(), 0);
    QCOMPARE(m_host->calls.filter(QStringLiteral("toast:")).size(), 1);
    QVERIFY(m_host->calls.last().contains(QStringLiteral("outside what the machine takes")));
    // A job in range afterwards: the link carries it alone, so the refused one sent nothing.
    m_bridge->start_cut(knife(100, 0, 1000));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
    const QStringList words = asciiWords(m_peer);
    int job = 0;
    // Finds the valid job's first word. Anything before it would come from the refused job, apart
    // from the machine queries allowed below.
    while (job < words.size() && !words.at(job).startsWith(QLatin1String("SSSDDDTOTALCUT:")))
        ++job;
    QVERIFY(job < words.size());
    // before it only the machine's own queries after connecting, which a loaded run can delay into this row
    for (const QString& word : words.mid(0, job))
        QVERIFY2(word.startsWith(QLatin1String("SSSGET")), qPrintable(word));
    // The pattern accepts a minus sign, so a negative pressure that slipped out would be counted
    // too and make more than nine.
    QCOMPARE(words.filter(QRegularExpression(QStringLiteral("^SP-?\\d+;$"))).size(), 9);
    QCOMPARE(words.filter(QStringLiteral("SSSAJTKNFTIP;")).size(), 1);
}

void TestCaliBridge::defaultRadius_data()
{
    QTest::addColumn<bool>("given");
    QTest::addColumn<int>("radius");
    QTest::newRow("given radius") << true << 5;
    QTest::newRow("no radius key: 20") << false << 20;
}

// Cuts with or without the toolRadius key and recognises the radius used by the encoded text: a
// missing key has to give the same bytes as a radius of 20.
void TestCaliBridge::defaultRadius()
{
    QFETCH(bool, given);
    QFETCH(int, radius);
    QVariantMap map = knife(100, 0, 1000);
    if (!given)
        map.remove(QStringLiteral("toolRadius"));
    m_bridge->start_cut(map);
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
    // The first packet opens with "IN;" and the start of square 0. Comparing 60 bytes is enough to
    // show the radius and doesn't depend on where the packet ends after that.
    QVERIFY(m_peer.acceptedPackets().first().startsWith(("IN;" + plt(m_bridge->testPaths().at(0), radius, 1)).toLatin1()
                                                            .left(60)));
}

// The type -29 marks a custom material, which is known by "id". Another type takes "materialId".
// The pair of type and id is also the key of the saved offset, so a wrong choice here would file
// the offset under another material.
void TestCaliBridge::materialIdByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::newRow("custom material: its own id") << -29 << 55;
    QTest::newRow("library material: the knife's material id") << 3 << 1234;
}

void TestCaliBridge::materialIdByType()
{
    QFETCH(int, type);
    QFETCH(int, id);
    QVariantMap map = knife(100, 0, 1000);
    map.insert(QStringLiteral("materialTypeId"), type);
    m_bridge->start_cut(map);
    QCOMPARE(m_bridge->calibrationMaterial().materialTypeId, type);
    QCOMPARE(m_bridge->calibrationMaterial().materialId, id);
    QCOMPARE(m_bridge->calibrationMaterial().localizedName, QStringLiteral("Vinyl"));
    // Lets the job run out, so that its remaining packets don't land in the next test's record.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
}

// start_cut() checks the connection first: it asks the host for the connection view and returns
// before it signals a start or queues a packet. Comparing the whole call list also rules out a
// toast.
void TestCaliBridge::notConnectedOpensTheConnectionView()
{
    useMachine(kT8, QStringLiteral("M916"), false);
    QSignalSpy started(m_bridge.get(), &CaliBridge::canStartCalirate);
    m_bridge->start_cut(knife(100, 0, 1000));
    QCOMPARE(m_host->calls, QStringList{QStringLiteral("connection:0")});
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_bridge->pendingPackets(), 0);
}

// The usable length is 29.94 - 2 = 27.94 cm. At 400 units per centimetre that is 11176 for the T8.
// The T7 takes whole centimetres, so 27.94 becomes 28.
void TestCaliBridge::matCheckPerFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("word");
    QTest::newRow("T8: plotter units") << kT8 << "SSSSTART:11176,1;";
    QTest::newRow("T7: centimetres rounded up") << kT7 << "SSSSTART:28,1;";
}

void TestCaliBridge::matCheckPerFamily()
{
    QFETCH(QString, series);
    QFETCH(QString, word);
    Common::Instance()->setBasePlateData({general(30, 29.94, QRectF(1, 1, 1, 1))});
    // Uses its own bridge, made after the shorter mat is set, because m_bridge was made in init()
    // under the 32.5 cm one. The series then changes only the wording of the check; the link stays
    // with the T8 peer.
    CaliBridge bridge;
    QCOMPARE(bridge.usableLength(), 27.94);
    useMachine(series, QStringLiteral("M"));
    bridge.checkedPlate();
    QVERIFY(waitForAscii(m_peer, word));
}

// checkedPlate(false) sends the width as well, where the plain check ends in 1. The usable 30.5 cm
// give 30.5 * 400 = 12200 units of length, and 30.5 / 2.54 * 72 = 864.6 points of width, rounded
// up to 865.
void TestCaliBridge::alignMatCheck()
{
    m_bridge->setAlignPlate(general(32.5, 32.5, QRectF(1, 1, 1, 1)));
    m_bridge->checkedPlate(false);
    // Length in plotter units, width in points, both rounded up.
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSSTART:12200,865;")));
    // A mat that is not General is not checked.
    STRUCT_BASE_PLATE_DATA card = general(32.5, 32.5, QRectF(1, 1, 1, 1));
    card.plateType = QStringLiteral("Card");
    m_bridge->setAlignPlate(card);
    m_peer.clear();
    m_bridge->checkedPlate(false);
    // The version query serves as a marker: it is sent after the check that should not happen, so
    // once it has arrived a "SSSSTART:" word would have been recorded before it.
    manager()->execCommand(CMD_GET_VERSION);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSGETVER")));
    QVERIFY(asciiWords(m_peer).filter(QStringLiteral("SSSSTART:")).isEmpty());
}

// 400 units per centimetre: 20.5 gives 8200 and 28 gives 11200. 20.4999 gives 8199.96, which is
// cut to 8199 where rounding would give 8200, so the frame never grows past the usable area.
void TestCaliBridge::alignRectangleIsTruncated_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("path");
    QTest::newRow("whole centimetres") << 20.5 << 28.0 << "M0,0;L8200,0;L8200,11200;L0,11200;L0,0;";
    QTest::newRow("cut, not rounded") << 20.4999 << 28.0 << "M0,0;L8199,0;L8199,11200;L0,11200;L0,0;";
}

void TestCaliBridge::alignRectangleIsTruncated()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, path);
    QCOMPARE(CaliBridge::alignPathText(width, height), path);
}

// The mat of 22.5 by 30 cm less its margins is 20.5 by 28, hence the frame of 8200 by 11200.
// Unlike the test cut, this job has a single path and a single pressure, and that pressure
// includes the material's offset.
void TestCaliBridge::alignCutSendsAllItsPackets()
{
    m_bridge->setAlignPlate(general(22.5, 30, QRectF(1, 1, 1, 1)));
    QVariantMap map = knife(100, 0, 130);
    map.insert(QStringLiteral("cutPressureOffset"), 40);
    m_bridge->start_Aligncut(map);
    const QString text = QStringLiteral("IN;") + plt(QStringLiteral("M0,0;L8200,0;L8200,11200;L0,11200;L0,0;"), 5, 1)
                         + QStringLiteral("!PG;");
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
    QCOMPARE(QString::fromLatin1(m_peer.acceptedPackets().join()), text);
    const QStringList words = asciiWords(m_peer);
    // The total counts each command of the text, "IN;" and "!PG;" included.
    QVERIFY(words.contains(QStringLiteral("SSSDDDTOTALCUT:%1;").arg(text.split(';', Qt::SkipEmptyParts).size())));
    QVERIFY(words.contains(QStringLiteral("SP130;")));   // 100 + 40, limited
    QVERIFY(words.contains(QStringLiteral("SSSAJTKNFTIP;")));
    QCOMPARE(m_bridge->pendingPackets(), 0);
}

// The pause command travels as a packet, without a closing semicolon, and is therefore looked up
// in packets() and not among the words.
void TestCaliBridge::pauseToggleGoesAsAPacket()
{
    m_bridge->cutStop();
    QTRY_VERIFY(!m_peer.packets().isEmpty());
    QCOMPARE(m_peer.packets().last(), QByteArray("SSSPAUSE"));
}

// save_cutPress() takes the index of the chosen square, counted from 0, and stores that square's
// offset for the material of the last start_cut(), so a cut has to come first. Index 2 gives -60 +
// 2 * 15 = -30, index 8 gives 60 and index 3 gives -15.
void TestCaliBridge::savedOffsetPerMaterial()
{
    // Offsets outlive a bridge and a run, so the file is removed first. Otherwise an earlier value
    // would answer where 0 is expected for a material without one.
    QFile::remove(Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini"));
    QCOMPARE(m_bridge->load_cutPress(3, 1234), 0);
    m_bridge->start_cut(knife(100, 0, 1000));
    m_bridge->save_cutPress(2);
    QCOMPARE(m_bridge->load_cutPress(3, 1234), -30);
    m_bridge->save_cutPress(8);   // the last confirmed square counts
    QCOMPARE(m_bridge->load_cutPress(3, 1234), 60);
    QCOMPARE(m_bridge->calibrationMaterial().savedOffset, 60);
    QVariantMap custom = knife(100, 0, 1000);
    custom.insert(QStringLiteral("materialTypeId"), -29);
    m_bridge->start_cut(custom);
    m_bridge->save_cutPress(3);
    // Reads the keys directly, which pins their form "type_id" under cutConfig. Changing it would
    // orphan the offsets users have saved. It also shows that saving for the custom material left
    // the other entry alone.
    QSettings file(Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini"), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("cutConfig/-29_55")).toInt(), -15);
    QCOMPARE(file.value(QStringLiteral("cutConfig/3_1234")).toInt(), 60);
    // A square the last cut did not make saves 0.
    m_bridge->save_cutPress(12);
    QCOMPARE(m_bridge->load_cutPress(-29, 55), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
}

// The column holds the index from 0, so the third square is 2 and its offset is -60 + 30 = -30.
void TestCaliBridge::adjustPressureAnswersTheSavedOffset_data()
{
    QTest::addColumn<int>("square");   // -1: no calibration
    QTest::addColumn<QString>("answer");
    QTest::newRow("none saved: 0") << -1 << "0";
    QTest::newRow("square 3 chosen") << 2 << "-30";
}

// Plays a whole round: calibrate and save through the bridge, then ask as the make page does. The
// message's "data" is JSON text inside JSON, so it is parsed twice on the way, and the answer
// returns to the page that asked, as text.
void TestCaliBridge::adjustPressureAnswersTheSavedOffset()
{
    QFETCH(int, square);
    QFETCH(QString, answer);
    QFile::remove(Kalvo::KLPath::getAppDataPath() + QStringLiteral("/cutConfig.ini"));
    if (square >= 0) {
        m_bridge->start_cut(knife(100, 0, 1000));
        m_bridge->save_cutPress(square);
        QTRY_VERIFY_WITH_TIMEOUT(m_peer.acceptedPackets().join().endsWith("!PG;"), 10000);
    }
    KLWebCommon caller;
    // Has to be attached before the message is sent, since the answer is looked up right after the
    // call without waiting.
    PageRecorder recorder(&caller);
    const QString data = QStringLiteral(R"({"materialTypeId":3,"id":1234})");
    window()->onMakeView(QString::fromUtf8(QJsonDocument(QJsonObject{{"id", "adjustPressure"}, {"data", data}})
                                               .toJson(QJsonDocument::Compact)),
                         &caller);
    QCOMPARE(recorder.payloads(QStringLiteral("onAdjustPressure")), QStringList{answer});
}

// Looks at the bridge the sub-window manager holds, not at m_bridge, because the window's messages
// go to that one. It lives on across tests, so what is set here stays until something resets it.
void TestCaliBridge::makeMessagesReachTheHostsBridge()
{
    auto* bridge = qobject_cast<CaliBridge*>(klSubWinManager::instance()->caliBridge());
    QVERIFY(bridge);
    // A material chosen on the make page is the page's preselection.
    const QString material = QStringLiteral(R"({"id":4321,"materialTypeId":7,"localizedName":"Felt"})");
    KLWebCommon caller;
    window()->onMakeView(QString::fromUtf8(QJsonDocument(QJsonObject{{"id", "materPbClicked"}, {"data", material}})
                                               .toJson(QJsonDocument::Compact)),
                         &caller);
    QCOMPARE(bridge->selectIndex().toMap().value(QStringLiteral("id")).toInt(), 4321);
    QCOMPARE(bridge->selectIndex().toMap().value(QStringLiteral("materialTypeId")).toInt(), 7);
    // The make page's next step gives the mat and the operations.
    window()->onNext({QStringLiteral("_ct_jc"), QStringLiteral("_ct_hb")}, QStringLiteral("CardBasePlate"));
    QCOMPARE(bridge->subplateCode(), QStringLiteral("CardBasePlate"));
    QCOMPARE(bridge->operateList(), (QStringList{QStringLiteral("_ct_jc"), QStringLiteral("_ct_hb")}));
}

// Follows the way from the mat view to the alignment page: load the view, ask for calibration, and
// check that the QML loader changed page and that the page took over the bridge's alignment state.
void TestCaliBridge::matViewOpensTheAlignmentPage()
{
    // init() switched calibration mode on. It is switched off here so that the later check proves
    // slot_showCail() turned it on.
    Common::Instance()->setCalibrate(false);
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"curMachine", "T8"}, {"data", QJsonArray()}, {"hasprint", false},
                                  {"width", 483}, {"height", 600}, {"I18nName", "en_US"}})
            .toJson(QJsonDocument::Compact));
    canvas()->slot_showPadSetting(json);
    // The QML root may not be there as soon as the view is asked for, and the loader below is
    // searched in it, so the test waits for both.
    QTRY_VERIFY(canvas()->padSettingWidget() && canvas()->padSettingWidget()->rootObject());
    canvas()->slot_showCail();
    QVERIFY(Common::Instance()->getCalibrate());
    auto* bridge = qobject_cast<CaliBridge*>(klSubWinManager::instance()->caliBridge());
    QVERIFY(bridge->isAlign());
    QObject* loader = canvas()->padSettingWidget()->rootObject()->findChild<QObject*>(QStringLiteral("pageLoader"));
    QVERIFY(loader);
    QTRY_COMPARE(loader->property("source").toUrl(), QUrl(QStringLiteral("qrc:/calication/Calication.qml")));
    QObject* page = loader->property("item").value<QObject*>();
    QVERIFY(page);
    QCOMPARE(page->property("enterAlignFromMake").toBool(), true);
    QCOMPARE(page->property("isAlign").toBool(), true);
    // Closing the view ends calibration mode and resets the bridge.
    canvas()->slot_closePadSettingWidget();
    // The end of calibration mode is waited for and isAlign checked afterwards, as closing the
    // view need not finish within the call.
    QTRY_VERIFY(!Common::Instance()->getCalibrate());
    QVERIFY(!bridge->isAlign());
}

// init() has already connected the bridge, so a second set of connections would deliver each
// report twice and both counts would be 2.
void TestCaliBridge::connectionsAreMadeOnce()
{
    m_bridge->initConnect();   // again, without a reset
    QSignalSpy finished(m_bridge.get(), &CaliBridge::caliFnish);
    QSignalSpy canNext(m_bridge.get(), &CaliBridge::canNextChanged);
    emit manager()->sig_updateCutCurrRateT7(100.0f, false);
    emit manager()->sig_materialChecking(true, false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(canNext.count(), 1);
    // resetState() also drops the connections to the manager: the next progress report leaves the
    // count at 1. A bridge that is to listen again needs initConnect().
    m_bridge->resetState();
    emit manager()->sig_updateCutCurrRateT7(100.0f, false);
    QCOMPARE(finished.count(), 1);
}

// Reports closer together than kConnectionBurstMs count as one. Tests that send a connection
// report wait that long first, or it could be swallowed as part of a burst begun by an earlier
// one.
void TestCaliBridge::connectionBurstIsHandledOnce()
{
    QTest::qWait(CaliBridge::kConnectionBurstMs);   // past an earlier test's report
    QSignalSpy connects(m_bridge.get(), &CaliBridge::connectOnCuting);
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    m_bridge->slot_connectStateChanged(device, true);
    m_bridge->slot_connectStateChanged(device, true);
    QCOMPARE(connects.count(), 1);
    // Outside calibration mode nothing is handled.
    QTest::qWait(CaliBridge::kConnectionBurstMs);
    Common::Instance()->setCalibrate(false);
    m_bridge->slot_connectStateChanged(device, true);
    QCOMPARE(connects.count(), 1);
}

// A lost link matters to the user only while the blade is working. The signal is emitted in both
// cases, so the page always learns of it; the dialog depends on whether the cut has reached 100
// percent.
void TestCaliBridge::disconnectAfterTheCutShowsNoDialog()
{
    QTest::qWait(CaliBridge::kConnectionBurstMs);
    DialogAnswers answers;
    QSignalSpy lost(m_bridge.get(), &CaliBridge::disconnectOnCuting);
    emit manager()->sig_updateCutCurrRateT7(100.0f, false);
    QVERIFY(m_bridge->cutFinished());
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    m_bridge->slot_connectStateChanged(device, false);
    QCOMPARE(lost.count(), 1);
    QVERIFY(answers.seen.isEmpty());

    // During the cut the dialog asks.
    QTest::qWait(CaliBridge::kConnectionBurstMs);
    // Progress below 100 marks the cut as running again, which is what brings the dialog back. The
    // call after it returns once the dialog is closed, so the counts can be read at once.
    emit manager()->sig_updateCutCurrRateT7(40.0f, false);
    m_bridge->slot_connectStateChanged(device, false);
    QCOMPARE(lost.count(), 2);
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY2(answers.seen.first().contains(QLatin1String("Disconnect machine")), qPrintable(answers.seen.first()));
}

// A machine that doesn't report its series is treated as the default one, so an unknown series
// doesn't lock the user out with a dialog.
void TestCaliBridge::seriesDecidesTheIncompatibleDialog_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("empty series counts as the default machine") << "" << 0;
    QTest::newRow("the default machine") << kT8 << 0;
    QTest::newRow("another series") << kT7 << 1;
}

void TestCaliBridge::seriesDecidesTheIncompatibleDialog()
{
    QFETCH(QString, series);
    QFETCH(int, dialogs);
    QTest::qWait(CaliBridge::kConnectionBurstMs);
    DialogAnswers answers;
    // The right button means reconnect here: the bridge has to ask the host for the connection
    // view, which the call list shows as "connection:0".
    answers.button = 2;   // reconnect
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.series = series;
    device.typeName = QStringLiteral("N7");
    m_bridge->slot_connectStateChanged(device, true);
    QCOMPARE(answers.seen.size(), dialogs);
    if (dialogs) {
        QVERIFY2(answers.seen.first().contains(QLatin1String("N7")), qPrintable(answers.seen.first()));
        QCOMPARE(m_host->calls, QStringList{QStringLiteral("connection:0")});
    }
}

// The size shown is the usable one, 32.5 - 2 = 30.5 cm, not the mat's. In inches it is 30.5 *
// 0.39375 = 12.009, shown as 12.01. An empty content marks words that raise no warning.
void TestCaliBridge::errorWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");   // a part of it; empty: no warning
    QTest::addColumn<int>("height");
    QTest::newRow("length in cm") << "Length" << false << "Cutting mat length unmathces" << "30.50*30.50cm" << 176;
    QTest::newRow("length in inch by 0.39375") << "Length" << true << "Cutting mat length unmathces"
                                               << "12.01*12.01in" << 176;
    QTest::newRow("Y motor") << "Y_Motor" << false << "Cutting abnormality detected" << "Y" << 152;
    QTest::newRow("mat sensor") << "M_Sensor" << false << "Material Error" << "centre" << 152;
    QTest::newRow("width word: no warning") << "Width_Err" << false << "" << "" << 0;
    QTest::newRow("scan word: no warning") << "Scan_Mrk_Err" << false << "" << "" << 0;
}

void TestCaliBridge::errorWords()
{
    QFETCH(QString, word);
    QFETCH(bool, inch);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(int, height);
    // The flag reads against its name: true makes the warning use inches, false centimetres.
    Common::Instance()->setMetric(inch);
    // Takes m_bridge off the manager's signals. Otherwise both bridges would react to the same
    // error word and two warnings could be found.
    m_bridge->resetState();   // one bridge answers the machine
    CaliBridge bridge;
    bridge.initConnect();
    bridge.setChcekingLoad(true);
    emit manager()->sig_error(word);
    // The loading state ends for each word in the table, also for those without a warning, or the
    // page would keep waiting for a mat check that has failed.
    QVERIFY(!bridge.chcekingLoad());
    auto* warning = window()->findChild<MakeWarningWidgetT6*>(QStringLiteral("calibrationMachineWarning"));
    QCOMPARE(bool(warning), !content.isEmpty());
    if (!warning)
        return;
    QCOMPARE(warning->titleLabel()->text(), title);
    QVERIFY2(warning->contentLabel()->text().contains(content), qPrintable(warning->contentLabel()->text()));
    QCOMPARE(warning->contentFrame()->minimumHeight(), height);
    QCOMPARE(warning->contentFrame()->width(), 480);
    // Confirming asks the T8 machine to check the mat again.
    m_peer.clear();
    // Confirming repeats the plain mat check: 30.5 cm * 400 = 12200 units. The warning is then
    // waited for, since its object may go a little later than the click.
    QTest::mouseClick(warning->firstButton(), Qt::LeftButton);
    QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSSTART:12200,1;")));
    QTRY_VERIFY(!window()->findChild<MakeWarningWidgetT6*>(QStringLiteral("calibrationMachineWarning")));
}

// The first argument tells whether the check is done: false shows the loading state and blocks the
// next step, true ends the loading and opens it.
void TestCaliBridge::matCheckReportsDriveTheFlags()
{
    emit manager()->sig_materialChecking(false, false);
    QVERIFY(m_bridge->chcekingLoad());
    QVERIFY(!m_bridge->canNext());
    emit manager()->sig_materialChecking(true, false);
    QVERIFY(!m_bridge->chcekingLoad());
    QVERIFY(m_bridge->canNext());
}

// Each value is first moved off its default, so the checks afterwards show what resetState()
// clears and what it keeps. The spies are made after these writes and so count the reset alone.
void TestCaliBridge::resetKeepsLoadAndLogin()
{
    m_bridge->setChcekingLoad(true);
    m_bridge->setLogin(true);
    m_bridge->setInMake(true);
    m_bridge->setCanNext(true);
    m_bridge->setSelectIndex(QVariantMap{{QStringLiteral("id"), 3}});
    m_bridge->setAlignPlate(general(30, 30, QRectF()));
    emit manager()->sig_updateCutCurrRateT7(100.0f, false);
    QSignalSpy inMake(m_bridge.get(), &CaliBridge::inMakeChanged);
    QSignalSpy canNext(m_bridge.get(), &CaliBridge::canNextChanged);
    QSignalSpy align(m_bridge.get(), &CaliBridge::isAlignChanged);
    QSignalSpy select(m_bridge.get(), &CaliBridge::selectIndexChanged);
    m_bridge->resetState();
    QVERIFY(!m_bridge->inMake() && !m_bridge->canNext() && !m_bridge->isAlign() && !m_bridge->cutFinished());
    QVERIFY(!m_bridge->selectIndex().isValid());
    QVERIFY(m_bridge->chcekingLoad());
    QVERIFY(m_bridge->login());
    // The reset is silent: values change without a change signal, so a listener that needs the new
    // values has to read them itself.
    QCOMPARE(inMake.count() + canNext.count() + align.count() + select.count(), 0);
}

void TestCaliBridge::propertyWrites()
{
    QSignalSpy canNext(m_bridge.get(), &CaliBridge::canNextChanged);
    QSignalSpy align(m_bridge.get(), &CaliBridge::isAlignChanged);
    QSignalSpy inMake(m_bridge.get(), &CaliBridge::inMakeChanged);
    QSignalSpy locale(m_bridge.get(), &CaliBridge::currentLocaleChanged);
    m_bridge->setCanNext(false);
    // Writing false signals although the value was already false, so a page is told again that the
    // next step is blocked. Writing true a second time doesn't signal.
    QCOMPARE(canNext.count(), 1);
    QCOMPARE(canNext.first().first().toBool(), false);
    m_bridge->setCanNext(true);
    m_bridge->setCanNext(true);
    QCOMPARE(canNext.count(), 2);
    // Other writes signal a change only.
    m_bridge->setInMake(false);
    QCOMPARE(inMake.count(), 0);
    m_bridge->setInMake(true);
    m_bridge->setInMake(true);
    QCOMPARE(inMake.count(), 1);
    m_bridge->setCurrentLocale(QStringLiteral("en"));
    m_bridge->setCurrentLocale(QStringLiteral("en"));
    QCOMPARE(locale.count(), 1);
    // The QML write of isAlign signals a change only.
    QVERIFY(m_bridge->setProperty("isAlign", false));
    QCOMPARE(align.count(), 0);
    QVERIFY(m_bridge->setProperty("isAlign", true));
    QCOMPARE(align.count(), 1);
    m_bridge->setIsAlign(true);
    // The C++ setter signals even when the value stays true, while the property write used by QML
    // stays quiet. The two go different ways and can't replace each other.
    QCOMPARE(align.count(), 2);
    m_bridge->setSelectIndex(QVariantMap{{QStringLiteral("materialTypeId"), 3}, {QStringLiteral("id"), 1}});
    QCOMPARE(m_bridge->selectIndex().toMap().value(QStringLiteral("id")).toInt(), 1);
    // The current mat's code follows the framework.
    Common::Instance()->setDefaultPlateData(-1);
    QCOMPARE(m_bridge->subplateCode(), QStringLiteral("NoneBasePlate"));
    Common::Instance()->setDefaultPlateData(0);
    QCOMPARE(m_bridge->subplateCode(), QStringLiteral("GeneralBasePlate"));
}

// Text that can't be read still gives one signal, with both parts empty, so a receiver has to
// expect an empty id.
void TestCaliBridge::sendToCanvasReadsIdAndData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("data");
    QTest::newRow("both") << R"({"id":"makeUnload","data":"x"})" << "makeUnload" << "x";
    QTest::newRow("no data") << R"({"id":"restart"})" << "restart" << "";
    QTest::newRow("no JSON object") << "[1,2]" << "" << "";
    QTest::newRow("no JSON") << "restart" << "" << "";
}

void TestCaliBridge::sendToCanvasReadsIdAndData()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    QFETCH(QString, data);
    QSignalSpy received(m_bridge.get(), &CaliBridge::recvFromCali);
    m_bridge->sendToCanvas(text);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().at(0).toString(), id);
    QCOMPARE(received.first().at(1).toString(), data);
}

// Button 1 leaves and button 2 stays. Leaving calibration hides the view through the host; leaving
// the alignment signals closeFromAlign instead and asks nothing of the host.
void TestCaliBridge::exitDialog_data()
{
    QTest::addColumn<bool>("align");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("leftAlign");
    QTest::newRow("calibration: exit") << false << 1 << QStringList{"hide"} << false;
    QTest::newRow("calibration: continue") << false << 2 << QStringList{} << false;
    QTest::newRow("alignment: skip") << true << 1 << QStringList{} << true;
}

void TestCaliBridge::exitDialog()
{
    QFETCH(bool, align);
    QFETCH(int, button);
    QFETCH(QStringList, calls);
    QFETCH(bool, leftAlign);
    if (align)
        m_bridge->setAlignPlate(general(30, 30, QRectF()));
    DialogAnswers answers;
    answers.button = button;
    QSignalSpy closed(m_bridge.get(), &CaliBridge::closeFromAlign);
    m_peer.clear();
    m_bridge->showExitCalibration();
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(m_host->calls, calls);
    QCOMPARE(closed.count(), leftAlign ? 1 : 0);
    // Leaving calibration also sends the machine the unload word. The clear() above makes sure
    // that it comes from this exit.
    if (!align && button == 1)
        QVERIFY(waitForAscii(m_peer, QStringLiteral("SSSUPLOAD;")));
}

// Entries with the type -29 are kept in the order of the file and others are dropped. A missing
// file, broken JSON or an object in place of the array all give an empty list, not an error.
void TestCaliBridge::customMaterials_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("custom entries in file order")
        << QByteArray(R"([{"materialTypeId":-29,"name":"a"},{"materialTypeId":3,"name":"b"},{"materialTypeId":-29,"name":"c"}])")
        << QStringList{"a", "c"};
    QTest::newRow("no JSON array") << QByteArray(R"({"materialTypeId":-29})") << QStringList{};
    QTest::newRow("not JSON") << QByteArray("[{") << QStringList{};
    QTest::newRow("no file") << QByteArray() << QStringList{};
}

void TestCaliBridge::customMaterials()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    // The slash would split a path if the model went into the file name. The name is built from
    // the family, T8, instead.
    useMachine(kT8, QStringLiteral("M9/16"));   // a model code the file name escapes
    // The visitor's file of the machine's family.
    const QString path = KLCanvasCommon::materialFilePath(QStringLiteral("customMater"), QString());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("customMater_T8_.json"));
    QFile::remove(path);
    if (!file.isEmpty()) {
        // The scope closes the file, and with that writes out its bytes, before the bridge reads
        // it.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    const QVariantMap result = m_bridge->getLocalCustomMaterials().toMap();
    // "data" is present even when nothing was found, so the page can go through the list without a
    // check.
    QVERIFY(result.contains(QStringLiteral("data")));
    QStringList seen;
    for (const QVariant& material : result.value(QStringLiteral("data")).toList())
        seen << material.toMap().value(QStringLiteral("name")).toString();
    QCOMPARE(seen, names);
}

// The same machine under the model name of the series list and the one of
// the built-in list: the materials of both files are found, once, under the
// family's name.
void TestCaliBridge::filesUnderEitherModelNameAreFound()
{
    useMachine(kT8, QStringLiteral("M916"));
    // Makes M8 a second model name of the T8 family beside M916, so that files under both names
    // belong to the machine in use.
    Common::Instance()->setMachineFamily(QStringLiteral("M8"), QStringLiteral("T8"));
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("material");
    QDir().mkpath(folder);
    // An existing family file could bring in materials of an earlier test, so the collection
    // starts without one.
    QFile::remove(QDir(folder).filePath(QStringLiteral("customMater_T8_.json")));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile out(QDir(folder).filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };
    write(QStringLiteral("customMater_M916_.json"),
          R"([{"materialTypeId":-29,"localizedName":"My felt B","name":"felt"}])");
    // "My felt B" is in both files and has to appear once, while "Cork" is in this file alone:
    // three entries give two materials.
    write(QStringLiteral("customMater_M8_.json"),
          R"([{"materialTypeId":-29,"localizedName":"Cork","name":"cork"},)"
          R"({"materialTypeId":-29,"localizedName":"My felt B","name":"felt"}])");
    QStringList seen;
    for (const QVariant& material : m_bridge->getLocalCustomMaterials().toMap().value(QStringLiteral("data")).toList())
        seen << material.toMap().value(QStringLiteral("name")).toString();
    // Sorted because the test fixes which materials are found, not which file is read first.
    seen.sort();
    QCOMPARE(seen, (QStringList{"cork", "felt"}));
    // Taken once: the model-named files are kept aside, not read again.
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("customMater_M916_.json.taken"))));
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("customMater_M8_.json"))));
}

// The page's help links go to the sub-window host the program makes, which
// opens the user centre's help centre in the browser.
void TestCaliBridge::helpLinksOpenTheHelpCentre()
{
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("site/helpCenter"),
                                                      QStringLiteral("https://help.example/"));
    LinkRecorder links;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
    klSubWinManager::instance()->openHelpCenter();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("site/helpCenter"), QString());
    QCOMPARE(links.urls.size(), 1);
    QCOMPARE(links.urls.first().host(), QStringLiteral("help.example"));
}

// Without a library the page offers the program's own materials: each has
// the fine blade the test cut needs, a pressure range that fits the
// machine and every mat.
void TestCaliBridge::builtInMaterialsAreUsableForTheTestCut()
{
    const QVariantList groups = m_bridge->builtInMaterialGroups().toList();
    QStringList names;
    // The walk mirrors the page's: groups, their materials, then each material's knives. The list
    // of names at the end also proves that the loops ran, as no groups would otherwise pass all
    // checks inside.
    for (const QVariant& group : groups) {
        for (const QVariant& value : group.toMap().value(QStringLiteral("sourceMaterialVOList")).toList()) {
            const QVariantMap material = value.toMap();
            names << material.value(QStringLiteral("localizedName")).toString();
            QVERIFY(material.value(QStringLiteral("isCompatible")).toBool());
            QVERIFY(material.value(QStringLiteral("supportSubplateCodeList")).toStringList().contains(
                QStringLiteral("GeneralBasePlate")));
            QVariantMap fine;
            for (const QVariant& knife : material.value(QStringLiteral("supportKnifeConfigList")).toList()) {
                if (knife.toMap().value(QStringLiteral("knifeName")).toString() == QLatin1String("cut_fine_blade"))
                    fine = knife.toMap();
            }
            QVERIFY(!fine.isEmpty());
            const int pressure = fine.value(QStringLiteral("defaultCutPressure")).toInt();
            // Both ends of the test cut, 60 below and 60 above the default, have to fit the
            // machine. Otherwise start_cut() would refuse the material with a toast, as
            // pressureOutsideTheMachineSendsNothing() shows.
            QVERIFY(CaliBridge::pressureFits(pressure - 60) && CaliBridge::pressureFits(pressure + 60));
            // and the pen, which the page's cards name among the material's tools
            const QVariantMap pen = material.value(QStringLiteral("supportPaintingBrushConfig")).toMap();
            QCOMPARE(pen.value(QStringLiteral("knifeCode")).toString(), QStringLiteral("Pen"));
            QVERIFY(pen.value(QStringLiteral("defaultCutPressure")).toInt() > 0);
        }
    }
    QCOMPARE(names, (QStringList{"Card stock", "Vinyl", "Copy paper"}));
}

FERROW_TEST_MAIN(TestCaliBridge)
#include "tst_calibridge.moc"
