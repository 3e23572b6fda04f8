/*
 * Paints the square and converts between pixels and saturation/value. The state is just the hue
 * and the cursor's pixel position, so a colour that was set may come back slightly changed by
 * rounding. Setters and mouse input both end in sig_colorChanged; an owner that sets a colour
 * itself has to tell the two apart.
 */
#include "colorsvcanvas.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

ColorSVCanvas::ColorSVCanvas(QWidget* parent)
    : QWidget(parent)
{
    // The widget filters its own events, so eventFilter sees the mouse before the normal handlers
    // do.
    installEventFilter(this);
}

QRect ColorSVCanvas::contentRect() const
{
    return QRect(m_margin, m_margin, width() - 2 * m_margin, height() - 2 * m_margin);
}

QPoint ColorSVCanvas::posToSV(const QPoint& pos) const
{
    const QRect content = contentRect();
    // A square squeezed to nothing still maps without dividing by zero.
    const int cw = qMax(1, content.width());
    const int ch = qMax(1, content.height());
    const int dx = pos.x() - content.left();
    const int dy = pos.y() - content.top();
    // With a content area of 255 x 107 at (5, 5), the point (132, 58) gives saturation 127 and
    // value |53 * 255 / 107 - 255| = |126 - 255| = 129.
    return QPoint(dx * m_saturationMax / cw, std::abs(dy * m_valueMax / ch - m_valueMax));
}

QPoint ColorSVCanvas::svToPos(int saturation, int value) const
{
    // Saturation 255 lands at left + width, one pixel past the last column contentRect contains,
    // and posToSV turns it back into exactly 255. Value 0 does the same at the bottom.
    const QRect content = contentRect();
    const int x = saturation * content.width() / m_saturationMax;
    const int y = std::abs(value - m_valueMax) * content.height() / m_valueMax;
    return QPoint(x, y) + content.topLeft();
}

QColor ColorSVCanvas::currentColor() const
{
    const QPoint sv = posToSV(m_cursor);
    // A cursor left outside a shrunken square still names a valid colour.
    return QColor::fromHsv(m_hue, qBound(0, sv.x(), 255), qBound(0, sv.y(), 255));
}

bool ColorSVCanvas::setHue(int hue, bool update)
{
    if (hue < 0 || hue > 359)
        return false;
    // The cursor stays where it is, so saturation and value are kept.
    m_hue = hue;
    this->update();
    emit sig_colorChanged(currentColor(), update);
    return true;
}

bool ColorSVCanvas::setSV(int saturation, int value)
{
    if (saturation < 0 || saturation > m_saturationMax || value < 0 || value > m_valueMax)
        return false;
    m_cursor = svToPos(saturation, value);
    update();
    emit sig_colorChanged(currentColor(), true);
    return true;
}

bool ColorSVCanvas::setSV(const QPoint& sv)
{
    return setSV(sv.x(), sv.y());
}

bool ColorSVCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            // A press only moves the cursor; the report follows with the move or the release.
            // Points outside the content leave the cursor at its last place.
            if (contentRect().contains(pos)) {
                m_cursor = pos;
                update();
            }
            break;
        }
        case QEvent::MouseMove: {
            const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
            if (contentRect().contains(pos)) {
                m_cursor = pos;
                update();
                emit sig_colorChanged(currentColor(), false);
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            emit sig_colorChanged(currentColor(), true);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ColorSVCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect content = contentRect();
    // Two layers make the square: white to the pure hue from left to right, then clear to black
    // from top to bottom.
    QLinearGradient across(content.topLeft(), content.topRight());
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, QColor::fromHsv(m_hue, 255, 255));
    painter.fillRect(content, across);
    QLinearGradient down(content.topLeft(), content.bottomLeft());
    down.setColorAt(0, QColor(0, 0, 0, 0));
    down.setColorAt(1, QColor(0, 0, 0, 255));
    painter.fillRect(content, down);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(m_cursor), m_ringRadius, m_ringRadius);
}

void ColorSVCanvas::resizeEvent(QResizeEvent* event)
{
    // (-1, -1) means the cursor was never placed; it then starts in the top right corner, at full
    // saturation and value. Later resizes keep its pixel position.
    if (m_cursor == QPoint(-1, -1))
        setSV(m_saturationMax, m_valueMax);
    QWidget::resizeEvent(event);
}
