/*
 * Emits each signal before QLineEdit handles the event, so a directly connected doubleClick slot
 * runs before the word under the cursor gets selected.
 */
#include "kleventlineedit.h"

namespace Kalvo {

KLEventLineEdit::KLEventLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

KLEventLineEdit::~KLEventLineEdit() = default;

void KLEventLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QLineEdit::mouseDoubleClickEvent(event);
}

void KLEventLineEdit::focusInEvent(QFocusEvent* event)
{
    emit focusIn();
    QLineEdit::focusInEvent(event);
}

void KLEventLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}

}
