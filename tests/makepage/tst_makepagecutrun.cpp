// The T7 and T8 cut run as a machine on a pseudo-terminal receives it: the
// pressures, speeds and blade alignment of each pass, first start against
// re-entry, the scan of a T7 paper mat, the cut-type order, and the packet
// pump (pass order, resend, pause and continue, the pending T8 pause).
#include "cutruntesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "cutloadwidget.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <limits>
#include <memory>

using namespace CutRunTest;

namespace {

// The tables below use it as a pass key. With the base cut it is one of the two keys for which
// they expect the alignment word.
const QString kOutline = QStringLiteral("_ct_pc");
// The alignment word as the machine receives it. It is expected after the pressure and speed
// words, and the tests check both that it comes and that it stays away.
const QString kAlign = QStringLiteral("SSSAJTKNFTIP;");

}

// The tests fill the page's maps and flags directly, call its slots, and then compare what the
// peer received. The machine link is made once and shared by all tests, while the page and its spy
// are new for each, so anything a test changes on the peer has to be undone in init().
class TestMakePageCutRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a test with the slot of the same name plus _data and runs it once per row. The
    // names and types fetched in the body must match the columns of the table.
    void passSettingsReachTheMachine_data();
    void passSettingsReachTheMachine();
    void bladePassWithoutSendingOnlyMovesProgress();
    void firstStartPreparesAndSendsTheFirstPacket_data();
    void firstStartPreparesAndSendsTheFirstPacket();
    void reentryTakesTheUsedTool_data();
    void reentryTakesTheUsedTool();
    void startDuringPreparationIsIgnored();
    void paperMatScansFirstOnT7Only_data();
    void paperMatScansFirstOnT7Only();
    void cutTypeListKeepsTheFamilyOrder_data();
    void cutTypeListKeepsTheFamilyOrder();

    // In most of the pump tests the test itself plays the machine's answer by calling the page's
    // slots. The peer's own answers drive the page only where wirePump() was called.
    void pumpSendsOnePacketPerAcknowledgement();
    void pumpFollowsThePassOrder();
    void resendRepeatsTheLastPacket();
    void pauseHoldsAndContinueSendsOne();
    void continueWithoutPauseSendsNothingMore();
    void continueResumesThePassInProgress();
    void pendingT8PauseTakesEffect();
    void t8PauseIsToldOnceTheMachineTookIt();
    void t7PauseHoldsWhatIsNotSentYet();
    void t7HoldingTheWholePassIsPausedByItsKeyOnly();
    void t7PausedByItsKeyGoesOnByItsKeyOnly();
    void lastRefusalMidPassSendsNothingMore();
    void settingOutOfRangeSendsNothing_data();
    void settingOutOfRangeSendsNothing();
    void jobEndAfterTheLastPacket_data();
    void jobEndAfterTheLastPacket();

private:
    // Puts a card on the page and makes card 1 the current one. The page is the card's parent and
    // so deletes it.
    MaterSetWidget* addCard(const STRUCT_BASE_PLATE_DATA& plate, bool paperMode = false,
                            const STRUCT_PAPER_DATA& paper = STRUCT_PAPER_DATA());
    // The packets the machine got since the last clear, as their texts.
    QList<QByteArray> received();
    // The base cut of `count` numbered packets (tag 1), the only cut pass left.
    void queueBaseCut(int count);
    // The next pass started while sending: true once the machine has `packets` packets.
    bool startNextPass(int packets);
    // The page's open warning and its text; empty when none is shown.
    QString warningText() const;
    // The machine's answers, progress, pause and unload to the page (its
    // resend and continue it takes itself); until `context` goes.
    void wirePump(QObject* context);

    // One peer serves all tests, so the acknowledge mode and scripted replies of one test would
    // reach the next if init() did not reset them.
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
    std::unique_ptr<MakePageWindow> m_page;
    // Declared after the page, so it is destroyed before the page, the same order that cleanup()
    // follows by hand.
    std::unique_ptr<QSignalSpy> m_toPage;
};

// The link is made as a T7 and stays up for all tests. A test for another family only switches the
// series with useSeries() and does not link again.
void TestMakePageCutRun::initTestCase()
{
    linkMachine(m_translator, m_peer, kT7);
    useFastAsciiTimings();
}

// Undoes what the previous test may have left: another series, acknowledgement switched off, a
// reply script. The peer is cleared last, so packet counts in each test start from zero.
void TestMakePageCutRun::init()
{
    useSeries(kT7);
    freshPage(m_page, m_toPage);
    m_peer.setAcknowledge(true);
    m_peer.setPacketReplies({});
    m_peer.clear();
}

// The spy goes before the page, so it does not outlive what it was set up with.
void TestMakePageCutRun::cleanup()
{
    m_toPage.reset();
    m_page.reset();
}

MaterSetWidget* TestMakePageCutRun::addCard(const STRUCT_BASE_PLATE_DATA& plate, bool paperMode,
                                           const STRUCT_PAPER_DATA& paper)
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    card->initWin();
    card->setPaperData(paper);
    // Keys start at 1: the first card of a fresh page gets 0 + 1 = 1, which is the index made
    // current below. A second card would get 2 and leave card 1 current.
    m_page->m_materSetMap.insert(m_page->m_materSetMap.size() + 1, card);
    m_page->m_curIndex = 1;
    return card;
}

QList<QByteArray> TestMakePageCutRun::received()
{
    QTest::qWait(0);
    return m_peer.packets();
}

// Skips the preparation by storing finished packets. A blade pass needs both entries: the packets
// under their key, and the key in the type list, which gives the order of the blade passes.
void TestMakePageCutRun::queueBaseCut(int count)
{
    m_page->m_cutPathPltDataMap.insert(kBase, numbered(1, count));
    m_page->m_cutTypeList = QStringList{kBase};
}

bool TestMakePageCutRun::startNextPass(int packets)
{
    // The flag has to be up before the pass starts. With it down a blade pass only moves the
    // progress, as bladePassWithoutSendingOnlyMovesProgress shows.
    m_page->m_bSendingData = true;
    m_page->startNextToolPass(true);
    return m_peer.waitForPackets(packets);
}

QString TestMakePageCutRun::warningText() const
{
    // The cast gives null when there is no dialog or when it is of another type, so both cases
    // read as an empty text. A warning that was closed but still exists counts as none too.
    auto* warning = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    return warning && !warning->isHidden() ? warning->contentLabel()->text() : QString();
}

void TestMakePageCutRun::wirePump(QObject* context)
{
    using DM = Kalvo::DeviceManager;
    // The lambdas hold a bare page pointer, and the connections end with the context, not with the
    // page. The context must therefore go first; the tests use a local QObject, which is gone
    // before cleanup() deletes the page.
    MakePageWindow* page = m_page.get();
    // This closes the loop: the peer's answer becomes the page's acknowledgement, which sends the
    // next packet. Once it is wired, a whole pass runs without further calls from the test.
    QObject::connect(manager(), &DM::sig_sendCuttingDataSuccess, context,
                     [page](bool s) { page->slot_sendCuttingDataSuccess(s); });
    QObject::connect(manager(), &DM::sig_updateCutCurrRateT7, context,
                     [page](float v, bool d) { page->slot_updateCutCurrRateT7(v, d); });
    QObject::connect(manager(), &DM::sig_pauseCutting, context, [page] { page->slot_pauseCutting(); });
    QObject::connect(manager(), &DM::sig_unloadFinish, context, [page] { page->slot_uploadFinish(); });
}

// --- passes ------------------------------------------------------------------------

void TestMakePageCutRun::passSettingsReachTheMachine_data()
{
    QTest::addColumn<QString>("series");
    // The text steers the test body: a value starting with "pen" fills the pen map, "foil" the
    // thick foil map, and the others the blade map. A value ending in "settings" keeps the
    // material's settings; without it they are emptied and the defaults apply.
    QTest::addColumn<QString>("pass");   // "pen", "blade", "foil"
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("align");
    QTest::addColumn<QStringList>("expected");

    const QStringList penDefault{"SP800;", "SSSDDDSETXYAZSPDMM:140,10;"};
    QTest::newRow("T7 pen without settings") << kT7 << "pen" << kBlack << true << penDefault;
    QTest::newRow("T8 pen without settings")
        << kT8 << "pen" << kBlack << true << QStringList{"SP660;", "SSSDDDSETXYAZSPDMM:140,10;"};
    // The last of the two pens counts: 400 - 50 = 350 for the pressure and 30 + 5 = 35 for the
    // speed. The first pen would have given 320 and 11.
    QTest::newRow("T7 pen: the last pen setting") << kT7 << "pen settings" << kBlack << true
                                                  << QStringList{"SP350;", "SSSDDDSETXYAZSPDMM:35,10;"};
    QTest::newRow("T7 blade without a matching setting")
        << kT7 << "blade" << kEmboss << true << QStringList{"SP800;", "SSSDDDSETXYAZSPDMM:140,10;"};
    QTest::newRow("T8 blade without a matching setting")
        << kT8 << "blade" << kEmboss << true << QStringList{"SP740;", "SSSDDDSETXYAZSPDMM:140,10;"};
    // The setting is found by the code of the selected knife, k-score: 600 + 20 = 620 and 90 + 5 =
    // 95. Taking the first setting in the list would give SP2.
    QTest::newRow("T7 blade: the knife's setting") << kT7 << "blade settings" << kEmboss << true
                                                   << QStringList{"SP620;", "SSSDDDSETXYAZSPDMM:95,10;"};
    // Alignment is asked for in the emboss rows too, but only the base cut and the outline get the
    // extra word. It comes last, after pressure and speed.
    QTest::newRow("T7 base cut aligns the blade")
        << kT7 << "blade" << kBase << true << QStringList{"SP800;", "SSSDDDSETXYAZSPDMM:140,10;", kAlign};
    QTest::newRow("T7 outline aligns the blade")
        << kT7 << "blade" << kOutline << true << QStringList{"SP800;", "SSSDDDSETXYAZSPDMM:140,10;", kAlign};
    // The same key as the aligned base cut, but the caller asks for no alignment, so the key alone
    // must not bring the word.
    QTest::newRow("no alignment asked") << kT8 << "blade" << kBase << false
                                        << QStringList{"SP740;", "SSSDDDSETXYAZSPDMM:140,10;"};
    QTest::newRow("foil without a matching setting")
        << kT8 << "foil" << kRed << true << QStringList{"SP800;", "SSSDDDSETXYAZSPDMM:140,10;"};
}

void TestMakePageCutRun::passSettingsReachTheMachine()
{
    QFETCH(QString, series);
    QFETCH(QString, pass);
    QFETCH(QString, key);
    QFETCH(bool, align);
    QFETCH(QStringList, expected);
    useSeries(series);
    // Two settings of each kind with different numbers, so that picking the wrong one shows in the
    // words sent.
    m_page->m_materInfo.supportPaintingBrushConfigList = {pen(300, 20, 10, 1), pen(400, -50, 30, 5)};
    m_page->m_materInfo.supportKnifeConfigList = {knife(QStringLiteral("k-other"), 1, 1, 1, 1),
                                                  knife(QStringLiteral("k-score"), 600, 20, 90, 5)};
    // An empty material leaves the selected knife without a matching setting. The pass must then
    // fall back to the defaults of the family instead of failing.
    if (!pass.endsWith(QLatin1String("settings")))
        m_page->m_materInfo = MATER_INFO();
    m_page->m_knifeSelectList = {{QStringLiteral("S1"), QStringLiteral("k-score")}};
    const QList<QByteArray> packets = numbered(1, 2);
    if (pass.startsWith(QLatin1String("pen"))) {
        m_page->m_penFrameMap.insert(key, packets);
        // The pass counts 7 commands of a job of 20. The two numbers differ so that the progress
        // check can tell the commands of the pass from the total.
        m_page->m_cmdCountMap.insert(key, 7);
    } else if (pass == QLatin1String("foil")) {
        m_page->m_foilBigFrameMap.insert(key, packets);
        m_page->m_foilBigCmdCountMap.insert(key, 7);
    } else {
        m_page->m_cutPathPltDataMap.insert(key, packets);
        m_page->m_cmdCountMap.insert(key, 7);
        m_page->m_cutTypeList = QStringList{key};
    }
    m_page->m_totalCmdCount = 20;
    m_page->m_bSendingData = true;

    m_page->startNextToolPass(align);
    // The comparison of the words waits for the first packet because the settings go out ahead of
    // it; by then the list is complete.
    QVERIFY(m_peer.waitForPackets(1));
    QCOMPARE(asciiWords(m_peer), expected);
    QCOMPARE(m_peer.packets(), QList<QByteArray>{numberedText(1, 0)});
    // Progress is a number of commands, not a percentage: 7 of 20 is reported as 7, not 35. The
    // cast to the common base class is needed because both branches of the conditional must have
    // one type.
    QCOMPARE(RateOf::progress(series == kT8 ? static_cast<Kalvo::DeviceAdapterAscii*>(manager()->adapterT8())
                                            : manager()->adapterT7()),
             7);
    QCOMPARE(m_page->m_curToolKey, key);
    // The commands of a pass count as done when the pass starts, although one of its two packets
    // is still waiting.
    QCOMPARE(m_page->m_doneCmdCount, 7);
    // Pens have a fixed code, while blade and foil passes take the code of the selected knife,
    // even when the material has no setting for it.
    QCOMPARE(m_page->m_curKnifeCode, pass.startsWith(QLatin1String("pen")) ? QStringLiteral("cut_pen")
                                                                           : QStringLiteral("k-score"));
    // The packet sent last is kept, which is what a resend can repeat.
    QCOMPARE(m_page->m_lastSentData, packets.first());
    QVERIFY(m_page->m_bSendingData);   // one packet left
}

// With the sending flag down, starting a blade pass moves the progress to the 9 commands of the
// pass and does nothing else: no word, no packet, no new knife code, and both packets stay queued.
void TestMakePageCutRun::bladePassWithoutSendingOnlyMovesProgress()
{
    m_page->m_cutPathPltDataMap.insert(kBase, numbered(1, 2));
    m_page->m_cmdCountMap.insert(kBase, 9);
    m_page->m_cutTypeList = QStringList{kBase};
    m_page->m_bSendingData = false;
    m_page->m_curKnifeCode = QStringLiteral("before");
    m_page->startNextToolPass(true);
    // A check that nothing comes has to wait out its full time, here 300 ms. It shows silence for
    // that long, so a shorter wait would make the check weaker.
    QVERIFY(!m_peer.waitForPackets(1, 300));
    QVERIFY(m_peer.commands().isEmpty());
    QCOMPARE(RateOf::progress(manager()->adapterT7()), 9);
    QCOMPARE(m_page->m_curKnifeCode, QStringLiteral("before"));
    QCOMPARE(m_page->m_cutPathPltDataMap.value(kBase).size(), 2);
}

void TestMakePageCutRun::firstStartPreparesAndSendsTheFirstPacket_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QList<int> >("steps");
    QTest::addColumn<bool>("startCut");
    QTest::addColumn<bool>("aligned");
    // The families tell a first start differently: the T7 gives the page step 0 and aligns the
    // blade, while the T8 sends no step, emits sig_startCut and does not align.
    QTest::newRow("T7") << kT7 << QList<int>{0} << false << true;
    QTest::newRow("T8") << kT8 << QList<int>{} << true << false;
}

// Goes through the whole first start, from path text to the first packet on the line. What happens
// inside the slot call is checked at once; what follows the preparation is waited for.
void TestMakePageCutRun::firstStartPreparesAndSendsTheFirstPacket()
{
    QFETCH(QString, series);
    QFETCH(QList<int>, steps);
    QFETCH(bool, startCut);
    QFETCH(bool, aligned);
    useSeries(series);
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    // This map holds path text, not packets. The start has to turn the text into packets first, so
    // unlike in the pump tests there is a preparation to wait for.
    m_page->m_cutPathDataMap = {{kBase, square(100, 100, 900)}};
    m_page->m_pCountEdit->setText(QStringLiteral("3"));
    // The spies must exist before the start, because the loading signal and the log entry are
    // emitted within the slot call and would be missed afterwards.
    QSignalSpy loading(m_page.get(), &MakePageWindow::sig_showLoading);
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    QSignalSpy log(m_page.get(), &MakePageWindow::sig_makeLog);
    QSignalSpy total(m_page.get(), &MakePageWindow::sig_startCut);
    m_page->setCutRunDelays({10, 10, 10, 10});

    m_page->slot_responseStartCut();
    QVERIFY(m_page->m_bWaiting);
    QCOMPARE(loading.count(), 1);
    QCOMPARE(sent(*m_toPage, QStringLiteral("onStartCut")), QStringList{QStringLiteral("0")});
    QCOMPARE(log.count(), 1);
    // The log entry carries the number from the count field, 3, whereas onStartCut reports 0.
    QCOMPARE(log.first().first().toInt(), 3);
    QVERIFY(m_peer.waitForPackets(1));
    // The order of the first packet's arrival and the end of the loading display is not fixed for
    // the test, so the signal is polled for.
    QTRY_COMPARE(hidden.count(), 1);
    QVERIFY(!m_page->m_pMaterSetFrame->isEnabled());

    // Read only now, as the total is known once the preparation is done. The same number must
    // appear in the machine's first word and, on a T8, in sig_startCut.
    const int count = m_page->m_totalCmdCount;
    QVERIFY(count > 0);
    const QStringList words = asciiWords(m_peer);
    QCOMPARE(words.first(), QStringLiteral("SSSDDDTOTALCUT:%1;").arg(count));
    QCOMPARE(words.contains(kAlign), aligned);
    QCOMPARE(makeSteps(*m_toPage), steps);
    QCOMPARE(total.count(), startCut ? 1 : 0);
    if (startCut)
        QCOMPARE(total.first().first().toInt(), count);
}

void TestMakePageCutRun::reentryTakesTheUsedTool_data()
{
    QTest::addColumn<QList<KNIFE_INFO> >("knives");
    QTest::addColumn<bool>("penLeft");
    QTest::addColumn<int>("left");
    // A pen entry is recognised by the code cut_pen, the same code a pen pass sets as the current
    // one.
    const KNIFE_INFO penTool{QString(), QStringLiteral("cut_pen")};
    const KNIFE_INFO blade{QStringLiteral("FP1"), QStringLiteral("k1")};
    QTest::newRow("empty list") << QList<KNIFE_INFO>{} << false << 0;
    // Two equal entries go in and one stays: a re-entry takes one entry off the list, not every
    // entry that matches.
    QTest::newRow("tool entry goes") << QList<KNIFE_INFO>{blade, blade} << false << 1;
    // One pen entry covers all pen passes, so it may go only when no pen packets are left. Removed
    // earlier, the next pen pass would find the blade's entry at the front.
    QTest::newRow("pen entry stays while pens are left") << QList<KNIFE_INFO>{penTool, blade} << true << 2;
    QTest::newRow("pen entry goes with the last pen") << QList<KNIFE_INFO>{penTool, blade} << false << 1;
}

void TestMakePageCutRun::reentryTakesTheUsedTool()
{
    QFETCH(QList<KNIFE_INFO>, knives);
    QFETCH(bool, penLeft);
    QFETCH(int, left);
    useSeries(kT8);
    // This flag makes the start a re-entry: the queued packets go on and no path text is prepared.
    // The page reports step 3 in all rows, the empty list included.
    m_page->m_bWaiting = true;
    m_page->m_knifeSelectList = knives;
    // Pens run before the base cut. With this packet queued the re-entry starts a pen pass, which
    // has no blade to align.
    if (penLeft)
        m_page->m_penFrameMap.insert(kBlack, numbered(2, 1));
    m_page->m_cutPathPltDataMap.insert(kBase, numbered(3, 1));
    m_page->m_cutTypeList = QStringList{kBase};
    m_page->slot_responseStartCut();
    QCOMPARE(m_page->m_knifeSelectList.size(), left);
    QCOMPARE(makeSteps(*m_toPage), QList<int>{3});
    QVERIFY(m_peer.waitForPackets(1));
    // T8 aligns the blade only when a pass starts by re-entry.
    QCOMPARE(asciiWords(m_peer).contains(kAlign), !penLeft);
}

// The waiting flag is already set while the job is being prepared, so a second start could pass
// for a re-entry. Both it and a restart must leave the running preparation alone.
void TestMakePageCutRun::startDuringPreparationIsIgnored()
{
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->m_cutPathDataMap = {{kBase, square(100, 100, 900)}};
    m_page->slot_responseStartCut();
    QVERIFY(m_page->isPreparingCutData());
    m_page->slot_responseStartCut();
    m_page->slot_restart();
    QVERIFY(m_page->m_bWaiting);
    QVERIFY(m_peer.waitForPackets(1));
    // A start that was not ignored would show here as a second packet, since no acknowledgement
    // reaches the page to call for one.
    QVERIFY(!m_peer.waitForPackets(2, 300));
    QCOMPARE(sent(*m_toPage, QStringLiteral("onStartCut")).size(), 1);
}

void TestMakePageCutRun::paperMatScansFirstOnT7Only_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7") << kT7;
    QTest::newRow("T8") << kT8;
}

// On a T7 the first start with a paper mat only asks for the scan and stops there. On a T8 the
// same mat goes straight to the preparation and no scan word is sent.
void TestMakePageCutRun::paperMatScansFirstOnT7Only()
{
    QFETCH(QString, series);
    useSeries(series);
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 33, 33);
    // The rectangle serves as four margins, not as position and size: 1.25 + 1.25 = 2.5 is what
    // comes off the mat's width of 33.
    plate.marginRect1 = QRectF(1.25, 1.0, 1.25, 1.0);
    STRUCT_PAPER_DATA paper;
    paper.width = 21;
    paper.height = 29.7;
    // Four insets again: 1.0 + 1.285 = 2.285 comes off the paper's width and 1.285 + 1.5 = 2.785
    // off its height.
    paper.markInsets = QRectF(1.0, 1.285, 1.285, 1.5);
    addCard(plate, true, paper);
    m_page->m_cutPathDataMap = {{kBase, square(100, 100, 900)}};
    m_page->slot_responseStartCut();
    if (series == kT7) {
        QVERIFY(m_peer.waitForCommands(1));
        // x = (33 - 2.5 - 21 + 1.285) * 400, y = 1.285 * 400, w = (21 - 2.285) * 400, h = (29.7 - 2.785) * 400
        QCOMPARE(asciiWords(m_peer), QStringList{QStringLiteral("SSSDDDMAKSTRXYWL:4314,514,7486,10766;")});
        QCOMPARE(makeSteps(*m_toPage), QList<int>{0});
        QVERIFY(!m_page->isPreparingCutData());
        // The waiting flag must stay down after the scan request. If it were up, the next start
        // would be taken for a re-entry although nothing has been prepared.
        QVERIFY(!m_page->m_bWaiting);
    } else {
        QVERIFY(m_page->isPreparingCutData());
        QVERIFY(m_peer.waitForPackets(1));
        QVERIFY(!asciiWords(m_peer).join(QString()).contains(QLatin1String("MAKSTR")));
    }
}

void TestMakePageCutRun::cutTypeListKeepsTheFamilyOrder_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("order");
    // The texts are named in the opposite order to the result, and types without text are left out
    // of the list.
    QTest::newRow("T7 drops types without text") << kT7 << QStringList{kEmboss, kBase}
                                                 << QStringList{kBase, kEmboss};
    // The text of a type the T7 does not cut is present but gets no entry, so the list depends on
    // the family and not only on the texts.
    QTest::newRow("T7 has no perforation pass") << kT7 << QStringList{QStringLiteral("_ct_ck"), kOutline}
                                                << QStringList{kOutline};
    QTest::newRow("T6 order") << kT6 << QStringList{QStringLiteral("_ct_dk"), QStringLiteral("_ct_ck"), kEmboss}
                              << QStringList{kEmboss, QStringLiteral("_ct_ck"), QStringLiteral("_ct_dk")};
}

void TestMakePageCutRun::cutTypeListKeepsTheFamilyOrder()
{
    QFETCH(QString, series);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, order);
    useSeries(series);
    for (const QString& code : texts)
        m_page->m_cutPathDataMap.insert(code, square(0, 0, 100));
    // The type list is filled within this call, so it can be compared at once, while the packets
    // are still being prepared.
    m_page->firstStart();
    QCOMPARE(m_page->m_cutTypeList, order);
    // Waits until the preparation is over, so that none is running when cleanup() deletes the
    // page.
    QTRY_VERIFY(!m_page->isPreparingCutData());
}

// --- the pump ----------------------------------------------------------------------

void TestMakePageCutRun::pumpSendsOnePacketPerAcknowledgement()
{
    // Three packets of black, one of red: the pass ends with black's third.
    m_page->m_penFrameMap.insert(kBlack, numbered(1, 3));
    m_page->m_penFrameMap.insert(kRed, numbered(2, 1));
    QVERIFY(startNextPass(1));
    // The pass start sent the first packet. The first two calls send the second and third, and the
    // last call finds the pass empty; it must not move on to red, which needs a new pass start.
    for (int i = 0; i < 3; ++i)
        m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(m_peer.waitForPackets(3));
    QVERIFY(!m_peer.waitForPackets(4, 300));
    QCOMPARE(m_peer.packets(), (QList<QByteArray>{numberedText(1, 0), numberedText(1, 1), numberedText(1, 2)}));
    QVERIFY(!m_page->m_bSendingData);
    QVERIFY(!m_page->m_penFrameMap.contains(kBlack));
    // A last refusal ends the job: red never goes out, not even at a pass start.
    m_page->slot_sendCuttingDataSuccess(false);
    QVERIFY(m_page->m_penFrameMap.isEmpty());
    // The flag is raised again so that only the emptied map can hold red back. Without this line
    // the check would pass for the wrong reason.
    m_page->m_bSendingData = true;
    m_page->startNextToolPass(true);
    QVERIFY(!m_peer.waitForPackets(4, 300));
}

void TestMakePageCutRun::pumpFollowsThePassOrder()
{
    // The tags are the expected order of sending and the maps are filled in the reverse one:
    // middle foil 1, thin foil 2, pen 3, base cut 4, emboss 5.
    m_page->m_cutPathPltDataMap.insert(kEmboss, numbered(5, 1));
    m_page->m_cutPathPltDataMap.insert(kBase, numbered(4, 1));
    m_page->m_cutTypeList = QStringList{kBase, kEmboss};
    m_page->m_penFrameMap.insert(kBlack, numbered(3, 1));
    m_page->m_foilMinFrameMap.insert(kRed, numbered(2, 1));
    m_page->m_foilMidFrameMap.insert(kRed, numbered(1, 1));
    QList<QByteArray> expected;
    for (int tag = 1; tag <= 5; ++tag) {
        // Each pass has a single packet, and the flag falls at the end of a pass, so it is raised
        // for every round.
        m_page->m_bSendingData = true;
        m_page->slot_sendCuttingDataSuccess(true);
        expected << numberedText(tag, 0);
        QVERIFY(m_peer.waitForPackets(tag));
    }
    QCOMPARE(m_peer.packets(), expected);
    QVERIFY(m_page->m_cutTypeList.isEmpty());
    // A sixth round with the flag up but every map empty: the pump must cope with having nothing
    // left to send.
    m_page->m_bSendingData = true;
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(!m_peer.waitForPackets(6, 300));
}

void TestMakePageCutRun::resendRepeatsTheLastPacket()
{
    // A resend before anything was sent has no packet to repeat and must put nothing on the line.
    m_page->slot_reSendCuttData();
    QVERIFY(!m_peer.waitForPackets(1, 200));
    queueBaseCut(2);
    m_page->m_bSendingData = true;
    m_page->slot_sendCuttingDataSuccess(true);
    m_page->slot_reSendCuttData();
    QVERIFY(m_peer.waitForPackets(2));
    // The same packet twice, so the resend did not take the second one from the queue.
    QCOMPARE(m_peer.packets(), (QList<QByteArray>{numberedText(1, 0), numberedText(1, 0)}));
}

void TestMakePageCutRun::pauseHoldsAndContinueSendsOne()
{
    queueBaseCut(4);
    QVERIFY(startNextPass(1));
    // The pause comes while the first packet is still unanswered. Its answer, on the next line,
    // would normally send the second.
    m_page->slot_pauseCutting();
    m_page->slot_sendCuttingDataSuccess(true);   // the packet in flight was taken
    QVERIFY(!m_peer.waitForPackets(2, 300));
    // The answer is already in, so nothing else would restart the pump: Continue itself has to
    // send a packet, and exactly one. From then on answers drive the run again.
    m_page->slot_continueCutting();
    QVERIFY(m_peer.waitForPackets(2));
    QVERIFY(!m_peer.waitForPackets(3, 300));
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(m_peer.waitForPackets(3));
    // Step 2 stands for paused and step 1 for going on, each told once.
    QCOMPARE(makeSteps(*m_toPage), (QList<int>{2, 1}));
    QCOMPARE(m_peer.packets().last(), numberedText(1, 2));
}

void TestMakePageCutRun::continueWithoutPauseSendsNothingMore()
{
    // A continue that comes while a packet waits for its answer must not
    // put a second packet on the line.
    queueBaseCut(4);
    QVERIFY(startNextPass(1));
    m_page->slot_pauseCutting();
    m_page->slot_continueCutting();
    QVERIFY(!m_peer.waitForPackets(2, 300));
    // Continue sent nothing because the first packet was still unanswered; this answer is what
    // sends the second. Had both sent one, two packets would be out at once.
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(m_peer.waitForPackets(2));
    QVERIFY(!m_peer.waitForPackets(3, 300));
}

void TestMakePageCutRun::continueResumesThePassInProgress()
{
    // One colour in the middle and the thick foil pass: the middle one runs first.
    m_page->m_foilMidFrameMap.insert(kRed, numbered(1, 2));
    m_page->m_foilBigFrameMap.insert(kRed, numbered(2, 2));
    QVERIFY(startNextPass(1));
    m_page->slot_pauseCutting();
    m_page->slot_sendCuttingDataSuccess(true);
    m_page->slot_continueCutting();
    QVERIFY(m_peer.waitForPackets(2));
    QCOMPARE(m_peer.packets(), (QList<QByteArray>{numberedText(1, 0), numberedText(1, 1)}));
    // Both packets of the thick foil are still queued, so Continue went on with the open pass and
    // did not start a new one.
    QCOMPARE(m_page->m_foilBigFrameMap.value(kRed).size(), 2);
}

// A T8 pause that was asked for but not carried out yet shows a mask. The next acknowledgement
// carries it out: the mask goes, and no packet leaves the queue.
void TestMakePageCutRun::pendingT8PauseTakesEffect()
{
    useSeries(kT8);
    // The mask appears only over a visible page; the end of the test checks the hidden case.
    m_page->show();
    queueBaseCut(3);
    m_page->m_bSendingData = true;
    m_page->m_bPaused = true;
    m_page->slot_pauseChanged(false, false);
    QVERIFY(m_page->m_pTipDialog2);
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(!m_peer.waitForPackets(1, 300));
    QCOMPARE(m_page->m_cutPathPltDataMap.value(kBase).size(), 3);
    // Polled, because the mask may go a little after the call that ends the pause.
    QTRY_VERIFY(!m_page->m_pTipDialog2);
    // A pause asked for while the page is hidden shows no mask.
    m_page->hide();
    m_page->slot_pauseChanged(false, false);
    QVERIFY(!m_page->m_pTipDialog2);
}

void TestMakePageCutRun::t8PauseIsToldOnceTheMachineTookIt()
{
    // the answers are the test's: none is left on the line for the next
    m_peer.setAcknowledge(false);
    useSeries(kT8);
    queueBaseCut(3);
    m_page->m_bSendingData = true;
    // The argument false asks for a pause and true for going on. On a T8 the pause is a word to
    // the machine, which the peer lists among its packets.
    m_page->slot_stop(false);
    QVERIFY(m_peer.waitForPackets(1));
    QCOMPARE(m_peer.packets().first(), QByteArray("SSSPAUSE"));
    // The word is out but not answered, so the page must not say yet that it is paused.
    QCOMPARE(makeSteps(*m_toPage), QList<int>{});
    m_page->slot_sendCuttingDataSuccess(true);
    QCOMPARE(makeSteps(*m_toPage), QList<int>{2});
}

// A page pause on a T7 holds the packets not sent yet: "Paused", and
// Continue sends on from there. Once the last packet is out the page holds
// nothing: a pause then is the machine's key's.
void TestMakePageCutRun::t7PauseHoldsWhatIsNotSentYet()
{
    // the answers are the test's: none is left on the line for the next
    m_peer.setAcknowledge(false);
    // Three packets allow one of each case: the first in flight when the pause comes, the second
    // sent by Continue, the third as the last one, after which nothing is left to hold.
    queueBaseCut(3);
    QVERIFY(startNextPass(1));
    m_page->slot_stop(false);
    // On a T7 the page pauses by holding its own packets, so it can say so at once, without
    // waiting for the machine as on a T8.
    QCOMPARE(makeSteps(*m_toPage), QList<int>{2});
    QVERIFY(sent(*m_toPage, QStringLiteral("onMachineKeyNeeded")).isEmpty());
    QVERIFY(m_page->m_bPaused);
    m_page->slot_sendCuttingDataSuccess(true);
    // a version round trip: anything the answer sent has reached the machine
    QSignalSpy version(manager(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
    manager()->execCommand(CMD_GET_VERSION);
    QVERIFY(version.wait(5000));
    // The answer arrived during the pause and sent nothing: still only the first packet.
    QCOMPARE(m_peer.packets().size(), 1);
    // The first packet has been answered by now, so Continue sends the second one itself.
    m_page->slot_stop(true);
    QVERIFY(m_peer.waitForPackets(2));
    QCOMPARE(makeSteps(*m_toPage), (QList<int>{2, 1}));
    QVERIFY(!m_page->m_bPaused);

    // the last packet goes out: a pause now holds nothing and says so
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(m_peer.waitForPackets(3));
    QCOMPARE(m_peer.packets().last(), numberedText(1, 2));
    m_page->slot_sendCuttingDataSuccess(true);
    m_page->slot_stop(false);
    QCOMPARE(sent(*m_toPage, QStringLiteral("onMachineKeyNeeded")), QStringList{"pause"});
    // The steps are the same as before the second pause, so the page did not claim a pause it
    // could not make.
    QCOMPARE(makeSteps(*m_toPage), (QList<int>{2, 1}));
    QVERIFY(!m_page->m_bPaused);
}

// Every packet of the pass is with the machine: the page holds nothing, so
// it says "Paused" nowhere and names the machine's own key.
void TestMakePageCutRun::t7HoldingTheWholePassIsPausedByItsKeyOnly()
{
    // the answers are the test's: none is left on the line for the next
    m_peer.setAcknowledge(false);
    // With one packet the first is also the last, so the queue is empty as soon as the pass has
    // started.
    queueBaseCut(1);
    QVERIFY(startNextPass(1));
    m_page->slot_sendCuttingDataSuccess(true);
    m_page->slot_stop(false);
    QCOMPARE(sent(*m_toPage, QStringLiteral("onMachineKeyNeeded")), QStringList{"pause"});
    QVERIFY(!makeSteps(*m_toPage).contains(2));
    QVERIFY(!m_page->m_bPaused);
}

// The machine's pause key: only that key goes on, the page's Continue sends
// nothing and says so; the key again and the job goes on.
void TestMakePageCutRun::t7PausedByItsKeyGoesOnByItsKeyOnly()
{
    // the machine's continue reaches the page whatever it connected
    QObject wiring;
    wirePump(&wiring);
    queueBaseCut(4);
    // Keeps the first packet unanswered while the machine's key is pressed. The test answers it by
    // hand later, at a known point.
    m_peer.setAcknowledge(false);
    QVERIFY(startNextPass(1));
    // The machine sends the same word for pausing and for going on, so the page has to remember
    // which of the two comes next.
    m_peer.send("SSSPAUSE;");
    QTRY_COMPARE(sent(*m_toPage, QStringLiteral("onMachineKeyNeeded")), QStringList{"continue"});
    QCOMPARE(makeSteps(*m_toPage), QList<int>{2});
    // Switched on before the answer by hand, so that the packets sent from here on are answered by
    // the peer.
    m_peer.setAcknowledge(true);
    m_peer.send("0100;");
    m_page->slot_stop(true);
    // The first entry came with the key's pause, the second from pressing Continue on the page.
    // The page names the key again instead of sending.
    QCOMPARE(sent(*m_toPage, QStringLiteral("onMachineKeyNeeded")), (QStringList{"continue", "continue"}));
    QVERIFY(!m_peer.waitForPackets(2, 300));
    m_peer.send("SSSPAUSE;");
    QVERIFY(m_peer.waitForPackets(2));
    QTRY_COMPARE(makeSteps(*m_toPage), (QList<int>{2, 1}));
    // the rest of the pass goes out and is answered before the next test
    QVERIFY(m_peer.waitForPackets(4));
    QTRY_COMPARE(m_peer.acceptedPackets().size(), 3);   // the first was answered by hand
    // A version request and its answer make a round trip, so the line has been worked off before
    // the page goes.
    QSignalSpy version(manager(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
    manager()->execCommand(CMD_GET_VERSION);
    QVERIFY(version.wait(5000));
}

// The machine refuses the second of five packets three times: the job ends
// there, with a word, and the third packet never goes out.
void TestMakePageCutRun::lastRefusalMidPassSendsNothingMore()
{
    // Here the answers must reach the page by themselves, as the refusals are what is tested.
    QObject wiring;
    wirePump(&wiring);
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->show();
    queueBaseCut(5);
    // One reply per packet received: the first is accepted, then the second is refused on each of
    // its three tries.
    m_peer.setPacketReplies({"0100;", "0800;", "0800;", "0800;"});
    // Four packets reach the machine although only two different ones are sent: 1 + 3 tries.
    QVERIFY(startNextPass(4));
    QTRY_COMPARE(warningText(), QCoreApplication::translate("MakePageWindow", "cut_packetRefused"));
    // Without a loaded translation translate() returns the key itself, and the comparison above
    // would hold for an untranslated text. This line rules that out.
    QVERIFY(warningText() != QStringLiteral("cut_packetRefused"));
    QCOMPARE(m_peer.packets(),
             (QList<QByteArray>{numberedText(1, 0), numberedText(1, 1), numberedText(1, 1), numberedText(1, 1)}));
    QVERIFY(!m_peer.waitForPackets(5, 300));
    // The three packets not sent yet are dropped as well, so nothing can start them later.
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
    QVERIFY(!m_page->m_bSendingData);
}

void TestMakePageCutRun::jobEndAfterTheLastPacket_data()
{
    QTest::addColumn<QString>("after");   // what the machine does after the job's last answer
    QTest::addColumn<bool>("ends");       // the job ends for want of an end
    QTest::newRow("silent") << "nothing" << true;
    QTest::newRow("reports the end") << "end" << false;
    // A pause only puts the end off: once the machine goes on and stays silent, the job ends as in
    // the first row.
    QTest::newRow("pauses, then goes silent") << "pause" << true;
}

// A machine that takes every packet but never reports the job's end: after
// the setting's silence the job ends with a word, the machine stays linked.
void TestMakePageCutRun::jobEndAfterTheLastPacket()
{
    QFETCH(QString, after);
    QFETCH(bool, ends);
    // Short enough for a quick test. The checks that no warning comes wait three times as long,
    // 1200 ms.
    constexpr int kSilence = 400;
    QObject wiring;
    wirePump(&wiring);
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->show();
    MakePageWindow::CutRunDelays delays;
    delays.jobEndSilence = kSilence;
    m_page->setCutRunDelays(delays);
    queueBaseCut(2);
    m_page->m_cmdCountMap.insert(kBase, 2);
    m_page->m_totalCmdCount = 2;
    QVERIFY(startNextPass(2));
    // The silence counts from the last answer, so the test waits until no packet is in flight
    // before it plays the machine's next move.
    QTRY_VERIFY(!m_page->m_bPacketInFlight);
    const QString silent = QCoreApplication::translate("MakePageWindow", "cut_machineSilent");
    if (after == QLatin1String("end")) {
        m_peer.sendRate(100);
        // Waits until the page has taken in the report, so that the check for no warning below
        // starts after it.
        QTRY_VERIFY(m_page->m_materSetMap.value(1)->isCutting());
    } else if (after == QLatin1String("pause")) {
        m_peer.send("SSSPAUSE;");
        // Held while the machine is paused, however long.
        QVERIFY(!QTest::qWaitFor([&] { return !warningText().isEmpty(); }, 3 * kSilence));
        // The second word lets the machine go on. Only now may the silence count again and end the
        // job.
        m_peer.send("SSSPAUSE;");
    }
    if (ends) {
        QTRY_COMPARE_WITH_TIMEOUT(warningText(), silent, 3000);
        QVERIFY(silent != QStringLiteral("cut_machineSilent"));
        QVERIFY(manager()->isDeviceConnected());
        QVERIFY(!m_page->m_bWaiting);
        // The job's end sends the unload word exactly once, and the link stays up so that the word
        // can reach the machine.
        QCOMPARE(settledWords(m_peer).count(QStringLiteral("SSSUPLOAD;")), 1);
    } else {
        QVERIFY(!QTest::qWaitFor([&] { return !warningText().isEmpty(); }, 3 * kSilence));
    }
}

void TestMakePageCutRun::settingOutOfRangeSendsNothing_data()
{
    QTest::addColumn<int>("pressure");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("sent");   // the first word the machine gets; empty: nothing at all
    // The only row that is sent: 700 + 20 = 720 lies between 650 and 1000. It shows that the other
    // rows fail for their values and not for the set-up.
    QTest::newRow("within the material's bounds") << 700 << 20 << 650 << 1000 << 90 << "SP720;";
    QTest::newRow("70000") << 70000 << 0 << 0 << 0 << 90 << QString();
    QTest::newRow("-1") << 0 << -1 << 0 << 0 << 90 << QString();
    // The sum does not fit an int. Wrapped round it would be -2147483639, so pressure and offset
    // must not be added unchecked in that type.
    QTest::newRow("INT_MAX + 10") << std::numeric_limits<int>::max() << 10 << 0 << 0 << 90 << QString();
    // Each number alone looks acceptable, but the sum counts: 900 + 200 = 1100 is above 1000. In
    // the next row 650 - 10 = 640 is below 650.
    QTest::newRow("above the material's max") << 900 << 200 << 650 << 1000 << 90 << QString();
    QTest::newRow("below the material's min") << 650 << -10 << 650 << 1000 << 90 << QString();
    // The pressure is in order and only the speed is not. Both have to be checked before the first
    // word goes out, or the pressure would reach the machine alone.
    QTest::newRow("speed 70000") << 700 << 0 << 0 << 0 << 70000 << QString();
}

// A setting outside the material's bounds or the machine's field: a word,
// and neither the setting nor a packet reaches the machine.
void TestMakePageCutRun::settingOutOfRangeSendsNothing()
{
    QFETCH(int, pressure);
    QFETCH(int, offset);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, speed);
    // This local variable hides the helper function of the same name for the rest of the test.
    QFETCH(QString, sent);
    m_page->show();
    MATER_KNIFECONFIG_INFO setting = knife(QStringLiteral("k-score"), pressure, offset, speed, 0);
    setting.minCutPressure = min;
    setting.maxCutPressure = max;
    m_page->m_materInfo.supportKnifeConfigList = {setting};
    m_page->m_knifeSelectList = {{QStringLiteral("S1"), QStringLiteral("k-score")}};
    m_page->m_cutPathPltDataMap.insert(kEmboss, numbered(1, 2));
    m_page->m_cmdCountMap.insert(kEmboss, 7);
    m_page->m_cutTypeList = QStringList{kEmboss};
    m_page->m_totalCmdCount = 20;
    m_page->m_bSendingData = true;
    m_page->startNextToolPass(true);
    if (!sent.isEmpty()) {
        QVERIFY(m_peer.waitForPackets(1));
        QCOMPARE(asciiWords(m_peer).first(), sent);
        QVERIFY(warningText().isEmpty());
        return;
    }
    // The words are compared with an empty list, so a pressure or speed word sent ahead of the
    // refusal would fail the test too.
    QCOMPARE(settledWords(m_peer), QStringList{});
    QVERIFY(m_peer.packets().isEmpty());
    // Only the start of the text is compared, as the rest may differ with the value refused.
    QVERIFY(warningText().startsWith(QStringLiteral("The tool's ")));
    // The queued packets are dropped with the refused setting, so the job cannot go on with the
    // machine's previous pressure.
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
}

FERROW_TEST_MAIN(TestMakePageCutRun)
#include "tst_makepagecutrun.moc"
