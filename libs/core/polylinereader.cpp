#include "polylinereader.h"

#include "curvegeometry.h"
#include "pathtext.h"
#include <algorithm>
#include <cmath>

namespace cnc {

namespace {

constexpr int kMaxDepth = 10;               // adaptive flattening: at most 2048 points per curve
constexpr float kAdaptiveTolerance = 0.2f;
constexpr float kLineStep = 5.0f;           // even steps: one point per 5 units of a line

int fixedSteps(float controlLength, float scale)
{
    const float f = controlLength / scale;
    const float n = std::sqrt(f * f * 0.6f + 9.0f);
    return n < float(kMaxStepPoints - 1) ? static_cast<int>(n) : kMaxStepPoints - 1;
}

// Even steps along a line: one point per kLineStep units, at least two steps.
int lineSteps(float length)
{
    const float n = length / kLineStep;
    return n < float(kMaxStepPoints - 1) ? std::max(2, static_cast<int>(n)) : kMaxStepPoints - 1;
}

float length(const CNCPointF& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y);
}

CNCPointF mid(const CNCPointF& a, const CNCPointF& b)
{
    return (a + b) * 0.5f;
}

bool isQuadFlat(const CNCPointF& p0, const CNCPointF& c, const CNCPointF& p2, float tolerance)
{
    const CNCPointF chord = p2 - p0;
    const float chordLength = length(chord);
    if (chordLength < 1e-5f)
        return true;
    return tolerance > std::fabs(cross(c - p0, chord)) / chordLength;
}

bool isCubicFlat(const CNCPointF& p0, const CNCPointF& c1, const CNCPointF& c2, const CNCPointF& p3,
                 float tolerance)
{
    const float chordLength = length(p3 - p0);
    if (!(chordLength > 0.0f))
        return false;   // closed piece: never flat, divided to the depth limit
    const float d1 = std::fabs(cross(c1 - p0, p3 - p0)) / chordLength;
    const float d2 = std::fabs(cross(c2 - p3, p0 - p3)) / chordLength;
    return tolerance > std::max(d1, d2);
}

void subdivideQuad(const CNCPointF& p0, const CNCPointF& c, const CNCPointF& p2, float tolerance, int depth,
                   PolylineF& out)
{
    if (depth >= kMaxDepth || isQuadFlat(p0, c, p2, tolerance)) {
        out.push_back(p0);
        out.push_back(p2);
        return;
    }
    const CNCPointF a = mid(p0, c);
    const CNCPointF b = mid(c, p2);
    const CNCPointF m = mid(a, b);
    subdivideQuad(p0, a, m, tolerance, depth + 1, out);
    subdivideQuad(m, b, p2, tolerance, depth + 1, out);
}

void subdivideCubic(const CNCPointF& p0, const CNCPointF& c1, const CNCPointF& c2, const CNCPointF& p3,
                    float tolerance, int depth, PolylineF& out)
{
    if (depth >= kMaxDepth || isCubicFlat(p0, c1, c2, p3, tolerance)) {
        out.push_back(p0);
        out.push_back(p3);
        return;
    }
    const CNCPointF a = mid(p0, c1);
    const CNCPointF b = mid(c1, c2);
    const CNCPointF c = mid(c2, p3);
    const CNCPointF ab = mid(a, b);
    const CNCPointF bc = mid(b, c);
    const CNCPointF m = mid(ab, bc);
    subdivideCubic(p0, a, ab, m, tolerance, depth + 1, out);
    subdivideCubic(m, bc, c, p3, tolerance, depth + 1, out);
}

}

PolylineF flattenQuadFixed(const CNCPointF& p0, const CNCPointF& c, const CNCPointF& p2, float scale)
{
    const int n = fixedSteps(distanceTo(p0, c) + distanceTo(c, p2), scale);
    const float step = 1.0f / static_cast<float>(n);
    PolylineF out;
    out.reserve(static_cast<size_t>(n) + 1);
    float t = 0.0f;
    for (int i = 0; i <= n; ++i) {
        const float u = 1.0f - t;
        out.push_back(p0 * (u * u) + c * (2.0f * u * t) + p2 * (t * t));
        t += step;
    }
    if (out.size() >= 2) {
        out.front() = p0;
        out.back() = p2;
    }
    return out;
}

PolylineF flattenCubicFixed(const CNCPointF& p0, const CNCPointF& c1, const CNCPointF& c2, const CNCPointF& p3,
                            float scale)
{
    const int n = fixedSteps(distanceTo(p0, c1) + distanceTo(c1, c2) + distanceTo(c2, p3), scale);
    const float step = 1.0f / static_cast<float>(n);
    PolylineF out;
    out.reserve(static_cast<size_t>(n) + 1);
    float t = 0.0f;
    for (int i = 0; i <= n; ++i) {
        const float u = 1.0f - t;
        out.push_back(p0 * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + p3 * (t * t * t));
        t += step;
    }
    if (out.size() >= 2) {
        out.front() = p0;
        out.back() = p3;
    }
    return out;
}

PolylineF flattenQuadAdaptive(const CNCPointF& p0, const CNCPointF& c, const CNCPointF& p2, float tolerance)
{
    PolylineF out;
    subdivideQuad(p0, c, p2, tolerance, 0, out);
    return out;
}

PolylineF flattenCubicAdaptive(const CNCPointF& p0, const CNCPointF& c1, const CNCPointF& c2, const CNCPointF& p3,
                               float tolerance)
{
    PolylineF out;
    subdivideCubic(p0, c1, c2, p3, tolerance, 0, out);
    return out;
}

PolylineF pathTextToPolyline(const std::string& text, bool evenSteps, PointBudget* budget)
{
    PolylineF polyline;
    CNCPointF current;
    auto count = [budget](size_t points) {
        if (budget)
            budget->take(points);
    };
    auto appendAll = [&polyline, &count](const PolylineF& points) {
        count(points.size());
        polyline.insert(polyline.end(), points.begin(), points.end());
    };
    for (const std::string& token : splitString(text, ';')) {
        if (token.empty())
            continue;
        const char command = token[0];
        const std::string rest = token.substr(1);
        if (command == 'M') {
            readPair(rest, current.x, current.y);
            count(1);
            polyline.push_back(current);
        } else if (command == 'L') {
            CNCPointF target;
            readPair(rest, target.x, target.y);
            if (evenSteps) {
                const int n = lineSteps(distanceTo(current, target));
                count(size_t(n) + 1);
                const CNCPointF delta = target - current;
                for (int j = 0; j <= n; ++j)
                    polyline.push_back(current + delta * (static_cast<float>(j) / static_cast<float>(n)));
            } else {
                count(1);
                polyline.push_back(target);
            }
            current = target;
        } else if (command == 'Q') {
            const auto pairs = readPairs(rest, 2);
            const CNCPointF c{pairs[0].first, pairs[0].second};
            const CNCPointF end{pairs[1].first, pairs[1].second};
            appendAll(evenSteps ? flattenQuadFixed(current, c, end, 1.0f)
                                : flattenQuadAdaptive(current, c, end, kAdaptiveTolerance));
            current = end;
        } else if (command == 'C') {
            const auto pairs = readPairs(rest, 3);
            const CNCPointF c1{pairs[0].first, pairs[0].second};
            const CNCPointF c2{pairs[1].first, pairs[1].second};
            const CNCPointF end{pairs[2].first, pairs[2].second};
            appendAll(evenSteps ? flattenCubicFixed(current, c1, c2, end, 1.0f)
                                : flattenCubicAdaptive(current, c1, c2, end, kAdaptiveTolerance));
            current = end;
        }
    }
    return polyline;
}

}
