#pragma once

#include "cncpath.h"
#include "core_global.h"
#include <string>
#include <vector>

// Reads outline path text back into sub-path records for previews.
class CORE_EXPORT PLTTools
{
public:
    // Records in cutting order, children emptied. With outerOnly only the
    // outermost sub-paths come back; otherwise inner ones come before the
    // one around them. Throws std::invalid_argument or std::out_of_range for
    // malformed text, std::length_error for text that flattens to more than
    // 2^24 points; text is not changed.
    static std::vector<CNCPath> getPath(const std::string& text, bool outerOnly);
};
