// The T6 cut run as a T6 machine on a pseudo-terminal receives it: the tool
// set-up chain (head, blade code with the unrecognised-blade prompt, tool
// type, pressure, first frame), one frame per acknowledgement with drained
// passes closing the file transfer, paper loading and the paper switch, the
// reconnect resume, pass progress, the end of a mat with its two eject
// requests, the eject answer of every step, and the fault statuses.
#include "cutruntesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "logcapture.h"
#include "testmain.h"

#include <limits>

#include "klmessagebox.h"
#include "makewarningwidgett6.h"
#include "matersetwidget.h"

#include "cutreportcontext.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <memory>

using namespace CutRunTest;

namespace {

constexpr int kPassEnd = -1000;

// Frames of a small T6 file, the first of them its header.
QList<QByteArray> frames(int count)
{
    QList<QByteArray> list{manager()->buildFileHeaderFrame(QStringLiteral("Ferrow_CUT_FILE_"), 5 * count)};
    for (int i = 1; i < count; ++i)
        list << manager()->buildFileDataFrame(QByteArray("PD1,1"), i + 1 == count ? 0 : i + 1);
    return list;
}

}

class TestMakePageCutStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headReplySetsThePass_data();
    void headReplySetsThePass();
    void bladeCodeDecides_data();
    void bladeCodeDecides();
    void unrecognisedBladePromptButtons_data();
    void unrecognisedBladePromptButtons();
    void toolTypeReplySetsThePressure_data();
    void toolTypeReplySetsThePressure();
    void pressureOutOfRangeSendsNothing_data();
    void pressureOutOfRangeSendsNothing();
    void pressureReplySendsTheFirstFrame();
    void drainedPassesCloseTheFile();
    void onePassFrameKeepsTheFileOpen();

    void paperAnswer_data();
    void paperAnswer();
    void readyAnnouncesTheFirstPass_data();
    void readyAnnouncesTheFirstPass();
    void paperSwitch_data();
    void paperSwitch();
    void reconnectWhileCuttingSendsTheNextFrame();

    void passProgress_data();
    void passProgress();
    void progressWithoutAJobIsIgnored();
    void penEntryStaysWhilePensAreLeft();
    void matEndsAskTwiceForEjection();
    void ejectAnswerByStep_data();
    void ejectAnswerByStep();
    void faultStatuses_data();
    void faultStatuses();

private:
    MaterSetWidget* addCard(const STRUCT_BASE_PLATE_DATA& plate);

    T6Peer m_peer;
    QTranslator m_translator;
    std::unique_ptr<MakePageWindow> m_page;
    std::unique_ptr<QSignalSpy> m_toPage;
};

void TestMakePageCutStatus::initTestCase()
{
    linkMachine(m_translator, m_peer, kT6);
}

void TestMakePageCutStatus::init()
{
    useSeries(kT6);
    Common::Instance()->setGuideing(false);
    Common::Instance()->setMetric(false);
    freshPage(m_page, m_toPage);
    m_page->resize(800, 600);
    m_peer.clear();
}

void TestMakePageCutStatus::cleanup()
{
    m_toPage.reset();
    m_page.reset();
    manager()->clearFileSending();
    // Whatever the test sent reaches the machine before the next one starts.
    QVERIFY(settledWords(m_peer) != QStringList{noSentinel()});
}

MaterSetWidget* TestMakePageCutStatus::addCard(const STRUCT_BASE_PLATE_DATA& plate)
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPlateData(plate);
    card->initWin();
    m_page->m_materSetMap.insert(m_page->m_materSetMap.size() + 1, card);
    m_page->m_curIndex = 1;
    return card;
}

// --- tool set-up ----------------------------------------------------------------

void TestMakePageCutStatus::headReplySetsThePass_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("penPass");
    QTest::addColumn<bool>("penSettings");
    QTest::addColumn<bool>("skipCheck");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("pen: the last pen setting wins") << true << true << true << false
                                                    << QStringList{QStringLiteral("pressure:350")};
    QTest::newRow("pen without settings") << true << true << false << false
                                          << QStringList{QStringLiteral("pressure:100")};
    QTest::newRow("blade: the code is read") << true << false << false << false
                                             << QStringList{QStringLiteral("blade?")};
    QTest::newRow("blade after the prompt: plain tool") << true << false << false << true
                                                        << QStringList{QStringLiteral("type:0")};
    QTest::newRow("refused") << false << true << true << false << QStringList{};
}

void TestMakePageCutStatus::headReplySetsThePass()
{
    QFETCH(bool, success);
    QFETCH(bool, penPass);
    QFETCH(bool, penSettings);
    QFETCH(bool, skipCheck);
    QFETCH(QStringList, words);
    if (penPass)
        m_page->m_penFrameMap.insert(kBlack, frames(2));
    m_page->m_cutPathPltDataMap.insert(kBase, frames(2));
    m_page->m_cutTypeList = QStringList{kBase};
    if (penSettings)
        m_page->m_materInfo.supportPaintingBrushConfigList = {pen(300, 20), pen(400, -50)};
    m_page->m_bSkipBladeCheck = skipCheck;
    m_page->slot_setCuttingHeadSuccess(success);
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(m_page->m_bSkipBladeCheck, skipCheck && penPass);
}

void TestMakePageCutStatus::bladeCodeDecides_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QList<KNIFE_INFO> >("knives");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("shown");   // "prompt", "wrong" or ""
    const QList<KNIFE_INFO> none;
    const QList<KNIFE_INFO> fine{{QStringLiteral("FP1"), QStringLiteral("k1")}};
    QTest::newRow("no blade") << QString() << fine << QStringList{QStringLiteral("ready")} << "prompt";
    QTest::newRow("not the chosen tool") << "R1" << fine << QStringList{QStringLiteral("ready")} << "wrong";
    QTest::newRow("the chosen tool") << "FP1" << fine << QStringList{QStringLiteral("type:0")} << "";
    QTest::newRow("rotary for a base cut") << "R1" << none << QStringList{QStringLiteral("type:1")} << "";
    QTest::newRow("knife blade, deep cut head") << "KB1" << none << QStringList{QStringLiteral("type:2")} << "";
    QTest::newRow("scoring wheel for a base cut") << "S1" << none << QStringList{QStringLiteral("ready")}
                                                  << "wrong";
    QTest::newRow("a code no blade has") << QString(300, QLatin1Char('F')) << none
                                         << QStringList{QStringLiteral("ready")} << "wrong";
}

void TestMakePageCutStatus::bladeCodeDecides()
{
    QFETCH(QString, tag);
    QFETCH(QList<KNIFE_INFO>, knives);
    QFETCH(QStringList, words);
    QFETCH(QString, shown);
    m_page->m_cutPathPltDataMap.insert(kBase, frames(2));
    m_page->m_cutTypeList = QStringList{kBase};
    m_page->m_knifeSelectList = knives;
    LogCapture log;
    m_page->slot_checkCuttingHead(tag);
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
    QCOMPARE(settledWords(m_peer), words);
    MakeWarningWidgetT6* prompt = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QCOMPARE(prompt != nullptr, shown == QLatin1String("prompt"));
    QCOMPARE(!m_page->m_pWrongBladeWidget.isNull(), shown == QLatin1String("wrong"));
    QCOMPARE(m_page->m_bSkipBladeCheck, shown == QLatin1String("prompt"));
    if (prompt) {
        QCOMPARE(prompt->titleLabel()->text(), QStringLiteral("Blade unrecognized"));
        QCOMPARE(prompt->firstButton()->text(), QStringLiteral("Reposition the blade"));
        QCOMPARE(prompt->secondButton()->text(), QStringLiteral("Press [Start] to continue"));
        QCOMPARE(prompt->contentFrame()->width(), 620);
    }
}

void TestMakePageCutStatus::unrecognisedBladePromptButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("skip");
    QTest::newRow("reposition") << "first" << false;
    QTest::newRow("press start") << "second" << true;
    QTest::newRow("close") << "close" << false;
}

void TestMakePageCutStatus::unrecognisedBladePromptButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, skip);
    m_page->m_cutPathPltDataMap.insert(kBase, frames(2));
    m_page->slot_checkCuttingHead(QString());
    auto* prompt = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QVERIFY(prompt);
    QPushButton* b = button == QLatin1String("first") ? prompt->firstButton()
        : button == QLatin1String("second")           ? prompt->secondButton()
                                                      : prompt->closeButton();
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(m_page->m_bSkipBladeCheck, skip);
    QTRY_VERIFY(!m_page->m_pTipDialog1);
}

void TestMakePageCutStatus::toolTypeReplySetsThePressure_data()
{
    QTest::addColumn<QList<KNIFE_INFO> >("knives");
    QTest::addColumn<QString>("word");
    QTest::newRow("the knife's setting") << QList<KNIFE_INFO>{{QStringLiteral("FP1"), QStringLiteral("k-fine")}}
                                         << "pressure:620";
    QTest::newRow("no setting of that knife") << QList<KNIFE_INFO>{{QStringLiteral("FP1"), QStringLiteral("other")}}
                                              << "pressure:200";
    QTest::newRow("no tool chosen") << QList<KNIFE_INFO>{} << "pressure:200";
}

void TestMakePageCutStatus::toolTypeReplySetsThePressure()
{
    QFETCH(QList<KNIFE_INFO>, knives);
    QFETCH(QString, word);
    m_page->m_cutPathPltDataMap.insert(kBase, frames(2));
    m_page->m_materInfo.supportKnifeConfigList = {knife(QString(), 1, 1), knife(QStringLiteral("k-fine"), 600, 20)};
    m_page->m_knifeSelectList = knives;
    m_page->slot_setCuttingToolTypeSuccess(false);
    QCOMPARE(settledWords(m_peer), QStringList{});
    m_peer.clear();
    m_page->slot_setCuttingToolTypeSuccess(true);
    QCOMPARE(settledWords(m_peer), QStringList{word});
    QCOMPARE(CutReportContext::toJson().value(QStringLiteral("pressure")).toInt(),
             word.section(QLatin1Char(':'), 1).toInt() == 200 ? 650 : 620);
}

void TestMakePageCutStatus::pressureOutOfRangeSendsNothing_data()
{
    QTest::addColumn<int>("pressure");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("word");   // empty: nothing reaches the machine
    QTest::newRow("within the material's bounds") << 700 << 20 << 650 << 1000 << "pressure:720";
    QTest::newRow("70000, more than two bytes") << 70000 << 0 << 0 << 0 << QString();
    QTest::newRow("-1") << 0 << -1 << 0 << 0 << QString();
    QTest::newRow("INT_MAX + 10") << std::numeric_limits<int>::max() << 10 << 0 << 0 << QString();
    QTest::newRow("above the material's max") << 900 << 200 << 650 << 1000 << QString();
}

void TestMakePageCutStatus::pressureOutOfRangeSendsNothing()
{
    QFETCH(int, pressure);
    QFETCH(int, offset);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, word);
    m_page->show();
    m_page->m_cutPathPltDataMap.insert(kBase, frames(2));
    MATER_KNIFECONFIG_INFO setting = knife(QStringLiteral("k-fine"), pressure, offset);
    setting.minCutPressure = min;
    setting.maxCutPressure = max;
    m_page->m_materInfo.supportKnifeConfigList = {setting};
    m_page->m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("k-fine")}};
    m_page->slot_setCuttingToolTypeSuccess(true);
    QCOMPARE(settledWords(m_peer), word.isEmpty() ? QStringList{} : QStringList{word});
    auto* warning = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QCOMPARE(warning != nullptr, word.isEmpty());
    if (warning) {
        QVERIFY(warning->contentLabel()->text().startsWith(QStringLiteral("The tool's pressure of ")));
        QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
    }
}

void TestMakePageCutStatus::pressureReplySendsTheFirstFrame()
{
    // Pens first: three frames of black, one of red.
    const QList<QByteArray> black = frames(3);
    m_page->m_penFrameMap.insert(kBlack, black);
    m_page->m_penFrameMap.insert(kRed, frames(1));
    m_page->m_bSendingData = true;
    m_page->slot_setCuttingToolPressureSuccess(true);
    QVERIFY(m_peer.waitForFrames(1));
    QCOMPARE(makeSteps(*m_toPage), QList<int>{3});
    QCOMPARE(m_page->m_makeStep, 3);
    QCOMPARE(m_page->m_curToolKey, kBlack);
    QVERIFY(m_page->m_pCuttingMask && !m_page->m_pCuttingMask->isHidden());
    for (int i = 0; i < 3; ++i)
        m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(m_peer.waitForFrames(3));
    QVERIFY(!m_peer.waitForFrames(4, 300));
    QCOMPARE(m_peer.frames().size(), 3);
    QVERIFY(!m_page->m_penFrameMap.contains(kBlack));
    QVERIFY(m_page->m_penFrameMap.contains(kRed));
    QVERIFY(!manager()->adapterT6()->isFileSending());
}

void TestMakePageCutStatus::drainedPassesCloseTheFile()
{
    m_page->m_cutPathPltDataMap.insert(kBase, frames(2));
    m_page->m_cutPathPltDataMap.insert(kEmboss, frames(2));
    m_page->m_cutTypeList = QStringList{kBase, kEmboss};
    m_page->m_bSendingData = true;
    m_page->slot_setCuttingToolPressureSuccess(true);
    QVERIFY(m_peer.waitForFrames(1));
    QVERIFY(manager()->adapterT6()->isFileSending());
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(m_peer.waitForFrames(2));
    QCOMPARE(m_page->m_cutTypeList, QStringList{kEmboss});
    QVERIFY(!m_page->m_cutPathPltDataMap.contains(kBase));
    QVERIFY(!manager()->adapterT6()->isFileSending());
    m_page->slot_sendCuttingDataSuccess(true);
    QVERIFY(!m_peer.waitForFrames(3, 300));
}

void TestMakePageCutStatus::onePassFrameKeepsTheFileOpen()
{
    m_page->m_cutPathPltDataMap.insert(kBase, frames(1));
    m_page->m_cutTypeList = QStringList{kBase};
    m_page->m_bSendingData = true;
    m_page->slot_setCuttingToolPressureSuccess(true);
    QVERIFY(m_peer.waitForFrames(1));
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
    QVERIFY(manager()->adapterT6()->isFileSending());
}

// --- paper ----------------------------------------------------------------------

void TestMakePageCutStatus::paperAnswer_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("content");
    QTest::newRow("fed") << true << false << QStringList{QStringLiteral("ready")} << 2 << QString();
    QTest::newRow("too short, cm") << false << false << QStringList{QStringLiteral("eject")} << 1
                                   << "1.Please press the [Load/Unload] button to unload the mat\n"
                                      "2.Replace with the 20.00*28.48cm mat";
    QTest::newRow("too short, inch") << false << true << QStringList{QStringLiteral("eject")} << 1
                                     << "1.Please press the [Load/Unload] button to unload the mat\n"
                                        "2.Replace with the 7.88*11.21Inch mat";
}

void TestMakePageCutStatus::paperAnswer()
{
    QFETCH(bool, success);
    QFETCH(bool, inch);
    QFETCH(QStringList, words);
    QFETCH(int, step);
    QFETCH(QString, content);
    Common::Instance()->setMetric(inch);
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 22, 30.48);
    plate.marginRect1 = QRectF(1, 1, 1, 1);
    addCard(plate);
    QSignalSpy checking(m_page.get(), &MakePageWindow::sig_materialChecking);
    m_page->slot_readyPaperSuccess(success);
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(m_page->m_makeStep, step);
    QCOMPARE(checking.count(), success ? 1 : 0);
    auto* warning = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QCOMPARE(warning != nullptr, !content.isEmpty());
    if (warning) {
        QCOMPARE(warning->titleLabel()->text(), QStringLiteral("Cutting mat length unmathces"));
        QCOMPARE(warning->contentLabel()->text(), content);
        QCOMPARE(warning->contentFrame()->width(), 480);
        QTest::mouseClick(warning->firstButton(), Qt::LeftButton);
        QTRY_VERIFY(!m_page->m_pTipDialog1);
    }
    Common::Instance()->setMetric(false);
}

void TestMakePageCutStatus::readyAnnouncesTheFirstPass_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QVariantList>("tool");
    QTest::newRow("foil in the middle") << "mid" << QVariantList{1, kRed, QStringLiteral("FoilTransferMid"), "Gold"};
    QTest::newRow("thick foil") << "big" << QVariantList{1, kRed, QStringLiteral("FoilTransferBig"), "Gold"};
    QTest::newRow("pen") << "pen" << QVariantList{0, kBlack, QStringLiteral("_ct_hb"), QString()};
    QTest::newRow("blade") << "blade" << QVariantList{1, QString(), kEmboss, QString()};
}

void TestMakePageCutStatus::readyAnnouncesTheFirstPass()
{
    QFETCH(QString, pass);
    QFETCH(QVariantList, tool);
    m_page->m_foilColorNameMap.insert(kRed, QStringLiteral("Gold"));
    if (pass == QLatin1String("mid"))
        m_page->m_foilMidFrameMap.insert(kRed, frames(1));
    if (pass == QLatin1String("mid") || pass == QLatin1String("big"))
        m_page->m_foilBigFrameMap.insert(kRed, frames(1));
    m_page->m_penFrameMap.insert(kBlack, frames(1));
    if (pass == QLatin1String("blade"))
        m_page->m_penFrameMap.clear();
    m_page->m_cutPathPltDataMap.insert(kEmboss, frames(1));
    m_page->m_cutTypeList = QStringList{kEmboss};
    QSignalSpy switched(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->slot_requestReadyCutSuccess(false);
    QCOMPARE(switched.count(), 0);
    m_page->slot_requestReadyCutSuccess(true);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first(), tool);
    QCOMPARE(settledWords(m_peer), QStringList{});   // the machine waits for its start key
}

void TestMakePageCutStatus::paperSwitch_data()
{
    QTest::addColumn<QString>("call");   // "switch" or "reconnect"
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("stepAfter");
    QTest::addColumn<bool>("sending");
    QTest::newRow("no paper, material chosen") << "switch" << false << 1 << QStringList{"feed:123"} << 1 << false;
    QTest::newRow("paper left over") << "switch" << true << 2 << QStringList{"ejectNow"} << 2 << false;
    QTest::newRow("no paper, nothing due") << "switch" << false << 0 << QStringList{} << 0 << false;
    QTest::newRow("reconnect, not cutting, was loading") << "reconnect" << false << 2 << QStringList{"switch?"}
                                                         << 2 << false;
    QTest::newRow("reconnect, not cutting, was cutting") << "reconnect" << false << 3 << QStringList{"switch?"}
                                                         << 8 << true;
}

void TestMakePageCutStatus::paperSwitch()
{
    QFETCH(QString, call);
    QFETCH(bool, value);
    QFETCH(int, step);
    QFETCH(QStringList, words);
    QFETCH(int, stepAfter);
    QFETCH(bool, sending);
    m_page->m_cutLengthMm = 123.9f;
    m_page->m_makeStep = step;
    m_page->m_bSendingData = !sending;
    if (call == QLatin1String("switch"))
        m_page->slot_feedPaperSwitchStatus(value);
    else
        m_page->slot_continueCutWhenReconnect(value);
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(m_page->m_makeStep, stepAfter);
    if (call == QLatin1String("reconnect"))
        QCOMPARE(m_page->m_bSendingData, sending);
}

void TestMakePageCutStatus::reconnectWhileCuttingSendsTheNextFrame()
{
    m_page->m_penFrameMap.insert(kBlack, frames(3));
    m_page->m_curToolKey = kBlack;
    m_page->m_bSendingData = true;
    LogCapture log;
    m_page->slot_continueCutWhenReconnect(true);
    QVERIFY(m_peer.waitForFrames(1));
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));
    QCOMPARE(m_page->m_makeStep, 3);
    QVERIFY(m_page->m_bWaiting);
    QVERIFY(!m_page->m_pMaterSetFrame->isEnabled());
    QCOMPARE(m_page->m_penFrameMap.value(kBlack).size(), 2);
}

// --- progress and status -----------------------------------------------------------

void TestMakePageCutStatus::passProgress_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<QList<int> >("reports");   // kPassEnd: the pass ends (status 1)
    QTest::addColumn<QList<int> >("shown");
    QTest::newRow("one pass") << 1 << QList<int>{40, 100, kPassEnd} << QList<int>{40, 99, 100};
    QTest::newRow("two passes") << 2 << QList<int>{50, 100, kPassEnd, 30} << QList<int>{25, 49, 50, 65};
    QTest::newRow("reports out of range") << 1 << QList<int>{-20, 250} << QList<int>{0, 99};
}

void TestMakePageCutStatus::passProgress()
{
    QFETCH(int, passes);
    QFETCH(QList<int>, reports);
    QFETCH(QList<int>, shown);
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->m_totalRate = 100 * passes;
    if (passes == 2)
        m_page->m_cutPathPltDataMap.insert(kBase, frames(1));
    m_page->m_cutTypeList = QStringList{kBase};
    QSignalSpy rate(m_page.get(), &MakePageWindow::sig_updateCutCurrRate);
    for (int report : reports) {
        if (report == kPassEnd)
            m_page->slot_cuttingStatus(1, 0);
        else
            m_page->slot_updateCutCurrRateT6(report, false);
    }
    QList<int> values;
    for (const QList<QVariant>& args : rate)
        values << args.first().toInt();
    QCOMPARE(values, shown);
    if (passes == 1 && reports.contains(kPassEnd)) {
        QCOMPARE(m_page->m_totalRate, 0);
        QCOMPARE(m_page->m_doneRate, 0);
        QCOMPARE(m_page->m_curToolRate, 0);
    }
}

void TestMakePageCutStatus::progressWithoutAJobIsIgnored()
{
    QSignalSpy rate(m_page.get(), &MakePageWindow::sig_updateCutCurrRate);
    m_page->slot_updateCutCurrRateT6(40, false);
    QCOMPARE(rate.count(), 0);
    QCOMPARE(m_page->m_doneRate, 0);
}

void TestMakePageCutStatus::penEntryStaysWhilePensAreLeft()
{
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->m_totalRate = 300;
    m_page->m_penFrameMap.insert(kRed, frames(1));
    m_page->m_knifeSelectList = {{QString(), QStringLiteral("cut_pen")}, {QStringLiteral("FP1"), QStringLiteral("k")}};
    QSignalSpy switched(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->slot_cuttingStatus(1, 0);
    QCOMPARE(m_page->m_knifeSelectList.size(), 2);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().at(2).toString(), QStringLiteral("_ct_hb"));
    QCOMPARE(m_page->m_curToolKey, kRed);
    QCOMPARE(settledWords(m_peer), QStringList{QStringLiteral("ready")});
    // The status that ends the last pen colour takes the pen entry away.
    m_page->m_penFrameMap.clear();
    m_page->m_cutPathPltDataMap.insert(kBase, frames(1));
    m_page->m_cutTypeList = QStringList{kBase};
    m_page->slot_cuttingStatus(1, 0);
    QCOMPARE(m_page->m_knifeSelectList.size(), 1);
    QCOMPARE(switched.last().at(2).toString(), kBase);
}

void TestMakePageCutStatus::matEndsAskTwiceForEjection()
{
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->m_totalRate = 100;
    QSignalSpy all(m_page.get(), &MakePageWindow::sig_cutAllFinish);
    m_page->slot_cuttingStatus(1, 0);
    QCOMPARE(settledWords(m_peer), (QStringList{QStringLiteral("eject"), QStringLiteral("eject")}));
    QCOMPARE(sent(*m_toPage, QStringLiteral("onCutFinish")), QStringList{QString()});
    QCOMPARE(m_page->m_makeStep, 6);
    QVERIFY(!m_page->m_bAllCut);
    QCOMPARE(all.count(), 0);

    m_peer.clear();
    m_page->m_curIndex = 2;
    m_page->m_totalRate = 100;
    m_page->slot_cuttingStatus(1, 0);
    QCOMPARE(settledWords(m_peer), (QStringList{QStringLiteral("eject"), QStringLiteral("eject")}));
    QCOMPARE(m_page->m_makeStep, 7);
    QVERIFY(m_page->m_bAllCut);
    QCOMPARE(all.count(), 1);
    QVERIFY(all.first().first().value<QImage>().isNull());
    QCOMPARE(sent(*m_toPage, QStringLiteral("onCutFinish")).size(), 1);
    QVERIFY(m_page->m_pNextPb->isHidden());
}

void TestMakePageCutStatus::ejectAnswerByStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("unload");
    QTest::addColumn<bool>("feeds");
    QTest::addColumn<bool>("waitingAfter");
    QTest::addColumn<int>("current");
    QTest::newRow("reset") << 0 << QStringList{} << false << true << 3;
    QTest::newRow("material") << 1 << QStringList{"2"} << true << true << 3;
    QTest::newRow("paper loaded") << 2 << QStringList{"2"} << true << true << 3;
    QTest::newRow("cutting") << 3 << QStringList{"2"} << true << false << 3;
    QTest::newRow("blade-only start") << 5 << QStringList{"2"} << true << false << 3;
    QTest::newRow("re-cut") << 8 << QStringList{"2"} << true << true << 3;
    // Cards 1, 2, 3 with 1 and 3 cut, the current 3: past 1 to 2.
    QTest::newRow("mat done") << 6 << QStringList{} << false << false << 2;
    QTest::newRow("all done") << 7 << QStringList{} << false << true << 3;
}

void TestMakePageCutStatus::ejectAnswerByStep()
{
    QFETCH(int, step);
    QFETCH(QStringList, unload);
    QFETCH(bool, feeds);
    QFETCH(bool, waitingAfter);
    QFETCH(int, current);
    for (int i = 0; i < 3; ++i)
        addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    m_page->m_materSetMap.value(1)->setCutting(true);
    m_page->m_materSetMap.value(3)->setCutting(true);
    m_page->m_curIndex = 3;
    m_page->m_makeStep = step;
    m_page->m_bWaiting = true;
    m_page->m_cutLengthMm = 304.8f;
    QSignalSpy select(m_page.get(), &MakePageWindow::sig_selectChange);
    m_page->slot_requestPaperEjectionSuccess();
    QCOMPARE(sent(*m_toPage, QStringLiteral("onMakeUnload")), unload);
    QCOMPARE(settledWords(m_peer), feeds ? QStringList{QStringLiteral("feed:304")} : QStringList{});
    QCOMPARE(m_page->m_bWaiting, waitingAfter);
    QCOMPARE(m_page->m_curIndex, current);
    QCOMPARE(select.count(), step == 6 ? 1 : 0);
    if (step == 6) {
        QVERIFY(m_page->m_materSetMap.value(2)->isCurrent());
        QVERIFY(!m_page->m_materSetMap.value(3)->isCurrent());
    }
}

void TestMakePageCutStatus::faultStatuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("stepAfter");
    const QString blocked = QStringLiteral("1. Please press the [Load/Unload] to remove the cutting mat\n"
                                           "2. Please restart the machine\n"
                                           "If the abnormality persists, please contact customer service.");
    QTest::newRow("marks not found") << 2 << 0 << true << QStringList{"eject"}
                                     << "1. Please press [Load/Unload] to remove the cutting mat\n2. Print again\n"
                                        "If the anomaly persists, please contact customer service."
                                     << 1;
    QTest::newRow("marks not found, page hidden") << 2 << 0 << false << QStringList{} << QString() << 4;
    QTest::newRow("Y axis fault") << 4 << 2 << true << QStringList{"eject"}
                                  << "1. Please press the [Load/Unload] to remove the cutting mat\n"
                                     "2. Please clear the material outlet\n"
                                     "If the abnormality persists, please contact customer service."
                                  << 1;
    for (int code : {0, 1, 3, 4, 5, 6})
        QTest::newRow(qPrintable(QStringLiteral("fault %1").arg(code)))
            << 4 << code << true << QStringList{"eject"} << blocked << 1;
    QTest::newRow("fault, page hidden") << 4 << 1 << false << QStringList{} << QString() << 4;
    QTest::newRow("cancelled") << 3 << 0 << true << QStringList{"feed:304"} << QString() << 0;
    QTest::newRow("paper too short") << 5 << 0 << true << QStringList{"feed:304"} << QString() << 4;
    QTest::newRow("unknown status") << 9 << 0 << true << QStringList{} << QString() << 4;
}

void TestMakePageCutStatus::faultStatuses()
{
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(bool, visible);
    QFETCH(QStringList, words);
    QFETCH(QString, content);
    QFETCH(int, stepAfter);
    addCard(PageTest::mat(QStringLiteral("General"), 30.48, 30.48));
    if (visible)
        m_page->show();
    m_page->m_makeStep = 4;
    m_page->m_bWaiting = true;
    m_page->m_bSendingData = true;
    m_page->m_cutLengthMm = 304.8f;
    QSignalSpy machineError(manager(), &Kalvo::DeviceManager::sig_transportMachineError);
    m_page->slot_cuttingStatus(status, code);
    QCOMPARE(settledWords(m_peer), words);
    QCOMPARE(m_page->m_makeStep, stepAfter);
    QCOMPARE(machineError.count(), status == 4 ? 1 : 0);
    if (status == 3 || status == 4)
        QVERIFY(!m_page->m_bSendingData);
    if (status == 2 || status == 3)
        QVERIFY(!m_page->m_bWaiting);
    auto* warning = qobject_cast<MakeWarningWidgetT6*>(m_page->m_pTipDialog1.data());
    QCOMPARE(warning != nullptr, !content.isEmpty());
    if (warning) {
        QCOMPARE(warning->contentLabel()->text(), content);
        QCOMPARE(warning->contentFrame()->width(), 480);
        QCOMPARE(warning->contentFrame()->minimumHeight(), status == 2 ? 198 : 266);
    }
    if (status == 3)
        QCOMPARE(sent(*m_toPage, QStringLiteral("onMakeUnload")), QStringList{QStringLiteral("2")});
    if (status != 1)
        QVERIFY(CutReportContext::toJson().contains(QStringLiteral("end_timestamp")));
}

FERROW_TEST_MAIN(TestMakePageCutStatus)
#include "tst_makepagecutrunt6.moc"
