#pragma once

#include <opencv2/core.hpp>

// Neighbourhood filters of 8-bit B, G, R images: unsharp mask, a sharpening
// mix, a square minimum filter, a pencil sketch and a centred spectrum.

// Sharpens every channel but a fourth where |image - blur| > threshold.
void unsharpMask(cv::Mat& image, int kernelSize, int sigma, int amount, int threshold);
void sharpen(cv::Mat& image, int amount);
// Minimum over the 2r x 2r window ending at the pixel's lower right.
void minFilter(cv::Mat& image, int radius);
// The image becomes a one-channel pencil sketch.
void pencilSketch(cv::Mat& image, int radius);
// Log magnitude (0..1, zero frequency centred) and the centred complex DFT.
void dftSpectrum(cv::Mat source, cv::Mat& magnitude, cv::Mat& complex);
