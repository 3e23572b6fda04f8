#pragma once

#include "svgelement.h"

// Definitions: kept in the tree and written back, never drawn.
class CSVGElementDefs : public CSVGElement
{
public:
    explicit CSVGElementDefs(CSVGDocument* document);
    ~CSVGElementDefs() override;
};
