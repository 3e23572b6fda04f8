#include "svgtightpath.h"

#include <limits>

namespace {

// Appends path's elements through the drawing calls. A move after a lone
// move takes its place; false when a call left out an element (a repeated
// point).
bool appendElements(QPainterPath& out, const QPainterPath& path)
{
    const int count = path.elementCount();
    if (count == 0)
        return true;
    const int before = out.elementCount();
    const bool loneMove = before > 0 && out.elementAt(before - 1).isMoveTo();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out.moveTo(e.x, e.y);
        } else if (e.isLineTo()) {
            out.lineTo(e.x, e.y);
        } else if (e.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            out.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        } else {
            return false;
        }
    }
    return out.elementCount() == before - (loneMove ? 1 : 0) + count;
}

} // namespace

namespace SvgTightPath {

QPainterPath Join(const std::vector<QPainterPath>& paths)
{
    long long total = 0;
    for (const QPainterPath& path : paths)
        total += path.elementCount();
    // The first path added is shared, not copied: the room for all is made
    // once that has given the joined path its elements, then the others are
    // added in place (a join past a path's reach grows as addPath grows it).
    QPainterPath joined;
    bool first = true;
    for (const QPainterPath& path : paths) {
        if (path.isEmpty())
            continue;
        joined.addPath(path);
        if (first && total <= std::numeric_limits<int>::max())
            joined.reserve(int(total));
        first = false;
    }
    return joined;
}

QPainterPath Copy(const QPainterPath& path)
{
    if (path.isEmpty())
        return path;
    QPainterPath copy;
    copy.setFillRule(path.fillRule());
    copy.reserve(path.elementCount());
    // The reserved path starts with a move to (0, 0), which the path's
    // first move takes the place of.
    return appendElements(copy, path) ? copy : path;
}

void MapInPlace(QPainterPath& path, const QTransform& transform)
{
    if (transform.type() == QTransform::TxTranslate)
        path.translate(transform.dx(), transform.dy());
    else
        path = transform.map(path);
}

} // namespace SvgTightPath
