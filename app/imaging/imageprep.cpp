/*
 * Prepares pictures for tracing: it shrinks them, removes transparency, reduces them to black and
 * white and packs dark pixels into bits for the tracer. The functions work independently on the
 * matrices they are given, and binarizeImage takes its kernel from blurKernelSize. Dark means a
 * grey of 128 or less in both mask functions, so the two must change together. Where a function
 * hands its argument back, the result shares the caller's pixels.
 */
#include "imageprep.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>

cv::Mat resizeToFit(const cv::Mat& source, int maxWidth, int maxHeight)
{
    if (source.cols <= maxWidth && source.rows <= maxHeight)
        return source;
    // The longer side sets the scale: 400 x 100 in a 200 x 200 box has ratio 4 and becomes 200 x
    // 50.
    const double ratio = double(source.cols) / double(source.rows);
    cv::Size size;
    // A side that truncates to nothing keeps one pixel (a 1-pixel-high strip).
    if (source.cols > source.rows)
        size = cv::Size(maxWidth, std::max(1, int(maxWidth / ratio)));
    else
        size = cv::Size(std::max(1, int(maxHeight * ratio)), maxHeight);
    cv::Mat out;
    cv::resize(source, out, size, 0, 0, cv::INTER_AREA);
    return out;
}

bool hasTransparency(const cv::Mat& image)
{
    if (image.channels() != 4 || image.depth() != CV_8U)
        return false;
    for (int y = 0; y < image.rows; ++y) {
        const cv::Vec4b* row = image.ptr<cv::Vec4b>(y);
        for (int x = 0; x < image.cols; ++x) {
            if (row[x][3] != 255)
                return true;
        }
    }
    return false;
}

cv::Mat compositeOnWhite(const cv::Mat& image)
{
    if (image.channels() != 4) {
        std::cerr << "Error: The image does not have an alpha channel." << std::endl;
        return image;
    }
    std::vector<cv::Mat> channels;
    cv::split(image, channels);
    cv::Mat alpha;
    // Alpha becomes a share from 0 to 1, and the sums stay in floating point until the last
    // conversion rounds them. A colour of 100 with alpha 51 has share 0.2 and gives 20 + 204 =
    // 224.
    channels[3].convertTo(alpha, CV_32F, 1.0 / 255.0);
    cv::Mat inverse;
    cv::subtract(cv::Scalar::all(1.0), alpha, inverse);

    cv::Mat white(image.size(), CV_8UC3, cv::Scalar(255, 255, 255, 0));
    cv::Mat whiteF;
    white.convertTo(whiteF, CV_32F);
    std::vector<cv::Mat> whites;
    cv::split(whiteF, whites);

    std::vector<cv::Mat> out(3);
    for (int c = 0; c < 3; ++c) {
        cv::Mat colour;
        channels[c].convertTo(colour, CV_32F);
        cv::multiply(colour, alpha, colour);
        // The white planes are overwritten with their weighted share, so they serve for one image.
        cv::multiply(whites[c], inverse, whites[c]);
        cv::add(colour, whites[c], out[c]);
    }
    cv::Mat merged;
    cv::merge(out, merged);
    cv::Mat result;
    merged.convertTo(result, CV_8UC3);
    return result;
}

int countDistinctColors(const cv::Mat& image)
{
    CV_Assert(image.depth() == CV_8U && image.channels() == 3);
    // One bit per possible colour: linear in the pixels, 2 MB whatever the size.
    std::vector<uint64_t> seen(size_t(1) << 18, 0);
    int count = 0;
    for (int y = 0; y < image.rows; ++y) {
        const cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
        for (int x = 0; x < image.cols; ++x) {
            // The three bytes form a 24-bit key whose upper 18 bits choose a word and whose lower
            // 6 a bit in it. Pixel (0, 1, 2) has key 258, which is word 4, bit 2.
            const uint32_t key = uint32_t(row[x][0]) << 16 | uint32_t(row[x][1]) << 8 | row[x][2];
            uint64_t& word = seen[key >> 6];
            const uint64_t bit = uint64_t(1) << (key & 63);
            if (!(word & bit)) {
                word |= bit;
                ++count;
            }
        }
    }
    return count;
}

std::vector<int> maskToBits(const cv::Mat& mask)
{
    std::vector<int> bits;
    const int channels = mask.channels();
    // A refused mask gives an empty list, which is also what a mask without pixels gives.
    if (mask.depth() != CV_8U || (channels != 1 && channels != 3))
        return bits;
    bits.resize(size_t(mask.rows) * size_t(mask.cols));
    int* out = bits.data();
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        if (channels == 1) {
            for (int x = 0; x < mask.cols; ++x)
                *out++ = row[x] <= 128 ? 1 : 0;
        } else {
            for (int x = 0; x < mask.cols; ++x, row += 3) {
                // The weights take channel 0 as red. The sum is truncated before the test, so
                // 128.9 counts as 128 and is dark.
                const int grey = int(row[0] * 0.299 + row[1] * 0.587 + row[2] * 0.114);
                *out++ = grey <= 128 ? 1 : 0;
            }
        }
    }
    return bits;
}

TraceBitmap maskToTraceBitmap(const cv::Mat& mask)
{
    const int channels = mask.channels();
    // An empty mask is refused here as well, so no bitmap without pixels is requested.
    if (mask.depth() != CV_8U || (channels != 1 && channels != 3) || mask.empty()) {
        errno = EINVAL;
        return TraceBitmap();
    }
    TraceBitmap bitmap(createTraceBitmap(mask.cols, mask.rows));
    if (!bitmap)
        return bitmap;
    // One byte per pixel, refilled for each row and handed on before the next row overwrites it.
    std::vector<unsigned char> flags(size_t(mask.cols));
    for (int y = 0; y < mask.rows; ++y) {
        const uchar* row = mask.ptr<uchar>(y);
        if (channels == 1) {
            for (int x = 0; x < mask.cols; ++x)
                flags[size_t(x)] = row[x] <= 128;
        } else {
            for (int x = 0; x < mask.cols; ++x, row += 3) {
                const int grey = int(row[0] * 0.299 + row[1] * 0.587 + row[2] * 0.114);
                flags[size_t(x)] = grey <= 128;
            }
        }
        setTraceBitmapLine(bitmap.get(), y, flags.data());
    }
    return bitmap;
}

std::string colorToHex(const cv::Vec3b& color)
{
    // Seven characters and the closing zero; (255, 0, 10) gives "#ff000a".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color[0], color[1], color[2]);
    return text;
}

int blurKernelSize(int blurLevel)
{
    // GaussianBlur needs odd sizes. Levels 1 to 9 index the table, so level 2 gives 7 and level 9
    // gives 35; the tests around it keep the index in range.
    static const int sizes[] = {1, 7, 11, 15, 19, 23, 27, 31, 35};
    if (blurLevel <= 0)
        return 1;
    if (blurLevel >= 10)
        return 35;
    return sizes[blurLevel - 1];
}

cv::Mat binarizeImage(const cv::Mat& image, int threshold, bool useOtsu, int blurLevel, InkRule rule)
{
    // The conversions hand in R, G, B (, A).
    cv::Mat grey;
    cv::cvtColor(image, grey, image.channels() == 4 ? cv::COLOR_RGBA2GRAY : cv::COLOR_RGB2GRAY);
    if (rule == InkRule::GreyAndColour) {
        std::vector<cv::Mat> channels;
        cv::split(image, channels);
        cv::Mat strongest;
        cv::Mat weakest;
        cv::max(channels[0], channels[1], strongest);
        cv::max(strongest, channels[2], strongest);
        cv::min(channels[0], channels[1], weakest);
        cv::min(weakest, channels[2], weakest);
        cv::Mat halfChroma;
        // Strongest less weakest channel measures how colourful a pixel is, and half of it darkens
        // the grey so that coloured ink falls below the threshold more easily. For (200, 100, 100)
        // the grey is 130, the half 50 and the result 80. The subtraction stops at 0.
        cv::subtract(strongest, weakest, halfChroma);
        halfChroma.convertTo(halfChroma, CV_8U, 0.5);
        cv::subtract(grey, halfChroma, grey);
    }
    const int k = blurKernelSize(blurLevel);
    // A kernel of 1 leaves the picture as it is.
    cv::GaussianBlur(grey, grey, cv::Size(k, k), 3.0, 0, cv::BORDER_DEFAULT);
    cv::Mat binary;
    if (useOtsu) {
        // Otsu picks its own limit from the spread-out histogram, so the threshold argument has no
        // effect on this path.
        cv::equalizeHist(grey, grey);
        cv::threshold(grey, binary, 0, 255, cv::THRESH_OTSU);
    } else {
        // A grey equal to the threshold turns black; white starts one above it.
        cv::threshold(grey, binary, threshold, 255, cv::THRESH_BINARY);
    }
    cv::Mat out;
    cv::cvtColor(binary, out, cv::COLOR_GRAY2BGR);
    return out;
}

cv::Mat drawOutlineMask(int width, int height,
                        const std::vector<std::vector<cv::Point>>& polylines, bool filled)
{
    cv::Mat mask = cv::Mat::zeros(height, width, CV_8UC1);
    // The contour index -1 draws the whole list, and a thickness of -1 fills. An empty list leaves
    // the mask at zero.
    if (!polylines.empty())
        cv::drawContours(mask, polylines, -1, cv::Scalar(255), filled ? -1 : 1, cv::LINE_8,
                         cv::noArray(), INT_MAX, cv::Point(0, 0));
    return mask;
}

std::string svgHeader(int width, int height)
{
    // The element is left open, so the caller has to write the closing tag after its content.
    return "<svg id=\"svg\" version=\"1.1\" width=\"" + std::to_string(width) + "\" height=\""
        + std::to_string(height) + "\" xmlns=\"http://www.w3.org/2000/svg\">\n";
}
