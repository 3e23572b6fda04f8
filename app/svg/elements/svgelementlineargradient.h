#pragma once

#include "svgelementgradient.h"
#include "svgrect.h"
#include <QBrush>

// A linearGradient element: the gradient vector x1, y1, x2, y2 and the
// brush it gives a shape's bounding box.
class CSVGElementLinearGradient : public CSVGElementGradient
{
public:
    explicit CSVGElementLinearGradient(CSVGDocument* document);
    ~CSVGElementLinearGradient() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // "x1", "y1", "x2", "y2"; false for other names.
    bool SetLinearAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    // A QLinearGradient brush for the box; every stop's alpha is multiplied
    // by opacity. In bounding-box units the vector is mapped into the box.
    QBrush CreateBrush(const CSVGRect& box, float opacity);

private:
    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
    float m_x2 = 0.0f;
    float m_y2 = 0.0f;
};
