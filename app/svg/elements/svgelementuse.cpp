/*
 * Stands in for the element its href names. Setting x, y or href updates a field and, with notify,
 * invalidates the path. Building the path passes this element's style to the target, and the
 * bounding box is the target's, shifted by x and y. Hit tests read that stored box without
 * refreshing it, so UpdateBBox has to run first.
 */
#include "svgelementuse.h"

#include "svgdocument.h"
#include "svgutil.h"

CSVGElementUse::CSVGElementUse(CSVGDocument* document)
    : CSVGElementShape(document, L"use", SVG_ELEM_USE)
{
}

CSVGElementUse::~CSVGElementUse() = default;

void CSVGElementUse::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (ParseUseAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementUse::ParseUseAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"x")
        m_fX = g_svgUtil.StrToNumber(value);
    else if (name == L"y")
        m_fY = g_svgUtil.StrToNumber(value);
    else if (name == L"xlink:href" || name == L"href")
        m_strHref = value;
    else
        return false;
    if (notify)
        InvalidatePath();
    return true;
}

CSVGElement* CSVGElementUse::ResolveHref() const
{
    CSVGDocument* document = GetDocument();
    if (!document)
        return nullptr;
    return document->GetElementById(g_svgUtil.GetUrlRefId(m_strHref));
}

CSVGElementShape* CSVGElementUse::ResolveShapeTarget() const
{
    CSVGElement* target = ResolveHref();
    // A use naming itself counts as unresolved; BuildPath would otherwise compute its style with
    // itself as parent.
    if (!target || target == this || !target->IsShape())
        return nullptr;
    return dynamic_cast<CSVGElementShape*>(target);
}

void CSVGElementUse::BuildPath()
{
    if (!m_strHref.empty()) {
        if (CSVGElementShape* target = ResolveShapeTarget()) {
            target->UpdateCTM(this);
            // Acts on the target itself, not on a copy: it now inherits from this element instead
            // of its own parent.
            target->ComputeStyle(this);
        }
    }
    CSVGElementShape::BuildPath();
}

void CSVGElementUse::UpdateBBox()
{
    m_bbox.Clear();
    if (CSVGElementShape* target = ResolveShapeTarget())
        m_bbox = target->GetBBox();
    CSVGMatrix move;
    // With x = 5, a target box spanning 10 to 30 across becomes 15 to 35.
    move.PostTranslate(m_fX, m_fY);
    m_bbox = m_bbox.Transform(move);
}

bool CSVGElementUse::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    CSVGMatrix inverse = GetCTM();
    inverse.Invert();
    // The stored box lies before this element's matrix, so the point is taken back through the
    // inverse to compare.
    const CSVGPoint point = CSVGPoint(x, float(y)).Transform(inverse);
    const std::wstring strokeWidth = GetComputedStyleValue(SVG_ATTR_STROKE_WIDTH);
    const float width = strokeWidth.empty() ? 0.0f : g_svgUtil.StrToNumber(strokeWidth);
    const bool hit = m_bbox.Inflate(width, width).Contains(point);
    if (hit)
        id = GetId();
    return hit;
}
