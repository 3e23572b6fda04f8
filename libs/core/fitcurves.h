#pragma once

#include "core_global.h"
#include <cstddef>
#include <utility>
#include <vector>

// Refits dense polylines as chains of cubic Bezier curves (chord-length
// parameters, least-squares control points along fixed end tangents,
// splitting at the point of largest error).
namespace FitCurves {

struct Point
{
    double x = 0.0;
    double y = 0.0;
};

inline Point operator+(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(const Point& a, double s) { return {a.x * s, a.y * s}; }
double dot(const Point& a, const Point& b);
double length(const Point& a);
// a / |a|, or (0, 0) for a zero vector.
Point normalise(const Point& a);

// One cubic: start point, first control point, second control point, end point.
// Consecutive curves of a chain share their end and start points exactly.
struct BezierCurve
{
    Point p0;
    Point p1;
    Point p2;
    Point p3;
};

// Cuts the polyline at turns sharper than turnLimit degrees and after
// maxPiecePoints points, and fits each piece. Fewer than 3 points give none.
CORE_EXPORT std::vector<BezierCurve> fitPolyline(const std::vector<Point>& points, double turnLimit,
                                                 size_t maxPiecePoints, double error, double straightTolerance);

std::vector<BezierCurve> fitSegment(const std::vector<Point>& piece, double error, double straightTolerance);
bool isStraight(const std::vector<Point>& points, double tolerance);
std::vector<BezierCurve> fitCurve(const std::vector<Point>& piece, double error);
void fitCubic(const std::vector<Point>& points, double error, const Point& startTangent, const Point& endTangent,
              std::vector<BezierCurve>& out);
std::vector<double> chordLengthParameters(const std::vector<Point>& points);
BezierCurve generateBezier(const std::vector<Point>& points, const std::vector<double>& u,
                           const Point& startTangent, const Point& endTangent);
// Largest distance between the points and the curve at their parameters, and its index.
std::pair<double, size_t> maxFitError(const std::vector<Point>& points, const BezierCurve& curve,
                                      const std::vector<double>& u);
Point evaluateBezier(const BezierCurve& curve, double t);
// Angle between two direction vectors in degrees; 0 when either is zero.
double turnAngle(const Point& a, const Point& b);

}
