#pragma once

#include "svgelementshape.h"
#include "svgelementstyleable.h"
#include "svgutil.h"
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <unordered_set>
#include <vector>

// Small element predicates and geometry shared by the undo commands and the
// document's editing files.
namespace svgedit {

// The elements of first, then those of more not in first, each once and
// none null.
template <typename T>
std::vector<T*> unitedOnce(const std::vector<T*>& first, const std::vector<T*>& more)
{
    std::vector<T*> out;
    out.reserve(first.size() + more.size());
    std::unordered_set<const T*> seen;
    for (const auto* list : {&first, &more}) {
        for (T* element : *list) {
            if (element && seen.insert(element).second)
                out.push_back(element);
        }
    }
    return out;
}

// The ancestors of element below root, from root's child down to element
// itself; all of them up to the top when root is not an ancestor.
inline std::vector<CSVGElement*> chainBelow(const CSVGElement* root, CSVGElement* element)
{
    std::vector<CSVGElement*> chain;
    for (CSVGElement* at = element; at && at != root; at = at->GetParent())
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

inline CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// The basic kinds: an outline made from the element's own geometry
// attributes alone.
inline bool isBasicShapeKind(short type)
{
    switch (type) {
    case SVG_ELEM_RECT:
    case SVG_ELEM_CIRCLE:
    case SVG_ELEM_LINE:
    case SVG_ELEM_POLYLINE:
    case SVG_ELEM_POLYGON:
    case SVG_ELEM_PATH:
        return true;
    default:
        return false;
    }
}

// Whether reading the shape's outline (GetPainterPath) may build or change
// anything: never for a text, for a basic kind only while its outline is
// live and not built from the current geometry; any other kind whenever its
// outline is live.
inline bool outlineReadMayBuild(const CSVGElement* shape)
{
    const short type = shape->GetType();
    if (type == SVG_ELEM_TEXT)
        return false;
    if (isBasicShapeKind(type))
        return shape->GetAuxFlag() && shape->IsOutlineStale();
    return shape->GetAuxFlag();
}

// g, distort and merge: the kinds that selection marks, bounds and
// attribute propagation treat alike.
inline bool isGroupLike(const CSVGElement* element)
{
    if (!element)
        return false;
    const short type = element->GetType();
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || type == SVG_ELEM_MERGE;
}

// GetAttribute's answer for the name (whose id is given) without a copy
// where the element can lend it; spare holds a copy otherwise.
inline const std::wstring& attributeRef(const CSVGElement* element, int id, const wchar_t* name, std::wstring& spare)
{
    if (element->IsStyleable())
        return static_cast<const CSVGElementStyleable*>(element)->AttributeValueRef(id);
    spare = element->GetAttribute(name);
    return spare;
}

// "visibility" is "hidden" or "none".
inline bool isHidden(const CSVGElement* element)
{
    static const int id = g_svgUtil.GetAttributeId(L"visibility");
    std::wstring spare;
    const std::wstring& visibility = attributeRef(element, id, L"visibility", spare);
    return visibility == L"hidden" || visibility == L"none";
}

// "visibility" is "visible" or not set.
inline bool isShown(const CSVGElement* element)
{
    static const int id = g_svgUtil.GetAttributeId(L"visibility");
    std::wstring spare;
    const std::wstring& visibility = attributeRef(element, id, L"visibility", spare);
    return visibility.empty() || visibility == L"visible";
}

// Mirrors a box in "rect-x", "rect-y", "rect-width" and "rect-height".
inline void writeRectAttributes(CSVGElement* element, const QRectF& r)
{
    element->SetAttributeNumber(L"rect-x", float(r.x()), true);
    element->SetAttributeNumber(L"rect-y", float(r.y()), true);
    element->SetAttributeNumber(L"rect-width", float(r.width()), true);
    element->SetAttributeNumber(L"rect-height", float(r.height()), true);
}

// Translate to centre, rotate by angle degrees, translate back.
inline QTransform rotationAbout(const QPointF& centre, qreal angle)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// The bounding rectangle of everything the paths hold, as if they were added
// into one path (a path of a single point still counts).
inline QRectF unitedBounds(const QRectF& sum, bool& any, const QPainterPath& path)
{
    if (path.elementCount() == 0)
        return sum;
    const QRectF r = path.boundingRect();
    if (!any) {
        any = true;
        return r;
    }
    const qreal left = qMin(sum.left(), r.left());
    const qreal top = qMin(sum.top(), r.top());
    const qreal right = qMax(sum.right(), r.right());
    const qreal bottom = qMax(sum.bottom(), r.bottom());
    return QRectF(left, top, right - left, bottom - top);
}

// The vertical scale of a shape's total transform with its own rotation
// about its rotation centre taken out.
inline qreal unrotatedVerticalScale(const CSVGElementShape* shape)
{
    QTransform m = shape->GetTotalTransform();
    const float angle = shape->GetRotateAngle();
    if (angle != 0.0f)
        m = m * rotationAbout(shape->GetRotateCenter(), -qreal(angle));
    return m.m22();
}

// The bounding rectangle of the rotated boxes of the shapes among elements;
// false when there is none.
template <typename List>
inline bool rotatedBoxesBound(const List& elements, QRectF& out)
{
    float minX = 1e13f;
    float minY = 1e13f;
    float maxX = -1e12f;
    float maxY = -1e12f;
    for (CSVGElement* element : elements) {
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            continue;
        const CSVGRect b = shape->GetRotatedBox();
        minX = std::min(minX, b.x);
        minY = std::min(minY, b.y);
        maxX = std::max(maxX, b.x + b.width);
        maxY = std::max(maxY, b.y + b.height);
    }
    if (minX > maxX || minY > maxY)
        return false;
    out = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    return true;
}

} // namespace svgedit
