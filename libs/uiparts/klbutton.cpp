#include "klbutton.h"

#include <QGraphicsOpacityEffect>

namespace Kalvo {

KLButton::KLButton(QWidget* parent)
    : KLButton(QString(), parent)
{
}

KLButton::KLButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void KLButton::setEnabled(bool enabled)
{
    m_enabled = enabled;
    QPushButton::setEnabled(enabled);
}

void KLButton::setOverallTransparency(double opacity)
{
    if (m_opacityOff)
        return;
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(opacity);
    setGraphicsEffect(effect);   // frees the one installed before
}

void KLButton::disableOverallTransparency()
{
    m_opacityOff = true;
}

void KLButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_enabled)
        return;
    setOverallTransparency(0.5);
    QPushButton::mousePressEvent(event);
}

void KLButton::enterEvent(QEvent* event)
{
    setCursor(m_enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_enabled)
        setOverallTransparency(0.8);
    QPushButton::enterEvent(event);
}

void KLButton::leaveEvent(QEvent* event)
{
    if (m_enabled)
        setOverallTransparency(1.0);
    QPushButton::leaveEvent(event);
}

void KLButton::moveEvent(QMoveEvent* event)
{
    QPushButton::moveEvent(event);
}

}
