#pragma once

#include "svgelementg.h"

// A symbol: a plain group.
class CSVGElementSymbol : public CSVGElementG
{
public:
    explicit CSVGElementSymbol(CSVGDocument* document);
    ~CSVGElementSymbol() override;
};
