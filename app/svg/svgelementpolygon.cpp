/*
 * Builds a closed outline from the inherited point list and hit-tests against that same list. The
 * outline is rebuilt only while the aux flag is set.
 */
#include "svgelementpolygon.h"

#include "svgutil.h"
#include <QPolygonF>

CSVGElementPolygon::CSVGElementPolygon(CSVGDocument* document)
    : CSVGElementPolyline(document, L"polygon", SVG_ELEM_POLYGON)
{
}

CSVGElementPolygon::~CSVGElementPolygon() = default;

void CSVGElementPolygon::BuildPath()
{
    if (!GetAuxFlag())
        return;
    m_outlinePath = QPainterPath();
    if (!m_points.empty()) {
        QPolygonF polygon;
        for (const CSVGPoint& p : m_points)
            polygon << QPointF(double(p.x), double(p.y));
        m_outlinePath.addPolygon(polygon);
        // One or two points enclose no area, so their path stays open.
        if (m_points.size() >= 3)
            m_outlinePath.closeSubpath();
    }
    CSVGElementShape::BuildPath();
}

bool CSVGElementPolygon::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const bool hit = g_svgUtil.PointInPolygon(m_points, LocalPoint(x, y));
    // The id is written only on a hit.
    if (hit)
        id = GetId();
    return hit;
}
