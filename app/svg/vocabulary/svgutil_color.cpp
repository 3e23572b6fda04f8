/*
 * Turns colour text into packed 32-bit values and QColor objects, and writes colours back as
 * "#RRGGBB". Parsing runs through ParseColor: plain six-digit hex takes a short route, a keyword
 * is first swapped for its "rgb(r,g,b)" text from the map, and the rest goes to the rgb() branch
 * or to the hex scan. BuildColorTable has to fill that map before the first keyword is looked up.
 * The packed form keeps red in the lowest byte while hex text has red first, so the bytes change
 * order on the way in and out. A parsed colour has alpha 255, which leaves the value 0 free to
 * mean no colour.
 */
#include "svgutil.h"

// Colour keywords, colour parsing and the #RRGGBB writer.

#include <QStringList>
#include <algorithm>
#include <cwchar>

namespace {

// The 147 colour keywords of SVG 1.1.
const wchar_t* const kColorKeywords[][2] = {
        {L"aliceblue", L"rgb(240,248,255)"},
        {L"antiquewhite", L"rgb(250,235,215)"},
        {L"aqua", L"rgb(0,255,255)"},
        {L"aquamarine", L"rgb(127,255,212)"},
        {L"azure", L"rgb(240,255,255)"},
        {L"beige", L"rgb(245,245,220)"},
        {L"bisque", L"rgb(255,228,196)"},
        {L"black", L"rgb(0,0,0)"},
        {L"blanchedalmond", L"rgb(255,235,205)"},
        {L"blue", L"rgb(0,0,255)"},
        {L"blueviolet", L"rgb(138,43,226)"},
        {L"brown", L"rgb(165,42,42)"},
        {L"burlywood", L"rgb(222,184,135)"},
        {L"cadetblue", L"rgb(95,158,160)"},
        {L"chartreuse", L"rgb(127,255,0)"},
        {L"chocolate", L"rgb(210,105,30)"},
        {L"coral", L"rgb(255,127,80)"},
        {L"cornflowerblue", L"rgb(100,149,237)"},
        {L"cornsilk", L"rgb(255,248,220)"},
        {L"crimson", L"rgb(220,20,60)"},
        {L"cyan", L"rgb(0,255,255)"},
        {L"darkblue", L"rgb(0,0,139)"},
        {L"darkcyan", L"rgb(0,139,139)"},
        {L"darkgoldenrod", L"rgb(184,134,11)"},
        {L"darkgray", L"rgb(169,169,169)"},
        {L"darkgreen", L"rgb(0,100,0)"},
        {L"darkgrey", L"rgb(169,169,169)"},
        {L"darkkhaki", L"rgb(189,183,107)"},
        {L"darkmagenta", L"rgb(139,0,139)"},
        {L"darkolivegreen", L"rgb(85,107,47)"},
        {L"darkorange", L"rgb(255,140,0)"},
        {L"darkorchid", L"rgb(153,50,204)"},
        {L"darkred", L"rgb(139,0,0)"},
        {L"darksalmon", L"rgb(233,150,122)"},
        {L"darkseagreen", L"rgb(143,188,143)"},
        {L"darkslateblue", L"rgb(72,61,139)"},
        {L"darkslategray", L"rgb(47,79,79)"},
        {L"darkslategrey", L"rgb(47,79,79)"},
        {L"darkturquoise", L"rgb(0,206,209)"},
        {L"darkviolet", L"rgb(148,0,211)"},
        {L"deeppink", L"rgb(255,20,147)"},
        {L"deepskyblue", L"rgb(0,191,255)"},
        {L"dimgray", L"rgb(105,105,105)"},
        {L"dimgrey", L"rgb(105,105,105)"},
        {L"dodgerblue", L"rgb(30,144,255)"},
        {L"firebrick", L"rgb(178,34,34)"},
        {L"floralwhite", L"rgb(255,250,240)"},
        {L"forestgreen", L"rgb(34,139,34)"},
        {L"fuchsia", L"rgb(255,0,255)"},
        {L"gainsboro", L"rgb(220,220,220)"},
        {L"ghostwhite", L"rgb(248,248,255)"},
        {L"gold", L"rgb(255,215,0)"},
        {L"goldenrod", L"rgb(218,165,32)"},
        {L"gray", L"rgb(128,128,128)"},
        {L"green", L"rgb(0,128,0)"},
        {L"greenyellow", L"rgb(173,255,47)"},
        {L"grey", L"rgb(128,128,128)"},
        {L"honeydew", L"rgb(240,255,240)"},
        {L"hotpink", L"rgb(255,105,180)"},
        {L"indianred", L"rgb(205,92,92)"},
        {L"indigo", L"rgb(75,0,130)"},
        {L"ivory", L"rgb(255,255,240)"},
        {L"khaki", L"rgb(240,230,140)"},
        {L"lavender", L"rgb(230,230,250)"},
        {L"lavenderblush", L"rgb(255,240,245)"},
        {L"lawngreen", L"rgb(124,252,0)"},
        {L"lemonchiffon", L"rgb(255,250,205)"},
        {L"lightblue", L"rgb(173,216,230)"},
        {L"lightcoral", L"rgb(240,128,128)"},
        {L"lightcyan", L"rgb(224,255,255)"},
        {L"lightgoldenrodyellow", L"rgb(250,250,210)"},
        {L"lightgray", L"rgb(211,211,211)"},
        {L"lightgreen", L"rgb(144,238,144)"},
        {L"lightgrey", L"rgb(211,211,211)"},
        {L"lightpink", L"rgb(255,182,193)"},
        {L"lightsalmon", L"rgb(255,160,122)"},
        {L"lightseagreen", L"rgb(32,178,170)"},
        {L"lightskyblue", L"rgb(135,206,250)"},
        {L"lightslategray", L"rgb(119,136,153)"},
        {L"lightslategrey", L"rgb(119,136,153)"},
        {L"lightsteelblue", L"rgb(176,196,222)"},
        {L"lightyellow", L"rgb(255,255,224)"},
        {L"lime", L"rgb(0,255,0)"},
        {L"limegreen", L"rgb(50,205,50)"},
        {L"linen", L"rgb(250,240,230)"},
        {L"magenta", L"rgb(255,0,255)"},
        {L"maroon", L"rgb(128,0,0)"},
        {L"mediumaquamarine", L"rgb(102,205,170)"},
        {L"mediumblue", L"rgb(0,0,205)"},
        {L"mediumorchid", L"rgb(186,85,211)"},
        {L"mediumpurple", L"rgb(147,112,219)"},
        {L"mediumseagreen", L"rgb(60,179,113)"},
        {L"mediumslateblue", L"rgb(123,104,238)"},
        {L"mediumspringgreen", L"rgb(0,250,154)"},
        {L"mediumturquoise", L"rgb(72,209,204)"},
        {L"mediumvioletred", L"rgb(199,21,133)"},
        {L"midnightblue", L"rgb(25,25,112)"},
        {L"mintcream", L"rgb(245,255,250)"},
        {L"mistyrose", L"rgb(255,228,225)"},
        {L"moccasin", L"rgb(255,228,181)"},
        {L"navajowhite", L"rgb(255,222,173)"},
        {L"navy", L"rgb(0,0,128)"},
        {L"oldlace", L"rgb(253,245,230)"},
        {L"olive", L"rgb(128,128,0)"},
        {L"olivedrab", L"rgb(107,142,35)"},
        {L"orange", L"rgb(255,165,0)"},
        {L"orangered", L"rgb(255,69,0)"},
        {L"orchid", L"rgb(218,112,214)"},
        {L"palegoldenrod", L"rgb(238,232,170)"},
        {L"palegreen", L"rgb(152,251,152)"},
        {L"paleturquoise", L"rgb(175,238,238)"},
        {L"palevioletred", L"rgb(219,112,147)"},
        {L"papayawhip", L"rgb(255,239,213)"},
        {L"peachpuff", L"rgb(255,218,185)"},
        {L"peru", L"rgb(205,133,63)"},
        {L"pink", L"rgb(255,192,203)"},
        {L"plum", L"rgb(221,160,221)"},
        {L"powderblue", L"rgb(176,224,230)"},
        {L"purple", L"rgb(128,0,128)"},
        {L"red", L"rgb(255,0,0)"},
        {L"rosybrown", L"rgb(188,143,143)"},
        {L"royalblue", L"rgb(65,105,225)"},
        {L"saddlebrown", L"rgb(139,69,19)"},
        {L"salmon", L"rgb(250,128,114)"},
        {L"sandybrown", L"rgb(244,164,96)"},
        {L"seagreen", L"rgb(46,139,87)"},
        {L"seashell", L"rgb(255,245,238)"},
        {L"sienna", L"rgb(160,82,45)"},
        {L"silver", L"rgb(192,192,192)"},
        {L"skyblue", L"rgb(135,206,235)"},
        {L"slateblue", L"rgb(106,90,205)"},
        {L"slategray", L"rgb(112,128,144)"},
        {L"slategrey", L"rgb(112,128,144)"},
        {L"snow", L"rgb(255,250,250)"},
        {L"springgreen", L"rgb(0,255,127)"},
        {L"steelblue", L"rgb(70,130,180)"},
        {L"tan", L"rgb(210,180,140)"},
        {L"teal", L"rgb(0,128,128)"},
        {L"thistle", L"rgb(216,191,216)"},
        {L"tomato", L"rgb(255,99,71)"},
        {L"turquoise", L"rgb(64,224,208)"},
        {L"violet", L"rgb(238,130,238)"},
        {L"wheat", L"rgb(245,222,179)"},
        {L"white", L"rgb(255,255,255)"},
        {L"whitesmoke", L"rgb(245,245,245)"},
        {L"yellow", L"rgb(255,255,0)"},
        {L"yellowgreen", L"rgb(154,205,50)"},
};

bool startsWith(const std::wstring& text, const wchar_t* prefix)
{
    // Text shorter than the prefix compares unequal, and position 0 is valid even in empty text,
    // so no length check is needed.
    return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

bool isHexDigit(wchar_t ch)
{
    return (ch >= L'0' && ch <= L'9') || (ch >= L'a' && ch <= L'f') || (ch >= L'A' && ch <= L'F');
}

// The caller must have checked ch with isHexDigit, because other characters are not rejected here.
int hexValue(wchar_t ch)
{
    if (ch <= L'9')
        return ch - L'0';
    // Setting bit 0x20 folds upper case onto lower case: 'F' (0x46) becomes 'f' (0x66), which
    // gives 5 + 10 = 15.
    return (ch | 0x20) - L'a' + 10;
}

bool isCSpace(wchar_t ch)
{
    // The range 9 to 13 covers tab, line feed, vertical tab, form feed and carriage return.
    return ch == L' ' || (ch >= 9 && ch <= 13);
}

// The number after "#" as the C scan "#%x" reads it into an unsigned int:
// white space, an optional sign and "0x" prefix, then hex digits. A value
// of more than 32 bits saturates, as the C library's conversion does.
uint32_t scanHash(const std::wstring& text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (n == 0 || text[0] != L'#')
        return 0;
    ++i;
    while (i < n && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    // The prefix is skipped only when a hex digit follows it. In "#0xg" the 0 is itself the
    // number, so it must stay for the digit loop.
    if (i + 2 < n && text[i] == L'0' && (text[i + 1] | 0x20) == L'x' && isHexDigit(text[i + 2]))
        i += 2;
    if (i >= n || !isHexDigit(text[i]))
        return 0;
    uint64_t value = 0;
    // A very long run of digits can wrap even the 64-bit value, so the flag remembers the first
    // excess instead of the final value being tested.
    bool overflow = false;
    for (; i < n && isHexDigit(text[i]); ++i) {
        value = value * 16 + uint64_t(hexValue(text[i]));
        if (value > 0xFFFFFFFFull)
            overflow = true;
    }
    if (overflow)
        return 0xFFFFFFFFu;
    // A minus sign negates modulo 2^32, so "#-1" gives 0xFFFFFFFF.
    return negative ? uint32_t(0u - uint32_t(value)) : uint32_t(value);
}

// Just the low byte of each argument counts, so callers may pass a shifted number without masking
// it: 0xFF8040 >> 8 is 0xFF80, and green becomes 0x80. Masking before the shift also stops one
// channel from spilling into the next.
uint32_t pack(int red, int green, int blue, int alpha)
{
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16
        | uint32_t(alpha & 0xFF) << 24;
}

} // namespace

void CSVGUtil::BuildColorTable()
{
    // The values stay as "rgb(...)" text, so a keyword and a written rgb() share one branch in
    // ParseColor. emplace leaves an existing key alone, so a repeated name would keep its first
    // colour.
    for (const auto& entry : kColorKeywords)
        m_colorKeywords.emplace(entry[0], entry[1]);
}

// The match is exact and the keys are in lower case, so "Red" is not found and gives empty text.
std::wstring CSVGUtil::LookupColorKeyword(const std::wstring& keyword) const
{
    const auto it = m_colorKeywords.find(keyword);
    return it == m_colorKeywords.end() ? std::wstring() : it->second;
}

// Zero comes back for exactly "none" and for an rgb form with a missing or misplaced closing
// parenthesis. An unknown keyword takes another way: its lookup gives empty text, which scans as 0
// and ends as opaque black, 0xFF000000.
uint32_t CSVGUtil::ParseColor(const std::wstring& input) const
{
    // "#rrggbb", the form the import writes, without the general steps.
    if (input.size() == 7 && input[0] == L'#'
        && std::all_of(input.begin() + 1, input.end(), [](wchar_t ch) { return isHexDigit(ch); })) {
        // The digits build 0xRRGGBB, which pack then reorders: "#FF8040" gives red 255, green 128
        // and blue 64, packed as 0xFF4080FF.
        uint32_t number = 0;
        for (size_t i = 1; i < 7; ++i)
            number = number * 16 + uint32_t(hexValue(input[i]));
        return pack(int(number >> 16), int(number >> 8), int(number), 255);
    }
    std::wstring text = input;
    const bool functional = startsWith(text, L"rgb") || startsWith(text, L"RGB");
    if (!startsWith(text, L"#") && !startsWith(text, L"$") && !functional && !startsWith(text, L"none"))
        text = LookupColorKeyword(text);

    // The prefix is tested again instead of reusing functional, because the keyword lookup may
    // just have replaced the text with an rgb form.
    if (startsWith(text, L"rgb") || startsWith(text, L"RGB")) {
        const size_t open = text.find(L'(');
        const size_t close = text.find(L')');
        if (close == std::wstring::npos || (open != std::wstring::npos && close <= open))
            return 0;
        const size_t innerStart = open == std::wstring::npos ? 0 : open + 1;
        const QString inner = QString::fromStdWString(text.substr(innerStart, close - innerStart));
        const QStringList parts = inner.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The zeros remain when there are not three parts, so "rgb(1,2)" is opaque black and not
        // the 0 of a broken parenthesis.
        int rgb[3] = {0, 0, 0};
        if (parts.size() == 3) {
            // toInt ignores white space around a number, so "rgb(255, 0, 0)" reads the same as the
            // form without blanks.
            for (int k = 0; k < 3; ++k)
                rgb[k] = parts[k].toInt(nullptr, 10);   // not an integer -> 0
        }
        return pack(rgb[0], rgb[1], rgb[2], 255);
    }

    // This must come before the four-character step below, which would turn "none" into "#oonnee"
    // and so into opaque black.
    if (text == L"none")
        return 0;
    // A leading "$" is accepted in place of "#", and scanHash reads nothing without a "#" in
    // front.
    for (wchar_t& ch : text) {
        if (ch == L'$')
            ch = L'#';
    }
    // Short form: each digit is doubled, so "$F80", by now "#F80", becomes "#FF8800" and packs to
    // 0xFF0088FF.
    if (text.size() == 4)
        text = std::wstring{L'#', text[1], text[1], text[2], text[2], text[3], text[3]};
    // Fewer than six digits count from the right, as in any number: "#FF" is 255, which is pure
    // blue.
    const uint32_t number = scanHash(text);
    return pack(int(number >> 16), int(number >> 8), int(number), 255);
}

// Here "none" cannot be told from black, since the packed 0 also becomes an opaque QColor. A
// caller that needs the difference has to look at ParseColor's result.
QColor CSVGUtil::ParseQColor(const std::wstring& text) const
{
    return PackedToQColor(ParseColor(text));
}

// The packed alpha byte is not read; the QColor is opaque whatever it holds.
QColor CSVGUtil::PackedToQColor(uint32_t packed) const
{
    return QColor(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF), 255);
}

// The reverse of ParseColor's six-digit route, with alpha left out: 0xFF0088FF gives "#FF8800".
std::wstring CSVGUtil::FormatHexColor(uint32_t packed) const
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    // Filling with '#' puts the leading sign in place; the loop overwrites the other six
    // characters.
    std::wstring s(7, L'#');
    const int parts[3] = {int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF)};
    for (int k = 0; k < 3; ++k) {
        // The high half of the byte comes first: 0x88 >> 4 and 0x88 & 0xF both pick '8'. Each part
        // is at most 255, so both indexes stay within 0 to 15.
        s[1 + 2 * k] = digits[parts[k] >> 4];
        s[2 + 2 * k] = digits[parts[k] & 0xF];
    }
    return s;
}

// The alpha packed here has no effect on the text, so a translucent colour is written like an
// opaque one.
std::wstring CSVGUtil::ColorToText(const QColor& color) const
{
    return FormatHexColor(pack(color.red(), color.green(), color.blue(), color.alpha()));
}
