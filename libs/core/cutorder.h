#pragma once

#include "cncpath.h"
#include <vector>

// Cut ordering: inner outlines before the outline around them, outermost
// outlines in bands of increasing y, the band height with the least travel.
namespace cnc {

struct Window
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct PickResult
{
    CNCPath path;
    Window window;
};

std::vector<CNCPath> sortPaths(std::vector<CNCPath> paths, bool outerOnly);

// Outermost paths with their inner paths in `children`.
std::vector<CNCPath> nestPaths(const std::vector<CNCPath>& paths);

std::vector<CNCPath> orderByBands(const std::vector<CNCPath>& paths, int32_t height);
PickResult pickNextPath(std::vector<CNCPath>& paths, Window window, int32_t refX,
                        int32_t right, int32_t bottom);

int travelLength(const std::vector<CNCPath>& paths, const CNCPoint& start);
Window unionBounds(const std::vector<CNCPath>& paths);
int findPathIndex(const std::vector<CNCPath>& paths, const CNCPath& path);

// Every path of the trees, inner before outer.
std::vector<CNCPath> flattenNested(const std::vector<CNCPath>& paths);

bool polygonContains(const std::vector<CNCPoint>& outer, const std::vector<CNCPoint>& inner);
bool polygonsIntersect(const std::vector<CNCPoint>& a, const std::vector<CNCPoint>& b);
bool segmentsIntersect(const CNCPoint& p1, const CNCPoint& p2, const CNCPoint& q1, const CNCPoint& q2,
                       double eps);
bool pointOnSegment(const CNCPoint& a, const CNCPoint& b, const CNCPoint& c, double eps);
bool pointInPolygon(const CNCPoint& p, const std::vector<CNCPoint>& polygon);
// (b - a) x (c - a), in 64 bits so large coordinates cannot overflow.
int64_t crossProduct(const CNCPoint& a, const CNCPoint& b, const CNCPoint& c);

}
