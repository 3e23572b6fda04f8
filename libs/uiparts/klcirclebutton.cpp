#include "klcirclebutton.h"

#include "kitimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace Kalvo {

KLCircleButton::KLCircleButton(QWidget* parent, bool clickEnabled, bool pointingHand)
    : QWidget(parent)
    , m_clickEnabled(clickEnabled)
    , m_pointingHand(pointingHand)
{
    setMouseTracking(true);
}

void KLCircleButton::setPixmap(const QString& path)
{
    m_path = path;
    update();
}

bool KLCircleButton::isClickEnabled() const
{
    return m_clickEnabled;
}

void KLCircleButton::setClickEnabled(bool enabled)
{
    if (enabled == m_clickEnabled)
        return;
    m_clickEnabled = enabled;
    emit clickEnabledChanged(enabled);
}

bool KLCircleButton::isPointingHandCursorEnabled() const
{
    return m_pointingHand;
}

void KLCircleButton::setPointingHandCursorEnabled(bool enabled)
{
    if (enabled == m_pointingHand)
        return;
    m_pointingHand = enabled;
    if (enabled)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    emit pointingHandCursorChanged(enabled);
}

void KLCircleButton::setKLMargins(const QMargins& margins)
{
    m_margins = margins;
}

QRect KLCircleButton::innerRect() const
{
    return QRect(m_margins.left(), m_margins.top(), width() - m_margins.left() - m_margins.right(),
                 height() - m_margins.top() - m_margins.bottom());
}

bool KLCircleButton::inEllipse(const QPoint& point) const
{
    QPainterPath ellipse;
    ellipse.addEllipse(innerRect());
    return ellipse.contains(point);
}

void KLCircleButton::mousePressEvent(QMouseEvent* event)
{
    if (m_clickEnabled && inEllipse(event->pos()))
        emit clicked();
}

void KLCircleButton::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(inEllipse(event->pos()) && m_clickEnabled && m_pointingHand ? Qt::PointingHandCursor
                                                                          : Qt::ArrowCursor);
}

void KLCircleButton::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath ellipse;
    ellipse.addEllipse(innerRect());
    painter.setClipPath(ellipse, Qt::ReplaceClip);
    const QPixmap picture = loadPicture(m_path);
    if (!picture.isNull())
        painter.drawPixmap(innerRect(), picture);
    painter.setClipRect(rect());
    painter.restore();
    QWidget::paintEvent(event);
}

}
