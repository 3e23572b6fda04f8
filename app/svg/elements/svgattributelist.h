#pragma once

#include "svgcodes.h"
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Values by attribute id in one vector sorted by id: an element's
// attributes and its style maps hold a dozen or so, and a node per value
// cost more in allocation than the lookups it saved. Walked in id order, as
// CSVGAttributeMap is. Copying one list onto another reuses the values'
// storage, so a style recomputed into the same list allocates nothing new.
class CSVGAttributeList
{
public:
    using Entry = std::pair<CSVGAttributeId, std::wstring>;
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

    // The value of id, or null when it is not set.
    const std::wstring* find(CSVGAttributeId id) const
    {
        const auto it = lowerBound(id);
        return it != m_entries.end() && it->first == id ? &it->second : nullptr;
    }

    // Sets id to value. The value is copied before the vector may grow, so
    // it may be one of this list's own values.
    void set(CSVGAttributeId id, const std::wstring& value)
    {
        auto it = lowerBound(id);
        if (it != m_entries.end() && it->first == id) {
            it->second = value;
            return;
        }
        std::wstring copy(value);
        if (m_entries.empty()) {
            m_entries.reserve(m_firstRoom);
            m_entries.emplace_back(id, std::move(copy));
            return;
        }
        m_entries.emplace(it, id, std::move(copy));
    }

    // The values of consecutive ids from a first one on, written in place:
    // each next() gives the next id's value, made empty when it was not set.
    // Valid until the list changes otherwise.
    class Run
    {
    public:
        std::wstring& next()
        {
            const CSVGAttributeId id = CSVGAttributeId(m_id++);
            if (m_at == m_entries->size() || (*m_entries)[m_at].first != id)
                m_entries->emplace(m_entries->begin() + std::ptrdiff_t(m_at), id, std::wstring());
            return (*m_entries)[m_at++].second;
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

    // The same as set, taking value's storage (value is none of this list's own).
    void set(CSVGAttributeId id, std::wstring&& value)
    {
        auto it = lowerBound(id);
        if (it != m_entries.end() && it->first == id) {
            it->second = std::move(value);
            return;
        }
        if (m_entries.empty()) {
            m_entries.reserve(m_firstRoom);
            m_entries.emplace_back(id, std::move(value));
            return;
        }
        m_entries.emplace(it, id, std::move(value));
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

    CSVGAttributeMap toMap() const { return CSVGAttributeMap(m_entries.begin(), m_entries.end()); }

private:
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
