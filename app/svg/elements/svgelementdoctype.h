#pragma once

#include "svgelement.h"

// The DOCTYPE declaration; its text is the whole markup, written back unchanged.
class CSVGElementDoctype : public CSVGElement
{
public:
    explicit CSVGElementDoctype(CSVGDocument* document);
    ~CSVGElementDoctype() override;

protected:
    bool WriteXmlOpen(std::wstring& out, int depth) override;
};
