#pragma once

// Public names of the path-geometry library; the rest may stay hidden when the
// library is built with -fvisibility=hidden.
#if defined(CORE_LIBRARY)
#define CORE_EXPORT __attribute__((visibility("default")))
#else
#define CORE_EXPORT
#endif
