/*
 * Draws a line with a filled triangle near its end in one of two fixed sizes. setVertical()
 * switches size and direction together, and paintEvent() takes its points from the current
 * rectangle.
 */
#include "makeindicator.h"

#include <QPainter>
#include <QPolygonF>

namespace {
const QColor kIndicatorColour(QStringLiteral("#2CD2DB"));
}

MakeIndicator::MakeIndicator(QWidget* parent)
    : QLabel(parent)
{
    setFixedSize(280, 18);
    update();
}

void MakeIndicator::setVertical(bool vertical)
{
    m_bVertical = vertical;
    if (vertical)
        setFixedSize(18, 184);
    else
        setFixedSize(280, 18);
    update();
}

void MakeIndicator::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, as a widget can have
        // only one active painter.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        painter.setPen(QPen(kIndicatorColour, 3));
        QPolygonF head;
        if (!m_bVertical) {
            const double cy = r.y() + r.height() / 2;
            painter.drawLine(QPointF(r.x(), cy), QPointF(r.right() - 5, cy));
            // At 280 x 18 the line runs from (0, 9) to (275, 9); the head has its base at x = 280
            // and its tip at (262, 9).
            head << r.topRight() << r.bottomRight() << QPointF(r.right() - 18, cy) << r.topRight();
        } else {
            const double cx = r.x() + r.width() / 2;
            painter.drawLine(QPointF(cx, r.y()), QPointF(cx, r.bottom() - 5));
            head << r.bottomRight() << r.bottomLeft() << QPointF(cx, r.bottom() - 18) << r.bottomRight();
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(kIndicatorColour);
        painter.drawPolygon(head);
    }
    QLabel::paintEvent(event);
}
