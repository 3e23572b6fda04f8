// Canvas gestures driven through the document's pointer handlers with view
// points: cursor codes, picking, the rubber band, moves and Alt-drag copies,
// handle resizing, the canvas check on release, rotation and size commands,
// and the drawing tools.

#include "testmain.h"

#include "drawncanvas.h"
#include "editfixtures.h"
#include "svgeditutil.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include <QSignalSpy>
#include <QTransform>
#include <cmath>

using namespace editfixtures;


namespace {

// Reaches the members the handlers leave behind.
class GestureDocument : public CSVGDocument
{
public:
    // The band is kept in view pixels, not canvas units, so the tests compare it with view(...)
    // points.
    CSVGRect rubberBand() const { return m_rcRubberBand; }
    // Goes false when a drag is refused as well as on release, so a test can tell an ended drag
    // from one that merely stood still.
    bool leftDown() const { return m_bLButtonDown; }
    // Puts a handle hit in place without any press, so a resize test can name the handle by its
    // code and needs no selection frame on the canvas.
    void grab(CSVGElement* element, int code) { m_handleHit = HandleHit(CSVGPoint(), code, -1, element, Qt::green); }
    // One resize step from the previous to the current canvas point (view
    // scale 1, offset 20).
    bool resizeStep(QPointF from, QPointF to)
    {
        // The two mouse members hold view pixels while ResizeByHandle takes a canvas point, so the
        // same target is given in both systems. Canvas (230, 120) becomes view (250, 140).
        m_ptLastMouse = QPoint(int(from.x()) + 20, int(from.y()) + 20);
        m_ptMove = QPoint(int(to.x()) + 20, int(to.y()) + 20);
        return ResizeByHandle(CSVGPoint(float(to.x()), float(to.y())), false);
    }
};

// Turns a canvas point into the view point the pointer handlers expect, for a fresh document at
// scale 1 with its origin at view (20, 20). Canvas (100, 100) is view (120, 120). Fractions are
// cut off, and the result no longer holds once a test has scrolled or panned.
QPoint view(qreal x, qreal y)
{
    return QPoint(int(x) + 20, int(y) + 20);
}

// Keeps the order of the selection list, so comparing the result checks the order of selection as
// well as its members.
QStringList selectedIds(const CSVGDocument& doc)
{
    QStringList ids;
    for (CSVGElement* element : doc.GetSelectedList())
        ids << q(element->GetId());
    return ids;
}

// The element must be a shape that shapeOf can resolve. The box is in canvas units and is what the
// tests read to see where a gesture left a shape.
QRectF boxOf(CSVGElement* element)
{
    return shapeOf(element)->GetBoundRect();
}

// The tolerance is absolute, in the units of the values compared, and a difference equal to it
// still passes. A NaN on either side fails.
bool near(qreal a, qreal b, qreal tolerance = 0.05)
{
    return std::fabs(a - b) <= tolerance;
}

// Tests compare this count to show that a whole gesture makes one step, or that selecting and
// refused commands make none.
int undoCount(const CSVGDocument& doc)
{
    return doc.GetUndoManager()->count();
}

// A press, the given moves and a release with the left button.
void drag(CSVGDocument& doc, QPoint from, const QVector<QPoint>& moves, bool alt = false)
{
    // The Alt state goes with the press and with each move, but the release takes only a point and
    // the Ctrl state. The release lands on the last move's point, so it adds no distance of its
    // own; with no moves it is a plain click.
    doc.OnLButtonDown(from, false, alt, false);
    for (const QPoint& to : moves)
        doc.OnMouseMove(to, false, alt, false);
    doc.OnLButtonUp(moves.isEmpty() ? from : moves.last(), false);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first, and
// calls a slot once for each row of the _data slot that shares its name. The test slots build
// their own documents, so none relies on what another left behind.
class TestSvgGestures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pressCursorPerHandle_data();
    void pressCursorPerHandle();
    void hoverCursors();
    void plainAndCtrlPresses();
    void pressOnHiddenElementActsAsEmptyCanvas();
    void rubberBandSelectsVisibleTouchedShapesInTreeOrder();
    void wheelDuringRubberBandKeepsItsAnchor();
    void moveDragIsOneUndoStep();
    void dragOfManyShapesMovesTheirTiles_data();
    void dragOfManyShapesMovesTheirTiles();
    void dragPaintsAndPicksShapesWhereTheyAre_data();
    void dragPaintsAndPicksShapesWhereTheyAre();
    void releasePullsSelectionBackIntoCanvas_data();
    void releasePullsSelectionBackIntoCanvas();
    void altDragMakesOneCopy();
    void cornerDragPastAnchorIsRefused();
    void sizeLockGivesEqualFactors_data();
    void sizeLockGivesEqualFactors();
    void circleTopHandleKeepsBottomEdge();
    void boxHandlesPastOppositeEdgeAreRefused_data();
    void boxHandlesPastOppositeEdgeAreRefused();
    void rotationHandleTurnsAsOneStep();
    void rotateToAngleTurnsByDifference();
    void negativeAnglesWrapOnce_data();
    void negativeAnglesWrapOnce();
    void releaseNeverTurnsALineBack();
    void zoomSizeGivesEachShapeTheSize();
    void applyCutTypeStyleFillsOnlyWhatIsMissing();
    void rectangleTool();
    void textToolPlacesAndOpensEdit();
    void otherToolsDoNothing();
    void middleButtonPans();
};

// Signal spies and queued signals have to copy their arguments, which Qt can do only for types
// registered under the name used in the signal. This must run before the first test that spies on
// a document.
void TestSvgGestures::initTestCase()
{
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

// Rows pair a press point with the cursor code it must return: 13 and 12 for the two diagonals, 11
// for top and bottom, 10 for the sides, 9 for the rotation ring 15 units outside a corner, 6 for
// an element and 0 for none of these.
void TestSvgGestures::pressCursorPerHandle_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cursor");
    // The selected square spans canvas (100, 100) to (200, 200).
    QTest::newRow("top-left") << view(100, 100) << 13;
    QTest::newRow("bottom-right") << view(200, 200) << 13;
    QTest::newRow("top-right") << view(200, 100) << 12;
    QTest::newRow("bottom-left") << view(100, 200) << 12;
    QTest::newRow("top") << view(150, 100) << 11;
    QTest::newRow("bottom") << view(150, 200) << 11;
    QTest::newRow("left") << view(100, 150) << 10;
    QTest::newRow("right") << view(200, 150) << 10;
    QTest::newRow("ring top-left") << view(85, 85) << 9;
    QTest::newRow("ring bottom-right") << view(215, 215) << 9;
    // A press inside the square that is already selected gives 0, while hovering at the same place
    // gives 6 (see hoverCursors).
    QTest::newRow("inside the selection") << view(150, 150) << 0;
    // Canvas (420, 120) lies in the second square, which spans (400, 100) to (450, 150) and is not
    // selected.
    QTest::newRow("other element") << view(420, 120) << 6;
    QTest::newRow("empty canvas") << view(700, 700) << 0;
}

void TestSvgGestures::pressCursorPerHandle()
{
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    GestureDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    addSquare(doc, doc.GetSvgRoot(), L"b", 400, 100, 50);
    doc.SetSizeLock(false);
    doc.AddToSelection(a, Qt::green, true);
    // The lock is switched off again after selecting, because a document that has only had an
    // element selected behaves as locked, as hoverCursors shows. With it on, the rows for the four
    // side bars would not get 10 or 11.
    doc.SetSizeLock(false);
    QCOMPARE(doc.OnLButtonDown(at, false, false, false), cursor);
    // Codes from 9 up belong to handles of the selection frame, and grabbing one must leave the
    // selection as it was. For 6 and 0 the press may change the selection, so it is not checked
    // here.
    if (cursor >= 9)
        QCOMPARE(selectedIds(doc), QStringList({"a"}));
}

// The moves come without a press, so they only report which cursor suits the place. SetSizeLock is
// not called, which leaves the lock as selecting the square set it.
void TestSvgGestures::hoverCursors()
{
    GestureDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    doc.AddToSelection(a, Qt::green, true);
    QCOMPARE(doc.OnMouseMove(view(150, 150), false, false, false), 6);
    QCOMPARE(doc.OnMouseMove(view(100, 100), false, false, false), 13);
    QCOMPARE(doc.OnMouseMove(view(200, 100), false, false, false), 12);
    QCOMPARE(doc.OnMouseMove(view(215, 215), false, false, false), 9);
    // With the size lock on, the side bars are not offered.
    QCOMPARE(doc.OnMouseMove(view(150, 100), false, false, false), 6);
    QCOMPARE(doc.OnMouseMove(view(700, 700), false, false, false), 0);
}

// A press selects at once and the release that follows adds nothing: one signal is counted after
// the first click. Ctrl extends the list in the order of the clicks, which gives a, then b.
void TestSvgGestures::plainAndCtrlPresses()
{
    GestureDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 50);
    addSquare(doc, root, L"b", 300, 100, 50);
    QSignalSpy added(&doc, &CSVGDocument::sig_addSelectElement);
    QCOMPARE(doc.OnLButtonDown(view(120, 120), false, false, false), 6);
    doc.OnLButtonUp(view(120, 120), false);
    QCOMPARE(selectedIds(doc), QStringList({"a"}));
    QCOMPARE(added.count(), 1);
    // Ctrl adds the other one; a plain press on it alone then keeps only it.
    QCOMPARE(doc.OnLButtonDown(view(320, 120), true, false, false), 6);
    doc.OnLButtonUp(view(320, 120), true);
    QCOMPARE(selectedIds(doc), QStringList({"a", "b"}));
    // Canvas (700, 700) lies on neither square, so this press clears the selection. None of the
    // clicks reaches the undo stack, since choosing elements is not an edit.
    doc.OnLButtonDown(view(700, 700), false, false, false);
    doc.OnLButtonUp(view(700, 700), false);
    QVERIFY(doc.GetSelectedList().isEmpty());
    QCOMPARE(undoCount(doc), 0);
}

// Picking must pass over an element whose visibility is hidden, though it still has a box at that
// place. The press then acts as one on bare canvas: it clears the selection and starts a rubber
// band.
void TestSvgGestures::pressOnHiddenElementActsAsEmptyCanvas()
{
    GestureDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 100, 100, 50);
    CSVGElement* hidden = addSquare(doc, root, L"h", 300, 100, 50);
    hidden->SetAttribute(L"visibility", L"hidden", true);
    doc.AddToSelection(a, Qt::green, true);
    QCOMPARE(doc.OnLButtonDown(view(320, 120), false, false, false), 0);
    QVERIFY(doc.GetSelectedList().isEmpty());
    // The band starts at the pressed view point with no width, so it exists before the first move.
    QCOMPARE(doc.rubberBand().x, float(view(320, 120).x()));
    QCOMPARE(doc.rubberBand().width, 0.0f);
    // A band over both finds only the visible one.
    doc.OnMouseMove(view(50, 50), false, false, false);
    // The pointer went up and left, from (320, 120) to (50, 50), so the band has to work when
    // dragged backwards too. It covers x 50 to 320 and y 50 to 120, which meets both squares.
    QCOMPARE(selectedIds(doc), QStringList({"a"}));
    doc.OnLButtonUp(view(50, 50), false);
    // The release empties the band but leaves what it selected.
    QCOMPARE(doc.rubberBand().width, 0.0f);
}

// The band runs from (90, 90) to (210, 130). Square a reaches down to y 150 and b right to x 250,
// so neither is enclosed and touching must be enough. Square c at (600, 600) is the control that
// must stay out.
void TestSvgGestures::rubberBandSelectsVisibleTouchedShapesInTreeOrder()
{
    GestureDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 50);
    addSquare(doc, root, L"b", 200, 100, 50);
    addSquare(doc, root, L"c", 600, 600, 50);
    doc.RenumberElements();
    QSignalSpy added(&doc, &CSVGDocument::sig_addSelectElement);
    doc.OnLButtonDown(view(90, 90), false, false, false);
    // The band only touches b.
    doc.OnMouseMove(view(210, 130), false, false, false);
    QCOMPARE(selectedIds(doc), QStringList({"a", "b"}));
    // One signal per shape taken in. The release below must not build the selection again in
    // another order or drop it.
    QCOMPARE(added.count(), 2);
    doc.OnLButtonUp(view(210, 130), false);
    QCOMPARE(selectedIds(doc), QStringList({"a", "b"}));
    QCOMPARE(undoCount(doc), 0);
}

// At first the band ends at canvas y 130 and misses b, which spans y 160 to 170. The scroll alone
// must bring b in, with no mouse move in between, so the wheel handler has to update both the band
// and the selection.
void TestSvgGestures::wheelDuringRubberBandKeepsItsAnchor()
{
    GestureDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 50);
    addSquare(doc, root, L"b", 100, 160, 10);
    doc.RenumberElements();
    doc.OnLButtonDown(view(90, 90), false, false, false);
    doc.OnMouseMove(view(130, 130), false, false, false);
    QCOMPARE(selectedIds(doc), QStringList({"a"}));
    // Scrolling down by 50 pixels: the band's anchor stays on canvas
    // (90, 90) while its other corner now lies on canvas (130, 180).
    doc.OnMouseWheel(view(130, 130), false, false, -120, 0);
    // The anchor was pressed at view y 110. After scrolling by 50 the same canvas point is at view
    // y 60, and since the band is kept in view pixels its y must follow.
    QCOMPARE(doc.rubberBand().y, float(view(90, 90).y() - 50));
    QCOMPARE(selectedIds(doc), QStringList({"a", "b"}));
    doc.OnLButtonUp(view(130, 130), false);
    QCOMPARE(doc.rubberBand().height, 0.0f);
}

// Moves add up from one pointer position to the next: (10, 5) and then (20, 15) make (30, 20),
// which takes the square from (100, 100) to (130, 120).
void TestSvgGestures::moveDragIsOneUndoStep()
{
    GestureDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 50);
    QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
    QCOMPARE(doc.OnLButtonDown(view(120, 120), false, false, false), 6);
    QCOMPARE(doc.OnMouseMove(view(130, 125), false, false, false), 6);
    // The kind is 1 while a move is under way and returns to 0 at the release, which closes the
    // step.
    QCOMPARE(doc.GetTransformKind(), 1);
    doc.OnMouseMove(view(150, 140), false, false, false);
    doc.OnLButtonUp(view(150, 140), false);
    QCOMPARE(boxOf(a), QRectF(130, 120, 50, 50));
    QCOMPARE(doc.GetTransformKind(), 0);
    // Two mouse moves still make one undo step and one update signal, so a single undo has to
    // return to the place before the press.
    QCOMPARE(undoCount(doc), 1);
    QCOMPARE(updated.count(), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(boxOf(a), QRectF(100, 100, 50, 50));
}

// Rows give the number of squares in the design and how many of them, counted from the first, are
// dragged.
void TestSvgGestures::dragOfManyShapesMovesTheirTiles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    // Tree by tree, and the design in one walk (most of its top level).
    QTest::newRow("a few") << 45 << 45;
    QTest::newRow("many") << 100 << 100;
    QTest::newRow("many among more") << 300 << 100;
}

// Every dragged shape is found at its new place, and none at its old one;
// shapes left alone stay where they were.
void TestSvgGestures::dragOfManyShapesMovesTheirTiles()
{
    QFETCH(int, count);
    QFETCH(int, selected);
    GestureDocument doc;
    QVector<CSVGElement*> squares;
    // Squares of 20 units stand 20 to a row at a spacing of 40, which leaves gaps of 20. Square
    // 21, for example, spans (140, 140) to (160, 160).
    for (int i = 0; i < count; ++i) {
        squares << addSquare(doc, doc.GetSvgRoot(), QStringLiteral("s%1").arg(i).toStdWString(), 100 + (i % 20) * 40,
                             100 + (i / 20) * 40, 20);
    }
    // Starts from an empty selection, so exactly the first squares counted by the row are dragged.
    doc.ClearSelection();
    for (int i = 0; i < selected; ++i)
        doc.AddToSelection(squares[i], Qt::green, false);
    // Pressed inside a square away from the selection frame's handles.
    drag(doc, view(150, 150), {view(155, 155), view(165, 162)});
    for (int i = 0; i < count; ++i) {
        const QRectF was(100 + (i % 20) * 40, 100 + (i / 20) * 40, 20, 20);
        // The drag starts at the centre of square 21, which is selected in each row, and ends at
        // (165, 162): an offset of (15, 12). Squares past the selected count must not move at all.
        const QPointF offset = i < selected ? QPointF(15, 12) : QPointF();
        QCOMPARE(boxOf(squares[i]), was.translated(offset));
        const QPoint inside = (was.center() + offset).toPoint();
        QCOMPARE(doc.PickElementAt(inside.x(), inside.y()), squares[i]);
        // One unit inside the old top-left corner is no longer inside the moved square, as 15 and
        // 12 are both more than 1. Square 0 now starts at (115, 112), so a hit at (101, 101) would
        // come from a stale entry.
        if (i < selected)
            QVERIFY(doc.PickElementAt(int(was.x()) + 1, int(was.y()) + 1) != squares[i]);
    }
}

void TestSvgGestures::dragPaintsAndPicksShapesWhereTheyAre_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QVector<QPoint>>("moves");
    QTest::addColumn<bool>("keys");
    // Builds a path of equal steps. Six steps of (1, 1) take the square spanning x 260 to 280 to x
    // 266 to 286, across the tile edge at 284.
    const auto repeated = [](QPoint move, int times) { return QVector<QPoint>(times, move); };
    // Squares end 4 units before the tile edges at 284 and 568: pixel steps
    // keep most in their tiles and take some across an edge.
    QTest::newRow("a few, pixel steps") << 45 << 45 << repeated(QPoint(1, 1), 6) << false;
    QTest::newRow("many, pixel steps") << 100 << 100 << repeated(QPoint(1, 1), 6) << false;
    QTest::newRow("many, pixel steps back") << 100 << 100 << repeated(QPoint(-1, -1), 3) << false;
    QTest::newRow("many among more, pixel steps") << 300 << 100 << repeated(QPoint(1, 0), 6) << false;
    // Four steps of (37, 23) add up to (148, 92), so each step is longer than a square and no
    // square overlaps its previous place.
    QTest::newRow("many, long steps") << 100 << 100 << repeated(QPoint(37, 23), 4) << false;
    // The arrow keys' moves, which keep the tiles' images between steps.
    QTest::newRow("a few, arrow keys") << 45 << 45 << repeated(QPoint(1, 1), 6) << true;
    QTest::newRow("many among more, arrow keys") << 300 << 100 << repeated(QPoint(0, 1), 6) << true;
    // The steps go down 20 and back up 15, for a total of (0, 5). Ending off the start matters,
    // because the test demands that the final picture differ from the first.
    QTest::newRow("a few, arrow keys there and back")
        << 45 << 45 << QVector<QPoint>{{0, 10}, {0, 10}, {0, -15}} << true;
}

// Painted before and after each step of a drag, the canvas then shows what
// a design drawn afresh in fresh tiles shows; every square is picked where
// it lies, the moved ones nowhere else; undo and redo paint the pictures
// from before and after the drag.
void TestSvgGestures::dragPaintsAndPicksShapesWhereTheyAre()
{
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(QVector<QPoint>, moves);
    QFETCH(bool, keys);
    // The full offset of the drag. It is needed before the first step, because picksEach uses it
    // to find the place a square will move to or has left.
    QPoint total;
    for (const QPoint& move : moves)
        total += move;
    GestureDocument doc;
    doc.SetViewRect(900, 700);
    QVector<CSVGElement*> squares;
    // Where square i lies before the drag: 20 to a row, 40 units apart. Places after it are worked
    // out by shifting this box, never read back from the document.
    const auto placeOf = [](int i) { return QRectF(100 + (i % 20) * 40, 100 + (i / 20) * 40, 20, 20); };
    for (int i = 0; i < count; ++i) {
        const QRectF place = placeOf(i);
        const QString fill = QStringLiteral("#%1").arg(0x203040 + i * 0x010305, 6, 16, QLatin1Char('0'));
        squares << addSquare(doc, doc.GetSvgRoot(), QStringLiteral("s%1").arg(i).toStdWString(), float(place.x()),
                             float(place.y()), 20, fill.toStdWString());
    }
    // The pictures are drawn without the selection's frame.
    doc.ClearSelection();
    // Taken before anything is selected, and compared later with the canvas after undo, when the
    // selection has been cleared again.
    const QImage before = drawnCanvas(doc);
    for (int i = 0; i < selected; ++i)
        doc.AddToSelection(squares[i], Qt::green, false);
    // Each square is picked all over where it lies (a point near each
    // corner, so in each tile it meets); the moved ones, after the drag,
    // not where they lay.
    const auto picksEach = [&](QPointF offset, bool afterDrag) {
        for (int i = 0; i < count; ++i) {
            const QRectF was = placeOf(i);
            const QRectF is = i < selected ? was.translated(offset) : was;
            if (boxOf(squares[i]) != is)
                return QStringLiteral("square %1 lies at another place").arg(i);
            // Drawing the box in by 1 unit keeps the four points off the edges, where a hit could
            // go either way. A box from 100 to 120 is tried at 101 and 119.
            const QRectF within = is.adjusted(1, 1, -1, -1);
            for (const QPointF& inside :
                 {within.topLeft(), within.topRight(), within.bottomLeft(), within.bottomRight()}) {
                if (doc.PickElementAt(int(inside.x()), int(inside.y())) != squares[i])
                    return QStringLiteral("square %1 is not picked where it lies").arg(i);
            }
            // A point of the other place that this one leaves out.
            const QRectF lay = afterDrag ? was : was.translated(total);
            const QPointF away = afterDrag ? total : -total;
            // Takes the side of the other place that lies farthest from the present one. After a
            // drag by (6, 6), a square that was at 100 to 120 is now at 106 to 126 and is tried at
            // 101. After undo, the place at 106 to 126 is tried at 125. An axis with no movement
            // uses the centre.
            const QPoint left(int(away.x() > 0 ? lay.left() + 1 : away.x() < 0 ? lay.right() - 1 : lay.center().x()),
                              int(away.y() > 0 ? lay.top() + 1 : away.y() < 0 ? lay.bottom() - 1 : lay.center().y()));
            // Left out in the middle of a drag, since the point is chosen against the full offset
            // and a partly moved square may still cover it. Another square may rightly be found
            // there, so only a hit on the same square counts.
            if (i < selected && (afterDrag || offset.isNull()) && doc.PickElementAt(left.x(), left.y()) == squares[i])
                return QStringLiteral("square %1 is picked where it lay").arg(i);
        }
        return QString();
    };
    // Canvas (150, 150) is the centre of square 21, selected in each row, so the press starts a
    // move and not a rubber band. In the arrow key rows the point only keeps count of the
    // distance.
    QPoint at = view(150, 150);
    if (!keys)
        doc.OnLButtonDown(at, false, false, false);
    for (const QPoint& move : moves) {
        at += move;
        if (keys)
            doc.MoveSelectionBy(move.x(), move.y());
        else
            doc.OnMouseMove(at, false, false, false);
        // The picture is thrown away. Painting here fills the tiles between steps, so the next
        // step has to correct tiles that already hold the squares.
        drawnCanvas(doc);
        QCOMPARE(picksEach(at - view(150, 150), false), QString());
    }
    // Arrow key moves have no button release to end them, so FinishTransform must close the
    // command. In both ways all the steps become one undo step.
    if (keys)
        doc.FinishTransform();
    else
        doc.OnLButtonUp(at, false);
    QCOMPARE(undoCount(doc), 1);
    doc.ClearSelection();
    const QImage dragged = drawnCanvas(doc);
    // Without this check the comparisons after undo and redo could pass on a canvas that never
    // changed.
    QVERIFY(dragged != before);
    QCOMPARE(picksEach(total, true), QString());
    doc.GetUndoManager()->undo();
    QVERIFY(drawnCanvas(doc) == before);
    QCOMPARE(picksEach(QPointF(), false), QString());
    doc.GetUndoManager()->redo();
    QVERIFY(drawnCanvas(doc) == dragged);
    QCOMPARE(picksEach(total, true), QString());
    // Dropping the tiles and refreshing from the root forces a full redraw. Pixels left behind by
    // the stepwise updates would show up here as a difference.
    doc.ClearTiles();
    doc.RefreshElementTree(doc.GetSvgRoot());
    QVERIFY(drawnCanvas(doc) == dragged);
}

// The square starts at (30, 100) with side 50. Moving it by (-100, -130) would put it at (-70,
// -30), so the release brings it back to (0, 0). At the far side it must end at 14175, which puts
// its corner at 14125. A box that stays inside is not touched.
void TestSvgGestures::releasePullsSelectionBackIntoCanvas_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("past the top-left corner") << QPoint(-100, -130) << QRectF(0, 0, 50, 50);
    QTest::newRow("past the left edge") << QPoint(-100, 0) << QRectF(0, 100, 50, 50);
    QTest::newRow("past the bottom-right corner")
        << QPoint(14200, 14200) << QRectF(14175 - 50, 14175 - 50, 50, 50);
    QTest::newRow("inside") << QPoint(30, 30) << QRectF(60, 130, 50, 50);
}

// The correction belongs to the same command as the drag: the count is 1, and one undo goes back
// to (30, 100), not to the place outside the canvas.
void TestSvgGestures::releasePullsSelectionBackIntoCanvas()
{
    QFETCH(QPoint, by);
    QFETCH(QRectF, box);
    GestureDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 30, 100, 50);
    const QPoint from = view(40, 110);
    // Two moves, the first half way. Both are measured from the press point, so the second ends at
    // the full distance and does not add to the first.
    drag(doc, from, {from + by / 2, from + by});
    QCOMPARE(boxOf(a), box);
    QCOMPARE(undoCount(doc), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(boxOf(a), QRectF(30, 100, 50, 50));
}

// The first move makes the copy and the later ones carry it along, so three moves must still give
// only one new child. The original keeps its place and the selection passes to the copy.
void TestSvgGestures::altDragMakesOneCopy()
{
    GestureDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addSquare(doc, root, L"a", 100, 100, 50);
    doc.AddToSelection(a, Qt::green, true);
    drag(doc, view(120, 120), {view(125, 120), view(135, 120), view(145, 130)}, true);
    QCOMPARE(root->GetChildCount(), 2);
    CSVGElement* copy = root->GetChild(1);
    QVERIFY(copy != a);
    QVERIFY(!copy->GetId().empty());
    QVERIFY(copy->GetId() != a->GetId());
    QCOMPARE(boxOf(a), QRectF(100, 100, 50, 50));
    // The copy lands 20 down and right and follows the later steps.
    QCOMPARE(boxOf(copy), QRectF(100 + 20 + 20, 100 + 20 + 10, 50, 50));
    QCOMPARE(doc.GetSelectedList(), QList<CSVGElement*>({copy}));
    // Making the copy and moving it form one step, so a single undo removes it.
    doc.GetUndoManager()->undo();
    QCOMPARE(root->GetChildCount(), 1);

    // A text copy holds the same text once.
    GestureDocument texts;
    CSVGElement* element = texts.CreateElement(L"text");
    element->SetAttribute(L"id", L"t", false);
    element->SetAttribute(L"font-family", L"DejaVu Sans", true);
    element->SetAttribute(L"font-size", L"24pt", true);
    element->SetAttribute(L"transform", L"matrix(1,0,0,1,100,700)", true);
    element->SetText(L"ab", true);
    texts.GetSvgRoot()->AppendChild(element, true, true);
    auto* text = dynamic_cast<CSVGElementText*>(element);
    // The text's transforms are brought up to date before its bounds are computed, because the box
    // read below aims the press and is the base for checking the copy.
    text->UpdateLayoutTransform(true);
    text->UpdateTextTransform(true);
    texts.UpdateElementBound(text, true);
    texts.RefreshElement(text);
    texts.AddToSelection(text, Qt::green, true);
    const QRectF textBox = boxOf(text);
    const QPoint inside = view(textBox.center().x(), textBox.center().y());
    // A single move only makes the copy, so its box must lie 20 down and right of the original,
    // without the 5 units of this move.
    drag(texts, inside, {inside + QPoint(5, 0)}, true);
    QCOMPARE(texts.GetSvgRoot()->GetChildCount(), 2);
    CSVGElement* textCopy = texts.GetSvgRoot()->GetChild(1);
    QCOMPARE(textCopy->GetText(), std::wstring(L"ab"));
    // One child means the copy's content was not added twice, once by cloning and once by setting
    // the text.
    QCOMPARE(textCopy->GetChildCount(), 1);
    const QRectF copyBox = boxOf(textCopy);
    QVERIFY(near(copyBox.x(), textBox.x() + 20, 0.5) && near(copyBox.y(), textBox.y() + 20, 0.5));
    QVERIFY(near(copyBox.width(), textBox.width(), 0.5));

    // With two selected an Alt drag does nothing.
    GestureDocument two;
    CSVGElement* x = addSquare(two, two.GetSvgRoot(), L"x", 100, 100, 50);
    CSVGElement* y = addSquare(two, two.GetSvgRoot(), L"y", 200, 100, 50);
    two.AddToSelection(x, Qt::green, true);
    two.AddToSelection(y, Qt::green, true);
    // The child count stays at the two squares made above, and x stays put: the Alt press does not
    // fall back to an ordinary move.
    drag(two, view(120, 120), {view(140, 140)}, true);
    QCOMPARE(two.GetSvgRoot()->GetChildCount(), 2);
    QCOMPARE(boxOf(x), QRectF(100, 100, 50, 50));
}

// Dragging the top-left handle scales about the bottom-right corner (200, 200). At (150, 150) the
// side is halved to 50; at (260, 260) the square would turn inside out, so that step is refused
// and the last accepted size stays.
void TestSvgGestures::cornerDragPastAnchorIsRefused()
{
    GestureDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    doc.AddToSelection(a, Qt::green, true);
    QCOMPARE(doc.OnLButtonDown(view(100, 100), false, false, false), 13);
    QCOMPARE(doc.OnMouseMove(view(150, 150), false, false, false), 13);
    QCOMPARE(boxOf(a), QRectF(150, 150, 50, 50));
    // Past the bottom-right anchor: refused, the drag ends.
    QCOMPARE(doc.OnMouseMove(view(260, 260), false, false, false), 0);
    // The refusal itself lets go of the button, before any release arrives. That is why the move
    // to (600, 600) has nothing to drag.
    QVERIFY(!doc.leftDown());
    QCOMPARE(boxOf(a), QRectF(150, 150, 50, 50));
    // The next move only hovers.
    doc.OnMouseMove(view(600, 600), false, false, false);
    QCOMPARE(boxOf(a), QRectF(150, 150, 50, 50));
    doc.OnLButtonUp(view(600, 600), false);
    // The step accepted before the refusal is still closed as one command, and undo gives back the
    // full side of 100.
    QCOMPARE(undoCount(doc), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(boxOf(a), QRectF(100, 100, 100, 100));
}

void TestSvgGestures::sizeLockGivesEqualFactors_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("height");
    // Bottom-right from canvas (200, 200) to (250, 220), anchor (100, 100).
    const qreal ratio = std::hypot(150.0, 120.0) / std::hypot(100.0, 100.0);
    QTest::newRow("locked") << true << 100 * ratio << 100 * ratio;
    QTest::newRow("free") << false << 150.0 << 120.0;
}

void TestSvgGestures::sizeLockGivesEqualFactors()
{
    QFETCH(bool, locked);
    QFETCH(qreal, width);
    QFETCH(qreal, height);
    GestureDocument doc;
    CSVGElement* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    doc.AddToSelection(a, Qt::green, true);
    // Set after selecting, so that the row's value is the one in force at the press.
    doc.SetSizeLock(locked);
    QCOMPARE(doc.OnLButtonDown(view(200, 200), false, false, false), 13);
    doc.OnMouseMove(view(250, 220), false, false, false);
    doc.OnLButtonUp(view(250, 220), false);
    const QRectF box = boxOf(a);
    QVERIFY2(near(box.width(), width) && near(box.height(), height),
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    // The corner opposite the handle is the anchor and must not move, locked or not.
    QCOMPARE(box.topLeft(), QPointF(100, 100));
}

// The circle spans y 150 to 250. With the bottom edge held at 250 and the pointer at 120 the
// diameter is 130, so r is 65 and cy is 250 - 65 = 185. The sideways movement of 30 is ignored and
// cx stays 200. Kind 2 marks a resize.
void TestSvgGestures::circleTopHandleKeepsBottomEdge()
{
    GestureDocument doc;
    CSVGElement* circle = doc.CreateElement(L"circle");
    circle->SetAttribute(L"id", L"c", false);
    circle->SetAttribute(L"cx", L"200", true);
    circle->SetAttribute(L"cy", L"200", true);
    circle->SetAttribute(L"r", L"50", true);
    doc.GetSvgRoot()->AppendChild(circle, true, true);
    doc.grab(circle, 10001);
    // Pointer 130 above the bottom edge, off to the side.
    QVERIFY(doc.resizeStep(QPointF(200, 150), QPointF(230, 120)));
    QCOMPARE(q(circle->GetAttribute(L"cx")), QString("200"));
    QCOMPARE(q(circle->GetAttribute(L"cy")), QString("185"));
    QCOMPARE(q(circle->GetAttribute(L"r")), QString("65"));
    QCOMPARE(doc.GetTransformKind(), 2);
}

// The codes used are 10000 for the top-left handle, 10001 for the top, 10003 for the right, 10005
// for the bottom and 10007 for the left. A row is refused when its target crosses the edge or
// corner opposite the handle.
void TestSvgGestures::boxHandlesPastOppositeEdgeAreRefused_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("accepted");
    // Each box spans (100, 100) to (200, 150).
    QTest::newRow("rect left past right") << "rect" << 10007 << QPointF(250, 120) << false;
    QTest::newRow("rect top-left inside") << "rect" << 10000 << QPointF(120, 110) << true;
    QTest::newRow("ellipse bottom past top") << "ellipse" << 10005 << QPointF(150, 90) << false;
    QTest::newRow("ellipse right inside") << "ellipse" << 10003 << QPointF(260, 120) << true;
    // The circle has r 25 about (125, 125), so it spans 100 to 150 on both axes and x 90 is past
    // its left edge.
    QTest::newRow("circle right past left") << "circle" << 10003 << QPointF(90, 125) << false;
}

void TestSvgGestures::boxHandlesPastOppositeEdgeAreRefused()
{
    QFETCH(QString, tag);
    QFETCH(int, code);
    QFETCH(QPointF, to);
    QFETCH(bool, accepted);
    GestureDocument doc;
    CSVGElement* element = doc.CreateElement(tag.toStdWString());
    element->SetAttribute(L"id", L"e", false);
    if (tag == "rect") {
        // Only the first entry spells out the pair type. The list's element type is deduced from
        // it, and the other braces convert to it.
        for (const auto& [name, value] : {std::pair<const wchar_t*, const wchar_t*>{L"x", L"100"},
                                          {L"y", L"100"}, {L"width", L"100"}, {L"height", L"50"}})
            element->SetAttribute(name, value, true);
    } else if (tag == "ellipse") {
        for (const auto& [name, value] : {std::pair<const wchar_t*, const wchar_t*>{L"cx", L"150"},
                                          {L"cy", L"125"}, {L"rx", L"50"}, {L"ry", L"25"}})
            element->SetAttribute(name, value, true);
    } else {
        for (const auto& [name, value] : {std::pair<const wchar_t*, const wchar_t*>{L"cx", L"125"},
                                          {L"cy", L"125"}, {L"r", L"25"}})
            element->SetAttribute(name, value, true);
    }
    doc.GetSvgRoot()->AppendChild(element, true, true);
    const QStringList before = snapshot(doc);
    doc.grab(element, code);
    QCOMPARE(doc.resizeStep(QPointF(150, 125), to), accepted);
    // Checks both directions: an accepted step must change the document, and a refused one must
    // leave no trace in it.
    QCOMPARE(snapshot(doc) == before, !accepted);
}

// Only the direction of the pointer from the centre counts, not its distance. It goes from 45
// degrees below the horizontal to the horizontal itself, a turn of -45, which is stored as 315.
// Kind 3 marks a rotation.
void TestSvgGestures::rotationHandleTurnsAsOneStep()
{
    GestureDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    doc.AddToSelection(a, Qt::green, true);
    QCOMPARE(doc.OnLButtonDown(view(215, 215), false, false, false), 9);
    // From below-right of the centre (150, 150) to right of it: the pointer
    // turned 45 degrees against the clock on screen, and so does the square.
    QCOMPARE(doc.OnMouseMove(view(214, 150), false, false, false), 9);
    QCOMPARE(doc.GetTransformKind(), 3);
    doc.OnLButtonUp(view(214, 150), false);
    const float angle = shapeOf(a)->GetRotateAngle();
    QVERIFY2(near(angle, 315, 0.01), qPrintable(QString::number(angle)));
    // The outline's first point began at the corner (100, 100). Comparing it with that corner
    // turned about (150, 150) shows that the geometry turned, not just the stored angle.
    const QPointF corner = a->GetPainterPath().elementAt(0);
    const QPointF expected = svgedit::rotationAbout(QPointF(150, 150), 315).map(QPointF(100, 100));
    QVERIFY(near(corner.x(), expected.x(), 0.01) && near(corner.y(), expected.y(), 0.01));
    QCOMPARE(undoCount(doc), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(shapeOf(a)->GetRotateAngle(), 0.0f);
}

// With true as the second argument the angle is a target, not an amount to add: 45 and then 30
// ends at 30, not 75. The shape, its angle attribute and the selection group must all agree on it.
void TestSvgGestures::rotateToAngleTurnsByDifference()
{
    GestureDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    doc.AddToSelection(a, Qt::green, true);
    const QPainterPath original = a->GetPainterPath();
    doc.Rotate(45, true);
    QCOMPARE(a->GetRotateAngle(), 45.0f);
    const QPainterPath at45 = a->GetPainterPath();
    doc.Rotate(30, true);
    QCOMPARE(a->GetRotateAngle(), 30.0f);
    QCOMPARE(shapeOf(doc.GetSelectionGroup())->GetRotateAngle(), 30.0f);
    QCOMPARE(q(a->GetAttribute(L"angle")), QString("30"));
    // The second command turned the outline by -15 degrees about the centre.
    const QPointF turned = svgedit::rotationAbout(QPointF(150, 150), -15).map(at45.elementAt(0));
    const QPointF now = a->GetPainterPath().elementAt(0);
    QVERIFY(near(turned.x(), now.x(), 0.01) && near(turned.y(), now.y(), 0.01));
    // Each command is its own step, so the first undo returns to 45 degrees and the second to the
    // untouched outline.
    QCOMPARE(undoCount(doc), 2);
    doc.GetUndoManager()->undo();
    QCOMPARE(a->GetRotateAngle(), 45.0f);
    doc.GetUndoManager()->undo();
    QCOMPARE(a->GetPainterPath(), original);
}

// Stored angles lie from 0 up to, but not including, 360. For example, -730 + 3 * 360 = 350, and
// -360 becomes 0. A NaN is stored as 0, so it cannot spread into the geometry.
void TestSvgGestures::negativeAnglesWrapOnce_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("stored");
    QTest::newRow("-10") << -10.0f << 350.0f;
    QTest::newRow("370") << 370.0f << 10.0f;
    QTest::newRow("-360") << -360.0f << 0.0f;
    QTest::newRow("-730") << -730.0f << 350.0f;
    QTest::newRow("nan") << float(NAN) << 0.0f;
}

void TestSvgGestures::negativeAnglesWrapOnce()
{
    QFETCH(float, angle);
    QFETCH(float, stored);
    // The same value is checked twice: from the static function directly, and then as the angle a
    // shape at 0 degrees has after the Rotate command.
    QCOMPARE(CSVGDocument::NormalizeAngle(angle), stored);
    GestureDocument doc;
    CSVGElementShape* a = addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 100);
    doc.AddToSelection(a, Qt::green, true);
    doc.Rotate(angle, false);
    QCOMPARE(a->GetRotateAngle(), stored);
    // For the NaN row only the number is checked, as nothing is required of the attribute's text.
    if (std::isfinite(angle))
        QCOMPARE(q(a->GetAttribute(L"angle")), QString::number(double(stored)));
}

// The line runs from (100, 100) to (300, 100). Turned by 90 degrees about its middle it stands at
// x 200 from y 0 to 200, so the press at (200, 150) hits it. A click without movement must change
// neither its angle nor the undo count, even though the canvas check runs on release.
void TestSvgGestures::releaseNeverTurnsALineBack()
{
    GestureDocument doc;
    CSVGElement* line = doc.CreateElement(L"line");
    line->SetAttribute(L"id", L"l", false);
    line->SetAttribute(L"x1", L"100", true);
    line->SetAttribute(L"y1", L"100", true);
    line->SetAttribute(L"x2", L"300", true);
    line->SetAttribute(L"y2", L"100", true);
    line->SetAttribute(L"stroke", L"#000000", true);
    doc.GetSvgRoot()->AppendChild(line, true, true);
    shapeOf(line)->SetLineKind(2);
    // The bounds are updated after the line kind is set and before the refresh, so that the
    // selection and the press below work with the line as finished.
    doc.UpdateElementBound(line, true);
    doc.RefreshElement(line);
    doc.AddToSelection(line, Qt::green, true);
    doc.Rotate(90, false);
    QCOMPARE(shapeOf(line)->GetRotateAngle(), 90.0f);
    QCOMPARE(undoCount(doc), 1);
    // A press and release on it (a zero-width box inside the canvas).
    doc.OnLButtonDown(view(200, 150), false, false, false);
    doc.OnLButtonUp(view(200, 150), false);
    QCOMPARE(shapeOf(line)->GetRotateAngle(), 90.0f);
    QCOMPARE(undoCount(doc), 1);
    doc.GetUndoManager()->undo();
    QCOMPARE(shapeOf(line)->GetRotateAngle(), 0.0f);
    QCOMPARE(q(line->GetAttribute(L"y2")), QString("100"));
}

// The size applies to each shape, not to the selection as a whole: a grows from 40 x 20 by 2.5 on
// both axes, while b goes from 80 x 60 by 1.25 and about 0.83. Both changes share one undo step.
void TestSvgGestures::zoomSizeGivesEachShapeTheSize()
{
    GestureDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    CSVGElement* a = addRect(doc, root, L"a", 100, 100, 40, 20);
    CSVGElement* b = addRect(doc, root, L"b", 300, 100, 80, 60);
    doc.AddToSelection(a, Qt::green, true);
    doc.AddToSelection(b, Qt::green, true);
    doc.ZoomSize(100, 50, false);
    QCOMPARE(undoCount(doc), 1);
    for (CSVGElement* element : {a, b}) {
        CSVGMatrix m;
        m.Parse(element->GetAttribute(L"transform"));
        const QRectF own(element->GetAttributeNumber(L"x"), element->GetAttributeNumber(L"y"),
                         element->GetAttributeNumber(L"width"), element->GetAttributeNumber(L"height"));
        // The resulting size is the element's own rectangle mapped through its transform, as the
        // attributes alone do not show the scaling. Each shape must also keep its own centre.
        const QRectF sized = g_svgUtil.MatrixToQTransform(m).mapRect(own);
        QVERIFY2(near(sized.width(), 100) && near(sized.height(), 50),
                 qPrintable(QStringLiteral("%1 x %2").arg(sized.width()).arg(sized.height())));
        QVERIFY(near(sized.center().x(), own.center().x()) && near(sized.center().y(), own.center().y()));
    }
    // The finish call only closes an open command.
    doc.ZoomSize(120, 60, true);
    QCOMPARE(undoCount(doc), 1);
    // Sizes that are not positive are refused.
    const QStringList before = snapshot(doc);
    doc.ZoomSize(0, -5, false);
    // A huge width is refused as a whole, so the valid height of 50 is not applied by itself
    // either.
    doc.ZoomSize(2000000000, 50, false);
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(undoCount(doc), 1);
}

// The group's fill and stroke serve as defaults: the bare path takes both, while the path with its
// own green fill keeps it. The call without a group must leave the path as it is.
void TestSvgGestures::applyCutTypeStyleFillsOnlyWhatIsMissing()
{
    GestureDocument doc;
    CSVGElement* merge = addGroup(doc, doc.GetSvgRoot(), L"m", L"merge");
    merge->SetAttribute(L"fill", L"#ff0000", true);
    merge->SetAttribute(L"stroke", L"#0000ff", true);
    CSVGElement* bare = doc.CreateElement(L"path");
    CSVGElement* own = doc.CreateElement(L"path");
    own->SetAttribute(L"fill", L"#00ff00", true);
    doc.ApplyCutTypeStyle(nullptr, merge, bare);
    doc.ApplyCutTypeStyle(nullptr, merge, own);
    doc.ApplyCutTypeStyle(nullptr, nullptr, own);
    QCOMPARE(q(bare->GetAttribute(L"fill")), QString("#ff0000"));
    QCOMPARE(q(bare->GetAttribute(L"stroke")), QString("#0000ff"));
    QCOMPARE(q(own->GetAttribute(L"fill")), QString("#00ff00"));
    // The two paths were never appended to the document's tree, so the test still owns them and
    // has to delete them.
    CSVGElement::DeleteDetachedTree(bare);
    CSVGElement::DeleteDetachedTree(own);
}

// Tool 9 places a 100 x 50 rectangle at (100, 100) at once, without a drag, and its rotation
// centre is the middle of that box. Each call is its own undo step, gives a fresh id and leaves
// only the newest shape selected.
void TestSvgGestures::rectangleTool()
{
    GestureDocument doc;
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    doc.CreateShapeByTool(9, {}, {}, false);
    doc.CreateShapeByTool(9, {}, {}, false);
    CSVGElement* root = doc.GetSvgRoot();
    QCOMPARE(root->GetChildCount(), 2);
    CSVGElement* first = root->GetChild(0);
    CSVGElement* second = root->GetChild(1);
    QVERIFY(first->GetId() != second->GetId());
    QVERIFY(q(first->GetId()).startsWith("path"));
    QCOMPARE(boxOf(first), QRectF(100, 100, 100, 50));
    QCOMPARE(shapeOf(first)->GetRotateCenter(), QPointF(150, 125));
    QCOMPARE(q(first->GetAttribute(L"rect-width")), QString("100"));
    QCOMPARE(q(first->GetAttribute(L"ctype")), QString("_ct_jc"));
    QCOMPARE(doc.GetSelectedList(), QList<CSVGElement*>({second}));
    // Unlike the text tool, this one does not report the new element through sig_addElement. The
    // mouse mode is 0 afterwards.
    QCOMPARE(added.count(), 0);
    QCOMPARE(doc.GetMouseMode(), 0);
    QCOMPARE(undoCount(doc), 2);
    doc.GetUndoManager()->undo();
    QCOMPARE(root->GetChildCount(), 1);
}

void TestSvgGestures::textToolPlacesAndOpensEdit()
{
    GestureDocument doc;
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    QSignalSpy selected(&doc, &CSVGDocument::sig_addSelectElement);
    // Read before the tool runs, because each text placed moves the insert position on by (20,
    // 20).
    const QPoint place = doc.GetInsertPos();
    doc.CreateShapeByTool(12, {}, {}, true);
    CSVGElement* root = doc.GetSvgRoot();
    QCOMPARE(root->GetChildCount(), 1);
    CSVGElement* text = root->GetChild(0);
    QCOMPARE(text->GetType(), short(SVG_ELEM_TEXT));
    // Looked up through the document's own translation context, so the test holds whatever
    // translation is loaded.
    const std::wstring content = CSVGDocument::tr("cut_Text").toStdWString();
    QCOMPARE(text->GetText(), content);
    QCOMPARE(text->GetAttribute(L"textContent"), content);
    QCOMPARE(added.count(), 1);
    QCOMPARE(doc.GetInsertPos(), place + QPoint(20, 20));
    // The caret stands behind the last character, ready for typing.
    QCOMPARE(doc.GetCaretIndex(), int(content.size()));
    // Editing must not have begun when the call returns. It starts from the event loop, which
    // QTRY_VERIFY keeps running while it waits; the same wait serves the selection signal.
    QVERIFY(!text->IsEditing());
    QTRY_VERIFY(text->IsEditing());
    QTRY_VERIFY(selected.count() >= 1);
    QCOMPARE(doc.GetSelectedList(), QList<CSVGElement*>({text}));
    QCOMPARE(undoCount(doc), 1);

    // A second text goes 20 further; without enterEdit there is no caret.
    doc.CreateShapeByTool(12, {}, {}, false);
    QCOMPARE(root->GetChildCount(), 2);
    QCOMPARE(doc.GetCaretIndex(), -1);
    QCOMPARE(doc.GetInsertPos(), place + QPoint(40, 40));
}

// Numbers on either side of the two working tools, as well as -1 and 1000, must be turned down
// before anything is made: no element, no signal and no undo step, even when editing is asked for.
void TestSvgGestures::otherToolsDoNothing()
{
    GestureDocument doc;
    QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
    for (int tool : {0, 2, 11, 17, -1, 1000})
        doc.CreateShapeByTool(tool, {}, {}, true);
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 0);
    QCOMPARE(added.count(), 0);
    QCOMPARE(undoCount(doc), 0);
}

// Dragging with the middle button from (400, 300) to (370, 260) shifts the view by (-30, -40). The
// offset goes from (20, 20) to (-10, -20), and the signal carries the same distance. The release
// at the last point sends nothing more, and panning is not an edit to undo.
void TestSvgGestures::middleButtonPans()
{
    GestureDocument doc;
    doc.SetViewRect(800, 600);
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    doc.OnMouseMove(QPoint(400, 300), false, false, false);
    doc.OnMButtonDown(400, 300);
    doc.OnMouseMove(QPoint(370, 260), false, false, false);
    doc.OnMButtonUp(370, 260);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).toInt(), -30);
    QCOMPARE(moved.first().at(1).toInt(), -40);
    QCOMPARE(doc.GetViewOffset(), QPointF(-10, -20));
    QCOMPARE(undoCount(doc), 0);
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header; without it the class's meta-object would be undefined at link time.
FERROW_TEST_MAIN(TestSvgGestures)
#include "tst_svggestures.moc"
