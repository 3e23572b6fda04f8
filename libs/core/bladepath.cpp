#include "bladepath.h"

#include "curvegeometry.h"
#include "dragblade.h"
#include <algorithm>
#include <cmath>

namespace cnc {

namespace {

constexpr float kReferenceAngle = 180.0f;   // blade direction at the start of a job
constexpr float kSimplifyTolerance = 3.0f;
constexpr double kClosedDistance = 5.0;
constexpr float kShortLine = 10.0f;

CNCPoint endPointOf(const CNCPathElement& element)
{
    return element.points.empty() ? CNCPoint() : element.points.back();
}

CNCPathElement reversedElement(const CNCPathElement& element, const CNCPoint& startOfElement)
{
    CNCPathElement reversed = element;
    if (element.type == 2 || element.type == 3)
        std::reverse(reversed.points.begin(), reversed.points.end());
    else
        reversed.points = {startOfElement};
    return reversed;
}

}

bool isClosedPath(const CNCPath& path)
{
    if (path.elements.size() < 2)
        return true;
    const CNCPathElement& first = path.elements.front();
    const CNCPathElement& last = path.elements.back();
    if (first.points.empty() || last.points.empty())
        return true;
    return distanceToD(first.points.front(), endPointOf(last)) <= kClosedDistance;
}

TurnRecord turnRecord(float angle, float referenceAngle)
{
    const float a = std::fmod(std::fabs(angle - referenceAngle), 360.0f);
    if (a > 180.0f)
        return {true, 360.0f - a};
    if (a == 180.0f)
        return {true, 0.0f};
    return {false, a};
}

bool candidateLess(const StartCandidate& a, const StartCandidate& b)
{
    if (a.isLine != b.isLine)
        return a.isLine;
    if (a.deviation != b.deviation)
        return a.deviation < b.deviation;
    return !a.reverse && b.reverse;
}

CNCPath chooseStartElement(const CNCPath& path, float referenceAngle)
{
    if (!isClosedPath(path))
        return path;

    std::vector<StartCandidate> candidates;
    StartCandidate working;
    CNCPoint current;
    const std::vector<CNCPathElement>& elements = path.elements;
    for (size_t i = 0; i < elements.size(); ++i) {
        const CNCPathElement& e = elements[i];
        if (e.points.empty())
            continue;
        const int index = static_cast<int>(i);
        if (e.type == 0) {
            current = e.points.front();
        } else if (e.type == 1) {
            const CNCPoint& p = e.points.front();
            if (distanceTo(current, p) < kShortLine) {
                working = {true, true, 180.0f, index};
            } else {
                const TurnRecord turn = turnRecord(static_cast<float>(angleTo(current, p)), referenceAngle);
                working = {true, turn.reverse, turn.deviation, index};
            }
            current = p;
        } else if ((e.type == 2 && e.points.size() >= 3) || (e.type == 3 && e.points.size() >= 4)) {
            const float tangent = e.type == 2
                ? quadraticStartAngle(e.points[0], e.points[1], e.points[2])
                : cubicStartAngle(e.points[0], e.points[1], e.points[2], e.points[3]);
            const TurnRecord turn = turnRecord(tangent, referenceAngle);
            working = {false, turn.reverse, turn.deviation, index};
            current = endPointOf(e);
        } else {
            current = endPointOf(e);
        }
        candidates.push_back(working);
    }
    if (candidates.empty())
        return path;
    std::stable_sort(candidates.begin(), candidates.end(), candidateLess);

    const StartCandidate& best = candidates.front();
    const size_t k = static_cast<size_t>(best.element);
    if (k == 0)
        return path;

    CNCPath result;
    const size_t last = elements.size() - 1;
    if (best.reverse) {
        // Start of element i is the end of element i - 1.
        auto startOf = [&elements](size_t i) { return endPointOf(elements[i - 1]); };
        result.elements.push_back({0, {endPointOf(elements[k])}});
        for (size_t i = k; i >= 1; --i)
            result.elements.push_back(reversedElement(elements[i], startOf(i)));
        for (size_t i = last; i > k; --i)
            result.elements.push_back(reversedElement(elements[i], startOf(i)));
        return result;
    }
    if (k == 1)
        return path;
    result.elements.push_back({0, {endPointOf(elements[k - 1])}});
    for (size_t i = k; i <= last; ++i)
        result.elements.push_back(elements[i]);
    for (size_t i = 1; i < k; ++i)
        result.elements.push_back(elements[i]);
    return result;
}

std::vector<std::vector<CNCPoint>> buildToolPaths(int device, std::vector<CNCPath> paths, bool compensate,
                                                  int bladeOffset, float cornerScale, float endScale,
                                                  int mediaWidth, int passes)
{
    float cornerRadius = static_cast<float>(double(bladeOffset) * 2.0 * double(cornerScale));
    float endRadius = static_cast<float>(double(bladeOffset) * 2.0 * double(endScale));
    if (device == 0) {
        cornerRadius = (1.0f + cornerScale) * static_cast<float>(bladeOffset);
        endRadius = (1.0f + endScale) * static_cast<float>(bladeOffset);
    }

    std::vector<std::vector<CNCPoint>> polylines;
    polylines.reserve(paths.size());
    for (const CNCPath& path : paths)
        polylines.push_back(flattenPath(chooseStartElement(path, kReferenceAngle)));

    std::vector<std::vector<CNCPoint>> result;
    float bladeAngle = kReferenceAngle;
    for (std::vector<CNCPoint>& polyline : polylines) {
        polyline = simplifyPolyline(polyline, kSimplifyTolerance);
        const bool closed = !polyline.empty() && polyline.front() == polyline.back();
        if (compensate && closed && polyline.size() >= 2) {
            // Overcut: run on past the start along the first segment.
            const CNCPoint first = polyline[0];
            polyline.push_back(offsetPoint(first, bladeOffset, angleTo(first, polyline[1])));
        }
        if (polyline.size() <= 1)
            continue;
        if (compensate) {
            CompensatedPolyline c = compensateDragBlade(std::move(polyline), bladeOffset, cornerRadius, endRadius,
                                                        bladeAngle, mediaWidth);
            polyline = std::move(c.points);
            bladeAngle = c.endAngle;
        }
        for (int pass = 0; pass < passes; ++pass)
            result.push_back(polyline);
    }
    return result;
}

}
