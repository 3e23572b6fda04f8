#pragma once

// Rectangle edges snapped to whole numbers (the document's tile grid).
class CSVGIntCorners
{
public:
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
