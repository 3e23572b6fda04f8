// The view of the canvas (wheel zoom and scroll, view moves, the clamp that
// keeps the canvas covering the drawing area) and the foreground layer
// (frames and handles, labels, rubber band, rulers).

#include "testmain.h"

#include "editfixtures.h"
#include <QPainter>
#include <QSignalSpy>
#include <cmath>

using namespace editfixtures;

namespace {

// Reaches the members the pointer handlers set.
class ViewDocument : public CSVGDocument
{
public:
    // Writes the band only. Nothing here marks the foreground dirty, so a test that has already
    // drawn the layer must call markForeground() before ReDrawForeground() for the new band to
    // show.
    void setRubberBand(float x, float y, float w, float h) { m_rcRubberBand = CSVGRect(x, y, w, h); }
    CSVGRect rubberBand() const { return m_rcRubberBand; }
    void setMouseState(int state) { m_nMouseState = state; }
    // The text depends on more than the two arguments: the mouse state and the current selection
    // also decide it, so set both before calling.
    QString label(float angle, const QRectF& bound) { return SelectionLabelText(angle, bound); }
    void markForeground() { m_bForegroundDirty = true; }
};

// Sends one OnMouseWheel call per notch, 120 up for positive steps and -120 down for negative
// ones, all at the same position. The return values are OR-ed, so 0 means that no notch reported a
// change. With zero steps nothing is sent and the result is 0.
int wheel(CSVGDocument& doc, int steps, bool ctrl, bool shift, QPoint pos = QPoint(700, 400))
{
    int result = 0;
    for (int i = 0; i < std::abs(steps); ++i)
        result |= doc.OnMouseWheel(pos, ctrl, shift, steps > 0 ? 120 : -120, 0);
    return result;
}

// Maps a view pixel back to canvas coordinates. A new document has scale 1 and its origin at view
// (20, 20), so view (100, 100) gives canvas (80, 80).
QPointF canvasAt(const CSVGDocument& doc, const QPointF& view)
{
    return doc.GetViewTransform().inverted().map(view);
}

// True for an opaque pixel whose red lies in 151..244. The band fill 0xFA has red 250 and is
// rejected, so a tick is told apart from the bare ruler.
bool isRulerInk(const QColor& c)
{
    return c.alpha() == 255 && c.red() < 245 && c.red() > 150;
}

// QRect::right() and bottom() are the last pixels inside the rectangle, hence the <= in both
// loops: a 12 x 12 area checks 144 pixels.
int whitePixelsAround(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255 && c.red() == 255 && c.green() == 255 && c.blue() == 255)
                ++count;
        }
    }
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Each test builds its own document, so none depends on the order, but many
// rely on the starting state: scale 1, view start (20, 20), view size 1468 x 861. Q_OBJECT inside
// a .cpp file is why the .moc file is included at the end.
class TestSvgView : public QObject
{
    Q_OBJECT

private slots:
    void zoomStopsExactlyAtItsLimits_data();
    void zoomStopsExactlyAtItsLimits();
    void zoomKeepsThePointUnderThePointer();
    void zoomingOutOffTheDrawingAreaPutsTheOriginAtTheRulerCorner();
    void ctrlWheelWithoutDeltaStillReportsTheScale();
    void scrollAgainstTheTopEdgeMovesNothing();
    void scrollSteps_data();
    void scrollSteps();
    void scrollDuringARubberBandKeepsItsAnchor();
    void moveViewReportsOnlyTheClampCorrection();
    void resetViewAndNewShapePosition();
    void viewQueries();
    void rulersAreDrawnEvenWithTheRulerSwitchOff();
    void handlesThatTouchAreNotDrawn();
    void thinRubberBandIsNotDrawn();
    void sizeAngleAndPositionLabels();
    void foregroundIsRebuiltOnlyWhenDirty();
    void foregroundKeepsNothingOfWhatWent_data();
    void foregroundKeepsNothingOfWhatWent();
    void emptyViewShrinksLayersToOnePixel();
};

void TestSvgView::zoomStopsExactlyAtItsLimits_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<float>("limit");
    QTest::newRow("in") << 1 << 6.0f;
    QTest::newRow("out") << -1 << 0.3f;
}

void TestSvgView::zoomStopsExactlyAtItsLimits()
{
    QFETCH(int, direction);
    QFETCH(float, limit);
    CSVGDocument doc;
    // The inward row first checks the step factor: ten notches give 1.1^10, about 2.59, still
    // below the limit of 6. The scale passes 6 at the 19th notch, so the 40 that follow are more
    // than enough to reach it.
    if (direction > 0) {
        wheel(doc, 10, true, false);
        QVERIFY(std::abs(doc.GetScale() - std::pow(1.1f, 10)) < 0.01);
    }
    QSignalSpy zoomed(&doc, &CSVGDocument::sig_ZoomScale);
    wheel(doc, 40 * direction, true, false);
    QCOMPARE(doc.GetScale(), limit);
    // Matrix and signal count are taken at the limit, so the comparisons below catch both a
    // drifting origin and a repeated report.
    const CSVGMatrix view = doc.GetViewMatrix();
    const int reports = zoomed.count();
    QCOMPARE(zoomed.last().at(0).toFloat(), limit);
    // At the limit further steps change nothing and report nothing.
    QCOMPARE(wheel(doc, 3 * direction, true, false), 0);
    QCOMPARE(zoomed.count(), reports);
    QCOMPARE(doc.GetViewMatrix().a, view.a);
    QCOMPARE(doc.GetViewMatrix().e, view.e);
}

void TestSvgView::zoomKeepsThePointUnderThePointer()
{
    CSVGDocument doc;
    const QPointF pointer(700, 400);
    const QPointF before = canvasAt(doc, pointer);
    wheel(doc, 3, true, false, pointer.toPoint());
    const QPointF after = canvasAt(doc, pointer);
    // A small distance is allowed because the point goes through three float scalings and a matrix
    // inversion.
    QVERIFY2(QLineF(before, after).length() < 0.01, qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
}

void TestSvgView::zoomingOutOffTheDrawingAreaPutsTheOriginAtTheRulerCorner()
{
    CSVGDocument doc;
    // About a point far outside the drawing area the canvas shrinks away
    // from the view.
    wheel(doc, -20, true, false, QPoint(40000, 40000));
    // Scaling about (40000, 40000) alone would leave the origin at 40000 - 0.3 * 39980 = 28006,
    // far outside the view. The clamp brings it back to (20, 20).
    QCOMPARE(doc.GetScale(), 0.3f);
    QCOMPARE(doc.GetViewStart(), QPoint(20, 20));
    QCOMPARE(doc.GetViewTransform().map(QPointF(0, 0)), QPointF(20, 20));
}

void TestSvgView::ctrlWheelWithoutDeltaStillReportsTheScale()
{
    CSVGDocument doc;
    QSignalSpy zoomed(&doc, &CSVGDocument::sig_ZoomScale);
    // Only the horizontal delta is set. With ctrl held this still emits sig_ZoomScale once,
    // carrying the unchanged scale 1.
    doc.OnMouseWheel(QPoint(100, 100), true, false, 0, 120);
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(zoomed.first().at(0).toFloat(), 1.0f);
}

void TestSvgView::scrollAgainstTheTopEdgeMovesNothing()
{
    CSVGDocument doc;
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    // One notch up would move the canvas down, but the start (20, 20) is already the furthest the
    // clamp allows.
    wheel(doc, 1, false, false);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(doc.GetViewStart(), QPoint(20, 20));
}

void TestSvgView::scrollSteps_data()
{
    QTest::addColumn<int>("deltaY");
    QTest::addColumn<int>("deltaX");
    QTest::addColumn<bool>("shift");
    // The move sig_canvasMove should carry. A null point means that no signal is expected and the
    // view stays put.
    QTest::addColumn<QPoint>("reported");
    QTest::newRow("down") << -120 << 0 << false << QPoint(0, -50);
    QTest::newRow("a small delta is a whole step") << -1 << 0 << false << QPoint(0, -50);
    QTest::newRow("sideways with shift") << -120 << 0 << true << QPoint(-50, 0);
    QTest::newRow("horizontal delta alone") << 0 << -120 << false << QPoint();
}

void TestSvgView::scrollSteps()
{
    QFETCH(int, deltaY);
    QFETCH(int, deltaX);
    QFETCH(bool, shift);
    QFETCH(QPoint, reported);
    CSVGDocument doc;
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    doc.OnMouseWheel(QPoint(300, 300), false, shift, deltaY, deltaX);
    if (reported.isNull()) {
        QCOMPARE(moved.count(), 0);
    } else {
        QCOMPARE(moved.count(), 1);
        QCOMPARE(QPoint(moved.first().at(0).toInt(), moved.first().at(1).toInt()), reported);
    }
    // The view start shifts by the reported amount: the "down" row goes from (20, 20) to (20,
    // -30).
    QCOMPARE(doc.GetViewStart(), QPoint(20, 20) + reported);
}

void TestSvgView::scrollDuringARubberBandKeepsItsAnchor()
{
    ViewDocument doc;
    addSquare(doc, doc.GetSvgRoot(), L"inside", 100, 100, 20);
    addSquare(doc, doc.GetSvgRoot(), L"below", 100, 260, 20);
    // Band pressed at view (100, 100), dragged to (300, 250).
    doc.setRubberBand(100, 100, 200, 150);
    const QPointF anchor = canvasAt(doc, QPointF(100, 100));
    QSignalSpy announced(&doc, &CSVGDocument::sig_addSelectElement);
    // The canvas moves up by 50, so the anchor, canvas (80, 80), goes from view y 100 to 50. The
    // pointer stays at y 250, which makes the band 200 high. Its lower edge is then at canvas 250
    // + 30 = 280, where it was 230 before.
    doc.OnMouseWheel(QPoint(300, 250), false, false, -120, 0);
    const CSVGRect band = doc.rubberBand();
    QCOMPARE(canvasAt(doc, QPointF(band.x, band.y)), anchor);
    QCOMPARE(band.height, 200.0f);
    // The band now reaches canvas y 280 and takes the lower square too.
    QCOMPARE(doc.GetSelectedList().size(), 2);
    // One announcement for each square selected.
    QCOMPARE(announced.count(), 2);
}

void TestSvgView::moveViewReportsOnlyTheClampCorrection()
{
    CSVGDocument doc;
    QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
    doc.MoveView(-300, -200, true);
    QCOMPARE(moved.count(), 0);
    // (20, 20) moved by (-300, -200) needs no correction, so nothing is reported even though the
    // last argument is true.
    QCOMPARE(doc.GetViewStart(), QPoint(-280, -180));
    // x would become -280 + 500 = 220 and is clamped to 20. The signal carries the correction,
    // -200, and not the 500 asked for.
    doc.MoveView(500, 0, true);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(QPoint(moved.first().at(0).toInt(), moved.first().at(1).toInt()), QPoint(-200, 0));
    QCOMPARE(doc.GetViewStart(), QPoint(20, -180));
    // With false as the last argument the clamp still applies, 720 back to 20, but the signal
    // count stays at 1.
    doc.MoveView(0, 900, false);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(doc.GetViewStart(), QPoint(20, 20));
    // Moves holding NaN or infinity leave the view start as it was.
    doc.MoveView(std::nanf(""), 10, true);
    doc.MoveView(10, INFINITY, true);
    QCOMPARE(doc.GetViewStart(), QPoint(20, 20));
}

void TestSvgView::resetViewAndNewShapePosition()
{
    CSVGDocument doc;
    doc.MoveView(-1000, -1000, false);
    // The insert position follows the view: moving the canvas by -1000 at scale 1 adds 1000 to the
    // (301, 294) of the unmoved view.
    QCOMPARE(doc.GetInsertPos(), QPoint(1301, 1294));
    doc.ResetView();
    QCOMPARE(doc.GetViewStart(), QPoint(20, 20));
    doc.UpdateNewShapePos();
    QCOMPARE(doc.GetInsertPos(), QPoint(301, 294));
}

void TestSvgView::viewQueries()
{
    CSVGDocument doc;
    QCOMPARE(doc.GetCanvasRect(), QRect(0, 0, 1468, 861));
    QCOMPARE(doc.GetViewScaleXY(), QPointF(1, 1));
    doc.ZoomTo(QPoint(-20, -20), 2.0f);
    QCOMPARE(doc.GetViewScaleXY(), QPointF(2, 2));
    // 2 * 10 + 20 = 40: the scale has doubled while the origin remains at the ruler corner.
    QCOMPARE(doc.GetViewTransform().map(QPointF(10, 10)), QPointF(40, 40));
}

void TestSvgView::rulersAreDrawnEvenWithTheRulerSwitchOff()
{
    CSVGDocument doc;
    doc.SetShowRuler(false);
    doc.ReDrawForeground();
    const QImage image = doc.GetForegroundImage();
    QCOMPARE(image.size(), QSize(1468, 861));
    // Band fill and the major tick at canvas 10 cm (view 303.5) on both rulers.
    QCOMPARE(image.pixelColor(450, 3), QColor(0xFA, 0xFA, 0xFA));
    // 10 cm is 283.5 canvas units, at 28.35 per cm, and the origin adds 20.
    QVERIFY(isRulerInk(image.pixelColor(303, 5)));
    QVERIFY(isRulerInk(image.pixelColor(5, 303)));
    // The canvas itself stays clear.
    QCOMPARE(image.pixelColor(600, 400).alpha(), 0);
}

void TestSvgView::handlesThatTouchAreNotDrawn()
{
    CSVGDocument doc;
    CSVGElement* big = addSquare(doc, doc.GetSvgRoot(), L"big", 200, 200, 300);
    CSVGElement* tiny = addSquare(doc, doc.GetSvgRoot(), L"tiny", 800, 200, 4);
    doc.AddToSelection(big, Qt::green, true);
    doc.ReDrawForeground();
    // The corner handle of the big frame: a white square on the view.
    QVERIFY(whitePixelsAround(doc.GetForegroundImage(), QRect(214, 214, 12, 12)) > 20);

    doc.ClearSelection();
    doc.AddToSelection(tiny, Qt::green, true);
    doc.ReDrawForeground();
    // Below the label, which sits above the frame.
    QCOMPARE(whitePixelsAround(doc.GetForegroundImage(), QRect(805, 206, 35, 30)), 0);
    // The frame lines are still there.
    int ink = 0;
    // Row 220 is the top edge of the frame. One pixel with any alpha is enough.
    for (int x = 810; x < 830; ++x)
        ink += doc.GetForegroundImage().pixelColor(x, 220).alpha() > 0;
    QVERIFY(ink > 0);
}

void TestSvgView::thinRubberBandIsNotDrawn()
{
    ViewDocument doc;
    // Half a unit wide is too thin to draw, whatever the height. The pixel checked lies on the
    // left edge, halfway down.
    doc.setRubberBand(400, 400, 0.5f, 80);
    doc.ReDrawForeground();
    QCOMPARE(doc.GetForegroundImage().pixelColor(400, 430).alpha(), 0);
    doc.setRubberBand(400, 400, 80, 80);
    doc.markForeground();
    doc.ReDrawForeground();
    const QColor inside = doc.GetForegroundImage().pixelColor(440, 440);
    // The band's fill is translucent, so its middle must be neither clear nor opaque.
    QVERIFY2(inside.alpha() > 80 && inside.alpha() < 120, qPrintable(inside.name(QColor::HexArgb)));
}

void TestSvgView::sizeAngleAndPositionLabels()
{
    ViewDocument doc;
    CSVGElement* line = doc.CreateElement(L"line");
    line->SetAttribute(L"id", L"l", false);
    line->SetAttribute(L"x1", L"100", true);
    line->SetAttribute(L"y1", L"100", true);
    line->SetAttribute(L"x2", L"383.5", true);
    line->SetAttribute(L"y2", L"100", true);
    doc.GetSvgRoot()->AppendChild(line, true, true);
    shapeOf(line)->SetLineKind(2);
    doc.UpdateElementBound(line, false);
    doc.AddToSelection(line, Qt::green, true);

    doc.setMouseState(0);
    // The line is measured from its own end points, not from the box passed in, which would read
    // 10.00*2.00. The fraction of 383.5 is dropped: 383 - 100 = 283, and 283 / 28.35 = 9.98.
    QCOMPARE(doc.label(0, QRectF(0, 0, 283.5, 56.7)), QString("9.98*0.00cut_Cm"));
    doc.setMouseState(3);
    QCOMPARE(doc.label(45, QRectF()), QString("45.00%1").arg(QChar(0x00B0)));
    doc.setMouseState(4);
    QVERIFY(doc.label(0, QRectF()).isEmpty());

    // Any other selection shows the box it is given, and the top-left
    // corner of its outlines while it moves.
    CSVGElement* square = addSquare(doc, doc.GetSvgRoot(), L"s", 100.9f, 100, 10);
    doc.ClearSelection();
    doc.AddToSelection(square, Qt::green, true);
    doc.setMouseState(2);
    QCOMPARE(doc.label(0, QRectF(0, 0, 283.5, 56.7)), QString("10.00*2.00cut_Cm"));
    doc.setMouseState(1);
    // The position drops fractions as well: 100.9 counts as 100, and 100 / 28.35 = 3.53. Kept
    // whole, x would read 3.56.
    QCOMPARE(doc.label(0, QRectF()), QString("x=3.53 y=3.53"));
}

void TestSvgView::foregroundIsRebuiltOnlyWhenDirty()
{
    ViewDocument doc;
    doc.ReDrawForeground();
    // QImage::cacheKey() changes when the image is modified, so an equal key shows that the second
    // call did not repaint the layer.
    const qint64 first = doc.GetForegroundImage().cacheKey();
    doc.ReDrawForeground();
    QCOMPARE(doc.GetForegroundImage().cacheKey(), first);
    // Setting the ruler switch marks the layer dirty, which makes the next call rebuild it.
    doc.SetShowRuler(true);
    doc.ReDrawForeground();
    QVERIFY(doc.GetForegroundImage().cacheKey() != first);
}

void TestSvgView::foregroundKeepsNothingOfWhatWent_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QPoint>("inside"); // a pixel of it on the view
    QTest::newRow("selection handles") << true << QPoint(220, 220);
    QTest::newRow("rubber band") << false << QPoint(440, 440);
}

void TestSvgView::foregroundKeepsNothingOfWhatWent()
{
    QFETCH(bool, selection);
    QFETCH(QPoint, inside);
    ViewDocument doc;
    CSVGElement* big = addSquare(doc, doc.GetSvgRoot(), L"big", 200, 200, 300);
    // The view as a paint event gets it.
    const auto view = [&doc] {
        QImage image(1468, 861, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        doc.Draw(&painter);
        return image;
    };
    // The opaque pixels of the foreground the view shows, and those it does not.
    const auto shown = [&doc](const QImage& image) {
        const QImage top = doc.GetForegroundImage();
        QPair<int, int> counts;
        for (int y = 0; y < top.height(); ++y) {
            for (int x = 0; x < top.width(); ++x) {
                if (qAlpha(top.pixel(x, y)) == 255)
                    ++(top.pixel(x, y) == image.pixel(x, y) ? counts.first : counts.second);
            }
        }
        return counts;
    };
    doc.ReDrawForeground();
    // A deep copy, kept as the baseline while the document's own layer is redrawn.
    const QImage bare = doc.GetForegroundImage().copy();
    const QImage bareView = view();
    // The rulers' pixels on both bands.
    QVERIFY(shown(bareView).first > (1468 + 861) * 15);
    QCOMPARE(shown(bareView).second, 0);

    if (selection)
        doc.AddToSelection(big, Qt::green, true);
    else
        doc.setRubberBand(400, 400, 80, 80);
    doc.markForeground();
    doc.ReDrawForeground();
    QVERIFY(doc.GetForegroundImage().pixelColor(inside).alpha() > 0);
    // Checks the composed view as well as the layer, so a change that reaches only the layer image
    // fails here.
    QVERIFY(view().pixelColor(inside) != bareView.pixelColor(inside));
    QCOMPARE(shown(view()).second, 0);

    if (selection)
        doc.ClearSelection();
    else
        doc.setRubberBand(0, 0, 0, 0);
    doc.markForeground();
    doc.ReDrawForeground();
    // Whole images are compared, so a single pixel left over from the handles or the band fails
    // the test.
    QCOMPARE(doc.GetForegroundImage(), bare);
    QCOMPARE(view(), bareView);
}

void TestSvgView::emptyViewShrinksLayersToOnePixel()
{
    CSVGDocument doc;
    doc.SetViewRect(0, 0);
    doc.ReDrawForeground();
    // the layers of an empty view shrink to one pixel
    QVERIFY(doc.GetForegroundImage().width() <= 1 && doc.GetForegroundImage().height() <= 1);
    QImage target(10, 10, QImage::Format_ARGB32);
    QPainter painter(&target);
    // The target is not examined. The call is here to show that Draw() copes with an empty view.
    doc.Draw(&painter);
}

FERROW_TEST_MAIN(TestSvgView)
#include "tst_svgview.moc"
