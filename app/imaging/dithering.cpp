/*
 * Reduces grey images to fewer levels and hands each pixel's rounding error to neighbours not yet
 * visited, so that average brightness is roughly kept. All the functions scan row by row from the
 * left, and that order matters: a pixel must have received its share of error before it is
 * quantised. They differ in where the error lives: ditherErrorDiffusion and
 * ditherFloydSteinbergInPlace add it to the bytes and clamp at once, the Jarvis pair works on a
 * padded floating-point copy, and ditherFloydSteinberg keeps two rows of error beside the image.
 */
#include "dithering.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The entries are read as a small program. A positive number is the weight for the current column,
// a negative one moves down a row and restarts at that column offset, and 0 skips a column. In {7,
// -1, 3, 5, 1} the pixel to the right gets 7, and the row below gets 3, 5, 1 at offsets -1, 0, 1.
struct Kernel
{
    int divisor;
    std::vector<int> entries;
};

const Kernel kKernels[9] = {
    {16, {7, -1, 3, 5, 1}},
    {48, {7, 5, -2, 3, 5, 7, 5, 3, -2, 1, 3, 5, 3, 1}},
    {42, {8, 4, -2, 2, 4, 8, 4, 2, -2, 1, 2, 4, 2, 1}},
    {32, {8, 4, -2, 2, 4, 8, 4, 2}},
    {32, {5, 3, -2, 2, 4, 5, 4, 2, -1, 2, 3, 2}},
    {16, {4, 3, -2, 1, 2, 3, 2, 1}},
    {4, {2, -1, 1, 1}},
    {8, {1, 1, -1, 1, 1, 1, -1, 0, 1}},
    {8, {1, 1, -1, 0, 1, 1}},
};

int clampByte(int v)
{
    return std::max(0, std::min(255, v));
}

// The byte operations address pixels as row * columns + column.
bool continuousGrey(const cv::Mat& image)
{
    return !image.empty() && image.type() == CV_8UC1 && image.isContinuous();
}

// Jarvis-Judice-Ninke spread on a padded image (2 pixels each side).
template <typename T>
void spreadJarvis(cv::Mat& padded, int i, int j, double err)
{
    // The zeros cover the pixel itself and those to its left, which are already final; skipping
    // them leaves finished output alone.
    static const int weights[3][5] = {{0, 0, 0, 7, 5}, {3, 5, 7, 5, 3}, {1, 3, 5, 3, 1}};
    for (int dr = 0; dr < 3; ++dr)
        for (int dc = -2; dc <= 2; ++dc) {
            const int w = weights[dr][dc + 2];
            if (w)
                padded.at<T>(i + dr, j + dc) = T(padded.at<T>(i + dr, j + dc) + err * w / 48.0);
        }
}

} // namespace

// Keeps the top bits of each of three bytes and spreads the levels over the byte range: with 2
// bits the step is 85, so 100 becomes 1 * 85 and 200 becomes 3 * 85 = 255. The step is a whole
// number, so 3 bits end at 7 * 36 = 252. bits must be 1 to 8, as 0 would divide by zero.
void quantizeToBits(unsigned char bits, unsigned char* bytes)
{
    const int step = 255 / ((1 << bits) - 1);
    for (int i = 0; i < 3; ++i)
        bytes[i] = static_cast<unsigned char>((bytes[i] >> (8 - bits)) * step);
}

int log2PowerOfTwo(unsigned char value)
{
    int n = 0;
    while (value > 1) {
        value >>= 1;
        ++n;
    }
    return n;
}

void ditherErrorDiffusion(cv::Mat& image, unsigned char bits, unsigned char kernelIndex)
{
    if (bits < 1 || bits > 7 || kernelIndex > 8 || !continuousGrey(image))
        return;
    const Kernel& kernel = kKernels[kernelIndex];
    // A power of two has a single bit set: 32 & 31 is 0, while 48 & 47 is 32 and needs the real
    // division. shiftBy has a meaning only in the first case.
    const bool shift = (kernel.divisor & (kernel.divisor - 1)) == 0;
    const int shiftBy = log2PowerOfTwo(static_cast<unsigned char>(kernel.divisor));
    int rowsBelow = 0;
    int firstRow = 0;
    bool inFirstRow = true;
    for (int e : kernel.entries) {
        if (e <= 0) {
            ++rowsBelow;
            inFirstRow = false;
        } else if (inFirstRow) {
            ++firstRow;
        }
    }
    const int rows = image.rows;
    const int columns = image.cols;
    uchar* data = image.data;
    const long long total = (long long)rows * columns;
    for (int k = 0; k < rows; ++k) {
        for (int l = 0; l < columns; ++l) {
            uchar* p = data + (long long)k * columns + l;
            unsigned char q[3] = {*p, *p, *p};
            quantizeToBits(bits, q);
            const int err = int(*p) - int(q[0]);
            *p = q[0];
            // Pixels in the left column and in the right and bottom margins are quantised, but
            // their error is dropped.
            if (!(k < rows - rowsBelow && l < columns - firstRow && l != 0))
                continue;
            int dr = 0;
            int dc = 1;
            for (int e : kernel.entries) {
                if (e < 0) {
                    ++dr;
                    dc = e;
                    continue;
                }
                const long long index = (long long)(k + dr) * columns + l + dc;
                if (index >= 0 && index < total) {
                    // With 1 bit, kernel 0 and a pixel of 100 the error is 100: the right
                    // neighbour gets 700 >> 4 = 43, the row below 18, 31 and 6. The fractions are
                    // lost.
                    const int spread = shift ? (err * e) >> shiftBy : (err * e) / kernel.divisor;
                    data[index] = uchar(clampByte(data[index] + spread));
                }
                ++dc;
            }
        }
    }
}

void ditherJarvisTwoLevel(cv::Mat& image, int threshold)
{
    if (image.empty() || image.type() != CV_8UC1)
        return;
    // The border of 2 lets spreadJarvis write past the image edges without bounds tests; what
    // lands there is cut off by the final crop.
    cv::Mat padded = cv::Mat::zeros(image.rows + 4, image.cols + 4, CV_8U);
    image.copyTo(padded(cv::Rect(2, 2, image.cols, image.rows)));
    padded.convertTo(padded, CV_32F, 1.0 / 255.0);
    // The pixels are scaled to 0..1, so the threshold has to be as well.
    const float limit = threshold / 255.0f;
    for (int i = 2; i < image.rows + 2; ++i)
        for (int j = 2; j < image.cols + 2; ++j) {
            float& v = padded.at<float>(i, j);
            double err;
            if (v > limit) {
                err = v - 1.0;
                v = 1.0f;
            } else {
                err = v;
                v = 0.0f;
            }
            spreadJarvis<float>(padded, i, j, err);
        }
    padded.convertTo(padded, CV_8U, 255.0);
    padded(cv::Rect(2, 2, image.cols, image.rows)).copyTo(image);
}

void ditherFloydSteinberg(cv::Mat& image)
{
    if (image.empty() || image.type() != CV_8UC1)
        return;
    cv::Mat out(image.size(), CV_8UC1);
    // Slot j + 1 belongs to column j. The spare slot at each end takes error that falls outside
    // the row and is not read.
    std::vector<double> current(size_t(image.cols) + 2, 0.0);
    std::vector<double> next(size_t(image.cols) + 2, 0.0);
    for (int i = 0; i < image.rows; ++i) {
        const uchar* in = image.ptr<uchar>(i);
        uchar* o = out.ptr<uchar>(i);
        for (int j = 0; j < image.cols; ++j) {
            const double x = in[j] + current[j + 1];
            double e;
            if (x > 127.5) {
                o[j] = 255;
                e = x - 255.0;
            } else {
                o[j] = 0;
                e = x;
            }
            // The weights are 7, 3, 5 and 1 sixteenths. An input of 100 with no carried error
            // turns black and passes on 43.75, 18.75, 31.25 and 6.25, unrounded and unclamped.
            current[j + 2] += 0.4375 * e;
            next[j] += 0.1875 * e;
            next[j + 1] += 0.3125 * e;
            next[j + 2] += 0.0625 * e;
        }
        // The row below becomes the current one; the old buffer must be cleared or its spent
        // errors would be added again.
        std::swap(current, next);
        std::fill(next.begin(), next.end(), 0.0);
    }
    out.copyTo(image);
}

void ditherFloydSteinbergInPlace(cv::Mat& image)
{
    if (image.empty() || image.type() != CV_8UC1)
        return;
    cv::Mat w = image.clone();
    const auto add = [&w](int y, int x, int e, int weight) {
        uchar& b = w.at<uchar>(y, x);
        // Clamped and cut to a byte on each addition: error -55 with weight 7 takes 100 to 75.94,
        // stored as 75.
        b = uchar(clampByte(int(b + float(e * weight) / 16.0f)));
    };
    for (int y = 0; y < w.rows; ++y)
        for (int x = 0; x < w.cols; ++x) {
            const int p = w.at<uchar>(y, x);
            int e;
            if (p >= 128) {
                w.at<uchar>(y, x) = 255;
                e = p - 255;
            } else {
                w.at<uchar>(y, x) = 0;
                e = p;
            }
            // Keeps the neighbour accesses inside the image; edge pixels are still set to 0 or
            // 255.
            if (y == w.rows - 1 || x == 0 || x == w.cols - 1)
                continue;
            add(y, x + 1, e, 7);
            add(y + 1, x + 1, e, 5);
            add(y + 1, x, e, 3);
            add(y + 1, x - 1, e, 1);
        }
    w.copyTo(image);
}

void posterizeJarvis16(cv::Mat& image)
{
    if (image.empty())
        return;
    // A colour input leaves this function as a one-channel image.
    if (image.type() != CV_8UC1)
        cv::cvtColor(image, image, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    cv::Mat padded = cv::Mat::zeros(image.rows + 4, image.cols + 4, CV_8U);
    image.copyTo(padded(cv::Rect(2, 2, image.cols, image.rows)));
    padded.convertTo(padded, CV_64F);
    for (int i = 2; i < image.rows + 2; ++i)
        for (int j = 2; j < image.cols + 2; ++j) {
            double& v = padded.at<double>(i, j);
            // Tested after earlier error has been added, so a black or white pixel is skipped only
            // if none has reached it.
            if (v == 0.0 || v == 255.0)
                continue;
            // Rounds down to a multiple of 16, so the error is not negative: 100 becomes 96 and
            // the right neighbour gains 4 * 7 / 48, about 0.58.
            const double q = std::trunc(v / 16.0) * 16.0;
            const double err = v - q;
            v = q;
            spreadJarvis<double>(padded, i, j, err);
        }
    // Carried error can lift a value to 256 or more; the conversion saturates it to 255.
    padded.convertTo(padded, CV_8U);
    padded(cv::Rect(2, 2, image.cols, image.rows)).copyTo(image);
}
