/*
 * Draws a small overview of an image, shades what lies outside the visible part, and turns drags
 * and wheel steps into pan requests. setImage() builds the transform from image to widget
 * coordinates that setViewRect() and painting share; panning is only signalled, so the receiver
 * has to report the new visible part through setViewRect().
 */
#include "aerialview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

AerialView::AerialView(QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(132, 88);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("border-radius: 12px;"));
}

// Fits and centres the image; a null image keeps the old one. At 132 by 88, a 1160 x 580 image has
// a 116 x 88 box, so s is 0.1 and it shows at 116 x 58. The visible part is reset to the whole
// image, so call setViewRect() afterwards.
void AerialView::setImage(const QImage& image)
{
    if (image.isNull())
        return;
    m_overviewImage = image;
    m_overviewImageRect = QRectF(image.rect());
    m_overviewTransform = QTransform();
    const qreal w = image.width();
    const qreal h = image.height();
    qreal s;
    if (w > h) {
        const qreal boxW = width() - 16;
        const qreal boxH = height();
        m_fOffsetX = 8;
        m_fOffsetY = 0;
        s = boxH / boxW >= h / w ? boxW / w : boxH / h;
    } else {
        const qreal boxH = height() - 16;
        m_fOffsetX = 0;
        m_fOffsetY = 8;
        // Height alone decides here: the width is at most the height, so it fits too.
        s = boxH / h;
    }
    const QPointF imageCentre = m_overviewImageRect.center();
    const QPointF widgetCentre = rect().center();
    QTransform t;
    t.translate(widgetCentre.x() - imageCentre.x(), widgetCentre.y() - imageCentre.y());
    QTransform scale;
    scale.translate(widgetCentre.x(), widgetCentre.y());
    scale.scale(s, s);
    scale.translate(-widgetCentre.x(), -widgetCentre.y());
    // Qt applies the left factor first: centre the image, then scale about the widget's centre.
    m_overviewTransform = t * scale;
    m_viewRect = m_overviewTransform.mapRect(m_overviewImageRect);
    update();
}

void AerialView::setViewRect(const QRect& imageRect)
{
    m_viewRect = m_overviewTransform.mapRect(QRectF(imageRect));
    update();
}

void AerialView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(m_overviewTransform);
    painter.drawImage(QPoint(int(m_fOffsetX), int(m_fOffsetY)), m_overviewImage);
    // m_viewRect is already in widget coordinates.
    painter.resetTransform();

    QPainterPath whole;
    whole.addRoundedRect(QRectF(rect()), 12, 12);
    QPainterPath shown;
    shown.addRoundedRect(m_viewRect, 12, 12);
    painter.setPen(Qt::NoPen);
    QColor shade(0, 0, 0);
    shade.setAlphaF(0.5);
    painter.fillPath(whole.subtracted(shown), shade);

    painter.setPen(QPen(QColor(0x23, 0xD0, 0xD8), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(m_viewRect, 12, 12);
    // QFrame paints with its own painter, and a widget allows only one active at a time.
    painter.end();
    QFrame::paintEvent(event);
}

void AerialView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = mapFromGlobal(event->globalPos());
    event->accept();
}

void AerialView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = mapFromGlobal(event->globalPos());
    if ((event->buttons() & Qt::LeftButton) && parentWidget()) {
        const int dx = pos.x() - m_pressPos.x();
        const int dy = pos.y() - m_pressPos.y();
        // Whole-number ratio of parent to overview: with a 1320 px wide parent it is 10, so
        // dragging 5 px right emits -50.
        const int kx = parentWidget()->width() / width();
        const int ky = parentWidget()->height() / height();
        emit sig_aerialViewMove(-dx * kx, -dy * ky);
    }
    // Updated on every move, so each signal carries only the step since the last event.
    m_pressPos = pos;
    // A drag on the overview pans only; it is no brush stroke on the canvas.
    event->accept();
}

void AerialView::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPos = mapFromGlobal(event->globalPos());
    update();
    event->accept();
}

void AerialView::wheelEvent(QWheelEvent* event)
{
    if (parentWidget()) {
        const int k = parentWidget()->height() / height();
        // Only the wheel's direction counts, not its distance.
        const int step = event->angleDelta().y() > 0 ? 20 : -20;
        emit sig_aerialViewMove(0, -step * k);
    }
    event->accept();
}
