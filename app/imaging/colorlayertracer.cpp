/*
 * Turns a picture into a stack of filled SVG paths, one per colour layer. The constructor does the
 * shared preparation in a fixed order: fit, flatten, count colours, blur, gather clusters.
 * colourCount() and trace() then only read those members, and both cap the requested number of
 * clusters at the distinct colours counted before the blur. trace() gets its masks and regions
 * from LineArtFilter, cuts out transparent parts, traces the layers in parallel and joins the
 * results in layer order.
 */
#include "colorlayertracer.h"

#include "imageprep.h"
#include "lineartfilter.h"
#include "potracetracer.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

// A cluster whose pixels keep fewer than this share under a 3 x 3 erosion
// has no inside: a band at most two pixels wide.
constexpr double kThinShare = 0.25;
// A colour within this share of the distance between two colours from the
// line between them is a mix of the two (the edge blends of drawn shapes
// were found within 0.11 of it, the shapes' own colours beyond 0.16).
constexpr double kMixTolerance = 0.13;

// Whether c lies near the segment from a to b, strictly between them.
bool isMixOf(const cv::Vec3f& c, const cv::Vec3f& a, const cv::Vec3f& b)
{
    const cv::Vec3d ab = cv::Vec3d(b) - cv::Vec3d(a);
    const double length2 = ab.dot(ab);
    if (!(length2 > 0))
        return false;
    const cv::Vec3d ac = cv::Vec3d(c) - cv::Vec3d(a);
    // t is where c projects onto the line, 0 at a and 1 at b. For a = (0, 0, 0) and b = (200, 0,
    // 0) the allowed offset is 0.13 * 200 = 26, so (100, 20, 0) is a mix and (100, 30, 0) is not.
    const double t = ac.dot(ab) / length2;
    if (t <= 0 || t >= 1)
        return false;
    const cv::Vec3d off = ac - ab * t;
    return off.dot(off) <= kMixTolerance * kMixTolerance * length2;
}

// A traced region, not the transparent stand-in of an empty trace.
bool holdsRegion(const std::string& path)
{
    return path.rfind("<path d=", 0) == 0 && path.find("fill=\"#00000000\"") == std::string::npos;
}

}

ColorLayerTracer::ColorLayerTracer(const cv::Mat& image, int blurLevel)
{
    cv::Mat picture = resizeToFit(image, 1200, 1800);
    // The alpha is taken after the fit, so it has the size of the regions it masks in trace(), and
    // before the flattening replaces the picture. It stays empty for a picture without
    // transparency.
    if (hasTransparency(picture)) {
        cv::extractChannel(picture, m_keptAlpha, 3);
        picture = compositeOnWhite(picture);
    }
    if (picture.channels() == 4) {
        cv::Mat rgb;
        cv::cvtColor(picture, rgb, cv::COLOR_RGBA2RGB);
        picture = rgb;
    } else {
        // Copied because the blur below writes in place, and the pixels may still be shared with
        // the caller's image.
        picture = picture.clone();
    }
    // Counted before the blur, which would add blended colours along the edges and raise the cap.
    m_distinctColours = countDistinctColors(picture);
    const int k = blurKernelSize(blurLevel);
    cv::GaussianBlur(picture, picture, cv::Size(k, k), 0, 0, cv::BORDER_DEFAULT);
    m_picture = picture;
    m_clusters = std::make_unique<ColorClusters>(m_picture);
}

int ColorLayerTracer::colourCount(int most) const
{
    const int k = std::max(1, std::min(most, m_distinctColours));
    std::vector<cv::Vec3f> centres;
    const cv::Mat labels = m_clusters->labels(k, &centres);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    const int clusters = int(centres.size());
    int count = 0;
    for (int c = 0; c < clusters; ++c) {
        const cv::Mat region = labels == c;
        const int pixels = cv::countNonZero(region);
        if (pixels == 0)
            continue;
        cv::Mat inside;
        cv::erode(region, inside, kernel);
        bool blend = false;
        if (cv::countNonZero(inside) < kThinShare * pixels) {
            for (int a = 0; a < clusters && !blend; ++a) {
                for (int b = a + 1; b < clusters && !blend; ++b) {
                    if (a != c && b != c)
                        blend = isMixOf(centres[size_t(c)], centres[size_t(a)], centres[size_t(b)]);
                }
            }
        }
        if (!blend)
            ++count;
    }
    return std::max(1, count);
}

std::vector<std::string> ColorLayerTracer::trace(int colorCount, int alphaMaxTenths, int speckleLevel) const
{
    CV_Assert(colorCount >= 1);
    const int clusters = std::min(colorCount, m_distinctColours);
    const std::vector<cv::Mat> masks = LineArtFilter::clusterLayerMasks(*m_clusters, m_picture, clusters);
    std::vector<LineArtFilter::LayerRegion> layers = LineArtFilter::buildLayerRegions(masks, m_picture);
    // SVG paints later paths over earlier ones, so this order decides which layer covers which,
    // and also the layer numbers and the order of the colour list.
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
        // A layer emptied by the cut still gets an entry, which keeps the colour list as long as
        // the list of layers.
        colours[l] = cv::countNonZero(region) > 0 ? colorToHex(layers[l].colour) : std::string("#000000");
    }
    // Each layer writes only its own slot of paths, which is sized beforehand, and colours are
    // complete by now, so the jobs need no lock. flags is a row buffer private to one range.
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
            // Position 6 is just behind "<path ", which the check guarantees, so the id lands
            // before the d attribute. The number is the layer's position, so an empty layer leaves
            // a gap in the ids.
            if (holdsRegion(path))
                path.insert(6, "id=\"layer" + std::to_string(l + 1) + "_ct_jc\" ");
            paths[size_t(l)] = std::move(path);
        }
    });

    // Joined only after all traces are done, so the stacking doesn't depend on which thread
    // finished first.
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
