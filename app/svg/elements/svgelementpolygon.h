#pragma once

#include "svgelementpolyline.h"

// A polygon element: a polyline whose outline closes (from three points on)
// and whose hit test is by area only.
class CSVGElementPolygon : public CSVGElementPolyline
{
public:
    explicit CSVGElementPolygon(CSVGDocument* document);
    ~CSVGElementPolygon() override;

    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;
};
