#pragma once

#include <QString>

// Screen DPI helpers.
class DpiUtil
{
public:
    // The size scaled for the primary screen's logical DPI (96 DPI = 1:1);
    // callers truncate it to a font point size.
    static float Scaled(int size);
    // The system's language and country joined by "_" ("en_US", "de_DE",
    // "en_GB").
    static QString getLanguageFromSystem();
};
