#pragma once

#include "cncpath.h"
#include <vector>

// Curve flattening, directions, distances and polyline thinning on integer points.
namespace cnc {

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
