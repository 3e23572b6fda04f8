// Feeds arbitrary text to the path-data reader (both cubic orders), the
// painter-path conversion with its arcs, the reader in pieces, the writers
// and the transform-list parser. Any crash, hang or sanitizer report is a
// finding; so is a non-finite coordinate, which the readers promise never
// to produce, and a piece that differs from the whole list.

#include "fuzzapp.h"
#include "svgmatrix.h"
#include "svgpathdata.h"
#include "svgutil.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using FuzzApp::check;
using FuzzApp::checkPath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const std::wstring text = FuzzApp::wideText(data, size);

    for (CubicPointOrder order : {CubicPointOrder::ControlPointsFirst, CubicPointOrder::EndPointFirst}) {
        const PathSegList segments = ParsePathData(text, order);
        for (const auto& seg : segments)
            check(std::isfinite(seg->x) && std::isfinite(seg->y));
        g_svgUtil.SegmentsToPathData(segments);
        const QPainterPath path = g_svgUtil.PathDataToPainterPath(text, order);
        checkPath(path);
        const std::wstring d = g_svgUtil.PainterPathToPathData(path);
        checkPath(g_svgUtil.PathDataToPainterPath(d));
        g_svgUtil.PathDataToPainterPathData(d);
        PathToCommandString(path);
    }

    // Read in pieces, the segments are those of the whole list, in order.
    const PathSegList whole = ParsePathData(text);
    size_t at = 0;
    bool same = true;
    PathPieces pieces;
    pieces.piece = [&](const PathSegList& piece) {
        for (const auto& seg : piece) {
            same = same && at < whole.size() && whole[at]->GetType() == seg->GetType() && whole[at]->x == seg->x
                   && whole[at]->y == seg->y;
            ++at;
        }
    };
    ParsePathDataInPieces(text, pieces);
    check(same && at == whole.size());

    CSVGMatrix m;
    m.Parse(text);
    check(std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d)
          && std::isfinite(m.e) && std::isfinite(m.f));
    m.ToString();

    const float v = g_svgUtil.StrToNumber(text);
    check(std::isfinite(v));
    g_svgUtil.FormatNumber(v);
    g_svgUtil.ParseColor(text);
    return 0;
}
