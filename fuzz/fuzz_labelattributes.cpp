// Feeds arbitrary text to the label editor's SVG attribute values: colours,
// dash settings, transforms, style sheets, style attributes and data-URI
// pictures (the bytes as the payload of a PNG and of a JPEG data URI). Any
// crash, hang or sanitizer report is a finding; so is a transform that is
// not finite.

#include "fuzzapp.h"
#include "svgfileparser.h"
#include <cmath>
#include <cstdint>
#include <string>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    const QString text = QString::fromStdWString(FuzzApp::wideText(data, size));

    SvgFileParser::parseColor(text);
    SvgFileParser::penStyleFromDashArray(text);
    const QTransform t = SvgFileParser::parseTransform(text);
    for (qreal v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        check(std::isfinite(v));
    for (const SvgFileParser::StyleRule& rule : SvgFileParser::parseCssRules(text))
        check(!rule.selector.isEmpty());
    SvgFileParser::parseStyleDeclarations(text);
    SvgFileParser::decodeDataUriImage(text);

    const QByteArray payload = QByteArray(reinterpret_cast<const char*>(data), int(size)).toBase64();
    for (const char* prefix : {"data:image/png;base64,", "data:image/jpeg;base64,"}) {
        const QImage image = SvgFileParser::decodeDataUriImage(QLatin1String(prefix) + QString::fromLatin1(payload));
        check(image.isNull() || qint64(image.width()) * image.height() <= 100LL * 1000 * 1000);
    }
    return 0;
}
