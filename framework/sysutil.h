#pragma once

#include <QString>

// System look helpers.
class SysUtil
{
public:
    // Family name of the regular (general) system font.
    static QString getRegularSystemFont();
    // Keeps the graphics drivers that a real display loaded (Mesa's DRI
    // driver) mapped until the process ends. The GL library unloads them
    // while the application object goes away, after which a leak checker can
    // no longer name the module behind their lifetime allocations. Call it
    // after the event loop, while the application object still exists.
    static void keepGraphicsDriversLoaded();
};
