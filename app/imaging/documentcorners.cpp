#include "documentcorners.h"

#include "imagegeometry.h"
#include "toneadjust.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace {

constexpr double kPi = 3.141592653589793;

// Bounds on the line search, so that a picture full of lines ends quickly:
// the longest Hough segments kept, the steps the corner search may take,
// and the quadrilaterals verified, largest first (each check filters the
// whole image once, so large pictures get fewer).
constexpr size_t kMaxSegments = 200;
constexpr long kMaxSearchSteps = 2000000;
constexpr size_t kMaxVerified = 100;
constexpr double kVerifiedPixels = 50.0e6;
// The corner search ends once a starting point has brought the list past
// the first number; the second caps what a single starting point may add.
constexpr size_t kEnoughCandidates = 500;
constexpr size_t kMaxCandidates = 5000;

using Quad = std::array<cv::Point2f, 4>;

// Distances are measured against the image: s its shorter side, l its longer.
struct Frame
{
    int w = 0;
    int h = 0;
    double s = 0.0;
    double l = 0.0;

    bool inside(double x, double y) const { return x >= 0 && x <= w - 1 && y >= 0 && y <= h - 1; }
};

// A segment's crossing points with the other segments inside the image.
struct LineRecord
{
    cv::Vec4i segment;
    std::vector<cv::Point2f> points;
};

cv::Mat greyOf(const cv::Mat& image)
{
    if (image.channels() == 1)
        return image;
    cv::Mat grey;
    cv::cvtColor(image, grey, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

double distance(double ax, double ay, double bx, double by)
{
    return std::hypot(ax - bx, ay - by);
}

double distance(const cv::Point2f& a, const cv::Point2f& b)
{
    return distance(a.x, a.y, b.x, b.y);
}

double length(const cv::Vec4i& s)
{
    return distance(s[0], s[1], s[2], s[3]);
}

// Direction of the vector from a to b in [0, 2 pi); pi/2 when it has no x part.
double directionAngle(const cv::Vec4i& s)
{
    const double dx = s[2] - s[0];
    const double dy = s[3] - s[1];
    if (dx == 0)
        return kPi / 2;
    const double angle = std::atan(std::fabs(dy / dx));
    if (dx < 0 && dy >= 0)
        return kPi - angle;
    if (dx < 0 && dy < 0)
        return kPi + angle;
    if (dx >= 0 && dy < 0)
        return 2 * kPi - angle;
    return angle;
}

// The angle between two segments read as vectors (ax, ay, bx, by), as an
// arc of u's length. No number when either vector is zero.
double arcDistance(const cv::Vec4i& u, const cv::Vec4i& v)
{
    double dot = 0, uu = 0, vv = 0;
    for (int k = 0; k < 4; ++k) {
        dot += double(u[k]) * v[k];
        uu += double(u[k]) * u[k];
        vv += double(v[k]) * v[k];
    }
    const double nu = std::sqrt(uu);
    const double cosine = dot / (nu * std::sqrt(vv));
    if (std::isnan(cosine))
        return cosine;
    // Rounding carries the cosine of parallel vectors past 1 about one time
    // in four, which would make equal segments never close.
    return std::acos(std::max(-1.0, std::min(1.0, cosine))) * nu;
}

// Stretches each segment to the image border; segments whose stretched
// length is below 35 % of the longer side are dropped.
std::vector<cv::Vec4i> stretchToBorder(const std::vector<cv::Vec4i>& segments, const Frame& f)
{
    const cv::Vec4i border[4] = {{0, 0, f.w - 1, 0},
                                 {f.w - 1, 0, f.w - 1, f.h - 1},
                                 {f.w - 1, f.h - 1, 0, f.h - 1},
                                 {0, f.h - 1, 0, 0}};
    std::vector<cv::Vec4i> kept;
    for (cv::Vec4i segment : segments) {
        cv::Point hits[2];
        int count = 0;
        for (const cv::Vec4i& edge : border) {
            const LineIntersection c = intersectLines(edge, segment);
            if (!c.intersects || !f.inside(c.x, c.y))
                continue;
            hits[count < 2 ? count++ : 1] = cv::Point(c.x, c.y);
        }
        if (count == 2) {
            segment = cv::Vec4i(hits[0].x, hits[0].y, hits[1].x, hits[1].y);
            if (length(segment) / f.l < 0.35)
                continue;
        }
        kept.push_back(segment);
    }
    return kept;
}

// One thinning pass: drops short segments and, of two close segments of
// nearly the same direction, the later one. Returns how many went.
size_t prunePass(std::vector<cv::Vec4i>& segments, double limit, const Frame& f)
{
    std::vector<cv::Vec4i> removal;
    const auto mark = [&removal](const cv::Vec4i& s) {
        if (std::find(removal.begin(), removal.end(), s) == removal.end())
            removal.push_back(s);
    };
    const double sameDirection = 5.0 * kPi / 180.0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const cv::Vec4i& si = segments[i];
        if (length(si) / f.l < 0.35) {
            mark(si);
            continue;
        }
        const double directionI = directionAngle(si);
        for (size_t j = i + 1; j < segments.size(); ++j) {
            const cv::Vec4i& sj = segments[j];
            // Parallel segments report (0, 0), which counts as inside.
            const LineIntersection c = intersectLines(si, sj);
            bool close;
            if (f.inside(c.x, c.y))
                close = limit > arcDistance(si, sj);
            else
                close = limit > distance((si[0] + si[2]) / 2.0, (si[1] + si[3]) / 2.0,
                                         (sj[0] + sj[2]) / 2.0, (sj[1] + sj[3]) / 2.0);
            if (close && std::fabs(directionI - directionAngle(sj)) < sameDirection)
                mark(sj);
        }
    }
    for (const cv::Vec4i& s : removal) {
        const auto it = std::find(segments.begin(), segments.end(), s);
        if (it != segments.end())
            segments.erase(it);
    }
    return removal.size();
}

// Thins out near-duplicate segments until 20 to 30 remain, widening the
// distance that counts as close from 100 up to 200 pixels.
void thinSegments(std::vector<cv::Vec4i>& segments, const Frame& f)
{
    int limit = 100;
    while (segments.size() > 20) {
        if (prunePass(segments, limit, f) > 0)
            continue;
        if (segments.size() <= 30)
            break;
        limit += 5;
        if (limit > 200)
            break;
    }
}

// Index 0 or 2 of the segment's end nearer to p, and that distance.
std::pair<int, double> nearerEnd(const cv::Vec4i& s, double px, double py)
{
    const double da = distance(s[0], s[1], px, py);
    const double db = distance(s[2], s[3], px, py);
    return db < da ? std::make_pair(2, db) : std::make_pair(0, da);
}

// Joins segments whose lines meet just outside the image: the nearer end of
// the one is moved onto the nearer end of the other (once per segment).
void snapNearCorners(std::vector<cv::Vec4i>& segments, const Frame& f)
{
    std::vector<bool> snapped(segments.size(), false);
    for (size_t i = 0; i < segments.size(); ++i) {
        for (size_t j = 0; j < segments.size(); ++j) {
            if (i == j)
                continue;
            const LineIntersection c = intersectLines(segments[i], segments[j]);
            if (!c.intersects || f.inside(c.x, c.y))
                continue;
            const auto [ei, mi] = nearerEnd(segments[i], c.x, c.y);
            const auto [ej, mj] = nearerEnd(segments[j], c.x, c.y);
            const double m = std::min(mi, mj);
            if (m == 0 || m > f.s * 0.025 || snapped[i])
                continue;
            cv::Vec4i& si = segments[i];
            const cv::Vec4i& sj = segments[j];
            if (distance(si[ei], si[ei + 1], sj[ej], sj[ej + 1]) < f.s * 0.08) {
                si[ei] = sj[ej];
                si[ei + 1] = sj[ej + 1];
                snapped[i] = true;
            }
        }
    }
}

std::vector<LineRecord> lineRecords(const std::vector<cv::Vec4i>& segments, const Frame& f)
{
    std::vector<LineRecord> records(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
        records[i].segment = segments[i];
        std::vector<cv::Point2f>& points = records[i].points;
        for (size_t j = 0; j < segments.size(); ++j) {
            if (i == j)
                continue;
            const LineIntersection c = intersectLines(segments[i], segments[j]);
            if (!c.intersects || !f.inside(c.x, c.y))
                continue;
            const cv::Point2f p(float(c.x), float(c.y));
            if (std::find(points.begin(), points.end(), p) == points.end())
                points.push_back(p);
        }
    }
    return records;
}

// The smallest and largest turn at the corners of the quadrilateral, in
// degrees 0..360.
std::pair<double, double> turnRange(const Quad& q)
{
    double low = 360.0, high = 0.0;
    for (int k = 0; k < 4; ++k) {
        const cv::Point2f u = q[k] - q[(k + 1) % 4];
        const cv::Point2f v = q[(k + 1) % 4] - q[(k + 2) % 4];
        double angle = std::atan2(double(u.x) * v.y - double(u.y) * v.x, double(u.x) * v.x + double(u.y) * v.y)
            * 180.0 / kPi;
        if (angle < 0)
            angle += 360.0;
        low = std::min(low, angle);
        high = std::max(high, angle);
    }
    return {low, high};
}

std::vector<cv::Point> truncated(const Quad& q)
{
    std::vector<cv::Point> points;
    for (const cv::Point2f& p : q)
        points.emplace_back(int(p.x), int(p.y));
    return points;
}

// Collects the quadrilaterals that pass the shape tests, once each.
class CandidateList
{
public:
    explicit CandidateList(const Frame& f) : m_frame(f) {}

    void evaluate(const std::vector<cv::Point2f>& corners)
    {
        cv::Point2f centre(0, 0);
        for (const cv::Point2f& p : corners)
            centre += p;
        centre *= 0.25f;
        Quad q;
        std::copy(corners.begin(), corners.end(), q.begin());
        std::stable_sort(q.begin(), q.end(), [&centre](const cv::Point2f& a, const cv::Point2f& b) {
            return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
        });

        const double l01 = distance(q[0], q[1]);
        const double l12 = distance(q[1], q[2]);
        const double l23 = distance(q[2], q[3]);
        const double l03 = distance(q[0], q[3]);
        if (!(std::min(l01, l23) / std::max(l01, l23) > 0.5 && std::min(l12, l03) / std::max(l12, l03) > 0.5))
            return;
        if (!(cv::contourArea(truncated(q)) / (double(m_frame.w) * m_frame.h) > 0.2
              && std::min(l01, l23) / std::max(l03, l12) > 0.5))
            return;
        const auto [low, high] = turnRange(q);
        if (!(low > 45 && high < 110))
            return;

        Quad key = q;
        std::sort(key.begin(), key.end(), [](const cv::Point2f& a, const cv::Point2f& b) {
            return a.x < b.x || (a.x == b.x && a.y < b.y);
        });
        std::array<float, 8> flat;
        for (int k = 0; k < 4; ++k) {
            flat[2 * k] = key[k].x;
            flat[2 * k + 1] = key[k].y;
        }
        if (m_seen.insert(flat).second)
            m_quads.push_back(q);
    }

    const std::vector<Quad>& quads() const { return m_quads; }

private:
    Frame m_frame;
    std::vector<Quad> m_quads;
    std::set<std::array<float, 8>> m_seen;
};

// The end of the segment with the smaller x (or the larger), the first end on
// a tie.
cv::Point2f endByX(const cv::Vec4i& s, bool smaller)
{
    const bool first = s[0] == s[2] || (s[0] < s[2]) == smaller;
    return first ? cv::Point2f(float(s[0]), float(s[1])) : cv::Point2f(float(s[2]), float(s[3]));
}

// Assembles quadrilaterals: two points P1, P2 on one line J, a line B through
// P1 and a line B2 through P2 crossing J steeply, a point M on B2 and a line
// B3 through M; the fourth corner is where B meets B3.
void searchCorners(const std::vector<LineRecord>& records, const Frame& f, CandidateList& candidates)
{
    // The records holding each crossing point, in record order.
    std::map<std::pair<float, float>, std::vector<size_t>> holders;
    for (size_t r = 0; r < records.size(); ++r)
        for (const cv::Point2f& p : records[r].points)
            holders[{p.x, p.y}].push_back(r);
    const auto holding = [&holders](const cv::Point2f& p) -> const std::vector<size_t>& {
        return holders.find({p.x, p.y})->second;
    };
    const auto steep = [&records](size_t a, size_t b) {
        return intersectLines(records[a].segment, records[b].segment).angle >= 60;
    };
    const auto cutBack = [](std::vector<cv::Point2f>& list, size_t n) {
        if (list.size() > n)
            list.resize(n);
    };
    long steps = 0;
    const auto spent = [&steps] { return ++steps > kMaxSearchSteps; };
    std::vector<cv::Point2f> corners;

    for (size_t j = 0; j < records.size(); ++j) {
        const LineRecord& line = records[j];
        for (size_t l = 0; l < line.points.size(); ++l) {
            const cv::Point2f p1 = line.points[l];
            for (size_t b : holding(p1)) {
                if (spent())
                    return;
                if (records[b].segment == line.segment || !steep(j, b))
                    continue;
                corners.push_back(p1);
                for (size_t k = l + 1; k < line.points.size(); ++k) {
                    const cv::Point2f p2 = line.points[k];
                    if (spent())
                        return;
                    if (distance(p1, p2) / f.s < 0.2)
                        continue;
                    for (size_t b2 : holding(p2)) {
                        if (spent())
                            return;
                        if (records[b2].segment == line.segment || !steep(j, b2))
                            continue;
                        corners.push_back(p2);
                        for (const cv::Point2f& m : records[b2].points) {
                            if (spent())
                                return;
                            if (distance(p2, m) / f.s < 0.2)
                                continue;
                            for (size_t b3 : holding(m)) {
                                if (spent())
                                    return;
                                if (records[b3].segment == records[b2].segment || b3 == j || !steep(b2, b3))
                                    continue;
                                corners.push_back(m);
                                const cv::Vec4i& sb = records[b].segment;
                                const cv::Vec4i& s3 = records[b3].segment;
                                const LineIntersection c = intersectLines(sb, s3);
                                if (c.intersects) {
                                    const cv::Point2f p4(float(c.x), float(c.y));
                                    const double r1 = distance(p4, m) / f.s;
                                    const double r2 = length(s3) / f.l;
                                    // Where the fourth corner falls off the image, B's end on that side.
                                    const cv::Point2f q = endByX(sb, c.x < 0);
                                    const double r3 = distance(q, p4) / f.l;
                                    if (r1 > 0.1 && c.angle > 60) {
                                        if (f.inside(p4.x, p4.y))
                                            corners.push_back(p4);
                                        else if (r1 > 0.7 && r2 > 0.4 && r3 < 0.1)
                                            corners.push_back(q);
                                    }
                                }
                                if (corners.size() == 4) {
                                    candidates.evaluate(corners);
                                    if (candidates.quads().size() >= kMaxCandidates)
                                        return;
                                }
                                cutBack(corners, 2);
                            }
                        }
                    }
                    cutBack(corners, 1);
                }
                corners.clear();
            }
            if (candidates.quads().size() > kEnoughCandidates)
                return;
        }
    }
}

// Whether the candidate outlines one object: the image is masked to it and
// its edges must form one outline (or at most three) that fills it.
bool verify(const cv::Mat& image, const Quad& q)
{
    const std::vector<cv::Point> polygon = truncated(q);
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{polygon}, cv::Scalar(255), cv::LINE_8);
    cv::Mat masked(image.size(), image.type(), cv::Scalar::all(0));
    image.copyTo(masked, mask);

    cv::Mat edges = greyOf(masked);
    cv::GaussianBlur(edges, edges, cv::Size(5, 5), 3.0);
    cv::Canny(edges, edges, 50, 100, 3);
    cv::morphologyEx(edges, edges, cv::MORPH_DILATE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)),
                     cv::Point(-1, -1), 2, cv::BORDER_CONSTANT);
    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(edges, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (outlines.empty())
        return false;

    std::vector<double> areas;
    for (const auto& outline : outlines)
        areas.push_back(cv::minAreaRect(outline).size.area());
    const size_t largest = size_t(std::max_element(areas.begin(), areas.end()) - areas.begin());
    const cv::RotatedRect r = cv::minAreaRect(outlines[largest]);
    const cv::RotatedRect rq = cv::minAreaRect(std::vector<cv::Point2f>(q.begin(), q.end()));
    if (!(rq.size.width > 0 && rq.size.height > 0))
        return false;
    // A rectangle's angle names one of its sides; when the two name
    // crossing sides (a quarter turn apart, give or take an eighth) the
    // outline's width pairs with the candidate's height.
    double w = r.size.width, h = r.size.height;
    const double turn = std::fmod(std::fabs(double(r.angle) - rq.angle), 180.0);
    if (turn >= 45 && turn < 135)
        std::swap(w, h);
    const double fill = std::min(w / rq.size.width, h / rq.size.height);
    const auto [low, high] = turnRange(q);
    const bool square = low >= 55 && high < 109;
    return (outlines.size() == 1 && fill > 0.9) || (fill > 0.97 && square && outlines.size() <= 3);
}

// The line search: four corners from straight segments of the edge image,
// or false when no quadrilateral holds up.
bool findByLines(const cv::Mat& image, const cv::Mat& edges, const Frame& f, Quad& found)
{
    const int threshold = int(f.s * 0.08);
    std::vector<cv::Vec4i> segments;
    cv::HoughLinesP(edges, segments, 1, kPi / 180, threshold, threshold, 30);
    if (segments.size() > kMaxSegments) {
        // Keep the longest, in the order they were found.
        std::vector<size_t> order(segments.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&segments](size_t a, size_t b) { return length(segments[a]) > length(segments[b]); });
        order.resize(kMaxSegments);
        std::sort(order.begin(), order.end());
        std::vector<cv::Vec4i> longest;
        for (size_t k : order)
            longest.push_back(segments[k]);
        segments.swap(longest);
    }

    segments = stretchToBorder(segments, f);
    std::stable_sort(segments.begin(), segments.end(),
                     [](const cv::Vec4i& a, const cv::Vec4i& b) { return a[0] < b[0]; });
    thinSegments(segments, f);
    snapNearCorners(segments, f);

    CandidateList candidates(f);
    searchCorners(lineRecords(segments, f), f, candidates);

    std::vector<std::pair<double, size_t>> ranked;
    for (size_t k = 0; k < candidates.quads().size(); ++k)
        ranked.emplace_back(cv::contourArea(truncated(candidates.quads()[k])), k);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const size_t affordable = std::max<size_t>(1, size_t(kVerifiedPixels / (double(f.w) * f.h)));
    ranked.resize(std::min({ranked.size(), kMaxVerified, affordable}));
    for (const auto& entry : ranked) {
        if (verify(image, candidates.quads()[entry.second])) {
            found = candidates.quads()[entry.second];
            return true;
        }
    }
    return false;
}

} // namespace

void detectDocumentCorners(cv::Mat image, std::vector<cv::Point2f>& corners)
{
    const int w = image.cols;
    const int h = image.rows;
    corners = {cv::Point2f(0, 0), cv::Point2f(float(w - 1), 0), cv::Point2f(float(w - 1), float(h - 1)),
               cv::Point2f(0, float(h - 1))};
    if (image.empty() || image.depth() != CV_8U)
        return;

    cv::Mat work = image.clone();
    adjustLevels(work, 120, 1.0f, 205, 0, 255);
    cv::Mat grey = greyOf(work);
    cv::GaussianBlur(grey, grey, cv::Size(5, 5), 3.0, 0, cv::BORDER_DEFAULT);
    cv::Mat edges;
    cv::Canny(grey, edges, 105, 180, 3, false);
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)),
               cv::Point(-1, -1), 1, cv::BORDER_CONSTANT);

    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(edges, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Point> best;
    double bestArea = 0.0;
    for (const auto& outline : outlines) {
        const double area = cv::contourArea(outline);
        if (area / (double(w) * h) <= 0.3)
            continue;
        std::vector<cv::Point> polygon;
        cv::approxPolyDP(outline, polygon, 0.02 * cv::arcLength(outline, true), true);
        if (area > bestArea) {
            bestArea = area;
            best = polygon;
        }
    }
    if (best.empty() || bestArea == 0.0) {
        Frame f;
        f.w = w;
        f.h = h;
        f.s = std::min(w, h);
        f.l = std::max(w, h);
        Quad found;
        if (findByLines(image, edges, f, found))
            corners.assign(found.begin(), found.end());
        return;
    }
    size_t minSum = 0, maxSum = 0, minDiff = 0, maxDiff = 0;
    for (size_t i = 1; i < best.size(); ++i) {
        const int s = best[i].x + best[i].y;
        const int d = best[i].x - best[i].y;
        if (s < best[minSum].x + best[minSum].y)
            minSum = i;
        if (s > best[maxSum].x + best[maxSum].y)
            maxSum = i;
        if (d < best[minDiff].x - best[minDiff].y)
            minDiff = i;
        if (d > best[maxDiff].x - best[maxDiff].y)
            maxDiff = i;
    }
    corners = {cv::Point2f(best[minSum]), cv::Point2f(best[maxDiff]), cv::Point2f(best[maxSum]),
               cv::Point2f(best[minDiff])};
}

void warpToRectangle(cv::Mat image, cv::Mat& output, std::vector<cv::Point2f> corners)
{
    output = cv::Mat();
    if (image.empty() || corners.size() < 4)
        return;
    const auto length = [](const cv::Point2f& a, const cv::Point2f& b) {
        return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    };
    const cv::Point2f& c0 = corners[0];
    const cv::Point2f& c1 = corners[1];
    const cv::Point2f& c2 = corners[2];
    const cv::Point2f& c3 = corners[3];
    const double wd = std::max(length(c0, c1), length(c2, c3));
    const double ht = std::max(length(c1, c2), length(c0, c3));
    // Beyond this an output would need more memory than any picture we load.
    if (!(wd >= 1.0 && ht >= 1.0) || wd * ht > 1.0e8)
        return;
    const int w = int(wd);
    const int h = int(ht);
    const cv::Point2f source[4] = {c0, c1, c2, c3};
    const cv::Point2f target[4] = {{0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}};
    const cv::Mat transform = cv::getPerspectiveTransform(source, target, cv::DECOMP_LU);
    if (transform.empty() || !cv::checkRange(transform))
        return;
    cv::warpPerspective(image, output, transform, cv::Size(w, h), cv::INTER_CUBIC,
                        cv::BORDER_CONSTANT, cv::Scalar::all(0));
}
