// The mat view's pointer and wheel: selecting, dragging and turning an
// element inside the work area, panning, zooming and the panel's actions.
#include "canvasview.h"

#include "makerecordutil.h"
#include "makeunits.h"
#include "optbutton.h"
#include "shadowlabel.h"
#include <QLineF>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtMath>

using MakeUnits::round2;

namespace {
// Limits and step of m_zoom; wheelEvent stops at both ends.
constexpr int kMaxZoom = 600;
constexpr int kMinZoom = 30;
constexpr int kZoomStep = 10;
constexpr int kWheelScroll = 50;
// A plain-mat correction rounded to hundredths may leave an element this far
// past the work area's edge; it still counts as inside.
constexpr double kRoundingSlack = 0.0051;
// Card corrections are not rounded, so just floating-point noise has to be allowed for.
constexpr double kExactSlack = 1e-6;

// The shift that moves b back inside w; an element wider than w gets both
// the left and the right correction.
QPointF boundsCorrection(const QRectF& w, const QRectF& b)
{
    // With w from 0 to 100 and b from -10 to 120, dx is 10 - 20 = -10. The result, -20 to 110,
    // still sticks out, and liesInside then reports that it does not fit.
    double dx = 0.0;
    double dy = 0.0;
    if (w.x() > b.x())
        dx += w.x() - b.x();
    if (w.y() > b.y())
        dy += w.y() - b.y();
    if (b.right() > w.right())
        dx += w.right() - b.right();
    if (b.bottom() > w.bottom())
        dy += w.bottom() - b.bottom();
    return QPointF(dx, dy);
}

// The same in single precision, rounded to hundredths (plain mats).
QPointF roundedCorrection(const QRectF& w, const QRectF& b)
{
    // Comparing as float ignores differences too small for single precision, so an element flush
    // with the edge is not nudged on every step.
    float dx = 0.0f;
    float dy = 0.0f;
    if (float(w.x()) > float(b.x()))
        dx += float(w.x()) - float(b.x());
    if (float(w.y()) > float(b.y()))
        dy += float(w.y()) - float(b.y());
    if (float(b.right()) > float(w.right()))
        dx += float(w.right()) - float(b.right());
    if (float(b.bottom()) > float(w.bottom()))
        dy += float(w.bottom()) - float(b.bottom());
    if (dx == 0.0f && dy == 0.0f)
        return QPointF();
    // A correction below half a hundredth becomes 0, and callers then leave the element in place.
    // This rounding is what kRoundingSlack makes up for.
    return QPointF(round2(dx), round2(dy));
}

// The slack widens w on all four sides.
bool liesInside(const QRectF& w, const QRectF& c, double slack)
{
    return w.x() - slack <= c.x() && w.y() - slack <= c.y() && c.right() <= w.right() + slack
        && c.bottom() <= w.bottom() + slack;
}

// Built from the stored corners, so the clickable area turns with the element; the first point is
// repeated to close it.
QPolygonF hitArea(const ELEMENT_INFO& e)
{
    return QPolygonF({e.topLeft, e.topRight, e.bottomRight, e.bottomLeft, e.topLeft});
}
}

// Finds the first selected element in key order and hands out a copy, so callers must insert it
// again to keep their changes. On false, key and element are untouched.
bool CanvasView::selectedElement(int& key, ELEMENT_INFO& element) const
{
    for (auto it = m_elementMap.cbegin(); it != m_elementMap.cend(); ++it) {
        if (it.value().isSelected) {
            key = it.key();
            element = it.value();
            return true;
        }
    }
    return false;
}

void CanvasView::showPanelBeside(const ELEMENT_INFO& element)
{
    placePanel(element);
    m_pShadowLabel->show();
}

// The shift is multiplied on the right and thus acts after the zoom, in view pixels. It flags the
// cached image as stale but does not call update(); callers do that.
void CanvasView::panView(const QTransform& shift)
{
    m_transform = m_transform * shift;
    m_plateViewRect = shift.mapRect(m_plateViewRect);
    clampView();
    updateCardPixmap();
    m_bRedrawCanvas = true;
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->localPos();
    // Every press starts the next move step from here, so a pan does not jump.
    m_lastPos = p;
    if (event->button() == Qt::LeftButton) {
        int hit = 0;
        bool found = false;
        // Searches from the highest key down, so the element painted on top wins where several
        // overlap.
        for (auto it = m_elementMap.constEnd(); it != m_elementMap.constBegin();) {
            --it;
            // The corners are mapped into the view because p is in widget pixels.
            if (it.value().isVisible && m_transform.map(hitArea(it.value())).containsPoint(p, Qt::WindingFill)) {
                hit = it.key();
                found = true;
                break;
            }
        }
        // Selects the hit element and clears the rest; a press beside all elements clears the
        // whole selection.
        for (auto it = m_elementMap.begin(); it != m_elementMap.end(); ++it)
            it.value().isSelected = found && it.key() == hit;
        if (found) {
            m_currentElement = m_elementMap.value(hit);
            // Drag modes used here: 0 is none, 1 moves the element, and 3, set by slot_rotate,
            // turns it.
            m_dragMode = 1;
            showPanelBeside(m_currentElement);
        } else {
            m_dragMode = 0;
            m_pShadowLabel->hide();
        }
        emit sig_updateElementData(m_elementMap);
    } else if (event->button() == Qt::RightButton) {
        m_dragMode = 0;
    } else if (event->button() == Qt::MiddleButton) {
        m_panStartPos = p;
        m_dragMode = 0;
    }
    update();
    QWidget::mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->localPos();
    m_cursorPos = p;
    // Outside paper mode this decides whether paintEvent shows the work-area frame.
    m_bHover = m_transform.mapRect(m_matRect).contains(m_cursorPos);
    if (event->buttons() & Qt::LeftButton) {
        if (m_dragMode == 3) {
            turnSelected();
        } else if (m_dragMode == 1) {
            // Both ends of the step are converted to mat units, so the element stays under the
            // pointer at any zoom: at scale 2, a move of 10 pixels shifts it by 5 units.
            const QTransform inverse = m_transform.inverted();
            m_bHover = true;
            dragSelected(inverse.map(m_lastPos), inverse.map(p), p);
        }
    } else if (event->buttons() & Qt::MiddleButton) {
        const QPointF d = p - m_lastPos;
        panView(QTransform::fromTranslate(d.x(), d.y()));
    }
    // Updated last, because dragging, turning and panning all measure their step from the previous
    // position.
    m_lastPos = p;
    update();
    QWidget::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && rect().contains(p.toPoint()))
        event->accept();
}

// Turns the selected element by the angle the pointer has swept around its centre since the last
// event.
void CanvasView::turnSelected()
{
    setCursor(QCursor(MakeUnits::picture(":/images/Make_icon/rotate_clicked.png"), 24, 24));
    m_pShadowLabel->hide();
    int key = 0;
    ELEMENT_INFO e;
    if (!selectedElement(key, e))
        return;
    const QPointF c = m_transform.map(e.center);
    // angleTo() counts counter-clockwise, while a positive turn runs clockwise on screen, hence
    // the cursor line comes first. With the last point right of the centre and the cursor below
    // it, the result is 90, a clockwise quarter turn.
    const float delta = float(QLineF(c, m_cursorPos).angleTo(QLineF(c, m_lastPos)));
    transformElement(e, turnAbout(e.center, delta));
    // Keeps the angle from 0 up to 360. 350 + 20 becomes 10, and a turn back by 10 arrives as 350,
    // so 5 becomes 355.
    float angle = std::fmod(e.angle + delta, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    e.angle = angle;
    m_elementMap.insert(key, e);
    m_currentElement = e;
    m_bElementsChanged = true;
}

// Moves by one step and corrects at once, so the element stops at the work area's edge. from and
// to are in mat units; at is in view pixels.
void CanvasView::dragSelected(const QPointF& from, const QPointF& to, const QPointF& at)
{
    int key = 0;
    ELEMENT_INFO e;
    if (!selectedElement(key, e))
        return;
    const QPointF step = to - from;
    transformElement(e, QTransform::fromTranslate(step.x(), step.y()));
    if (isCardKind()) {
        // Card mats keep the correction unrounded; pictures move with their outlines.
        e.center += step;
        const QPointF d = boundsCorrection(m_workRect, e.path.boundingRect());
        if (!d.isNull()) {
            transformElement(e, QTransform::fromTranslate(d.x(), d.y()));
            // The centre is taken from the bounds again, as the correction moved the outline after
            // the step was added.
            e.center = e.path.boundingRect().center();
        }
        m_elementMap.insert(key, e);
        // The correction holds the element in its cell. Once the pointer is over another cell of
        // the same size the work area changes, and the next step brings the element across.
        switchCardCell(at);
    } else {
        const QPointF d = roundedCorrection(m_workRect, e.path.boundingRect());
        if (!d.isNull())
            transformElement(e, QTransform::fromTranslate(d.x(), d.y()));
        // The centre must follow the outline, as turnSelected turns about it.
        e.center = e.path.boundingRect().center();
        m_elementMap.insert(key, e);
    }
    showPanelBeside(e);
    m_bElementsChanged = true;
}

// Makes the cell area under the pointer the work area, provided it has the current size; otherwise
// nothing changes.
void CanvasView::switchCardCell(const QPointF& at)
{
    for (auto cell = m_cardCellRects.cbegin(); cell != m_cardCellRects.cend(); ++cell) {
        for (const QRectF& r : cell.value()) {
            // Leaves the inner loop alone: the rest of the current cell is skipped and the search
            // goes on with the next cell.
            if (r == m_workRect)
                break;
            if (m_transform.mapRect(r).contains(at) && r.width() == m_workRect.width()
                && r.height() == m_workRect.height()) {
                m_workRect = r;
                return;
            }
        }
    }
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->localPos();
    m_bHover = m_transform.mapRect(m_matRect).contains(p);
    setCursor(Qt::ArrowCursor);
    if (event->button() == Qt::LeftButton) {
        // The rotate button never sees the release the view took over.
        if (m_dragMode == 3)
            m_pShadowLabel->rotateButton()->setDown(false);
        if (m_dragMode == 1 || m_dragMode == 3) {
            // Must precede releaseSelected, which passes m_lastPos on to switchCardCell.
            m_lastPos = p;
            releaseSelected();
            // Reset only after releaseSelected, which may need the start angle to take the turn
            // back.
            m_rotateStartAngle = 0.0;
            emit sig_updateElementData(m_elementMap);
        }
        m_bElementsChanged = true;
        // Likewise cleared late, since releaseSelected tells a move from a turn by m_dragMode.
        m_dragMode = 0;
    }
    m_lastPos = p;
    update();
    // Ends the grab that slot_rotate took.
    releaseMouse();
    QWidget::mouseReleaseEvent(event);
}

// Pushes the released element back into the work area, or takes back a turn
// that cannot fit, and scrolls it into sight.
void CanvasView::releaseSelected()
{
    int key = 0;
    ELEMENT_INFO e;
    if (!selectedElement(key, e))
        return;
    const bool card = isCardKind();
    const QRectF b = e.path.boundingRect();
    const QPointF d = card ? boundsCorrection(m_workRect, b) : roundedCorrection(m_workRect, b);
    const QTransform shift = QTransform::fromTranslate(d.x(), d.y());
    // The corrected bounds are tested before the element itself is touched.
    const QRectF c = shift.mapRect(b);
    // A card outline without width or height never fits.
    const bool fits = card ? c.width() > 0 && c.height() > 0 && liesInside(m_workRect, c, kExactSlack)
                           : liesInside(m_workRect, c, kRoundingSlack);
    if (fits) {
        // Already inside: nothing to store, so the panel and the scroll position are all that is
        // updated.
        if (d.isNull()) {
            showPanelBeside(e);
            ensureElementVisible(e);
            return;
        }
        transformElement(e, shift);
        e.center = e.path.boundingRect().center();
        m_elementMap.insert(key, e);
        showPanelBeside(e);
    } else if (m_dragMode == 3) {
        // Turns back by the difference: from 75 to a start of 30 is -45 degrees. An element that
        // does not fit after a plain move stays where it is.
        transformElement(e, turnAbout(e.center, m_rotateStartAngle - e.angle));
        if (card)
            e.center = e.path.boundingRect().center();
        e.angle = float(m_rotateStartAngle);
        m_elementMap.insert(key, e);
        if (!card)
            showPanelBeside(e);
    }
    m_currentElement = e;
    // A release over another cell selects that cell's area for later moves, even if the pointer
    // never paused there.
    if (card)
        switchCardCell(m_lastPos);
    ensureElementVisible(e);
}

void CanvasView::ensureElementVisible(ELEMENT_INFO element)
{
    // Bounds and widget rectangle are compared in pixels. In a view 800 wide, an element from -50
    // to 200 gives dx = 50.
    const QRectF r = m_transform.mapRect(element.path.boundingRect());
    const QRect v = rect();
    float dx = 0.0f;
    float dy = 0.0f;
    const bool pastLeft = v.left() > r.left();
    const bool pastRight = r.right() > v.right();
    const bool pastTop = v.top() > r.top();
    const bool pastBottom = r.bottom() > v.bottom();
    if (pastLeft)
        dx += float(v.left() - r.left());
    if (pastRight)
        dx += float(v.right() - r.right());
    if (pastTop)
        dy += float(v.top() - r.top());
    if (pastBottom)
        dy += float(v.bottom() - r.bottom());
    // An element larger than the view on an axis is not scrolled on it, since showing one end
    // would hide more of the other.
    if (pastLeft && pastRight)
        dx = 0.0f;
    if (pastTop && pastBottom)
        dy = 0.0f;
    if (dx == 0.0f && dy == 0.0f)
        return;
    panView(QTransform::fromTranslate(dx, dy));
    update();
}

void CanvasView::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    // Needs Ctrl alone; Ctrl with Shift scrolls instead.
    if (event->modifiers() == Qt::ControlModifier) {
        const int old = m_zoom;
        if (turn > 0) {
            // At the limit it returns before any redraw or signal.
            if (m_zoom == kMaxZoom)
                return;
            m_zoom = qMin(m_zoom + kZoomStep, kMaxZoom);
        } else {
            if (m_zoom == kMinZoom)
                return;
            m_zoom = qMax(m_zoom - kZoomStep, kMinZoom);
        }
        // Passes the ratio of new to old zoom, 1.1 from 100 to 110, together with the pointer
        // position. The division is skipped for an old value of 0.
        zoomAbout(event->position(), old != 0 ? float(m_zoom) / float(old) : 1.0f);
        emit sig_canvasScale(m_zoom);
        clampView();
    } else if (turn > 0) {
        // Scrolling is left to whoever receives the signal; turning the wheel up sends a negative
        // value.
        emit sig_vBarValueChange(-kWheelScroll);
    } else if (turn < 0) {
        emit sig_vBarValueChange(kWheelScroll);
    }
    // The card pixmap and the cached image both depend on the transform, so they are renewed after
    // each wheel step.
    updateCardPixmap();
    m_bRedrawCanvas = true;
    update();
    QWidget::wheelEvent(event);
}

void CanvasView::slot_rotate()
{
    // Kept so that releaseSelected can return to this angle if the turned element does not fit.
    m_rotateStartAngle = m_currentElement.angle;
    m_dragMode = 3;
    // The press went to the panel's button, so without the grab the view would miss the moves and
    // the release that finish the turn.
    grabMouse();
}

void CanvasView::slot_addMovePlate()
{
    setCursor(Qt::ArrowCursor);
    emit sig_movePlate(m_currentElement.index);
    m_bElementsChanged = true;
    update();
}

void CanvasView::slot_hideElement()
{
    setCursor(Qt::ArrowCursor);
    m_pShadowLabel->hide();
    const int index = m_currentElement.index;
    if (index == -1)
        return;
    // An unknown index yields a default element with an empty path, which the next test turns
    // away.
    ELEMENT_INFO e = m_elementMap.value(index);
    if (e.path.elementCount() == 0)
        return;
    setElementVisible(e, false);
    m_elementMap.insert(index, e);
    // Overlap pens count visible elements alone, so hiding one can change the pens of its
    // neighbours.
    m_bElementsChanged = true;
    update();
    emit sig_hideElementInfo(e);
    emit sig_updateElementData(m_elementMap);
}

void CanvasView::slot_showElement(int index)
{
    ELEMENT_INFO e = m_elementMap.value(index);
    // The same guard as for hiding: without it, an unknown index would insert an empty element
    // into the map.
    if (index != -1 && e.path.elementCount() > 0) {
        setElementVisible(e, true);
        // Hiding does not clear the selection, so the panel returns with an element that is still
        // selected.
        if (e.isSelected)
            showPanelBeside(e);
        m_elementMap.insert(index, e);
    }
    m_bElementsChanged = true;
    update();
}
