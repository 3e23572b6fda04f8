#pragma once

#include <QPointF>

// The arc that a curved text line lies on; start and end angles in radians,
// direction +1 over the top of the circle, -1 along its bottom.
struct CurveArc
{
    bool valid = false;
    QPointF centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    double direction = 1.0;
};
