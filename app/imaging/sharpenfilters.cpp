/*
 * Sharpens, thins and analyses images by looking at each pixel's surroundings or at the whole
 * spectrum. The sharpening mix runs the unsharp mask at fixed settings and blends its result in,
 * and the pencil sketch builds on the minimum filter. These filters replace the caller's image,
 * while the spectrum goes to two separate outputs. Empty input returns early and leaves everything
 * as it was.
 */
#include "sharpenfilters.h"

#include "blendmodes.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

void swapQuadrants(cv::Mat& m, int cx, int cy)
{
    // The quadrants are views into m, so copying into them rewrites m itself. An odd last row or
    // column lies outside all four and stays put; a second call with the same cx and cy undoes the
    // swap.
    cv::Mat q0(m, cv::Rect(0, 0, cx, cy));
    cv::Mat q1(m, cv::Rect(cx, 0, cx, cy));
    cv::Mat q2(m, cv::Rect(0, cy, cx, cy));
    cv::Mat q3(m, cv::Rect(cx, cy, cx, cy));
    cv::Mat tmp;
    q0.copyTo(tmp);
    q3.copyTo(q0);
    tmp.copyTo(q3);
    q1.copyTo(tmp);
    q2.copyTo(q1);
    tmp.copyTo(q2);
}

} // namespace

void unsharpMask(cv::Mat& image, int kernelSize, int sigma, int amount, int threshold)
{
    if (image.empty() || image.depth() != CV_8U)
        return;
    const cv::Mat copy = image.clone();
    // GaussianBlur accepts odd sizes, or 0 to derive the size from sigma, so 4 becomes 5 and 0 is
    // passed on.
    if (kernelSize > 0 && kernelSize % 2 == 0)
        ++kernelSize;
    cv::Mat blurred;
    cv::GaussianBlur(image, blurred, cv::Size(kernelSize, kernelSize), sigma, sigma,
                     cv::BORDER_DEFAULT);
    const int n = image.channels();
    const int colours = n == 4 ? 3 : n;
    for (int r = 0; r < image.rows; ++r) {
        const uchar* c0 = copy.ptr<uchar>(r);
        const uchar* b0 = blurred.ptr<uchar>(r);
        uchar* o = image.ptr<uchar>(r);
        for (int c = 0; c < image.cols; ++c)
            for (int k = 0; k < colours; ++k) {
                const int i = c * n + k;
                const int diff = int(c0[i]) - int(b0[i]);
                // With amount 150, a value of 100 over a blur of 90 becomes 100 + 150 * 10 / 100 =
                // 115. A difference equal to the threshold changes nothing.
                if (std::abs(diff) > threshold)
                    o[i] = uchar(std::max(0, std::min(255, c0[i] + amount * diff / 100)));
            }
    }
}

void sharpen(cv::Mat& image, int amount)
{
    if (amount == 0 || image.empty())
        return;
    // The amount sets the share of a fixed, strong sharpening: 50 mixes half and half, 200 goes
    // past it as 2 * sharp - image, and a negative amount gives weight 0.
    const double w = std::max(amount, 0) / 100.0;
    cv::Mat sharp = image.clone();
    unsharpMask(sharp, 0, 3, 150, 0);
    cv::addWeighted(sharp, w, image, 1.0 - w, 0, image);
}

void minFilter(cv::Mat& image, int radius)
{
    if (image.empty() || radius <= 0 || image.depth() != CV_8U)
        return;
    // The minimum is read from a copy, since values already lowered in the image would spread
    // further with each pixel.
    const cv::Mat copy = image.clone();
    const int n = image.channels();
    // The window is 2r x 2r: rows and columns i - r .. i + r - 1.
    const int r = std::min(radius, std::max(image.rows, image.cols));
    for (int i = 0; i < image.rows; ++i) {
        uchar* out = image.ptr<uchar>(i);
        for (int j = 0; j < image.cols; ++j)
            for (int c = 0; c < n; ++c) {
                // Radius 1 looks at the pixel itself and its neighbours above, left and above
                // left. Positions outside the image repeat the border pixel.
                uchar m = out[j * n + c];
                for (int y = i - r; y <= i + r - 1; ++y) {
                    const uchar* row = copy.ptr<uchar>(std::max(0, std::min(image.rows - 1, y)));
                    for (int x = j - r; x <= j + r - 1; ++x)
                        m = std::min(m, row[std::max(0, std::min(image.cols - 1, x)) * n + c]);
                }
                out[j * n + c] = m;
            }
    }
}

void pencilSketch(cv::Mat& image, int radius)
{
    if (image.empty())
        return;
    cv::Mat grey;
    if (image.channels() > 1)
        cv::cvtColor(image, grey, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    else
        grey = image.clone();
    cv::Mat f;
    grey.convertTo(f, CV_32F, 1.0 / 255.0);
    const double mean = cv::mean(f)[0];
    // Bright pictures are darkened to a mean of about 0.55: at mean 0.8 each pixel loses 0.25, and
    // those that fall below 0 become black in the conversion back.
    if (mean > 0.6)
        f += cv::Scalar(0.55 - mean);
    f.convertTo(grey, CV_8U, 255.0);
    cv::Mat inverted = 255 - grey;
    // The minimum of the negative is the negative of the brightest grey nearby: greys 200 and 50
    // give 55 and 205, and 55 remains.
    minFilter(inverted, radius);
    cv::Mat result;
    blendColorDodge(inverted, grey, result);
    image = result.clone();
}

void dftSpectrum(cv::Mat source, cv::Mat& magnitude, cv::Mat& complex)
{
    if (source.empty())
        return;
    if (source.type() != CV_8UC1)
        cv::cvtColor(source, source, source.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    cv::Mat padded;
    // Zeros are added at the bottom and right up to a size the transform handles fast, such as 100
    // for 97.
    cv::copyMakeBorder(source, padded, 0, cv::getOptimalDFTSize(source.rows) - source.rows, 0,
                       cv::getOptimalDFTSize(source.cols) - source.cols, cv::BORDER_CONSTANT,
                       cv::Scalar::all(0));
    cv::Mat real;
    padded.convertTo(real, CV_32F);
    std::vector<cv::Mat> planes{real, cv::Mat::zeros(padded.size(), CV_32F)};
    cv::merge(planes, complex);
    cv::dft(complex, complex);
    cv::split(complex, planes);
    cv::magnitude(planes[0], planes[1], magnitude);
    // Adding 1 keeps the logarithm away from zero: a magnitude of 0 ends up as 0.
    magnitude += cv::Scalar::all(1);
    cv::log(magnitude, magnitude);
    cv::normalize(magnitude, magnitude, 0, 1, cv::NORM_MINMAX);
    // & -2 rounds down to an even size, 75 to 74, so that the quadrants match. The complex planes
    // are not cropped, so that output can be one row or column larger.
    magnitude = magnitude(cv::Rect(0, 0, magnitude.cols & -2, magnitude.rows & -2)).clone();
    const int cx = magnitude.cols / 2;
    const int cy = magnitude.rows / 2;
    // Moves the zero frequency from the top left corner to cx, cy. The planes get the same swap,
    // which must be undone before an inverse transform.
    swapQuadrants(magnitude, cx, cy);
    swapQuadrants(planes[0], cx, cy);
    swapQuadrants(planes[1], cx, cy);
    cv::merge(planes, complex);
}
