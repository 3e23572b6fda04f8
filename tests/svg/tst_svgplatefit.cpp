// Checks before making: processes the machine family supports, whether the
// design fits its mat or sheet, and the special processes in use.

#include "testmain.h"

#include <cmath>
#include <vector>

#include "common.h"
#include "platearea.h"
#include "svgdocument.h"
#include "svgelementshape.h"

namespace {

// Document units per centimetre: a 10 cm side is written as 283.5. Borderline rows, such as a 20
// cm side on a mat with exactly 20 cm of room, hold only while the fit check converts back with a
// matching factor.
constexpr double kUnitsPerCm = 28.35;

// Creates an element through the document and hangs it under the parent before any attribute is
// set. The tests use the returned pointer to fill the element in and do not delete it themselves.
CSVGElement* add(CSVGDocument& doc, CSVGElement* parent, const wchar_t* tag)
{
    CSVGElement* element = doc.CreateElement(tag);
    parent->AppendChild(element, true, false);
    return element;
}

// A rect given in centimetres with a cut type and fill.
CSVGElementShape* addRectCm(CSVGDocument& doc, CSVGElement* parent, double widthCm, double heightCm,
                            const QString& ctype, const QString& fill = QStringLiteral("#000000"))
{
    CSVGElement* rect = add(doc, parent, L"rect");
    // Position is fixed, so rects of one document lie on top of each other; the expected results
    // depend on size, type, fill and visibility.
    rect->SetAttribute(L"x", L"10", true);
    rect->SetAttribute(L"y", L"10", true);
    // QString::number writes six significant digits by default, which is enough here: 28.5 cm
    // becomes 807.975 without loss.
    rect->SetAttribute(L"width", QString::number(widthCm * kUnitsPerCm).toStdWString(), true);
    rect->SetAttribute(L"height", QString::number(heightCm * kUnitsPerCm).toStdWString(), true);
    rect->SetAttribute(L"ctype", ctype.toStdWString(), true);
    rect->SetAttribute(L"fill", fill.toStdWString(), true);
    // The path is built from the attributes, so everything that gives the geometry has to be set
    // before these calls. CreateElement hands out the base type, hence the cast.
    auto* shape = dynamic_cast<CSVGElementShape*>(rect);
    shape->BuildPath();
    shape->UpdateBBox();
    return shape;
}

// Makes a device of the given family the current one. The settings live in the shared Common
// instance and outlast the test, so a test that depends on the family sets it again instead of
// relying on an earlier one.
void useFamily(const QString& family)
{
    Common* common = Common::Instance();
    // The series name links the two halves: the family is stored for it here, and the device below
    // carries the same name. With different names the device would not lead to this family.
    common->setMachineFamily(QStringLiteral("Fit Test Series"), family);
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Fit Test Series");
    device.typeName = QStringLiteral("F1");
    common->setCurrentDeviceData(device);
}

// Builds one base mat in centimetres. The margins go into marginRect2 alone; marginRect1 keeps its
// default, and a test that needs both sets it afterwards. In these rectangles x and width are the
// insets on the horizontal axis, y and height those on the vertical one.
STRUCT_BASE_PLATE_DATA mat(const QString& type, double width, double height, bool isDefault = false,
                           const QRectF& margins = QRectF())
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = type;
    plate.plateWidth = width;
    plate.plateHeight = height;
    // Marks the mat that ordinary cuts are measured against when the list holds several.
    plate.flag = isDefault;
    plate.marginRect2 = margins;
    return plate;
}

// Makes one sheet known both as an entry of the local paper list and as the current paper, so that
// a lookup through either finds the same size. The sheet stays set in Common for later tests.
void useSheet(double width, double height, const QRectF& workInsets)
{
    STRUCT_PAPER_DATA paper;
    paper.name = QStringLiteral("Sheet");
    paper.width = width;
    paper.height = height;
    paper.isDefault = true;
    // Insets are read as on the mats: x and width shorten the sheet's width, y and height its
    // height. A 21 by 30 sheet with (0.5, 1, 0.5, 1) leaves 20 by 28.
    paper.workInsets = workInsets;
    Common::Instance()->setLocalPaperData({paper});
    Common::Instance()->setCurPaperData(paper);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. The tests share the Common instance, so each one
// sets the mats, sheet or family it depends on before it asks the document.
class TestSvgPlateFit : public QObject
{
    Q_OBJECT
private slots:
    void cutTypesSupportedByFamily_data();
    void cutTypesSupportedByFamily();
    void generalMatFit_data();
    void generalMatFit();
    void hiddenAndEmptyDesignsFit();
    void firstOffendingLeafIsReported();
    void rotatedLeafIsMeasuredUnrotated();
    void printThenCutUsesTheSheet_data();
    void printThenCutUsesTheSheet();
    void printThenCutLeaves();
    void neighboursMoveALeafToTheSpecialMat_data();
    void neighboursMoveALeafToTheSpecialMat();
    void cardMatSizes_data();
    void cardMatSizes();
    void matWithoutRoomNeverReadsAsFit();
    void builtInMatsFitASmallDesign_data();
    void builtInMatsFitASmallDesign();
    void processTypeTexts();
    void guideAnywhereIsFound();
    void roundingToHundredths_data();
    void roundingToHundredths();
    void roundingMatchesTheTextForm();
};

// An empty visibility means the attribute is left off. "hidden" and "none" both take the leaf out
// of the question, so T7 accepts a design whose ripple is not shown, while "visible" counts like
// no attribute at all.
void TestSvgPlateFit::cutTypesSupportedByFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("supported");
    QTest::newRow("ripple on T7") << "T7" << "_ct_bw" << "" << false;
    QTest::newRow("ripple on T7 visible") << "T7" << "_ct_bw" << "visible" << false;
    QTest::newRow("hidden ripple on T7") << "T7" << "_ct_bw" << "hidden" << true;
    QTest::newRow("ripple on T7, visibility none") << "T7" << "_ct_bw" << "none" << true;
    QTest::newRow("hole on T8") << "T8" << "_ct_ck" << "" << false;
    QTest::newRow("engrave on T8") << "T8" << "_ct_dk" << "" << false;
    QTest::newRow("scoring on T7") << "T7" << "_ct_kh" << "" << true;
    // The same type passes on T7 and fails here, and the ripple rows go the other way round, so
    // the answer has to come from the pair of family and type.
    QTest::newRow("scoring on T6") << "T6" << "_ct_kh" << "" << false;
    QTest::newRow("foil on T6") << "T6" << "_ct_vav" << "" << false;
    QTest::newRow("ripple on T6") << "T6" << "_ct_bw" << "" << true;
}

void TestSvgPlateFit::cutTypesSupportedByFamily()
{
    QFETCH(QString, family);
    QFETCH(QString, ctype);
    QFETCH(QString, visibility);
    QFETCH(bool, supported);
    useFamily(family);
    CSVGDocument doc;
    // This first leaf must pass by itself on the family in use. The check below it proves that, so
    // a later false can come only from the second leaf.
    addRectCm(doc, doc.GetSvgRoot(), 2, 2, QStringLiteral("_ct_jc"));
    QVERIFY(doc.AreCutTypesSupported());
    // inside a group, behind a supported leaf
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    CSVGElementShape* leaf = addRectCm(doc, group, 2, 2, ctype);
    if (!visibility.isEmpty())
        leaf->SetAttribute(L"visibility", visibility.toStdWString(), true);
    // A check that stopped at the first leaf, or looked only at the root's own children, would
    // answer true in each row and fail those that expect false.
    QCOMPARE(doc.AreCutTypesSupported(), supported);
}

// A result of (0, 0) means the design fits; anything else is the usable size of the mat that was
// too small, in centimetres.
void TestSvgPlateFit::generalMatFit_data()
{
    QTest::addColumn<double>("matWidth");
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<QPointF>("result");
    // usable 20 by 30 (1 cm margins all round)
    QTest::newRow("fits upright") << 22.0 << 10.0 << 30.0 << QPointF(0, 0);
    // 30 by 10 is too wide for 20 as it stands, but turned it is 10 by 30 and fills the usable
    // height exactly. Equal sizes count as fitting.
    QTest::newRow("fits when turned upright") << 22.0 << 30.0 << 10.0 << QPointF(0, 0);
    QTest::newRow("too large either way") << 22.0 << 25.0 << 25.0 << QPointF(20, 30);
    // 31 exceeds even the longer usable side, so turning does not help although the width is
    // small.
    QTest::newRow("too high") << 22.0 << 5.0 << 31.0 << QPointF(20, 30);
    // 19.999 cm usable is compared and reported as 20
    QTest::newRow("two decimals, fits") << 21.999 << 20.0 << 5.0 << QPointF(0, 0);
    // 20.5 by 20.5 is over 20 in both positions. The expected x is 20, not 19.999, so the reported
    // size has to be rounded like the compared one.
    QTest::newRow("two decimals, reported") << 21.999 << 20.5 << 20.5 << QPointF(20, 30);
}

void TestSvgPlateFit::generalMatFit()
{
    QFETCH(double, matWidth);
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QFETCH(QPointF, result);
    useFamily("T7");
    // Each side loses 0.5 twice, once from either margin rectangle: 22 - 4 * 0.5 = 20 wide and 32
    // - 4 * 0.5 = 30 high. If one of the rectangles were ignored, the usable area would be 21 by
    // 31 and the "too high" row would fit.
    STRUCT_BASE_PLATE_DATA general = mat("General", matWidth, 32, true, QRectF(0.5, 0.5, 0.5, 0.5));
    general.marginRect1 = QRectF(0.5, 0.5, 0.5, 0.5);
    // The "None" mat comes first and would hold each of these designs, but does not carry the
    // default flag. Picking it by position would turn the expected (20, 30) into (0, 0).
    Common::Instance()->setBasePlateData({mat("None", 100, 100), general});
    CSVGDocument doc;
    addRectCm(doc, doc.GetSvgRoot(), widthCm, heightCm, QStringLiteral("_ct_jc"));
    QCOMPARE(doc.CheckPlateFit(), result);
}

// Uses one document throughout and changes only its content, so the check has to look at the
// elements afresh on each call.
void TestSvgPlateFit::hiddenAndEmptyDesignsFit()
{
    useFamily("T7");
    Common::Instance()->setBasePlateData({mat("None", 20, 20, true)});
    CSVGDocument doc;
    // With no leaf there is nothing that could fail, and both checks pass.
    QCOMPARE(doc.CheckPlateFit(), QPointF(0, 0));
    QVERIFY(doc.AreCutTypesSupported());
    CSVGElementShape* big = addRectCm(doc, doc.GetSvgRoot(), 50, 50, QStringLiteral("_ct_jc"));
    // Shows that the rect really is too large while it is visible; without this, the two zero
    // results below would prove nothing.
    QCOMPARE(doc.CheckPlateFit(), QPointF(20, 20));
    big->SetAttribute(L"visibility", L"hidden", true);
    QCOMPARE(doc.CheckPlateFit(), QPointF(0, 0));
    big->SetAttribute(L"visibility", L"none", true);
    QCOMPARE(doc.CheckPlateFit(), QPointF(0, 0));
}

// Three leaves in document order with different outcomes. 5 by 5 fits the default mat, 35 by 5 is
// too long for 30 by 30 even when turned, and 50 by 50 would report (20, 20). Getting (30, 30)
// shows that the walk ends at the first leaf that does not fit, not at the largest or the last.
void TestSvgPlateFit::firstOffendingLeafIsReported()
{
    useFamily("T6");
    Common::Instance()->setBasePlateData({mat("None", 20, 20, true), mat("General", 30, 30)});
    CSVGDocument doc;
    addRectCm(doc, doc.GetSvgRoot(), 5, 5, QStringLiteral("_ct_jc"));
    // the special process is made on the largest general mat, 30 by 30
    addRectCm(doc, doc.GetSvgRoot(), 35, 5, QStringLiteral("_ct_yw"));
    addRectCm(doc, doc.GetSvgRoot(), 50, 50, QStringLiteral("_ct_jc"));
    QCOMPARE(doc.CheckPlateFit(), QPointF(30, 30));
}

void TestSvgPlateFit::rotatedLeafIsMeasuredUnrotated()
{
    useFamily("T7");
    Common::Instance()->setBasePlateData({mat("None", 20, 30, true)});
    // a 19 by 29 cm rectangle drawn turned by 45 degrees about its centre
    const QRectF upright(100, 100, 19 * kUnitsPerCm, 29 * kUnitsPerCm);
    // QTransform applies the step added last to the points first: the centre is moved to the
    // origin, turned there and moved back. In any other order the rectangle would turn about the
    // origin.
    QTransform turn;
    turn.translate(upright.center().x(), upright.center().y());
    turn.rotate(45);
    turn.translate(-upright.center().x(), -upright.center().y());
    const QPolygonF corners = turn.map(QPolygonF(upright));
    QString d;
    // A QPolygonF made from a rectangle is closed and has five points, the last equal to the
    // first. Four are written, and the Z closes the outline.
    for (int i = 0; i < 4; ++i)
        d += QStringLiteral("%1%2 %3 ").arg(i == 0 ? "M" : "L").arg(corners[i].x()).arg(corners[i].y());
    d += QStringLiteral("Z");
    CSVGDocument doc;
    CSVGElement* path = add(doc, doc.GetSvgRoot(), L"path");
    path->SetAttribute(L"d", d.toStdWString(), true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    auto* shape = dynamic_cast<CSVGElementShape*>(path);
    shape->BuildPath();
    shape->UpdateBBox();
    // Turned by 45 degrees the outline spans (19 + 29) * 0.7071, about 33.9 cm, in both
    // directions. That is more than the mat's 30, so measuring the drawn box must refuse it.
    QVERIFY(shape->GetPainterPath().boundingRect().width() > 30 * kUnitsPerCm);
    QCOMPARE(doc.CheckPlateFit(), QPointF(20, 30));
    // The path data stays as it is; these two values only say that it was drawn turned by 45
    // degrees about this centre. The check can then turn it back and measure 19 by 29, which fits
    // 20 by 30.
    shape->SetRotateCenter(upright.center());
    shape->SetRotateAngle(45);
    QCOMPARE(doc.CheckPlateFit(), QPointF(0, 0));
}

// Sizes are compared with the sheet's usable area, and (0, 0) again means a fit. 25 by 8 passes
// because it can lie as 8 by 25.
void TestSvgPlateFit::printThenCutUsesTheSheet_data()
{
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<QPointF>("result");
    // usable 20 by 28
    QTest::newRow("fits after the turn") << 25.0 << 8.0 << QPointF(0, 0);
    // Turned, this is 21 wide, one more than the 20 available, and upright it is 25 wide.
    QTest::newRow("too wide to turn") << 25.0 << 21.0 << QPointF(20, 28);
    QTest::newRow("too high") << 8.0 << 28.5 << QPointF(20, 28);
    // Exactly the usable size, so the limit itself still fits.
    QTest::newRow("fits") << 20.0 << 28.0 << QPointF(0, 0);
}

void TestSvgPlateFit::printThenCutUsesTheSheet()
{
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QFETCH(QPointF, result);
    useFamily("T7");
    // a mat far too small: the sheet alone counts
    Common::Instance()->setBasePlateData({mat("General", 5, 5, true)});
    // Leaves 21 - 0.5 - 0.5 = 20 by 30 - 1 - 1 = 28. The 5 by 5 mat set above holds none of the
    // rows, so a zero result can only come from the sheet.
    useSheet(21, 30, QRectF(0.5, 1, 0.5, 1));
    CSVGDocument doc;
    addRectCm(doc, doc.GetSvgRoot(), widthCm, heightCm, QStringLiteral("_ct_pc"));
    QCOMPARE(doc.CheckPlateFit(), result);
}

// Goes through what makes an element count as print-then-cut, by changing one group step by step.
// The function is static and takes the element alone, so no family or mat is set.
void TestSvgPlateFit::printThenCutLeaves()
{
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    addRectCm(doc, group, 1, 1, QStringLiteral("_ct_jc"));
    QVERIFY(!CSVGDocument::IsPrintThenCutLeaf(group));
    CSVGElementShape* print = addRectCm(doc, group, 1, 1, QStringLiteral("_ct_pc"));
    // One such leaf among its descendants is enough for the group; the plain cut beside it does
    // not change that.
    QVERIFY(CSVGDocument::IsPrintThenCutLeaf(group));
    QVERIFY(CSVGDocument::IsPrintThenCutLeaf(print));
    // Hiding the print leaf takes the property from the group again, so the group's answer follows
    // its visible content.
    print->SetAttribute(L"visibility", L"hidden", true);
    QVERIFY(!CSVGDocument::IsPrintThenCutLeaf(group));
    CSVGElement* flatten = add(doc, group, L"merge");
    // A merge of type 7 counts by itself: the rect put into it has the plain cut type, yet the
    // group around it answers true again.
    flatten->SetMergeType(7);
    addRectCm(doc, flatten, 1, 1, QStringLiteral("_ct_jc"));
    QVERIFY(CSVGDocument::IsPrintThenCutLeaf(group));
    // A null element is accepted and gives false.
    QVERIFY(!CSVGDocument::IsPrintThenCutLeaf(nullptr));
}

// The leaf under test is 35 by 10 with fill #ff0000: too long for the default 20 by 20, but within
// the special mat. So (0, 0) means the neighbour moved it there and (20, 20) means it stayed. The
// base cut follows a ripple of its own fill, the pen follows an emboss or foil of any fill, and a
// neighbour that is not shown moves neither.
void TestSvgPlateFit::neighboursMoveALeafToTheSpecialMat_data()
{
    QTest::addColumn<QString>("leafType");
    QTest::addColumn<QString>("otherType");
    QTest::addColumn<QString>("otherFill");
    QTest::addColumn<QString>("otherVisibility");
    QTest::addColumn<bool>("inAttach");
    QTest::addColumn<QPointF>("result");
    // the default mat is "None" (usable 20 by 20); the special mat 40 by 40
    QTest::newRow("base cut, ripple with its fill") << "_ct_jc" << "_ct_bw" << "#ff0000" << "" << false << QPointF(0, 0);
    QTest::newRow("base cut, ripple in an attach") << "_ct_jc" << "_ct_bw" << "#ff0000" << "" << true << QPointF(0, 0);
    QTest::newRow("base cut, ripple of another fill") << "_ct_jc" << "_ct_bw" << "#00ff00" << "" << false << QPointF(20, 20);
    QTest::newRow("base cut, hidden ripple") << "_ct_jc" << "_ct_bw" << "#ff0000" << "hidden" << false << QPointF(20, 20);
    // Same fill as the leaf, but emboss does not draw a base cut along; the pen row below shows
    // the opposite for the same neighbour type.
    QTest::newRow("base cut, emboss") << "_ct_jc" << "_ct_yw" << "#ff0000" << "" << false << QPointF(20, 20);
    QTest::newRow("pen, emboss") << "_ct_hb" << "_ct_yw" << "#00ff00" << "" << false << QPointF(0, 0);
    QTest::newRow("pen, foil in an attach") << "_ct_hb" << "_ct_vav" << "#00ff00" << "" << true << QPointF(0, 0);
    QTest::newRow("pen, ripple") << "_ct_hb" << "_ct_bw" << "#ff0000" << "" << false << QPointF(20, 20);
    QTest::newRow("pen, hidden emboss") << "_ct_hb" << "_ct_yw" << "#00ff00" << "none" << false << QPointF(20, 20);
}

void TestSvgPlateFit::neighboursMoveALeafToTheSpecialMat()
{
    QFETCH(QString, leafType);
    QFETCH(QString, otherType);
    QFETCH(QString, otherFill);
    QFETCH(QString, otherVisibility);
    QFETCH(bool, inAttach);
    QFETCH(QPointF, result);
    useFamily("T6");
    // No mat carries the default flag here, and "None" still serves as the default. The "Card" mat
    // of 30 by 30 could not hold the 35 cm leaf either, so a zero result shows that a "General"
    // mat was used.
    Common::Instance()->setBasePlateData(
        {mat("None", 20, 20), mat("Card", 30, 30), mat("General", 40, 40), mat("General", 35, 45)});
    CSVGDocument doc;
    CSVGElement* parent = doc.GetSvgRoot();
    // The neighbour goes into a merge of type 6 that carries the neighbour's fill, while the leaf
    // under test stays directly under the root. The neighbour therefore has to be found across
    // containers.
    if (inAttach) {
        parent = add(doc, parent, L"merge");
        parent->SetMergeType(6);
        parent->SetAttribute(L"fill", otherFill.toStdWString(), false);
    }
    // At 2 by 2 the neighbour fits every mat in the list, so a refusal can only be about the 35 by
    // 10 leaf.
    CSVGElementShape* other = addRectCm(doc, parent, 2, 2, otherType, otherFill);
    if (!otherVisibility.isEmpty())
        other->SetAttribute(L"visibility", otherVisibility.toStdWString(), true);
    addRectCm(doc, doc.GetSvgRoot(), 35, 10, leafType, QStringLiteral("#ff0000"));
    QCOMPARE(doc.CheckPlateFit(), result);
    // The same answer from the records the Make press has made already.
    const QList<STRUCT_ELEMENT_DATA> records = doc.getMakeELementData();
    // Passing the finished records is a second way into the same check; the two must agree, or the
    // answer would depend on who asks.
    QCOMPARE(doc.CheckPlateFit(&records), result);
}

// A mat with a list of sizes is tried size by size. 20 by 23 is too large for 11.1 by 17 but fits
// 24 by 24, so the first size failing does not end the search.
void TestSvgPlateFit::cardMatSizes_data()
{
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<QPointF>("result");
    // margins 0.5 all round: card size 12.1 x 18 gives 11.1 x 17, 25 x 25 gives 24 x 24
    QTest::newRow("fits the card size") << 10.0 << 16.0 << QPointF(0, 0);
    QTest::newRow("fits the card size turned") << 16.0 << 10.0 << QPointF(0, 0);
    QTest::newRow("fits the large size") << 20.0 << 23.0 << QPointF(0, 0);
    // Nothing holds 26 by 26, and the size reported is the first one, 11.1 by 17, although the
    // second is larger.
    QTest::newRow("over-wide: the card size") << 26.0 << 26.0 << QPointF(11.1, 17);
    // 28 is longer than both sizes allow, yet here the second size is reported. Which size is
    // named thus depends on the design's shape, and these two rows pin both outcomes.
    QTest::newRow("narrow: the card size skipped") << 5.0 << 28.0 << QPointF(24, 24);
}

void TestSvgPlateFit::cardMatSizes()
{
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QFETCH(QPointF, result);
    useFamily("T7");
    // The mat's own 30 by 30 would leave 29 by 29 and hold a 26 by 26 design. That row expects a
    // refusal, so the size list has to be used in place of the mat's own size.
    STRUCT_BASE_PLATE_DATA card = mat("Card", 30, 30, true, QRectF(0.5, 0.5, 0.5, 0.5));
    card.sizes = {ADAPTER_SIZES_DATA(), ADAPTER_SIZES_DATA()};
    // Less 0.5 on either side this leaves 11.1 by 17. The order of the two entries matters, since
    // the over-wide row expects the first one to be reported.
    card.sizes[0].width = 12.1;
    card.sizes[0].height = 18;
    card.sizes[0].name = "card";
    card.sizes[1].width = 25;
    card.sizes[1].height = 25;
    card.sizes[1].name = "large";
    Common::Instance()->setBasePlateData({mat("None", 100, 100), card});
    CSVGDocument doc;
    addRectCm(doc, doc.GetSvgRoot(), widthCm, heightCm, QStringLiteral("_ct_jc"));
    // QPointF compares with a tolerance, so 12.1 - 1 need not give the very same double as the
    // literal 11.1.
    QCOMPARE(doc.CheckPlateFit(), result);
}

// Zero is the answer for "fits", so a missing mat must not come out as zero room. The expected
// (-1, -1) keeps the two cases apart for a caller that compares with (0, 0).
void TestSvgPlateFit::matWithoutRoomNeverReadsAsFit()
{
    useFamily("T7");
    // no base mats: a special process finds no mat at all
    Common::Instance()->setBasePlateData({});
    CSVGDocument doc;
    addRectCm(doc, doc.GetSvgRoot(), 1, 1, QStringLiteral("_ct_yw"));
    QCOMPARE(doc.CheckPlateFit(), QPointF(-1, -1));
}

void TestSvgPlateFit::builtInMatsFitASmallDesign_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("T6") << "T6";
    QTest::newRow("T7") << "T7";
    QTest::newRow("T8") << "T8";
}

// Without a server's mat list, whichever built-in mat is the default (the
// settings choose "no mat" where a family cuts without one) a small design
// fits, and a too-wide one is told the mat's usable size.
void TestSvgPlateFit::builtInMatsFitASmallDesign()
{
    QFETCH(QString, family);
    useFamily(family);
    const QList<STRUCT_BASE_PLATE_DATA> plates = Common::builtInBasePlates(family);
    Common::Instance()->setBasePlateData(plates);
    for (int i = 0; i < plates.size(); ++i) {
        // The index refers to the list set just before, so the list has to be in place first. Each
        // built-in mat takes its turn as the default.
        Common::Instance()->setDefaultPlateData(i);
        // A fresh document per mat: the 40 by 40 rect added further down would otherwise make the
        // next mat's small design fail.
        CSVGDocument doc;
        addRectCm(doc, doc.GetSvgRoot(), 5, 8, QStringLiteral("_ct_jc"));
        QVERIFY2(doc.CheckPlateFit() == QPointF(0, 0), qPrintable(plates.at(i).plateType));
        addRectCm(doc, doc.GetSvgRoot(), 40, 40, QStringLiteral("_ct_jc"));
        const QPointF usable = doc.CheckPlateFit();
        // Requiring 30 in both directions also rules out (0, 0) and (-1, -1), so a mat that
        // accepted the 40 by 40 rect, or had no room at all, fails here. The message names the
        // mat, as the loop runs under one row.
        QVERIFY2(usable.x() >= 30 && usable.y() >= 30, qPrintable(plates.at(i).plateType));
    }
}

// One text per process, in the order the processes are first met, groups and merges included. The
// second ripple adds nothing, the plain cut gives an empty text, and the pen beside the print leaf
// in the merge adds no text of its own.
void TestSvgPlateFit::processTypeTexts()
{
    useFamily("T8");
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addRectCm(doc, root, 1, 1, QStringLiteral("_ct_bw"));
    CSVGElement* group = add(doc, root, L"g");
    addRectCm(doc, group, 1, 1, QStringLiteral("_ct_ck"));
    addRectCm(doc, group, 1, 1, QStringLiteral("_ct_bw"));
    addRectCm(doc, root, 1, 1, QStringLiteral("_ct_jc"));
    CSVGElement* attach = add(doc, root, L"merge");
    attach->SetMergeType(6);
    addRectCm(doc, attach, 1, 1, QStringLiteral("_ct_pc"));
    addRectCm(doc, attach, 1, 1, QStringLiteral("_ct_hb"));
    addRectCm(doc, root, 1, 1, QStringLiteral("_ct_kh"));
    // The last text holds a zero-width space between "cut_" and "Scoring". It looks the same as
    // the plain word when printed but does not compare equal to it, so it must be copied with the
    // space.
    const QStringList expected{"cut_ripple", "cut_hole", "", "cut_PrintThenCut",
                               QStringLiteral("cut_") + QChar(0x200B) + QStringLiteral("Scoring")};
    QCOMPARE(doc.GetProcessTypeTexts(), expected);
    // The same unchanged document gives no texts on T7, so the list depends on the current family
    // as well as on the design.
    useFamily("T7");
    QVERIFY(doc.GetProcessTypeTexts().isEmpty());
}

// Asks for one cut type at any depth. The guide is hidden before the question and still found:
// unlike the fit and support checks, this one does not skip hidden leaves.
void TestSvgPlateFit::guideAnywhereIsFound()
{
    CSVGDocument doc;
    QVERIFY(!doc.HasYdCutType());
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    addRectCm(doc, group, 1, 1, QStringLiteral("_ct_jc"));
    QVERIFY(!doc.HasYdCutType());
    CSVGElementShape* guide = addRectCm(doc, group, 1, 1, QStringLiteral("_ct_yd"));
    guide->SetAttribute(L"visibility", L"hidden", true);
    QVERIFY(doc.HasYdCutType());
}

namespace {

// Two decimals through the text form: what the sizes were always rounded by.
double roundedByText(double value)
{
    // Serves as the reference for the rounding tests: the value is written with two decimals and
    // read back, which yields the double nearest to that decimal text.
    return QString::number(value, 'f', 2).toDouble();
}

// Stricter and looser than == at once: two NaNs count as the same, while 0.0 and -0.0 count as
// different. Plain == would answer the other way in both cases.
bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

// The expected values are literals, so an error shared by the fast rounding and the text form
// would still show up here.
void TestSvgPlateFit::roundingToHundredths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Exact binary halves of a hundredth go away from zero.
    QTest::newRow("half up") << 0.125 << 0.13;
    QTest::newRow("half up 2") << 0.375 << 0.38;
    QTest::newRow("half up 3") << 10.625 << 10.63;
    QTest::newRow("negative half") << -0.125 << -0.13;
    QTest::newRow("negative half 2") << -2.875 << -2.88;
    // Decimal halves that are not exact in binary follow the binary value.
    QTest::newRow("1.005 is below") << 1.005 << 1.0;
    QTest::newRow("4.355 is above") << 4.355 << 4.36;
    QTest::newRow("0.005 is above") << 0.005 << 0.01;
    QTest::newRow("2.675 is below") << 2.675 << 2.67;
    QTest::newRow("plain") << 12.3456 << 12.35;
    QTest::newRow("exact") << 30.0 << 30.0;
    QTest::newRow("mat width") << 30.48 << 30.48;
    QTest::newRow("tiny") << 1e-300 << 0.0;
    // A small negative value rounds to zero but keeps its sign, whereas an input of -0.0 comes out
    // as plain 0.0. sameDouble tells these two rows apart.
    QTest::newRow("negative tiny") << -0.004 << -0.0;
    QTest::newRow("negative zero") << -0.0 << 0.0;
    QTest::newRow("large") << 123456789012.345678 << 123456789012.35;
    // A double of this size has no fractional part, so it must come back unchanged.
    QTest::newRow("huge") << 1.5e300 << 1.5e300;
    QTest::newRow("infinite") << qInf() << qInf();
}

void TestSvgPlateFit::roundingToHundredths()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    const double rounded = platearea::round2(value);
    // Checked twice, against the text form and against the literal. Seventeen digits in the
    // message are enough to identify the exact double that failed.
    QVERIFY2(sameDouble(rounded, roundedByText(value)), qPrintable(QString::number(value, 'g', 17)));
    QVERIFY2(sameDouble(rounded, expected), qPrintable(QString::number(rounded, 'g', 17)));
    // A rounded value rounds to itself (a zero may lose its sign).
    QVERIFY(platearea::round2(rounded) == rounded);
}

void TestSvgPlateFit::roundingMatchesTheTextForm()
{
    // Near every tie of hundredths and thirds of a unit at several sizes,
    // a few representable steps either side, and sizes divided by the
    // units per centimetre as the fit check divides them.
    std::vector<double> values;
    for (int scale : {1, 100, 10000, 1000000}) {
        for (int i = -2000; i <= 2000; ++i) {
            // At scale 1 these are the ties themselves, for example i = 12 gives 12.5 / 100 =
            // 0.125. The larger scales try the same pattern where neighbouring doubles lie further
            // apart.
            const double base = scale * (i + 0.5) / 100.0;
            double below = base, above = base;
            // The first pass stores the base itself, twice; the next two store the doubles one and
            // two steps below and above it. Errors in a rounding by multiplication show up at such
            // neighbours first.
            for (int step = 0; step < 3; ++step) {
                values.push_back(below);
                values.push_back(above);
                below = std::nextafter(below, -HUGE_VAL);
                above = std::nextafter(above, HUGE_VAL);
            }
            // The product scale * i is computed in int. Its largest size, 1000000 * 2000 =
            // 2,000,000,000, still fits 32 bits; a larger scale or range would overflow before the
            // division.
            values.push_back(scale * i / 300.0);
            values.push_back(scale * i / kUnitsPerCm);
        }
    }
    // Values the grid does not reach: just below and above half a hundredth, around 1e13, and NaN,
    // infinity and both zeros.
    for (double value : {0.001, -0.001, 0.0049999999999999, 0.00500000000001, 9.999999e12, 1.0e13, -1.0e13,
                         qQNaN(), -qInf(), 0.0, -0.0})
        values.push_back(value);
    int differing = 0;
    for (double value : values) {
        // Each difference is counted, but only the first four are printed, so a broken rounding
        // does not flood the log with many thousand lines.
        if (!sameDouble(platearea::round2(value), roundedByText(value)) && ++differing < 5)
            qWarning() << "differs at" << QString::number(value, 'g', 17);
    }
    QCOMPARE(differing, 0);
}

// The test class is declared in this .cpp file, so the moc output has to be included after it;
// without that its meta-object would be missing at link time.
FERROW_TEST_MAIN(TestSvgPlateFit)
#include "tst_svgplatefit.moc"
