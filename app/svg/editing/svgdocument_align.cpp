/*
 * Lines up, spreads out and resizes the selected elements by changing their geometry in canvas
 * units. The public commands are thin guards that check the selection holds two or three elements,
 * then hand over to a worker: AlignEdges, AlignCentres, DistributeCentres, EqualGaps or EqualSize.
 * A worker edits between BeginTransformCommand and EndTransformCommand, with its loop of edits
 * inside an EditBatch scope that closes before the step ends. Shifts go through MoveForAlign and
 * resizing through BakeTransform; both end in FollowEditedShape. DistributeCentres and EqualGaps
 * also leave m_listSelected in a new order.
 */
#include "svgdocument.h"

// Aligning, distributing and equal-sizing the selected elements relative
// to each other, each one undo step.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "logcategories.h"
#include <QDebug>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

using svgedit::asShape;

namespace {

// Local to this file, so AlignEdges takes it as an int and casts it back.
enum class Edge { Left, Top, Right, Bottom };

// The box includes the shape's rotation; an element that is no shape yields a null rectangle.
QRectF turnedRect(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    return shape ? shape->GetRotatedBoundRect() : QRectF();
}

// What is drawn of a shape, in canvas units: the extent of its shown
// outlines (a turned shape's frame stands out past them); the turned frame
// when nothing is drawn.
QRectF drawnRect(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return QRectF();
    QRectF drawn;
    for (CSVGElement* leafElement : element->GetShapeLeavesNoMerges()) {
        CSVGElementShape* leaf = asShape(leafElement);
        if (!leaf)
            continue;
        // Hidden leaves are left out, so the result can be smaller than the frame of the whole
        // element.
        if (svgedit::isHidden(leaf))
            continue;
        const QRectF r = leaf->GetPainterPath().boundingRect();
        // Null means both width and height are zero, as for an empty path; a flat horizontal line
        // has a width and still counts.
        if (r.isNull())
            continue;
        drawn = drawn.isNull() ? r : drawn.united(r);
    }
    return drawn.isNull() ? shape->GetRotatedBoundRect() : drawn;
}

// Canvas y grows downwards, so Top is the smaller y and Bottom the larger.
double edgeOf(const QRectF& r, Edge edge)
{
    switch (edge) {
    case Edge::Left:
        return r.left();
    case Edge::Top:
        return r.top();
    case Edge::Right:
        return r.right();
    case Edge::Bottom:
        return r.bottom();
    }
    return 0.0;
}

// Whether a lies strictly beyond b in the direction the edge names.
bool beyond(double a, double b, Edge edge)
{
    // Strict on purpose: on a tie the value found first stays. For Left, 10 is beyond 25; for
    // Right, 25 is beyond 10.
    return edge == Edge::Left || edge == Edge::Top ? a < b : a > b;
}

bool horizontal(Edge edge)
{
    return edge == Edge::Left || edge == Edge::Right;
}

// Sorts the list by a key of each shape; other elements sort last.
void sortByKey(QList<CSVGElement*>& list, double (*key)(CSVGElement*))
{
    // The key is a plain function pointer, so callers can pass only lambdas without captures and
    // must choose the axis outside them.
    const auto keyOf = [key](CSVGElement* e) {
        return asShape(e) ? key(e) : std::numeric_limits<double>::max();
    };
    // Stable, so elements with equal keys keep their earlier relative order.
    std::stable_sort(list.begin(), list.end(), [&keyOf](CSVGElement* a, CSVGElement* b) { return keyOf(a) < keyOf(b); });
}

} // namespace

void CSVGDocument::FollowEditedShape(CSVGElement* element)
{
    // A nested element changes the extent of the groups around it, so their bounds are renewed
    // too; directly under the root there is no such group.
    if (element->GetParent() && element->GetParent() != m_pSvgRoot)
        UpdateBoundsUpward(element->GetParent());
    m_adornmentCache.findOrCreateColored(element, Qt::green);
}

// Shifts one shape by a canvas distance and does nothing for other elements. Call it between
// BeginTransformCommand and EndTransformCommand, as the workers here do.
void CSVGDocument::MoveForAlign(CSVGElement* element, qreal dx, qreal dy)
{
    if (!asShape(element))
        return;
    UpdateRectAttributes(QTransform::fromTranslate(dx, dy), element, m_bCaptureBeforeState);
    FollowEditedShape(element);
}

void CSVGDocument::FinishAlign()
{
    // The selection is drawn as one frame with one size label: the frames
    // its top-level members got while they moved go again.
    for (CSVGElement* element : m_listSelected) {
        // Only direct children of the root lose their frame here; nested elements keep theirs.
        if (element && element->GetParent() == m_pSvgRoot)
            m_adornmentCache.remove(element);
    }
    // The members have moved by now, so the bound of the selection group is renewed before its
    // frame is requested.
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    EndTransformCommand();
    m_bForegroundDirty = true;
    InvalidateElementLayer();
}

// --- edges ---------------------------------------------------------------------------------

void CSVGDocument::AlignEdges(int edgeCode)
{
    // The selection must not be empty, since first() is called on it; the four callers require two
    // elements.
    const Edge edge = static_cast<Edge>(edgeCode);
    CSVGElement* reference = m_listSelected.first();
    double best = edgeOf(drawnRect(reference), edge);
    for (int i = 1; i < m_listSelected.size(); ++i) {
        CSVGElement* element = m_listSelected[i];
        if (!asShape(element))
            continue;
        // Measured on what is drawn, so a turned shape aligns by its visible outline and not by
        // its wider frame.
        const double e = edgeOf(drawnRect(element), edge);
        if (beyond(e, best, edge)) {
            reference = element;
            best = e;
        }
    }
    BeginTransformCommand();
    const float target = float(best);
    // Iterates over a copy, so the loop does not depend on m_listSelected staying unchanged during
    // the edits.
    const QList<CSVGElement*> selected = m_listSelected;
    {
        const EditBatch batch(this);
        for (CSVGElement* element : selected) {
            if (!asShape(element))
                continue;
            // Measured again just before the move, so earlier moves in this loop are taken into
            // account. Left edges at 10 and 25 give the target 10 and the shifts 0 and -15.
            const float d = float(double(target) - edgeOf(drawnRect(element), edge));
            if (horizontal(edge))
                MoveForAlign(element, d, 0);
            else
                MoveForAlign(element, 0, d);
        }
    }
    FinishAlign();
}

void CSVGDocument::LeftAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align left";
    AlignEdges(int(Edge::Left));
}

void CSVGDocument::TopAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align top";
    AlignEdges(int(Edge::Top));
}

void CSVGDocument::RightAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align right";
    AlignEdges(int(Edge::Right));
}

void CSVGDocument::BottomAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align bottom";
    AlignEdges(int(Edge::Bottom));
}

// --- centres -------------------------------------------------------------------------------

void CSVGDocument::AlignCentres(bool moveX, bool moveY)
{
    // Collects the turned boxes; the target is the middle of their common extent, not the mean of
    // the centres. Boxes spanning 0 to 20 and 60 to 100 give 50, while their centres 10 and 80
    // average 45.
    QPainterPath extent;
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            continue;
        const QTransform turn = svgedit::rotationAbout(shape->GetRotateCenter(), shape->GetRotateAngle());
        extent.addRect(turn.mapRect(shape->GetBoundRect()));
    }
    BeginTransformCommand();
    const QPointF centre = extent.boundingRect().center();
    const float x = float(centre.x());
    const float y = float(centre.y());
    const QList<CSVGElement*> selected = m_listSelected;
    {
        const EditBatch batch(this);
        for (CSVGElement* element : selected) {
            CSVGElementShape* shape = asShape(element);
            if (!shape)
                continue;
            const QPointF c = shape->GetRotateCenter();
            // An axis that is not asked for gets a zero shift, so the element keeps its position
            // there.
            const float dx = moveX ? float(x - c.x()) : 0.0f;
            const float dy = moveY ? float(y - c.y()) : 0.0f;
            MoveForAlign(element, dx, dy);
        }
    }
    FinishAlign();
}

// Puts the centres on one vertical line, so only x changes.
void CSVGDocument::VerLineAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align horizontal centre";
    AlignCentres(true, false);
}

// Puts the centres on one horizontal line, so only y changes.
void CSVGDocument::HorLineAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align vertical centre";
    AlignCentres(false, true);
}

void CSVGDocument::CenterAlign()
{
    if (m_listSelected.size() < 2)
        return;
    qCDebug(lcSvg) << "element:" << "align centre";
    AlignCentres(true, true);
}

// --- distribution of centres -----------------------------------------------------------------

void CSVGDocument::DistributeCentres(bool inX)
{
    BeginTransformCommand();
    // The list keeps the order of the second sort afterwards.
    if (inX)
        sortByKey(m_listSelected, [](CSVGElement* e) { return turnedRect(e).left(); });
    else
        sortByKey(m_listSelected, [](CSVGElement* e) { return turnedRect(e).top(); });
    // Taken before the next sort reorders the list: the element reaching furthest left or up,
    // which stays in place.
    CSVGElement* first = m_listSelected.first();
    if (inX)
        sortByKey(m_listSelected, [](CSVGElement* e) { return turnedRect(e).right(); });
    else
        sortByKey(m_listSelected, [](CSVGElement* e) { return turnedRect(e).bottom(); });
    // The element reaching furthest right or down, which stays in place as well.
    CSVGElement* last = m_listSelected.last();

    const auto centreOf = [inX](CSVGElement* e) {
        CSVGElementShape* shape = asShape(e);
        if (!shape)
            return 0.0;
        return inX ? shape->GetRotateCenter().x() : shape->GetRotateCenter().y();
    };
    QList<CSVGElement*> middle;
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        if (element != first && element != last)
            middle.append(element);
    }
    // Shapes come first, by descending centre, because the targets below run from last back
    // towards first. Other elements follow, so they take no slot ahead of a shape.
    std::stable_sort(middle.begin(), middle.end(), [&centreOf](CSVGElement* a, CSVGElement* b) {
        const bool sa = asShape(a), sb = asShape(b);
        if (!sa || !sb)
            return sa && !sb;
        return centreOf(a) > centreOf(b);
    });

    const int n = m_listSelected.size();
    const float start = float(centreOf(last));
    // Usually negative, since it leads from last to first. With centres 10 and 100 and four
    // elements it is (10 - 100) / 3 = -30, so the middle ones go to 70 and 40. The callers'
    // minimum of three keeps the divisor above zero.
    const float step = float((centreOf(first) - centreOf(last)) / (n - 1));
    {
        const EditBatch batch(this);
        for (int i = 0; i < middle.size(); ++i) {
            CSVGElement* element = middle[i];
            if (!asShape(element))
                continue;
            const float target = float(i + 1) * step + start;
            const qreal d = target - centreOf(element);
            if (inX)
                MoveForAlign(element, d, 0);
            else
                MoveForAlign(element, 0, d);
        }
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    EndTransformCommand();
    if (inX)
        m_bForegroundDirty = true;
    else
        RefreshAdornments();
    InvalidateElementLayer();
}

// Spaces the centres along x. Three elements are needed, as the two outer ones stay put.
void CSVGDocument::VerticalAlign()
{
    if (m_listSelected.size() < 3)
        return;
    qCDebug(lcSvg) << "element:" << "distribute horizontally";
    DistributeCentres(true);
}

// The same spacing along y.
void CSVGDocument::HorizontalAlign()
{
    if (m_listSelected.size() < 3)
        return;
    qCDebug(lcSvg) << "element:" << "distribute vertically";
    DistributeCentres(false);
}

// --- equal gaps --------------------------------------------------------------------------------

void CSVGDocument::EqualGaps(bool inX)
{
    // Each element with its own turned box, in ascending order of the box.
    struct Item
    {
        CSVGElement* element;
        // Measured once before anything moves; the gaps and shifts below are computed from this
        // copy.
        CSVGRect box;
    };
    std::vector<Item> items;
    // A single element that is no shape cancels the whole command, before a step is begun or the
    // selection reordered.
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            return;
        items.push_back({element, shape->GetRotatedBox()});
    }
    BeginTransformCommand();
    std::stable_sort(items.begin(), items.end(), [inX](const Item& a, const Item& b) {
        return inX ? a.box.x < b.box.x : a.box.y < b.box.y;
    });
    // The selection takes the sorted order and keeps it after the command.
    m_listSelected.clear();
    for (const Item& item : items)
        m_listSelected.append(item.element);

    const auto pos = [inX](const CSVGRect& r) { return inX ? r.x : r.y; };
    const auto size = [inX](const CSVGRect& r) { return inX ? r.width : r.height; };
    const size_t n = items.size();
    float total = 0.0f;
    // Sums the gaps between neighbours; overlapping neighbours contribute a negative gap.
    for (size_t i = 1; i < n; ++i)
        total += pos(items[i].box) - (pos(items[i - 1].box) + size(items[i - 1].box));
    const float gap = total / float(n - 1);
    // The first box stays and the others are laid out from its far side. Boxes 10 wide at 0, 20
    // and 70 have gaps 10 and 40, so gap is 25: the second goes to 35 and the third is due at 70,
    // where it already stands.
    float next = pos(items[0].box) + size(items[0].box) + gap;
    {
        const EditBatch batch(this);
        for (size_t i = 1; i < n; ++i) {
            const float d = next - pos(items[i].box);
            if (inX)
                MoveForAlign(items[i].element, d, 0);
            else
                MoveForAlign(items[i].element, 0, d);
            // The measured size still holds, because a shift does not change it.
            next += size(items[i].box) + gap;
        }
    }
    EndTransformCommand();
    if (inX)
        RefreshAdornments();
    else
        m_bForegroundDirty = true;
    InvalidateElementLayer();
}

void CSVGDocument::AlignHorSpace()
{
    if (m_listSelected.size() < 3)
        return;
    EqualGaps(true);
}

void CSVGDocument::AlignVerSpace()
{
    if (m_listSelected.size() < 3)
        return;
    EqualGaps(false);
}

// --- equal size ----------------------------------------------------------------------------------

void CSVGDocument::EqualSize(bool width, bool height)
{
    // The first selected element sets the size and is not changed itself.
    CSVGElementShape* first = asShape(m_listSelected.first());
    const CSVGRect reference = first ? first->GetRotatedBox() : CSVGRect(0, 0, 0, 0);
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    // Only the dimensions to be matched are checked, and leaving here opens no step.
    if ((width && !(reference.width > 0)) || (height && !(reference.height > 0)))
        return;
    BeginTransformCommand();
    const QList<CSVGElement*> selected = m_listSelected;
    {
        const EditBatch batch(this);
        for (int i = 1; i < selected.size(); ++i) {
            CSVGElement* element = selected[i];
            CSVGElementShape* shape = asShape(element);
            if (!shape)
                continue;
            const CSVGRect b = shape->GetRotatedBox();
            // A flat shape cannot be scaled to a size, and dividing by its zero extent must be
            // avoided, so it is skipped while the rest go on.
            if ((width && !(b.width > 0)) || (height && !(b.height > 0)))
                continue;
            // A reference 50 wide and a box 20 wide give 2.5; with its left edge at 10 the box
            // then spans 10 to 60.
            const float sx = width ? reference.width / b.width : 1.0f;
            const float sy = height ? reference.height / b.height : 1.0f;
            // About the top-left corner of its turned box, in canvas axes.
            QTransform t;
            // QTransform applies these calls to a point in reverse order: the corner goes to the
            // origin, the scale acts, and the corner returns to its place.
            t.translate(b.x, b.y);
            t.scale(sx, sy);
            t.translate(-b.x, -b.y);
            BakeTransform(t, element, nullptr, m_bCaptureBeforeState);
            // The element's own bound is renewed before FollowEditedShape goes on to the groups
            // around it.
            UpdateElementBound(element, false);
            FollowEditedShape(element);
        }
    }
    UpdateElementBound(m_pSelectGroup, true);
    EndTransformCommand();
    m_bForegroundDirty = true;
    InvalidateElementLayer();
}

void CSVGDocument::AlignSameWidth()
{
    if (m_listSelected.size() < 2)
        return;
    EqualSize(true, false);
}

void CSVGDocument::AlignSameHeight()
{
    if (m_listSelected.size() < 2)
        return;
    EqualSize(false, true);
}

void CSVGDocument::AlignSameSize()
{
    if (m_listSelected.size() < 2)
        return;
    EqualSize(true, true);
}
