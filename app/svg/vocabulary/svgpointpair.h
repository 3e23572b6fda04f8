#pragma once

#include "svgpoint.h"

// Two points, such as the edge of a selection box or a rectangle's corners.
class CSVGPointPair
{
public:
    CSVGPointPair() = default;
    CSVGPointPair(const CSVGPoint& start, const CSVGPoint& end)
        : x1(start.x), y1(start.y), x2(end.x), y2(end.y) {}
    CSVGPointPair(float px1, float py1, float px2, float py2)
        : x1(px1), y1(py1), x2(px2), y2(py2) {}

    CSVGPoint Start() const { return CSVGPoint(x1, y1); }
    CSVGPoint End() const { return CSVGPoint(x2, y2); }

    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
};
