/*
 * Defines the lcAi log category with warnings as its default threshold.
 */
#include "ailog.h"

Q_LOGGING_CATEGORY(lcAi, "ferrow.ai", QtWarningMsg)
