#pragma once

#include "svgelementshape.h"

// A line element: two end points; hit inside its rotated bound rectangle.
class CSVGElementLine : public CSVGElementShape
{
public:
    explicit CSVGElementLine(CSVGDocument* document);
    ~CSVGElementLine() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    void CollectAttributeNameIds(std::vector<int>& ids) const override;
    void ScaleToSize(int width, int height) override;
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    // "x1", "y1", "x2", "y2"; false for other names.
    bool SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify);

private:
    // The outline, every coordinate scaled by sx, sy, added to the outline path.
    void AddOutline(float sx, float sy);

    float m_x1 = 0.0f;
    float m_y1 = 0.0f;
    float m_x2 = 0.0f;
    float m_y2 = 0.0f;
};
