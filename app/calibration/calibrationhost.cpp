/*
 * Holds the single host pointer; a later install replaces the earlier one.
 */
#include "calibrationhost.h"

namespace {
CalibrationHost* g_host = nullptr;
}

CalibrationHost* CalibrationHost::instance()
{
    return g_host;
}

void CalibrationHost::install(CalibrationHost* host)
{
    g_host = host;
}
