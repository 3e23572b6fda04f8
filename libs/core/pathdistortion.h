#pragma once

#include "polylinereader.h"
#include <vector>

// Bends polylines against one common bounding box (y grows downward).
namespace cnc {

struct BoxF
{
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

std::vector<PolylineF> distortPolylines(const std::vector<PolylineF>& polylines, float value, int mode,
                                        const BoxF& box);

std::vector<PolylineF> distortFan(const std::vector<PolylineF>& polylines, double a, const BoxF& box);
std::vector<PolylineF> distortArchWeighted(const std::vector<PolylineF>& polylines, double a, const BoxF& box);
std::vector<PolylineF> distortArch(const std::vector<PolylineF>& polylines, double a, const BoxF& box);
std::vector<PolylineF> distortTop(const std::vector<PolylineF>& polylines, double a, const BoxF& box);
std::vector<PolylineF> distortBottom(const std::vector<PolylineF>& polylines, double a, const BoxF& box);

}
