#include "svgelementpolyline.h"

#include "svgshapehelpers.h"
#include "svgutil.h"
#include <QPolygonF>
#include <QString>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// A space, tab, line break, carriage return or comma.
bool separatesPoints(wchar_t c)
{
    constexpr uint64_t kSeparators = (1ull << L' ') | (1ull << L'\t') | (1ull << L'\n') | (1ull << L'\r') | (1ull << L',');
    return c <= L',' && ((kSeparators >> c) & 1) != 0;
}

bool isDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// A double as QString::toFloat narrows it: past the float range it gives
// an infinity, and 0 where the float would underflow; either reads 0.
float narrowed(double value)
{
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    const float narrow = float(value);
    return value != 0 && narrow == 0 ? 0.0f : narrow;
}

// What QString::toFloat reads of a part that is no plain decimal, 0 for
// what is no finite number.
float readByQt(const wchar_t* begin, const wchar_t* end)
{
    const float value = QString::fromWCharArray(begin, int(end - begin)).toFloat();
    return std::isfinite(value) ? value : 0.0f;
}

// The nearest double of a plain decimal (one that fits the room), read
// by from_chars.
float readPlainDecimal(const wchar_t* begin, const wchar_t* end)
{
    constexpr size_t kRoom = 64;
    const size_t size = size_t(end - begin);
    if (size >= kRoom)
        return readByQt(begin, end);
    char ascii[kRoom];
    for (size_t i = 0; i < size; ++i)
        ascii[i] = char(begin[i]);
    const char* from = ascii[0] == '+' ? ascii + 1 : ascii;
    double value = 0;
    const std::from_chars_result read = std::from_chars(from, ascii + size, value);
    if (read.ec == std::errc::result_out_of_range)
        return 0.0f;
    if (read.ec != std::errc() || read.ptr != ascii + size)
        return readByQt(begin, end);
    return narrowed(value);
}

// QString::toFloat's reading of the part starting at at, 0 for what is no
// finite number; at is moved to the part's end (a separator or end). A
// plain decimal (a sign, digits with at most one point, at least one digit,
// then an exponent of at least one digit) is read to the nearest double
// and then to a float, as toFloat does, without a QString: with up to 15
// digits and a power of ten that a double holds exactly, by one exact
// multiplication or division; otherwise by from_chars. Any other part is
// read by toFloat itself.
float coordinateAt(const wchar_t*& at, const wchar_t* end)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const wchar_t* const begin = at;
    // Any other part: its end, then toFloat.
    const auto other = [&at, begin, end] {
        while (at < end && !separatesPoints(*at))
            ++at;
        return readByQt(begin, at);
    };
    const bool negative = at < end && *at == L'-';
    if (at < end && (*at == L'+' || *at == L'-'))
        ++at;
    uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    for (; at < end && isDigit(*at); ++at, ++digits)
        mantissa = mantissa * 10 + uint64_t(*at - L'0');
    if (at < end && *at == L'.') {
        for (++at; at < end && isDigit(*at); ++at, ++digits, ++decimals)
            mantissa = mantissa * 10 + uint64_t(*at - L'0');
    }
    if (digits == 0)
        return other();
    int exponent = 0;
    if (at < end && (*at == L'e' || *at == L'E')) {
        ++at;
        const bool down = at < end && *at == L'-';
        if (at < end && (*at == L'+' || *at == L'-'))
            ++at;
        const wchar_t* const first = at;
        for (; at < end && isDigit(*at); ++at)
            exponent = std::min(exponent * 10 + int(*at - L'0'), 100000);
        if (at == first)
            return other();
        if (down)
            exponent = -exponent;
    }
    if (at < end && !separatesPoints(*at))
        return other();
    const int power = exponent - decimals;
    if (digits > 15 || power < -22 || power > 22)
        return readPlainDecimal(begin, at);
    double value = double(mantissa);
    value = power < 0 ? value / kPowersOfTen[-power] : value * kPowersOfTen[power];
    return narrowed(negative ? -value : value);
}

} // namespace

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
    if (value.find(L'&') == std::wstring::npos) {
        m_points = ParsePoints(value);
    } else {
        std::wstring clean = value;
        for (const wchar_t* entity : {L"&#xD;", L"&#xA;", L"&#x9;", L"&#20;", L"&#x20;"})
            clean = g_svgUtil.ReplaceAll(clean, entity, L" ");
        m_points = ParsePoints(clean);
    }
    SetOutlineStale(true);
    if (notify)
        InvalidatePath();
    return true;
}

std::vector<CSVGPoint> CSVGElementPolyline::ParsePoints(const std::wstring& text)
{
    // "1e50", "inf" and "nan" are no coordinates either: they read 0.
    std::vector<CSVGPoint> points;
    // About a point for every dozen characters, as coordinates are written.
    points.reserve(text.size() / 12 + 1);
    const wchar_t* at = text.data();
    const wchar_t* const end = at + text.size();
    float x = 0;
    bool haveX = false;
    while (at < end) {
        if (separatesPoints(*at)) {
            ++at;
            continue;
        }
        const float value = coordinateAt(at, end);
        if (haveX)
            points.emplace_back(x, value);
        else
            x = value;
        haveX = !haveX;
    }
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
