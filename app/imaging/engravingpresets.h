#pragma once

#include <opencv2/core.hpp>

// Ready-made engraving looks of 8-bit B, G, R photographs, in place.

// One-channel pencil sketch, styles 0..4 (others: no tone step).
void sketchStyle(cv::Mat& image, unsigned int style);
// One-channel picture of 0 and 255 from three tone layers.
void layeredToneEngraving(cv::Mat& image);
// One-channel line art, styles 1..9 (others limited to that range).
void lineArtStyle(cv::Mat& image, int style);
// Grey picture to grey, grey, grey and an opacity from its darkness.
void grayToAlphaMask(cv::Mat& image);
// Hard contrast through a curve and a strong unsharp mask.
void contrastEngraving(cv::Mat& image);
