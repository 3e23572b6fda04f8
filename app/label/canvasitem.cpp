/*
 * Gives every label element its geometry, hit testing and mouse gestures. A press chooses a handle
 * and stores the starting geometry, each move calculates the new geometry from that start, and the
 * release reports the old and new snapshots once through geometryCommitted(). Clicks, group drags
 * and commits leave as signals, so selection and history are decided by the receiver. Handles have
 * a fixed size on screen, so their sizes and the pointer distances are divided by viewScale().
 * Changes set one of two dirty flags, content or adornment, so that selecting an item does not
 * redraw its picture.
 */
#include "canvasitem.h"
#include "labellimits.h"
#include "labellog.h"
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QtMath>

// Geometry, selection and the single-item gestures of every label element.

namespace {

// Starts at 1 and only counts up, so an id is not given again after its item is deleted.
int g_nextItemId = 1;

bool fuzzyEqual(double a, double b)
{
    // The tolerance is relative, about one part in 10^12, so against 0 only an exact 0 counts as
    // equal. A false difference costs one extra signal and loses nothing.
    return qFuzzyCompare(a, b);
}

double boundedPosition(double v)
{
    return qBound(-kMaxLabelItemCoordinate, v, kMaxLabelItemCoordinate);
}

double boundedExtent(double v)
{
    // Limits the magnitude only; the smallest usable size is enforced by the handle drag.
    return qBound(-kMaxLabelItemExtent, v, kMaxLabelItemExtent);
}

}

bool GeomSnapshot::operator==(const GeomSnapshot& o) const
{
    return fuzzyEqual(x, o.x) && fuzzyEqual(y, o.y) && fuzzyEqual(width, o.width) && fuzzyEqual(height, o.height)
           && fuzzyEqual(rotation, o.rotation);
}

CanvasItem::CanvasItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_itemId(g_nextItemId++)
{
    // Without this flag Qt Quick never asks the item for scene graph nodes and nothing is drawn.
    setFlag(ItemHasContents, true);
    setClip(false);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

CanvasItem::~CanvasItem()
{
    releaseContentImage();
    // Override cursors form a stack for the whole application, so an item destroyed during a drag
    // would otherwise leave its cursor on every window.
    if (m_overrideCursorActive)
        QGuiApplication::restoreOverrideCursor();
}

void CanvasItem::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    invalidateAdornment();
    emit selectedChanged();
}

void CanvasItem::setLocked(bool value)
{
    if (value == m_locked)
        return;
    m_locked = value;
    invalidateAdornment();
    emit lockedChanged();
}

void CanvasItem::setSelectionColor(const QColor& value)
{
    if (value == m_selectionColor)
        return;
    m_selectionColor = value;
    invalidateAdornment();
    emit selectionColorChanged();
}

void CanvasItem::setHighlightOnly(bool value)
{
    if (value == m_highlightOnly)
        return;
    m_highlightOnly = value;
    invalidateAdornment();
    emit highlightOnlyChanged();
}

void CanvasItem::setIx(double value)
{
    // Tested first because a NaN equals nothing, so the comparison below would let it through to
    // the item.
    if (!qIsFinite(value))
        return;
    value = boundedPosition(value);
    if (fuzzyEqual(value, x()))
        return;
    setX(value);
    emit ixChanged();
}

void CanvasItem::setIy(double value)
{
    if (!qIsFinite(value))
        return;
    value = boundedPosition(value);
    if (fuzzyEqual(value, y()))
        return;
    setY(value);
    emit iyChanged();
}

void CanvasItem::setIw(double value)
{
    if (!qIsFinite(value))
        return;
    value = boundedExtent(value);
    if (fuzzyEqual(value, width()))
        return;
    // Needs no redraw request of its own, as geometryChanged() asks for one when the size differs.
    setWidth(value);
    emit iwChanged();
}

void CanvasItem::setIh(double value)
{
    if (!qIsFinite(value))
        return;
    value = boundedExtent(value);
    if (fuzzyEqual(value, height()))
        return;
    setHeight(value);
    emit ihChanged();
}

void CanvasItem::setIrot(double value)
{
    if (fuzzyEqual(value, rotation()))
        return;
    setRotation(value);
    emit irotChanged();
}

void CanvasItem::setItemGeometry(double nx, double ny, double nw, double nh, double nr)
{
    // The five values are checked before any is used, so a refused geometry leaves the item wholly
    // unchanged.
    if (!qIsFinite(nx) || !qIsFinite(ny) || !qIsFinite(nw) || !qIsFinite(nh) || !qIsFinite(nr)) {
        qCWarning(lcLabel) << "CanvasItem: a geometry that is not finite is refused";
        return;
    }
    nx = boundedPosition(nx);
    ny = boundedPosition(ny);
    nw = boundedExtent(nw);
    nh = boundedExtent(nh);
    // Values are applied one by one, each with its signal, so a listener to ixChanged() may still
    // read the old y and size.
    if (!fuzzyEqual(nx, x())) {
        setX(nx);
        emit ixChanged();
    }
    if (!fuzzyEqual(ny, y())) {
        setY(ny);
        emit iyChanged();
    }
    if (!fuzzyEqual(nw, width())) {
        setWidth(nw);
        emit iwChanged();
        invalidateContent();
    }
    if (!fuzzyEqual(nh, height())) {
        setHeight(nh);
        emit ihChanged();
        invalidateContent();
    }
    if (!fuzzyEqual(nr, rotation())) {
        setRotation(nr);
        emit irotChanged();
    }
}

void CanvasItem::setItemGeometry(const GeomSnapshot& g)
{
    setItemGeometry(g.x, g.y, g.width, g.height, g.rotation);
}

GeomSnapshot CanvasItem::currentGeometry() const
{
    return GeomSnapshot{x(), y(), width(), height(), rotation()};
}

void CanvasItem::setDragging(bool value)
{
    if (value == m_dragging)
        return;
    m_dragging = value;
    // The active handle must be set before a drag is switched on, because it picks the cursor. The
    // flag keeps pushes and restores of the override cursor in pairs.
    if (value && !m_overrideCursorActive && m_activeHandle != None) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(cursorForHandle(m_activeHandle, rotation()))));
        m_overrideCursorActive = true;
    } else if (!value && m_overrideCursorActive) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideCursorActive = false;
    }
    invalidateAdornment();
    emit draggingChanged();
}

double CanvasItem::viewScale() const
{
    // The zoom is read from the direct parent alone; with no parent, or a scale of 0 or less, 1 is
    // used so that callers can divide by the result.
    const QQuickItem* p = parentItem();
    if (p && p->scale() > 0)
        return p->scale();
    return 1.0;
}

bool CanvasItem::isEditing() const
{
    return false;
}

QString CanvasItem::itemType() const
{
    return QStringLiteral("CanvasItem");
}

bool CanvasItem::isShape() const
{
    // Decided by type name, so a shape class that returns another name from itemType() is costed
    // as a picture.
    const QString type = itemType();
    return type == QLatin1String("CanvasSvgShape") || type == QLatin1String("CanvasShape");
}

qint64 CanvasItem::layoutCost() const
{
    return layoutCostFor(isShape(), width(), height());
}

qint64 CanvasItem::layoutCostFor(bool fine, double w, double h)
{
    // A flat share for each element plus its content pixels, with a separate divisor for shapes.
    // Plain sizes are taken so that a cost can be worked out without an item.
    return kLabelElementCost + contentPixelsFor(fine, w, h) / (fine ? kLabelShapePixelsPerCost : kLabelPicturePixelsPerCost);
}

// Empty here and in the other hooks below, for subclasses with something to place, paint or add to
// the scene graph.
void CanvasItem::onPlaced() {}

void CanvasItem::paint(QPainter*) {}

bool CanvasItem::isMovable() const
{
    return !m_locked;
}

QSizeF CanvasItem::minimumSize() const
{
    return QSizeF(10, 10);
}

QList<int> CanvasItem::availableHandles() const
{
    // A subclass may offer fewer handles; hit testing asks this list, so a handle left out cannot
    // be grabbed.
    return {TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight, Rotate};
}

void CanvasItem::setupContentNodes(QSGNode*) {}

void CanvasItem::updateContentNodes() {}

bool CanvasItem::contains(const QPointF& point) const
{
    const double v = viewScale();
    const double r = 12 / v;
    if (!m_selected)
        return QRectF(0, 0, width(), height()).contains(point);
    // A selected item shown only as a highlight takes no hits, so the pointer reaches whatever
    // else is there.
    if (m_highlightOnly)
        return false;
    // The handles lie partly outside the item, so the hit area grows once it is selected. At scale
    // 2 the margin is 6 units and the knob adds 19 below, so a 100 x 50 item reaches from -6 to
    // 106 across and from -6 to 75 down.
    QRectF area(-r, -r, width() + 2 * r, height() + 2 * r);
    if (availableHandles().contains(Rotate))
        area.setHeight(area.height() + 38 / v);
    return area.contains(point);
}

int CanvasItem::handleIdAt(double localX, double localY) const
{
    if (!m_selected || m_locked)
        return None;
    const double v = viewScale();
    const double r = 12 / v;
    const QList<int> handles = availableHandles();
    // An edge handle needs a side of 29 pixels on screen, which leaves it 17 between the corners.
    // Shorter sides keep the corners only, and on very short ones the strip's length would be
    // negative.
    const bool widthRule = width() * v >= 29;
    const bool heightRule = height() * v >= 29;
    const QPointF p(localX, localY);
    // The knob is a square of 28 screen pixels, centred under the item with a gap of 10.
    if (handles.contains(Rotate) && QRectF(width() / 2 - 14 / v, height() + 10 / v, 28 / v, 28 / v).contains(p))
        return Rotate;
    // Growing the frame by half a handle centres each corner square on its corner: at scale 1 the
    // first one runs from -6 to 6.
    const QRectF R(-r / 2, -r / 2, width() + r, height() + r);
    struct Candidate {
        int id;
        QRectF rect;
        bool rule;
    };
    const Candidate candidates[] = {
        {TopLeft, QRectF(R.left(), R.top(), r, r), true},
        {Top, QRectF(R.left() + r, R.top(), R.width() - 2 * r, r), widthRule},
        {TopRight, QRectF(R.right() - r, R.top(), r, r), true},
        {Left, QRectF(R.left(), R.top() + r, r, R.height() - 2 * r), heightRule},
        {Right, QRectF(R.right() - r, R.top() + r, r, R.height() - 2 * r), heightRule},
        {BottomLeft, QRectF(R.left(), R.bottom() - r, r, r), true},
        {Bottom, QRectF(R.left() + r, R.bottom() - r, R.width() - 2 * r, r), widthRule},
        {BottomRight, QRectF(R.right() - r, R.bottom() - r, r, r), true},
    };
    // The first match wins, so where handles overlap on a tiny item the earlier entry is taken.
    for (const Candidate& c : candidates) {
        if (handles.contains(c.id) && c.rule && c.rect.contains(p))
            return c.id;
    }
    return None;
}

int CanvasItem::cursorForHandle(int handleId, double rotation)
{
    double base = 0;
    switch (handleId) {
    case Move: return Qt::SizeAllCursor;
    case Rotate: return Qt::PointingHandCursor;
    case TopLeft:
    case BottomRight: base = 45; break;
    case Top:
    case Bottom: base = 90; break;
    case TopRight:
    case BottomLeft: base = 135; break;
    case Left:
    case Right: base = 0; break;
    default: return Qt::ArrowCursor;
    }
    // A resize direction repeats after half a turn, so the angle is folded into 0 to 180 and
    // rounded to the nearest of four cursors. The top handle has base 90; on an item rotated by 45
    // it gives 135 and the rising diagonal. fmod() keeps the sign, hence the correction for
    // negative angles.
    double a = std::fmod(base + rotation, 180.0);
    if (a < 0)
        a += 180;
    if (a < 22.5 || a >= 157.5)
        return Qt::SizeHorCursor;
    if (a < 67.5)
        return Qt::SizeFDiagCursor;
    if (a < 112.5)
        return Qt::SizeVerCursor;
    return Qt::SizeBDiagCursor;
}

int CanvasItem::cursorShapeAt(double localX, double localY) const
{
    const int h = handleIdAt(localX, localY);
    if (h != None)
        return cursorForHandle(h, rotation());
    if (m_dragging && m_activeHandle == Move)
        return Qt::SizeAllCursor;
    return Qt::ArrowCursor;
}

void CanvasItem::hoverMoveEvent(QHoverEvent* event)
{
    const QPoint p = event->posF().toPoint();
    const int h = handleIdAt(p.x(), p.y());
    if (h == None)
        unsetCursor();
    else
        setCursor(QCursor(Qt::CursorShape(cursorForHandle(h, rotation()))));
    event->accept();
}

void CanvasItem::mousePressEvent(QMouseEvent* event)
{
    // Handled before the lock, so a locked item still reports right clicks.
    if (event->button() == Qt::RightButton) {
        emit rightClicked(this);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = event->localPos().toPoint();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const QRectF body(0, 0, width(), height());
    if (m_locked) {
        // A locked item can be selected but not dragged, so no drag state is set up here.
        if (!m_selected || ctrl)
            emit clicked(this);
        event->accept();
        return;
    }
    // A click with Ctrl is left to the receiver and never starts a drag.
    if (ctrl) {
        emit clicked(this);
        event->accept();
        return;
    }
    if (m_highlightOnly && isMovable()) {
        if (!body.contains(p)) {
            event->ignore();
            return;
        }
        m_activeHandle = Move;
        m_pressWindowPos = event->windowPos();
        m_startGeometry = currentGeometry();
        setDragging(true);
        m_moved = false;
        setKeepMouseGrab(true);
        setCursor(QCursor(Qt::SizeAllCursor));
        // Tells the receiver that this drag stands for the whole group; only this item gets the
        // mouse events, so the others have to follow its signals.
        emit multiDragStarted(this);
        event->accept();
        return;
    }
    const int h = handleIdAt(p.x(), p.y());
    if (m_selected && h != None) {
        m_activeHandle = h;
    } else {
        if (!isMovable() || !body.contains(p)) {
            // Ignoring the press lets Qt Quick offer it to an item underneath.
            event->ignore();
            return;
        }
        m_activeHandle = Move;
        // Sent at the press, not the release, so the receiver can select the item before it starts
        // to move.
        if (!m_selected)
            emit clicked(this);
    }
    // Window coordinates are used because local ones shift with the item while it is dragged.
    m_pressWindowPos = event->windowPos();
    m_startGeometry = currentGeometry();
    setDragging(true);
    m_moved = false;
    // Keeps a surrounding flickable from taking over the mouse in the middle of the drag.
    setKeepMouseGrab(true);
    setCursor(QCursor(Qt::CursorShape(cursorForHandle(m_activeHandle, rotation()))));
    event->accept();
}

void CanvasItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    const QPointF d = event->windowPos() - m_pressWindowPos;
    // Movement under one pixel counts as a click. Once past that, small distances are followed
    // too, so the item can be brought back to its start.
    if (qAbs(d.x()) + qAbs(d.y()) < 1 && !m_moved)
        return;
    m_moved = true;
    if (m_activeHandle == Rotate) {
        // The centre stays put while the item turns, so the pointer's angle around it can be
        // compared with the angle at the press. With y down, going from straight below (90) to the
        // left (180) adds 90 degrees clockwise.
        const QPointF c = mapToScene(QPointF(m_startGeometry.width / 2, m_startGeometry.height / 2));
        const QPointF from = m_pressWindowPos - c;
        const QPointF to = event->windowPos() - c;
        const double a0 = std::atan2(from.y(), from.x());
        const double a1 = std::atan2(to.y(), to.x());
        setRotation(m_startGeometry.rotation + (a1 - a0) * 180 / M_PI);
        emit irotChanged();
        invalidateAdornment();
    } else {
        const double v = viewScale();
        // At scale 2, a drag of 30 pixels moves the item by 15 units and so stays under the
        // pointer.
        applyHandleDrag(d.x() / v, d.y() / v);
    }
    event->accept();
}

void CanvasItem::applyHandleDrag(double dx, double dy)
{
    // Working from the start rather than the last step means that rounding and the minimum size
    // leave no lasting drift.
    const GeomSnapshot& s = m_startGeometry;
    if (m_activeHandle == Move) {
        setX(s.x + dx);
        setY(s.y + dy);
        emit ixChanged();
        emit iyChanged();
        if (m_highlightOnly)
            emit multiDragMoved(QPointF(dx, dy));
        return;
    }
    const QSizeF min = minimumSize();
    const double mw = min.width();
    const double mh = min.height();
    double nx = s.x, ny = s.y, w = s.width, h = s.height;
    switch (m_activeHandle) {
    case TopLeft:
        w = qMax(mw, s.width - dx);
        h = qMax(mh, s.height - dy);
        // The position follows from the limited width, so the opposite edge stays still. With x
        // 50, width 100 and dx 95, w stops at 10 and nx is 140, which leaves the right edge at
        // 150.
        nx = s.x + s.width - w;
        ny = s.y + s.height - h;
        break;
    case Top:
        h = qMax(mh, s.height - dy);
        ny = s.y + s.height - h;
        break;
    case TopRight:
        w = qMax(mw, s.width + dx);
        h = qMax(mh, s.height - dy);
        ny = s.y + s.height - h;
        break;
    case Left:
        w = qMax(mw, s.width - dx);
        nx = s.x + s.width - w;
        break;
    // The left edge is the fixed one here, so the position does not change.
    case Right: w = qMax(mw, s.width + dx); break;
    case BottomLeft:
        w = qMax(mw, s.width - dx);
        h = qMax(mh, s.height + dy);
        nx = s.x + s.width - w;
        break;
    case Bottom: h = qMax(mh, s.height + dy); break;
    case BottomRight:
        w = qMax(mw, s.width + dx);
        h = qMax(mh, s.height + dy);
        break;
    default: break;
    }
    setX(nx);
    setY(ny);
    setWidth(w);
    setHeight(h);
    invalidateContent();
    emit ixChanged();
    emit iyChanged();
    emit iwChanged();
    emit ihChanged();
}

void CanvasItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    setDragging(false);
    // Kept aside because the field is reset before the branches below need to know which handle
    // was used.
    const int h = m_activeHandle;
    m_activeHandle = None;
    setKeepMouseGrab(false);
    unsetCursor();
    if (m_highlightOnly) {
        // A group drag ends with one signal for all its items, so no geometry commit is sent for
        // this item alone.
        if (m_moved) {
            m_moved = false;
            emit multiDragFinished();
        } else {
            emit clicked(this);
        }
    } else if (!m_moved && h == Move) {
        emit clicked(this);
    } else {
        commitGeometry();
    }
    invalidateContent();
    event->accept();
}

void CanvasItem::commitGeometry()
{
    if (!m_moved)
        return;
    // Hands over the geometry before and after the drag as one pair, enough for a single undo step
    // however many moves came between.
    emit geometryCommitted(this, m_startGeometry, currentGeometry());
    m_moved = false;
}

void CanvasItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    emit doubleClicked(this);
    event->accept();
}

// Starts a drag driven by calls instead of mouse events. updateHandleDrag() then takes the total
// distance since the start in screen pixels, and endHandleDrag() must close it to restore the
// cursor.
void CanvasItem::beginHandleDrag(int handleId)
{
    m_activeHandle = handleId;
    if (handleId == None)
        return;
    m_startGeometry = currentGeometry();
    setDragging(true);
    m_moved = false;
}

void CanvasItem::updateHandleDrag(double deltaX, double deltaY)
{
    if (!m_dragging)
        return;
    if (qAbs(deltaX) + qAbs(deltaY) < 1 && !m_moved)
        return;
    m_moved = true;
    // Turning needs the pointer's position around the centre, which a distance alone does not
    // give.
    if (m_activeHandle == Rotate)
        return;
    const double v = viewScale();
    applyHandleDrag(deltaX / v, deltaY / v);
}

void CanvasItem::endHandleDrag()
{
    if (!m_dragging)
        return;
    setDragging(false);
    const int h = m_activeHandle;
    m_activeHandle = None;
    unsetCursor();
    if (m_moved && h != Move)
        commitGeometry();
    invalidateContent();
}

void CanvasItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The base class must run first, since Qt Quick updates anchors and change listeners there.
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Moving leaves the content as it is, so only a new size asks for a redraw.
    if (!fuzzyEqual(newGeometry.width(), oldGeometry.width())
        || !fuzzyEqual(newGeometry.height(), oldGeometry.height()))
        invalidateContent();
    if (m_selected)
        invalidateAdornment();
}

void CanvasItem::invalidateContent()
{
    // The flag records what is out of date and update() schedules a pass, so several calls before
    // the next frame cost one redraw.
    m_contentDirty = true;
    update();
}

void CanvasItem::invalidateAdornment()
{
    m_adornmentDirty = true;
    update();
}

CanvasBorderedRectNode* CanvasItem::handleNode(int handleId) const
{
    // Both arrays run clockwise, corners from the top left and edges from the top. The rotation
    // knob is in neither and gives null.
    switch (handleId) {
    case TopLeft: return m_cornerHandleNodes[0];
    case TopRight: return m_cornerHandleNodes[1];
    case BottomRight: return m_cornerHandleNodes[2];
    case BottomLeft: return m_cornerHandleNodes[3];
    case Top: return m_edgeHandleNodes[0];
    case Right: return m_edgeHandleNodes[1];
    case Bottom: return m_edgeHandleNodes[2];
    case Left: return m_edgeHandleNodes[3];
    default: return nullptr;
    }
}
