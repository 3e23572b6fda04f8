#include "pathoffset.h"

#include "pathtext.h"
#include <algorithm>
#include <cmath>
#include <polyclipping/clipper.hpp>
#include <stdexcept>

namespace cnc {

namespace {

constexpr double kEngineScale = 1000.0;   // the engine works in thousandths of a path unit
constexpr double kMiterLimit = 2.0;
constexpr double kDefaultArcTolerance = 0.25;

// Round joins and ends: the tolerance grows slowly with the offset, so an arc
// of radius r gets about pi / acos(1 - tol / r) points per turn.
double arcTolerance(double delta)
{
    return std::log10(2.0 + std::fabs(delta)) * kDefaultArcTolerance;
}

double shoelace(const PolylineF& polyline)
{
    double sum = 0.0;
    const size_t n = polyline.size();
    for (size_t i = 0; i < n; ++i) {
        const CNCPointF& a = polyline[i];
        const CNCPointF& b = polyline[(i + 1) % n];
        sum += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return sum;
}

// The box of a polygon, widened so that it holds every point the float
// crossing test of pointInPolygonF can count as inside: y exactly as the
// test compares it, x by a few units for the rounding of the crossing (the
// readers keep coordinates within +-1e6, where it stays below one unit).
struct HoldingBox
{
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    bool empty = true;

    explicit HoldingBox(const PolylineF& polygon)
    {
        if (polygon.size() < 2)
            return;
        empty = false;
        minX = maxX = polygon.front().x;
        minY = maxY = polygon.front().y;
        for (const CNCPointF& p : polygon) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }

    bool mayHold(const CNCPointF& p) const
    {
        constexpr float kRounding = 4.0f;
        return !empty && p.y >= minY && p.y < maxY && p.x >= minX - kRounding && p.x < maxX + kRounding;
    }
};

bool isOpenPath(const ClipperLib::Path& path)
{
    if (path.size() < 3)
        return false;
    const double dx = double(path.back().X - path.front().X);
    const double dy = double(path.back().Y - path.front().Y);
    return std::sqrt(dx * dx + dy * dy) >= 1.0;
}

}

bool pointInPolygonF(const CNCPointF& p, const PolylineF& polygon)
{
    bool inside = false;
    const size_t n = polygon.size();
    if (n < 2)
        return false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const CNCPointF& pi = polygon[i];
        const CNCPointF& pj = polygon[j];
        if ((pi.y > p.y) != (pj.y > p.y)) {
            if (p.x < (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y) + pi.x)
                inside = !inside;
        }
    }
    return inside;
}

int nestingDepth(size_t which, const std::vector<PolylineF>& group)
{
    const CNCPointF& p = group[which].front();
    int depth = 0;
    for (size_t k = 0; k < group.size(); ++k) {
        if (k != which && pointInPolygonF(p, group[k]))
            ++depth;
    }
    return depth;
}

std::vector<int> nestingDepths(const std::vector<PolylineF>& group)
{
    std::vector<HoldingBox> boxes;
    boxes.reserve(group.size());
    for (const PolylineF& polyline : group)
        boxes.emplace_back(polyline);
    std::vector<int> depths(group.size(), 0);
    for (size_t which = 0; which < group.size(); ++which) {
        if (group[which].empty())
            continue;
        const CNCPointF& p = group[which].front();
        for (size_t k = 0; k < group.size(); ++k) {
            if (k != which && boxes[k].mayHold(p) && pointInPolygonF(p, group[k]))
                ++depths[which];
        }
    }
    return depths;
}

bool hasNegativeArea(const PolylineF& polyline)
{
    return polyline.size() >= 3 && shoelace(polyline) < 0.0;
}

PolylineF orientNegative(const PolylineF& polyline)
{
    PolylineF out = polyline;
    if (!hasNegativeArea(out))
        std::reverse(out.begin(), out.end());
    return out;
}

PolylineF orientPositive(const PolylineF& polyline)
{
    PolylineF out = polyline;
    if (hasNegativeArea(out))
        std::reverse(out.begin(), out.end());
    return out;
}

CurveSubPaths offsetPolylines(const std::vector<PolylineF>& group, float distance, bool roundJoins)
{
    if (!std::isfinite(distance) || std::fabs(distance) > kMaxCoordinate)
        throw std::out_of_range("offset distance out of range");

    ClipperLib::Paths input;
    bool open = false;
    const std::vector<int> depths = nestingDepths(group);
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i].size() < 2)
            continue;
        // Outer outlines turn one way and holes the other, whatever the input order.
        const bool hole = depths[i] % 2 == 1;
        const PolylineF oriented = hole ? orientPositive(group[i]) : orientNegative(group[i]);
        ClipperLib::Path path;
        path.reserve(oriented.size());
        for (const CNCPointF& p : oriented)
            path.emplace_back(std::llround(double(p.x) * kEngineScale), std::llround(double(p.y) * kEngineScale));
        if (isOpenPath(path))
            open = true;
        input.push_back(std::move(path));
    }
    CurveSubPaths result;
    if (input.empty())
        return result;

    const double delta = double(distance * 1000.0f);
    ClipperLib::ClipperOffset engine(kMiterLimit, arcTolerance(delta));
    engine.AddPaths(input, roundJoins ? ClipperLib::jtRound : ClipperLib::jtMiter,
                    open ? ClipperLib::etOpenRound : ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    engine.Execute(solution, delta);

    for (const ClipperLib::Path& path : solution) {
        std::vector<FitCurves::Point> points;
        points.reserve(path.size() + 1);
        for (const ClipperLib::IntPoint& p : path) {
            const CNCPointF f{float(p.X), float(p.Y)};
            points.push_back({double(f.x) / kEngineScale, double(f.y) / kEngineScale});
        }
        if (!points.empty())
            points.push_back(points.front());
        result.push_back(FitCurves::fitPolyline(points, 5.0, 3, 1.0, 0.5));
    }
    return result;
}

}
