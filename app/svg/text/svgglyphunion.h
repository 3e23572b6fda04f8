#pragma once

#include <QPainterPath>
#include <QPointF>
#include <utility>
#include <vector>

// Unions of glyph outlines on Clipper's integer polygons, a grid of 1/1024
// unit. Curves are flattened into as many lines as Qt's own path clipping
// takes for them (more for larger curves, 2 to 63), so an outline looks as
// a union by QPainterPath::united does; the result is closed polygons,
// holes turned against their outlines.
namespace SvgGlyphUnion {

// The region the path fills (by its fill rule) without the overlaps of its
// own contours.
QPainterPath Solid(const QPainterPath& path);

// A point on the grid (whole 1/1024 units, within 1e9): solids are moved
// by the difference of two such points exactly.
bool OnGrid(const QPointF& point);

// The union of solids (each made by Solid), each moved by its point.
// Outlines beyond the grid's range are appended as they are.
QPainterPath Unite(const std::vector<std::pair<QPainterPath, QPointF>>& solids);

} // namespace SvgGlyphUnion
