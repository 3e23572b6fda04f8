/*
 * Finds the box of a path made only of moves and lines in one pass over its elements, and shifts
 * such a box without going back to the path. Both give nothing rather than an edge that is not
 * finite.
 */
#include "svgpathextent.h"

#include <cmath>

namespace {

bool finite(const SvgPathExtent::Extent& e)
{
    return std::isfinite(e.left) && std::isfinite(e.top) && std::isfinite(e.right) && std::isfinite(e.bottom);
}

} // namespace

namespace SvgPathExtent {

std::optional<Extent> Of(const QPainterPath& path)
{
    const int count = path.elementCount();
    if (count < 2 || path.elementAt(count - 1).isMoveTo())
        return std::nullopt;
    // The first element's coordinates, then each later one's when beyond
    // them, as boundingRect takes them.
    const QPainterPath::Element first = path.elementAt(0);
    // Starting with both sides on the first point keeps left <= right, so a later point can pass
    // only one of them: x of 2, 7, 4 gives 2 to 7.
    Extent extent{first.x, first.y, first.x, first.y};
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type != QPainterPath::MoveToElement && e.type != QPainterPath::LineToElement)
            return std::nullopt;
        if (e.x > extent.right)
            extent.right = e.x;
        else if (e.x < extent.left)
            extent.left = e.x;
        if (e.y > extent.bottom)
            extent.bottom = e.y;
        else if (e.y < extent.top)
            extent.top = e.y;
    }
    // A NaN in the first point survives the comparisons above and is caught here.
    if (!finite(extent))
        return std::nullopt;
    return extent;
}

std::optional<Extent> Moved(const Extent& extent, double dx, double dy)
{
    // translate leaves the path alone for no offset at all.
    if (dx == 0.0 && dy == 0.0)
        return extent;
    const Extent moved{extent.left + dx, extent.top + dy, extent.right + dx, extent.bottom + dy};
    if (!finite(moved))
        return std::nullopt;
    return moved;
}

} // namespace SvgPathExtent
