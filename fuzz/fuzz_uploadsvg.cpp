// SVG text as the upload page takes a picked file or a library copy
// (UploadSvgRenderer: ImageProcess::renderSvg, slot_loadLocalSVG and the
// local library's thumbnails): the preparation and the rendering.
// Any crash, hang or sanitizer report is a finding; so is a prepared text
// that still names a picture or reference outside itself, or a rendering
// beyond the size asked for.
#include "fuzzapp.h"
#include "uploadsvgrenderer.h"

#include <QXmlStreamReader>
#include <cstdint>

using FuzzApp::check;

namespace {

// Every href the prepared text keeps points inside it or is embedded data.
void checkReferences(const QByteArray& prepared)
{
    QXmlStreamReader reader(prepared);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QStringRef name = attribute.qualifiedName();
            if (name != QLatin1String("href") && !name.endsWith(QLatin1String(":href")))
                continue;
            const QString value = attribute.value().toString();
            check(value.startsWith(QLatin1Char('#')) || value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive));
        }
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QGuiApplication>();
    const QByteArray svg(reinterpret_cast<const char*>(data), int(size));

    const QByteArray prepared = UploadSvgRenderer::prepare(svg, 2000);
    checkReferences(prepared);
    if (!prepared.isEmpty()) {
        const QSize shown = UploadSvgRenderer::renderSize(prepared, 2000);
        check(!shown.isValid() || (shown.width() <= 2000 && shown.height() <= 2000));
    }
    const QImage small = UploadSvgRenderer::render(svg, 200);
    check(small.isNull() || (small.width() <= 200 && small.height() <= 200));
    const QImage thumb = UploadSvgRenderer::renderInto(svg, QSize(64, 48));
    check(thumb.isNull() || thumb.size() == QSize(64, 48));
    return 0;
}
