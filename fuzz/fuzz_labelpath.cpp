// Feeds arbitrary text to the label editor's path-data reader, whole and
// with a small segment budget. Any crash, hang or sanitizer report is a
// finding; so is a non-finite coordinate or a budget passed.

#include "fuzzapp.h"
#include "svgpathdataparser.h"
#include <cstdint>
#include <string>

using FuzzApp::check;
using FuzzApp::checkPath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString text = QString::fromStdWString(FuzzApp::wideText(data, size));
    checkPath(svgPathDataToPainterPath(text));

    SvgPathDataParser small(text, 16);
    const QPainterPath path = small.parse();
    checkPath(path);
    check(small.overBudget() ? path.isEmpty() : small.segments() <= 16);
    return 0;
}
