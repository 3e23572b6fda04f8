#include "colorlayertracer.h"

#include "imageprep.h"
#include "lineartfilter.h"
#include "potracetracer.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// A traced region, not the transparent stand-in of an empty trace.
bool holdsRegion(const std::string& path)
{
    return path.rfind("<path d=", 0) == 0 && path.find("fill=\"#00000000\"") == std::string::npos;
}

}

ColorLayerTracer::ColorLayerTracer(const cv::Mat& image, int blurLevel)
{
    cv::Mat picture = resizeToFit(image, 1200, 1800);
    if (hasTransparency(picture)) {
        cv::extractChannel(picture, m_keptAlpha, 3);
        picture = compositeOnWhite(picture);
    }
    if (picture.channels() == 4) {
        cv::Mat rgb;
        cv::cvtColor(picture, rgb, cv::COLOR_RGBA2RGB);
        picture = rgb;
    } else {
        picture = picture.clone();
    }
    m_distinctColours = countDistinctColors(picture);
    const int k = blurKernelSize(blurLevel);
    cv::GaussianBlur(picture, picture, cv::Size(k, k), 0, 0, cv::BORDER_DEFAULT);
    m_picture = picture;
    m_clusters = std::make_unique<ColorClusters>(m_picture);
}

std::vector<std::string> ColorLayerTracer::trace(int colorCount, int alphaMaxTenths, int speckleLevel) const
{
    CV_Assert(colorCount >= 1);
    const int clusters = std::min(colorCount, m_distinctColours);
    const std::vector<cv::Mat> masks = LineArtFilter::clusterLayerMasks(*m_clusters, m_picture, clusters);
    std::vector<LineArtFilter::LayerRegion> layers = LineArtFilter::buildLayerRegions(masks, m_picture);
    std::reverse(layers.begin(), layers.end());

    const int width = m_picture.cols;
    const int height = m_picture.rows;
    std::vector<std::string> colours(layers.size());
    std::vector<std::string> paths(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        cv::Mat& region = layers[l].region;
        // Fully transparent parts of the picture are cut out of every layer.
        if (!m_keptAlpha.empty())
            region.setTo(0, m_keptAlpha == 0);
        colours[l] = cv::countNonZero(region) > 0 ? colorToHex(layers[l].colour) : std::string("#000000");
    }
    cv::parallel_for_(cv::Range(0, int(layers.size())), [&](const cv::Range& range) {
        std::vector<unsigned char> flags(static_cast<size_t>(width));
        for (int l = range.start; l < range.end; ++l) {
            const TraceBitmap bitmap(createTraceBitmap(width, height));
            if (bitmap) {
                const cv::Mat& region = layers[size_t(l)].region;
                for (int y = 0; y < height; ++y) {
                    const uchar* in = region.ptr<uchar>(y);
                    for (int x = 0; x < width; ++x)
                        flags[size_t(x)] = in[x] != 0;
                    setTraceBitmapLine(bitmap.get(), y, flags.data());
                }
            }
            std::string path = PotraceTracer::traceToSvgPath(bitmap.get(), colours[size_t(l)], 20 * speckleLevel,
                                                             alphaMaxTenths);
            if (holdsRegion(path))
                path.insert(6, "id=\"layer" + std::to_string(l + 1) + "_ct_jc\" ");
            paths[size_t(l)] = std::move(path);
        }
    });

    std::string svg = svgHeader(width, height);
    std::string colourList;
    for (size_t l = 0; l < layers.size(); ++l) {
        svg += paths[l];
        colourList += colours[l];
        if (l + 1 < layers.size())
            colourList += ';';
    }
    svg += "</svg>";
    return {svg, colourList};
}
