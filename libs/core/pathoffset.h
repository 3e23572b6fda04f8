#pragma once

#include "fitcurves.h"
#include "polylinereader.h"
#include <vector>

// Grows or shrinks a group of float polylines together and refits the
// resulting polygons as cubic curves.
namespace cnc {

using CurveSubPaths = std::vector<std::vector<FitCurves::BezierCurve>>;

CurveSubPaths offsetPolylines(const std::vector<PolylineF>& group, float distance, bool roundJoins);

// Number of other polylines of the group whose polygon holds this one's first point.
int nestingDepth(size_t which, const std::vector<PolylineF>& group);
// nestingDepth of every polyline of the group, each polygon tested only
// where its box may hold the point.
std::vector<int> nestingDepths(const std::vector<PolylineF>& group);
bool pointInPolygonF(const CNCPointF& p, const PolylineF& polygon);
bool hasNegativeArea(const PolylineF& polyline);
PolylineF orientNegative(const PolylineF& polyline);
PolylineF orientPositive(const PolylineF& polyline);

}
