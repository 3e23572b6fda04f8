#pragma once

// Character-level helpers shared by the path-data and transform readers.

#include <cfloat>
#include <cmath>
#include <string>

namespace SvgScan {

inline bool isAsciiLetter(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

inline bool isDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// When p starts a numeric character reference ("&#xA;", "&#13;"), the
// position just after its ";"; otherwise p itself. Imported files carry
// such references for line breaks inside number lists.
template <class Char>
const Char* skipCharRef(const Char* p, const Char* end)
{
    if (end - p < 4 || p[0] != '&' || p[1] != '#')
        return p;
    const Char* q = p + 2;
    const bool hex = *q == 'x' || *q == 'X';
    if (hex)
        ++q;
    const Char* digits = q;
    while (q < end && q - digits < 8
           && (isDigit(*q) || (hex && ((*q >= 'a' && *q <= 'f') || (*q >= 'A' && *q <= 'F')))))
        ++q;
    if (q == digits || q >= end || *q != ';')
        return p;
    return q + 1;
}

// The value as a float, saturated at the float range instead of becoming
// infinite (relative path commands can add up past it).
inline float saturate(double v)
{
    if (v > FLT_MAX)
        return FLT_MAX;
    if (v < -FLT_MAX)
        return -FLT_MAX;
    return float(v);
}

// value / 10^decimals (decimals 0 to 3) as the float division rounds it,
// without the division's wait: the product in double rounds to the same
// float, as a float over 10, 100 or 1000 is either a float itself or lies
// farther from a halfway point between floats than the product's error.
inline float divideByPowerOfTen(float value, int decimals)
{
    static constexpr double kReciprocals[] = {1.0, 0.1, 0.01, 0.001};
    return float(double(value) * kReciprocals[decimals]);
}

// The text with every numeric character reference replaced by one space.
inline std::wstring charRefsToSpaces(const std::wstring& text)
{
    if (text.find(L"&#") == std::wstring::npos)
        return text;
    std::wstring out;
    out.reserve(text.size());
    const wchar_t* p = text.data();
    const wchar_t* end = p + text.size();
    while (p < end) {
        const wchar_t* q = skipCharRef(p, end);
        if (q != p) {
            out += L' ';
            p = q;
        } else {
            out += *p++;
        }
    }
    return out;
}

} // namespace SvgScan
