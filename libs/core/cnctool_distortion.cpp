// Path distortion: outline text to evenly stepped polylines, one common box, bend, refit.
#include "cnctool.h"

#include "pathdistortion.h"
#include "pathtext.h"
#include <algorithm>
#include <limits>

CNCTool::CurveGroups CNCTool::distortionPath(std::vector<std::string> paths, float value, int mode)
{
    if (mode < 0 || mode > 19)
        mode = 0;
    CurveGroups result(paths.size());
    if (std::all_of(paths.begin(), paths.end(), [](const std::string& text) { return text.empty(); }))
        return result;

    const float largest = std::numeric_limits<float>::max();
    cnc::BoxF box{largest, largest, -largest, -largest};
    std::vector<std::vector<cnc::PolylineF>> texts(paths.size());
    cnc::PointBudget budget;
    for (size_t t = 0; t < paths.size(); ++t) {
        if (paths[t].empty())
            continue;
        for (const std::string& piece : cnc::splitString(paths[t], 'M')) {
            if (piece.empty())
                continue;
            cnc::PolylineF polyline = cnc::pathTextToPolyline("M" + piece, true, &budget);
            if (polyline.empty())
                continue;
            for (const CNCPointF& p : polyline) {
                box.minX = std::min(box.minX, p.x);
                box.minY = std::min(box.minY, p.y);
                box.maxX = std::max(box.maxX, p.x);
                box.maxY = std::max(box.maxY, p.y);
            }
            texts[t].push_back(std::move(polyline));
        }
    }

    std::vector<FitCurves::Point> points;
    for (size_t t = 0; t < texts.size(); ++t) {
        if (texts[t].empty())
            continue;
        for (const cnc::PolylineF& moved : cnc::distortPolylines(texts[t], value, mode, box)) {
            points.clear();
            for (const CNCPointF& p : moved)
                points.push_back({double(p.x), double(p.y)});
            result[t].push_back(FitCurves::fitPolyline(points, 1.0, 3, 1.0, 0.5));
        }
    }
    return result;
}
