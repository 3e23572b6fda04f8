#pragma once

#include "svgpathseg.h"
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

// Segments in path order, owned by the list. The segments live in slots of
// a few blocks (one for a list sized by reserve first), not in a heap block
// each; a segment keeps its address until it is removed, whatever is added.
class PathSegList
{
public:
    // What the list hands out for a segment: its address, read the way an
    // owning pointer is.
    class Item
    {
    public:
        CSVGPathSeg* get() const { return m_seg; }
        CSVGPathSeg* operator->() const { return m_seg; }
        CSVGPathSeg& operator*() const { return *m_seg; }
        explicit operator bool() const { return m_seg != nullptr; }

    private:
        friend class PathSegList;
        explicit Item(CSVGPathSeg* seg) : m_seg(seg) {}
        CSVGPathSeg* m_seg;
    };
    using const_iterator = std::vector<Item>::const_iterator;

    PathSegList() = default;
    PathSegList(PathSegList&& other) noexcept;
    PathSegList& operator=(PathSegList&& other) noexcept;
    PathSegList(const PathSegList&) = delete;
    PathSegList& operator=(const PathSegList&) = delete;
    ~PathSegList();

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    size_t capacity() const { return m_items.capacity(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    const Item& operator[](size_t index) const { return m_items[index]; }
    const Item& back() const { return m_items.back(); }

    // Room for count segments in all, in one block when the list holds no
    // block yet.
    void reserve(size_t count);
    // Removes every segment and lets their blocks go.
    void clear();
    // Removes the segments from count on; nothing when there are fewer.
    void truncate(size_t count);
    // Removes the segment at it; returns the position after it.
    const_iterator erase(const_iterator it);

    // A new segment of kind T at the end.
    template <class T>
    T* emplace_back()
    {
        T* seg = new (takeSlot()) T();
        m_items.push_back(Item(seg));
        return seg;
    }
    // A new segment of kind T in the place of the one at index, in its slot.
    template <class T>
    T* replace(size_t index)
    {
        CSVGPathSeg*& slot = m_items[index].m_seg;
        slot->~CSVGPathSeg();
        T* seg = new (static_cast<void*>(slot)) T();
        slot = seg;
        return seg;
    }
    // A copy of seg at the end; seg itself is let go.
    template <class T>
    void push_back(std::unique_ptr<T> seg)
    {
        static_assert(std::is_base_of<CSVGPathSeg, T>::value && !std::is_same<T, CSVGPathSeg>::value,
                      "a segment of a known kind");
        m_items.push_back(Item(new (takeSlot()) T(*seg)));
    }

    // Room for the largest segment class.
    struct alignas(alignof(CSVGPathSegArc)) Slot
    {
        unsigned char bytes[sizeof(CSVGPathSegArc) > sizeof(CSVGPathSegCurvetoCubic) ? sizeof(CSVGPathSegArc)
                                                                                      : sizeof(CSVGPathSegCurvetoCubic)];
    };

private:
    // A block of slots: this header, then count slots.
    struct Block
    {
        Block* older;
        size_t count;
    };
    static Slot* slotsOf(Block* block) { return reinterpret_cast<Slot*>(block + 1); }

    void* takeSlot()
    {
        if (!m_free && m_next != m_limit)
            return m_next++;
        return takeSlotSlow();
    }
    void* takeSlotSlow();
    void addBlock(size_t count);
    void giveBack(CSVGPathSeg* seg);
    void destroyAll();

    std::vector<Item> m_items;
    Block* m_blocks = nullptr;   // newest first
    Slot* m_next = nullptr;      // the free slots of the newest block
    Slot* m_limit = nullptr;
    Slot* m_free = nullptr;      // slots given back, linked through their bytes
};
