#pragma once

#include <opencv2/core.hpp>
#include <cstdint>
#include <vector>

// The colours of a three-channel 8-bit picture, prepared once for k-means
// clustering into any number of clusters. The picture is smoothed (bilateral
// filter, diameter 9, sigmas 75) and its smoothed colours are gathered as
// weighted points: every distinct colour when there are at most kMaxPoints,
// else bins of five bits a channel, each at the mean colour of its pixels.
// Clustering is weighted Lloyd k-means over those points (k-means++ seeding
// from a fixed seed, three attempts, the most compact kept; at most 50 rounds
// or until no centre moves by a unit), so it costs the same on any picture
// size, gives equal clusters for equal pictures, and comes within a bin's
// width of k-means over every pixel. Pixels take the cluster of their point.
class ColorClusters
{
public:
    static constexpr int kMaxPoints = 32768;

    explicit ColorClusters(const cv::Mat& image);

    int rows() const { return m_index.rows; }
    int cols() const { return m_index.cols; }
    // Number of weighted points: the picture's distinct smoothed colours, or
    // its occupied bins.
    int pointCount() const { return int(m_weights.size()); }
    // A cluster number 0 .. clusterCount - 1 per pixel (CV_32S, the picture's
    // size); clusterCount is taken between 1 and pointCount(). Clusters that
    // end without points are numbered too, and have no pixels. centres, when
    // given, receives the centres of that clustering.
    cv::Mat labels(int clusterCount, std::vector<cv::Vec3f>* centres = nullptr) const;
    // The centres of the clustering labels() makes for clusterCount, as
    // channel 0, 1, 2 values.
    std::vector<cv::Vec3f> centres(int clusterCount) const;

private:
    // Cluster of every point and the centres, the most compact attempt.
    void cluster(int clusterCount, std::vector<int>& pointLabels, std::vector<cv::Vec3f>& centres) const;

    cv::Mat m_index;                   // CV_16U: the point of each pixel
    std::vector<cv::Vec3f> m_colours;  // mean smoothed colour of each point
    std::vector<double> m_weights;     // pixels of each point
};
