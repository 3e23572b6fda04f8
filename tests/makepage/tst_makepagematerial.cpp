// The material pick against machines on pseudo-terminals: the mat's paths
// sorted per tool, print-then-cut outlines widened, path texts filed per pen
// colour, foil grade and cut type, the first tool announced, the cut size,
// and what each family is asked (mat check, paper out, paper sensor).
#include "cutdatatesthelpers.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "makepagewindow_cutdata_p.h"
#include "testmain.h"
#include "cutreportcontext.h"

#include "klmainframe.h"
#include "klwarningwidget.h"
#include "matersetwidget.h"
#include "sentmessages.h"

#include "klaccountmanager.h"
#include "klconfigmanager.h"

#include <QTimer>
#include <memory>

using namespace CutTest;

namespace {

// These are the lower-case hex forms of Qt::red, Qt::green and Qt::blue, because the page keys its
// pen and foil maps by colour text rather than by QColor.
const QString kRed = QStringLiteral("#ff0000");
const QString kGreen = QStringLiteral("#00ff00");
const QString kBlue = QStringLiteral("#0000ff");

// The box of every coordinate pair of a path text.
QRectF textBox(const QString& text)
{
    static const QRegularExpression pair(QStringLiteral("(-?[0-9.]+(?:e-?[0-9]+)?),(-?[0-9.]+(?:e-?[0-9]+)?)"));
    // The extents start inverted so that the first pair sets all four. If nothing matches, left
    // stays greater than right, and that is how the return line recognises empty text.
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    auto it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const double x = m.captured(1).toDouble();
        const double y = m.captured(2).toDouble();
        left = qMin(left, x);
        right = qMax(right, x);
        top = qMin(top, y);
        bottom = qMax(bottom, y);
    }
    return left <= right ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

// Keeps the two commands these tests count, the mat check (SSSSTART:) and paper out (SSSUPLOAD;),
// in order of arrival. Other traffic on the link is dropped, so callers can rely on last() and on
// the sequence.
QList<QByteArray> startCommands(const AsciiPeer& peer)
{
    QList<QByteArray> out;
    for (const QByteArray& command : peer.commands()) {
        if (command.startsWith("SSSSTART:") || command == "SSSUPLOAD;")
            out << command;
    }
    return out;
}

// T6 commands are binary, so they are compared as hex text. hexStart must be in upper case, and
// matching just the start lets a caller ignore the bytes that follow, as with "AA0039".
bool hasT6Command(const T6Peer& peer, const QByteArray& hexStart)
{
    for (const QByteArray& command : peer.commands()) {
        if (command.toHex().toUpper().startsWith(hexStart))
            return true;
    }
    return false;
}

// A 32 x 32 mat with a border of 1 on each side, which leaves the 30 x 30 area given as its size.
// In mat units of 28.35 per cm, that border is the 28.35 the position checks subtract.
STRUCT_BASE_PLATE_DATA generalMat()
{
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    plate.sizes = {PageTest::size(30, 30, QStringLiteral("short"))};
    plate.sizeName = QStringLiteral("short");
    plate.colour2 = QStringLiteral("#A6A6A6");
    return plate;
}

// The tests pass -1 for a material without an id and a positive number for one that has it. The id
// decides what a T7 is asked, while the name is the same for all of them.
MATER_INFO material(int id)
{
    MATER_INFO info;
    info.id = id;
    info.localizedName = QStringLiteral("Card stock");
    return info;
}

// A foil path has one cut type whatever its grade. The grade comes from the ft-style attribute,
// and color-name travels along to be announced with the tool.
PATH_INFO foil(const QPainterPath& path, const QString& style, const QColor& colour, const QString& name)
{
    PATH_INFO info = toolPath(path, QStringLiteral("_ct_vav"), colour);
    info.elementData.attributes.insert(QStringLiteral("ft-style"), style);
    info.elementData.attributes.insert(QStringLiteral("color-name"), name);
    return info;
}

}

class TestMakePageMaterial : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flattenIsOneOutline();
    void attachedFlattenAndPens();
    void hiddenElementsAndEmptyMat();
    void foilLandsUnderItsGrade();
    void firstTool_data();
    void firstTool();
    void onlyTypesOutsideTheOrderNameNoTool();
    void outlineWidening_data();
    void outlineWidening();
    void t6PaperIsPlacedAtTheScanPoints();
    void noMatLengthOnT8();
    void typedNoMatLengthReachesTheT8();
    void askedByFamilyAndMaterial_data();
    void askedByFamilyAndMaterial();
    void t6PaperSensorReadLater();
    void t6PaperSensorNotReadWhenTheFamilyChanged();
    void noMachineWarnsAndInitsTheCut();
    void noCardOnlyRecordsTheMaterial();
    void brokenOutlinesAreLeftOut();

private:
    void useT6();
    void useAscii(const QString& series);
    MaterSetWidget* addCard(const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, ELEMENT_INFO>& elements,
                            bool paperMode = false, const STRUCT_PAPER_DATA& paper = STRUCT_PAPER_DATA());

    // The pseudo-terminals stay open for the whole run, while the page is rebuilt for each test.
    // m_linked remembers which peer the device manager is connected to, so that the link is remade
    // just when a test needs another machine.
    T6Peer m_t6;
    AsciiPeer m_t7{AsciiPeer::T7};
    AsciiPeer m_t8{AsciiPeer::T8};
    QObject* m_linked = nullptr;
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePageMaterial::initTestCase()
{
    QVERIFY(m_t6.open());
    QVERIFY(m_t7.open());
    QVERIFY(m_t8.open());
}

// Runs before each test and leaves a T8 linked as the default. Tests for another family call
// useT6() or useAscii() again before they add a card.
void TestMakePageMaterial::init()
{
    Common::Instance()->setGuideing(false);
    useAscii(kT8);
    m_page.reset(new MakePageWindow);
    m_page->connectDeviceSignals(false);
    // A small delay lets the T6 tests see the pending timer right after the pick and still see it
    // fire well within their timeouts.
    m_page->setMachineRequestDelay(20);
}

// Runs even when a test stopped at a failed check, so a guide flag left set in the shared Common
// instance can't leak into the next test. Resetting the page also destroys the cards and pending
// timers it has as children.
void TestMakePageMaterial::cleanup()
{
    m_page.reset();
    Common::Instance()->setGuideing(false);
}

void TestMakePageMaterial::useT6()
{
    useSeries(kT6);
    if (m_linked != &m_t6) {
        // The old link is dropped first. If linking fails, m_linked becomes null, so the check
        // below reports it and the next call tries again instead of trusting a dead link.
        manager()->disconnectDevice();
        m_linked = linkTo(m_t6.portPath()) ? &m_t6 : nullptr;
    }
    QVERIFY(m_linked);
    m_t6.clear();
}

void TestMakePageMaterial::useAscii(const QString& series)
{
    // Any series other than T8 is served by the T7 peer.
    AsciiPeer* peer = series == kT8 ? &m_t8 : &m_t7;
    useSeries(series);
    if (m_linked != peer) {
        manager()->disconnectDevice();
        m_linked = linkTo(peer->portPath()) ? peer : nullptr;
    }
    // what an earlier case sent has arrived once a probe after it has
    manager()->checkedPlate(3, 3, QStringLiteral("General"));
    (void)QTest::qWaitFor([&] { return peer->commands().contains("SSSSTART:3,3;"); }, 5000);
    QVERIFY(m_linked);
    // The probe is itself a mat check, so without this clear startCommands() would count it as
    // something the test's own pick had sent.
    peer->clear();
}

// Puts a card with the given mat, paper and elements on the page as the current one. The page is
// its parent and owns it; the returned pointer is for tests that read or edit the card afterwards.
MaterSetWidget* TestMakePageMaterial::addCard(const STRUCT_BASE_PLATE_DATA& plate,
                                              const QMap<int, ELEMENT_INFO>& elements, bool paperMode,
                                              const STRUCT_PAPER_DATA& paper)
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    // The widgets are built from the plate data set above, and the size is chosen after that. A
    // plate without sizes keeps whatever initWin() chose.
    card->initWin();
    if (!plate.sizes.isEmpty())
        card->setPlateSize(plate.sizes.first());
    card->setPaperData(paper);
    card->setElementDatas(elements, false, false);
    // The key and m_curIndex must agree, because the pick works on the current card. A second call
    // in the same test replaces the entry at 1, so the next pick sees the new mat alone.
    m_page->m_materSetMap.insert(1, card);
    m_page->m_curIndex = 1;
    return card;
}

// Three squares of one flattened element must come out as a single path entry, although the third
// one touches neither of the others. Merge type 7 is also what marks the flattened group in the
// attached case below.
void TestMakePageMaterial::flattenIsOneOutline()
{
    const QList<PATH_INFO> parts{toolPath(rectPath(40, 40, 20, 20), "_ct_pc"), toolPath(rectPath(50, 50, 20, 20), "_ct_pc"),
                                 toolPath(rectPath(100, 40, 10, 10), "_ct_pc")};
    addCard(generalMat(), {{0, element(parts, 7)}});
    m_page->slot_materPbClicked(QString(), material(-1));

    // Key 1 holds blades and foils and key 0 holds pens, so with no pen on the mat key 0 must be
    // absent, not present with an empty list.
    QCOMPARE(m_page->m_toolPathMap.keys(), QList<int>{1});
    const QList<PATH_INFO> outlines = m_page->m_toolPathMap.value(1);
    QCOMPARE(outlines.size(), 1);
    QCOMPARE(outlines.first().cutType, QStringLiteral("_ct_pc"));
    QPainterPath united;
    for (const PATH_INFO& part : parts)
        united = united.united(part.path);
    // The united box runs from (40,40) to (110,70). The box alone can't tell a union from paths
    // strung together: (55,55) lies in both overlapping squares, and under the default odd-even
    // fill two separate outlines would cancel out there and leave a hole.
    QCOMPARE(outlines.first().path.boundingRect(), united.boundingRect());
    // the overlapping squares are one outline: the point between them is inside
    QVERIFY(outlines.first().path.contains(QPointF(55, 55)));
    QVERIFY(m_page->m_cutPathDataMap.contains(QStringLiteral("_ct_pc")));
    QCOMPARE(m_page->m_cutTypeList, QStringList{QStringLiteral("_ct_pc")});
}

// A flattened group may sit inside an attached element next to ordinary paths. Its children must
// still be merged into one outline, while the pen and the cut stay separate and go to their own
// tools.
void TestMakePageMaterial::attachedFlattenAndPens()
{
    PATH_INFO flattened;
    flattened.cutType = QStringLiteral("_ct_pc");
    flattened.elementData.type = cuttypes::kMergeType;
    flattened.elementData.mergeType = 7;
    flattened.childList = {toolPath(rectPath(40, 40, 10, 10), "_ct_pc"), toolPath(rectPath(60, 40, 10, 10), "_ct_pc")};
    const PATH_INFO pen = toolPath(rectPath(40, 80, 10, 10), "_ct_hb", Qt::green);
    const PATH_INFO cut = toolPath(rectPath(80, 80, 10, 10), "_ct_jc");
    ELEMENT_INFO attached = element({flattened, pen, cut}, 6);
    // The merged outline is a new path, so the test checks that it still carries the id of the
    // element it came from.
    attached.elementData.attributes.insert(QStringLiteral("id"), QStringLiteral("attached"));
    addCard(generalMat(), {{0, attached}});
    m_page->slot_materPbClicked(QString(), material(-1));

    QCOMPARE(m_page->m_toolPathMap.value(0).size(), 1);
    QCOMPARE(m_page->m_toolPathMap.value(0).first().cutType, QStringLiteral("_ct_hb"));
    const QList<PATH_INFO> others = m_page->m_toolPathMap.value(1);
    QCOMPARE(others.size(), 2);
    QCOMPARE(others.at(0).cutType, QStringLiteral("_ct_pc"));
    // The children span x 40 to 50 and 60 to 70, which makes one box 30 wide and 10 high.
    QCOMPARE(others.at(0).path.boundingRect(), QRectF(40, 40, 30, 10));
    QCOMPARE(others.at(0).elementData.attributes.value(QStringLiteral("id")), QStringLiteral("attached"));
    QCOMPARE(others.at(1).cutType, QStringLiteral("_ct_jc"));
    QCOMPARE(m_page->m_penPathDataMap.keys(), QStringList{kGreen});
    // The flattened path comes first in the element, yet _ct_jc leads here: the list follows the
    // cutting order, not the order on the mat.
    QCOMPARE(m_page->m_cutTypeList, (QStringList{QStringLiteral("_ct_jc"), QStringLiteral("_ct_pc")}));
}

// Hiding works at two levels. A hidden element is skipped altogether, while a hidden path in a
// visible element is still sorted by tool but gets no path text. That is why two paths are counted
// below and not three.
void TestMakePageMaterial::hiddenElementsAndEmptyMat()
{
    ELEMENT_INFO gone = element({toolPath(rectPath(40, 40, 10, 10), "_ct_jc")});
    gone.isVisible = false;
    ELEMENT_INFO half = element({toolPath(rectPath(40, 80, 10, 10), "_ct_jc"), toolPath(rectPath(80, 80, 10, 10), "_ct_yw")});
    half.pathList[1].isVisible = false;
    addCard(generalMat(), {{0, gone}, {1, half}});
    QSignalSpy tools(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->slot_materPbClicked(QString(), material(-1));
    QCOMPARE(m_page->m_toolPathMap.value(1).size(), 2);   // the hidden path is sorted, not filed
    QCOMPARE(m_page->m_cutPathDataMap.keys(), QStringList{QStringLiteral("_ct_jc")});
    QCOMPARE(tools.count(), 1);

    // an empty mat: nothing filed, no tool
    addCard(generalMat(), {});
    // The spy still holds the signal from the first pick. Clearing it makes the final count speak
    // for the empty mat alone, which must also wipe the maps that the first pick filled.
    tools.clear();
    m_page->slot_materPbClicked(QString(), material(-1));
    QVERIFY(m_page->m_toolPathMap.isEmpty());
    QVERIFY(m_page->m_cutPathDataMap.isEmpty());
    QVERIFY(m_page->m_penPathDataMap.isEmpty());
    QVERIFY(m_page->m_cutTypeList.isEmpty());
    QCOMPARE(tools.count(), 0);
}

// FN is filed as the middle grade and FM as the fine one; an empty style falls through to the
// thick one. Each map is keyed by colour, and the colour names share one map across the grades.
void TestMakePageMaterial::foilLandsUnderItsGrade()
{
    addCard(generalMat(), {{0, element({foil(rectPath(40, 40, 10, 10), "FN", Qt::red, "Gold"),
                                        foil(rectPath(60, 40, 10, 10), "FM", Qt::blue, "Silver"),
                                        foil(rectPath(80, 40, 10, 10), "", Qt::green, "Copper")})}});
    QSignalSpy tools(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->slot_materPbClicked(QString(), material(-1));
    QCOMPARE(m_page->m_foilMidPathDataMap.keys(), QStringList{kRed});
    QCOMPARE(m_page->m_foilMinPathDataMap.keys(), QStringList{kBlue});
    QCOMPARE(m_page->m_foilBigPathDataMap.keys(), QStringList{kGreen});
    QCOMPARE(m_page->m_foilColorNameMap.value(kRed), QStringLiteral("Gold"));
    QCOMPARE(m_page->m_foilColorNameMap.value(kGreen), QStringLiteral("Copper"));
    QVERIFY(m_page->m_cutPathDataMap.isEmpty());
    QCOMPARE(tools.count(), 1);
    // With all three grades present the middle one is announced first. The "thick foil" row in
    // firstTool_data() puts thick before fine, so together they fix the order as mid, big, min.
    QCOMPARE(tools.first(), (QVariantList{1, kRed, QStringLiteral("FoilTransferMid"), QStringLiteral("Gold")}));
    QCOMPARE(m_page->m_curToolType, QStringLiteral("FoilTransferMid"));
}

// The announced list holds tool number, colour, tool type and foil name. Pens are tool 0, blades
// and foils tool 1; a pen has no foil name, and a blade has neither colour nor name.
void TestMakePageMaterial::firstTool_data()
{
    QTest::addColumn<QList<PATH_INFO> >("paths");
    QTest::addColumn<QVariantList>("announced");
    QTest::addColumn<QString>("toolType");

    const PATH_INFO bigFoil = foil(rectPath(40, 40, 10, 10), "FB", Qt::red, "Rose");
    const PATH_INFO fineFoil = foil(rectPath(60, 40, 10, 10), "FM", Qt::blue, "Silver");
    const PATH_INFO greenPen = toolPath(rectPath(40, 60, 10, 10), "_ct_hb", Qt::green);
    const PATH_INFO bluePen = toolPath(rectPath(60, 60, 10, 10), "_ct_hb", Qt::blue);
    const PATH_INFO emboss = toolPath(rectPath(40, 80, 10, 10), "_ct_yw");
    const PATH_INFO cut = toolPath(rectPath(60, 80, 10, 10), "_ct_jc");
    // In each row the path that should win is not first in the list, so picking by position on the
    // mat would fail.
    QTest::newRow("thick foil before fine foil and pens")
        << QList<PATH_INFO>{greenPen, fineFoil, bigFoil}
        << QVariantList{1, kRed, QStringLiteral("FoilTransferBig"), QStringLiteral("Rose")}
        << QStringLiteral("FoilTransferBig");
    QTest::newRow("fine foil before pens") << QList<PATH_INFO>{greenPen, fineFoil}
                                           << QVariantList{1, kBlue, QStringLiteral("FoilTransferMin"),
                                                           QStringLiteral("Silver")}
                                           << QStringLiteral("FoilTransferMin");
    // Blue wins over green because "#0000ff" sorts before "#00ff00". The cut in the same row shows
    // that pens go before blades.
    QTest::newRow("pens by colour name") << QList<PATH_INFO>{greenPen, bluePen, cut}
                                         << QVariantList{0, kBlue, QStringLiteral("_ct_hb"), QString()}
                                         << QStringLiteral("_ct_hb");
    QTest::newRow("blades in cutting order") << QList<PATH_INFO>{emboss, cut}
                                             << QVariantList{1, QString(), QStringLiteral("_ct_jc"), QString()}
                                             << QStringLiteral("_ct_jc");
}

void TestMakePageMaterial::firstTool()
{
    QFETCH(QList<PATH_INFO>, paths);
    QFETCH(QVariantList, announced);
    QFETCH(QString, toolType);
    addCard(generalMat(), {{0, element(paths)}});
    QSignalSpy tools(m_page.get(), &MakePageWindow::sig_switchTool);
    QSignalSpy images(m_page.get(), &MakePageWindow::sig_updateCutImage);
    m_page->slot_materPbClicked(QString(), material(-1));
    QCOMPARE(tools.count(), 1);
    QCOMPARE(tools.first(), announced);
    QCOMPARE(m_page->m_curToolType, toolType);
    // its preview follows
    QVERIFY(images.wait(5000));
}

// The path texts and the tool list are filled separately. A type missing from the machine's order
// still gets its text, so code that reads m_cutTypeList must cope with an empty list beside a
// filled map.
void TestMakePageMaterial::onlyTypesOutsideTheOrderNameNoTool()
{
    // scoring is no T8 cut type: filed, but no tool to name
    addCard(generalMat(), {{0, element({toolPath(rectPath(40, 40, 10, 10), "_ct_kh")})}});
    QSignalSpy tools(m_page.get(), &MakePageWindow::sig_switchTool);
    m_page->slot_materPbClicked(QString(), material(-1));
    QVERIFY(m_page->m_cutPathDataMap.contains(QStringLiteral("_ct_kh")));
    QVERIFY(m_page->m_cutTypeList.isEmpty());
    QCOMPARE(tools.count(), 0);
}

void TestMakePageMaterial::outlineWidening_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("growth");   // mat units on each side
    QTest::addColumn<double>("scale");    // of the text
    // The text of way A stays in mat units and so has scale 1.0; that of way B is in plotter
    // units.
    const double s = cutdata::kPlotterScale;
    // One cm is 28.35 mat units, so 15 mm gives 1.5 x 28.35 = 42.525 on each side. Way B widens by
    // a fixed 1 mm, 2.835, and its rows set 15 mm and 2 cm to show that the setting has no effect
    // there.
    QTest::newRow("way A, millimetres") << kT7 << true << "mm" << 15 << 42.525 << 1.0;
    QTest::newRow("way A, centimetres") << kT7 << true << "cm" << 1 << 28.35 << 1.0;
    QTest::newRow("way B on T7 whatever the setting") << kT7 << false << "mm" << 15 << 2.835 << s;
    QTest::newRow("way B on T8 paper") << kT8 << true << "cm" << 2 << 2.835 << s;
}

void TestMakePageMaterial::outlineWidening()
{
    QFETCH(QString, series);
    QFETCH(bool, paperMode);
    QFETCH(QString, unit);
    QFETCH(int, value);
    QFETCH(double, growth);
    QFETCH(double, scale);
    useAscii(series);
    // The margin is stored per account and machine series, so the series must be in place before
    // these keys are read. Each row writes both unit and value, and nothing carries over from the
    // row before.
    const QString account = KLAccountManager::Instance()->getAccountId();
    const QString machineSeries = Common::Instance()->getCurrentDevice().series;
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginUnit(account, machineSeries, unit);
    Kalvo::KLConfigManager::instance()->setExternalOutlineMarginValue(account, machineSeries, value);

    STRUCT_BASE_PLATE_DATA plate = generalMat();
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.7);
    paper.paperSizes = {PageTest::size(21, 29.7, QStringLiteral("short"))};
    addCard(plate, {{0, element({toolPath(rectPath(100, 100, 200, 100), "_ct_pc")})}}, paperMode, paper);
    m_page->slot_materPbClicked(QString(), material(-1));

    const QRectF box = textBox(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_pc")));
    const double border = scale == 1.0 ? 0.0 : 28.35;   // way B starts at the mat's border
    // For 15 mm in way A the 200 x 100 rectangle becomes 285.05 x 185.05 with its left edge at
    // 57.475. In way B it is 205.67 wide and starts at 100 - 2.835 - 28.35 = 68.815, both times
    // the scale. The tolerance is half a mat unit and scales along.
    QVERIFY2(qAbs(box.width() - (200 + 2 * growth) * scale) < 0.5 * scale, qPrintable(QString::number(box.width())));
    QVERIFY2(qAbs(box.height() - (100 + 2 * growth) * scale) < 0.5 * scale, qPrintable(QString::number(box.height())));
    QVERIFY2(qAbs(box.left() - (100 - growth - border) * scale) < 0.5 * scale, qPrintable(QString::number(box.left())));
}

// Paper on a T6 is shifted to where the machine scans it, and the outline must move by the same
// amount. The 6.91 below is 28 - 21.59 + 0.5: mat area less paper width, plus the mark's left
// inset.
void TestMakePageMaterial::t6PaperIsPlacedAtTheScanPoints()
{
    useT6();
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 30, 30, QRectF(1, 1, 1, 1));
    plate.sizes = {PageTest::size(28, 28, QStringLiteral("short"))};
    STRUCT_PAPER_DATA paper = PageTest::paper(21.59, 27.94, QStringLiteral("Letter"));
    paper.markInsets = QRectF(0.5, 0.2, 0.5, 0.5);
    addCard(plate, {{0, element({toolPath(rectPath(100, 100, 50, 50), "_ct_jc")})}}, true, paper);
    m_page->slot_materPbClicked(QString(), material(-1));
    // e = 28; dx = trunc(6.91 x 28.35) = 195; dy = trunc(0.2 x 28.35) = 5
    const QRectF box = textBox(m_page->m_cutPathDataMap.value(QStringLiteral("_ct_jc")));
    const double s = cutdata::kPlotterScale;
    // The offsets are cut to whole mat units before scaling: 6.91 x 28.35 is about 195.9 and
    // counts as 195. Left is then 100 + 195 - 28.35 = 266.65 and top 100 - 5 - 28.35 = 66.65, both
    // times the scale.
    QVERIFY2(qAbs(box.left() - (100 + 195 - 28.35) * s) < 1, qPrintable(QString::number(box.left())));
    QVERIFY2(qAbs(box.top() - (100 - 5 - 28.35) * s) < 1, qPrintable(QString::number(box.top())));
    QCOMPARE(m_page->m_makeStep, 1);
    QCOMPARE(m_page->m_cutLengthMm, 300.0f);
}

// Without a mat the cut length is the length of the roll; with one it is the height of the mat's
// area. The same page does both in turn, so the roll's length must not survive into the second
// pick.
void TestMakePageMaterial::noMatLengthOnT8()
{
    STRUCT_BASE_PLATE_DATA roll = PageTest::mat(QStringLiteral("None"), 30, 100);
    roll.sizes = {PageTest::size(30, 40)};
    MaterSetWidget* card = addCard(roll, {{0, element({toolPath(rectPath(10, 10, 100, 50), "_ct_jc")})}});
    m_page->slot_materPbClicked(QString(), material(-1));
    // the roll's length as the card holds it, in plotter units
    const double length = card->getPlateData().plateHeight;
    QVERIFY(length > 0);
    QVERIFY2(qAbs(m_page->m_cutLength - length * 400.0) < 0.5, qPrintable(QString::number(m_page->m_cutLength)));
    QTRY_VERIFY(!startCommands(m_t8).isEmpty());
    QVERIFY(startCommands(m_t8).last().startsWith("SSSSTART:" + QByteArray::number(qRound(length * 400)) + ","));

    // a General mat: the height of its area in plotter units
    addCard(generalMat(), {{0, element({toolPath(rectPath(40, 40, 100, 50), "_ct_jc")})}});
    m_page->slot_materPbClicked(QString(), material(-1));
    // The area's height is 30 x 28.35 = 850.5 mat units. It is scaled, rounded to two decimals and
    // narrowed to float, in the same steps as the value it is compared with.
    QCOMPARE(m_page->m_cutLength, float(qRound(30 * 28.35 * cutdata::kPlotterScale * 100) / 100.0));
}

void TestMakePageMaterial::typedNoMatLengthReachesTheT8()
{
    STRUCT_BASE_PLATE_DATA roll = PageTest::mat(QStringLiteral("None"), 30, 100);
    roll.sizes = {PageTest::size(30, 40)};
    MaterSetWidget* card = addCard(roll, {{0, element({toolPath(rectPath(10, 10, 100, 50), "_ct_jc")})}});
    // the user types a 12-inch roll's length in cm into the card
    QVERIFY(card->lengthEdit());
    card->lengthEdit()->setText(QStringLiteral("30.48"));
    // setText() does not emit editingFinished, so the signal is sent by hand to make the card take
    // over the typed length.
    emit card->lengthEdit()->editingFinished();
    QVERIFY(qAbs(card->getPlateData().plateHeight - 30.48) < 1e-4);
    m_page->slot_materPbClicked(QString(), material(-1));
    QTRY_VERIFY(!startCommands(m_t8).isEmpty());
    // 30.48 cm x 400 = 12192. The comma in the expected text ends the number, so a longer one that
    // merely starts with 12192 would not match.
    QVERIFY2(startCommands(m_t8).last().startsWith("SSSSTART:12192,"), startCommands(m_t8).last().constData());
    // the cut report keeps it in canvas units
    QCOMPARE(qRound(CutReportContext::toJson().value(QStringLiteral("cut_length")).toDouble() * 400 / 28.35), 12192);
}

// The T7 decides by the picked id: without one it checks the mat, with one it first feeds the
// paper out, and with paper but no mat it is asked nothing. The T8 checks the mat either way and
// feeds out first when a material was already held.
void TestMakePageMaterial::askedByFamilyAndMaterial_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("paperMode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("heldId");
    QTest::addColumn<int>("pickedId");
    QTest::addColumn<QStringList>("asked");   // "start" the mat check, "upload" command 3
    QTest::addColumn<int>("makeStep");

    QTest::newRow("T7 without material id: mat check") << kT7 << false << "General" << -1 << -1 << QStringList{"start"} << 1;
    QTest::newRow("T7 with material id: paper out first") << kT7 << false << "General" << -1 << 12 << QStringList{"upload"} << 1;
    QTest::newRow("T7 paper without id: mat check") << kT7 << true << "General" << -1 << -1 << QStringList{"start"} << 0;
    QTest::newRow("T7 paper with id: paper out first") << kT7 << true << "General" << -1 << 12 << QStringList{"upload"} << 1;
    QTest::newRow("T7 paper without mat: nothing") << kT7 << true << "None" << -1 << 12 << QStringList{} << 0;
    QTest::newRow("T8: mat check whatever the id") << kT8 << false << "General" << -1 << 12 << QStringList{"start"} << 0;
    QTest::newRow("T8 replacing a material: paper out, then the check")
        << kT8 << false << "General" << 7 << 12 << QStringList{"upload", "start"} << 0;
}

void TestMakePageMaterial::askedByFamilyAndMaterial()
{
    QFETCH(QString, series);
    QFETCH(bool, paperMode);
    QFETCH(QString, kind);
    QFETCH(int, heldId);
    QFETCH(int, pickedId);
    QFETCH(QStringList, asked);
    QFETCH(int, makeStep);
    useAscii(series);
    // The cast holds because useAscii() has just linked one of the two AsciiPeer members; after
    // useT6() the pointer would refer to another type.
    AsciiPeer* peer = static_cast<AsciiPeer*>(m_linked);
    STRUCT_BASE_PLATE_DATA plate = generalMat();
    plate.plateType = kind;
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.7);
    addCard(plate, {{0, element({toolPath(rectPath(40, 40, 10, 10), "_ct_jc")})}}, paperMode, paper);
    // The held material must be set before the pick, which overwrites it. Held 7 and picked 12 is
    // a replacement; held -1 is a first choice.
    m_page->m_materInfo = material(heldId);
    m_page->slot_materPbClicked(QString(), material(pickedId));
    QCOMPARE(m_page->m_materInfo.id, pickedId);
    QCOMPARE(m_page->m_makeStep, makeStep);

    // a probe after the pick: what the machine got before it is the pick's
    manager()->execCommand(CMD_PAPER_EJECT);
    QTRY_VERIFY(!startCommands(*peer).isEmpty() && startCommands(*peer).last() == "SSSUPLOAD;");
    QStringList got;
    const QList<QByteArray> commands = startCommands(*peer);
    // The last command is the probe and is left out. When a T8 replaces a material the peer sees
    // upload, start, upload, which reads as upload, start; in the row that asks nothing just the
    // probe arrives and the list stays empty.
    for (int i = 0; i + 1 < commands.size(); ++i)
        got << (commands.at(i) == "SSSUPLOAD;" ? QStringLiteral("upload") : QStringLiteral("start"));
    QCOMPARE(got, asked);
}

// The T6 is not asked during the pick but from a timer, a child of the page named
// "machineRequest", which is gone once it has done its work.
void TestMakePageMaterial::t6PaperSensorReadLater()
{
    useT6();
    addCard(generalMat(), {{0, element({toolPath(rectPath(40, 40, 10, 10), "_ct_jc")})}});
    m_page->slot_materPbClicked(QString(), material(3));
    QCOMPARE(m_page->m_makeStep, 1);
    QCOMPARE(m_page->findChildren<QTimer*>(QStringLiteral("machineRequest")).size(), 1);
    QTRY_VERIFY(hasT6Command(m_t6, "AA0039"));
    // The first timer must be gone before the second pick; otherwise the empty list expected under
    // the guide could not show that no new one was started.
    QTRY_VERIFY(m_page->findChildren<QTimer*>(QStringLiteral("machineRequest")).isEmpty());

    // not while a beginner guide runs
    Common::Instance()->setGuideing(true);
    m_page->slot_materPbClicked(QString(), material(3));
    QVERIFY(m_page->findChildren<QTimer*>(QStringLiteral("machineRequest")).isEmpty());
}

// The family is checked again when the timer fires, not just when it is started, so a T6 command
// isn't sent on behalf of another machine.
void TestMakePageMaterial::t6PaperSensorNotReadWhenTheFamilyChanged()
{
    useT6();
    addCard(generalMat(), {{0, element({toolPath(rectPath(40, 40, 10, 10), "_ct_jc")})}});
    m_page->slot_materPbClicked(QString(), material(3));
    const QList<QTimer*> timers = m_page->findChildren<QTimer*>(QStringLiteral("machineRequest"));
    QCOMPARE(timers.size(), 1);
    // Nothing is sent in this case, so there is no command to wait for. The timer's destruction is
    // the sign that it has run its course.
    QSignalSpy fired(timers.first(), &QObject::destroyed);
    // the machine is another family when the timer fires
    useSeries(kT8);
    QVERIFY(fired.wait(5000));
    useSeries(kT6);
    manager()->requestPaperEjectionRightNow();   // probe
    QTRY_VERIFY(hasT6Command(m_t6, "BB006A"));
    // Commands arrive in the order sent, so once the probe is there, a sensor request from the
    // timer would be there too. Without the probe this check could pass just by looking too early.
    QVERIFY(!hasT6Command(m_t6, "AA0039"));
}

// A disconnected machine stops the pick before it changes anything: the material stays at -1, no
// path is sorted and the page gets no success message. What does happen is the warning dialog and
// one sig_initCut.
void TestMakePageMaterial::noMachineWarnsAndInitsTheCut()
{
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.connected = false;
    Common::Instance()->setCurrentDeviceData(device);
    addCard(generalMat(), {{0, element({toolPath(rectPath(40, 40, 10, 10), "_ct_jc")})}});
    QSignalSpy init(m_page.get(), &MakePageWindow::sig_initCut);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->slot_materPbClicked(QString(), material(4));
    QCOMPARE(init.count(), 1);
    QVERIFY(m_page->disconnectDialog());
    QVERIFY(sentPayloads(sent, QStringLiteral("materPbClickedCheckSuccess")).isEmpty());
    QCOMPARE(m_page->m_materInfo.id, -1);
    QVERIFY(m_page->m_toolPathMap.isEmpty());
    m_page->disconnectDialog()->close();
}

// The page is new and has no card, so index 1 leads nowhere. The pick still records the material,
// reports success and drops what was queued or awaited, but sorts no paths.
void TestMakePageMaterial::noCardOnlyRecordsTheMaterial()
{
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->m_sendDataList = {QByteArray("left over")};
    m_page->m_bWaiting = true;
    m_page->m_curIndex = 1;
    m_page->slot_materPbClicked(QString(), material(9));
    // The expected list has one entry, an empty payload. That differs from an empty list, which
    // would mean no message was sent.
    QCOMPARE(sentPayloads(sent, QStringLiteral("materPbClickedCheckSuccess")), QStringList{QString()});
    QCOMPARE(m_page->m_materInfo.id, 9);
    QVERIFY(m_page->m_sendDataList.isEmpty());
    QVERIFY(!m_page->m_bWaiting);
    QVERIFY(m_page->m_toolPathMap.isEmpty());
}

// Two outlines built with an infinity and a NaN lie beside a good square. Neither may reach the
// path text, where such numbers would print as "inf" or "nan", nor the cut size.
void TestMakePageMaterial::brokenOutlinesAreLeftOut()
{
    QPainterPath broken;
    broken.moveTo(0, 0);
    broken.lineTo(std::numeric_limits<double>::infinity(), 5);
    QPainterPath nan;
    nan.moveTo(std::numeric_limits<double>::quiet_NaN(), 1);
    nan.lineTo(3, 4);
    addCard(generalMat(), {{0, element({toolPath(broken, "_ct_jc"), toolPath(nan, "_ct_pc"),
                                        toolPath(rectPath(40, 40, 10, 10), "_ct_jc")})}});
    m_page->slot_materPbClicked(QString(), material(-1));
    for (const QString& text : m_page->m_cutPathDataMap)
        QVERIFY(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")));
    // The size is checked apart from the text because it is a separate result: one infinite
    // coordinate in a box would be enough to make a width or length infinite.
    QVERIFY(std::isfinite(m_page->m_cutWidth) && std::isfinite(m_page->m_cutLength));
}

FERROW_TEST_MAIN(TestMakePageMaterial)
#include "tst_makepagematerial.moc"
