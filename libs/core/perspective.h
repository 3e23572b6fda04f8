#pragma once

#include "cncpath.h"
#include <array>
#include <vector>

// Plane projective mapping that carries four points onto four others.
namespace cnc {

using PerspectiveMatrix = std::array<double, 9>;   // row-major, h22 = 1

// Throws std::runtime_error unless both lists hold exactly four points, or
// when the points give no unique mapping (three on one line).
PerspectiveMatrix perspectiveMatrix(const std::vector<CNCPoint>& source, const std::vector<CNCPoint>& target);

// Throws std::out_of_range when the point maps beyond twice kMaxCoordinate.
CNCPoint applyPerspective(const PerspectiveMatrix& h, const CNCPoint& p);

}
