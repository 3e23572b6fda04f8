#pragma once

#include "inkrule.h"

#include <opencv2/core.hpp>
#include <string>
#include <vector>

// Conversions of a picture into cuttable SVG, and the automatic cut-out.
// The SVG conversions take R, G, B (, A) images and return exactly two
// strings: the SVG text and the layer colours ("#rrggbb;..."), the second
// empty for the one-colour conversions. OpenCV errors propagate as
// cv::Exception. Stateless; any thread.
class OCTTree
{
public:
    // 0 where alpha is above the threshold, 255 elsewhere.
    static cv::Mat alphaToWhiteBlack(const cv::Mat& rgba, int alphaThreshold);

    // K-means colour layers, lightest first, each one traced path
    // (ColorLayerTracer; one tracer serves several colour counts).
    static std::vector<std::string> getColorLayersSVG(const cv::Mat& image, int colorCount,
                                                      int alphaMaxTenths, int blurLevel,
                                                      int speckleLevel);
    // The dark areas after binarising (by the ink rule), as one black path.
    static std::vector<std::string> getColorSVG(const cv::Mat& image, int threshold, bool useOtsu,
                                                int alphaMaxTenths, int blurLevel,
                                                int speckleLevel, InkRule rule = InkRule::Grey);
    // The outline of the picture's opaque area (alpha >= 128).
    static std::vector<std::string> getPrintThenCutSVG(const cv::Mat& srcImg);

    // Clears everything outside the smoothed outer outlines of the non-white
    // shapes; an unchanged copy when there are none.
    static cv::Mat cutOutForeground(const cv::Mat& image);
};
