/*
 * Derives, moves, shows and queries element records, working on the record passed in and keeping
 * no state of its own. A flatten merge is the recurring special case: its children carry the
 * outlines, so visibility, transforms and the machine-work check go down to them as well. The
 * frame is derived from the entries' paths once, and later moves and turns map it along with the
 * entries instead of deriving it again, so a turned element keeps turned corners.
 */
#include "makerecordutil.h"

#include "cuttypes.h"

#include <algorithm>

namespace {
constexpr qreal kThin = 1.0;      // a side under this is degenerate
constexpr qreal kLineHalf = 10.0; // half height of a line-like frame
}

QRectF elementFrameRect(const QRectF& bounds)
{
    QRectF rect = bounds;
    // A 100 x 0.4 line at y = 50 becomes 20.4 high, from y = 40 to 60.4. A dot under 1 unit on
    // both sides matches neither test and stays as it is.
    if (rect.height() < kThin && rect.width() > kThin)
        rect.adjust(0, -kLineHalf, 0, kLineHalf);
    else if (rect.width() < kThin && rect.height() > kThin)
        rect.adjust(-kLineHalf, 0, kLineHalf, 0);
    return rect;
}

void setElementFrameFromPaths(ELEMENT_INFO& element)
{
    QPainterPath outline;
    // addPath only collects the subpaths; overlapping shapes are not merged. Without entries the
    // bounds are null and all corners and the centre fall on (0, 0).
    for (const PATH_INFO& entry : element.pathList)
        outline.addPath(entry.path);
    element.path = outline;
    const QRectF frame = elementFrameRect(outline.boundingRect());
    element.topLeft = frame.topLeft();
    element.topRight = frame.topRight();
    element.bottomLeft = frame.bottomLeft();
    element.bottomRight = frame.bottomRight();
    element.center = frame.center();
}

bool isFlattenMerge(const PATH_INFO& entry)
{
    return entry.elementData.type == kElementTypeMerge && entry.elementData.mergeType == kMergeTypeFlatten;
}

void setElementVisible(ELEMENT_INFO& element, bool visible)
{
    element.isVisible = visible;
    for (PATH_INFO& entry : element.pathList) {
        if (isFlattenMerge(entry)) {
            for (PATH_INFO& child : entry.childList)
                child.isVisible = visible;
        } else {
            entry.isVisible = visible;
        }
    }
}

ADAPTER_SIZES_DATA sizeByName(const QList<ADAPTER_SIZES_DATA>& sizes, const QString& name)
{
    for (const ADAPTER_SIZES_DATA& size : sizes) {
        if (size.name == name)
            return size;
    }
    return ADAPTER_SIZES_DATA();
}

QList<PATH_INFO> drawnEntries(const PATH_INFO& entry)
{
    if (isFlattenMerge(entry))
        return entry.childList;
    return {entry};
}

void transformEntries(ELEMENT_INFO& element, const QTransform& t)
{
    for (PATH_INFO& entry : element.pathList) {
        // The merge's own path is mapped too, because setElementFrameFromPaths reads it and not
        // the children's.
        entry.path = t.map(entry.path);
        if (isFlattenMerge(entry)) {
            for (PATH_INFO& child : entry.childList) {
                child.path = t.map(child.path);
                // Qt multiplies left to right: the earlier transform acts first, then t. Swapping
                // the factors would apply the new move in the picture's own coordinates.
                child.transform = child.transform * t;
            }
        } else {
            entry.transform = entry.transform * t;
        }
    }
}

void transformElement(ELEMENT_INFO& element, const QTransform& t)
{
    // The centre and the angle are not changed here; a turn about the centre leaves that point in
    // place.
    transformEntries(element, t);
    element.path = t.map(element.path);
    element.topLeft = t.map(element.topLeft);
    element.topRight = t.map(element.topRight);
    element.bottomLeft = t.map(element.bottomLeft);
    element.bottomRight = t.map(element.bottomRight);
}

QTransform turnAbout(const QPointF& centre, double degrees)
{
    QTransform t;
    // Qt puts each call in front of the earlier ones, so a point meets them in reverse: centre to
    // origin, turn, back. With centre (10, 0) and 90 degrees, (20, 0) goes to (10, 0), (0, 10) and
    // then (10, 10).
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t;
}

bool hasMachineWork(const QMap<int, ELEMENT_INFO>& elements, bool t6)
{
    const auto works = [t6](const PATH_INFO& path) { return path.isVisible && cuttypes::machineMakes(t6, path.cutType); };
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        for (const PATH_INFO& path : element.pathList) {
            // A flatten merge is tested with its own flag and cut type first, and then through its
            // children.
            if (works(path))
                return true;
            if (isFlattenMerge(path) && std::any_of(path.childList.cbegin(), path.childList.cend(), works))
                return true;
        }
    }
    return false;
}
