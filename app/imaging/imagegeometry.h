#pragma once

#include <opencv2/core.hpp>

// Small geometry helpers of the image-algorithm library: rectangle overlap
// and growth, points and lines in single precision, letterbox fitting and
// the intersection of two lines through segments.

// Crossing of the lines through two segments and the angle between them.
struct LineIntersection
{
    bool intersects = false;
    int x = 0;
    int y = 0;
    int angle = 0; // degrees
};

// True when the interiors overlap (touching edges do not).
bool rectsOverlap(const cv::Rect& r, const cv::Rect& s);
float pointDistance(float ax, float ay, float bx, float by);
// Foot of the perpendicular from p onto the line through a and b; (0, 0)
// when a and b coincide.
void projectPointOnLine(float ax, float ay, float bx, float by, float px, float py,
                        cv::Point2f& out);
// The point d beyond b on the line from a through b; false (and b) for d 0.
bool extendSegment(float ax, float ay, float bx, float by, double d, cv::Point2f& out);
// A hue brought into 0..360 by whole turns (360 itself stays); 0 for a
// value that is no number.
float wrapHueDegrees(float hue);
// One channel of the HSL to RGB step, 0..255.
unsigned char hueToChannel(float m1, float m2, float hue);

// Grows the rectangle by fractions of its size on each side, within
// 0..maxX and 0..maxY.
cv::Rect& expandRectClamped(cv::Rect& r, float left, float top, float right, float bottom,
                            int maxX, int maxY);
// Fits the image, centred and keeping its ratio, into a width x height
// canvas of white (transparent white for four channels).
void letterboxResize(cv::Mat& image, int width, int height, cv::Rect& placed);
LineIntersection intersectLines(cv::Vec4i s1, cv::Vec4i s2);
