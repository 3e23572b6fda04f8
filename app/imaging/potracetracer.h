#pragma once

#include <opencv2/core.hpp>
#include <memory>
#include <string>
#include <vector>

struct potrace_bitmap_s;

// A potrace bitmap of width x height with every bit clear; null when it
// cannot be made (no memory, or a size that is no picture).
potrace_bitmap_s* createTraceBitmap(int width, int height);
void destroyTraceBitmap(potrace_bitmap_s* bitmap);

struct TraceBitmapRelease
{
    void operator()(potrace_bitmap_s* bitmap) const { destroyTraceBitmap(bitmap); }
};
// A trace bitmap that releases itself: one bit per pixel, as potrace keeps it.
using TraceBitmap = std::unique_ptr<potrace_bitmap_s, TraceBitmapRelease>;

// Sets bitmap line y from one byte per pixel: bit x set where flags[x] is 1,
// clear where it is 0 (bitmap width bytes, each 0 or 1).
void setTraceBitmapLine(potrace_bitmap_s* bitmap, int y, const unsigned char* flags);

// Bridge to the potrace library: traces a two-level picture, given as a
// trace bitmap or as one int per pixel (row-major, non-zero = foreground),
// into one filled SVG path element or into closed integer polylines.
// Coordinates are image pixels, origin top-left, y downward. Failures write a
// line to stderr and return an empty result. Stateless; any thread.
//
// The path data holds each outline as "M x y" and then relative segments
// ("c" for curves, "l" for the two lines of a corner, each letter written
// where the kind changes) up to the last one, which is absolute ("C" or
// "L") and so ends on the text of the start. Points lie on potrace's own
// output grid of a tenth of a pixel: each is rounded to it first, so no
// rounding adds up along an outline.
class PotraceTracer
{
public:
    static std::string traceToSvgPath(const potrace_bitmap_s* bitmap, const std::string& fillColor,
                                      int turdSize, int alphaMaxTenths);
    static std::vector<std::vector<cv::Point>> traceToPolylines(const potrace_bitmap_s* bitmap,
                                                                int turdSize, int alphaMaxTenths);

    static std::string traceToSvgPath(int width, int height, std::vector<int> bits,
                                      std::string fillColor, int turdSize, int alphaMaxTenths);
    static std::vector<std::vector<cv::Point>> traceToPolylines(int width, int height,
                                                                std::vector<int> bits,
                                                                int turdSize, int alphaMaxTenths);
};

// The cubic Bezier P0..P3 as integer points, starting with P0: sampled in
// 2..50 steps by its length over the tolerance, then up to three rounds of
// midpoints wherever neighbours lie further apart than the tolerance.
std::vector<cv::Point> flattenBezier(cv::Point p0, cv::Point p1, cv::Point p2, cv::Point p3,
                                     double tolerance);
