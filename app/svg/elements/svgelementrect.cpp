/*
 * Keeps a rectangle's geometry as six floats and derives its outline path, bounding box and hit
 * area from them. A geometry attribute is stored in its float and marks the outline stale, and
 * BuildPath remakes it on the next request while the live flag is up. ScaleToSize instead lays
 * down a scaled outline with that flag lowered and leaves the floats as they were.
 */
#include "svgelementrect.h"

#include "svgshapehelpers.h"
#include <algorithm>
#include <cmath>

namespace {

// One tag text for every rect, not a new one per element.
const std::wstring& tagName()
{
    static const std::wstring tag(L"rect");
    return tag;
}

} // namespace

CSVGElementRect::CSVGElementRect(CSVGDocument* document)
    : CSVGElementShape(document, tagName(), SVG_ELEM_RECT)
{
}

CSVGElementRect::~CSVGElementRect() = default;

void CSVGElementRect::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyle(*this, SetGeometryAttribute(name, value, notify), name, value, notify);
}

void CSVGElementRect::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyleById(*this, SetGeometryAttribute(name, value, notify), id, value, notify);
}

bool CSVGElementRect::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return SetNumberMember(name, value, notify,
                           {{L"x", &m_x}, {L"y", &m_y}, {L"rx", &m_rx}, {L"ry", &m_ry}, {L"width", &m_width},
                            {L"height", &m_height}});
}

void CSVGElementRect::CollectAttributeNameIds(std::vector<int>& ids) const
{
    CSVGElementShape::CollectAttributeNameIds(ids);
    ids.insert(ids.end(), {SVG_ATTR_HEIGHT, SVG_ATTR_WIDTH, SVG_ATTR_Y, SVG_ATTR_X, SVG_ATTR_RX, SVG_ATTR_RY});
}

void CSVGElementRect::BuildPath()
{
    if (!GetAuxFlag() || OutlineCurrent())
        return;
    m_outlinePath = QPainterPath();
    // The borrowed radius is stored in the member, so the getters and a later ScaleToSize see it
    // too: rx 0 with ry 5 becomes 5 and 5.
    if (m_rx > 0 || m_ry > 0) {
        if (m_rx == 0 && m_ry != 0)
            m_rx = m_ry;
        if (m_ry == 0 && m_rx != 0)
            m_ry = m_rx;
    }
    AddOutline(1.0f, 1.0f);
    FinishBuild();
}

void CSVGElementRect::AddOutline(float sx, float sy)
{
    if (m_rx > 0 || m_ry > 0)
        m_outlinePath.addRoundedRect(m_x * sx, m_y * sy, m_width * sx, m_height * sy, m_rx * sx, m_ry * sy,
                                     Qt::AbsoluteSize);
    else
        m_outlinePath.addRect(m_x * sx, m_y * sy, m_width * sx, m_height * sy);
}

void CSVGElementRect::UpdateBBox()
{
    m_bbox = CSVGRect(m_x, m_y, m_width, m_height);
}

void CSVGElementRect::ScaleToSize(int width, int height)
{
    // Without width or height there is no scale factor: nothing changes.
    float sx, sy;
    if (!GetAuxFlag() || !BeginScale(width, height, sx, sy))
        return;
    // BeginScale has just refreshed the box and emptied the path, so each takes the factors once.
    ScaleBBox(sx, sy);
    AddOutline(sx, sy);
}

bool CSVGElementRect::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const float stroke = StrokeWidth();
    // Width or height may be negative, so the lower edge is worked out first: x 10 with width -4
    // covers 6 to 10. Rounded corners are not cut out, and the inside counts whether filled or
    // not.
    const CSVGRect area(std::min(m_x, m_x + m_width), std::min(m_y, m_y + m_height), std::fabs(m_width),
                        std::fabs(m_height));
    return ReportHit(area.Inflate(stroke, stroke).Contains(LocalPoint(x, y)), id);
}
