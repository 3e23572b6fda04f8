/*
 * Gives container elements their shape behaviour, for the plain group and the types built on it.
 * Building walks nested groups with an explicit stack instead of recursion, so children are built
 * before the group that holds them. Hit testing treats the group as one rotated rectangle, whereas
 * the box test asks the shape children in turn. Leaf collection flattens the tree with a stack of
 * its own, in document order.
 */
#include "svgelementg.h"

#include <QPolygonF>
#include <utility>

namespace {

// Groups whose outline build is the plain group body, so the walk may open
// them in place instead of calling into them.
bool buildsAsPlainGroup(const CSVGElement* element)
{
    const short type = element->GetType();
    return type == SVG_ELEM_G || type == SVG_ELEM_A || type == SVG_ELEM_SWITCH || type == SVG_ELEM_SYMBOL;
}

// Only CSVGElementShape and its subclasses answer IsShape with true, so the
// answer settles the cast.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? static_cast<CSVGElementShape*>(element) : nullptr;
}

QPolygonF closedCorners(const QRectF& rect, const QTransform* rotation)
{
    QPolygonF polygon;
    polygon << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft();
    if (rotation)
        polygon = rotation->map(polygon);
    // The first corner is repeated after the mapping, so that the closing point equals the rotated
    // corner.
    polygon << polygon.first();
    return polygon;
}

} // namespace

CSVGElementG::CSVGElementG(CSVGDocument* document)
    : CSVGElementShape(document, L"g", SVG_ELEM_G)
{
}

CSVGElementG::CSVGElementG(CSVGDocument* document, const std::wstring& tag, short type)
    : CSVGElementShape(document, tag, type)
{
}

CSVGElementG::~CSVGElementG() = default;

bool CSVGElementG::IsShape() const
{
    return true;
}

bool CSVGElementG::IsGroup() const
{
    return true;
}

bool CSVGElementG::IsStyleable() const
{
    return true;
}

bool CSVGElementG::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const QPointF point(x, y);
    const QRectF bound = GetBoundRect();
    const float angle = GetRotateAngle();
    const QTransform rotation = RotationTransform(angle);
    // Thin means under 1 unit on one axis and over 1 on the other: 100 x 0.4 is thin, while 0.5 x
    // 0.5 is not and keeps its tiny rectangle.
    const bool thin = (bound.width() > 1 && bound.height() < 1) || (bound.width() < 1 && bound.height() > 1);
    QPolygonF polygon;
    if (!thin) {
        polygon = closedCorners(bound, &rotation);
    } else {
        QPainterPath outline = OutlinePath();
        // The outline is turned back by the angle so that it can be measured and widened upright;
        // the widened box is then turned forward again. A flat box at y 50 becomes one from y 40
        // to y 60.
        if (angle != 0)
            outline = RotationTransform(-angle).map(outline);
        QRectF box = outline.boundingRect();
        if (box.width() > 1 && box.height() < 1) {
            box.setTop(box.top() - 10);
            box.setBottom(box.bottom() + 10);
        } else if (box.width() < 1 && box.height() > 1) {
            box.setLeft(box.left() - 10);
            box.setRight(box.right() + 10);
        }
        polygon = closedCorners(box, angle != 0 ? &rotation : nullptr);
    }
    const bool hit = polygon.containsPoint(point, Qt::WindingFill);
    if (hit)
        id = GetId();
    return hit;
}

void CSVGElementG::BuildPath()
{
    // Post-order over the nested plain groups; every other shape child is
    // built through its own BuildPath.
    std::vector<std::pair<CSVGElementShape*, size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        // next refers to the counter inside the stack entry, so a group resumes at its following
        // child once a nested one is done. Pushing may move the entries, so neither name may be
        // used after emplace_back.
        auto& [group, next] = stack.back();
        const auto& children = group->GetChildren();
        if (next < children.size()) {
            CSVGElementShape* child = asShape(children[next++]);
            if (!child || child->GetType() == SVG_ELEM_TEXT)
                continue;
            if (buildsAsPlainGroup(child) && dynamic_cast<CSVGElementG*>(child))
                stack.emplace_back(child, 0);
            else
                child->BuildPath();
        } else {
            // The qualified call bypasses virtual dispatch; a plain BuildPath call would start
            // this walk again for the same group and never end.
            group->CSVGElementShape::BuildPath();
            stack.pop_back();
        }
    }
}

bool CSVGElementG::IntersectsBox(CSVGRect rect)
{
    for (CSVGElement* child : GetChildren()) {
        CSVGElementShape* shape = asShape(child);
        if (shape && shape->IntersectsRect(rect))
            return true;
    }
    return false;
}

QList<CSVGElement*> CSVGElementG::GetLeafShapes()
{
    QList<CSVGElement*> leaves;
    // Children go in reversed because the back is taken first: A, B, C are stored as C, B, A and
    // come out as A, B, C. An opened group's children take its place in that order.
    std::vector<CSVGElement*> pending(GetChildren().rbegin(), GetChildren().rend());
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element || !element->IsShape())
            continue;
        const short type = element->GetType();
        // The a, switch and symbol types are not opened here, so they are returned as leaves
        // themselves.
        if (type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_MERGE)
            pending.insert(pending.end(), element->GetChildren().rbegin(), element->GetChildren().rend());
        else
            leaves.append(element);
    }
    return leaves;
}
