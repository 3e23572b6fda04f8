/*
 * Keeps a circle's centre and radius as numbers, and derives both the outline and the hit test
 * from them. Both attribute setters go through SetGeometryAttribute first and pass its result to a
 * shared helper, so names the circle doesn't own are handled there.
 */
#include "svgelementcircle.h"

#include "svgshapehelpers.h"

namespace {

// One tag text for every circle, not a new one per element.
const std::wstring& tagName()
{
    static const std::wstring tag(L"circle");
    return tag;
}

} // namespace

CSVGElementCircle::CSVGElementCircle(CSVGDocument* document)
    : CSVGElementShape(document, tagName(), SVG_ELEM_CIRCLE)
{
}

CSVGElementCircle::~CSVGElementCircle() = default;

void CSVGElementCircle::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // The member is already updated when the helper runs, since the call is one of its arguments.
    svgshape::RecordOrStyle(*this, SetGeometryAttribute(name, value, notify), name, value, notify);
}

void CSVGElementCircle::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyleById(*this, SetGeometryAttribute(name, value, notify), id, value, notify);
}

bool CSVGElementCircle::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return SetNumberMember(name, value, notify, {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"r", &m_r}});
}

void CSVGElementCircle::CollectAttributeNameIds(std::vector<int>& ids) const
{
    // The base class's ids come first, and the circle's own are appended to whatever the list
    // already holds.
    CSVGElementShape::CollectAttributeNameIds(ids);
    ids.insert(ids.end(), {SVG_ATTR_R, SVG_ATTR_CY, SVG_ATTR_CX});
}

void CSVGElementCircle::BuildPath()
{
    // An outline that is still current is kept, so repeated calls cost little.
    if (!GetAuxFlag() || OutlineCurrent())
        return;
    m_outlinePath = QPainterPath();
    // The ellipse fills a square around the centre: centre (50, 40) with radius 10 gives x 40, y
    // 30 and sides of 20.
    m_outlinePath.addEllipse(QRectF(m_cx - m_r, m_cy - m_r, 2 * m_r, 2 * m_r));
    FinishBuild();
}

bool CSVGElementCircle::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    return ReportHit(HitsEllipse(x, y, m_cx, m_cy, m_r, m_r), id);
}
