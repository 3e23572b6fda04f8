#pragma once

#include <QString>

// Screen DPI helpers.
class DpiUtil
{
public:
    // The size scaled for the primary screen's logical DPI (96 DPI = 1:1);
    // callers truncate it to a font point size.
    static float Scaled(int size);
    // The system's language as a BCP 47 text: the language alone where its
    // country is the usual one ("en" for en_US, "de"), else with the country
    // ("en-GB").
    static QString getLanguageFromSystem();
};
