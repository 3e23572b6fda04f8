/*
 * Leaves wheel events unaccepted, so Qt offers them to the parent widget.
 */
#include "resultcombobox.h"

#include <QWheelEvent>

ResultComboBox::ResultComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

ResultComboBox::~ResultComboBox() = default;

void ResultComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
