#pragma once

#include <opencv2/core.hpp>

// Preparation of pictures for engraving: automatic levels, long line
// removal, the code-region and the plain engraving preparation, and the
// Stucki dot picture.

// Stretches 0.5 % clipped at each end over 0..255, limits from all channels.
void autoLevels(cv::Mat& image);
// The same with limits from the grey version.
void autoLevelsFromGrey(cv::Mat& image);
// Raises contrast and paints every long straight edge black.
void eraseLongLines(cv::Mat& image);
// Fits into width x height, greys and optionally dithers the source.
void prepareCodeRegionImage(cv::Mat source, int width, int height, cv::Mat& output, bool dither);
void prepareEngravingImage(cv::Mat image, int width, int height, cv::Mat& output,
                           bool codeRegions, bool dither);
// One-channel picture into a 320 x 480 picture of 0 and 255.
void prepareStuckiDither(cv::Mat& image);
// 3 x 3 sharpening kernels of level 1 and 2; empty for other levels.
cv::Mat sharpenImage(cv::Mat image, int level);
