#include "svgelementlineargradient.h"

#include "svgutil.h"
#include <QLinearGradient>
#include <cmath>

namespace {

// 0 or 1 when the value lies within 1e-4 of it, else -1.
int unitValue(float value)
{
    if (std::fabs(value) <= 0.0001f)
        return 0;
    if (std::fabs(value - 1.0f) <= 0.0001f)
        return 1;
    return -1;
}

float nonZero(float value)
{
    return std::fabs(value) <= 0.0001f ? 0.0001f : value;
}

// The point where the line through p with slope k meets the line through c
// with slope -1/k.
QPointF project(const QPointF& p, const QPointF& c, float k)
{
    const float kp = -1.0f / k;
    const float px = float(p.x()), py = float(p.y()), cx = float(c.x()), cy = float(c.y());
    const float x = ((cy - py) + k * px - kp * cx) / (k - kp);
    const float y = (x - px) * k + py;
    return QPointF(double(x), double(y));
}

float slope(const QPointF& from, const QPointF& to)
{
    const float dx = nonZero(float(to.x() - from.x()));
    return nonZero(float(to.y() - from.y()) / dx);
}

} // namespace

CSVGElementLinearGradient::CSVGElementLinearGradient(CSVGDocument* document)
    : CSVGElementGradient(document, L"linearGradient", SVG_ELEM_LINEAR_GRADIENT)
{
}

CSVGElementLinearGradient::~CSVGElementLinearGradient() = default;

void CSVGElementLinearGradient::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetLinearAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementGradient::SetAttribute(name, value, notify);
}

bool CSVGElementLinearGradient::SetLinearAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = nullptr;
    switch (g_svgUtil.GetAttributeId(name)) {
    case SVG_ATTR_X1: member = &m_x1; break;
    case SVG_ATTR_X2: member = &m_x2; break;
    case SVG_ATTR_Y1: member = &m_y1; break;
    case SVG_ATTR_Y2: member = &m_y2; break;
    default: return false;
    }
    *member = g_svgUtil.StrToNumber(value);
    if (notify)
        SetAuxFlag(true);
    return true;
}

QBrush CSVGElementLinearGradient::CreateBrush(const CSVGRect& box, float opacity)
{
    if (IsChanged()) {
        BuildFromStopElement();
        SetChanged(false);
    }
    QLinearGradient gradient;
    gradient.setStops(MakeGradientStops(opacity));

    if (m_strUnits == L"userSpaceOnUse") {
        const CSVGMatrix matrix = GetGradientTransform();
        const CSVGPoint start = CSVGPoint(m_x1, m_y1).Transform(matrix);
        const CSVGPoint stop = CSVGPoint(m_x2, m_y2).Transform(matrix);
        gradient.setStart(double(start.x), double(start.y));
        gradient.setFinalStop(double(stop.x), double(stop.y));
        return QBrush(gradient);
    }

    const QPointF tl(double(box.x), double(box.y));
    const QPointF tr(double(box.x + box.width), double(box.y));
    const QPointF bl(double(box.x), double(box.y + box.height));
    const QPointF br(double(box.x + box.width), double(box.y + box.height));
    const QPointF centre = (tl + br) / 2;
    const float kOfBlTr = slope(bl, tr);
    const float kOfTlBr = slope(tl, br);

    QPointF start;
    QPointF stop;
    const int x1 = unitValue(m_x1), x2 = unitValue(m_x2), y1 = unitValue(m_y1), y2 = unitValue(m_y2);
    const int key = (x1 < 0 || x2 < 0 || y1 < 0 || y2 < 0) ? -1 : (x1 << 3) | (x2 << 2) | (y1 << 1) | y2;
    switch (key) {
    case 0b0000: start = tl; stop = tr; break;
    case 0b0001: start = tl; stop = bl; break;
    case 0b0010: start = bl; stop = tl; break;
    case 0b0011: start = tl; stop = tr; break;
    case 0b0100: start = tl; stop = tr; break;
    case 0b0101: start = project(tl, centre, kOfBlTr); stop = project(br, centre, kOfBlTr); break;
    case 0b1010: start = project(br, centre, kOfBlTr); stop = project(tl, centre, kOfBlTr); break;
    case 0b0110: start = project(bl, centre, kOfTlBr); stop = project(tr, centre, kOfTlBr); break;
    case 0b1001: start = project(tr, centre, kOfTlBr); stop = project(bl, centre, kOfTlBr); break;
    case 0b0111: start = bl; stop = br; break;
    case 0b1000: start = tr; stop = tl; break;
    case 0b1011: start = br; stop = bl; break;
    case 0b1100: start = tl; stop = tr; break;
    case 0b1101: start = tr; stop = br; break;
    case 0b1110: start = br; stop = tr; break;
    case 0b1111: start = tl; stop = tr; break;
    default: {
        // Any other vector (fractions, percentages): its ends mapped into the box.
        start = QPointF(double(box.x + m_x1 * box.width), double(box.y + m_y1 * box.height));
        stop = QPointF(double(box.x + m_x2 * box.width), double(box.y + m_y2 * box.height));
        break;
    }
    }
    gradient.setStart(start);
    gradient.setFinalStop(stop);
    return QBrush(gradient);
}
