/*
 * Keeps the declaration as plain text and appends it unchanged, ignoring the depth.
 */
#include "svgelementdoctype.h"

CSVGElementDoctype::CSVGElementDoctype(CSVGDocument* document)
    : CSVGElement(document, L"DOCTYPE", SVG_ELEM_DOCTYPE)
{
}

CSVGElementDoctype::~CSVGElementDoctype() = default;

bool CSVGElementDoctype::WriteXmlOpen(std::wstring& out, int)
{
    out += GetText();
    return false;
}
