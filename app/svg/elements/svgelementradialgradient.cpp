#include "svgelementradialgradient.h"

#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {

float number(const std::wstring& text)
{
    return g_svgUtil.StrToNumber(text);
}

// A transparent raster of the given size filled with the gradient.
QImage paintGradient(int width, int height, const QRadialGradient& gradient)
{
    QImage raster(width, height, QImage::Format_ARGB32);
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    painter.fillRect(raster.rect(), QBrush(gradient));
    painter.end();
    return raster;
}

} // namespace

CSVGElementRadialGradient::CSVGElementRadialGradient(CSVGDocument* document)
    : CSVGElementGradient(document, L"radialGradient", SVG_ELEM_RADIAL_GRADIENT)
{
}

CSVGElementRadialGradient::~CSVGElementRadialGradient() = default;

void CSVGElementRadialGradient::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetRadialAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementGradient::SetAttribute(name, value, notify);
}

bool CSVGElementRadialGradient::SetRadialAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    std::wstring* member = svgshape::FindMember<std::wstring>(
        name, {{L"cx", &m_strCx}, {L"cy", &m_strCy}, {L"r", &m_strR}, {L"fx", &m_strFx}, {L"fy", &m_strFy}});
    if (!member)
        return false;
    *member = value;
    if (notify)
        SetAuxFlag(true);
    return true;
}

void CSVGElementRadialGradient::PrepareStops()
{
    BuildFromStopElement();
    if (m_strCx.empty())
        m_strCx = L"0.5";
    if (m_strCy.empty())
        m_strCy = L"0.5";
    if (m_strR.empty())
        m_strR = L"0.5";
    if (m_strFx.empty())
        m_strFx = m_strCx;
    if (m_strFy.empty())
        m_strFy = m_strCy;
}

QBrush CSVGElementRadialGradient::CreateBrush(const CSVGRect& box, float)
{
    if (IsChanged()) {
        PrepareStops();
        SetChanged(false);
    }
    const QGradientStops stops = MakeGradientStops(1.0f);
    QImage texture;

    if (m_strUnits == L"userSpaceOnUse") {
        const CSVGMatrix matrix = GetGradientTransform();
        const CSVGPoint centre = CSVGPoint(number(m_strCx), number(m_strCy)).Transform(matrix);
        const CSVGPoint focal = CSVGPoint(number(m_strFx), number(m_strFy)).Transform(matrix);
        const float r = number(m_strR);
        const float left = std::min(centre.x - r, box.x);
        const float top = std::min(centre.y - r, box.y);
        const float right = std::max(centre.x + r, box.x + box.width);
        const float bottom = std::max(centre.y + r, box.y + box.height);
        const int width = int(right - left);
        const int height = int(bottom - top);
        if (width > 0 && height > 0) {
            QRadialGradient gradient(QPointF(double(centre.x - left), double(centre.y - top)), double(r),
                                     QPointF(double(focal.x - left), double(focal.y - top)));
            gradient.setStops(stops);
            texture = paintGradient(width, height, gradient)
                          .copy(int(box.x - left), int(box.y - top), int(box.width), int(box.height));
        }
    } else {
        const float side = std::max(box.width, box.height);
        const int sideInt = int(side);
        if (sideInt > 0) {
            QRadialGradient gradient(QPointF(double(number(m_strCx) * side), double(number(m_strCy) * side)),
                                     double(number(m_strR) * side),
                                     QPointF(double(number(m_strFx) * side), double(number(m_strFy) * side)));
            gradient.setStops(stops);
            texture = paintGradient(sideInt, sideInt, gradient)
                          .scaled(int(box.width), int(box.height), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
        }
    }

    QBrush brush(texture);
    brush.setStyle(Qt::TexturePattern);
    brush.setTransform(QTransform::fromTranslate(double(box.x), double(box.y)));
    return brush;
}
