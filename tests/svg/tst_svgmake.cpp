// The making side of the element tree: leaf walks and resource lists,
// cut-type checks against the machine family, mat and paper, selection
// handles, make records and distort groups.

#include "testmain.h"

#include <memory>

#include "common.h"
#include "familyfixture.h"
#include "materinfo.h"
#include "svgdocument.h"
#include "svgelementdistort.h"
#include "svgelementmerge.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include <QPainterPath>

using familyfixture::useFamily;

namespace {

// Leaves an element without a parent when parent is null. Such an element is not part of the tree,
// so the test that asked for it has to delete it, as otherWalksOpenTheirOwnContainers() does. The
// id is set only when one is given.
CSVGElement* add(CSVGDocument& doc, CSVGElement* parent, const wchar_t* tag, const QString& id = QString())
{
    CSVGElement* element = doc.CreateElement(tag);
    if (!id.isEmpty())
        element->SetAttribute(L"id", id.toStdWString(), true);
    if (parent)
        parent->AppendChild(element, true, false);
    return element;
}

// Two types are used in these tests. Type 6 acts as a container that leaf walks can open, while
// type 2 is a boolean merge that most walks treat as a single leaf with an outline of its own.
CSVGElement* addMerge(CSVGDocument& doc, CSVGElement* parent, int type, const QString& id = QString())
{
    CSVGElement* merge = add(doc, parent, L"merge", id);
    merge->SetMergeType(type);
    return merge;
}

// Takes document units, not centimetres; size tests multiply by kUnitsPerCm first.
// QString::number() keeps six significant digits, enough for values such as 850.5. The outline is
// built before the box is updated, so callers get a leaf that can be measured at once. The cast is
// not checked, so the document has to create a shape for the rect tag.
CSVGElementShape* addRect(CSVGDocument& doc, CSVGElement* parent, double x, double y, double w, double h,
                          const QString& id = QString())
{
    CSVGElement* rect = add(doc, parent, L"rect", id);
    rect->SetAttribute(L"x", QString::number(x).toStdWString(), true);
    rect->SetAttribute(L"y", QString::number(y).toStdWString(), true);
    rect->SetAttribute(L"width", QString::number(w).toStdWString(), true);
    rect->SetAttribute(L"height", QString::number(h).toStdWString(), true);
    auto* shape = dynamic_cast<CSVGElementShape*>(rect);
    shape->BuildPath();
    shape->UpdateBBox();
    return shape;
}

// Keeps the order and any repeats of the list, so the comparisons below pin down the order of each
// walk as well as its members.
QStringList ids(const QList<CSVGElement*>& list)
{
    QStringList out;
    for (CSVGElement* e : list)
        out << QString::fromStdWString(e->GetId());
    return out;
}

// Width and height are in centimetres. Only the four fields below are set; a test that needs more,
// such as sizeName on T8, fills it in afterwards.
STRUCT_BASE_PLATE_DATA mat(const QString& style, double width, double height, bool isDefault = false)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.plateType = style;
    plate.plateWidth = width;
    plate.plateHeight = height;
    plate.flag = isDefault;
    return plate;
}

// Works out at about 72 units to the inch, since 2.54 * 28.35 = 72.009. A leaf 20 cm wide is
// therefore 567 units wide.
constexpr double kUnitsPerCm = 28.35;

} // namespace

// Each slot builds its own document, but the machine family, mats and papers are shared through
// useFamily() and Common::Instance(), which outlive a slot. A slot whose result depends on them
// has to set them before it asks for support or size. Qt Test pairs a slot with the one of the
// same name ending in _data and runs it once for each row.
class TestSvgMake : public QObject
{
    Q_OBJECT
private slots:
    void shapeLeavesOpenGroupsButNotBooleanMerges();
    void otherWalksOpenTheirOwnContainers();
    void resourceListsUniteOverLeavesAndSkipTextChildren();
    void emptyOrHiddenChildrenCountAsAllHidden();
    void leavesTopLeftTakesShownLeavesOnly();
    void leafFillsAndOffsetPaths();
    void familySupportTable_data();
    void familySupportTable();
    void oversizeTurnsTheLeafBeforeGivingUp_data();
    void oversizeTurnsTheLeafBeforeGivingUp();
    void attachMergeIsMeasuredByItsLeafCutTypes();
    void cardDefaultMatServesBasicCuts();
    void printCutUsesThePaperWorkArea();
    void printCutWithoutAPaperSizeIsNotTooLarge_data();
    void printCutWithoutAPaperSizeIsNotTooLarge();
    void printCutOnT8UsesAPaperSize_data();
    void printCutOnT8UsesAPaperSize();
    void recordsFindWavyAndSpecialToolCuts();
    void handleCodes_data();
    void handleCodes();
    void handleBoxIsTruncated();
    void groupRecordHoldsChildRecordsAndTextNone();
    void recordCarriesAttributesButNoHref();
    void recordDefaults();
    void distortGroupReadsItsAttributesAsIntegers();
    void distortGroupWithHiddenLeavesChangesNothing();
    void distortGroupBendsVisibleLeavesAndClearingRemovesIt();
    void distortGroupKeepsOutlinesTheLibraryRefuses();
    void rotatedLeafIsBentUprightAndTurnedBack();
    void mergeLeafIsRebuiltBeforeBending();
    void selectionAreaIsTheBoundRect();
    void rubberBandMeetsTheRotatedBoxOnly();
};

// The smallest x and the smallest y are found separately, so the answer need not be the corner of
// a single leaf. Here x = 5.75 comes from "unset" and y = 1 from the outline of the merge.
void TestSvgMake::leavesTopLeftTakesShownLeavesOnly()
{
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g", "g");
    addRect(doc, group, 10.5, 20.25, 30, 40, "shown");
    // A leaf with no visibility attribute counts as shown; its x of 5.75 is the smallest among the
    // shown leaves.
    CSVGElementShape* unset = addRect(doc, group, 5.75, 50, 10, 10, "unset");
    CSVGElementShape* hidden = addRect(doc, group, -100, -100, 10, 10, "hidden");
    hidden->SetAttribute(L"visibility", L"hidden", true);
    CSVGElementShape* inherited = addRect(doc, group, -50, -50, 10, 10, "inherit");
    // The value "inherit" does not count as shown. If it did, the result would start at -50 on
    // both axes.
    inherited->SetAttribute(L"visibility", L"inherit", true);
    CSVGElement* inner = add(doc, group, L"g", "inner");
    addRect(doc, inner, 8, 30, 5, 5, "deep");
    // A boolean merge is one leaf: its outline counts, not its sources.
    CSVGElement* merge = addMerge(doc, group, 2, "m");
    addRect(doc, merge, 200, 1, 10, 10, "source");

    QCOMPARE(group->GetLeavesTopLeft(), QPointF(5.75, 1));
    QCOMPARE(unset->GetLeavesTopLeft(), QPointF(5.75, 50));
    // With the merge hidden, its y of 1 drops out and the smallest y left is 20.25 from "shown".
    // The x stays 5.75.
    merge->SetAttribute(L"visibility", L"hidden", true);
    QCOMPARE(group->GetLeavesTopLeft(), QPointF(5.75, 20.25));
    // With no shown leaf to measure, the answer is the origin, so a caller cannot tell it from a
    // real corner at (0, 0).
    QCOMPARE(hidden->GetLeavesTopLeft(), QPointF(0, 0));
    // Created without being appended, so the test owns it and releases it through the unique_ptr.
    // An element that is no shape also answers with the origin.
    std::unique_ptr<CSVGElement> defs(doc.CreateElement(L"defs"));
    QCOMPARE(defs->GetLeavesTopLeft(), QPointF(0, 0));
}

// Compares the walks on one tree: a rect, a boolean merge with one source, and a nested group with
// two paths. The walks differ in whether they enter the merge and whether they list the
// containers.
void TestSvgMake::shapeLeavesOpenGroupsButNotBooleanMerges()
{
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g", "outer");
    addRect(doc, group, 0, 0, 1, 1, "r");
    CSVGElement* merge = addMerge(doc, group, 2, "m");
    addRect(doc, merge, 0, 0, 1, 1, "m1");
    CSVGElement* inner = add(doc, group, L"g", "inner");
    // These paths have no outline data, yet the walks still list them: a leaf is chosen by its
    // kind, not by whether it has something to draw.
    add(doc, inner, L"path", "p1");
    add(doc, inner, L"path", "p2");

    QCOMPARE(ids(group->GetShapeLeaves()), QStringList({"r", "m", "p1", "p2"}));
    // Asked directly, a boolean merge answers with itself rather than with its sources.
    QCOMPARE(ids(merge->GetShapeLeaves()), QStringList({"m"}));
    // The one walk here that replaces the boolean merge by its source, m1.
    QCOMPARE(ids(group->GetShapeLeavesAllMerges()), QStringList({"r", "m1", "p1", "p2"}));
    QCOMPARE(ids(group->GetShapeLeavesNoMerges()), QStringList({"r", "m", "p1", "p2"}));
    // Containers are listed too, each ahead of its contents. The merge appears, but its source
    // does not.
    QCOMPARE(ids(group->GetAttachLeaves()), QStringList({"outer", "r", "m", "inner", "p1", "p2"}));
}

void TestSvgMake::otherWalksOpenTheirOwnContainers()
{
    CSVGDocument doc;
    // No parent is given for this element, the lone rect or the text, so each is tested outside
    // the tree and deleted at the end.
    CSVGElement* empty = add(doc, nullptr, L"g");
    QVERIFY(empty->GetShapeLeavesOpenMerges().isEmpty());
    CSVGElementShape* lone = addRect(doc, nullptr, 0, 0, 1, 1, "lone");
    QCOMPARE(ids(lone->GetShapeLeavesOpenMerges()), QStringList({"lone"}));
    // A rect asked by itself gives no outline leaves, while the text below gives itself. Inside a
    // group, rects are listed, as a1 and a2 show further down.
    QVERIFY(lone->GetOutlineLeaves().isEmpty());
    CSVGElement* text = add(doc, nullptr, L"text", "t");
    QCOMPARE(ids(text->GetOutlineLeaves()), QStringList({"t"}));
    QCOMPARE(ids(text->GetTextLeaves()), QStringList({"t"}));

    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g", "outer");
    CSVGElement* attach = addMerge(doc, group, 6, "attach");
    addRect(doc, attach, 0, 0, 1, 1, "a1");
    // A distort group sits directly inside another, both within the attach merge, so the walks
    // have to go down through three containers to reach a2.
    CSVGElement* distort = add(doc, attach, L"distort", "d1");
    CSVGElement* innerDistort = add(doc, distort, L"distort", "d2");
    addRect(doc, innerDistort, 0, 0, 1, 1, "a2");
    CSVGElement* unify = addMerge(doc, group, 2, "unify");
    add(doc, unify, L"distort", "hidden_in_unify");
    // The attach merge and both distort groups are opened and left out of the list; the boolean
    // merge stays closed and stands for itself.
    QCOMPARE(ids(group->GetShapeLeavesOpenMerges()), QStringList({"a1", "a2", "unify"}));
    QCOMPARE(ids(group->GetOutlineLeaves()), QStringList({"a1", "a2", "unify"}));
    // a boolean merge is not opened
    QCOMPARE(ids(group->GetDistortLeaves()), QStringList({"d1", "d2"}));
    // This walk lists the attach merge ahead of its leaves and the boolean merge twice. Code that
    // uses the result must not take the entries as distinct, and a change to the walk that drops
    // the repeat shows up here.
    QCOMPARE(ids(group->GetTextLeaves()), QStringList({"attach", "a1", "a2", "unify", "unify"}));

    delete empty;
    delete lone;
    delete text;
}

// Lists set on leaves are read through the group as a union in order of first appearance, while a
// parent goods list set on the group is passed down to its leaves.
void TestSvgMake::resourceListsUniteOverLeavesAndSkipTextChildren()
{
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g", "g");
    CSVGElement* a = addRect(doc, group, 0, 0, 1, 1, "a");
    CSVGElement* b = addRect(doc, group, 0, 0, 1, 1, "b");
    a->SetTopicList({"flowers"});
    b->SetTopicList({"flowers", "spring"});
    QCOMPARE(group->GetTopicList(), QVector<QString>({"flowers", "spring"}));
    a->SetGoodsList({GoodsInfo{"g1", 1}});
    // Two entries are the same only when both the id and the type match. Of the three entries on
    // the leaves, (g1, 1) is shared and (g1, 2) differs by type, which leaves two.
    b->SetGoodsList({GoodsInfo{"g1", 1}, GoodsInfo{"g1", 2}});
    const QVector<GoodsInfo> goods = group->GetGoodsList();
    QCOMPARE(goods.size(), 2);
    QCOMPARE(goods.at(1).type, 2);

    group->SetParentGoodsList({GoodsInfo{"p", 3}});
    QCOMPARE(a->GetParentGoodsList().size(), 1);

    CSVGElement* text = add(doc, doc.GetSvgRoot(), L"text", "t");
    CSVGElement* content = add(doc, text, L"textcontent");
    text->SetGoodsList({GoodsInfo{"text", 1}});
    QCOMPARE(text->GetGoodsList().size(), 1);
    // Goods set on a text stay on the text itself; its content children are not given a copy.
    QVERIFY(content->GetGoodsList().isEmpty());
}

// A group without children counts as all hidden, so a caller can skip it in the same way as one
// whose leaves are hidden. A single visible child is enough to turn the answer.
void TestSvgMake::emptyOrHiddenChildrenCountAsAllHidden()
{
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    QVERIFY(group->AreAllChildrenHidden());
    CSVGElement* a = addRect(doc, group, 0, 0, 1, 1);
    a->SetAttribute(L"visibility", L"hidden", true);
    QVERIFY(group->AreAllChildrenHidden());
    addRect(doc, group, 0, 0, 1, 1);
    QVERIFY(!group->AreAllChildrenHidden());
}

// Both collectors go through the nested distort group and keep document order, so the rect in the
// outer group comes first and the path inside the distort group second.
void TestSvgMake::leafFillsAndOffsetPaths()
{
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    CSVGElement* a = addRect(doc, group, 0, 0, 1, 1);
    a->SetAttribute(L"fill", L"#ff0000", true);
    a->SetAttribute(L"ctype", L"_ct_hb", true);
    CSVGElement* inner = add(doc, group, L"distort");
    CSVGElement* path = add(doc, inner, L"path");
    path->SetAttribute(L"d", L"M0 0 L10 0 L10 10 Z", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    const QList<QVariantMap> maps = group->GetLeafFillsAndCutTypes();
    QCOMPARE(maps.size(), 2);
    QCOMPARE(maps.at(0).value("ctype").toString(), QString("_ct_hb"));
    QCOMPARE(maps.at(0).value("fill").toString(), QString("#ff0000"));
    QCOMPARE(maps.at(1).value("ctype").toString(), QString("_ct_jc"));

    // only paths (and texts) give offset outlines
    const auto pairs = group->CollectOffsetPaths();
    QCOMPARE(int(pairs.size()), 1);
    QCOMPARE(pairs.front().first, path);
    // The test never calls BuildPath() on this path, so the outline has to be available from the d
    // attribute alone. The triangle spans 10 by 10.
    QCOMPARE(pairs.front().second.boundingRect(), QRectF(0, 0, 10, 10));
}

// An empty visibility means that the attribute is not set at all, which counts as visible. An
// empty family stands for a machine that is none of the known ones.
void TestSvgMake::familySupportTable_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("supported");
    QTest::newRow("T7 no engraving") << "T7" << "_ct_dk" << "" << false;
    // A hidden leaf is not going to be cut, so it passes even with a cut type that T7 refuses when
    // visible.
    QTest::newRow("T7 hidden engraving") << "T7" << "_ct_dk" << "hidden" << true;
    QTest::newRow("T7 no wavy cut") << "T7" << "_ct_bw" << "visible" << false;
    QTest::newRow("T8 no perforation") << "T8" << "_ct_ck" << "" << false;
    QTest::newRow("T8 no debossing") << "T8" << "_ct_ax" << "" << false;
    QTest::newRow("T7 scoring") << "T7" << "_ct_kh" << "" << true;
    QTest::newRow("T6 no scoring") << "T6" << "_ct_kh" << "" << false;
    QTest::newRow("T6 no foil") << "T6" << "_ct_vav" << "" << false;
    QTest::newRow("T6 engraving") << "T6" << "_ct_dk" << "" << true;
    QTest::newRow("T6 basic") << "T6" << "_ct_jc" << "" << true;
    // With no known family there is nothing to check against, so the cut type passes.
    QTest::newRow("no family") << "" << "_ct_dk" << "" << true;
}

void TestSvgMake::familySupportTable()
{
    QFETCH(QString, family);
    QFETCH(QString, ctype);
    QFETCH(QString, visibility);
    QFETCH(bool, supported);
    useFamily(family.isEmpty() ? QStringLiteral("none") : family);
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, 10, 10);
    rect->SetAttribute(L"ctype", ctype.toStdWString(), true);
    if (!visibility.isEmpty())
        rect->SetAttribute(L"visibility", visibility.toStdWString(), true);
    QCOMPARE(rect->IsCutTypeSupported(), supported);
    // The record has to carry the same answer as the direct question, because code working from
    // records no longer has the element.
    QCOMPARE(rect->getElementInfo().cutTypeSupported, supported);
}

// Sizes are measured against the 20 by 40 cm mat of style None. A leaf of 30 by 10 is too wide
// upright but fits as 10 by 30. One of 30 by 25 exceeds 20 both ways, and one of 10 by 41 is too
// high upright and too wide once turned.
void TestSvgMake::oversizeTurnsTheLeafBeforeGivingUp_data()
{
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<QString>("oversize");
    QTest::newRow("fits upright") << 15.0 << 35.0 << "";
    QTest::newRow("fits after the turn") << 30.0 << 10.0 << "";
    QTest::newRow("too large either way") << 30.0 << 25.0 << "_ct_jc";
    QTest::newRow("too high") << 10.0 << 41.0 << "_ct_jc";
}

void TestSvgMake::oversizeTurnsTheLeafBeforeGivingUp()
{
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QFETCH(QString, oversize);
    useFamily("T7");
    // The General mat is there to be passed over for a basic cut: 30 by 25 lies within its 30 by
    // 30, yet that row has to come out as too large.
    Common::Instance()->setBasePlateData({mat("None", 20, 40), mat("General", 30, 30)});
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    CSVGElementShape* rect = addRect(doc, group, 5, 5, widthCm * kUnitsPerCm, heightCm * kUnitsPerCm);
    rect->SetAttribute(L"ctype", L"_ct_jc", true);
    QCOMPARE(group->GetOversizeCutType(), oversize);
    // a hidden leaf is never measured
    rect->SetAttribute(L"visibility", L"hidden", true);
    QCOMPARE(group->GetOversizeCutType(), QString());
}

// The size check looks at the cut types of the leaves inside an attach merge, not at one on the
// merge itself, which has none set.
void TestSvgMake::attachMergeIsMeasuredByItsLeafCutTypes()
{
    useFamily("T6");
    // no mat fits a special tool: the area is 0 by 0
    Common::Instance()->setBasePlateData({mat("None", 20, 40)});
    CSVGDocument doc;
    CSVGElement* attach = addMerge(doc, doc.GetSvgRoot(), 6);
    addRect(doc, attach, 0, 0, 10, 10)->SetAttribute(L"ctype", L"_ct_yw", true);
    addRect(doc, attach, 20, 0, 10, 10)->SetAttribute(L"ctype", L"_ct_jc", true);
    QCOMPARE(attach->CollectLeafCutTypes(), QStringList({"_ct_yw", "_ct_jc"}));
    // The answer is _ct_dk although the leaves carry _ct_yw and _ct_jc. It stands for the special
    // tools as a class, so it cannot be used to look up the leaf that did not fit.
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString("_ct_dk"));
    // with a general mat the special tools have room
    Common::Instance()->setBasePlateData({mat("None", 20, 40), mat("General", 30, 30)});
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString());
}

// A Card mat marked as default takes the place of the None mat for basic cuts. The leaf of 12 by 5
// cm exceeds 10 cm either way up, so it is too large for the card but fits the 100 by 100 mat once
// the card is no longer the default.
void TestSvgMake::cardDefaultMatServesBasicCuts()
{
    useFamily("T7");
    Common::Instance()->setBasePlateData({mat("Card", 10, 10, true), mat("None", 100, 100)});
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, 12 * kUnitsPerCm, 5 * kUnitsPerCm);
    rect->SetAttribute(L"ctype", L"_ct_jc", true);
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString("_ct_jc"));
    Common::Instance()->setBasePlateData({mat("Card", 10, 10), mat("None", 100, 100)});
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString());

    // without a cut type the leaf is measured and reported as a basic cut,
    // never as the empty answer that means "fits"
    Common::Instance()->setBasePlateData({mat("Card", 10, 10, true), mat("None", 100, 100)});
    rect->SetAttribute(L"ctype", L"", true);
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString("_ct_jc"));
}

// The mark insets take 1 + 1 cm and the work insets 0.5 + 0.5 cm off each direction, which leaves
// 18 by 26.7 cm of the A4 sheet. A leaf exactly as wide as that area still fits.
void TestSvgMake::printCutUsesThePaperWorkArea()
{
    useFamily("T7");
    STRUCT_PAPER_DATA paper;
    paper.name = "A4";
    paper.width = 21;
    paper.height = 29.7;
    paper.isDefault = true;
    paper.markInsets = QRectF(1, 1, 1, 1);
    paper.workInsets = QRectF(0.5, 0.5, 0.5, 0.5);
    Common::Instance()->setLocalPaperData({paper});
    Common::Instance()->setCurPaperData(paper);
    CSVGDocument doc;
    // 18 of 21 - 3 cm usable: fits; 19 cm is too wide and 20 cm too high to turn
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, 18 * kUnitsPerCm, 20 * kUnitsPerCm);
    rect->SetAttribute(L"ctype", L"_ct_pc", true);
    QVERIFY(CSVGElement::HasPrintCutLeaf(rect));
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString());
    rect->SetAttribute(L"width", QString::number(19 * kUnitsPerCm).toStdWString(), true);
    // The outline is rebuilt after the width changes, so the size check measures the new 19 cm
    // rather than an outline built for 18 cm.
    rect->BuildPath();
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString("_ct_pc"));
}

// No paper size is known (no server, no machine's list): a picture for
// print then cut is not measured against a sheet of no size.
void TestSvgMake::printCutWithoutAPaperSizeIsNotTooLarge_data()
{
    // Sizes are given in inches and converted in the test: 8.33 by 5.56 in is about 21.2 by 14.1
    // cm, which is within the 30 by 30 cm mat.
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("widthIn");
    QTest::addColumn<double>("heightIn");
    QTest::newRow("T7, 2.50 x 2.40 in") << "T7" << 2.50 << 2.40;
    QTest::newRow("T7, 8.33 x 5.56 in") << "T7" << 8.33 << 5.56;
    QTest::newRow("T8, 8.33 x 5.56 in") << "T8" << 8.33 << 5.56;
    QTest::newRow("no machine, 2.50 x 2.40 in") << "" << 2.50 << 2.40;
}

void TestSvgMake::printCutWithoutAPaperSizeIsNotTooLarge()
{
    QFETCH(QString, family);
    QFETCH(double, widthIn);
    QFETCH(double, heightIn);
    useFamily(family);
    Common::Instance()->setBasePlateData({mat("General", 30, 30, true)});
    // Common keeps its papers from one slot to the next, and an earlier slot stores an A4 sheet,
    // so the list is emptied here to get the case with no paper size.
    Common::Instance()->setLocalPaperData({});
    CSVGDocument doc;
    const double cmPerInch = 2.54;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, widthIn * cmPerInch * kUnitsPerCm,
                                     heightIn * cmPerInch * kUnitsPerCm);
    rect->SetAttribute(L"ctype", L"_ct_pc", true);
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), QString());
}

// On T8 the size comes from the paper's list of work sizes. The General mat is named "short" and
// so gets 15 by 25 cm; a leaf of 19 by 19 fits the other two sizes but not that one. The Card rows
// get "long", 20 by 30 cm, the only size that takes 19 by 29.
void TestSvgMake::printCutOnT8UsesAPaperSize_data()
{
    QTest::addColumn<QString>("matStyle");
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::addColumn<QString>("oversize");
    // General mat: the size named like the mat's size; other mats: the largest size
    QTest::newRow("general, named size fits") << "General" << 14.0 << 24.0 << "";
    QTest::newRow("general, named size too small") << "General" << 19.0 << 19.0 << "_ct_pc";
    QTest::newRow("card, largest size") << "Card" << 19.0 << 29.0 << "";
    QTest::newRow("card, beyond the largest") << "Card" << 21.0 << 29.0 << "_ct_pc";
}

void TestSvgMake::printCutOnT8UsesAPaperSize()
{
    QFETCH(QString, matStyle);
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QFETCH(QString, oversize);
    useFamily("T8");
    STRUCT_BASE_PLATE_DATA plate = mat(matStyle, 30, 30, true);
    plate.sizeName = "short";
    Common::Instance()->setBasePlateData({plate});
    STRUCT_PAPER_DATA paper;
    // The sheet is made far larger than its work sizes, so measuring against the sheet itself
    // would let all rows pass and the two too-large rows would fail.
    paper.width = 100;
    paper.height = 100;
    paper.workSizes = {ADAPTER_SIZES_DATA(), ADAPTER_SIZES_DATA(), ADAPTER_SIZES_DATA()};
    paper.workSizes[0].width = 15; paper.workSizes[0].height = 25; paper.workSizes[0].name = "short";
    paper.workSizes[1].width = 20; paper.workSizes[1].height = 30; paper.workSizes[1].name = "long";
    // The widest size is not the one chosen for other mats: its 25 by 20 = 500 square cm is less
    // than the 20 by 30 = 600 of "long".
    paper.workSizes[2].width = 25; paper.workSizes[2].height = 20; paper.workSizes[2].name = "wide";
    Common::Instance()->setLocalPaperData({paper});
    Common::Instance()->setCurPaperData(paper);
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, widthCm * kUnitsPerCm, heightCm * kUnitsPerCm);
    rect->SetAttribute(L"ctype", L"_ct_pc", true);
    QCOMPARE(doc.GetSvgRoot()->GetOversizeCutType(), oversize);
}

// Works on plain records without a document, as code that receives a make record does. The two
// questions are separate: a wavy cut does not count as a special tool.
void TestSvgMake::recordsFindWavyAndSpecialToolCuts()
{
    STRUCT_ELEMENT_DATA merge;
    merge.type = SVG_ELEM_MERGE;
    merge.mergeType = 6;
    STRUCT_ELEMENT_DATA basic;
    basic.attributes.insert("ctype", "_ct_jc");
    STRUCT_ELEMENT_DATA wavy;
    wavy.attributes.insert("ctype", "_ct_bw");
    merge.children = {basic, wavy};
    QVERIFY(CSVGElement::RecordHasWavyCut(merge));
    QVERIFY(!CSVGElement::RecordHasSpecialToolCut(merge));
    // The children were copied into the merge above, so the copy inside it is changed; changing
    // the variable basic would have no effect on the merge.
    merge.children[0].attributes.insert("ctype", "_ct_kh");
    QVERIFY(CSVGElement::RecordHasSpecialToolCut(merge));
    // only attach merges are looked into
    merge.mergeType = 2;
    QVERIFY(!CSVGElement::RecordHasWavyCut(merge));
}

// The box runs from (10, 10) to (110, 60). Codes go clockwise from the top-left corner, with
// rotation last, on a handle about 30 above the top middle. A press may be 2 off on each axis, so
// (12, 11) hits and (13, 10) misses. The answer -1 means that no handle was hit.
void TestSvgMake::handleCodes_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("code");
    QTest::newRow("top-left") << 12 << 11 << 100001;
    QTest::newRow("top middle") << 60 << 9 << 100002;
    QTest::newRow("top-right") << 108 << 12 << 100003;
    QTest::newRow("right middle") << 110 << 35 << 100004;
    QTest::newRow("bottom-right") << 110 << 60 << 100005;
    QTest::newRow("bottom middle") << 61 << 59 << 100006;
    QTest::newRow("bottom-left") << 9 << 61 << 100007;
    QTest::newRow("left middle") << 10 << 35 << 100008;
    QTest::newRow("rotation") << 60 << -19 << 100009;
    QTest::newRow("inside") << 60 << 30 << -1;
    QTest::newRow("three away") << 13 << 10 << -1;
}

void TestSvgMake::handleCodes()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, code);
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 10, 10, 100, 50);
    const CSVGMatrix view;
    QCOMPARE(rect->HitTestHandle(x, y, &view), code);
}

void TestSvgMake::handleBoxIsTruncated()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 10.9, 10, 5, 5);
    const CSVGMatrix view;
    // The press is 2 from the truncated 10 but 2.9 from 10.9, so it hits only if the box is cut
    // down to whole numbers first.
    QCOMPARE(rect->HitTestHandle(8, 10, &view), 100001);    // 10.9 counts as 10
    QCOMPARE(rect->HitTestHandle(12, 10, &view), 100001);
    QCOMPARE(rect->HitTestHandle(12, 12, &view), 100001);   // corner wins over the middle at x + 2
    // The bottom edge lies at 15, so (12, 14) is within reach of the bottom-left corner at (10,
    // 15) and also of the left middle at (10, 12). Corners have to be tested before middles for
    // small boxes to stay resizable from their corners.
    QCOMPARE(rect->HitTestHandle(12, 14, &view), 100007);
    // a view shifted by 100 maps the press back into the element
    const CSVGMatrix shifted(1, 0, 0, 1, 100, 0);
    // The press at 110 is taken back through the view to 10 before it is compared with the
    // handles.
    QCOMPARE(rect->HitTestHandle(110, 10, &shifted), 100001);
}

void TestSvgMake::groupRecordHoldsChildRecordsAndTextNone()
{
    useFamily("T7");
    CSVGDocument doc;
    CSVGElement* group = add(doc, doc.GetSvgRoot(), L"g");
    for (int i = 0; i < 3; ++i)
        addRect(doc, group, i * 20, 0, 10, 10);
    // GetElementInfo() is called through the element base and fills in children for a group,
    // whereas the tests that hold a shape call getElementInfo(), spelled with a small g.
    const STRUCT_ELEMENT_DATA record = group->GetElementInfo();
    QCOMPARE(record.type, qint16(SVG_ELEM_G));
    QCOMPARE(record.children.size(), 3);
    QCOMPARE(record.children.at(2).type, qint16(SVG_ELEM_RECT));
    QCOMPARE(record.children.at(2).path.boundingRect(), QRectF(40, 0, 10, 10));

    CSVGElement* text = add(doc, doc.GetSvgRoot(), L"text");
    add(doc, text, L"textcontent");
    // The record of a text leaves out its content element, so code that walks children sees a text
    // as a leaf.
    QVERIFY(text->GetElementInfo().children.isEmpty());
    // not a shape: a default record
    CSVGElement* defs = add(doc, doc.GetSvgRoot(), L"defs");
    QCOMPARE(defs->GetElementInfo().type, qint16(0));
}

void TestSvgMake::recordCarriesAttributesButNoHref()
{
    useFamily("T7");
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, 10, 10);
    rect->SetAttribute(L"ctype", L"_ct_yw", true);
    rect->SetAttribute(L"stroke", L"#000000", true);
    rect->SetAttribute(L"stroke-width", L"1", true);
    rect->SetAttribute(L"stroke-dasharray", L"4 2", true);
    rect->SetAttribute(L"href", L"#x", true);
    rect->SetAttribute(L"aiStyleInfo", L"{\"s\":1}", true);
    rect->SetRotateAngle(30);
    // The href stays out of the attribute map, and aiStyleInfo is read back from a field of its
    // own. A merge type of -1 marks an element that is no merge.
    const STRUCT_ELEMENT_DATA record = rect->getElementInfo();
    QCOMPARE(record.attributes.value("ctype"), QString("_ct_yw"));
    QVERIFY(!record.attributes.contains("href"));
    QCOMPARE(record.aiStyleInfo, QString("{\"s\":1}"));
    QCOMPARE(record.rotateAngle, 30.0f);
    QCOMPARE(record.mergeType, -1);
    // Qt gives dash lengths in multiples of the pen width. With a stroke width of 1 they equal the
    // numbers in the attribute.
    QCOMPARE(record.pen.dashPattern(), QVector<qreal>({4, 2}));
    QCOMPARE(record.oversizeCutType, QString());
}

// Records start out permissive: a cut type is supported and a text editable until something says
// otherwise, so whoever fills a record has to clear these flags explicitly.
void TestSvgMake::recordDefaults()
{
    const STRUCT_ELEMENT_DATA record;
    QVERIFY(record.cutTypeSupported);
    QVERIFY(record.textEditable);
    QVERIFY(!record.usesSvgFont);
    QCOMPARE(record.lineKind, 0);
    QVERIFY(record.oversizeCutType.isEmpty());
    const MATER_INFO material;
    // An id of -1 marks a material that has not been filled in; 0 would look like a real id.
    QCOMPARE(material.id, -1);
    QVERIFY(material.isCompatible);
    QVERIFY(!material.hotFlag && !material.inBookmark && !material.ironableFlag);
    QCOMPARE(material.penIndex, 0);
}

// A missing attribute and an empty one differ: the type is 1 when never set but 0 when set to an
// empty string. Fractions are cut off, not rounded, so 12.7 reads as 12, while the attribute keeps
// its text.
void TestSvgMake::distortGroupReadsItsAttributesAsIntegers()
{
    CSVGDocument doc;
    auto* distort = dynamic_cast<CSVGElementDistort*>(add(doc, doc.GetSvgRoot(), L"distort"));
    QVERIFY(distort);
    QCOMPARE(distort->GetDistortType(), 1);
    QCOMPARE(distort->GetDistortValue(), 0);
    distort->SetAttribute(L"distortValue", L"12.7", true);
    QCOMPARE(distort->GetDistortValue(), 12);
    distort->SetAttribute(L"distortType", L"", true);
    QCOMPARE(distort->GetDistortType(), 0);
    QCOMPARE(distort->GetAttribute(L"distortValue"), std::wstring(L"12.7"));
    QVERIFY(distort->IsGroup());

    std::vector<FitCurves::BezierCurve> curves(2);
    curves[0] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    curves[1] = {{3, 0}, {3, 1}, {3, 2}, {3, 3}};
    const QPainterPath path = CSVGElementDistort::CurvesToPath(curves);
    // Two joined cubics give one move and three points each, 1 + 2 * 3 = 7 elements. A second move
    // at the joint would make it 8 and split the outline into two subpaths.
    QCOMPARE(path.elementCount(), 7);
    QCOMPARE(path.currentPosition(), QPointF(3, 3));
    QVERIFY(CSVGElementDistort::CurvesToPath({}).isEmpty());
}

// Hidden leaves take no part in the bending, so with nothing visible the update has to return
// without giving any leaf a distort path.
void TestSvgMake::distortGroupWithHiddenLeavesChangesNothing()
{
    CSVGDocument doc;
    auto* distort = dynamic_cast<CSVGElementDistort*>(add(doc, doc.GetSvgRoot(), L"distort"));
    distort->SetAttribute(L"distortType", L"2", true);
    distort->SetAttribute(L"distortValue", L"50", true);
    CSVGElementShape* rect = addRect(doc, distort, 0, 0, 100, 50);
    rect->SetAttribute(L"visibility", L"hidden", true);
    distort->UpdateDistortGeometry(true);
    QVERIFY(rect->DistortPath().isEmpty());
}

void TestSvgMake::distortGroupBendsVisibleLeavesAndClearingRemovesIt()
{
    CSVGDocument doc;
    auto* distort = dynamic_cast<CSVGElementDistort*>(add(doc, doc.GetSvgRoot(), L"distort"));
    distort->SetAttribute(L"distortType", L"2", true);
    distort->SetAttribute(L"distortValue", L"50", true);
    CSVGElement* path = add(doc, distort, L"path");
    path->SetAttribute(L"d", L"M0 0 L100 0 L100 50 L0 50 Z", true);
    auto* shape = dynamic_cast<CSVGElementShape*>(path);
    shape->BuildPath();
    distort->UpdateDistortGeometry(true);
    QVERIFY(!shape->DistortPath().isEmpty());
    // While a distort path is set, it replaces the plain outline for drawing, bounds and the
    // rotation centre alike, so these three cannot drift apart.
    QCOMPARE(shape->GetPainterPath(), shape->DistortPath());
    QCOMPARE(shape->GetBoundRect(), shape->DistortPath().boundingRect());
    QCOMPARE(shape->GetRotateCenter(), shape->DistortPath().boundingRect().center());

    // Called on the distort group itself, clearing leaves the leaf with its plain 100 by 50
    // outline. The call on the root below ends differently.
    distort->ClearDistortRecursive();
    QVERIFY(shape->DistortPath().isEmpty());
    QCOMPARE(shape->GetBoundRect(), QRectF(0, 0, 100, 50));
    // cleared from above, the group recomputes its distortion on the way out
    doc.GetSvgRoot()->ClearDistortRecursive();
    QVERIFY(!shape->DistortPath().isEmpty());
}

// The exception must not leave UpdateDistortGeometry(). The leaf then gets no distort path and
// keeps its earlier bounds, so it goes on being drawn unbent.
void TestSvgMake::distortGroupKeepsOutlinesTheLibraryRefuses()
{
    CSVGDocument doc;
    auto* distort = dynamic_cast<CSVGElementDistort*>(add(doc, doc.GetSvgRoot(), L"distort"));
    distort->SetAttribute(L"distortType", L"2", true);
    distort->SetAttribute(L"distortValue", L"50", true);
    CSVGElement* path = add(doc, distort, L"path");
    // beyond the geometry library's coordinate limit: it throws
    path->SetAttribute(L"d", L"M0 0 L5000000 0 L5000000 50 L0 50 Z", true);
    auto* shape = dynamic_cast<CSVGElementShape*>(path);
    shape->BuildPath();
    const QRectF before = shape->GetBoundRect();
    distort->UpdateDistortGeometry(true);
    QVERIFY(shape->DistortPath().isEmpty());
    QCOMPARE(shape->GetBoundRect(), before);
}

// Bends one leaf upright as a reference, then turns the same leaf by 90 degrees and bends it
// again. The second result has to be the reference turned about the centre of its own bounds.
void TestSvgMake::rotatedLeafIsBentUprightAndTurnedBack()
{
    CSVGDocument doc;
    auto* distort = dynamic_cast<CSVGElementDistort*>(add(doc, doc.GetSvgRoot(), L"distort"));
    distort->SetAttribute(L"distortType", L"2", true);
    distort->SetAttribute(L"distortValue", L"40", true);
    CSVGElement* upright = add(doc, distort, L"path");
    upright->SetAttribute(L"d", L"M0 0 L100 0 L100 50 L0 50 Z", true);
    distort->UpdateDistortGeometry(true);
    // Held as a copy, because the same element is cleared and bent again below; upright and turned
    // point to one object.
    const QPainterPath reference = dynamic_cast<CSVGElementShape*>(upright)->DistortPath();
    QVERIFY(!reference.isEmpty());

    // the same outline drawn turned by 90 degrees about its centre
    auto* turned = dynamic_cast<CSVGElementShape*>(upright);
    QTransform turn;
    // The calls apply to a point in reverse order: move the centre (50, 25) to the origin, rotate,
    // move back. The corner (0, 0) goes to (75, -25), and the 100 by 50 box becomes 50 by 100
    // around the same centre.
    turn.translate(50, 25).rotate(90).translate(-50, -25);
    // The first bend is dropped before rebuilding, since a distort path stands in for the plain
    // outline as long as it is set.
    turned->SetDistortPath(QPainterPath());
    turned->BuildPath();
    turned->SetAuxFlag(false);
    turned->SetOutlinePath(turn.map(turned->OutlinePath()));
    turned->SetRotateAngle(90);
    // Passes false, unlike the other updates in these tests, because the turned outline was just
    // set by hand and has to be the one that is bent.
    distort->UpdateDistortGeometry(false);
    const QRectF bound = reference.boundingRect();
    QCOMPARE(turned->GetBoundRect(), bound);   // the upright rectangle
    QTransform back;
    // The turn is about the centre of the bent bounds, not the original (50, 25), since bending
    // can move the centre.
    back.translate(bound.center().x(), bound.center().y()).rotate(90).translate(-bound.center().x(), -bound.center().y());
    QCOMPARE(turned->DistortPath().boundingRect(), back.map(reference).boundingRect());
}

// A merge takes its outline from its sources, so the distort group has to have it built first;
// otherwise there would be nothing to bend.
void TestSvgMake::mergeLeafIsRebuiltBeforeBending()
{
    CSVGDocument doc;
    auto* distort = dynamic_cast<CSVGElementDistort*>(add(doc, doc.GetSvgRoot(), L"distort"));
    distort->SetAttribute(L"distortType", L"3", true);
    distort->SetAttribute(L"distortValue", L"30", true);
    CSVGElement* merge = addMerge(doc, distort, 2);
    addRect(doc, merge, 0, 0, 40, 40);
    addRect(doc, merge, 20, 20, 40, 40);
    // nothing has asked the merge for its outline yet
    distort->UpdateDistortGeometry(true);
    auto* shape = dynamic_cast<CSVGElementShape*>(merge);
    QVERIFY(!shape->DistortPath().isEmpty());
    // The two squares together span 60 by 60. The limit of 30 is kept loose, as only a real
    // outline is asked for, not an exact bent width.
    QVERIFY(shape->GetBoundRect().width() > 30);
}

// The area ends at the bound rectangle with no margin, so a press 1 unit outside misses, whereas
// handles accept a press 2 off.
void TestSvgMake::selectionAreaIsTheBoundRect()
{
    CSVGDocument doc;
    CSVGElementShape* rect = addRect(doc, doc.GetSvgRoot(), 0, 0, 10, 10);
    rect->SetBoundRect(QRectF(0, 0, 10, 10));
    QVERIFY(rect->HitTestSelectionArea(5, 5));
    QVERIFY(!rect->HitTestSelectionArea(11, 5));
}

// Turned by 45 degrees, the square becomes a diamond reaching about 70.7 from (50, 50). Its upper
// left edge runs along x + y = 29.3, so the band from (1, 1) to (4, 4) falls outside, although it
// lies within the unturned box.
void TestSvgMake::rubberBandMeetsTheRotatedBoxOnly()
{
    CSVGDocument doc;
    CSVGElementShape* square = addRect(doc, doc.GetSvgRoot(), 0, 0, 100, 100);
    square->SetBoundRect(QRectF(0, 0, 100, 100));
    square->SetRotateCenter(QPointF(50, 50));
    QVERIFY(square->IntersectsRect(CSVGRect(1, 1, 3, 3)));
    square->SetRotateAngle(45);
    QVERIFY(!square->IntersectsRect(CSVGRect(1, 1, 3, 3)));
    // The band lies wholly above y = 0, outside the unturned box, but the top corner of the
    // diamond reaches up to about y = -20.7.
    QVERIFY(square->IntersectsRect(CSVGRect(45, -15, 10, 10)));   // the turned corner above
    auto* root = dynamic_cast<CSVGElementShape*>(doc.GetSvgRoot());
    root->SetBoundRect(QRectF(0, 0, 100, 100));
    // The svg root is not picked by a rubber band even with a box that covers it, so dragging over
    // the page cannot select the whole document.
    QVERIFY(!root->IntersectsRect(CSVGRect(1, 1, 3, 3)));
}

// A Q_OBJECT class declared in a .cpp needs its moc file included in that same file, after the
// class.
FERROW_TEST_MAIN(TestSvgMake)
#include "tst_svgmake.moc"
