#pragma once

#include <QtCore/qglobal.h>

// Marks the classes the library exports; everything else stays inside it.
#if defined(UIPARTS_LIBRARY)
#define UIPARTS_EXPORT Q_DECL_EXPORT
#else
#define UIPARTS_EXPORT Q_DECL_IMPORT
#endif
