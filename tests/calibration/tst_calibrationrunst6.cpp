// The calibration runs on a T6 machine peer over a pseudo-terminal: the blade
// run from the guide page to the written radius, the cut file's name and
// chunks, the radius per chosen line, replies that leave the run waiting,
// the missing and the wrong blade, the pen and camera run with its status
// poll, fault statuses, a cancel on the machine and connection changes.
#include "calibrationtesthelpers.h"
#include "testmain.h"

#include "cnctool.h"
#include "svgcommon.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

using namespace CalibrationTest;

namespace {

// Plays the machine's side of the wizard's calibration runs over one link shared by the whole
// class. initTestCase connects the peer and turns its automatic answers off, so a run advances
// when a test sends the next reply. The usual pattern is to wait for the wizard's request as a
// short word, reply to it, then check the page, popup or next request. Since the peer logs what it
// receives, init and many tests clear that log so that an old word cannot satisfy a new wait.
// Tests that do not need the full run put the wizard straight on a page or call its slot.
QPushButton* firstButton(QWidget* page)
{
    return page->findChild<QPushButton*>(QStringLiteral("CALIBRA_FIRST_BTN"));
}

// The feed length the wizard asks for: sheet length and mat top margin in
// tenths of millimetres.
int feedLength()
{
    // The factors 28.35 and 14.109347442680775 multiply to 400, so the result is (29.7 + 1) * 10 =
    // 307. The float cast rounds before int truncates; a double a hair below 307 would otherwise
    // become 306. The 29.7 is the height of a4() and the 1 is the top margin from useMats(), so
    // they change together.
    return int(float((29.7 + 1) * 28.35 * 14.109347442680775 / 40));
}

}

// The tests use page numbers throughout. In the blade stack 1 is the guide, 2 the mat, 3 start, 4
// calibrating, 5 the result and 6 completion. In the pen stack 0 is the guide, 1 feeding, 2
// calibrating and 3 completion.
class TestCalibrationRunsT6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void bladeRunWritesTheRadius();
    void cutFileNameAndChunks_data();
    void cutFileNameAndChunks();
    void chunkIndexesWrap_data();
    void chunkIndexesWrap();
    void radiusPerChosenLine_data();
    void radiusPerChosenLine();
    void radiusOutsideTheFieldIsNotWritten();
    void failedRepliesLeaveTheRunWaiting_data();
    void failedRepliesLeaveTheRunWaiting();
    void missingBladeSkipsTheSecondQuery();
    void wrongBladeGoesBackToStart();
    void shortMatShowsItsSize_data();
    void shortMatShowsItsSize();
    void paperAtTheSwitchIsEjected();

    void cameraRunSendsNoCutFile();
    void cameraPollGivesUp();

    void faultStatus_data();
    void faultStatus();
    void unknownStatusShowsTheDefault();
    void cancelOnTheMachineReturnsToTheMat();
    void pauseAndContinue();
    void connectionChanges_data();
    void connectionChanges();
    void disconnectPopupCancel();

private:
    // A kind-0 wizard taken through the guide page's Next to the start page.
    void toStartPage(Wizard& w);
    void reply(const QByteArray& plain) { m_peer.sendReply(plain); }

    // Opened and linked once in initTestCase and used by every test, so its log and settings carry
    // over unless init resets them.
    T6Peer m_peer;
};

void TestCalibrationRunsT6::initTestCase()
{
    QVERIFY(m_peer.open());
    useMachine(kT6, QStringLiteral("CNP1"));
    // the machine answers the link's first question; the test gives the rest
    QVERIFY(AdapterTest::linkTo(manager(), m_peer.portPath()));
    m_peer.setAutoAnswer(false);
    m_peer.clear();
}

void TestCalibrationRunsT6::init()
{
    useMats();
    // A4 comes first, and feedLength() counts on its height being the one the wizard uses.
    Common::Instance()->setLocalPaperData({a4(), letter()});
    Kalvo::KL_DEVICE_DATA known = useMachine(kT6, QStringLiteral("CNP1"));
    Common::Instance()->setDevicesData({known});
    // Goes by effect rather than name: false shows sizes in centimetres and true in inches, as
    // shortMatShowsItsSize relies on.
    Common::Instance()->setMetric(false);
    // cutFileNameAndChunks switches this to HID, and a failed check there returns before switching
    // it back.
    LinkKind::setHid(false);
    m_peer.setAcknowledge(true);
    m_peer.clear();
}

// Answers the feeding dialogue step by step: switch state, feeding, fed. The overlay is up between
// the last two, and the page turns once the mat is reported as fed.
void TestCalibrationRunsT6::toStartPage(Wizard& w)
{
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 2);
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?")));
    reply(t6Query(0x39, QByteArray(1, '\2')));   // no paper at the switch
    QVERIFY(waitForWord(m_peer, QStringLiteral("feed:%1").arg(feedLength())));
    reply(t6Query(0x7C, QByteArray(1, '\1')));   // feeding
    QTRY_VERIFY_WITH_TIMEOUT(w->checkingOverlay()->isVisible(), 20000);
    reply(t6Query(0x60, QByteArray(1, '\1')));   // fed
    QTRY_COMPARE_WITH_TIMEOUT(w.bladePage(), 3, 20000);
    QVERIFY(!w->checkingOverlay()->isVisible());
    // Waiting for this last request leaves nothing of the feeding dialogue outstanding when the
    // caller clears the log.
    QVERIFY(waitForWord(m_peer, QStringLiteral("ready")));
}

// Runs the blade calibration from end to end. After the start press the wizard sends head, blade
// query, type and pressure one at a time, each after the reply to the one before, and the file
// follows the pressure reply.
void TestCalibrationRunsT6::bladeRunWritesTheRadius()
{
    Wizard w(0);
    toStartPage(w);
    m_peer.clear();
    reply(t6Query(0x62, {}));   // start pressed on the machine
    QTRY_COMPARE_WITH_TIMEOUT(w.bladePage(), 4, 20000);
    QVERIFY(!w->titleFrame()->isVisible());
    QVERIFY(waitForWord(m_peer, QStringLiteral("head:2")));
    reply(t6Setting(0x48));
    QVERIFY(waitForWord(m_peer, QStringLiteral("blade?")));
    // The length is given because the terminating zero belongs to the reply; without it the
    // constructor would stop after "KB1".
    reply(t6Query(0x53, QByteArray("KB1\0", 4)));
    QVERIFY(waitForWord(m_peer, QStringLiteral("type:0")));
    reply(t6Setting(0x52));
    QVERIFY(waitForWord(m_peer, QStringLiteral("pressure:200")));
    reply(t6Setting(0x11));
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.cutFileComplete(), 10000);
    QCOMPARE(m_peer.cutFileName(), QStringLiteral("Ferrow_CUT_FILE_"));
    QVERIFY(w->pendingPackets().isEmpty());
    // The file: the mark scan of the sheet, then the seven lines in machine text.
    const QByteArray file = m_peer.cutFile();
    QVERIFY2(file.startsWith("ORG"), file.left(40).constData());
    // The size announced for the file must equal the number of bytes that arrived.
    QCOMPARE(int(m_peer.cutFileSize()), file.size());
    QVERIFY(file.contains("PD"));
    QVERIFY(file.contains("IN;") && file.endsWith("!PG;"));

    reply(t6Query(0x67, QByteArray(1, '\1')));   // cut finished
    QTRY_COMPARE_WITH_TIMEOUT(w.bladePage(), 5, 20000);
    QVERIFY(w->titleFrame()->isVisible());
    QVERIFY(waitForWord(m_peer, QStringLiteral("eject")));
    w->letterChooser()->setCurrentIndex(3);
    QTest::mouseClick(w->resultButton(), Qt::LeftButton);
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius?")));
    // The radius is sent high byte first: 0x001E is 30.
    reply(t6Query(0x56, QByteArray::fromHex("001E")));   // 30
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius:30")));
    reply(t6Setting(0x56));
    QTRY_COMPARE_WITH_TIMEOUT(w.bladePage(), 6, 20000);
    QVERIFY(!w->titleFrame()->isVisible());
}

void TestCalibrationRunsT6::cutFileNameAndChunks_data()
{
    QTest::addColumn<bool>("hid");
    QTest::addColumn<int>("chunk");
    // The link kind alone decides the size of the data chunks, so both rows run the same wizard
    // steps.
    QTest::newRow("serial: 200 bytes") << false << 200;
    QTest::newRow("HID: 41 bytes") << true << 41;
}

void TestCalibrationRunsT6::cutFileNameAndChunks()
{
    QFETCH(bool, hid);
    QFETCH(int, chunk);
    LinkKind::setHid(hid);
    QList<QByteArray> frames;
    QVector<int> p;
    {
        // The wizard would send its own frames on each acknowledgement.
        Wizard w(0);
        // Pressing Next on the guide page makes the frames. They are copied out together with the
        // sheet placement, and leaving the block destroys the wizard before anything is sent.
        w->bladeStack()->setCurrentIndex(1);
        QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
        frames = w->pendingPackets();
        p = w->sheetPlacement();
    }
    QVERIFY(frames.size() > 2);
    // The link kind mattered while the frames were being cut to size. The real link is a serial
    // pseudo-terminal, so the flag goes back before sending.
    LinkKind::setHid(false);
    m_peer.clear();
    QVERIFY(sendT6File(frames));
    QVERIFY(m_peer.cutFileComplete());
    QCOMPARE(m_peer.cutFileName(), QStringLiteral("Ferrow_CUT_FILE_"));
    const QByteArray file = m_peer.cutFile();
    const QList<QPair<int, int>> packets = filePackets(m_peer);
    QCOMPARE(packets.size(), frames.size());
    QCOMPARE(packets.first().first, 1);   // the header
    // Packet 0 is the header with index 1, so the data packet at position i carries i + 1. The
    // last packet is left out because it carries 0.
    for (int i = 1; i + 1 < packets.size(); ++i) {
        QCOMPARE(packets.at(i).first, i + 1);
        QCOMPARE(packets.at(i).second, chunk);
    }
    QCOMPARE(packets.last().first, 0);
    // Header and last packet are not full chunks, hence the 2. With a chunk of 200, a 450-byte
    // file makes 4 packets and leaves 450 - 2 * 200 = 50 bytes for the last.
    QCOMPARE(packets.last().second, file.size() - (packets.size() - 2) * chunk);
    QVERIFY(packets.last().second > 0 && packets.last().second <= chunk);
    // The text the wizard made: the sheet's mark scan, then the lines.
    QVERIFY(file.startsWith(QByteArray::fromStdString(CNCTool::getScanPLTString(p[0], p[1], p[2], p[3]))));
}

// Index 1 marks the header and 0 the last chunk, so the data in between counts from 2 to 255 and
// then starts at 2 again. For 200 * 256 bytes there are 256 chunks: the first 254 get 2 to 255,
// the next gets 2 and the last gets 0. With the header that makes 257 frames.
void TestCalibrationRunsT6::chunkIndexesWrap_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("tail");    // indexes of the last frames
    QTest::addColumn<int>("frames");
    QTest::newRow("one chunk has index 0") << 150 << QList<int>{1, 0} << 2;
    QTest::newRow("exact multiple ends with a full chunk 0") << 400 << QList<int>{1, 2, 0} << 3;
    QTest::newRow("255 chunks: 2 to 255, then 0") << 200 * 254 + 1 << QList<int>{254, 255, 0} << 256;
    QTest::newRow("beyond 255 the count starts again at 2") << 200 * 256 << QList<int>{255, 2, 0} << 257;
}

void TestCalibrationRunsT6::chunkIndexesWrap()
{
    QFETCH(int, length);
    QFETCH(QList<int>, tail);
    QFETCH(int, frames);
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(char('0' + i % 10));
    const QList<QByteArray> list = KLMachineCalibration::t6FileFrames(text, 200);
    QCOMPARE(list.size(), frames);
    m_peer.clear();
    QVERIFY(sendT6File(list));
    // The peer puts the file together from what it received, so a chunk lost around the wrap would
    // show here.
    QCOMPARE(m_peer.cutFile(), text.toLatin1());
    QCOMPARE(int(m_peer.cutFileSize()), length);
    QList<int> indexes;
    for (const auto& packet : filePackets(m_peer))
        indexes << packet.first;
    QCOMPARE(indexes.mid(indexes.size() - tail.size()), tail);
    // The tails of the long lists do not reach back to the first data chunk, so its index is
    // checked separately. The short lists are covered completely by their tails.
    if (frames > 3)
        QCOMPARE(indexes.at(1), 2);
}

// From index 0 to 6 the change is 6 - 2 * index: index 0 gives 30 + 6 = 36, index 2 gives 32 and
// index 6 gives 24. An index of -1 stands outside this rule and leaves the radius at 30.
void TestCalibrationRunsT6::radiusPerChosenLine_data()
{
    QTest::addColumn<int>("line");   // chooser index, -1: none
    QTest::addColumn<int>("radius");
    QTest::newRow("no choice: unchanged") << -1 << 30;
    QTest::newRow("line 1 adds 6") << 0 << 36;
    QTest::newRow("line 3 adds 2") << 2 << 32;
    QTest::newRow("line 4 adds nothing") << 3 << 30;
    QTest::newRow("line 7 subtracts 6") << 6 << 24;
}

void TestCalibrationRunsT6::radiusPerChosenLine()
{
    QFETCH(int, line);
    QFETCH(int, radius);
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(5);
    w->letterChooser()->setCurrentIndex(line);
    w->slot_KBOkBtnClicked();
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius?")));
    reply(t6Query(0x56, QByteArray::fromHex("001E")));
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius:%1").arg(radius)));
    // Result 1 is a refusal, yet the wizard still goes to the completion page.
    reply(t6Setting(0x56, 1));   // whatever the answer: completion
    QTRY_COMPARE_WITH_TIMEOUT(w.bladePage(), 6, 20000);
}

void TestCalibrationRunsT6::radiusOutsideTheFieldIsNotWritten()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(5);
    w->letterChooser()->setCurrentIndex(6);   // subtracts 6
    w->slot_KBOkBtnClicked();
    QVERIFY(waitForWord(m_peer, QStringLiteral("radius?")));
    reply(t6Query(0x56, QByteArray::fromHex("0002")));
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 20000);
    QCOMPARE(w->currentPopup()->contentLabel()->text(), QStringLiteral("cut_radius_out_of_range"));
    // The machine was asked once more (a sentinel) and got no new radius.
    manager()->readFeedPaperSwitchState();
    // Commands arrive in the order they were sent. Once the sentinel is in the log, a radius
    // written before it would be there too.
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?")));
    for (const QString& word : t6Words(m_peer))
        QVERIFY2(!word.startsWith(QLatin1String("radius:")), qPrintable(word));
    QCOMPARE(w.bladePage(), 5);
}

void TestCalibrationRunsT6::failedRepliesLeaveTheRunWaiting_data()
{
    QTest::addColumn<quint8>("code");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("next");
    QTest::newRow("head refused") << quint8(0x48) << "head:2" << "blade?";
    // After the pressure no further word is expected but the cut file, so the row names none and
    // the packet check in the test covers it.
    QTest::newRow("pressure refused") << quint8(0x11) << "pressure:200" << "";
}

void TestCalibrationRunsT6::failedRepliesLeaveTheRunWaiting()
{
    QFETCH(quint8, code);
    QFETCH(QString, request);
    QFETCH(QString, next);
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(1);
    // Next makes the wizard prepare its cut file. The page is then set to start directly, which
    // skips the feeding dialogue.
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    w->bladeStack()->setCurrentIndex(3);
    m_peer.clear();
    reply(t6Query(0x62, {}));
    QVERIFY(waitForWord(m_peer, QStringLiteral("head:2")));
    // The pressure comes last in the sequence, so head, blade and type must be answered with
    // success before it can be refused.
    if (code == 0x11) {
        reply(t6Setting(0x48));
        QVERIFY(waitForWord(m_peer, QStringLiteral("blade?")));
        reply(t6Query(0x53, QByteArray("KB1\0", 4)));
        QVERIFY(waitForWord(m_peer, QStringLiteral("type:0")));
        reply(t6Setting(0x52));
    }
    QVERIFY(waitForWord(m_peer, request));
    // A result of 1 is a refusal. The wizard neither repeats the request nor moves on, and it
    // stays on the calibrating page.
    reply(t6Setting(code, 1));
    manager()->readFeedPaperSwitchState();   // a sentinel behind the refusal's effects
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?")));
    if (!next.isEmpty())
        QVERIFY(!t6Words(m_peer).contains(next));
    // The cut file follows an accepted pressure, so after either refusal no file packet may have
    // been sent.
    QVERIFY(filePackets(m_peer).isEmpty());
    QCOMPARE(w.bladePage(), 4);
}

void TestCalibrationRunsT6::missingBladeSkipsTheSecondQuery()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    w->bladeStack()->setCurrentIndex(3);
    reply(t6Query(0x62, {}));
    QVERIFY(waitForWord(m_peer, QStringLiteral("head:2")));
    reply(t6Setting(0x48));
    QVERIFY(waitForWord(m_peer, QStringLiteral("blade?")));
    m_peer.clear();
    // Has the two status bytes but no name behind them, which the wizard takes as no blade.
    reply(t6Reply(0xAA, 0x53, QByteArray(2, '\0')));   // no blade mounted
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 20000);
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_unrecognized_title"));
    QCOMPARE(w->currentPopup()->firstButton()->text(), QStringLiteral("cut_Reposition"));
    QVERIFY(w->bladeMissing());
    QVERIFY(waitForWord(m_peer, QStringLiteral("ready")));
    // Start pressed with the popup open: it closes and the run goes on
    // with the plain blade, the blade not asked for again.
    QPointer<KLCalibraWarningWidget> popup = w->currentPopup();
    // Drops the first run's "blade?" from the log, so that the check further down speaks for the
    // second run alone.
    m_peer.clear();
    reply(t6Query(0x62, {}));
    // The QPointer turns null when the popup is deleted, so this waits for its destruction, not
    // just for it to be hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!popup, 20000);
    QVERIFY(waitForWord(m_peer, QStringLiteral("head:2")));
    reply(t6Setting(0x48));
    QVERIFY(waitForWord(m_peer, QStringLiteral("type:0")));
    QVERIFY(!t6Words(m_peer).contains(QStringLiteral("blade?")));
    // The flag skips the blade query for one run and is cleared by it, so a later run asks for the
    // blade again.
    QVERIFY(!w->bladeMissing());
}

void TestCalibrationRunsT6::wrongBladeGoesBackToStart()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(4);
    // Calls the slot with a blade name directly, without the start and head steps. KB1 lets a run
    // go on, while KB2 raises the popup.
    w->slot_checkCuttingHead(QStringLiteral("KB2"));
    QVERIFY(w->currentPopup());
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_blade_seterror"));
    QVERIFY(w->currentPopup()->movieLabel()->isVisible());
    // The machine is asked to get ready as soon as the popup appears; the button then only brings
    // the start page back.
    QVERIFY(waitForWord(m_peer, QStringLiteral("ready")));
    QTest::mouseClick(w->currentPopup()->firstButton(), Qt::LeftButton);
    QCOMPARE(w.bladePage(), 3);
    QVERIFY(w->titleFrame()->isVisible());
}

void TestCalibrationRunsT6::shortMatShowsItsSize_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("size");
    QTest::newRow("centimetres") << false << "32.50*32.50cm";
    // The mat from useMats() is 32.5 cm on each side: 32.5 * 0.39375 = 12.796875, shown as 12.80.
    QTest::newRow("inches by 0.39375, not 1/2.54") << true << "12.80*12.80in";
}

void TestCalibrationRunsT6::shortMatShowsItsSize()
{
    QFETCH(bool, inch);
    QFETCH(QString, size);
    Common::Instance()->setMetric(inch);
    // Local on purpose: its destructor removes it from the application. Other tests compare raw
    // text ids such as "cut_Stop" and would fail if English stayed installed.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&english);
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(2);
    m_peer.clear();
    // In this report 1 means the mat was fed and 2 that it is too short, which raises the popup
    // and ejects the mat.
    reply(t6Query(0x60, QByteArray(1, '\2')));   // mat too short
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 20000);
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("Cutting mat length unmathces"));
    QVERIFY2(w->currentPopup()->contentLabel()->text().contains(size),
             qPrintable(w->currentPopup()->contentLabel()->text()));
    QCOMPARE(w->currentPopup()->card()->minimumSize(), QSize(480, 172));
    QVERIFY(waitForWord(m_peer, QStringLiteral("eject")));
}

void TestCalibrationRunsT6::paperAtTheSwitchIsEjected()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?")));
    // A switch value of 1 means paper is already there, so the wizard asks for an eject where a 2
    // would have led straight to the feed.
    reply(t6Query(0x39, QByteArray(1, '\1')));
    QVERIFY(waitForWord(m_peer, QStringLiteral("ejectNow")));
    // The machine finished ejecting: the feed is asked for again on the mat page.
    reply(t6Query(0x69, {}));
    QVERIFY(waitForWord(m_peer, QStringLiteral("feed:%1").arg(feedLength())));
    QCOMPARE(w.bladePage(), 2);
}

// Differs from the blade run in several ways: Next prepares no cut file, the run starts on the fed
// report without a start press, and head 1 with pressure 100 replaces head 2 with 200. No blade is
// asked for.
void TestCalibrationRunsT6::cameraRunSendsNoCutFile()
{
    Wizard w(1);
    QTest::mouseClick(firstButton(w->penStack()->widget(0)), Qt::LeftButton);
    QCOMPARE(w.penPage(), 1);
    QVERIFY(w->pendingPackets().isEmpty());
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?")));
    reply(t6Query(0x39, QByteArray(1, '\2')));
    QVERIFY(waitForWord(m_peer, QStringLiteral("feed:%1").arg(feedLength())));
    reply(t6Query(0x60, QByteArray(1, '\1')));
    QVERIFY(waitForWord(m_peer, QStringLiteral("head:1")));
    QTRY_COMPARE_WITH_TIMEOUT(w.penPage(), 2, 20000);
    reply(t6Setting(0x48));
    QVERIFY(waitForWord(m_peer, QStringLiteral("pressure:100")));
    reply(t6Setting(0x11));
    QVERIFY(waitForWord(m_peer, QStringLiteral("camera")));
    // A successful camera answer does not finish the run. The wizard then asks for the status, and
    // a value of 1 there brings the completion page.
    reply(t6Setting(0x27));
    QVERIFY(waitForWord(m_peer, QStringLiteral("status?")));
    reply(t6Query(0x46, QByteArray(1, '\1')));
    QTRY_COMPARE_WITH_TIMEOUT(w.penPage(), 3, 20000);
    QVERIFY(filePackets(m_peer).isEmpty());
    QVERIFY(m_peer.cutFileName().isEmpty());
}

void TestCalibrationRunsT6::cameraPollGivesUp()
{
    Wizard w(1);
    w->penStack()->setCurrentIndex(2);
    m_peer.clear();
    w->slot_cameraCalibrationSuccess(true);
    QVERIFY(waitForWord(m_peer, QStringLiteral("status?")));
    // No further reply follows, so each later tick finds the calibration still unfinished until
    // the wizard gives up.
    reply(t6Query(0x46, QByteArray(1, '\0')));   // not done: the poll starts
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 30000);
    QCOMPARE(w->pollCount(), 15);
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_Calibration_failed"));
    QCOMPARE(w->currentPopup()->contentLabel()->text(), QStringLiteral("cut_check_if"));
    QVERIFY(waitForWord(m_peer, QStringLiteral("eject")));
    // The first query and 14 polls; the 15th tick gives up.
    QCOMPARE(t6Words(m_peer).count(QStringLiteral("status?")), 15);
    // Six poll intervals of 10 ms, enough for a timer that was still running to send another
    // query.
    QTest::qWait(60);
    QCOMPARE(t6Words(m_peer).count(QStringLiteral("status?")), 15);
    QTest::mouseClick(w->currentPopup()->firstButton(), Qt::LeftButton);
    QCOMPARE(w.penPage(), 0);
}

// The first byte of the report selects the case, and with 4 the second byte is a fault code. Code
// 2 has its own text; the other codes here, the unknown 77 included, share one.
void TestCalibrationRunsT6::faultStatus_data()
{
    QTest::addColumn<int>("result");   // of the cut-finished report
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("transportError");
    QTest::newRow("marks not found") << 2 << 0 << "cut_not_detected" << "cut_press_load2" << false;
    QTest::newRow("Y axis: clear the outlet") << 4 << 2 << "cut_cutError_title" << "cut_cutError" << true;
    QTest::newRow("X axis") << 4 << 1 << "cut_cutError_title" << "cut_bladeobstacles" << true;
    QTest::newRow("limit switch") << 4 << 6 << "cut_cutError_title" << "cut_bladeobstacles" << true;
    QTest::newRow("unknown fault code") << 4 << 77 << "cut_cutError_title" << "cut_bladeobstacles" << true;
}

void TestCalibrationRunsT6::faultStatus()
{
    QFETCH(int, result);
    QFETCH(int, fault);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(bool, transportError);
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(4);
    QSignalSpy transport(manager(), &Kalvo::DeviceManager::sig_transportMachineError);
    // The body is the result followed by the fault code, so the "Y axis" row sends 4 and 2.
    reply(t6Query(0x67, QByteArray(1, char(result)) + char(fault)));
    QTRY_VERIFY_WITH_TIMEOUT(w->currentPopup(), 20000);
    QCOMPARE(w->currentPopup()->titleLabel()->text(), title);
    QCOMPARE(w->currentPopup()->contentLabel()->text(), content);
    // Result 4 also raises the manager's transport error signal, once. Marks that were not found
    // do not.
    QCOMPARE(transport.count(), transportError ? 1 : 0);
    QVERIFY(waitForWord(m_peer, QStringLiteral("eject")));
    // The popup alone does not turn the page; the wizard is still on the calibrating page behind
    // it.
    QCOMPARE(w.bladePage(), 4);
}

void TestCalibrationRunsT6::unknownStatusShowsTheDefault()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(4);
    QSignalSpy transport(manager(), &Kalvo::DeviceManager::sig_transportMachineError);
    // Emits the manager's signal directly with a status the wizard has no case for, so no reply
    // has to be parsed. The default text appears at once.
    emit manager()->sig_cuttingStatus(9, 3);
    QVERIFY(w->currentPopup());
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_cutError_title"));
    QCOMPARE(w->currentPopup()->contentLabel()->text(), QStringLiteral("cut_bladeobstacles"));
    QCOMPARE(transport.count(), 0);
    QVERIFY(waitForWord(m_peer, QStringLiteral("eject")));
    // A hidden wizard raises nothing.
    QPointer<KLCalibraWarningWidget> first = w->currentPopup();
    w->hide();
    emit manager()->sig_cuttingStatus(9, 3);
    // The same popup is still current, so the second signal neither replaced it nor opened
    // another.
    QCOMPARE(w->currentPopup(), first.data());
}

void TestCalibrationRunsT6::cancelOnTheMachineReturnsToTheMat()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    // This request is left unanswered, so no feed is asked for yet. The feed at the end of the
    // test therefore comes from the cancel.
    QVERIFY(waitForWord(m_peer, QStringLiteral("switch?")));
    m_peer.clear();
    w->bladeStack()->setCurrentIndex(4);
    // Pausing and hiding the title gives the cancel something to undo: the title has to be visible
    // again with the running text.
    w->slot_pauseCutting();
    w->titleFrame()->hide();
    reply(t6Query(0x67, QByteArray(1, '\3')));   // cancelled on the machine
    QTRY_COMPARE_WITH_TIMEOUT(w.bladePage(), 2, 20000);
    QVERIFY(w->titleFrame()->isVisible());
    QCOMPARE(w->calibratingTitleLabel()->text(), QStringLiteral("cut_Calibrating"));
    QVERIFY(waitForWord(m_peer, QStringLiteral("feed:%1").arg(feedLength())));
}

void TestCalibrationRunsT6::pauseAndContinue()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(4);
    reply(t6Query(0x63, {}));
    QTRY_COMPARE_WITH_TIMEOUT(w->calibratingTitleLabel()->text(), QStringLiteral("cut_Stop"), 20000);
    QCOMPARE(w->calibratingHintLabel()->text(), QStringLiteral("cut_Press"));
    // A QLabel holds either a still picture or a movie. Paused shows the picture, and continuing
    // puts the movie back.
    QVERIFY(!w->calibratingImageLabel()->pixmap(Qt::ReturnByValue).isNull());
    reply(t6Query(0x64, {}));
    QTRY_COMPARE_WITH_TIMEOUT(w->calibratingTitleLabel()->text(), QStringLiteral("cut_Calibrating"), 20000);
    QCOMPARE(w->calibratingHintLabel()->text(), QStringLiteral("cut_pressbtn_pause"));
    QVERIFY(w->calibratingImageLabel()->movie());
}

// An empty popup means that none may appear, and an empty word that the machine may not be asked
// for anything. The chosen column picks a line on the result page, which decides whether a
// returning machine is asked for its radius.
void TestCalibrationRunsT6::connectionChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("otherAddress");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("word");   // what the machine is asked next
    QTest::newRow("lost on the mat page") << 0 << 2 << false << kT6 << false << false << 2 << "cut_DeviceDisconnect"
                                          << "";
    QTest::newRow("lost on the completion page") << 0 << 6 << false << kT6 << false << false << 6
                                                 << "cut_DeviceDisconnect" << "";
    QTest::newRow("back while calibrating: cut again") << 0 << 4 << true << kT6 << false << false << 2 << ""
                                                       << "switch?";
    QTest::newRow("back on the result page, same machine, no line") << 0 << 5 << true << kT6 << false << false << 5
                                                                    << "" << "";
    QTest::newRow("back on the result page with a line: radius again") << 0 << 5 << true << kT6 << true << false
                                                                       << 5 << "" << "radius?";
    QTest::newRow("back on the result page, another machine: cut again") << 0 << 5 << true << kT6 << true << true
                                                                         << 2 << "" << "switch?";
    QTest::newRow("back on the guide page: nothing") << 0 << 1 << true << kT6 << false << false << 1 << "" << "";
    // A machine of another series leaves the page alone and is asked nothing, even in the middle
    // of a calibration.
    QTest::newRow("another series: support test only") << 0 << 4 << true << kT7 << false << false << 4
                                                       << "cut_not_supported" << "";
    QTest::newRow("pen: feeding starts again") << 1 << 2 << true << kT6 << false << false << 1 << "" << "switch?";
}

void TestCalibrationRunsT6::connectionChanges()
{
    QFETCH(int, kind);
    QFETCH(int, page);
    QFETCH(bool, connected);
    QFETCH(QString, series);
    QFETCH(bool, chosen);
    QFETCH(bool, otherAddress);
    QFETCH(int, pageAfter);
    QFETCH(QString, popup);
    QFETCH(QString, word);
    Wizard w(kind);
    // Delayed steps are due at once, so their word is on the link before the
    // sentinel below however loaded the machine is.
    KLMachineCalibration::Timings due = w->timings();
    due.matRequestDelayMs = 0;
    w->setTimings(due);
    Kalvo::KL_DEVICE_DATA before;
    before.series = kT6;
    before.typeName = QStringLiteral("CNP1");
    before.address = QStringLiteral("AA:BB");
    // The wizard starts out knowing this machine. Its address is what tells the same machine
    // coming back from another one of the same series.
    w->setDeviceData(before);
    QStackedWidget* stack = kind == 1 ? w->penStack() : w->bladeStack();
    stack->setCurrentIndex(page);
    if (chosen)
        w->letterChooser()->setCurrentIndex(2);
    Kalvo::KL_DEVICE_DATA after = before;
    after.series = series;
    after.connected = connected;
    if (otherAddress)
        after.address = QStringLiteral("CC:DD");
    after.typeName = series == kT6 ? QStringLiteral("CNP1") : QStringLiteral("N7");
    // The shared current device is updated before the slot runs, so both describe the same
    // machine.
    Common::Instance()->setCurrentDeviceData(after);
    m_peer.clear();
    w->slot_connectStateChanged(after, connected);
    QCOMPARE(stack->currentIndex(), pageAfter);
    QCOMPARE(w->currentPopup() ? w->currentPopup()->titleLabel()->text() : QString(), popup);
    // The flag belongs to the disconnect popup alone: the "not supported" popup must leave it
    // false.
    if (!popup.isEmpty())
        QCOMPARE(w->disconnectPopupShown(), popup == QLatin1String("cut_DeviceDisconnect"));
    // The next question reaches the machine, or nothing does before a sentinel.
    if (!word.isEmpty())
        QVERIFY(waitForWord(m_peer, word));
    // Lets the event loop run, so that steps with a delay of 0 send their request before the
    // sentinel.
    QTest::qWait(1);
    manager()->requestReadyCut();
    QVERIFY(waitForWord(m_peer, QStringLiteral("ready")));
    QStringList words = t6Words(m_peer);
    words.removeAll(QStringLiteral("ready"));
    // The whole list is compared, so a second request or a repeated one fails just like a wrong
    // one.
    QCOMPARE(words, word.isEmpty() ? QStringList() : QStringList{word});
    // The wizard takes over the new address when it accepts the machine: connected, of the same
    // series and with no popup raised.
    if (popup.isEmpty() && connected && series == kT6)
        QCOMPARE(w->deviceData().address, after.address);
}

void TestCalibrationRunsT6::disconnectPopupCancel()
{
    Wizard w(0);
    w->bladeStack()->setCurrentIndex(3);
    useMachine(kT6, QStringLiteral("CNP1"), false);
    QSignalSpy reconnect(w.wizard.data(), &KLMachineCalibration::sig_showDeviceConnectView);
    w->showDisconnectWarning();
    QCOMPARE(w->currentPopup()->secondButton()->text(), QStringLiteral("cut_Cancel"));
    QTest::mouseClick(w->currentPopup()->secondButton(), Qt::LeftButton);
    // Cancel gives the calibration up: back to the guide page, with the popup flag and the printed
    // state reset.
    QCOMPARE(w.bladePage(), 1);
    QVERIFY(!w->disconnectPopupShown());
    QVERIFY(!w->printed());
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentPopup(), 20000);
    // Checked once the popup is gone, because the connection view would be asked for on closing.
    // Cancel must not ask for it, unlike the cross below.
    QCOMPARE(reconnect.count(), 0);

    // Closed by its cross while still disconnected: the connection view is asked for.
    w->showDisconnectWarning();
    QTest::mouseClick(w->currentPopup()->closeButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(reconnect.count(), 1, 20000);

    // The guide page's Next without a machine raises the popup instead of moving on.
    w->bladeStack()->setCurrentIndex(1);
    QTest::mouseClick(firstButton(w->bladeStack()->widget(1)), Qt::LeftButton);
    // Here page 1 means nothing moved: with a machine connected, the same click leads to page 2.
    QCOMPARE(w.bladePage(), 1);
    QCOMPARE(w->currentPopup()->titleLabel()->text(), QStringLiteral("cut_DeviceDisconnect"));
}

FERROW_TEST_MAIN(TestCalibrationRunsT6)
#include "tst_calibrationrunst6.moc"
