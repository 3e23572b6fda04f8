#pragma once

#include <opencv2/core.hpp>
#include <vector>

// Finding and flattening a photographed sheet.

// Four corners of the sheet (top-left, top-right, bottom-right,
// bottom-left) from its one large outline or, when there is none, from the
// straight lines of its edges; the image's own corners when neither finds
// it. 8-bit images of 1, 3 or 4 channels.
void detectDocumentCorners(cv::Mat image, std::vector<cv::Point2f>& corners);
// The quadrilateral (top-left, top-right, bottom-right, bottom-left) warped
// into an upright rectangle of its longer opposite sides. Fewer than four
// corners or a degenerate quadrilateral give an empty output.
void warpToRectangle(cv::Mat image, cv::Mat& output, std::vector<cv::Point2f> corners);
