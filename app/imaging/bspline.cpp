/*
 * Turns control points into sampled curve points. A sampler rejects unsuitable input through
 * usable, builds the knots for its kind of curve, and hands both to sample, which steps u and adds
 * up the control points weighted by basis. Here n is the index of the last control point and k the
 * order, one above the degree, so a knot list holds n + k + 1 values. scaleCurveStrength stands
 * apart and changes points in place.
 */
#include "bspline.h"

#include "imagegeometry.h"

#include <algorithm>

namespace {

// Order and step counts beyond these are no tone curve; they would only
// cost time (the basis doubles its work per order).
constexpr int kMaxOrder = 12;
constexpr int kMaxSteps = 1 << 16;

double basis(int i, int k, double u, const std::vector<double>& knots)
{
    if (i < 0 || i + k >= int(knots.size()))
        return 0.0;
    // The span is half-open, so a knot between two spans counts for one of them only, and u at the
    // very last knot weighs 0 everywhere.
    if (k <= 1)
        return (knots[i] <= u && u < knots[i + 1]) ? 1.0 : 0.0;
    double d1 = knots[i + k - 1] - knots[i];
    double d2 = knots[i + k] - knots[i + 1];
    // Repeated knots give a zero-length span. The lower-order basis over it is 0 too, so a divisor
    // of 1 makes the term 0 instead of NaN.
    if (d1 == 0.0)
        d1 = 1.0;
    if (d2 == 0.0)
        d2 = 1.0;
    return (u - knots[i]) / d1 * basis(i, k - 1, u, knots)
        + (knots[i + k] - u) / d2 * basis(i + 1, k - 1, u, knots);
}

bool usable(const std::vector<cv::Point2f>& control, int k, int steps)
{
    return !control.empty() && k >= 1 && k <= kMaxOrder && steps > 0 && steps <= kMaxSteps;
}

void sample(const std::vector<cv::Point2f>& control, const std::vector<double>& knots, int k,
            double from, double step, double until, std::vector<cv::Point2f>& out)
{
    const int n = int(control.size()) - 1;
    // until itself is excluded, and the repeated addition rounds, so take the count from out:
    // going from 0 to 1 by 0.1 yields eleven points.
    for (double u = from; u < until; u += step) {
        cv::Point2f point(0.0f, 0.0f);
        for (int i = 0; i <= n; ++i) {
            const double w = basis(i, k, u, knots);
            point += cv::Point2f(float(control[i].x * w), float(control[i].y * w));
        }
        out.push_back(point);
    }
}

} // namespace

double bsplineBasis(int i, int k, double u, std::vector<double> knots)
{
    return basis(i, k, u, knots);
}

std::vector<double> clampedUniformKnots(int n, int k)
{
    std::vector<double> knots(size_t(std::max(n + k + 1, 0)), 0.0);
    if (n < 0 || k < 1)
        return knots;
    const double s = n - k + 2;
    // Fills the knots between k leading zeros and k closing ones in even steps: n = 3 and k = 3
    // gives 0, 0, 0, 0.5, 1, 1, 1.
    for (int m = 1; m <= n - k + 1; ++m)
        knots[k - 1 + m] = knots[k - 2 + m] + 1.0 / s;
    for (int j = n + 1; j <= n + k; ++j)
        knots[j] = 1.0;
    return knots;
}

std::vector<double> piecewiseBezierKnots(int n, int k)
{
    std::vector<double> knots(size_t(std::max(n + k + 1, 0)), 0.0);
    if (n < 0 || k - 1 <= 0 || n % (k - 1) != 0)
        return knots;
    for (int j = n + 1; j <= n + k; ++j)
        knots[j] = 1.0;
    // Each inner joint is repeated k - 1 times: n = 6 and k = 4 gives four zeros, three times 0.5
    // and four ones, which is two cubic pieces sharing a control point.
    const int d = n / (k - 1);
    for (int j = 1; j <= d - 1; ++j)
        for (int t = 0; t <= k - 2; ++t)
            knots[(k - 1) * j + t + 1] = double(j) / d;
    return knots;
}

void sampleUniformBSpline(std::vector<cv::Point2f> control, std::vector<cv::Point2f>& out, int k,
                          int steps)
{
    out.clear();
    if (!usable(control, k, steps))
        return;
    const int n = int(control.size()) - 1;
    const double total = n + k + 1;
    std::vector<double> knots(size_t(n + k + 1));
    for (int i = 0; i <= n + k; ++i)
        knots[i] = i / total;
    sample(control, knots, k, (k - 1) / total, (n + 2) / total / steps, (n + 2) / total, out);
}

void sampleClampedBSpline(std::vector<cv::Point2f> control, std::vector<cv::Point2f>& out, int k,
                          int steps)
{
    out.clear();
    if (!usable(control, k, steps))
        return;
    const int n = int(control.size()) - 1;
    sample(control, clampedUniformKnots(n, k), k, 0.0, 1.0 / steps, 1.0, out);
}

void samplePiecewiseBezierBSpline(std::vector<cv::Point2f> control,
                                  std::vector<cv::Point2f>& out, int k, int steps)
{
    if (!usable(control, k, steps))
        return;
    const int n = int(control.size()) - 1;
    sample(control, piecewiseBezierKnots(n, k), k, 0.0, 1.0 / steps, 1.0, out);
}

void scaleCurveStrength(std::vector<cv::Point2f>& points, double factor)
{
    if (factor == 1.0)
        return;
    for (cv::Point2f& p : points) {
        cv::Point2f foot;
        projectPointOnLine(0.0f, 255.0f, 255.0f, 0.0f, p.x, p.y, foot);
        const float d = pointDistance(p.x, p.y, foot.x, foot.y);
        cv::Point2f moved;
        // The length passed is the change in distance: with d = 40, a factor of 0.5 gives -20 and
        // 1.5 gives 20. If extendSegment returns false, the point is not moved.
        if (!extendSegment(foot.x, foot.y, p.x, p.y,
                           factor < 1.0 ? -d * (1.0 - factor) : (factor - 1.0) * d, moved))
            moved = p;
        if (moved.y < 0.0f)
            moved.y = 0.0f;
        p = moved;
    }
}
