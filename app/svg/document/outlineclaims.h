#pragma once

// Telling apart the outline data that copies of a QPainterPath share, for
// steps that read outlines side by side: reading an outline's box caches
// it in that shared data.

#include <QPainterPath>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// Which data an outline shares with its copies: a QPainterPath is one
// pointer to its shared data (the library's layout), so its bytes say.
inline const void* sharedDataOf(const QPainterPath& path)
{
    static_assert(sizeof(QPainterPath) == sizeof(void*), "a painter path is one pointer");
    const void* data = nullptr;
    std::memcpy(&data, &path, sizeof data);
    return data;
}

// Outline data, each claimed by the first reader that comes to it (a table
// of addresses, open addressing, filled without a lock).
class OutlineClaims
{
public:
    explicit OutlineClaims(size_t count)
    {
        size_t size = 64;
        int shift = 64 - 6;
        while (size < count * 2) {
            size *= 2;
            --shift;
        }
        m_shift = shift;
        m_mask = size - 1;
        m_slots.reset(new std::atomic<const void*>[size]);
        for (size_t i = 0; i < size; ++i)
            m_slots[i].store(nullptr, std::memory_order_relaxed);
    }
    // True for no data and for the first claim of data, false for every
    // later one.
    bool Claim(const void* data)
    {
        if (!data)
            return true;
        // The top bits of the address times the golden ratio.
        size_t i = size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(data)) * 0x9E3779B97F4A7C15ull) >> m_shift);
        for (;;) {
            const void* seen = nullptr;
            if (m_slots[i].compare_exchange_strong(seen, data, std::memory_order_relaxed))
                return true;
            if (seen == data)
                return false;
            i = (i + 1) & m_mask;
        }
    }

private:
    std::unique_ptr<std::atomic<const void*>[]> m_slots;
    size_t m_mask = 0;
    int m_shift = 0;
};
