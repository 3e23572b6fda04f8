/*
 * Moves and zooms one matrix, m_viewMatrix, which maps canvas points to view points, and answers
 * questions about it. A wheel turn, a requested move or a jump to an element changes the matrix
 * first, and ClampViewTo then pulls it back so that no bare strip shows beside the canvas. Where a
 * scroll is reported, that correction is counted in. The dirty flags, the layer image cache and
 * the insert position depend on the matrix, so the wheel and MoveView bring them up to date after
 * it has settled.
 */
#include "svgdocument.h"

// The view of the canvas: wheel zoom and scroll, view moves, the clamp that
// keeps the canvas square covering the drawing area, and view queries.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <QPainterPath>
#include <cmath>

namespace {

constexpr float kCanvasSide = 14175.0f;
constexpr double kMinScale = 0.3;
constexpr double kMaxScale = 6.0;
constexpr float kZoomOut = 0.9f;
constexpr float kZoomIn = 1.1f;
constexpr float kScrollStep = 50.0f;
constexpr qreal kRulerBand = 20.0;
// The toolbar's shapes go under this view point, offset a little.
constexpr qreal kNewShapeViewPoint = 311.85;
constexpr int kNewShapeOffsetX = 10;
constexpr int kNewShapeOffsetY = 3;

// Scales the view by factor about a view point.
void scaleAbout(CSVGMatrix& view, const QPoint& pos, float factor)
{
    // The three steps act on view coordinates, so pos itself stays put: with 0.9, a point 100
    // pixels to the right of pos ends 90 pixels to the right of it.
    view.Translate(float(-pos.x()), float(-pos.y()));
    view.Scale(factor, factor);
    view.Translate(float(pos.x()), float(pos.y()));
}

} // namespace

// Maps the canvas square into the view, finds the part of area it leaves bare and shifts the
// matrix until a canvas corner or edge meets that of the area. Returns the shift made, in view
// units, or a null point if area was covered already, so a caller can add it to its own move.
QPointF CSVGDocument::ClampViewTo(const QRectF& area)
{
    const QRectF canvas =
        g_svgUtil.MatrixToQTransform(m_viewMatrix).mapRect(QRectF(0, 0, kCanvasSide, kCanvasSide));
    QPainterPath areaPath;
    areaPath.addRect(area);
    QPainterPath canvasPath;
    canvasPath.addRect(canvas);
    const QPainterPath uncovered = areaPath.subtracted(canvasPath);
    if (uncovered.isEmpty())
        return QPointF();
    const QRectF b = uncovered.boundingRect();
    QPointF shift;
    // Corners are tried before edges because a gap on two sides needs a shift on both axes. With
    // the area starting at (20, 20) and the canvas at (50, 70), the shift is (-30, -50). If only
    // the top is bare, with the canvas top at 70, the edge case gives (0, -50).
    if (b.contains(canvas.topLeft()))
        shift = area.topLeft() - canvas.topLeft();
    else if (b.contains(canvas.topRight()))
        shift = area.topRight() - canvas.topRight();
    else if (b.contains(canvas.bottomRight()))
        shift = area.bottomRight() - canvas.bottomRight();
    else if (b.contains(canvas.bottomLeft()))
        shift = area.bottomLeft() - canvas.bottomLeft();
    else if (canvas.top() > b.top())
        shift = QPointF(0, area.top() - canvas.top());
    else if (b.right() > canvas.right())
        shift = QPointF(area.right() - canvas.right(), 0);
    else if (b.bottom() > canvas.bottom())
        shift = QPointF(0, area.bottom() - canvas.bottom());
    else if (canvas.left() > b.left())
        shift = QPointF(area.left() - canvas.left(), 0);
    m_viewMatrix.Translate(float(shift.x()), float(shift.y()));
    return shift;
}

int CSVGDocument::OnMouseWheel(QPoint pos, bool ctrl, bool shift, int deltaY, int)
{
    const QRectF area(kRulerBand, kRulerBand, m_nViewWidth - kRulerBand, m_nViewHeight - kRulerBand);
    if (ctrl) {
        if (deltaY < 0) {
            // The exact comparison works because the limit branches below store the constant
            // itself in m_dScale, not the rounded matrix entry.
            if (m_dScale == kMinScale)
                return 0;
            scaleAbout(m_viewMatrix, pos, kZoomOut);
        } else if (deltaY > 0) {
            if (m_dScale == kMaxScale)
                return 0;
            scaleAbout(m_viewMatrix, pos, kZoomIn);
        }
        // Entry a is the scale as long as the matrix holds only shifts and an even scale. A step
        // from 5.8 gives 6.38, so the view is scaled once more by 6 / 6.38 about the same point.
        const double s = m_viewMatrix.a;
        if (s > kMaxScale) {
            m_dScale = kMaxScale;
            scaleAbout(m_viewMatrix, pos, float(kMaxScale / s));
        } else if (s < kMinScale) {
            m_dScale = kMinScale;
            scaleAbout(m_viewMatrix, pos, float(kMinScale / s));
        } else {
            m_dScale = s;
        }
        const QRectF canvas =
            g_svgUtil.MatrixToQTransform(m_viewMatrix).mapRect(QRectF(0, 0, kCanvasSide, kCanvasSide));
        // With no overlap at all there is no useful edge to pull back, so the canvas corner goes
        // straight to the corner of the area.
        if (!area.intersects(canvas)) {
            const QPointF back = area.topLeft() - canvas.topLeft();
            m_viewMatrix.Translate(float(back.x()), float(back.y()));
        } else {
            ClampViewTo(area);
        }
        emit sig_ZoomScale(float(m_dScale));
        m_bBackgroundDirty = true;
        m_bForegroundDirty = true;
        m_bElementsDirty = true;
        ClearLayerImageCache();
        UpdateNewShapePos();
        return 0;
    }

    QPointF step;
    if (deltaY != 0) {
        const float sign = deltaY > 0 ? 1.0f : -1.0f;
        step = shift ? QPointF(sign * kScrollStep, 0) : QPointF(0, sign * kScrollStep);
        m_viewMatrix.Translate(float(step.x()), float(step.y()));
        // From here step is the net move: a scroll of 50 that the clamp takes back by 30 counts as
        // 20 for the signal and the rubber band.
        step += ClampViewTo(area);
    }
    const int hMove = int(step.x());
    const int vMove = int(step.y());
    if (hMove != 0 || vMove != 0)
        emit sig_canvasMove(hMove, vMove);
    // A plain scroll keeps the tile images: they only move on the view.
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;

    // A rubber band in progress keeps its anchor on the same canvas point.
    if (std::fabs(m_rcRubberBand.width) >= 1 && std::fabs(m_rcRubberBand.height) >= 1) {
        // Position and size change by opposite amounts, so the far end stays where it is on the
        // view: x 100 and width 200 become 150 and 150 after a step of 50, and both end at 300.
        if (step.x() != 0) {
            m_rcRubberBand.x += float(step.x());
            m_rcRubberBand.width -= float(step.x());
        } else {
            m_rcRubberBand.y += float(step.y());
            m_rcRubberBand.height -= float(step.y());
        }
        SelectByRubberBand();
    }
    UpdateNewShapePos();
    return 0;
}

void CSVGDocument::MoveView(float dx, float dy, bool notify)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    const float startX = m_viewMatrix.e;
    const float startY = m_viewMatrix.f;
    m_viewMatrix.Translate(dx, dy);
    const QPointF correction =
        ClampViewTo(QRectF(kRulerBand, kRulerBand, m_nViewWidth - kRulerBand, m_nViewHeight - kRulerBand));
    // Only the correction is reported, not dx and dy, which the caller knows already.
    const int hMove = int(correction.x());
    const int vMove = int(correction.y());
    if (notify && (hMove != 0 || vMove != 0))
        emit sig_canvasMove(hMove, vMove);
    UpdateNewShapePos();
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    // Tile pictures are drawn at whole pixels of the view: after a move by
    // whole pixels each one still shows its part of the canvas.
    const auto whole = [](float shift) { return std::fabs(shift - std::round(shift)) < 1e-3f; };
    // Measured from the start values, so the clamp's part counts too: a move of 10.4 corrected by
    // -0.4 keeps the pictures.
    if (!whole(m_viewMatrix.e - startX) || !whole(m_viewMatrix.f - startY))
        ClearLayerImageCache();
}

QPoint CSVGDocument::GetViewStart() const
{
    const QTransform t = GetViewTransform();
    return QPoint(int(t.dx()), int(t.dy()));
}

QTransform CSVGDocument::GetViewTransform() const
{
    return g_svgUtil.MatrixToQTransform(m_viewMatrix);
}

void CSVGDocument::UpdateNewShapePos()
{
    // Only the top left corner of the mapped box is used. At scale 2 with no shift, 311.85 maps to
    // 155.925, which gives the insert position (165, 158).
    const QRectF mapped = GetViewTransform().inverted().mapRect(
        QRectF(kNewShapeViewPoint, kNewShapeViewPoint, m_nViewWidth, m_nViewHeight));
    m_ptInsertPos = QPoint(int(mapped.left()) + kNewShapeOffsetX, int(mapped.top()) + kNewShapeOffsetY);
}

QPoint CSVGDocument::MapFromView(const QPoint& point) const
{
    CSVGMatrix inverse = m_viewMatrix;
    inverse.Invert();
    const CSVGPoint mapped = CSVGPoint(float(point.x()), float(point.y())).Transform(inverse);
    return QPoint(int(mapped.x), int(mapped.y));
}

// Centres the element if its rotated box lies wholly outside the view, then clamps. The moves are
// added to hMove and vMove, so the caller must set both beforehand. No dirty flag is set and no
// signal is sent here.
void CSVGDocument::BringIntoView(CSVGElement* element, int& hMove, int& vMove)
{
    CSVGElementShape* shape = svgedit::asShape(element);
    if (!shape)
        return;
    const QRectF view(kRulerBand, kRulerBand, m_nViewWidth, m_nViewHeight);
    const QRectF r = GetViewTransform().mapRect(shape->GetRotatedBoundRect());
    // A box without finite numbers would leave the view matrix unusable.
    if (view.intersects(r) || !std::isfinite(r.center().x()) || !std::isfinite(r.center().y()))
        return;
    const QPointF d = view.center() - r.center();
    m_viewMatrix.Translate(float(d.x()), float(d.y()));
    hMove = int(hMove + d.x());
    vMove = int(vMove + d.y());
    const QPointF correction = ClampViewTo(view);
    hMove = int(hMove + correction.x());
    vMove = int(vMove + correction.y());
}
