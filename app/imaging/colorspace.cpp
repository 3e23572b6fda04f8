/*
 * Converts single pixels between RGB and HSL and between RGB and YCbCr, keeping no state. Towards
 * RGB, hslLevels derives a low and a high level, and the channels read one hue curve at points a
 * third of a turn apart; towards HSL, both entry points share rgbLevelsToHsl. Mind the argument
 * orders: rgbToYCbCr returns cr, y, cb, while ycbcrToRgb takes cr, cb, y.
 */
#include "colorspace.h"

#include "imagegeometry.h"

#include <algorithm>
#include <cmath>

namespace {

double roundHalfAway(double v)
{
    return std::round(v);
}

// Clamps before the cast, because converting a double outside the byte's range is undefined.
unsigned char toByte(double v)
{
    return static_cast<unsigned char>(std::max(0.0, std::min(255.0, roundHalfAway(v))));
}

// The two levels of the HSL to RGB step; false for saturation 0 (grey).
bool hslLevels(float saturation, float lightness, float& l, float& p, float& q)
{
    // Set before the grey exit, since callers use l as the grey level; p and q stay unset there.
    l = std::min(lightness, 1.0f);
    const float s = std::min(saturation, 1.0f);
    if (s == 0.0f)
        return false;
    // p and q end up equally far from l: lightness 0.75 with saturation 0.5 gives q = 0.875 and p
    // = 0.625.
    q = l <= 0.5f ? l * s + l : l + s - l * s;
    p = 2.0f * l - q;
    return true;
}

void rgbLevelsToHsl(double r, double g, double b, double& hue, double& saturation,
                    double& lightness)
{
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    lightness = (mx + mn) / 2.0;
    // Grey has no hue, and leaving here keeps the divisor d above zero.
    if (mx == mn) {
        hue = 0.0;
        saturation = 0.0;
        return;
    }
    const double d = mx - mn;
    saturation = lightness < 0.5 ? d / (mx + mn) : d / (1.0 - std::fabs(2.0 * lightness - 1.0));
    double h = 0.0;
    // If two channels share the maximum the later test wins, with the same result: r = g = 1, b =
    // 0 yields 60 from either.
    if (r == mx)
        h = ((g - b) / d + (b > g ? 6.0 : 0.0)) * 60.0;
    if (g == mx)
        h = ((b - r) / d + 2.0) * 60.0;
    if (b == mx)
        h = ((r - g) / d + 4.0) * 60.0;
    if (h < 0.0)
        h += 360.0;
    hue = h;
}

} // namespace

// t is a fraction of a turn and is wrapped only once, so it has to lie in -1..2.
float hueFractionToLevel(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

float hueDegreesToLevel(float p, float q, float hue)
{
    hue = wrapHueDegrees(hue);
    float v;
    if (hue < 60.0f)
        v = p + (q - p) * hue / 60.0f;
    else if (hue < 180.0f)
        v = q;
    else if (hue < 240.0f)
        v = p + (q - p) * (240.0f - hue) / 60.0f;
    else
        v = p;
    return std::max(0.0f, std::min(1.0f, v));
}

void hslToRgb(float hue, float saturation, float lightness, float& red, float& green, float& blue)
{
    float l, p, q;
    if (!hslLevels(saturation, lightness, l, p, q)) {
        red = green = blue = l;
        return;
    }
    // With p = 0, q = 1 and hue 150 the channels read the curve at 270, 150 and 30 degrees, giving
    // 0, 1 and 0.5.
    red = hueDegreesToLevel(p, q, hue + 120.0f);
    green = hueDegreesToLevel(p, q, hue);
    blue = hueDegreesToLevel(p, q, hue - 120.0f);
}

void rgbToHsl(float red, float green, float blue, double& hue, double& saturation,
              double& lightness)
{
    rgbLevelsToHsl(red, green, blue, hue, saturation, lightness);
}

void rgbBytesToHsl(unsigned int red, unsigned int green, unsigned int blue, double& hue,
                   double& saturation, double& lightness)
{
    rgbLevelsToHsl((red & 0xff) / 255.0, (green & 0xff) / 255.0, (blue & 0xff) / 255.0, hue,
                   saturation, lightness);
}

void hslToRgbBytes(float hue, float saturation, float lightness, unsigned char& red,
                   unsigned char& green, unsigned char& blue)
{
    float l, p, q;
    if (!hslLevels(saturation, lightness, l, p, q)) {
        // Truncates instead of rounding: lightness 0.5 gives 127.
        red = green = blue = static_cast<unsigned char>(std::max(0, std::min(255, int(255.0f * l))));
        return;
    }
    red = hueToChannel(p, q, hue + 120.0f);
    green = hueToChannel(p, q, hue);
    blue = hueToChannel(p, q, hue - 120.0f);
}

void rgbToYCbCr(unsigned int red, unsigned int green, unsigned int blue, float& cr, float& y,
                float& cb)
{
    const double r = red & 0xff, g = green & 0xff, b = blue & 0xff;
    cr = toByte(0.4392156862745098 * r + 128 - 0.36778823529411764 * g - 0.07142745098039215 * b);
    y = toByte(0.25678823529411765 * r + 16 + 0.5041294117647058 * g + 0.09790588235294118 * b);
    cb = toByte(128 - 0.1482235294117647 * r - 0.2909921568627451 * g + 0.4392156862745098 * b);
}

void ycbcrToRgb(float cr, float cb, float y, unsigned char& red, unsigned char& green,
                unsigned char& blue)
{
    // Rounding makes the round trip inexact: 255, 0, 0 becomes cr 240, y 81, cb 90 and returns as
    // 254, 0, 0.
    const double c = (double(y) - 16.0) * 1.1644;
    red = toByte(c + 1.596 * (double(cr) - 128.0));
    green = toByte(c - 0.3918 * (double(cb) - 128.0) - 0.813 * (double(cr) - 128.0));
    blue = toByte(c + 2.0172 * (double(cb) - 128.0));
}
