#pragma once

#include "svgelement.h"

// A CDATA section; its text is the whole markup from "<![CDATA[" to "]]>".
// A "]]>" inside the content is split so the section stays well formed.
class CSVGElementDataSection : public CSVGElement
{
public:
    explicit CSVGElementDataSection(CSVGDocument* document);
    ~CSVGElementDataSection() override;

protected:
    bool WriteXmlOpen(std::wstring& out, int depth) override;
};
