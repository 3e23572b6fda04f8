#pragma once

#include <QtGlobal>

// Export/import of the tracking library's public classes.
#if defined(KLTRACK_LIBRARY)
#define KLTRACK_EXPORT Q_DECL_EXPORT
#else
#define KLTRACK_EXPORT Q_DECL_IMPORT
#endif
