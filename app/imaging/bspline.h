#pragma once

#include <opencv2/core.hpp>
#include <vector>

// B-spline sampling for tone curves: the Cox-de Boor basis, three knot
// lists and their samplers, and the strength of a curve off the diagonal.

double bsplineBasis(int i, int k, double u, std::vector<double> knots);
std::vector<double> clampedUniformKnots(int n, int k);
std::vector<double> piecewiseBezierKnots(int n, int k);
void sampleUniformBSpline(std::vector<cv::Point2f> control, std::vector<cv::Point2f>& out, int k,
                          int steps);
void sampleClampedBSpline(std::vector<cv::Point2f> control, std::vector<cv::Point2f>& out, int k,
                          int steps);
// Appends to what out already holds.
void samplePiecewiseBezierBSpline(std::vector<cv::Point2f> control,
                                  std::vector<cv::Point2f>& out, int k, int steps);
// Scales every point's distance from the diagonal (0, 255)-(255, 0).
void scaleCurveStrength(std::vector<cv::Point2f>& points, double factor);
