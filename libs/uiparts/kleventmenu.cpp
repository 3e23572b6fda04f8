/*
 * Emits its signal before passing each show or hide event on, so directly connected slots run
 * ahead of that handling.
 */
#include "kleventmenu.h"

namespace Kalvo {

KLEventMenu::KLEventMenu(QWidget* parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setContentsMargins(2, 18, 0, 18);
}

void KLEventMenu::showEvent(QShowEvent* event)
{
    emit sig_showMenu();
    QWidget::showEvent(event);
}

void KLEventMenu::hideEvent(QHideEvent* event)
{
    emit sig_hideMenu();
    QMenu::hideEvent(event);
}

}
