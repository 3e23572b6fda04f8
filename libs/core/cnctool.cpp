// Plotter text and the mark-scan command.
#include "cnctool.h"

#include "bladepath.h"
#include "cutorder.h"
#include "pathtext.h"
#include "perspective.h"
#include <algorithm>

namespace {

constexpr int kDragBlade = 3;
constexpr const char* kBladeLeadIn = "PU-400,4800;PD-400,4680;";

int mediaWidthOf(int device)
{
    switch (device) {
    case 0: return 4620;
    case 1: return 12200;
    case 2: return 8640;
    case 3: return 12200;
    default: return 0;
    }
}

void appendPair(std::string& text, const char* command, const CNCPoint& p, bool yFirst)
{
    text += command;
    text += std::to_string(yFirst ? p.y : p.x);
    text += ',';
    text += std::to_string(yFirst ? p.x : p.y);
    text += ';';
}

}

std::string CNCTool::getPLTString(std::string& pathText, CNCDeviceType device, CNCToolType tool, int bladeOffset,
                                  int passes, bool outerOnly, float cornerScale, float endScale,
                                  std::vector<CNCPoint> sourcePoints, std::vector<CNCPoint> targetPoints,
                                  bool optimiseOrder)
{
    const int deviceType = static_cast<int>(device);
    const bool dragBlade = static_cast<int>(tool) == kDragBlade;
    const int mediaWidth = mediaWidthOf(deviceType);

    const bool correct = deviceType == 2 && sourcePoints.size() >= 4 && targetPoints.size() >= 4;
    cnc::PerspectiveMatrix matrix{};
    if (correct)
        matrix = cnc::perspectiveMatrix(sourcePoints, targetPoints);

    std::vector<CNCPath> paths;
    const std::vector<std::string> pieces = cnc::splitString(pathText, 'M');
    paths.reserve(pieces.size());
    cnc::PointBudget budget;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty())
            continue;
        CNCPath path = cnc::parsePathText("M" + pieces[i], mediaWidth);
        if (path.elements.size() < 2)
            continue;
        path.startPoint = path.elements.front().points.front();
        path.endPoint = path.elements.back().points.back();
        path.index = static_cast<int32_t>(i);
        if (correct) {
            for (CNCPathElement& element : path.elements) {
                for (CNCPoint& p : element.points)
                    p = cnc::applyPerspective(matrix, p);
            }
        }
        cnc::PathMeasure measure = cnc::measurePath(path, &budget);
        path.samples = std::move(measure.samples);
        std::copy(measure.bounds, measure.bounds + 4, path.bounds);
        paths.push_back(std::move(path));
    }
    if (optimiseOrder)
        paths = cnc::sortPaths(std::move(paths), outerOnly);

    const std::vector<std::vector<CNCPoint>> polylines = dragBlade
        ? cnc::buildToolPaths(deviceType, std::move(paths), true, bladeOffset, cornerScale, endScale, mediaWidth,
                              passes)
        : cnc::buildToolPaths(deviceType, std::move(paths), false, bladeOffset, 0.0f, 0.0f, mediaWidth, passes);

    const bool framed = deviceType == 1;
    std::string text;
    size_t points = 0;
    for (const std::vector<CNCPoint>& polyline : polylines)
        points += polyline.size() + 1;
    text.reserve(points * 16 + 64);   // "PD" and two numbers of up to six characters
    if (framed) {
        text += "IN;";
        if (dragBlade)
            text += kBladeLeadIn;
    }
    for (const std::vector<CNCPoint>& polyline : polylines) {
        if (polyline.empty())
            continue;
        appendPair(text, "PU", polyline.front(), framed);
        for (size_t k = 1; k < polyline.size(); ++k) {
            if (polyline[k] != polyline[k - 1])
                appendPair(text, "PD", polyline[k], framed);
        }
        if (!framed)
            appendPair(text, "PU", polyline.back(), framed);
    }
    if (framed)
        text += "!PG;";
    return text;
}

std::string CNCTool::getScanPLTString(int a, int b, int c, int d)
{
    return "ORG" + std::to_string(b) + "," + std::to_string(a) + ";TB25;" + std::to_string(d) + ","
        + std::to_string(c) + ";CT1;";
}
