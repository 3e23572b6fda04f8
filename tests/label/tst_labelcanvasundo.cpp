/*
 * Checks command history from two sides. Probe commands pushed straight onto a CanvasCommandStack
 * write their redo, undo and destruction into one string list, so the exact order can be compared.
 * A CanvasPaper pushes commands of its own as items are created, restacked, deleted or edited, and
 * the tests then look at its items. In both cases push() runs the command's redo() itself, and the
 * stack owns a command until it drops it.
 */
#include "canvascommands.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvastext.h"
#include "testmain.h"
#include <QSignalSpy>

// The label's undo history: pushes, undo and redo, clearing, and the
// commands' effects on the paper.
class TestLabelCanvasUndo : public QObject
{
    Q_OBJECT
private slots:
    void pushDiscardsTheRedoList();
    void nullPushIsIgnoredAndClearAlwaysSignals();
    void redoneAddGoesOnTop();
    void undoneDeletionReturnsToItsIndexOrTop();
    void undoneAddLeavesTheSelection();
    void macroUndoesLastFirst();
    void geometryRestoresOnlyTheBox();
    void textCommandsWriteThroughTheText();
    void destroyingTheStackLeavesItems();
};

namespace {

// Records its own destruction.
struct Probe : CanvasCommand {
    // Borrowed, and written to even in the destructor, so the list must outlive each probe: either
    // it is declared before the stack, or the stack is cleared before the scope ends.
    QStringList* log;
    QString name;
    Probe(QStringList* l, const QString& n) : log(l), name(n) {}
    ~Probe() override { *log << "~" + name; }
    void redo() override { *log << "redo " + name; }
    void undo() override { *log << "undo " + name; }
};

}

void TestLabelCanvasUndo::pushDiscardsTheRedoList()
{
    QStringList log;
    CanvasCommandStack stack;
    QSignalSpy spy(&stack, &CanvasCommandStack::canUndoRedoChanged);
    stack.push(new Probe(&log, "a"));
    stack.push(new Probe(&log, "b"));
    stack.undo();
    QVERIFY(stack.canRedo());
    stack.push(new Probe(&log, "c"));
    QVERIFY(!stack.canRedo());
    // b is destroyed before c runs: the redo list is dropped first, then the new command is
    // applied.
    QCOMPARE(log, QStringList({"redo a", "redo b", "undo b", "~b", "redo c"}));
    // One signal each for the three pushes and the undo.
    QCOMPARE(spy.count(), 4);
    stack.redo();   // nothing to redo: nothing emitted
    QCOMPARE(spy.count(), 4);
}

void TestLabelCanvasUndo::nullPushIsIgnoredAndClearAlwaysSignals()
{
    CanvasCommandStack stack;
    QSignalSpy spy(&stack, &CanvasCommandStack::canUndoRedoChanged);
    stack.push(nullptr);
    QCOMPARE(spy.count(), 0);
    stack.clear();
    QCOMPARE(spy.count(), 1);
    QStringList log;
    stack.push(new Probe(&log, "a"));
    stack.push(new Probe(&log, "b"));
    stack.undo();
    stack.clear();
    // mid(3) skips redo a, redo b and undo b. The rest shows that clear() deletes the done
    // commands before the undone ones.
    QCOMPARE(log.mid(3), QStringList({"~a", "~b"}));
    QVERIFY(!stack.canUndo() && !stack.canRedo());
}

void TestLabelCanvasUndo::redoneAddGoesOnTop()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    CanvasItem* b = paper.createShape(0, 0, 0);
    paper.layerSendToBack(b);   // b, a
    QCOMPARE(paper.items(), QList<CanvasItem*>({b, a}));
    paper.undo();   // the restack
    paper.undo();   // the add of b
    QCOMPARE(paper.items(), QList<CanvasItem*>({a}));
    // Undoing the add only detaches the item. b stays alive, so the pointer can still be compared
    // after the redo.
    QVERIFY(!b->parentItem());
    paper.redo();
    // Only the add is redone, not the restack, so b goes to the end of the list, which is the top.
    QCOMPARE(paper.items(), QList<CanvasItem*>({a, b}));
    QCOMPARE(b->parentItem(), &paper);
}

void TestLabelCanvasUndo::undoneDeletionReturnsToItsIndexOrTop()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    CanvasItem* b = paper.createShape(0, 0, 0);
    CanvasItem* c = paper.createShape(0, 0, 0);
    paper.deleteItem(a);
    paper.undo();
    QCOMPARE(paper.items(), QList<CanvasItem*>({a, b, c}));
    // Deleted at index 2; two more gone since: back on top.
    paper.deleteItem(c);
    const DeleteItemCommand* deletion = dynamic_cast<const DeleteItemCommand*>(paper.commandStack()->top());
    QVERIFY(deletion);
    // detachItem() adds no command, so the next undo still takes back the deletion of c, whose
    // index 2 lies beyond the now empty list.
    paper.detachItem(b);
    paper.detachItem(a);
    paper.undo();
    QCOMPARE(paper.items(), QList<CanvasItem*>({c}));
}

void TestLabelCanvasUndo::undoneAddLeavesTheSelection()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    QCOMPARE(paper.selectedItem(), a);
    paper.undo();
    QCOMPARE(paper.selectedItem(), nullptr);
    // Creating an item selects it; redoing its add does not.
    paper.redo();
    QCOMPARE(paper.selectedItem(), nullptr);
    QCOMPARE(paper.itemCount(), 1);
}

void TestLabelCanvasUndo::macroUndoesLastFirst()
{
    QStringList log;
    auto* macro = new MacroCommand("Move selection");
    QVERIFY(macro->isEmpty());
    macro->addCommand(new Probe(&log, "a"));
    macro->addCommand(new Probe(&log, "b"));
    CanvasCommandStack stack;
    stack.push(macro);
    stack.undo();
    QCOMPARE(log, QStringList({"redo a", "redo b", "undo b", "undo a"}));
    QCOMPARE(macro->text(), QString("Move selection"));
}

void TestLabelCanvasUndo::geometryRestoresOnlyTheBox()
{
    CanvasPaper paper;
    auto* text = qobject_cast<CanvasText*>(paper.createText(10, 10));
    text->endTextEdit();
    text->setText("Word");
    text->setItemFitType(CanvasText::ItemFixed);
    text->setItemGeometry(10, 10, 214, 60, 0);
    // The drag affects box and font, but its command holds only geometry, so one undo takes back
    // the width alone.
    text->beginHandleDrag(CanvasItem::BottomRight);
    text->updateHandleDrag(214, 0);
    text->endHandleDrag();
    QCOMPARE(text->fontSize(), 68);
    paper.undo();
    QCOMPARE(text->width(), 214.0);
    QCOMPARE(text->fontSize(), 68);   // the font stays as the drag left it
}

void TestLabelCanvasUndo::textCommandsWriteThroughTheText()
{
    CanvasPaper paper;
    auto* text = qobject_cast<CanvasText*>(paper.createText(10, 10));
    text->endTextEdit();
    text->commitText("Changed");
    QCOMPARE(paper.commandStack()->top()->text(), QString("Edit text"));
    paper.undo();
    QCOMPARE(text->text(), CanvasText::placeholderText());
    paper.redo();
    QCOMPARE(text->text(), QString("Changed"));
}

void TestLabelCanvasUndo::destroyingTheStackLeavesItems()
{
    // A local object, not a heap one, so a command that deleted its item would crash here.
    // Destroying the stack also undoes nothing: the pushed geometry stays.
    CanvasShape item;
    {
        CanvasCommandStack stack;
        stack.push(new GeometryChangeCommand(&item, GeomSnapshot{0, 0, 1, 1, 0}, GeomSnapshot{5, 5, 10, 10, 0}));
        QCOMPARE(item.x(), 5.0);
    }
    QCOMPARE(item.width(), 10.0);
}

FERROW_TEST_MAIN(TestLabelCanvasUndo)
#include "tst_labelcanvasundo.moc"
