/*
 * Holds markup as plain text and appends it to the output without escaping or indentation,
 * ignoring the depth.
 */
#include "svgelementcomment.h"

CSVGElementComment::CSVGElementComment(CSVGDocument* document)
    : CSVGElement(document, L"comment", SVG_ELEM_COMMENT_NODE)
{
}

CSVGElementComment::~CSVGElementComment() = default;

bool CSVGElementComment::WriteXmlOpen(std::wstring& out, int)
{
    out += GetText();
    return false;
}
