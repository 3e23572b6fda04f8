#include "octtree.h"

#include "colorlayertracer.h"
#include "imageprep.h"
#include "potracetracer.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

cv::Mat OCTTree::alphaToWhiteBlack(const cv::Mat& rgba, int alphaThreshold)
{
    FERROW_CV_CHECK(rgba.type() == CV_8UC4, "OCTTree::alphaToWhiteBlack");
    FERROW_CV_CHECK(alphaThreshold >= 0 && alphaThreshold <= 255, "OCTTree::alphaToWhiteBlack");
    std::vector<cv::Mat> channels;
    cv::split(rgba, channels);
    cv::Mat out(rgba.size(), CV_8UC1);
    cv::threshold(channels[3], out, alphaThreshold, 255, cv::THRESH_BINARY_INV);
    return out;
}

std::vector<std::string> OCTTree::getColorLayersSVG(const cv::Mat& image, int colorCount,
                                                    int alphaMaxTenths, int blurLevel,
                                                    int speckleLevel)
{
    return ColorLayerTracer(image, blurLevel).trace(colorCount, alphaMaxTenths, speckleLevel);
}

std::vector<std::string> OCTTree::getColorSVG(const cv::Mat& image, int threshold, bool useOtsu,
                                              int alphaMaxTenths, int blurLevel, int speckleLevel,
                                              InkRule rule)
{
    cv::Mat picture = resizeToFit(image, 2000, 2000);
    if (hasTransparency(picture))
        picture = compositeOnWhite(picture);
    picture = binarizeImage(picture, threshold, useOtsu, blurLevel, rule);

    std::string svg = svgHeader(picture.cols, picture.rows);
    const TraceBitmap bitmap = maskToTraceBitmap(picture);
    svg += PotraceTracer::traceToSvgPath(bitmap.get(), "#000000", 20 * speckleLevel,
                                         alphaMaxTenths);
    svg += "</svg>";
    return {svg, std::string()};
}

std::vector<std::string> OCTTree::getPrintThenCutSVG(const cv::Mat& srcImg)
{
    FERROW_CV_CHECK(srcImg.channels() == 3 || srcImg.channels() == 4,
                    "OCTTree::getPrintThenCutSVG");
    cv::Mat rgba;
    if (srcImg.channels() == 3)
        cv::cvtColor(srcImg, rgba, cv::COLOR_BGR2RGBA);
    else
        rgba = srcImg.clone();
    FERROW_CV_CHECK(rgba.channels() == 4, "OCTTree::getPrintThenCutSVG");

    cv::Mat silhouette(rgba.size(), CV_8UC4);
    for (int y = 0; y < rgba.rows; ++y) {
        const cv::Vec4b* in = rgba.ptr<cv::Vec4b>(y);
        cv::Vec4b* out = silhouette.ptr<cv::Vec4b>(y);
        for (int x = 0; x < rgba.cols; ++x)
            out[x] = in[x][3] >= 128 ? cv::Vec4b(0, 0, 0, 255) : cv::Vec4b(255, 255, 255, 255);
    }
    return getColorSVG(silhouette, 128, false, 10, 0, 0);
}

cv::Mat OCTTree::cutOutForeground(const cv::Mat& image)
{
    const cv::Mat copy = image.clone();
    cv::Mat grey;
    cv::cvtColor(copy, grey, cv::COLOR_BGR2GRAY);
    cv::Mat foreground;
    cv::threshold(grey, foreground, 240, 255, cv::THRESH_BINARY_INV);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(foreground, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE,
                     cv::Point(0, 0));
    std::vector<std::vector<cv::Point>> kept;
    for (const auto& contour : contours) {
        if (cv::contourArea(contour, false) >= 10.0)
            kept.push_back(contour);
    }
    if (kept.empty())
        return copy;

    cv::Mat shapes = drawOutlineMask(grey.cols, grey.rows, kept, true);
    cv::bitwise_not(shapes, shapes);
    const TraceBitmap bitmap = maskToTraceBitmap(shapes);
    const std::vector<std::vector<cv::Point>> polylines =
        PotraceTracer::traceToPolylines(bitmap.get(), 1, 10);
    const cv::Mat outline = drawOutlineMask(grey.cols, grey.rows, polylines, true);

    cv::Mat result = cv::Mat::zeros(image.size(), image.type());
    copy.copyTo(result, outline);
    return result;
}
