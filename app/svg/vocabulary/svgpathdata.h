#pragma once

// Path data: reading "d" text into segments, and the path command string.

#include "svgpathseglist.h"
#include "svgpoint.h"
#include <QPainterPath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Order of the numbers of the cubic command C/c.
enum class CubicPointOrder {
    ControlPointsFirst,   // SVG: c1x c1y c2x c2y x y
    EndPointFirst,        // project path data: x y c1x c1y c2x c2y
};

// One piece of an arc: start, two control points, end.
struct CubicBezierPoints
{
    CSVGPoint p0;
    CSVGPoint p1;
    CSVGPoint p2;
    CSVGPoint p3;
};

// Reads path data into segments with absolute coordinates. Never fails:
// other characters separate numbers, unknown commands drop their numbers and
// missing numbers read as 0.
PathSegList ParsePathData(const std::wstring& text,
                          CubicPointOrder order = CubicPointOrder::ControlPointsFirst);
// The same of size ASCII bytes, one a character; text[size] must be a 0.
PathSegList ParsePathDataAscii(const char* text, size_t size,
                               CubicPointOrder order = CubicPointOrder::ControlPointsFirst);

// Where ParsePathDataInPieces hands the segments: room first (when set)
// with how many painter path elements they make at most, then piece with
// each run of a few thousand segments in order, the list made anew for the
// next. Neither may read path data itself.
struct PathPieces
{
    std::function<void(size_t elements)> room;
    std::function<void(const PathSegList& segments)> piece;
};
// The segments ParsePathData gives, in pieces: an outline is built of a
// long text without holding all of its segments at once.
void ParsePathDataInPieces(const std::wstring& text, const PathPieces& pieces,
                           CubicPointOrder order = CubicPointOrder::ControlPointsFirst);
// The same of size ASCII bytes, one a character; text[size] must be a 0.
void ParsePathDataInPiecesAscii(const char* text, size_t size, const PathPieces& pieces,
                                CubicPointOrder order = CubicPointOrder::ControlPointsFirst);

// The segments ParsePathData gives for the "d" text that
// CSVGUtil::PainterPathToPathData writes of path (two decimals), made from
// the numbers without writing and reading the text. False, with out left
// empty, when a coordinate is not finite or too large for that shortcut.
bool PainterPathToSegments(const QPainterPath& path, PathSegList& out);

// The outline as "M%1,%2;", "L%1,%2;" and "C%1,%2 %3,%4 %5,%6;" items, every
// subpath ended by "Z;", numbers with six significant digits, as UTF-8.
std::string PathToCommandString(QPainterPath path);
