#pragma once

#include <QtGlobal>
#include <cmath>
#include <string>

// The line widths of a text laid out in one font: either kind of font hands
// its advances in, and the widths go to the element one line at a time.
namespace svglinewidths {

// Line widths in layout units stay within this, so widths and their
// differences are ints.
constexpr double kMaxLineWidth = 1e9;

// The running sum per line (from 1) of the whole part of width(code point),
// restarted at each line feed, handed to set for each line with characters.
template <typename Width, typename Set>
void addUp(const std::wstring& text, const Width& width, const Set& set)
{
    int line = 1;
    int running = 0;
    // A line without characters has no width; one with gets its sum once.
    bool counted = false;
    for (const wchar_t codePoint : text) {
        if (codePoint == L'\n') {
            if (counted)
                set(line, running);
            ++line;
            running = 0;
            counted = false;
            continue;
        }
        // an absurd advance (a font's "3e38") saturates; the difference of
        // two widths still fits an int
        const double advance = width(codePoint);
        const double next = double(running) + (std::isfinite(advance) ? std::trunc(advance) : 0.0);
        running = int(qBound(-kMaxLineWidth, next, kMaxLineWidth));
        counted = true;
    }
    if (counted)
        set(line, running);
}

} // namespace svglinewidths
