/*
 * Writes a CDATA section back from its stored markup, splitting any end marker found inside the
 * content. Text that lacks the expected markers is written as it stands.
 */
#include "svgelementdatasection.h"

namespace {

const std::wstring kOpen = L"<![CDATA[";
const std::wstring kClose = L"]]>";

} // namespace

CSVGElementDataSection::CSVGElementDataSection(CSVGDocument* document)
    : CSVGElement(document, L"[CDATA[", SVG_ELEM_CDATA)
{
}

CSVGElementDataSection::~CSVGElementDataSection() = default;

bool CSVGElementDataSection::WriteXmlOpen(std::wstring& out, int)
{
    const std::wstring text = GetText();
    // The last end marker closes the section; earlier ones count as content.
    const size_t close = text.rfind(kClose);
    // The final test keeps the length passed to substr below from wrapping around.
    if (text.compare(0, kOpen.size(), kOpen) != 0 || close == std::wstring::npos || close < kOpen.size()) {
        out += text;
        return false;
    }
    // Content between the markers: every "]]>" ends one section and starts
    // the next, so a reader gets the same characters back.
    out += kOpen;
    const std::wstring content = text.substr(kOpen.size(), close - kOpen.size());
    size_t from = 0;
    for (size_t at = content.find(kClose); at != std::wstring::npos; at = content.find(kClose, from)) {
        out.append(content, from, at - from);
        // The marker is cut after its two brackets: content "a]]>b" is written as
        // "a]]]]><![CDATA[>b", which reads back as "a]]" followed by ">b".
        out += L"]]]]><![CDATA[>";
        from = at + kClose.size();
    }
    out.append(content, from, std::wstring::npos);
    // Appends the closing marker together with anything that follows it in the text.
    out.append(text, close, std::wstring::npos);
    return false;
}
