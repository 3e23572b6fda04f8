/*
 * Runs the editing actions against real CanvasPaper objects and compares what canExecute answers
 * with what execute returns and does to items, selection and undo stack. The tests create items,
 * which become selected on creation, attach the paper with setCanvas and act through the
 * controller; some of the later ones call the paper's own copy and paste instead. The system
 * clipboard is shared by the whole process, so a test that depends on foreign content sets it
 * first. State changes are signalled from the event loop, so the signal tests wait for them
 * instead of counting right away.
 */
#include "canvasactioncontroller.h"
#include "canvascommands.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvastext.h"
#include "testmain.h"
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

// The editing actions of the label pages: availability, running them, and
// the revision that tells bindings to ask again.
class TestLabelCanvasActions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared. A slot ending in _data isn't a test of its
    // own: it fills the rows for the slot of the same name.
    void nothingWithoutAPaper();
    void onlyClearAndCancelWhileEditing();
    void stackingAtTheEnds_data();
    void stackingAtTheEnds();
    void pasteFollowsTheClipboard();
    void oneRevisionPerPass();
    void canvasChangesAndDestruction();
    void valuesOutsideTheActions();
    void copyAndPasteThroughTheActions();
    void pasteCascadeResetsAfterACopy();
    void threeItemsKeepTheirPlacesAsThreeSteps();
    void editedTextIsCopiedAsTyped();
    void badClipboardTextPastesNothing_data();
    void badClipboardTextPastesNothing();
    void pastingBetweenPapers();
};

void TestLabelCanvasActions::nothingWithoutAPaper()
{
    CanvasActionController c;
    // Covers the action values 0 to 13. A new last action has to raise this bound, the one in
    // onlyClearAndCancelWhileEditing and the 14 in valuesOutsideTheActions together.
    for (int a = 0; a <= 13; ++a) {
        QVERIFY(!c.canExecute(CanvasActionController::Action(a)));
        QVERIFY(!c.execute(CanvasActionController::Action(a)));
    }
}

void TestLabelCanvasActions::onlyClearAndCancelWhileEditing()
{
    CanvasPaper paper;
    // The shapes leave other items and undo steps behind, so when Undo is refused below, the open
    // text editor is the reason and not an empty history.
    paper.createShape(0, 0, 0);
    paper.createShape(0, 0, 0);
    auto* text = qobject_cast<CanvasText*>(paper.createText());
    QVERIFY(text->isEditing());
    CanvasActionController c;
    c.setCanvas(&paper);
    for (int a = 0; a <= 13; ++a) {
        const bool expected = a == CanvasActionController::ClearSelection || a == CanvasActionController::Cancel;
        QCOMPARE(c.canExecute(CanvasActionController::Action(a)), expected);
    }
    // Cancel ends the editing and drops the selection in one go. With nothing selected
    // ClearSelection has no work left, while Undo becomes available again.
    QVERIFY(c.execute(CanvasActionController::Cancel));
    QCOMPARE(paper.selectedItem(), nullptr);
    QVERIFY(!text->isEditing());
    QVERIFY(!c.canExecute(CanvasActionController::ClearSelection));
    QVERIFY(c.canExecute(CanvasActionController::Undo));
}

void TestLabelCanvasActions::stackingAtTheEnds_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("top item") << "C" << false << true;
    QTest::newRow("bottom item") << "A" << true << false;
    QTest::newRow("middle item") << "B" << true << true;
    // B alone could still rise above C, but as a pair the two already hold the top places, so
    // neither upward action is offered.
    QTest::newRow("top two") << "CB" << false << true;
    QTest::newRow("everything") << "ABC" << false << false;
}

void TestLabelCanvasActions::stackingAtTheEnds()
{
    QFETCH(QString, selected);
    QFETCH(bool, up);
    QFETCH(bool, down);
    CanvasPaper paper;
    QList<CanvasItem*> items;
    for (int i = 0; i < 3; ++i)
        items << paper.createShape(0, 0, 0);
    // The shape created last is still selected. Without this, toggling C for the row "top item"
    // would deselect it instead.
    paper.clearSelection();
    // Letters are places from the bottom in order of creation: 'C' - 'A' is 2, the topmost of the
    // three.
    for (QChar ch : selected)
        paper.toggleItemSelection(items.at(ch.unicode() - 'A'));
    CanvasActionController c;
    c.setCanvas(&paper);
    QCOMPARE(c.canExecute(CanvasActionController::BringToFront), up);
    QCOMPARE(c.canExecute(CanvasActionController::BringForward), up);
    QCOMPARE(c.canExecute(CanvasActionController::SendToBack), down);
    QCOMPARE(c.canExecute(CanvasActionController::SendBackward), down);
    // A refused action must leave the undo stack as it was, and an accepted one adds a single
    // command.
    const int before = paper.commandStack()->count();
    QCOMPARE(c.execute(CanvasActionController::BringToFront), up);
    QCOMPARE(paper.commandStack()->count(), before + (up ? 1 : 0));
}

void TestLabelCanvasActions::pasteFollowsTheClipboard()
{
    // Item data left on the clipboard by another test would make Paste available before this paper
    // has copied anything.
    QGuiApplication::clipboard()->clear();
    CanvasPaper paper;
    CanvasActionController c;
    c.setCanvas(&paper);
    QVERIFY(!c.canExecute(CanvasActionController::Paste));
    QVERIFY(!c.canExecute(CanvasActionController::Copy));
    paper.createShape(0, 5, 5);
    QVERIFY(c.execute(CanvasActionController::Copy));
    QVERIFY(c.canExecute(CanvasActionController::Paste));
    CanvasPaper other;   // copied nothing: the system clipboard offers the items
    QVERIFY(other.hasClipboardData());
    // Setting text replaces the whole clipboard content, so the item format disappears and a paper
    // without a copy of its own has nothing left to paste.
    QGuiApplication::clipboard()->setText("plain text");
    QVERIFY(!other.hasClipboardData());
    QVERIFY(paper.hasClipboardData());   // its own copy stays
}

void TestLabelCanvasActions::oneRevisionPerPass()
{
    CanvasPaper paper;
    CanvasActionController c;
    c.setCanvas(&paper);
    QSignalSpy spy(&c, &CanvasActionController::actionStateChanged);
    // Attaching the paper already causes one signal. Waiting for it here keeps it from being
    // merged with the three changes emitted below.
    QTRY_COMPARE(spy.count(), 1);
    const qulonglong r = c.revision();
    emit paper.selectedItemChanged();
    emit paper.itemCountChanged();
    emit paper.actionAvailabilityChanged();
    // Three changes have been emitted, yet the revision hasn't moved: they are gathered and
    // answered once when the event loop runs, giving r + 1 and not r + 3.
    QCOMPARE(c.revision(), r);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(c.revision(), r + 1);
    QCOMPARE(c.property("actionStateRevision").toULongLong(), c.property("revision").toULongLong());
    // Gives the event loop another turn, so that a late second signal would be counted.
    QTest::qWait(0);
    QCOMPARE(spy.count(), 2);
}

void TestLabelCanvasActions::canvasChangesAndDestruction()
{
    // Created on the heap because the test deletes it while the controller still refers to it.
    auto* paper = new CanvasPaper;
    CanvasPaper other;
    CanvasActionController c;
    QSignalSpy canvases(&c, &CanvasActionController::canvasChanged);
    QSignalSpy states(&c, &CanvasActionController::actionStateChanged);
    c.setCanvas(paper);
    c.setCanvas(paper);
    QCOMPARE(canvases.count(), 1);
    c.setCanvas(&other);
    QCOMPARE(canvases.count(), 2);
    // Two changes of canvas within one pass give two canvasChanged signals but a single
    // actionStateChanged.
    QTRY_COMPARE(states.count(), 1);
    emit paper->itemCountChanged();   // no longer connected
    QTest::qWait(0);
    QCOMPARE(states.count(), 1);
    c.setCanvas(paper);
    QTRY_COMPARE(states.count(), 2);
    delete paper;
    QCOMPARE(c.canvas(), nullptr);
    // The four are the first paper, the other one, the first again, and the reset to null when it
    // is deleted.
    QCOMPARE(canvases.count(), 4);
    QTRY_COMPARE(states.count(), 3);
}

void TestLabelCanvasActions::valuesOutsideTheActions()
{
    CanvasPaper paper;
    paper.createShape(0, 0, 0);
    CanvasActionController c;
    c.setCanvas(&paper);
    QVERIFY(!c.canExecute(CanvasActionController::Action(14)));
    QVERIFY(!c.execute(CanvasActionController::Action(-1)));
    QVERIFY(c.canTrigger(CanvasActionController::SelectAll));
}

void TestLabelCanvasActions::copyAndPasteThroughTheActions()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 100, 100);
    a->setItemGeometry(100, 100, 50, 50, 0);
    a->setLocked(true);
    CanvasActionController c;
    c.setCanvas(&paper);
    QVERIFY(c.execute(CanvasActionController::Copy));
    QVERIFY(c.execute(CanvasActionController::Paste));
    QVERIFY(c.execute(CanvasActionController::Paste));
    QCOMPARE(paper.itemCount(), 3);
    CanvasItem* second = paper.items().at(2);
    // The step is about 59.06, so the second paste lies near x = 218.11, two steps from the
    // original and not one.
    QVERIFY(qAbs(second->x() - (100 + 2 * CanvasPaper::kCascadeStep)) < 1e-3);
    QVERIFY(!second->isLocked());
    QCOMPARE(paper.selectedItem(), second);
    QVERIFY(c.execute(CanvasActionController::Duplicate));
    QCOMPARE(paper.itemCount(), 4);
    // Takes back the duplicate and then the second paste, leaving the original and the first
    // paste.
    paper.undo();
    paper.undo();
    QCOMPARE(paper.itemCount(), 2);
    // The original is still locked here, and Cut removes it all the same.
    paper.selectItem(a);
    QVERIFY(c.execute(CanvasActionController::Cut));
    QCOMPARE(paper.itemCount(), 1);
}

void TestLabelCanvasActions::pasteCascadeResetsAfterACopy()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 100, 200);
    a->setItemGeometry(100, 200, 50, 50, 0);
    paper.copySelectedItems();
    paper.pasteItems();
    // 100 plus one step of about 59.055. The next paste checks y after two steps: 200 + 118.11 =
    // 318.11.
    QVERIFY(qAbs(paper.selectedItem()->x() - 159.05511811023622) < 1e-3);
    paper.pasteItems();
    QVERIFY(qAbs(paper.selectedItem()->y() - 318.1102362204724) < 1e-3);
    a->setItemGeometry(400, 400, 50, 50, 0);
    paper.selectItem(a);
    paper.copySelectedItems();
    paper.pasteItems();
    QVERIFY(qAbs(paper.selectedItem()->x() - (400 + CanvasPaper::kCascadeStep)) < 1e-3);
    paper.clearSelection();
    const int count = paper.itemCount();
    paper.copySelectedItems();   // nothing selected: the copy stays
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), count + 1);
}

void TestLabelCanvasActions::threeItemsKeepTheirPlacesAsThreeSteps()
{
    CanvasPaper paper;
    QList<CanvasItem*> items;
    for (int i = 0; i < 3; ++i) {
        // The SVG shape in the middle makes a changed order show up in the comparison of item
        // types.
        CanvasItem* item = i == 1 ? paper.createSvgShape() : paper.createShape(i, 0, 0);
        item->setItemGeometry(100 + i * 70, 100 + i * 30, 40, 40, 0);
        items << item;
    }
    qobject_cast<CanvasShape*>(items.at(0))->setFillColor(QColor(10, 20, 30, 100));
    paper.selectAll();
    paper.copySelectedItems();
    const int before = paper.commandStack()->count();
    paper.pasteItems();
    QCOMPARE(paper.itemCount(), 6);
    QCOMPARE(paper.selection().size(), 1);
    QCOMPARE(paper.selectedItem(), paper.items().last());
    // Each pasted item is a command of its own, which is why three undos are needed further down.
    QCOMPARE(paper.commandStack()->count(), before + 3);
    const QList<CanvasItem*> all = paper.items();
    for (int i = 0; i < 3; ++i) {
        // The same shift for all keeps their spacing: the item at x = 170 lands near 229.06.
        QVERIFY(qAbs(all.at(3 + i)->x() - items.at(i)->x() - CanvasPaper::kCascadeStep) < 1e-3);
        QCOMPARE(all.at(3 + i)->itemType(), items.at(i)->itemType());
    }
    QCOMPARE(qobject_cast<CanvasShape*>(all.at(3))->fillColor(), QColor(10, 20, 30));   // opaque
    paper.undo();
    paper.undo();
    paper.undo();
    QCOMPARE(paper.itemCount(), 3);
}

void TestLabelCanvasActions::editedTextIsCopiedAsTyped()
{
    CanvasPaper paper;
    auto* text = qobject_cast<CanvasText*>(paper.createText(10, 10));
    QVERIFY(text->isEditing());
    text->commitText(text->text(), "typed");
    paper.copySelectedItems();
    QVERIFY(!text->isEditing());
    paper.pasteItems();
    QCOMPARE(qobject_cast<CanvasText*>(paper.selectedItem())->text(), QString("typed"));
}

void TestLabelCanvasActions::badClipboardTextPastesNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("not json") << QByteArray("{\"items\": [");
    QTest::newRow("no items") << QByteArray("{\"items\": []}");
    QTest::newRow("unknown kinds") << QByteArray("{\"items\": [{\"type\": \"barcode\"}]}");
    // JSON has no NaN, so this text is refused as a whole and no shape with a broken x appears.
    QTest::newRow("not a number") << QByteArray("{\"items\": [{\"type\": \"CanvasShape\", \"x\": NaN}]}");
}

void TestLabelCanvasActions::badClipboardTextPastesNothing()
{
    QFETCH(QByteArray, data);
    auto* mime = new QMimeData;
    mime->setData(CanvasPaper::kClipboardMime, data);
    QGuiApplication::clipboard()->setMimeData(mime);
    CanvasPaper paper;
    CanvasItem* kept = paper.createShape(0, 1, 1);
    const int before = paper.commandStack()->count();
    // True although the paste below yields nothing: this answer doesn't vouch for the content
    // being readable.
    QVERIFY(paper.hasClipboardData());
    paper.pasteItems();
    QCOMPARE(paper.items(), QList<CanvasItem*>({kept}));
    QCOMPARE(paper.selectedItem(), kept);
    QCOMPARE(paper.commandStack()->count(), before);
}

void TestLabelCanvasActions::pastingBetweenPapers()
{
    CanvasPaper first;
    CanvasItem* a = first.createShape(CanvasShape::Ellipse, 30, 30);
    a->setItemGeometry(30, 30, 60, 60, 0);
    first.copySelectedItems();
    CanvasPaper second;
    // This paper has copied nothing, so it reads what the first one put on the system clipboard.
    second.pasteItems();
    QCOMPARE(second.itemCount(), 1);
    QCOMPARE(qobject_cast<CanvasShape*>(second.items().first())->shapeType(), int(CanvasShape::Ellipse));
    // The first paper pastes its own copy, whatever the clipboard holds now.
    QGuiApplication::clipboard()->setText("other");
    first.pasteItems();
    QCOMPARE(first.itemCount(), 2);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file, and its name must match the file's.
FERROW_TEST_MAIN(TestLabelCanvasActions)
#include "tst_labelcanvasactions.moc"
