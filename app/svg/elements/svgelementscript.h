#pragma once

#include "svgelement.h"

// A script: kept in the tree and written back, never run.
class CSVGElementScript : public CSVGElement
{
public:
    explicit CSVGElementScript(CSVGDocument* document);
    ~CSVGElementScript() override;
};
