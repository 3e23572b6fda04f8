#pragma once

#include <cstdint>
#include <vector>

// A point in plotter units (400 per centimetre).
struct CNCPoint
{
    int32_t x = 0;   // across the media (mirrored after outline parsing)
    int32_t y = 0;   // along the media

    bool operator==(const CNCPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CNCPoint& other) const { return !(*this == other); }
};

inline CNCPoint operator+(const CNCPoint& a, const CNCPoint& b) { return {a.x + b.x, a.y + b.y}; }
inline CNCPoint operator-(const CNCPoint& a, const CNCPoint& b) { return {a.x - b.x, a.y - b.y}; }
// Each component truncated toward zero.
inline CNCPoint operator*(const CNCPoint& p, float s)
{
    return {static_cast<int32_t>(p.x * s), static_cast<int32_t>(p.y * s)};
}

// A point of a float polyline, in the units of the path text.
struct CNCPointF
{
    float x = 0.0f;
    float y = 0.0f;
};

inline CNCPointF operator+(const CNCPointF& a, const CNCPointF& b) { return {a.x + b.x, a.y + b.y}; }
inline CNCPointF operator-(const CNCPointF& a, const CNCPointF& b) { return {a.x - b.x, a.y - b.y}; }
inline CNCPointF operator*(const CNCPointF& p, float s) { return {p.x * s, p.y * s}; }
inline float cross(const CNCPointF& a, const CNCPointF& b) { return a.x * b.y - a.y * b.x; }

// One drawing step: 0 move, 1 line, 2 quadratic, 3 cubic. Curves store their
// start point first; the end point of any step is its last point.
struct CNCPathElement
{
    int32_t type = 0;
    std::vector<CNCPoint> points;
};

// One sub-path with its bounds, nesting and flattened samples.
struct CNCPath
{
    std::vector<CNCPathElement> elements;
    int32_t bounds[4] = {0, 0, 0, 0};   // x, y, width, height of samples
    int32_t index = 0;                  // text piece the sub-path came from
    int32_t depth = 0;                  // number of enclosing sub-paths
    CNCPath* parent = nullptr;          // only valid inside the ordering's working list
    std::vector<CNCPath> children;
    CNCPoint startPoint;
    CNCPoint endPoint;
    std::vector<CNCPoint> samples;
};
