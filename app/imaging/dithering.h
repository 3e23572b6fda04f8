#pragma once

#include <opencv2/core.hpp>

// Error-diffusion dithering of one-channel 8-bit images, in place.

// bits 1..7 levels per byte with one of nine kernels: 0 Floyd-Steinberg,
// 1 Jarvis-Judice-Ninke, 2 Stucki, 3 Burkes, 4 Sierra, 5 two-row Sierra,
// 6 Sierra Lite, 7 Atkinson, 8 reduced Atkinson. Other values change nothing.
void ditherErrorDiffusion(cv::Mat& image, unsigned char bits, unsigned char kernel);
void ditherJarvisTwoLevel(cv::Mat& image, int threshold);
void ditherFloydSteinberg(cv::Mat& image);
void ditherFloydSteinbergInPlace(cv::Mat& image);
void posterizeJarvis16(cv::Mat& image);

// Steps of ditherErrorDiffusion.
void quantizeToBits(unsigned char bits, unsigned char* bytes);
int log2PowerOfTwo(unsigned char value);
