// Path offset: outline text to float polylines, offset per group, refit.
#include "cnctool.h"

#include "pathoffset.h"
#include "pathtext.h"

CNCTool::CurveGroups CNCTool::pathOffset(std::vector<std::string> paths, float distance, bool roundJoins,
                                         bool mergeAll)
{
    std::vector<std::vector<cnc::PolylineF>> groups(mergeAll ? 1 : paths.size());
    cnc::PointBudget budget;
    for (size_t t = 0; t < paths.size(); ++t) {
        std::vector<cnc::PolylineF>& group = groups[mergeAll ? 0 : t];
        for (const std::string& piece : cnc::splitString(paths[t], 'M')) {
            if (!piece.empty())
                group.push_back(cnc::pathTextToPolyline("M" + piece, false, &budget));
        }
    }
    CurveGroups result;
    result.reserve(groups.size());
    for (const std::vector<cnc::PolylineF>& group : groups)
        result.push_back(cnc::offsetPolylines(group, distance, roundJoins));
    return result;
}
