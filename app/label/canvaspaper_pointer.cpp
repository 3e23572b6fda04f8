// The paper's own pointer gestures: the outer frame of a multi-selection
// (group move and resize as one undo step) and the rubber band.
#include "canvaspaper.h"
#include "canvastext.h"
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

// Undoes the paper's placement in its parent: subtract the paper's position, then divide by the
// zoom. With x() at 100 and a zoom of 2, viewX 300 becomes paper x 100. Mouse and hover events
// already arrive in paper coordinates and must not pass through here.
QPointF CanvasPaper::viewToPaper(double viewX, double viewY) const
{
    return QPointF((viewX - x()) / m_zoom, (viewY - y()) / m_zoom);
}

// Fewer than two items give KindNone, so a single item never gets the outer frame. The kind
// decides which grips outerHandleAtLocal offers.
CanvasPaper::OuterSelectionKind CanvasPaper::outerSelectionKind() const
{
    if (m_selection.size() < 2)
        return KindNone;
    int texts = 0;
    for (CanvasItem* item : m_selection)
        texts += item->itemType() == QLatin1String("CanvasText") ? 1 : 0;
    if (texts == 0)
        return KindNoText;
    return texts == m_selection.size() ? KindTextOnly : KindMixed;
}

QRectF CanvasPaper::selectionBounds() const
{
    QRectF r;
    for (CanvasItem* item : m_selection) {
        // mapRectToItem yields the upright box around a rotated item, so the frame encloses the
        // item as placed. The first box replaces the null start value; an empty selection returns
        // that null rectangle.
        const QRectF b = item->mapRectToItem(this, QRectF(0, 0, item->width(), item->height()));
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

int CanvasPaper::outerHandleAtLocal(const QPointF& p) const
{
    if (m_outerRect.isNull() || m_outerRect.isEmpty())
        return OuterNone;
    const double z = m_zoom > 0 ? m_zoom : 1;
    // Grip size and inset are divided by the zoom so they stay 12 and 1 view pixels at any scale;
    // at zoom 2 a grip spans 6 paper units.
    const double s = 12 / z;
    const double d = 1 / z;
    const QRectF& r = m_outerRect;
    const double l = r.x() + d, rt = r.right() - d, t = r.y() + d, b = r.bottom() - d;
    const double cx = r.x() + r.width() / 2, cy = r.y() + r.height() / 2;
    // Middle grips drop out when their edge is shorter than 25 view pixels. A frame 10 units wide
    // at zoom 2 covers 20 pixels, so it has no top or bottom grip.
    const bool tb = r.width() * z >= 25;
    const bool lr = r.height() * z >= 25;
    struct H {
        int id;
        QPointF c;
        bool exists;
    };
    const H all[] = {{OuterTopLeft, {l, t}, true}, {OuterTop, {cx, t}, tb}, {OuterTopRight, {rt, t}, true},
                     {OuterLeft, {l, cy}, lr}, {OuterRight, {rt, cy}, lr}, {OuterBottomLeft, {l, b}, true},
                     {OuterBottom, {cx, b}, tb}, {OuterBottomRight, {rt, b}, true}};
    const OuterSelectionKind kind = outerSelectionKind();
    // The first match in array order wins, which settles overlapping grips on a tiny frame.
    for (const H& h : all) {
        if (!h.exists || kind == KindNone)
            continue;
        // groupResize scales text by the horizontal factor alone, so dragging the top or bottom
        // edge would not resize a text-only selection.
        if (kind == KindTextOnly && (h.id == OuterTop || h.id == OuterBottom))
            continue;
        if (kind == KindMixed && h.id != OuterTopLeft && h.id != OuterTopRight && h.id != OuterBottomLeft
            && h.id != OuterBottomRight)
            continue;
        if (p.x() >= h.c.x() - s / 2 && p.x() <= h.c.x() + s / 2 && p.y() >= h.c.y() - s / 2 && p.y() <= h.c.y() + s / 2)
            return h.id;
    }
    // The body is tested after the grips because they overlap it; the other way round, the inner
    // part of each grip would start a move.
    return r.contains(p) ? OuterMove : OuterNone;
}

int CanvasPaper::hitTestOuterHandleAt(double viewX, double viewY) const
{
    return outerHandleAtLocal(viewToPaper(viewX, viewY));
}

int CanvasPaper::outerHandleCursorShape(int handleId) const
{
    switch (handleId) {
    case OuterTopLeft:
    case OuterBottomRight: return Qt::SizeFDiagCursor;
    case OuterTopRight:
    case OuterBottomLeft: return Qt::SizeBDiagCursor;
    case OuterTop:
    case OuterBottom: return Qt::SizeVerCursor;
    case OuterLeft:
    case OuterRight: return Qt::SizeHorCursor;
    case OuterMove: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// With an outer frame the paper answers for the grips; otherwise the single selected item decides,
// in its own coordinates. The range test relies on the grip ids lying between OuterTopLeft and
// OuterBottomRight.
int CanvasPaper::cursorShapeAtView(double viewX, double viewY) const
{
    const double z = m_zoom > 0 ? m_zoom : 1;
    const QPointF p((viewX - x()) / z, (viewY - y()) / z);
    if (outerSelectionKind() != KindNone && m_selection.size() >= 2) {
        const int h = outerHandleAtLocal(p);
        return h >= OuterTopLeft && h <= OuterBottomRight ? outerHandleCursorShape(h) : int(Qt::ArrowCursor);
    }
    CanvasItem* subject = m_selectedItem ? m_selectedItem : (m_selection.size() == 1 ? m_selection.first() : nullptr);
    if (!subject)
        return Qt::ArrowCursor;
    const QPointF local = subject->mapFromItem(this, p);
    return subject->cursorShapeAt(local.x(), local.y());
}

void CanvasPaper::hoverMoveEvent(QHoverEvent* event)
{
    if (outerSelectionKind() == KindNone || m_selection.isEmpty())
        unsetCursor();
    else
        setCursor(QCursor(Qt::CursorShape(outerHandleCursorShape(outerHandleAtLocal(event->posF())))));
    QQuickItem::hoverMoveEvent(event);
}

// Starts a frame gesture when p hits a grip or the frame's body, and a rubber band otherwise. It
// hit-tests m_outerRect, which must therefore match the current selection.
void CanvasPaper::pressAt(const QPointF& p)
{
    const int h = outerSelectionKind() != KindNone && !m_selection.isEmpty() ? outerHandleAtLocal(p) : OuterNone;
    if (h != OuterNone) {
        m_activeOuterHandle = h;
        m_outerMove = h == OuterMove;
        m_pressPoint = p;
        m_startOuterRect = m_outerRect;
        // Items, start geometry and start font sizes are parallel lists joined by index, and each
        // later move is computed from them. Copying the selection keeps the indices valid if it
        // changes during the drag.
        m_dragItems = m_selection;
        m_startSnapshots.clear();
        m_startFontSizes.clear();
        for (CanvasItem* item : qAsConst(m_dragItems)) {
            m_startSnapshots.append(item->currentGeometry());
            auto* text = qobject_cast<CanvasText*>(item);
            // Zero marks an item that is not text, which groupResize then scales by its box.
            m_startFontSizes.append(text ? text->fontSize() : 0);
        }
        for (CanvasItem* item : qAsConst(m_dragItems))
            item->setDragging(true);
        updateDraggingState();
        return;
    }
    beginBand(p);
}

void CanvasPaper::beginBand(const QPointF& p)
{
    // The modifiers are read globally because startRubberBandAt also leads here and has no event
    // to ask. Ctrl or Shift keeps the current selection so the band can extend it.
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (!(mods & (Qt::ControlModifier | Qt::ShiftModifier)))
        clearSelection();
    m_rubberBandActive = true;
    m_bandAnchor = m_bandCurrent = p;
    emit rubberBandActiveChanged();
    update();
}

void CanvasPaper::finishBand(const QPointF& end)
{
    m_rubberBandActive = false;
    emit rubberBandActiveChanged();
    // Normalizing lets the band be dragged up or to the left, where the raw width or height would
    // be negative.
    const QRectF band = QRectF(m_bandAnchor, end).normalized();
    update();
    // A band under 2 units in both directions counts as a click and selects nothing; one 1 unit
    // wide and 50 high still selects.
    if (band.width() < 2 && band.height() < 2)
        return;
    QList<CanvasItem*> hits;
    for (CanvasItem* item : qAsConst(m_items)) {
        // Touching the band is enough; an item need not lie wholly inside it.
        if (item->mapRectToItem(this, QRectF(0, 0, item->width(), item->height())).intersects(band))
            hits.append(item);
    }
    if (hits.isEmpty())
        return;
    // Modifiers are read again at release, so a key let go during the drag turns an extending band
    // into a replacing one. That is why the other branch deselects the old items itself.
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    if (mods & (Qt::ControlModifier | Qt::ShiftModifier)) {
        for (CanvasItem* item : qAsConst(hits)) {
            if (!m_selection.contains(item)) {
                item->setSelected(true);
                m_selection.append(item);
            }
        }
    } else {
        for (CanvasItem* item : qAsConst(m_selection))
            item->setSelected(false);
        m_selection.clear();
        for (CanvasItem* item : qAsConst(hits)) {
            item->setSelected(true);
            m_selection.append(item);
        }
    }
    // The first hit in m_items order becomes the primary item, even when the band only extended
    // the selection.
    m_selectedItem = hits.first();
    emit selectedItemChanged();
    updateOuterSelection();
}

void CanvasPaper::groupMove(const QPointF& p)
{
    // The offset is measured from the press point and added to the start positions, not to the
    // current ones, so repeated moves cannot accumulate error.
    const QPointF delta = p - m_pressPoint;
    for (int i = 0; i < m_dragItems.size(); ++i) {
        CanvasItem* item = m_dragItems.at(i);
        item->setX(m_startSnapshots.at(i).x + delta.x());
        item->setY(m_startSnapshots.at(i).y + delta.y());
        emit item->ixChanged();
        emit item->iyChanged();
    }
}

// Turns the drag into two scale factors and applies them to the start geometry about a fixed
// anchor. Dragging OuterRight by 50 on a 200 by 100 frame gives w = 250, sx = 1.25 and sy = 1,
// anchored at the top left.
void CanvasPaper::groupResize(const QPointF& p)
{
    const double dx = p.x() - m_pressPoint.x();
    const double dy = p.y() - m_pressPoint.y();
    const QRectF s0 = m_startOuterRect;
    double x = s0.x(), y = s0.y(), w = s0.width(), h = s0.height();
    switch (m_activeOuterHandle) {
    case OuterTopLeft: x += dx; y += dy; w -= dx; h -= dy; break;
    case OuterTop: y += dy; h -= dy; break;
    case OuterTopRight: y += dy; w += dx; h -= dy; break;
    case OuterLeft: x += dx; w -= dx; break;
    case OuterRight: w += dx; break;
    case OuterBottomLeft: x += dx; w -= dx; h += dy; break;
    case OuterBottom: h += dy; break;
    case OuterBottomRight: w += dx; h += dy; break;
    default: break;
    }
    Q_UNUSED(x);
    Q_UNUSED(y);
    // The floor of 10 keeps both factors positive, so dragging a grip past the opposite edge
    // cannot mirror the items.
    w = qMax(w, 10.0);
    h = qMax(h, 10.0);
    const double sx = s0.width() > 0 ? w / s0.width() : 1;
    const double sy = s0.height() > 0 ? h / s0.height() : 1;
    // The anchor is the corner that stays put, opposite the dragged grip. The top left serves the
    // right, bottom and bottom-right grips through the default case.
    double ax = s0.left(), ay = s0.top();
    switch (m_activeOuterHandle) {
    case OuterTopLeft: ax = s0.right(); ay = s0.bottom(); break;
    case OuterTop:
    case OuterTopRight: ax = s0.left(); ay = s0.bottom(); break;
    case OuterLeft:
    case OuterBottomLeft: ax = s0.right(); ay = s0.top(); break;
    default: break;
    }
    for (int i = 0; i < m_dragItems.size(); ++i) {
        CanvasItem* item = m_dragItems.at(i);
        const GeomSnapshot& s = m_startSnapshots.at(i);
        const int f = m_startFontSizes.at(i);
        auto* text = qobject_cast<CanvasText*>(item);
        double nx, ny, nw, nh;
        if (text && f > 0) {
            // Font sizes are whole numbers from 6 to 288, so the box follows the size reached, not
            // the raw factor. Size 12 at sx 1.3 gives 15.6, rounded to 16, and g becomes 1.333.
            const int n = qBound(6, qRound(f * sx), 288);
            text->setFontSizeFixed(n);
            const double g = double(n) / f;
            nx = (s.x - ax) * g + ax;
            ny = (s.y - ay) * g + ay;
            // 8 units of the width stay constant and only the rest scales: a width of 100 with g =
            // 1.5 becomes 92 * 1.5 + 8 = 146.
            nw = (s.width - 8) * g + 8;
            nh = s.height * g;
        } else {
            const QSizeF min = item->minimumSize();
            nx = (s.x - ax) * sx + ax;
            ny = (s.y - ay) * sy + ay;
            nw = qMax(min.width(), s.width * sx);
            nh = qMax(min.height(), s.height * sy);
        }
        item->setX(nx);
        item->setY(ny);
        item->setWidth(nw);
        item->setHeight(nh);
        item->invalidateContent();
        emit item->ixChanged();
        emit item->iyChanged();
        emit item->iwChanged();
        emit item->ihChanged();
    }
}

// Ends a move or resize. Texts refit themselves before the undo step is recorded, and the drag
// lists are cleared only after commitGeometryMacro has received them.
void CanvasPaper::releaseOuter()
{
    m_activeOuterHandle = OuterNone;
    m_outerMove = false;
    for (CanvasItem* item : qAsConst(m_dragItems)) {
        item->setDragging(false);
        if (auto* text = qobject_cast<CanvasText*>(item))
            text->updateAutoSize();
        item->invalidateContent();
    }
    commitGeometryMacro(QStringLiteral("Transform selection"), m_dragItems, m_startSnapshots);
    m_dragItems.clear();
    m_startSnapshots.clear();
    m_startFontSizes.clear();
    updateOuterSelection();
    updateDraggingState();
    update();
}

void CanvasPaper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressAt(event->localPos());
    // Keeping the grab stops an enclosing Flickable from taking the drag over as a scroll.
    setKeepMouseGrab(true);
    event->accept();
}

void CanvasPaper::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->localPos();
    if (m_rubberBandActive) {
        m_bandCurrent = p;
        update();
    } else if (outerResizing()) {
        groupResize(p);
        // The frame is measured from the items because font rounding and minimum sizes can make
        // them differ from the dragged rectangle. A move changes no size, so shifting the start
        // frame is enough there.
        m_outerRect = selectionBounds();
        update();
    } else if (m_activeOuterHandle == OuterMove || m_outerMove) {
        groupMove(p);
        m_outerRect = m_startOuterRect.translated(p - m_pressPoint);
        update();
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

void CanvasPaper::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_activeOuterHandle != OuterNone) {
        setKeepMouseGrab(false);
        releaseOuter();
        event->accept();
        return;
    }
    if (m_rubberBandActive && event->button() == Qt::LeftButton) {
        setKeepMouseGrab(false);
        // The band ends at the last move position, the same corner that was last stored for
        // display.
        finishBand(m_bandCurrent);
        event->accept();
        return;
    }
    event->ignore();
}

void CanvasPaper::startRubberBandAt(double viewX, double viewY)
{
    beginBand(viewToPaper(viewX, viewY));
}

void CanvasPaper::updateRubberBandAt(double viewX, double viewY)
{
    if (!m_rubberBandActive)
        return;
    m_bandCurrent = viewToPaper(viewX, viewY);
    update();
}

void CanvasPaper::finishRubberBandAt(double viewX, double viewY)
{
    if (m_rubberBandActive)
        finishBand(viewToPaper(viewX, viewY));
}

void CanvasPaper::handlePressAt(double viewX, double viewY)
{
    pressAt(viewToPaper(viewX, viewY));
}

// View-coordinate counterpart of mouseMoveEvent, continuing whatever handlePressAt began. The
// branches test the gesture state, so a move with none active changes no item.
void CanvasPaper::handleMoveAt(double viewX, double viewY)
{
    const QPointF p = viewToPaper(viewX, viewY);
    if (outerResizing()) {
        groupResize(p);
        m_outerRect = selectionBounds();
    } else if (m_activeOuterHandle == OuterMove || m_outerMove) {
        groupMove(p);
        m_outerRect = selectionBounds();
    } else if (m_rubberBandActive) {
        m_bandCurrent = p;
    }
    update();
}

// The position matters only to the band; a frame gesture has already applied its geometry during
// the moves.
void CanvasPaper::handleReleaseAt(double viewX, double viewY)
{
    if (m_activeOuterHandle != OuterNone)
        releaseOuter();
    else if (m_rubberBandActive)
        finishBand(viewToPaper(viewX, viewY));
}
