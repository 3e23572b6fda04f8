#pragma once

#include <string>
#include <unordered_map>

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
    struct NameHash
    {
        size_t operator()(const std::wstring& name) const noexcept
        {
            size_t h = 14695981039346656037ull;
            for (const wchar_t c : name)
                h = (h ^ size_t(c)) * 1099511628211ull;
            return h;
        }
    };

    // Kept as int rather than 16 bits so run-time ids never wrap back onto
    // the fixed ones.
    int m_nextId = 0;
    // Hashed: every attribute read and written looks its name up here.
    std::unordered_map<std::wstring, int, NameHash> m_ids;
};
