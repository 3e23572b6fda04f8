#include "svgtokenizer.h"

#include "svgdocument.h"
#include "svgelement.h"
#include "svgelementarena.h"
#include "svglimits.h"
#include "svgparallel.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

// True when [begin, end) holds exactly the 0-terminated text; most calls
// differ in the first character and cost one compare.
template <typename Char>
bool sameText(const Char* begin, const Char* end, const wchar_t* text)
{
    for (; begin < end; ++begin, ++text) {
        if (*text == L'\0' || *text != *begin)
            return false;
    }
    return *text == L'\0';
}

// Elements the program does not build; their content goes with them.
bool isSkippedKind(const std::wstring& tag)
{
    static const wchar_t* const kinds[] = {
        L"script", L"filter", L"mask", L"foreignObject", L"animate", L"animateMotion",
        L"animateTransform", L"animateColor", L"set",
    };
    const wchar_t* begin = tag.data();
    const wchar_t* end = begin + tag.size();
    for (const wchar_t* kind : kinds) {
        if (sameText(begin, end, kind))
            return true;
    }
    return false;
}

// Event attributes: the local name (after any prefix) starts with "on".
bool isEventAttribute(const std::wstring& name)
{
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == L':') {
            start = i + 1;
            break;
        }
    }
    return name.size() > start + 1 && (name[start] == L'o' || name[start] == L'O')
           && (name[start + 1] == L'n' || name[start + 1] == L'N');
}

bool isBlank(wchar_t ch)
{
    return g_svgUtil.CharClass(ch) == 1;
}

template <typename Char>
const Char* skipBlanks(const Char* p, const Char* end)
{
    while (p < end && isBlank(*p))
        ++p;
    return p;
}

// The text is read either as wide characters or as bytes, each byte the
// character of its value (an ASCII file's own bytes): the same reading of
// both, unit by unit.
const wchar_t* findUnit(const wchar_t* from, const wchar_t* end, wchar_t ch)
{
    const wchar_t* at = std::wmemchr(from, ch, size_t(end - from));
    return at ? at : end;
}

const unsigned char* findUnit(const unsigned char* from, const unsigned char* end, wchar_t ch)
{
    if (ch < 0 || ch > 0xFF)
        return end;
    const void* at = std::memchr(from, int(ch), size_t(end - from));
    return at ? static_cast<const unsigned char*>(at) : end;
}

// out += [begin, end), a unit a character. The bytes are widened in
// place: the library's assign and append from another character type go
// through a temporary string.
void appendUnits(std::wstring& out, const wchar_t* begin, const wchar_t* end)
{
    out.append(begin, end);
}

void appendUnits(std::wstring& out, const unsigned char* begin, const unsigned char* end)
{
    const size_t at = out.size();
    out.resize(at + size_t(end - begin));
    std::copy(begin, end, out.begin() + std::ptrdiff_t(at));
}

template <typename Char>
void assignUnits(std::wstring& out, const Char* begin, const Char* end)
{
    out.clear();
    appendUnits(out, begin, end);
}

template <typename Char>
const Char* findChar(const Char* from, const Char* end, wchar_t ch)
{
    if (from >= end)
        return end;
    // Most of what is looked for (an "=", a closing quote) is a few
    // characters on: a look by hand saves the library call.
    const Char* const near = end - from > 16 ? from + 16 : end;
    for (; from < near; ++from) {
        if (*from == ch)
            return from;
    }
    if (from == end)
        return end;
    return findUnit(from, end, ch);
}

#if defined(__SSE2__)
// The same of bytes: the first sixteen in one compare.
const unsigned char* findChar(const unsigned char* from, const unsigned char* end, wchar_t ch)
{
    if (end - from < 16)
        return findChar<unsigned char>(from, end, ch);
    if (ch < 0 || ch > 0xFF)
        return end;
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(char(ch)))));
    if (found)
        return from + __builtin_ctz(found);
    return from + 16 == end ? end : findUnit(from + 16, end, ch);
}
#endif

// The first occurrence of the marker in [from, end), or end.
template <typename Char>
const Char* findText(const Char* from, const Char* end, const wchar_t* marker, size_t length)
{
    for (const Char* at = findChar(from, end, marker[0]); at < end; at = findChar(at + 1, end, marker[0])) {
        if (size_t(end - at) < length)
            return end;
        if (std::equal(marker + 1, marker + length, at + 1))
            return at;
    }
    return end;
}

template <typename Char, size_t N>
const Char* findText(const Char* from, const Char* end, const wchar_t (&marker)[N])
{
    return findText(from, end, marker, N - 1);
}

template <typename Char, size_t N>
bool startsWith(const Char* p, const Char* end, const wchar_t (&marker)[N])
{
    return size_t(end - p) >= N - 1 && std::equal(marker, marker + N - 1, p);
}

// A numeric character reference "#N" or "#xH" between '&' and ';', or 0.
template <typename Char>
char32_t characterReference(const Char* begin, const Char* end)
{
    if (end - begin < 2 || *begin != L'#')
        return 0;
    ++begin;
    int base = 10;
    if (*begin == L'x') {
        base = 16;
        ++begin;
    }
    if (begin == end)
        return 0;
    char32_t value = 0;
    for (const Char* p = begin; p < end; ++p) {
        int digit;
        if (*p >= L'0' && *p <= L'9')
            digit = *p - L'0';
        else if (base == 16 && *p >= L'a' && *p <= L'f')
            digit = *p - L'a' + 10;
        else if (base == 16 && *p >= L'A' && *p <= L'F')
            digit = *p - L'A' + 10;
        else
            return 0;
        value = value * char32_t(base) + char32_t(digit);
        if (value > 0x10FFFF)
            return 0;
    }
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    return value;
}

// Elements whose attributes touch nothing but the element itself (no
// document registry, no other element, no name table once the name has an
// id): the reader sets them after the pass, many elements at a time.
bool setsAttributesLater(short type)
{
    return IsBasicShapeType(type);
}

// DecodeEntities into out, which keeps its storage from one value to the next.
template <typename Char>
void decodeEntities(const Char* begin, const Char* end, std::wstring& out)
{
    const Char* amp = findChar(begin, end, L'&');
    if (amp == end) {
        assignUnits(out, begin, end);
        return;
    }
    out.clear();
    out.reserve(size_t(end - begin));
    const Char* p = begin;
    while (amp < end) {
        appendUnits(out, p, amp);
        // A reference is short; a ';' far away belongs to something else.
        const Char* limit = std::min(end, amp + 12);
        const Char* semicolon = findChar(amp + 1, limit, L';');
        wchar_t decoded = 0;
        if (semicolon < limit) {
            const Char* name = amp + 1;
            if (sameText(name, semicolon, L"amp"))
                decoded = L'&';
            else if (sameText(name, semicolon, L"lt"))
                decoded = L'<';
            else if (sameText(name, semicolon, L"gt"))
                decoded = L'>';
            else if (sameText(name, semicolon, L"quot"))
                decoded = L'"';
            else if (sameText(name, semicolon, L"apos"))
                decoded = L'\'';
            else
                decoded = wchar_t(characterReference(name, semicolon));
        }
        if (decoded != 0) {
            out += decoded;
            p = semicolon + 1;
        } else {
            out += L'&';
            p = amp + 1;
        }
        amp = findChar(p, end, L'&');
    }
    appendUnits(out, p, end);
}

// DecodeEntities of either kind of text.
template <typename Char>
std::wstring decoded(const Char* begin, const Char* end)
{
    std::wstring out;
    decodeEntities(begin, end, out);
    return out;
}

// An attribute kept for after the pass: its name, as the parse keeps it,
// and its value, not yet decoded, in the text.
template <typename Char>
struct LaterAttribute
{
    const std::wstring* name;
    const Char* value;
    size_t valueLength;
    int id;   // the name's attribute id
};

// Characters of text from which the pass makes its elements in an arena.
constexpr size_t kArenaTextLength = 256 * 1024;

// Elements handed to the pool at a time while the pass goes on.
constexpr size_t kLaterBatch = 128;
// The threads that set those batches, the parsing one counted: two more
// keep up with the pass, and a batch started while the pool is idle wakes
// no more threads than them.
constexpr int kLaterThreads = 3;

// An element set after its tag: its attributes run from first to the next
// element's first.
struct LaterElement
{
    CSVGElement* element;
    size_t first;
};

// Elements and their kept attributes, set together.
template <typename Char>
struct LaterElements
{
    std::vector<LaterElement> elements;
    std::vector<LaterAttribute<Char>> attributes;

    // Room for a batch, so that it does not grow step by step.
    void reserve()
    {
        elements.reserve(kLaterBatch);
        attributes.reserve(kLaterBatch * 8);
    }

    // Moves the last element, with its attributes, to the end of other.
    void moveLastTo(LaterElements& other)
    {
        const size_t first = elements.back().first;
        other.elements.push_back({elements.back().element, other.attributes.size()});
        other.attributes.insert(other.attributes.end(), attributes.begin() + std::ptrdiff_t(first), attributes.end());
        elements.pop_back();
        attributes.resize(first);
    }
};

// The ids of attribute names of shapes met in one parse, found by their
// text: shapes repeat a few names, and the table lookup wants a copy of the
// name. Only names that have an id are kept, and an id never changes. Each
// name is also kept once for the whole parse, at a fixed place: the later
// attributes name it there instead of copying it again.
class KnownNames
{
public:
    // The kept name equal to [begin, end), or null; its id in id.
    template <typename Char>
    const std::wstring* find(const Char* begin, const Char* end, int& id) const
    {
        if (begin == end)
            return nullptr;
        const Entry& entry = m_entries[slot(begin, end)];
        if (!entry.name || entry.name->size() != size_t(end - begin) || !std::equal(begin, end, entry.name->data()))
            return nullptr;
        id = entry.id;
        return entry.name;
    }

    // Keeps name with its id; returns the name kept.
    const std::wstring* keep(const std::wstring& name, int id)
    {
        const std::wstring* kept = &*m_names.insert(name).first;
        if (!name.empty()) {
            Entry& entry = m_entries[slot(name.data(), name.data() + name.size())];
            entry.name = kept;
            entry.id = id;
        }
        return kept;
    }

private:
    struct Entry
    {
        const std::wstring* name = nullptr;
        int id = -1;
    };

    template <typename Char>
    static size_t slot(const Char* begin, const Char* end)
    {
        return (size_t(begin[0]) * 31 + size_t(end[-1]) * 7 + size_t(end - begin)) % kSlots;
    }

    static constexpr size_t kSlots = 64;
    std::array<Entry, kSlots> m_entries;
    // One node a name: its text stays where it is as others are added.
    std::unordered_set<std::wstring> m_names;
};

// Sets a kept attribute, its value decoded into value.
void setLaterAttribute(CSVGElement* element, const LaterAttribute<wchar_t>& attribute, std::wstring& value)
{
    decodeEntities(attribute.value, attribute.value + attribute.valueLength, value);
    element->SetAttributeOfId(*attribute.name, attribute.id, value, false);
}

// The same of bytes: a "d" without references goes to a path as the
// one-byte text the store keeps of it anyway, with no wide copy between.
void setLaterAttribute(CSVGElement* element, const LaterAttribute<unsigned char>& attribute, std::wstring& value)
{
    const unsigned char* const begin = attribute.value;
    const unsigned char* const end = begin + attribute.valueLength;
    if (attribute.id == SVG_ATTR_D && findChar(begin, end, L'&') == end) {
        element->SetAttributeTextOfId(
            *attribute.name, attribute.id,
            CSVGSharedText::OfAscii(reinterpret_cast<const char*>(begin), attribute.valueLength), false);
        return;
    }
    decodeEntities(begin, end, value);
    element->SetAttributeOfId(*attribute.name, attribute.id, value, false);
}

// Sets the kept attributes, each element's in the order they were written.
// The elements are independent: ranges of them go to the load's threads.
template <typename Char>
void setLaterAttributes(const LaterElements<Char>& later)
{
    const std::vector<LaterElement>& elements = later.elements;
    const std::vector<LaterAttribute<Char>>& attributes = later.attributes;
    SvgParallel::For(int(elements.size()), 32, [&elements, &attributes](int begin, int end) {
        std::wstring value;
        for (int i = begin; i < end; ++i) {
            const size_t last = size_t(i) + 1 < elements.size() ? elements[size_t(i) + 1].first : attributes.size();
            for (size_t k = elements[size_t(i)].first; k < last; ++k)
                setLaterAttribute(elements[size_t(i)].element, attributes[k], value);
        }
    });
}

// Parameters one segment of the path command takes; -1 for a character
// that is no command.
constexpr int segmentParameters(wchar_t command)
{
    switch (command) {
    case L'M': case L'm': case L'L': case L'l': case L'T': case L't':
        return 2;
    case L'H': case L'h': case L'V': case L'v':
        return 1;
    case L'S': case L's': case L'Q': case L'q':
        return 4;
    case L'C': case L'c':
        return 6;
    case L'A': case L'a':
        return 7;
    case L'Z': case L'z':
        return 0;
    default:
        return -1;
    }
}

// What a character of path data is to the segment count: a part of a
// number, a sign, an exponent mark, anything else, or a command with the
// parameters one of its segments takes (Command + 0 for a close).
enum SegmentCharKind : unsigned char {
    OtherChar,
    NumberPart,   // a digit or "."
    SignChar,
    ExponentChar,
    Command,      // Command + parameters
};

struct SegmentCharTable
{
    unsigned char kinds[128];
};

constexpr SegmentCharTable makeSegmentCharTable()
{
    SegmentCharTable table{};
    for (int ch = '0'; ch <= '9'; ++ch)
        table.kinds[ch] = NumberPart;
    table.kinds[int('.')] = NumberPart;
    table.kinds[int('+')] = table.kinds[int('-')] = SignChar;
    table.kinds[int('e')] = table.kinds[int('E')] = ExponentChar;
    for (const char command : {'M', 'm', 'L', 'l', 'T', 't', 'H', 'h', 'V', 'v', 'S', 's', 'Q', 'q', 'C', 'c',
                               'A', 'a', 'Z', 'z'})
        table.kinds[int(command)] = (unsigned char)(Command + segmentParameters(wchar_t(command)));
    return table;
}

constexpr SegmentCharTable kSegmentChars = makeSegmentCharTable();

// 1 where a character of the kind in the column starts a number after one
// of the kind in the row: a number part after none of a number, a sign or
// an exponent mark; a sign after anything but an exponent mark. Commands
// and other characters start none.
constexpr unsigned char kStartsNumber[4][Command + 8] = {
    /* after other    */ {0, 1, 1},
    /* after a part   */ {0, 0, 1},
    /* after a sign   */ {0, 0, 1},
    /* after exponent */ {0, 0, 0},
};

// The row a character's kind leaves for the next one: a command is other.
constexpr unsigned char kAsPrevious[Command + 8] = {OtherChar, NumberPart, SignChar, ExponentChar};

// The state of a segment count between characters.
struct SegmentCount
{
    size_t segments = 0;
    size_t numbers = 0;
    unsigned parameters = 2;
    unsigned previous = OtherChar;

    // An arc counts as the four curves it is drawn with at most.
    static constexpr unsigned kArcParameters = 7;
    static constexpr size_t kArcWeight = 4;

    // The segments of the numbers since the last command, shared out by
    // its parameters.
    size_t shared() const
    {
        if (parameters == 0)
            return 0;
        const size_t count = (numbers + parameters - 1) / parameters;
        return parameters == kArcParameters ? count * kArcWeight : count;
    }

    // A command character of the kind: the numbers since the last one
    // counted.
    void command(unsigned kind)
    {
        segments += shared();
        numbers = 0;
        parameters = kind - Command;
        if (parameters == 0)
            ++segments;
    }

    void step(wchar_t ch, bool pairs)
    {
        const unsigned kind = unsigned(ch) < 128 ? kSegmentChars.kinds[ch] : unsigned(OtherChar);
        numbers += kStartsNumber[previous][kind];
        previous = kAsPrevious[kind];
        if (kind >= Command && !pairs)
            command(kind);
    }

    size_t total() const { return segments + shared(); }
};

#if defined(__SSE2__)
unsigned bitCount(uint32_t bits)
{
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return (bits * 0x01010101u) >> 24;
}

// Sixteen characters as bytes: a wide one past 255 becomes 255, one below 0
// becomes 0 (neither is anything to the segment count).
__m128i sixteenBytes(const wchar_t* at)
{
    static_assert(sizeof(wchar_t) == 4, "four bytes a character");
    const auto load = [](const wchar_t* from) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)); };
    return _mm_packus_epi16(_mm_packs_epi32(load(at), load(at + 4)), _mm_packs_epi32(load(at + 8), load(at + 12)));
}

__m128i sixteenBytes(const unsigned char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Thirty-two or sixteen characters at a time, as bytes: a bit a character
// for number parts, signs, exponent marks and letters (which may be
// commands), number starts found from each character and the one before it.
template <typename Char>
void countSegmentBlocks(const Char*& p, const Char* end, bool pairs, SegmentCount& count)
{
    const __m128i zeroBelow = _mm_set1_epi8('0' - 1), nineAbove = _mm_set1_epi8('9' + 1);
    const __m128i dot = _mm_set1_epi8('.'), plus = _mm_set1_epi8('+'), minus = _mm_set1_epi8('-');
    const __m128i lowerE = _mm_set1_epi8('e'), caseBit = _mm_set1_epi8(0x20);
    const __m128i aBelow = _mm_set1_epi8('a' - 1), zAbove = _mm_set1_epi8('z' + 1);
    struct Masks
    {
        uint32_t part, sign, exponent, letters;
    };
    const auto masksOf = [&](const Char* at) {
        const __m128i v = sixteenBytes(at);
        // Bytes past 127 compare as negative: below every range here.
        const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, zeroBelow), _mm_cmplt_epi8(v, nineAbove));
        const __m128i folded = _mm_or_si128(v, caseBit);
        const __m128i exponentMark = _mm_cmpeq_epi8(folded, lowerE);
        Masks masks;
        masks.part = uint32_t(_mm_movemask_epi8(_mm_or_si128(digit, _mm_cmpeq_epi8(v, dot))));
        masks.sign = uint32_t(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, plus), _mm_cmpeq_epi8(v, minus))));
        masks.exponent = uint32_t(_mm_movemask_epi8(exponentMark));
        masks.letters = pairs ? 0u
                              : uint32_t(_mm_movemask_epi8(_mm_andnot_si128(
                                    exponentMark,
                                    _mm_and_si128(_mm_cmpgt_epi8(folded, aBelow), _mm_cmplt_epi8(folded, zAbove)))));
        return masks;
    };
    // Of the character before the block: a number part, a sign, an exponent mark.
    uint32_t previousPart = count.previous == NumberPart, previousSign = count.previous == SignChar,
             previousExponent = count.previous == ExponentChar;
    // The numbers and commands of the width characters from p on (32 or 16).
    const auto countBlock = [&](const Masks& masks, unsigned width) {
        const uint64_t all = (uint64_t(1) << width) - 1;
        const uint64_t exponentBefore = (uint64_t(masks.exponent) << 1) | previousExponent;
        const uint64_t numberBefore =
            (uint64_t(masks.part | masks.sign) << 1) | previousPart | previousSign | exponentBefore;
        const uint32_t starts = uint32_t(((masks.part & ~numberBefore) | (masks.sign & ~exponentBefore)) & all);
        uint32_t letters = masks.letters;
        unsigned from = 0;
        while (letters) {
            const unsigned at = unsigned(__builtin_ctz(letters));
            letters &= letters - 1;
            const unsigned kind = kSegmentChars.kinds[p[at]];
            if (kind < Command)
                continue;
            count.numbers += bitCount(uint32_t(starts & ((uint64_t(1) << at) - 1) & ~((uint64_t(1) << from) - 1)));
            count.command(kind);
            from = at + 1;
        }
        count.numbers += bitCount(uint32_t(starts & ~((uint64_t(1) << from) - 1)));
        previousPart = (masks.part >> (width - 1)) & 1;
        previousSign = (masks.sign >> (width - 1)) & 1;
        previousExponent = (masks.exponent >> (width - 1)) & 1;
    };
    for (; end - p >= 32; p += 32) {
        const Masks low = masksOf(p), high = masksOf(p + 16);
        countBlock({low.part | (high.part << 16), low.sign | (high.sign << 16),
                    low.exponent | (high.exponent << 16), low.letters | (high.letters << 16)},
                   32);
    }
    if (end - p >= 16) {
        countBlock(masksOf(p), 16);
        p += 16;
    }
    count.previous = previousPart ? NumberPart : previousSign ? SignChar : previousExponent ? ExponentChar : OtherChar;
}
#endif

// The segments the path data (or, with pairs, a points list) in [begin, end)
// makes: the numbers after each command shared out by the command's
// parameters (an arc counting four), each close one. Numbers are counted at the characters that
// start them, so an odd spelling ("1.5.5", flags written together) counts
// fewer, never more.
template <typename Char>
size_t countSegments(const Char* begin, const Char* end, bool pairs)
{
    SegmentCount count;
    const Char* p = begin;
#if defined(__SSE2__)
    countSegmentBlocks(p, end, pairs, count);
#endif
    for (; p < end; ++p)
        count.step(*p, pairs);
    return count.total();
}

// The "d" values and points lists the census meets, counted side by side
// on the load's threads a few thousand at a time: the counting is most of
// the census's work. The sum is the same in any order.
template <typename Char>
class SegmentRuns
{
public:
    void add(const Char* begin, const Char* end, bool pairs)
    {
        m_runs.push_back({begin, end, pairs});
        if (m_runs.size() >= kRunsAtATime)
            countRuns();
    }

    size_t total()
    {
        countRuns();
        return m_segments;
    }

private:
    struct Run
    {
        const Char* begin;
        const Char* end;
        bool pairs;
    };

    static constexpr size_t kRunsAtATime = 4096;

    void countRuns()
    {
        if (m_runs.empty())
            return;
        m_counts.assign(m_runs.size(), 0);
        SvgParallel::For(int(m_runs.size()), 256, [this](int first, int last) {
            for (int i = first; i < last; ++i) {
                const Run& run = m_runs[size_t(i)];
                m_counts[size_t(i)] = countSegments(run.begin, run.end, run.pairs);
            }
        });
        for (const size_t count : m_counts)
            m_segments += count;
        m_runs.clear();
    }

    std::vector<Run> m_runs;
    std::vector<size_t> m_counts;
    size_t m_segments = 0;
};

// Characters [begin, end) of text stand for once their references are read.
template <typename Char>
size_t decodedLength(const Char* begin, const Char* end)
{
    size_t length = size_t(end - begin);
    for (const Char* amp = findChar(begin, end, L'&'); amp < end; amp = findChar(amp + 1, end, L'&')) {
        const Char* limit = std::min(end, amp + 12);
        const Char* semicolon = findChar(amp + 1, limit, L';');
        if (semicolon < limit)
            length -= size_t(semicolon - amp);
    }
    return length;
}

} // namespace

SvgParseStatus SvgTokenizer::Census::Verdict() const
{
    // The most particular reason first.
    if (longestText > kMaxSvgTypedTextLength)
        return SvgParseStatus::TextTooLong;
    if (mostLines > kMaxSvgTextLines)
        return SvgParseStatus::TooManyLines;
    if (stops > kMaxSvgGradientStops)
        return SvgParseStatus::TooManyStops;
    if (segments > kMaxSvgPathSegments)
        return SvgParseStatus::TooManySegments;
    if (elements > kMaxSvgElements)
        return SvgParseStatus::TooManyElements;
    return SvgParseStatus::Ok;
}

namespace {

// The census of [begin, end), which holds no 0 unit: the caller has looked
// for the first one already.
template <typename Char>
SvgTokenizer::Census censusOf(const Char* const begin, const Char* const end)
{
    SvgTokenizer::Census census;
    // Open elements, and the level at which the text being counted opened.
    size_t depth = 0;
    size_t textDepth = 0;
    size_t textLength = 0;
    size_t textLines = 0;
    // Blanks that start a run are skipped, as the pass does outside a text
    // whose "xml:space" is "preserve".
    bool textPreserve = false;
    const auto closeText = [&] {
        census.longestText = std::max(census.longestText, textLength);
        census.mostLines = std::max(census.mostLines, textLines);
        textDepth = 0;
        textLength = 0;
        textLines = 0;
        textPreserve = false;
    };
    SegmentRuns<Char> segmentRuns;
    const Char* p = begin;
    while (p < end) {
        const Char* lt = findChar(p, end, L'<');
        if (lt == end)
            break;
        if (textDepth > 0)
            textLength += decodedLength(textPreserve ? p : skipBlanks(p, lt), lt);
        const wchar_t next = lt + 1 < end ? lt[1] : L'\0';
        if (next == L'?' || next == L'!') {
            ++census.elements;
            const Char* close = end;
            size_t marker = 0;
            if (next == L'?') {
                close = findText(lt + 2, end, L"?>");
                marker = 2;
            } else if (startsWith(lt, end, L"<!--")) {
                close = findText(lt, end, L"-->");
                marker = 3;
            } else if (startsWith(lt, end, L"<![CDATA[")) {
                close = findText(lt + 9, end, L"]]>");
                marker = 3;
            } else {
                close = findChar(lt + 2, end, L'>');
                marker = 1;
            }
            p = close == end ? end : close + marker;
            continue;
        }
        if (next == L'/') {
            if (textDepth > 0 && depth == textDepth)
                closeText();
            depth -= depth > 0 ? 1 : 0;
            const Char* close = findChar(lt + 2, end, L'>');
            p = close == end ? end : close + 1;
            continue;
        }
        // Start tag: its name, then attributes up to "/>" or ">".
        const Char* nameEnd = lt + 1;
        while (nameEnd < end && !isBlank(*nameEnd) && *nameEnd != L'/' && *nameEnd != L'>')
            ++nameEnd;
        ++census.elements;
        if (sameText(lt + 1, nameEnd, L"stop"))
            ++census.stops;
        else if (textDepth > 0 && sameText(lt + 1, nameEnd, L"tspan"))
            ++textLines;
        const bool text = textDepth == 0 && sameText(lt + 1, nameEnd, L"text");
        p = nameEnd;
        bool open = false;
        bool preserve = false;
        for (;;) {
            p = skipBlanks(p, end);
            if (p >= end)
                break;
            if (startsWith(p, end, L"/>")) {
                p += 2;
                break;
            }
            if (*p == L'>') {
                ++p;
                open = true;
                break;
            }
            const Char* equals = findChar(p, end, L'=');
            if (equals == end) {
                p = end;
                break;
            }
            const Char* nameStop = equals;
            while (nameStop > p && isBlank(nameStop[-1]))
                --nameStop;
            const Char* quote = equals + 1;
            while (quote < end && *quote != L'"' && *quote != L'\'')
                ++quote;
            const Char* closeQuote = quote < end ? findChar(quote + 1, end, *quote) : end;
            if (closeQuote < end) {
                if (text && sameText(p, nameStop, L"xml:space") && sameText(quote + 1, closeQuote, L"preserve"))
                    preserve = true;
                if (sameText(p, nameStop, L"d"))
                    segmentRuns.add(quote + 1, closeQuote, false);
                else if (sameText(p, nameStop, L"points"))
                    segmentRuns.add(quote + 1, closeQuote, true);
            }
            p = closeQuote < end ? closeQuote + 1 : end;
        }
        if (open) {
            ++depth;
            if (text) {
                textDepth = depth;
                textLength = 0;
                textLines = 0;
                textPreserve = preserve;
            }
        }
    }
    if (textDepth > 0)
        closeText();
    census.segments = segmentRuns.total();
    return census;
}

} // namespace

SvgTokenizer::Census SvgTokenizer::TakeCensus(const wchar_t* text, size_t length)
{
    if (!text)
        return Census();
    return censusOf(text, findChar(text, text + length, L'\0'));
}

SvgTokenizer::Census SvgTokenizer::TakeAsciiCensus(const char* text, size_t length)
{
    if (!text)
        return Census();
    const auto* units = reinterpret_cast<const unsigned char*>(text);
    return censusOf(units, findChar(units, units + length, L'\0'));
}

SvgTokenizer::SvgTokenizer(CSVGDocument* document) : m_document(document)
{
}

std::wstring SvgTokenizer::DecodeEntities(const wchar_t* begin, const wchar_t* end)
{
    std::wstring out;
    decodeEntities(begin, end, out);
    return out;
}

QString SvgTokenizer::RefusalReason(SvgParseStatus status)
{
    switch (status) {
    case SvgParseStatus::Ok:
        break;
    case SvgParseStatus::TooDeep:
        return QStringLiteral("elements nested deeper than %1 levels").arg(kMaxSvgNesting);
    case SvgParseStatus::TooManyElements:
        return QStringLiteral("more than %1 elements").arg(kMaxSvgElements);
    case SvgParseStatus::TooLarge:
        return QStringLiteral("more than %1 characters").arg(kMaxSvgTextLength);
    case SvgParseStatus::TooManyStops:
        return QStringLiteral("more than %1 gradient stops").arg(kMaxSvgGradientStops);
    case SvgParseStatus::TooManySegments:
        return QStringLiteral("more than %1 path segments").arg(kMaxSvgPathSegments);
    case SvgParseStatus::TextTooLong:
        return QStringLiteral("a text element of more than %1 characters").arg(kMaxSvgTypedTextLength);
    case SvgParseStatus::TooManyLines:
        return QStringLiteral("a text element of more than %1 lines").arg(kMaxSvgTextLines);
    }
    return QString();
}

void SvgTokenizer::LogSkipped() const
{
    for (const auto& [kind, count] : m_skipped)
        qCInfo(lcSvg).noquote() << "SVG reader left out" << count << QString::fromStdWString(kind) << "(not supported)";
}

SvgParseStatus SvgTokenizer::Parse(const wchar_t* text, size_t length, CSVGElement* root)
{
    return ParseUnits(text, length, root);
}

SvgParseStatus SvgTokenizer::ParseAscii(const char* text, size_t length, CSVGElement* root)
{
    return ParseUnits(reinterpret_cast<const unsigned char*>(text), length, root);
}

template <typename Char>
SvgParseStatus SvgTokenizer::ParseUnits(const Char* text, size_t length, CSVGElement* root)
{
    m_skipped.clear();
    if (!text || !root || !m_document)
        return SvgParseStatus::Ok;
    const Char* const begin = text;
    const Char* const end = findChar(text, text + length, L'\0');
    if (!m_ownText && size_t(end - begin) > kMaxSvgTextLength) {
        qCWarning(lcSvg) << "SVG text refused:" << (end - begin) << "characters, more than" << kMaxSvgTextLength;
        return SvgParseStatus::TooLarge;
    }
    // Counted before anything is built: a refused text costs one quick look
    // (and no second look for the 0 unit, found above).
    const Census census = m_ownText ? Census() : censusOf(begin, end);
    if (const SvgParseStatus verdict = census.Verdict(); verdict != SvgParseStatus::Ok) {
        qCWarning(lcSvg).noquote() << "SVG text refused:" << RefusalReason(verdict);
        return verdict;
    }

    // A long text makes thousands of elements: they come from blocks made
    // ready beside the pass. A short one's come from the heap, so that a
    // few elements never keep a block.
    std::optional<CSVGElementArena> arena;
    if (size_t(end - begin) >= kArenaTextLength)
        arena.emplace();
    const int firstNewChild = root->GetChildCount();
    const std::wstring rootText = root->GetText();
    std::vector<CSVGElement*> stack{root};
    CSVGElement* parent = root;
    CSVGElement* preserveElement = nullptr;
    bool preserve = false;
    // Open elements inside a left-out element (which counts as the first).
    int skipDepth = 0;
    size_t made = 0;
    SvgParseStatus status = SvgParseStatus::Ok;
    // Reused for every tag and attribute: their storage stays allocated.
    std::wstring startTag;
    bool startTagSkipped = false;
    CSVGElementType startTagKind = SVG_ELEM_ELEMENT_NODE;
    std::wstring name;
    std::wstring value;
    // The style a lifted tspan took from the one it was in (see appendInherited).
    std::wstring inheritedStyle;
    // Characters the lifted tspans copied from the ones they were in, held to
    // the bound of one parse: a short file must not copy a long style
    // thousands of times.
    size_t inheritedChars = 0;
    const auto inheritWithin = [&](size_t chars) {
        inheritedChars += chars;
        if (inheritedChars <= kMaxSvgTextLength)
            return true;
        status = SvgParseStatus::TooLarge;
        return false;
    };
    // Attributes set apart from the pass, as they stand in the text. An
    // element closed in its start tag is done with once the tag is read:
    // such elements are set on the pool in batches while the pass goes on.
    // One that holds content is set after the pass, since the pass still
    // appends to it and may give it text. The names outlive the batches
    // that name them.
    KnownNames knownNames;
    SvgParallel::Background background(kLaterThreads);
    LaterElements<Char> batch;
    batch.reserve();
    LaterElements<Char> withContent;

    const auto appendOfKind = [&](const std::wstring& tag, CSVGElementType kind,
                                  CSVGElement* into = nullptr) -> CSVGElement* {
        if (++made > kMaxSvgElements && !m_ownText) {
            status = SvgParseStatus::TooManyElements;
            return nullptr;
        }
        CSVGElement* element = m_document->CreateElementOfKind(tag, kind);
        if (element && !(into ? into : parent)->AppendChild(element, false, false)) {
            CSVGElement::DeleteDetachedTree(element);
            element = nullptr;
        }
        return element;
    };
    const auto append = [&](const std::wstring& tag) -> CSVGElement* {
        return appendOfKind(tag, g_svgUtil.GetElementType(tag));
    };
    const auto rawElement = [&](const std::wstring& tag, const Char* from, const Char* to) {
        if (skipDepth > 0)
            return;
        if (CSVGElement* element = append(tag))
            element->SetText(std::wstring(from, to), false);
    };

    // Text of a text element that follows one of its tspans flows on after
    // it, as a tspan of its own without a place; blanks before it are one
    // space, as SVG sets them between words, kept at the end of the piece
    // before (a text's own written form drops blanks that start a text).
    const auto flowsInText = [&] {
        return skipDepth == 0 && parent->GetType() == SVG_ELEM_TEXT && parent->GetChildCount() > 0;
    };
    const auto spaceAfter = [](CSVGElement* before) {
        if (!before || (before->GetType() != SVG_ELEM_TSPAN && before->GetType() != SVG_ELEM_TEXTCONTENT))
            return;
        const std::wstring text = before->GetText();
        if (!text.empty() && text.back() != L' ')
            before->SetText(text + L" ", false);
    };
    const auto appendPiece = [&](const std::wstring& run, bool blankBefore) {
        if (blankBefore)
            spaceAfter(parent->GetChild(parent->GetChildCount() - 1));
        if (CSVGElement* piece = appendOfKind(L"tspan", SVG_ELEM_TSPAN))
            piece->SetText(run, false);
    };
    // A tspan inside a tspan of a text: the tree holds a text's pieces side
    // by side, so the inner one joins the text after the one it is in, and
    // so does a run that follows it there; each piece takes what it
    // inherits from the tspan around it (not its place nor its names).
    const auto textOfTspan = [](CSVGElement* element) -> CSVGElement* {
        CSVGElement* up = element && element->GetType() == SVG_ELEM_TSPAN ? element->GetParent() : nullptr;
        return up && up->GetType() == SVG_ELEM_TEXT ? up : nullptr;
    };
    const auto appendInherited = [&](CSVGElement* text, CSVGElement* from) -> CSVGElement* {
        CSVGElement* piece = appendOfKind(L"tspan", SVG_ELEM_TSPAN, text);
        if (!piece)
            return nullptr;
        static const std::wstring notInherited[] = {L"id", L"name", L"x", L"y", L"dx", L"dy", L"rotate",
                                                     L"textLength", L"lengthAdjust"};
        for (const auto& attribute : from->GetAttributes()) {
            const std::wstring attributeName = g_svgUtil.GetAttributeName(attribute.first);
            if (attributeName.empty()
                || std::find(std::begin(notInherited), std::end(notInherited), attributeName) != std::end(notInherited))
                continue;
            if (!inheritWithin(attribute.second.size()))
                return nullptr;
            piece->SetAttribute(attributeName, attribute.second, false);
        }
        return piece;
    };
    // True when a tspan of a text has had an inner one lifted out after it.
    const auto afterInnerTspan = [&](CSVGElement* text) {
        return text && text->GetChildCount() > 0 && text->GetChild(text->GetChildCount() - 1) != parent;
    };
    // Blanks that start a tspan's text part it from the piece before.
    const auto spaceBeforeTspan = [&] {
        CSVGElement* text = parent->GetParent();
        if (skipDepth != 0 || parent->GetType() != SVG_ELEM_TSPAN || parent->GetChildCount() != 0 || !text
            || text->GetType() != SVG_ELEM_TEXT)
            return;
        spaceAfter(parent->GetPreviousSibling());
    };

    const Char* p = begin;
    while (p < end && status == SvgParseStatus::Ok) {
        const Char* blanks = p;
        if (!preserve)
            p = skipBlanks(p, end);
        if (p >= end)
            break;
        const bool blankBefore = p != blanks;
        if (*p != L'<') {
            // A text run up to the next tag; one that reaches the end is dropped.
            const Char* lt = findChar(p, end, L'<');
            if (lt == end)
                break;
            // The tree holds one text per element, not text mixed with
            // child elements: a run after a child element is dropped (it
            // would replace the text before it, or a text's lines), but in
            // a text element it becomes a piece of its own.
            CSVGElement* text = skipDepth == 0 ? textOfTspan(parent) : nullptr;
            if (afterInnerTspan(text)) {
                if (blankBefore)
                    spaceAfter(text->GetChild(text->GetChildCount() - 1));
                if (CSVGElement* piece = appendInherited(text, parent))
                    piece->SetText(decoded(p, lt), false);
                if (status != SvgParseStatus::Ok)
                    break;
            } else if (skipDepth == 0 && parent->GetChildCount() == 0) {
                if (blankBefore)
                    spaceBeforeTspan();
                parent->SetText(decoded(p, lt), false);
            } else if (flowsInText())
                appendPiece(decoded(p, lt), blankBefore);
            p = lt;
            continue;
        }
        const wchar_t next = p + 1 < end ? p[1] : L'\0';
        if (next == L'?') {
            // Processing instruction, the XML declaration among them.
            const Char* close = findText(p + 2, end, L"?>");
            if (close == end)
                break;
            rawElement(L"comment_node", p, close + 2);
            p = close + 2;
        } else if (next == L'!' && startsWith(p, end, L"<!--")) {
            // The end marker is looked for from the "<" on, so "<!-->" is a
            // whole comment.
            const Char* close = findText(p, end, L"-->");
            if (close == end)
                break;
            rawElement(L"comment_node", p, close + 3);
            p = close + 3;
        } else if (next == L'!' && startsWith(p, end, L"<![CDATA[")) {
            // A CDATA section runs to the first "]]>", whatever follows "<![CDATA[".
            const Char* close = findText(p + 9, end, L"]]>");
            CSVGElement* section = skipDepth == 0 ? append(L"[CDATA[") : nullptr;
            if (close == end)
                break;
            if (section)
                section->SetText(std::wstring(p, close + 3), false);
            p = close + 3;
        } else if (next == L'!') {
            // Declaration: its name runs to the first blank or ">"; the
            // token ends at the next ">" (a DOCTYPE's internal subset is
            // then read as ordinary text and markup).
            const Char* nameEnd = p + 2;
            while (nameEnd < end && !isBlank(*nameEnd) && *nameEnd != L'>')
                ++nameEnd;
            if (nameEnd == end)
                break;
            CSVGElement* element = nullptr;
            if (nameEnd > p + 2 && skipDepth == 0)
                element = append(std::wstring(p + 2, nameEnd));
            const Char* close = findChar(nameEnd, end, L'>');
            if (close == end)
                break;
            if (!element && skipDepth == 0 && status == SvgParseStatus::Ok)
                element = append(L"comment_node");
            if (element)
                element->SetText(std::wstring(p, close + 1), false);
            p = close + 1;
        } else if (next == L'/') {
            // End tag: closes the innermost open element, whatever its name.
            const Char* close = findChar(p + 2, end, L'>');
            p = close == end ? end : close + 1;
            if (skipDepth > 0) {
                --skipDepth;
                continue;
            }
            if (parent)
                parent->OnParseEnd();
            if (!stack.empty()) {
                CSVGElement* closed = stack.back();
                stack.pop_back();
                if (closed == preserveElement) {
                    preserve = false;
                    preserveElement = nullptr;
                }
                if (!stack.empty())
                    parent = stack.back();
            }
        } else {
            // Start tag: the name runs to a blank, "/", ">" or the end.
            const Char* nameEnd = p + 1;
            while (nameEnd < end && !isBlank(*nameEnd) && *nameEnd != L'/' && *nameEnd != L'>')
                ++nameEnd;
            if (nameEnd == end)
                break;
            // A drawing repeats a few tags: the last one's kind is kept.
            if (size_t(nameEnd - p - 1) != startTag.size() || !std::equal(p + 1, nameEnd, startTag.data())) {
                assignUnits(startTag, p + 1, nameEnd);
                startTagSkipped = !startTag.empty() && isSkippedKind(startTag);
                startTagKind = startTag.empty() ? CSVGElementType(SVG_ELEM_ELEMENT_NODE) : g_svgUtil.GetElementType(startTag);
            }
            bool skipped = skipDepth > 0;
            CSVGElement* element = nullptr;
            if (!skipped && startTagSkipped) {
                Skip(startTag);
                skipped = true;
            } else if (!skipped && !startTag.empty()) {
                CSVGElement* text = startTagKind == SVG_ELEM_TSPAN ? textOfTspan(parent) : nullptr;
                element = text ? appendInherited(text, parent) : appendOfKind(startTag, startTagKind);
                if (status != SvgParseStatus::Ok)
                    break;
                // Its own style comes after the one it inherits.
                inheritedStyle = text && element ? element->GetAttribute(L"style") : std::wstring();
            }
            p = nameEnd;
            bool cutOff = false;
            const bool later = element && setsAttributesLater(element->GetType());
            if (later)
                batch.elements.push_back({element, batch.attributes.size()});
            for (;;) {
                p = skipBlanks(p, end);
                if (p >= end) {
                    cutOff = true;
                    break;
                }
                if (startsWith(p, end, L"/>")) {
                    p += 2;
                    if (later && batch.elements.size() >= kLaterBatch) {
                        background.Start([done = std::move(batch)] { setLaterAttributes(done); });
                        batch = LaterElements<Char>();
                        batch.reserve();
                    }
                    break;
                }
                if (*p == L'>') {
                    ++p;
                    if (skipped) {
                        ++skipDepth;
                        break;
                    }
                    if (!element)
                        break;
                    if (later)
                        batch.moveLastTo(withContent);
                    parent = element;
                    stack.push_back(element);
                    // The root is not counted: its content may nest as deep as the bound.
                    if (stack.size() > size_t(kMaxSvgNesting) + 1) {
                        status = SvgParseStatus::TooDeep;
                        break;
                    }
                    if (!preserveElement && element->GetType() == SVG_ELEM_TEXT
                        && element->GetAttribute(L"xml:space") == L"preserve") {
                        preserve = true;
                        preserveElement = element;
                    }
                    break;
                }
                // Attribute: its name runs to the next "=", the value from
                // the first quote after it to the next quote of that kind.
                const Char* equals = findChar(p, end, L'=');
                if (equals == end) {
                    cutOff = true;
                    break;
                }
                const Char* nameStop = equals;
                while (nameStop > p && isBlank(nameStop[-1]))
                    --nameStop;
                // A name past the bound is never copied out of the text.
                const bool nameTooLong = size_t(nameStop - p) > kMaxSvgAttributeNameLength;
                const Char* quote = equals + 1;
                while (quote < end && *quote != L'"' && *quote != L'\'')
                    ++quote;
                const Char* closeQuote = quote < end ? findChar(quote + 1, end, *quote) : end;
                const bool complete = closeQuote < end;
                const Char* valueBegin = complete ? quote + 1 : closeQuote;
                int knownId = -1;
                const std::wstring* knownName = later && !nameTooLong ? knownNames.find(p, nameStop, knownId) : nullptr;
                if (knownName && knownId != SVG_ATTR_ID) {
                    batch.attributes.push_back({knownName, valueBegin, size_t(closeQuote - valueBegin), knownId});
                } else if (element) {
                    if (!nameTooLong)
                        assignUnits(name, p, nameStop);
                    const auto setNow = [&] {
                        if (complete)
                            decodeEntities(quote + 1, closeQuote, value);
                        else
                            value.clear();
                        if (!inheritedStyle.empty() && name == L"style") {
                            if (!inheritWithin(inheritedStyle.size()))
                                return;
                            value = inheritedStyle + L";" + value;
                        }
                        element->SetAttribute(name, value, false);
                    };
                    if (nameTooLong) {
                        Skip(L"attribute name");
                    } else if (isEventAttribute(name)) {
                        Skip(L"event attribute");
                    } else if (!later) {
                        if (g_svgUtil.CanRegisterAttribute(name, kMaxSvgAttributeNames))
                            setNow();
                        else
                            Skip(L"attribute name");
                    } else if (const int id = g_svgUtil.GetAttributeIdWithin(name, kMaxSvgAttributeNames); id < 0) {
                        Skip(L"attribute name");
                    } else if (id == SVG_ATTR_ID) {
                        // Ids go to the registry at once, from this thread.
                        setNow();
                    } else {
                        // The name has its id now, in the order names come;
                        // the value is decoded with the others apart from the pass.
                        batch.attributes.push_back(
                            {knownNames.keep(name, id), valueBegin, size_t(closeQuote - valueBegin), id});
                    }
                }
                if (!complete) {
                    cutOff = true;
                    break;
                }
                p = closeQuote + 1;
            }
            if (cutOff || status != SvgParseStatus::Ok)
                break;
        }
    }

    // A refused parse drops what is left, but batches under way must end
    // before their elements go. The last part batch is shared out as a whole.
    background.Wait();
    if (status == SvgParseStatus::Ok) {
        setLaterAttributes(batch);
        setLaterAttributes(withContent);
    }
    if (status != SvgParseStatus::Ok) {
        // Refused as a whole: nothing of this parse stays in the root.
        std::vector<CSVGElement*> built;
        for (int i = firstNewChild; i < root->GetChildCount(); ++i)
            built.push_back(root->GetChild(i));
        for (CSVGElement* element : built)
            CSVGElement::DeleteDetachedTree(element);
        if (root->GetText() != rootText)
            root->SetText(rootText, false);
        qCWarning(lcSvg).noquote() << "SVG text refused:" << RefusalReason(status);
    }
    LogSkipped();
    return status;
}
