#pragma once

// Locale-independent number writing for the SVG text forms: "%d", "%.Nf"
// and "%.0f" as the C library writes them in the C locale, without the
// program's locale ever turning "." into ",".

#include <charconv>
#include <cmath>
#include <string>

namespace SvgFormat {

// "00" to "99" as pairs of wide characters.
struct WideDigitPairs
{
    wchar_t chars[200];
};

constexpr WideDigitPairs makeWideDigitPairs()
{
    WideDigitPairs table{};
    for (int v = 0; v < 100; ++v) {
        table.chars[2 * v] = wchar_t(L'0' + v / 10);
        table.chars[2 * v + 1] = wchar_t(L'0' + v % 10);
    }
    return table;
}

inline constexpr WideDigitPairs kWideDigitPairs = makeWideDigitPairs();

// Room for any double in fixed notation with up to four decimals.
constexpr int kNumberRoom = 330;

inline char* integer(char* out, long long v)
{
    return std::to_chars(out, out + 24, v).ptr;
}

// Writes v with the given decimals (0 to 4) at out; returns the end of the
// text. Values that are floats (all the SVG code writes) scale by 10^decimals
// exactly in double, so rounding that product half to even gives the C
// library's "%.Nf" text without its slow general path.
inline char* fixed(char* out, double v, int decimals)
{
    static const double scale[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    static const long long divisor[] = {1, 10, 100, 1000, 10000};
    if (decimals >= 0 && decimals <= 4 && double(float(v)) == v && std::fabs(v) < 1e13) {
        const long long n = std::llrint(std::fabs(v) * scale[decimals]);
        if (std::signbit(v))
            *out++ = '-';
        out = integer(out, n / divisor[decimals]);
        if (decimals > 0) {
            *out++ = '.';
            long long frac = n % divisor[decimals];
            for (int k = decimals - 1; k >= 0; --k) {
                out[k] = char('0' + frac % 10);
                frac /= 10;
            }
            out += decimals;
        }
        return out;
    }
    return std::to_chars(out, out + kNumberRoom, v, std::chars_format::fixed, decimals).ptr;
}

// One segment text being built: a letter, then numbers and separators.
class SegmentText
{
public:
    explicit SegmentText(char letter) { m_buf[m_len++] = letter; }

    SegmentText& num(float v, int decimals)
    {
        m_len = int(fixed(m_buf + m_len, double(v), decimals) - m_buf);
        return *this;
    }
    SegmentText& flag(int v)
    {
        m_len = int(integer(m_buf + m_len, v) - m_buf);
        return *this;
    }
    SegmentText& sep(char ch)
    {
        m_buf[m_len++] = ch;
        return *this;
    }
    const char* data() const { return m_buf; }
    int length() const { return m_len; }

private:
    // Seven numbers at most, each within kNumberRoom.
    char m_buf[8 * kNumberRoom];
    int m_len = 0;
};

} // namespace SvgFormat
