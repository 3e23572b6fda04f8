/*
 * Computes overlaps, line positions, hue values and letterbox placement, with no state kept
 * between calls. Results come back by value or through a reference argument, and input that would
 * divide by zero, such as two coinciding points, is tested for ahead of the division. hueToChannel
 * wraps its hue with wrapHueDegrees first, and intersectLines passes its double results through
 * the two helpers at the top before they become whole numbers.
 */
#include "imagegeometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Truncated towards zero; beyond int's range the nearer end of it.
int truncateToInt(double v)
{
    // NaN passes both tests and its cast to int is undefined, so the caller rules it out first, as
    // intersectLines does.
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

// Degrees of the angle with this cosine; rounding may carry the cosine of a
// very flat or very sharp angle just past 1 or -1.
double degreesOfCosine(double cosine)
{
    return std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / 3.141592653589793;
}

} // namespace

bool rectsOverlap(const cv::Rect& r, const cv::Rect& s)
{
    return r.x < s.x + s.width && r.x + r.width > s.x && r.y < s.y + s.height
        && r.y + r.height > s.y;
}

float pointDistance(float ax, float ay, float bx, float by)
{
    return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

void projectPointOnLine(float ax, float ay, float bx, float by, float px, float py,
                        cv::Point2f& out)
{
    // The line is held as a*x + b*y + c = 0, with d the squared length of its normal (a, b). For
    // the line (0, 0) to (4, 0) and p (3, 5), b is -4, d is 16 and the foot is (3, 0).
    const float a = by - ay;
    const float b = ax - bx;
    const float c = ay * bx - ax * by;
    const float d = a * a + b * b;
    if (d == 0.0f) {
        out = cv::Point2f(0.0f, 0.0f);
        return;
    }
    out.x = (b * b * px - a * b * py - a * c) / d;
    out.y = (a * a * py - a * b * px - b * c) / d;
}

bool extendSegment(float ax, float ay, float bx, float by, double d, cv::Point2f& out)
{
    if (d == 0.0) {
        out = cv::Point2f(bx, by);
        return false;
    }
    // An upright line has no slope, so it is handled before k divides by ax - bx.
    if (ax == bx) {
        out.x = ax;
        out.y = float(ay > by ? by - d : by + d);
        return true;
    }
    if (ay == by) {
        out.y = ay;
        out.x = float(ax > bx ? bx - d : bx + d);
        return true;
    }
    const float k = (ay - by) / (ax - bx);
    const float c = ay - ax * k;
    // t is d as a share of the segment's length. From (0, 0) through (3, 4) with d 5, t is 1, x is
    // 6 and y about 8.
    const double t = d / std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const double x = bx + (bx - ax) * t;
    out.x = float(x);
    out.y = float(double(out.x) * k + c);
    return true;
}

float wrapHueDegrees(float hue)
{
    // Hues far out of range are brought in by whole turns at once.
    if (!std::isfinite(hue))
        return 0.0f;
    if (hue > 360.0f || hue < 0.0f)
        hue = std::fmod(hue, 360.0f);
    // fmod keeps the sign of its first argument: -390 becomes -30 here and then 330.
    if (hue < 0.0f)
        hue += 360.0f;
    return hue;
}

unsigned char hueToChannel(float m1, float m2, float hue)
{
    // The channel climbs from m1 to m2 up to 60, holds m2 up to 180, falls back until 240 and then
    // rests at m1. With m1 0.2, m2 0.8 and hue 30, v is 0.5 and the result 127.
    hue = wrapHueDegrees(hue);
    float v;
    if (hue < 60.0f)
        v = m1 + (m2 - m1) * hue / 60.0f;
    else if (hue < 180.0f)
        v = m2;
    else if (hue < 240.0f)
        v = m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    else
        v = m1;
    const int value = int(v * 255.0f);
    return static_cast<unsigned char>(std::max(0, std::min(255, value)));
}

cv::Rect& expandRectClamped(cv::Rect& r, float left, float top, float right, float bottom,
                            int maxX, int maxY)
{
    const int x = r.x;
    const int y = r.y;
    int x0 = int(x - r.width * left);
    int y0 = int(y - r.height * top);
    // w and h carry the growth to the right and below, measured from the old corner; the final
    // size is far edge less near edge. With x 10, width 20, left and right 0.5 and maxX 35, x0 is
    // 0 and the width 35.
    const int w = int(r.width + r.width * right);
    const int h = int(r.height + r.height * bottom);
    x0 = std::max(0, std::min(x0, maxX));
    y0 = std::max(0, std::min(y0, maxY));
    r = cv::Rect(x0, y0, std::min(x + w, maxX) - x0, std::min(y + h, maxY) - y0);
    return r;
}

void letterboxResize(cv::Mat& image, int width, int height, cv::Rect& placed)
{
    if (image.cols == width && image.rows == height) {
        placed = cv::Rect(0, 0, width, height);
        return;
    }
    cv::Mat canvas(height, width, image.type(), cv::Scalar(255, 255, 255, 0));
    int w = width;
    // The full width is tried first. A 200 x 400 image in a 100 x 100 canvas gives h 200, which is
    // too tall, so h becomes 100, w 50 and placed.x 25. The 64-bit product keeps large sizes from
    // overflowing.
    int h = int((long long)(width) * image.rows / std::max(image.cols, 1));
    if (height < h) {
        h = height;
        w = int((long long)(height) * image.cols / std::max(image.rows, 1));
    }
    cv::Mat resized;
    cv::resize(image, resized, cv::Size(w, h), 0, 0, cv::INTER_LINEAR);
    placed = cv::Rect(int((width - w) / 2.0f), int((height - h) / 2.0f), w, h);
    resized.copyTo(canvas(placed));
    image = canvas.clone();
}

LineIntersection intersectLines(cv::Vec4i s1, cv::Vec4i s2)
{
    const double xa = s1[0], ya = s1[1], xb = s1[2], yb = s1[3];
    const double xc = s2[0], yc = s2[1], xd = s2[2], yd = s2[3];
    // Each line is held as a*x + b*y + c = 0, where b is 0 for an upright line.
    const double a1 = ya - yb, b1 = xb - xa, c1 = (yb - ya) * xa - (xb - xa) * ya;
    const double a2 = yc - yd, b2 = xd - xc, c2 = (yd - yc) * xc - (xd - xc) * yc;

    const bool oneVertical = (b1 == 0.0) != (b2 == 0.0);
    const bool crossing = oneVertical || (b1 != 0.0 && b2 != 0.0 && a1 / b1 != a2 / b2);
    // A segment whose ends coincide has no line to cross.
    const bool degenerate = (a1 == 0.0 && b1 == 0.0) || (a2 == 0.0 && b2 == 0.0);
    if (!crossing || degenerate)
        return LineIntersection();

    // The lines through (0, 0), (4, 4) and (0, 4), (4, 0) cross at (2, 2). The crossing may lie
    // outside both segments.
    const double x = (b1 * c2 - b2 * c1) / (a1 * b2 - a2 * b1);
    const double y = (a1 * c2 - a2 * c1) / (a2 * b1 - a1 * b2);
    // Lines so nearly parallel that rounding loses their crossing.
    if (!std::isfinite(x) || !std::isfinite(y))
        return LineIntersection();
    // The crossing and the two second end points form a triangle, and a is the side facing the
    // crossing, so the law of cosines gives the angle there. The order of a segment's ends
    // therefore matters.
    const double a = std::hypot(xb - xd, yb - yd);
    const double b = std::hypot(xd - x, yd - y);
    const double c = std::hypot(xb - x, yb - y);
    double angle;
    // When a second end point is the crossing itself, a side is zero and would be divided by, so
    // the segments' directions are used instead.
    if (b == 0.0 || c == 0.0) {
        const cv::Point2f d1(float(xb - xa), float(yb - ya));
        const cv::Point2f d2(float(xd - xc), float(yd - yc));
        const float dot = d1.dot(d2);
        angle = degreesOfCosine(dot / (std::hypot(double(d1.x), double(d1.y))
                                       * std::hypot(double(d2.x), double(d2.y))));
    } else {
        angle = degreesOfCosine((b * b + c * c - a * a) / (2.0 * b * c));
    }
    LineIntersection result;
    result.intersects = true;
    result.x = truncateToInt(x);
    result.y = truncateToInt(y);
    result.angle = int(angle);
    return result;
}
