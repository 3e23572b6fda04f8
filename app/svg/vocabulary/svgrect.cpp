/*
 * Implements the rectangle operations on left, top and two extents; right and bottom are computed
 * as sums when needed.
 */
#include "svgrect.h"

#include "svgmatrix.h"
#include <algorithm>
#include <cmath>

void CSVGRect::Clear()
{
    x = y = width = height = 0.0f;
}

bool CSVGRect::IsEmpty() const
{
    const float tiny = 5e-7f;
    return std::fabs(width) < tiny || std::fabs(height) < tiny;
}

// A rectangle with a negative extent contains no point, although IsEmpty does not report it as
// empty.
bool CSVGRect::Contains(const CSVGPoint& p) const
{
    return x <= p.x && y <= p.y && p.x <= x + width && p.y <= y + height;
}

bool CSVGRect::Equals(const CSVGRect& o) const
{
    // Differences are taken in double so that float rounding does not blur the 1e-4 limit.
    const double tolerance = 0.1 * 0.1 * 0.1 * 0.1;
    return std::fabs(double(x) - o.x) <= tolerance && std::fabs(double(y) - o.y) <= tolerance
        && std::fabs(double(width) - o.width) <= tolerance
        && std::fabs(double(height) - o.height) <= tolerance;
}

CSVGRect CSVGRect::Inflate(float dx, float dy) const
{
    return CSVGRect(x - dx, y - dy, width + 2 * dx, height + 2 * dy);
}

// All four corners are needed because a rotation can make any of them the extreme. A quarter turn
// (x, y) to (-y, x) maps 0, 0, 2, 1 to -1, 0, 1, 2.
CSVGRect CSVGRect::Transform(const CSVGMatrix& matrix) const
{
    const CSVGPoint corners[4] = {
        CSVGPoint(x, y).Transform(matrix), CSVGPoint(x + width, y).Transform(matrix),
        CSVGPoint(x, y + height).Transform(matrix), CSVGPoint(x + width, y + height).Transform(matrix)};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const CSVGPoint& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return CSVGRect(minX, minY, maxX - minX, maxY - minY);
}

CSVGPointPair CSVGRect::ToCorners() const
{
    return CSVGPointPair(x, y, x + width, y + height);
}
