/*
 * Keeps an ellipse's centre and radii as numbers set from attribute text, and builds its painter
 * path from them, while hit testing works on the same four numbers and not on the path.
 */
#include "svgelementellipse.h"

#include "svgshapehelpers.h"

CSVGElementEllipse::CSVGElementEllipse(CSVGDocument* document)
    : CSVGElementShape(document, L"ellipse", SVG_ELEM_ELLIPSE)
{
}

CSVGElementEllipse::~CSVGElementEllipse() = default;

void CSVGElementEllipse::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyle(*this, SetGeometryAttribute(name, value, notify), name, value, notify);
}

void CSVGElementEllipse::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyleById(*this, SetGeometryAttribute(name, value, notify), id, value, notify);
}

bool CSVGElementEllipse::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return SetNumberMember(name, value, notify, {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"rx", &m_rx}, {L"ry", &m_ry}});
}

void CSVGElementEllipse::BuildPath()
{
    m_outlinePath = QPainterPath();
    // addEllipse takes the enclosing rectangle, so the centre is moved back by the radii: cx 50,
    // cy 40, rx 20 and ry 10 give a box at (30, 30) that is 40 wide and 20 high.
    m_outlinePath.addEllipse(QRectF(m_cx - m_rx, m_cy - m_ry, 2 * m_rx, 2 * m_ry));
    CSVGElementShape::BuildPath();
}

bool CSVGElementEllipse::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    return ReportHit(HitsEllipse(x, y, m_cx, m_cy, m_rx, m_ry), id);
}
