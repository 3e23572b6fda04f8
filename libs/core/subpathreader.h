#pragma once

#include "cncpath.h"
#include "curvegeometry.h"
#include <string>
#include <vector>

// Outline path text into sub-path records, x as written (not mirrored).
namespace cnc {

// Records in text order; sub-paths of fewer than two elements are dropped.
std::vector<CNCPath> readSubPaths(const std::string& text);
std::vector<CNCPathElement> parsePathElements(const std::string& text);
// Fills samples and bounds of the record, counting the points against
// `budget` when one is given.
void flattenSubPath(CNCPath& record, PointBudget* budget = nullptr);

}
