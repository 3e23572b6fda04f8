#pragma once

// While one lives, heap blocks freed on any thread are merged with their free
// neighbours at once, while they are still in the cache, instead of waiting
// in the C library's per-size lists for one later merging pass that misses
// the cache on nearly every block. For freeing a whole design: hundreds of
// thousands of small blocks in a row. Scopes may nest and overlap on several
// threads; the last one to go restores glibc's default (a limit set through
// the environment is not kept).
class SvgBulkFree
{
public:
    SvgBulkFree();
    ~SvgBulkFree();
    SvgBulkFree(const SvgBulkFree&) = delete;
    SvgBulkFree& operator=(const SvgBulkFree&) = delete;
};
