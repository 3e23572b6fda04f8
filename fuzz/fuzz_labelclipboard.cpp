// Feeds arbitrary bytes to the label paper's clipboard reader, with the
// program's bounds and with small ones. Any crash, hang or sanitizer report
// is a finding; so is a read whose records cannot be written, or whose text
// reads back as other records.

#include "fuzzapp.h"
#include "labelclipboard.h"
#include <cmath>
#include <cstdint>

using FuzzApp::check;
using namespace CanvasJson;

static void checkRanges(const std::vector<ClipboardItem>& items)
{
    for (const ClipboardItem& r : items) {
        check(std::abs(r.x) <= kClipMaxCoordinate && std::abs(r.y) <= kClipMaxCoordinate);
        check(r.w >= 0 && r.w <= kClipMaxExtent && r.h >= 0 && r.h <= kClipMaxExtent);
        check(std::abs(r.rotation) <= kClipMaxRotation);
        check(r.borderWidth >= 0 && r.borderWidth <= kClipMaxStroke);
        check(r.dashSegment >= 0 && r.dashGap >= 0);
        check(r.fillMode >= 0 && r.fillMode <= 2 && r.shape >= 0 && r.shape <= 4);
        for (const ClipboardSvgElement& e : r.svgElements) {
            check(e.sw >= 0 && e.sw <= kClipMaxStroke && e.ss >= 0 && e.ss <= 5);
            for (const PathPointInfo& p : e.path)
                check(std::abs(p.x) <= kClipMaxSvgCoordinate && std::abs(p.y) <= kClipMaxSvgCoordinate);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start();
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));

    LabelLimits small;
    small.maxControls = 8;
    small.maxSvgElements = 8;
    small.maxPathPoints = 16;
    small.maxDepth = 10;
    small.maxValues = 2000;
    std::vector<ClipboardItem> limited;
    if (readClipboardItems(text, limited, nullptr, small))
        check(limited.size() <= 8);

    std::vector<ClipboardItem> items;
    std::string why;
    if (!readClipboardItems(text, items, &why)) {
        check(items.empty() && !why.empty());
        return 0;
    }
    checkRanges(items);
    const QByteArray written = writeClipboardItems(items);
    check(!written.isEmpty());
    std::vector<ClipboardItem> again;
    check(readClipboardItems(written, again));
    check(again == items);
    check(writeClipboardItems(again) == written);
    return 0;
}
