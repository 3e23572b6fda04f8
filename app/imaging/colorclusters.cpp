/*
 * Reduces a picture to weighted colour points once, then clusters those points as often as asked.
 * The constructor fills three members that belong together: m_index holds a point number per
 * pixel, which indexes m_colours and m_weights. cluster() reads only the points, so its cost
 * depends on their number and not on the pixels; labels() then carries the result back to the
 * pixels through m_index. The queries are const and keep no result, so each call runs the
 * clustering again.
 */
#include "colorclusters.h"

#include "imageprep.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <unordered_map>

namespace {

constexpr int kAttempts = 3;
constexpr int kMaxRounds = 50;
// Rounds end once no centre moves by more than this (in colour units).
constexpr double kSettled = 1.0;
constexpr std::uint32_t kSeed = 20261229;

inline std::uint32_t colourKey(const cv::Vec3b& p)
{
    return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

// Keeps the top five bits of each channel, giving a number from 0 to 32767: (200, 100, 50) falls
// in bin 25 * 1024 + 12 * 32 + 6 = 25990.
inline int binOf(const cv::Vec3b& p)
{
    return (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3);
}

inline double distance2(const cv::Vec3f& a, const cv::Vec3f& b)
{
    const double d0 = double(a[0]) - b[0];
    const double d1 = double(a[1]) - b[1];
    const double d2 = double(a[2]) - b[2];
    return d0 * d0 + d1 * d1 + d2 * d2;
}

// A uniform number in [0, 1) from the generator, the same on every platform.
inline double uniform(std::mt19937& random)
{
    // The top 27 bits divided by 2^27 are exact in a double and stay below 1. The standard fixes
    // the output of mt19937 but not that of its distributions, so a library distribution here
    // could change the clusters between platforms.
    return double(random() >> 5) * (1.0 / 134217728.0);
}

// The index whose running sum of weights first passes target (the last one
// when rounding leaves target beyond the total).
int pick(const std::vector<double>& weights, double target)
{
    const int n = int(weights.size());
    for (int i = 0; i < n; ++i) {
        target -= weights[size_t(i)];
        // Strictly below zero, so an entry of weight 0 is never picked here: weights 2, 0, 3 with
        // target 2 leave 0 after the first two entries and give index 2.
        if (target < 0)
            return i;
    }
    // The fallback also skips zero weights. In seeding these are points that already coincide with
    // a centre, and drawing one would duplicate it.
    for (int i = n - 1; i >= 0; --i) {
        if (weights[size_t(i)] > 0)
            return i;
    }
    return 0;
}

}

ColorClusters::ColorClusters(const cv::Mat& image)
{
    CV_Assert(image.type() == CV_8UC3);
    cv::Mat smoothed;
    cv::bilateralFilter(image, smoothed, 9, 75, 75, cv::BORDER_DEFAULT);
    // Sixteen bits suffice, as both ways of gathering points below number at most 32768 of them.
    m_index.create(smoothed.rows, smoothed.cols, CV_16U);

    std::vector<double> sums;
    if (countDistinctColors(smoothed) <= kMaxPoints) {
        std::unordered_map<std::uint32_t, int> points;
        points.reserve(size_t(kMaxPoints) * 2);
        for (int y = 0; y < smoothed.rows; ++y) {
            const cv::Vec3b* row = smoothed.ptr<cv::Vec3b>(y);
            auto* out = m_index.ptr<std::uint16_t>(y);
            for (int x = 0; x < smoothed.cols; ++x) {
                // emplace stores the next free number only for a colour not met before, otherwise
                // it returns the existing entry. Numbers follow the scan order, so the hash order
                // has no influence on the result.
                const auto found = points.emplace(colourKey(row[x]), int(m_weights.size()));
                if (found.second) {
                    m_weights.push_back(0);
                    m_colours.emplace_back(row[x][0], row[x][1], row[x][2]);
                }
                const int point = found.first->second;
                m_weights[size_t(point)] += 1;
                out[x] = std::uint16_t(point);
            }
        }
        return;
    }

    // Bins of five bits a channel, numbered in the order they are first met.
    std::vector<int> pointOfBin(size_t(1) << 15, -1);
    for (int y = 0; y < smoothed.rows; ++y) {
        const cv::Vec3b* row = smoothed.ptr<cv::Vec3b>(y);
        auto* out = m_index.ptr<std::uint16_t>(y);
        for (int x = 0; x < smoothed.cols; ++x) {
            // A reference, so that the number assigned below stays in the table for later pixels
            // of this bin.
            int& point = pointOfBin[size_t(binOf(row[x]))];
            if (point < 0) {
                point = int(m_weights.size());
                m_weights.push_back(0);
                sums.insert(sums.end(), {0.0, 0.0, 0.0});
            }
            m_weights[size_t(point)] += 1;
            // Taken after the insert above, which may move the storage of sums.
            double* sum = &sums[size_t(point) * 3];
            sum[0] += row[x][0];
            sum[1] += row[x][1];
            sum[2] += row[x][2];
            out[x] = std::uint16_t(point);
        }
    }
    m_colours.reserve(m_weights.size());
    for (size_t i = 0; i < m_weights.size(); ++i) {
        const double* sum = &sums[i * 3];
        m_colours.emplace_back(float(sum[0] / m_weights[i]), float(sum[1] / m_weights[i]),
                               float(sum[2] / m_weights[i]));
    }
}

void ColorClusters::cluster(int clusterCount, std::vector<int>& pointLabels, std::vector<cv::Vec3f>& centres) const
{
    const int n = pointCount();
    // k never exceeds the number of points. Without points it is 1, and one zero centre is
    // returned with no labels.
    const int k = std::max(1, std::min(clusterCount, n));
    pointLabels.assign(size_t(n), 0);
    centres.assign(size_t(k), cv::Vec3f());
    if (n == 0)
        return;

    double total = 0;
    for (double w : m_weights)
        total += w;
    // Made anew in each call but shared by the attempts: they draw different seeds, while equal
    // calls repeat the same draws.
    std::mt19937 random(kSeed);
    double bestCompactness = std::numeric_limits<double>::infinity();
    std::vector<int> labels(size_t(n), 0);
    std::vector<cv::Vec3f> means(static_cast<size_t>(k));
    std::vector<double> nearest(static_cast<size_t>(n));
    std::vector<double> chance(static_cast<size_t>(n));
    std::vector<double> sums(static_cast<size_t>(k) * 3);
    std::vector<double> mass(static_cast<size_t>(k));

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // k-means++: each next centre a point drawn by weight times the
        // squared distance to the nearest centre so far.
        means[0] = m_colours[size_t(pick(m_weights, uniform(random) * total))];
        for (int i = 0; i < n; ++i)
            nearest[size_t(i)] = distance2(m_colours[size_t(i)], means[0]);
        // nearest holds the running minimum over the centres chosen so far, so each further centre
        // needs one distance per point.
        for (int c = 1; c < k; ++c) {
            double spread = 0;
            for (int i = 0; i < n; ++i) {
                chance[size_t(i)] = nearest[size_t(i)] * m_weights[size_t(i)];
                spread += chance[size_t(i)];
            }
            // Fewer places than centres: the rest stand on points already taken.
            means[size_t(c)] = spread > 0 ? m_colours[size_t(pick(chance, uniform(random) * spread))] : means[0];
            for (int i = 0; i < n; ++i)
                nearest[size_t(i)] = std::min(nearest[size_t(i)], distance2(m_colours[size_t(i)], means[size_t(c)]));
        }

        double compactness = 0;
        for (int round = 0; round < kMaxRounds; ++round) {
            std::fill(sums.begin(), sums.end(), 0.0);
            std::fill(mass.begin(), mass.end(), 0.0);
            compactness = 0;
            for (int i = 0; i < n; ++i) {
                const cv::Vec3f& colour = m_colours[size_t(i)];
                int best = 0;
                double bestDistance = distance2(colour, means[0]);
                for (int c = 1; c < k; ++c) {
                    const double d = distance2(colour, means[size_t(c)]);
                    // Strictly less, so a tie goes to the lower number and a centre equal to an
                    // earlier one ends up with no points.
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = c;
                    }
                }
                labels[size_t(i)] = best;
                nearest[size_t(i)] = bestDistance;
                const double w = m_weights[size_t(i)];
                compactness += bestDistance * w;
                mass[size_t(best)] += w;
                sums[size_t(best) * 3] += colour[0] * w;
                sums[size_t(best) * 3 + 1] += colour[1] * w;
                sums[size_t(best) * 3 + 2] += colour[2] * w;
            }
            double moved = 0;
            for (int c = 0; c < k; ++c) {
                cv::Vec3f next;
                if (mass[size_t(c)] > 0) {
                    const double* sum = &sums[size_t(c) * 3];
                    next = cv::Vec3f(float(sum[0] / mass[size_t(c)]), float(sum[1] / mass[size_t(c)]),
                                     float(sum[2] / mass[size_t(c)]));
                } else {
                    // An empty cluster takes the point furthest from its centre.
                    const int far = int(std::max_element(nearest.begin(), nearest.end()) - nearest.begin());
                    next = m_colours[size_t(far)];
                    // Zeroed so that another empty cluster in this round takes a different point
                    // while one away from its centre remains. The point's label changes only if a
                    // further round runs.
                    nearest[size_t(far)] = 0;
                }
                moved = std::max(moved, std::sqrt(distance2(next, means[size_t(c)])));
                means[size_t(c)] = next;
            }
            // The limit applies to the centre that moved most: a shift of 0.5 in all three
            // channels is about 0.87 and counts as settled.
            if (moved < kSettled)
                break;
        }
        if (compactness < bestCompactness) {
            bestCompactness = compactness;
            // These labels were assigned before the last centre update, so a centre that has
            // points is the mean of exactly the points labelled with it.
            pointLabels = labels;
            centres = means;
        }
    }
}

cv::Mat ColorClusters::labels(int clusterCount, std::vector<cv::Vec3f>* centres) const
{
    std::vector<int> pointLabels;
    std::vector<cv::Vec3f> means;
    cluster(clusterCount, pointLabels, means);
    if (centres)
        *centres = means;
    cv::Mat out(m_index.rows, m_index.cols, CV_32S);
    for (int y = 0; y < m_index.rows; ++y) {
        const auto* in = m_index.ptr<std::uint16_t>(y);
        int* row = out.ptr<int>(y);
        for (int x = 0; x < m_index.cols; ++x)
            row[x] = pointLabels[in[x]];
    }
    return out;
}

// The fixed seed makes this agree with labels() for the same count. A caller that needs both saves
// a whole clustering by passing centres to labels() instead.
std::vector<cv::Vec3f> ColorClusters::centres(int clusterCount) const
{
    std::vector<int> pointLabels;
    std::vector<cv::Vec3f> means;
    cluster(clusterCount, pointLabels, means);
    return means;
}
