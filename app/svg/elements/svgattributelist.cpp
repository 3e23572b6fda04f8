// The shared attribute texts and the per-thread table of short ones met lately.
#include "svgattributelist.h"

#include <array>
#include <new>

namespace {

// Texts up to this long are looked up in the table; longer ones (outlines,
// names) rarely repeat and are copied.
constexpr size_t kShortText = 24;
constexpr size_t kSlots = 1024;

size_t hashOf(const std::wstring& text)
{
    size_t hash = text.size();
    for (const wchar_t c : text)
        hash = hash * 31 + size_t(std::make_unsigned_t<wchar_t>(c));
    return hash ^ (hash >> 15);
}

bool allAscii(const std::wstring& text)
{
    wchar_t bits = 0;
    for (const wchar_t c : text)
        bits |= c;
    return std::make_unsigned_t<wchar_t>(bits) < 0x80;
}

} // namespace

const std::wstring& CSVGSharedText::NarrowBlock::Wide() const
{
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

CSVGSharedText::Block* CSVGSharedText::MakeLong(const std::wstring& value)
{
    if (!allAscii(value))
        return new WideBlock(std::wstring(value));
    void* memory = ::operator new(sizeof(NarrowBlock) + value.size());
    auto* block = new (memory) NarrowBlock(value.size());
    char* chars = reinterpret_cast<char*>(block + 1);
    for (size_t i = 0; i < value.size(); ++i)
        chars[i] = char(value[i]);
    return block;
}

CSVGSharedText::Block* CSVGSharedText::MakeLong(std::wstring&& value)
{
    if (!allAscii(value))
        return new WideBlock(std::move(value));
    return MakeLong(static_cast<const std::wstring&>(value));
}

void CSVGSharedText::Destroy(Block* block)
{
    if (!block->narrow) {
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
        return CSVGSharedText(MakeLong(value));
    // One table per thread: no lock, and a text in it is shared with other
    // threads only through the lists that hold it.
    static thread_local std::array<CSVGSharedText, kSlots> table;
    CSVGSharedText& slot = table[hashOf(value) % kSlots];
    if (slot.str() != value)
        slot = CSVGSharedText(new WideBlock(std::wstring(value)));
    return slot;
}

CSVGAttributeList::Array* CSVGAttributeList::Allocate(size_t count)
{
    void* memory = ::operator new(sizeof(Array) + count * sizeof(Entry));
    auto* array = new (memory) Array;
    array->capacity = uint32_t(count);
    return array;
}

void CSVGAttributeList::Release(Array* array)
{
    if (!array || array->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    Entry* entries = array->entries();
    for (uint32_t i = 0; i < array->size; ++i)
        entries[i].~Entry();
    array->~Array();
    ::operator delete(array);
}

CSVGSharedText CSVGSharedText::Of(std::wstring&& value)
{
    if (value.size() > kShortText)
        return CSVGSharedText(MakeLong(std::move(value)));
    return Of(static_cast<const std::wstring&>(value));
}
