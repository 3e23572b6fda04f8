#include "documentcorners.h"

#include "toneadjust.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

void detectDocumentCorners(cv::Mat image, std::vector<cv::Point2f>& corners)
{
    const int w = image.cols;
    const int h = image.rows;
    corners = {cv::Point2f(0, 0), cv::Point2f(float(w - 1), 0), cv::Point2f(float(w - 1), float(h - 1)),
               cv::Point2f(0, float(h - 1))};
    if (image.empty() || image.depth() != CV_8U)
        return;

    cv::Mat work = image.clone();
    adjustLevels(work, 120, 1.0f, 205, 0, 255);
    cv::Mat grey;
    if (work.channels() == 1)
        grey = work;
    else
        cv::cvtColor(work, grey, work.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(grey, grey, cv::Size(5, 5), 3.0, 0, cv::BORDER_DEFAULT);
    cv::Mat edges;
    cv::Canny(grey, edges, 105, 180, 3, false);
    cv::dilate(edges, edges, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)),
               cv::Point(-1, -1), 1, cv::BORDER_CONSTANT);

    std::vector<std::vector<cv::Point>> outlines;
    cv::findContours(edges, outlines, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<cv::Point> best;
    double bestArea = 0.0;
    for (const auto& outline : outlines) {
        const double area = cv::contourArea(outline);
        if (area / (double(w) * h) <= 0.3)
            continue;
        std::vector<cv::Point> polygon;
        cv::approxPolyDP(outline, polygon, 0.02 * cv::arcLength(outline, true), true);
        if (area > bestArea) {
            bestArea = area;
            best = polygon;
        }
    }
    if (best.empty() || bestArea == 0.0)
        return;
    size_t minSum = 0, maxSum = 0, minDiff = 0, maxDiff = 0;
    for (size_t i = 1; i < best.size(); ++i) {
        const int s = best[i].x + best[i].y;
        const int d = best[i].x - best[i].y;
        if (s < best[minSum].x + best[minSum].y)
            minSum = i;
        if (s > best[maxSum].x + best[maxSum].y)
            maxSum = i;
        if (d < best[minDiff].x - best[minDiff].y)
            minDiff = i;
        if (d > best[maxDiff].x - best[maxDiff].y)
            maxDiff = i;
    }
    corners = {cv::Point2f(best[minSum]), cv::Point2f(best[maxDiff]), cv::Point2f(best[maxSum]),
               cv::Point2f(best[minDiff])};
}

void warpToRectangle(cv::Mat image, cv::Mat& output, std::vector<cv::Point2f> corners)
{
    output = cv::Mat();
    if (image.empty() || corners.size() < 4)
        return;
    const auto length = [](const cv::Point2f& a, const cv::Point2f& b) {
        return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
    };
    const cv::Point2f& c0 = corners[0];
    const cv::Point2f& c1 = corners[1];
    const cv::Point2f& c2 = corners[2];
    const cv::Point2f& c3 = corners[3];
    const double wd = std::max(length(c0, c1), length(c2, c3));
    const double ht = std::max(length(c1, c2), length(c0, c3));
    // Beyond this an output would need more memory than any picture we load.
    if (!(wd >= 1.0 && ht >= 1.0) || wd * ht > 1.0e8)
        return;
    const int w = int(wd);
    const int h = int(ht);
    const cv::Point2f source[4] = {c0, c1, c2, c3};
    const cv::Point2f target[4] = {{0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}};
    const cv::Mat transform = cv::getPerspectiveTransform(source, target, cv::DECOMP_LU);
    if (transform.empty() || !cv::checkRange(transform))
        return;
    cv::warpPerspective(image, output, transform, cv::Size(w, h), cv::INTER_CUBIC,
                        cv::BORDER_CONSTANT, cv::Scalar::all(0));
}
