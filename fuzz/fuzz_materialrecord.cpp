// The material record of the main page's material messages: the material,
// its blade and pen settings and its knife choices. Findings: a crash or
// sanitizer report, and lists past their bound.
#include "fuzzapp.h"
#include "klmaterialrecord.h"
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    MaterialRecord::KnifeChoices knives;
    const MATER_INFO info = MaterialRecord::read(text, knives);
    check(info.supportKnifeConfigList.size() + info.supportPaintingBrushConfigList.size()
          <= MaterialRecord::kMaxListEntries);
    check(knives.size() <= MaterialRecord::kMaxListEntries);
    return 0;
}
