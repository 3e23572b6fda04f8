#include "svgutil.h"

// The number reader and writers, text helpers and time-based ids.

#include "svgformat.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

bool isDigitChar(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// White space as Qt's string-to-number conversions trim it.
bool isTrimSpace(wchar_t ch)
{
    return ch == 0x20 || (ch >= 0x09 && ch <= 0x0D) || ch == 0x85 || ch == 0xA0 || ch == 0x1680
        || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F
        || ch == 0x205F || ch == 0x3000;
}

// The text as a base-10 int the way QString::toInt reads it: white space
// around an optionally signed run of digits; anything else, or a value
// outside the int range, gives 0.
int textToInt(const wchar_t* p, const wchar_t* end)
{
    while (p < end && isTrimSpace(*p))
        ++p;
    while (end > p && isTrimSpace(end[-1]))
        --end;
    bool negative = false;
    if (p < end && (*p == L'+' || *p == L'-')) {
        negative = *p == L'-';
        ++p;
    }
    if (p == end)
        return 0;
    long long value = 0;
    for (; p < end; ++p) {
        if (!isDigitChar(*p))
            return 0;
        value = value * 10 + (*p - L'0');
        if (value > 2147483648LL)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return 0;
    return int(value);
}

bool isStop(wchar_t ch)
{
    return ch == L'%' || ch == L'e' || ch == L'E' || ch == L'i' || ch == L'p' || ch == L'P'
        || ch == L'c' || ch == L'm';
}

// Writes x at buf, returning the end of the text.
char* formatAt(char* buf, float x, int decimals)
{
    const double wide = x;
    // Only a value that has an int part can be written as a whole number.
    if (wide >= -2147483648.0 && wide < 2147483648.0) {
        const int t = int(x);
        const float diff = x - float(t);
        if (std::fabs(double(diff)) <= 0.0001)
            return SvgFormat::integer(buf, t);
    }
    return SvgFormat::fixed(buf, wide, decimals);
}

// Writes the digits of v so that they end at end; returns where they start.
wchar_t* digitsEndingAt(wchar_t* end, unsigned long long v)
{
    while (v >= 100) {
        end -= 2;
        std::memcpy(end, SvgFormat::kWideDigitPairs.chars + 2 * (v % 100), 2 * sizeof(wchar_t));
        v /= 100;
    }
    if (v >= 10) {
        end -= 2;
        std::memcpy(end, SvgFormat::kWideDigitPairs.chars + 2 * v, 2 * sizeof(wchar_t));
    } else {
        *--end = wchar_t(L'0' + v);
    }
    return end;
}

// Room for formatDecimals' text: a sign, thirteen whole digits, a point
// and up to four decimals.
constexpr int kDecimalsRoom = 24;

// formatAt's text with two or four decimals, written wide so that it ends
// at end, for the values it writes without the library's general path:
// whole numbers of the int range and others under 1e13. Returns where the
// text starts; null for the other values.
template <int Decimals>
wchar_t* formatDecimals(wchar_t* end, float x)
{
    static_assert(Decimals == 2 || Decimals == 4, "decimals are written in pairs");
    const double wide = x;
    wchar_t* first = nullptr;
    if (wide >= -2147483648.0 && wide < 2147483648.0) {
        const int t = int(x);
        const float diff = x - float(t);
        if (std::fabs(double(diff)) <= 0.0001) {
            first = digitsEndingAt(end, t < 0 ? 0ull - static_cast<unsigned long long>(t)
                                              : static_cast<unsigned long long>(t));
            if (t < 0)
                *--first = L'-';
            return first;
        }
    }
    if (!(std::fabs(wide) < 1e13))
        return nullptr;
    // As SvgFormat::fixed rounds: the float's value times 10^Decimals is
    // exact in double, rounded half to even.
    const double scale = Decimals == 2 ? 100.0 : 10000.0;
    const unsigned long long divisor = Decimals == 2 ? 100 : 10000;
    const unsigned long long n = static_cast<unsigned long long>(std::llrint(std::fabs(wide) * scale));
    unsigned long long fraction = n % divisor;
    for (int pair = 0; pair < Decimals / 2; ++pair) {
        end -= 2;
        std::memcpy(end, SvgFormat::kWideDigitPairs.chars + 2 * (fraction % 100), 2 * sizeof(wchar_t));
        fraction /= 100;
    }
    *--end = L'.';
    first = digitsEndingAt(end, n / divisor);
    if (std::signbit(wide))
        *--first = L'-';
    return first;
}

// Room for a matrix number however it is written.
constexpr int kMatrixNumberRoom = SvgFormat::kNumberRoom > kDecimalsRoom ? SvgFormat::kNumberRoom : kDecimalsRoom;

// x with four decimals at out (kMatrixNumberRoom room): the end of the text.
wchar_t* writeMatrixNumber(wchar_t* out, float x)
{
    wchar_t wide[kDecimalsRoom];
    wchar_t* const end = wide + kDecimalsRoom;
    if (const wchar_t* first = formatDecimals<4>(end, x)) {
        const size_t length = size_t(end - first);
        std::memcpy(out, first, length * sizeof(wchar_t));
        return out + length;
    }
    char buf[SvgFormat::kNumberRoom];
    const char* const last = formatAt(buf, x, 4);
    for (const char* p = buf; p < last; ++p)
        *out++ = wchar_t(*p);
    return out;
}

std::wstring formatWith(float x, int decimals)
{
    char buf[SvgFormat::kNumberRoom];
    return std::wstring(buf, formatAt(buf, x, decimals));
}

} // namespace

float CSVGUtil::StrToNumber(const std::wstring& text) const
{
    return StrToNumber(text.data(), text.data() + text.size());
}

float CSVGUtil::StrToNumber(const wchar_t* p, const wchar_t* end) const
{
    if (p >= end)
        return 0.0f;
    while (p < end && IsSpace(*p))
        ++p;
    double sign = 1.0;
    if (p < end && *p == L'-') {
        sign = -1.0;
        ++p;
    } else if (p < end && *p == L'+') {
        ++p;
    }
    // Accumulated in double: a long digit run must not wrap around.
    double mantissa = 0.0;
    while (p < end && isDigitChar(*p))
        mantissa = mantissa * 10.0 + (*p++ - L'0');
    if (p < end && *p == L'.')
        ++p;
    double divisor = 1.0;
    for (int decimals = 0; decimals < 3 && p < end && isDigitChar(*p); ++decimals) {
        mantissa = mantissa * 10.0 + (*p++ - L'0');
        divisor *= 10.0;
    }
    // Zero keeps no sign: "-0" and "-0.0001" read as +0.
    float value = mantissa == 0.0 ? 0.0f : float(sign * mantissa) / float(divisor);

    while (p < end && !isStop(*p))
        ++p;
    if (p < end) {
        const wchar_t ch = *p;
        const wchar_t next = p + 1 < end ? p[1] : 0;
        if (ch == L'e' && next == L'm') {
            value *= 16.0f;
        } else if (ch == L'i' && next == L'n') {
            value *= 96.0f;
        } else if (ch == L'p' && next == L't') {
            value *= m_pointSizeFactor;
        } else if (ch == L'%') {
            value /= 100.0f;
        } else if (ch == L'c' && next == L'm') {
            value *= 28.0f;
        } else if ((ch == L'e' || ch == L'E') && next != L'm') {
            const int exponent = textToInt(p + 1, end);
            if (exponent != 0 && value != 0.0f)
                value = float(double(value) * std::pow(10.0, exponent));
        }
    }
    // Geometry downstream needs finite values: overflow saturates.
    if (!std::isfinite(value))
        value = value < 0 ? -FLT_MAX : FLT_MAX;
    return value;
}

int CSVGUtil::StrToInt(const std::wstring& text) const
{
    const float value = StrToNumber(text);
    if (value >= 2147483647.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

std::wstring CSVGUtil::FormatNumber(float x) const
{
    wchar_t wide[kDecimalsRoom];
    wchar_t* const end = wide + kDecimalsRoom;
    if (const wchar_t* first = formatDecimals<2>(end, x))
        return std::wstring(first, size_t(end - first));
    return formatWith(x, 2);
}

void CSVGUtil::FormatNumber(float x, std::wstring& out) const
{
    wchar_t wide[kDecimalsRoom];
    wchar_t* const end = wide + kDecimalsRoom;
    if (const wchar_t* first = formatDecimals<2>(end, x)) {
        const size_t length = size_t(end - first);
        out.resize(length);
        std::memcpy(&out[0], first, length * sizeof(wchar_t));
        return;
    }
    char buf[SvgFormat::kNumberRoom];
    const size_t length = size_t(formatAt(buf, x, 2) - buf);
    // Widened in place: assign from a char range would build a wide copy first.
    out.resize(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = wchar_t(buf[i]);
}

std::wstring CSVGUtil::FormatMatrixNumber(float x) const
{
    wchar_t text[kMatrixNumberRoom];
    return std::wstring(text, writeMatrixNumber(text, x));
}

void CSVGUtil::AppendMatrixNumber(float x, std::wstring& out) const
{
    wchar_t text[kMatrixNumberRoom];
    out.append(text, writeMatrixNumber(text, x));
}

QString CSVGUtil::ToQString(const std::wstring& text) const
{
    // Qt's UTF-32 decoder drops a leading byte order mark and writes a code
    // point beyond the basic plane as two units: those texts go its way. A
    // lone surrogate it copies as the unit it is, as this does.
    static_assert(sizeof(wchar_t) == 4, "wide characters are UTF-32 here");
    const size_t size = text.size();
    if (size > size_t(INT_MAX) || (size && text[0] == wchar_t(0xFEFF)))
        return QString::fromStdWString(text);
    QString out(int(size), Qt::Uninitialized);
    const wchar_t* const in = text.data();
    ushort* const to = reinterpret_cast<ushort*>(out.data());
    size_t i = 0;
    uint32_t bits = 0;   // a bit above the low 16 marks a character beyond one unit
#if defined(__SSE2__)
    // Eight characters a step: biased by 0x8000, every value that fits a
    // unit fits the signed saturating pack exactly.
    const __m128i bias32 = _mm_set1_epi32(0x8000);
    const __m128i bias16 = _mm_set1_epi16(short(-0x8000));
    __m128i wideBits = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 4));
        wideBits = _mm_or_si128(wideBits, _mm_or_si128(a, b));
        const __m128i units = _mm_packs_epi32(_mm_sub_epi32(a, bias32), _mm_sub_epi32(b, bias32));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_add_epi16(units, bias16));
    }
    const __m128i oneUnit = _mm_cmpeq_epi32(_mm_srli_epi32(wideBits, 16), _mm_setzero_si128());
    if (_mm_movemask_epi8(oneUnit) != 0xFFFF)
        return QString::fromStdWString(text);
#endif
    for (; i < size; ++i) {
        const uint32_t c = uint32_t(in[i]);
        bits |= c;
        to[i] = ushort(c);
    }
    if (bits >> 16)
        return QString::fromStdWString(text);
    return out;
}

std::wstring CSVGUtil::FormatMatrixText(const float (&numbers)[6]) const
{
    static constexpr wchar_t kOpen[] = L"matrix(";
    constexpr size_t kOpenLength = sizeof kOpen / sizeof(wchar_t) - 1;
    wchar_t text[kOpenLength + 6 * (kMatrixNumberRoom + 1)];
    std::memcpy(text, kOpen, kOpenLength * sizeof(wchar_t));
    wchar_t* out = text + kOpenLength;
    for (int i = 0; i < 6; ++i) {
        if (i)
            *out++ = L',';
        out = writeMatrixNumber(out, numbers[i]);
    }
    *out++ = L')';
    return std::wstring(text, size_t(out - text));
}

std::wstring CSVGUtil::IntToStr(int value) const
{
    char buf[24];
    return std::wstring(buf, SvgFormat::integer(buf, value));
}

std::wstring CSVGUtil::ReplaceAll(std::wstring text, const std::wstring& search,
                                  const std::wstring& replacement) const
{
    if (search.empty())
        return text;
    size_t pos = 0;
    while ((pos = text.find(search, pos)) != std::wstring::npos) {
        text.replace(pos, search.size(), replacement);
        pos += replacement.size();
    }
    return text;
}

std::vector<std::wstring> CSVGUtil::Split(const std::wstring& text, const std::wstring& separators) const
{
    std::vector<std::wstring> tokens;
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n) {
        const size_t start = text.find_first_not_of(separators, pos);
        if (start == std::wstring::npos)
            break;
        size_t stop = text.find_first_of(separators, start);
        if (stop == std::wstring::npos)
            stop = n;
        tokens.push_back(text.substr(start, stop - start));
        pos = stop;
    }
    return tokens;
}

std::wstring CSVGUtil::GetUrlRefId(const std::wstring& reference) const
{
    std::wstring result = reference;
    const size_t hash = result.find(L'#');
    if (hash != std::wstring::npos)
        result = result.substr(hash + 1);
    const size_t close = result.find(L')');
    if (close != std::wstring::npos)
        result = result.substr(0, close);
    return result;
}

std::wstring CSVGUtil::MakeTimeId()
{
    const int number = ++m_timeIdCounter;
    // "MMddhhmmss" of the local time, formatted here rather than through
    // QDateTime, whose local-time and locale lookups are not safe to run on
    // the GUI and worker threads at once.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int parts[5] = {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    std::wstring id;
    for (int part : parts) {
        id += wchar_t(L'0' + part / 10 % 10);
        id += wchar_t(L'0' + part % 10);
    }
    // The counter as an integer: a float would repeat itself past 2^24 ids.
    return id + IntToStr(number);
}

std::unique_ptr<CSVGPathSegMoveto> CSVGUtil::CreateMoveto(float x, float y) const
{
    auto seg = std::make_unique<CSVGPathSegMoveto>();
    seg->x = x;
    seg->y = y;
    return seg;
}

std::unique_ptr<CSVGPathSegLineto> CSVGUtil::CreateLineto(float x, float y) const
{
    auto seg = std::make_unique<CSVGPathSegLineto>();
    seg->x = x;
    seg->y = y;
    return seg;
}

std::unique_ptr<CSVGPathSegCurvetoCubic> CSVGUtil::CreateCurvetoCubic(float x1, float y1, float x2,
                                                                      float y2, float x, float y) const
{
    auto seg = std::make_unique<CSVGPathSegCurvetoCubic>();
    seg->c1x = x1;
    seg->c1y = y1;
    seg->c2x = x2;
    seg->c2y = y2;
    seg->x = x;
    seg->y = y;
    return seg;
}
