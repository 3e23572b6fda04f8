#pragma once

#include "svgelementstyleable.h"
#include "svgrect.h"
#include <QBrush>

// A pattern element: a tile painted from its shape children, handed out as
// a texture brush. Written to SVG only when the design refers to it.
class CSVGElementPattern : public CSVGElementStyleable
{
public:
    explicit CSVGElementPattern(CSVGDocument* document);
    ~CSVGElementPattern() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool WriteXml(std::wstring& out, int depth) override;
    // "x", "y", "width", "height", "patternContentUnits"; false otherwise.
    bool SetPatternAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    // The tile (in bounding-box content units scaled to the box) as a
    // texture brush placed at the box's corner.
    QBrush CreateBrush(const CSVGRect& box);

protected:
    bool WriteXmlOpen(std::wstring& out, int depth) override;

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    std::wstring m_strContentUnits;
};
