#include "svgelementline.h"

#include "svgutil.h"
#include <QPolygonF>
#include <algorithm>

CSVGElementLine::CSVGElementLine(CSVGDocument* document)
    : CSVGElementShape(document, L"line", SVG_ELEM_LINE)
{
}

CSVGElementLine::~CSVGElementLine() = default;

void CSVGElementLine::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetGeometryAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementLine::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = nullptr;
    if (name == L"x1")
        member = &m_x1;
    else if (name == L"y1")
        member = &m_y1;
    else if (name == L"x2")
        member = &m_x2;
    else if (name == L"y2")
        member = &m_y2;
    if (!member)
        return false;
    *member = g_svgUtil.StrToNumber(value);
    if (notify)
        InvalidatePath();
    return true;
}

std::set<std::wstring> CSVGElementLine::GetAttributeNames() const
{
    std::set<std::wstring> names = CSVGElementShape::GetAttributeNames();
    names.insert({L"y2", L"x2", L"y1", L"x1"});
    return names;
}

void CSVGElementLine::BuildPath()
{
    if (!GetAuxFlag())
        return;
    m_outlinePath = QPainterPath();
    m_outlinePath.moveTo(m_x1, m_y1);
    m_outlinePath.lineTo(m_x2, m_y2);
    CSVGElementShape::BuildPath();
}

void CSVGElementLine::UpdateBBox()
{
    const float left = std::min(m_x1, m_x2), top = std::min(m_y1, m_y2);
    m_bbox = CSVGRect(left, top, std::max(m_x1, m_x2) - left, std::max(m_y1, m_y2) - top);
}

void CSVGElementLine::ScaleToSize(int width, int height)
{
    if (!GetAuxFlag())
        return;
    UpdateBBox();
    // A horizontal or vertical line has no factor on one axis: nothing changes.
    if (m_bbox.IsEmpty())
        return;
    SetAuxFlag(false);
    const float sx = float(double(width) / m_bbox.width + 0.00001);
    const float sy = float(double(height) / m_bbox.height + 0.00001);
    m_bbox.x *= sx;
    m_bbox.width *= sx;
    m_bbox.y *= sy;
    m_bbox.height *= sy;
    m_outlinePath = QPainterPath();
    m_outlinePath.moveTo(m_x1 * sx, m_y1 * sy);
    m_outlinePath.lineTo(m_x2 * sx, m_y2 * sy);
}

bool CSVGElementLine::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const QRectF bound = GetBoundRect();
    const QTransform rotation = RotationTransform(GetRotateAngle());
    QPolygonF polygon;
    polygon << bound.topLeft() << bound.topRight() << bound.bottomRight() << bound.bottomLeft()
            << bound.topLeft();
    const bool hit = rotation.map(polygon).containsPoint(QPointF(double(x), double(y)), Qt::WindingFill);
    if (hit)
        id = GetId();
    return hit;
}
