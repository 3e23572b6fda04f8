#include "klcircleprogressbar.h"

#include <QApplication>
#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

namespace Kalvo {

namespace {

const int kOuterRing = 18;
const int kTrack = 12;

// A full disc, or a ring when thickness is above 0, centred at the origin.
QPainterPath ring(int radius, int thickness, double startAngle = 0, double sweep = 360)
{
    const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
    QPainterPath path;   // starts at the origin: the arc is joined to the centre
    path.arcTo(box, startAngle, sweep);
    if (thickness > 0) {
        QPainterPath hole;
        hole.addEllipse(box.adjusted(thickness, thickness, -thickness, -thickness));
        path = path.subtracted(hole);
    }
    return path;
}

void prepare(QPainter& painter, int w, int h)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(w / 2, h / 2);
    painter.setPen(Qt::NoPen);
}

}

KLCircleProgressBar::KLCircleProgressBar(QWidget* parent)
    : QWidget(parent)
{
}

KLCircleProgressBar::~KLCircleProgressBar() = default;

void KLCircleProgressBar::setCurrentProgress(int progress)
{
    m_progress = qBound(0, progress, 100);
    update();
}

int KLCircleProgressBar::getCurrentProgress() const
{
    return m_progress;
}

void KLCircleProgressBar::setCircleWidth(double width)
{
    m_circleWidth = width;
}

double KLCircleProgressBar::getCircleWidth() const
{
    return m_circleWidth;
}

void KLCircleProgressBar::setOuterCircleWidth(double width)
{
    m_outerCircleWidth = width;
}

double KLCircleProgressBar::getOuterCircleWidth() const
{
    return m_outerCircleWidth;
}

void KLCircleProgressBar::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);

    painter.save();
    prepare(painter, w, h);
    QConicalGradient disc(0, 0, 0);
    disc.setColorAt(0, QColor(QStringLiteral("#FFFFFF")));
    painter.setBrush(disc);
    painter.drawPath(ring(w / 2 - 28, 0));
    painter.restore();

    painter.save();
    prepare(painter, w, h);
    painter.setBrush(QColor(QStringLiteral("#61BAD4FC")));
    painter.drawPath(ring(w / 2, kOuterRing));
    painter.restore();

    painter.save();
    prepare(painter, w, h);
    painter.setBrush(QColor(QStringLiteral("#D7DAE0")));
    painter.drawPath(ring(w / 2 - kOuterRing, kTrack));
    painter.restore();

    painter.save();
    prepare(painter, w, h);
    QConicalGradient arc(0, 0, 0);
    arc.setColorAt(0, QColor(QStringLiteral("#1591F0")));
    arc.setColorAt(0.5, QColor(QStringLiteral("#2A47F6")));
    arc.setColorAt(1, QColor(QStringLiteral("#1591F0")));
    painter.setBrush(arc);
    const double sweep = m_progress / 100.0 * 360;
    const QPainterPath progressArc = ring(w / 2 - kOuterRing, kTrack, 90, sweep);
    painter.rotate(sweep);   // the arc now runs clockwise from 12 o'clock
    painter.drawPath(progressArc);
    painter.restore();

    painter.setPen(QColor(QStringLiteral("#242421")));
    painter.setFont(QFont(QApplication::font().family(), 32));
    painter.drawText(QRect(w / 2 - 60, h / 2 - 25, 120, 50), Qt::AlignCenter,
                     QStringLiteral("%1%").arg(m_progress));
    QWidget::paintEvent(event);
}

}
