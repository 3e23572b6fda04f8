#pragma once

#include "svgcodes.h"
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// An attribute value: an immutable wide text shared by a reference count,
// so that equal values (style values repeat across thousands of shapes,
// and an element's style lists repeat its attributes) and copied lists
// hold one text. Empty is no text at all. Safe to share across threads:
// a shared text is never written, only replaced.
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

    const std::wstring& str() const { return m_block ? m_block->text : EmptyText(); }
    operator const std::wstring&() const { return str(); }
    size_t size() const { return str().size(); }
    bool empty() const { return !m_block; }
    const wchar_t* data() const { return str().data(); }
    const wchar_t* c_str() const { return str().c_str(); }
    // Whether both hold the very same text object.
    bool SharesWith(const CSVGSharedText& other) const { return m_block && m_block == other.m_block; }

    friend bool operator==(const CSVGSharedText& a, const CSVGSharedText& b)
    {
        return a.m_block == b.m_block || a.str() == b.str();
    }
    friend bool operator!=(const CSVGSharedText& a, const CSVGSharedText& b) { return !(a == b); }
    friend bool operator==(const CSVGSharedText& a, const std::wstring& b) { return a.str() == b; }
    friend bool operator!=(const CSVGSharedText& a, const std::wstring& b) { return a.str() != b; }
    friend bool operator==(const std::wstring& a, const CSVGSharedText& b) { return a == b.str(); }
    friend bool operator!=(const std::wstring& a, const CSVGSharedText& b) { return a != b.str(); }
    friend bool operator==(const CSVGSharedText& a, const wchar_t* b) { return a.str() == b; }
    friend bool operator!=(const CSVGSharedText& a, const wchar_t* b) { return a.str() != b; }

private:
    struct Block
    {
        explicit Block(std::wstring&& value) : text(std::move(value)) {}
        std::atomic<unsigned> refs{1};
        const std::wstring text;
    };
    explicit CSVGSharedText(Block* block) : m_block(block) {}
    static const std::wstring& EmptyText();
    void retain() const
    {
        if (m_block)
            m_block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (m_block && m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_block;
        m_block = nullptr;
    }

    Block* m_block = nullptr;
};

// Values by attribute id in one vector sorted by id: an element's
// attributes and its style maps hold a dozen or so, and a node per value
// cost more in allocation than the lookups it saved. Walked in id order, as
// CSVGAttributeMap is. The values are shared texts: copying a list, or a
// value from one list to another, copies no text.
class CSVGAttributeList
{
public:
    struct Entry
    {
        CSVGAttributeId first;
        CSVGSharedText second;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    // firstRoom: the entries made room for at the first write, so the
    // usual number of writes never moves the values again.
    explicit CSVGAttributeList(size_t firstRoom = 16) : m_firstRoom(firstRoom) {}

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    size_t capacity() const { return m_entries.capacity(); }
    // Room for count entries, so that a copy onto this list and the writes
    // after it allocate once.
    void reserve(size_t count) { m_entries.reserve(count); }

    // The value of id, or null when it is not set. Valid until id is set
    // again, erased or the list cleared.
    const std::wstring* find(CSVGAttributeId id) const
    {
        const auto it = lowerBound(id);
        return it != m_entries.end() && it->first == id ? &it->second.str() : nullptr;
    }

    // Sets id to value (which may be one of this list's own values).
    void set(CSVGAttributeId id, const std::wstring& value)
    {
        auto it = lowerBound(id);
        if (it != m_entries.end() && it->first == id) {
            if (it->second != value)
                it->second = CSVGSharedText::Of(value);
            return;
        }
        insert(it, id, CSVGSharedText::Of(value));
    }
    void set(CSVGAttributeId id, std::wstring&& value)
    {
        auto it = lowerBound(id);
        if (it != m_entries.end() && it->first == id) {
            if (it->second != value)
                it->second = CSVGSharedText::Of(std::move(value));
            return;
        }
        insert(it, id, CSVGSharedText::Of(std::move(value)));
    }
    void set(CSVGAttributeId id, const CSVGSharedText& value)
    {
        auto it = lowerBound(id);
        if (it != m_entries.end() && it->first == id) {
            it->second = value;
            return;
        }
        insert(it, id, CSVGSharedText(value));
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
            if (m_at == m_entries->size() || (*m_entries)[m_at].first != id)
                m_entries->insert(m_entries->begin() + std::ptrdiff_t(m_at), Entry{id, CSVGSharedText::Of(value)});
            else if ((*m_entries)[m_at].second != value)
                (*m_entries)[m_at].second = CSVGSharedText::Of(value);
            ++m_at;
        }

    private:
        friend class CSVGAttributeList;
        Run(std::vector<Entry>& entries, size_t at, int id) : m_entries(&entries), m_at(at), m_id(id) {}
        std::vector<Entry>* m_entries;
        size_t m_at;
        int m_id;
    };
    Run run(CSVGAttributeId first)
    {
        if (m_entries.empty())
            m_entries.reserve(m_firstRoom);
        return Run(m_entries, size_t(lowerBound(first) - m_entries.begin()), first);
    }

    void erase(CSVGAttributeId id)
    {
        const auto it = lowerBound(id);
        if (it != m_entries.end() && it->first == id)
            m_entries.erase(it);
    }

    // The value of id as a copy, empty when it is not set (value and
    // isEmpty read as the QMap the style maps once were).
    std::wstring value(CSVGAttributeId id) const
    {
        const std::wstring* found = find(id);
        return found ? *found : std::wstring();
    }
    bool isEmpty() const { return m_entries.empty(); }

    CSVGAttributeMap toMap() const
    {
        CSVGAttributeMap map;
        for (const Entry& entry : m_entries)
            map.emplace_hint(map.end(), entry.first, entry.second.str());
        return map;
    }

private:
    void insert(std::vector<Entry>::iterator at, CSVGAttributeId id, CSVGSharedText&& value)
    {
        if (m_entries.empty()) {
            m_entries.reserve(m_firstRoom);
            m_entries.push_back(Entry{id, std::move(value)});
            return;
        }
        m_entries.insert(at, Entry{id, std::move(value)});
    }
    std::vector<Entry>::const_iterator lowerBound(CSVGAttributeId id) const
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                [](const Entry& entry, CSVGAttributeId key) { return entry.first < key; });
    }
    std::vector<Entry>::iterator lowerBound(CSVGAttributeId id)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                [](const Entry& entry, CSVGAttributeId key) { return entry.first < key; });
    }

    size_t m_firstRoom;
    std::vector<Entry> m_entries;
};
