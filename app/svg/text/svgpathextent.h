#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>

// The least and greatest coordinates of a path of lines, as
// QPainterPath::boundingRect finds them. A translation rounds every
// coordinate alike and rounding keeps their order, so the extent of a
// moved path is its extent moved, and its box follows to the bit.
namespace SvgPathExtent {

struct Extent
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// The extent of a path of moves and lines with finite extremes; none for
// an empty path, one with curves, or one ending in a lone move.
std::optional<Extent> Of(const QPainterPath& path);

// The extent of path.translate(dx, dy); none when an edge leaves the
// finite numbers.
std::optional<Extent> Moved(const Extent& extent, double dx, double dy);

// What boundingRect gives for the path of that extent.
inline QRectF Box(const Extent& extent)
{
    return QRectF(extent.left, extent.top, extent.right - extent.left, extent.bottom - extent.top);
}

} // namespace SvgPathExtent
