#pragma once

#include "cncpath.h"
#include <vector>

// Drag-blade compensation: the axis path that makes a trailing blade tip cut
// the given polyline.
namespace cnc {

struct CompensatedPolyline
{
    std::vector<CNCPoint> points;   // axis path
    float endAngle = 0.0f;          // blade direction after the last segment, degrees
};

CompensatedPolyline compensateDragBlade(std::vector<CNCPoint> polyline, int bladeOffset, float cornerRadius,
                                        float endRadius, float startAngle, int mediaWidth);

// x limited to 0..mediaWidth, y to 0 or more.
CNCPoint clampToMedia(const CNCPoint& p, int mediaWidth);

// p moved by radius r in direction degrees, each coordinate truncated.
CNCPoint offsetPoint(const CNCPoint& p, double radius, double degrees);

}
