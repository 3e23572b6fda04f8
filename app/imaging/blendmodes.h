#pragma once

#include <opencv2/core.hpp>

// Layer blends of two same-sized images (B, G, R order), a high-pass filter
// and the high-pass overlay sharpening.

void blendPinMin(cv::Mat base, cv::Mat blend, cv::Mat& output);
void blendDarken(const cv::Mat& a, cv::Mat b, cv::Mat& output);
void blendColorDodge(const cv::Mat& dodge, cv::Mat base, cv::Mat& output);
// target = layer * mask + target * (1 - mask), mask one channel.
void blendWithMask(cv::Mat& target, cv::Mat layer, cv::Mat mask);
// 8- or 16-bit inputs; output allocated with the base's size and channels.
void blendLinearLight(cv::Mat base, cv::Mat blend, cv::Mat& output);
void blendOverlay(cv::Mat base, cv::Mat blend, cv::Mat& output);
void highPass(cv::Mat& image, int kernelSize, double sigma);
void highPassOverlaySharpen(cv::Mat& image, int kernelSize, int sigma, double weight);
