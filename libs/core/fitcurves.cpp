#include "fitcurves.h"

#include <algorithm>
#include <cmath>

namespace FitCurves {

double dot(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y;
}

double length(const Point& a)
{
    return std::sqrt(dot(a, a));
}

Point normalise(const Point& a)
{
    const double len = length(a);
    if (len > 0.0)
        return {a.x / len, a.y / len};
    return {0.0, 0.0};
}

double turnAngle(const Point& a, const Point& b)
{
    const double lengths = length(a) * length(b);
    if (lengths == 0.0)
        return 0.0;
    const double c = std::max(-1.0, std::min(1.0, dot(a, b) / lengths));
    return std::acos(c) * 180.0 / M_PI;
}

Point evaluateBezier(const BezierCurve& curve, double t)
{
    const double s = 1.0 - t;
    return curve.p0 * (s * s * s) + curve.p1 * (3.0 * s * s * t) + curve.p2 * (3.0 * s * t * t)
        + curve.p3 * (t * t * t);
}

std::vector<double> chordLengthParameters(const std::vector<Point>& points)
{
    std::vector<double> u(points.size(), 0.0);
    for (size_t i = 1; i < points.size(); ++i)
        u[i] = u[i - 1] + length(points[i] - points[i - 1]);
    const double total = u.empty() ? 0.0 : u.back();
    if (total > 0.0) {
        for (double& value : u)
            value /= total;
    }
    return u;
}

BezierCurve generateBezier(const std::vector<Point>& points, const std::vector<double>& u,
                           const Point& startTangent, const Point& endTangent)
{
    const Point first = points.front();
    const Point last = points.back();
    double c00 = 0.0, c01 = 0.0, c11 = 0.0, v0 = 0.0, v1 = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const double t = u[i];
        const double s = 1.0 - t;
        const double b0 = s * s * s;
        const double b1 = 3.0 * s * s * t;
        const double b2 = 3.0 * s * t * t;
        const double b3 = t * t * t;
        const Point a1 = startTangent * b1;
        const Point a2 = endTangent * b2;
        c00 += dot(a1, a1);
        c01 += dot(a1, a2);
        c11 += dot(a2, a2);
        const Point tmp = points[i] - (first * (b0 + b1) + last * (b2 + b3));
        v0 += dot(a1, tmp);
        v1 += dot(a2, tmp);
    }
    const double det = c00 * c11 - c01 * c01;
    double alphaL = 0.0;
    double alphaR = 0.0;
    if (std::fabs(det) > 1e-6) {
        alphaL = (v0 * c11 - v1 * c01) / det;
        alphaR = (c00 * v1 - c01 * v0) / det;
    }
    return {first, first + startTangent * alphaL, last + endTangent * alphaR, last};
}

std::pair<double, size_t> maxFitError(const std::vector<Point>& points, const BezierCurve& curve,
                                      const std::vector<double>& u)
{
    double maxError = 0.0;
    size_t split = points.size() / 2;
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = length(points[i] - evaluateBezier(curve, u[i]));
        if (d > maxError) {
            maxError = d;
            split = i;
        }
    }
    return {maxError, split};
}

void fitCubic(const std::vector<Point>& points, double error, const Point& startTangent, const Point& endTangent,
              std::vector<BezierCurve>& out)
{
    const size_t n = points.size();
    if (n < 2)
        return;
    const std::vector<double> u = chordLengthParameters(points);
    const BezierCurve curve = generateBezier(points, u, startTangent, endTangent);
    const auto [maxError, split] = maxFitError(points, curve, u);
    // A split must make both halves shorter; two points (or a split at an
    // end) cannot get better, so the curve stands even with an error of 0.
    if (error > maxError || n <= 2 || split == 0 || split >= n - 1) {
        out.push_back(curve);
        return;
    }
    const Point centre = normalise(points[split - 1] - points[split + 1]);
    const std::vector<Point> left(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(split) + 1);
    const std::vector<Point> right(points.begin() + static_cast<std::ptrdiff_t>(split), points.end());
    fitCubic(left, error, startTangent, centre, out);
    fitCubic(right, error, centre * -1.0, endTangent, out);
}

std::vector<BezierCurve> fitCurve(const std::vector<Point>& piece, double error)
{
    std::vector<BezierCurve> out;
    const size_t n = piece.size();
    if (n < 2)
        return out;
    const Point startTangent = normalise(piece[1] - piece[0]);
    const Point endTangent = normalise(piece[n - 2] - piece[n - 1]);
    fitCubic(piece, error, startTangent, endTangent, out);
    return out;
}

bool isStraight(const std::vector<Point>& points, double tolerance)
{
    if (points.size() <= 1)
        return true;
    const Point chord = points.back() - points.front();
    const double chordLength = length(chord);
    if (chordLength < 1e-6)
        return true;
    for (const Point& p : points) {
        const Point toFirst = points.front() - p;
        const double distance = std::fabs(chord.x * toFirst.y - chord.y * toFirst.x) / chordLength;
        if (distance > tolerance)
            return false;
    }
    return true;
}

std::vector<BezierCurve> fitSegment(const std::vector<Point>& piece, double error, double straightTolerance)
{
    if (piece.empty())
        return {};
    if (isStraight(piece, straightTolerance)) {
        const Point first = piece.front();
        const Point last = piece.back();
        const Point chord = last - first;
        const double l = length(chord);
        const Point d = normalise(chord);
        return {{first, first + d * (l / 3.0), first + d * (2.0 * l / 3.0), last}};
    }
    return fitCurve(piece, error);
}

std::vector<BezierCurve> fitPolyline(const std::vector<Point>& points, double turnLimit, size_t maxPiecePoints,
                                     double error, double straightTolerance)
{
    std::vector<BezierCurve> curves;
    const size_t n = points.size();
    if (n < 3)
        return curves;
    if (maxPiecePoints >= 2)
        curves.reserve((n - 1) / (maxPiecePoints - 1) + 1);   // pieces share their ends
    auto append = [&curves, error, straightTolerance](const std::vector<Point>& piece) {
        const std::vector<BezierCurve> fitted = fitSegment(piece, error, straightTolerance);
        curves.insert(curves.end(), fitted.begin(), fitted.end());
    };
    std::vector<Point> piece{points[0]};
    for (size_t r = 1; r + 1 < n; ++r) {
        piece.push_back(points[r]);
        const double turn = turnAngle(points[r] - points[r - 1], points[r + 1] - points[r]);
        if (turn > turnLimit || piece.size() >= maxPiecePoints) {
            append(piece);
            piece.assign(1, points[r]);
        }
    }
    piece.push_back(points[n - 1]);
    if (piece.size() >= 2)
        append(piece);
    return curves;
}

}
