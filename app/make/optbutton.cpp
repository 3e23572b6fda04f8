/*
 * Remembers two icon paths and loads the matching icon each time the pointer enters or leaves the
 * button.
 */
#include "optbutton.h"

OptButton::OptButton(QWidget* parent)
    : QPushButton(parent)
{
}

void OptButton::setNormalIcon(const QString& path)
{
    m_normalIcon = path;
    setIcon(QIcon(path));
}

void OptButton::setHoverIcon(const QString& path)
{
    m_hoverIcon = path;
}

void OptButton::enterEvent(QEvent*)
{
    setIcon(QIcon(m_hoverIcon));
}

void OptButton::leaveEvent(QEvent*)
{
    setIcon(QIcon(m_normalIcon));
}
