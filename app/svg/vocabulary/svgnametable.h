#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A name-to-id table: exact, case-sensitive names, ids handed out in order.
class SvgNameTable
{
public:
    // Whole: every unit of a name is hashed, for names read from files.
    // Sampled: a few units, for a table filled with the program's own
    // names only (lookups of any name stay exact).
    enum class Hashing { Whole, Sampled };
    explicit SvgNameTable(Hashing hashing = Hashing::Whole) : m_hashing(hashing) {}

    // The entry of name becomes id (an earlier id of the name is replaced);
    // the next id becomes id + 1.
    void add(const std::wstring& name, int id);
    // The id of name, or -1. Inline: every attribute read and written asks.
    int idOf(const std::wstring& name) const
    {
        if (m_slots.empty())
            return -1;
        return m_slots[slotOf(name, hashOf(name))].id;
    }
    int nextId() const { return m_nextId; }

private:
    // FNV-1a over the UTF-16/32 units: names are short, and the library's
    // byte hash cost more than the lookups it serves.
    static size_t wholeHashOf(const std::wstring& name) noexcept
    {
        size_t h = 14695981039346656037ull;
        for (const wchar_t c : name)
            h = (h ^ size_t(c)) * 1099511628211ull;
        return h;
    }
    // The length and three units, mixed: a constant cost whatever the
    // length. Only for a table of known names, where it spreads them well
    // enough; names from outside would be free to pile onto one slot.
    static size_t sampledHashOf(const std::wstring& name) noexcept
    {
        const size_t n = name.size();
        if (n == 0)
            return 0;
        uint64_t h = uint64_t(n) * 0x9E3779B97F4A7C15ull;
        h ^= uint64_t(uint32_t(name[0])) | (uint64_t(uint32_t(name[n - 1])) << 32);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= uint64_t(uint32_t(name[n / 2])) << 16;
        h *= 0xC4CEB9FE1A85EC53ull;
        return size_t(h ^ (h >> 29));
    }
    size_t hashOf(const std::wstring& name) const noexcept
    {
        return m_hashing == Hashing::Sampled ? sampledHashOf(name) : wholeHashOf(name);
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
    size_t slotOf(const std::wstring& name, size_t hash) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].id >= 0 && !(m_slots[i].hash == hash && m_slots[i].name == name))
            i = (i + 1) & mask;
        return i;
    }
    void grow();

    // Kept as int rather than 16 bits so run-time ids never wrap back onto
    // the fixed ones.
    Hashing m_hashing;
    int m_nextId = 0;
    size_t m_count = 0;
    // A power of two in size, at most half full.
    std::vector<Slot> m_slots;
};
