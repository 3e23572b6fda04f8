#include "pathdistortion.h"

#include <algorithm>

namespace cnc {

namespace {

constexpr double kMinExtent = 1e-6;

// Per point: k across the width (-1 left edge, 1 right edge), t down the
// height (0 top edge, 1 bottom edge) and the parabolic bend at that x.
struct Frame
{
    double minY, maxY, w, h, cx, amp;
};

template <typename Move>
std::vector<PolylineF> mapPoints(const std::vector<PolylineF>& polylines, double a, const BoxF& box, Move move)
{
    const double w = double(box.maxX - box.minX);
    const double h = double(box.maxY - box.minY);
    if (polylines.empty() || w < kMinExtent || h < kMinExtent)
        return polylines;
    const Frame f{box.minY, box.maxY, w, h, (double(box.minX) + double(box.maxX)) * 0.5, h * a};
    std::vector<PolylineF> out = polylines;
    for (PolylineF& polyline : out) {
        for (CNCPointF& p : polyline) {
            const double x = p.x;
            const double y = p.y;
            const double k = std::clamp((x - f.cx) / (f.w * 0.5), -1.0, 1.0);
            const double bend = (1.0 - k * k) * f.amp;
            const double t = std::clamp((y - f.minY) / f.h, 0.0, 1.0);
            double nx = x;
            double ny = y;
            move(f, x, y, t, bend, nx, ny);
            p.x = float(nx);
            p.y = float(ny);
        }
    }
    return out;
}

}

std::vector<PolylineF> distortFan(const std::vector<PolylineF>& polylines, double a, const BoxF& box)
{
    return mapPoints(polylines, a, box, [a](const Frame& f, double x, double y, double t, double bend, double& nx,
                                           double& ny) {
        const double narrow = a <= 0.0 ? 1.0 - 0.3 * t : 1.0 - 0.3 * (1.0 - t);
        nx = f.cx + (x - f.cx) * narrow;
        ny = y + bend;
    });
}

std::vector<PolylineF> distortArchWeighted(const std::vector<PolylineF>& polylines, double a, const BoxF& box)
{
    return mapPoints(polylines, a, box, [a](const Frame&, double, double y, double t, double bend, double&,
                                           double& ny) {
        const double weight = std::clamp(0.25 * a * (2.0 * t - 1.0) + 0.75, 0.5, 1.0);
        ny = y + bend * weight;
    });
}

std::vector<PolylineF> distortArch(const std::vector<PolylineF>& polylines, double a, const BoxF& box)
{
    return mapPoints(polylines, a, box, [](const Frame&, double, double y, double, double bend, double&,
                                          double& ny) { ny = y + bend; });
}

std::vector<PolylineF> distortTop(const std::vector<PolylineF>& polylines, double a, const BoxF& box)
{
    return mapPoints(polylines, a, box, [](const Frame& f, double, double y, double, double bend, double&,
                                          double& ny) {
        const double s = std::clamp((f.maxY - y) / f.h, 0.0, 1.0);
        ny = y - bend * s;
    });
}

std::vector<PolylineF> distortBottom(const std::vector<PolylineF>& polylines, double a, const BoxF& box)
{
    return mapPoints(polylines, a, box, [](const Frame&, double, double y, double t, double bend, double&,
                                          double& ny) { ny = y + bend * t; });
}

std::vector<PolylineF> distortPolylines(const std::vector<PolylineF>& polylines, float value, int mode,
                                        const BoxF& box)
{
    switch (mode) {
    case 0: return distortFan(polylines, double(-value / 100.0f), box);
    case 1: return distortFan(polylines, double(std::max(0.0001f, value) / 100.0f), box);
    case 2: return distortArchWeighted(polylines, double(-value / 100.0f), box);
    case 3: return distortArchWeighted(polylines, double(value / 100.0f), box);
    case 4: return distortArch(polylines, double(-value / 100.0f), box);
    case 5: return distortArch(polylines, double(value / 100.0f), box);
    case 6: return distortTop(polylines, double(-value / 100.0f), box);
    case 7: return distortTop(polylines, double(value / 100.0f), box);
    case 8: return distortBottom(polylines, double(-value / 100.0f), box);
    default: return {};
    }
}

}
