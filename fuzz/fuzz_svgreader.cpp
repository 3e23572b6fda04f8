// Feeds arbitrary text to the SVG reader: parsed into a detached holder,
// written back and read again, and the entity decoder on its own; the raw
// bytes also through the byte reader, beside the same bytes widened one by
// one. Any crash, hang or sanitizer report is a finding; so is a refused
// text that leaves anything behind in the holder, a decoded text longer
// than its source, or the two readings of the bytes written differently.
#include "fuzzapp.h"
#include "svgdocument.h"
#include "svgelement.h"
#include "svgtokenizer.h"
#include <cstdint>

namespace {

CSVGDocument& document()
{
    static CSVGDocument* doc = new CSVGDocument(nullptr);
    return *doc;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    const std::wstring text = FuzzApp::wideText(data, size);
    const std::wstring decoded = SvgTokenizer::DecodeEntities(text.data(), text.data() + text.size());
    FuzzApp::check(decoded.size() <= text.size());

    CSVGDocument& doc = document();
    const CSVGDocument::DetachedIdScope detached;
    CSVGElement* holder = doc.CreateElement(L"g");
    SvgTokenizer reader(&doc);
    const SvgParseStatus status = reader.Parse(text.c_str(), text.size(), holder);
    if (status != SvgParseStatus::Ok)
        FuzzApp::check(holder->GetChildCount() == 0);
    std::wstring written;
    holder->WriteXml(written, 0);
    CSVGElement* again = doc.CreateElement(L"g");
    SvgTokenizer(&doc).Parse(written.c_str(), written.size(), again);
    CSVGElement::DeleteDetachedTree(again);
    CSVGElement::DeleteDetachedTree(holder);

    // Each reading of the raw bytes in a document of its own: a document
    // numbers the ids it makes.
    const std::wstring units(data, data + size);
    const auto writtenBack = [](const auto& parse, SvgParseStatus& status) {
        CSVGDocument own(nullptr);
        CSVGElement* root = own.CreateElement(L"g");
        SvgTokenizer reader(&own);
        status = parse(reader, root);
        std::wstring out;
        root->WriteXml(out, 0);
        CSVGElement::DeleteDetachedTree(root);
        return out;
    };
    SvgParseStatus wideStatus = SvgParseStatus::Ok;
    SvgParseStatus byteStatus = SvgParseStatus::Ok;
    const std::wstring fromUnits = writtenBack(
        [&units](SvgTokenizer& reader, CSVGElement* root) { return reader.Parse(units.c_str(), units.size(), root); },
        wideStatus);
    const std::wstring fromBytes = writtenBack(
        [data, size](SvgTokenizer& reader, CSVGElement* root) {
            return reader.ParseAscii(reinterpret_cast<const char*>(data), size, root);
        },
        byteStatus);
    FuzzApp::check(wideStatus == byteStatus && fromUnits == fromBytes);
    return 0;
}
