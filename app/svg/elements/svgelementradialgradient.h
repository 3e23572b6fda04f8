#pragma once

#include "svgelementgradient.h"
#include "svgrect.h"
#include <QBrush>

// A radialGradient element: centre, radius and focal point as written, and
// the texture brush it paints for a shape's bounding box.
class CSVGElementRadialGradient : public CSVGElementGradient
{
public:
    explicit CSVGElementRadialGradient(CSVGDocument* document);
    ~CSVGElementRadialGradient() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // "cx", "cy", "r", "fx", "fy"; false for other names.
    bool SetRadialAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Rebuilds the stops; a missing centre or radius is 0.5 and a missing
    // focal point the centre.
    void PrepareStops();

    // A texture brush of the gradient painted for the box, placed at the
    // box's corner. The stops keep their own alpha (opacity is not applied).
    QBrush CreateBrush(const CSVGRect& box, float opacity);

private:
    std::wstring m_strCx;
    std::wstring m_strCy;
    std::wstring m_strR;
    std::wstring m_strFx;
    std::wstring m_strFy;
};
