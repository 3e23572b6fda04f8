/*
 * Paints a percentage into a square of fixed side, centred in the widget, in one of three looks
 * chosen by the style number. The setters store their value and request a repaint; paintEvent then
 * lays down the white square, the track, the filled part and finally the text. The sector and the
 * text both take their share from fraction().
 */
#include "pieprogressbar.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kSide = 150.0;
const QColor kBlue(QStringLiteral("#0078D6"));
const QColor kGroove(QStringLiteral("#DEE3E7"));

}

PieProgressBar::PieProgressBar(QWidget* parent, int style)
    : QWidget(parent)
    , m_style(style)
{
}

void PieProgressBar::setRange(int minimum, int maximum)
{
    // qBound needs its lower limit first, so swapped limits are put in order before they are
    // stored.
    if (maximum < minimum)
        std::swap(minimum, maximum);
    m_minimum = minimum;
    m_maximum = maximum;
    // The value is pulled into the new range: 80 becomes 50 when the range turns to 0 to 50.
    m_value = qBound(m_minimum, m_value, m_maximum);
    update();
}

void PieProgressBar::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = qBound(m_minimum, value, m_maximum);
    update();
}

void PieProgressBar::setStartAngle(double angle)
{
    if (angle == m_startAngle)
        return;
    m_startAngle = angle;
    update();
}

void PieProgressBar::setBackgroundPenWidth(double width)
{
    if (width == m_backgroundPenWidth)
        return;
    m_backgroundPenWidth = width;
    update();
}

void PieProgressBar::setSectorPenWidth(double width)
{
    if (width == m_sectorPenWidth)
        return;
    m_sectorPenWidth = width;
    update();
}

void PieProgressBar::setDecimals(int decimals)
{
    if (decimals < 0 || decimals == m_decimals)
        return;
    m_decimals = decimals;
    update();
}

void PieProgressBar::setPieStyle(int style)
{
    if (style == m_style)
        return;
    m_style = style;
    update();
}

double PieProgressBar::fraction() const
{
    // An empty range would divide by zero and counts as no progress. Otherwise 30 in a range of 20
    // to 60 gives 10 / 40 = 0.25, shown as "25%" without decimals and "25.0%" with one.
    if (m_maximum == m_minimum)
        return 0.0;
    return double(m_value - m_minimum) / double(m_maximum - m_minimum);
}

QString PieProgressBar::percentText() const
{
    return QString::number(100.0 * fraction(), 'f', m_decimals) + QLatin1Char('%');
}

void PieProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QRectF square(0, 0, kSide, kSide);
    square.moveCenter(QRectF(rect()).center());
    painter.fillRect(square, Qt::white);
    // The inset is 7.5 on each side; the ring's pen of 10 reaches 5 beyond its path and so stays
    // inside the square.
    const QRectF inner = square.adjusted(kSide * 0.05, kSide * 0.05, -kSide * 0.05, -kSide * 0.05);
    switch (m_style) {
    case 0: {
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(inner);
        painter.setPen(QPen(kGroove, 10));
        painter.setBrush(Qt::white);
        painter.drawPath(ring);
        break;
    }
    case 1:
        painter.setPen(QPen(Qt::white, m_backgroundPenWidth));
        painter.setBrush(kGroove);
        painter.drawEllipse(square);
        break;
    default: {
        const double half = m_backgroundPenWidth / 2;
        painter.setPen(QPen(Qt::white, m_backgroundPenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square.adjusted(half, half, -half, -half));
        break;
    }
    }
    // At the minimum the filled part is skipped altogether, so the round caps cannot leave a dot
    // on an empty ring.
    if (m_value != m_minimum && m_maximum != m_minimum) {
        if (m_style == 0) {
            QPen pen(kBlue, 10);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(inner, arcStart(), arcSpan());
        } else if (m_style == 1) {
            QPainterPath sector;
            sector.setFillRule(Qt::WindingFill);
            sector.moveTo(square.center());
            // arcTo takes degrees, and a negative sweep runs clockwise: a fraction of 0.25 sweeps
            // -90 from the start angle. drawArc, used for the other two styles, expects sixteenths
            // of a degree instead.
            sector.arcTo(square, m_startAngle, -360.0 * fraction());
            sector.closeSubpath();
            painter.setPen(QPen(kBlue, m_sectorPenWidth));
            painter.setBrush(kBlue);
            painter.drawPath(sector);
        } else {
            painter.setPen(QPen(kBlue, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(square, arcStart(), arcSpan());
        }
    }
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#242421")));
    painter.drawText(square, Qt::AlignCenter, percentText());
}
