/*
 * Hands out element memory by moving a pointer through large blocks, and counts the holders of
 * each block so that the last release returns it to the heap. The innermost open arena of the
 * thread is found through a thread-local pointer, while freeing needs only the header before the
 * element. That is why an element can outlive its arena and be deleted on another thread.
 */
#include "svgelementarena.h"

#include "svgelement.h"
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace {

// Every element starts after a header naming its block (null: the heap),
// which keeps the element at the default new alignment.
constexpr size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(kHeader >= sizeof(void*), "the header holds a block pointer");

// Blocks double up to the largest.
constexpr size_t kFirstBlockBytes = 256 * 1024;
constexpr size_t kLargestBlockBytes = 1024 * 1024;

// Larger objects (a document) come from the heap.
constexpr size_t kLargestElementBytes = 16 * 1024;

thread_local CSVGElementArena* t_arena = nullptr;
std::atomic<int> g_blocksHeld{0};

// Rounds up to a multiple of the alignment, which must be a power of two: with 16, 20 becomes 32
// and 32 stays 32.
size_t rounded(size_t bytes)
{
    return (bytes + kHeader - 1) & ~(kHeader - 1);
}

} // namespace

struct CSVGElementArena::Block
{
    // Elements in the block, plus one while an arena hands out from it.
    std::atomic<size_t> holders{1};
    size_t bytes = 0;

    char* begin() { return reinterpret_cast<char*>(this) + rounded(sizeof(Block)); }
    char* end() { return reinterpret_cast<char*>(this) + bytes; }
};

CSVGElementArena::CSVGElementArena() : m_outer(t_arena), m_blockBytes(kFirstBlockBytes)
{
    t_arena = this;
}

CSVGElementArena::~CSVGElementArena()
{
    // Restores the arena that was open before, so nested arenas must close in reverse order, on
    // the thread that opened them.
    t_arena = m_outer;
    if (m_current)
        Release(m_current);
}

void* CSVGElementArena::Allocate(size_t size)
{
    const size_t bytes = kHeader + rounded(size);
    char* memory = nullptr;
    Block* block = nullptr;
    if (CSVGElementArena* arena = t_arena; arena && bytes <= kLargestElementBytes) {
        memory = static_cast<char*>(arena->Take(bytes));
        // Read after Take, which may have moved on to a new block; reading it earlier would credit
        // the element to the wrong one.
        block = arena->m_current;
    } else {
        memory = static_cast<char*>(::operator new(bytes));
    }
    *reinterpret_cast<Block**>(memory) = block;
    return memory + kHeader;
}

void CSVGElementArena::Free(void* memory)
{
    if (!memory)
        return;
    char* start = static_cast<char*>(memory) - kHeader;
    Block* block = *reinterpret_cast<Block**>(start);
    if (block)
        Release(block);
    else
        ::operator delete(start);
}

void* CSVGElementArena::Take(size_t bytes)
{
    // Both pointers start as null, so the first request also opens a block. One new block is
    // enough, as requests stay within 16 KB and the smallest block has 256 KB.
    if (size_t(m_end - m_next) < bytes)
        NextBlock();
    char* memory = m_next;
    m_next += bytes;
    m_current->holders.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

void CSVGElementArena::NextBlock()
{
    if (m_current)
        Release(m_current);
    m_current = NewBlock(m_blockBytes);
    ++m_blocks;
    m_next = m_current->begin();
    m_end = m_current->end();
    m_blockBytes = std::min(kLargestBlockBytes, m_blockBytes * 2);
}

int CSVGElementArena::BlocksHeld()
{
    return g_blocksHeld.load(std::memory_order_acquire);
}

bool CSVGElementArena::FromArena(const CSVGElement* element)
{
    if (!element)
        return false;
    // The cast to void yields the start of the complete object, the address that new returned,
    // even if the CSVGElement base lies elsewhere in it.
    const char* start = static_cast<const char*>(dynamic_cast<const void*>(element)) - kHeader;
    return *reinterpret_cast<Block* const*>(start) != nullptr;
}

CSVGElementArena::Block* CSVGElementArena::NewBlock(size_t bytes)
{
    Block* block = new (::operator new(bytes)) Block;
    block->bytes = bytes;
    g_blocksHeld.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void CSVGElementArena::Release(Block* block)
{
    // The count before the subtraction is 1 only for the last holder. Acquire-release ordering
    // makes the other threads' earlier work on the block visible before it is freed.
    if (block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        ::operator delete(block);
        g_blocksHeld.fetch_sub(1, std::memory_order_acq_rel);
    }
}
