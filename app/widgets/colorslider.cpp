/*
 * Sets the value from the pointer's x before the base class sees the event; sig_valueChanged comes
 * only from the move and release handlers, so setValue stays silent towards its listeners.
 */
#include "colorslider.h"

#include <QMouseEvent>

#include <cmath>

ColorSlider::ColorSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
}

// Takes a minimum of 0. At x = 100 of 200 px with maximum 359, 179.5 is cut to 179.
bool ColorSlider::valueAt(const QPointF& point, int* value) const
{
    const QRectF area(rect());
    if (area.width() <= 0 || !area.contains(point))
        return false;
    *value = static_cast<int>(std::trunc(double(maximum()) * (point.x() - area.left()) / area.width()));
    return true;
}

void ColorSlider::mousePressEvent(QMouseEvent* event)
{
    int mapped = 0;
    if (valueAt(event->localPos(), &mapped))
        setValue(mapped);
    QSlider::mousePressEvent(event);
}

void ColorSlider::mouseMoveEvent(QMouseEvent* event)
{
    int mapped = 0;
    if ((event->buttons() & Qt::LeftButton) && valueAt(event->localPos(), &mapped)) {
        setValue(mapped);
        emit sig_valueChanged(mapped, false);
    }
    QSlider::mouseMoveEvent(event);
}

void ColorSlider::mouseReleaseEvent(QMouseEvent* event)
{
    emit sig_valueChanged(value(), true);
    QSlider::mouseReleaseEvent(event);
}
