// SVG fonts from the font service: the document is read into the font table
// and a text is laid out in it. The first byte picks the form: the input as
// the whole font document, or the input's fields (split at 0x01) as the
// numbers and outlines of a font skeleton. Any crash, hang or sanitizer
// report is a finding.
#include "common.h"
#include "fuzzapp.h"
#include "svgdocument.h"
#include "svgelementtext.h"
#include <QStringList>
#include <cstdint>
#include <memory>

namespace {

QByteArray skeleton(const QByteArray& input)
{
    QList<QByteArray> fields = input.split('\x01');
    while (fields.size() < 8)
        fields.append(QByteArray());
    auto field = [&fields](int i) { return QString::fromUtf8(fields.at(i)).toHtmlEscaped(); };
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"f\" horiz-adv-x=\"%4\">"
               "<font-face font-family=\"Fuzz\" units-per-em=\"%1\" ascent=\"%2\" descent=\"%3\"/>"
               "<missing-glyph horiz-adv-x=\"%5\"/>"
               "<glyph unicode=\"A\" horiz-adv-x=\"%6\" d=\"%7\"/>"
               "<glyph unicode=\"%8\" d=\"%7\"/>"
               "<glyph unicode=\" \" horiz-adv-x=\"%6\"/>"
               "</font></defs></svg>")
        .arg(field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7))
        .toUtf8();
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    static CSVGDocument* doc = new CSVGDocument;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QByteArray font = (data[0] & 1) ? skeleton(input) : input;
    Common::Instance(nullptr)->loadSVGFontFamily(QStringLiteral("fuzz"), font);

    std::unique_ptr<CSVGElement> element(doc->CreateElement(L"text"));
    auto* text = static_cast<CSVGElementText*>(element.get());
    text->SetAttribute(L"id", doc->MakeUniqueId(L"text"), false);
    text->SetAttribute(L"json-font-id", L"fuzz", false);
    if (data[0] & 2)
        text->SetAttribute(L"letter-spacing", L"-10", false);
    if (data[0] & 4)
        text->SetAttribute(L"text-anchor", L"middle", false);
    text->SetText(L"AB A\nZ \u4e2d", false);
    text->UpdateLayoutTransform(false);
    return 0;
}
