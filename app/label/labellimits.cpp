#include "labellimits.h"

#include <QString>

std::string labelTextTooLongReason()
{
    return "a text is longer than " + std::to_string(kMaxLabelTextLength) + " characters";
}

bool labelTextWithinLimit(const char* utf8, size_t bytes)
{
    // Every character takes at most three bytes (four for two units).
    if (bytes > size_t(kMaxLabelTextLength) * 3)
        return false;
    return QString::fromUtf8(utf8, int(bytes)).size() <= kMaxLabelTextLength;
}
