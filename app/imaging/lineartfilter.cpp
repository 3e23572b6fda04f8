#include "lineartfilter.h"

#include "colorclusters.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>

namespace {

constexpr int kBins = 8;

// Per-channel histograms of 8-bit samples over 0..256 in kBins bins, filled
// without building sample lists (same bins as buildHistogram).
struct ChannelHistograms
{
    std::vector<int> counts[3] = {std::vector<int>(kBins, 0), std::vector<int>(kBins, 0),
                                  std::vector<int>(kBins, 0)};

    void add(const cv::Vec3b& p)
    {
        for (int c = 0; c < 3; ++c)
            ++counts[c][p[c] / (256 / kBins)];
    }

    std::vector<int> color() const
    {
        std::vector<double> edges(kBins + 1);
        for (int j = 0; j <= kBins; ++j)
            edges[j] = j * (256.0 / kBins);
        std::vector<int> out(3);
        for (int c = 0; c < 3; ++c)
            out[c] = int(histogramPeakMean(counts[c], edges));
        return out;
    }
};

} // namespace

std::vector<cv::Mat> LineArtFilter::clusterLayerMasks(const cv::Mat& image, int clusterCount)
{
    return clusterLayerMasks(ColorClusters(image), image, clusterCount);
}

std::vector<cv::Mat> LineArtFilter::clusterLayerMasks(const ColorClusters& clusters, const cv::Mat& image,
                                                      int clusterCount)
{
    CV_Assert(clusters.rows() == image.rows && clusters.cols() == image.cols && clusterCount >= 1);
    const cv::Mat labels = clusters.labels(clusterCount);

    // Ordering colour of each cluster from the input's pixels, pure black left out.
    std::vector<ChannelHistograms> histograms(static_cast<size_t>(clusterCount));
    for (int y = 0; y < image.rows; ++y) {
        const cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
        const int* label = labels.ptr<int>(y);
        for (int x = 0; x < image.cols; ++x) {
            if (row[x] != cv::Vec3b(0, 0, 0))
                histograms[size_t(label[x])].add(row[x]);
        }
    }
    std::vector<std::pair<int, float>> order;
    for (int i = 0; i < clusterCount; ++i)
        order.emplace_back(i, float(colorBrightness(histograms[size_t(i)].color())));
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });

    std::vector<int> rank(static_cast<size_t>(clusterCount));
    for (int r = 0; r < clusterCount; ++r)
        rank[size_t(order[size_t(r)].first)] = r;
    cv::Mat ranks(image.rows, image.cols, CV_8U);
    for (int y = 0; y < image.rows; ++y) {
        uchar* row = ranks.ptr<uchar>(y);
        const int* label = labels.ptr<int>(y);
        for (int x = 0; x < image.cols; ++x)
            row[x] = uchar(std::min(rank[size_t(label[x])], 255));
    }
    std::vector<cv::Mat> masks;
    for (int l = 0; l < clusterCount; ++l) {
        cv::Mat mask;
        if (l >= 255)
            mask = cv::Mat(image.rows, image.cols, CV_8U, cv::Scalar(255));
        else
            cv::compare(ranks, cv::Scalar(l), mask, cv::CMP_LE);
        masks.push_back(mask);
    }
    return masks;
}

std::vector<LineArtFilter::LayerRegion> LineArtFilter::buildLayerRegions(const std::vector<cv::Mat>& masks,
                                                                          const cv::Mat& image)
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    std::vector<LayerRegion> layers;
    for (size_t i = 0; i < masks.size(); ++i) {
        // The pixels this layer adds to the one below it.
        cv::Mat added;
        if (i == 0)
            added = masks[0];
        else
            cv::compare(masks[i], masks[i - 1], added, cv::CMP_GT);
        ChannelHistograms histograms;
        bool any = false;
        for (int y = 0; y < image.rows; ++y) {
            const cv::Vec3b* row = image.ptr<cv::Vec3b>(y);
            const uchar* take = added.ptr<uchar>(y);
            for (int x = 0; x < image.cols; ++x) {
                if (take[x]) {
                    histograms.add(row[x]);
                    any = true;
                }
            }
        }
        const std::vector<int> colour = any ? histograms.color() : std::vector<int>{0, 0, 0};

        // The layer image is white outside the region and one colour darker
        // than white inside, so its opening (erosion first) is the region's
        // closing and its closing the region's opening; the default border
        // value is neutral to both.
        LayerRegion layer;
        cv::compare(masks[i], cv::Scalar(0), layer.region, cv::CMP_NE);
        cv::morphologyEx(layer.region, layer.region, cv::MORPH_CLOSE, kernel, cv::Point(-1, -1), 1,
                         cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
        cv::morphologyEx(layer.region, layer.region, cv::MORPH_OPEN, kernel, cv::Point(-1, -1), 1,
                         cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
        layer.colour = cv::Vec3b(uchar(colour[0]), uchar(colour[1]), uchar(colour[2]));
        layers.push_back(layer);
    }
    return layers;
}

std::vector<cv::Mat> LineArtFilter::buildLayerImages(const std::vector<cv::Mat>& masks,
                                                     const cv::Mat& image)
{
    std::vector<cv::Mat> layers;
    for (const LayerRegion& layer : buildLayerRegions(masks, image)) {
        cv::Mat rgba(image.size(), CV_8UC4, cv::Scalar(255, 255, 255, 0));
        rgba.setTo(cv::Scalar(layer.colour[0], layer.colour[1], layer.colour[2], 255), layer.region);
        layers.push_back(rgba);
    }
    return layers;
}

std::vector<int> estimateClusterColor(const std::vector<std::vector<int>>& samples, int bins)
{
    std::vector<int> colour(3, 0);
    for (int c = 0; c < 3; ++c) {
        std::vector<int> values;
        values.reserve(samples.size());
        for (const std::vector<int>& sample : samples) {
            if (sample.size() > size_t(c))
                values.push_back(sample[c]);
        }
        std::vector<int> counts;
        std::vector<double> edges;
        buildHistogram(values, bins, 0.0, 256.0, counts, edges);
        colour[c] = int(histogramPeakMean(counts, edges));
    }
    return colour;
}

void buildHistogram(const std::vector<int>& values, int bins, double lower, double upper,
                    std::vector<int>& counts, std::vector<double>& edges)
{
    counts.assign(size_t(std::max(bins, 0)), 0);
    edges.assign(size_t(std::max(bins, 0)) + 1, lower);
    if (bins <= 0 || !(upper > lower))
        return;
    const double width = (upper - lower) / bins;
    for (int j = 0; j <= bins; ++j)
        edges[j] = lower + j * width;
    for (int v : values) {
        if (v < lower || v >= upper)
            continue;
        const int bin = std::min(int((v - lower) / width), bins - 1);
        ++counts[bin];
    }
}

double histogramPeakMean(const std::vector<int>& counts, const std::vector<double>& edges)
{
    const int n = int(counts.size());
    if (n == 0 || edges.size() < counts.size() + 1)
        return 0.0;
    const int peak = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
    double weighted = 0.0;
    double total = 0.0;
    for (int j = std::max(0, peak - 1); j <= std::min(n - 1, peak + 1); ++j) {
        weighted += (edges[j] + edges[j + 1]) / 2.0 * counts[j];
        total += counts[j];
    }
    if (total == 0.0)
        return (edges[peak] + edges[peak + 1]) / 2.0;
    return weighted / total;
}

double colorBrightness(const std::vector<int>& color)
{
    if (color.size() < 3)
        return 0.0;
    return (color[2] / 255.0 + color[1] / 255.0 + color[0] / 255.0) / 3.0;
}
