// The manual viewer's picture view: placement, dragging, wheel and zoom.
#include "pdfview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtGlobal>

namespace {

// Moves the centre to the origin, scales, and moves back; in Qt the left factor applies first.
// With centre 100 and factor 2, a point at 150 goes to 50, 100, then 200, while the centre stays
// put.
QTransform zoomAbout(const QPointF& centre, qreal factor)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(factor, factor)
           * QTransform::fromTranslate(centre.x(), centre.y());
}

// Shift along one axis that keeps the picture [low, high] in the view
// [viewLow, viewHigh]: a larger picture covers the view, a smaller one stays
// inside it. overflow gets how far the larger picture reaches past the view.
qreal axisShift(qreal low, qreal high, qreal size, int viewLow, int viewHigh, int viewSize, int& overflow)
{
    // A picture of 1000 in a view of 400 overflows by 600. If its low edge sits at 30 with the
    // view starting at 0, the shift is -30, which closes the gap.
    if (size > viewSize) {
        overflow = qMax(0, int(size) - viewSize);
        if (low > viewLow)
            return viewLow - low;
        if (high < viewHigh)
            return viewHigh - high;
        return 0;
    }
    overflow = 0;
    if (low < viewLow)
        return viewLow - low;
    if (high > viewHigh)
        return viewHigh - high;
    return 0;
}

} // namespace

PDFView::PDFView(QWidget* parent)
    : QWidget(parent)
{
    // Move events then arrive without a pressed button too, which keeps m_lastPos current.
    setMouseTracking(true);
}

void PDFView::apply(const QTransform& change)
{
    // The change goes on the right, so it acts after the earlier ones, in view coordinates. The
    // rectangle gets the same change and so stays where the picture is painted.
    m_transform = m_transform * change;
    m_imageRect = change.mapRect(m_imageRect);
}

void PDFView::keepImageInView()
{
    const QRect view = rect();
    int hOverflow = 0;
    int vOverflow = 0;
    const qreal dx = axisShift(m_imageRect.left(), m_imageRect.right(), m_imageRect.width(), view.left(),
                               view.right(), view.width(), hOverflow);
    if (dx != 0)
        apply(QTransform::fromTranslate(dx, 0));
    const qreal dy = axisShift(m_imageRect.top(), m_imageRect.bottom(), m_imageRect.height(), view.top(),
                               view.bottom(), view.height(), vOverflow);
    if (dy != 0)
        apply(QTransform::fromTranslate(0, dy));
    // Sent even when nothing was shifted, because a zoom or drag alone can change the bars' ranges
    // or values.
    emit sig_scrollBarMaxValueChange(hOverflow, vOverflow);
}

void PDFView::setImage(const QImage& image)
{
    m_scale = 100;
    m_transform = QTransform();
    m_image = image;
    m_imageRect = QRectF(0, 0, image.width(), image.height());
    // Centres sideways and leaves the top at 0: in a view 801 wide, a picture 1000 wide is shifted
    // by 400 - 500 = -100.
    apply(QTransform::fromTranslate(rect().center().x() - m_imageRect.center().x(), 0));
    keepImageInView();
    update();
}

void PDFView::recenterHorizontally()
{
    apply(QTransform::fromTranslate(rect().center().x() - m_imageRect.center().x(), 0));
    keepImageInView();
    update();
}

void PDFView::zoomTo(int percent)
{
    percent = qBound(kMinScale, percent, kMaxScale);
    const QPointF centre(width() / 2, height() / 2);
    // The factor is relative to the current scale, so m_scale must still hold the old value here:
    // from 150 to 300 it is 2.
    apply(zoomAbout(centre, qreal(percent) / m_scale));
    m_scale = percent;
    keepImageInView();
    update();
}

void PDFView::scrollBy(float dx, float dy)
{
    // Scrolling down by dy moves the picture up, hence the signs. No overflow is reported, so the
    // bar that asked is not set again.
    apply(QTransform::fromTranslate(-dx, -dy));
    update();
}

void PDFView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_lastPos = mapFromGlobal(event->globalPos());
        update();
    }
}

void PDFView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = mapFromGlobal(event->globalPos());
    if (event->buttons() & Qt::LeftButton) {
        // Moves by the distance since the last event, then m_lastPos advances, so the steps add up
        // to the whole drag.
        apply(QTransform::fromTranslate(pos.x() - m_lastPos.x(), pos.y() - m_lastPos.y()));
        keepImageInView();
    }
    update();
    m_lastPos = pos;
}

void PDFView::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastPos = mapFromGlobal(event->globalPos());
}

void PDFView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // Tests for Ctrl alone; Ctrl with Shift scrolls instead.
    if (event->modifiers() == Qt::ControlModifier) {
        const bool zoomIn = delta > 0;
        if ((zoomIn && m_scale >= kMaxScale) || (!zoomIn && m_scale <= kMinScale))
            return;
        const int oldScale = int(m_scale);
        const int newScale = qBound(kMinScale, oldScale + (zoomIn ? kScaleStep : -kScaleStep), kMaxScale);
        m_scale = newScale;
        // Both scales are whole percents: from 100 to 110 the factor is 1.1, and the point under
        // the cursor stays still unless keepImageInView() has to shift the picture.
        const QTransform zoom = zoomAbout(event->position(), qreal(newScale) / oldScale);
        m_transform = m_transform * zoom;
        emit sig_canvasScale(m_scale);
        m_imageRect = zoom.mapRect(m_imageRect);
        keepImageInView();
    } else {
        // The view does not move itself here. The listener decides how far to go and calls
        // scrollBy(). Only the wheel's direction counts, not the size of its delta.
        emit sig_vBarValueChange(delta > 0 ? -kWheelStep : kWheelStep);
    }
    update();
}

void PDFView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // The picture is drawn at its own origin in its own pixels; the transform does all placing and
    // zooming.
    painter.setTransform(m_transform);
    if (!m_image.isNull())
        painter.drawImage(QPointF(0, 0), m_image);
}
