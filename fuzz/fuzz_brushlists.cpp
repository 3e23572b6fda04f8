// The server's pen and foil lists. Findings: a crash or sanitizer report, a
// list past its bounds, a refused reply that still hands out entries, and a
// foil colour table that names a colour no foil of the list has.
#include "brushlists.h"
#include "fuzzapp.h"
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const BrushLists::Pens pens = BrushLists::readPens(bytes);
    check(pens.ok == pens.error.isEmpty());
    check(pens.brushes.size() <= BrushLists::kMaxBrushes);
    check(pens.ok || pens.brushes.isEmpty());
    for (const STRUCT_BRUSH_DATA& brush : pens.brushes) {
        check(brush.colorList.size() <= BrushLists::kMaxColours);
        check(brush.thickness >= 0.0f && brush.thickness <= 100.0f);
    }

    const BrushLists::Foils foils = BrushLists::readFoils(bytes);
    check(foils.ok == pens.ok);
    check(foils.ok || (foils.foils.isEmpty() && foils.colours.isEmpty()));
    check(foils.foils.size() <= BrushLists::kMaxBrushes);
    for (auto it = foils.colours.cbegin(); it != foils.colours.cend(); ++it) {
        bool named = false;
        for (const STRUCT_BRUSH_DATA& brush : pens.brushes) {
            for (const BRUSH_COLOR_DATA& colour : brush.colorList)
                named = named || colour.colorLocalName == it.key();
        }
        check(named);
    }
    return 0;
}
