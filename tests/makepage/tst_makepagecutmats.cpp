// The T7/T8 side of a run against a machine on a pseudo-terminal: job
// progress with its pass ends and tool-change codes, the end of a mat and of
// all mats, the machine's error words and their warnings, unload and cancel
// answers, the calibration prompt, connection changes and the return to
// making; and the card strip's drag, drop and scroll, the run's material.
#include "cutruntesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "logcapture.h"
#include "testmain.h"

#include "buttonfactory.h"
#include "klcommondialog.h"
#include "klflowlayout.h"
#include "makeindicator.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include "cutreportcontext.h"
#include "klconfigmanager.h"

#include <QButtonGroup>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <cmath>
#include <limits>
#include <memory>

using namespace CutRunTest;

namespace {

// The paper-out word as the page is expected to send it. Expected lists compare it whole, closing
// semicolon included.
const QString kUnload = QStringLiteral("SSSUPLOAD;");
// Follows a tool code in the expected lists and, unlike the other words here, has no closing
// semicolon.
const QString kToolPosition = QStringLiteral("SSSCUTGTORPCPOS");

// Builds the word that announces a tool change: toolCode(2) gives "SSSDDDCUTRPCTYP:2;". The tables
// below use 0 for a pen, 1 for the base cut, 2 for embossing and scoring, and 3 for a change to or
// from a foil.
QString toolCode(int code)
{
    return QStringLiteral("SSSDDDCUTRPCTYP:%1;").arg(code);
}

// The name is the same for whatever id, so tests tell materials apart by id. An id of -1 stands
// for a card without a material.
MATER_INFO material(int id)
{
    MATER_INFO m;
    m.id = id;
    m.localizedName = QStringLiteral("Card stock");
    return m;
}

}

// The tests write the page's own members to put it in the middle of a job, call one slot directly,
// then compare the members, the signals and the words that reached the peer. No real job runs, so
// a test has to set the counts and flags that the slot reads.
class TestMakePageCutMats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jobProgressEndsPasses();
    void displayedProgressRounds_data();
    void displayedProgressRounds();
    void toolChangeCodes_data();
    void toolChangeCodes();
    void matEnd_data();
    void matEnd();
    void lateFullReportMarksNoOtherCard();

    void errorWords_data();
    void errorWords();
    void lengthWarningConfirmChecksTheMatAgain();
    void olderWarningClosingKeepsTheNewer();
    void unloadAnswer_data();
    void unloadAnswer();
    void calibrationPrompt_data();
    void calibrationPrompt();

    void connectionChanges_data();
    void connectionChanges();
    void restartGoesBackToTheFirstMat_data();
    void restartGoesBackToTheFirstMat();

    void dragScrollsNearTheEdges_data();
    void dragScrollsNearTheEdges();
    void scrollStopsAtTheEnds();
    void dropRenumbersTheCards();
    void materialOfTheRun();
    void materialReset_data();
    void materialReset();

private:
    MaterSetWidget* addCard(bool cut = false, int materialId = -1);

    // One peer serves the whole class, so words left over from one test would show up in the next
    // unless they are cleared.
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
    std::unique_ptr<MakePageWindow> m_page;
    // Declared after the page, so it is destroyed before it; cleanup() keeps the same order.
    std::unique_ptr<QSignalSpy> m_toPage;
};

void TestMakePageCutMats::initTestCase()
{
    linkMachine(m_translator, m_peer, kT7);
    useFastAsciiTimings();
}

// Runs before every data row. Series and unit are shared state that rows change, and a failed
// QCOMPARE leaves a test before its last lines, so both are set here again. The peer is cleared
// last, which keeps words sent while the page is built out of the test's own list.
void TestMakePageCutMats::init()
{
    useSeries(kT7);
    Common::Instance()->setMetric(false);
    freshPage(m_page, m_toPage);
    m_page->setCutRunDelays({10, 10, 10, 10});
    m_page->resize(900, 700);
    m_peer.clear();
}

// The spy goes before the page. The result of settledWords() is not used; it runs after the page
// is gone and before clear(), so that late words of this test are dropped here and not counted in
// the next.
void TestMakePageCutMats::cleanup()
{
    m_toPage.reset();
    m_page.reset();
    settledWords(m_peer);
    m_peer.clear();
}

// Adds a card the way the page holds it: in the flow layout and in m_materSetMap under a key that
// counts from 1. The defaults give an uncut card without a material.
MaterSetWidget* TestMakePageCutMats::addCard(bool cut, int materialId)
{
    auto* card = new MaterSetWidget;
    // 30.48 cm is 12 inches of 2.54 cm. The "Length" rows of errorWords() expect this size in
    // their texts, as 30.48*30.48cm and 12.00*12.00Inch.
    card->setPlateData(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    card->initWin();
    card->setCutting(cut);
    card->setMaterInfo(material(materialId));
    // Taken before the insert, so an empty map gives 1 and the keys stay without gaps.
    const int index = m_page->m_materSetMap.size() + 1;
    card->setIndex(index);
    card->setPlateIndex(index);
    m_page->m_pMaterFlowLayout->addWidget(card);
    m_page->m_materSetMap.insert(index, card);
    // Card 1 becomes current if the current index names no card. A valid index stays, so adding
    // further cards does not move it; tests that need another current card set m_curIndex after
    // their last addCard().
    if (m_page->m_curIndex < 1 || !m_page->m_materSetMap.contains(m_page->m_curIndex))
        m_page->m_curIndex = 1;
    return card;
}

// --- progress ---------------------------------------------------------------------

void TestMakePageCutMats::jobProgressEndsPasses()
{
    // 1000 commands, the first pass (base cut) 400, then embossing 600.
    addCard();
    // The first pass ends at 400 of 1000 commands, that is at 40 percent. A report of 39.9 must
    // therefore not switch the tool, and 40.0 must.
    m_page->m_totalCmdCount = 1000;
    m_page->m_doneCmdCount = 400;
    m_page->m_bFirstRatePending = true;
    // The next pass is described in three places under the same key: its frames, its command count
    // and the list of cut types still to do.
    m_page->m_cutPathPltDataMap.insert(kEmboss, numbered(1, 1));
    m_page->m_cmdCountMap.insert(kEmboss, 600);
    m_page->m_cutTypeList = QStringList{kEmboss};
    QSignalSpy rate(m_page.get(), &MakePageWindow::sig_updateCutCurrRate);
    QSignalSpy switched(m_page.get(), &MakePageWindow::sig_switchTool);

    m_page->slot_updateCutCurrRateT7(39.9f, false);
    QCOMPARE(switched.count(), 0);
    m_page->slot_updateCutCurrRateT7(40.0f, false);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().at(2).toString(), kEmboss);
    // The flag allows one switch for a pass. It is cleared by the report of 40, so the report of
    // 55, also past the end, must not switch again.
    QVERIFY(!m_page->m_bFirstRatePending);
    m_page->slot_updateCutCurrRateT7(55.0f, false);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(settledWords(m_peer), (QStringList{toolCode(2), kToolPosition}));

    // "cutNext": the pass starts and its commands count; below 100 only the display moves.
    m_page->m_bWaiting = true;
    m_page->slot_cutNext();
    // The 600 embossing commands are added to the 400 done, which moves the end of this pass to
    // 1000 of 1000, or 100 percent.
    QCOMPARE(m_page->m_doneCmdCount, 1000);
    m_page->slot_updateCutCurrRateT7(99.0f, false);
    QCOMPARE(switched.count(), 1);
    QVERIFY(!m_page->m_materSetMap.value(1)->isCutting());
    m_page->slot_updateCutCurrRateT7(100.0f, false);
    QVERIFY(m_page->m_materSetMap.value(1)->isCutting());

    // Five reports give five display values, the two that end a pass among them; 39.9 is shown as
    // 39.
    QList<int> values;
    for (const QList<QVariant>& args : rate)
        values << args.first().toInt();
    QCOMPARE(values, (QList<int>{39, 40, 55, 99, 100}));
}

// The display drops the fraction and does not go below 1. An empty list means that no signal may
// come at all.
void TestMakePageCutMats::displayedProgressRounds_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int> >("shown");
    QTest::newRow("exactly 0 shows 1") << 0.0f << QList<int>{1};
    // Rounding to the nearest would show 100 here while the mat is still being cut.
    QTest::newRow("99.9 shows 99") << 99.9f << QList<int>{99};
    QTest::newRow("12.5 shows 12") << 12.5f << QList<int>{12};
    QTest::newRow("below 0 shows 1") << -5.0f << QList<int>{1};
    // NaN compares false with every number, so a plain range check lets it through, and converting
    // it or infinity to int is undefined in C++. Both have to be turned away before the
    // conversion.
    QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN() << QList<int>{};
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << QList<int>{};
}

void TestMakePageCutMats::displayedProgressRounds()
{
    QFETCH(float, value);
    QFETCH(QList<int>, shown);
    addCard();
    // With both counts equal the mat ends at 100 percent, so the finite values stay below the end.
    // Infinity is above it and still must not mark the card as cut, which the check after the loop
    // covers.
    m_page->m_totalCmdCount = 1000;
    m_page->m_doneCmdCount = 1000;
    QSignalSpy rate(m_page.get(), &MakePageWindow::sig_updateCutCurrRate);
    m_page->slot_updateCutCurrRateT7(value, false);
    QList<int> values;
    for (const QList<QVariant>& args : rate)
        values << args.first().toInt();
    QCOMPARE(values, shown);
    QVERIFY(!m_page->m_materSetMap.value(1)->isCutting());
    // Without counts nothing moves.
    rate.clear();
    // The total stays at 1000. Zero commands done would put the end of the pass at 0 percent, and
    // a report of 50 would then lie past it.
    m_page->m_doneCmdCount = 0;
    m_page->slot_updateCutCurrRateT7(50.0f, false);
    QCOMPARE(rate.count(), 0);
}

// The code mostly follows the next tool, but a finished foil takes part too. After a foil a pen
// needs two changes, first 3 and then 0, while a blade gets the single code 3 in place of its own
// 1.
void TestMakePageCutMats::toolChangeCodes_data()
{
    QTest::addColumn<QString>("finished");   // m_curToolType of the pass that ended
    QTest::addColumn<QString>("next");       // "foil", "pen", a blade code
    QTest::addColumn<QStringList>("words");
    QTest::newRow("to a foil") << kBase << "foil" << QStringList{toolCode(3), kToolPosition};
    QTest::newRow("pen after a blade") << kBase << "pen" << QStringList{toolCode(0), kToolPosition};
    QTest::newRow("pen after a foil")
        << "FoilTransferMid" << "pen" << QStringList{toolCode(3), kToolPosition, toolCode(0), kToolPosition};
    QTest::newRow("embossing") << "_ct_hb" << kEmboss << QStringList{toolCode(2), kToolPosition};
    QTest::newRow("scoring") << "_ct_hb" << "_ct_kh" << QStringList{toolCode(2), kToolPosition};
    QTest::newRow("base cut") << "_ct_hb" << kBase << QStringList{toolCode(1), kToolPosition};
    QTest::newRow("blade after a foil") << "FoilTransferBig" << kBase << QStringList{toolCode(3), kToolPosition};
}

void TestMakePageCutMats::toolChangeCodes()
{
    QFETCH(QString, finished);
    QFETCH(QString, next);
    QFETCH(QStringList, words);
    addCard();
    // The pass ends at 50 of 100 commands, so the one report of 60 is past the end and starts the
    // tool change.
    m_page->m_totalCmdCount = 100;
    m_page->m_doneCmdCount = 50;
    m_page->m_bFirstRatePending = true;
    m_page->m_curToolType = finished;
    // The page finds its next tool by what is still waiting, so just one kind of frame is filled
    // in for a row. A blade also needs its code in m_cutTypeList.
    if (next == QLatin1String("foil")) {
        m_page->m_foilMinFrameMap.insert(kRed, numbered(1, 1));
    } else if (next == QLatin1String("pen")) {
        m_page->m_penFrameMap.insert(kBlack, numbered(1, 1));
    } else {
        m_page->m_cutPathPltDataMap.insert(next, numbered(1, 1));
        m_page->m_cutTypeList = QStringList{next};
    }
    // Kept from before the report, so that the checks at the end compare what was added and not
    // the totals.
    const int paints = m_page->m_paintCount;
    const int tools = m_page->m_toolCount;
    m_page->slot_updateCutCurrRateT7(60.0f, false);
    // The row with four words sends two pairs. Waiting for the full number first keeps
    // settledWords() from being asked between the pairs.
    if (words.size() > 2)
        QTRY_COMPARE(m_peer.commands().size(), words.size());
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(m_page->m_paintCount - paints, next == QLatin1String("pen") ? 1 : 0);
    // A foil counts as a tool, like a blade; a pen counts as paint and leaves this number alone.
    QCOMPARE(m_page->m_toolCount - tools, next == QLatin1String("pen") ? 0 : 1);
}

// Step 6 means that mats are left and step 7 that the run is done. With mats left, T7 keeps its
// current card until the unload answer, which unloadAnswer() covers, while T8 moves to the next
// uncut card at once. In the last column a list holding one empty string means one message without
// content, and an empty list means no message.
void TestMakePageCutMats::matEnd_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QList<bool> >("cut");   // cards cut before, the current one last
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("nextCurrent");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("finish");
    // every mat ends with paper out; the T7's unload answer moves on
    QTest::newRow("T7, mats left") << kT7 << QList<bool>{false, false} << 1 << 6 << 1 << QStringList{kUnload}
                                   << QStringList{QString()};
    QTest::newRow("T7, the last mat") << kT7 << QList<bool>{true, false} << 2 << 7 << 2 << QStringList{kUnload}
                                      << QStringList{};
    // Card 3 is the last in the strip, so the search goes on from the start and finds card 1,
    // which is not cut.
    QTest::newRow("T8 wraps past cut cards") << kT8 << QList<bool>{false, true, false} << 3 << 6 << 1
                                             << QStringList{kUnload} << QStringList{};
    // The current card is already marked as cut here; the full report still ends the run.
    QTest::newRow("T8, the last mat") << kT8 << QList<bool>{true, true} << 2 << 7 << 2 << QStringList{kUnload}
                                      << QStringList{};
}

// Sends one report of 100 percent for the current card and checks what the page leaves behind:
// step, marks, flags, signals, words to the machine and messages to the page.
void TestMakePageCutMats::matEnd()
{
    QFETCH(QString, series);
    QFETCH(QList<bool>, cut);
    QFETCH(int, current);
    QFETCH(int, step);
    QFETCH(int, nextCurrent);
    QFETCH(QStringList, words);
    QFETCH(QStringList, finish);
    useSeries(series);
    for (bool isCut : cut)
        addCard(isCut, 7);
    // Set after the cards exist, because addCard() would replace an index that has no card yet.
    m_page->m_curIndex = current;
    m_page->m_totalCmdCount = 100;
    m_page->m_doneCmdCount = 100;
    // Set so that the check below can see it being cleared.
    m_page->m_bWaiting = true;
    QSignalSpy all(m_page.get(), &MakePageWindow::sig_cutAllFinish);
    QSignalSpy select(m_page.get(), &MakePageWindow::sig_selectChange);
    m_page->slot_updateCutCurrRateT7(100.0f, false);
    QCOMPARE(m_page->m_makeStep, step);
    QVERIFY(m_page->m_materSetMap.value(current)->isCutting());
    QCOMPARE(m_page->m_bAllCut, step == 7);
    QCOMPARE(all.count(), step == 7 ? 1 : 0);
    QVERIFY(!m_page->m_bWaiting);
    QCOMPARE(m_page->m_curIndex, nextCurrent);
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(sent(*m_toPage, QStringLiteral("onCutFinish")), finish);
    // Only here does the current card change, so sig_selectChange and the swap of the current
    // marks are expected in this case alone.
    const bool moved = series == kT8 && step == 6;
    QCOMPARE(select.count(), moved ? 1 : 0);
    if (moved) {
        QVERIFY(m_page->m_materSetMap.value(nextCurrent)->isCurrent());
        QVERIFY(!m_page->m_materSetMap.value(current)->isCurrent());
    }
    // toBool() also gives false for a missing key, so a cleared report passes.
    QCOMPARE(CutReportContext::toJson().value(QStringLiteral("cut_result")).toBool(), false);   // sent and cleared
}

void TestMakePageCutMats::lateFullReportMarksNoOtherCard()
{
    // A second "100" after a T8 mat's end must not cut the mat that follows.
    useSeries(kT8);
    addCard(false, 7);
    addCard(false, 7);
    // The counts are not touched between the two reports, so the second one meets the same
    // finished numbers as the first, but with card 2 current.
    m_page->m_totalCmdCount = 100;
    m_page->m_doneCmdCount = 100;
    m_page->slot_updateCutCurrRateT7(100.0f, false);
    QCOMPARE(m_page->m_curIndex, 2);
    m_page->slot_updateCutCurrRateT7(100.0f, false);
    QVERIFY(!m_page->m_materSetMap.value(2)->isCutting());
    // Card 2 is the last uncut one. Had the second report been taken for it, the whole run would
    // count as finished.
    QVERIFY(!m_page->m_bAllCut);
}

// --- errors -----------------------------------------------------------------------

void TestMakePageCutMats::errorWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("card");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("button");
    const QString x = QStringLiteral("Cutting abnormality detected");
    // This local hides the function material() for the rest of this body.
    const QString material = QStringLiteral("Make sure the mat is complete, undamaged and placed in correct direction.");
    QTest::newRow("Length, cm") << "Length" << true << false << "Cutting mat length unmathces"
                                << "1.Please press the [Load/Unload] button to unload the mat\n"
                                   "2.Replace with the 30.48*30.48cm mat"
                                << 176 << QString();
    QTest::newRow("Length, inch") << "Length" << true << true << "Cutting mat length unmathces"
                                  << "1.Please press the [Load/Unload] button to unload the mat\n"
                                     "2.Replace with the 12.00*12.00Inch mat"
                                  << 176 << QString();
    // The text names the card's size, so without a card there is no warning to show.
    QTest::newRow("Length without a card") << "Length" << false << false << QString() << QString() << 0 << QString();
    QTest::newRow("X motor") << "X_Motor" << true << false << x << "X-axis motor error" << 266 << QString();
    QTest::newRow("Y motor") << "Y_Motor" << true << false << x << "Y-axis motor error" << 266 << QString();
    QTest::newRow("middle sensor") << "M_Sensor" << true << false << "Material Error" << material << 152 << "Confirm";
    QTest::newRow("side sensors") << "L&R_Sensor" << true << false << "Material Error" << material << 152
                                  << "Confirm";
    QTest::newRow("X limit") << "X_PLimit" << true << false << x
                             << "The machine is malfunctioning and cannot operate normally. Please contact customer "
                                "service. (Error: Positive blade X-axis has exceeds the limit.)"
                             << 266 << QString();
    // Words are matched whole and with their case. One that does not match opens nothing, yet the
    // flags are cleared and the end time is noted as for a known word.
    QTest::newRow("another word") << "Z_Motor" << true << false << QString() << QString() << 0 << QString();
    QTest::newRow("a case of its own") << "x_motor" << true << false << QString() << QString() << 0 << QString();
    QTest::newRow("a huge word") << QString(100000, QLatin1Char('L')) << true << false << QString() << QString() << 0
                                 << QString();
}

// Both flags are set before the word arrives and must be off afterwards in every row, with or
// without a warning.
void TestMakePageCutMats::errorWords()
{
    QFETCH(QString, word);
    QFETCH(bool, card);
    QFETCH(bool, inch);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(int, height);
    QFETCH(QString, button);
    // Here true selects inches: the row with inch set expects 12.00*12.00Inch, and the one without
    // it 30.48*30.48cm.
    Common::Instance()->setMetric(inch);
    if (card)
        addCard();
    m_page->m_bSendingData = true;
    m_page->m_bWaiting = true;
    m_page->slot_errorT7(word);
    QVERIFY(!m_page->m_bSendingData);
    QVERIFY(!m_page->m_bWaiting);
    // The cast gives null both for no dialog and for a dialog of another type, so the next check
    // covers the two cases at once.
    auto* warning = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QCOMPARE(warning != nullptr, !title.isEmpty());
    if (warning) {
        QCOMPARE(warning->titleLabel()->text(), title);
        QCOMPARE(warning->contentLabel()->text(), content);
        QCOMPARE(warning->contentFrame()->width(), 480);
        QCOMPARE(warning->contentFrame()->minimumHeight(), height);
        if (!button.isEmpty())
            QCOMPARE(warning->firstButton()->text(), button);
    }
    // The end time waits for the mat's new check after a "Length" warning.
    QCOMPARE(CutReportContext::toJson().contains(QStringLiteral("end_timestamp")), !(word == "Length" && card));
    Common::Instance()->setMetric(false);
}

// Confirming the warning tells the page about the unload and then has the machine check the mat
// again with the size of the cut.
void TestMakePageCutMats::lengthWarningConfirmChecksTheMatAgain()
{
    addCard();
    // The start word gives the length first, then the width, and rounds up: 4300.4 becomes 4301,
    // where rounding to the nearest would give 4300. The length of 4320.0 is already whole and
    // stays.
    m_page->m_cutWidth = 4300.4f;
    m_page->m_cutLength = 4320.0f;
    m_page->slot_errorT7(QStringLiteral("Length"));
    auto* warning = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QVERIFY(warning);
    QTest::mouseClick(warning->firstButton(), Qt::LeftButton);
    // The pointer is emptied only once the dialog has gone, which may take a turn of the event
    // loop.
    QTRY_VERIFY(!m_page->m_pTipDialog1);
    QCOMPARE(sent(*m_toPage, QStringLiteral("onMakeUnload")), QStringList{QStringLiteral("2")});
    QCOMPARE(settledWords(m_peer), (QStringList{QStringLiteral("SSSDDDSETPPRTYP:0;"), QStringLiteral("SSSSTART:4320,4301;")}));
}

// m_pTipDialog1 holds just the newest warning, although an older one can still be open. The
// closing of the older must not empty the pointer, or the page would lose track of the one that
// the user still has to answer.
void TestMakePageCutMats::olderWarningClosingKeepsTheNewer()
{
    addCard();
    m_page->slot_errorT7(QStringLiteral("X_Motor"));
    QPointer<QWidget> older = m_page->m_pTipDialog1;
    m_page->slot_errorT7(QStringLiteral("Y_Motor"));
    QPointer<QWidget> newer = m_page->m_pTipDialog1;
    // The second error has to open a dialog of its own; if the first were reused, the rest of this
    // test would prove nothing.
    QVERIFY(older && newer && older != newer);
    older->close();
    // A QPointer turns null when its object is deleted, so this waits for the deletion and not
    // just for the window to hide.
    QTRY_VERIFY(!older);
    QCOMPARE(m_page->m_pTipDialog1.data(), newer.data());
    // the newer one's own confirm checks the mat again
    QTest::mouseClick(qobject_cast<MakeWarningWidgetT6*>(newer.data())->firstButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_page->m_pTipDialog1);
}

// What the machine's unload answer leads to depends on the step, on whether all mats are cut and
// on the kind of warning that is open. The current card is 3 in each row, so a 3 in the "current"
// column means that it did not move.
void TestMakePageCutMats::unloadAnswer_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("allCut");
    QTest::addColumn<bool>("fault");   // a fault warning is open, else a plain one
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("selects");
    QTest::newRow("material chosen: the mat is checked")
        << 1 << false << false << QStringList{"SSSDDDSETPPRTYP:0;", "SSSSTART:4320,4301;"} << 3 << 0;
    // Cards 1 and 3 are cut and 2 is not. The search from card 3 wraps to 1, skips it and stops at
    // 2.
    QTest::newRow("mat done: past cut card 1 to 2") << 6 << false << false << QStringList{} << 2 << 1;
    QTest::newRow("mat done, all cut") << 6 << true << false << QStringList{} << 3 << 0;
    QTest::newRow("other steps") << 3 << false << false << QStringList{} << 3 << 0;
    // The unload after a fault: the warning waits for the user, nothing starts.
    QTest::newRow("fault warning, material chosen") << 1 << false << true << QStringList{} << 3 << 0;
    QTest::newRow("fault warning, mat done") << 6 << false << true << QStringList{} << 3 << 0;
}

void TestMakePageCutMats::unloadAnswer()
{
    QFETCH(int, step);
    QFETCH(bool, allCut);
    QFETCH(bool, fault);
    QFETCH(QStringList, words);
    QFETCH(int, current);
    QFETCH(int, selects);
    addCard(true, 7);
    addCard(false, -1);
    addCard(true, 7);
    m_page->m_curIndex = 3;
    m_page->m_cutWidth = 4300.4f;
    m_page->m_cutLength = 4320.0f;
    // A motor error opens the fault warning and slot_showWarn() a plain one. The answer must close
    // the plain one and leave the other open.
    if (fault)
        m_page->slot_errorT7(QStringLiteral("X_Motor"));
    else
        m_page->slot_showWarn(QStringLiteral("a note"), false);
    // Set after the warning is opened, so that slot_uploadFinish() meets the row's own step and
    // flag.
    m_page->m_makeStep = step;
    m_page->m_bAllCut = allCut;
    QPointer<QWidget> warning = m_page->m_pTipDialog1;
    QVERIFY(warning);
    QSignalSpy select(m_page.get(), &MakePageWindow::sig_selectChange);
    m_page->slot_uploadFinish();
    if (!fault)
        QTRY_VERIFY(!m_page->m_pTipDialog1);
    QCOMPARE(settledWords(m_peer), words);
    if (fault)
        QVERIFY(warning && !warning->isHidden());
    QCOMPARE(m_page->m_curIndex, current);
    QCOMPARE(select.count(), selects);
    if (selects) {
        MaterSetWidget* card = m_page->m_materSetMap.value(2);
        QVERIFY(card->isCurrent());
        // Card 2 was added without a material, so the signal has to carry its -1 and not the 7 of
        // the card before.
        QCOMPARE(select.first().first().value<MATER_INFO>().id, -1);
    }
}

// Numbers 1 to 3 are the ids in the dialog's button group. Only button 1 turns the prompt off for
// later, and only button 3 asks for the calibration; closing the dialog changes nothing.
void TestMakePageCutMats::calibrationPrompt_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("button");   // 0: the dialog's close button
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<int>("calibrations");
    QTest::newRow("not on T7") << kT7 << 2 << false << true << 0;
    QTest::newRow("do not show again") << kT8 << 1 << true << false << 0;
    QTest::newRow("skip") << kT8 << 2 << true << true << 0;
    QTest::newRow("calibrate") << kT8 << 3 << true << true << 1;
    QTest::newRow("closed") << kT8 << 0 << true << true << 0;
}

void TestMakePageCutMats::calibrationPrompt()
{
    QFETCH(QString, series);
    QFETCH(int, button);
    QFETCH(bool, shown);
    QFETCH(bool, flagAfter);
    QFETCH(int, calibrations);
    useSeries(series);
    // The setting lives in a singleton that outlasts the page, so each row turns it on first and
    // the end of the test turns it on again.
    Kalvo::KLConfigManager::instance()->setPressCalibration(1);
    QSignalSpy calibrate(m_page.get(), &MakePageWindow::sig_showPressCalibration);
    // with the calibration window there to open
    m_page->setPressCalibrationAvailable(true);
    // Starts before the dialog is built, so the check for CJK characters covers both its opening
    // and the answer.
    LogCapture log;
    m_page->showCalibrationBox();
    auto* dialog = m_page->findChild<Kalvo::KLCommonDialog*>();
    QCOMPARE(dialog != nullptr, shown);
    if (dialog) {
        QCOMPARE(dialog->minimumWidth() >= 726, true);
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        QStringList texts;
        for (QPushButton* b : buttons)
            texts << b->text();
        QVERIFY(texts.contains(QStringLiteral("Don't show again")));
        QVERIFY(texts.contains(QStringLiteral("Skip the calibration")));
        QVERIFY(texts.contains(QStringLiteral("Blade pressure calibration")));
        auto* group = dialog->findChild<QButtonGroup*>();
        QVERIFY(group);
        // in the program's looks each text keeps room inside its rounded border
        QFile looks(QStringLiteral(":/ui_style/cut.qss"));
        QVERIFY(looks.open(QIODevice::ReadOnly));
        dialog->setStyleSheet(QString::fromLatin1(looks.readAll()));
        for (QAbstractButton* b : group->buttons()) {
            // A style sheet takes effect when the widget is polished. Without this call the size
            // hint could still be the one from before.
            b->ensurePolished();
            // The text needs 16 pixels on either side: a label 100 pixels wide asks for a hint of
            // at least 132.
            QVERIFY2(b->sizeHint().width() >= b->fontMetrics().horizontalAdvance(b->text()) + 2 * 16,
                     qPrintable(b->text()));
        }
        // The dialog may delete itself once a button is clicked, so it is watched through a
        // QPointer and the raw pointer is not used afterwards.
        QPointer<Kalvo::KLCommonDialog> guard(dialog);
        if (button == 0)
            emit dialog->sig_close();
        else
            group->button(button)->click();
        // Hidden or deleted both count as closed. The close signal is sent by hand, and its row
        // does not wait for the dialog to go.
        if (button != 0)
            QTRY_VERIFY(!guard || guard->isHidden());
    }
    QCOMPARE(Kalvo::KLConfigManager::instance()->isPressCalibration(), flagAfter);
    QCOMPARE(calibrate.count(), calibrations);
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
    Kalvo::KLConfigManager::instance()->setPressCalibration(1);
}

// --- connection and restart -----------------------------------------------------------

void TestMakePageCutMats::connectionChanges_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("cutting");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("lastModel");
    QTest::addColumn<bool>("waitingAfter");
    QTest::addColumn<int>("selects");
    QTest::newRow("T7 lost: the job starts over") << kT7 << true << false << 3 << kT7 << false << 0;
    QTest::newRow("T8 lost: the job starts over") << kT8 << true << false << 3 << kT8 << false << 0;
    QTest::newRow("lost after every mat") << kT7 << true << false << 7 << kT7 << false << 0;
    // the material chosen again starts the mat afresh
    QTest::newRow("back, the model of the make data") << kT7 << true << true << 1 << kT7 << false << 1;
    QTest::newRow("back, another model") << kT7 << true << true << 1 << kT8 << true << 0;
    QTest::newRow("not cutting") << kT7 << false << true << 1 << kT7 << true << 0;
}

void TestMakePageCutMats::connectionChanges()
{
    QFETCH(QString, series);
    QFETCH(bool, cutting);
    QFETCH(bool, connected);
    QFETCH(int, step);
    QFETCH(QString, lastModel);
    QFETCH(bool, waitingAfter);
    QFETCH(int, selects);
    useSeries(series);
    // This is the model that the make data belongs to; the row compares it with the series of the
    // device that comes back.
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(lastModel);
    addCard(false, 7);
    m_page->m_bCutting = cutting;
    m_page->m_makeStep = step;
    // All three flags start as set, so that a cleared one can be told from one that was never
    // touched.
    m_page->m_bWaiting = true;
    m_page->m_bSendingData = true;
    m_page->m_bReconnecting = true;
    LogCapture log;
    m_page->slot_pauseChanged(false, false);
    // Created after the pause change, so that a selection signalled there would not count.
    QSignalSpy select(m_page.get(), &MakePageWindow::sig_selectChange);
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    m_page->slot_connectStateChanged(device, connected, false);
    QCOMPARE(m_page->m_bWaiting, waitingAfter);
    QCOMPARE(select.count(), selects);
    if (cutting && connected)
        QVERIFY(!m_page->m_bReconnecting);
    if (cutting)
        QVERIFY(!m_page->m_pTipDialog2);
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
}

// A plain restart begins again at card 1; after a calibration the run goes on with the card that
// was current, here 2.
void TestMakePageCutMats::restartGoesBackToTheFirstMat_data()
{
    QTest::addColumn<bool>("fromCalibration");
    QTest::addColumn<int>("current");
    QTest::newRow("restart") << false << 1;
    QTest::newRow("after a calibration") << true << 2;
}

void TestMakePageCutMats::restartGoesBackToTheFirstMat()
{
    QFETCH(bool, fromCalibration);
    QFETCH(int, current);
    addCard(true, 7);
    addCard(true, 7);
    // The state after a finished run: every card cut, the last one current, step 7 and the strip
    // locked. Either restart has to undo the step, the wait and the lock.
    m_page->m_curIndex = 2;
    m_page->m_makeStep = 7;
    m_page->m_bWaiting = true;
    m_page->m_pMaterSetFrame->setEnabled(false);
    QSignalSpy next(m_page.get(), &MakePageWindow::sig_next);
    if (fromCalibration)
        m_page->slot_restartFromCail();
    else
        m_page->slot_restart();
    QVERIFY(m_page->m_bCutting);
    QVERIFY(!m_page->m_bWaiting);
    QCOMPARE(m_page->m_makeStep, 0);
    QCOMPARE(m_page->m_curIndex, current);
    QVERIFY(m_page->m_pMaterSetFrame->isEnabled());
    QCOMPARE(next.count(), 1);
    QVERIFY(m_page->m_materSetMap.value(current)->isCurrent());
    // One unload in all, also when the current card changes on the way.
    QCOMPARE(settledWords(m_peer), QStringList{kUnload});
}

// --- the card strip -----------------------------------------------------------------

void TestMakePageCutMats::dragScrollsNearTheEdges_data()
{
    QTest::addColumn<int>("fromTop");   // cursor rows below the strip's top; negative: above its bottom
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("timer");
    QTest::newRow("61 from the top") << 61 << 0 << true;
    QTest::newRow("62 from the top") << 62 << 1 << false;
    QTest::newRow("62 above the bottom") << -62 << 1 << false;
    QTest::newRow("61 above the bottom") << -61 << 2 << true;
}

void TestMakePageCutMats::dragScrollsNearTheEdges()
{
    QFETCH(int, fromTop);
    QFETCH(int, direction);
    QFETCH(bool, timer);
    m_page->show();
    // The strip has its real place on the screen only after the window is exposed, and
    // mapToGlobal() depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    addCard();
    addCard();
    QScrollArea* strip = m_page->m_pMaterScrollArea;
    // A negative value counts from the bottom: with a strip 500 high, -61 gives row 439.
    const int y = fromTop >= 0 ? fromTop : strip->height() + fromTop;
    // slot_dragMove() gets a card number and a half, but no position, so the real cursor has to be
    // moved to the row under test.
    QCursor::setPos(strip->mapToGlobal(QPoint(10, y)));
    QTRY_COMPARE(strip->mapFromGlobal(QCursor::pos()).y(), y);
    m_page->slot_dragMove(2, true);
    QCOMPARE(m_page->m_scrollDirection, direction);
    QCOMPARE(m_page->m_pScrollTimer->isActive(), timer);
    // The marker goes before card 2 (upper half) or after it.
    QCOMPARE(m_page->m_pMaterFlowLayout->indexOf(m_page->m_pIndicator), 1);
    m_page->slot_dragMove(2, false);
    // The cards hold places 0 and 1. Before card 2 the marker takes place 1 and pushes the card to
    // 2; after card 2 it stands at place 2 itself.
    QCOMPARE(m_page->m_pMaterFlowLayout->indexOf(m_page->m_pIndicator), 2);
    m_page->slot_dropOver(7);   // no such card
    QCOMPARE(m_page->m_pMaterFlowLayout->indexOf(m_page->m_pIndicator), -1);
    // A drop on a number without a card still has to take the marker out and stop the timer, or
    // the strip would go on scrolling after the drag.
    QVERIFY(!m_page->m_pScrollTimer->isActive());
}

void TestMakePageCutMats::scrollStopsAtTheEnds()
{
    m_page->show();
    QScrollBar* bar = m_page->m_pMaterScrollArea->verticalScrollBar();
    // a column taller than the strip, whatever the cards' own heights
    m_page->m_pMaterScrollArea->widget()->setMinimumHeight(3 * m_page->m_pMaterScrollArea->height());
    // The bar gets its range when the layout has been worked out, which happens later in the event
    // loop.
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(0);
    m_page->m_scrollDirection = 0;
    m_page->m_pScrollTimer->start();
    // Despite its name the method follows m_scrollDirection: 0 moves up and 2 moves down, by one
    // single step. At the top there is nowhere to go up, so the value stays and the timer is
    // stopped.
    m_page->scrollDown();
    QCOMPARE(bar->value(), 0);
    QVERIFY(!m_page->m_pScrollTimer->isActive());
    m_page->m_scrollDirection = 2;
    m_page->scrollDown();
    QCOMPARE(bar->value(), bar->singleStep());
    bar->setValue(bar->maximum());
    // Started again, since the call at the top stopped it and the check below needs a running
    // timer to see the stop.
    m_page->m_pScrollTimer->start();
    m_page->scrollDown();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!m_page->m_pScrollTimer->isActive());
}

// Card 3 is dropped before card 1, so the order 1, 2, 3, 4 becomes 3, 1, 2, 4 and the map keys are
// given out anew. The current index follows the card and not the place, from 3 to 1.
void TestMakePageCutMats::dropRenumbersTheCards()
{
    QList<MaterSetWidget*> cards;
    for (int i = 0; i < 4; ++i)
        cards << addCard();
    m_page->m_curIndex = 3;
    cards.at(2)->setCurrent(true);
    // The marker set here decides where the card lands; slot_dropOver() is told only which card
    // was dragged.
    m_page->slot_dragMove(1, true);
    m_page->slot_dropOver(3);
    QCOMPARE(m_page->m_materSetMap.value(1), cards.at(2));
    QCOMPARE(m_page->m_materSetMap.value(2), cards.at(0));
    QCOMPARE(m_page->m_materSetMap.value(3), cards.at(1));
    QCOMPARE(m_page->m_materSetMap.value(4), cards.at(3));
    QCOMPARE(m_page->m_curIndex, 1);
    QCOMPARE(cards.at(2)->getPlateIndex(), 1);
    QCOMPARE(m_page->m_pMaterFlowLayout->indexOf(m_page->m_pIndicator), -1);
}

void TestMakePageCutMats::materialOfTheRun()
{
    MaterSetWidget* card = addCard();
    MATER_INFO info = material(12);
    MATER_KNIFECONFIG_INFO k;
    k.knifeName = QStringLiteral("K1");
    k.defaultCutPressure = 500;
    info.supportKnifeConfigList = {k};
    m_page->slot_updateMater(info, {{QStringLiteral("K1"), QStringLiteral("T1")},
                                    {QStringLiteral("K2"), QStringLiteral("T2")}});
    // The pairs come in as knife name and tool, and are kept the other way round, with the tool
    // first.
    QCOMPARE(m_page->m_knifeSelectList,
             (QList<KNIFE_INFO>{{QStringLiteral("T1"), QStringLiteral("K1")}, {QStringLiteral("T2"), QStringLiteral("K2")}}));
    QCOMPARE(m_page->m_materInfo.id, 12);
    QCOMPARE(card->getMaterInfo().id, 12);
    const QJsonObject report = CutReportContext::toJson();
    // The material is a JSON text inside the report, so it is parsed once more. Comparing objects
    // keeps the order of the keys out of the test.
    QCOMPARE(QJsonDocument::fromJson(report.value(QStringLiteral("cut_material")).toString().toUtf8()).object(),
             (QJsonObject{{QStringLiteral("id"), 12}, {QStringLiteral("name"), QStringLiteral("Card stock")}}));
    // The 500 is the default pressure of K1, the one knife with a configuration in this material.
    QCOMPARE(report.value(QStringLiteral("pressure")).toInt(), 500);
    // No tools: an empty list and nothing reported.
    CutReportContext::clear();
    // The material still carries the configuration with its 500, so this shows that the pressure
    // is reported for chosen tools and not for the material alone.
    m_page->slot_updateMater(info, {});
    QVERIFY(m_page->m_knifeSelectList.isEmpty());
    QVERIFY(!CutReportContext::toJson().contains(QStringLiteral("pressure")));
}

// A card with a material may have its mat loaded, so the reset sends the unload word; without one
// nothing is sent.
void TestMakePageCutMats::materialReset_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("materialId");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("T7 with a material") << kT7 << 5 << QStringList{kUnload};
    QTest::newRow("T8 with a material") << kT8 << 5 << QStringList{kUnload};
    QTest::newRow("no material") << kT7 << -1 << QStringList{};
}

void TestMakePageCutMats::materialReset()
{
    QFETCH(QString, series);
    QFETCH(int, materialId);
    QFETCH(QStringList, words);
    useSeries(series);
    MaterSetWidget* card = addCard(false, materialId);
    card->setDropEnabled(false);
    // Step and material are set on the page as well as on the card, because the reset has to clear
    // both places, also in the row that sends no word.
    m_page->m_makeStep = 3;
    m_page->m_materInfo = material(materialId);
    m_page->slot_resetMaterial();
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(m_page->m_makeStep, 0);
    QCOMPARE(card->getMaterInfo().id, -1);
    QCOMPARE(m_page->m_materInfo.id, -1);
}

// The class with Q_OBJECT stands in a .cpp file, so the moc output is included after it; without
// that the program would not link.
FERROW_TEST_MAIN(TestMakePageCutMats)
#include "tst_makepagecutmats.moc"
