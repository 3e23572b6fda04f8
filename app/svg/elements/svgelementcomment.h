#pragma once

#include "svgelement.h"

// An XML comment or processing instruction; its text is the whole markup, written back unchanged.
class CSVGElementComment : public CSVGElement
{
public:
    explicit CSVGElementComment(CSVGDocument* document);
    ~CSVGElementComment() override;

protected:
    bool WriteXmlOpen(std::wstring& out, int depth) override;
};
