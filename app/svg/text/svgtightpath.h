#pragma once

#include <QPainterPath>
#include <QTransform>
#include <vector>

// Painter paths made with room for their elements only. A path grows by
// doubling as it is drawn, and every moved copy of it (each glyph of a
// layout is kept moved several times, and so is a text's outline) takes the
// room of the path it was copied from.
namespace SvgTightPath {

// What QPainterPath::addPath of each path in turn onto an empty path gives,
// in room for the elements of all.
QPainterPath Join(const std::vector<QPainterPath>& paths);

// The same elements and fill rule as path, drawn again element by element
// (for paths made once and copied often). Whether the next line would start
// with a move is not kept, as no copy of a path keeps it.
QPainterPath Copy(const QPainterPath& path);

// path = transform.map(path), a translation made on the elements in place
// (no copy of them when the path is not shared).
void MapInPlace(QPainterPath& path, const QTransform& transform);

} // namespace SvgTightPath
