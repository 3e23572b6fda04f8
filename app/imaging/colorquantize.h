#pragma once

#include <opencv2/core.hpp>
#include <vector>

// Colour reduction of the image-algorithm library: k-means quantising with
// colour layers ordered by area, and octree reduction.

// One quantised colour and its share of the picture.
struct ColorEntry
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int count = 0;
    float fraction = 0.0f;
};

// k-means (fixed seed) over a three-channel float image: the k x 3 centres
// and the image with every pixel replaced by its centre.
void quantizeKMeans(cv::Mat image, int& k, cv::Mat& centres, cv::Mat& quantised);
// One four-channel layer per quantised colour, most frequent first; layer m
// is transparent where a colour ranked before it shows.
std::vector<cv::Mat> separateColorLayers(cv::Mat image, int k, int blurSize);
// At most maxColors colours (B, G, R image, in place).
void reduceColorsOctree(cv::Mat& image, int maxColors);
