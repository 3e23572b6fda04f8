#pragma once

#include "cncpath.h"
#include "curvegeometry.h"
#include <string>
#include <vector>

// One sub-path of outline path text as a float polyline, for offsetting
// (adaptive curve flattening) and distortion (even steps, lines subdivided).
namespace cnc {

using PolylineF = std::vector<CNCPointF>;

// Throws like readNumber for bad numbers and std::invalid_argument for a
// command without the coordinates it needs. An evenly stepped line or
// curve gives at most kMaxStepPoints points, an adaptively flattened curve
// at most kMaxCurvePoints; the points are counted against `budget` when one
// is given.
PolylineF pathTextToPolyline(const std::string& text, bool evenSteps, PointBudget* budget = nullptr);

PolylineF flattenQuadFixed(const CNCPointF& p0, const CNCPointF& c, const CNCPointF& p2, float scale);
PolylineF flattenCubicFixed(const CNCPointF& p0, const CNCPointF& c1, const CNCPointF& c2, const CNCPointF& p3,
                            float scale);
PolylineF flattenQuadAdaptive(const CNCPointF& p0, const CNCPointF& c, const CNCPointF& p2, float tolerance);
PolylineF flattenCubicAdaptive(const CNCPointF& p0, const CNCPointF& c1, const CNCPointF& c2, const CNCPointF& p3,
                               float tolerance);

}
