#include "svgmatrix.h"

#include "svgscan.h"
#include "svgutil.h"
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

float toRadians(float degrees)
{
    return float(double(degrees) * 3.141592653589793 / 180.0);
}

bool isTransformSpace(wchar_t ch)
{
    return ch == 9 || ch == 10 || ch == 13 || ch == 32;
}

const wchar_t* skipSpaces(const wchar_t* p, const wchar_t* end)
{
    while (p < end && isTransformSpace(*p))
        ++p;
    return p;
}

// Spaces, at most one comma, spaces.
const wchar_t* skipCommaSpaces(const wchar_t* p, const wchar_t* end)
{
    p = skipSpaces(p, end);
    if (p < end && *p == L',')
        p = skipSpaces(p + 1, end);
    return p;
}

// Reads one number as CSS writes it: a sign, digits, a "." only before a
// digit, an exponent only with digits ("1.5.5" is 1.5 then .5; "1e" and
// "10." are no numbers). Null when none starts at p.
const wchar_t* readTransformNumber(const wchar_t* p, const wchar_t* end, double& value)
{
    const auto digit = [end](const wchar_t* q) { return q < end && *q >= L'0' && *q <= L'9'; };
    const wchar_t* q = p;
    if (q < end && (*q == L'+' || *q == L'-'))
        ++q;
    const wchar_t* const digits = q;
    while (digit(q))
        ++q;
    if (q < end && *q == L'.' && digit(q + 1)) {
        ++q;
        while (digit(q))
            ++q;
    }
    if (q == digits)
        return nullptr;
    if (q < end && (*q == L'e' || *q == L'E')) {
        const wchar_t* r = q + 1;
        if (r < end && (*r == L'+' || *r == L'-'))
            ++r;
        if (digit(r)) {
            while (digit(r))
                ++r;
            q = r;
        }
    }
    // The run is ASCII: narrowed for the locale-free reader, which takes no
    // "+" (a "0" in its place reads the same).
    char narrow[64];
    std::string longRun;
    char* first = narrow;
    const size_t length = size_t(q - p);
    if (length >= sizeof(narrow)) {
        longRun.resize(length);
        first = &longRun[0];
    }
    for (size_t i = 0; i < length; ++i)
        first[i] = char(p[i] == L'+' ? L'0' : p[i]);
    const std::from_chars_result read = std::from_chars(first, first + length, value);
    if (read.ec == std::errc::result_out_of_range)
        value = 0.0;   // past every double: read as nothing
    else if (read.ec != std::errc())
        return nullptr;
    // A number beyond single precision reads 0, as it always has.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        value = 0.0;
    return q;
}

// Whether [p, p + length) is the ASCII word.
bool isWord(const wchar_t* p, size_t length, const char* word)
{
    for (size_t i = 0; i < length; ++i) {
        if (word[i] == '\0' || wchar_t(static_cast<unsigned char>(word[i])) != p[i])
            return false;
    }
    return word[length] == '\0';
}

// One item of a transform list as a matrix; false when the item's name is
// unknown or its count of numbers is not one the name takes.
bool itemMatrix(const wchar_t* name, size_t length, const double* n, int count, double m[6])
{
    const auto set = [m](double a, double b, double c, double d, double e, double f) {
        m[0] = a, m[1] = b, m[2] = c, m[3] = d, m[4] = e, m[5] = f;
        return true;
    };
    const auto radians = [](double degrees) { return degrees * 3.141592653589793 / 180.0; };
    if (isWord(name, length, "matrix"))
        return count == 6 && set(n[0], n[1], n[2], n[3], n[4], n[5]);
    if (isWord(name, length, "translate"))
        return (count == 1 || count == 2) && set(1, 0, 0, 1, n[0], count == 2 ? n[1] : 0.0);
    if (isWord(name, length, "scale"))
        return (count == 1 || count == 2) && set(n[0], 0, 0, count == 2 ? n[1] : n[0], 0, 0);
    if (isWord(name, length, "rotate")) {
        if (count != 1 && count != 3)
            return false;
        const double cs = std::cos(radians(n[0]));
        const double sn = std::sin(radians(n[0]));
        // About (cx, cy): T(cx, cy)·R·T(-cx, -cy).
        const double cx = count == 3 ? n[1] : 0.0;
        const double cy = count == 3 ? n[2] : 0.0;
        return set(cs, sn, -sn, cs, cx - cs * cx + sn * cy, cy - sn * cx - cs * cy);
    }
    if (isWord(name, length, "skewX"))
        return count == 1 && set(1, 0, std::tan(radians(n[0])), 1, 0, 0);
    if (isWord(name, length, "skewY"))
        return count == 1 && set(1, std::tan(radians(n[0])), 0, 1, 0, 0);
    return false;
}

// this <- this·other, in double.
void multiplyInto(double m[6], const double o[6])
{
    const double r[6] = {m[0] * o[0] + m[2] * o[1], m[1] * o[0] + m[3] * o[1],
                         m[0] * o[2] + m[2] * o[3], m[1] * o[2] + m[3] * o[3],
                         m[0] * o[4] + m[2] * o[5] + m[4], m[1] * o[4] + m[3] * o[5] + m[5]};
    std::copy(r, r + 6, m);
}

// The transform list in [p, end) as SVG reads it: items "name(numbers)"
// applied in text order, spaces and one comma between items and between
// numbers (a sign or a "." may start the next number without one), spaces
// before and inside the parentheses, names in their own letter case. The
// last item's ")" may be missing at the end of the text. Any other text
// makes the whole list void: false, as an empty list gives.
bool parseTransformList(const wchar_t* p, const wchar_t* end, double m[6])
{
    const double identity[6] = {1, 0, 0, 1, 0, 0};
    std::copy(identity, identity + 6, m);
    bool any = false;
    p = skipSpaces(p, end);
    while (p < end) {
        const wchar_t* const name = p;
        while (p < end && ((*p >= L'a' && *p <= L'z') || (*p >= L'A' && *p <= L'Z')))
            ++p;
        const size_t nameLength = size_t(p - name);
        p = skipSpaces(p, end);
        if (nameLength == 0 || p == end || *p != L'(')
            return false;
        p = skipSpaces(p + 1, end);
        double numbers[6];
        int count = 0;
        while (p < end && *p != L')') {
            if (count > 0) {
                const wchar_t* const before = p;
                p = skipCommaSpaces(p, end);
                // Spaces may end the numbers; a comma may not.
                if (p == end || *p == L')') {
                    if (std::find(before, p, L',') != p)
                        return false;
                    break;
                }
            }
            if (count == 6)
                return false;
            p = readTransformNumber(p, end, numbers[count]);
            if (!p)
                return false;
            ++count;
        }
        double item[6];
        if (!itemMatrix(name, nameLength, numbers, count, item))
            return false;
        multiplyInto(m, item);
        any = true;
        if (p == end)
            break;   // the last ")" left out
        p = skipCommaSpaces(p + 1, end);
    }
    return any;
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
    // Character references such as "&#xA;" between numbers act as spaces.
    const bool references = text.find(L"&#") != std::wstring::npos;
    const std::wstring spaced = references ? SvgScan::charRefsToSpaces(text) : std::wstring();
    const std::wstring& work = references ? spaced : text;
    double m[6];
    if (parseTransformList(work.data(), work.data() + work.size(), m)) {
        using SvgScan::saturate;
        set(saturate(m[0]), saturate(m[1]), saturate(m[2]), saturate(m[3]), saturate(m[4]), saturate(m[5]));
        return;
    }
    Reset();
    m_text = text;
}

std::wstring CSVGMatrix::ToString() const
{
    const float values[6] = {a, b, c, d, e, f};
    return g_svgUtil.FormatMatrixText(values);
}
