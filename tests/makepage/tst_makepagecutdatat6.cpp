// T6 cut data: framed files as a T6 machine on a pseudo-terminal receives
// them, the pen and blade passes of a preparation, the mat's path texts in
// machine units, the first tool, the resume after a reconnect, the
// wrong-blade box and the Bezier path helper.
#include "cutdatatesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "logcapture.h"
#include "testmain.h"

#include "matersetwidget.h"
#include "plttools.h"
#include "svgcommon.h"

#include "cutreportcontext.h"
#include "klmessagebox.h"
#include "klwarningwidget.h"

#include <QJsonArray>
#include <QLabel>
#include <QMovie>
#include <QTranslator>
#include <cmath>
#include <memory>

using namespace CutTest;

namespace {

// The colour names double as keys of the page's pen maps. "#0000ff" sorts before "#ff0000", so in
// these tests the blue pass comes ahead of the red one whatever order the pens were listed in.
const QString kRed = QStringLiteral("#ff0000");
const QString kBlue = QStringLiteral("#0000ff");

// Counts the commands the peer has collected since it was last cleared whose first byte is 0xBB
// and third byte 0x61. Commands of one or two bytes are skipped, so the third byte is not read
// past the end.
int readyCutCommands(const T6Peer& peer)
{
    int count = 0;
    // The casts matter because at() returns a plain char: where char is signed, 0xBB reads as -69
    // and would not equal 187.
    for (const QByteArray& command : peer.commands())
        count += command.size() > 2 && quint8(command.at(0)) == 0xBB && quint8(command.at(2)) == 0x61 ? 1 : 0;
    return count;
}

// Gives the frame index list for a file of dataFrames data frames. It starts with 1 for the frame
// ahead of the data, counts on from 2, and puts 0 in place of the last data frame's number to mark
// the end. Two data frames give 1, 2, 0.
QList<int> expectedIndexes(int dataFrames)
{
    QList<int> indexes{1};
    int index = 1;
    for (int i = 0; i < dataFrames; ++i) {
        // After 255 the count goes back to 2, not to 0 or 1, because 0 marks the last frame and 1
        // the leading one. With 256 data frames the 254th carries 255, the 255th carries 2, and
        // the 256th would carry 3 but gets 0.
        index = index == 255 ? 2 : index + 1;
        indexes << (i + 1 == dataFrames ? 0 : index);
    }
    return indexes;
}

}

// One peer and one translator serve the whole run, while the page is built anew for each test.
// Process-wide settings such as the series and the guide flag outlive a page, so a test that
// changes one relies on init() to put it back.
class TestMakePageCutDataT6 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void framesCarryIndexesToTheMachine_data();
    void framesCarryIndexesToTheMachine();
    void preparedPassesReachTheMachine();
    void outlineMergesIntoTheBaseCut_data();
    void outlineMergesIntoTheBaseCut();
    void scanCommandLeadsTheFirstText_data();
    void scanCommandLeadsTheFirstText();
    void bladeSettingsAndGuideOverride_data();
    void bladeSettingsAndGuideOverride();
    void emptyToolQueueUsesDefaults();
    void otherFamilyChangesNothing();
    void conversionRefusedLeavesNoData();
    void aPathThatCannotBeConvertedHoldsTheWholeMatBack();

    void noCardKeepsThePathTexts();
    void penColoursInNameOrder();
    void midFoilIsAnnouncedFirst();
    void bladeTextsOfOneTypeAreJoined();
    void manyPathsKeepTheirOrder();
    void preparationWaitsForThePathTexts();
    void clearedPageDropsThePathTextsBeingMade();
    void outlineAndEngraveOnly();
    void disabledPathsGiveNothing();
    void paperModeShiftsToTheScanPoints_data();
    void paperModeShiftsToTheScanPoints();
    void typesOutsideTheOrderAnnounceNothing();
    void outlineIsWidenedByOneMillimetre();

    void resumeAfterReconnect_data();
    void resumeAfterReconnect();

    void wrongBladeBoxNamesTheTool_data();
    void wrongBladeBoxNamesTheTool();
    void wrongBladeBoxShowsOnce();
    void bezierSegmentsBecomeOnePath();

private:
    // The returned card belongs to the page and goes with it in cleanup(); callers must not delete
    // it.
    MaterSetWidget* addCard(const STRUCT_BASE_PLATE_DATA& plate,
                            const STRUCT_PAPER_DATA& paper = STRUCT_PAPER_DATA(), bool paperMode = false);
    // The page's tool paths as the material pick leaves them: pens under 0.
    void setToolPaths(const QList<PATH_INFO>& pens, const QList<PATH_INFO>& blades);

    // Opened once in initTestCase() and kept open for all tests; init() clears what it has
    // collected, so counts start from nothing in each test.
    T6Peer m_peer;
    // installTranslator() does not take ownership, so the translator has to live as long as the
    // test object.
    QTranslator m_translator;
    // Built in init() and destroyed in cleanup(), which leaves it null between tests.
    std::unique_ptr<MakePageWindow> m_page;
};

// A check that fails here makes Qt Test skip the test functions, since without a linked peer the
// exchanges could not run.
void TestMakePageCutDataT6::initTestCase()
{
    // Several tests compare with the English texts, such as "Fine-Point Blade", so the translation
    // must be loaded before a page makes its labels.
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    QVERIFY(m_peer.open());
    useSeries(kT6);
    QVERIFY(linkTo(m_peer.portPath()));
}

// Brings the shared state back to a T6 with no guide, no HID link, an empty report and an empty
// peer. The page is built last so that it starts out under these settings.
void TestMakePageCutDataT6::init()
{
    // Needed for each test because some switch the series, for example to a T7 or to a name
    // without a family.
    useSeries(kT6);
    Common::Instance()->setGuideing(false);
    LinkKind::setHid(false);
    CutReportContext::clear();
    m_peer.clear();
    m_page.reset(new MakePageWindow);
    // the cut run's own slots stay out of these exchanges
    m_page->connectDeviceSignals(false);
}

// The page goes first, while the settings it ran under still hold; the shared flags are put back
// afterwards.
void TestMakePageCutDataT6::cleanup()
{
    m_page.reset();
    LinkKind::setHid(false);
    Common::Instance()->setGuideing(false);
}

// Puts a material card on the page and makes it the current one. The paper mode and the mat are
// set before initWin(), the paper after it; keep that order when adding settings.
MaterSetWidget* TestMakePageCutDataT6::addCard(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper,
                                               bool paperMode)
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    card->initWin();
    card->setPaperData(paper);
    // The map key and the current index have to agree, because the conversion finds the mat
    // through m_curIndex. noCardKeepsThePathTexts() sets the index to -1 to get a page without a
    // card.
    m_page->m_materSetMap.insert(1, card);
    m_page->m_curIndex = 1;
    return card;
}

// Replaces both lists, so a test may call it again for a second conversion without the earlier
// paths remaining.
void TestMakePageCutDataT6::setToolPaths(const QList<PATH_INFO>& pens, const QList<PATH_INFO>& blades)
{
    m_page->m_toolPathMap.clear();
    // An empty list leaves its key out altogether rather than storing an empty entry.
    if (!pens.isEmpty())
        m_page->m_toolPathMap.insert(0, pens);
    if (!blades.isEmpty())
        m_page->m_toolPathMap.insert(1, blades);
}

// The rows sit on both sides of a chunk border. A chunk holds 200 characters, or 41 over HID, and
// the expected indexes include the frame that goes ahead of the data.
void TestMakePageCutDataT6::framesCarryIndexesToTheMachine_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("hid");
    QTest::addColumn<QList<int> >("indexes");
    QTest::newRow("short") << 5 << false << QList<int>{1, 0};
    QTest::newRow("one chunk exactly") << 200 << false << QList<int>{1, 0};
    // 201 characters are one full chunk and one character over, so two data frames follow the
    // leading one: 1, 2, 0.
    QTest::newRow("one byte over a chunk") << 201 << false << QList<int>{1, 2, 0};
    QTest::newRow("two chunks exactly") << 400 << false << QList<int>{1, 2, 0};
    QTest::newRow("HID chunks of 41") << 82 << true << QList<int>{1, 2, 0};
    // 83 is 41 + 41 + 1, so there are three data frames; 82 in the row before fills two exactly
    // and must not produce an empty third.
    QTest::newRow("HID one byte over") << 83 << true << QList<int>{1, 2, 3, 0};
    // 254 data frames: the last would carry 255
    QTest::newRow("last frame at 255") << 254 * 200 << false << expectedIndexes(254);
    // 256 data frames: 2..255, then 2 again, the last 0
    QTest::newRow("wraps after 255") << 256 * 41 << true << expectedIndexes(256);
}

// Sends the framed text through the pseudo-terminal and checks the received file from the peer's
// side: its body, frame indexes, name, size and checksums.
void TestMakePageCutDataT6::framesCarryIndexesToTheMachine()
{
    QFETCH(int, length);
    QFETCH(bool, hid);
    QFETCH(QList<int>, indexes);
    QString text;
    // The varying numbers make a lost, doubled or swapped chunk show up in the comparison. The
    // pairs repeat after 7000 entries, about 55000 characters, while the longest row has 50800.
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("PD%1,%2;").arg(i % 1000).arg(i % 7);
    // Cuts to the exact length even in the middle of a command, since the framing goes by length
    // and not by semicolons. A length of 5 gives "PD0,0".
    text.truncate(length);

    const QList<QByteArray> frames = cutdata::t6Frames(text, hid);
    QCOMPARE(frames.size(), indexes.size());
    // This call performs the exchange; the checks below read what the peer holds afterwards, so
    // they have to stay behind it.
    QCOMPARE(receivedT6File(m_peer, frames), text.toLatin1());
    QCOMPARE(fileIndexes(m_peer), indexes);
    QCOMPARE(m_peer.cutFileName(), QStringLiteral("Ferrow_CUT_FILE_"));
    // The size is converted because QCOMPARE wants the same type on both sides.
    QCOMPARE(int(m_peer.cutFileSize()), length);
    QCOMPARE(m_peer.badSums(), 0);
}

// Runs one preparation with two pen colours and one blade type, then sends each prepared file to
// the peer and compares it with the text converted directly.
void TestMakePageCutDataT6::preparedPassesReachTheMachine()
{
    // Red has two paths in its list and must arrive as one file with both texts joined in list
    // order; blue has one.
    const QString red = square(0, 0, 800) + square(1000, 0, 400);
    const QString blue = square(0, 2000, 600);
    const QString cut = square(100, 100, 900);
    m_page->m_penPathDataMap = {{kRed, {square(0, 0, 800), square(1000, 0, 400)}}, {kBlue, {blue}}};
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), cut}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
    MATER_PAINTBRUSHCONFIG_INFO pen;
    // Two passes, set in the last of two pen settings. The first keeps its defaults, so taking
    // that one instead would show in the pass count expected below.
    pen.penCount = 2;
    m_page->m_materInfo.supportPaintingBrushConfigList = {MATER_PAINTBRUSHCONFIG_INFO(), pen};
    m_page->m_materInfo.supportKnifeConfigList = {blade(QStringLiteral("k-base"), 2, 0.3f, 0.2f)};
    // The queue begins with the pen's entry and the blade's comes second. That k-base is current
    // afterwards shows the blade did not take the pen's entry.
    m_page->m_knifeSelectList = {{QStringLiteral("_ct_hb"), QStringLiteral("cut_pen")},
                                 {QStringLiteral("FP1"), QStringLiteral("k-base")}};
    // Progress left over from an earlier run; the preparation has to set both values back to 0.
    m_page->m_doneRate = 70;
    m_page->m_curToolRate = 30;

    m_page->ProcessingCuttingData();

    QCOMPARE(m_page->m_penFrameMap.keys(), (QStringList{kBlue, kRed}));
    QCOMPARE(m_page->m_cutPathPltDataMap.keys(), QStringList{QStringLiteral("_ct_jc")});
    // Each prepared file counts for 100 points: two pens and one blade give 300.
    QCOMPARE(m_page->m_totalRate, 300);
    QCOMPARE(m_page->m_doneRate, 0);
    QCOMPARE(m_page->m_curToolRate, 0);
    QCOMPARE(m_page->m_curKnifeCode, QStringLiteral("k-base"));
    QCOMPARE(m_page->m_knifeSelectList.size(), 2);   // the run takes from its own copy
    // pens: the last pen setting's passes, no blade settings
    QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_penFrameMap.value(kRed))),
             plt(red, 1, 0, 0, 2, false, 0, 0));
    QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_penFrameMap.value(kBlue))),
             plt(blue, 1, 0, 0, 2, false, 0, 0));
    // the blade: its setting, radius 20 for a point blade; no closing pen-up added
    QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_cutPathPltDataMap.value("_ct_jc"))),
             plt(cut, 1, 3, 20, 2, false, 0.3f, 0.2f));
}

void TestMakePageCutDataT6::outlineMergesIntoTheBaseCut_data()
{
    QTest::addColumn<bool>("withBaseCut");
    QTest::newRow("base cut and outline") << true;
    QTest::newRow("outline alone") << false;
}

// When a base cut is present, the print-then-cut outline is appended to its text and both go out
// as one file with one tool. Alone, the outline keeps its own file and type.
void TestMakePageCutDataT6::outlineMergesIntoTheBaseCut()
{
    QFETCH(bool, withBaseCut);
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.5);
    paper.markInsets = QRectF(1.5, 1.5, 1.5, 1.5);
    addCard(PageTest::mat(QStringLiteral("General"), 33, 33, QRectF(1.25, 1, 1.25, 1)), paper, true);
    // Machine units, 400 to the cm. The mark frame is 29.5 - 3 = 26.5 cm by 21 - 3 = 18 cm, so
    // 10600,7200. Its origin lies 1.5 cm down, so 600, and 33 - 2.5 - 21 + 1.5 = 11 cm across, so
    // 4400.
    const QString scan = QStringLiteral("ORG600,4400;TB25;10600,7200;CT1;");
    const QString base = square(0, 0, 800);
    const QString outline = square(2000, 0, 500);
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_pc"), outline}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_pc")};
    if (withBaseCut) {
        m_page->m_cutPathDataMap.insert(QStringLiteral("_ct_jc"), base);
        // The base cut leads the type list, as it does when both types are really present.
        m_page->m_cutTypeList.prepend(QStringLiteral("_ct_jc"));
    }
    // Two blades of the same type that differ in code, so the code left as current tells how many
    // entries were taken. Neither code has a knife setting, which is why one pass and zero angles
    // are expected.
    m_page->m_knifeSelectList = {{QStringLiteral("FP1"), QStringLiteral("first")},
                                 {QStringLiteral("FP1"), QStringLiteral("second")}};

    m_page->ProcessingCuttingData();

    if (withBaseCut) {
        // one file: the base cut and the outline, converted as a base cut; one tool taken
        QCOMPARE(m_page->m_cutPathPltDataMap.keys(), QStringList{QStringLiteral("_ct_jc")});
        QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_cutPathPltDataMap.value("_ct_jc"))),
                 scan + plt(base + outline, 1, 3, 20, 1, false, 0, 0));
        // A second tool taken for the merged outline would leave "second" here.
        QCOMPARE(m_page->m_curKnifeCode, QStringLiteral("first"));
        // The merge also changes the page's own data: the outline's type leaves the list and its
        // text leaves the map, so the run does not look for a second blade file.
        QCOMPARE(m_page->m_cutTypeList, QStringList{QStringLiteral("_ct_jc")});
        QVERIFY(!m_page->m_cutPathDataMap.contains(QStringLiteral("_ct_pc")));
        QCOMPARE(m_page->m_totalRate, 100);
    } else {
        QCOMPARE(m_page->m_cutPathPltDataMap.keys(), QStringList{QStringLiteral("_ct_pc")});
        // The outline alone is converted with the flag before the two angles set to true; merged
        // into the base cut it is false.
        QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_cutPathPltDataMap.value("_ct_pc"))),
                 scan + plt(outline, 1, 3, 20, 1, true, 0, 0));
        QCOMPARE(m_page->m_cutTypeList, QStringList{QStringLiteral("_ct_pc")});
    }
}

void TestMakePageCutDataT6::scanCommandLeadsTheFirstText_data()
{
    QTest::addColumn<bool>("withPens");
    QTest::newRow("pens first") << true;
    QTest::newRow("blades only") << false;
}

// In paper mode the scan command has to lead the first file of the run and no other. That is the
// first pen file if there are pens, otherwise the first blade file.
void TestMakePageCutDataT6::scanCommandLeadsTheFirstText()
{
    QFETCH(bool, withPens);
    // mat 33 cm with 1.25 cm borders; paper 21 x 29.5 cm with 1.5 cm mark insets
    STRUCT_BASE_PLATE_DATA mat = PageTest::mat(QStringLiteral("General"), 33, 33, QRectF(1.25, 1, 1.25, 1));
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.5);
    paper.markInsets = QRectF(1.5, 1.5, 1.5, 1.5);
    addCard(mat, paper, true);
    const QString scan = QStringLiteral("ORG600,4400;TB25;10600,7200;CT1;");
    if (withPens)
        m_page->m_penPathDataMap = {{kRed, {square(0, 0, 300)}}, {kBlue, {square(0, 500, 300)}}};
    // The base cut and the outline merge into one file, so the blade text is looked up under the
    // base cut's type.
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), square(0, 0, 900)},
                                {QStringLiteral("_ct_pc"), square(0, 0, 1000)}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc"), QStringLiteral("_ct_pc")};

    m_page->ProcessingCuttingData();

    const QString cut = QString::fromLatin1(receivedT6File(m_peer, m_page->m_cutPathPltDataMap.value("_ct_jc")));
    if (withPens) {
        // Blue is the first pen file by name order, though red is written first above; red and the
        // blade must therefore start with the plain "IN;".
        const QString first = QString::fromLatin1(receivedT6File(m_peer, m_page->m_penFrameMap.value(kBlue)));
        const QString second = QString::fromLatin1(receivedT6File(m_peer, m_page->m_penFrameMap.value(kRed)));
        QVERIFY(first.startsWith(scan + QStringLiteral("IN;")));
        QVERIFY(second.startsWith(QStringLiteral("IN;")));
        QVERIFY(cut.startsWith(QStringLiteral("IN;")));
    } else {
        QVERIFY(cut.startsWith(scan + QStringLiteral("IN;")));
    }
    // the corners of the mark frame, reported once, with no measured marks
    const QJsonObject report = CutReportContext::toJson();
    QCOMPARE(report.value(QStringLiteral("scan_result")).toArray(), QJsonArray());
    // The four corners follow from the scan command: 600 + 10600 = 11200 along y and 4400 - 7200 =
    // -2800 along x. The entries are JSON texts inside the array, not objects, so the key order
    // and spacing count too.
    QCOMPARE(report.value(QStringLiteral("scan_info")).toArray(),
             (QJsonArray{QStringLiteral("{\"x\":4400,\"y\":600}"), QStringLiteral("{\"x\":4400,\"y\":11200}"),
                         QStringLiteral("{\"x\":-2800,\"y\":11200}"), QStringLiteral("{\"x\":-2800,\"y\":600}")}));
}

// The columns give what the converted text must carry, not what the setting holds; they differ
// where the tool's type or the guide overrides the setting.
void TestMakePageCutDataT6::bladeSettingsAndGuideOverride_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("guide");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("radius");
    QTest::addColumn<float>("sharp");
    // the setting: sharp angle 0.1, radius 35
    QTest::newRow("fine point blade") << "FP1" << false << 3 << 20 << 0.1f;
    // In the guide this blade's sharp angle becomes 0.6 in place of the setting's 0.1. The next
    // row shows that the deep point blade keeps 0.1 there.
    QTest::newRow("fine point blade in a guide") << "FP1" << true << 3 << 20 << 0.6f;
    QTest::newRow("deep point blade in a guide") << "DP1" << true << 3 << 20 << 0.1f;
    // The fixed radius of 20 belongs to the point blades. Other kinds take the setting's 35, as
    // does the unknown tool below.
    QTest::newRow("rotary blade keeps its radius") << "R1" << false << 4 << 35 << 0.1f;
    QTest::newRow("unknown tool, plain kind") << "X9" << false << 0 << 35 << 0.1f;
}

void TestMakePageCutDataT6::bladeSettingsAndGuideOverride()
{
    QFETCH(QString, tool);
    QFETCH(bool, guide);
    QFETCH(int, kind);
    QFETCH(int, radius);
    QFETCH(float, sharp);
    // The guide flag is read during the preparation, so it has to be set before it; it is
    // process-wide and init() resets it.
    Common::Instance()->setGuideing(guide);
    const QString text = square(0, 0, 800) + square(1200, 0, 800);
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), text}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
    // The matching setting stands second and has two passes against three in the first, so
    // choosing by position instead of by code would change the text.
    m_page->m_materInfo.supportKnifeConfigList = {blade(QStringLiteral("other"), 3),
                                                  blade(QStringLiteral("k"), 2, 0.1f, 0.4f, 35.0)};
    m_page->m_knifeSelectList = {{tool, QStringLiteral("k")}};

    m_page->ProcessingCuttingData();

    const QString expected = plt(text, 1, kind, radius, 2, false, sharp, 0.4f);
    QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_cutPathPltDataMap.value("_ct_jc"))), expected);
}

// With no tool queued and no pen setting, both files are made with one pass and zeros for kind,
// radius and angles, and the current blade code stays as it was.
void TestMakePageCutDataT6::emptyToolQueueUsesDefaults()
{
    const QString text = square(0, 0, 800);
    m_page->m_penPathDataMap = {{kRed, {text}}};
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_yw"), text}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_yw")};
    // The name is empty, as is the missing tool's. The three passes and 0.5 angles would show in
    // the blade text if the two were matched.
    m_page->m_materInfo.supportKnifeConfigList = {blade(QString(), 3, 0.5f, 0.5f)};
    m_page->m_curKnifeCode = QStringLiteral("from before");

    m_page->ProcessingCuttingData();

    QCOMPARE(m_page->m_curKnifeCode, QStringLiteral("from before"));
    QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_penFrameMap.value(kRed))),
             plt(text, 1, 0, 0, 1, false, 0, 0));
    // a knife setting without a name is no match for the missing tool
    QCOMPARE(QString::fromLatin1(receivedT6File(m_peer, m_page->m_cutPathPltDataMap.value("_ct_yw"))),
             plt(text, 1, 0, 0, 1, false, 0, 0));
}

// For a series outside the known families the preparation returns with the page's frames and
// progress as they were.
void TestMakePageCutDataT6::otherFamilyChangesNothing()
{
    useSeries(QStringLiteral("No family series"));
    m_page->m_penPathDataMap = {{kRed, {square(0, 0, 800)}}};
    // A marker entry: it would be gone if the maps were cleared before the family is looked at.
    m_page->m_penFrameMap = {{QStringLiteral("old"), {QByteArray("frame")}}};
    m_page->m_totalRate = 700;
    m_page->ProcessingCuttingData();
    QCOMPARE(m_page->m_penFrameMap.keys(), QStringList{QStringLiteral("old")});
    QCOMPARE(m_page->m_totalRate, 700);
}

void TestMakePageCutDataT6::conversionRefusedLeavesNoData()
{
    // coordinates beyond what the library takes: no file at all, marked failed
    m_page->m_penPathDataMap = {{kRed, {square(0, 0, 800)}}};
    // The second point lies at 9e12 along x, far outside what the conversion accepts. The pen path
    // above is a plain square, so an empty pen map can only come from the refusal of this one.
    m_page->m_cutPathDataMap = {{QStringLiteral("_ct_jc"), QStringLiteral("M0,0;L9e12,0;L9e12,5")}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
    m_page->ProcessingCuttingData();
    QVERIFY(m_page->m_bCutDataFailed);
    QVERIFY(m_page->m_penFrameMap.isEmpty());
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
    // The total goes back to 0 as well, so no progress is counted for files that do not exist.
    QCOMPARE(m_page->m_totalRate, 0);
}

// One path of the mat the T6 texts cannot take (a print-then-cut outline
// beyond what the widening takes): no other path of the mat is kept either,
// the user is told, and the start that follows sends nothing and offers the
// material again.
void TestMakePageCutDataT6::aPathThatCannotBeConvertedHoldsTheWholeMatBack()
{
    // Three paths go in, a pen square, a base cut and an outline, and the outline alone cannot be
    // converted.
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    QPainterPath good;
    good.moveTo(kU, kU);
    good.lineTo(2 * kU, kU);
    const QPainterPath beyond = rectPath(0, 0, 1e20, 1e20);
    // Makes sure the path really holds the huge size; had it been dropped on the way in, the rest
    // of the test would prove nothing.
    QCOMPARE(beyond.boundingRect().width(), 1e20);
    setToolPaths({toolPath(rectPath(40, 40, 50, 50), QStringLiteral("_ct_hb"), Qt::red)},
                 {toolPath(good, QStringLiteral("_ct_jc")), toolPath(beyond, QStringLiteral("_ct_pc"))});
    m_page->ProcessT6CutData();
    // The conversion runs in the background and its result is taken in through the event loop,
    // which QTRY_VERIFY keeps turning while it waits.
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QVERIFY(m_page->m_cutPathDataMap.isEmpty());
    QVERIFY(m_page->m_penPathDataMap.isEmpty());
    QVERIFY(m_page->m_cutTypeList.isEmpty());
    // isHidden() is asked because the page itself is not shown: isVisible() is false for a child
    // of a window that is not on screen, even when show() was called on it.
    QVERIFY(m_page->cutDataWarning() && !m_page->cutDataWarning()->isHidden());
    const auto* warning = qobject_cast<KLWarningWidget*>(m_page->cutDataWarning());
    QVERIFY(warning);
    QCOMPARE(warning->contentLabel()->text(), MakePageWindow::tr("cut_CutDataRefused"));
    // A missing translation makes tr() return the key itself, and the comparison above would then
    // pass with the raw key on both sides. This check catches that.
    QVERIFY(!warning->contentLabel()->text().startsWith(QLatin1String("cut_")));

    bool ready = false;
    // The preparation is still accepted after a refused conversion and calls back when it ends;
    // the failure is told by the flag and the empty maps, not by a missing callback.
    QVERIFY(m_page->prepareCutData([&ready] { ready = true; }));
    QTRY_VERIFY(ready);
    QVERIFY(m_page->m_bCutDataFailed);
    QVERIFY(m_page->m_penFrameMap.isEmpty());
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
    QSignalSpy reset(m_page.get(), &MakePageWindow::sig_initCut);
    // Stands for a start the user has already pressed. onCutDataReady() then has to end the
    // waiting and emit the reset once instead of sending.
    m_page->m_bWaiting = true;
    m_page->onCutDataReady();
    QCOMPARE(reset.count(), 1);
    QVERIFY(!m_page->isWaiting());
}

void TestMakePageCutDataT6::noCardKeepsThePathTexts()
{
    // Without a current card there is no mat to measure the paths against, so the conversion
    // leaves the old texts and type list alone and announces no tool.
    m_page->m_curIndex = -1;
    m_page->m_penPathDataMap = {{kRed, {QStringLiteral("old")}}};
    m_page->m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
    // The new path is blue and the old text red, so a conversion that went ahead would leave a
    // visible trace in the map or in the signal.
    setToolPaths({toolPath(rectPath(0, 0, 50, 50), QStringLiteral("_ct_hb"), Qt::blue)}, {});
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_penPathDataMap.value(kRed), QStringList{QStringLiteral("old")});
    QCOMPARE(m_page->m_cutTypeList, QStringList{QStringLiteral("_ct_jc")});
    QCOMPARE(tool.count(), 0);
}

void TestMakePageCutDataT6::penColoursInNameOrder()
{
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    PATH_INFO red = toolPath(rectPath(40, 40, 50, 50), QStringLiteral("_ct_hb"), Qt::red);
    PATH_INFO blue = toolPath(rectPath(140, 40, 50, 50), QStringLiteral("_ct_hb"), Qt::blue);
    // Blue alone carries a goods entry, so the reported cut content shows that the preview belongs
    // to the blue pass.
    blue.elementData.goodsInfo = {GoodsInfo{QStringLiteral("shape-7"), 3}};
    setToolPaths({red, blue}, {});
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_penPathDataMap.keys(), (QStringList{kBlue, kRed}));
    QCOMPARE(tool.count(), 1);
    // The arguments are the tool group, the colour, the type and the colour's name. The group is 0
    // for pens and 1 for foil and blades, like the keys in setToolPaths(). Blue comes first
    // although red was listed first.
    QCOMPARE(tool.first(), (QVariantList{0, kBlue, QStringLiteral("_ct_hb"), QString()}));
    QCOMPARE(m_page->m_curToolType, QStringLiteral("_ct_hb"));
    // The first pass's highlighted preview reports what it cuts, once.
    for (QFuture<void>& job : m_page->m_cutImageJobs)
        job.waitForFinished();
    // The report is filled by the preview jobs on other threads, so reading it before they have
    // finished would be a race. Kind 3 of the goods entry comes out as the Chinese word for shape.
    QCOMPARE(CutReportContext::toJson().value(QStringLiteral("cut_content")).toArray(),
             QJsonArray{QStringLiteral("{\"id\":\"shape-7\",\"type\":\"形状\"}")});
    QVERIFY(!m_page->m_bReportCutContent);
}

// A pen, a fine foil, a middle foil and a base cut are all on the mat, and the middle foil must be
// the one announced.
void TestMakePageCutDataT6::midFoilIsAnnouncedFirst()
{
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    PATH_INFO fine = toolPath(rectPath(40, 40, 50, 50), QStringLiteral("_ct_vav"), Qt::green);
    // Mind the style codes: "FM" leads to the foilMin map and "FN" to the foilMid map, not the
    // other way round as the letters might suggest.
    fine.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FM"));
    PATH_INFO middle = toolPath(rectPath(140, 40, 50, 50), QStringLiteral("_ct_vav"), QColor("#ffd700"));
    middle.elementData.attributes.insert(QStringLiteral("ft-style"), QStringLiteral("FN"));
    // Passed on as the last argument of the tool signal; the pens and blades elsewhere have no
    // such attribute and send an empty string.
    middle.elementData.attributes.insert(QStringLiteral("color-name"), QStringLiteral("Gold"));
    setToolPaths({toolPath(rectPath(40, 140, 50, 50), QStringLiteral("_ct_hb"), Qt::black)},
                 {fine, middle, toolPath(rectPath(40, 240, 50, 50), QStringLiteral("_ct_jc"))});
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_foilMinPathDataMap.keys(), QStringList{QStringLiteral("#00ff00")});
    QCOMPARE(m_page->m_foilMidPathDataMap.keys(), QStringList{QStringLiteral("#ffd700")});
    QCOMPARE(tool.count(), 1);
    QCOMPARE(tool.first(),
             (QVariantList{1, QStringLiteral("#ffd700"), QStringLiteral("FoilTransferMid"), QStringLiteral("Gold")}));
}

// Both lines are 1 cm long and start at or below the border corner. Taking off the 1 cm border and
// scaling by 400 turns the first into 0,0 to 400,0 and the second into 0,400 to 0,800.
void TestMakePageCutDataT6::bladeTextsOfOneTypeAreJoined()
{
    // mat borders 1 cm: the border corner is the machine's (0, 0)
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    QPainterPath first;
    first.moveTo(kU, kU);
    first.lineTo(2 * kU, kU);
    QPainterPath second;
    second.moveTo(kU, 2 * kU);
    second.lineTo(kU, 3 * kU);
    setToolPaths({}, {toolPath(first, QStringLiteral("_ct_jc")), toolPath(second, QStringLiteral("_ct_jc"))});
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    // The texts are joined with no separator, so "L400,0" is followed directly by "M0,400".
    QCOMPARE(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc")),
             QStringLiteral("M0,0;L400,0M0,400;L0,800"));
    QCOMPARE(m_page->m_cutTypeList, QStringList{QStringLiteral("_ct_jc")});
}

void TestMakePageCutDataT6::manyPathsKeepTheirOrder()
{
    // More paths than one share of the converting threads' work: the joined
    // text is each path's own text, in the paths' order.
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    QList<PATH_INFO> paths;
    for (int i = 0; i < 300; ++i) {
        // The starts lie on a grid of 25 columns and 12 rows and the curve depends on i, so the
        // texts differ from path to path and a swap in the joined text would be noticed.
        QPainterPath path;
        path.moveTo(kU + (i % 25) * kU, kU + (i / 25) * kU);
        path.lineTo(kU + (i % 25) * kU + (i % 7) * kU / 4, kU + (i / 25) * kU + kU / 2);
        path.cubicTo(2 * kU, 2 * kU, 3 * kU, kU + i * kU / 300, 2 * kU, 3 * kU);
        paths.append(toolPath(path, QStringLiteral("_ct_jc")));
    }
    QString expected;
    // The expected text comes from converting the paths one at a time, where no order can go
    // wrong. Each conversion replaces the text of the one before, so the value read is that single
    // path's.
    for (const PATH_INFO& path : qAsConst(paths)) {
        setToolPaths({}, {path});
        m_page->ProcessT6CutData();
        QTRY_VERIFY(!m_page->isPreparingCutData());
        expected += m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc"));
    }
    setToolPaths({}, paths);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc")), expected);
}

void TestMakePageCutDataT6::clearedPageDropsThePathTextsBeingMade()
{
    // The page is cleared while the texts are made: neither they nor the
    // preparation that waited for them come back into the cleared page.
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    QPainterPath line;
    line.moveTo(kU, kU);
    line.lineTo(2 * kU, kU);
    setToolPaths({}, {toolPath(line, QStringLiteral("_ct_jc"))});
    m_page->ProcessT6CutData();
    // The callback holds a reference to this local, so it must stay in scope until the pool and
    // the event loop have been drained below.
    bool ready = false;
    QVERIFY(m_page->prepareCutData([&ready] { ready = true; }));
    m_page->clearData();
    // Clearing ends the waiting state at once, even if the job on the pool is still running.
    QVERIFY(!m_page->isPreparingCutData());
    // The pool's job ends and its end is delivered.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    // waitForDone() sees the job end, but its result arrives as an event in this thread. Several
    // rounds are made because handling one event may post another.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QVERIFY(!ready);
    QVERIFY(m_page->m_cutPathDataMap.isEmpty());
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
}

void TestMakePageCutDataT6::preparationWaitsForThePathTexts()
{
    // The texts are made on the pool; a preparation asked for meanwhile
    // cuts them, not the page's texts from before.
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    QPainterPath line;
    line.moveTo(kU, kU);
    line.lineTo(2 * kU, kU);
    setToolPaths({}, {toolPath(line, QStringLiteral("_ct_jc"))});
    m_page->ProcessT6CutData();
    // This holds as soon as the call returns: no events have been handled yet, so the result
    // cannot have been taken in even if the job is already done.
    QVERIFY(m_page->isPreparingCutData());
    bool ready = false;
    QVERIFY(m_page->prepareCutData([&ready] { ready = true; }));
    // The refused call must not disturb the first one, whose callback still has to arrive below.
    QVERIFY(!m_page->prepareCutData());   // one waits already
    QTRY_VERIFY(ready);
    QVERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_cutTypeList, QStringList{QStringLiteral("_ct_jc")});
    QCOMPARE(m_page->m_cutPathPltDataMap.keys(), QStringList{QStringLiteral("_ct_jc")});
    // The blade file could only be made from the new texts, as this page had none before.
    QVERIFY(!m_page->m_cutPathPltDataMap.value(QStringLiteral("_ct_jc")).isEmpty());
}

void TestMakePageCutDataT6::outlineAndEngraveOnly()
{
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    setToolPaths({}, {toolPath(rectPath(140, 40, 50, 50), QStringLiteral("_ct_dk")),
                      toolPath(rectPath(40, 40, 50, 50), QStringLiteral("_ct_pc"))});
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    // The engraving path was listed first, but the type list follows a fixed order in which the
    // outline comes ahead of it. The first type of that list is the one announced.
    QCOMPARE(m_page->m_cutTypeList, (QStringList{QStringLiteral("_ct_pc"), QStringLiteral("_ct_dk")}));
    QCOMPARE(tool.count(), 1);
    QCOMPARE(tool.first(), (QVariantList{1, QString(), QStringLiteral("_ct_pc"), QString()}));
}

void TestMakePageCutDataT6::disabledPathsGiveNothing()
{
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    PATH_INFO pen = toolPath(rectPath(40, 40, 50, 50), QStringLiteral("_ct_hb"), Qt::red);
    PATH_INFO cut = toolPath(rectPath(140, 40, 50, 50), QStringLiteral("_ct_jc"));
    // Both kinds are switched off, so the mat yields no texts, no types and no tool signal.
    pen.isVisible = cut.isVisible = false;
    setToolPaths({pen}, {cut});
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QVERIFY(m_page->m_penPathDataMap.isEmpty());
    QVERIFY(m_page->m_cutPathDataMap.isEmpty());
    QVERIFY(m_page->m_cutTypeList.isEmpty());
    QCOMPARE(tool.count(), 0);
}

void TestMakePageCutDataT6::paperModeShiftsToTheScanPoints_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("paperMode");
    // The shift in page units, 28.35 to the cm and cut to whole numbers. The 10.785 cm across is
    // the mat's 33 less both borders and the paper's 21, plus the inset of 1.285.
    QTest::addColumn<QPointF>("shift");
    // mat 33 cm, borders 1.25 cm; paper 21 cm wide, right and top mark insets
    // 1.285 cm: trunc(10.785 x 28.35) = 305, trunc(1.285 x 28.35) = 36
    QTest::newRow("paper on a T6") << kT6 << true << QPointF(305, -36);
    QTest::newRow("mat on a T6") << kT6 << false << QPointF(0, 0);
    // Paper mode on another family gets no shift, so both the series and the mode have to match.
    QTest::newRow("paper elsewhere") << kT7 << true << QPointF(0, 0);
}

void TestMakePageCutDataT6::paperModeShiftsToTheScanPoints()
{
    QFETCH(QString, series);
    QFETCH(bool, paperMode);
    QFETCH(QPointF, shift);
    useSeries(series);
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.7);
    paper.markInsets = QRectF(1.285, 1.285, 1.285, 1.285);
    const STRUCT_BASE_PLATE_DATA mat = PageTest::mat(QStringLiteral("General"), 33, 33, QRectF(1.25, 1.25, 1.25, 1.25));
    addCard(mat, paper, paperMode);
    // a line of one cm from the border corner, less the shift: (0, 0) to (400, 0)
    const QPointF start = QPointF(1.25 * kU, 1.25 * kU) - shift;
    // Because the line starts at the border corner less the shift, the text begins at M0,0 only if
    // the conversion adds exactly that shift. A wrong sign or a missing shift moves both points.
    QPainterPath line;
    line.moveTo(start);
    line.lineTo(start + QPointF(kU, 0));
    setToolPaths({}, {toolPath(line, QStringLiteral("_ct_jc"))});
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QCOMPARE(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc")), QStringLiteral("M0,0;L400,0"));
    // The path texts are made for the other series too, but the cut type list is filled for a T6
    // and stays empty otherwise.
    QCOMPARE(m_page->m_cutTypeList.isEmpty(), series != kT6);
}

// A type can have a text and still not be in the cutting order. The text is kept in the map, but
// with no entry in the type list there is nothing to announce.
void TestMakePageCutDataT6::typesOutsideTheOrderAnnounceNothing()
{
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    setToolPaths({}, {toolPath(rectPath(40, 40, 50, 50), QStringLiteral("_ct_kh"))});
    QSignalSpy tool(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    QVERIFY(m_page->m_cutPathDataMap.contains(QStringLiteral("_ct_kh")));
    QVERIFY(m_page->m_cutTypeList.isEmpty());
    QCOMPARE(tool.count(), 0);
    // and a preparation of it makes no blade file
    m_page->ProcessingCuttingData();
    // The blade files are made from the type list, not from the keys of the text map, so this text
    // is left out.
    QVERIFY(m_page->m_cutPathPltDataMap.isEmpty());
}

// At 400 units to the cm, 1 mm is 40 units. Added on both sides, it takes the 800 unit square to
// 800 + 2 x 40 = 880, while the base cut of the same size stays at 800.
void TestMakePageCutDataT6::outlineIsWidenedByOneMillimetre()
{
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    // 2 cm square at the border corner: 800 machine units; 1 mm more all round
    setToolPaths({}, {toolPath(rectPath(kU, kU, 2 * kU, 2 * kU), QStringLiteral("_ct_pc")),
                      toolPath(rectPath(kU, 4 * kU, 2 * kU, 2 * kU), QStringLiteral("_ct_jc"))});
    m_page->ProcessT6CutData();
    QTRY_VERIFY(!m_page->isPreparingCutData());
    // Parses a path text back and takes the third and fourth bounds of its first path as width and
    // height. A text without paths gives QSize(), which is -1 by -1 and fails both checks.
    const auto sizeOf = [](const QString& text) {
        const std::vector<CNCPath> paths = PLTTools::getPath(text.toStdString(), false);
        return paths.empty() ? QSize() : QSize(paths.front().bounds[2], paths.front().bounds[3]);
    };
    const QSize outline = sizeOf(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_pc")));
    const QSize cut = sizeOf(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc")));
    QCOMPARE(cut, QSize(800, 800));
    // The widened outline may be off by 3 units, or 0.075 mm, in either direction; the plain cut
    // above has to match exactly.
    QVERIFY2(qAbs(outline.width() - 880) <= 3 && qAbs(outline.height() - 880) <= 3,
             qPrintable(QStringLiteral("%1 x %2").arg(outline.width()).arg(outline.height())));
}

// The expected 160 is the 100 done plus the 100 - 40 = 60 points the interrupted pass still
// lacked. Rows that leave the run alone stay at 100.
void TestMakePageCutDataT6::resumeAfterReconnect_data()
{
    QTest::addColumn<bool>("underWay");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("sending");
    QTest::addColumn<QStringList>("cutTypes");
    QTest::addColumn<int>("machineRate");
    QTest::addColumn<int>("readyCuts");
    QTest::addColumn<QVariantList>("tool");      // empty: no tool announced
    QTest::addColumn<int>("doneRate");
    QTest::addColumn<QString>("keyAfter");
    const QStringList jc{QStringLiteral("_ct_jc")};
    // 300 points in all, 100 done, the pass at 40
    QTest::newRow("no job under way") << false << kRed << false << jc << 0 << 0 << QVariantList() << 100 << kRed;
    // While frames are still being sent the resume leaves the run alone: same key, same progress
    // and no command to the machine.
    QTest::newRow("pen frames in flight") << true << kRed << true << jc << 0 << 0 << QVariantList() << 100 << kRed;
    // Red was the current pass, yet the run takes up blue, the first key of the pen map.
    QTest::newRow("pen pass restarts")
        << true << kRed << false << jc << 0 << 1 << QVariantList{0, kBlue, QStringLiteral("_ct_hb"), QString()}
        << 160 << kBlue;
    QTest::newRow("blade pass restarts")
        << true << QStringLiteral("_ct_jc") << false << jc << 0 << 1
        << QVariantList{1, QString(), QStringLiteral("_ct_jc"), QString()} << 160 << QStringLiteral("_ct_jc");
    // The progress still moves on, but with no cut type there is no tool to announce and the
    // machine is not asked to get ready.
    QTest::newRow("blade frames, no cut type to name")
        << true << QStringLiteral("_ct_jc") << false << QStringList() << 0 << 0 << QVariantList() << 160
        << QStringLiteral("_ct_jc");
    // the machine finished the pass: the run goes on with the next one
    QTest::newRow("pass finished across the drop")
        << true << QStringLiteral("_ct_yw") << false << jc << 100 << 1
        << QVariantList{0, kBlue, QStringLiteral("_ct_hb"), QString()} << 160 << kBlue;
    // The current key has no frames in either map, so what counts is the machine's own rate: at 50
    // the pass is still running and nothing changes, while at 100 in the row before the run moves
    // on.
    QTest::newRow("pass not finished") << true << QStringLiteral("_ct_yw") << false << jc << 50 << 0
                                       << QVariantList() << 100 << QStringLiteral("_ct_yw");
}

void TestMakePageCutDataT6::resumeAfterReconnect()
{
    QFETCH(bool, underWay);
    QFETCH(QString, key);
    QFETCH(bool, sending);
    QFETCH(QStringList, cutTypes);
    QFETCH(int, machineRate);
    QFETCH(int, readyCuts);
    QFETCH(QVariantList, tool);
    QFETCH(int, doneRate);
    QFETCH(QString, keyAfter);
    addCard(PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1)));
    // Sets the page by hand to the moment of the reconnect, without running a cut; the waiting
    // flag stands for the job being under way.
    m_page->m_bWaiting = underWay;
    m_page->m_curToolKey = key;
    m_page->m_bSendingData = sending;
    m_page->m_cutTypeList = cutTypes;
    m_page->m_machineRate = machineRate;
    // The one-byte frames are mere fillers: what matters here is which keys the maps hold.
    m_page->m_penFrameMap = {{kBlue, {QByteArray("b")}}, {kRed, {QByteArray("r")}}};
    m_page->m_cutPathPltDataMap = {{QStringLiteral("_ct_jc"), {QByteArray("c")}}};
    m_page->m_totalRate = 300;
    m_page->m_doneRate = 100;
    m_page->m_curToolRate = 40;
    QSignalSpy switched(m_page.get(), &MakePageWindow::sig_switchTool);
    QSignalSpy rate(m_page.get(), &MakePageWindow::sig_updateCutCurrRate);
    m_peer.clear();

    LogCapture log;
    m_page->reSendDataT6();
    // The messages logged during the resume must not contain Chinese, Japanese or Korean
    // characters.
    QVERIFY2(log.linesWithCjk().isEmpty(), qPrintable(log.linesWithCjk().join(QLatin1Char('\n'))));

    QCOMPARE(switched.isEmpty() ? QVariantList() : switched.first(), tool);
    QCOMPARE(m_page->m_doneRate, doneRate);
    QCOMPARE(m_page->m_curToolKey, keyAfter);
    // 100 is the value set above, so an unchanged rate also means that no progress signal may have
    // been sent. Otherwise 160 of 300 is 53.3, sent as 53.
    if (doneRate != 100)
        QCOMPARE(rate.first(), (QVariantList{53, false}));   // 160 of 300
    else
        QCOMPARE(rate.count(), 0);
    // The command travels through the pseudo-terminal and arrives later, so the count is waited
    // for.
    if (readyCuts > 0)
        QTRY_COMPARE(readyCutCommands(m_peer), readyCuts);
    // Lets pending events run once more, so that a command too many, or one in the rows expecting
    // none, is counted by the check below.
    QTest::qWait(0);
    QCOMPARE(readyCutCommands(m_peer), readyCuts);
}

void TestMakePageCutDataT6::wrongBladeBoxNamesTheTool_data()
{
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("name");
    QTest::newRow("no tool") << QStringList() << "Fine-Point Blade";
    // Two tools are queued, and the box must name the first, which is the one to be put in next.
    QTest::newRow("wavy blade") << QStringList{"W1", "FP1"} << "Wavy Blade";
    QTest::newRow("scoring wheel") << QStringList{"S2"} << "Double Scoring Wheel";
    // A code without a known name falls back to the fine point blade, as does an empty queue.
    QTest::newRow("unknown tool") << QStringList{"Q7"} << "Fine-Point Blade";
}

void TestMakePageCutDataT6::wrongBladeBoxNamesTheTool()
{
    QFETCH(QStringList, tools);
    QFETCH(QString, name);
    for (const QString& tool : tools)
        m_page->m_knifeSelectList << KNIFE_INFO(tool, QStringLiteral("knife"));
    m_page->showWrongBladePlacement();
    auto* box = qobject_cast<Kalvo::KLMessageBox*>(m_page->m_pWrongBladeWidget.data());
    QVERIFY(box);
    QVERIFY(!box->isHidden());
    bool named = false;
    for (const QLabel* label : box->findChildren<QLabel*>())
        named = named || label->text().contains(name);
    QVERIFY(named);
    // The box looks at the head of the queue without taking it; the blade is still needed when the
    // run goes on.
    QCOMPARE(m_page->m_knifeSelectList.size(), tools.size());
    QTRY_COMPARE(readyCutCommands(m_peer), 1);
    box->close();
    // The widget goes away through the event loop after close(), so the page's pointer is waited
    // for rather than checked at once.
    QTRY_VERIFY(!m_page->m_pWrongBladeWidget);
}

void TestMakePageCutDataT6::wrongBladeBoxShowsOnce()
{
    m_page->showWrongBladePlacement();
    // A guarded pointer turns null when the widget is deleted, which the last checks use to see
    // that the box is really gone.
    QPointer<QWidget> box = m_page->m_pWrongBladeWidget;
    QVERIFY(box);
    m_page->showWrongBladePlacement();
    QCOMPARE(m_page->m_pWrongBladeWidget.data(), box.data());
    // Searching the page's children shows that the second call did not leave another box behind
    // the one the page points to.
    QCOMPARE(m_page->findChildren<Kalvo::KLMessageBox*>().size(), 1);
    // its animation is there to play
    QMovie* movie = nullptr;
    for (const QLabel* label : box->findChildren<QLabel*>())
        movie = label->movie() ? label->movie() : movie;
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    // A movie with a single frame would load and count as valid but show a still picture.
    QVERIFY(movie->frameCount() > 1);
    // each call asks the machine to get ready again
    QTRY_COMPARE(readyCutCommands(m_peer), 2);
    // the confirm button closes it and the page lets go of it
    emit qobject_cast<Kalvo::KLMessageBox*>(box.data())->sig_ok();
    QTRY_VERIFY(!box);
    QVERIFY(!m_page->m_pWrongBladeWidget);
}

// The helper joins the fitted segments into one path: one move to the first segment's start, then
// a cubic curve for each segment.
void TestMakePageCutDataT6::bezierSegmentsBecomeOnePath()
{
    QCOMPARE(MakePageWindow::pathFromBezierSegments({}).elementCount(), 0);
    const FitCurves::BezierCurve first{{0, 0}, {1, 2}, {3, 4}, {5, 6}};
    // The second segment's start is deliberately far from the end of the first. It must be
    // ignored, so 50,50 appears nowhere in the expected points and the curve goes on from 5,6.
    const FitCurves::BezierCurve second{{50, 50}, {7, 8}, {9, 10}, {11, 12}};
    const QPainterPath path = MakePageWindow::pathFromBezierSegments({first, second});
    // One move and two curves of three points each make seven elements; a second move would make
    // eight.
    QCOMPARE(path.elementCount(), 7);
    QVERIFY(path.elementAt(0).isMoveTo());
    const QList<QPointF> expected{{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(QPointF(path.elementAt(i)), expected.at(i));
    // A cubic takes three elements in a QPainterPath and its first is marked as the curve, so the
    // two curves begin at 1 and 4.
    QVERIFY(path.elementAt(1).isCurveTo() && path.elementAt(4).isCurveTo());
}

FERROW_TEST_MAIN(TestMakePageCutDataT6)
#include "tst_makepagecutdatat6.moc"
