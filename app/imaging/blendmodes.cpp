/*
 * Combines two images value by value, with the arithmetic of most blends passed as a lambda into
 * one of two shared loops. blendBytes works directly on 8-bit values, while blendFloat works in
 * 0..1, clamps, and converts back. They treat mismatched inputs differently: the byte loop hands
 * back a copy of its first image, the float loop leaves output untouched. Sharpening chains the
 * rest: highPass on a copy, blendOverlay with the original, then a weighted mix.
 */
#include "blendmodes.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace {

bool sameShape(const cv::Mat& a, const cv::Mat& b)
{
    return !a.empty() && a.size() == b.size() && a.channels() == b.channels()
        && a.depth() == CV_8U && b.depth() == CV_8U;
}

template <typename Blend>
void blendBytes(const cv::Mat& a, const cv::Mat& b, cv::Mat& output, Blend blend)
{
    // Cloning first lets output be the same Mat as a or b, since output is assigned only once the
    // loop has finished reading. The clone is also the result when the shapes differ.
    cv::Mat out = a.clone();
    if (!sameShape(a, b)) {
        output = out;
        return;
    }
    const int width = a.cols * a.channels();
    for (int r = 0; r < a.rows; ++r) {
        const uchar* x = a.ptr<uchar>(r);
        const uchar* y = b.ptr<uchar>(r);
        uchar* o = out.ptr<uchar>(r);
        for (int c = 0; c < width; ++c)
            o[c] = blend(x[c], y[c]);
    }
    output = out;
}

// Float blend over 0..1 of 8- or 16-bit inputs into an output of the base's shape.
template <typename Blend>
void blendFloat(cv::Mat base, cv::Mat blend, cv::Mat& output, Blend op)
{
    if (base.empty() || blend.empty() || base.size() != blend.size()
        || base.channels() != blend.channels())
        return;
    const int n = base.channels();
    const double scale = base.depth() == CV_16U ? 65535.0 : 255.0;
    const int floatType = CV_MAKETYPE(CV_32F, n);
    cv::Mat l, m;
    if (base.type() != floatType)
        base.convertTo(l, floatType, 1.0 / scale);
    else
        l = base;
    if (blend.type() != floatType)
        blend.convertTo(m, floatType, 1.0 / (blend.depth() == CV_16U ? 65535.0 : 255.0));
    else
        m = blend;
    const int outputType = output.type();
    // An output of another shape is made anew in the base's type.
    if (output.size() != base.size() || output.channels() != n)
        output = cv::Mat::zeros(base.size(), base.type());
    // A caller's output of matching size and channels keeps its type and is converted back to it
    // at the end. The factor comes from the base's depth, so the two depths should agree.
    const int formerType = output.type();
    if (formerType != floatType)
        output.convertTo(output, floatType, 1.0 / scale);
    for (int r = 0; r < l.rows; ++r) {
        const float* a = l.ptr<float>(r);
        const float* b = m.ptr<float>(r);
        float* o = output.ptr<float>(r);
        for (int c = 0; c < l.cols * n; ++c)
            o[c] = std::max(0.0f, std::min(1.0f, op(a[c], b[c])));
    }
    if (formerType != floatType)
        output.convertTo(output, formerType, scale);
    (void)outputType;
}

} // namespace

void blendPinMin(cv::Mat base, cv::Mat blend, cv::Mat& output)
{
    blendBytes(base, blend, output, [](uchar v, uchar w) {
        const float t = w <= 128 ? 2.0f * w : 2.0f * w - 255.0f;
        return uchar(std::max(0.0f, std::min(255.0f, std::min(float(v), t))));
    });
}

void blendDarken(const cv::Mat& a, cv::Mat b, cv::Mat& output)
{
    blendBytes(a, b, output, [](uchar x, uchar y) { return std::min(x, y); });
}

void blendColorDodge(const cv::Mat& dodge, cv::Mat base, cv::Mat& output)
{
    blendBytes(dodge, base, output, [](uchar d, uchar c) {
        // The divisor 256 - d stays at 1 or more, even for d = 255. With d = 128 and c = 100 this
        // gives 100 + 12800 / 128 = 200, while c = 0 stays 0 for any d.
        const int v = c + c * d / (256 - d);
        return uchar(v > 254 ? 255 : v);
    });
}

void blendWithMask(cv::Mat& target, cv::Mat layer, cv::Mat mask)
{
    if (target.empty() || layer.size() != target.size() || mask.size() != target.size()
        || layer.channels() != target.channels() || mask.channels() != 1)
        return;
    const int n = target.channels();
    const double unit = double(1.0f / 255.0f);
    cv::Mat t, l, m;
    target.convertTo(t, CV_MAKETYPE(CV_32F, n), unit);
    layer.convertTo(l, CV_MAKETYPE(CV_32F, n), unit);
    mask.convertTo(m, CV_32F, unit);
    for (int r = 0; r < t.rows; ++r) {
        float* tr = t.ptr<float>(r);
        const float* lr = l.ptr<float>(r);
        const float* mr = m.ptr<float>(r);
        for (int c = 0; c < t.cols; ++c)
            for (int k = 0; k < n; ++k) {
                const int i = c * n + k;
                // A mask of 128 is about 0.502, so a layer value of 200 over a target of 100 gives
                // about 150.
                tr[i] = std::max(0.0f, std::min(1.0f, lr[i] * mr[c] + (1.0f - mr[c]) * tr[i]));
            }
    }
    t.convertTo(target, CV_MAKETYPE(CV_8U, n), 255.0);
}

void blendLinearLight(cv::Mat base, cv::Mat blend, cv::Mat& output)
{
    blendFloat(base, blend, output, [](float l, float m) { return 2.0f * m + l - 1.0f; });
}

void blendOverlay(cv::Mat base, cv::Mat blend, cv::Mat& output)
{
    // A blend value of 0.5 leaves l unchanged in both branches. With m = 0.6, l = 0.25 becomes 0.3
    // and l = 0.75 becomes 0.8.
    blendFloat(base, blend, output, [](float l, float m) {
        return l < 0.5f ? 2.0f * l * m : 1.0f - 2.0f * (1.0f - l) * (1.0f - m);
    });
}

void highPass(cv::Mat& image, int kernelSize, double sigma)
{
    if (image.empty())
        return;
    // GaussianBlur accepts odd sizes, or zero to derive the size from sigma. An even size
    // therefore goes up by one, and size and sigma both zero, which it can't use, get a sigma of
    // 1.
    if (kernelSize > 0 && kernelSize % 2 == 0)
        ++kernelSize;
    if (kernelSize == 0 && sigma == 0.0)
        sigma = 1.0;
    const int n = image.channels();
    cv::Mat blurred;
    cv::GaussianBlur(image, blurred, cv::Size(kernelSize, kernelSize), sigma, sigma,
                     cv::BORDER_DEFAULT);
    cv::Mat b, f;
    blurred.convertTo(b, CV_MAKETYPE(CV_32F, n), 1.0 / 255.0);
    image.convertTo(f, CV_MAKETYPE(CV_32F, n), 1.0 / 255.0);
    f = f - b;
    cv::add(f, cv::Scalar(0.5, 0, 0, 0), f);
    f.convertTo(image, CV_MAKETYPE(CV_8U, n), 255.0);
}

void highPassOverlaySharpen(cv::Mat& image, int kernelSize, int sigma, double weight)
{
    if (image.empty())
        return;
    cv::Mat out = cv::Mat::zeros(image.size(), image.type());
    // highPass overwrites its argument, so it gets a clone and image stays intact for the overlay
    // and the final mix.
    cv::Mat hp = image.clone();
    highPass(hp, kernelSize, sigma);
    blendOverlay(image, hp, out);
    cv::addWeighted(out, weight, image, 1.0 - weight, 0, image);
}
