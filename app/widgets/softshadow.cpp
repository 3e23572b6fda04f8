/*
 * Attaches a drop-shadow effect to a widget; Qt keeps one effect per widget, so an earlier one is
 * deleted.
 */
#include "softshadow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

void addSoftShadow(QWidget* widget, qreal opacity)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    QColor colour(Qt::black);
    colour.setAlphaF(opacity);
    shadow->setColor(colour);
    widget->setGraphicsEffect(shadow);
}
