/*
 * Keeps a clamped value and a path with the handle's circle in step, and paints both. setValue and
 * the two step slots derive the circle from the value through placeHandle, while a drag works the
 * other way and derives the value from the shifted circle. Steps and drags report through
 * sig_updatePressure; setValue does not, so an owner can load a value without hearing it back. Set
 * the range before the value, because the value is clamped to the range in force.
 */
#include "makecutpressureslider.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double kEnd = 10.0;       // track inset at each end
constexpr double kRadius = 10.0;    // handle radius
constexpr float kStep = 5.0f;

QString generalNumber(double v)
{
    return QString::number(v, 'g', 6);
}

}

MakeCutPressureSlider::MakeCutPressureSlider(QWidget* parent)
    : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

void MakeCutPressureSlider::setRange(float minimum, float maximum)
{
    m_maximum = maximum;
    m_minimum = minimum > maximum ? maximum : minimum;
}

void MakeCutPressureSlider::setValue(float value)
{
    m_value = std::max(std::min(value, m_maximum), m_minimum);
    placeHandle();
    update();
}

void MakeCutPressureSlider::setValueTextVisible(bool visible)
{
    m_textShown = visible;
    update();
}

double MakeCutPressureSlider::ratio() const
{
    const double span = double(m_maximum) - double(m_minimum);
    if (m_maximum == 0.0f || span <= 0.0)
        return 0.0;
    return (double(m_value) - double(m_minimum)) / span;
}

int MakeCutPressureSlider::centreY() const
{
    return (height() - 1) / 2;
}

void MakeCutPressureSlider::placeHandle()
{
    // The circle is computed from the present width, so the widget needs its size before a value
    // is set.
    const double w = width();
    double x = kEnd;
    if (m_maximum != 0.0f) {
        x = ratio() * (w - 2 * kEnd);
        if (x > w - kEnd)
            x = w - kEnd;
        if (x < kEnd)
            x = kEnd;
    }
    m_handle = QPainterPath();
    // The 5 is half the track's height: paintEvent draws the track from centreY() - 10 to
    // centreY(), so this centres the handle on it. At height 60 centreY() is 29 and the handle's
    // centre is at 24.
    m_handle.addEllipse(QPointF(x, centreY() - 5.0), kRadius, kRadius);
}

void MakeCutPressureSlider::slot_mulValue()
{
    // From 97 with a maximum of 99 a step gives 99, not 102. At the maximum the value stays, yet
    // it is still reported.
    m_value = std::min(m_value + kStep, m_maximum);
    placeHandle();
    emit sig_updatePressure(int(m_value));
    update();
}

void MakeCutPressureSlider::slot_subValue()
{
    // Below the minimum the value stops there and the step is still reported.
    m_value = std::max(m_value - kStep, m_minimum);
    placeHandle();
    emit sig_updatePressure(int(m_value));
    update();
}

QString MakeCutPressureSlider::valueText() const
{
    // Cut toward zero, so a stored 650.9 is shown as 25.
    return QString::number(int(m_value - kShownOffset));
}

QString MakeCutPressureSlider::minimumText() const
{
    return generalNumber(double(m_minimum) - kShownOffset);
}

QString MakeCutPressureSlider::maximumText() const
{
    return generalNumber(double(m_maximum) - kShownOffset);
}

void MakeCutPressureSlider::mousePressEvent(QMouseEvent* event)
{
    // The test uses the square round the circle, so its corners count too. The base class is not
    // called, as it would ignore the press and pass it on to the parent.
    m_dragging = !m_handle.isEmpty() && m_handle.boundingRect().contains(event->localPos());
    if (m_dragging)
        m_lastPos = event->localPos();
    update();
}

void MakeCutPressureSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void MakeCutPressureSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const double w = width();
        // The circle is shifted by the pointer's move since the last event, so it does not jump to
        // the pointer when grabbed off centre.
        const QPainterPath moved = m_handle.translated(event->localPos().x() - m_lastPos.x(), 0);
        const double c = moved.boundingRect().center().x();
        if (c >= kEnd && c <= w - kEnd) {
            m_handle = moved;
            const double span = w - 2 * kEnd;
            // At width 820 the span is 800, so a centre at 410 gives (410 - 10) / 800 = 0.5, the
            // middle of the range.
            m_value = float(double(m_minimum)
                            + (span > 0 ? (c - kEnd) / span : 0.0) * (double(m_maximum) - double(m_minimum)));
        } else if (c < kEnd) {
            m_value = m_minimum;
        } else {
            m_value = m_maximum;
        }
        emit sig_updatePressure(int(m_value));
        m_lastPos = event->localPos();
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void MakeCutPressureSlider::leaveEvent(QEvent* event)
{
    m_dragging = false;
    update();
    QWidget::leaveEvent(event);
}

void MakeCutPressureSlider::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void MakeCutPressureSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(18);
    painter.setFont(font);
    const double w = width();
    const int cy = centreY();
    const QRectF track(kEnd, cy - 10, w - 2 * kEnd, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::gray);
    painter.drawRoundedRect(track, 5, 5);
    painter.setBrush(QColor(QStringLiteral("#0078D6")));
    painter.drawRoundedRect(QRectF(kEnd, track.top(), ratio() * (w - 2 * kEnd), track.height()), 5, 5);
    if (m_handle.isEmpty())
        return;
    // The blue brush of the filled part still applies here and fills the circle.
    painter.setPen(Qt::white);
    painter.drawPath(m_handle);
    if (!m_textShown)
        return;
    painter.setPen(Qt::black);
    const QRectF b = m_handle.boundingRect();
    const QFontMetricsF metrics(font);
    const QString valueLabel = valueText();
    double x = b.center().x() - metrics.horizontalAdvance(valueLabel) / 2 - 3;
    if (b.left() < 0)
        x += -b.left();
    else if (b.right() > w - 1)
        x -= b.right() - (w - 1);
    painter.drawText(QPointF(x, b.top()), valueLabel);
    auto glyphs = [&font](const QString& text) {
        QPainterPath path;
        path.addText(0, 0, font, text);
        return path.boundingRect();
    };
    const QString minLabel = minimumText();
    const QString maxLabel = maximumText();
    // Text is drawn from its baseline, so adding the glyph height puts the labels just under the
    // handle's lower edge.
    const double baseline = b.center().y() + b.height() / 2;
    painter.drawText(QPointF(kEnd, baseline + glyphs(minLabel).height()), minLabel);
    const QRectF maxGlyphs = glyphs(maxLabel);
    painter.drawText(QPointF(w - kEnd - maxGlyphs.width(), baseline + maxGlyphs.height()), maxLabel);
}
