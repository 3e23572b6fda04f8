#pragma once

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>

// Paste parameters of one product photograph.
struct StickParams
{
    cv::Rect rect;              // where the design goes, photograph pixels
    double angle = 0.0;         // degrees, counter-clockwise
    int warpMode = 0;           // 0 none, 1 spherize, 2 cylinder wrap
    double power = 1.0;         // spherize exponent
    double scale = 1.0;         // spherize radius scale
    double bend = 0.0;          // cylinder wrap
    double lift = 0.0;          // cylinder wrap
    int blendMode = 1;          // 0 colour dodge, 1 colour burn, else neither
    double burnWeight = 1.0;    // share of the dodge/burn stage, 0..1
    double softLightWeight = 0.0; // share of the soft-light stage, 0..1
};

// Puts a design onto a product photograph so that it looks printed on it:
// fitted into the product's box, warped to its shape, turned, and blended
// with the photograph's own light and shade. Also the pixel operations the
// paste uses (fit, warps, bicubic sampler, levels). 8-bit B, G, R, A images;
// no state; OpenCV errors propagate.
class PhotoDistortion
{
public:
    // Product 0..7 of the mock-up photographs; other indices change nothing.
    static void stick(cv::Mat& photo, cv::Mat design, int product);
    static void pasteAndBlend(cv::Mat* photo, cv::Mat design, StickParams params);

    // The source resized (INTER_AREA) to fit the box, keeping its ratio.
    static cv::Mat fitInto(cv::Mat source, int boxWidth, int boxHeight);
    // Radial power warp around the centre.
    static void spherize(cv::Mat& image, double power, double scale);
    // Columns squeezed toward the sides like a label on a cylinder.
    static void cylinderWrap(cv::Mat& image, float bend, float lift);
    static unsigned char sampleBicubic(cv::Mat image, int channel, float x, float y);
    // Catmull-Rom through p0..p3 at t, limited to 0..255.
    static float cubicInterpolate(float p0, float p1, float p2, float p3, float t);
    // Levels curve over every channel, alpha included.
    static void adjustLevels(cv::Mat& image, int inputBlack, float gamma, int inputWhite);
};

// The tone blend of the paste over a stripe of photograph rows; the
// matrices (32-bit float, four channels) are borrowed for parallel_for_.
class ToneBlendParallel : public cv::ParallelLoopBody
{
public:
    ToneBlendParallel(cv::Mat* photo, cv::Mat* layer, cv::Mat* burnLayer, cv::Mat* lightLayer,
                      StickParams params);
    ~ToneBlendParallel() override;
    void operator()(const cv::Range& rows) const override;

private:
    cv::Mat* m_photo;
    cv::Mat* m_layer;
    cv::Mat* m_burnLayer;
    cv::Mat* m_lightLayer;
    StickParams m_params;
};
