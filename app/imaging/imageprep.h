#pragma once

#include "inkrule.h"
#include "potracetracer.h"

#include <opencv2/core.hpp>
#include <string>
#include <vector>

// Small image operations shared by the SVG conversions: fitting into a box,
// transparency, colour counts, binarising, masks to tracer bit lists, filled
// outlines and colours as hex text. Images are 8-bit cv::Mat; none keeps state.

// The source unchanged when it fits the box, else resized (INTER_AREA) by its
// own shape: wider than tall takes the box width, otherwise the box height.
cv::Mat resizeToFit(const cv::Mat& source, int maxWidth, int maxHeight);
// True for a four-channel image with at least one alpha value below 255.
bool hasTransparency(const cv::Mat& image);
// c * a + 255 * (1 - a) per colour channel, three channels out; an image
// without alpha comes back unchanged (with a line on stderr).
cv::Mat compositeOnWhite(const cv::Mat& image);
// Number of distinct three-byte pixel values.
int countDistinctColors(const cv::Mat& image);
// Row-major bit list for the tracer: 1 where the mask is dark (<= 128).
std::vector<int> maskToBits(const cv::Mat& mask);
// The same bits packed into a trace bitmap of the mask's size; null (errno
// set) for a mask maskToBits refuses or when no bitmap can be made.
TraceBitmap maskToTraceBitmap(const cv::Mat& mask);
// "#rrggbb" in lower case, components in the order 0, 1, 2.
std::string colorToHex(const cv::Vec3b& color);
// Odd Gaussian kernel size of a blur level (1 = no blur, up to 35).
int blurKernelSize(int blurLevel);
// Grey (of R, G, B (, A) channels) by the rule, blur, fixed or Otsu
// threshold; three channels of black and white.
cv::Mat binarizeImage(const cv::Mat& image, int threshold, bool useOtsu, int blurLevel,
                      InkRule rule = InkRule::Grey);
// The polylines drawn in 255 on a zero one-channel width x height image.
cv::Mat drawOutlineMask(int width, int height,
                        const std::vector<std::vector<cv::Point>>& polylines, bool filled);

// The SVG root element the conversions write, with its line feed.
std::string svgHeader(int width, int height);

// Raises OpenCV's assertion error for a failed precondition, naming the
// expression and the function as given.
#define FERROW_CV_CHECK(expr, function)                                                  \
    do {                                                                                 \
        if (!(expr))                                                                     \
            cv::error(cv::Error::StsAssert, #expr, function, __FILE__, __LINE__);        \
    } while (0)
