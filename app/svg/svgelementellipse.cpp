#include "svgelementellipse.h"

#include "svgutil.h"
#include <cmath>

CSVGElementEllipse::CSVGElementEllipse(CSVGDocument* document)
    : CSVGElementShape(document, L"ellipse", SVG_ELEM_ELLIPSE)
{
}

CSVGElementEllipse::~CSVGElementEllipse() = default;

void CSVGElementEllipse::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetGeometryAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementEllipse::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = nullptr;
    if (name == L"cx")
        member = &m_cx;
    else if (name == L"cy")
        member = &m_cy;
    else if (name == L"rx")
        member = &m_rx;
    else if (name == L"ry")
        member = &m_ry;
    if (!member)
        return false;
    *member = g_svgUtil.StrToNumber(value);
    if (notify)
        InvalidatePath();
    return true;
}

void CSVGElementEllipse::BuildPath()
{
    m_outlinePath = QPainterPath();
    m_outlinePath.addEllipse(QRectF(m_cx - m_rx, m_cy - m_ry, 2 * m_rx, 2 * m_ry));
    CSVGElementShape::BuildPath();
}

bool CSVGElementEllipse::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    CSVGMatrix inverse = GetCTM();
    inverse.Invert();
    const CSVGPoint local = CSVGPoint(x, float(y)).Transform(inverse);
    const std::wstring strokeText = GetStyleValue(SVG_ATTR_STROKE_WIDTH);
    const float stroke = strokeText.empty() ? 0.0f : g_svgUtil.StrToNumber(strokeText);
    float a = m_rx + stroke;
    float b = m_ry + stroke;
    if (std::fabs(a) <= 0.0001f)
        a = 0.0001f;
    if (std::fabs(b) <= 0.0001f)
        b = 0.0001f;
    const float dx = m_cx - local.x, dy = m_cy - local.y;
    const bool hit = dx * dx / (a * a) + dy * dy / (b * b) <= 1.0f;
    if (hit)
        id = GetId();
    return hit;
}
