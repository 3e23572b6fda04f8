#pragma once

#include <opencv2/core.hpp>

// Cuts the connected area of similar colour around the seed out of the
// source: B, G, R of the source and an alpha channel that is 0 on the area
// and 255 elsewhere (limited by the source's own alpha; softened when
// feathered). Each colour channel may lie lowerTolerance below and
// upperTolerance above the seed's colour (fixed range, 8-connected).
// Sources that are not 8-bit with 1, 3 or 4 channels give an empty output;
// a seed outside the image cuts nothing.
void imageMatting(cv::Mat source, cv::Mat& output, cv::Point seed, int lowerTolerance,
                  int upperTolerance, bool feather);
