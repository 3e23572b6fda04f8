/*
 * Turns x, y, width, height, rx and ry into a plain or rounded outline, a bounding box and a hit
 * area. Attribute writes land in float members, which BuildPath, UpdateBBox, ScaleToSize and
 * HitTest read. ScaleToSize leaves those members alone: it scales only the box and the outline and
 * clears the aux flag. While the flag is clear, BuildPath returns early and the scaled outline
 * stays.
 */
#include "svgelementrect.h"

#include "svgutil.h"
#include <algorithm>
#include <cmath>

CSVGElementRect::CSVGElementRect(CSVGDocument* document)
    : CSVGElementShape(document, L"rect", SVG_ELEM_RECT)
{
}

CSVGElementRect::~CSVGElementRect() = default;

void CSVGElementRect::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // The geometry names bypass the style layer; every other name goes through it.
    if (SetGeometryAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementRect::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = nullptr;
    if (name == L"x")
        member = &m_x;
    else if (name == L"y")
        member = &m_y;
    else if (name == L"rx")
        member = &m_rx;
    else if (name == L"ry")
        member = &m_ry;
    else if (name == L"width")
        member = &m_width;
    else if (name == L"height")
        member = &m_height;
    if (!member)
        return false;
    *member = g_svgUtil.StrToNumber(value);
    if (notify)
        InvalidatePath();
    return true;
}

std::set<std::wstring> CSVGElementRect::GetAttributeNames() const
{
    std::set<std::wstring> names = CSVGElementShape::GetAttributeNames();
    names.insert({L"height", L"width", L"y", L"x", L"rx", L"ry"});
    return names;
}

void CSVGElementRect::BuildPath()
{
    if (!GetAuxFlag())
        return;
    m_outlinePath = QPainterPath();
    if (m_rx > 0 || m_ry > 0) {
        // A radius of 0 takes the other's value: rx 5 with ry 0 rounds by 5 and 5. The member
        // itself is changed, so a later ScaleToSize uses it too.
        if (m_rx == 0 && m_ry != 0)
            m_rx = m_ry;
        if (m_ry == 0 && m_rx != 0)
            m_ry = m_rx;
        m_outlinePath.addRoundedRect(m_x, m_y, m_width, m_height, m_rx, m_ry, Qt::AbsoluteSize);
    } else {
        m_outlinePath.addRect(m_x, m_y, m_width, m_height);
    }
    CSVGElementShape::BuildPath();
}

void CSVGElementRect::UpdateBBox()
{
    m_bbox = CSVGRect(m_x, m_y, m_width, m_height);
}

void CSVGElementRect::ScaleToSize(int width, int height)
{
    if (!GetAuxFlag())
        return;
    // The factors start from the unscaled members, not from a box that an earlier call scaled.
    UpdateBBox();
    // Without width or height there is no scale factor: nothing changes.
    if (m_bbox.IsEmpty())
        return;
    SetAuxFlag(false);
    // A box 50 wide scaled to 100 gets sx = 2.00001. The position is multiplied as well, so x 10
    // moves to about 20.
    const float sx = float(double(width) / m_bbox.width + 0.00001);
    const float sy = float(double(height) / m_bbox.height + 0.00001);
    m_bbox.x *= sx;
    m_bbox.width *= sx;
    m_bbox.y *= sy;
    m_bbox.height *= sy;
    m_outlinePath = QPainterPath();
    if (m_rx > 0 || m_ry > 0)
        m_outlinePath.addRoundedRect(m_x * sx, m_y * sy, m_width * sx, m_height * sy, m_rx * sx, m_ry * sy,
                                     Qt::AbsoluteSize);
    else
        m_outlinePath.addRect(m_x * sx, m_y * sy, m_width * sx, m_height * sy);
}

bool CSVGElementRect::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    // The point goes back through the inverse matrix, because the members are in the element's own
    // coordinates.
    CSVGMatrix inverse = GetCTM();
    inverse.Invert();
    const CSVGPoint local = CSVGPoint(x, float(y)).Transform(inverse);
    const std::wstring strokeText = GetStyleValue(SVG_ATTR_STROKE_WIDTH);
    const float stroke = strokeText.empty() ? 0.0f : g_svgUtil.StrToNumber(strokeText);
    // Negative sizes are turned round: x 10 with width -4 becomes x 6 with width 4.
    const CSVGRect area(std::min(m_x, m_x + m_width), std::min(m_y, m_y + m_height), std::fabs(m_width),
                        std::fabs(m_height));
    const bool hit = area.Inflate(stroke, stroke).Contains(local);
    if (hit)
        id = GetId();
    return hit;
}
