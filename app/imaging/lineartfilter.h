#pragma once

#include <opencv2/core.hpp>
#include <vector>

class ColorClusters;

// Splits a three-channel picture into K colour clusters (k-means over its
// smoothed colours, ColorClusters) and stacks them as nested layers, darkest
// first: layer l covers the l + 1 darkest clusters in the colour of the
// (l + 1)-th.
class LineArtFilter
{
public:
    // One layer: its region (one channel, 255 inside) after the edge
    // smoothing, and its colour.
    struct LayerRegion
    {
        cv::Mat region;
        cv::Vec3b colour;
    };

    // K cumulative one-channel masks, darkest first; mask K - 1 is all 255.
    static std::vector<cv::Mat> clusterLayerMasks(const cv::Mat& image, int clusterCount);
    // The same from colours prepared once (clusters of the same image).
    static std::vector<cv::Mat> clusterLayerMasks(const ColorClusters& clusters, const cv::Mat& image,
                                                  int clusterCount);
    // K four-channel layer images (region in its colour, alpha 255; white,
    // alpha 0 elsewhere), darkest first.
    static std::vector<cv::Mat> buildLayerImages(const std::vector<cv::Mat>& masks,
                                                 const cv::Mat& image);
    // The regions and colours of those images, without the images: the
    // opening and closing of a layer image are a closing and an opening of
    // its region, since the region is one colour darker than white.
    static std::vector<LayerRegion> buildLayerRegions(const std::vector<cv::Mat>& masks,
                                                      const cv::Mat& image);
};

// The colour of a cluster: per channel, the centre-weighted mean around the
// peak of a histogram over 0..256, truncated.
std::vector<int> estimateClusterColor(const std::vector<std::vector<int>>& samples, int bins);
// Counts of the values in [lower, upper) over n equal bins, and the n + 1 edges.
void buildHistogram(const std::vector<int>& values, int bins, double lower, double upper,
                    std::vector<int>& counts, std::vector<double>& edges);
// Mean of the bin centres around the first largest bin, weighted by count.
double histogramPeakMean(const std::vector<int>& counts, const std::vector<double>& edges);
// Mean of the three components over 255, 0..1.
double colorBrightness(const std::vector<int>& color);
