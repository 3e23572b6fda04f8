/*
 * Drives CanvasView with synthetic mouse and wheel events and checks what it then stores, paints
 * and signals. Tests with elements build an unshown view, give it a plate first, then the
 * elements, and attach their QSignalSpy objects last, so that set-up signals are not counted.
 * Element outlines are in mat coordinates, while events and the floating panel are in view pixels;
 * getTransform() leads from the first to the second. A turn starts on the panel's rotate button,
 * goes on through moves sent to the view, and stays open until the test sends the release.
 */
#include "canvasview.h"
#include "maketesthelpers.h"
#include "makerecordutil.h"
#include "optbutton.h"
#include "shadowlabel.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <limits>

using namespace MakeTest;

// The mat view's pointer and wheel: hit test, drag with its edge corrections,
// turns taken back, card cells, scrolling into sight, zoom and pan, and the
// floating panel's actions.
class TestCanvasViewPointer : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, whereas init() runs again before each test function and each
    // data row.
    void initTestCase();
    void init();
    // A slot whose name ends in _data is not run as a test; it fills the rows for the slot of the
    // same name without the suffix, and QFETCH reads them there by column name.
    void pressHitsTopmostVisible_data();
    void pressHitsTopmostVisible();
    void elementDataOnPressAndReleaseOnly();
    void dragCorrectionsAtEdges_data();
    void dragCorrectionsAtEdges();
    void widerThanAreaGetsBothCorrections();
    void turnAtRelease_data();
    void turnAtRelease();
    void dragIntoAnotherCardCell();
    void releaseScrollsElementIntoSight_data();
    void releaseScrollsElementIntoSight();
    void wheel_data();
    void wheel();
    void middleButtonPans();
    void panelHideAndMoveReport();
    void hiddenFlattenMergeLeavesDrawing();
    void showElementRestores();
    void panelWithoutMove();
    void panelButtonsSwapIcons();
    void hostileRecordsKeepViewFinite_data();
    void hostileRecordsKeepViewFinite();
};

namespace {
// A plain mat of 15 x 12 cm with a 0.5 cm work margin at 100 %.
void plainMat(CanvasView& view)
{
    view.resize(600, 500);
    view.setPlateData(mat(QStringLiteral("General"), 15, 12, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5)));
    view.updateViewRect();
    view.grab();
}

// A single-card mat with an 8.9 x 6.4 cm card, elements left where given.
void cardMat(CanvasView& view)
{
    view.resize(600, 600);
    STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 10, 15, QRectF(0.2, 0.3, 0.2, 0.3), QRectF(0.5, 0.5, 0.5, 0.5));
    card.sizeRecord.cardType = QStringLiteral("Single");
    view.setPlateData(card);
    view.updateViewRect();
    view.setPaperData(paper(8.9, 6.4), false);
    view.grab();
}

QPoint toView(const CanvasView& view, const QPointF& matPoint)
{
    // toPoint() rounds to whole pixels, so the point hit can lie up to half a pixel off on each
    // axis. Tests that need exact results therefore move by pixel offsets from this rounded start
    // rather than map the end point too.
    return view.getTransform().map(matPoint).toPoint();
}

// A pointer move with buttons held, as the window system delivers it.
void moveTo(CanvasView& view, const QPointF& at, Qt::MouseButtons held)
{
    // A move has no causing button, hence Qt::NoButton, and carries the held ones separately.
    // sendEvent() delivers at once, so the view has handled the move when this returns.
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at.toPoint()), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
}

// Press, moves in steps and release with the left button.
void drag(CanvasView& view, const QPoint& from, const QPoint& to, int steps = 4)
{
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    // The last step, i equal to steps, lands exactly on the target. With the default of 4 steps, a
    // drag by (-300, 40) advances by (-75, 10) each time.
    for (int i = 1; i <= steps; ++i)
        moveTo(view, from + (to - from) * i / steps, Qt::LeftButton);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, to);
}

// A turn by 90 degrees clockwise on the screen about the element's centre,
// started on the panel's rotate button after the pointer passed over the view.
void turnQuarter(CanvasView& view, const QPointF& centre, Qt::MouseButtons held = Qt::LeftButton)
{
    // The centre is mapped before the turn starts and kept for all the moves, so they lie on one
    // circle of 60 pixels about a fixed point.
    const QPointF c = view.getTransform().map(centre);
    moveTo(view, c + QPointF(60, 0), Qt::NoButton);
    QTest::mousePress(view.shadowLabel()->rotateButton(), Qt::LeftButton);
    // 42.4264 is 60 / sqrt(2), the point at 45 degrees on that circle. As y grows downwards, going
    // from (60, 0) over this point to (0, 60) is a clockwise quarter. The left button is not
    // released here: the caller checks the state during the turn and then sends the release
    // itself.
    moveTo(view, c + QPointF(42.4264, 42.4264), held);
    moveTo(view, c + QPointF(0, 60), held);
}

QRectF boundsOf(const CanvasView& view, int key)
{
    // An absent key yields a default ELEMENT_INFO here, so a wrong key shows up as an unexpected
    // rectangle and not as a crash.
    return view.getElementDatas().value(key).path.boundingRect();
}

QList<int> selectedKeys(const QMap<int, ELEMENT_INFO>& map)
{
    // QMap iterates by ascending key, so the list can be compared directly with an expected one.
    QList<int> keys;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().isSelected)
            keys << it.key();
    }
    return keys;
}

bool near(double a, double b, double tolerance = 1e-4)
{
    // The tolerance is absolute, not relative to the values. A NaN on either side makes the
    // comparison false, so a broken coordinate fails the test instead of slipping through.
    return qAbs(a - b) <= tolerance;
}

QString rectText(const QRectF& r)
{
    // Four decimals, to match the default tolerance of near(): a smaller number of digits could
    // print two rectangles alike that the check tells apart.
    return QStringLiteral("%1,%2 %3x%4").arg(r.x(), 0, 'f', 4).arg(r.y(), 0, 'f', 4).arg(r.width(), 0, 'f', 4).arg(r.height(), 0, 'f', 4);
}
}

void TestCanvasViewPointer::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, which needs the element types known to the
    // meta-type system before the first spy is made.
    registerSharedMetaTypes();
}

void TestCanvasViewPointer::init()
{
    useMachineFamily(QStringLiteral("T6"));
    // Common is a shared instance that outlives a single test, so the unit setting is put back
    // here and no test depends on the one run before it.
    Common::Instance()->setMetric(false);
}

void TestCanvasViewPointer::pressHitsTopmostVisible_data()
{
    // -1 stands for none in both int columns: no element hidden, or no element selected. The
    // outlines cover 100 to 200 and 150 to 250 on both axes, so (175, 175) lies in both, (230,
    // 230) in the higher key's alone and (320, 60) in neither.
    QTest::addColumn<int>("hiddenKey");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("selected");
    QTest::newRow("overlap: higher key") << -1 << QPointF(175, 175) << 1;
    QTest::newRow("overlap, top hidden: the one beneath") << 1 << QPointF(175, 175) << 0;
    QTest::newRow("only a hidden element: nothing") << 1 << QPointF(230, 230) << -1;
    QTest::newRow("empty mat: nothing") << -1 << QPointF(320, 60) << -1;
}

void TestCanvasViewPointer::pressHitsTopmostVisible()
{
    QFETCH(int, hiddenKey);
    QFETCH(QPointF, at);
    QFETCH(int, selected);
    CanvasView view(nullptr, 0);
    plainMat(view);
    ELEMENT_INFO low = element(0, QRectF(100, 100, 100, 100));
    low.isSelected = true; // selected before the press
    ELEMENT_INFO high = element(1, QRectF(150, 150, 100, 100));
    QMap<int, ELEMENT_INFO> map = elementMap({low, high});
    // Only the element's own flag is cleared, not that of its path entries, so the hit test has to
    // heed this one.
    if (hiddenKey >= 0)
        map[hiddenKey].isVisible = false;
    view.setElementDatas(map);
    QSignalSpy data(&view, &CanvasView::sig_updateElementData);

    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, toView(view, at));
    // The low element starts out selected, so an empty list here shows that a press which hits
    // nothing also clears the old selection, and {1} shows that the new selection replaces it.
    const QList<int> expected = selected < 0 ? QList<int>() : QList<int>{selected};
    QCOMPARE(selectedKeys(view.getElementDatas()), expected);
    QCOMPARE(data.count(), 1);
    QCOMPARE(selectedKeys(data.at(0).at(0).value<QMap<int, ELEMENT_INFO>>()), expected);
    // Drag mode 1 is the state after a press on an element; a press that hits nothing leaves 0.
    QCOMPARE(view.dragMode(), selected < 0 ? 0 : 1);
    QCOMPARE(view.shadowLabel()->isVisibleTo(&view), selected >= 0);
    if (selected >= 0) {
        QCOMPARE(view.currentElement().index, selected);
        QVERIFY(view.currentElement().isSelected);
        const QRectF r = view.getTransform().mapRect(boundsOf(view, selected));
        // The panel stands 16 pixels right of the element and is centred on its height: half of
        // 120 is the 60 taken off. An element ending at x = 300 with its middle at y = 200 puts it
        // at (316, 140). int() cuts the fraction off, so rounding instead could differ by a pixel.
        QCOMPARE(view.shadowLabel()->geometry(), QRect(int(r.right() + 16), int(r.center().y() - 60), 40, 120));
    }
}

void TestCanvasViewPointer::elementDataOnPressAndReleaseOnly()
{
    CanvasView view(nullptr, 0);
    plainMat(view);
    view.setElementDatas(elementMap({element(0, QRectF(100, 100, 50, 50))}));
    QSignalSpy data(&view, &CanvasView::sig_updateElementData);

    const QPoint from = toView(view, QPointF(125, 125));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(data.count(), 1);
    for (int i = 1; i <= 5; ++i)
        moveTo(view, from + QPoint(6 * i, 4 * i), Qt::LeftButton);
    // Still 1 after five moves: the element moves in the view's own map all the while, but
    // listeners hear of it with the release.
    QCOMPARE(data.count(), 1);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 20));
    QCOMPARE(data.count(), 2);
    const QRectF moved = data.at(1).at(0).value<QMap<int, ELEMENT_INFO>>().value(0).path.boundingRect();
    // At 100 % on this mat one view pixel is one mat unit, so the drag by (30, 20) takes the
    // corner from (100, 100) to (130, 120) and the centre from (125, 125) to (155, 145). The
    // stored centre and corner must follow the path, as they are fields of their own.
    QCOMPARE(moved, QRectF(130, 120, 50, 50));
    QCOMPARE(view.getElementDatas().value(0).center, QPointF(155, 145));
    QCOMPARE(view.getElementDatas().value(0).topLeft, QPointF(130, 120));
    QCOMPARE(view.dragMode(), 0);

    // A press on empty mat still reports; its release (nothing dragged) does not.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, toView(view, QPointF(350, 280)));
    QCOMPARE(data.count(), 3);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, toView(view, QPointF(350, 280)));
    QCOMPARE(data.count(), 3);
}

void TestCanvasViewPointer::dragCorrectionsAtEdges_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<QPointF>("offset"); // the element's start, from the work area's top-left
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QPointF>("gap"); // the element's end, from the work area's top-left
    // Plain mats round the correction to hundredths: a start at .123 ends
    // 0.003 inside, one at .456 ends 0.004 outside; card mats end on the edge.
    QTest::newRow("plain, past the left edge") << false << QPointF(40.123, 30) << QPoint(-200, 0) << QPointF(0.003, 30);
    // Worked through for y: 30.456 - 100 leaves the top 69.544 outside, the correction is rounded
    // to 69.54, and the element ends at -0.004. For x, 40.123 - 100 is -59.877, corrected by 59.88
    // to 0.003.
    QTest::newRow("plain, past the top-left") << false << QPointF(40.123, 30.456) << QPoint(-100, -100) << QPointF(0.003, -0.004);
    QTest::newRow("card, past the left edge") << true << QPointF(40.123, 30) << QPoint(-200, 0) << QPointF(0, 30);
    QTest::newRow("card, past the top-left") << true << QPointF(40.123, 30.456) << QPoint(-100, -100) << QPointF(0, 0);
}

void TestCanvasViewPointer::dragCorrectionsAtEdges()
{
    QFETCH(bool, card);
    QFETCH(QPointF, offset);
    QFETCH(QPoint, drag);
    QFETCH(QPointF, gap);
    CanvasView view(nullptr, 0);
    card ? cardMat(view) : plainMat(view);
    const QRectF work = view.workRect();
    // The size of 40 x 30 is used again below, where the picture's area is computed from its
    // transform.
    const QRectF start(work.topLeft() + offset, QSizeF(40, 30));
    // A picture entry with the outline: it moves with the outline on both kinds.
    ELEMENT_INFO e = element(0, start);
    PATH_INFO picture = entry(start, QStringLiteral("_ct_pc"));
    picture.elementData.type = 64;
    // The picture is placed by its transform, from a rectangle at the origin, and not by its path
    // alone. A drag that moved the paths but not this transform would leave the picture behind.
    picture.transform = QTransform::fromTranslate(start.x(), start.y());
    e.pathList << picture;
    view.setElementDatas(elementMap({e}));

    const QPoint from = toView(view, start.center());
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    // One single jump past the edge, so the whole correction has to come from one move and its
    // rounding happens once.
    moveTo(view, from + drag, Qt::LeftButton);
    // The move step itself keeps the element inside.
    QRectF b = boundsOf(view, 0);
    const QPointF end = work.topLeft() + gap;
    QVERIFY2(near(b.x(), end.x()) && near(b.y(), end.y()), qPrintable(rectText(b) + QLatin1String(" in ") + rectText(work)));
    // The release is at the same point as the move. Checking the bounds again afterwards shows
    // that letting go adds no second shift.
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, from + drag);
    b = boundsOf(view, 0);
    QVERIFY2(near(b.x(), end.x()) && near(b.y(), end.y()), qPrintable(rectText(b)));
    const ELEMENT_INFO placed = view.getElementDatas().value(0);
    QVERIFY(near(placed.center.x(), b.center().x()) && near(placed.center.y(), b.center().y()));
    QVERIFY(near(placed.topLeft.x(), b.x()) && near(placed.topLeft.y(), b.y()));
    // Mapping the picture's own 40 x 30 area through the stored transform gives the place where it
    // now lies, which must be the outline's corner.
    const QRectF pictureArea = placed.pathList.at(1).transform.mapRect(QRectF(0, 0, 40, 30));
    QVERIFY2(near(pictureArea.x(), b.x()) && near(pictureArea.y(), b.y()), qPrintable(rectText(pictureArea)));
    // The panel follows the element.
    const QRectF r = view.getTransform().mapRect(b);
    QCOMPARE(view.shadowLabel()->pos(), QPoint(int(r.right() + 16), int(r.center().y() - 60)));
}

void TestCanvasViewPointer::widerThanAreaGetsBothCorrections()
{
    CanvasView view(nullptr, 0);
    plainMat(view);
    const QRectF work = view.workRect();
    // 20 past the left edge and 80 past the right one.
    const QRectF start(work.x() - 20, work.y() + 50, work.width() + 100, 40);
    view.setElementDatas(elementMap({element(0, start)}));
    // The press point is the middle of the work area and not of the element, whose own centre lies
    // 30 further right because it reaches 20 out on one side and 80 on the other.
    const QPoint from = toView(view, QPointF(work.center().x(), start.center().y()));
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, from);
    // The 5 pixels downwards are free of any correction, so the sideways shift is the work of the
    // two edge corrections alone.
    moveTo(view, from + QPoint(0, 5), Qt::LeftButton);
    // +20 and -80 add up to -60.
    const QRectF moved = boundsOf(view, 0);
    QVERIFY2(near(moved.x(), start.x() - 60, 1e-3) && near(moved.y(), start.y() + 5, 1e-3), qPrintable(rectText(moved)));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 5));
    // The element now reaches 80 past the left edge and 20 past the right one. The release must
    // not correct that again, or each click would shift a wide element further.
    QCOMPARE(boundsOf(view, 0), moved);
}

void TestCanvasViewPointer::turnAtRelease_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<QSizeF>("size"); // zero: a dot
    QTest::addColumn<bool>("takenBack");
    QTest::newRow("plain, fits turned") << false << QSizeF(200, 20) << false;
    QTest::newRow("plain, too long turned") << false << QSizeF(380, 20) << true;
    QTest::newRow("plain, dot kept") << false << QSizeF(0, 0) << false;
    QTest::newRow("card, fits turned") << true << QSizeF(120, 20) << false;
    QTest::newRow("card, too long turned") << true << QSizeF(200, 20) << true;
    QTest::newRow("card, dot always taken back") << true << QSizeF(0, 0) << true;
}

void TestCanvasViewPointer::turnAtRelease()
{
    QFETCH(bool, card);
    QFETCH(QSizeF, size);
    QFETCH(bool, takenBack);
    CanvasView view(nullptr, 0);
    card ? cardMat(view) : plainMat(view);
    const QRectF work = view.workRect();
    // Near the bottom edge, so a turn that fits must still be pushed up.
    const QPointF centre(work.center().x(), work.bottom() - 15);
    // The centre is 15 above the bottom edge. Lying flat, the 20 high element fits; turned, one
    // 200 long reaches 100 down and so 85 past the edge, which the release has to make good.
    ELEMENT_INFO e = element(0, QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
    // For the dot both the outline and the first entry's path are replaced, so that neither keeps
    // a path made from the rectangle.
    if (size.isNull()) {
        e.path = QPainterPath(centre);
        e.path.lineTo(centre);
        e.pathList[0].path = e.path;
    }
    // Starting at 30 and not at 0 shows that a turn is added to the angle the element has: 30 + 90
    // gives the 120 expected below, and taking it back must return to 30.
    e.angle = 30;
    e.isSelected = true;
    view.setElementDatas(elementMap({e}));
    const QRectF before = e.path.boundingRect();
    QSignalSpy data(&view, &CanvasView::sig_updateElementData);

    turnQuarter(view, centre);
    // Drag mode 3 is the state while turning. The start angle is kept beside it until the release
    // sets it back to 0, and the panel is hidden meanwhile.
    QCOMPARE(view.dragMode(), 3);
    QVERIFY(near(view.rotateStartAngle(), 30));
    QVERIFY(!view.shadowLabel()->isVisibleTo(&view));
    QVERIFY2(near(view.getElementDatas().value(0).angle, 120, 1e-3), qPrintable(QString::number(view.getElementDatas().value(0).angle)));
    const QRectF turned = boundsOf(view, 0);
    // Width and height swap exactly because the path is turned by the 90 degrees added, not by the
    // total of 120. The outline given to the view counts as already being at 30 degrees.
    QVERIFY(near(turned.width(), size.height(), 1e-3) && near(turned.height(), size.width(), 1e-3));

    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, toView(view, centre + QPointF(0, 60)));
    // The one report comes from the release; neither the press on the rotate button nor the moves
    // send any.
    QCOMPARE(data.count(), 1);
    QCOMPARE(view.dragMode(), 0);
    QCOMPARE(view.rotateStartAngle(), 0.0);
    const ELEMENT_INFO after = view.getElementDatas().value(0);
    const QRectF b = after.path.boundingRect();
    // The view holds the current element apart from the map, so both must end with the same angle.
    QCOMPARE(view.currentElement().angle, after.angle);
    if (takenBack) {
        QVERIFY2(near(after.angle, 30, 1e-3), qPrintable(QString::number(after.angle)));
        // Taking a turn back restores the place and the size too, not just the angle.
        QVERIFY2(near(b.x(), before.x(), 1e-3) && near(b.y(), before.y(), 1e-3) && near(b.width(), before.width(), 1e-3),
                 qPrintable(rectText(b)));
        // A card mat leaves the panel hidden after taking a turn back.
        QCOMPARE(view.shadowLabel()->isVisibleTo(&view), !card);
    } else {
        QVERIFY(near(after.angle, 120, 1e-3));
        // The 0.006 allows for the correction rounded to hundredths, which can leave an element up
        // to 0.005 outside. The dot is let off because QRectF::contains() answers false for a null
        // rectangle wherever it lies.
        QVERIFY2(work.adjusted(-0.006, -0.006, 0.006, 0.006).contains(b) || size.isNull(), qPrintable(rectText(b)));
        QVERIFY(near(b.height(), size.width(), 1e-3));
        QVERIFY(view.shadowLabel()->isVisibleTo(&view));
    }
}

void TestCanvasViewPointer::dragIntoAnotherCardCell()
{
    CanvasView view(nullptr, 0);
    view.resize(700, 700);
    STRUCT_BASE_PLATE_DATA plate = fourCardHolder(QRectF(0.1, 0.1, 0.1, 0.1));
    plate.sizes << size(5, 8, QStringLiteral("R5"));
    view.setPlateData(plate);
    view.updateViewRect();
    view.grab();
    // The element is set before the paper: setPaperData() gets true here, unlike in cardMat(),
    // where elements stay as given, and the element must lie in the first cell afterwards.
    view.setElementDatas(elementMap({element(0, QRectF(0, 0, 40, 40))}));
    view.setPaperData(paper(5, 8), true);
    view.grab();
    const QRectF first = view.cardCellRects().value(0).value(0);
    const QRectF second = view.cardCellRects().value(1).value(0);
    QCOMPARE(view.workRect(), first);
    QVERIFY(first.contains(boundsOf(view, 0)));

    // The work area is the cell in use, so it has to change during the drag. Were it to stay on
    // the first cell, the edge corrections would hold the element back there.
    drag(view, toView(view, first.center()), toView(view, second.center()), 6);
    QCOMPARE(view.workRect(), second);
    const QRectF b = boundsOf(view, 0);
    QVERIFY2(second.contains(b), qPrintable(rectText(b) + QLatin1String(" in ") + rectText(second)));
}

void TestCanvasViewPointer::releaseScrollsElementIntoSight_data()
{
    QTest::addColumn<double>("left"); // the element's edges in view pixels
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("shift");
    // The last visible pixel column of a 600 wide view is 599, and 599 - 650 gives the shift of
    // -51. An element wider than the view cannot be brought in whole, so it causes no scrolling.
    QTest::newRow("past the right edge") << 550.0 << 650.0 << -51.0;
    QTest::newRow("wider than the view") << -50.0 << 650.0 << 0.0;
    QTest::newRow("inside") << 200.0 << 300.0 << 0.0;
}

void TestCanvasViewPointer::releaseScrollsElementIntoSight()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, shift);
    CanvasView view(nullptr, 0);
    view.resize(600, 500);
    view.setPlateData(mat(QStringLiteral("General"), 60, 30));
    view.updateViewRect();
    view.grab();
    const QTransform before = view.getTransform();
    // The rows give view pixels, so the outline is mapped back to the mat. This keeps the
    // distances to the view's edges the same whatever the scale.
    const QRectF r = before.inverted().mapRect(QRectF(left, 200, right - left, 60));
    view.setElementDatas(elementMap({element(0, r)}));
    // Presses the middle of the part in sight, as the element's own middle may lie off the view:
    // 550 to 650 is cut to 550 to 599 and pressed at 574. 230 is the middle of 200 to 260.
    const QPoint at(int((qMax(left, 0.0) + qMin(right, 599.0)) / 2), 230);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, at);
    // The element keeps its place on the mat; it is the view's transform that moves.
    QCOMPARE(boundsOf(view, 0), r);
    QVERIFY2(near(view.getTransform().dx() - before.dx(), shift, 1e-3), qPrintable(QString::number(view.getTransform().dx() - before.dx())));
    QCOMPARE(view.getTransform().dy(), before.dy());
}

void TestCanvasViewPointer::wheel_data()
{
    QTest::addColumn<int>("startZoom");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QList<int>>("scroll");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("ctrl in") << 100 << ctrl << 120 << 110 << QList<int>{};
    // A step is 10 percent points, so 595 would become 605 and is held at 600.
    QTest::newRow("ctrl in, capped at 600") << 595 << ctrl << 120 << 600 << QList<int>{};
    QTest::newRow("ctrl in at 600: ignored") << 600 << ctrl << 120 << 600 << QList<int>{};
    QTest::newRow("ctrl out") << 100 << ctrl << -120 << 90 << QList<int>{};
    QTest::newRow("ctrl out at 30: ignored") << 30 << ctrl << -120 << 30 << QList<int>{};
    // With Ctrl a turn counts as zooming in just when y is above 0; 0 falls to the other side and
    // gives 90. Without Ctrl the same event does nothing, as the last row shows.
    QTest::newRow("ctrl, y = 0 zooms out") << 100 << ctrl << 0 << 90 << QList<int>{};
    // Zooming needs Ctrl alone. With Shift held as well the event is handled as a plain scroll, of
    // 50 against the wheel's sign.
    QTest::newRow("ctrl+shift scrolls") << 100 << int(Qt::ControlModifier | Qt::ShiftModifier) << 120 << 100 << QList<int>{-50};
    QTest::newRow("away scrolls up") << 100 << 0 << 120 << 100 << QList<int>{-50};
    QTest::newRow("towards scrolls down") << 100 << 0 << -120 << 100 << QList<int>{50};
    QTest::newRow("y = 0 without ctrl") << 100 << 0 << 0 << 100 << QList<int>{};
}

void TestCanvasViewPointer::wheel()
{
    QFETCH(int, startZoom);
    QFETCH(int, modifiers);
    QFETCH(int, turn);
    QFETCH(int, zoom);
    QFETCH(QList<int>, scroll);
    CanvasView view(nullptr, 0);
    view.resize(600, 500);
    view.setPlateData(mat(QStringLiteral("General"), 60, 60));
    view.updateViewRect();
    view.setZoom(startZoom);
    view.moveCanvas(300, 300); // away from the clamped edges
    view.grab();
    const QTransform before = view.getTransform();
    QSignalSpy scale(&view, &CanvasView::sig_canvasScale);
    QSignalSpy bar(&view, &CanvasView::sig_vBarValueChange);
    // Over the middle of the view, where the 60 cm mat covers it at any zoom.
    const QPointF at(300, 250);
    // Taken with the transform from before the event, so that after the zoom the same mat point
    // can be mapped again and compared with the pointer.
    const QPointF matAt = before.inverted().map(at);
    QWheelEvent event(at, view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);

    QCOMPARE(view.getZoom(), zoom);
    QList<int> scrolled;
    for (const QList<QVariant>& args : qAsConst(bar))
        scrolled << args.at(0).toInt();
    QCOMPARE(scrolled, scroll);
    const QTransform after = view.getTransform();
    // Covers the ignored zooms and the scrolling rows alike. Scrolling leaves the transform as it
    // was: the view just sends the amount through sig_vBarValueChange.
    if (zoom == startZoom) {
        QCOMPARE(scale.count(), 0);
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.at(0).at(0).toInt(), zoom);
    // The scale must grow by the ratio of the zoom values: 110 / 100 gives 1.1, and the capped row
    // 600 / 595.
    QVERIFY(near(after.m11() / before.m11(), double(zoom) / startZoom, 1e-5));
    // The mat point under the pointer stays under it.
    const QPointF moved = after.map(matAt);
    QVERIFY2(near(moved.x(), at.x(), 1e-2) && near(moved.y(), at.y(), 1e-2),
             qPrintable(QStringLiteral("%1,%2").arg(moved.x()).arg(moved.y())));
}

void TestCanvasViewPointer::middleButtonPans()
{
    CanvasView view(nullptr, 0);
    view.resize(600, 500);
    view.setPlateData(mat(QStringLiteral("General"), 60, 30));
    view.updateViewRect();
    ELEMENT_INFO e = element(0, QRectF(600, 100, 50, 50));
    view.setElementDatas(elementMap({e}));
    view.grab();
    const QTransform before = view.getTransform();
    const QRectF viewRect = view.getPlateViewRect();

    QTest::mousePress(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(300, 250));
    QCOMPARE(view.dragMode(), 0);
    moveTo(view, QPointF(290, 245), Qt::MiddleButton);
    moveTo(view, QPointF(280, 240), Qt::MiddleButton);
    // Released where the last move ended, so the total stays at the two moves of (-10, -5), which
    // make (-20, -10).
    QTest::mouseRelease(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(280, 240));
    const QTransform after = view.getTransform();
    QCOMPARE(after.dx() - before.dx(), -20.0);
    QCOMPARE(after.dy() - before.dy(), -10.0);
    QCOMPARE(view.getPlateViewRect(), viewRect.translated(-20, -10));
    // The pan moves the view, not the element.
    QCOMPARE(boundsOf(view, 0), QRectF(600, 100, 50, 50));
    QVERIFY(!view.getElementDatas().value(0).isSelected);
}

void TestCanvasViewPointer::panelHideAndMoveReport()
{
    CanvasView view(nullptr, 0);
    plainMat(view);
    // Keys 0 and 3 leave a gap, so a signal carrying the position in the map (1) instead of the
    // key (3) would be noticed.
    view.setElementDatas(elementMap({element(0, QRectF(40, 40, 30, 30)), element(3, QRectF(100, 100, 50, 50))}));
    QSignalSpy move(&view, &CanvasView::sig_movePlate);
    QSignalSpy hidden(&view, &CanvasView::sig_hideElementInfo);
    QSignalSpy data(&view, &CanvasView::sig_updateElementData);

    // Nothing pressed yet: hiding has no element.
    view.slot_hideElement();
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(data.count(), 0);

    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, toView(view, QPointF(125, 125)));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, toView(view, QPointF(125, 125)));
    // Drops the reports of the press and the release, so the counts below belong to the panel's
    // buttons.
    data.clear();
    ShadowLabel* panel = view.shadowLabel();
    QTest::mouseClick(panel->moveButton(), Qt::LeftButton);
    QCOMPARE(move.count(), 1);
    QCOMPARE(move.at(0).at(0).toInt(), 3);
    // The move button just names the element's key; the element data stay the same, so no update
    // is sent.
    QCOMPARE(data.count(), 0);

    QTest::mouseClick(panel->hideButton(), Qt::LeftButton);
    QCOMPARE(hidden.count(), 1);
    const ELEMENT_INFO info = hidden.at(0).at(0).value<ELEMENT_INFO>();
    QCOMPARE(info.index, 3);
    QVERIFY(!info.isVisible);
    // Hiding clears the flag on the element and on its path entry. The report that follows carries
    // the whole map, in which the other element is still visible.
    QVERIFY(!info.pathList.at(0).isVisible);
    QCOMPARE(data.count(), 1);
    const QMap<int, ELEMENT_INFO> reported = data.at(0).at(0).value<QMap<int, ELEMENT_INFO>>();
    QVERIFY(!reported.value(3).isVisible);
    QVERIFY(reported.value(0).isVisible);
    QVERIFY(!panel->isVisibleTo(&view));
    // A hidden element is never hit again.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, toView(view, QPointF(125, 125)));
    QVERIFY(selectedKeys(view.getElementDatas()).isEmpty());
}

void TestCanvasViewPointer::hiddenFlattenMergeLeavesDrawing()
{
    CanvasView view(nullptr, 0);
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 15, 12, QRectF(), QRectF(0.5, 0.5, 0.5, 0.5));
    // A white mat, so that the pixel under the element can be told from the black fill once the
    // element is gone.
    plate.colour2 = QStringLiteral("#FFFFFF");
    view.resize(600, 500);
    view.setPlateData(plate);
    view.updateViewRect();
    view.grab();
    const QRectF area(100, 100, 80, 80);
    ELEMENT_INFO e = element(0, area, QStringLiteral("_ct_jc"), Qt::black, QBrush(Qt::black));
    PATH_INFO& merge = e.pathList[0];
    merge.elementData.type = kElementTypeMerge;
    merge.elementData.mergeType = kMergeTypeFlatten;
    // The merged entry has one child with the same area and fill, so the pixel in the middle is
    // black as long as the child is painted.
    merge.childList << entry(area, QStringLiteral("_ct_jc"), Qt::black, QBrush(Qt::black));
    view.setElementDatas(elementMap({e}));
    const QPoint middle = toView(view, area.center());
    // Without this check before hiding, the white pixel at the end would also be found if the
    // element had never been painted.
    QVERIFY(colourDistance(view.grab().toImage().pixelColor(middle), Qt::black) < 60);

    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, middle);
    QSignalSpy hidden(&view, &CanvasView::sig_hideElementInfo);
    view.slot_hideElement();
    QCOMPARE(hidden.count(), 1);
    const ELEMENT_INFO stored = view.getElementDatas().value(0);
    // The children carry the flag; the merge entry keeps its own.
    QVERIFY(!stored.pathList.at(0).childList.at(0).isVisible);
    QVERIFY(stored.pathList.at(0).isVisible);
    QVERIFY(!stored.isVisible);
    // Hiding does not deselect: the element stays selected while invisible.
    QVERIFY(stored.isSelected);
    QVERIFY(colourDistance(view.grab().toImage().pixelColor(middle), Qt::white) < 60);
}

void TestCanvasViewPointer::showElementRestores()
{
    CanvasView view(nullptr, 0);
    plainMat(view);
    ELEMENT_INFO e = element(2, QRectF(100, 100, 50, 50));
    // The flag in the data is enough to make this the element that slot_hideElement() acts on; no
    // press is needed.
    e.isSelected = true;
    view.setElementDatas(elementMap({e}));
    view.slot_hideElement();
    QVERIFY(!view.getElementDatas().value(2).isVisible);
    QSignalSpy data(&view, &CanvasView::sig_updateElementData);

    view.slot_showElement(7); // absent: nothing changes
    // A lookup with operator[] would insert an empty element under 7, which the list of keys would
    // reveal.
    QCOMPARE(view.getElementDatas().keys(), QList<int>{2});
    view.slot_showElement(2);
    const ELEMENT_INFO shown = view.getElementDatas().value(2);
    QVERIFY(shown.isVisible && shown.pathList.at(0).isVisible);
    QVERIFY(view.shadowLabel()->isVisibleTo(&view));
    // Showing an element sends no update, in contrast to hiding one.
    QCOMPARE(data.count(), 0);
}

void TestCanvasViewPointer::panelWithoutMove()
{
    CanvasView view(nullptr, 0);
    ShadowLabel* panel = view.shadowLabel();
    QCOMPARE(panel->size(), QSize(40, 120));
    QVERIFY(panel->hideMoveFrame()->isVisibleTo(panel));
    // The frame begins at y = 50 and is 68 high, so it ends at 118 within the panel's 120. Without
    // it the panel shrinks to a square of 40.
    QCOMPARE(panel->hideMoveFrame()->geometry(), QRect(2, 50, 36, 68));
    view.setMoveEnabled(false);
    QCOMPARE(panel->size(), QSize(40, 40));
    QVERIFY(!panel->hideMoveFrame()->isVisibleTo(panel));
    view.setMoveEnabled(true);
    // The height is not restored by enabling the move again; the panel stays at 40 x 40.
    QCOMPARE(panel->size(), QSize(40, 40));
}

void TestCanvasViewPointer::panelButtonsSwapIcons()
{
    ShadowLabel panel;
    OptButton* rotate = panel.rotateButton();
    const QImage normal = QIcon(QStringLiteral(":/images/Make_icon/rotate.png")).pixmap(24, 24).toImage();
    const QImage hover = QIcon(QStringLiteral(":/images/Make_icon/rotate_clicked.png")).pixmap(24, 24).toImage();
    // Guards the comparisons below: if the images failed to load, two null images would be equal
    // and each check would pass without showing anything.
    QVERIFY(!normal.isNull() && normal != hover);
    QCOMPARE(rotate->icon().pixmap(24, 24).toImage(), normal);
    // Enter and Leave are sent straight to the button, so the test does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(rotate, &enter);
    QCOMPARE(rotate->icon().pixmap(24, 24).toImage(), hover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rotate, &leave);
    QCOMPARE(rotate->icon().pixmap(24, 24).toImage(), normal);
    QCOMPARE(rotate->toolTip(), QStringLiteral("cut_RotateLayer"));
}

void TestCanvasViewPointer::hostileRecordsKeepViewFinite_data()
{
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<float>("angle");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("not a number") << QRectF(nan, 100, 50, nan) << 0.0f;
    // These values are finite in themselves, but a product of two of them overflows to infinity,
    // and infinity minus infinity gives NaN.
    QTest::newRow("huge") << QRectF(1e300, -1e300, 1e300, 1e300) << 0.0f;
    QTest::newRow("angle not a number") << QRectF(100, 100, 50, 50) << std::numeric_limits<float>::quiet_NaN();
}

void TestCanvasViewPointer::hostileRecordsKeepViewFinite()
{
    QFETCH(QRectF, outline);
    QFETCH(float, angle);
    CanvasView view(nullptr, 0);
    plainMat(view);
    ELEMENT_INFO e = element(0, outline);
    // The corners describe a sound square about (125, 125) even where the outline is unusable. The
    // press at that point is expected to select the element in all rows.
    e.topLeft = QPointF(100, 100);
    e.topRight = QPointF(150, 100);
    e.bottomRight = QPointF(150, 150);
    e.bottomLeft = QPointF(100, 150);
    e.angle = angle;
    view.setElementDatas(elementMap({e}));
    const QPoint at = toView(view, QPointF(125, 125));
    drag(view, at, at + QPoint(-300, 40));
    QVERIFY(view.getElementDatas().value(0).isSelected);
    turnQuarter(view, QPointF(125, 125));
    // Ends the turn that turnQuarter() left open, so the release with its correction runs on the
    // bad values too, before the wheel event follows.
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, at);
    QWheelEvent zoom(QPointF(at), view.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &zoom);
    view.grab();
    const QTransform t = view.getTransform();
    // One NaN in the transform would spread to each point mapped with it, so the scale and both
    // offsets are checked after the drag, the turn and the zoom.
    QVERIFY(qIsFinite(t.m11()) && qIsFinite(t.dx()) && qIsFinite(t.dy()));
    // One Ctrl step from 100 must still give 110, which shows that the bad record did not stop the
    // wheel from working.
    QCOMPARE(view.getZoom(), 110);
    QVERIFY(qIsFinite(view.getPlateViewRect().width()));
}

// The .moc file is included after this because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
FERROW_TEST_MAIN(TestCanvasViewPointer)
#include "tst_canvasviewpointer.moc"
