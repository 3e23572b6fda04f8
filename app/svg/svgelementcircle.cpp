#include "svgelementcircle.h"

#include "svgutil.h"
#include <cmath>

CSVGElementCircle::CSVGElementCircle(CSVGDocument* document)
    : CSVGElementShape(document, L"circle", SVG_ELEM_CIRCLE)
{
}

CSVGElementCircle::~CSVGElementCircle() = default;

void CSVGElementCircle::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetGeometryAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementCircle::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = nullptr;
    if (name == L"cx")
        member = &m_cx;
    else if (name == L"cy")
        member = &m_cy;
    else if (name == L"r")
        member = &m_r;
    if (!member)
        return false;
    *member = g_svgUtil.StrToNumber(value);
    if (notify)
        InvalidatePath();
    return true;
}

std::set<std::wstring> CSVGElementCircle::GetAttributeNames() const
{
    std::set<std::wstring> names = CSVGElementShape::GetAttributeNames();
    names.insert({L"r", L"cy", L"cx"});
    return names;
}

void CSVGElementCircle::BuildPath()
{
    if (!GetAuxFlag())
        return;
    m_outlinePath = QPainterPath();
    m_outlinePath.addEllipse(QRectF(m_cx - m_r, m_cy - m_r, 2 * m_r, 2 * m_r));
    CSVGElementShape::BuildPath();
}

bool CSVGElementCircle::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    CSVGMatrix inverse = GetCTM();
    inverse.Invert();
    const CSVGPoint local = CSVGPoint(x, float(y)).Transform(inverse);
    const std::wstring strokeText = GetStyleValue(SVG_ATTR_STROKE_WIDTH);
    const float stroke = strokeText.empty() ? 0.0f : g_svgUtil.StrToNumber(strokeText);
    float a = m_r + stroke;
    float b = m_r + stroke;
    // A zero radius must not divide by zero.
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
