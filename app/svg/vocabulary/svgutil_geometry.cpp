/*
 * Tests whether a point lies in a polygon, finds points beside a segment and converts between the
 * two matrix types. The polygon test adds up the quarter turns the outline makes around the point
 * and takes a non-zero total as inside. The side points come from the segment's angle, with their
 * signs chosen by SegmentDirection.
 */
#include "svgutil.h"

// Point-in-polygon, points beside a segment and the matrix conversions.

#include <cmath>
#include <cstdint>

namespace {

// Truncation toward zero to 32 bits, saturating instead of overflowing.
int64_t truncInt(float v)
{
    if (!(v == v))
        return 0;
    // As a float, 2147483647 rounds to 2^31, so this also catches the first value the cast below
    // could not hold.
    if (v >= 2147483647.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return int32_t(v);
}

// The numbers run clockwise on a y-down screen, from 0 at the upper left. Equal coordinates count
// as left or above.
int pointQuadrant(const CSVGPoint& v, const CSVGPoint& p)
{
    if (v.x > p.x)
        return v.y > p.y ? 2 : 1;
    return v.y > p.y ? 3 : 0;
}

} // namespace

bool CSVGUtil::PointInPolygon(const std::vector<CSVGPoint>& points, const CSVGPoint& point) const
{
    return PointInPolygonImpl(points.data(), int(points.size()), point);
}

bool CSVGUtil::PointInPolygonImpl(const CSVGPoint* points, int count, const CSVGPoint& p) const
{
    if (!points || count <= 0)
        return false;
    int winding = 0;
    // Starting from the last point brings in the closing edge, so the outline need not repeat its
    // first point.
    CSVGPoint prev = points[count - 1];
    int qPrev = pointQuadrant(prev, p);
    for (int i = 0; i < count; ++i) {
        const CSVGPoint& cur = points[i];
        const int q = pointQuadrant(cur, p);
        if (q == qPrev) {
            // same quadrant
        } else if (q == (qPrev + 1) % 4) {
            ++winding;
        } else if (qPrev == (q + 1) % 4) {
            --winding;
        } else {
            // Diagonal jump: the side of the edge the point lies on decides.
            // Products in 128 bits so far-away coordinates cannot wrap.
            using Wide = __int128;
            const Wide py = truncInt(prev.y), px = truncInt(prev.x);
            const Wide cy = truncInt(cur.y), cx = truncInt(cur.x);
            // With prev (0,0), cur (4,4) and p (1,3), a is -4 and b is -12, so the edge passes p
            // clockwise and adds 2.
            const Wide a = (py - cy) * truncInt(p.x - prev.x) + py * (px - cx);
            const Wide b = Wide(truncInt(p.y)) * (px - cx);
            winding += a > b ? 2 : -2;
        }
        prev = cur;
        qPrev = q;
    }
    return winding != 0;
}

// Right is 1, down 2, left 3 and up 4 on a y-down screen; a slanted direction takes the number of
// the axis before it, going clockwise.
int CSVGUtil::SegmentDirection(const CSVGPoint& a, const CSVGPoint& b) const
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    if (dy >= 0 && dx > 0)
        return 1;
    if (dy > 0 && dx <= 0)
        return 2;
    if (dy <= 0 && dx < 0)
        return 3;
    if (dy < 0 && dx >= 0)
        return 4;
    return 0;
}

// For a (0,0), b (3,4) and d 5, the sine 0.8 and cosine 0.6 make s 4 and c 3, so the start point
// is (4,-3). Coinciding points give (0,0).
CSVGPoint CSVGUtil::OffsetPoint(const CSVGPoint& a, const CSVGPoint& b, double d, bool atStart) const
{
    const CSVGPoint base = atStart ? a : b;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float theta = dx == 0.0f ? float(3.141592653589793 / 2)
                                   : float(std::atan(double(std::fabs(dy) / std::fabs(dx))));
    const double s = d * std::sin(double(theta));
    const double c = d * std::cos(double(theta));
    switch (SegmentDirection(a, b)) {
    case 1:
        return CSVGPoint(float(base.x + s), float(base.y - c));
    case 2:
        return CSVGPoint(float(base.x + s), float(base.y + c));
    case 3:
        return CSVGPoint(float(base.x - s), float(base.y + c));
    case 4:
        return CSVGPoint(float(base.x - s), float(base.y - c));
    default:
        return CSVGPoint(0, 0);
    }
}

// outStart must not be the same object as a or b, because the second call reads both again.
void CSVGUtil::SegmentSidePoints(const CSVGPoint& a, const CSVGPoint& b, CSVGPoint& outStart,
                                 CSVGPoint& outEnd, double d) const
{
    outStart = OffsetPoint(a, b, d, true);
    outEnd = OffsetPoint(a, b, d, false);
}

// The projective terms of t are not carried over, so the result matches t only when t is affine.
CSVGMatrix CSVGUtil::QTransformToMatrix(QTransform t) const
{
    return CSVGMatrix(float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), float(t.dx()),
                      float(t.dy()));
}

QTransform CSVGUtil::MatrixToQTransform(CSVGMatrix m) const
{
    return QTransform(m.a, m.b, m.c, m.d, m.e, m.f);
}
