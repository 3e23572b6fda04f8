/*
 * Turns a press of any mouse button into a signal, then lets QWidget handle the event.
 */
#include "klclickwidget.h"

namespace Kalvo {

KLClickWidget::KLClickWidget(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

KLClickWidget::~KLClickWidget() = default;

void KLClickWidget::mousePressEvent(QMouseEvent* event)
{
    emit mousePress();
    QWidget::mousePressEvent(event);
}

}
