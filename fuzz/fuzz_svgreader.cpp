// Feeds arbitrary text to the SVG reader: parsed into a detached holder,
// written back and read again, and the entity decoder on its own. Any
// crash, hang or sanitizer report is a finding; so is a refused text that
// leaves anything behind in the holder, or a decoded text longer than its
// source.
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
    return 0;
}
