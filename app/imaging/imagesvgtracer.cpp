/*
 * Turns the dark lines of a picture into one SVG path of cubic curves. traceToSvg makes ink white
 * on black, thin reduces it to lines about one pixel wide, and buildSvg walks those into
 * polylines. Each polyline is then cut at its corners, a curve is fitted to each part and the
 * numbers are written as path text. During the walk the visited set and the list of finished
 * polylines are shared by the tracePath calls, so the order of starting points shapes the result.
 */
#include "imagesvgtracer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>

namespace {

// Steps as x, y to the eight surrounding pixels, row by row from the upper left. neighbours()
// reports in this order, which settles which branch tracePath follows first among equals.
const int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                            {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

bool contains(const std::vector<cv::Point>& list, const cv::Point& p)
{
    // A linear search is enough, as the lists searched hold at most eight neighbours.
    return std::find(list.begin(), list.end(), p) != list.end();
}

void appendNumber(std::string& out, float value)
{
    char buffer[32];
    // to_chars ignores the locale, so the decimal sign is a point whatever the system uses, as SVG
    // needs. Six significant digits turn 12.3456789 into 12.3457.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value),
                                      std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}

void appendPoint(std::string& out, const cv::Point2f& p)
{
    appendNumber(out, p.x);
    out += ',';
    appendNumber(out, p.y);
}

float length(const cv::Point2f& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

// One Zhang-Suen pass; returns true when it removed a pixel.
bool thinningPass(cv::Mat& image, cv::Mat& marks, bool first)
{
    // Pixels are marked first and cleared after the scan, so each decision sees the picture as it
    // was when the pass began. Clearing at once would wear lines away in scan order.
    marks.setTo(0);
    bool changed = false;
    // The outermost pixels lack some of the eight neighbours, so they are not examined and stay as
    // they are.
    for (int y = 1; y < image.rows - 1; ++y) {
        const uchar* above = image.ptr<uchar>(y - 1);
        const uchar* row = image.ptr<uchar>(y);
        const uchar* below = image.ptr<uchar>(y + 1);
        uchar* mark = marks.ptr<uchar>(y);
        for (int x = 1; x < image.cols - 1; ++x) {
            if (row[x] == 0)
                continue;
            // The neighbours run clockwise from the pixel above, which the count of changes below
            // depends on. Values must be exactly 0 or 255.
            const uchar p[8] = {above[x], above[x + 1], row[x + 1], below[x + 1],
                                below[x], below[x - 1], row[x - 1], above[x - 1]};
            int a = 0;
            int b = 0;
            for (int i = 0; i < 8; ++i) {
                if (p[i] == 0 && p[(i + 1) % 8] == 255)
                    ++a;
                if (p[i] == 255)
                    ++b;
            }
            // a counts changes from empty to ink around the pixel, b the ink neighbours. Inside a
            // thin level line a is 2, so the pixel stays and the line is not broken; at a line's
            // end b is 1, so the line is not shortened; b above 6 is the inside of a thick stroke.
            if (a != 1 || b < 2 || b > 6)
                continue;
            // p[0] = P2, p[2] = P4, p[4] = P6, p[6] = P8
            const bool remove = first
                ? (p[0] == 0 || p[2] == 0 || p[4] == 0) && (p[2] == 0 || p[4] == 0 || p[6] == 0)
                : (p[0] == 0 || p[2] == 0 || p[6] == 0) && (p[0] == 0 || p[4] == 0 || p[6] == 0);
            if (remove) {
                mark[x] = 1;
                changed = true;
            }
        }
    }
    if (changed)
        image.setTo(0, marks);
    return changed;
}

} // namespace

ImageSvgTracer::NeighbourMap::NeighbourMap(const cv::Mat& skeleton)
    : m_skeleton(skeleton)
{
}

bool ImageSvgTracer::NeighbourMap::contains(const cv::Point& p) const
{
    // The range tests come first because at() must not be given a position outside the image, and
    // neighbours() asks for such positions along the border.
    return p.x >= 0 && p.y >= 0 && p.x < m_skeleton.cols && p.y < m_skeleton.rows
        && m_skeleton.at<uchar>(p.y, p.x) != 0;
}

std::vector<cv::Point> ImageSvgTracer::NeighbourMap::neighbours(const cv::Point& p) const
{
    std::vector<cv::Point> out;
    for (const auto& o : kOffsets) {
        const cv::Point q(p.x + o[0], p.y + o[1]);
        if (contains(q))
            out.push_back(q);
    }
    return out;
}

ImageSvgTracer::VisitedSet::VisitedSet(const cv::Size& size)
    : m_flags(cv::Mat::zeros(size, CV_8U))
{
}

bool ImageSvgTracer::VisitedSet::contains(const cv::Point& p) const
{
    return p.x >= 0 && p.y >= 0 && p.x < m_flags.cols && p.y < m_flags.rows
        && m_flags.at<uchar>(p.y, p.x) != 0;
}

void ImageSvgTracer::VisitedSet::insert(const cv::Point& p)
{
    // Points outside the image are never looked up.
    if (p.x >= 0 && p.y >= 0 && p.x < m_flags.cols && p.y < m_flags.rows)
        m_flags.at<uchar>(p.y, p.x) = 1;
}

std::string ImageSvgTracer::traceToSvg(cv::Mat image)
{
    // Its caller hands in R, G, B (, A).
    cv::Mat grey;
    if (image.channels() == 4)
        cv::cvtColor(image, grey, cv::COLOR_RGBA2GRAY);
    else if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
    else
        grey = image.clone();
    if (grey.empty())
        return std::string();
    if (grey.depth() != CV_8U)
        grey.convertTo(grey, CV_8U);
    cv::Mat binary;
    // A grey up to and including 50 becomes 255, the ink value thinning expects; lighter pixels
    // become 0.
    cv::threshold(grey, binary, 50, 255, cv::THRESH_BINARY_INV);
    return buildSvg(thin(binary));
}

cv::Mat ImageSvgTracer::thin(cv::Mat image)
{
    cv::Mat out = image.clone();
    // Below three rows or columns there is no inner pixel that a pass could examine.
    if (out.rows < 3 || out.cols < 3)
        return out;
    cv::Mat marks = cv::Mat::zeros(out.size(), CV_8U);
    bool changed = true;
    while (changed) {
        // The first pass peels mainly from the right and below, the second from the left and
        // above, which keeps the line near the stroke's middle. Both results are stored before
        // they are combined, as || on the calls would skip the second pass. The loop ends because
        // a round that changes something removes at least one pixel.
        const bool first = thinningPass(out, marks, true);
        const bool second = thinningPass(out, marks, false);
        changed = first || second;
    }
    return out;
}

std::string ImageSvgTracer::buildSvg(cv::Mat skeleton)
{
    std::vector<cv::Point> points;
    cv::findNonZero(skeleton, points);
    if (points.empty())
        return std::string();
    // findNonZero walks rows top to bottom, columns left to right.
    const NeighbourMap neighbours(skeleton);
    VisitedSet visited(skeleton.size());
    std::vector<Polyline> polylines;

    // A pixel with a single neighbour is the end of a line. Starting there yields an open line in
    // one piece, where a start in its middle would split it.
    std::vector<cv::Point> endpoints;
    for (const cv::Point& p : points) {
        if (neighbours.neighbours(p).size() == 1)
            endpoints.push_back(p);
    }
    for (const cv::Point& p : endpoints) {
        // An end already reached from the line's other end is skipped, so the line is not traced
        // twice.
        if (!visited.contains(p))
            tracePath(p, neighbours, visited, polylines);
    }
    // What is left has no free end leading to it, such as closed rings and single pixels.
    for (const cv::Point& p : points) {
        if (!visited.contains(p))
            tracePath(p, neighbours, visited, polylines);
    }

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 "
        + std::to_string(skeleton.cols) + " " + std::to_string(skeleton.rows) + "\">\n";
    svg += "  <path stroke=\"black\" stroke-width=\"1\" fill=\"none\" id=\"pen_ct_hb\" d=\"";
    for (const Polyline& polyline : polylines) {
        svg += pathData(fitPath(toPointF(polyline)));
        svg += ' ';
    }
    svg += "  \" />\n</svg>\n";
    return svg;
}

void ImageSvgTracer::tracePath(const cv::Point& start, const NeighbourMap& neighbours,
                               VisitedSet& visited, std::vector<Polyline>& polylines)
{
    // An explicit stack holds the branches still to follow, so a large drawing does not deepen the
    // call stack.
    std::vector<TraceState> stack;
    // The point (-1, -1) lies outside the image and so excludes no neighbour as the previous one.
    stack.push_back({start, cv::Point(-1, -1), {start}, false});
    visited.insert(start);

    while (!stack.empty()) {
        // The reference points into the stack and is valid only until the next push or pop; what
        // is needed later is copied first.
        TraceState& entry = stack.back();
        const std::vector<cv::Point> list = neighbours.neighbours(entry.position);
        std::vector<cv::Point> free;
        for (const cv::Point& n : list) {
            if (n != entry.previous && !visited.contains(n))
                free.push_back(n);
        }

        if (free.empty()) {
            Polyline& line = entry.polyline;
            if (line.size() >= 2) {
                // The line's end touches its own start, so the start is repeated to close the
                // ring.
                if (contains(list, line.front())) {
                    line.push_back(line.front());
                } else {
                    const cv::Point beforeLast = line[line.size() - 2];
                    for (const Polyline& stored : polylines) {
                        if (stored.empty())
                            continue;
                        const cv::Point& head = stored.front();
                        // Otherwise the end is joined to the first stored line whose starting
                        // point touches it, which closes the one-pixel gap to a line traced
                        // before. The line's own start and the point it just came from do not
                        // count.
                        if (head != beforeLast && head != line.front() && contains(list, head)) {
                            line.push_back(head);
                            break;
                        }
                    }
                }
                polylines.push_back(line);
            } else if (line.size() == 1 && !entry.revisit) {
                // A lone pixel would give a line without length, so a point one below is added:
                // (5, 7) becomes (5, 7), (5, 8). Junction entries marked revisit are left out,
                // because their point already belongs to another line.
                line.emplace_back(line.front().x, line.front().y + 1);
                polylines.push_back(line);
                visited.insert(line.front());
            }
            stack.pop_back();
            continue;
        }

        std::vector<cv::Point> straight;
        std::vector<cv::Point> diagonal;
        for (const cv::Point& n : free) {
            // Straight steps are accepted at once. A diagonal step is dropped when a straight
            // neighbour leads the same way, so corners are not cut and no false junction appears.
            if (n.x == entry.position.x || n.y == entry.position.y)
                straight.push_back(n);
            else if (!diagonalCovered(entry, n, list))
                diagonal.push_back(n);
        }

        std::vector<cv::Point> candidates;
        if (!straight.empty() && !diagonal.empty()) {
            // Straight steps go first, which makes candidates[0], the branch followed next, a
            // straight one where there is one.
            candidates = straight;
            candidates.insert(candidates.end(), diagonal.begin(), diagonal.end());
        } else if (!straight.empty()) {
            candidates = straight;
        } else if (!diagonal.empty()) {
            candidates = diagonal;
        } else {
            stack.pop_back();
            continue;
        }

        if (candidates.size() == 1) {
            const cv::Point next = candidates.front();
            // With a single way on, the entry itself moves forward and its line grows. Clearing
            // revisit makes it an ordinary line from here.
            entry.previous = entry.position;
            entry.position = next;
            entry.polyline.push_back(next);
            entry.revisit = false;
            visited.insert(next);
            continue;
        }

        // The position is copied because pop_back destroys the entry. The line so far ends at the
        // junction, and the branches start there again, so the pieces meet.
        const cv::Point at = entry.position;
        if (entry.polyline.size() >= 2)
            polylines.push_back(entry.polyline);
        stack.pop_back();
        // Pushing from last to first leaves candidate 0 on top. With three candidates, two entries
        // waiting at the junction go below it.
        for (size_t k = candidates.size(); k-- > 0;) {
            if (k > 0) {
                // A waiting entry names no candidate: when its turn comes it looks for free
                // neighbours afresh, since an earlier branch may have come round and used them. If
                // none is free, its one-point line is dropped.
                stack.push_back({at, cv::Point(-1, -1), {at}, true});
            } else {
                stack.push_back({candidates[0], at, {at, candidates[0]}, false});
                visited.insert(candidates[0]);
            }
        }
    }
}

bool ImageSvgTracer::diagonalCovered(const TraceState& current, const cv::Point& diagonal,
                                     const std::vector<cv::Point>& neighbourList)
{
    // From (5, 5) the diagonal (6, 6) is covered when (6, 5) or (5, 6) is ink. The full neighbour
    // list is searched, so visited pixels count too.
    return contains(neighbourList, cv::Point(diagonal.x, current.position.y))
        || contains(neighbourList, cv::Point(current.position.x, diagonal.y));
}

ImageSvgTracer::PolylineF ImageSvgTracer::toPointF(const Polyline& polyline)
{
    PolylineF out;
    out.reserve(polyline.size());
    for (const cv::Point& p : polyline)
        out.emplace_back(float(p.x), float(p.y));
    return out;
}

std::vector<ImageSvgTracer::Segment> ImageSvgTracer::fitPath(const PolylineF& polyline)
{
    std::vector<Segment> segments;
    const std::vector<int> corners = findCorners(polyline, 10);
    for (size_t i = 1; i < corners.size(); ++i) {
        // Both corners belong to the part, hence the + 1. Adjoining parts share a corner point, so
        // their curves meet without a gap.
        const PolylineF part(polyline.begin() + corners[i - 1], polyline.begin() + corners[i] + 1);
        segments.push_back(fitBezier(part, 100, 0.01f));
    }
    return segments;
}

std::vector<int> ImageSvgTracer::findCorners(const PolylineF& polyline, int window)
{
    const int n = int(polyline.size());
    if (n <= 9)
        return {0, n - 1};
    std::vector<float> turns;
    // The turn at a point is the difference between the angles of the window before it and the
    // window after it. With window 10 the first point that has both is 10, and a line needs 21
    // points to have one at all.
    for (int i = window; i <= n - window - 1; ++i) {
        const float a1 = lineAngle(polyline, i - window, i);
        const float a2 = lineAngle(polyline, i, i + window);
        turns.push_back(std::fabs(a1 - a2));
    }
    if (turns.empty())
        return {0, n - 1};

    float sum = 0.0f;
    float largest = 0.0f;
    for (float t : turns) {
        sum += t;
        largest = std::max(largest, t);
    }
    const float mean = sum / float(turns.size());
    // The limit follows the line's own turns but is capped at 0.8 radians. A mean of 0.1 and a
    // largest turn of 1.2 give max(0.15, 0.48) = 0.48; a largest turn of 3 would give 1.2 and is
    // cut to 0.8. On a straight line turns and limit are both 0, and the strict comparison finds
    // no corner.
    const float threshold = std::min(0.8f, std::max(1.5f * mean, 0.4f * largest));
    const int minGap = std::max(3, window);

    std::vector<int> corners{0};
    int last = 0;
    for (size_t j = 0; j < turns.size(); ++j) {
        if (turns[j] > threshold) {
            // turns[0] belongs to the point at index window, so the offset is added back.
            const int index = int(j) + window;
            // Of several high turns close together the first is kept, not the sharpest.
            if (index - last >= minGap) {
                corners.push_back(index);
                last = index;
            }
        }
    }
    // The list must end with the last point, or the tail of the line would not be drawn. A corner
    // closer to it than minGap is moved there, which avoids a very short last part.
    if (last != n - 1) {
        if (n - last - 1 < minGap)
            corners.back() = n - 1;
        else
            corners.push_back(n - 1);
    }
    return corners;
}

float ImageSvgTracer::lineAngle(const PolylineF& points, int first, int last)
{
    if (last - first <= 1)
        return 0.0f;
    const float m = float(last - first + 1);
    float sx = 0.0f, sy = 0.0f, sxx = 0.0f, sxy = 0.0f;
    for (int i = first; i <= last; ++i) {
        const cv::Point2f& p = points[i];
        sx += p.x;
        sy += p.y;
        sxx += p.x * p.x;
        sxy += p.x * p.y;
    }
    // This is the least-squares slope of y over x. For (0, 0), (1, 1), (2, 2) d is 15 - 9 = 6, the
    // slope 6 / 6 = 1 and the angle about 0.785 radians. Equal x values make d zero, which the
    // next test keeps out of the division.
    const float d = m * sxx - sx * sx;
    if (std::fabs(d) < 0.000001f)
        return 0.0f;
    return std::atan2((m * sxy - sx * sy) / d, 1.0f);
}

cv::Point2f ImageSvgTracer::bezierPoint(const cv::Point2f& p0, const cv::Point2f& p1,
                                        const cv::Point2f& p2, const cv::Point2f& p3, float t)
{
    // The four weights add up to 1; t 0 gives p0 and t 1 gives p3.
    const float u = 1.0f - t;
    cv::Point2f p = p0 * (u * u * u);
    p += p1 * (3.0f * u * u * t);
    p += p2 * (3.0f * u * t * t);
    p += p3 * (t * t * t);
    return p;
}

ImageSvgTracer::Segment ImageSvgTracer::fitBezier(const PolylineF& points, int iterationLimit,
                                                  float tolerance)
{
    const size_t n = points.size();
    // An empty segment stands for "nothing to draw", and pathData skips it.
    if (n < 2)
        return Segment();
    const cv::Point2f p0 = points.front();
    const cv::Point2f p3 = points.back();
    cv::Point2f t1 = points[1] - p0;
    cv::Point2f t2 = p3 - points[n - 2];
    // Repeated points give a zero step that cannot be scaled to length 1, so it stays zero.
    if (length(t1) > 0.0f)
        t1 /= length(t1);
    if (length(t2) > 0.0f)
        t2 /= length(t2);
    // The inner control points start a third of the end-to-end distance along the first and last
    // steps: a straight run from (0, 0) to (9, 0) starts with (3, 0) and (6, 0). In a closed ring
    // the distance is 0, so they start on the end points and the rounds below have to open the
    // curve.
    const float l = length(p3 - p0);
    cv::Point2f c1 = p0 + t1 * (l / 3.0f);
    cv::Point2f c2 = p3 - t2 * (l / 3.0f);

    // The curve is sampled at the same 21 parameters in every round.
    float ts[21];
    for (int j = 0; j <= 20; ++j)
        ts[j] = j / 20.0f;
    for (int iteration = 0; iteration < iterationLimit; ++iteration) {
        cv::Point2f g1(0.0f, 0.0f);
        cv::Point2f g2(0.0f, 0.0f);
        float error = 0.0f;
        cv::Point2f curve[21];
        for (int j = 0; j <= 20; ++j)
            curve[j] = bezierPoint(p0, c1, c2, p3, ts[j]);
        // Each point is matched with the nearest of the 21 samples, and its offset pulls on c1 and
        // c2 by the weight each has at that sample. The end points stay fixed, which keeps
        // adjoining curves joined.
        for (const cv::Point2f& p : points) {
            int best = 0;
            float bestDistance = length(curve[0] - p);
            for (int j = 1; j <= 20; ++j) {
                const float d = length(curve[j] - p);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = j;
                }
            }
            error += bestDistance;
            const float t = ts[best];
            const float u = 1.0f - t;
            const cv::Point2f diff = curve[best] - p;
            g1 += diff * (3.0f * u * u * t);
            g2 += diff * (3.0f * u * t * t);
        }
        // A small step against the summed offsets; a larger factor could overshoot on parts with
        // many points.
        c1 -= g1 * 0.01f;
        c2 -= g2 * 0.01f;
        // The error is the mean distance before this round's step, and the step is kept when the
        // loop stops.
        if (tolerance > error / float(n))
            break;
    }
    return {p0, c1, c2, p3};
}

std::string ImageSvgTracer::pathData(const std::vector<Segment>& segments)
{
    std::string out;
    if (segments.empty())
        return out;
    // The first segment of a polyline too short to fit is empty.
    const Segment& first = segments.front();
    if (first.empty())
        return out;
    out += "M ";
    appendPoint(out, first[0]);
    // One M opens the polyline and each C continues from the end of the curve before, so s[0] is
    // not written again. A single straight segment reads "M 0,0 C 3,0 6,0 9,0".
    for (const Segment& s : segments) {
        if (s.size() != 4)
            continue;
        out += " C ";
        appendPoint(out, s[1]);
        out += ' ';
        appendPoint(out, s[2]);
        out += ' ';
        appendPoint(out, s[3]);
    }
    return out;
}

float ImageSvgTracer::minDistanceToBezier(const cv::Point2f& point, const cv::Point2f& p0,
                                          const cv::Point2f& p1, const cv::Point2f& p2,
                                          const cv::Point2f& p3, int count)
{
    float best = FLT_MAX;
    // Without this test a count of 0 would divide by zero below.
    if (count <= 0)
        return best;
    // Both ends are sampled, count + 1 points in all. The result is the distance to the nearest
    // sample, so the curve itself may pass closer; a higher count narrows the difference.
    for (int i = 0; i <= count; ++i)
        best = std::min(best, length(bezierPoint(p0, p1, p2, p3, float(i) / count) - point));
    return best;
}
