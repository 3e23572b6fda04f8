/*
 * Holds the two end points of a line and derives its outline and bounding box from them. Normal
 * building and scaling share AddOutline, with factors of 1 or those of the target size.
 */
#include "svgelementline.h"

#include "svgshapehelpers.h"
#include <algorithm>

CSVGElementLine::CSVGElementLine(CSVGDocument* document)
    : CSVGElementShape(document, L"line", SVG_ELEM_LINE)
{
}

CSVGElementLine::~CSVGElementLine() = default;

void CSVGElementLine::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyle(*this, SetGeometryAttribute(name, value, notify), name, value, notify);
}

void CSVGElementLine::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyleById(*this, SetGeometryAttribute(name, value, notify), id, value, notify);
}

bool CSVGElementLine::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return SetNumberMember(name, value, notify, {{L"x1", &m_x1}, {L"y1", &m_y1}, {L"x2", &m_x2}, {L"y2", &m_y2}});
}

void CSVGElementLine::CollectAttributeNameIds(std::vector<int>& ids) const
{
    CSVGElementShape::CollectAttributeNameIds(ids);
    ids.insert(ids.end(), {SVG_ATTR_Y2, SVG_ATTR_X2, SVG_ATTR_Y1, SVG_ATTR_X1});
}

void CSVGElementLine::BuildPath()
{
    // A current outline is kept, so repeated builds cost nothing until it is invalidated.
    if (!GetAuxFlag() || OutlineCurrent())
        return;
    m_outlinePath = QPainterPath();
    AddOutline(1.0f, 1.0f);
    FinishBuild();
}

void CSVGElementLine::AddOutline(float sx, float sy)
{
    // The factors apply about the origin and leave the stored end points as they were: (10, 20)
    // with factors 2 and 3 is drawn at (20, 60).
    m_outlinePath.moveTo(m_x1 * sx, m_y1 * sy);
    m_outlinePath.lineTo(m_x2 * sx, m_y2 * sy);
}

void CSVGElementLine::UpdateBBox()
{
    // The end points may come in any order: (30, 10) to (10, 40) gives a box at (10, 10), 20 wide
    // and 30 high.
    const float left = std::min(m_x1, m_x2), top = std::min(m_y1, m_y2);
    m_bbox = CSVGRect(left, top, std::max(m_x1, m_x2) - left, std::max(m_y1, m_y2) - top);
}

void CSVGElementLine::ScaleToSize(int width, int height)
{
    // A horizontal or vertical line has no factor on one axis: nothing changes.
    float sx, sy;
    if (!GetAuxFlag() || !BeginScale(width, height, sx, sy))
        return;
    ScaleBBox(sx, sy);
    AddOutline(sx, sy);
}

bool CSVGElementLine::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const QTransform rotation = RotationTransform(GetRotateAngle());
    // The whole rotated bound rectangle is sensitive, so a diagonal line is also hit away from its
    // stroke.
    const QPolygonF polygon = CornerPolygon(GetBoundRect(), &rotation);
    return ReportHit(polygon.containsPoint(QPointF(double(x), double(y)), Qt::WindingFill), id);
}
