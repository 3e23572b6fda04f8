#pragma once

#include <cstddef>

// Fresh heap memory is faulted in one page at a time by the thread that
// first writes it: for a large block that is most of the cost of filling
// it. These make its pages present ahead of the writes, keeping what it
// holds; where the kernel cannot, the pages come as they are written.
namespace SvgFreshPages {

// The whole pages in [begin, begin + bytes), on the load's threads
// (SvgParallel::For); returns when all are present.
void MakePresent(void* begin, size_t bytes);

// The same in the calling thread alone, for a block made ready beside
// other work.
void MakePresentHere(void* begin, size_t bytes);

} // namespace SvgFreshPages
