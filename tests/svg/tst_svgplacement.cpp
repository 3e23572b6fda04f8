// Snapping, keeping elements inside the canvas square, scrolling into
// view, tree predicates, and the element records handed to making.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementmerge.h"
#include <QSignalSpy>

using namespace editfixtures;

namespace {

// The type decides how the tests below expect the merge to be treated: 6 is what FindAttachGroup
// finds, 7 is what IsInFlattenGroup finds, and 2 stays one make record with its parts as children.
// It is set before the element joins the tree.
CSVGElement* addMerge(CSVGDocument& doc, CSVGElement* parent, const std::wstring& id, int type)
{
    auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
    merge->SetMergeType(type);
    merge->SetAttribute(L"id", id, false);
    parent->AppendChild(merge, true, true);
    return merge;
}

// The ellipse spans 20 to 60 across and 30 to 50 down. Its bounds are updated last, once the
// attributes are set and it is part of the tree.
CSVGElement* addEllipse(CSVGDocument& doc, const std::wstring& id)
{
    CSVGElement* ellipse = doc.CreateElement(L"ellipse");
    ellipse->SetAttribute(L"id", id, false);
    ellipse->SetAttribute(L"cx", L"40", true);
    ellipse->SetAttribute(L"cy", L"40", true);
    ellipse->SetAttribute(L"rx", L"20", true);
    ellipse->SetAttribute(L"ry", L"10", true);
    ellipse->SetAttribute(L"ctype", L"_ct_jc", true);
    doc.GetSvgRoot()->AppendChild(ellipse, true, true);
    doc.UpdateElementBound(ellipse, true);
    return ellipse;
}

// One of the designs the outline-holding walk is compared on, by name; with
// walked, the make records are built once and one shape is edited after.
void buildDesign(CSVGDocument& doc, const QString& design, bool walked)
{
    CSVGElement* root = doc.GetSvgRoot();
    // The shape that is changed when walked is set. The known designs all pick one; an unknown
    // name leaves the tree without shapes and this null, so the edit is skipped.
    CSVGElement* edited = nullptr;
    if (design == QLatin1String("squares")) {
        addSquare(doc, root, L"a", 0, 0, 10);
        edited = addSquare(doc, root, L"b", 20, 0, 10);
        addSquare(doc, root, L"c", 40, 0, 10);
    } else if (design == QLatin1String("hidden and guide")) {
        // The hidden square and the guide are both left out of the make records, which leaves
        // "made" as the one to make.
        addSquare(doc, root, L"off", 0, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
        addSquare(doc, root, L"guide", 20, 0, 10)->SetAttribute(L"ctype", L"_ct_yd", true);
        edited = addSquare(doc, root, L"made", 40, 0, 10);
    } else if (design == QLatin1String("only hidden")) {
        // The edited shape is itself the hidden one, so a change to something that is not made is
        // covered too.
        edited = addSquare(doc, root, L"off", 0, 0, 10);
        edited->SetAttribute(L"visibility", L"hidden", true);
    } else if (design == QLatin1String("rect, ellipse, text")) {
        edited = addRect(doc, root, L"r", 0, 0, 30, 20);
        addEllipse(doc, L"e");
        addText(doc, L"t", L"Ab");
    } else if (design == QLatin1String("groups")) {
        // Groups are nested two deep with the edited square in the inner one, and the distort
        // mixes a hidden child with a visible one.
        CSVGElement* group = addGroup(doc, root, L"g");
        addSquare(doc, group, L"g1", 0, 0, 10);
        CSVGElement* inner = addGroup(doc, group, L"inner");
        edited = addSquare(doc, inner, L"i1", 20, 0, 10);
        CSVGElement* distort = addGroup(doc, root, L"w", L"distort");
        addSquare(doc, distort, L"bent", 40, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
        addSquare(doc, distort, L"shown", 60, 0, 10);
    } else if (design == QLatin1String("merge")) {
        CSVGElement* merge = addMerge(doc, root, L"m", 2);
        addSquare(doc, merge, L"m1", 0, 0, 10);
        edited = addSquare(doc, merge, L"m2", 5, 5, 10);
    } else if (design == QLatin1String("attach merge")) {
        // The parts share one box and differ in visibility alone, so what sets them apart in the
        // walk cannot come from their geometry.
        CSVGElement* attach = addMerge(doc, root, L"att", 6);
        edited = addSquare(doc, attach, L"v1", 0, 0, 10);
        addSquare(doc, attach, L"h1", 0, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
    } else if (design == QLatin1String("hidden merge")) {
        CSVGElement* group = addGroup(doc, root, L"g");
        CSVGElement* merge = addMerge(doc, group, L"m", 2);
        addSquare(doc, merge, L"m1", 0, 0, 10);
        edited = addSquare(doc, merge, L"m2", 5, 5, 10);
        // The merge itself is hidden while its parts keep their own visibility, so a walk that
        // looks at the parts alone would treat them as shown.
        merge->SetAttribute(L"visibility", L"hidden", true);
        addSquare(doc, group, L"beside", 40, 0, 10);
    }
    boxAll(doc);
    if (walked && edited) {
        // Both record lists are built before the edit, so the change lands on a tree that has been
        // walked, with one altered shape among untouched ones.
        doc.getMakeELementData();
        doc.GetRootElementData();
        // The attribute has to be one the element's outline is made from: "d" for a path, the
        // width for a rectangle. The new path is a triangle from 1 to 9, so its outline differs
        // clearly from the square it replaces.
        if (edited->GetType() == SVG_ELEM_PATH)
            edited->SetAttribute(L"d", L"M1 1 L9 1 L9 9 Z", true);
        else
            edited->SetAttribute(L"width", L"12", true);
    }
}

// Each element's outline-live flag and held outline, in document order.
QStringList outlineStates(CSVGDocument& doc)
{
    QStringList states;
    for (CSVGElement* element : doc.CollectAllElements()) {
        // The flag is written into the line before the outline is asked for, so whatever that call
        // does cannot show in the reported flag.
        QString line = QStringLiteral("%1 live=%2").arg(QString::fromStdWString(element->GetId())).arg(element->GetAuxFlag());
        if (CSVGElementShape* shape = shapeOf(element)) {
            // Elements that are not shapes, such as groups, contribute their id and flag alone.
            const QPainterPath& outline = shape->OutlinePath();
            line += QStringLiteral(" outline=%1").arg(CSVGDocument::PathToCommandList(outline).join(QLatin1Char('|')));
        }
        states << line;
    }
    return states;
}

// Lists the given level alone. Nested records need another call on the children of the record, as
// the tests below do.
QStringList ids(const QList<STRUCT_ELEMENT_DATA>& records)
{
    QStringList out;
    for (const STRUCT_ELEMENT_DATA& record : records)
        out << record.attributes.value("id");
    return out;
}

} // namespace

// The test slots use documents of their own, so none depends on what another left behind. The
// _data slots supply the rows for the slots named after them.
class TestSvgPlacement : public QObject
{
    Q_OBJECT

private slots:
    void snapLineEnd_data();
    void snapLineEnd();
    void clampMovesAnElementBackIntoTheCanvas_data();
    void clampMovesAnElementBackIntoTheCanvas();
    void placeElementInCanvas_data();
    void placeElementInCanvas();
    void scrollIntoViewOnlyForElementsOutOfSight();
    void closedOutlines_data();
    void closedOutlines();
    void treePredicates();
    void selectionRecordsFollowTheSelection();
    void makeRecordsLeaveOutHiddenAndGuides();
    void makeRecordsOpenGroupsAndDistortions();
    void attachMergeKeepsOnlyVisibleParts();
    void rootRecordsKeepGuides();
    void holdingOutlinesLeavesTheLeavesAsTheRecords_data();
    void holdingOutlinesLeavesTheLeavesAsTheRecords();
    void pathCommandStrings();
};

void TestSvgPlacement::snapLineEnd_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("snapped");
    // On a diagonal the x of the end is kept and y takes its size with its own sign: (10, 9)
    // becomes (10, 10), and (-10, 9) further down becomes (-10, 10).
    QTest::newRow("rising diagonal below") << QPointF(10, 9) << QPointF(10, 10);
    QTest::newRow("rising diagonal above") << QPointF(10, 11) << QPointF(10, 10);
    // Snapping does not go by the nearest angle. A slope of 1.3 is about 52 degrees, closer to 45
    // than to 90, and still becomes vertical; likewise 0.5, about 27 degrees, becomes horizontal.
    QTest::newRow("steep is vertical") << QPointF(10, 13) << QPointF(0, 13);
    QTest::newRow("flat is horizontal") << QPointF(10, 5) << QPointF(10, 0);
    QTest::newRow("falling diagonal") << QPointF(10, -9) << QPointF(10, -10);
    // With no horizontal distance there is no slope to compute, and the end has to come back
    // unchanged.
    QTest::newRow("straight down") << QPointF(0, 7) << QPointF(0, 7);
    QTest::newRow("leftwards diagonal") << QPointF(-10, 9) << QPointF(-10, 10);
    QTest::newRow("flat falling") << QPointF(10, -5) << QPointF(10, 0);
    QTest::newRow("steep falling") << QPointF(10, -20) << QPointF(0, -20);
}

void TestSvgPlacement::snapLineEnd()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, snapped);
    // The start is the origin, so the row's end point is also the offset that decides between
    // vertical, horizontal and diagonal.
    const CSVGPoint result = CSVGDocument::SnapLineEnd(CSVGPoint(0, 0), CSVGPoint(float(to.x()), float(to.y())));
    QCOMPARE(QPointF(result.x, result.y), snapped);
}

void TestSvgPlacement::clampMovesAnElementBackIntoTheCanvas_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("clamped");
    // The far edge of the canvas is at 14175, so a box 100 wide ends up at 14175 - 100 = 14075.
    // The negative y is brought to 0 independently of x.
    QTest::newRow("past the top-right corner")
        << QRectF(14150, -30, 100, 100) << QRectF(14075, 0, 100, 100);
    QTest::newRow("past the right edge only") << QRectF(14150, 500, 100, 100) << QRectF(14075, 500, 100, 100);
    // A box of 15000 cannot fit into 14175. The left and top edges win: it is put at 0 and sticks
    // out at the far sides, with its size unchanged.
    QTest::newRow("larger than the canvas") << QRectF(-100, -50, 15000, 15000) << QRectF(0, 0, 15000, 15000);
    // Distance does not matter: a box with no part inside the canvas is brought to the edge just
    // like one that overlaps it, and its x stays as it was.
    QTest::newRow("wholly below") << QRectF(500, 20000, 100, 100) << QRectF(500, 14075, 100, 100);
    QTest::newRow("inside") << QRectF(10, 10, 100, 100) << QRectF(10, 10, 100, 100);
}

void TestSvgPlacement::clampMovesAnElementBackIntoTheCanvas()
{
    QFETCH(QRectF, box);
    QFETCH(QRectF, clamped);
    CSVGDocument doc;
    // Created with size 0 because the path set below replaces its outline; this call supplies the
    // id and the place in the tree.
    CSVGElementShape* square = addSquare(doc, doc.GetSvgRoot(), L"s", float(box.x()), float(box.y()), 0);
    // A square path of the given box.
    square->SetAttribute(L"d", QStringLiteral("M%1 %2 h%3 v%4 h-%3 Z")
                                   .arg(box.x())
                                   .arg(box.y())
                                   .arg(box.width())
                                   .arg(box.height())
                                   .toStdWString(),
                         true);
    // The bounds have to be renewed after "d" is replaced, or the clamp would work from those of
    // the empty square.
    doc.UpdateElementBound(square, false);
    QCOMPARE(square->GetBoundRect(), box);
    // The null entry checks that the list may contain gaps and that they are skipped.
    doc.ClampSelectionToCanvas({square, nullptr});
    QCOMPARE(square->GetBoundRect(), clamped);
    // The outline has to move together with the bound rectangle, as either could be right while
    // the other is stale.
    QCOMPARE(square->OutlinePath().boundingRect(), clamped);
}

void TestSvgPlacement::placeElementInCanvas_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("placed");
    QTest::addColumn<bool>("advances");
    // The box ends at 14200, 25 past the canvas edge at 14175, and so moves from 14100 to 14075.
    QTest::newRow("over the right edge") << QRectF(14100, 100, 100, 50) << QRectF(14075, 100, 100, 50) << true;
    QTest::newRow("inside") << QRectF(100, 100, 100, 50) << QRectF(100, 100, 100, 50) << false;
    // A rectangle without height is empty to Qt, whose QRectF::contains and intersects return
    // false for it. A check by those alone would take this line for one outside the canvas.
    QTest::newRow("flat line inside") << QRectF(100, 100, 100, 0) << QRectF(100, 100, 100, 0) << false;
    // The box runs from -100 to 14375. The left side asks for +100 and the right side for 14175 -
    // 14375 = -200, together -100, so the left edge ends at -200. ClampSelectionToCanvas differs
    // here: it puts a too-large box at 0.
    QTest::newRow("wider than the canvas")
        << QRectF(-100, 100, 14475, 50) << QRectF(-200, 100, 14475, 50) << true;
}

void TestSvgPlacement::placeElementInCanvas()
{
    QFETCH(QRectF, box);
    QFETCH(QRectF, placed);
    QFETCH(bool, advances);
    CSVGDocument doc;
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", L"p", false);
    // A single line between opposite corners is enough to give the path the row's bounds, and it
    // also allows a box of no height.
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 L%3 %4")
                                 .arg(box.left())
                                 .arg(box.top())
                                 .arg(box.right())
                                 .arg(box.bottom())
                                 .toStdWString(),
                       true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    doc.UpdateElementBound(path, false);
    const QPoint insert = doc.GetInsertPos();
    doc.PlaceElementInCanvas(path);
    // Opposite corrections add up: a too-wide element moves by their sum.
    QCOMPARE(shapeOf(path)->GetBoundRect(), placed);
    // The insert position moves on by 20 in both directions when the element had to be corrected,
    // and stays when it already fitted.
    QCOMPARE(doc.GetInsertPos(), advances ? insert + QPoint(20, 20) : insert);
}

void TestSvgPlacement::scrollIntoViewOnlyForElementsOutOfSight()
{
    CSVGDocument doc;
    // Spans 1400 to 1900 and 800 to 1300. It counts as in sight although it need not fit the view
    // entirely, so no move may be signalled.
    CSVGElement* partly = addSquare(doc, doc.GetSvgRoot(), L"partly", 1400, 800, 500);
    CSVGElement* far = addSquare(doc, doc.GetSvgRoot(), L"far", 9000, 9000, 100);
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    doc.ScrollIntoView(partly);
    QCOMPARE(moved.count(), 0);
    doc.ScrollIntoView(far);
    QCOMPARE(moved.count(), 1);
    // The transform is read after the scroll, so this gives the place of the element in the view
    // as it is now.
    const QRectF onView = doc.GetViewTransform().mapRect(shapeOf(far)->GetRotatedBoundRect());
    // Some overlap with the view is all that is required; the element need not be centred or
    // wholly visible.
    QVERIFY(QRectF(20, 20, doc.GetViewWidth(), doc.GetViewHeight()).intersects(onView));
    // Neither null nor the parent of the root may move the view, so the count stays at the one
    // move made for "far".
    doc.ScrollIntoView(nullptr);
    doc.ScrollIntoView(doc.GetSvgRoot()->GetParent());
    QCOMPARE(moved.count(), 1);
}

void TestSvgPlacement::closedOutlines_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<bool>("closed");
    QTest::newRow("two closed squares") << "M0 0 h10 v10 h-10 Z M20 0 h10 v10 h-10 Z" << true;
    QTest::newRow("one open subpath") << "M0 0 h10 v10 h-10 Z M20 0 L30 0" << false;
    // No subpath means no open subpath, so an empty outline counts as closed.
    QTest::newRow("empty") << "" << true;
    // What counts is that the last point equals the first. A curve that returns to its start is
    // closed even without Z.
    QTest::newRow("curve back to its start") << "M0 0 C10 0 10 10 0 0" << true;
    QTest::newRow("curve ending elsewhere") << "M0 0 C10 0 10 10 5 5" << false;
    // The open subpath comes first, so an answer taken from the last subpath alone would be wrong.
    QTest::newRow("open before closed") << "M20 0 L30 0 M0 0 h10 v10 h-10 Z" << false;
    // A move with nothing drawn after it is no subpath to judge. Qt's toSubpathPolygons leaves out
    // such single points too, so both answers agree.
    QTest::newRow("trailing lone move") << "M0 0 h10 v10 h-10 Z M50 50" << true;
    QTest::newRow("line then curve back") << "M0 0 L10 0 C10 10 0 10 0 0" << true;
    // The outline passes through its start at the end of the curve and then leaves it, so the test
    // has to wait for the end of the subpath.
    QTest::newRow("curve then line away") << "M0 0 C10 0 10 10 0 0 L3 3" << false;
}

void TestSvgPlacement::closedOutlines()
{
    QFETCH(QString, d);
    QFETCH(bool, closed);
    CSVGDocument doc;
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"d", d.toStdWString(), true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    const QPainterPath outline = shapeOf(path)->GetPainterPath();
    QCOMPARE(CSVGDocument::CheckElementPolygons(outline), closed);
    // The same answer as the flattened subpaths give.
    bool flattenedClosed = true;
    // An empty outline yields no polygons, so the loop does not run and the result stays true, as
    // the "empty" row expects.
    for (const QPolygonF& polygon : outline.toSubpathPolygons())
        flattenedClosed = flattenedClosed && polygon.first() == polygon.last();
    QCOMPARE(flattenedClosed, closed);
}

void TestSvgPlacement::treePredicates()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // The tree nests attach1, attach2, unify and part, with a flatten merge and a plain square
    // beside them. The predicates are asked at different depths of it.
    CSVGElement* outerAttach = addMerge(doc, root, L"attach1", 6);
    CSVGElement* innerAttach = addMerge(doc, outerAttach, L"attach2", 6);
    CSVGElement* unify = addMerge(doc, innerAttach, L"unify", 2);
    CSVGElement* part = addSquare(doc, unify, L"part", 0, 0, 10);
    CSVGElement* flatten = addMerge(doc, root, L"flat", 7);
    CSVGElement* flatPart = addSquare(doc, flatten, L"flatpart", 0, 0, 10);
    CSVGElement* plain = addSquare(doc, root, L"plain", 0, 0, 10);

    // Two attach merges enclose the part, and the outer one is returned, so the search has to go
    // on past the first match.
    QCOMPARE(CSVGDocument::FindAttachGroup(part), outerAttach);
    QCOMPARE(CSVGDocument::FindAttachGroup(plain), nullptr);
    QVERIFY(CSVGDocument::IsInMergeResult(part));
    // The merge does not count as lying in its own result, and the attach merges around it do not
    // count either.
    QVERIFY(!CSVGDocument::IsInMergeResult(unify));
    QVERIFY(!CSVGDocument::IsInMergeResult(nullptr));
    // Unlike IsInMergeResult, this predicate includes the merge itself as well as its parts.
    QVERIFY(CSVGDocument::IsInFlattenGroup(flatten));
    QVERIFY(CSVGDocument::IsInFlattenGroup(flatPart));
    QVERIFY(!CSVGDocument::IsInFlattenGroup(plain));
    QVERIFY(CSVGDocument::HasCutTypeInTree(root));
    // A square lies below this merge, yet the answer is false, while the root with its other
    // squares gives true. The search is therefore no plain scan for squares at any depth.
    QVERIFY(!CSVGDocument::HasCutTypeInTree(outerAttach));
    QVERIFY(!CSVGDocument::HasCutTypeInTree(nullptr));
    // Asked before the image is added, to show that the later true answer comes from the image.
    QVERIFY(!CSVGDocument::ContainsElementType64(root));
    CSVGElement* image = doc.CreateElement(L"image");
    // The image sits two levels below outerAttach, so finding it takes a search through the whole
    // subtree, not just the direct children.
    innerAttach->AppendChild(image, true, true);
    QVERIFY(CSVGDocument::ContainsElementType64(outerAttach));
    QVERIFY(!CSVGDocument::ContainsElementType64(nullptr));
    QVERIFY(!doc.SelectionHasSvgFont());
}

void TestSvgPlacement::selectionRecordsFollowTheSelection()
{
    CSVGDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10);
    CSVGElement* b = addSquare(doc, doc.GetSvgRoot(), L"b", 20, 0, 10);
    doc.AddToSelection(b, Qt::green, true);
    doc.AddToSelection(a, Qt::green, true);
    // The records come in the order of selecting, "b" before "a", and not in the order of the
    // tree.
    QCOMPARE(ids(doc.GetSelectElementData()), QStringList({"b", "a"}));
}

void TestSvgPlacement::makeRecordsLeaveOutHiddenAndGuides()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    // Three separate reasons to be left out: visibility "hidden", visibility "none" and the ctype
    // "_ct_yd". Each square has one of them, so a rule that is lost shows up as an extra record.
    addSquare(doc, root, L"hidden", 0, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
    addSquare(doc, root, L"none", 0, 0, 10)->SetAttribute(L"visibility", L"none", true);
    addSquare(doc, root, L"guide", 0, 0, 10)->SetAttribute(L"ctype", L"_ct_yd", true);
    QVERIFY(doc.getMakeELementData().isEmpty());
    // HasMakeElements must give the same answer as testing the record list for emptiness, both
    // here and after a square to make is added.
    QVERIFY(!doc.HasMakeElements());
    addSquare(doc, root, L"made", 0, 0, 10);
    QVERIFY(doc.HasMakeElements());
    const QList<STRUCT_ELEMENT_DATA> records = doc.getMakeELementData();
    QCOMPARE(ids(records), QStringList({"made"}));
    // The record carries the outline as well as the attributes, here the full 10 by 10 box.
    QCOMPARE(records.first().path.boundingRect(), QRectF(0, 0, 10, 10));
}

void TestSvgPlacement::makeRecordsOpenGroupsAndDistortions()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* group = addGroup(doc, root, L"g");
    // The three squares lie on the same spot and still have to give three records: overlap does
    // not join them.
    for (const wchar_t* id : {L"r1", L"r2", L"r3"})
        addSquare(doc, group, id, 0, 0, 10);
    CSVGElement* distort = addGroup(doc, root, L"w", L"distort");
    addSquare(doc, distort, L"bent", 0, 0, 10);
    CSVGElement* unify = addMerge(doc, root, L"u", 2);
    addSquare(doc, unify, L"u1", 0, 0, 10);
    addSquare(doc, unify, L"u2", 5, 5, 10);
    const QList<STRUCT_ELEMENT_DATA> records = doc.getMakeELementData();
    // The group and the distort are replaced by their children in tree order, while the merge "u"
    // stays one record.
    QCOMPARE(ids(records), QStringList({"r1", "r2", "r3", "bent", "u"}));
    // A merge of another type keeps the records of its own children.
    QCOMPARE(ids(records.last().children), QStringList({"u1", "u2"}));
}

void TestSvgPlacement::holdingOutlinesLeavesTheLeavesAsTheRecords_data()
{
    // The column "walked" is passed to buildDesign; "made" is the expected answer to whether there
    // is anything to make.
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("walked");
    QTest::addColumn<bool>("made");
    QTest::newRow("fresh squares") << "squares" << false << true;
    QTest::newRow("squares, one edited") << "squares" << true << true;
    QTest::newRow("hidden and guide beside one") << "hidden and guide" << true << true;
    // The one row without anything to make. The root still holds a shape, so the question about
    // root shapes is answered with true here as well.
    QTest::newRow("only a hidden one") << "only hidden" << true << false;
    QTest::newRow("rect, ellipse and text") << "rect, ellipse, text" << false << true;
    QTest::newRow("rect, ellipse and text, rect edited") << "rect, ellipse, text" << true << true;
    QTest::newRow("nested groups and a distort") << "groups" << false << true;
    QTest::newRow("nested groups and a distort, one edited") << "groups" << true << true;
    QTest::newRow("merge, a part edited") << "merge" << true << true;
    QTest::newRow("attach merge") << "attach merge" << false << true;
    QTest::newRow("attach merge, its part edited") << "attach merge" << true << true;
    // The visible square beside the hidden merge already gives something to make, so the answer is
    // true for this design.
    QTest::newRow("hidden merge in a group") << "hidden merge" << false << true;
    QTest::newRow("hidden merge in a group, a part edited") << "hidden merge" << true << true;
}

void TestSvgPlacement::holdingOutlinesLeavesTheLeavesAsTheRecords()
{
    QFETCH(QString, design);
    QFETCH(bool, walked);
    QFETCH(bool, made);
    // Two documents of the same design: one is asked through the record lists, the other through
    // HoldMakeOutlines and HasRootShapes. Any difference in flags or outlines afterwards comes
    // from the way of asking.
    CSVGDocument recorded;
    CSVGDocument held;
    buildDesign(recorded, design, walked);
    buildDesign(held, design, walked);
    // Checked before the questions, since a difference already present here would make the later
    // comparisons meaningless.
    QCOMPARE(outlineStates(held), outlineStates(recorded));

    // the upper bar's two questions, as the records answer them and without them
    QCOMPARE(!recorded.getMakeELementData().isEmpty(), made);
    QVERIFY(!recorded.GetRootElementData().isEmpty());
    QCOMPARE(held.HoldMakeOutlines(), made);
    QVERIFY(held.HasRootShapes());
    // HoldMakeOutlines returns a yes or no, but it must also leave the same flags and outlines
    // behind as building the records does.
    QCOMPARE(outlineStates(held), outlineStates(recorded));

    // what a move and a save then make of the two is the same
    for (CSVGDocument* doc : {&recorded, &held}) {
        // A move acts on the outlines left by the walk, so a difference missed above would show in
        // the saved text or in the states after it.
        doc->SelectAll();
        doc->MoveSelectionBy(3, 4);
    }
    QCOMPARE(held.GetSvgText(), recorded.GetSvgText());
    QCOMPARE(outlineStates(held), outlineStates(recorded));
}

void TestSvgPlacement::attachMergeKeepsOnlyVisibleParts()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* attach = addMerge(doc, root, L"att", 6);
    // Of the three parts in this merge, "v1" and "v2" are to stay and the hidden one between them
    // is to go, which also checks that the order survives.
    addSquare(doc, attach, L"v1", 0, 0, 10);
    addSquare(doc, attach, L"off", 0, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
    CSVGElement* line = doc.CreateElement(L"path");
    line->SetAttribute(L"id", L"v2", false);
    line->SetAttribute(L"d", L"M0 0 L0 50", true);
    attach->AppendChild(line, true, true);
    // The second part gets another line kind than the first, so the check on the record's kind can
    // tell which part it follows.
    shapeOf(line)->SetLineKind(1);
    // Its parts are left out for two different reasons, hidden and guide. With no part left, the
    // merge gives no record, so "gone" is missing from the list below.
    CSVGElement* allHidden = addMerge(doc, root, L"gone", 6);
    addSquare(doc, allHidden, L"h1", 0, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
    addSquare(doc, allHidden, L"h2", 0, 0, 10)->SetAttribute(L"ctype", L"_ct_yd", true);
    // an attach merge whose parts are all left out is nothing to make
    CSVGDocument goneOnly;
    CSVGElement* gone = addMerge(goneOnly, goneOnly.GetSvgRoot(), L"gone", 6);
    addSquare(goneOnly, gone, L"h1", 0, 0, 10)->SetAttribute(L"visibility", L"hidden", true);
    addSquare(goneOnly, gone, L"h2", 0, 0, 10)->SetAttribute(L"ctype", L"_ct_yd", true);
    QVERIFY(goneOnly.getMakeELementData().isEmpty());
    // A merge element is present in the tree, so this answer has to depend on its parts and not on
    // the merge being there.
    QVERIFY(!goneOnly.HasMakeElements());
    QVERIFY(doc.HasMakeElements());

    const QList<STRUCT_ELEMENT_DATA> records = doc.getMakeELementData();
    QCOMPARE(ids(records), QStringList({"att"}));
    QCOMPARE(ids(records.first().children), QStringList({"v1", "v2"}));
    // The first part's outline kind is closed (0), so the record keeps its own.
    QCOMPARE(records.first().lineKind, 0);
}

void TestSvgPlacement::rootRecordsKeepGuides()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"guide", 0, 0, 10)->SetAttribute(L"ctype", L"_ct_yd", true);
    CSVGElement* group = addGroup(doc, root, L"g");
    addSquare(doc, group, L"inner", 0, 0, 10);
    const QList<STRUCT_ELEMENT_DATA> records = doc.GetRootElementData();
    // In contrast to the make records, guides are kept here and a group stays one record, with its
    // contents as children.
    QCOMPARE(ids(records), QStringList({"guide", "g"}));
    QCOMPARE(ids(records.last().children), QStringList({"inner"}));
}

void TestSvgPlacement::pathCommandStrings()
{
    QPainterPath path;
    path.addRect(0, 0, 10, 10);
    // addRect begins a subpath of its own, so the two rectangles and the curve give three separate
    // strings.
    path.addRect(20.5, 0, 10, 10);
    path.moveTo(0, 100);
    // Coordinates are rounded when written: 30.123456789 becomes 30.1235, while 120.25 and 20.5
    // are kept in full.
    path.cubicTo(10, 110, 20, 120.25, 30.123456789, 130);
    const QStringList commands = CSVGDocument::PathToCommandList(path);
    QCOMPARE(commands.size(), 3);
    // The closing line back to the start is written out as a fifth point; there is no separate
    // close command.
    QCOMPARE(commands[0], QString("M0,0;L10,0;L10,10;L0,10;L0,0;"));
    QCOMPARE(commands[1], QString("M20.5,0;L30.5,0;L30.5,10;L20.5,10;L20.5,0;"));
    // The three points of a curve are separated by spaces and share one C and one semicolon,
    // unlike lines, which have one for every point.
    QCOMPARE(commands[2], QString("M0,100;C10,110 20,120.25 30.1235,130;"));
    // An empty path gives an empty list, not a list with one empty string.
    QVERIFY(CSVGDocument::PathToCommandList(QPainterPath()).isEmpty());
}

// As the class is declared in this source file, its moc output has to be included here, after the
// declaration.
FERROW_TEST_MAIN(TestSvgPlacement)
#include "tst_svgplacement.moc"
