#pragma once

#include "svgelementg.h"

// A switch: a plain group; no child is chosen by a condition.
class CSVGElementSwitch : public CSVGElementG
{
public:
    explicit CSVGElementSwitch(CSVGDocument* document);
    ~CSVGElementSwitch() override;
};
