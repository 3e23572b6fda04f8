#include "svgfreshpages.h"

#include "svgparallel.h"
#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr uintptr_t kPage = 4096;
// One piece a page table: threads in the same table queue on its lock.
constexpr uintptr_t kPiece = 512 * kPage;

// The whole pages of the range, as [first, last); empty when none.
void wholePages(void* begin, size_t bytes, uintptr_t& first, uintptr_t& last)
{
    const uintptr_t start = reinterpret_cast<uintptr_t>(begin);
    first = (start + kPage - 1) & ~(kPage - 1);
    last = (start + bytes) & ~(kPage - 1);
}

void populate(uintptr_t first, uintptr_t last)
{
#if defined(MADV_POPULATE_WRITE)
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)first;
    (void)last;
#endif
}

} // namespace

namespace SvgFreshPages {

void MakePresent(void* begin, size_t bytes)
{
    uintptr_t first = 0, last = 0;
    wholePages(begin, bytes, first, last);
    if (last <= first)
        return;
    const uintptr_t base = first & ~(kPiece - 1);
    SvgParallel::For(int((last - base + kPiece - 1) / kPiece), 1, [first, last, base](int from, int to) {
        populate(std::max(first, base + uintptr_t(from) * kPiece), std::min(last, base + uintptr_t(to) * kPiece));
    });
}

void MakePresentHere(void* begin, size_t bytes)
{
    uintptr_t first = 0, last = 0;
    wholePages(begin, bytes, first, last);
    populate(first, last);
}

} // namespace SvgFreshPages
