/*
 * Keeps what the drawable elements share: the outline, distorted and curved paths, the bounding
 * box, the rotation and the accumulated transforms. The base BuildPath only sets the aux flag, and
 * rectangle and polygon call it after making their outline. GetPainterPath chooses which of the
 * three paths stands for the element. Transforms and the selection mark are spread over the
 * subtree with an explicit stack instead of recursion. These walks go through shape children only,
 * so a child that is no shape cuts off whatever hangs below it.
 */
#include "svgelementshape.h"

#include "svgdocument.h"
#include "svgutil.h"
#include <QPolygonF>
#include <algorithm>

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    // Null gives null, and the cast runs only for elements that report themselves as shapes.
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

bool isThinLine(const QRectF& rect)
{
    // A bound of 40 by 0.5 is thin; one of 0.5 by 0.5 is not, since one side has to exceed 1.
    return (rect.width() > 1 && rect.height() < 1) || (rect.width() < 1 && rect.height() > 1);
}

} // namespace

CSVGElementShape::CSVGElementShape(CSVGDocument* document, const std::wstring& tag, short type)
    : CSVGElementStyleable(document, tag, type)
{
    m_bbox.Clear();
}

CSVGElementShape::~CSVGElementShape() = default;

bool CSVGElementShape::IsShape() const
{
    return true;
}

std::set<std::wstring> CSVGElementShape::GetAttributeNames() const
{
    std::set<std::wstring> names = CSVGElementStyleable::GetAttributeNames();
    names.insert(L"transform");
    return names;
}

void CSVGElementShape::ScaleToSize(int, int)
{
}

bool CSVGElementShape::HitTest(float, int, std::wstring&, std::wstring&)
{
    return false;
}

bool CSVGElementShape::IntersectsRect(const CSVGRect& rect)
{
    // The document's root is never reported as intersecting.
    if (GetDocument() && GetDocument()->GetSvgRoot() == this)
        return false;
    const QRectF area(rect.x, rect.y, rect.width, rect.height);
    // A nearly flat bound encloses almost no area to intersect, so the outline itself is tested.
    // The rotated bound is not used in this case.
    if (isThinLine(m_rcBound)) {
        QPainterPath band;
        band.addRect(area);
        return m_outlinePath.intersects(band);
    }
    const QTransform rotation = RotationTransform(m_fRotateAngle);
    QPolygonF corners;
    // The first corner is repeated at the end to close the polygon.
    corners << rotation.map(m_rcBound.topLeft()) << rotation.map(m_rcBound.topRight())
            << rotation.map(m_rcBound.bottomRight()) << rotation.map(m_rcBound.bottomLeft())
            << rotation.map(m_rcBound.topLeft());
    QPainterPath outline;
    outline.addPolygon(corners);
    return outline.intersects(area);
}

void CSVGElementShape::BuildPath()
{
    SetAuxFlag(true);
}

void CSVGElementShape::UpdateBBox()
{
    // A shape without children keeps the box it has; from here on the box is rebuilt from the
    // children alone.
    if (GetChildCount() == 0)
        return;
    m_bbox.Clear();
    bool first = true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (CSVGElement* child : GetChildren()) {
        CSVGElementShape* shape = asShape(child);
        if (!shape)
            continue;
        const CSVGRect childBox = shape->GetBBox();
        if (childBox.IsEmpty())
            continue;
        // A child's box passes through the child's matrix and then the inverse of this element's,
        // which brings it into this element's coordinates. If this element is shifted by 10 and
        // the child by 15, the box moves by 5.
        CSVGMatrix toOwn = GetCTM();
        toOwn.Invert();
        toOwn.Multiply(shape->GetCTM());
        const CSVGRect box = childBox.Transform(toOwn);
        if (first) {
            minX = box.x;
            minY = box.y;
            maxX = box.x + box.width;
            maxY = box.y + box.height;
            first = false;
        } else {
            minX = std::min(minX, box.x);
            minY = std::min(minY, box.y);
            maxX = std::max(maxX, box.x + box.width);
            maxY = std::max(maxY, box.y + box.height);
        }
    }
    // When no child had a box, m_bbox stays cleared.
    if (!first)
        m_bbox = CSVGRect(minX, minY, maxX - minX, maxY - minY);
}

const QPainterPath& CSVGElementShape::GetPainterPath()
{
    // The distorted path wins over the curved one, and both win over the plain outline.
    if (!m_distortPath.isEmpty())
        return m_distortPath;
    if (!m_curvedPath.isEmpty())
        return m_curvedPath;
    // A text is not rebuilt here; its outline is returned as it stands.
    if (GetType() != SVG_ELEM_TEXT)
        BuildPath();
    return m_outlinePath;
}

void CSVGElementShape::SetCurvedPath(const QPainterPath& path)
{
    if (path != m_curvedPath)
        m_curvedPath = path;
}

void CSVGElementShape::TransformPaths(const QTransform& transform)
{
    if (!m_outlinePath.isEmpty())
        m_outlinePath = transform.map(m_outlinePath);
    if (!m_distortPath.isEmpty())
        m_distortPath = transform.map(m_distortPath);
}

QTransform CSVGElementShape::RotationTransform(float angle) const
{
    // QTransform applies the last call to a point first: centre to the origin, turn, then back.
    // With centre (10, 0) and angle 90, the point (12, 0) becomes (2, 0), then (0, 2), then (10,
    // 2).
    QTransform rotation;
    rotation.translate(m_ptRotateCenter.x(), m_ptRotateCenter.y());
    rotation.rotate(angle);
    rotation.translate(-m_ptRotateCenter.x(), -m_ptRotateCenter.y());
    return rotation;
}

QRectF CSVGElementShape::GetRotatedBoundRect() const
{
    // The result is the upright box around the turned corners: a 10 by 2 bound at 90 degrees gives
    // 2 by 10.
    return RotationTransform(m_fRotateAngle).mapRect(m_rcBound);
}

CSVGRect CSVGElementShape::GetRotatedBox() const
{
    const QRectF rect = GetRotatedBoundRect();
    return CSVGRect(float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height()));
}

CSVGRect CSVGElementShape::GetBBox()
{
    BuildPath();
    const std::wstring strokeWidth = GetComputedStyleValue(SVG_ATTR_STROKE_WIDTH);
    const float width = strokeWidth.empty() ? 0.0f : g_svgUtil.StrToNumber(strokeWidth);
    // The stroke is added to the returned box only; m_bbox is not widened, so repeated calls do
    // not add up.
    return m_bbox.Inflate(width, width);
}

void CSVGElementShape::AddTranslateTransform(const QTransform& transform)
{
    std::vector<CSVGElementShape*> pending{this};
    while (!pending.empty()) {
        CSVGElementShape* shape = pending.back();
        pending.pop_back();
        // In Qt the left factor acts first, so the new transform follows those already gathered.
        shape->m_translateTransform = shape->m_translateTransform * transform;
        // A text forwards this write to its lines. The parent must therefore be handled before its
        // children, so that each child the walk reaches then stores its own matrix over the
        // forwarded one.
        shape->SetAttribute(L"translate-transform",
                            g_svgUtil.QTransformToMatrix(shape->m_translateTransform).ToString(), true);
        shape->m_totalTransform = shape->m_totalTransform * transform;
        const auto& children = shape->GetChildren();
        // Pushed in reverse, so that the first child is popped first and the walk keeps document
        // order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (CSVGElementShape* child = asShape(*it))
                pending.push_back(child);
        }
    }
}

void CSVGElementShape::SetTotalTransform(const QTransform& transform)
{
    std::vector<CSVGElementShape*> pending{this};
    while (!pending.empty()) {
        CSVGElementShape* shape = pending.back();
        pending.pop_back();
        // This replaces the value instead of multiplying it, so the order of the walk does not
        // matter here.
        shape->m_totalTransform = transform;
        for (CSVGElement* child : shape->GetChildren()) {
            if (CSVGElementShape* childShape = asShape(child))
                pending.push_back(childShape);
        }
    }
}

CSVGMatrix CSVGElementShape::GetTotalMatrix() const
{
    return g_svgUtil.QTransformToMatrix(m_totalTransform);
}

std::wstring CSVGElementShape::GetStyleValueByName(const std::wstring& name)
{
    return GetComputedStyleValue(g_svgUtil.GetAttributeId(name));
}

void CSVGElementShape::SetInSelectionRecursive(bool inSelection)
{
    std::vector<CSVGElementShape*> pending{this};
    while (!pending.empty()) {
        CSVGElementShape* shape = pending.back();
        pending.pop_back();
        shape->m_bInSelection = inSelection;
        for (CSVGElement* child : shape->GetChildren()) {
            if (CSVGElementShape* childShape = asShape(child))
                pending.push_back(childShape);
        }
    }
}

bool CSVGElement::AreShapeChildrenSelected() const
{
    if (m_children.empty())
        return false;
    // Children that are no shapes are passed over, so they alone never make the result false.
    for (CSVGElement* child : m_children) {
        const CSVGElementShape* shape = asShape(child);
        if (shape && !shape->IsInSelection())
            return false;
    }
    return true;
}
