/*
 * Grows a region from the seed on a blurred copy of the picture and turns it into an alpha channel
 * beside the untouched colour planes. The region is 255 while it is being found and is inverted
 * afterwards, so the later steps treat it as opacity. Feathering comes after the inversion, and
 * the source's own alpha is applied last.
 */
#include "imagematting.h"

#include <opencv2/imgproc.hpp>

#include <vector>

void imageMatting(cv::Mat source, cv::Mat& output, cv::Point seed, int lowerTolerance,
                  int upperTolerance, bool feather)
{
    const int n = source.channels();
    if (source.empty() || source.depth() != CV_8U || (n != 1 && n != 3 && n != 4)) {
        output = cv::Mat();
        return;
    }
    output = cv::Mat::zeros(source.size(), CV_8UC4);

    cv::Mat working;
    // The blur evens out small colour steps that could stop the fill; the output colours come from
    // the unblurred source.
    cv::GaussianBlur(source, working, cv::Size(5, 5), 5.0, 0, cv::BORDER_DEFAULT);
    std::vector<cv::Mat> planes;
    cv::split(source, planes);
    // floodFill accepts one or three channels, so the alpha has to go.
    if (n == 4)
        cv::cvtColor(working, working, cv::COLOR_BGRA2BGR);
    else if (n == 1)
        // A grey picture is filled as grey colour, so the region shows in green.
        cv::cvtColor(working, working, cv::COLOR_GRAY2BGR);

    cv::Mat region = cv::Mat::zeros(source.size(), CV_8U);
    if (seed.x >= 0 && seed.y >= 0 && seed.x < source.cols && seed.y < source.rows) {
        const cv::Mat before = working.clone();
        cv::Mat mask;
        cv::Rect bounds;
        // The flags ask for 8 neighbours, write 255 into the mask and compare with the seed's
        // colour instead of the adjoining pixel's. Without the 255 the mask would hold 1 and its
        // inverse 254.
        cv::floodFill(working, mask, seed, cv::Scalar(0, 255, 0, 0), &bounds,
                      cv::Scalar(lowerTolerance, lowerTolerance, lowerTolerance, 0),
                      cv::Scalar(upperTolerance, upperTolerance, upperTolerance, 0),
                      8 | (255 << 8) | cv::FLOODFILL_FIXED_RANGE);
        if (mask.empty()) {
            cv::Mat difference;
            cv::subtract(working, before, difference);
            cv::cvtColor(difference, difference, cv::COLOR_BGR2GRAY);
            cv::threshold(difference, region, 0, 255, cv::THRESH_BINARY);
        } else {
            // The mask has a border of one pixel on each side, so the picture starts at (1, 1).
            region = mask(cv::Rect(1, 1, source.cols, source.rows)).clone();
        }
    }
    cv::bitwise_not(region, region);

    if (feather) {
        const int k = std::min(source.rows, source.cols) > 1200 ? 15 : 9;
        cv::GaussianBlur(region, region, cv::Size(k, k), 5.0, 0, cv::BORDER_DEFAULT);
    }

    std::vector<cv::Mat> out;
    if (n == 1) {
        out = {planes[0], planes[0], planes[0], region};
    } else if (n == 3) {
        out = {planes[0], planes[1], planes[2], region};
    } else {
        cv::Mat alpha;
        // Unfeathered, region is 0 or 255, so the AND yields 0 or the source alpha: 255 & 128 is
        // 128.
        cv::bitwise_and(region, planes[3], alpha);
        out = {planes[0], planes[1], planes[2], alpha};
    }
    cv::merge(out, output);
}
