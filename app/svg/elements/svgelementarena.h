#pragma once

#include <atomic>
#include <cstddef>

class CSVGElement;

// Memory for the elements one parse makes, on the parsing thread: taken
// from the heap in large blocks and handed out in order.
// An element from a block is deleted like any other, on any thread, at any
// time; a block goes back to the heap with the last of its elements (the
// space of elements deleted early is not reused until then). Elements made
// while no arena is open, or on other threads, come from the heap.
class CSVGElementArena
{
public:
    // Opens the arena for this thread's element making; arenas nest.
    CSVGElementArena();
    // Closes it; elements made from it stay valid.
    ~CSVGElementArena();
    CSVGElementArena(const CSVGElementArena&) = delete;
    CSVGElementArena& operator=(const CSVGElementArena&) = delete;

    // For CSVGElement's operator new and delete.
    static void* Allocate(size_t size);
    static void Free(void* memory);

    // Blocks this arena took from the heap so far.
    int BlockCount() const { return m_blocks; }
    // Blocks of all arenas not yet given back to the heap.
    static int BlocksHeld();
    // Whether the element, made with new, is in an arena's block.
    static bool FromArena(const CSVGElement* element);

private:
    struct Block;
    void* Take(size_t bytes);
    // Moves on to a new block.
    void NextBlock();
    static Block* NewBlock(size_t bytes);
    static void Release(Block* block);

    CSVGElementArena* m_outer;
    Block* m_current = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_blockBytes;
    int m_blocks = 0;
};
