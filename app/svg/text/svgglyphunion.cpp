/*
 * Merges overlapping outlines by turning painter paths into integer polygons, uniting them with
 * Clipper and turning the result back into a path of lines. Both entry points flatten their input
 * into one set of polygons, whose range flag decides whether Clipper is asked at all; when it is
 * not, or when it refuses, they hand back the input outlines instead. A single outline is read by
 * its own fill rule, while several are united as non-zero, which counts on each having been made
 * solid first.
 */
#include "svgglyphunion.h"

#include <polyclipping/clipper.hpp>
#include <algorithm>
#include <cmath>

namespace {

// A power of two, so dividing a grid coordinate by it is exact and only the rounding in Add loses
// anything: 0.3 becomes 307.2, is kept as 307 and reads back as 0.2998046875.
constexpr double kScale = 1024.0;
// Coordinates (in units) the grid takes; Clipper's own limit is far beyond.
constexpr double kMaxCoordinate = 1e12;
// Points (in units) that are moved on the grid exactly, with room for the
// glyphs about them.
constexpr double kMaxGridOrigin = 1e9;

struct Polygons
{
    ClipperLib::Paths paths;
    // Once false it stays false and the paths are incomplete, so they must not be united.
    bool inRange = true;

    void Start() { paths.emplace_back(); }
    // Needs a Start before it, as the point goes to the last path.
    void Add(double x, double y, const QPointF& offset)
    {
        x += offset.x();
        y += offset.y();
        // Written as a negated test so that NaN, which fails every comparison, also counts as out
        // of range and never reaches llround.
        if (!(std::fabs(x) <= kMaxCoordinate && std::fabs(y) <= kMaxCoordinate)) {
            inRange = false;
            return;
        }
        paths.back().emplace_back(ClipperLib::cInt(std::llround(x * kScale)),
                                  ClipperLib::cInt(std::llround(y * kScale)));
    }
};

// A cubic at t.
QPointF cubicAt(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t)
{
    const double s = 1.0 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return QPointF(a * p0.x() + b * p1.x() + c * p2.x() + d * p3.x(), a * p0.y() + b * p1.y() + c * p2.y() + d * p3.y());
}

// The path's subpaths as polygons, moved by offset.
void flatten(const QPainterPath& path, const QPointF& offset, Polygons& out)
{
    QPointF current;
    const int count = path.elementCount();
    for (int i = 0; i < count && out.inRange; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out.Start();
            out.Add(e.x, e.y, offset);
            current = QPointF(e.x, e.y);
        } else if (e.isLineTo()) {
            if (out.paths.empty())
                out.Start();
            out.Add(e.x, e.y, offset);
            current = QPointF(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < count) {
            if (out.paths.empty())
                out.Start();
            const QPointF c1(e.x, e.y);
            const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
            const QPointF end(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            const double left = std::min({current.x(), c1.x(), c2.x(), end.x()});
            const double right = std::max({current.x(), c1.x(), c2.x(), end.x()});
            const double top = std::min({current.y(), c1.y(), c2.y(), end.y()});
            const double bottom = std::max({current.y(), c1.y(), c2.y(), end.y()});
            // As many points as Qt's path clipping puts on a curve of this size.
            const double side = std::max(right - left, bottom - top) * (2 * 3.14 / 6);
            // A curve whose box is 30 by 20 has side 31.4 and so 31 steps: 29 points inside the
            // curve and its end, 30 lines. The min comes before the cast because a huge double
            // does not fit an int.
            const int steps = std::isfinite(side) ? std::clamp(int(std::min(side, 64.0)), 3, 64) : 3;
            for (int t = 1; t < steps - 1; ++t) {
                const QPointF p = cubicAt(current, c1, c2, end, double(t) / (steps - 1));
                out.Add(p.x(), p.y(), offset);
            }
            // The end is added as given, not worked out at t = 1, so the next segment starts on
            // the very same grid point.
            out.Add(end.x(), end.y(), offset);
            current = end;
            i += 2;
        }
    }
}

QPainterPath pathOf(const ClipperLib::Paths& polygons)
{
    // The new path has Qt's default odd-even rule, whatever rule the input had.
    QPainterPath path;
    for (const ClipperLib::Path& polygon : polygons) {
        if (polygon.size() < 3)
            continue;
        path.moveTo(double(polygon.front().X) / kScale, double(polygon.front().Y) / kScale);
        for (size_t i = 1; i < polygon.size(); ++i)
            path.lineTo(double(polygon[i].X) / kScale, double(polygon[i].Y) / kScale);
        path.closeSubpath();
    }
    return path;
}

// The union of the polygons under the fill rule; false when Clipper
// refuses them.
bool unite(const ClipperLib::Paths& polygons, ClipperLib::PolyFillType fill, ClipperLib::Paths& result)
{
    try {
        ClipperLib::Clipper clipper;
        // The last argument takes each polygon as closed, so an open subpath counts as the area it
        // would fill.
        clipper.AddPaths(polygons, ClipperLib::ptSubject, true);
        return clipper.Execute(ClipperLib::ctUnion, result, fill, fill);
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
}

} // namespace

namespace SvgGlyphUnion {

QPainterPath Solid(const QPainterPath& path)
{
    Polygons polygons;
    flatten(path, QPointF(), polygons);
    ClipperLib::Paths result;
    const auto fill = path.fillRule() == Qt::WindingFill ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
    if (!polygons.inRange || !unite(polygons.paths, fill, result))
        return path;
    return pathOf(result);
}

bool OnGrid(const QPointF& point)
{
    const auto on = [](double v) {
        // Scaling by a power of two is exact, so the test is too: 0.5 gives 512 and passes, 0.1
        // gives about 102.4 and fails.
        const double scaled = v * kScale;
        return std::fabs(v) <= kMaxGridOrigin && scaled == std::nearbyint(scaled);
    };
    return on(point.x()) && on(point.y());
}

QPainterPath Unite(const std::vector<std::pair<QPainterPath, QPointF>>& solids)
{
    // A solid fills what its outlines wind about once, so the union is
    // what any of them winds about.
    Polygons polygons;
    for (const auto& [solid, offset] : solids)
        flatten(solid, offset, polygons);
    ClipperLib::Paths result;
    if (polygons.inRange && unite(polygons.paths, ClipperLib::pftNonZero, result))
        return pathOf(result);
    // One point out of range brings all the solids here, not just its own.
    QPainterPath sum;
    for (const auto& [solid, offset] : solids)
        sum.addPath(solid.translated(offset));
    return sum;
}

} // namespace SvgGlyphUnion
