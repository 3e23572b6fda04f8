#include "photodistortion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

struct Product
{
    int boxWidth, boxHeight, x0, y0;
    int warpMode;
    double power, scale, bend, lift, angle;
};

// Boxes and shapes measured on the eight mock-up photographs.
const Product kProducts[8] = {
    {400, 450, 360, 300, 2, 1.0, 1.0, 0.1, 0.0, 0.0},   // tumbler
    {365, 320, 300, 355, 1, 1.1, 1.0, 0.0, 0.0, 0.0},   // pillow
    {410, 550, 305, 230, 0, 1.0, 1.0, 0.0, 0.0, 0.0},   // notebook
    {370, 300, 307, 469, 1, 1.05, 1.0, 0.0, 0.0, 0.0},  // bag
    {275, 300, 340, 235, 1, 1.05, 1.0, 0.0, 0.0, 0.0},  // clothing
    {200, 300, 360, 500, 0, 1.0, 1.0, 0.0, 0.0, -12.0}, // drop
    {320, 430, 420, 300, 0, 1.0, 1.0, 0.0, 0.0, 15.0},  // card
    {300, 400, 410, 380, 0, 1.0, 1.0, 0.0, 0.0, 27.0},  // phone
};

double clampUnit(double v)
{
    return std::max(std::min(v, 1.0), 0.0);
}

} // namespace

void PhotoDistortion::stick(cv::Mat& photo, cv::Mat design, int product)
{
    StickParams params;
    cv::Mat fitted;
    if (product >= 0 && product < 8) {
        const Product& p = kProducts[product];
        fitted = fitInto(design, p.boxWidth, p.boxHeight);
        const double x = (p.boxWidth - fitted.cols) / 2.0 + p.x0;
        const double y = (p.boxHeight - fitted.rows) / 2.0 + p.y0;
        params.rect = cv::Rect(int(x), int(y), fitted.cols, fitted.rows);
        params.warpMode = p.warpMode;
        params.power = p.power;
        params.scale = p.scale;
        params.bend = p.bend;
        params.lift = p.lift;
        params.angle = p.angle;
        params.blendMode = 1;
        params.burnWeight = 1.0;
        params.softLightWeight = 0.55;
    }
    pasteAndBlend(&photo, fitted, params);
}

void PhotoDistortion::pasteAndBlend(cv::Mat* photo, cv::Mat design, StickParams params)
{
    if (!photo || photo->empty() || design.empty())
        return;
    if (photo->channels() == 1)
        cv::cvtColor(*photo, *photo, cv::COLOR_GRAY2BGRA);
    else if (photo->channels() == 3)
        cv::cvtColor(*photo, *photo, cv::COLOR_BGR2BGRA);

    cv::Mat layer = cv::Mat::zeros(photo->size(), CV_8UC4);
    cv::resize(design, design, cv::Size(params.rect.width, params.rect.height), 2.0, 0,
               cv::INTER_LINEAR);

    const int padX = int(design.cols * 0.1);
    const int padY = int(design.rows * 0.1);
    cv::Mat canvas = cv::Mat::zeros(design.rows + padY, design.cols + padX, CV_8UC4);
    if (design.channels() != 4)
        cv::error(cv::Error::StsUnmatchedFormats, "the design must have four channels",
                  "PhotoDistortion::pasteAndBlend", __FILE__, __LINE__);
    cv::Mat window = canvas(cv::Rect(padX / 2, padY / 2, design.cols, design.rows));
    design.convertTo(window, CV_8U);

    if (params.warpMode == 1)
        spherize(canvas, params.power, params.scale);
    else if (params.warpMode == 2)
        cylinderWrap(canvas, float(params.bend), float(params.lift));

    cv::Rect rect(params.rect.x - padX / 2, params.rect.y - padY / 2, canvas.cols, canvas.rows);

    const int wc = canvas.cols;
    const int hc = canvas.rows;
    const double theta = params.angle * 3.141592653589793 / 180.0;
    const double c = std::fabs(std::cos(theta));
    const double s = std::fabs(std::sin(theta));
    const int newWidth = int(hc * s + wc * c);
    const int newHeight = int(hc * c + wc * s);
    cv::Mat rotated;
    if (params.angle == 0.0) {
        rotated = canvas;
    } else {
        const cv::Point2f centre(float(wc / 2.0), float(hc / 2.0));
        cv::Mat m = cv::getRotationMatrix2D(centre, params.angle, 1.0);
        m.at<double>(0, 2) += (newWidth - wc) / 2.0;
        m.at<double>(1, 2) += (newHeight - hc) / 2.0;
        cv::warpAffine(canvas, rotated, m, cv::Size(newWidth, newHeight), cv::INTER_LINEAR,
                       cv::BORDER_CONSTANT, cv::Scalar::all(0));
    }
    rect = cv::Rect(rect.x - (newWidth - wc) / 2, rect.y - (newHeight - hc) / 2, newWidth,
                    newHeight);

    rect.x = std::max(0, rect.x);
    rect.y = std::max(0, rect.y);
    rect.width = std::min(rect.width, photo->cols - rect.x - 1);
    rect.height = std::min(rect.height, photo->rows - rect.y - 1);
    rotated(cv::Rect(0, 0, rect.width, rect.height)).copyTo(layer(rect));

    cv::Mat burn = photo->clone();
    adjustLevels(burn, 55, 1.0f, 255);
    cv::Mat light = photo->clone();
    adjustLevels(light, 0, 1.0f, 220);

    const double unit = double(1.0f / 255.0f);
    photo->convertTo(*photo, CV_32FC4, unit, 0);
    burn.convertTo(burn, CV_32FC4, unit, 0);
    light.convertTo(light, CV_32FC4, unit, 0);
    layer.convertTo(layer, CV_32FC4, unit, 0);

    cv::parallel_for_(cv::Range(0, photo->rows),
                      ToneBlendParallel(photo, &layer, &burn, &light, params), -1);
    photo->convertTo(*photo, CV_8UC4, 255, 0);
}

cv::Mat PhotoDistortion::fitInto(cv::Mat source, int boxWidth, int boxHeight)
{
    const double scale = std::min(double(boxWidth) / source.cols, double(boxHeight) / source.rows);
    cv::Mat out;
    cv::resize(source, out, cv::Size(int(source.cols * scale), int(source.rows * scale)), 0, 0,
               cv::INTER_AREA);
    return out;
}

float PhotoDistortion::cubicInterpolate(float p0, float p1, float p2, float p3, float t)
{
    float v = 0.5f * t
            * ((p2 - p0)
               + t * ((2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) + t * (3.0f * (p1 - p2) + p3 - p0)))
        + p1;
    v = std::min(v, 255.0f);
    return std::max(v, 0.0f);
}

unsigned char PhotoDistortion::sampleBicubic(cv::Mat image, int channel, float x, float y)
{
    // Positions far outside (or not numbers) read the nearest edge instead of
    // overflowing the index arithmetic.
    const auto bounded = [](float v) {
        const float limit = 1.0e6f;
        return std::isnan(v) ? 0.0f : std::max(std::min(v, limit), -limit);
    };
    x = bounded(x);
    y = bounded(y);
    const int w = image.cols;
    const int h = image.rows;
    const int n = image.channels();
    const float cx = std::max(std::min(x, float(w - 1)), 0.0f);
    const float cy = std::max(std::min(y, float(h - 1)), 0.0f);
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const float fx = cx - ix;
    const float fy = cy - iy;

    float rows[4];
    for (int j = 0; j < 4; ++j) {
        const int row = std::max(std::min(iy + j - 1, h - 1), 0);
        const uchar* line = image.ptr<uchar>(row);
        float p[4];
        for (int i = 0; i < 4; ++i) {
            const int col = std::max(std::min(ix + i - 1, w - 1), 0);
            p[i] = line[col * n + channel];
        }
        rows[j] = cubicInterpolate(p[0], p[1], p[2], p[3], fx);
    }
    return static_cast<unsigned char>(cubicInterpolate(rows[0], rows[1], rows[2], rows[3], fy));
}

void PhotoDistortion::spherize(cv::Mat& image, double power, double scale)
{
    const cv::Mat source = image.clone();
    const int w = image.cols;
    const int h = image.rows;
    const int n = image.channels();
    for (int y = 0; y < h; ++y) {
        uchar* out = image.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) {
            const double u = (x * 2.0 / w - 1.0) / scale;
            const double v = (y * 2.0 / h - 1.0) / scale;
            const double r = std::sqrt(u * u + v * v);
            const double phi = std::atan2(v, u);
            const double rp = std::pow(r, power);
            const double sx = w * 0.5 * (std::cos(phi) * rp + 1.0);
            const double sy = h * 0.5 * (std::sin(phi) * rp + 1.0);
            if (!(sx >= 0 && sx < w && sy >= 0 && sy < h))
                continue;
            for (int c = 0; c < n; ++c)
                out[x * n + c] = sampleBicubic(source, c, float(sx), float(sy));
        }
    }
}

void PhotoDistortion::cylinderWrap(cv::Mat& image, float bend, float lift)
{
    cv::Mat destination = cv::Mat::zeros(image.size(), image.type());
    const int w = image.cols;
    const int h = image.rows;
    const size_t pixelBytes = image.elemSize();
    const float cx = w / 2.0f;
    const float a = 1.0f - bend;
    const float k = (w / 2.0f) * a;
    const float half = float(w / 2);
    for (int y = 0; y < h; ++y) {
        const uchar* in = image.ptr<uchar>(y);
        for (int x = 0; x < w; ++x) {
            int dx = x;
            int dy = y;
            const float u = (x - cx) / cx;
            const float t = (x - half) / k;
            if (a != 0.0f)
                dx = int(std::sin(t) * k + half);
            if (lift != 0.0f)
                dy = int(float(y + double(lift) * u * u * h));
            if (dx < 0 || dx >= w || dy < 0 || dy >= h)
                continue;
            std::copy(in + x * pixelBytes, in + (x + 1) * pixelBytes,
                      destination.ptr<uchar>(dy) + dx * pixelBytes);
        }
    }
    destination.copyTo(image);
}

void PhotoDistortion::adjustLevels(cv::Mat& image, int inputBlack, float gamma, int inputWhite)
{
    if (image.empty())
        return;
    int lo = std::max(inputBlack, 0);
    lo = std::min(lo, inputWhite - 2);
    const int hi = std::min(inputWhite, 255);
    const float g = std::min(std::max(gamma, 0.01f), 9.99f);
    // Equal points would divide by zero; a one-step range gives a hard step.
    const int range = hi - lo == 0 ? 1 : hi - lo;

    cv::Mat table(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        int v = (i - lo) * 255 / range;
        v = std::max(0, std::min(255, v));
        v = int(std::pow(v / 255.0, 1.0 / g) * 255);
        const int entry = 255 * v / 255 + 0;
        table.at<uchar>(i) = uchar(std::max(0, std::min(255, entry)));
    }
    cv::LUT(image, table, image);
}

ToneBlendParallel::ToneBlendParallel(cv::Mat* photo, cv::Mat* layer, cv::Mat* burnLayer,
                                     cv::Mat* lightLayer, StickParams params)
    : m_photo(photo)
    , m_layer(layer)
    , m_burnLayer(burnLayer)
    , m_lightLayer(lightLayer)
    , m_params(params)
{
}

ToneBlendParallel::~ToneBlendParallel() = default;

void ToneBlendParallel::operator()(const cv::Range& rows) const
{
    const int width = m_photo->cols;
    const int channels = m_photo->channels();
    const int mode = m_params.blendMode;
    const float burnWeight = float(m_params.burnWeight);
    const float softWeight = float(m_params.softLightWeight);
    for (int r = rows.start; r < rows.end; ++r) {
        float* photo = m_photo->ptr<float>(r);
        const float* layer = m_layer->ptr<float>(r);
        float* burn = m_burnLayer->ptr<float>(r);
        float* light = m_lightLayer->ptr<float>(r);
        for (int j = 0; j < width; ++j) {
            const double d = layer[j * channels + 3];
            for (int k = 0; k < channels; ++k) {
                const int i = j * channels + k;
                float p = float(photo[i] * (1.0 - d) + layer[i] * d);
                float& P = burn[i];
                if (mode == 0) {
                    // 0 / 0 (black over a white layer) stays black.
                    const double den = 1.0 - P;
                    P = (p == 0.0f && den == 0.0) ? 0.0f : float(clampUnit(p / den));
                } else if (mode == 1) {
                    // 0 / 0 (white over a black layer) stays white.
                    const double num = 1.0 - p;
                    P = (num == 0.0 && P == 0.0f) ? 1.0f : float(clampUnit(1.0 - num / P));
                }
                const float g = float(p * (1.0 - d) + P * d);
                p = p * (1.0f - burnWeight) + g * burnWeight;

                const float h = light[i];
                const float l = p;
                float m = l < 0.5f ? (2.0f * h - 1.0f) * (l - l * l) + l
                                   : (2.0f * h - 1.0f) * (std::sqrt(l) - l) + l;
                m = std::min(std::max(m, 0.0f), 1.0f);
                float& Q = light[i];
                Q = m;
                Q = std::max(std::min(Q, 1.0f), 0.0f);
                const float u = float(p * (1.0 - d) + Q * d);
                p = p * (1.0f - softWeight) + u * softWeight;
                photo[i] = p;
            }
        }
    }
}
