/*
 * Holds elements inside a fixed square canvas, straightens dragged lines and answers questions
 * about outlines, the element tree and the selection. Clamping takes an element's rotated box,
 * tests it with CanvasContains and applies the offset from CanvasClampShift through
 * UpdateRectAttributes; PlaceElementInCanvas computes its own shift and also advances the insert
 * position. The tree predicates walk up the parents or down the subtree without changing anything,
 * and they answer false or nullptr for a null element.
 */
#include "svgdocument.h"

// Snapping a dragged vertex, keeping elements inside the canvas square,
// scrolling an element into view, the closedness test of outlines, tree
// predicates for the toolbar state and the records of the selection.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include <QPolygonF>
#include <algorithm>
#include <cmath>

using svgedit::asShape;

namespace {

constexpr qreal kCanvasSide = 14175.0;
// Slopes between these two snap to a diagonal (about 40 to 50 degrees).
constexpr float kDiagonalLow = 0.84f;
constexpr float kDiagonalHigh = 1.2f;

const QRectF& canvasSquare()
{
    static const QRectF square(0, 0, kCanvasSide, kCanvasSide);
    return square;
}

// A flat box (a straight line) gets a thickness of 1, so that containment
// can be tested at all.
QRectF thickened(QRectF r)
{
    // A box with both sides zero is left alone, and QRectF::contains answers false for it even
    // inside the canvas.
    if (r.height() == 0 && r.width() != 0)
        r.setHeight(1);
    else if (r.width() == 0 && r.height() != 0)
        r.setWidth(1);
    return r;
}

QTransform translation(qreal dx, qreal dy)
{
    return QTransform::fromTranslate(dx, dy);
}

// Whether element or something below it matches.
template <typename Match>
bool anyInSubtree(CSVGElement* element, Match match)
{
    if (!element)
        return false;
    std::vector<CSVGElement*> all;
    element->CollectSubtree(all, true);
    return std::any_of(all.begin(), all.end(), [&match](CSVGElement* e) { return e && match(e); });
}

} // namespace

// Returns the end point moved so that the line from the fixed point runs horizontally, vertically
// or along a diagonal.
CSVGPoint CSVGDocument::SnapLineEnd(CSVGPoint from, CSVGPoint to)
{
    CSVGPoint result = to;
    float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Avoids a division by zero. A vertical line gets a huge slope and lands in the vertical case;
    // two equal points give slope 0 and stay as they are.
    if (std::fabs(dx) < 1e-9f)
        dx = 1e-9f;
    const float k = dy / dx;
    if (k >= 0) {
        // From (0, 0), the point (10, 5) has slope 0.5 and snaps to (10, 0), (10, 9) with 0.9 goes
        // to (10, 10), and (10, 30) with 3 goes to (0, 30).
        if (k < kDiagonalLow)
            result.y = from.y;
        else if (k <= kDiagonalHigh)
            result.y = from.y + (to.x - from.x);
        else
            result.x = from.x;
    } else {
        // The mirrored cases: (10, -9) has slope -0.9 and becomes (10, -10). The diagonal keeps x
        // and recomputes y from the signed x distance, so it also works leftwards.
        if (k < -kDiagonalHigh)
            result.x = from.x;
        else if (k <= -kDiagonalLow)
            result.y = from.y - (to.x - from.x);
        else
            result.y = from.y;
    }
    return result;
}

// A box that touches the canvas edge counts as inside.
bool CSVGDocument::CanvasContains(QRectF box)
{
    return canvasSquare().contains(thickened(box));
}

QPointF CSVGDocument::CanvasClampShift(const QRectF& r)
{
    const QRectF& l = canvasSquare();
    // The corner cases must come first, since the single-edge tests below return a shift on one
    // axis. A box at (-10, -5) gets (10, 5). When a box overhangs opposite edges, left wins over
    // right and top over bottom.
    if (l.left() > r.left() && l.top() > r.top())
        return QPointF(l.left() - r.left(), l.top() - r.top());
    if (r.right() > l.right() && l.top() > r.top())
        return QPointF(l.right() - r.right(), l.top() - r.top());
    if (l.left() > r.left() && r.bottom() > l.bottom())
        return QPointF(l.left() - r.left(), l.bottom() - r.bottom());
    if (r.right() > l.right() && r.bottom() > l.bottom())
        return QPointF(l.right() - r.right(), l.bottom() - r.bottom());
    if (l.left() > r.left())
        return QPointF(l.left() - r.left(), 0);
    if (r.right() > l.right())
        return QPointF(l.right() - r.right(), 0);
    if (l.top() > r.top())
        return QPointF(0, l.top() - r.top());
    if (r.bottom() > l.bottom())
        return QPointF(0, l.bottom() - r.bottom());
    return QPointF();
}

void CSVGDocument::ClampSelectionToCanvas(QVector<CSVGElement*> elements)
{
    for (CSVGElement* element : elements) {
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            continue;
        const QRectF r = shape->GetRotatedBoundRect();
        if (CanvasContains(r))
            continue;
        const QPointF t = CanvasClampShift(r);
        // A point-sized box inside the canvas fails CanvasContains but needs no shift, so the
        // offset is tested again. The false means that the earlier state is not captured here; a
        // caller that wants undo must have seen to that.
        if (!t.isNull())
            UpdateRectAttributes(translation(t.x(), t.y()), element, false);
        m_fRotateAngle = 0;
    }
}

void CSVGDocument::PlaceElementInCanvas(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return;
    const QRectF r = thickened(shape->GetRotatedBoundRect());
    if (canvasSquare().contains(r))
        return;
    qreal dx = 0;
    qreal dy = 0;
    // Shifts of opposite edges add up: a box overhanging left and right by the same amount gets dx
    // = 0. A box with left at -30 and bottom at 14190 gets (30, -15).
    if (r.left() < 0)
        dx += 0 - r.left();
    if (r.top() < 0)
        dy += 0 - r.top();
    if (r.right() > kCanvasSide)
        dx += kCanvasSide - r.right();
    if (r.bottom() > kCanvasSide)
        dy += kCanvasSide - r.bottom();
    if (dx == 0 && dy == 0)
        return;
    // Advances just when an element really had to be moved.
    m_ptInsertPos += QPoint(20, 20);
    UpdateRectAttributes(translation(dx, dy), element, false);
}

void CSVGDocument::ScrollIntoView(CSVGElement* element)
{
    int hMove = 0;
    int vMove = 0;
    BringIntoView(element, hMove, vMove);
    if (hMove != 0 || vMove != 0)
        emit sig_canvasMove(hMove, vMove);
}

// True when every subpath is closed, so a single open one makes the whole outline open.
bool CSVGDocument::CheckElementPolygons(const QPainterPath& path)
{
    // Each subpath with more than its start point must end where it starts.
    // Flattened, a subpath starts at its move point and ends at the end
    // point of its last line or curve: those two are compared, without
    // flattening the curves in between.
    const int count = path.elementCount();
    QPointF start, last;
    int points = 0;
    // An empty path and a lone start point count as closed.
    const auto closed = [&] { return points < 2 || start == last; };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo()) {
            // A move point ends the subpath before it, so that one is judged first. The last
            // subpath has no move point after it and is judged by the final return.
            if (!closed())
                return false;
            start = last = QPointF(el.x, el.y);
            points = 1;
        } else if (el.isLineTo()) {
            last = QPointF(el.x, el.y);
            ++points;
        } else if (el.isCurveTo() && i + 2 < count) {
            // A curve occupies three elements: two control points and then its end point. The jump
            // by 2, with the loop's own step, passes over the remaining two.
            const QPainterPath::Element to = path.elementAt(i + 2);
            last = QPointF(to.x, to.y);
            ++points;
            i += 2;
        }
    }
    return closed();
}

// Starts at the element itself, so a merge of type 7 is in its own flatten group. The walk stops
// at the first ancestor that is not a shape.
bool CSVGDocument::IsInFlattenGroup(CSVGElement* element)
{
    for (CSVGElement* e = element; e && e->IsShape(); e = e->GetParent()) {
        if (e->GetType() == SVG_ELEM_MERGE && e->GetMergeType() == 7)
            return true;
    }
    return false;
}

bool CSVGDocument::IsInMergeResult(CSVGElement* element)
{
    if (!element)
        return false;
    // Starts at the parent, so a merge does not count as being inside its own result.
    for (CSVGElement* e = element->GetParent(); e && e->IsShape(); e = e->GetParent()) {
        const int mergeType = e->GetMergeType();
        if (e->GetType() == SVG_ELEM_MERGE && ((mergeType >= 1 && mergeType <= 5) || mergeType == 8))
            return true;
    }
    return false;
}

// Looks downward for the merge type that IsInFlattenGroup looks for upward.
bool CSVGDocument::HasCutTypeInTree(CSVGElement* element)
{
    return anyInSubtree(element, [](const CSVGElement* e) {
        return e->GetType() == SVG_ELEM_MERGE && e->GetMergeType() == 7;
    });
}

bool CSVGDocument::ContainsElementType64(CSVGElement* element)
{
    return anyInSubtree(element, [](const CSVGElement* e) { return e->GetType() == SVG_ELEM_IMAGE; });
}

CSVGElement* CSVGDocument::FindAttachGroup(CSVGElement* element)
{
    CSVGElement* outer = nullptr;
    // Walks on to the end instead of stopping at the first match, so the outermost group wins. The
    // result can be the element itself, which callers have to allow for.
    for (CSVGElement* e = element; e; e = e->GetParent()) {
        if (e->GetMergeType() == 6)
            outer = e;
    }
    return outer;
}

bool CSVGDocument::SelectionHasSvgFont() const
{
    for (CSVGElement* selected : m_listSelected) {
        if (!selected)
            continue;
        // Goes through the leaves, so a text inside a selected group counts too.
        for (CSVGElement* leaf : selected->GetShapeLeaves()) {
            if (leaf && leaf->GetType() == SVG_ELEM_TEXT) {
                if (auto* text = dynamic_cast<CSVGElementText*>(leaf); text && text->UsesSvgFont())
                    return true;
            }
        }
    }
    return false;
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::GetSelectElementData()
{
    QList<STRUCT_ELEMENT_DATA> records;
    for (CSVGElement* selected : qAsConst(m_listSelected)) {
        // Entries that are not shapes are left out, so an index into the records need not match
        // one into the selection.
        if (CSVGElementShape* shape = asShape(selected))
            records.append(shape->getElementInfo());
    }
    return records;
}
