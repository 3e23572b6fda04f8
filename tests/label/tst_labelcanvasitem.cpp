/*
 * Exercises canvas items by two routes: mouse events sent to a real window, and direct calls to
 * beginHandleDrag, updateHandleDrag and endHandleDrag on items without a window. Signal spies
 * record what the items announce, and the tests compare counts, arguments and the resulting
 * geometry. A function ending in _data fills the table that the test of the same name reads with
 * QFETCH, once per row. Arguments 1 and 2 of geometryCommitted carry the geometry before and after
 * a gesture, and several tests rely on that order. Spies are created after the starting geometry
 * is set, so the setup is not counted.
 */
#include "canvasimage.h"
#include "canvasitem.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvaswindow.h"
#include "labellimits.h"
#include "testmain.h"
#include <QSignalSpy>
#include <limits>

// Lets a QVariant hold a GeomSnapshot. Without it the value<GeomSnapshot>() calls on recorded
// signal arguments would not compile.
Q_DECLARE_METATYPE(GeomSnapshot)

// The label element base: clicks, gestures under the pointer and by deltas,
// handle hit tests, the geometry writers and the property writers.
class TestLabelCanvasItem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots through the meta-object. This one runs once before the others, and
    // the _data slots run only as table providers for their namesakes.
    void initTestCase();
    void clickWithoutMovementReportsPressAndRelease();
    void lockedItemClicksWithoutGesture_data();
    void lockedItemClicksWithoutGesture();
    void ctrlPressClicksWithoutGesture();
    void dragBelowOnePixelChangesNothing_data();
    void dragBelowOnePixelChangesNothing();
    void everyHandleMovesItsOwnEdges_data();
    void everyHandleMovesItsOwnEdges();
    void geometryPastItsBoundsIsHeldOrRefused_data();
    void geometryPastItsBoundsIsHeldOrRefused();
    void leftHandleStopsAtMinimumWidth_data();
    void leftHandleStopsAtMinimumWidth();
    void cornerDragResizesAndCommitsOnce();
    void movementIsDividedByViewScale();
    void rotationFollowsPointerWithTheJump();
    void edgeHandlesNeedTwentyNineScreenPixels_data();
    void edgeHandlesNeedTwentyNineScreenPixels();
    void overlappingHandlesByPriority_data();
    void overlappingHandlesByPriority();
    void cursorFollowsRotation_data();
    void cursorFollowsRotation();
    void fuzzyEqualGeometryEmitsNothing();
    void setItemGeometryAnnouncesChangedParts();
    void rotateByDeltasCommitsEqualGeometry();
    void moveByDeltasIsNotCommitted();
    void highlightOnlySelectedTakesNoPress();
    void highlightOnlyLeadsGroupMove();
    void idsCountForEveryItem();
    void writersEmitOnlyOnChange_data();
    void writersEmitOnlyOnChange();

private:
    CanvasShape* addShape(CanvasWindow& w, const QRectF& r);
};

void TestLabelCanvasItem::initTestCase()
{
    // Registered before any spy exists, because QSignalSpy can only store arguments whose types
    // the meta-type system knows by then.
    qRegisterMetaType<CanvasItem*>();
    qRegisterMetaType<GeomSnapshot>("GeomSnapshot");
}

CanvasShape* TestLabelCanvasItem::addShape(CanvasWindow& w, const QRectF& r)
{
    // Created under the window's paper item, so the shape is valid only while the caller's
    // CanvasWindow lives. The tests use the pointer but do not delete it.
    auto* s = new CanvasShape(w.paper);
    s->setItemGeometry(r.x(), r.y(), r.width(), r.height(), 0);
    return s;
}

void TestLabelCanvasItem::clickWithoutMovementReportsPressAndRelease()
{
    CanvasWindow w;
    // QVERIFY leaves the test function on failure, so no mouse events are sent to a window that
    // did not come up.
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    QSignalSpy clicks(s, &CanvasItem::clicked);
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    // The middle of the 80 by 60 shape, well away from its corners, so the press lands on the body
    // and not on a handle.
    const QPoint p = CanvasWindow::at(s, QPointF(40, 30));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    // An unselected item reports the click at the press already, and the release of an unmoved
    // pointer adds a second one. The drag state begins with the press, before any movement.
    QCOMPARE(clicks.count(), 1);
    QVERIFY(s->isDragging());
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(commits.count(), 0);
    QVERIFY(!s->isDragging());
}

void TestLabelCanvasItem::lockedItemClicksWithoutGesture_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("ctrl");
    // The total over press and release, since the spy is created before the press.
    QTest::addColumn<int>("clicks");
    QTest::newRow("unselected") << false << false << 1;
    // A locked item that is already selected stays silent on a plain click; with Ctrl held it
    // reports one again.
    QTest::newRow("selected") << true << false << 0;
    QTest::newRow("selected with ctrl") << true << true << 1;
}

void TestLabelCanvasItem::lockedItemClicksWithoutGesture()
{
    QFETCH(bool, selected);
    QFETCH(bool, ctrl);
    QFETCH(int, clicks);
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    s->setLocked(true);
    s->setSelected(selected);
    QSignalSpy clickSpy(s, &CanvasItem::clicked);
    const QPoint p = CanvasWindow::at(s, QPointF(40, 30));
    const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    QTest::mousePress(&w.window, Qt::LeftButton, mods, p);
    QVERIFY(!s->isDragging());
    // Thirty pixels would move an unlocked item. Here the press started no gesture, so x must
    // still be 100 after the release.
    QTest::mouseMove(&w.window, p + QPoint(30, 0));
    QTest::mouseRelease(&w.window, Qt::LeftButton, mods, p + QPoint(30, 0));
    QCOMPARE(clickSpy.count(), clicks);
    QCOMPARE(s->x(), 100.0);
    // Handles are drawn on a locked item but never hit.
    QCOMPARE(s->handleIdAt(0, 0), 0);
    QCOMPARE(s->handleIdAt(80, 60), 0);
}

void TestLabelCanvasItem::ctrlPressClicksWithoutGesture()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    // The item is selected and not locked, so Ctrl alone is what keeps the press from starting a
    // drag.
    s->setSelected(true);
    QSignalSpy clicks(s, &CanvasItem::clicked);
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::ControlModifier, CanvasWindow::at(s, QPointF(40, 30)));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!s->isDragging());
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::ControlModifier, CanvasWindow::at(s, QPointF(40, 30)));
}

void TestLabelCanvasItem::dragBelowOnePixelChangesNothing_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("clicksAtRelease");
    // The spy counts press and release together. A selected body gives one click in all, where the
    // unselected one in clickWithoutMovementReportsPressAndRelease gives two; a corner handle
    // gives none.
    QTest::newRow("body") << int(CanvasItem::Move) << 1;
    QTest::newRow("corner") << int(CanvasItem::BottomRight) << 0;
}

void TestLabelCanvasItem::dragBelowOnePixelChangesNothing()
{
    QFETCH(int, handle);
    QFETCH(int, clicksAtRelease);
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    s->setSelected(true);
    QSignalSpy clicks(s, &CanvasItem::clicked);
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    QSignalSpy xs(s, &CanvasItem::ixChanged);
    QSignalSpy ws(s, &CanvasItem::iwChanged);
    // The bottom right corner of the 80 by 60 shape is (80, 60), while (40, 30) is its body.
    const QPoint p = CanvasWindow::at(s, handle == CanvasItem::Move ? QPointF(40, 30) : QPointF(80, 60));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(s->activeHandle(), handle);
    // A move of 0.3 + 0.4 window pixels.
    const QPointF near = QPointF(p) + QPointF(0.3, 0.4);
    // Built by hand because QTest::mouseMove takes whole pixels only. Moving by (0.3, 0.4) is a
    // distance of 0.5, below the threshold. The event names no button of its own but lists the
    // left one as held, as a real move during a drag does.
    QMouseEvent move(QEvent::MouseMove, near, near, w.window.mapToGlobal(near.toPoint()), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QGuiApplication::sendEvent(&w.window, &move);
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(clicks.count(), clicksAtRelease);
    QCOMPARE(commits.count(), 0);
    // Neither position nor size may be announced, whichever of the two handles was pressed.
    QCOMPARE(xs.count() + ws.count(), 0);
    // The same below one pixel when driven by deltas.
    s->beginHandleDrag(handle == CanvasItem::Move ? CanvasItem::Right : handle);
    // Both parts are below one, and so is their length of about 0.64.
    s->updateHandleDrag(0.4, 0.5);
    s->endHandleDrag();
    QCOMPARE(commits.count(), 0);
    QCOMPARE(s->width(), 80.0);
}

void TestLabelCanvasItem::everyHandleMovesItsOwnEdges_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QRectF>("after");
    // From (100, 100, 200, 100), dragged by (30, 20).
    QTest::newRow("top left") << int(CanvasItem::TopLeft) << QRectF(130, 120, 170, 80);
    // Only the vertical part counts: the top edge goes from 100 to 120 and the height shrinks to
    // 80, which leaves the bottom edge at 200.
    QTest::newRow("top") << int(CanvasItem::Top) << QRectF(100, 120, 200, 80);
    QTest::newRow("top right") << int(CanvasItem::TopRight) << QRectF(100, 120, 230, 80);
    // The opposite edge stays put: x becomes 130 and the width 170, so the right edge is still at
    // 300. The vertical 20 is ignored.
    QTest::newRow("left") << int(CanvasItem::Left) << QRectF(130, 100, 170, 100);
    QTest::newRow("right") << int(CanvasItem::Right) << QRectF(100, 100, 230, 100);
    QTest::newRow("bottom left") << int(CanvasItem::BottomLeft) << QRectF(130, 100, 170, 120);
    QTest::newRow("bottom") << int(CanvasItem::Bottom) << QRectF(100, 100, 200, 120);
    QTest::newRow("bottom right") << int(CanvasItem::BottomRight) << QRectF(100, 100, 230, 120);
    // A move shifts both coordinates and leaves the size alone.
    QTest::newRow("move") << int(CanvasItem::Move) << QRectF(130, 120, 200, 100);
}

void TestLabelCanvasItem::everyHandleMovesItsOwnEdges()
{
    QFETCH(int, handle);
    QFETCH(QRectF, after);
    // With no parent item there is no view scale to divide by, so deltas of 30 and 20 arrive as 30
    // and 20 item units.
    CanvasShape s;
    s.setItemGeometry(100, 100, 200, 100, 0);
    QSignalSpy commits(&s, &CanvasItem::geometryCommitted);
    s.beginHandleDrag(handle);
    s.updateHandleDrag(30, 20);
    QCOMPARE(QRectF(s.x(), s.y(), s.width(), s.height()), after);
    s.endHandleDrag();
    // A move driven by deltas ends without a commit, which moveByDeltasIsNotCommitted checks, so
    // reading the first commit would fail for that row.
    if (handle != CanvasItem::Move) {
        QCOMPARE(commits.count(), 1);
        const auto end = commits.first().at(2).value<GeomSnapshot>();
        QCOMPARE(QRectF(end.x, end.y, end.width, end.height), after);
    }
}

void TestLabelCanvasItem::geometryPastItsBoundsIsHeldOrRefused_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("width");   // what a width of value becomes
    QTest::addColumn<double>("x");       // what an x of value becomes
    const double inf = std::numeric_limits<double>::infinity();
    // Finite values that are too large are held at the limit. Values that are not finite are
    // refused, which leaves the starting width of 50 and x of 10.
    QTest::newRow("1e30") << 1e30 << kMaxLabelItemExtent << kMaxLabelItemCoordinate;
    QTest::newRow("twice the bound") << 2e5 << kMaxLabelItemExtent << kMaxLabelItemCoordinate;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 50.0 << 10.0;
    QTest::newRow("infinity") << inf << 50.0 << 10.0;
    QTest::newRow("minus infinity") << -inf << 50.0 << 10.0;
}

void TestLabelCanvasItem::geometryPastItsBoundsIsHeldOrRefused()
{
    QFETCH(double, value);
    QFETCH(double, width);
    QFETCH(double, x);
    CanvasShape s;
    s.setItemGeometry(10, 10, 50, 40, 0);
    // The single writers are tried first on one shape, then the combined writer on another, so
    // both paths must apply the same bounds.
    s.setIw(value);
    s.setIx(value);
    QCOMPARE(s.width(), width);
    QCOMPARE(s.x(), x);
    CanvasShape t;
    t.setItemGeometry(10, 10, 50, 40, 0);
    // Only x and width get the extreme value; y and height stay ordinary.
    t.setItemGeometry(value, 10, value, 40, 0);
    QCOMPARE(t.width(), width);
    QCOMPARE(t.x(), x);
    // Whatever was asked, the content image stays within its cap.
    t.renderContent();
    // A null image has size 0 by 0 and would pass the cap below, so it has to be ruled out first.
    QVERIFY(!t.contentImage().isNull());
    // The cap is 16777216 pixels, for instance 4096 by 4096. The product is taken in 64 bits
    // because two large int sides could overflow.
    QVERIFY(qint64(t.contentImage().width()) * t.contentImage().height() <= (1 << 24));
    // The lower bound mirrors the upper one. Negating a value that is not finite keeps it so, and
    // x then remains 10.
    s.setIx(-value);
    QCOMPARE(s.x(), qIsFinite(value) ? -kMaxLabelItemCoordinate : 10.0);
}

void TestLabelCanvasItem::leftHandleStopsAtMinimumWidth_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("minimum");
    // The minimum depends on the item type: 10 for the base item and 20 for the SVG shape.
    QTest::newRow("base item") << "CanvasItem" << 10.0;
    QTest::newRow("svg shape") << "CanvasSvgShape" << 20.0;
}

void TestLabelCanvasItem::leftHandleStopsAtMinimumWidth()
{
    QFETCH(QString, kind);
    QFETCH(double, minimum);
    // The scoped pointer frees the item even when a failing comparison returns early.
    QScopedPointer<CanvasItem> item(kind == "CanvasItem" ? new CanvasItem : new CanvasSvgShape);
    item->setItemGeometry(100, 100, 50, 40, 0);
    QSignalSpy commits(item.data(), &CanvasItem::geometryCommitted);
    item->beginHandleDrag(CanvasItem::Left);
    // Taken literally this would put the left edge at 300, beyond the right edge at 150. The width
    // stops at its minimum instead and x is derived from the fixed right edge: 140 for a minimum
    // of 10, 130 for 20. The 7 must not touch the height.
    item->updateHandleDrag(200, 7);
    QCOMPARE(item->width(), minimum);
    QCOMPARE(item->x() + item->width(), 150.0);
    QCOMPARE(item->height(), 40.0);
    item->endHandleDrag();
    QCOMPARE(commits.count(), 1);
    const auto after = commits.first().at(2).value<GeomSnapshot>();
    QCOMPARE(after.width, minimum);
    // Argument 1 still holds the width from before the drag, not an intermediate one.
    QCOMPARE(commits.first().at(1).value<GeomSnapshot>().width, 50.0);
}

void TestLabelCanvasItem::cornerDragResizesAndCommitsOnce()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    s->setSelected(true);
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    const QPoint p = CanvasWindow::at(s, QPointF(0, 0));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(s->activeHandle(), int(CanvasItem::TopLeft));
    // Two moves, one commit. The result follows the last pointer position relative to the press,
    // not the sum of the two offsets: x is 100 - 30 = 70 and the width 80 + 30 = 110.
    QTest::mouseMove(&w.window, p + QPoint(-20, -10));
    QTest::mouseMove(&w.window, p + QPoint(-30, -20));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, p + QPoint(-30, -20));
    QCOMPARE(commits.count(), 1);
    QCOMPARE(s->currentGeometry(), (GeomSnapshot{70, 80, 110, 80, 0}));
    QCOMPARE(commits.first().at(1).value<GeomSnapshot>(), (GeomSnapshot{100, 100, 80, 60, 0}));
}

void TestLabelCanvasItem::movementIsDividedByViewScale()
{
    CanvasWindow w(2.0);
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(50, 50, 80, 60));
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    const QPoint p = CanvasWindow::at(s, QPointF(40, 30));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    // At scale 2, ten window pixels are five item units and four are two, so (50, 50) ends at (55,
    // 52).
    QTest::mouseMove(&w.window, p + QPoint(10, 4));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, p + QPoint(10, 4));
    QCOMPARE(s->x(), 55.0);
    QCOMPARE(s->y(), 52.0);
    QCOMPARE(commits.count(), 1);
}

void TestLabelCanvasItem::rotationFollowsPointerWithTheJump()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(300, 200, 100, 100));
    s->setSelected(true);
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    QSignalSpy rotations(s, &CanvasItem::irotChanged);
    // The point is 24 below the bottom edge and 74 below the centre, which is why the moves
    // further down use a radius of 74. Both points are mapped before the item turns.
    const QPoint knob = CanvasWindow::at(s, QPointF(50, 124));   // straight below the centre
    const QPoint centre = CanvasWindow::at(s, QPointF(50, 50));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, knob);
    QVERIFY(s->isRotating());
    QTest::mouseMove(&w.window, centre + QPoint(74, 0));   // to the right: a quarter turn back
    // The expected angles equal atan2(dy, dx) in degrees minus 90, which is 0 at the knob's place
    // below the centre. To the right that is 0 - 90 = -90. The tolerance of 1.5 degrees absorbs
    // rounding to whole pixels, since one pixel at this radius is about 0.8 degrees.
    QVERIFY(qAbs(s->rotation() - (-90.0)) < 1.5);
    QTest::mouseMove(&w.window, centre + QPoint(-74, 2));   // left, just below the x axis
    // atan2(2, -74) is about 178.45 degrees, which gives 88.45.
    QVERIFY(qAbs(s->rotation() - 88.5) < 1.5);
    QTest::mouseMove(&w.window, centre + QPoint(-74, -2));   // just above it: the 360 jump
    // atan2(-2, -74) is about -178.45 degrees, which gives -268.45. This is the same orientation
    // as 91.55, but the stored number is not normalised, so code that compares or animates
    // rotations must expect the step.
    QVERIFY(qAbs(s->rotation() - (-268.5)) < 1.5);
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-74, -2));
    // One change for each move. Press and release add none, because neither brings a new angle.
    QCOMPARE(rotations.count(), 3);
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.first().at(2).value<GeomSnapshot>().rotation, s->rotation());
}

void TestLabelCanvasItem::edgeHandlesNeedTwentyNineScreenPixels_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("handle");
    // The width decides about the top handle: 20 pixels are too few at zoom 1, but the next row
    // doubles them to 40. A handle of 0 means that nothing was hit.
    QTest::newRow("narrow: no top") << 1.0 << QSizeF(20, 100) << QPointF(10, 0) << 0;
    QTest::newRow("narrow zoomed: top") << 2.0 << QSizeF(20, 100) << QPointF(10, 0) << int(CanvasItem::Top);
    QTest::newRow("narrow: left stays") << 1.0 << QSizeF(20, 100) << QPointF(0, 50) << int(CanvasItem::Left);
    // This row and the next mark the boundary: the right handle depends on the height, is missing
    // at 28 and present at 29.
    QTest::newRow("low: no right") << 1.0 << QSizeF(100, 28) << QPointF(100, 14) << 0;
    QTest::newRow("29 high: right") << 1.0 << QSizeF(100, 29) << QPointF(100, 14) << int(CanvasItem::Right);
    // Corners have no such threshold, so a small item can still be resized.
    QTest::newRow("low: corner stays") << 1.0 << QSizeF(100, 20) << QPointF(100, 20) << int(CanvasItem::BottomRight);
}

void TestLabelCanvasItem::edgeHandlesNeedTwentyNineScreenPixels()
{
    QFETCH(double, zoom);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, point);
    QFETCH(int, handle);
    // A plain parent item supplies the zoom through its scale, without a window. It is declared
    // before the shape so that it outlives it.
    QQuickItem paper;
    paper.setScale(zoom);
    CanvasShape s(&paper);
    s.setItemGeometry(0, 0, size.width(), size.height(), 0);
    s.setSelected(true);
    QCOMPARE(s.handleIdAt(point.x(), point.y()), handle);
}

void TestLabelCanvasItem::overlappingHandlesByPriority_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("handle");
    QTest::newRow("all four corners: top left") << QPointF(0, 0) << int(CanvasItem::TopLeft);
    // (2, 8) is equally far from both bottom corners of the 4 by 4 item, so the fixed order
    // decides and the left one wins.
    QTest::newRow("bottom pair: bottom left") << QPointF(2, 8) << int(CanvasItem::BottomLeft);
    // The point lies 4 to the right of the item and 5 above it, where the top right corner is
    // preferred to the bottom right one.
    QTest::newRow("right pair: top right") << QPointF(8, -5) << int(CanvasItem::TopRight);
    QTest::newRow("knob") << QPointF(2, 20) << int(CanvasItem::Rotate);
}

void TestLabelCanvasItem::overlappingHandlesByPriority()
{
    QFETCH(QPointF, point);
    QFETCH(int, handle);
    CanvasShape s;
    // At 4 by 4 the item is far below the 29 pixels that edge handles need, which leaves the
    // corners and the knob to compete.
    s.setItemGeometry(0, 0, 4, 4, 0);
    s.setSelected(true);
    QCOMPARE(s.handleIdAt(point.x(), point.y()), handle);
}

void TestLabelCanvasItem::cursorFollowsRotation_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("cursor");
    QTest::newRow("right") << int(CanvasItem::Right) << 0.0 << int(Qt::SizeHorCursor);
    // A quarter turn swaps the horizontal and vertical cursors, so the cursor matches the
    // direction in which the edge moves on screen.
    QTest::newRow("right turned 90") << int(CanvasItem::Right) << 90.0 << int(Qt::SizeVerCursor);
    QTest::newRow("top left") << int(CanvasItem::TopLeft) << 0.0 << int(Qt::SizeFDiagCursor);
    // Negative angles count too: turned by -90, the top left corner sits at the bottom left, where
    // the other diagonal applies.
    QTest::newRow("top left turned -90") << int(CanvasItem::TopLeft) << -90.0 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top turned 90") << int(CanvasItem::Top) << 90.0 << int(Qt::SizeHorCursor);
    // 112.5 lies exactly between 90, where the top edge faces right, and 135, where it faces
    // bottom right. The tie goes to the larger angle and so to the diagonal.
    QTest::newRow("top turned 112.5") << int(CanvasItem::Top) << 112.5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("knob") << int(CanvasItem::Rotate) << 30.0 << int(Qt::PointingHandCursor);
    QTest::newRow("body") << int(CanvasItem::Move) << 0.0 << int(Qt::SizeAllCursor);
}

void TestLabelCanvasItem::cursorFollowsRotation()
{
    QFETCH(int, handle);
    QFETCH(double, rotation);
    QFETCH(int, cursor);
    // Static and free of item state: handle and rotation alone determine the cursor.
    QCOMPARE(CanvasItem::cursorForHandle(handle, rotation), cursor);
}

void TestLabelCanvasItem::fuzzyEqualGeometryEmitsNothing()
{
    CanvasShape s;
    s.setItemGeometry(10, 20, 30, 40, 5);
    QSignalSpy x(&s, &CanvasItem::ixChanged), y(&s, &CanvasItem::iyChanged), wd(&s, &CanvasItem::iwChanged),
        h(&s, &CanvasItem::ihChanged), r(&s, &CanvasItem::irotChanged);
    // The offsets are tiny relative to 10, 30 and 5, the kind of noise that arithmetic on doubles
    // leaves behind. They must not count as changes.
    s.setItemGeometry(10 + 1e-12, 20, 30 - 1e-12, 40, 5 + 1e-13);
    // Writing an item's own snapshot back through the other overload must be silent as well.
    s.setItemGeometry(s.currentGeometry());
    QCOMPARE(x.count() + y.count() + wd.count() + h.count() + r.count(), 0);
}

void TestLabelCanvasItem::setItemGeometryAnnouncesChangedParts()
{
    CanvasShape s;
    s.setItemGeometry(10, 20, 30, 40, 5);
    QSignalSpy y(&s, &CanvasItem::iyChanged), h(&s, &CanvasItem::ihChanged), x(&s, &CanvasItem::ixChanged);
    // Only y (20 to 25) and height (40 to 45) differ, so x must stay quiet although it is passed
    // again.
    s.setItemGeometry(10, 25, 30, 45, 5);
    QCOMPARE(x.count(), 0);
    QCOMPARE(y.count(), 1);
    QCOMPARE(h.count(), 1);
    QCOMPARE(s.currentGeometry(), (GeomSnapshot{10, 25, 30, 45, 5}));
}

void TestLabelCanvasItem::rotateByDeltasCommitsEqualGeometry()
{
    CanvasShape s;
    s.setItemGeometry(10, 20, 30, 40, 0);
    QSignalSpy commits(&s, &CanvasItem::geometryCommitted);
    s.beginHandleDrag(CanvasItem::Rotate);
    QVERIFY(s.isRotating());
    // Deltas leave the rotation at 0, unlike the pointer drag in
    // rotationFollowsPointerWithTheJump. The gesture still commits once, with equal snapshots
    // before and after, so a receiver cannot take a commit as proof of a change.
    s.updateHandleDrag(20, 20);
    QCOMPARE(s.rotation(), 0.0);
    s.endHandleDrag();
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.first().at(1).value<GeomSnapshot>(), commits.first().at(2).value<GeomSnapshot>());
}

void TestLabelCanvasItem::moveByDeltasIsNotCommitted()
{
    QQuickItem paper;
    paper.setScale(2);
    CanvasShape s(&paper);
    s.setItemGeometry(10, 20, 30, 40, 0);
    QSignalSpy commits(&s, &CanvasItem::geometryCommitted);
    s.beginHandleDrag(CanvasItem::Move);
    // The parent's scale of 2 halves the deltas: x is 10 + 20 / 2 = 20 and y is 20 + 10 / 2 = 25.
    s.updateHandleDrag(20, 10);
    QCOMPARE(s.x(), 20.0);
    QCOMPARE(s.y(), 25.0);
    s.endHandleDrag();
    // The position did change, yet no commit follows. The same move made with the pointer commits
    // once, as movementIsDividedByViewScale shows.
    QCOMPARE(commits.count(), 0);
    QVERIFY(!s.isDragging());
}

void TestLabelCanvasItem::highlightOnlySelectedTakesNoPress()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    s->setSelected(true);
    s->setHighlightOnly(true);
    // Qt Quick asks contains() when it looks for the item under the pointer, so a false result
    // lets the press pass by this item.
    QVERIFY(!s->contains(QPointF(40, 30)));
    QSignalSpy clicks(s, &CanvasItem::clicked);
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, CanvasWindow::at(s, QPointF(40, 30)));
    QVERIFY(!s->isDragging());
    QCOMPARE(clicks.count(), 0);
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, CanvasWindow::at(s, QPointF(40, 30)));
}

void TestLabelCanvasItem::highlightOnlyLeadsGroupMove()
{
    CanvasWindow w;
    QVERIFY(w.exposed());
    CanvasShape* s = addShape(w, QRectF(100, 100, 80, 60));
    // The item is left unselected here. Selected, it would take no press at all, as the previous
    // test shows.
    s->setHighlightOnly(true);
    QSignalSpy started(s, &CanvasItem::multiDragStarted);
    QSignalSpy moved(s, &CanvasItem::multiDragMoved);
    QSignalSpy finished(s, &CanvasItem::multiDragFinished);
    QSignalSpy commits(s, &CanvasItem::geometryCommitted);
    const QPoint p = CanvasWindow::at(s, QPointF(40, 30));
    QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, p);
    // The group move is announced at the press itself, before the pointer has moved.
    QCOMPARE(started.count(), 1);
    QTest::mouseMove(&w.window, p + QPoint(12, 5));
    QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, p + QPoint(12, 5));
    QCOMPARE(moved.count(), 1);
    // The signal carries the offset for the whole group, here at scale 1 and so equal to the
    // pointer's (12, 5).
    QCOMPARE(moved.first().first().toPointF(), QPointF(12, 5));
    QCOMPARE(finished.count(), 1);
    // The item leading a group move does not commit its own geometry.
    QCOMPARE(commits.count(), 0);
}

void TestLabelCanvasItem::idsCountForEveryItem()
{
    CanvasItem a;
    CanvasImage b;
    { CanvasShape never; }
    CanvasSvgShape d;
    QCOMPARE(b.itemId(), a.itemId() + 1);
    // The ids run on across all item types, and the shape that lived only inside the braces used
    // one up: if a has n, b has n + 1, that shape n + 2 and d n + 3.
    QCOMPARE(d.itemId(), a.itemId() + 3);
}

void TestLabelCanvasItem::writersEmitOnlyOnChange_data()
{
    // The class is given by name because each row needs a fresh object with its initial property
    // values.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("signal");
    const QString item = "CanvasItem";
    QTest::newRow("selected") << item << "selected" << QVariant(true) << "selectedChanged";
    QTest::newRow("locked") << item << "locked" << QVariant(true) << "lockedChanged";
    QTest::newRow("selectionColor") << item << "selectionColor" << QVariant(QColor(Qt::red)) << "selectionColorChanged";
    QTest::newRow("ix") << item << "ix" << QVariant(3.5) << "ixChanged";
    QTest::newRow("iy") << item << "iy" << QVariant(3.5) << "iyChanged";
    QTest::newRow("iw") << item << "iw" << QVariant(3.5) << "iwChanged";
    QTest::newRow("ih") << item << "ih" << QVariant(3.5) << "ihChanged";
    QTest::newRow("irot") << item << "irot" << QVariant(3.5) << "irotChanged";
    QTest::newRow("highlightOnly") << item << "highlightOnly" << QVariant(true) << "highlightOnlyChanged";
    const QString image = "CanvasImage";
    QTest::newRow("fillMode") << image << "fillMode" << QVariant(int(CanvasImage::PreserveAspectFit)) << "fillModeChanged";
    // Several properties can share one signal: fill reports through fillModeChanged, as
    // useImageFill does on the SVG shape, and the three dash properties through dashChanged.
    QTest::newRow("fill") << image << "fill" << QVariant(2) << "fillModeChanged";
    // The path need not exist: the signal reports the changed property, not a successful load.
    QTest::newRow("source") << image << "source" << QVariant(QUrl::fromLocalFile("/nonexistent/a.png")) << "sourceChanged";
    const QString shape = "CanvasShape";
    QTest::newRow("shapeType") << shape << "shapeType" << QVariant(3) << "shapeTypeChanged";
    QTest::newRow("shape fillColor") << shape << "fillColor" << QVariant(QColor(Qt::red)) << "fillColorChanged";
    QTest::newRow("shape borderColor") << shape << "borderColor" << QVariant(QColor(Qt::red)) << "borderColorChanged";
    QTest::newRow("shape borderWidth") << shape << "borderWidth" << QVariant(4.0) << "borderWidthChanged";
    QTest::newRow("radius") << shape << "radius" << QVariant(4.0) << "radiusChanged";
    const QString svg = "CanvasSvgShape";
    QTest::newRow("svgPath") << svg << "svgPath" << QVariant("/nonexistent/a.svg") << "svgPathChanged";
    QTest::newRow("roundness") << svg << "roundness" << QVariant(30) << "roundnessChanged";
    QTest::newRow("svg fillColor") << svg << "fillColor" << QVariant(QColor(Qt::red)) << "fillColorChanged";
    QTest::newRow("useImageFill") << svg << "useImageFill" << QVariant(true) << "fillModeChanged";
    QTest::newRow("svg borderColor") << svg << "borderColor" << QVariant(QColor(Qt::red)) << "borderColorChanged";
    QTest::newRow("svg borderWidth") << svg << "borderWidth" << QVariant(4.0) << "borderWidthChanged";
    QTest::newRow("dashSegment") << svg << "dashSegment" << QVariant(2.0) << "dashChanged";
    QTest::newRow("dashGap") << svg << "dashGap" << QVariant(2.0) << "dashChanged";
    QTest::newRow("dashed") << svg << "dashed" << QVariant(true) << "dashChanged";
}

void TestLabelCanvasItem::writersEmitOnlyOnChange()
{
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, signal);
    QScopedPointer<CanvasItem> item;
    if (kind == "CanvasImage")
        item.reset(new CanvasImage);
    else if (kind == "CanvasShape")
        item.reset(new CanvasShape);
    else if (kind == "CanvasSvgShape")
        item.reset(new CanvasSvgShape);
    else
        item.reset(new CanvasItem);
    // The leading 2 is the code that the SIGNAL() macro puts before a signature. It has to be
    // added by hand because the name is only known at run time. The listed signals take no
    // arguments, hence the empty parentheses.
    QSignalSpy spy(item.data(), QByteArray("2" + signal.toLatin1() + "()").constData());
    QVERIFY(spy.isValid());
    const QByteArray name = property.toLatin1();
    // A row whose value equals the initial one could not cause a signal, so it is rejected here
    // before the counting starts.
    QVERIFY(item->property(name.constData()) != value);
    // setProperty returns false for a name the class does not declare, which catches a mistyped
    // row.
    QVERIFY(item->setProperty(name.constData(), value));
    QCOMPARE(spy.count(), 1);
    // The same value again is accepted, but the count must stay at one.
    QVERIFY(item->setProperty(name.constData(), value));
    QCOMPARE(spy.count(), 1);
}

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestLabelCanvasItem)
#include "tst_labelcanvasitem.moc"
