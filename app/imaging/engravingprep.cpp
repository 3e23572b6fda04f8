/*
 * Turns photographs into pictures ready for engraving, working on whole cv::Mat images and keeping
 * no state between calls. The levels functions share one scheme: a histogram gives a black and a
 * white limit, these become a 256-entry table, and the table rewrites the pixels. The larger
 * preparations chain levels, brightness, greying, sharpening, letterboxing and dithering.
 * Dithering comes last because scaling or sharpening afterwards would spoil the dots.
 */
#include "engravingprep.h"

#include "dithering.h"
#include "imagegeometry.h"
#include "sharpenfilters.h"
#include "toneadjust.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Values at or below low map to 0 and values at or above high map to 255.
struct Limits
{
    int low = 0;
    int high = 255;
};

// Walks the histogram from each end until at least clip pixels are passed; the bin where that
// happens becomes the limit. For a 1000 x 1000 plane the callers pass 5000. With clip below 1, as
// in tiny pictures, the limits are simply the darkest and brightest values present.
Limits histogramLimits(const cv::Mat& plane, float clip)
{
    cv::Mat hist;
    const int channels[] = {0};
    const int bins[] = {256};
    const float range[] = {0.0f, 256.0f};
    const float* ranges[] = {range};
    cv::calcHist(&plane, 1, channels, cv::Mat(), hist, 1, bins, ranges);
    Limits limits;
    float sum = 0.0f;
    for (int v = 0; v < 256; ++v) {
        sum += hist.at<float>(v);
        if (sum >= clip) {
            limits.low = v;
            break;
        }
    }
    sum = 0.0f;
    for (int v = 255; v >= 0; --v) {
        sum += hist.at<float>(v);
        if (sum >= clip) {
            limits.high = v;
            break;
        }
    }
    return limits;
}

// With limits 50 and 200, a value of 125 becomes 75 / 150 * 255, truncated to 127. The two
// comparisons come before the division, so equal limits never divide by zero.
cv::Mat levelsTable(const Limits& limits)
{
    cv::Mat table(1, 256, CV_8U);
    for (int v = 0; v < 256; ++v) {
        int out;
        if (v <= limits.low)
            out = 0;
        else if (v >= limits.high)
            out = 255;
        else
            out = int(float(v - limits.low) / float(limits.high - limits.low) * 255.0f);
        table.at<uchar>(v) = uchar(std::max(0, std::min(255, out)));
    }
    return table;
}

// An 8-bit one-channel picture comes back as the same pixels, not a copy, so a caller that writes
// to the result must clone it first.
cv::Mat toGrey(const cv::Mat& image)
{
    if (image.type() == CV_8UC1)
        return image;
    cv::Mat grey;
    cv::cvtColor(image, grey, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

} // namespace

void autoLevels(cv::Mat& image)
{
    if (image.empty() || image.depth() != CV_8U)
        return;
    const float clip = 0.5f * 0.01f * float(image.cols * image.rows);
    std::vector<cv::Mat> planes;
    cv::split(image, planes);
    // Starts inverted so that the first plane replaces both ends. The widest range over all planes
    // then feeds one table, which stretches the channels alike instead of shifting colours.
    Limits limits{255, 0};
    for (const cv::Mat& plane : planes) {
        const Limits l = histogramLimits(plane, clip);
        limits.low = std::min(limits.low, l.low);
        limits.high = std::max(limits.high, l.high);
    }
    cv::LUT(image, levelsTable(limits), image);
}

void autoLevelsFromGrey(cv::Mat& image)
{
    if (image.empty() || image.depth() != CV_8U)
        return;
    const float clip = 0.5f * 0.01f * float(image.cols * image.rows);
    const cv::Mat grey = toGrey(image.clone());
    cv::LUT(image, levelsTable(histogramLimits(grey, clip)), image);
}

void eraseLongLines(cv::Mat& image)
{
    if (image.empty() || image.depth() != CV_8U)
        return;
    // Edges are taken from the untouched picture, before the contrast steps below can add or move
    // any.
    cv::Mat edges;
    cv::Canny(image, edges, 80, 150, 3, false);
    adjustLevels(image, 80, 1.0f, 255, 0, 255);
    unsharpMask(image, 0, 3, 200, 0);
    // Serves as both the vote threshold and the minimum length: 30 % of the shorter side, so 180
    // for 1000 x 600. Sides under 4 pixels give 0 and skip the search.
    const int m = int(std::min(0.3 * image.rows, 0.3 * image.cols));
    std::vector<cv::Vec4i> lines;
    if (m > 0)
        cv::HoughLinesP(edges, lines, 1, CV_PI / 180, m, m, 20);
    for (const cv::Vec4i& l : lines)
        cv::line(image, {l[0], l[1]}, {l[2], l[3]}, cv::Scalar(0, 0, 0), 2, cv::LINE_8, 0);
}

// Output stays untouched when the source is empty or a size is not positive.
void prepareCodeRegionImage(cv::Mat source, int width, int height, cv::Mat& output, bool dither)
{
    if (source.empty() || width <= 0 || height <= 0)
        return;
    cv::Mat picture = source.clone();
    cv::Rect placed;
    letterboxResize(picture, width, height, placed);
    picture = toGrey(picture);
    if (dither) {
        picture = picture.clone();
        ditherErrorDiffusion(picture, 1, 1);
    }
    output = picture.clone();
}

void prepareEngravingImage(cv::Mat image, int width, int height, cv::Mat& output,
                           bool codeRegions, bool dither)
{
    if (image.empty() || width <= 0 || height <= 0)
        return;
    // The by-value Mat still shares the caller's pixels, and autoLevels writes in place.
    image = image.clone();
    autoLevels(image);
    if (image.channels() == 1)
        cv::cvtColor(image, image, cv::COLOR_GRAY2BGR);
    else if (image.channels() == 4)
        cv::cvtColor(image, image, cv::COLOR_BGRA2BGR);

    cv::Mat lab;
    cv::cvtColor(image, lab, cv::COLOR_BGR2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    const double mean = cv::mean(planes[0])[0];
    // Dark pictures are lifted to a mean lightness of about 128; a mean of 100 adds 28. Only the L
    // plane changes, so the colour planes keep their values, and sums above 255 saturate.
    if (mean < 128.0) {
        cv::add(planes[0], cv::Scalar(128.0 - mean), planes[0]);
        cv::merge(planes, lab);
        cv::cvtColor(lab, image, cv::COLOR_Lab2BGR);
    }

    if (codeRegions) {
        prepareCodeRegionImage(image.clone(), width, height, image, dither);
    } else {
        cv::cvtColor(image, image, cv::COLOR_BGR2GRAY);
        unsharpMask(image, 0, 3, 50, 0);
    }
    if (image.cols != width || image.rows != height) {
        cv::Rect placed;
        letterboxResize(image, width, height, placed);
    }
    // Dithered after scaling, since resizing would blend the dots back into greys.
    output = image.clone();
    if (dither)
        ditherErrorDiffusion(output, 1, 1);
}

// Both kernels sum to 1, so flat areas keep their value. A pixel of 100 among four neighbours of
// 90 becomes 140 at level 1 and 180 at level 2.
cv::Mat sharpenImage(cv::Mat image, int level)
{
    cv::Mat kernel;
    if (level == 1)
        kernel = (cv::Mat_<float>(3, 3) << 0, -1, 0, -1, 5, -1, 0, -1, 0);
    else if (level == 2)
        kernel = (cv::Mat_<float>(3, 3) << 0, -2, 0, -2, 9, -2, 0, -2, 0);
    else
        return cv::Mat();
    cv::Mat out;
    cv::filter2D(image, out, -1, kernel, cv::Point(-1, -1), 0, cv::BORDER_DEFAULT);
    return out;
}

void prepareStuckiDither(cv::Mat& image)
{
    if (image.empty())
        return;
    // Measured before letterboxing so that added borders cannot shift the choice between the two
    // treatments.
    const double m = cv::mean(image)[0];
    cv::Rect placed;
    letterboxResize(image, 320, 480, placed);
    if (m >= 200.0) {
        applyGammaInRange(image, 1.0, 1.5, 150, 240, 5, 185, 255);
        image = sharpenImage(image, 2);
    } else {
        image = sharpenImage(image, 1);
    }
    if (image.type() != CV_8UC1)
        image = toGrey(image).clone();
    // The weights sum to 42, the divisor below. Zeros in the first row keep the error off the
    // current pixel and those already settled to its left.
    static const int weights[3][5] = {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}};
    const int rows = image.rows;
    const int cols = image.cols;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            uchar& p = image.at<uchar>(y, x);
            const int v = p;
            short e;
            if (v > 127) {
                p = 255;
                e = short(v - 255);
            } else {
                p = 0;
                e = short(v);
            }
            for (int dr = 0; dr < 3; ++dr) {
                if (y + dr >= rows)
                    break;
                for (int dc = -2; dc <= 2; ++dc) {
                    const int w = weights[dr][dc + 2];
                    if (!w || x + dc < 0 || x + dc >= cols)
                        continue;
                    uchar& n = image.at<uchar>(y + dr, x + dc);
                    // A value of 100 turns black and passes on an error of 100, of which the right
                    // neighbour gets 100 * 8 / 42 = 19. Clamping keeps the sum within a byte, and
                    // shares falling outside the picture are dropped.
                    n = uchar(std::max(0, std::min(255, n + e * w / 42)));
                }
            }
        }
    }
}
