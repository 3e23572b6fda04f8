/*
 * Sends mouse, key and wheel events to a real window holding a CanvasPaper, and in places calls
 * the paper's own press, move and band methods, then checks selection, geometry and undo count.
 * Most tests start from a Scene filled by makeTwo(), whose two shapes span the frame (100, 100,
 * 300, 180) that the coordinates below rely on. A gesture runs press, move, release, and the undo
 * stack is compared before and after it. Scenes are local to a test, so no selection or undo
 * history carries over.
 */
#include "canvascommands.h"
#include "canvasshape.h"
#include "canvastext.h"
#include "paperwindow.h"
#include "testmain.h"
#include <QSignalSpy>

Q_DECLARE_METATYPE(GeomSnapshot)

// The paper's own gestures: the outer frame of a multi-selection, group
// moves and resizes as one undo step, the rubber band, Escape and Space.
class TestLabelCanvasInteract : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noOuterFrameForOneItem();
    void pressOverTheGroupReachesThePaper();
    void handleSetsByKindAndZoom_data();
    void handleSetsByKindAndZoom();
    void rubberBandsInBothDirections_data();
    void rubberBandsInBothDirections();
    void tinyBandIsAClick();
    void shiftAddsToTheSelection();
    void topLeftPastTheOppositeCorner();
    void everyOuterHandleMovesItsOwnEdges_data();
    void everyOuterHandleMovesItsOwnEdges();
    void textFontsScaleWithTheirBoxes();
    void gestureWithoutMovementRecordsNothing();
    void groupMoveIsOneMacro();
    void spaceHeldAndWhileEditing();
    void escapeClearsFromAnyFocus();
    void userBandsResizesAndUndoes();

private:
    // The window comes first and the shapes are created through its paper. The two pointers are
    // only borrowed: Scene never deletes them.
    struct Scene {
        PaperWindow w{1.0};
        CanvasShape* a = nullptr;
        CanvasShape* b = nullptr;
    };
    static void makeTwo(Scene& s);
    // Sends two moves, to the midpoint and to the end, so the paper sees a drag in progress and
    // not just one jump. The modifiers go with the press and the release; QTest::mouseMove() takes
    // none.
    static void drag(QWindow* w, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(w, Qt::LeftButton, mods, from);
        QTest::mouseMove(w, (from + to) / 2);
        QTest::mouseMove(w, to);
        QTest::mouseRelease(w, Qt::LeftButton, mods, to);
    }
};

void TestLabelCanvasInteract::initTestCase()
{
    qRegisterMetaType<CanvasItem*>();
    qRegisterMetaType<GeomSnapshot>("GeomSnapshot");
    // Written once before the first test, so the resource path is in the settings before any paper
    // is built. sync() stores it at once instead of waiting for the event loop.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"), QStringLiteral("ferrow"));
    settings.setValue(QStringLiteral("Paths/resPath"), QStringLiteral(FERROW_SHARE_DIR));
    settings.sync();
}

void TestLabelCanvasInteract::makeTwo(Scene& s)
{
    QVERIFY(s.w.exposed());
    s.a = qobject_cast<CanvasShape*>(s.w.paper->createShape(0, 100, 100));
    s.a->setItemGeometry(100, 100, 100, 80, 0);
    s.b = qobject_cast<CanvasShape*>(s.w.paper->createShape(0, 300, 200));
    s.b->setItemGeometry(300, 200, 100, 80, 0);
    // Tests begin with nothing selected, whatever the creation calls left behind.
    s.w.paper->clearSelection();
}

void TestLabelCanvasInteract::noOuterFrameForOneItem()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectItem(s.a);
    QVERIFY(s.w.paper->outerSelectionRect().isNull());
    // (100, 100) is the item's own corner, where a group frame would have its top left handle;
    // with one item the answer is 0.
    QCOMPARE(s.w.paper->hitTestOuterHandleAt(100, 100), 0);
    QCOMPARE(s.w.paper->outerSelectionKind(), CanvasPaper::KindNone);
}

void TestLabelCanvasInteract::pressOverTheGroupReachesThePaper()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectAll();
    QCOMPARE(s.w.paper->outerSelectionRect(), QRectF(100, 100, 300, 180));
    // The point is the middle of the first shape. With a group selected, the press must start the
    // paper's drag and not the shape's own.
    QTest::mousePress(&s.w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 140));
    QVERIFY(s.w.paper->isDragging());
    QVERIFY(!s.a->isSelected() || s.a->highlightOnly());
    QTest::mouseRelease(&s.w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 140));
    QVERIFY(!s.w.paper->isDragging());
}

void TestLabelCanvasInteract::handleSetsByKindAndZoom_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("corner");
    QTest::addColumn<double>("gap");
    // A gap of 200 puts the second item at (300, 200). Shapes offer side handles at the top and
    // the left, texts only the left one of these two, and a mixed group just the corner.
    QTest::newRow("shapes") << "SS" << 1.0 << true << true << true << 200.0;
    QTest::newRow("texts") << "TT" << 1.0 << false << true << true << 200.0;
    QTest::newRow("mixed") << "ST" << 1.0 << false << false << true << 200.0;
    // With no gap the items lie on top of each other and the frame is only 100 by 80. At this zoom
    // the side handles give way and the corner stays.
    QTest::newRow("small shapes at 16 %") << "SS" << 0.05 << false << false << true << 0.0;
}

void TestLabelCanvasInteract::handleSetsByKindAndZoom()
{
    QFETCH(QString, kinds);
    QFETCH(double, zoom);
    QFETCH(bool, top);
    QFETCH(bool, left);
    QFETCH(bool, corner);
    QFETCH(double, gap);
    CanvasPaper paper;
    QList<CanvasItem*> items;
    for (int i = 0; i < 2; ++i) {
        CanvasItem* item = kinds[i] == 'S' ? paper.createShape(0, 0, 0) : paper.createText(0, 0);
        item->setItemGeometry(100 + i * gap, 100 + i * gap / 2, 100, 80, 0);
        items << item;
    }
    paper.clearSelection();
    paper.setZoom(zoom);
    paper.selectAll();
    const QRectF r = paper.outerSelectionRect();
    // One screen pixel in paper units, for example 2 at a zoom of 0.5, so that the probes fall
    // just inside the frame's edge at any zoom. It uses the zoom read back from the paper, not the
    // one asked for.
    const double d = 1 / paper.zoom();
    auto hit = [&](double x, double y) { return paper.outerHandleAtLocal(QPointF(x, y)); };
    // Compares two truth values: where the row says false, any answer other than this handle
    // passes.
    QCOMPARE(hit(r.center().x(), r.top() + d) == CanvasPaper::OuterTop, top);
    QCOMPARE(hit(r.left() + d, r.center().y()) == CanvasPaper::OuterLeft, left);
    QCOMPARE(hit(r.right() - d, r.bottom() - d) == CanvasPaper::OuterBottomRight, corner);
}

void TestLabelCanvasInteract::rubberBandsInBothDirections_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The band ends at (350, 250), inside the second shape, so touching an item is enough to
    // select it. The other row starts beyond both shapes and runs backwards.
    QTest::newRow("down right") << QPoint(50, 50) << QPoint(350, 250);
    QTest::newRow("up left") << QPoint(450, 330) << QPoint(50, 50);
}

void TestLabelCanvasInteract::rubberBandsInBothDirections()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Scene s;
    makeTwo(s);
    QSignalSpy bands(s.w.paper, &CanvasPaper::rubberBandActiveChanged);
    drag(&s.w.window, from, to);
    // One signal when the band appears and one when it goes.
    QCOMPARE(bands.count(), 2);
    // The order is the same for both directions, so it does not depend on where the drag began.
    QCOMPARE(s.w.paper->selection(), QList<CanvasItem*>({s.a, s.b}));
    QCOMPARE(s.w.paper->selectedItem(), s.a);
    QVERIFY(s.a->highlightOnly());
}

void TestLabelCanvasInteract::tinyBandIsAClick()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectItem(s.a);
    drag(&s.w.window, QPoint(600, 600), QPoint(601, 601));
    QVERIFY(s.w.paper->selection().isEmpty());   // the band's start cleared it
    // This band is 1.5 wide and 100 high. It counts as a band because one side is long enough, and
    // it reaches the first shape, whose top is at 100.
    s.w.paper->startRubberBandAt(150, 50);
    s.w.paper->finishRubberBandAt(151.5, 150);   // narrow but tall enough
    QCOMPARE(s.w.paper->selection(), QList<CanvasItem*>({s.a}));
}

void TestLabelCanvasInteract::shiftAddsToTheSelection()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectItem(s.a);
    // The band encloses only the second shape. Shift keeps the first one selected, and the newly
    // added item becomes selectedItem().
    drag(&s.w.window, QPoint(280, 180), QPoint(420, 300), Qt::ShiftModifier);
    QCOMPARE(s.w.paper->selection(), QList<CanvasItem*>({s.a, s.b}));
    QCOMPARE(s.w.paper->selectedItem(), s.b);
}

void TestLabelCanvasInteract::topLeftPastTheOppositeCorner()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectAll();
    // Creating the shapes may have filled the stack already, so only the difference is checked.
    const int before = s.w.paper->commandStack()->count();
    drag(&s.w.window, QPoint(101, 101), QPoint(900, 900));
    // The frame stays at least 10 pixels; the items at their minimum.
    QVERIFY(s.a->width() >= 10 && s.b->width() >= 10);
    QVERIFY(s.b->x() <= 400 && s.b->x() > 390);   // pulled towards the fixed corner
    // On a frame 10 wide, from 390 to 400, the second shape starts at 390 + 10 * 200 / 300 =
    // 396.67. Its minimum width of 10 carries it past 400, and the frame has to report the items'
    // real edge.
    QCOMPARE(s.w.paper->outerSelectionRect().right(), s.b->x() + s.b->width());
    QCOMPARE(s.w.paper->commandStack()->count(), before + 1);
}

void TestLabelCanvasInteract::textFontsScaleWithTheirBoxes()
{
    Scene s;
    QVERIFY(s.w.exposed());
    auto* t = qobject_cast<CanvasText*>(s.w.paper->createText(100, 100));
    // A new text opens in editing, so the edit is ended before text and size are set from outside.
    t->endTextEdit();
    t->setText("Ab");
    t->setItemFitType(CanvasText::ItemFixed);
    t->setItemGeometry(100, 100, 100, 60, 0);
    auto* u = qobject_cast<CanvasText*>(s.w.paper->createText(250, 100));
    u->endTextEdit();
    u->setText("Cd");
    u->setFontSize(200);
    u->setItemFitType(CanvasText::ItemFixed);
    u->setItemGeometry(250, 100, 100, 60, 0);
    s.w.paper->selectAll();
    const QRectF r = s.w.paper->outerSelectionRect();
    // The frame runs from (100, 100) to (350, 160). Pressing one unit inside its bottom right
    // corner takes the handle, and moving by half the width, 125, makes the horizontal factor 375
    // / 250 = 1.5.
    s.w.paper->handlePressAt(r.right() - 1, r.bottom() - 1);
    s.w.paper->handleMoveAt(r.right() - 1 + r.width() / 2, r.bottom() - 1);   // 1.5 times
    // The size of this text was never set above: 51 is 1.5 times a starting size of 34. These
    // checks run before the release, so fonts and boxes must follow during the drag.
    QCOMPARE(t->fontSize(), 51);
    QCOMPARE(u->fontSize(), 240);   // 300 asked, held to the cap
    // Its box follows the bounded request of 288 points, not the 240 kept.
    QCOMPARE(u->width(), (100 - 8) * 288.0 / 200 + 8);
    // Eight units of the width stay out of the scaling: 92 * 1.5 + 8 = 146 here, and 92 * 1.44 + 8
    // = 140.48 for the other box.
    QCOMPARE(t->width(), (100 - 8) * 1.5 + 8);
    s.w.paper->handleReleaseAt(r.right() - 1 + r.width() / 2, r.bottom() - 1);
    // Resizing through the frame must not change the fit type.
    QCOMPARE(t->itemFitType(), CanvasText::ItemFixed);
}

void TestLabelCanvasInteract::everyOuterHandleMovesItsOwnEdges_data()
{
    // For example, (0.5, 0) is the middle of the top edge, the point (250, 100).
    QTest::addColumn<QPointF>("at");   // where on the frame (100, 100, 300, 180), in its fractions
    QTest::addColumn<QRectF>("after");
    // Dragged by (30, 18).
    QTest::newRow("top left") << QPointF(0, 0) << QRectF(130, 118, 270, 162);
    // A side handle ignores the other axis: the top edge moves down by 18, leaving a height of
    // 162, and the 30 across is dropped.
    QTest::newRow("top") << QPointF(0.5, 0) << QRectF(100, 118, 300, 162);
    // A corner moves its two edges and leaves the opposite ones: the right edge gains 30, the top
    // loses 18, and left and bottom stay.
    QTest::newRow("top right") << QPointF(1, 0) << QRectF(100, 118, 330, 162);
    QTest::newRow("left") << QPointF(0, 0.5) << QRectF(130, 100, 270, 180);
    QTest::newRow("right") << QPointF(1, 0.5) << QRectF(100, 100, 330, 180);
    QTest::newRow("bottom left") << QPointF(0, 1) << QRectF(130, 100, 270, 198);
    QTest::newRow("bottom") << QPointF(0.5, 1) << QRectF(100, 100, 300, 198);
    QTest::newRow("bottom right") << QPointF(1, 1) << QRectF(100, 100, 330, 198);
}

void TestLabelCanvasInteract::everyOuterHandleMovesItsOwnEdges()
{
    QFETCH(QPointF, at);
    QFETCH(QRectF, after);
    Scene s;
    makeTwo(s);
    s.w.paper->selectAll();
    const QRectF r = s.w.paper->outerSelectionRect();
    QCOMPARE(r, QRectF(100, 100, 300, 180));
    const QPointF p(r.left() + at.x() * r.width(), r.top() + at.y() * r.height());
    // A press that meant a group move would shift the frame without resizing it, so that answer is
    // ruled out first.
    QVERIFY(s.w.paper->outerHandleAtLocal(p) != CanvasPaper::OuterMove);
    s.w.paper->handlePressAt(p.x(), p.y());
    s.w.paper->handleMoveAt(p.x() + 30, p.y() + 18);
    s.w.paper->handleReleaseAt(p.x() + 30, p.y() + 18);
    const QRectF got = s.w.paper->outerSelectionRect();
    // The scaled edges come from divisions, so they are compared with a small tolerance.
    const auto near = [](double a, double b) { return qAbs(a - b) < 1e-6; };
    QVERIFY2(near(got.left(), after.left()) && near(got.top(), after.top()) && near(got.width(), after.width())
                 && near(got.height(), after.height()),
             qPrintable(QString("%1,%2 %3x%4").arg(got.left()).arg(got.top()).arg(got.width()).arg(got.height())));
    // Each item keeps its place within the frame.
    const double sx = after.width() / 300, sy = after.height() / 180;
    // The first shape touches the frame's left edge and the second its bottom edge, so those edges
    // must agree. For the top left row both factors are 0.9, giving a width of 90 and a height of
    // 72.
    QVERIFY(near(s.a->x(), after.left()) && near(s.a->width(), 100 * sx));
    QVERIFY(near(s.b->y() + s.b->height(), after.bottom()) && near(s.b->height(), 80 * sy));
}

void TestLabelCanvasInteract::gestureWithoutMovementRecordsNothing()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectAll();
    const int before = s.w.paper->commandStack()->count();
    // The first click lands inside the group, where a drag would move it, the second on the bottom
    // right handle. Neither moves, so neither may leave an undo step.
    QTest::mouseClick(&s.w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 140));
    QTest::mouseClick(&s.w.window, Qt::LeftButton, Qt::NoModifier, QPoint(399, 279));
    QCOMPARE(s.w.paper->commandStack()->count(), before);
}

void TestLabelCanvasInteract::groupMoveIsOneMacro()
{
    Scene s;
    makeTwo(s);
    s.w.paper->selectAll();
    const int before = s.w.paper->commandStack()->count();
    drag(&s.w.window, QPoint(150, 140), QPoint(170, 150));
    QCOMPARE(s.a->position(), QPointF(120, 110));
    QCOMPARE(s.b->position(), QPointF(320, 210));
    QCOMPARE(s.w.paper->commandStack()->count(), before + 1);
    QCOMPARE(s.w.paper->commandStack()->top()->text(), QString("Transform selection"));
    QCOMPARE(s.w.paper->outerSelectionRect(), QRectF(120, 110, 300, 180));
    // A single undo has to bring both shapes back, since the move of the two was recorded as one
    // command.
    s.w.paper->undo();
    QCOMPARE(s.a->position(), QPointF(100, 100));
    QCOMPARE(s.b->position(), QPointF(300, 200));
}

void TestLabelCanvasInteract::spaceHeldAndWhileEditing()
{
    Scene s;
    makeTwo(s);
    QSignalSpy pans(s.w.paper, &CanvasPaper::spacePanningChanged);
    QTest::keyPress(&s.w.window, Qt::Key_Space);
    QVERIFY(s.w.paper->spacePanning());
    QTest::keyRelease(&s.w.window, Qt::Key_Space);
    QVERIFY(!s.w.paper->spacePanning());
    QCOMPARE(pans.count(), 2);
    auto* t = qobject_cast<CanvasText*>(s.w.paper->createText());
    // Focus can arrive later through the event loop. Keys go to the focused item, so typing must
    // wait for it.
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    QTest::keyClick(&s.w.window, 'a');
    QTest::keyClick(&s.w.window, Qt::Key_Space);
    QTest::keyClick(&s.w.window, 'b');
    QCOMPARE(t->text(), QString("a b"));
    QVERIFY(!s.w.paper->spacePanning());
    // The count is still 2 from the press and release above: inside the editor Space is text and
    // does not start panning.
    QCOMPARE(pans.count(), 2);
}

void TestLabelCanvasInteract::escapeClearsFromAnyFocus()
{
    Scene s;
    makeTwo(s);
    // Takes the focus away from the paper, so Escape has to work without the paper holding it. The
    // window's content item is its parent and deletes it.
    auto* other = new QQuickItem(s.w.window.contentItem());
    other->setFlag(QQuickItem::ItemIsFocusScope);
    other->forceActiveFocus();
    s.w.paper->selectAll();
    QTest::keyClick(&s.w.window, Qt::Key_Escape);
    QVERIFY(s.w.paper->selection().isEmpty());
    auto* t = qobject_cast<CanvasText*>(s.w.paper->createText());
    QTRY_VERIFY(t->editor()->hasActiveFocus());
    QTest::keyClick(&s.w.window, 'Z');
    // One Escape does three things here: it ends the edit, keeps the typed text and clears the
    // selection.
    QTest::keyClick(&s.w.window, Qt::Key_Escape);
    QVERIFY(!t->isEditing());
    QCOMPARE(t->text(), QString("Z"));
    QVERIFY(s.w.paper->selection().isEmpty());
}

// A user bands two items, drags the frame's corner, and takes the resize
// back with one Ctrl+Z (keys bound here as the view binds them), zooms with
// Ctrl and the wheel, copies and pastes, and undoes the paste.
void TestLabelCanvasInteract::userBandsResizesAndUndoes()
{
    Scene s;
    makeTwo(s);
    drag(&s.w.window, QPoint(50, 50), QPoint(450, 350));
    QCOMPARE(s.w.paper->selection().size(), 2);
    drag(&s.w.window, QPoint(399, 279), QPoint(499, 369));   // bottom-right corner: 4/3 by 3/2
    // The drag by (100, 90) takes the frame from 300 by 180 to 400 by 270. The second shape
    // becomes 133.33 wide, and its top, 100 below the frame's, moves to 100 + 100 * 1.5 = 250.
    QCOMPARE(s.b->width(), 100 * 400 / 300.0);
    QCOMPARE(s.b->y(), 100 + 100 * 270 / 180.0);
    // Installed on the window, it sees key events before the window handles them, and returning
    // true ends their delivery. Other keys and events pass on. Being declared after the scene, it
    // is destroyed before the window.
    struct Undo : QObject {
        CanvasPaper* paper;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::KeyPress)
                return false;
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->matches(QKeySequence::Undo))
                paper->undo();
            else if (k->matches(QKeySequence::Copy))
                paper->copySelectedItems();
            else if (k->matches(QKeySequence::Paste))
                paper->pasteItems();
            else
                return false;
            return true;
        }
    } binding;
    // The pointer has no initial value, so it is set before the filter can receive a key.
    binding.paper = s.w.paper;
    s.w.window.installEventFilter(&binding);
    QTest::keyClick(&s.w.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.b->currentGeometry(), (GeomSnapshot{300, 200, 100, 80, 0}));
    QCOMPARE(s.a->currentGeometry(), (GeomSnapshot{100, 100, 100, 80, 0}));
    // Grabbed before the zoom changes, while window and paper coordinates still agree; (350, 240)
    // is the middle of the second shape.
    const QImage grab = s.w.window.grabWindow();
    QCOMPARE(grab.pixelColor(350, 240), s.b->fillColor());
    // An angle delta of 120 is one notch of a common mouse wheel. With Ctrl held it must zoom,
    // ending at 110 percent.
    QWheelEvent wheel(QPointF(350, 240), s.w.window.mapToGlobal(QPoint(350, 240)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&s.w.window, &wheel);
    QCOMPARE(s.w.paper->zoomPercent(), 110);
    // Copy the two, paste them, and take the copies back one step each.
    QTest::keyClick(&s.w.window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&s.w.window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.w.paper->itemCount(), 4);
    // The paste recorded one step per copy, unlike the resize, so two undos are needed to go from
    // 4 items to 3 and then to 2.
    QTest::keyClick(&s.w.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.w.paper->itemCount(), 3);
    QTest::keyClick(&s.w.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.w.paper->itemCount(), 2);
    // The undos must remove the copies and leave the originals in their old order.
    QCOMPARE(s.w.paper->items(), QList<CanvasItem*>({s.a, s.b}));
}

FERROW_TEST_MAIN(TestLabelCanvasInteract)
#include "tst_labelcanvasinteract.moc"
