#pragma once

#include "svgelementg.h"

// A link: a group that carries a link.
class CSVGElementA : public CSVGElementG
{
public:
    explicit CSVGElementA(CSVGDocument* document);
    ~CSVGElementA() override;
};
