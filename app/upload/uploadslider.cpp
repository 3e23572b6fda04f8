/*
 * Paints a slider and turns drags of its handle into float values. The value and the handle path
 * are kept side by side: setValue derives the path from the value, while a drag moves the path and
 * derives the value from it. Both take the groove between the two insets as their scale.
 * m_releaseValue holds the value of the last setValue or release, which lets a release tell
 * whether the drag changed anything.
 */
#include "uploadslider.h"

#include <QMouseEvent>
#include <QPainter>

UploadSlider::UploadSlider(QWidget* parent, int style)
    : QFrame(parent)
    , m_style(style)
    , m_leftInset(style == 0 ? 26.0f : 14.0f)
    , m_rightInset(style == 0 ? 41.0f : 24.0f)
{
    setFixedHeight(25);
}

void UploadSlider::setRange(float minimum, float maximum)
{
    m_minValue = minimum > maximum ? maximum : minimum;
    m_maxValue = maximum;
    update();
}

float UploadSlider::fraction() const
{
    // An empty range has no scale; 0 avoids the division by zero and leaves the groove unfilled.
    if (m_maxValue == m_minValue)
        return 0.0f;
    return (m_value - m_minValue) / (m_maxValue - m_minValue);
}

void UploadSlider::setValue(float value)
{
    m_value = value;
    if (m_value > m_maxValue)
        m_value = m_maxValue;
    if (m_value < m_minValue)
        m_value = m_minValue;
    // Also the baseline for mouseReleaseEvent, so a value set by code is not reported as the end
    // of a drag. No signal is emitted here.
    m_releaseValue = m_value;

    const qreal y = rect().center().y();
    qreal x = m_leftInset;
    if (m_maxValue != m_minValue) {
        // With style 0, a width of 267 and the range 0 to 50, the groove is 267 - 26 - 41 = 200
        // pixels long; the value 20 is the fraction 0.4 and puts the handle at 26 + 80 = 106.
        x = m_leftInset + fraction() * (width() - m_leftInset - m_rightInset);
        // qMax keeps the upper bound from falling below the lower one in a very narrow widget, as
        // qBound requires.
        x = qBound<qreal>(m_leftInset, x, qMax<qreal>(m_leftInset, width() - m_leftInset));
    }
    m_handlePath = QPainterPath();
    // The groove is 4 pixels high from y down, so y + 2 centres the handle on it.
    m_handlePath.addEllipse(QPointF(x, y + 2), 10, 10);
    update();
}

int UploadSlider::value() const
{
    return static_cast<int>(m_value);
}

int UploadSlider::maximum() const
{
    return static_cast<int>(m_maxValue);
}

int UploadSlider::minimum() const
{
    return static_cast<int>(m_minValue);
}

QPointF UploadSlider::handleCenter() const
{
    return m_handlePath.boundingRect().center();
}

float UploadSlider::exactValue() const
{
    return m_value;
}

void UploadSlider::mousePressEvent(QMouseEvent* event)
{
    // Only a press within the handle's bounding square starts a drag; a press elsewhere on the
    // groove does not move the handle.
    m_bDragging = m_handlePath.boundingRect().contains(event->localPos());
    if (m_bDragging)
        m_lastPos = event->localPos();
    update();
    event->accept();
}

void UploadSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        const QPointF pos = event->localPos();
        const QPainterPath moved = m_handlePath.translated(pos.x() - m_lastPos.x(), 0);
        const qreal cx = moved.boundingRect().center().x();
        const qreal right = width() - m_rightInset;
        if (cx < m_leftInset) {
            m_value = m_minValue;
        } else if (cx > right) {
            m_value = m_maxValue;
        } else {
            m_handlePath = moved;
            const qreal span = width() - m_leftInset - m_rightInset;
            // The inverse of setValue's placing: in the same 267 pixel widget, a centre at 106
            // gives (106 - 26) / 200 * 50 = 20.
            m_value = static_cast<float>(m_minValue + (cx - m_leftInset) / span * (m_maxValue - m_minValue));
        }
        emit sig_valueChanged(m_value);
        m_lastPos = pos;
    }
    update();
    QWidget::mouseMoveEvent(event);
}

void UploadSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (m_releaseValue != m_value)
        emit sig_mouseRelease();
    m_releaseValue = m_value;
    QWidget::mouseReleaseEvent(event);
}

void UploadSlider::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const qreal top = rect().center().y();
    const qreal span = width() - m_leftInset - m_rightInset;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::gray);
    painter.drawRoundedRect(QRectF(m_leftInset, top, span, 4), 2, 2);
    painter.setBrush(QColor(0x30, 0xCC, 0xD8));
    painter.drawRoundedRect(QRectF(m_leftInset, top, fraction() * span, 4), 2, 2);

    painter.setPen(QColor(0x30, 0xCC, 0xD8));
    const QRect handleRect = m_handlePath.boundingRect().adjusted(2, 2, -2, -2).toRect();
    painter.drawPixmap(handleRect, QPixmap(QStringLiteral(":/images/upload_page/handle.png")));

    // These end marks lie outside the groove, in the wider insets that the constructor gives style
    // 0.
    if (m_style == 0) {
        painter.setBrush(Qt::white);
        painter.setPen(Qt::black);
        painter.drawEllipse(QRectF(10, top, 4, 4));
        painter.drawEllipse(QRectF(width() - 27, top - 4, 10, 10));
    }
}

void UploadSlider::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The handle's place depends on the widget's size, which may have changed since setValue was
    // last called, so it is worked out again.
    setValue(m_value);
}
