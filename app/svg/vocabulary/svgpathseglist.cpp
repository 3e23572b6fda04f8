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

PathSegList& PathSegList::operator=(PathSegList&& other) noexcept
{
    if (this == &other)
        return *this;
    destroyAll();
    m_items = std::move(other.m_items);
    m_first = std::move(other.m_first);
    m_firstSize = std::exchange(other.m_firstSize, 0);
    m_more = std::move(other.m_more);
    m_next = std::exchange(other.m_next, nullptr);
    m_limit = std::exchange(other.m_limit, nullptr);
    m_free = std::exchange(other.m_free, nullptr);
    other.m_items.clear();
    other.m_more.clear();
    return *this;
}

PathSegList::~PathSegList()
{
    destroyAll();
}

void PathSegList::destroyAll()
{
    for (const Item& item : m_items)
        item.m_seg->~CSVGPathSeg();
    m_items.clear();
}

void PathSegList::reserve(size_t count)
{
    m_items.reserve(count);
    if (count <= m_items.size())
        return;
    const size_t wanted = count - m_items.size();
    if (size_t(m_limit - m_next) >= wanted)
        return;
    // The rest of the newest block is left unused: reserve comes before the
    // segments in the lists that are read or written whole.
    std::unique_ptr<Slot[]> block(new Slot[wanted]);
    m_next = block.get();
    m_limit = m_next + wanted;
    if (!m_first) {
        m_first = std::move(block);
        m_firstSize = wanted;
    } else {
        m_more.push_back(std::move(block));
    }
}

void* PathSegList::takeSlotSlow()
{
    if (m_free) {
        Slot* slot = m_free;
        std::memcpy(&m_free, slot->bytes, sizeof m_free);
        return slot;
    }
    if (m_next == m_limit) {
        // Blocks grow with the list, so adding one by one stays cheap.
        const size_t count = std::max(kMinBlock, m_items.size());
        std::unique_ptr<Slot[]> block(new Slot[count]);
        m_next = block.get();
        m_limit = m_next + count;
        if (!m_first) {
            m_first = std::move(block);
            m_firstSize = count;
        } else {
            m_more.push_back(std::move(block));
        }
    }
    return m_next++;
}

void PathSegList::giveBack(CSVGPathSeg* seg)
{
    seg->~CSVGPathSeg();
    Slot* slot = reinterpret_cast<Slot*>(seg);
    std::memcpy(slot->bytes, &m_free, sizeof m_free);
    m_free = slot;
}

void PathSegList::clear()
{
    destroyAll();
    m_more.clear();
    m_free = nullptr;
    m_next = m_first.get();
    m_limit = m_next + m_firstSize;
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
    giveBack(it->m_seg);
    return m_items.erase(it);
}
