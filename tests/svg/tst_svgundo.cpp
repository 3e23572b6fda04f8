// The undo stack and its commands: order inside a step, re-insert places,
// who owns an element that is out of the tree, and edit -> undo -> redo
// round trips of every edit kind.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementmerge.h"
#include "svgelementtext.h"
#include "undocommands.h"
#include <QSignalSpy>
#include <QTransform>

using namespace editfixtures;

namespace {

// Reaches the members a pointer drag uses, as the canvas handlers do.
class EditDocument : public CSVGDocument
{
public:
    void select(CSVGElement* element) { AddToSelection(element, Qt::green, true); }
    // One pointer-move step of a drag of the selection.
    void dragStep(qreal dx, qreal dy)
    {
        // Called on every step, yet a whole drag has to count as one undo step, so a call while a
        // drag is open must go on with the command already begun. DragGroup checks this with
        // twenty steps.
        BeginTransformCommand();
        // The flag is read here before it is cleared below. The state to undo to has to be the one
        // before the first move; capturing it again on a later step would make undo stop halfway
        // through the drag.
        UpdateRectAttributes(QTransform::fromTranslate(dx, dy), m_pSelectGroup, m_bCaptureBeforeState);
        m_bCaptureBeforeState = false;
    }
};

//   a            square path
//   g1 { b, c }  square path and rect
//   d            square path
//   g2 { e }     square path
void buildDesign(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 50);
    CSVGElement* g1 = addGroup(doc, root, L"g1");
    addSquare(doc, g1, L"b", 300, 100, 50, L"#0000ff");
    addRect(doc, g1, L"c", 500, 100, 60, 40);
    addSquare(doc, root, L"d", 100, 400, 50);
    CSVGElement* g2 = addGroup(doc, root, L"g2");
    addSquare(doc, g2, L"e", 300, 400, 50);
    // The line with id l is the last child of the root, after g2, so the root holds a, g1, d, g2,
    // l. RaiseToTop depends on a not being last already, and Nudge moves this line along with a
    // path and a rect.
    CSVGElement* line = doc.CreateElement(L"line");
    line->SetAttribute(L"id", L"l", false);
    line->SetAttribute(L"x1", L"600", true);
    line->SetAttribute(L"y1", L"600", true);
    line->SetAttribute(L"x2", L"700", true);
    line->SetAttribute(L"y2", L"650", true);
    line->SetAttribute(L"stroke", L"#000000", true);
    root->AppendChild(line, true, true);
    doc.UpdateElementBound(line, false);
    boxAll(doc);
}

// Returns a 40 by 40 square that has an id in the document but no parent. The caller has to give
// it to a command or put it in the tree, or free it. For x 700 and y 100 the path data is "M700
// 100 h40 v40 h-40 Z".
CSVGElement* newSquare(CSVGDocument& doc, const std::wstring& id, float x, float y)
{
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    path->SetAttribute(L"d", QStringLiteral("M%1 %2 h40 v40 h-40 Z").arg(x).arg(y).toStdWString(), true);
    path->SetAttribute(L"fill", L"#333333", true);
    return path;
}

// Wraps the commands in one composite, so a single undo takes them all back. Pushing also applies
// them: callers check the changed tree right afterwards. The manager takes over the composite, and
// the composite its commands, so callers must not delete either.
void push(CSVGDocument& doc, std::initializer_list<SVGElementUndoCommand*> commands)
{
    auto* step = new UndoCommandComposite(&doc);
    // The order of the list is the order inside the step. AttributeTwice needs it, as the later
    // write has to win.
    for (SVGElementUndoCommand* command : commands)
        step->addCommand(command);
    doc.GetUndoManager()->push(step);
}

// Each value picks a case of perform() and a row of editUndoRedoRoundTrips_data(). A value with a
// row but no case falls into the default branch, pushes nothing and fails the check for one new
// step.
enum Edit {
    AttributeFill,
    AttributeTwice,
    AddTwo,
    DeleteOne,
    DeleteLastChildOfGroup,
    Nudge,
    DragGroup,
    RaiseToTop,
    GroupReversedPick,
    Ungroup,
    ReparentIntoGroup,
    ReparentEmptiesGroup,
    ReparentWithinGroup,
    OffsetLayer,
    Merge,
    Unmerge,
    Distort,
    Undistort,
    TextValue,
};

// The merge comes back with its id set and no parent. It belongs to the caller until it is handed
// to an UndoCommanMerge.
CSVGElement* makeMerge(CSVGDocument& doc, const std::wstring& id)
{
    auto* merge = dynamic_cast<CSVGElementMerge*>(doc.CreateElement(L"merge"));
    merge->SetMergeType(2);
    merge->SetAttribute(L"id", id, false);
    return merge;
}

CSVGElement* makeDistort(CSVGDocument& doc, const std::wstring& id)
{
    CSVGElement* distort = doc.CreateElement(L"distort");
    distort->SetAttribute(L"id", id, false);
    distort->SetAttribute(L"distortType", L"1", false);
    distort->SetAttribute(L"distortValue", L"40", false);
    return distort;
}

// State reached before the edit under test, for edits that take apart
// what an earlier edit built.
void prepare(EditDocument& doc, int edit)
{
    // Pushes a merge of a and d as a step of its own, so the stack is not empty when the edit
    // under test starts. perform() then finds the merge by its id m1, which has to match here and
    // there.
    if (edit == Unmerge) {
        CSVGElement* merge = makeMerge(doc, L"m1");
        push(doc, {new UndoCommanMerge(&doc, doc.GetSvgRoot(), merge, {byId(doc, L"a"), byId(doc, L"d")}, nullptr)});
    } else if (edit == Undistort) {
        // As for the merge, the id w1 is what perform() looks up to undo the distortion.
        CSVGElement* distort = makeDistort(doc, L"w1");
        push(doc, {new UndoCommanDistort(&doc, doc.GetSvgRoot(), distort, {byId(doc, L"a")}, nullptr)});
    } else if (edit == TextValue) {
        // The text starts as "ab" so that the edit can type a third letter. Its id t is also the
        // one state() looks for.
        CSVGElement* text = doc.CreateElement(L"text");
        text->SetAttribute(L"id", L"t", false);
        text->SetAttribute(L"font-family", L"DejaVu Sans", true);
        text->SetAttribute(L"font-size", L"24pt", true);
        text->SetAttribute(L"x", L"100", true);
        text->SetAttribute(L"y", L"700", true);
        text->SetText(L"ab", true);
        push(doc, {new UndoCommandAdd(&doc, doc.GetSvgRoot(), text)});
        doc.UpdateElementBound(text, true);
    }
    // Commands such as an add leave their elements selected. Clearing that lets the edit under
    // test start from an empty selection.
    doc.ClearSelection();
}

// Makes one edit that must end up as exactly one undo step, whether it goes through push() or
// through a method of the document that records the step itself. Elements are looked up by id on
// each call, because earlier steps may have moved them to another parent.
void perform(EditDocument& doc, int edit)
{
    CSVGElement* root = doc.GetSvgRoot();
    switch (edit) {
    case AttributeFill:
        push(doc, {new UndoCommandAttr(&doc, byId(doc, L"a"), L"fill", L"#0000ff", true)});
        break;
    case AttributeTwice:
        // Both commands are built before either one runs. Undo has to end at the fill from before
        // the step, not at #111111.
        push(doc, {new UndoCommandAttr(&doc, byId(doc, L"a"), L"fill", L"#111111", true),
                   new UndoCommandAttr(&doc, byId(doc, L"a"), L"fill", L"#222222", true)});
        break;
    case AddTwo:
        push(doc, {new UndoCommandAdd(&doc, root, newSquare(doc, L"x", 700, 100)),
                   new UndoCommandAdd(&doc, root, newSquare(doc, L"y", 800, 100))});
        break;
    case DeleteOne:
        push(doc, {new UndoCommandDelete(&doc, byId(doc, L"d"))});
        break;
    case DeleteLastChildOfGroup: {
        // Building the delete does not take e out of the tree; the push does. The groups that will
        // become empty are therefore worked out from the list of leaving elements and recorded
        // before the push. Being in the same step, g2 and e come back with one undo.
        auto* step = new UndoCommandComposite(&doc);
        step->addCommand(new UndoCommandDelete(&doc, byId(doc, L"e")));
        doc.RecordEmptiedGroups(step, {byId(doc, L"e")});
        doc.GetUndoManager()->push(step);
        break;
    }
    // Picks a child of the root, a child of a group and a line, then moves them three times. The
    // moves gather in one open command, which FinishTransform() closes, so one undo takes back all
    // three.
    case Nudge:
        doc.select(byId(doc, L"a"));
        doc.select(byId(doc, L"c"));
        doc.select(byId(doc, L"l"));
        for (int i = 0; i < 3; ++i)
            doc.MoveSelectionBy(5, 0);
        doc.FinishTransform();
        break;
    // The twenty steps share one command. Nothing reaches the stack until EndTransformCommand()
    // closes the drag.
    case DragGroup:
        doc.select(byId(doc, L"g1"));
        for (int i = 0; i < 20; ++i)
            doc.dragStep(2, 3);
        doc.EndTransformCommand();
        break;
    case RaiseToTop: {
        CSVGElement* a = byId(doc, L"a");
        // The command has to be built before the move, while a still has its old place, and
        // saveAfterState() called after it, when a has the new one. The push then meets a tree
        // that is already changed and must leave it so.
        auto* layer = new UndoCommandLayer(&doc, a);
        // The last child is looked up before a moves, so it is l, and the order goes from a, g1,
        // d, g2, l to g1, d, g2, l, a.
        root->InsertChildAfter(a, root->GetChild(root->GetChildCount() - 1), true, false);
        layer->saveAfterState();
        push(doc, {layer});
        break;
    }
    // Picks d before a, against their order in the tree. The group keeps the pick order, while
    // undo has to put a back in front of g1 and d behind it.
    case GroupReversedPick: {
        CSVGElement* group = doc.CreateElement(L"g");
        group->SetAttribute(L"id", L"g9", false);
        push(doc, {new UndoCommanGroup(&doc, root, group, {byId(doc, L"d"), byId(doc, L"a")}, byId(doc, L"d"))});
        break;
    }
    case Ungroup:
        push(doc, {new UndoCommanUnGroup(&doc, byId(doc, L"g1"))});
        break;
    // The ids name the old parent, the new parent, the moved element and the sibling it goes next
    // to; true places it after that sibling. Here g2 goes from e to e, a.
    case ReparentIntoGroup:
        doc.appendChildToParent(root->GetId(), L"g2", L"a", L"e", true);
        break;
    // e is the sole child of g2, so moving it out leaves g2 empty. The emptied group has to leave
    // the tree in the same step and return with the same undo.
    case ReparentEmptiesGroup:
        doc.appendChildToParent(L"g2", root->GetId(), L"e", L"a", false);
        break;
    // Old and new parent are the same, so this is a pure change of order: g1 goes from b, c to c,
    // b. Undo cannot rely on the parent having changed.
    case ReparentWithinGroup:
        doc.appendChildToParent(L"g1", L"g1", L"b", L"c", true);
        break;
    case OffsetLayer:
        push(doc, {new UndoCommanLayerOffset(&doc, root, newSquare(doc, L"o", 90, 90), byId(doc, L"a"))});
        break;
    // Picks d before a, the reverse of the order prepare() uses, so both pick orders are merged
    // somewhere in the round trips.
    case Merge:
        push(doc, {new UndoCommanMerge(&doc, root, makeMerge(doc, L"m1"), {byId(doc, L"d"), byId(doc, L"a")},
                                       nullptr)});
        break;
    case Unmerge:
        push(doc, {new UndoCommanUnMerge(&doc, byId(doc, L"m1"))});
        break;
    case Distort:
        push(doc, {new UndoCommanDistort(&doc, root, makeDistort(doc, L"w1"), {byId(doc, L"a")}, nullptr)});
        break;
    case Undistort:
        push(doc, {new UndoCommanUnDistort(&doc, byId(doc, L"w1"))});
        break;
    case TextValue: {
        CSVGElement* text = byId(doc, L"t");
        // Built while the text still reads "ab", with the new text and the caret position to
        // return to, 2. The text and caret are then changed by hand, and saveAfterState() takes
        // the new caret, 3, for redo. Building it after SetText() would lose the old text.
        auto* value = new UndoCommandValue(&doc, text, L"abc", 2);
        text->SetText(L"abc", true);
        doc.SetCaretIndex(3);
        value->saveAfterState();
        push(doc, {value});
        break;
    }
    default:
        break;
    }
}

// The tree with the text of texts, which attribute maps do not hold.
QStringList state(CSVGDocument& doc)
{
    // Only a document with a text of id t gets the extra line. For the other edits the list is the
    // plain snapshot.
    QStringList lines = snapshot(doc);
    if (CSVGElement* text = byId(doc, L"t"))
        lines << q(text->GetText());
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the ending. Renaming one of a pair without the other
// leaves the test without its data.
class TestSvgUndo : public QObject
{
    Q_OBJECT

private slots:
    void freshManagerHasNothingToUndo();
    void stepAddsElementsInTheOrderTheyWereRecorded();
    void stepWritingOneAttributeTwiceEndsAtTheLaterValue();
    void undoneAddIsOwnedByItsCommandAndFreedWithIt();
    void unpushedAddFreesItsElement();
    void deleteGoesBackToTheFirstPlaceThatStillExists_data();
    void deleteGoesBackToTheFirstPlaceThatStillExists();
    void attributeUndoRestoresTransformAndTotalTransform();
    void groupUndoRestoresSiblingOrderWhateverThePickOrder_data();
    void groupUndoRestoresSiblingOrderWhateverThePickOrder();
    void groupMemberWithoutParentStaysWithTheGroup();
    void ungroupKeepsChildOrderAndRedoneUngroupHoldsTheEmptyGroup();
    void transformCommandPutsBackEverythingAMoveChanged();
    void editUndoRedoRoundTrips_data();
    void editUndoRedoRoundTrips();
    void undoOrRedoWithNothingLeftChangesNothing_data();
    void undoOrRedoWithNothingLeftChangesNothing();
    void loadedRootKeepsItsIdThroughAnUndo_data();
    void loadedRootKeepsItsIdThroughAnUndo();
    void destroyingTheDocumentFreesEveryHeldElement();
    void deeplyNestedGroupsAreEmptiedAndRestored();
    void attributeOnDescendantsStopsAtTexts();
    void valueOnAShapeOnlyMovesTheCaret();
};

// An empty manager has to accept undo, redo and a null push as calls that do nothing, since
// callers may ask without checking first.
void TestSvgUndo::freshManagerHasNothingToUndo()
{
    SVGElementUndoManager manager;
    QVERIFY(!manager.canUndo());
    QVERIFY(!manager.canRedo());
    QCOMPARE(manager.count(), 0);
    manager.undo();
    manager.redo();
    manager.push(nullptr);
    QCOMPARE(manager.count(), 0);

    CSVGDocument doc;
    QVERIFY(doc.IsUndoStackEmpty());
    QVERIFY(!doc.CanUndo());
    QVERIFY(!doc.CanRedo());
}

void TestSvgUndo::stepAddsElementsInTheOrderTheyWereRecorded()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    push(doc, {new UndoCommandAdd(&doc, root, newSquare(doc, L"p1", 0, 0)),
               new UndoCommandAdd(&doc, root, newSquare(doc, L"p2", 50, 0)),
               new UndoCommandAdd(&doc, root, newSquare(doc, L"p3", 100, 0))});
    QCOMPARE(childIds(root), QStringList({"p1", "p2", "p3"}));
    // Applying an add selects the new element, and undoing it has to drop it from the selection
    // too; otherwise the selection would point at elements that are no longer in the tree.
    QCOMPARE(doc.GetSelectedList().size(), 3);
    doc.GetUndoManager()->undo();
    QVERIFY(childIds(root).isEmpty());
    QVERIFY(doc.GetSelectedList().isEmpty());
    doc.GetUndoManager()->redo();
    QCOMPARE(childIds(root), QStringList({"p1", "p2", "p3"}));
    QVERIFY(!doc.IsUndoStackEmpty());
    QVERIFY(doc.CanUndo());
}

// The order of undo matters here. If each command put back the value it had found and undo ran
// them first to last, the fill would go to #ff0000 and then end at #00ff00. Undo has to finish at
// #ff0000.
void TestSvgUndo::stepWritingOneAttributeTwiceEndsAtTheLaterValue()
{
    CSVGDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10, L"#ff0000");
    push(doc, {new UndoCommandAttr(&doc, a, L"fill", L"#00ff00", true),
               new UndoCommandAttr(&doc, a, L"fill", L"#0000ff", true)});
    QCOMPARE(q(a->GetAttribute(L"fill")), QString("#0000ff"));
    doc.GetUndoManager()->undo();
    QCOMPARE(q(a->GetAttribute(L"fill")), QString("#ff0000"));
    doc.GetUndoManager()->redo();
    QCOMPARE(q(a->GetAttribute(L"fill")), QString("#0000ff"));
}

void TestSvgUndo::undoneAddIsOwnedByItsCommandAndFreedWithIt()
{
    CSVGDocument doc;
    CSVGElement* added = newSquare(doc, L"p1", 0, 0);
    // Pushed without a composite around it, so that the test can ask this very command what it
    // holds.
    auto* add = new UndoCommandAdd(&doc, doc.GetSvgRoot(), added);
    doc.GetUndoManager()->push(add);
    QCOMPARE(added->GetParent(), doc.GetSvgRoot());
    // Ownership changes hands with each step: while the element is in the tree the command holds
    // nothing, and once undone the command holds it and the tree does not. Were both or neither to
    // own it, it would be freed twice or leak.
    QCOMPARE(add->GetHeldElement(), nullptr);

    doc.GetUndoManager()->undo();
    QCOMPARE(added->GetParent(), nullptr);
    QCOMPARE(add->GetHeldElement(), added);
    // The id stays taken while the element waits for a redo, so no other element can claim p1 in
    // the meantime.
    QVERIFY(doc.IsIdRegistered(L"p1"));

    // A new edit discards the undone command, and with it the element.
    push(doc, {new UndoCommandAdd(&doc, doc.GetSvgRoot(), newSquare(doc, L"p2", 0, 0))});
    // The id disappearing is how the test sees that the element was freed. The pointer added is
    // dangling from here on and must not be read.
    QVERIFY(!doc.IsIdRegistered(L"p1"));
    // Clearing drops the command for p2 while p2 is in the tree. The command holds nothing at that
    // point, so the element stays.
    doc.GetUndoManager()->clear();
    QCOMPARE(childIds(doc.GetSvgRoot()), QStringList({"p2"}));
}

void TestSvgUndo::unpushedAddFreesItsElement()
{
    CSVGDocument doc;
    {
        // Never pushed, so it can live on the stack and is destroyed at the end of the block. A
        // pushed step belongs to the manager and has to come from new.
        UndoCommandComposite step(&doc);
        step.addCommand(new UndoCommandAdd(&doc, doc.GetSvgRoot(), newSquare(doc, L"lost", 0, 0)));
        // A deleted element in the tree is never freed by an unpushed step.
        step.addCommand(new UndoCommandDelete(&doc, addSquare(doc, doc.GetSvgRoot(), L"kept", 0, 0, 5)));
    }
    QVERIFY(!doc.IsIdRegistered(L"lost"));
    QCOMPARE(childIds(doc.GetSvgRoot()), QStringList({"kept"}));
}

void TestSvgUndo::deleteGoesBackToTheFirstPlaceThatStillExists_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("expected");
    // Deleted: b from a, b, c.
    QTest::newRow("before its next sibling") << "insert x after a" << QStringList({"a", "x", "b", "c"});
    // After c is gone and x appended the root holds a, x. The place before c no longer exists, so
    // b goes after a, which gives a, b, x; simply appending it would give a, x, b.
    QTest::newRow("after its previous sibling") << "remove c, append x" << QStringList({"a", "b", "x"});
    // With neither neighbour left there is no place to go by, and b is appended after x.
    QTest::newRow("last when both are gone") << "remove a and c, append x" << QStringList({"x", "b"});
}

void TestSvgUndo::deleteGoesBackToTheFirstPlaceThatStillExists()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, expected);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 0, 0, 10);
    CSVGElement* b = addSquare(doc, root, L"b", 20, 0, 10);
    CSVGElement* c = addSquare(doc, root, L"c", 40, 0, 10);
    push(doc, {new UndoCommandDelete(&doc, b)});
    QCOMPARE(childIds(root), QStringList({"a", "c"}));

    // Siblings change behind the stack's back.
    CSVGElement* x = newSquare(doc, L"x", 60, 0);
    std::vector<CSVGElement*> removed;
    // The row's text steers the branch: it either starts with "insert" or removes c, and also a if
    // it contains "remove a". A new row has to keep to these words.
    if (meanwhile.startsWith("insert")) {
        root->InsertChildAfter(x, a, true, true);
    } else {
        if (meanwhile.contains("remove a"))
            removed.push_back(a);
        removed.push_back(c);
        // Detaching hands the elements to the test. They are freed after the undo, so the undo
        // meets old neighbours that are out of the tree but still alive.
        for (CSVGElement* gone : removed)
            gone->Detach(true);
        root->AppendChild(x, true, true);
    }
    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(root), expected);
    QCOMPARE(b->GetParent(), root);
    QVERIFY(doc.GetSelectedList().contains(b));
    for (CSVGElement* gone : removed)
        CSVGElement::DeleteDetachedTree(gone);
}

void TestSvgUndo::attributeUndoRestoresTransformAndTotalTransform()
{
    CSVGDocument doc;
    CSVGElementShape* c = addRect(doc, doc.GetSvgRoot(), L"c", 10, 10, 20, 20);
    c->SetAttribute(L"transform", L"matrix(1,0,0,1,5,5)", true);
    // Setting the attribute directly does not bring the total transform along, so both are set by
    // hand to the same shift of 5, 5. The attribute command, in contrast, has to update the two
    // together.
    c->SetTotalTransform(QTransform::fromTranslate(5, 5));
    push(doc, {new UndoCommandAttr(&doc, c, L"transform", L"matrix(1,0,0,1,30,40)", true)});
    QCOMPARE(c->GetTotalTransform(), QTransform::fromTranslate(30, 40));
    doc.GetUndoManager()->undo();
    QCOMPARE(q(c->GetAttribute(L"transform")), QString("matrix(1,0,0,1,5,5)"));
    QCOMPARE(c->GetTotalTransform(), QTransform::fromTranslate(5, 5));

    // An empty old value sets the attribute only.
    CSVGElementShape* plain = addRect(doc, doc.GetSvgRoot(), L"plain", 10, 10, 20, 20);
    push(doc, {new UndoCommandAttr(&doc, plain, L"transform", L"matrix(1,0,0,1,7,7)", true)});
    doc.GetUndoManager()->undo();
    QVERIFY(plain->GetAttribute(L"transform").empty());
    QCOMPARE(plain->GetTotalTransform(), QTransform::fromTranslate(7, 7));
}

void TestSvgUndo::groupUndoRestoresSiblingOrderWhateverThePickOrder_data()
{
    QTest::addColumn<QStringList>("picked");
    QTest::newRow("document order") << QStringList({"m1", "m2", "m3"});
    QTest::newRow("reverse order") << QStringList({"m3", "m2", "m1"});
    // The hard case for undo: m2 stood before m3, which is in the group as well. A place described
    // by that neighbour exists again only once m3 is back, so the order in which the members
    // return matters.
    QTest::newRow("middle first") << QStringList({"m2", "m1", "m3"});
    // The two members are not neighbours, so each needs a place of its own: k at the front, m3
    // between m2 and z.
    QTest::newRow("apart, last first") << QStringList({"m3", "k"});
}

void TestSvgUndo::groupUndoRestoresSiblingOrderWhateverThePickOrder()
{
    QFETCH(QStringList, picked);
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    for (const char* id : {"k", "m1", "m2", "m3", "z"})
        addSquare(doc, root, QString(id).toStdWString(), 0, 0, 10);
    const QStringList before = childIds(root);
    QVector<CSVGElement*> members;
    for (const QString& id : picked)
        members << byId(doc, id.toStdWString());
    CSVGElement* group = doc.CreateElement(L"g");
    group->SetAttribute(L"id", L"grp", false);
    push(doc, {new UndoCommanGroup(&doc, root, group, members, byId(doc, L"z"))});
    QCOMPARE(group->GetChildCount(), picked.size());
    QVERIFY(childIds(root).contains("grp"));

    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(root), before);
    QCOMPARE(group->GetParent(), nullptr);
    doc.GetUndoManager()->redo();
    // The group holds its members in pick order, not in tree order, and a redo has to rebuild
    // exactly that.
    QCOMPARE(childIds(group), picked);
    // A second undo shows that the recorded places still hold after the members have been moved
    // out and back by a redo.
    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(root), before);
}

void TestSvgUndo::groupMemberWithoutParentStaysWithTheGroup()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* sibling = addSquare(doc, root, L"s", 0, 0, 10);
    CSVGElement* group = doc.CreateElement(L"g");
    group->SetAttribute(L"id", L"grp", false);
    // A member made for the group, already inside it.
    CSVGElement* own = newSquare(doc, L"own", 0, 0);
    group->AppendChild(own, true, false);
    // A member that belongs nowhere is left where it is, to whoever made it.
    CSVGElement* orphan = newSquare(doc, L"orphan", 0, 0);
    // own is in the group but not in the list, and orphan is in the list but has no parent. The
    // command has to move sibling alone, since it could not put either of the others back
    // anywhere.
    auto* command = new UndoCommanGroup(&doc, root, group, {sibling, orphan}, nullptr);
    doc.GetUndoManager()->push(command);
    QCOMPARE(childIds(group), QStringList({"own", "s"}));
    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(root), QStringList({"s"}));
    // Undo takes out s and leaves own inside. The command now holds the group, and with it
    // everything still in it.
    QCOMPARE(command->GetHeldElement(), group);
    QCOMPARE(own->GetParent(), group);
    doc.GetUndoManager()->redo();
    QCOMPARE(childIds(group), QStringList({"own", "s"}));
    QCOMPARE(orphan->GetParent(), nullptr);
    // No command and no tree ever took the orphan, so the test has to free it.
    CSVGElement::DeleteDetachedTree(orphan);
}

void TestSvgUndo::ungroupKeepsChildOrderAndRedoneUngroupHoldsTheEmptyGroup()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"before", 0, 0, 10);
    CSVGElement* group = addGroup(doc, root, L"grp");
    addSquare(doc, group, L"c1", 0, 0, 10);
    CSVGElementShape* hidden = addSquare(doc, group, L"c2", 20, 0, 10);
    hidden->SetAttribute(L"visibility", L"hidden", true);
    addSquare(doc, group, L"c3", 40, 0, 10);
    addSquare(doc, root, L"after", 0, 0, 10);
    boxAll(doc);

    auto* command = new UndoCommanUnGroup(&doc, group);
    doc.GetUndoManager()->push(command);
    // The children take the place of the group between before and after, instead of going to the
    // end of the root.
    QCOMPARE(childIds(root), QStringList({"before", "c1", "c2", "c3", "after"}));
    // The emptied group is kept, not freed, because undo needs the same element to put the
    // children back into.
    QCOMPARE(command->GetHeldElement(), group);
    QCOMPARE(group->GetChildCount(), 0);
    // The visible children are selected, the hidden one is not.
    QCOMPARE(doc.GetSelectedList().size(), 2);

    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(root), QStringList({"before", "grp", "after"}));
    QCOMPARE(childIds(group), QStringList({"c1", "c2", "c3"}));
    QCOMPARE(command->GetHeldElement(), nullptr);

    doc.GetUndoManager()->redo();
    // Cleared while the ungroup is done, so the command holds the group and frees it. The children
    // are in the tree by then and must survive.
    doc.GetUndoManager()->clear();
    QVERIFY(!doc.IsIdRegistered(L"grp"));
    QCOMPARE(childIds(root), QStringList({"before", "c1", "c2", "c3", "after"}));
}

void TestSvgUndo::transformCommandPutsBackEverythingAMoveChanged()
{
    EditDocument doc;
    CSVGElementShape* c = addRect(doc, doc.GetSvgRoot(), L"c", 10, 10, 20, 20);
    const QStringList before = snapshot(doc);
    const QRectF box = c->GetBoundRect();
    doc.select(c);
    doc.dragStep(15, 25);
    doc.EndTransformCommand();
    // A move has to change the box as well as the transforms. The rect starts with its corner at
    // 10, 10, so a shift of 15, 25 takes the box's corner along by the same amount, and undo has
    // to restore each of these values separately.
    QCOMPARE(c->GetBoundRect(), box.translated(15, 25));
    QCOMPARE(c->GetTotalTransform(), QTransform::fromTranslate(15, 25));
    doc.GetUndoManager()->undo();
    QCOMPARE(c->GetBoundRect(), box);
    QCOMPARE(c->GetTotalTransform(), QTransform());
    QCOMPARE(c->GetTranslateTransform(), QTransform());
    QCOMPARE(snapshot(doc), before);
}

// There is a row for each value of Edit. The values travel as int, which is also what prepare()
// and perform() take.
void TestSvgUndo::editUndoRedoRoundTrips_data()
{
    QTest::addColumn<int>("edit");
    QTest::newRow("attribute") << int(AttributeFill);
    QTest::newRow("attribute twice in one step") << int(AttributeTwice);
    QTest::newRow("add two elements") << int(AddTwo);
    QTest::newRow("delete") << int(DeleteOne);
    QTest::newRow("delete the last child of a group") << int(DeleteLastChildOfGroup);
    QTest::newRow("three nudges") << int(Nudge);
    QTest::newRow("twenty-step drag of a group") << int(DragGroup);
    QTest::newRow("raise to top") << int(RaiseToTop);
    QTest::newRow("group picked in reverse") << int(GroupReversedPick);
    QTest::newRow("ungroup") << int(Ungroup);
    QTest::newRow("re-parent into a group") << int(ReparentIntoGroup);
    QTest::newRow("re-parent empties a group") << int(ReparentEmptiesGroup);
    QTest::newRow("re-parent within a group") << int(ReparentWithinGroup);
    QTest::newRow("offset layer") << int(OffsetLayer);
    QTest::newRow("merge") << int(Merge);
    QTest::newRow("unmerge") << int(Unmerge);
    QTest::newRow("distort") << int(Distort);
    QTest::newRow("undistort") << int(Undistort);
    QTest::newRow("text value") << int(TextValue);
}

void TestSvgUndo::editUndoRedoRoundTrips()
{
    QFETCH(int, edit);
    EditDocument doc;
    buildDesign(doc);
    prepare(doc, edit);
    const QStringList before = state(doc);
    // Counted after prepare(), which has pushed one step for Unmerge, Undistort and TextValue and
    // none for the rest.
    const int steps = doc.GetUndoManager()->count();

    perform(doc, edit);
    QCOMPARE(doc.GetUndoManager()->count(), steps + 1);
    const QStringList after = state(doc);
    // Without this an edit that did nothing would pass the round trips below.
    QVERIFY(after != before);

    // The second round undoes a tree that a redo built, which is where places or ownership left
    // stale by the first round would show.
    for (int round = 0; round < 2; ++round) {
        doc.GetUndoManager()->undo();
        QCOMPARE(state(doc), before);
        doc.GetUndoManager()->redo();
        QCOMPARE(state(doc), after);
    }
}

void TestSvgUndo::loadedRootKeepsItsIdThroughAnUndo_data()
{
    // The root's attributes in the file; the id it keeps, empty for any.
    QTest::addColumn<QString>("rootAttributes");
    QTest::addColumn<QString>("id");
    QTest::newRow("no id") << QString() << QString();
    // The leading space is needed: the text is joined directly to the end of the xmlns attribute.
    QTest::newRow("its own id") << QStringLiteral(" id='art'") << QStringLiteral("art");
}

void TestSvgUndo::loadedRootKeepsItsIdThroughAnUndo()
{
    // The panels tell a rebuild of the same design by its root's id; a root
    // that took one only at its first undo made them build every row anew.
    QFETCH(QString, rootAttributes);
    QFETCH(QString, id);
    EditDocument doc;
    const QString text = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'") + rootAttributes
                         + QStringLiteral("><rect x='5' y='6' width='7' height='8'/>"
                                          "<rect x='25' y='6' width='7' height='8'/></svg>");
    QVERIFY(doc.NewCanvasRoot4(text.toStdWString(), QStringLiteral("name")));
    const std::wstring loaded = doc.GetSvgRoot()->GetId();
    QVERIFY(!loaded.empty());
    if (!id.isEmpty())
        QCOMPARE(QString::fromStdWString(loaded), id);
    // Loading puts the two rects into a group, which is the last child of the root. The edit below
    // needs that group, so its shape is checked first.
    CSVGElement* group = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    QVERIFY(group && group->GetChildCount() == 2);
    push(doc, {new UndoCommandAttr(&doc, group->GetChild(0), L"fill", L"#0000ff", true)});
    // Created after loading, so that it counts the signal of the undo and not one from building
    // the design.
    QSignalSpy rebuilt(&doc, &CSVGDocument::sig_svgRootElement);
    doc.Undo();
    QCOMPARE(rebuilt.count(), 1);
    QCOMPARE(QString::fromStdWString(doc.GetSvgRoot()->GetId()), QString::fromStdWString(loaded));
}

void TestSvgUndo::undoOrRedoWithNothingLeftChangesNothing_data()
{
    // Steps taken first ("edit", "undo", "redo"), then the one asked for
    // with nothing left to take back or make again.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("redo");
    QTest::newRow("undo, nothing done") << QStringList() << false;
    QTest::newRow("redo, nothing undone") << QStringList() << true;
    QTest::newRow("undo past the first step") << QStringList{"edit", "undo"} << false;
    QTest::newRow("redo past the last step") << QStringList{"edit", "undo", "redo"} << true;
    // The second edit discards the undone step, so there is nothing to redo although an undo took
    // place earlier.
    QTest::newRow("redo after a new step") << QStringList{"edit", "undo", "edit"} << true;
}

void TestSvgUndo::undoOrRedoWithNothingLeftChangesNothing()
{
    QFETCH(QStringList, before);
    QFETCH(bool, redo);
    EditDocument doc;
    buildDesign(doc);
    QSignalSpy rebuilt(&doc, &CSVGDocument::sig_svgRootElement);
    for (const QString& step : before) {
        const int emitted = rebuilt.count();
        // Any word other than "edit" and "undo" is taken as a redo.
        if (step == QLatin1String("edit"))
            perform(doc, AttributeFill);
        else if (step == QLatin1String("undo"))
            doc.Undo();
        else
            doc.Redo();
        // A step there was to take back or make again is reported.
        if (step != QLatin1String("edit"))
            QCOMPARE(rebuilt.count(), emitted + 1);
    }
    // Selected after the steps, because undo and redo may change the selection themselves. An idle
    // undo or redo that rebuilt anything would be likely to lose it.
    doc.select(byId(doc, L"d"));
    const QStringList design = state(doc);
    const int emitted = rebuilt.count();
    if (redo)
        doc.Redo();
    else
        doc.Undo();
    // The design, its selection and the panels stay as they were.
    QCOMPARE(state(doc), design);
    QCOMPARE(doc.GetSelectedList().size(), 1);
    QCOMPARE(rebuilt.count(), emitted);
}

void TestSvgUndo::destroyingTheDocumentFreesEveryHeldElement()
{
    // Run under the address sanitizer: nothing leaks, nothing is freed twice.
    auto* doc = new EditDocument;
    buildDesign(*doc);
    for (int edit : {int(Merge), int(AddTwo), int(DeleteOne), int(Ungroup), int(ReparentEmptiesGroup)})
        perform(*doc, edit);
    // Two undos leave done and undone steps on the stack side by side. The two kinds hold
    // different elements: an undone add holds what it added, a done delete what it removed.
    doc->GetUndoManager()->undo();
    doc->GetUndoManager()->undo();
    // A drag left open is freed too.
    doc->select(byId(*doc, L"a"));
    doc->dragStep(1, 1);
    // EndTransformCommand() was not called, so the drag's command is not on the stack yet and the
    // document has to free it separately.
    QVERIFY(doc->HasPendingCommand());
    delete doc;
}

void TestSvgUndo::deeplyNestedGroupsAreEmptiedAndRestored()
{
    // A chain of 1,000 groups around one square: dragging the square out
    // empties every group, and one undo step brings them all back.
    constexpr int kDepth = 1000;
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"top", 0, 0, 10);
    CSVGElement* parent = root;
    for (int i = 0; i < kDepth; ++i)
        parent = addGroup(doc, parent, QStringLiteral("g%1").arg(i).toStdWString());
    CSVGElement* leaf = addSquare(doc, parent, L"leaf", 100, 100, 10);
    doc.RenumberElements();

    doc.appendChildToParent(parent->GetId(), root->GetId(), L"leaf", L"top", true);
    QCOMPARE(childIds(root), QStringList({"top", "leaf"}));
    // The move and the thousand emptied groups make one step together, so a single undo is enough.
    QCOMPARE(doc.GetUndoManager()->count(), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(childIds(root), QStringList({"top", "g0"}));
    QCOMPARE(leaf->GetParent(), parent);
    int depth = 0;
    // Counts the parents from the innermost group up to the root. A group that was lost or put
    // back in the wrong place would change the count from 1,000.
    for (CSVGElement* up = leaf->GetParent(); up != root; up = up->GetParent())
        ++depth;
    QCOMPARE(depth, kDepth);
    doc.GetUndoManager()->redo();
    QCOMPARE(childIds(root), QStringList({"top", "leaf"}));
    // The redone step owns the emptied chain; the document frees it.
}

void TestSvgUndo::attributeOnDescendantsStopsAtTexts()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* group = addGroup(doc, root, L"grp");
    CSVGElement* inner = addGroup(doc, group, L"inner");
    CSVGElement* leaf = addSquare(doc, inner, L"leaf", 0, 0, 10);
    CSVGElement* text = doc.CreateElement(L"text");
    text->SetAttribute(L"id", L"t", false);
    text->SetText(L"ab", true);
    group->AppendChild(text, true, true);
    // Setting the text gave the element a child of its own. Without that child the count of
    // commands below could not show that the walk stops at the text.
    QCOMPARE(text->GetChildCount(), 1);
    boxAll(doc);
    const QStringList before = snapshot(doc);

    auto* step = new UndoCommandComposite(&doc);
    // Writes the values at once and records them in the step, which is why they can be checked
    // before the push. Pushing then applies them a second time and must not change the result.
    group->SetAttributeWithUndo(L"opacity", L"0.5", step, true);
    // inner, leaf and text: neither the group itself nor the inside of the
    // text gets a command of its own.
    QCOMPARE(step->childCount(), 3);
    QVERIFY(group->GetAttribute(L"opacity").empty());
    QCOMPARE(q(leaf->GetAttribute(L"opacity")), QString("0.5"));
    QCOMPARE(q(text->GetAttribute(L"opacity")), QString("0.5"));
    doc.GetUndoManager()->push(step);
    doc.GetUndoManager()->undo();
    QCOMPARE(snapshot(doc), before);

    // On a text, and without a composite on a group, nothing is recorded.
    text->SetAttributeWithUndo(L"opacity", L"0.2", nullptr, true);
    QVERIFY(text->GetAttribute(L"opacity").empty());
    // The descendants are still written, but with no composite there is nowhere to record the old
    // values, so this change cannot be undone.
    group->SetAttributeWithUndo(L"opacity", L"0.7", nullptr, true);
    QCOMPARE(q(inner->GetAttribute(L"opacity")), QString("0.7"));
    // The one step is the undone one from above, which still counts because it can be redone. The
    // direct writes neither added a step nor discarded it.
    QCOMPARE(doc.GetUndoManager()->count(), 1);
}

void TestSvgUndo::valueOnAShapeOnlyMovesTheCaret()
{
    CSVGDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 0, 0, 10);
    const QStringList before = snapshot(doc);
    // The last argument is the caret to go back to, 1. The one to go forward to is read by
    // saveAfterState(), so it has to be set before that call.
    auto* value = new UndoCommandValue(&doc, a, L"ignored", 1);
    doc.SetCaretIndex(4);
    value->saveAfterState();
    push(doc, {value});
    QCOMPARE(doc.GetCaretIndex(), 4);
    doc.GetUndoManager()->undo();
    QCOMPARE(doc.GetCaretIndex(), 1);
    // The text given to the command reaches nothing, since a square has no text to set; undoing
    // has to leave the shape alone as well.
    QCOMPARE(snapshot(doc), before);
}

FERROW_TEST_MAIN(TestSvgUndo)
#include "tst_svgundo.moc"
