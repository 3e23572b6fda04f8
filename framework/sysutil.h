#pragma once

#include <QString>

// System look helpers.
class SysUtil
{
public:
    // Family name of the regular (general) system font.
    static QString getRegularSystemFont();
};
