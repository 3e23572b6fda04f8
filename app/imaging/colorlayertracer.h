#pragma once

#include "colorclusters.h"

#include <opencv2/core.hpp>
#include <memory>
#include <string>
#include <vector>

// A picture made ready once for colour-layer SVGs of any colour count: fitted
// into 1200 x 1800, flattened onto white where it is transparent (its alpha
// kept to cut the transparent parts out of every layer), blurred by the blur
// level and its colours prepared for clustering. trace() then reduces it to
// that many colours and traces each layer as one filled path, lightest (the
// whole picture) first, darkest last; the layers' traces run side by side.
// Input: 8-bit R, G, B (, A). Const after construction; any thread.
class ColorLayerTracer
{
public:
    ColorLayerTracer(const cv::Mat& image, int blurLevel);

    int width() const { return m_picture.cols; }
    int height() const { return m_picture.rows; }
    // Two strings: the SVG text (the header line, one path line per layer,
    // "</svg>") and the layer colours, "#rrggbb" joined by ";". A path that
    // holds a layer's region has an id with the basic-cut mark ("_ct_jc"),
    // so a design takes it as a cut filled in its colour.
    std::vector<std::string> trace(int colorCount, int alphaMaxTenths, int speckleLevel) const;
    // How many colours the picture has, at most `most` (at least 1): the
    // clusters of `most` colours, less the blends of a smoothed edge. A
    // cluster is such a blend when it has almost no pixel inside its region
    // (a band one or two pixels wide along the border of two colours) and
    // its colour lies near the line between two other clusters' colours (a
    // mix of them). Thin lines of a colour of their own, and wide regions
    // of any colour, are counted.
    int colourCount(int most) const;

private:
    cv::Mat m_picture;    // three channels, R, G, B
    cv::Mat m_keptAlpha;  // the picture's alpha where it had transparency
    int m_distinctColours = 0;
    std::unique_ptr<ColorClusters> m_clusters;
};
