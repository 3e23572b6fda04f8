#pragma once

#include "svgcodes.h"
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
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
    static CSVGSharedText OfAscii(const std::string& text) { return OfAscii(text.data(), text.size()); }
    static CSVGSharedText OfAscii(const char* text, size_t count);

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
    // ASCII); null otherwise. size() of them, then a 0, without a wide
    // form made.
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

    // Whether the text is these ASCII characters, without a wide form of
    // a text held one byte a character.
    bool Equals(const char* ascii, size_t count) const
    {
        if (const char* own = AsciiChars())
            return count == size() && std::equal(own, own + count, ascii);
        const std::wstring& text = str();
        return text.size() == count && std::equal(text.begin(), text.end(), ascii, [](wchar_t w, char c) {
                   return w == wchar_t(static_cast<unsigned char>(c));
               });
    }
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

// Values by attribute id, sorted by id, in one array: an element's
// attributes and its style maps hold a dozen or so, and a node per value
// cost more in allocation than the lookups it saved. Walked in id order, as
// CSVGAttributeMap is. The values are shared texts, and a copied list shares
// its array until one of the two is written (the records made of an
// element's attributes then hold no second array): copying a list, or a
// value from one list to another, copies no text. Lists sharing an array
// may live on different threads; one list is used by one thread at a time.
// The array keeps the texts in one run and the ids in another after it: an
// id beside each text pointer would pad every entry to 16 bytes.
class CSVGAttributeList
{
public:
    // An entry as the walk gives it; its text is valid as find's.
    struct Entry
    {
        CSVGAttributeId first;
        const CSVGSharedText& second;
    };
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Entry;
        using pointer = void;
        struct Arrow
        {
            Entry entry;
            const Entry* operator->() const { return &entry; }
        };

        const_iterator() = default;
        Entry operator*() const { return Entry{*m_id, *m_text}; }
        Arrow operator->() const { return Arrow{**this}; }
        const_iterator& operator++()
        {
            ++m_id;
            ++m_text;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        const_iterator& operator--() { return *this += -1; }
        const_iterator operator--(int)
        {
            const_iterator was = *this;
            --*this;
            return was;
        }
        const_iterator& operator+=(difference_type n)
        {
            m_id += n;
            m_text += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        Entry operator[](difference_type n) const { return Entry{m_id[n], m_text[n]}; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_id - b.m_id; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_id == b.m_id; }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) { return a.m_id != b.m_id; }
        friend bool operator<(const const_iterator& a, const const_iterator& b) { return a.m_id < b.m_id; }
        friend bool operator>(const const_iterator& a, const const_iterator& b) { return b < a; }
        friend bool operator<=(const const_iterator& a, const const_iterator& b) { return !(b < a); }
        friend bool operator>=(const const_iterator& a, const const_iterator& b) { return !(a < b); }

    private:
        friend class CSVGAttributeList;
        const_iterator(const CSVGAttributeId* id, const CSVGSharedText* text) : m_id(id), m_text(text) {}
        const CSVGAttributeId* m_id = nullptr;
        const CSVGSharedText* m_text = nullptr;
    };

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

    const_iterator begin() const
    {
        return m_array ? const_iterator(m_array->ids(), m_array->texts()) : const_iterator();
    }
    const_iterator end() const
    {
        return m_array ? const_iterator(m_array->ids() + m_array->size, m_array->texts() + m_array->size)
                       : const_iterator();
    }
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
        CSVGSharedText* texts = m_array->texts();
        for (uint32_t i = 0; i < m_array->size; ++i)
            texts[i].~CSVGSharedText();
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
        const CSVGSharedText* text = findShared(id);
        return text ? &text->str() : nullptr;
    }
    // The shared text of id, or null when it is not set; valid as find's.
    const CSVGSharedText* findShared(CSVGAttributeId id) const
    {
        const size_t at = lowerBound(id);
        return at < size() && IdAt(at) == id ? &TextAt(at) : nullptr;
    }

    // Sets id to value (which may be one of this list's own values).
    void set(CSVGAttributeId id, const std::wstring& value)
    {
        const size_t at = lowerBound(id);
        if (at < size() && IdAt(at) == id) {
            if (TextAt(at) != value) {
                CSVGSharedText text = CSVGSharedText::Of(value);
                Own(capacity());
                m_array->texts()[at] = std::move(text);
            }
            return;
        }
        insert(at, id, CSVGSharedText::Of(value));
    }
    void set(CSVGAttributeId id, std::wstring&& value)
    {
        const size_t at = lowerBound(id);
        if (at < size() && IdAt(at) == id) {
            if (TextAt(at) != value) {
                CSVGSharedText text = CSVGSharedText::Of(std::move(value));
                Own(capacity());
                m_array->texts()[at] = std::move(text);
            }
            return;
        }
        insert(at, id, CSVGSharedText::Of(std::move(value)));
    }
    void set(CSVGAttributeId id, const CSVGSharedText& value)
    {
        CSVGSharedText text(value);
        const size_t at = lowerBound(id);
        if (at < size() && IdAt(at) == id) {
            const CSVGSharedText& held = TextAt(at);
            if (held.SharesWith(text) || (held.empty() && text.empty()))
                return;
            Own(capacity());
            m_array->texts()[at] = std::move(text);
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
            if (m_at == m_list->size() || m_list->IdAt(m_at) != id)
                m_list->insert(m_at, id, CSVGSharedText::Of(value));
            else if (m_list->TextAt(m_at) != value)
                m_list->m_array->texts()[m_at] = CSVGSharedText::Of(value);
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
        if (at == size() || IdAt(at) != id)
            return;
        Own(capacity());
        CSVGSharedText* texts = m_array->texts();
        CSVGAttributeId* ids = m_array->ids();
        const size_t after = m_array->size - at - 1;
        // The ones after at move down as bytes over the released one.
        texts[at].~CSVGSharedText();
        std::memmove(static_cast<void*>(texts + at), static_cast<const void*>(texts + at + 1),
                     after * sizeof(CSVGSharedText));
        std::memmove(ids + at, ids + at + 1, after * sizeof(CSVGAttributeId));
        --m_array->size;
    }

    // The value of id as a copy, empty when it is not set (value and
    // isEmpty read as the QMap the style maps once were). A text held one
    // byte a character keeps no wide form for it.
    std::wstring value(CSVGAttributeId id) const
    {
        const CSVGSharedText* text = findShared(id);
        return text ? text->ToWString() : std::wstring();
    }
    bool isEmpty() const { return empty(); }
    // Whether both lists hold the very same array.
    bool SharesWith(const CSVGAttributeList& other) const { return m_array && m_array == other.m_array; }

    CSVGAttributeMap toMap() const
    {
        CSVGAttributeMap map;
        for (const auto& [id, text] : *this)
            map.emplace_hint(map.end(), id, text.str());
        return map;
    }

private:
    // A text is one pointer, moved as bytes.
    static_assert(sizeof(CSVGSharedText) == sizeof(void*), "a shared text is a pointer");
    // capacity texts follow the header, then capacity ids, in the same
    // allocation.
    struct alignas(alignof(CSVGSharedText)) Array
    {
        std::atomic<unsigned> refs{1};
        uint32_t size = 0;
        uint32_t capacity = 0;
        CSVGSharedText* texts() { return reinterpret_cast<CSVGSharedText*>(this + 1); }
        const CSVGSharedText* texts() const { return reinterpret_cast<const CSVGSharedText*>(this + 1); }
        CSVGAttributeId* ids() { return reinterpret_cast<CSVGAttributeId*>(texts() + capacity); }
        const CSVGAttributeId* ids() const { return reinterpret_cast<const CSVGAttributeId*>(texts() + capacity); }
    };

    bool Unique() const { return m_array->refs.load(std::memory_order_acquire) == 1; }
    CSVGAttributeId IdAt(size_t at) const { return m_array->ids()[at]; }
    const CSVGSharedText& TextAt(size_t at) const { return m_array->texts()[at]; }
    size_t lowerBound(CSVGAttributeId id) const
    {
        if (!m_array)
            return 0;
        const CSVGAttributeId* ids = m_array->ids();
        const size_t count = m_array->size;
        // Most lists hold a dozen or so: a walk from the front costs fewer
        // steps and guesses than halving.
        if (count <= kWalkedSize) {
            size_t at = 0;
            while (at < count && ids[at] < id)
                ++at;
            return at;
        }
        return size_t(std::lower_bound(ids, ids + count, id) - ids);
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
            const size_t held = m_array->size;
            CSVGSharedText* from = m_array->texts();
            CSVGSharedText* to = fresh->texts();
            if (Unique()) {
                // Moved as bytes: the old array then holds nothing to release.
                std::memcpy(static_cast<void*>(to), static_cast<const void*>(from), held * sizeof(CSVGSharedText));
                m_array->size = 0;
            } else {
                for (size_t i = 0; i < held; ++i)
                    new (to + i) CSVGSharedText(from[i]);
            }
            std::memcpy(fresh->ids(), m_array->ids(), held * sizeof(CSVGAttributeId));
            fresh->size = uint32_t(held);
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
        CSVGSharedText* texts = m_array->texts();
        CSVGAttributeId* ids = m_array->ids();
        // The ones after at move up as bytes (a few: one pass, no calls),
        // and the place left is made anew.
        for (size_t i = count; i > at; --i) {
            std::memcpy(static_cast<void*>(texts + i), static_cast<const void*>(texts + i - 1),
                        sizeof(CSVGSharedText));
            ids[i] = ids[i - 1];
        }
        new (texts + at) CSVGSharedText(std::move(value));
        ids[at] = id;
        ++m_array->size;
    }
    static Array* Allocate(size_t count);
    static void Release(Array* array);

    static constexpr size_t kWalkedSize = 16;

    size_t m_firstRoom;
    Array* m_array = nullptr;
};
