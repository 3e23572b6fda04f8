#include "svgpathdata.h"

#include "svgscan.h"
#include "svgutil.h"
#include <QByteArray>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

using SvgScan::isAsciiLetter;
using SvgScan::isDigit;

namespace {

// What a character is to the path-data reader.
enum CharKind : unsigned char {
    Separator,     // anything else, 0 included
    NumberStart,   // a digit, ".", "-" or "+"
    Letter,        // an ASCII letter
};

struct CharKindTable
{
    unsigned char kinds[128];
};

constexpr CharKindTable makeCharKindTable()
{
    CharKindTable table{};
    for (int ch = '0'; ch <= '9'; ++ch)
        table.kinds[ch] = NumberStart;
    table.kinds[int('.')] = table.kinds[int('-')] = table.kinds[int('+')] = NumberStart;
    for (int ch = 'a'; ch <= 'z'; ++ch)
        table.kinds[ch] = table.kinds[ch - 'a' + 'A'] = Letter;
    return table;
}

constexpr CharKindTable kCharKinds = makeCharKindTable();

CharKind kindOf(char ch)
{
    const auto code = static_cast<unsigned char>(ch);
    return code < 128 ? CharKind(kCharKinds.kinds[code]) : Separator;
}

// Skips separators: everything up to the end, a digit, a letter, ".", "-" or
// "+"; a numeric character reference counts as one separator.
const char* skipSeparators(const char* p, const char* end)
{
    while (p < end && kindOf(*p) == Separator) {
        const char* q = *p == '&' ? SvgScan::skipCharRef(p, end) : p;
        p = q != p ? q : p + 1;
    }
    return p;
}

// The end of the number starting at p: digits, one ".", "e"/"E", a sign first
// or directly after "e"/"E".
const char* numberEnd(const char* p, const char* end)
{
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    bool dot = false;
    while (p < end) {
        const char ch = *p;
        if (isDigit(ch)) {
            ++p;
        } else if (ch == '.' && !dot) {
            dot = true;
            ++p;
        } else if (ch == 'e' || ch == 'E') {
            ++p;
            if (p < end && (*p == '-' || *p == '+'))
                ++p;
        } else {
            break;
        }
    }
    return p;
}

// A digit's value, or more than 9.
unsigned digitValue(char ch)
{
    return unsigned(static_cast<unsigned char>(ch)) - unsigned('0');
}

// StrToNumber of [p, end), widened first, on the stack when it is short.
float longNumber(const char* p, const char* end)
{
    constexpr ptrdiff_t kRoom = 64;
    if (end - p <= kRoom) {
        wchar_t wide[kRoom];
        std::copy(p, end, wide);
        return g_svgUtil.StrToNumber(wide, wide + (end - p));
    }
    const std::wstring wide(p, end);
    return g_svgUtil.StrToNumber(wide.data(), wide.data() + wide.size());
}

// Reads the number starting at p, as far as numberEnd reaches, the way
// CSVGUtil::StrToNumber reads that run; returns the end of the run. Runs
// with an exponent or with more digits than a double holds exactly go to
// StrToNumber itself. *end is read: it must be a 0, as a string's end is
// (no digit, sign or dot, so the scans stop there).
const char* readNumber(const char* p, const char* end, float& value)
{
    const char* const start = p;
    const bool negative = *p == '-';
    if (negative || *p == '+')
        ++p;
    // Up to 15 digits the integer is exact, as StrToNumber's double sum is.
    const char* const digits = p;
    uint64_t mantissa = 0;
    // Most coordinates have up to three whole digits: those go unrolled.
    unsigned d;
    if ((d = digitValue(p[0])) <= 9) {
        mantissa = d;
        if ((d = digitValue(p[1])) <= 9) {
            mantissa = mantissa * 10 + d;
            if ((d = digitValue(p[2])) <= 9) {
                mantissa = mantissa * 10 + d;
                for (p += 3; (d = digitValue(*p)) <= 9; ++p)
                    mantissa = mantissa * 10 + d;
            } else {
                p += 2;
            }
        } else {
            p += 1;
        }
    }
    const ptrdiff_t whole = p - digits;
    int decimals = 0;
    if (*p == '.') {
        // Three decimals count; the rest of the digits are passed over. A
        // digit is never the string's end, so the one after it is there.
        if ((d = digitValue(p[1])) <= 9) {
            mantissa = mantissa * 10 + d;
            decimals = 1;
            if ((d = digitValue(p[2])) <= 9) {
                mantissa = mantissa * 10 + d;
                decimals = 2;
                if ((d = digitValue(p[3])) <= 9) {
                    mantissa = mantissa * 10 + d;
                    decimals = 3;
                }
            }
        }
        p += 1 + decimals;
        while (digitValue(*p) <= 9)
            ++p;
    }
    // "e" or "E".
    if (whole + decimals > 15 || (*p | 0x20) == 'e') {
        const char* stop = numberEnd(start, end);
        value = longNumber(start, stop);
        return stop;
    }
    // Zero keeps no sign.
    const double exact = double(int64_t(mantissa));
    if (mantissa == 0)
        value = 0.0f;
    else
        value = SvgScan::divideByPowerOfTen(float(negative ? -exact : exact), decimals);
    return p;
}

// Completes the numbers of a command, numbers[first, size), as the command
// reads them: a moveto gets 0 0 when it has none, a six-number arc a 0 sweep
// flag, and a last, incomplete group zeros.
void completeNumbers(wchar_t letter, std::vector<float>& numbers, size_t first)
{
    const auto pad = [&numbers, first](size_t group) {
        const size_t rest = (numbers.size() - first) % group;
        if (rest)
            numbers.resize(numbers.size() + group - rest, 0.0f);
    };
    switch (letter) {
    case L'M':
    case L'm':
        if (numbers.size() == first)
            numbers.resize(first + 2, 0.0f);
        pad(2);
        break;
    case L'L':
    case L'l':
    case L'T':
    case L't':
        pad(2);
        break;
    case L'C':
    case L'c':
        pad(6);
        break;
    case L'S':
    case L's':
    case L'Q':
    case L'q':
        pad(4);
        break;
    case L'A':
    case L'a':
        // Six numbers: the sweep flag is left out and reads as 0.
        if (numbers.size() - first == 6)
            numbers.insert(numbers.begin() + std::ptrdiff_t(first + 4), 0.0f);
        pad(7);
        break;
    default:
        break;
    }
}

// How many segments SegmentBuilder::apply makes of a command with count
// numbers, completed.
size_t segmentsOf(wchar_t letter, size_t count)
{
    switch (letter) {
    case L'M':
    case L'm':
    case L'L':
    case L'l':
    case L'T':
    case L't':
        return count / 2;
    case L'H':
    case L'h':
    case L'V':
    case L'v':
        return count;
    case L'C':
    case L'c':
        return count / 6;
    case L'S':
    case L's':
    case L'Q':
    case L'q':
        return count / 4;
    case L'A':
    case L'a':
        return count / 7;
    case L'Z':
    case L'z':
        return 1;
    default:
        return 0;
    }
}

// Builds segments for one command and keeps the current point.
class SegmentBuilder
{
public:
    SegmentBuilder(PathSegList& out, CubicPointOrder order) : m_out(out), m_order(order) {}

    // Makes the segments of a command from its completed numbers n[0, size).
    void apply(wchar_t command, const float* n, size_t size)
    {
        const bool rel = command >= L'a';
        switch (command) {
        case L'M':
        case L'm': {
            const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
            moveto(add(n[0], ox), add(n[1], oy));
            for (size_t i = 2; i < size; i += 2) {
                const float rx = rel ? m_x : 0, ry = rel ? m_y : 0;
                lineto(add(n[i], rx), add(n[i + 1], ry));
            }
            break;
        }
        case L'L':
        case L'l':
            for (size_t i = 0; i < size; i += 2) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                lineto(add(n[i], ox), add(n[i + 1], oy));
            }
            break;
        case L'H':
        case L'h':
            for (size_t i = 0; i < size; ++i)
                lineto(add(n[i], (rel ? m_x : 0)), m_y);
            break;
        case L'V':
        case L'v':
            for (size_t i = 0; i < size; ++i)
                lineto(m_x, add(n[i], (rel ? m_y : 0)));
            break;
        case L'C':
        case L'c':
            for (size_t i = 0; i < size; i += 6) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto* seg = m_out.emplace_back<CSVGPathSegCurvetoCubic>();
                const size_t c1 = m_order == CubicPointOrder::EndPointFirst ? i + 2 : i;
                const size_t c2 = c1 + 2;
                const size_t e = m_order == CubicPointOrder::EndPointFirst ? i : i + 4;
                seg->c1x = add(n[c1], ox);
                seg->c1y = add(n[c1 + 1], oy);
                seg->c2x = add(n[c2], ox);
                seg->c2y = add(n[c2 + 1], oy);
                finish(seg, add(n[e], ox), add(n[e + 1], oy));
            }
            break;
        case L'S':
        case L's':
            for (size_t i = 0; i < size; i += 4) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto* seg = m_out.emplace_back<CSVGPathSegCurvetoCubicSmooth>();
                seg->c2x = add(n[i], ox);
                seg->c2y = add(n[i + 1], oy);
                finish(seg, add(n[i + 2], ox), add(n[i + 3], oy));
            }
            break;
        case L'Q':
        case L'q':
            for (size_t i = 0; i < size; i += 4) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto* seg = m_out.emplace_back<CSVGPathSegCurvetoQuadratic>();
                seg->c1x = add(n[i], ox);
                seg->c1y = add(n[i + 1], oy);
                finish(seg, add(n[i + 2], ox), add(n[i + 3], oy));
            }
            break;
        case L'T':
        case L't':
            for (size_t i = 0; i < size; i += 2) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                finish(m_out.emplace_back<CSVGPathSegCurvetoQuadraticSmooth>(), add(n[i], ox), add(n[i + 1], oy));
            }
            break;
        case L'A':
        case L'a':
            for (size_t i = 0; i < size; i += 7) {
                const float ox = rel ? m_x : 0, oy = rel ? m_y : 0;
                auto* seg = m_out.emplace_back<CSVGPathSegArc>();
                seg->r1 = n[i];
                seg->r2 = n[i + 1];
                seg->angle = n[i + 2];
                seg->largeArc = std::fabs(n[i + 3]) >= 1.0f ? 1 : 0;   // truncated toward zero != 0
                seg->sweep = std::fabs(n[i + 4]) >= 1.0f ? 1 : 0;
                finish(seg, add(n[i + 5], ox), add(n[i + 6], oy));
            }
            break;
        case L'Z':
        case L'z':
            m_out.emplace_back<CSVGPathSegClosePath>();
            m_x = m_startX;
            m_y = m_startY;
            break;
        default:
            break;   // not a path command: its numbers are dropped
        }
    }

private:
    // A relative coordinate; sums saturate at the float range. The numbers
    // read are finite and the current point is never -0, so with no offset
    // the sum is v itself, a -0 made 0.
    static float add(float v, float offset)
    {
        return offset == 0.0f ? v + 0.0f : SvgScan::saturate(double(v) + offset);
    }

    void moveto(float x, float y)
    {
        finish(m_out.emplace_back<CSVGPathSegMoveto>(), x, y);
        m_startX = x;
        m_startY = y;
    }

    void lineto(float x, float y) { finish(m_out.emplace_back<CSVGPathSegLineto>(), x, y); }

    void finish(CSVGPathSeg* seg, float x, float y)
    {
        seg->x = x;
        seg->y = y;
        m_x = x;
        m_y = y;
    }

    PathSegList& m_out;
    CubicPointOrder m_order;
    float m_x = 0, m_y = 0;             // current point
    float m_startX = 0, m_startY = 0;   // subpath start
};

} // namespace

namespace {

// A command letter and how many of the numbers are its own: the numbers
// follow one another in command order. Eight bytes, as a text holds up to
// one command a character.
struct PathCommand
{
    uint32_t count;
    char letter;
};

// The reader's lists, kept on each thread from one path to the next; lists
// grown past kKeptEntries by a long path are let go afterwards.
struct PathScratch
{
    static constexpr size_t kKeptEntries = 4096;
    // A text at least this long has its lists made at their largest.
    static constexpr size_t kReservedLength = 65536;

    std::vector<float> numbers;
    std::vector<PathCommand> commands;

    void release()
    {
        numbers.clear();
        commands.clear();
        if (numbers.capacity() > kKeptEntries)
            std::vector<float>().swap(numbers);
        if (commands.capacity() > kKeptEntries)
            std::vector<PathCommand>().swap(commands);
    }
};

} // namespace

namespace {

// Painter path elements one segment of the command makes at most: a curve
// three, an arc four curves, anything else one.
size_t elementsPerSegment(wchar_t letter)
{
    switch (letter) {
    case L'C': case L'c': case L'S': case L's': case L'Q': case L'q': case L'T': case L't':
        return 3;
    case L'A': case L'a':
        return 12;
    default:
        return 1;
    }
}

// Numbers one segment of the command takes; 0 for a close and for letters
// that are no command.
size_t numbersPerSegment(wchar_t letter)
{
    switch (letter) {
    case L'M': case L'm': case L'L': case L'l': case L'T': case L't':
        return 2;
    case L'H': case L'h': case L'V': case L'v':
        return 1;
    case L'C': case L'c':
        return 6;
    case L'S': case L's': case L'Q': case L'q':
        return 4;
    case L'A': case L'a':
        return 7;
    default:
        return 0;
    }
}

// What the first step of the reader found.
struct CommandCount
{
    size_t segments = 0;
    size_t elements = 0;   // painter path elements, at most
};

// The first step of the reader over [p, end) (*end is a 0): the commands
// with their completed numbers, into the scratch lists.
CommandCount readCommands(const char* p, const char* const end, PathScratch& scratch)
{
    std::vector<float>& numbers = scratch.numbers;
    std::vector<PathCommand>& commands = scratch.commands;
    numbers.clear();
    commands.clear();
    // A number with its separator takes three characters or more in most
    // path data; denser text grows the list. A long text has room for its
    // densest numbers (two characters each) and commands (one) made at
    // once: room never written takes no memory, and a list grown by copies
    // would hold the old one beside the new.
    const size_t length = size_t(end - p);
    if (length > PathScratch::kReservedLength) {
        numbers.reserve(length / 2 + 8);
        commands.reserve(length + 1);
    } else {
        numbers.reserve(std::min(length / 3 + 1, PathScratch::kKeptEntries));
    }
    CommandCount count;
    while (true) {
        while (p < end && !isAsciiLetter(*p)) {
            const char* q = SvgScan::skipCharRef(p, end);
            p = q != p ? q : p + 1;
        }
        if (p >= end)
            break;
        const char letter = *p++;
        const size_t first = numbers.size();
        // Anything but a letter after the command starts a number, even
        // when only separators follow (an empty run reads 0).
        if (p < end && !isAsciiLetter(*p)) {
            p = skipSeparators(p, end);
            // After the separators: a letter, a number or the end (whose 0
            // is no number start).
            do {
                float value;
                p = readNumber(p, end, value);
                numbers.push_back(value);
                // Mostly one space before the next number or letter.
                if (*p == ' ' && kindOf(p[1]) != Separator)
                    ++p;
                else
                    p = skipSeparators(p, end);
            } while (kindOf(*p) == NumberStart);
        }
        completeNumbers(wchar_t(letter), numbers, first);
        // A text under the file bound holds far fewer numbers than 2^32.
        commands.push_back({uint32_t(numbers.size() - first), letter});
        const size_t segments = segmentsOf(wchar_t(letter), numbers.size() - first);
        count.segments += segments;
        count.elements += segments * elementsPerSegment(wchar_t(letter));
    }
    return count;
}

// The reader of ParsePathData over [p, end); *end is a 0.
PathSegList parsePathData(const char* p, const char* const end, CubicPointOrder order)
{
    // Read in two steps: the commands with their completed numbers first,
    // then the segments into a list sized once for them.
    thread_local PathScratch scratch;
    const CommandCount count = readCommands(p, end, scratch);
    PathSegList out;
    out.reserve(count.segments);
    SegmentBuilder builder(out, order);
    const float* next = scratch.numbers.data();
    for (const PathCommand& command : scratch.commands) {
        builder.apply(wchar_t(command.letter), next, command.count);
        next += command.count;
    }
    scratch.release();
    return out;
}

// Segments a piece of ParsePathDataInPieces holds, about.
constexpr size_t kPieceSegments = 4096;

// The same reader handing the segments on in pieces.
void parsePathDataInPieces(const char* p, const char* const end, const PathPieces& pieces, CubicPointOrder order)
{
    thread_local PathScratch scratch;
    const CommandCount count = readCommands(p, end, scratch);
    if (pieces.room)
        pieces.room(count.elements);
    // One list on each thread, its slots used again from piece to piece
    // and path to path: room is made once.
    thread_local PathSegList out;
    out.truncate(0);
    if (out.capacity() < kPieceSegments)
        out.reserve(kPieceSegments);
    SegmentBuilder builder(out, order);
    const float* next = scratch.numbers.data();
    for (const PathCommand& command : scratch.commands) {
        const wchar_t letter = wchar_t(command.letter);
        const size_t group = numbersPerSegment(letter);
        // A command's segments go in as many pieces as they fill, whole
        // segments each; a moveto goes on with its lines.
        size_t done = 0;
        do {
            size_t take = command.count - done;
            if (group > 0) {
                const size_t room = kPieceSegments > out.size() ? kPieceSegments - out.size() : 1;
                take = std::min(take, room * group);
            }
            wchar_t as = letter;
            if (done > 0 && (letter == L'M' || letter == L'm'))
                as = letter == L'M' ? L'L' : L'l';
            builder.apply(as, next + done, take);
            done += take;
            if (out.size() >= kPieceSegments) {
                pieces.piece(out);
                out.truncate(0);
            }
        } while (done < command.count);
        next += command.count;
    }
    if (!out.empty())
        pieces.piece(out);
    out.truncate(0);
    scratch.release();
}

} // namespace

PathSegList ParsePathData(const std::wstring& text, CubicPointOrder order)
{
    // The reader looks at ASCII only: any other character is a separator,
    // and so is the byte 0x80 it is written as. Room kept on each thread,
    // let go after a long text.
    constexpr size_t kKeptCharacters = 16384;
    thread_local std::string narrow;
    narrow.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto code = std::make_unsigned_t<wchar_t>(text[i]);
        narrow[i] = code < 0x80 ? char(code) : char(0x80);
    }
    PathSegList segments = parsePathData(narrow.data(), narrow.data() + narrow.size(), order);
    if (narrow.capacity() > kKeptCharacters)
        std::string().swap(narrow);
    return segments;
}

PathSegList ParsePathDataAscii(const char* text, size_t size, CubicPointOrder order)
{
    return parsePathData(text, text + size, order);
}

void ParsePathDataInPieces(const std::wstring& text, const PathPieces& pieces, CubicPointOrder order)
{
    // Narrowed as ParsePathData narrows it.
    constexpr size_t kKeptCharacters = 16384;
    thread_local std::string narrow;
    narrow.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto code = std::make_unsigned_t<wchar_t>(text[i]);
        narrow[i] = code < 0x80 ? char(code) : char(0x80);
    }
    parsePathDataInPieces(narrow.data(), narrow.data() + narrow.size(), pieces, order);
    if (narrow.capacity() > kKeptCharacters)
        std::string().swap(narrow);
}

void ParsePathDataInPiecesAscii(const char* text, size_t size, const PathPieces& pieces, CubicPointOrder order)
{
    parsePathDataInPieces(text, text + size, pieces, order);
}

namespace {

// A coordinate as its two-decimal text reads back: the text holds
// round(|v| * 100) as digits, which the number reader takes as an exact
// integer and divides by 100 in float. False past the range where the text
// is written that way.
bool readBackHundredths(double coordinate, float& out)
{
    const float v = float(coordinate);
    if (!std::isfinite(v) || std::fabs(double(v)) >= 1e13)
        return false;
    const long long n = std::llrint(std::fabs(double(v)) * 100.0);
    // Zero keeps no sign, as the reader gives it.
    if (n == 0) {
        out = 0.0f;
        return true;
    }
    const double mantissa = std::signbit(v) ? -double(n) : double(n);
    out = float(mantissa) / 100.0f;
    return std::isfinite(out);
}

} // namespace

bool PainterPathToSegments(const QPainterPath& path, PathSegList& out)
{
    out.clear();
    const int count = path.elementCount();
    out.reserve(size_t(count));
    float v[6];
    const auto read = [&v](std::initializer_list<QPointF> points) {
        int k = 0;
        for (const QPointF& p : points) {
            if (!readBackHundredths(p.x(), v[k++]) || !readBackHundredths(p.y(), v[k++]))
                return false;
        }
        return true;
    };
    // The same walk as the text writer: a curve needs its two data elements.
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo() || el.isLineTo()) {
            if (!read({QPointF(el.x, el.y)})) {
                out.clear();
                return false;
            }
            CSVGPathSeg* seg = nullptr;
            if (el.isMoveTo())
                seg = out.emplace_back<CSVGPathSegMoveto>();
            else
                seg = out.emplace_back<CSVGPathSegLineto>();
            seg->x = v[0];
            seg->y = v[1];
        } else if (el.isCurveTo() && i + 2 < count) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            if (!read({QPointF(el.x, el.y), QPointF(c2.x, c2.y), QPointF(to.x, to.y)})) {
                out.clear();
                return false;
            }
            auto* seg = out.emplace_back<CSVGPathSegCurvetoCubic>();
            seg->c1x = v[0];
            seg->c1y = v[1];
            seg->c2x = v[2];
            seg->c2y = v[3];
            seg->x = v[4];
            seg->y = v[5];
            i += 2;
        }
    }
    return true;
}

namespace {

// True when v may lie exactly half way between two six-digit roundings. Qt
// rounds such ties up, the C library to even; those few values take Qt's
// own writer so the text stays Qt's argument form.
bool maybeSixDigitTie(double v)
{
    v = std::fabs(v);
    if (!(v > 0) || !std::isfinite(v))
        return false;
    int binaryExponent = 0;
    std::frexp(v, &binaryExponent);
    const int decimalExponent = int(std::floor((binaryExponent - 1) * 0.30102999566398120));
    static const std::vector<double> powers = [] {
        std::vector<double> table(601);
        for (int k = -300; k <= 300; ++k)
            table[size_t(k + 300)] = std::pow(10.0, k);
        return table;
    }();
    // Denormals need 10^329 and more: scale in steps that stay finite.
    int k = 5 - decimalExponent;
    double scaled = v;
    while (k > 300) {
        scaled *= 1e300;
        k -= 300;
    }
    while (k < -300) {
        scaled *= 1e-300;
        k += 300;
    }
    scaled *= powers[size_t(k + 300)];
    if (!(scaled > 0) || !std::isfinite(scaled))
        return false;
    while (scaled >= 1e6)
        scaled /= 10;
    while (scaled < 1e5)
        scaled *= 10;
    const double fraction = scaled - std::floor(scaled);
    return std::fabs(fraction - 0.5) < 1e-6;
}

} // namespace

std::string PathToCommandString(QPainterPath path)
{
    std::string out;
    bool open = false;
    const int count = path.elementCount();
    out.reserve(size_t(count) * 16);
    // Six significant digits, no trailing zeros, "1e+06" form for large and
    // tiny values: what QString::arg(double) writes, without its allocations.
    const auto num = [&out](double v) {
        if (v == 0)
            v = 0;   // Qt writes negative zero as "0"
        if (maybeSixDigitTie(v)) {
            out += QByteArray::number(v, 'g', 6).toStdString();
            return;
        }
        char buf[32];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr);
    };
    const auto point = [&](char letter, const QPainterPath::Element& e) {
        out += letter;
        num(e.x);
        out += ',';
        num(e.y);
    };
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element el = path.elementAt(i);
        if (el.isMoveTo()) {
            if (open)
                out += "Z;";
            point('M', el);
            out += ';';
            open = true;
        } else if (el.isLineTo()) {
            point('L', el);
            out += ';';
        } else if (el.isCurveTo() && i + 2 < count) {
            point('C', el);
            point(' ', path.elementAt(i + 1));
            point(' ', path.elementAt(i + 2));
            out += ';';
            i += 2;
        }
    }
    if (open)
        out += "Z;";
    return out;
}
