// Feeds arbitrary text to the label editor's SVG reader. Any crash, hang or
// sanitizer report is a finding; so is an outline or picture rectangle that
// is not finite, or a success flag that disagrees with the element list.

#include "fuzzapp.h"
#include "svgfileparser.h"
#include <cmath>
#include <cstdint>
#include <string>

using FuzzApp::check;
using FuzzApp::checkPath;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(text);
    check(result.success == !result.elements.isEmpty());
    for (const SvgFileParser::ParsedElement& e : result.elements) {
        checkPath(e.path);
        const QRectF& r = e.imageRect;
        check(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height()));
        check(!e.isImage || !e.image.isNull());
        check(!e.hasPatternFill || !e.patternImage.isNull());
    }
    checkPath(uniteParsedPaths(result.elements));
    return 0;
}
