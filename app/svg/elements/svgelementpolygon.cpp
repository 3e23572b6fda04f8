/*
 * Reuses the polyline's points and outline building, asking for a closed outline, and tests hits
 * against the area whatever the fill opacity.
 */
#include "svgelementpolygon.h"

#include "svgutil.h"

CSVGElementPolygon::CSVGElementPolygon(CSVGDocument* document)
    : CSVGElementPolyline(document, L"polygon", SVG_ELEM_POLYGON)
{
}

CSVGElementPolygon::~CSVGElementPolygon() = default;

void CSVGElementPolygon::BuildPath()
{
    BuildOutline(true);
}

bool CSVGElementPolygon::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    return ReportHit(g_svgUtil.PointInPolygon(m_points, LocalPoint(x, y)), id);
}
