#include "svgbulkfree.h"

// The bulk-free scope over glibc's fast-bin limit; elsewhere it does nothing.

#include <cstddef>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::mutex g_bulkFreeLock;
int g_bulkFreeScopes = 0;   // guarded by g_bulkFreeLock

#if defined(__GLIBC__)
// glibc's default limit for blocks kept in the fast lists.
constexpr int kDefaultFastLimit = int(64 * sizeof(size_t) / 4);
#endif

} // namespace

SvgBulkFree::SvgBulkFree()
{
    std::lock_guard<std::mutex> lock(g_bulkFreeLock);
#if defined(__GLIBC__)
    if (g_bulkFreeScopes == 0)
        mallopt(M_MXFAST, 0);
#endif
    ++g_bulkFreeScopes;
}

SvgBulkFree::~SvgBulkFree()
{
    std::lock_guard<std::mutex> lock(g_bulkFreeLock);
    --g_bulkFreeScopes;
#if defined(__GLIBC__)
    if (g_bulkFreeScopes == 0)
        mallopt(M_MXFAST, kDefaultFastLimit);
#endif
}
