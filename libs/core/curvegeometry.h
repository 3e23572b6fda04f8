#pragma once

#include "cncpath.h"
#include <cstddef>
#include <vector>

// Curve flattening, directions, distances and polyline thinning on integer points.
namespace cnc {

// Most points one curve flattens to (the adaptive flattening's depth limit
// gives the same).
constexpr int kMaxCurvePoints = 2048;
// Most points one evenly stepped line or fixed-count curve flattens to.
constexpr int kMaxStepPoints = 512;
// Most points one call of the library flattens to in all.
constexpr size_t kMaxCallPoints = size_t(1) << 24;

// Counts the points one call flattens; take() throws std::length_error once
// they pass kMaxCallPoints, so no outline text can make a call run out of
// memory. Callers count after each curve or line, which is itself bounded.
class PointBudget
{
public:
    void take(size_t points);

private:
    size_t left_ = kMaxCallPoints;
};

std::vector<CNCPoint> flattenQuadratic(const CNCPoint& start, const CNCPoint& control, const CNCPoint& end);
std::vector<CNCPoint> flattenCubic(const CNCPoint& start, const CNCPoint& control1,
                                   const CNCPoint& control2, const CNCPoint& end);

// Sum of the control polygon's side lengths.
float controlPolygonLength(const std::vector<CNCPoint>& controlPolygon);

// Tangent direction at the curve's start, degrees of atan2 (0 for a zero vector).
float quadraticStartAngle(const CNCPoint& start, const CNCPoint& control, const CNCPoint& end);
float cubicStartAngle(const CNCPoint& start, const CNCPoint& control1, const CNCPoint& control2,
                      const CNCPoint& end);

// Direction from one point to another in whole degrees, -180..180.
int angleTo(const CNCPoint& from, const CNCPoint& to);

float distanceTo(const CNCPoint& a, const CNCPoint& b);
float distanceTo(const CNCPointF& a, const CNCPointF& b);
double distanceToD(const CNCPoint& a, const CNCPoint& b);

double radiansToDegrees(double r);

// One polyline of a parsed path, collinear points dropped.
std::vector<CNCPoint> flattenPath(const CNCPath& path);

// Radial thinning followed by Douglas-Peucker, both with the given tolerance.
std::vector<CNCPoint> simplifyPolyline(const std::vector<CNCPoint>& points, float tolerance);

float segmentDistanceSquared(const CNCPoint& p, const CNCPoint& a, const CNCPoint& b);

}
