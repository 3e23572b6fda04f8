/*
 * Changes brightness, contrast and colour of an image in place. Gamma, levels and
 * brightness/contrast first work out the result for all 256 byte values and then look each pixel
 * up; the curve does the same with a float table. Saturation and vibrance depend on a pixel's
 * channels together and are worked out per pixel. Unsuitable images are left unchanged without an
 * error. Some functions treat a fourth channel like the others and some preserve it, so check this
 * before passing images with alpha.
 */
#include "toneadjust.h"

#include "bspline.h"
#include "colorspace.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

int clampByte(int v)
{
    return std::max(0, std::min(255, v));
}

void applyTable(cv::Mat& image, const uchar* table)
{
    // Counts bytes, not pixels, so a fourth channel goes through the table as well. The table must
    // hold 256 entries.
    const int width = image.cols * image.channels();
    for (int r = 0; r < image.rows; ++r) {
        uchar* row = image.ptr<uchar>(r);
        for (int c = 0; c < width; ++c)
            row[c] = table[row[c]];
    }
}

bool usable(const cv::Mat& image)
{
    return !image.empty() && image.depth() == CV_8U;
}

} // namespace

void applyGamma(cv::Mat& image, float gamma)
{
    if (!usable(image))
        return;
    uchar table[256];
    // The exponent is gamma itself, so values above 1 darken: gamma 2 takes 128 to 64.
    // adjustLevels uses the inverse, where values above 1 brighten.
    for (int i = 0; i < 256; ++i)
        table[i] = cv::saturate_cast<uchar>(std::pow(float(i / 255.0), gamma) * 255.0f);
    applyTable(image, table);
}

void applyGammaInRange(cv::Mat& image, double gain, double power, int low, int high, int window,
                       int meanLow, int meanHigh)
{
    if (!usable(image))
        return;
    uchar table[256];
    for (int i = 0; i < 256; ++i) {
        double t = i / 255.0;
        // Entries outside low..high map to themselves; inside, the power is applied before the
        // gain and the result is limited to 0..1.
        if (low <= i && i <= high)
            t = std::max(0.0, std::min(1.0, std::pow(t, power) * gain));
        table[i] = cv::saturate_cast<uchar>(t * 255.0);
    }
    // A window wider than the image reads the whole image anyway.
    const int half = std::max(0, std::min(window / 2, std::max(image.rows, image.cols)));
    const int rows = image.rows;
    const int columns = image.cols;
    const int channels = image.channels();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (int k = 0; k < channels; ++k) {
                // The image is read and written in the same pass, so means further on include
                // values already changed. The scan order is part of the result, and splitting the
                // rows among threads would alter it.
                uchar& v = image.ptr<uchar>(r)[c * channels + k];
                if (v < low || v > high)
                    continue;
                long long sum = 0;
                long long count = 0;
                for (int dy = -half; dy <= half; ++dy) {
                    if (r + dy < 0 || r + dy >= rows)
                        continue;
                    const uchar* row = image.ptr<uchar>(r + dy);
                    for (int dx = -half; dx <= half; ++dx) {
                        // Byte offsets c + dx of the row: the neighbours for one
                        // channel, the row's leading bytes for several.
                        if (c + dx < 0 || c + dx >= columns)
                            continue;
                        sum += row[c + dx];
                        ++count;
                    }
                }
                // count is at least 1, because the offset 0, 0 always lies inside the image.
                const double mean = double(sum) / double(count);
                if (mean > meanLow && mean < meanHigh)
                    v = table[v];
            }
        }
    }
}

void adjustLevels(cv::Mat& image, int inBlack, float gamma, int inWhite, int outBlack,
                  int outWhite)
{
    if (!usable(image))
        return;
    // Black is held at least two below white, so crossed points still give a rising ramp: 200 and
    // 100 become 98 and 100.
    const int lo = std::min(std::max(inBlack, 0), inWhite - 2);
    const int hi = std::min(inWhite, 255);
    // The lower limit keeps 1 / g finite.
    const double g = double(std::min(std::max(gamma, 0.01f), 9.99f));
    const int outLo = std::min(std::max(outBlack, 0), outWhite - 2);
    const int outHi = std::min(outWhite, 255);
    // Equal input points would divide by zero: a one-step range is a hard step.
    const int range = hi - lo == 0 ? 1 : hi - lo;
    uchar table[256];
    for (int i = 0; i < 256; ++i) {
        // With points 20 and 220, input 70 gives 50 * 255 / 200 = 63. Inputs beyond the points
        // clamp to 0 or 255.
        const int e = clampByte((i - lo) * 255 / range);
        const int v = int(std::pow(e / 255.0, 1.0 / g) * 255.0);
        // Stretches 0..255 over the output range: with 50 and 200, v = 0 gives 50 and v = 255
        // gives 200.
        table[i] = uchar(clampByte((outHi - outLo) * v / 255 + outLo));
    }
    applyTable(image, table);
}

void applyCurve(cv::Mat& image, std::vector<cv::Point2f> points)
{
    if (image.empty() || points.empty())
        return;
    std::vector<cv::Point2f> samples;
    sampleClampedBSpline(points, samples, 3, 256);
    float table[256];
    for (int s = 0; s < 256; ++s) {
        float best = 1.0f;
        table[s] = 0.0f;
        for (const cv::Point2f& p : samples) {
            // The difference is signed: a sample left of s replaces the one before it, while one
            // to the right must be nearer. This finds the nearest sample if they rise in x: for s
            // = 10, samples at 8, 9.5 and 10.3 end with 10.3. Where the first sample lies 1 or
            // more to the right, the entry stays 0.
            if (p.x - s < best) {
                best = std::fabs(p.x - s);
                // y runs downward, as on a drawn curve: 0 is full brightness and 64 gives 0.75.
                table[s] = 1.0f - p.y / 256.0f;
            }
        }
    }
    const int n = image.channels();
    const int type = image.type();
    const int floatType = CV_MAKETYPE(CV_32F, n);
    // A float image is taken as 0..1 already and skips both conversions; values outside that range
    // use the table's end entries.
    if (type != floatType)
        image.convertTo(image, floatType, 1.0 / 255.0);
    for (int r = 0; r < image.rows; ++r) {
        float* row = image.ptr<float>(r);
        for (int c = 0; c < image.cols * n; ++c) {
            const int index = std::max(0, std::min(255, int(std::round(row[c] * 255.0f))));
            row[c] = table[index];
        }
    }
    if (type != floatType)
        image.convertTo(image, type, 255.0);
}

void adjustSaturation(cv::Mat& image, int amount)
{
    if (amount == 0 || image.channels() == 1 || !usable(image) || image.channels() < 3)
        return;
    // The full amount of 100 adds just 0.2 to the saturation. It is a shift, not a factor, so pale
    // and strong colours move by the same step until the limit.
    const double delta = amount / 100.0 * 0.2;
    const cv::Mat source = image.clone();
    const int n = image.channels();
    for (int r = 0; r < image.rows; ++r) {
        const uchar* in = source.ptr<uchar>(r);
        uchar* out = image.ptr<uchar>(r);
        for (int c = 0; c < image.cols; ++c) {
            double h, s, l;
            rgbBytesToHsl(in[c * n + 2], in[c * n + 1], in[c * n], h, s, l);
            s = std::max(0.0, std::min(1.0, s + delta));
            uchar red, green, blue;
            hslToRgbBytes(float(h), float(s), float(l), red, green, blue);
            out[c * n + 2] = red;
            out[c * n + 1] = green;
            out[c * n] = blue;
        }
    }
}

void adjustVibrance(cv::Mat& image, int amount)
{
    if (!usable(image) || image.channels() < 3)
        return;
    // Beyond -100..100 the fixed-point products leave their 16-bit range.
    amount = std::max(-100, std::min(100, amount));
    // 100 gives -128 and 50 gives -64. The minus sign makes a positive amount push the weaker
    // channels away from the strongest.
    const int k = int(amount * -1.28);
    cv::Mat alpha;
    cv::Mat work = image;
    if (image.channels() == 4) {
        std::vector<cv::Mat> planes;
        cv::split(image, planes);
        alpha = planes[3].clone();
        planes.resize(3);
        // merge allocates new memory for three channels, so work stops sharing pixels with the
        // image. The loop below reads Vec3b and needs exactly three channels.
        cv::merge(planes, work);
    } else {
        work = image.clone();
    }
    for (int r = 0; r < work.rows; ++r) {
        cv::Vec3b* row = work.ptr<cv::Vec3b>(r);
        for (int c = 0; c < work.cols; ++c) {
            const int b = row[c][0], g = row[c][1], red = row[c][2];
            const int avg = (b + 2 * g + red) >> 2;
            const int mx = std::max({b, g, red});
            // The distance between the strongest channel and the average measures how colourful
            // the pixel is; greys give 0 and stay as they are.
            const int amt = (mx - avg) * k;
            for (int ch = 0; ch < 3; ++ch) {
                const int v = row[c][ch];
                // The strongest channel is kept. At amount 50, B, G, R of 100, 150, 200 has
                // average 150 and amt 50 * -64 = -3200, which gives 80, 140, 200.
                if (v != mx)
                    row[c][ch] = uchar(clampByte(v + (((mx - v) * amt) >> 14)));
            }
        }
    }
    if (!alpha.empty()) {
        std::vector<cv::Mat> planes;
        cv::split(work, planes);
        planes.push_back(alpha);
        cv::merge(planes, image);
    } else {
        work.copyTo(image);
    }
}

void adjustBrightnessContrast(cv::Mat& image, int contrast, int brightness)
{
    if ((contrast == 0 && brightness == 0) || !usable(image))
        return;
    // Set aside because the lookup further down runs over every channel, alpha included.
    cv::Mat alpha;
    if (image.channels() == 4) {
        std::vector<cv::Mat> planes;
        cv::split(image, planes);
        alpha = planes[3].clone();
    }
    const auto factor = [](int value) {
        float f = value <= -255 ? -1.0f : value / 255.0f;
        // Positive values follow f / (1 - f), so 51 gives 0.2 / 0.8 = 0.25 and the effect climbs
        // steeply near the top. 255 is left out, as it would divide by zero.
        if (value > 0 && value < 255)
            f = 1.0f / (1.0f - f) - 1.0f;
        return f;
    };
    const float bf = factor(brightness);
    const float cf = factor(contrast);
    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        int v = i;
        // Brightness comes before a contrast increase but after a decrease. It scales the value,
        // so black stays black: at 51, 100 becomes 125.
        if (contrast > 0)
            v = clampByte(int(v * bf + 0.5f) + v);
        // Full contrast leaves only black and white, split at 128. Below that, values move away
        // from 128, or toward it when cf is negative.
        if (contrast >= 255)
            v = v >= 128 ? 255 : 0;
        else
            v = clampByte(int((v - 128) * cf + 0.5f) + v);
        if (contrast <= 0)
            v = clampByte(int(v * bf + 0.5f) + v);
        table.at<uchar>(i) = uchar(v);
    }
    cv::LUT(image, table, image);
    if (!alpha.empty()) {
        std::vector<cv::Mat> planes;
        cv::split(image, planes);
        planes[3] = alpha;
        cv::merge(planes, image);
    }
}
