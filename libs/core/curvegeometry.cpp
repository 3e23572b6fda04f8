#include "curvegeometry.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace cnc {

void PointBudget::take(size_t points)
{
    if (points > left_)
        throw std::length_error("outline text makes too many points");
    left_ -= points;
}

namespace {

// Work of the Douglas-Peucker pass: points looked at, per point of the line
// and a fixed allowance. Halving ranges cost about log2(n) per point.
constexpr size_t kSimplifyWorkPerPoint = 32;
constexpr size_t kSimplifyWorkBase = size_t(1) << 20;

// Sample count of a curve: grows with the control polygon, never below 3
// and never above the budget of one curve.
int flattenSteps(float length)
{
    const float d = length / 20.0f;
    const float d2 = d * d;
    const double n = std::sqrt(0.6 * static_cast<double>(d2) + 9.0);
    return n < kMaxCurvePoints - 1 ? static_cast<int>(n) : kMaxCurvePoints - 1;
}

// Pins the ends so rounding in the accumulated t never moves them.
void pinEnds(std::vector<CNCPoint>& samples, const CNCPoint& start, const CNCPoint& end)
{
    if (samples.size() >= 2) {
        samples.front() = start;
        samples.back() = end;
    }
}

}

float controlPolygonLength(const std::vector<CNCPoint>& controlPolygon)
{
    float length = 0.0f;
    for (size_t i = 1; i < controlPolygon.size(); ++i)
        length += distanceTo(controlPolygon[i - 1], controlPolygon[i]);
    return length;
}

// t and u = 1 - t are floats; the start and end terms are single precision,
// the middle terms double, the sum rounded to single precision. (u + t is not
// always exactly 1, so a curve whose points coincide may sample one unit off
// between its pinned ends.)
std::vector<CNCPoint> flattenQuadratic(const CNCPoint& start, const CNCPoint& control, const CNCPoint& end)
{
    const int n = flattenSteps(controlPolygonLength({start, control, end}));
    const float step = 1.0f / static_cast<float>(n);
    std::vector<CNCPoint> samples;
    samples.reserve(static_cast<size_t>(n) + 1);
    float t = 0.0f;
    float u = 1.0f;
    for (int i = 0; i <= n; ++i) {
        const float x = static_cast<float>(u * u * static_cast<float>(start.x) + 2.0 * t * u * control.x
                                           + t * t * static_cast<float>(end.x));
        const float y = static_cast<float>(u * u * static_cast<float>(start.y) + 2.0 * t * u * control.y
                                           + t * t * static_cast<float>(end.y));
        samples.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
        t += step;
        u = 1.0f - t;
    }
    pinEnds(samples, start, end);
    return samples;
}

std::vector<CNCPoint> flattenCubic(const CNCPoint& start, const CNCPoint& control1,
                                   const CNCPoint& control2, const CNCPoint& end)
{
    const int n = flattenSteps(controlPolygonLength({start, control1, control2, end}));
    const float step = 1.0f / static_cast<float>(n);
    std::vector<CNCPoint> samples;
    samples.reserve(static_cast<size_t>(n) + 1);
    float t = 0.0f;
    float u = 1.0f;
    for (int i = 0; i <= n; ++i) {
        const float x = static_cast<float>(u * u * u * static_cast<float>(start.x) + 3.0 * t * u * u * control1.x
                                           + 3.0 * t * t * u * control2.x + t * t * t * static_cast<float>(end.x));
        const float y = static_cast<float>(u * u * u * static_cast<float>(start.y) + 3.0 * t * u * u * control1.y
                                           + 3.0 * t * t * u * control2.y + t * t * t * static_cast<float>(end.y));
        samples.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y)});
        t += step;
        u = 1.0f - t;
    }
    pinEnds(samples, start, end);
    return samples;
}

float quadraticStartAngle(const CNCPoint& start, const CNCPoint& control, const CNCPoint&)
{
    const CNCPoint v = (control - start) * 2.0f;
    return static_cast<float>(radiansToDegrees(std::atan2(static_cast<double>(v.y), static_cast<double>(v.x))));
}

float cubicStartAngle(const CNCPoint& start, const CNCPoint& control1, const CNCPoint&, const CNCPoint&)
{
    const CNCPoint v = (control1 - start) * 3.0f;
    return static_cast<float>(radiansToDegrees(std::atan2(static_cast<double>(v.y), static_cast<double>(v.x))));
}

int angleTo(const CNCPoint& from, const CNCPoint& to)
{
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    const double degrees = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / M_PI;
    return static_cast<int>(std::round(degrees));
}

float distanceTo(const CNCPoint& a, const CNCPoint& b)
{
    const float dx = static_cast<float>(b.x - a.x);
    const float dy = static_cast<float>(b.y - a.y);
    return std::sqrt(dx * dx + dy * dy);
}

float distanceTo(const CNCPointF& a, const CNCPointF& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double distanceToD(const CNCPoint& a, const CNCPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double radiansToDegrees(double r)
{
    return r * 57.29577951308232;
}

std::vector<CNCPoint> flattenPath(const CNCPath& path)
{
    std::vector<CNCPoint> points;
    for (const CNCPathElement& element : path.elements) {
        const std::vector<CNCPoint>& pts = element.points;
        if (pts.empty())
            continue;
        if (element.type == 2 && pts.size() >= 3) {
            const std::vector<CNCPoint> flat = flattenQuadratic(pts[0], pts[1], pts[2]);
            points.insert(points.end(), flat.begin(), flat.end());
        } else if (element.type == 3 && pts.size() >= 4) {
            const std::vector<CNCPoint> flat = flattenCubic(pts[0], pts[1], pts[2], pts[3]);
            points.insert(points.end(), flat.begin(), flat.end());
        } else {
            points.push_back(pts.front());
        }
    }
    if (points.size() < 2)
        return points;

    auto direction = [](const CNCPoint& a, const CNCPoint& b) {
        return static_cast<float>(std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x)));
    };
    std::vector<CNCPoint> out;
    out.reserve(points.size());
    out.push_back(points[0]);
    out.push_back(points[1]);
    float reference = direction(points[0], points[1]);
    for (size_t k = 2; k < points.size(); ++k) {
        const float dir = direction(points[k - 1], points[k]);
        if (dir == reference && out.size() > 1)
            out.pop_back();
        reference = dir;
        out.push_back(points[k]);
    }
    return out;
}

float segmentDistanceSquared(const CNCPoint& p, const CNCPoint& a, const CNCPoint& b)
{
    const float dx = static_cast<float>(b.x - a.x);
    const float dy = static_cast<float>(b.y - a.y);
    float cx = static_cast<float>(a.x);
    float cy = static_cast<float>(a.y);
    if (dx != 0.0f || dy != 0.0f) {
        const float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
        if (t > 1.0f) {
            cx = static_cast<float>(b.x);
            cy = static_cast<float>(b.y);
        } else if (t > 0.0f) {
            cx += t * dx;
            cy += t * dy;
        }
    }
    const float ex = p.x - cx;
    const float ey = p.y - cy;
    return ex * ex + ey * ey;
}

std::vector<CNCPoint> simplifyPolyline(const std::vector<CNCPoint>& points, float tolerance)
{
    if (points.size() <= 1)
        return points;
    const float s = tolerance * tolerance;

    std::vector<CNCPoint> radial;
    radial.push_back(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const float dx = static_cast<float>(points[i].x - radial.back().x);
        const float dy = static_cast<float>(points[i].y - radial.back().y);
        if (dx * dx + dy * dy > s)
            radial.push_back(points[i]);
    }
    if (points.back() != radial.back())
        radial.push_back(points.back());
    if (radial.size() < 2)
        return {radial.front(), radial.front()};   // first and last point of the thinned line

    // Douglas-Peucker with an explicit stack: long polylines must not
    // exhaust the call stack. Kept points are emitted in polyline order.
    // A range costs a pass over its points; ranges that shrink by one point
    // at a time would cost the square of the length, so past a work limit
    // the ranges still open keep all their points.
    const size_t last = radial.size() - 1;
    const size_t limit = kSimplifyWorkPerPoint * radial.size() + kSimplifyWorkBase;
    size_t work = 0;
    std::vector<char> keep(radial.size(), 0);
    keep[0] = 1;
    keep[last] = 1;
    std::vector<std::pair<size_t, size_t>> ranges;
    if (last > 1)
        ranges.push_back({0, last});
    while (!ranges.empty()) {
        const auto [i, j] = ranges.back();
        if (work > limit) {
            for (size_t k = i + 1; k < j; ++k)
                keep[k] = 1;
            ranges.pop_back();
            continue;
        }
        ranges.pop_back();
        work += j - i;
        float maxDist = s;
        size_t m = 0;
        for (size_t k = i + 1; k < j; ++k) {
            const float dist = segmentDistanceSquared(radial[k], radial[i], radial[j]);
            if (dist > maxDist) {
                maxDist = dist;
                m = k;
            }
        }
        if (m == 0)
            continue;
        keep[m] = 1;
        if (j - m > 1)
            ranges.push_back({m, j});
        if (m - i > 1)
            ranges.push_back({i, m});
    }
    std::vector<CNCPoint> out;
    for (size_t k = 0; k <= last; ++k) {
        if (keep[k])
            out.push_back(radial[k]);
    }
    return out;
}

}
