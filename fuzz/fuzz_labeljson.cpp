// Feeds arbitrary bytes to the label JSON reader, with the program's bounds
// and with small ones. Any crash, hang or sanitizer report is a finding; so
// is a label read that cannot be written, or whose text reads back as
// another label.

#include "fuzzapp.h"
#include "labelinfo.h"
#include <cstdint>

using FuzzApp::check;
using CanvasJson::LabelInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start();
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));

    CanvasJson::LabelLimits small;
    small.maxControls = 8;
    small.maxSvgElements = 8;
    small.maxPathPoints = 16;
    small.maxDepth = 10;
    small.maxValues = 2000;
    LabelInfo limited;
    LabelInfo::FromJson(text, limited, small);

    LabelInfo label;
    if (!LabelInfo::FromJson(text, label))
        return 0;
    const QByteArray written = LabelInfo::ToJson(label);
    check(!written.isEmpty());
    LabelInfo again;
    check(LabelInfo::FromJson(written, again));
    check(again == label);
    check(LabelInfo::ToJson(again) == written);
    return 0;
}
