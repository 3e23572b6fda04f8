#pragma once

#include "svgelementshape.h"
#include <vector>

// A polyline element: the point list of "points", an open outline, and a
// hit test along its segments (or by area when it is filled).
class CSVGElementPolyline : public CSVGElementShape
{
public:
    explicit CSVGElementPolyline(CSVGDocument* document);
    ~CSVGElementPolyline() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    // Whether a vertex, mapped by the CTM, lies in the rectangle.
    bool IntersectsRect(const CSVGRect& rect) override;
    void BuildPath() override;

    // Handles "points" only; false for every other name.
    bool SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Pairs of numbers separated by spaces, commas, tabs or line breaks; an
    // odd last number is dropped and a part that is not a number reads 0.
    static std::vector<CSVGPoint> ParsePoints(const std::wstring& text);
    // Callers may change the points; they then store PointsToText as "points".
    std::vector<CSVGPoint>& GetPoints() { return m_points; }
    // "x,y x,y ..." with the numbers formatted by CSVGUtil::FormatNumber.
    static std::wstring& PointsToText(std::wstring& out, const std::vector<CSVGPoint>& points);

protected:
    CSVGElementPolyline(CSVGDocument* document, const std::wstring& tag, short type);
    // The outline through the points, closed from three points on when closed.
    void BuildOutline(bool closed);

    std::vector<CSVGPoint> m_points;
};
