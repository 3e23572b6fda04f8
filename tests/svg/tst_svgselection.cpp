// The selection model, the pending transform command that makes a gesture
// one undo step, and layer-panel drags that move elements in the tree.

#include "testmain.h"

#include "editfixtures.h"
#include "svgparallel.h"
#include "svgelementtext.h"
#include "undocommands.h"
#include <QPainter>
#include <QSignalSpy>
#include <QTransform>
#include <QWidget>

using namespace editfixtures;


namespace {

// Reaches the members the canvas handlers use.
class EditDocument : public CSVGDocument
{
public:
    // Scale first, then shift: a canvas point p shows at p * scale + (dx, dy). MapFromView has to
    // invert exactly this.
    void setView(float scale, float dx, float dy) { m_viewMatrix = CSVGMatrix(scale, 0, 0, scale, dx, dy); }
    void listTwice(CSVGElement* element)
    {
        // Calling ListSelected directly goes around the duplicate check that AddToSelection makes,
        // so the list really holds two entries for one element.
        ListSelected(element);
        ListSelected(element);
    }
    // -1 tells "no command open" apart from an open command that holds no children yet.
    int pendingChildren() const { return m_pPendingCommand ? m_pPendingCommand->childCount() : -1; }
    // One pointer-move step of a drag of the selection.
    void dragStep(qreal dx, qreal dy)
    {
        // Called again on each move step. The drag test expects twenty steps to end as one undo
        // entry, so a begin while a command is open must carry on with that command.
        BeginTransformCommand();
        // The offset is the movement since the last step, not since the press: steps add up, so 20
        // steps of (3, 1) move the selection by (60, 20).
        UpdateRectAttributes(QTransform::fromTranslate(dx, dy), m_pSelectGroup, m_bCaptureBeforeState);
        // Only the first step may record the state before the drag. Left set, a later step would
        // record an already moved state and undo would stop short of the press position.
        m_bCaptureBeforeState = false;
    }
};

// Promotion to the parent group is switched on here, but it takes effect only with Ctrl among the
// modifiers. They are passed in explicitly, so the tests do not depend on the real keyboard.
void select(CSVGDocument& doc, CSVGElement* element, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    doc.AddToSelection(element, Qt::green, true, modifiers);
}

// A loaded design of overlapping outlines over several tiles: groups of
// paths (some turned into straight lines, some in a nested group, some
// hidden) and rects between them, drawn later over earlier.
std::wstring overlappingDesign()
{
    QString body;
    // 12 groups of 60 give 720 leaves, laid out in 18 rows of 40.
    for (int g = 0; g < 12; ++g) {
        body += QStringLiteral("<g id='g%1'>").arg(g);
        // Groups 3, 7 and 11 get an extra inner group, so their leaves sit one level deeper than
        // the others.
        if (g % 4 == 3)
            body += QStringLiteral("<g id='n%1'>").arg(g);
        for (int i = 0; i < 60; ++i) {
            // The integer remainder and quotient are taken before the multiplication by a double.
            // Group 1, i = 5 is leaf 65: column 25, row 1, so x = 575 and y = 29. Cells are 23
            // wide while a rect is 31 wide, which makes neighbours in a row overlap.
            const double x = (g * 60 + i) % 40 * 23.0, y = (g * 60 + i) / 40 * 29.0;
            // The order of the tests matters: i = 37 meets both this condition and the next one
            // and becomes a rect.
            if (i % 11 == 4) {
                body += QStringLiteral("<rect id='r%1-%2' x='%3' y='%4' width='31' height='17'/>").arg(g).arg(i).arg(x).arg(y);
            } else if (i % 7 == 2) {
                body += QStringLiteral("<path id='l%1-%2' d='M%3 %4 l40 0' stroke='#000000' stroke-width='3'/>")
                            .arg(g).arg(i).arg(x).arg(y + 5);
            } else {
                // Only leaves that reach this branch can be hidden: 6, 19, 32 and 45 in each
                // group. Leaf 58 also has remainder 6, but it has already become a line.
                body += QStringLiteral("<path id='p%1-%2' d='M%3 %4 c30 -12 30 24 0 20 c-9 -6 4 -14 0 -20z'%5/>")
                            .arg(g).arg(i).arg(x).arg(y)
                            .arg(i % 13 == 6 ? QStringLiteral(" visibility='hidden'") : QString());
            }
        }
        if (g % 4 == 3)
            body += QStringLiteral("</g>");
        body += QStringLiteral("</g>");
    }
    return (QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'>") + body + QStringLiteral("</svg>"))
        .toStdWString();
}

// What a click picks at points over the loaded design, one line a point.
QStringList picksAfterLoad(int threads)
{
    // The thread limit is shared by the whole process. It is put back right after the load, before
    // the early return, so neither outcome leaks it into other tests.
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    CSVGDocument doc;
    const bool loaded = doc.NewCanvasRoot4(overlappingDesign(), QStringLiteral("P"));
    SvgParallel::SetMaxThreads(before);
    QStringList picks;
    // A failed load gives an empty list, which the caller's check on the number of points turns
    // into a test failure.
    if (!loaded)
        return picks;
    // 44 rows of 58 points, 2552 in all. The grid starts above and left of the design and runs
    // past its far edges, so that some points miss everything.
    for (int y = -7; y < 560; y += 13) {
        for (int x = -5; x < 980; x += 17) {
            // Two separate lookups are recorded for each point, the click pick and the top-element
            // search from the root, so a difference in either one shows up when the lists are
            // compared.
            const CSVGElement* picked = doc.PickElementAt(x, y);
            const CSVGElement* top = doc.FindTopElementAt(doc.GetSvgRoot(), float(x), float(y));
            picks << QStringLiteral("%1 %2: %3 %4")
                         .arg(x).arg(y)
                         .arg(picked ? q(picked->GetId()) : QStringLiteral("-"))
                         .arg(top ? q(top->GetId()) : QStringLiteral("-"));
        }
    }
    return picks;
}

//   a            square
//   g1 { b, c }  squares
//   g2 { e, h3 { f } }
void buildDesign(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 50);
    CSVGElement* g1 = addGroup(doc, root, L"g1");
    addSquare(doc, g1, L"b", 300, 100, 50);
    addSquare(doc, g1, L"c", 400, 100, 50);
    CSVGElement* g2 = addGroup(doc, root, L"g2");
    addSquare(doc, g2, L"e", 300, 400, 50);
    CSVGElement* h3 = addGroup(doc, g2, L"h3");
    addSquare(doc, h3, L"f", 400, 400, 50);
    boxAll(doc);
}

// Keeps the order of the selection list and repeats an element that is listed twice; several tests
// rely on both.
QStringList selectedIds(const CSVGDocument& doc)
{
    QStringList ids;
    for (CSVGElement* element : doc.GetSelectedList())
        ids << q(element->GetId());
    return ids;
}

// Each signal carries the element's data and a flag for selected or deselected. This picks the ids
// for one value of the flag, so the order between the two kinds is lost; recordsInOrder keeps it.
QStringList recordIds(const QList<QVariantList>& emitted, bool checked)
{
    QStringList ids;
    for (const QVariantList& arguments : emitted) {
        if (arguments.at(1).toBool() == checked)
            ids << arguments.at(0).value<ELEMENT_DATA>().attributes.value("id");
    }
    return ids;
}

// Runs "op:id;op;..." on the document: sel/ctrl add with promotion (ctrl held
// or not), gone takes an element out as a deleted one does, and all, clear,
// del, undo, lock, unlock, dup do what their commands do.
void runSteps(CSVGDocument& doc, const QString& steps)
{
    // Empty parts are skipped, so a trailing or doubled ';' does no harm.
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QString op = step.section(':', 0, 0);
        // Steps without a colon, such as "all" or "undo", work on the current selection or the
        // whole document and leave the element null.
        CSVGElement* element = step.contains(':') ? byId(doc, step.section(':', 1).toStdWString()) : nullptr;
        if (op == "sel")
            select(doc, element);
        else if (op == "ctrl")
            select(doc, element, Qt::ControlModifier);
        else if (op == "gone")
            doc.RemoveFromSelection(element);
        else if (op == "all")
            doc.SelectAll();
        else if (op == "clear")
            doc.ClearSelection();
        else if (op == "del")
            doc.Delete();
        else if (op == "undo")
            doc.Undo();
        else if (op == "lock")
            doc.LockSelected();
        else if (op == "unlock")
            doc.UnlockAll();
        else if (op == "dup") {
            // The spy must exist before the call, because the signal may come during Duplicate or
            // only later from the event loop.
            QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
            doc.Duplicate();
            // The count is checked first: wait() only sees signals that arrive after it starts, so
            // it would run into its time limit if the copy had already been announced.
            QVERIFY(added.count() > 0 || added.wait(10000));
        }
    }
}

// The selected ids in order, then the shapes marked in the selection and
// those flagged selected, in document order.
QString selectionState(CSVGDocument& doc)
{
    // The two marks are independent flags. AddToSelection sets the "in selection" one on an
    // element and the subtree below it, while MarkAncestorsSelected sets the "selected" one on the
    // groups above an element.
    QStringList marked;
    QStringList flagged;
    for (CSVGElement* element : doc.CollectAllElements()) {
        const CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element);
        // Elements without an id could not be named in an expected string, and the root would only
        // add a constant entry.
        if (!shape || element == doc.GetSvgRoot() || element->GetId().empty())
            continue;
        if (shape->IsInSelection())
            marked << q(element->GetId());
        if (shape->IsSelected())
            flagged << q(element->GetId());
    }
    // The separators stay when a part is empty, so an empty selection without marks reads " |  |
    // ".
    return selectedIds(doc).join(',') + " | " + marked.join(',') + " | " + flagged.join(',');
}

// Joins all records in the order they were sent, "+" for selected and "-" for deselected, as in
// "-b,-c,+g1" for a promotion.
QString recordsInOrder(const QList<QVariantList>& emitted)
{
    QStringList records;
    for (const QVariantList& arguments : emitted) {
        records << (arguments.at(1).toBool() ? "+" : "-")
                + arguments.at(0).value<ELEMENT_DATA>().attributes.value("id");
    }
    return records.join(',');
}

} // namespace

// Each slot builds its own document, so the tests can run singly and in any order. A slot ending
// in _data supplies the rows for the slot of the same name.
class TestSvgSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addingAGroupDropsItsSelectedChild();
    void addingAChildOfASelectedGroupKeepsBoth();
    void addingASelectedElementAgainKeepsTheFrame();
    void lockedElementsAndTheSelectionGroupAreNeverAdded();
    void ctrlPromotionReplacesTheChildrenByTheirGroup_data();
    void ctrlPromotionReplacesTheChildrenByTheirGroup();
    void undoWithCtrlHeldNeverPromotes();
    void singleTurnedLineGivesItsUnturnedBox();
    void hiddenMembersAreLeftOutOfTheGroupBox();
    void mapFromViewTruncatesTowardZero_data();
    void mapFromViewTruncatesTowardZero();
    void selectAllTakesVisibleTopLevelShapes();
    void selectFromLayerPanelScrollsOnceToAFarElement();
    void selectFromLayerPanelWithNothingClearsSilently();
    void removeFromSelectionTakesTheFirstEntryOnly();
    void lockingAndUnlocking();
    void clearSelectionEmitsAndDropsTheCaret();
    void sizeLockReachesSelectionAndGroup();
    void nudgesWhileAKeyIsHeldAreOneStep();
    void nudgeOfAnEditedTextDoesNothing();
    void twentyStepDragIsOneUndoStep();
    void dragWithoutChangeStillMakesAStep();
    void openCommandHoldsAGroupAndItsLeaves();
    void draggingAnElementAboveItsSiblingInItsGroup();
    void draggingIntoAHiddenGroupHidesTheSubtreeInOneStep();
    void draggingOutToTheRootTakesTheRootVisibility();
    void draggingTheOnlyChildOutRemovesTheGroupUntilUndo();
    void oddDragsChangeNothing_data();
    void oddDragsChangeNothing();
    void clearingSelectedFlagsFromTheRoot();
    void topLevelElementAndOuterDistortGroup();
    void topElementAtPicksTheLaterChild();
    void clickAfterALoadPicksTheSameOnOneThreadAsOnEight();
    void stepsLeaveTheListMarksAndRecords_data();
    void stepsLeaveTheListMarksAndRecords();
};

void TestSvgSelection::initTestCase()
{
    // QSignalSpy can only store arguments whose types are known to the meta-object system, so
    // these are registered before any test creates a spy.
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgSelection::addingAGroupDropsItsSelectedChild()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* b = byId(doc, L"b");
    select(doc, b);
    QVERIFY(shapeOf(b)->IsInSelection());
    select(doc, byId(doc, L"g1"));
    QCOMPARE(selectedIds(doc), QStringList({"g1"}));
    // The child's own frame went with it; the group's box is the group's.
    for (ElementAdornment* record : doc.GetAdornmentCache())
        QVERIFY(record->element() != b);
    // With one group selected, the selection group takes over that group's box. A leftover entry
    // for b would not show in the box, as b lies inside g1, hence the look at the frames above.
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetBoundRect(), shapeOf(byId(doc, L"g1"))->GetBoundRect());
}

// The reverse order of the test before: a group drops children that are already listed, but a
// child added after its group is listed beside it.
void TestSvgSelection::addingAChildOfASelectedGroupKeepsBoth()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"g1"));
    select(doc, byId(doc, L"b"));
    QCOMPARE(selectedIds(doc), QStringList({"g1", "b"}));
}

void TestSvgSelection::addingASelectedElementAgainKeepsTheFrame()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"a"));
    select(doc, byId(doc, L"b"));
    // Taken with both elements selected, so the second add of a must change neither the order of
    // the list nor the common box.
    const QRectF box = shapeOf(doc.GetSelectionGroup())->GetBoundRect();
    select(doc, byId(doc, L"a"));
    QCOMPARE(selectedIds(doc), QStringList({"a", "b"}));
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetBoundRect(), box);
}

void TestSvgSelection::lockedElementsAndTheSelectionGroupAreNeverAdded()
{
    CSVGDocument doc;
    buildDesign(doc);
    byId(doc, L"a")->SetLocked(true);
    select(doc, byId(doc, L"a"));
    // The selection group is itself an element of the document. Listing it would make the
    // selection contain its own frame.
    select(doc, doc.GetSelectionGroup());
    select(doc, nullptr);
    select(doc, doc.GetSvgRoot()->GetParent()); // the document element: not a shape
    QVERIFY(doc.GetSelectedList().isEmpty());
}

void TestSvgSelection::ctrlPromotionReplacesTheChildrenByTheirGroup_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("promote");
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("ctrl held") << true << true << QStringList({"g1"});
    QTest::newRow("no ctrl") << false << true << QStringList({"b", "c"});
    QTest::newRow("ctrl, promotion off") << true << false << QStringList({"b", "c"});
}

void TestSvgSelection::ctrlPromotionReplacesTheChildrenByTheirGroup()
{
    QFETCH(bool, ctrl);
    QFETCH(bool, promote);
    QFETCH(QStringList, selected);
    CSVGDocument doc;
    buildDesign(doc);
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QSignalSpy spy(&doc, &CSVGDocument::sig_addSelectElement);
    // After b alone nothing can be promoted, since c is still unselected. The add of c completes
    // the children of g1 and triggers the swap.
    doc.AddToSelection(byId(doc, L"b"), Qt::red, promote, modifiers);
    doc.AddToSelection(byId(doc, L"c"), Qt::red, promote, modifiers);
    QCOMPARE(selectedIds(doc), selected);
    if (selected == QStringList({"g1"})) {
        // Both children are reported as deselected before the group is reported as selected, which
        // makes three signals for one promotion.
        QCOMPARE(recordIds(spy, false), QStringList({"b", "c"}));
        QCOMPARE(recordIds(spy, true), QStringList({"g1"}));
        QCOMPARE(spy.count(), 3);
    } else {
        // A plain add sends no signal at all; only a promotion reports its changes here.
        QCOMPARE(spy.count(), 0);
    }
}

void TestSvgSelection::undoWithCtrlHeldNeverPromotes()
{
    // Undo takes no modifiers argument, so the test needs Ctrl held as the application sees it,
    // and for that a key event has to reach an exposed window.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyPress(&window, Qt::Key_Control, Qt::ControlModifier);
    // Without a reported Ctrl the test would pass without testing anything, so it is skipped
    // instead.
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        QSKIP("the platform does not report a held Ctrl key");

    CSVGDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"b"));
    auto* step = new UndoCommandComposite(&doc);
    step->addCommand(new UndoCommandDelete(&doc, byId(doc, L"c")));
    doc.GetUndoManager()->push(step);
    // Undo re-selects c; with b selected every child of g1 is selected.
    doc.GetUndoManager()->undo();
    // Released before the comparison, because a failing QCOMPARE returns at once and would leave
    // Ctrl held for the tests that follow.
    QTest::keyRelease(&window, Qt::Key_Control);
    QCOMPARE(selectedIds(doc), QStringList({"b", "c"}));
}

void TestSvgSelection::singleTurnedLineGivesItsUnturnedBox()
{
    CSVGDocument doc;
    CSVGElement* line = doc.CreateElement(L"line");
    line->SetAttribute(L"id", L"l", false);
    line->SetAttribute(L"x1", L"0", true);
    line->SetAttribute(L"y1", L"0", true);
    line->SetAttribute(L"x2", L"100", true);
    line->SetAttribute(L"y2", L"100", true);
    line->SetAttribute(L"stroke", L"#000000", true);
    doc.GetSvgRoot()->AppendChild(line, true, true);
    CSVGElementShape* shape = shapeOf(line);
    // The rotation centre is the middle of the line, so turning it back leaves the centre in
    // place. The diagonal of a 100 by 100 square is 100 * sqrt(2), about 141.42.
    shape->SetRotateCenter(QPointF(50, 50));
    shape->SetRotateAngle(45);
    shape->SetLineKind(2);
    select(doc, line);
    const QRectF box = shapeOf(doc.GetSelectionGroup())->GetBoundRect();
    // Turned back by 45 degrees the line lies flat, about 141 long.
    QVERIFY2(std::abs(box.width() - 141.42) < 0.1, qPrintable(QString::number(box.width())));
    // QCOMPARE has no tolerance around zero, so the height must come out as exactly 0, while the
    // width above may be off by up to 0.1.
    QCOMPARE(box.height(), 0.0);
    // A single selected element hands its angle and line kind on to the selection group, so the
    // frame can be drawn turned like the element.
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetRotateAngle(), 45.0f);
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetLineKind(), 2);
}

void TestSvgSelection::hiddenMembersAreLeftOutOfTheGroupBox()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* shown = addSquare(doc, root, L"s", 0, 0, 10);
    CSVGElement* none = addSquare(doc, root, L"n", 100, 100, 10);
    // "none" counts as hidden just as "hidden" does. If n were included, the box would reach to
    // (110, 110) instead of (10, 10).
    none->SetAttribute(L"visibility", L"none", true);
    select(doc, shown);
    select(doc, none);
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetBoundRect(), QRectF(0, 0, 10, 10));

    // A single hidden element leaves the group box as it was.
    doc.ClearSelection();
    select(doc, shown);
    none->SetAttribute(L"visibility", L"hidden", true);
    doc.ClearSelection();
    // Read after the clear, so the test does not depend on what clearing does to the box, only on
    // the hidden element leaving it alone.
    const QRectF before = shapeOf(doc.GetSelectionGroup())->GetBoundRect();
    select(doc, none);
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetBoundRect(), before);
}

void TestSvgSelection::mapFromViewTruncatesTowardZero_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("view");
    QTest::addColumn<QPoint>("canvas");
    // The view is shifted by 20 in both directions, so the canvas value is (view - 20) / scale:
    // (25 - 20) / 1 = 5.
    QTest::newRow("translated") << 1.0f << QPoint(25, 25) << QPoint(5, 5);
    // 25 gives 2.5 and becomes 2, where rounding up would give 3; 26 gives exactly 3.
    QTest::newRow("scaled by 2") << 2.0f << QPoint(25, 26) << QPoint(2, 3);
    // 19 gives -0.5 and becomes 0, 17 gives -1.5 and becomes -1. Rounding down would give -1 and
    // -2, so this row is the one that tells truncation from floor.
    QTest::newRow("left of the origin") << 2.0f << QPoint(19, 17) << QPoint(0, -1);
}

void TestSvgSelection::mapFromViewTruncatesTowardZero()
{
    QFETCH(float, scale);
    QFETCH(QPoint, view);
    QFETCH(QPoint, canvas);
    EditDocument doc;
    doc.setView(scale, 20, 20);
    QCOMPARE(doc.MapFromView(view), canvas);
}

void TestSvgSelection::selectAllTakesVisibleTopLevelShapes()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* hidden = addSquare(doc, doc.GetSvgRoot(), L"hid", 0, 0, 10);
    hidden->SetAttribute(L"visibility", L"hidden", true);
    byId(doc, L"g2")->SetLocked(true);
    doc.RenumberElements();
    // b is selected beforehand to show that SelectAll starts from an empty selection: it is
    // cleared once and b does not stay listed next to its group.
    select(doc, byId(doc, L"b"));
    QSignalSpy added(&doc, &CSVGDocument::sig_addSelectElement);
    QSignalSpy cleared(&doc, &CSVGDocument::sig_clearAllselect);
    doc.SelectAll();
    QCOMPARE(cleared.count(), 1);
    // hid is left out because it is hidden, g2 because it is locked, and b and c because only
    // direct children of the root are taken.
    QCOMPARE(selectedIds(doc), QStringList({"a", "g1"}));
    // The locked group is announced although it is not selected.
    QCOMPARE(recordIds(added, true), QStringList({"a", "g1", "g2"}));
}

void TestSvgSelection::selectFromLayerPanelScrollsOnceToAFarElement()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* far = addSquare(doc, doc.GetSvgRoot(), L"far", 8000, 6000, 100);
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    // The second id belongs to no element. It is passed over and must not keep the first one from
    // being selected or cause another scroll.
    doc.SelectFromLayerPanel({"far", "nothing"});
    QCOMPARE(selectedIds(doc), QStringList({"far"}));
    QCOMPARE(moved.count(), 1);
    // The element's centre now meets the view's centre.
    const QRectF onView = doc.GetViewTransform().mapRect(shapeOf(far)->GetRotatedBoundRect());
    // The visible area starts at (20, 20) in view coordinates, the same offset that is subtracted
    // from the view start below.
    const QRectF view(20, 20, doc.GetViewWidth(), doc.GetViewHeight());
    QVERIFY(std::abs(onView.center().x() - view.center().x()) < 1);
    QVERIFY(std::abs(onView.center().y() - view.center().y()) < 1);
    // The report is the view's movement (each part truncated).
    QVERIFY(std::abs(moved.first().at(0).toInt() - (doc.GetViewStart().x() - 20)) <= 1);
    QVERIFY(std::abs(moved.first().at(1).toInt() - (doc.GetViewStart().y() - 20)) <= 1);
}

void TestSvgSelection::selectFromLayerPanelWithNothingClearsSilently()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"a"));
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    doc.SelectFromLayerPanel({});
    QVERIFY(doc.GetSelectedList().isEmpty());
    QCOMPARE(moved.count(), 0);
    // An element inside a group marks the group chain selected.
    doc.SelectFromLayerPanel({"f"});
    // f is two levels deep, so both the direct parent h3 and the outer group g2 must be marked.
    QVERIFY(shapeOf(byId(doc, L"h3"))->IsSelected());
    QVERIFY(shapeOf(byId(doc, L"g2"))->IsSelected());
    QCOMPARE(moved.count(), 0);
}

void TestSvgSelection::removeFromSelectionTakesTheFirstEntryOnly()
{
    EditDocument doc;
    buildDesign(doc);
    CSVGElement* a = byId(doc, L"a");
    doc.listTwice(a);
    // One call removes one entry: two entries before, one after, and a still counts as selected.
    doc.RemoveFromSelection(a);
    QCOMPARE(doc.GetSelectedList().size(), 1);
    QCOMPARE(doc.GetSingleSelected(), a);
    select(doc, byId(doc, L"b"));
    // The single selection is null as soon as the list holds more than one entry, while the first
    // selected element is still available.
    QCOMPARE(doc.GetSingleSelected(), nullptr);
    QCOMPARE(doc.GetFirstSelected(), a);
}

void TestSvgSelection::lockingAndUnlocking()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* a = byId(doc, L"a");
    select(doc, a);
    // Locking also takes the elements out of the selection, and the add that follows shows that
    // they cannot come back while locked.
    doc.LockSelected();
    QVERIFY(doc.GetSelectedList().isEmpty());
    QVERIFY(doc.HasLockedElements());
    select(doc, a);
    QVERIFY(doc.GetSelectedList().isEmpty());

    // The picture itself is not examined. Drawing brings the dirty flag down, so that the check
    // after UnlockAll can show that unlocking alone asks for no repaint.
    QImage image(doc.GetViewWidth(), doc.GetViewHeight(), QImage::Format_ARGB32);
    QPainter painter(&image);
    doc.Draw(&painter);
    QVERIFY(!doc.IsDirty());
    doc.UnlockAll();
    QVERIFY(!doc.IsDirty());
    QVERIFY(!doc.HasLockedElements());
    select(doc, a);
    QCOMPARE(selectedIds(doc), QStringList({"a"}));
}

void TestSvgSelection::clearSelectionEmitsAndDropsTheCaret()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"a"));
    // Any index other than -1 would do; it has to differ from the "no caret" value for the reset
    // to be visible.
    doc.SetCaretIndex(3);
    QSignalSpy cleared(&doc, &CSVGDocument::sig_clearAllselect);
    doc.ClearSelection();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(doc.GetCaretIndex(), -1);
    QVERIFY(!shapeOf(byId(doc, L"a"))->IsInSelection());
    QCOMPARE(doc.GetHandleHit().code, -1);
}

void TestSvgSelection::sizeLockReachesSelectionAndGroup()
{
    CSVGDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"a"));
    doc.SetSizeLock(false);
    QVERIFY(!doc.GetSizeLock());
    QVERIFY(!byId(doc, L"a")->IsSizeLocked());
    QVERIFY(!doc.GetSelectionGroup()->IsSizeLocked());
    // Elements start out size-locked, and b is not selected, so the change must pass it by.
    QVERIFY(byId(doc, L"b")->IsSizeLocked());
}

void TestSvgSelection::nudgesWhileAKeyIsHeldAreOneStep()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElementShape* a = shapeOf(byId(doc, L"a"));
    select(doc, a);
    for (int i = 0; i < 5; ++i)
        doc.MoveSelectionBy(1, 0);
    QVERIFY(doc.HasPendingCommand());
    // The nudges gather in the pending command and reach the undo stack only with FinishTransform,
    // which stands for the release of the key.
    QCOMPARE(doc.GetUndoManager()->count(), 0);
    doc.FinishTransform();
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    QCOMPARE(a->GetBoundRect(), QRectF(105, 100, 50, 50));
    doc.GetUndoManager()->undo();
    QCOMPARE(a->GetBoundRect(), QRectF(100, 100, 50, 50));

    // A nudge past the canvas edge is held inside it.
    doc.ClearSelection();
    select(doc, a);
    // The top edge goes from 100 to 60 to 20; the third nudge would take it to -20 and is held at
    // 0.
    for (int i = 0; i < 3; ++i)
        doc.MoveSelectionBy(0, -40);
    doc.FinishTransform();
    QCOMPARE(a->GetBoundRect().top(), 0.0);
}

void TestSvgSelection::nudgeOfAnEditedTextDoesNothing()
{
    CSVGDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    select(doc, a);
    // The editing flag alone blocks the nudge: the element here is a square, not a text.
    a->SetEditing(true);
    doc.MoveSelectionBy(1, 0);
    QVERIFY(!doc.HasPendingCommand());
    QCOMPARE(shapeOf(a)->GetBoundRect(), QRectF(100, 100, 50, 50));
}

void TestSvgSelection::twentyStepDragIsOneUndoStep()
{
    EditDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"g1"));
    const QStringList atPress = snapshot(doc);
    for (int i = 0; i < 20; ++i)
        doc.dragStep(3, 1);
    doc.EndTransformCommand();
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    // b started at (300, 100) and moved 20 times by (3, 1), although only its group g1 is
    // selected.
    QCOMPARE(shapeOf(byId(doc, L"b"))->GetBoundRect(), QRectF(360, 120, 50, 50));
    doc.GetUndoManager()->undo();
    QCOMPARE(snapshot(doc), atPress);
    QVERIFY(!doc.CanUndo());
    QVERIFY(doc.CanRedo());
}

void TestSvgSelection::dragWithoutChangeStillMakesAStep()
{
    EditDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"a"));
    const QStringList atPress = snapshot(doc);
    // Begin and end without a step between them, like a press and release on the spot. The entry
    // is still pushed, so undoing it must leave the document exactly as it was.
    doc.BeginTransformCommand();
    doc.EndTransformCommand();
    doc.EndTransformCommand(); // closing with nothing open does nothing
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(snapshot(doc), atPress);
}

void TestSvgSelection::openCommandHoldsAGroupAndItsLeaves()
{
    EditDocument doc;
    buildDesign(doc);
    select(doc, byId(doc, L"g2"));
    doc.BeginTransformCommand();
    // g2, then its leaves e and f.
    QCOMPARE(doc.pendingChildren(), 3);
    doc.EndTransformCommand();
}

void TestSvgSelection::draggingAnElementAboveItsSiblingInItsGroup()
{
    CSVGDocument doc;
    buildDesign(doc);
    QSignalSpy rebuilt(&doc, &CSVGDocument::sig_svgRootElement);
    // The arguments are the old parent, the new parent, the moved element, the target and whether
    // to drop above it. Above means later in the child order, since later children are drawn on
    // top: {b, c} becomes {c, b}.
    doc.appendChildToParent(L"g1", L"g1", L"b", L"c", true);
    CSVGElement* g1 = byId(doc, L"g1");
    QCOMPARE(childIds(g1), QStringList({"c", "b"}));
    QCOMPARE(selectedIds(doc), QStringList({"b"}));
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    QCOMPARE(rebuilt.count(), 1);
    // The third argument of the signal lists the elements selected after the rebuild, which must
    // be just the dragged one.
    const QList<ELEMENT_DATA> selection = rebuilt.first().at(2).value<QList<ELEMENT_DATA>>();
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.first().attributes.value("id"), QString("b"));
    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(g1), QStringList({"b", "c"}));
}

void TestSvgSelection::draggingIntoAHiddenGroupHidesTheSubtreeInOneStep()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* g2 = byId(doc, L"g2");
    g2->SetAttribute(L"visibility", L"hidden", true);
    // With false the element goes below the target, which is before it in the child order, so g1
    // lands in front of e.
    doc.appendChildToParent(doc.GetSvgRoot()->GetId(), L"g2", L"g1", L"e", false);
    QCOMPARE(childIds(g2), QStringList({"g1", "e", "h3"}));
    for (const wchar_t* id : {L"g1", L"b", L"c"})
        QCOMPARE(q(byId(doc, id)->GetAttribute(L"visibility")), QString("hidden"));
    // The move and the three visibility changes share one undo entry; as separate entries, a
    // single undo would leave g1 or its squares hidden.
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(doc.GetSvgRoot()), QStringList({"a", "g1", "g2"}));
    QCOMPARE(q(byId(doc, L"g1")->GetAttribute(L"visibility")), QString("visible"));
    // Undo must bring back a missing attribute as missing. g1 had an explicit "visible" before the
    // drag, b had no value.
    QVERIFY(byId(doc, L"b")->GetAttribute(L"visibility").empty());
}

void TestSvgSelection::draggingOutToTheRootTakesTheRootVisibility()
{
    CSVGDocument doc;
    buildDesign(doc);
    CSVGElement* e = byId(doc, L"e");
    e->SetAttribute(L"visibility", L"visible", true);
    doc.appendChildToParent(L"g2", doc.GetSvgRoot()->GetId(), L"e", L"a", true);
    QCOMPARE(e->GetParent(), doc.GetSvgRoot());
    QCOMPARE(childIds(doc.GetSvgRoot()), QStringList({"a", "e", "g1", "g2"}));
    // The root has no visibility value of its own, so taking it over means that e loses its
    // explicit "visible". Undo has to put it back.
    QVERIFY(e->GetAttribute(L"visibility").empty());
    doc.GetUndoManager()->undo();
    QCOMPARE(q(e->GetAttribute(L"visibility")), QString("visible"));
    QCOMPARE(childIds(byId(doc, L"g2")), QStringList({"e", "h3"}));
}

void TestSvgSelection::draggingTheOnlyChildOutRemovesTheGroupUntilUndo()
{
    CSVGDocument doc;
    buildDesign(doc);
    const QStringList before = snapshot(doc);
    CSVGElement* h3 = byId(doc, L"h3");
    doc.appendChildToParent(L"h3", L"g2", L"f", L"e", true);
    QCOMPARE(childIds(byId(doc, L"g2")), QStringList({"e", "f"}));
    // h3 lost its last child and is taken out of the tree, but the object stays alive for undo, so
    // the pointer may still be used here.
    QCOMPARE(h3->GetParent(), nullptr);
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    doc.GetUndoManager()->undo();
    // Compares with the pointer from before the drag: undo puts the same object back, not a copy.
    QCOMPARE(h3->GetParent(), byId(doc, L"g2"));
    QCOMPARE(childIds(h3), QStringList({"f"}));
    QCOMPARE(snapshot(doc), before);
    // Redone, the command owns the empty group again; the stack frees it.
    doc.GetUndoManager()->redo();
    // Clearing the stack frees the group along with its command, so h3 must not be touched from
    // here on. The test therefore asks for the id instead.
    doc.GetUndoManager()->clear();
    QVERIFY(!doc.IsIdRegistered(L"h3"));
}

void TestSvgSelection::oddDragsChangeNothing_data()
{
    QTest::addColumn<QStringList>("drag"); // from parent, to parent, element, target
    QTest::newRow("unknown element") << QStringList({"g1", "g1", "nothing", "c"});
    QTest::newRow("empty target id") << QStringList({"g1", "g1", "b", ""});
    QTest::newRow("onto itself") << QStringList({"g1", "g1", "b", "b"});
    // h3 lies inside g2, so this move would make g2 its own descendant and cut both off from the
    // root.
    QTest::newRow("into its own child") << QStringList({"root", "h3", "g2", "f"});
    // a is a child of the root, not of g2, so it gives no position within the drop group.
    QTest::newRow("target not in the drop group") << QStringList({"g1", "g2", "b", "a"});
    // b lives in g1, so the source parent named by the caller no longer matches the tree.
    QTest::newRow("stale source parent") << QStringList({"g2", "g1", "b", "c"});
}

void TestSvgSelection::oddDragsChangeNothing()
{
    QFETCH(QStringList, drag);
    CSVGDocument doc;
    buildDesign(doc);
    // "root" stands for the id of the root element, which is only known once the document exists,
    // so the rows cannot spell it out.
    const auto id = [&doc](const QString& name) {
        return name == "root" ? doc.GetSvgRoot()->GetId() : name.toStdWString();
    };
    const QStringList before = snapshot(doc);
    QSignalSpy rebuilt(&doc, &CSVGDocument::sig_svgRootElement);
    doc.appendChildToParent(id(drag[0]), id(drag[1]), id(drag[2]), id(drag[3]), true);
    QCOMPARE(snapshot(doc), before);
    // Besides leaving the tree alone, a refused drag must not add an empty undo entry or make the
    // layer panel rebuild.
    QCOMPARE(doc.GetUndoManager()->count(), 0);
    QCOMPARE(rebuilt.count(), 0);
}

void TestSvgSelection::clearingSelectedFlagsFromTheRoot()
{
    CSVGDocument doc;
    buildDesign(doc);
    for (const wchar_t* id : {L"g1", L"g2", L"h3"})
        shapeOf(byId(doc, id))->SetSelected(true);
    // With false the whole tree is cleared, not just the groups above the given element: none of
    // the three groups is an ancestor of a.
    doc.MarkAncestorsSelected(byId(doc, L"a"), false);
    for (const wchar_t* id : {L"g1", L"g2", L"h3"})
        QVERIFY(!shapeOf(byId(doc, id))->IsSelected());
    // With true only the chain above f is marked, so g1 on the other branch stays unmarked.
    doc.MarkAncestorsSelected(byId(doc, L"f"), true);
    QVERIFY(shapeOf(byId(doc, L"h3"))->IsSelected());
    QVERIFY(shapeOf(byId(doc, L"g2"))->IsSelected());
    QVERIFY(!shapeOf(byId(doc, L"g1"))->IsSelected());
}

void TestSvgSelection::topLevelElementAndOuterDistortGroup()
{
    CSVGDocument doc;
    buildDesign(doc);
    QCOMPARE(doc.GetTopLevelElement(byId(doc, L"a")), byId(doc, L"a"));
    QCOMPARE(doc.GetTopLevelElement(byId(doc, L"f")), byId(doc, L"g2"));
    CSVGElement* loose = doc.CreateElement(L"g");
    QCOMPARE(doc.GetTopLevelElement(loose), nullptr);
    // The group was never put into the tree, so no parent will free it.
    CSVGElement::DeleteDetachedTree(loose);

    CSVGElement* outer = addGroup(doc, doc.GetSvgRoot(), L"w1", L"distort");
    CSVGElement* inner = addGroup(doc, outer, L"w2", L"distort");
    CSVGElement* leaf = addSquare(doc, inner, L"leaf", 0, 0, 10);
    // The search goes on past the nearest distort group w2 to the outermost one. It looks only
    // above the given element, so outer itself has none.
    QCOMPARE(doc.FindOuterDistortGroup(leaf), outer);
    QCOMPARE(doc.FindOuterDistortGroup(outer), nullptr);
    QCOMPARE(doc.FindOuterDistortGroup(nullptr), nullptr);
}

void TestSvgSelection::topElementAtPicksTheLaterChild()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"under", 0, 0, 100);
    CSVGElement* over = addSquare(doc, root, L"over", 50, 50, 100);
    // The point lies in both squares, which cover 0 to 100 and 50 to 150, so only the child order
    // can decide.
    QCOMPARE(doc.FindTopElementAt(root, 75, 75.9f), over);
    QCOMPARE(q(doc.FindTopElementAt(root, 10, 10)->GetId()), QString("under"));
    QCOMPARE(doc.FindTopElementAt(root, 500, 500), nullptr);
}

void TestSvgSelection::clickAfterALoadPicksTheSameOnOneThreadAsOnEight()
{
    // The tiles a load enters its leaves in decide what a click picks.
    const QStringList one = picksAfterLoad(1);
    // The full grid has 2552 points; a failed load returns none and is caught here.
    QVERIFY(one.size() > 2000);
    // Many points lie on an outline, and some on none.
    const int misses = one.filter(QStringLiteral(": - ")).size();
    QVERIFY2(misses > 0 && one.size() - misses > 200, qPrintable(QString::number(misses)));
    // Threads may finish in a different order from one load to the next, so the eight-thread load
    // is tried twice against the single-thread result.
    for (int run = 0; run < 2; ++run)
        QCOMPARE(picksAfterLoad(8), one);
}

void TestSvgSelection::stepsLeaveTheListMarksAndRecords_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("records");
    QTest::newRow("select one") << "sel:a" << "a | a | " << "";
    QTest::newRow("add without ctrl") << "sel:b;sel:c" << "b,c | b,c | " << "";
    // The list holds g1 while the only mark left is on c, which is why list and marks are compared
    // separately.
    QTest::newRow("add with ctrl promotes") << "ctrl:b;ctrl:c" << "g1 | c | " << "-b,-c,+g1";
    QTest::newRow("group over its selected child") << "sel:b;sel:g1" << "g1 | g1,b,c | " << "";
    QTest::newRow("child of a selected group") << "sel:g1;sel:b" << "g1,b | g1,b,c | " << "";
    // c carries a mark from the selected g1, so adding b completes the children and g1 is promoted
    // although it is already listed. It ends up twice, and only b, which was listed, is reported
    // as deselected.
    QTest::newRow("ctrl child of a selected group") << "sel:g1;ctrl:b" << "g1,g1 | g1,b,c | " << "-b,+g1";
    QTest::newRow("nested group over selected leaves") << "sel:f;sel:e;sel:g2" << "g2 | g2,e,h3,f | " << "";
    QTest::newRow("same element again") << "sel:a;sel:a" << "a | a | " << "";
    QTest::newRow("deselect") << "sel:a;sel:b;clear" << " |  | " << "";
    QTest::newRow("selected one gone") << "sel:a;sel:b;sel:e;gone:b" << "a,e | a,e | " << "";
    QTest::newRow("unselected one gone") << "sel:a;gone:c" << "a | a | " << "";
    // Removing g1 takes the marks off its whole subtree, including b, which stays in the list.
    QTest::newRow("group gone over its listed child") << "sel:g1;sel:b;gone:g1" << "b |  | " << "";
    QTest::newRow("gone out of list order") << "sel:a;sel:c;sel:e;sel:f;gone:e;gone:a;gone:f" << "c | c | " << "";
    QTest::newRow("listed twice, gone once") << "sel:g1;ctrl:b;gone:g1" << "g1 |  | " << "-b,+g1";
    QTest::newRow("listed twice, gone twice") << "sel:g1;ctrl:b;gone:g1;gone:g1" << " |  | " << "-b,+g1";
    QTest::newRow("gone then added again") << "sel:a;sel:c;gone:a;sel:a;sel:g1" << "a,g1 | a,g1,b,c | " << "";
    // h3 first drops its listed child f, then g2 drops e and h3. Only a, outside both groups,
    // keeps its entry, and it moves to the front.
    QTest::newRow("group over a child listed after it") << "sel:e;sel:a;sel:f;sel:h3;sel:g2" << "a,g2 | a,g2,e,h3,f | " << "";
    QTest::newRow("delete undone, then its group") << "sel:b;sel:a;del;undo;sel:g1" << "a,g1 | a,g1,b,c | " << "";
    QTest::newRow("group over a listed grandchild") << "sel:a;sel:f;sel:g2" << "a,g2 | a,g2,e,h3,f | " << "";
    QTest::newRow("cleared then added again") << "sel:a;sel:b;clear;sel:b" << "b | b | " << "";
    QTest::newRow("promoted then a child added") << "ctrl:b;ctrl:c;sel:b" << "g1,b | b,c | " << "-b,-c,+g1";
    QTest::newRow("group over its child, then the child") << "sel:b;sel:g1;sel:b" << "g1,b | g1,b,c | " << "";
    // Locking empties the list but leaves the marks, so a is still marked although only b is
    // listed.
    QTest::newRow("locked, unlocked, added again") << "sel:a;sel:b;lock;unlock;sel:b" << "b | a,b | " << "";
    QTest::newRow("delete selected") << "sel:a;sel:c;del" << " |  | " << "";
    // Undo lists the elements again in reverse, c before a, while the marks are read in document
    // order.
    QTest::newRow("delete undone") << "sel:a;sel:c;del;undo" << "c,a | a,c | " << "";
    // The selection moves from the originals to the copies, which get new ids; no select records
    // are sent for that.
    QTest::newRow("duplicate") << "sel:a;sel:b;dup" << "path_0,path_1 | path_0,path_1 | " << "";
    // Three groups of records, one for each "all". The second also names the three copies, and the
    // last shows that undo took them out again.
    QTest::newRow("duplicate of all undone") << "all;dup;all;undo;all" << "a,g1,g2 | a,g1,b,c,g2,e,h3,f | " << "+a,+g1,+g2,+a,+g1,+g2,+path_0,+g_3,+g_7,+a,+g1,+g2";
    QTest::newRow("select all") << "sel:b;all" << "a,g1,g2 | a,g1,b,c,g2,e,h3,f | " << "+a,+g1,+g2";
    QTest::newRow("select all after promotion") << "ctrl:b;ctrl:c;all" << "a,g1,g2 | a,g1,b,c,g2,e,h3,f | " << "-b,-c,+g1,+a,+g1,+g2";
}

void TestSvgSelection::stepsLeaveTheListMarksAndRecords()
{
    QFETCH(QString, steps);
    QFETCH(QString, state);
    QFETCH(QString, records);
    CSVGDocument doc;
    buildDesign(doc);
    // Connected after the design is built, so the records come from the steps alone.
    QSignalSpy spy(&doc, &CSVGDocument::sig_addSelectElement);
    runSteps(doc, steps);
    QCOMPARE(selectionState(doc), state);
    QCOMPARE(recordsInOrder(spy), records);
}

FERROW_TEST_MAIN(TestSvgSelection)
#include "tst_svgselection.moc"
