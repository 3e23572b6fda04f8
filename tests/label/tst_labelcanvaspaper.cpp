/*
 * Drives the label paper through its public calls and through real mouse and key events, then
 * checks properties, emitted signals, stacking order and the undo stack. Tests of plain state use
 * a bare CanvasPaper; those with focus, clicks or pixels use PaperWindow and wait for it to be
 * exposed first. Two facts recur: a newly created item becomes the selected one, and
 * commandStack()->count() drops by one when a step is undone. The configuration is shared between
 * papers, so a test that changes it has to put it back.
 */
#include "canvascommands.h"
#include "canvasimage.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "klconfigmanager.h"
#include "labellimits.h"
#include "paperwindow.h"
#include "testmain.h"
#include <QSignalSpy>
#include <QTemporaryDir>

// Lets QVariant carry the snapshot, which QSignalSpy needs to store it as a signal argument.
Q_DECLARE_METATYPE(GeomSnapshot)

// The label paper: its settings, selection and stacking, item creation and
// placement, the item signals and the undo history they fill.
class TestLabelCanvasPaper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaults();
    void millimetreSizesAndTheirSignals();
    void invalidPxPerMmIsIgnored_data();
    void invalidPxPerMmIsIgnored();
    void pixelSizesFollowMillimetres();
    void paperSizeIsHeldToTheItemsBound_data();
    void paperSizeIsHeldToTheItemsBound();
    void unitIsKeptForTheNextPaper();
    void selectionColourReachesItems();
    void undoSignalsInOrder();
    void noOpSelectionsEmitNothing();
    void selectingAnotherItemCommitsTheEdit();
    void selectAllOrderAndCurrentItem();
    void ctrlToggleAndCurrentItem();
    void stackingMoves_data();
    void stackingMoves();
    void unavailableMovesRecordNothing();
    void deletingThreeIsThreeSteps();
    void appCursorIsPushedOnce();
    void textsAreCentredAndCascade();
    void shapePlacement_data();
    void shapePlacement();
    void emptySvgShapeIsCentred();
    void creationSignalOrder();
    void deletingTheSelectedOfTwo();
    void clearAllEmptiesEverything();
    void commitsDuringUndoAreIgnored();
    void multiDragIsOneEntry();
    void rightAndDoubleClicks();
    void userAddsRestacksDeletesAndUndoes();

private:
    static QStringList order(CanvasPaper* p, const QList<CanvasItem*>& named, const QList<CanvasItem*>& list);
};

void TestLabelCanvasPaper::initTestCase()
{
    qRegisterMetaType<CanvasItem*>();
    qRegisterMetaType<GeomSnapshot>("GeomSnapshot");
    // These are the per-user INI settings of the given organisation and application. sync() writes
    // the resource path out at once instead of leaving it for a later pass of the event loop, so
    // code that opens the same settings afterwards finds it.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    settings.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_SHARE_DIR));
    settings.sync();
}

// Turns items into letters by their position in named, so that a stack reads as a word: with four
// named items and a list holding numbers 0, 2, 1 and 3 the result joins to ACBD. An item absent
// from named has index -1 and shows up as @.
QStringList TestLabelCanvasPaper::order(CanvasPaper*, const QList<CanvasItem*>& named, const QList<CanvasItem*>& list)
{
    QStringList out;
    for (CanvasItem* item : list)
        out << QString(QChar('A' + named.indexOf(item)));
    return out;
}

// Qt Test runs the slots in the order of their declaration, so this one reads the configuration
// before the unit and bleed line settings are written further down.
void TestLabelCanvasPaper::defaults()
{
    CanvasPaper paper;
    // The paper starts at 100 by 223 mm with 300 / 25.4 pixels per mm: 100 * 11.811 gives 1181.1
    // and 223 * 11.811 gives 2633.86.
    QCOMPARE(paper.paperW(), 1181.1023622047244);
    QCOMPARE(paper.paperH(), 2633.8582677165355);
    QCOMPARE(paper.pxPerMm(), 11.811023622047244);
    QCOMPARE(paper.width(), paper.paperW());
    QCOMPARE(paper.itemCount(), 0);
    QVERIFY(!paper.canUndo());
    QVERIFY(paper.selectedItems().isEmpty());
    QVERIFY(!paper.showBleedLines());   // the configuration's default
    QCOMPARE(paper.unitMode(), 0);
}

void TestLabelCanvasPaper::millimetreSizesAndTheirSignals()
{
    CanvasPaper paper;
    QStringList signalOrder;
    connect(&paper, &CanvasPaper::paperSizeChanged, this, [&] { signalOrder << "size"; });
    connect(&paper, &CanvasPaper::bleedLayoutChanged, this, [&] { signalOrder << "layout"; });
    // 50 mm * 11.811 gives 590.55 pixels. The size signal has to arrive before the layout signal.
    paper.setPaperWmm(50);
    QCOMPARE(paper.paperW(), 590.5511811023622);
    QCOMPARE(paper.width(), 590.5511811023622);
    QCOMPARE(signalOrder, QStringList({"size", "layout"}));
    // Setting the value already held emits neither signal, so the list still has two entries.
    paper.setPaperWmm(50);
    QCOMPARE(signalOrder.size(), 2);
    // A width set in pixels resizes the paper but leaves the millimetre value at 50, so the two
    // disagree until the scale is next set.
    paper.setPaperW(500);
    QCOMPARE(paper.width(), 500.0);
    QCOMPARE(paper.paperWmm(), 50.0);
}

void TestLabelCanvasPaper::invalidPxPerMmIsIgnored_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -3.0;
    QTest::newRow("not a number") << qQNaN();
    QTest::newRow("infinite") << qInf();
}

void TestLabelCanvasPaper::invalidPxPerMmIsIgnored()
{
    QFETCH(double, value);
    CanvasPaper paper;
    QSignalSpy spy(&paper, &CanvasPaper::bleedLayoutChanged);
    // A rejected value leaves the scale as it was and emits nothing. NaN has its own row because
    // it compares false with every number, so a plain test for value <= 0 would let it through.
    paper.setPxPerMm(value);
    QCOMPARE(paper.pxPerMm(), 11.811023622047244);
    QCOMPARE(spy.count(), 0);
}

void TestLabelCanvasPaper::pixelSizesFollowMillimetres()
{
    CanvasPaper paper;
    paper.setPaperW(500);
    // Setting the scale works out the pixels again from the stored 100 and 223 mm, so the width of
    // 500 set above is overwritten: 100 * 10 = 1000 and 223 * 10 = 2230.
    paper.setPxPerMm(10);
    QCOMPARE(paper.paperW(), 1000.0);
    QCOMPARE(paper.paperH(), 2230.0);
    QCOMPARE(paper.height(), 2230.0);
}

void TestLabelCanvasPaper::paperSizeIsHeldToTheItemsBound_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("kept");   // what the property reads afterwards
    // The bound is in pixels; divided by the default scale it becomes the largest size in
    // millimetres. The 8000 mm row is about 94488 pixels and must pass unchanged, while 1e30 is
    // cut to the bound and -1e30 to its negative.
    const double mostMm = kMaxLabelPaperExtent / CanvasPaper::kDefaultPxPerMm;
    QTest::newRow("width 1e30 mm") << "paperWmm" << 1e30 << mostMm;
    QTest::newRow("height 1e30 mm") << "paperHmm" << 1e30 << mostMm;
    QTest::newRow("width -1e30 mm") << "paperWmm" << -1e30 << -mostMm;
    QTest::newRow("width 8000 mm") << "paperWmm" << 8000.0 << 8000.0;
    QTest::newRow("width infinite mm") << "paperWmm" << qInf() << 100.0;
    QTest::newRow("height not a number") << "paperHmm" << qQNaN() << 223.0;
    QTest::newRow("width 1e31 px") << "paperW" << 1e31 << kMaxLabelPaperExtent;
    QTest::newRow("height -1e31 px") << "paperH" << -1e31 << -kMaxLabelPaperExtent;
    QTest::newRow("width infinite px") << "paperW" << qInf() << 100 * CanvasPaper::kDefaultPxPerMm;
    QTest::newRow("safe width 1e30 mm") << "safeWmm" << 1e30 << mostMm;
    QTest::newRow("top bleed 1e30 mm") << "bleedTopMm" << 1e30 << mostMm;
    QTest::newRow("right bleed not a number") << "bleedRightMm" << qQNaN() << 3.0;
}

// A paper is held to the extent the items are, so its pixels stay drawable.
void TestLabelCanvasPaper::paperSizeIsHeldToTheItemsBound()
{
    QFETCH(QString, property);
    QFETCH(double, value);
    QFETCH(double, kept);
    CanvasPaper paper;
    const double before = paper.property(property.toLatin1()).toDouble();
    QVERIFY(paper.setProperty(property.toLatin1(), value));
    // Finite values are compared with kept, after clamping. Infinite and NaN input must leave the
    // property alone, so those rows are compared with the value read beforehand.
    QCOMPARE(paper.property(property.toLatin1()).toDouble(), qIsFinite(value) ? kept : before);
    QVERIFY(qIsFinite(paper.paperW()) && qAbs(paper.paperW()) <= kMaxLabelPaperExtent);
    QVERIFY(qIsFinite(paper.paperH()) && qAbs(paper.paperH()) <= kMaxLabelPaperExtent);
    QVERIFY(qAbs(paper.width()) <= kMaxLabelPaperExtent && qAbs(paper.height()) <= kMaxLabelPaperExtent);
    // A finer pixel scale does not carry the paper past the bound either.
    paper.setPxPerMm(1e300);
    // Without the bound, 100 mm at 1e300 pixels per mm would ask for a width of 1e302.
    QVERIFY(qAbs(paper.paperW()) <= kMaxLabelPaperExtent && qAbs(paper.paperH()) <= kMaxLabelPaperExtent);
}

void TestLabelCanvasPaper::unitIsKeptForTheNextPaper()
{
    {
        // The first paper lives in its own block so that it is destroyed before the next one is
        // built; what the next one reads then comes from the configuration and not from a living
        // paper.
        CanvasPaper paper;
        QSignalSpy spy(&paper, &CanvasPaper::unitModeChanged);
        // Mode 0 is millimetres and 1 is inches. 2 is neither, so it is ignored without a signal.
        paper.setUnitMode(2);
        QCOMPARE(spy.count(), 0);
        paper.setUnitMode(1);
        QCOMPARE(spy.count(), 1);
        paper.setShowBleedLines(true);
    }
    CanvasPaper next;
    QCOMPARE(next.unitMode(), 1);
    QVERIFY(next.showBleedLines());
    // The unit name is matched without regard to case. An existing paper picks up a changed unit
    // through applyCachedSettings(), which emits the change signal once.
    Kalvo::KLConfigManager::instance()->setUnit("INCH");
    CanvasPaper capitals;
    QCOMPARE(capitals.unitMode(), 1);
    Kalvo::KLConfigManager::instance()->setUnit("mm");
    QSignalSpy spy(&capitals, &CanvasPaper::unitModeChanged);
    capitals.applyCachedSettings();
    QCOMPARE(capitals.unitMode(), 0);
    QCOMPARE(spy.count(), 1);
    // Puts the shared configuration back to millimetres and hidden bleed lines, the state that
    // defaults() describes.
    next.setUnitMode(0);
    next.setShowBleedLines(false);
}

void TestLabelCanvasPaper::selectionColourReachesItems()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 10, 10);
    CanvasItem* b = paper.createShape(0, 100, 10);
    // b is off the paper when the colour changes, so it keeps the default one. Its pointer can
    // still be read because undo may yet bring the item back.
    paper.deleteItem(b);
    paper.setSelectionColor(Qt::red);
    QCOMPARE(a->selectionColor(), QColor(Qt::red));
    QCOMPARE(b->selectionColor(), QColor("#30CCD8"));
    // An item made later starts with the paper's current colour.
    CanvasItem* c = paper.createShape(0, 200, 10);
    QCOMPARE(c->selectionColor(), QColor(Qt::red));
}

void TestLabelCanvasPaper::undoSignalsInOrder()
{
    CanvasPaper paper;
    paper.createShape(0, 10, 10);
    QStringList seen;
    connect(&paper, &CanvasPaper::canUndoChanged, this, [&] { seen << "undo"; });
    connect(&paper, &CanvasPaper::canRedoChanged, this, [&] { seen << "redo"; });
    connect(&paper, &CanvasPaper::actionAvailabilityChanged, this, [&] { seen << "actions"; });
    paper.undo();
    // Handlers of actionAvailabilityChanged run last, after both specific signals have been
    // delivered.
    QCOMPARE(seen, QStringList({"undo", "redo", "actions"}));
    QVERIFY(paper.canRedo());
    seen.clear();
    paper.undo();   // nothing left: nothing emitted
    QVERIFY(seen.isEmpty());
}

void TestLabelCanvasPaper::noOpSelectionsEmitNothing()
{
    CanvasPaper paper;
    QSignalSpy spy(&paper, &CanvasPaper::selectedItemChanged);
    paper.selectItem(nullptr);
    paper.clearSelection();
    QCOMPARE(spy.count(), 0);
    CanvasItem* a = paper.createShape(0, 10, 10);
    spy.clear();
    // a was selected by its creation, so selecting it again changes nothing.
    paper.selectItem(a);
    QCOMPARE(spy.count(), 0);
    // An item that was never added to this paper is refused, and the selection stays on a.
    CanvasShape stranger;
    paper.selectItem(&stranger);
    QCOMPARE(paper.selectedItem(), a);
    QCOMPARE(spy.count(), 0);
}

void TestLabelCanvasPaper::selectingAnotherItemCommitsTheEdit()
{
    PaperWindow w;
    QVERIFY(w.exposed());
    auto* text = qobject_cast<CanvasText*>(w.paper->createText());
    CanvasItem* shape = w.paper->createShape(0, 10, 10);
    // createText() opened an edit, and creating the shape moved the selection away from it, so the
    // text has to be selected and opened again.
    w.paper->selectItem(text);
    text->beginTextEdit();
    // Key events go to the window's focus item, so the key is sent once the editor has the focus.
    // Q replaces the placeholder instead of being added to it.
    QTRY_VERIFY(text->editor()->hasActiveFocus());
    QTest::keyClick(&w.window, 'Q');
    QCOMPARE(text->text(), QString("Q"));
    // The count is read with the edit still open, so the one step that follows comes from the
    // change of selection. That step covers the whole edit, and undoing it returns to the
    // placeholder.
    const int before = w.paper->commandStack()->count();
    w.paper->selectItem(shape);
    QVERIFY(!text->isEditing());
    QCOMPARE(w.paper->commandStack()->count(), before + 1);
    QCOMPARE(w.paper->commandStack()->top()->text(), QString("Edit text"));
    QCOMPARE(w.paper->selectedItem(), shape);
    w.paper->undo();
    QCOMPARE(text->text(), CanvasText::placeholderText());
}

void TestLabelCanvasPaper::selectAllOrderAndCurrentItem()
{
    CanvasPaper paper;
    QSignalSpy spy(&paper, &CanvasPaper::selectedItemChanged);
    paper.selectAll();
    // On an empty paper selectAll() still emits the signal once, unlike the calls in
    // noOpSelectionsEmitNothing().
    QCOMPARE(spy.count(), 1);
    QCOMPARE(paper.selectedItem(), nullptr);
    CanvasItem* a = paper.createShape(0, 0, 0);
    CanvasItem* b = paper.createShape(0, 0, 0);
    CanvasItem* c = paper.createShape(0, 0, 0);
    a->setItemGeometry(10, 10, 20, 20, 0);
    c->setItemGeometry(100, 50, 20, 20, 0);
    paper.selectAll();
    QCOMPARE(paper.selection(), QList<CanvasItem*>({a, b, c}));
    QCOMPARE(paper.selectedItem(), c);
    QVERIFY(a->highlightOnly() && c->highlightOnly());
    // The union runs from a's corner (10, 10) to c's far corner (120, 70), hence 110 by 60. b has
    // no size and stays out of it; counting its point at (0, 0) would give 120 by 70 from the
    // origin.
    QCOMPARE(paper.outerSelectionRect(), QRectF(10, 10, 110, 60));
    paper.selectItem(b);
    // The outer rectangle belongs to a group, so it is null with a single item selected.
    QVERIFY(paper.outerSelectionRect().isNull());
    QVERIFY(!a->highlightOnly());
}

void TestLabelCanvasPaper::ctrlToggleAndCurrentItem()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    CanvasItem* b = paper.createShape(0, 0, 0);
    CanvasItem* c = paper.createShape(0, 0, 0);
    paper.selectItem(a);
    // Toggling appends in the order of the calls, not in stacking order, and the last entry is the
    // current item. Removing b therefore makes c current again, and toggling off a sole entry
    // leaves no current item.
    paper.toggleItemSelection(c);
    paper.toggleItemSelection(b);
    QCOMPARE(paper.selection(), QList<CanvasItem*>({a, c, b}));
    QCOMPARE(paper.selectedItems().size(), 3);
    QCOMPARE(paper.selectedItem(), b);
    paper.toggleItemSelection(b);
    QCOMPARE(paper.selectedItem(), c);
    paper.selectItem(a);
    paper.toggleItemSelection(a);
    QVERIFY(paper.selection().isEmpty());
    QCOMPARE(paper.selectedItem(), nullptr);
    QVERIFY(!a->isSelected());
}

// The words list items from bottom to top. Raising moves a selected item past its unselected
// neighbour: for B and D in ABCD, B passes C while D has nothing above it and stays, giving ACBD.
// Selected neighbours move as a block, so raising B and C gives ADBC.
void TestLabelCanvasPaper::stackingMoves_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("expected");
    QTest::newRow("B D to front") << "BD" << "front" << "ACBD";
    QTest::newRow("B D to back") << "BD" << "back" << "BDAC";
    QTest::newRow("B D raised") << "BD" << "raise" << "ACBD";
    QTest::newRow("B D lowered") << "BD" << "lower" << "BADC";
    QTest::newRow("B C raised") << "BC" << "raise" << "ADBC";
    QTest::newRow("C alone to back") << "C" << "back" << "CABD";
}

void TestLabelCanvasPaper::stackingMoves()
{
    QFETCH(QString, selected);
    QFETCH(QString, move);
    QFETCH(QString, expected);
    CanvasPaper paper;
    QList<CanvasItem*> named;
    for (int i = 0; i < 4; ++i)
        named << paper.createShape(0, 0, 0);
    // The last shape created is still selected and would otherwise join the group.
    paper.clearSelection();
    for (QChar c : selected)
        paper.toggleItemSelection(named.at(c.unicode() - 'A'));
    const int before = paper.commandStack()->count();
    if (move == "front")
        paper.bringSelectionToFront();
    else if (move == "back")
        paper.sendSelectionToBack();
    else if (move == "raise")
        paper.raiseSelection();
    else
        paper.lowerSelection();
    QCOMPARE(order(&paper, named, paper.items()).join(QString()), expected);
    // The child items paint in the same order.
    QList<CanvasItem*> children;
    for (QQuickItem* child : paper.childItems())
        if (auto* item = qobject_cast<CanvasItem*>(child))
            children << item;
    // Siblings of equal z paint in child order, so a list that moved without the children would no
    // longer match the picture.
    QCOMPARE(children, paper.items());
    // However many items move, the history grows by one step, and one undo restores the whole
    // order.
    QCOMPARE(paper.commandStack()->count(), before + 1);
    paper.undo();
    QCOMPARE(order(&paper, named, paper.items()).join(QString()), QString("ABCD"));
}

void TestLabelCanvasPaper::unavailableMovesRecordNothing()
{
    CanvasPaper paper;
    QList<CanvasItem*> named;
    for (int i = 0; i < 4; ++i)
        named << paper.createShape(0, 0, 0);
    const int before = paper.commandStack()->count();
    // Item 3 is on top and item 0 at the bottom, so these calls have nowhere to move them. With
    // everything selected there is no unselected item left to pass. None of the attempts may leave
    // an empty step in the history.
    paper.selectItem(named.at(3));
    QVERIFY(!paper.canBringSelectionToFront());
    paper.bringSelectionToFront();
    paper.raiseSelection();
    paper.layerBringToFront(named.at(3));
    paper.layerLower(named.at(0));
    paper.selectAll();
    QVERIFY(!paper.canSendSelectionToBack() && !paper.canLowerSelection());
    paper.sendSelectionToBack();
    QCOMPARE(paper.commandStack()->count(), before);
    paper.clearSelection();
    paper.layerRaise(named.at(1));   // unselected: still works
    QCOMPARE(order(&paper, named, paper.items()).join(QString()), QString("ACBD"));
    QCOMPARE(paper.commandStack()->count(), before + 1);
}

void TestLabelCanvasPaper::deletingThreeIsThreeSteps()
{
    CanvasPaper paper;
    QList<CanvasItem*> named;
    for (int i = 0; i < 4; ++i)
        named << paper.createShape(0, 0, 0);
    // The selection order is A, C, B, and the deletions are recorded in that order as separate
    // steps. The first undo therefore returns B, giving BD, and C and A follow. Undo restores
    // places but does not select the items again.
    paper.selectItem(named.at(0));
    paper.toggleItemSelection(named.at(2));
    paper.toggleItemSelection(named.at(1));
    paper.deleteSelectedItems();
    QCOMPARE(paper.itemCount(), 1);
    QCOMPARE(paper.selectedItem(), nullptr);
    paper.undo();   // the last in selection order: B, at its old place
    QCOMPARE(order(&paper, named, paper.items()).join(QString()), QString("BD"));
    paper.undo();
    paper.undo();
    QCOMPARE(order(&paper, named, paper.items()).join(QString()), QString("ABCD"));
    QVERIFY(paper.selection().isEmpty());
}

void TestLabelCanvasPaper::appCursorIsPushedOnce()
{
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        CanvasPaper paper;
        paper.clearAppCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
        // Qt keeps override cursors on a stack. The second call must replace the cursor in place:
        // had it pushed another, the single clear below would leave the first one showing.
        paper.setAppCursor(Qt::SizeAllCursor);
        paper.setAppCursor(Qt::CrossCursor);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        paper.clearAppCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
        paper.setAppCursor(Qt::SizeAllCursor);
    }
    QVERIFY(!QGuiApplication::overrideCursor());   // popped by the destructor
}

void TestLabelCanvasPaper::textsAreCentredAndCascade()
{
    PaperWindow w;
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    auto* first = qobject_cast<CanvasText*>(p->createText());
    QCOMPARE(first->x(), (p->paperW() - first->width()) / 2);
    QCOMPARE(first->y(), (p->paperH() - first->height()) / 2);
    QCOMPARE(p->selectedItem(), first);
    QVERIFY(first->isEditing());
    // Adding the text is one step; the edit that opens with it has recorded nothing yet.
    QCOMPARE(p->commandStack()->count(), 1);
    auto* second = qobject_cast<CanvasText*>(p->createText());
    QVERIFY(!first->isEditing());
    // A text placed while the latest one is still on the paper is shifted from it by 59.055 pixels
    // both ways, which is 5 mm at 11.811 pixels per mm.
    QCOMPARE(second->x(), first->x() + 59.05511811023622);
    QCOMPARE(second->y(), first->y() + 59.05511811023622);
    p->deleteItem(second);   // the latest is off the paper: centred again
    auto* third = p->createText();
    QCOMPARE(third->x(), (p->paperW() - third->width()) / 2);
}

void TestLabelCanvasPaper::shapePlacement_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPointF>("pos");
    const double cx = 1181.1023622047244 / 2;
    const double cy = 2633.8582677165355 / 2;
    // A coordinate of -1 asks for automatic placement, and one is enough: 10 and -1 also land in
    // the middle. Zero is a real position. A new shape has no size, so its top left corner sits at
    // the paper's middle, (590.55, 1316.93).
    QTest::newRow("automatic") << -1.0 << -1.0 << QPointF(cx, cy);
    QTest::newRow("one coordinate is not honoured") << 10.0 << -1.0 << QPointF(cx, cy);
    QTest::newRow("explicit origin") << 0.0 << 0.0 << QPointF(0, 0);
}

void TestLabelCanvasPaper::shapePlacement()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPointF, pos);
    CanvasPaper paper;
    CanvasItem* s = paper.createShape(CanvasShape::Ellipse, x, y);
    QCOMPARE(qobject_cast<CanvasShape*>(s)->shapeType(), int(CanvasShape::Ellipse));
    QCOMPARE(s->position(), pos);
    QCOMPARE(s->width(), 0.0);
}

void TestLabelCanvasPaper::emptySvgShapeIsCentred()
{
    CanvasPaper paper;
    CanvasItem* s = paper.createSvgShape();
    QCOMPARE(QSizeF(s->width(), s->height()), QSizeF(120, 120));
    // With the default width this is (1181.1 - 120) / 2 = 530.55.
    QCOMPARE(s->x(), (paper.paperW() - 120) / 2);
    QVERIFY(qobject_cast<CanvasSvgShape*>(s)->parsedElements().isEmpty());
    // A file that does not exist still gives an item of the default size rather than a null
    // pointer.
    CanvasItem* missing = paper.createSvgShape("/nonexistent/art.svg");
    QCOMPARE(paper.itemCount(), 2);
    QCOMPARE(missing->width(), 120.0);
}

void TestLabelCanvasPaper::creationSignalOrder()
{
    CanvasPaper paper;
    QStringList seen;
    connect(&paper, &CanvasPaper::itemCountChanged, this, [&] { seen << "count"; });
    connect(&paper, &CanvasPaper::selectedItemChanged, this, [&] { seen << "selected"; });
    connect(&paper, &CanvasPaper::canUndoChanged, this, [&] { seen << "canUndo"; });
    connect(&paper, &CanvasPaper::canRedoChanged, this, [&] { seen << "canRedo"; });
    connect(&paper, &CanvasPaper::actionAvailabilityChanged, this, [&] { seen << "actions"; });
    connect(&paper, &CanvasPaper::itemAdded, this, [&] { seen << "added"; });
    paper.createShape(0);
    // itemAdded comes after the selection and undo signals, so its handlers can rely on both
    // having been reported. The count is announced twice, first and last, and a handler has to
    // allow for that.
    QCOMPARE(seen, QStringList({"count", "selected", "canUndo", "canRedo", "actions", "added", "count"}));
}

void TestLabelCanvasPaper::deletingTheSelectedOfTwo()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    CanvasItem* b = paper.createShape(0, 0, 0);
    CanvasItem* c = paper.createShape(0, 0, 0);
    paper.selectItem(a);
    paper.toggleItemSelection(b);
    QSignalSpy removed(&paper, &CanvasPaper::itemRemoved);
    // Deleting the current item hands that role to the one left in the selection. Undo puts b back
    // between a and c but not into the selection, and it emits no second itemRemoved.
    paper.deleteItem(b);
    QCOMPARE(paper.selectedItem(), a);
    QCOMPARE(removed.count(), 1);
    QVERIFY(!b->parentItem());
    paper.undo();
    QCOMPARE(paper.items(), QList<CanvasItem*>({a, b, c}));
    QCOMPARE(removed.count(), 1);
    QVERIFY(!paper.selection().contains(b));
}

void TestLabelCanvasPaper::clearAllEmptiesEverything()
{
    CanvasPaper paper;
    paper.createShape(0, 0, 0);
    paper.createShape(0, 0, 0);
    QPointer<CanvasItem> c = paper.createShape(0, 0, 0);
    // Takes c off the list but keeps it for a redo. clearAll() then drops the history as well; a
    // QPointer turns null when its object dies, so it can show that c survives.
    paper.undo();
    QSignalSpy removed(&paper, &CanvasPaper::itemRemoved);
    paper.clearAll();
    QCOMPARE(paper.itemCount(), 0);
    QVERIFY(!paper.canUndo() && !paper.canRedo());
    // clearAll() does not report the two items it drops through itemRemoved.
    QCOMPARE(removed.count(), 0);
    QVERIFY(c);   // off the list before: the paper still owns it
    QCOMPARE(paper.selectedItem(), nullptr);
}

void TestLabelCanvasPaper::commitsDuringUndoAreIgnored()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 0, 0);
    a->setItemGeometry(0, 0, 50, 50, 0);
    // setItemGeometry() alone records nothing; the commit signal does, even with equal snapshots.
    // The two steps are the creation and this commit.
    emit a->geometryCommitted(a, GeomSnapshot{0, 0, 50, 50, 0}, GeomSnapshot{0, 0, 50, 50, 0});
    QCOMPARE(paper.commandStack()->count(), 2);
    // A command whose undo makes the item report a commit.
    struct Reporting : CanvasCommand {
        CanvasItem* item;
        explicit Reporting(CanvasItem* i) : item(i) {}
        void redo() override {}
        void undo() override { emit item->geometryCommitted(item, GeomSnapshot(), GeomSnapshot()); }
    };
    paper.pushCommand(new Reporting(a));
    // Undoing Reporting emits a commit while the undo is still running. Recording it would discard
    // what can be redone, leaving canRedo() false. Ignored, the count falls from 3 to 2 and the
    // redo stays available.
    paper.undo();
    QCOMPARE(paper.commandStack()->count(), 2);
    QVERIFY(paper.canRedo());
}

void TestLabelCanvasPaper::multiDragIsOneEntry()
{
    PaperWindow w(1.0);
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    CanvasItem* a = p->createShape(0, 100, 100);
    CanvasItem* b = p->createShape(0, 300, 100);
    CanvasItem* c = p->createShape(0, 100, 300);
    for (CanvasItem* i : {a, b, c})
        i->setItemGeometry(i->x(), i->y(), 80, 60, 0);
    p->selectAll();
    const int before = p->commandStack()->count();
    // An item of the group leads the drag (a press the paper hands over).
    a->setSelected(false);
    // (40, 30) is the middle of the 80 by 60 item, well away from its edges. The movement of 20 by
    // 10 applies to the whole group, so b goes from (300, 100) to (320, 110), and the history
    // gains one step for the three items.
    const QPoint start = w.at(a, QPointF(40, 30));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(p->isDragging());
    QTest::mouseMove(&w.window, start + QPoint(20, 10));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 10));
    QCOMPARE(b->position(), QPointF(320, 110));
    QCOMPARE(c->position(), QPointF(120, 310));
    QCOMPARE(p->commandStack()->count(), before + 1);
    QCOMPARE(p->commandStack()->top()->text(), QString("Move selection"));
    QVERIFY(!p->isDragging());
    p->undo();
    QCOMPARE(a->position(), QPointF(100, 100));
    QCOMPARE(b->position(), QPointF(300, 100));
    // A drag that ends where it began records nothing.
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, w.at(a, QPointF(40, 30)));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, w.at(a, QPointF(40, 30)));
    // The undo above already took the group move out of the count, so a click without movement has
    // to leave it at before.
    QCOMPARE(p->commandStack()->count(), before);
}

void TestLabelCanvasPaper::rightAndDoubleClicks()
{
    PaperWindow w(1.0);
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    CanvasItem* a = p->createShape(0, 100, 100);
    CanvasItem* b = p->createShape(0, 300, 100);
    a->setItemGeometry(100, 100, 80, 60, 0);
    b->setItemGeometry(300, 100, 80, 60, 0);
    p->selectItem(b);
    QSignalSpy menus(p, &CanvasPaper::contextMenuRequested);
    QTest::mouseClick(&w.window, Qt::RightButton, Qt::NoModifier, w.at(a, QPointF(10, 10)));
    QCOMPARE(p->selection(), QList<CanvasItem*>({a}));
    QCOMPARE(menus.count(), 1);
    // The menu position is the item's centre, (100 + 80 / 2, 100 + 60 / 2), and not the point of
    // the click at (110, 110).
    QCOMPARE(QPointF(menus.first().at(0).toDouble(), menus.first().at(1).toDouble()), QPointF(140, 130));
    QSignalSpy edits(p, &CanvasPaper::textEditRequested);
    // A double click on a shape asks for no text edit.
    QTest::mouseDClick(&w.window, Qt::LeftButton, Qt::NoModifier, w.at(b, QPointF(10, 10)));
    QCOMPARE(edits.count(), 0);
    CanvasItem* t = p->createText(500, 500);
    // createText() selected the text and opened an edit. Selecting a ends both, so the double
    // click starts from an unselected text and has to select it too.
    p->selectItem(a);
    QTest::mouseDClick(&w.window, Qt::LeftButton, Qt::NoModifier, w.at(t, QPointF(10, 10)));
    QCOMPARE(edits.count(), 1);
    QCOMPARE(p->selectedItem(), t);
}

// A user adds a text and a shape, selects the shape, moves it up the
// stack, deletes it and takes two steps back.
void TestLabelCanvasPaper::userAddsRestacksDeletesAndUndoes()
{
    PaperWindow w;
    QVERIFY(w.exposed());
    CanvasPaper* p = w.paper;
    auto* text = qobject_cast<CanvasText*>(p->createText());
    QTRY_VERIFY(text->editor()->hasActiveFocus());
    QTest::keyClick(&w.window, 'H');
    QTest::keyClick(&w.window, 'i');
    QTest::keyClick(&w.window, Qt::Key_Escape);
    QVERIFY(!text->isEditing());
    QCOMPARE(text->text(), QString("Hi"));
    auto* shape = qobject_cast<CanvasShape*>(p->createShape(CanvasShape::Rect, 100, 100));
    shape->setItemGeometry(100, 100, 300, 200, 0);
    // The new shape is on top and selected. Sending it below the text gives the later raise
    // something to do.
    p->sendSelectionToBack();
    p->clearSelection();
    QTest::mouseClick(&w.window, Qt::LeftButton, Qt::NoModifier, w.at(shape, QPointF(150, 100)));
    QCOMPARE(p->selectedItem(), shape);
    p->raiseSelection();
    QCOMPARE(p->items().last(), shape);
    QTest::qWait(0);
    p->deleteSelectedItems();
    QCOMPARE(p->itemCount(), 1);
    p->undo();
    // The deleted shape returns to the top, the place it had when it was deleted.
    QCOMPARE(p->items().last(), shape);
    p->undo();
    QCOMPARE(p->items().first(), shape);   // the raise taken back
    QCOMPARE(p->itemCount(), 2);
    // The shape paints below the text's box now: its pixel colour shows.
    const QImage grab = w.window.grabWindow();
    QCOMPARE(grab.pixelColor(w.at(shape, QPointF(20, 20))), shape->fillColor());
    // Saved and opened again: the same items in the same order.
    QTemporaryDir dir;
    QVERIFY(p->saveToFile(dir.filePath("label.json")));
    PaperWindow again;
    QVERIFY(again.exposed());
    QVERIFY(again.paper->loadFromFile(dir.filePath("label.json")));
    QCOMPARE(again.paper->itemCount(), 2);
    QCOMPARE(again.paper->items().at(0)->itemType(), QString("CanvasShape"));
    QCOMPARE(qobject_cast<CanvasText*>(again.paper->items().at(1))->text(), QString("Hi"));
    // The tolerance allows for small rounding on the way through the file.
    QVERIFY(qAbs(again.paper->items().at(0)->width() - 300) < 1e-3);
    const QImage reopened = again.window.grabWindow();
    QCOMPARE(reopened.pixelColor(again.at(again.paper->items().at(0), QPointF(20, 20))), shape->fillColor());
}

FERROW_TEST_MAIN(TestLabelCanvasPaper)
#include "tst_labelcanvaspaper.moc"
