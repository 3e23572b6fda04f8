#pragma once

#include "svgcodes.h"
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>

// An attribute value: an immutable text shared by a reference count, so
// that equal values (style values repeat across thousands of shapes, and an
// element's style lists repeat its attributes) and copied lists hold one
// text. Empty is no text at all. A text of ASCII characters only (path
// data, names, ids, numbers) is held one byte a character; its wide form
// is made when a reader first asks for it (str, data, the conversion) and
// kept. Safe to share across threads: a shared text is never written, only
// replaced, and the wide form is made once whichever thread asks first.
class CSVGSharedText
{
public:
    CSVGSharedText() = default;
    CSVGSharedText(const CSVGSharedText& other) noexcept : m_block(other.m_block) { retain(); }
    CSVGSharedText(CSVGSharedText&& other) noexcept : m_block(std::exchange(other.m_block, nullptr)) {}
    CSVGSharedText& operator=(const CSVGSharedText& other) noexcept
    {
        if (m_block != other.m_block) {
            CSVGSharedText copy(other);
            std::swap(m_block, copy.m_block);
        }
        return *this;
    }
    CSVGSharedText& operator=(CSVGSharedText&& other) noexcept
    {
        if (this != &other) {
            CSVGSharedText taken(std::move(other));
            std::swap(m_block, taken.m_block);
        }
        return *this;
    }
    ~CSVGSharedText() { release(); }

    // The text of value: a short one met lately on this thread is shared
    // instead of copied.
    static CSVGSharedText Of(const std::wstring& value);
    static CSVGSharedText Of(std::wstring&& value);
    // The same of text in bytes, each a character; held as they are when
    // all are ASCII.
    static CSVGSharedText OfAscii(const std::string& text);

    const std::wstring& str() const
    {
        if (!m_block)
            return EmptyText();
        return m_block->narrow() ? static_cast<const NarrowBlock*>(m_block)->Wide()
                               : static_cast<const WideBlock*>(m_block)->text;
    }
    operator const std::wstring&() const { return str(); }
    size_t size() const
    {
        if (!m_block)
            return 0;
        return m_block->narrow() ? static_cast<const NarrowBlock*>(m_block)->size
                               : static_cast<const WideBlock*>(m_block)->text.size();
    }
    bool empty() const { return !m_block; }
    const wchar_t* data() const { return str().data(); }
    const wchar_t* c_str() const { return str().c_str(); }
    // The characters, one byte each, when the text is held so (all of them
    // ASCII); null otherwise. size() of them, without a wide form made.
    const char* AsciiChars() const
    {
        return m_block && m_block->narrow() ? static_cast<const NarrowBlock*>(m_block)->Chars() : nullptr;
    }
    // A copy of the text, without the wide form made and kept.
    std::wstring ToWString() const
    {
        if (const char* ascii = AsciiChars())
            return std::wstring(ascii, ascii + size());
        return str();
    }
    // The wide text: its own when it is held wide, else written into room
    // (a buffer the caller reuses), so that no wide form is made to keep.
    const std::wstring& WideIn(std::wstring& room) const
    {
        const char* ascii = AsciiChars();
        if (!ascii)
            return str();
        room.assign(ascii, ascii + size());
        return room;
    }
    // Where the text lies, for a prefetch; null when empty.
    const void* Address() const { return m_block; }
    // Whether both hold the very same text object.
    bool SharesWith(const CSVGSharedText& other) const { return m_block && m_block == other.m_block; }

    friend bool operator==(const CSVGSharedText& a, const CSVGSharedText& b)
    {
        if (a.m_block == b.m_block)
            return true;
        if (const char* ascii = b.AsciiChars())
            return a.Equals(ascii, b.size());
        return a.Equals(b.str());
    }
    friend bool operator!=(const CSVGSharedText& a, const CSVGSharedText& b) { return !(a == b); }
    friend bool operator==(const CSVGSharedText& a, const std::wstring& b) { return a.Equals(b); }
    friend bool operator!=(const CSVGSharedText& a, const std::wstring& b) { return !a.Equals(b); }
    friend bool operator==(const std::wstring& a, const CSVGSharedText& b) { return b.Equals(a); }
    friend bool operator!=(const std::wstring& a, const CSVGSharedText& b) { return !b.Equals(a); }
    // -1, 0 or 1 as a's wide text orders before, as or after b's, found
    // without a wide form made of a text held narrow.
    static int Compare(const CSVGSharedText& a, const CSVGSharedText& b)
    {
        if (a.m_block == b.m_block)
            return 0;
        const char* x = a.AsciiChars();
        const char* y = b.AsciiChars();
        if (x && y) {
            const size_t n = a.size(), m = b.size();
            if (const int order = std::memcmp(x, y, std::min(n, m)))
                return order < 0 ? -1 : 1;
            return n < m ? -1 : n > m ? 1 : 0;
        }
        if (!y)
            return a.CompareTo(b.str());
        return -b.CompareTo(a.str());
    }
    // The same against a wide text.
    int CompareTo(const std::wstring& wide) const
    {
        const char* ascii = AsciiChars();
        if (!ascii) {
            const int order = str().compare(wide);
            return (order > 0) - (order < 0);
        }
        const size_t n = size(), m = wide.size();
        for (size_t i = 0, common = std::min(n, m); i < common; ++i) {
            const wchar_t c = wchar_t(static_cast<unsigned char>(ascii[i]));
            if (c != wide[i])
                return c < wide[i] ? -1 : 1;
        }
        return n < m ? -1 : n > m ? 1 : 0;
    }
    friend bool operator==(const CSVGSharedText& a, const wchar_t* b) { return a.Equals(std::wstring(b)); }
    friend bool operator!=(const CSVGSharedText& a, const wchar_t* b) { return !a.Equals(std::wstring(b)); }

private:
    // A narrow text's length lies beside the reference count (its header is
    // 16 bytes); a wide text's is kWide.
    static constexpr uint32_t kWide = UINT32_MAX;
    struct Block
    {
        explicit Block(uint32_t count) : size(count) {}
        bool narrow() const { return size != kWide; }
        std::atomic<unsigned> refs{1};
        const uint32_t size;
    };
    struct WideBlock : Block
    {
        explicit WideBlock(std::wstring&& value) : Block(kWide), text(std::move(value)) {}
        const std::wstring text;
    };
    // Made with its characters right behind it (Make), fewer than kWide.
    struct NarrowBlock : Block
    {
        explicit NarrowBlock(size_t count) : Block(uint32_t(count)) {}
        ~NarrowBlock() { delete wide.load(std::memory_order_acquire); }
        const char* Chars() const { return reinterpret_cast<const char*>(this + 1); }
        const std::wstring& Wide() const;
        mutable std::atomic<const std::wstring*> wide{nullptr};
    };
    explicit CSVGSharedText(Block* block) : m_block(block) {}
    static const std::wstring& EmptyText();
    // A text of value's characters, one byte each when all are ASCII.
    static Block* Make(const std::wstring& value);
    static Block* Make(std::wstring&& value);
    static void Destroy(Block* block);
    bool Equals(const std::wstring& other) const
    {
        if (const char* ascii = AsciiChars()) {
            if (other.size() != size())
                return false;
            // Without an early exit: the texts compared are mostly short.
            const wchar_t* wide = other.data();
            uint32_t differs = 0;
            for (size_t i = 0; i < other.size(); ++i)
                differs |= uint32_t(wide[i]) ^ static_cast<unsigned char>(ascii[i]);
            return differs == 0;
        }
        return str() == other;
    }
    bool Equals(const char* ascii, size_t count) const
    {
        if (const char* own = AsciiChars())
            return count == size() && std::equal(own, own + count, ascii);
        const std::wstring& text = str();
        return text.size() == count && std::equal(text.begin(), text.end(), ascii, [](wchar_t w, char c) {
                   return w == wchar_t(static_cast<unsigned char>(c));
               });
    }
    void retain() const
    {
        if (m_block)
            m_block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (m_block && m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Destroy(m_block);
        m_block = nullptr;
    }

    Block* m_block = nullptr;
};

// Values by attribute id in one array sorted by id: an element's
// attributes and its style maps hold a dozen or so, and a node per value
// cost more in allocation than the lookups it saved. Walked in id order, as
// CSVGAttributeMap is. The values are shared texts, and a copied list shares
// its array until one of the two is written (the records made of an
// element's attributes then hold no second array): copying a list, or a
// value from one list to another, copies no text. Lists sharing an array
// may live on different threads; one list is used by one thread at a time.
class CSVGAttributeList
{
public:
    struct Entry
    {
        CSVGAttributeId first;
        CSVGSharedText second;
    };
    using const_iterator = const Entry*;

    // firstRoom: the entries made room for at the first write, so the
    // usual number of writes never moves the values again.
    explicit CSVGAttributeList(size_t firstRoom = 16) : m_firstRoom(firstRoom) {}
    CSVGAttributeList(const CSVGAttributeList& other) noexcept
        : m_firstRoom(other.m_firstRoom), m_array(other.m_array)
    {
        if (m_array)
            m_array->refs.fetch_add(1, std::memory_order_relaxed);
    }
    CSVGAttributeList(CSVGAttributeList&& other) noexcept
        : m_firstRoom(other.m_firstRoom), m_array(std::exchange(other.m_array, nullptr))
    {
    }
    CSVGAttributeList& operator=(const CSVGAttributeList& other) noexcept
    {
        m_firstRoom = other.m_firstRoom;
        if (m_array != other.m_array) {
            CSVGAttributeList copy(other);
            std::swap(m_array, copy.m_array);
        }
        return *this;
    }
    CSVGAttributeList& operator=(CSVGAttributeList&& other) noexcept
    {
        if (this != &other) {
            m_firstRoom = other.m_firstRoom;
            CSVGAttributeList taken(std::move(other));
            std::swap(m_array, taken.m_array);
        }
        return *this;
    }
    ~CSVGAttributeList() { Release(m_array); }

    const_iterator begin() const { return m_array ? m_array->entries() : nullptr; }
    const_iterator end() const { return m_array ? m_array->entries() + m_array->size : nullptr; }
    size_t size() const { return m_array ? m_array->size : 0; }
    bool empty() const { return size() == 0; }
    // Keeps the room of an array of its own, as a vector's clear does.
    void clear()
    {
        if (!m_array)
            return;
        if (!Unique()) {
            Release(std::exchange(m_array, nullptr));
            return;
        }
        Entry* entries = m_array->entries();
        for (uint32_t i = 0; i < m_array->size; ++i)
            entries[i].~Entry();
        m_array->size = 0;
    }
    size_t capacity() const { return m_array ? m_array->capacity : 0; }
    // Room for count entries, so that a copy onto this list and the writes
    // after it allocate once; a shared array is copied into its own.
    void reserve(size_t count)
    {
        if (count > capacity() || (m_array && !Unique()))
            Own(count);
    }

    // The value of id, or null when it is not set. Valid until id is set
    // again, erased or the list cleared.
    const std::wstring* find(CSVGAttributeId id) const
    {
        const Entry* entry = findEntry(id);
        return entry ? &entry->second.str() : nullptr;
    }
    // The shared text of id, or null when it is not set; valid as find's.
    const CSVGSharedText* findShared(CSVGAttributeId id) const
    {
        const Entry* entry = findEntry(id);
        return entry ? &entry->second : nullptr;
    }

    // Sets id to value (which may be one of this list's own values).
    void set(CSVGAttributeId id, const std::wstring& value)
    {
        const size_t at = lowerBound(id);
        if (at < size() && begin()[at].first == id) {
            if (begin()[at].second != value) {
                CSVGSharedText text = CSVGSharedText::Of(value);
                Own(capacity());
                m_array->entries()[at].second = std::move(text);
            }
            return;
        }
        insert(at, id, CSVGSharedText::Of(value));
    }
    void set(CSVGAttributeId id, std::wstring&& value)
    {
        const size_t at = lowerBound(id);
        if (at < size() && begin()[at].first == id) {
            if (begin()[at].second != value) {
                CSVGSharedText text = CSVGSharedText::Of(std::move(value));
                Own(capacity());
                m_array->entries()[at].second = std::move(text);
            }
            return;
        }
        insert(at, id, CSVGSharedText::Of(std::move(value)));
    }
    void set(CSVGAttributeId id, const CSVGSharedText& value)
    {
        CSVGSharedText text(value);
        const size_t at = lowerBound(id);
        if (at < size() && begin()[at].first == id) {
            const CSVGSharedText& held = begin()[at].second;
            if (held.SharesWith(text) || (held.empty() && text.empty()))
                return;
            Own(capacity());
            m_array->entries()[at].second = std::move(text);
            return;
        }
        insert(at, id, std::move(text));
    }
    void set(CSVGAttributeId id, const wchar_t* value) { set(id, std::wstring(value)); }

    // The values of consecutive ids from a first one on: each put() sets
    // the next id's value. Valid until the list changes otherwise.
    class Run
    {
    public:
        void put(const std::wstring& value)
        {
            const CSVGAttributeId id = CSVGAttributeId(m_id++);
            if (m_at == m_list->size() || m_list->begin()[m_at].first != id)
                m_list->insert(m_at, id, CSVGSharedText::Of(value));
            else if (m_list->begin()[m_at].second != value)
                m_list->m_array->entries()[m_at].second = CSVGSharedText::Of(value);
            ++m_at;
        }

    private:
        friend class CSVGAttributeList;
        Run(CSVGAttributeList& list, size_t at, int id) : m_list(&list), m_at(at), m_id(id) {}
        CSVGAttributeList* m_list;
        size_t m_at;
        int m_id;
    };
    Run run(CSVGAttributeId first)
    {
        Own(std::max(capacity(), m_array ? size_t(0) : m_firstRoom));
        return Run(*this, lowerBound(first), first);
    }

    void erase(CSVGAttributeId id)
    {
        const size_t at = lowerBound(id);
        if (at == size() || begin()[at].first != id)
            return;
        Own(capacity());
        Entry* entries = m_array->entries();
        const size_t count = m_array->size;
        for (size_t i = at; i + 1 < count; ++i)
            entries[i] = std::move(entries[i + 1]);
        entries[count - 1].~Entry();
        --m_array->size;
    }

    // The value of id as a copy, empty when it is not set (value and
    // isEmpty read as the QMap the style maps once were). A text held one
    // byte a character keeps no wide form for it.
    std::wstring value(CSVGAttributeId id) const
    {
        const Entry* entry = findEntry(id);
        return entry ? entry->second.ToWString() : std::wstring();
    }
    bool isEmpty() const { return empty(); }
    // Whether both lists hold the very same array.
    bool SharesWith(const CSVGAttributeList& other) const { return m_array && m_array == other.m_array; }

    CSVGAttributeMap toMap() const
    {
        CSVGAttributeMap map;
        for (const Entry& entry : *this)
            map.emplace_hint(map.end(), entry.first, entry.second.str());
        return map;
    }

private:
    // The entries follow the header in the same allocation.
    struct alignas(alignof(Entry)) Array
    {
        std::atomic<unsigned> refs{1};
        uint32_t size = 0;
        uint32_t capacity = 0;
        Entry* entries() { return reinterpret_cast<Entry*>(this + 1); }
        const Entry* entries() const { return reinterpret_cast<const Entry*>(this + 1); }
    };

    bool Unique() const { return m_array->refs.load(std::memory_order_acquire) == 1; }
    const Entry* findEntry(CSVGAttributeId id) const
    {
        const size_t at = lowerBound(id);
        return at < size() && begin()[at].first == id ? begin() + at : nullptr;
    }
    size_t lowerBound(CSVGAttributeId id) const
    {
        // Most lists hold a dozen or so: a walk from the front costs fewer
        // steps and guesses than halving.
        if (size() <= kWalkedSize) {
            const Entry* entries = begin();
            size_t at = 0;
            while (at < size() && entries[at].first < id)
                ++at;
            return at;
        }
        return size_t(std::lower_bound(begin(), end(), id,
                                       [](const Entry& entry, CSVGAttributeId key) { return entry.first < key; })
                      - begin());
    }
    // An array of this list's own with room for at least count entries
    // (and the entries it holds); nothing when it has one already.
    void Own(size_t count)
    {
        count = std::max(count, size());
        if (m_array && Unique() && m_array->capacity >= count)
            return;
        Array* fresh = Allocate(count);
        if (m_array) {
            Entry* from = m_array->entries();
            Entry* to = fresh->entries();
            if (Unique()) {
                // Moved as bytes: the old array then holds nothing to release.
                std::memcpy(static_cast<void*>(to), static_cast<const void*>(from), m_array->size * sizeof(Entry));
                fresh->size = std::exchange(m_array->size, 0);
            } else {
                for (uint32_t i = 0; i < m_array->size; ++i)
                    new (to + i) Entry(from[i]);
                fresh->size = m_array->size;
            }
        }
        Release(std::exchange(m_array, fresh));
    }
    void insert(size_t at, CSVGAttributeId id, CSVGSharedText&& value)
    {
        const size_t count = size();
        if (!m_array || count == capacity() || !Unique()) {
            const size_t room = count == capacity() ? 2 * count : capacity();
            Own(count == 0 ? std::max<size_t>(m_firstRoom, 1) : room);
        }
        Entry* entries = m_array->entries();
        // An entry is an id and a pointer: the ones after at move up as bytes,
        // and the place left is made anew.
        static_assert(sizeof(Entry) == sizeof(CSVGAttributeId) + sizeof(void*)
                          || sizeof(Entry) == 2 * sizeof(void*),
                      "an entry is an id and a text pointer");
        if (at < count)
            std::memmove(static_cast<void*>(entries + at + 1), static_cast<const void*>(entries + at),
                         (count - at) * sizeof(Entry));
        new (entries + at) Entry{id, std::move(value)};
        ++m_array->size;
    }
    static Array* Allocate(size_t count);
    static void Release(Array* array);

    static constexpr size_t kWalkedSize = 16;

    size_t m_firstRoom;
    Array* m_array = nullptr;
};
