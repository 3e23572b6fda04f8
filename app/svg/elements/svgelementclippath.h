#pragma once

#include "svgelementshape.h"

// A clip path: its outline is the outlines of its shape children, built
// once and then kept. Not a shape itself, so shape walks pass over it.
class CSVGElementClipPath : public CSVGElementShape
{
public:
    explicit CSVGElementClipPath(CSVGDocument* document);
    ~CSVGElementClipPath() override;

    bool IsShape() const override;
    bool IsGroup() const override;
    bool IsStyleable() const override;
    void BuildPath() override;

private:
    bool m_bBuilt = false;
};
