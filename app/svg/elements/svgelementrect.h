#pragma once

#include "svgelementshape.h"

// A rect element: position, size and corner radii; a missing radius takes
// the other one.
class CSVGElementRect : public CSVGElementShape
{
public:
    explicit CSVGElementRect(CSVGDocument* document);
    ~CSVGElementRect() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    void CollectAttributeNameIds(std::vector<int>& ids) const override;
    void ScaleToSize(int width, int height) override;
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    // "x", "y", "rx", "ry", "width", "height"; false for other names.
    bool SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetRx() const { return m_rx; }
    float GetRy() const { return m_ry; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }

private:
    // The outline, every coordinate scaled by sx, sy, added to the outline path.
    void AddOutline(float sx, float sy);

    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_rx = 0.0f;
    float m_ry = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
};
