// The paper's zoom about a point, and its wheel and pinch handling, which
// zoom or scroll the view's Flickable.
#include "canvaspaper.h"
#include <QGuiApplication>
#include <QNativeGestureEvent>
#include <QQuickWindow>
#include <QWheelEvent>

namespace {

// These limits match the 16 to 400 range in setZoomPercent. A lower bound above zero also keeps
// the divisions by the zoom valid.
constexpr double kMinZoom = 0.16;
constexpr double kMaxZoom = 4.0;

}

void CanvasPaper::setZoom(double zoom)
{
    // NaN and infinity are refused outright instead of being clamped to a limit.
    if (!qIsFinite(zoom))
        return;
    zoom = qBound(kMinZoom, zoom, kMaxZoom);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    markSheetDirty();
    for (CanvasItem* item : qAsConst(m_selection))
        item->invalidateAdornment();
    emit zoomChanged();
    emit zoomPercentChanged();
}

void CanvasPaper::setZoomPercent(int percent)
{
    percent = qBound(16, percent, 400);
    // An explicit percentage ends auto-fit, even if the zoom itself turns out unchanged.
    setAutoFit(false);
    setZoom(percent / 100.0);
}

void CanvasPaper::setAutoFit(bool on)
{
    if (on == m_autoFit)
        return;
    m_autoFit = on;
    emit autoFitChanged();
}

// Recognises the Flickable by its contentX and contentWidth properties and returns the nearest
// such ancestor, or null.
QQuickItem* CanvasPaper::findFlickable() const
{
    for (QQuickItem* p = parentItem(); p; p = p->parentItem()) {
        if (p->property("contentX").isValid() && p->property("contentWidth").isValid())
            return p;
    }
    return nullptr;
}

// Keeps the paper point under (cx, cy) fixed on screen. Both are in the paper's parent
// coordinates, not viewport ones. With contentX 100, cx 300, x() 50 and zoom 1 to 2: vx is 200, px
// is 250, and contentX becomes 50 + 500 - 200 = 350.
void CanvasPaper::zoomToAt(double newZoom, double cx, double cy)
{
    setAutoFit(false);
    if (!qIsFinite(newZoom) || !qIsFinite(cx) || !qIsFinite(cy))
        return;
    newZoom = qBound(kMinZoom, newZoom, kMaxZoom);
    if (qFuzzyCompare(newZoom, m_zoom))
        return;
    QQuickItem* f = findFlickable();
    const double old = m_zoom;
    const double X0 = f ? f->property("contentX").toDouble() : 0;
    const double Y0 = f ? f->property("contentY").toDouble() : 0;
    const double vx = cx - X0;
    const double vy = cy - Y0;
    const double px = (cx - x()) / old;
    const double py = (cy - y()) / old;
    setZoom(newZoom);
    if (!f)
        return;
    // x() and y() are read again here because handlers of zoomChanged may have moved the paper.
    f->setProperty("contentX", x() + px * newZoom - vx);
    f->setProperty("contentY", y() + py * newZoom - vy);
}

void CanvasPaper::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const QPoint pixel = event->pixelDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const int d = angle.y() != 0 ? angle.y() : angle.x();
        // One standard wheel notch is 120 units, giving a step of 0.1.
        const double step = d / 120.0 * 0.1;
        // The event position is local to the paper, so it is scaled and shifted into parent
        // coordinates.
        if (qAbs(step) > 1e-12)
            zoomAt(step, x() + event->position().x() * m_zoom, y() + event->position().y() * m_zoom);
        event->accept();
        return;
    }
    QQuickItem* f = findFlickable();
    if (!f) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        const QPoint delta = pixel.isNull() ? angle : pixel;
        // With Shift, a purely vertical wheel scrolls sideways.
        const int d = delta.x() != 0 ? delta.x() : delta.y();
        f->setProperty("contentX", f->property("contentX").toDouble() - d);
    } else {
        const int dx = pixel.x() != 0 ? pixel.x() : angle.x();
        const int dy = pixel.y() != 0 ? pixel.y() : angle.y();
        f->setProperty("contentX", f->property("contentX").toDouble() - dx);
        f->setProperty("contentY", f->property("contentY").toDouble() - dy);
    }
    event->accept();
}

// Returns whether the gesture was consumed. The cast is unchecked, so callers must pass a native
// gesture event.
bool CanvasPaper::handlePinch(QEvent* event)
{
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() != Qt::ZoomNativeGesture)
        return false;
    QQuickItem* f = findFlickable();
    if (!isVisible() || !isEnabled() || !window() || !window()->isActive() || !f || !f->isVisible())
        return false;
    const QPointF q = f->mapFromGlobal(gesture->screenPos());
    if (!QRectF(0, 0, f->width(), f->height()).contains(q))
        return false;
    const double v = gesture->value();
    // A factor of zero or less is swallowed without zooming. Otherwise v is relative: 0.05 at zoom
    // 2 gives 2.1.
    if (qAbs(v) <= 1e-12 || 1 + v <= 0 || !qIsFinite(v))
        return true;
    zoomToAt(m_zoom * (1 + v), f->property("contentX").toDouble() + q.x(), f->property("contentY").toDouble() + q.y());
    return true;
}
