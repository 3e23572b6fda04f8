#pragma once

// Screen DPI helpers.
class DpiUtil
{
public:
    // The size scaled for the primary screen's logical DPI (96 DPI = 1:1);
    // callers truncate it to a font point size.
    static float Scaled(int size);
};
