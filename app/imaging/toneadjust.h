#pragma once

#include <opencv2/core.hpp>
#include <vector>

// In-place tone and colour adjustments of 8-bit B, G, R (, A) images, most
// through a 256-entry table over every byte (the fourth channel included
// unless stated). Empty images are left alone.

void applyGamma(cv::Mat& image, float gamma);
// Gamma only on bytes within low..high whose window mean lies strictly
// between meanLow and meanHigh.
void applyGammaInRange(cv::Mat& image, double gain, double power, int low, int high, int window,
                       int meanLow, int meanHigh);
void adjustLevels(cv::Mat& image, int inBlack, float gamma, int inWhite, int outBlack,
                  int outWhite);
// Tone curve through control points of a 256 x 256 canvas, y down
// (y 255 = black out).
void applyCurve(cv::Mat& image, std::vector<cv::Point2f> points);
// HSL saturation shift by amount percent of 0.2; the fourth channel stays.
void adjustSaturation(cv::Mat& image, int amount);
void adjustVibrance(cv::Mat& image, int amount);
void adjustBrightnessContrast(cv::Mat& image, int contrast, int brightness);
