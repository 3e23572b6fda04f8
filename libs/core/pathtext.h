#pragma once

#include "cncpath.h"
#include "curvegeometry.h"
#include <string>
#include <vector>

// Outline path text ("M x,y;L x,y;Q c e;C c1 c2 e;") and its integer parser.
namespace cnc {

// Largest coordinate magnitude the readers accept, in the units of the text.
// Keeps every integer step (mirroring, cross products, travel sums) and the
// curve sample counts inside sane bounds.
constexpr double kMaxCoordinate = 1.0e6;

// Pieces between the delimiters, as a stream read line by line with the
// delimiter as line end: no empty last piece, empty text gives none.
std::vector<std::string> splitString(const std::string& text, char delim);

// Reads the number at the start of a token like the standard string-to-float
// conversion in the C locale (leading blanks skipped, trailing text ignored).
// Throws std::invalid_argument when no number starts the token or it is not
// finite, std::out_of_range outside the float range or beyond kMaxCoordinate.
float readNumber(const std::string& token);

// Reads "x,y..." into two numbers; fewer than two values throws
// std::invalid_argument.
void readPair(const std::string& operands, float& x, float& y);

// Splits "x,y x,y ..." at blanks into count pairs; fewer groups throws
// std::invalid_argument.
std::vector<std::pair<float, float>> readPairs(const std::string& operands, size_t count);

// Float to int32 truncated toward zero; out-of-range or non-finite values
// throw std::out_of_range.
int32_t truncToInt(double value);

// One outline (starting with "M") into elements; x becomes
// mediaWidth - trunc(x), y trunc(y).
CNCPath parsePathText(const std::string& text, int mediaWidth);

struct PathMeasure
{
    std::vector<CNCPoint> samples;
    int32_t bounds[4] = {0, 0, 0, 0};
};

// Flattened points of every element and their bounding box (maxima start at 0).
// The points are counted against `budget` when one is given.
PathMeasure measurePath(const CNCPath& path, PointBudget* budget = nullptr);

// Bounds of a point list as measurePath computes them.
void boundsOf(const std::vector<CNCPoint>& points, int32_t bounds[4]);

}
