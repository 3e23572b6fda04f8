// The shared attribute texts and the per-thread table of short ones met lately.
#include "svgattributelist.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Texts up to this long are looked up in the table; longer ones (outlines,
// names) rarely repeat and are copied. Either is held one byte a character
// when it can be.
constexpr size_t kShortText = 24;
constexpr size_t kSlots = 1024;

size_t hashOf(const std::wstring& text)
{
    // Two characters a step: the table is small, so a few bits of mixing do.
    const wchar_t* p = text.data();
    const size_t n = text.size();
    uint64_t hash = n;
    size_t i = 0;
    for (; i + 2 <= n; i += 2)
        hash = (hash ^ (uint64_t(uint32_t(p[i])) | (uint64_t(uint32_t(p[i + 1])) << 32))) * 0x9E3779B97F4A7C15ull;
    if (i < n)
        hash = (hash ^ uint64_t(uint32_t(p[i]))) * 0x9E3779B97F4A7C15ull;
    return size_t(hash ^ (hash >> 29));
}

// Writes the characters of text one byte each into out; false (out then
// part written) when one of them is past ASCII.
bool narrowAscii(const wchar_t* text, size_t count, char* out)
{
    size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4, "four bytes a character");
    const __m128i high = _mm_set1_epi32(~0x7F);
    const auto load = [text](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at)); };
    for (; i + 16 <= count; i += 16) {
        const __m128i a = load(i), b = load(i + 4), c = load(i + 8), d = load(i + 12);
        const __m128i any = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) != 0xFFFF)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
    }
#endif
    wchar_t bits = 0;
    for (; i < count; ++i) {
        bits |= text[i];
        out[i] = char(text[i]);
    }
    return std::make_unsigned_t<wchar_t>(bits) < 0x80;
}

// A narrow text's header; its characters follow it.
constexpr size_t kNarrowHeader = 16;

// The characters' room of a narrow block of count characters at memory,
// with the 0 after them written.
char* terminated(void* memory, size_t count)
{
    char* chars = static_cast<char*>(memory) + kNarrowHeader;
    chars[count] = 0;
    return chars;
}

} // namespace

const std::wstring& CSVGSharedText::NarrowBlock::Wide() const
{
    static_assert(sizeof(NarrowBlock) == kNarrowHeader, "a narrow text's header is 16 bytes");
    const std::wstring* made = wide.load(std::memory_order_acquire);
    if (made)
        return *made;
    auto* fresh = new std::wstring(Chars(), Chars() + size);
    // The first thread to finish wins; the others take its text.
    if (wide.compare_exchange_strong(made, fresh, std::memory_order_acq_rel, std::memory_order_acquire))
        return *fresh;
    delete fresh;
    return *made;
}

CSVGSharedText::Block* CSVGSharedText::Make(const std::wstring& value)
{
    // Narrowed as it is looked at: a text past ASCII is rare.
    if (value.size() >= kWide)
        return new WideBlock(std::wstring(value));
    void* memory = ::operator new(sizeof(NarrowBlock) + value.size() + 1);
    if (narrowAscii(value.data(), value.size(), terminated(memory, value.size())))
        return new (memory) NarrowBlock(value.size());
    ::operator delete(memory);
    return new WideBlock(std::wstring(value));
}

CSVGSharedText::Block* CSVGSharedText::Make(std::wstring&& value)
{
    if (value.size() >= kWide)
        return new WideBlock(std::move(value));
    void* memory = ::operator new(sizeof(NarrowBlock) + value.size() + 1);
    if (narrowAscii(value.data(), value.size(), terminated(memory, value.size())))
        return new (memory) NarrowBlock(value.size());
    ::operator delete(memory);
    return new WideBlock(std::move(value));
}

void CSVGSharedText::Destroy(Block* block)
{
    if (!block->narrow()) {
        delete static_cast<WideBlock*>(block);
        return;
    }
    auto* narrow = static_cast<NarrowBlock*>(block);
    narrow->~NarrowBlock();
    ::operator delete(narrow);
}

const std::wstring& CSVGSharedText::EmptyText()
{
    static const std::wstring empty;
    return empty;
}

CSVGSharedText CSVGSharedText::Of(const std::wstring& value)
{
    if (value.empty())
        return CSVGSharedText();
    if (value.size() > kShortText)
        return CSVGSharedText(Make(value));
    // One table per thread: no lock, and a text in it is shared with other
    // threads only through the lists that hold it.
    static thread_local std::array<CSVGSharedText, kSlots> table;
    CSVGSharedText& slot = table[hashOf(value) % kSlots];
    if (!slot.Equals(value))
        slot = CSVGSharedText(Make(value));
    return slot;
}

CSVGAttributeList::Array* CSVGAttributeList::Allocate(size_t count)
{
    void* memory = ::operator new(sizeof(Array) + count * (sizeof(CSVGSharedText) + sizeof(CSVGAttributeId)));
    auto* array = new (memory) Array;
    array->capacity = uint32_t(count);
    return array;
}

void CSVGAttributeList::Release(Array* array)
{
    if (!array || array->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    CSVGSharedText* texts = array->texts();
    for (uint32_t i = 0; i < array->size; ++i)
        texts[i].~CSVGSharedText();
    array->~Array();
    ::operator delete(array);
}

CSVGSharedText CSVGSharedText::OfAscii(const char* text, size_t count)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned char bits = 0;
    for (size_t i = 0; i < count; ++i)
        bits |= bytes[i];
    // Short ones go through the table, as their wide form would; bytes
    // past ASCII are characters of their own; a length a narrow block cannot
    // hold is held wide.
    if (count <= kShortText || count >= kWide || bits >= 0x80)
        return Of(std::wstring(bytes, bytes + count));
    void* memory = ::operator new(sizeof(NarrowBlock) + count + 1);
    std::memcpy(terminated(memory, count), text, count);
    return CSVGSharedText(new (memory) NarrowBlock(count));
}

CSVGSharedText CSVGSharedText::Of(std::wstring&& value)
{
    if (value.size() > kShortText)
        return CSVGSharedText(Make(std::move(value)));
    return Of(static_cast<const std::wstring&>(value));
}
