/*
 * Shifts a polyline's points along the direction of travel by a blade radius and swings round
 * sharp corners in arc steps. The heading carries from segment to segment, beginning with the
 * caller's start angle, and the last one is handed back as the end angle. Points are clamped to
 * the media as they are appended.
 */
#include "dragblade.h"

#include "curvegeometry.h"
#include <algorithm>
#include <cmath>

namespace cnc {

namespace {

constexpr float kArcStep = 30.0f;      // degrees between arc points at a corner
constexpr float kMinRest = 0.1f;       // smaller remaining turns get no point of their own

int32_t truncSaturated(double v)
{
    // Negated so that NaN also lands here instead of reaching the cast, which would be undefined.
    if (!(v > -2147483648.0))
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

}

CNCPoint clampToMedia(const CNCPoint& p, int mediaWidth)
{
    // Only x has an upper limit; a negative width counts as 0.
    return {std::max(0, std::min(p.x, std::max(0, mediaWidth))), std::max(0, p.y)};
}

CNCPoint offsetPoint(const CNCPoint& p, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return {truncSaturated(p.x + radius * std::cos(radians)), truncSaturated(p.y + radius * std::sin(radians))};
}

CompensatedPolyline compensateDragBlade(std::vector<CNCPoint> polyline, int bladeOffset, float cornerRadius,
                                        float endRadius, float startAngle, int mediaWidth)
{
    CompensatedPolyline result;
    // Too short to have a direction: returned unshifted and unclamped.
    if (polyline.size() < 2) {
        result.points = std::move(polyline);
        return result;
    }
    std::vector<CNCPoint>& out = result.points;
    auto append = [&out, mediaWidth](const CNCPoint& p, bool always) {
        const CNCPoint c = clampToMedia(p, mediaWidth);
        // Compared after clamping, so different points pushed onto the same edge position collapse
        // into one.
        if (always || out.empty() || out.back() != c)
            out.push_back(c);
    };

    float previousAngle = startAngle;
    float radius = cornerRadius;
    bool started = false;   // the first segment of non-zero length has been cut
    const size_t n = polyline.size();
    for (size_t i = 1; i < n; ++i) {
        // Set before the arc is built, so the corner leading into the last segment uses it too.
        if (i == n - 1)
            radius = endRadius;
        const CNCPoint& prev = polyline[i - 1];
        const CNCPoint& cur = polyline[i];
        const float angle = static_cast<float>(angleTo(prev, cur));
        const float length = distanceTo(prev, cur);
        float turn = angle - previousAngle;
        // Takes the short way round: from 170 to -170 gives -340, which becomes 20.
        if (turn >= 180.0f)
            turn -= 360.0f;
        else if (turn <= -180.0f)
            turn += 360.0f;
        const float step = turn > 0.0f ? kArcStep : -kArcStep;
        // A repeated point has no direction, so the previous heading must survive it.
        if (length == 0.0f)
            continue;

        const double r = started ? double(radius) : double(bladeOffset);
        if (!started)
            append(offsetPoint(prev, bladeOffset, previousAngle), true);
        if (std::fabs(turn) > kArcStep) {
            // A turn of -100 gives k = 3 and rest -10: points at -30, -60 and -90, then one at the
            // new heading.
            const int k = static_cast<int>(std::floor(turn / step));
            const float rest = turn - static_cast<float>(k) * step;
            for (int j = 1; j <= k; ++j)
                append(offsetPoint(prev, r, previousAngle + static_cast<float>(j) * step), false);
            if (std::fabs(rest) > kMinRest)
                append(offsetPoint(prev, r, angle), false);
        }
        append(offsetPoint(cur, r, angle), false);
        // Moves from the blade offset to the radius later segments use.
        if (!started)
            append(offsetPoint(cur, radius, angle), true);
        started = true;
        previousAngle = angle;
    }
    result.endAngle = previousAngle;
    return result;
}

}
