/*
 * Applies fixed engraving looks to a picture in place, with the tone of each look held in constant
 * curves and small tables. The sketch, layered and line-art looks first reduce the picture to a
 * grey copy, build the result separately and assign it at the end, so they leave one channel
 * whatever came in. The other two work on the channels they are given. Empty pictures are left as
 * they are.
 */
#include "engravingpresets.h"

#include "blendmodes.h"
#include "dithering.h"
#include "sharpenfilters.h"
#include "toneadjust.h"

#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

using Curve = std::vector<cv::Point2f>;

// Control points run from x = 0 to x = 255 in rising order, and y never rises along the way. These
// curves therefore reverse tones as well as shaping them; keep the order when editing points.
const Curve kSketch0{{0, 255}, {26, 220}, {61, 172}, {93, 128}, {123, 88}, {157, 42}, {180, 0}, {255, 0}};
const Curve kSketch2{{0, 255}, {32, 255}, {85, 255}, {112, 215}, {135, 180},
                     {173, 123}, {202, 80}, {228, 40}, {255, 0}};
const Curve kSketch3{{0, 255},   {32, 255},  {64, 255},  {96, 255}, {128, 255}, {145, 255},
                     {157, 228}, {175, 186}, {199, 130}, {225, 69}, {239, 37},  {255, 0}};
const Curve kSketch4{{0, 255},   {32, 255},  {64, 255},  {96, 255},  {128, 255}, {160, 255},
                     {192, 255}, {215, 255}, {221, 199}, {229, 132}, {237, 67},  {255, 0}};
const Curve kSoft13{{0, 255},   {17, 227}, {40, 191}, {54, 167}, {71, 142}, {88, 118}, {107, 93},
                    {128, 69}, {154, 44}, {175, 28}, {201, 15}, {229, 6},  {255, 0}};
const Curve kLine1{{0, 191}, {18, 170}, {63, 120}, {115, 71}, {163, 39}, {215, 15}, {238, 6}, {255, 0}};
const Curve kLine2{{0, 191}, {127, 96}, {227, 21}, {255, 0}};
const Curve kLine3{{0, 255}, {10, 239}, {27, 213}, {64, 159}, {101, 115},
                   {152, 69}, {205, 32}, {243, 7}, {255, 0}};
const Curve kLine4{{0, 255}, {48, 255}, {96, 255}, {113, 191}, {128, 126},
                   {142, 64}, {159, 0}, {207, 0}, {255, 0}};
const Curve kLine5{{0, 255},   {16, 255}, {32, 255},  {64, 230}, {86, 200},
                   {128, 127}, {164, 65}, {201, 15}, {223, 0},  {255, 0}};
const Curve kLine6{{0, 255},   {32, 255}, {64, 255}, {85, 228}, {103, 189}, {124, 137},
                   {143, 89}, {173, 25}, {191, 0},  {226, 0}, {255, 0}};
const Curve kLine9{{0, 255},   {64, 255},  {127, 255}, {139, 242}, {153, 221},
                   {181, 172}, {212, 105}, {235, 49},  {246, 22},  {255, 0}};
const Curve kContrast{{0, 255},   {32, 255},  {64, 255},  {96, 255},  {128, 255},
                      {143, 255}, {153, 218}, {163, 181}, {178, 129}, {195, 78},
                      {217, 31},  {235, 11},  {255, 0}};

// Returns pixels of its own even for grey input, so callers may write to the result without
// touching the source.
cv::Mat greyOf(const cv::Mat& image)
{
    if (image.type() == CV_8UC1)
        return image.clone();
    cv::Mat grey;
    cv::cvtColor(image, grey, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    return grey;
}

// The mask only selects: every nonzero mask pixel counts equally, whatever its value. A mask of
// all zeros gives 0.
double meanUnder(const cv::Mat& grey, const cv::Mat& mask)
{
    return cv::mean(grey, mask)[0];
}

} // namespace

void sketchStyle(cv::Mat& image, unsigned int style)
{
    if (image.empty())
        return;
    cv::Mat grey;
    greyOf(image).convertTo(grey, CV_32F, 1.0 / 255.0);
    const double mean = cv::mean(grey)[0];
    // Bright pictures are shifted to a mean of 0.5, so a mean of 0.7 loses 0.2 everywhere.
    if (mean > 0.55)
        grey += cv::Scalar(0.5 - mean);
    cv::Mat blurred;
    // Sigma 0 lets OpenCV derive it from the kernel size, about 15.5 for 101.
    cv::GaussianBlur(grey, blurred, cv::Size(101, 101), 0, 0, cv::BORDER_DEFAULT);
    cv::Mat ratio;
    // Dividing by the local average removes slow shading. Flat areas give 1 and become white, a
    // pixel at half its surroundings gives about 128, and anything brighter than its surroundings
    // saturates at 255.
    cv::divide(grey, blurred, ratio);
    cv::Mat sketch;
    ratio.convertTo(sketch, CV_8U, 255.0);
    // Per style: levels white point, gamma (0: none), curve, final levels.
    struct SketchTone
    {
        int white;
        float gamma;
        const Curve* curve;
        bool finalLevels;
    };
    static const SketchTone tones[5] = {{170, 0.0f, &kSketch0, false},
                                        {180, 2.5f, nullptr, false},
                                        {190, 2.5f, &kSketch2, true},
                                        {200, 4.5f, &kSketch3, true},
                                        {210, 6.5f, &kSketch4, true}};
    // The parameter is unsigned, so a negative style arrives as a huge number and also skips the
    // tone step.
    if (style < 5) {
        const SketchTone& tone = tones[style];
        adjustLevels(sketch, 80, 0.7f, tone.white, 0, 255);
        if (tone.gamma > 0.0f)
            applyGamma(sketch, tone.gamma);
        if (tone.curve)
            applyCurve(sketch, *tone.curve);
        if (tone.finalLevels)
            adjustLevels(sketch, 0, 1.0f, 250, 0, 255);
    }
    unsharpMask(sketch, 0, 3, 200, 0);
    image = sketch.clone();
}

void layeredToneEngraving(cv::Mat& image)
{
    if (image.empty())
        return;
    cv::Mat grey = greyOf(image);
    cv::Mat d;
    grey.convertTo(d, CV_32F, 1.0 / 255.0);
    // The three masks are i * i, i * d and d * d. Grey 51 has d = 0.2 and i = 0.8, giving 163, 41
    // and 10. The middle mask peaks at only about 64, at mid grey.
    const cv::Mat i = 1.0 - d;
    cv::Mat shadows, middle, highlights;
    cv::Mat(i.mul(i)).convertTo(shadows, CV_8U, 255.0);
    cv::Mat(i.mul(d)).convertTo(middle, CV_8U, 255.0);
    cv::Mat(d.mul(d)).convertTo(highlights, CV_8U, 255.0);

    // Means and shifted layers all come from this unblended grey, while the blends accumulate in
    // grey. One layer's correction therefore does not alter the measurements of the next.
    const cv::Mat untouched = grey.clone();
    cv::Mat g = grey.clone(), h = grey.clone(), l = grey.clone();

    // The shadow mask rounds to zero only above grey 243, so this is the mean of all pixels up to
    // 243. It must be taken before the curve, which lifts zero mask values.
    const double ms = meanUnder(untouched, shadows);
    // The darker the measured mean, the lower the target: a mean of 45 picks 165 and so adds 120.
    const double target = ms < 35 ? 150 : ms < 50 ? 165 : ms < 60 ? 170 : ms < 80 ? 190 : ms < 95 ? 220 : 230;
    cv::add(g, cv::Scalar(target - ms), g);
    applyCurve(shadows, kSoft13);
    blendWithMask(grey, g, shadows);

    const double mm = meanUnder(untouched, middle);
    cv::add(h, cv::Scalar(220.0 - mm), h);
    blendWithMask(grey, h, middle);

    const double mh = meanUnder(untouched, highlights);
    // Very dark or already bright pictures skip the highlight layer; inside this range the shift
    // is always upward.
    if (mh > 30 && mh < 190) {
        cv::add(l, cv::Scalar(190.0 - mh), l);
        blendWithMask(grey, l, highlights);
    }
    unsharpMask(grey, 0, 3, 200, 0);
    grey = grey.clone();
    ditherErrorDiffusion(grey, 1, 1);
    image = grey.clone();
}

void lineArtStyle(cv::Mat& image, int style)
{
    if (image.empty())
        return;
    // Styles below 2 act as 1 and those above 8 as 9, which keeps the curve index within 1..9.
    const int s = style < 2 ? 1 : style > 8 ? 9 : style;
    const cv::Mat grey = greyOf(image);
    // Style 8 uses the larger element, which widens the traced edges.
    const int side = s == 8 ? 3 : 2;
    cv::Mat edges;
    cv::morphologyEx(grey, edges, cv::MORPH_GRADIENT,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side)),
                     cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    // The gradient is bright at edges, so reversing it gives dark lines on white. A local step of
    // 75 lands on 180, the black point used next.
    edges = 255 - edges;
    adjustLevels(edges, 180, 1.0f, 255, 0, 255);
    image = edges.clone();
    // Slot 0 is never reached. Styles 7 and 8 have no curve and keep the dark lines on white.
    static const Curve* curves[10] = {nullptr, &kLine1, &kLine2, &kLine3, &kLine4,
                                      &kLine5, &kLine6, nullptr, nullptr, &kLine9};
    if (curves[s])
        applyCurve(image, *curves[s]);
}

void grayToAlphaMask(cv::Mat& image)
{
    if (image.empty())
        return;
    std::vector<cv::Mat> planes;
    cv::split(image, planes);
    // Four channels already include an opacity, so the picture is left alone.
    if (planes.size() == 4)
        return;
    // Only the first plane shapes the mask; in a colour picture that is blue.
    cv::Mat mask = 255 - planes[0];
    applyCurve(mask, kSoft13);
    // A grey picture has its single plane repeated until there are three, so the mask always lands
    // fourth.
    while (planes.size() < 3)
        planes.push_back(planes[0].clone());
    if (planes.size() > 3)
        planes[3] = mask;
    else
        planes.push_back(mask);
    cv::merge(planes, image);
}

void contrastEngraving(cv::Mat& image)
{
    if (image.empty())
        return;
    // The curve stays at 255 up to an input of 143 and then falls to 0 at 255, so all separation
    // lies in the brighter part.
    applyCurve(image, kContrast);
    unsharpMask(image, 0, 3, 800, 0);
}
