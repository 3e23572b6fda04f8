#pragma once

#include "svgelementg.h"
#include "fitcurves.h"
#include <QPainterPath>
#include <vector>

// A distort group ("distort"): its visible leaf outlines are bent by the
// path-geometry library and stored on each leaf as its distorted path (for
// a text, its distorted glyph polygons). "distortType" picks the bend (the
// library's mode is the type minus 1), "distortValue" its strength.
class CSVGElementDistort : public CSVGElementG
{
public:
    explicit CSVGElementDistort(CSVGDocument* document);
    ~CSVGElementDistort() override;

    // "distortType" and "distortValue" are also read as integers; setting
    // them does not recompute the distortion.
    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;

    // Recomputes the distorted outlines of the leaves; the flag does not
    // change the result.
    void UpdateDistortGeometry(bool flag);
    static QPainterPath CurvesToPath(const std::vector<FitCurves::BezierCurve>& curves);

    int GetDistortType() const { return m_nDistortType; }
    int GetDistortValue() const { return m_nDistortValue; }
    // The fields alone: the attributes keep the values they hold.
    void SetDistortType(int type) { m_nDistortType = type; }
    void SetDistortValue(int value) { m_nDistortValue = value; }

private:
    int m_nDistortType = 1;
    int m_nDistortValue = 0;
};
