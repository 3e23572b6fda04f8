#include "svgmatrix.h"

#include "svgscan.h"
#include "svgutil.h"
#include <QString>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

float toRadians(float degrees)
{
    return float(double(degrees) * 3.141592653589793 / 180.0);
}

bool isTransformSpace(wchar_t ch)
{
    return ch == 9 || ch == 10 || ch == 13 || ch == 32;
}

// One argument of a transform item; anything that is not a finite number is 0.
float argumentValue(const std::wstring& part)
{
    bool ok = false;
    const float value = QString::fromStdWString(part).toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

// Products of huge scales overflow single precision; they saturate rather
// than spread infinities (and NaNs) into every point they map.
float finite(float v)
{
    if (std::isnan(v))
        return 0.0f;
    if (std::isinf(v))
        return v > 0 ? FLT_MAX : -FLT_MAX;
    return v;
}

} // namespace

CSVGMatrix::CSVGMatrix(float na, float nb, float nc, float nd, float ne, float nf)
    : a(na), b(nb), c(nc), d(nd), e(ne), f(nf)
{
}

CSVGMatrix::CSVGMatrix(const CSVGMatrix& o)
    : a(o.a), b(o.b), c(o.c), d(o.d), e(o.e), f(o.f)
{
}

CSVGMatrix& CSVGMatrix::operator=(const CSVGMatrix& o)
{
    if (this != &o)
        set(o.a, o.b, o.c, o.d, o.e, o.f);
    return *this;
}

void CSVGMatrix::set(float na, float nb, float nc, float nd, float ne, float nf)
{
    a = finite(na);
    b = finite(nb);
    c = finite(nc);
    d = finite(nd);
    e = finite(ne);
    f = finite(nf);
    m_text.clear();
}

void CSVGMatrix::Reset()
{
    set(1, 0, 0, 1, 0, 0);
}

void CSVGMatrix::Multiply(const CSVGMatrix& o)
{
    set(a * o.a + c * o.b, b * o.a + d * o.b,
        a * o.c + c * o.d, b * o.c + d * o.d,
        a * o.e + c * o.f + e, b * o.e + d * o.f + f);
}

void CSVGMatrix::Invert()
{
    const float det = a * d - b * c;
    const float k = 1.0f / det;
    if (det == 0.0f || !std::isfinite(k)) {
        Reset();
        return;
    }
    const float na = d * k;
    const float nb = -b * k;
    const float nc = -c * k;
    const float nd = a * k;
    set(na, nb, nc, nd, -e * na - f * nc, -e * nb - f * nd);
}

void CSVGMatrix::PostTranslate(float dx, float dy)
{
    Multiply(CSVGMatrix(1, 0, 0, 1, dx, dy));
}

void CSVGMatrix::Translate(float dx, float dy)
{
    CSVGMatrix m(1, 0, 0, 1, dx, dy);
    m.Multiply(*this);
    *this = m;
}

void CSVGMatrix::ScaleBy(float sx, float sy)
{
    Multiply(CSVGMatrix(sx, 0, 0, sy, 0, 0));
}

void CSVGMatrix::Scale(float sx, float sy)
{
    CSVGMatrix m(sx, 0, 0, sy, 0, 0);
    m.Multiply(*this);
    *this = m;
}

void CSVGMatrix::Rotate(float angle)
{
    const float r = toRadians(angle);
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    Multiply(CSVGMatrix(cs, sn, -sn, cs, 0, 0));
}

void CSVGMatrix::SkewX(float angle)
{
    Multiply(CSVGMatrix(1, 0, std::tan(toRadians(angle)), 1, 0, 0));
}

void CSVGMatrix::SkewY(float angle)
{
    Multiply(CSVGMatrix(1, std::tan(toRadians(angle)), 0, 1, 0, 0));
}

void CSVGMatrix::Parse(const std::wstring& text)
{
    Reset();
    m_text = text;
    // Character references such as "&#xA;" between numbers act as spaces.
    const std::wstring work = SvgScan::charRefsToSpaces(text);
    const size_t n = work.size();
    size_t i = 0;
    while (i < n && isTransformSpace(work[i]))
        ++i;
    while (i < n) {
        const size_t close = work.find(L')', i);
        if (close == std::wstring::npos)
            break;   // a trailing item without ")" is never applied
        ParseTransformItem(work.substr(i, close - i));
        i = close + 1;
        while (i < n && isTransformSpace(work[i]))
            ++i;
    }
}

void CSVGMatrix::ParseTransformItem(const std::wstring& item)
{
    const size_t open = item.find(L'(');
    const std::wstring name = open == std::wstring::npos ? item : item.substr(0, open);
    const std::wstring args = open == std::wstring::npos ? item : item.substr(open + 1);

    std::vector<std::wstring> parts = g_svgUtil.Split(args, L",");
    if (parts.size() == 1)
        parts = g_svgUtil.Split(args, L" ");
    float p[6] = {0, 0, 0, 0, 0, 0};
    for (size_t k = 0; k < parts.size() && k < 6; ++k)
        p[k] = argumentValue(parts[k]);

    const QString key = QString::fromStdWString(name);
    const auto is = [&key](const char* word) {
        return key.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    if (is("matrix")) {
        Multiply(CSVGMatrix(p[0], p[1], p[2], p[3], p[4], p[5]));
    } else if (is("translate")) {
        PostTranslate(p[0], p[1]);
    } else if (is("scale")) {
        const float sy = (p[1] > -1e-4f && p[1] < 1e-4f) ? p[0] : p[1];
        ScaleBy(p[0], sy);
    } else if (is("rotate")) {
        Rotate(p[0]);   // a centre given as p[1], p[2] is not honoured
    } else if (is("skewX")) {
        SkewX(p[0]);
    } else if (is("skewY")) {
        SkewY(p[0]);
    }
}

std::wstring CSVGMatrix::ToString() const
{
    const float values[6] = {a, b, c, d, e, f};
    return g_svgUtil.FormatMatrixText(values);
}
