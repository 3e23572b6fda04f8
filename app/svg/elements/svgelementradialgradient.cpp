#include "svgelementradialgradient.h"

#include "svglimits.h"
#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace {

float number(const std::wstring& text)
{
    return g_svgUtil.StrToNumber(text);
}

// The texture of a box of width x height user units: one pixel per unit,
// or fewer when that would exceed the raster cap (factor < 1). Zero size
// when the box is empty or not finite.
QSize textureSize(double width, double height, double& factor)
{
    factor = 1.0;
    if (!(width >= 1.0) || !(height >= 1.0) || !std::isfinite(width * height))
        return QSize();
    if (width * height > double(kMaxSvgRasterPixels))
        factor = std::sqrt(double(kMaxSvgRasterPixels) / (width * height));
    return QSize(int(width * factor), int(height * factor));
}

// A transparent raster of the given size filled with the gradient, which
// is given in the coordinates that mapping takes to the raster's pixels.
QImage paintGradient(const QSize& size, const QRadialGradient& gradient, const QTransform& mapping,
                     const QRectF& area)
{
    QImage raster(size, QImage::Format_ARGB32);
    if (raster.isNull())
        return raster;
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    painter.setTransform(mapping);
    painter.fillRect(area, QBrush(gradient));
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
    // Only the box is painted, one pixel per unit (fewer for a box beyond
    // the raster cap), whatever the size of the gradient's circle.
    double factor = 1.0;
    const QSize size = textureSize(std::trunc(double(box.width)), std::trunc(double(box.height)), factor);

    if (m_strUnits == L"userSpaceOnUse") {
        const CSVGMatrix matrix = GetGradientTransform();
        const CSVGPoint centre = CSVGPoint(number(m_strCx), number(m_strCy)).Transform(matrix);
        const CSVGPoint focal = CSVGPoint(number(m_strFx), number(m_strFy)).Transform(matrix);
        const double r = number(m_strR);
        if (!size.isEmpty() && r > 0) {
            QRadialGradient gradient(QPointF(centre.x, centre.y), r, QPointF(focal.x, focal.y));
            gradient.setStops(stops);
            QTransform mapping = QTransform::fromTranslate(-double(box.x), -double(box.y));
            mapping *= QTransform::fromScale(factor, factor);
            texture = paintGradient(size, gradient, mapping,
                                    QRectF(double(box.x), double(box.y), double(box.width), double(box.height)));
        }
    } else {
        // The gradient is laid out on a square of the box's larger side and
        // squeezed to the box.
        const double side = std::max(double(box.width), double(box.height));
        if (!size.isEmpty() && int(side) > 0) {
            QRadialGradient gradient(QPointF(number(m_strCx) * side, number(m_strCy) * side),
                                     number(m_strR) * side,
                                     QPointF(number(m_strFx) * side, number(m_strFy) * side));
            gradient.setStops(stops);
            const QTransform mapping = QTransform::fromScale(size.width() / side, size.height() / side);
            texture = paintGradient(size, gradient, mapping, QRectF(0, 0, side, side));
        }
    }

    QBrush brush(texture);
    brush.setStyle(Qt::TexturePattern);
    QTransform placement = QTransform::fromScale(1.0 / factor, 1.0 / factor);
    placement *= QTransform::fromTranslate(double(box.x), double(box.y));
    brush.setTransform(placement);
    return brush;
}
