#include "svgelementpolyline.h"

#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QPolygonF>
#include <QString>
#include <cmath>

CSVGElementPolyline::CSVGElementPolyline(CSVGDocument* document)
    : CSVGElementPolyline(document, L"polyline", SVG_ELEM_POLYLINE)
{
}

CSVGElementPolyline::CSVGElementPolyline(CSVGDocument* document, const std::wstring& tag, short type)
    : CSVGElementShape(document, tag, type)
{
}

CSVGElementPolyline::~CSVGElementPolyline() = default;

void CSVGElementPolyline::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyle(*this, SetGeometryAttribute(name, value, notify), name, value, notify);
}

void CSVGElementPolyline::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    svgshape::RecordOrStyleById(*this, SetGeometryAttribute(name, value, notify), id, value, notify);
}

bool CSVGElementPolyline::SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name != L"points")
        return false;
    m_points.clear();
    std::wstring clean = value;
    for (const wchar_t* entity : {L"&#xD;", L"&#xA;", L"&#x9;", L"&#20;", L"&#x20;"})
        clean = g_svgUtil.ReplaceAll(clean, entity, L" ");
    m_points = ParsePoints(clean);
    SetOutlineStale(true);
    if (notify)
        InvalidatePath();
    return true;
}

std::vector<CSVGPoint> CSVGElementPolyline::ParsePoints(const std::wstring& text)
{
    QString normal = QString::fromStdWString(text);
    for (QChar& ch : normal) {
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QLatin1Char(','))
            ch = QLatin1Char(' ');
    }
    const QStringList parts = normal.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "1e50", "inf" and "nan" are no coordinates either: they read 0
    const auto coordinate = [](const QString& part) {
        const float value = part.toFloat();
        return std::isfinite(value) ? value : 0.0f;
    };
    std::vector<CSVGPoint> points;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        points.emplace_back(coordinate(parts.at(i)), coordinate(parts.at(i + 1)));
    return points;
}

std::wstring& CSVGElementPolyline::PointsToText(std::wstring& out, const std::vector<CSVGPoint>& points)
{
    out.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            out += L' ';
        out += g_svgUtil.FormatNumber(points[i].x);
        out += L',';
        out += g_svgUtil.FormatNumber(points[i].y);
    }
    return out;
}

void CSVGElementPolyline::BuildPath()
{
    BuildOutline(false);
}

void CSVGElementPolyline::BuildOutline(bool closed)
{
    if (!GetAuxFlag() || OutlineCurrent())
        return;
    m_outlinePath = QPainterPath();
    if (!m_points.empty()) {
        QPolygonF polygon;
        for (const CSVGPoint& p : m_points)
            polygon << QPointF(double(p.x), double(p.y));
        m_outlinePath.addPolygon(polygon);
        if (closed && m_points.size() >= 3)
            m_outlinePath.closeSubpath();
    }
    FinishBuild();
}

bool CSVGElementPolyline::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const CSVGPoint local = LocalPoint(x, y);
    const std::wstring opacityText = GetStyleValue(SVG_ATTR_FILL_OPACITY);
    const float stroke = StrokeWidth();
    const float fillOpacity = opacityText.empty() ? 0.0f : g_svgUtil.StrToNumber(opacityText);
    bool hit = false;
    if (fillOpacity > 0.1f) {
        hit = g_svgUtil.PointInPolygon(m_points, local);
    } else {
        // A band 2 units plus the stroke width to either side of each segment.
        const double band = 2.0 + stroke;
        for (size_t i = 0; !hit && i + 1 < m_points.size(); ++i) {
            CSVGPoint startA, endA, startB, endB;
            g_svgUtil.SegmentSidePoints(m_points[i], m_points[i + 1], startA, endA, -band);
            g_svgUtil.SegmentSidePoints(m_points[i], m_points[i + 1], startB, endB, band);
            const CSVGPoint quad[4] = {startA, endA, endB, startB};
            hit = g_svgUtil.PointInPolygonImpl(quad, 4, local);
        }
    }
    return ReportHit(hit, id);
}

bool CSVGElementPolyline::IntersectsRect(const CSVGRect& rect)
{
    const CSVGMatrix ctm = GetCTM();
    for (const CSVGPoint& p : m_points) {
        if (rect.Contains(p.Transform(ctm)))
            return true;
    }
    return false;
}
