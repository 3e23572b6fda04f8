/*
 * Keeps path segments in raw memory blocks and tracks them through a vector of pointers. New
 * segments take slots from the newest block, or slots given back by earlier removals, which are
 * chained in a free list. Destructors are run by hand, since the blocks are plain bytes to the
 * allocator and are freed only by clear.
 */
#include "svgpathseglist.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

template <class... T>
constexpr bool fitsSlot()
{
    return ((sizeof(T) <= sizeof(PathSegList::Slot) && alignof(T) <= alignof(PathSegList::Slot)) && ...);
}
static_assert(fitsSlot<CSVGPathSeg, CSVGPathSegMoveto, CSVGPathSegLineto, CSVGPathSegCurvetoCubic,
                       CSVGPathSegCurvetoQuadratic, CSVGPathSegArc, CSVGPathSegCurvetoCubicSmooth,
                       CSVGPathSegCurvetoQuadraticSmooth, CSVGPathSegClosePath>(),
              "every segment class fits a slot");
static_assert(sizeof(PathSegList::Slot) >= sizeof(void*), "a free slot holds the link to the next");

// A block grown past the reserved one holds at least this many slots.
constexpr size_t kMinBlock = 8;

} // namespace

PathSegList::PathSegList(PathSegList&& other) noexcept
{
    *this = std::move(other);
}

// Takes over the blocks themselves, so segment addresses stay valid under the new owner. Every
// pointer of other is reset, or both lists would free the same blocks.
PathSegList& PathSegList::operator=(PathSegList&& other) noexcept
{
    if (this == &other)
        return *this;
    clear();
    m_items = std::move(other.m_items);
    m_blocks = std::exchange(other.m_blocks, nullptr);
    m_next = std::exchange(other.m_next, nullptr);
    m_limit = std::exchange(other.m_limit, nullptr);
    m_free = std::exchange(other.m_free, nullptr);
    other.m_items.clear();
    return *this;
}

PathSegList::~PathSegList()
{
    clear();
}

void PathSegList::destroyAll()
{
    for (const Item& item : m_items)
        item.m_seg->~CSVGPathSeg();
    m_items.clear();
}

void PathSegList::addBlock(size_t count)
{
    static_assert(sizeof(Block) % alignof(Slot) == 0, "slots follow the header aligned");
    auto* block = static_cast<Block*>(::operator new(sizeof(Block) + count * sizeof(Slot)));
    block->older = m_blocks;
    block->count = count;
    m_blocks = block;
    m_next = slotsOf(block);
    m_limit = m_next + count;
}

// With 3 segments in a block of 8, reserve(10) wants 7 more; only 5 slots remain, so a new block
// of 7 is added.
void PathSegList::reserve(size_t count)
{
    m_items.reserve(count);
    if (count <= m_items.size())
        return;
    const size_t wanted = count - m_items.size();
    // The rest of the newest block is left unused: reserve comes before the
    // segments in the lists that are read or written whole.
    if (size_t(m_limit - m_next) < wanted)
        addBlock(wanted);
}

// Reached when slots were given back or the newest block is full. Given-back slots go first, the
// latest one first. Otherwise blocks grow as 8, 8, 16, 32 when adding one by one.
void* PathSegList::takeSlotSlow()
{
    if (m_free) {
        Slot* slot = m_free;
        std::memcpy(&m_free, slot->bytes, sizeof m_free);
        return slot;
    }
    // Blocks grow with the list, so adding one by one stays cheap.
    addBlock(std::max(kMinBlock, m_items.size()));
    return m_next++;
}

void PathSegList::giveBack(CSVGPathSeg* seg)
{
    // The destructor must run before the link overwrites the segment's bytes.
    seg->~CSVGPathSeg();
    Slot* slot = reinterpret_cast<Slot*>(seg);
    std::memcpy(slot->bytes, &m_free, sizeof m_free);
    m_free = slot;
}

void PathSegList::clear()
{
    // Segments live inside the blocks, so they are destroyed before the memory goes.
    destroyAll();
    while (m_blocks) {
        Block* older = m_blocks->older;
        ::operator delete(m_blocks);
        m_blocks = older;
    }
    m_next = m_limit = m_free = nullptr;
}

void PathSegList::truncate(size_t count)
{
    while (m_items.size() > count) {
        giveBack(m_items.back().m_seg);
        m_items.pop_back();
    }
}

PathSegList::const_iterator PathSegList::erase(const_iterator it)
{
    // Only the pointers after it shift down; the segments themselves do not move. The slot is
    // given back first, while it still refers to this segment.
    giveBack(it->m_seg);
    return m_items.erase(it);
}
