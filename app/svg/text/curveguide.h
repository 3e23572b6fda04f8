#pragma once

#include <QPainterPath>
#include <QPointF>

// The circle drawn on the canvas while a curved text is edited.
struct CurveGuide
{
    bool visible = false;
    QPointF centre;
    double radius = 0.0;
    QPainterPath circle;
};
