// The shared attribute texts and the per-thread table of short ones met lately.
#include "svgattributelist.h"

#include <array>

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

} // namespace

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
        return CSVGSharedText(new Block(std::wstring(value)));
    // One table per thread: no lock, and a text in it is shared with other
    // threads only through the lists that hold it.
    static thread_local std::array<CSVGSharedText, kSlots> table;
    CSVGSharedText& slot = table[hashOf(value) % kSlots];
    if (slot.str() != value)
        slot = CSVGSharedText(new Block(std::wstring(value)));
    return slot;
}

CSVGSharedText CSVGSharedText::Of(std::wstring&& value)
{
    if (value.size() > kShortText)
        return CSVGSharedText(new Block(std::move(value)));
    return Of(static_cast<const std::wstring&>(value));
}
