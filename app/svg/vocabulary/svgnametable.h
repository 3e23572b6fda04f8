#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A name-to-id table: exact, case-sensitive names, ids handed out in order.
class SvgNameTable
{
public:
    // The entry of name becomes id (an earlier id of the name is replaced);
    // the next id becomes id + 1.
    void add(const std::wstring& name, int id);
    // The id of name, or -1.
    int idOf(const std::wstring& name) const;
    int nextId() const { return m_nextId; }

private:
    // FNV-1a over the UTF-16/32 units: names are short, and the library's
    // byte hash cost more than the lookups it serves.
    static size_t hashOf(const std::wstring& name) noexcept
    {
        size_t h = 14695981039346656037ull;
        for (const wchar_t c : name)
            h = (h ^ size_t(c)) * 1099511628211ull;
        return h;
    }

    // Open addressing with linear probing: every attribute read and written
    // looks its name up here, and a node-based map re-hashed the names of
    // the bucket chains it walked. The full hash is kept with each entry, so
    // a probe compares names only when the hashes agree.
    struct Slot
    {
        size_t hash = 0;
        int id = -1;   // -1: empty
        std::wstring name;
    };
    size_t slotOf(const std::wstring& name, size_t hash) const;
    void grow();

    // Kept as int rather than 16 bits so run-time ids never wrap back onto
    // the fixed ones.
    int m_nextId = 0;
    size_t m_count = 0;
    // A power of two in size, at most half full.
    std::vector<Slot> m_slots;
};
