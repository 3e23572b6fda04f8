#pragma once

#include "svgelementshape.h"

// An ellipse element: centre and two radii. Its outline is rebuilt on every
// BuildPath, frozen or not.
class CSVGElementEllipse : public CSVGElementShape
{
public:
    explicit CSVGElementEllipse(CSVGDocument* document);
    ~CSVGElementEllipse() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;

    // "cx", "cy", "rx", "ry"; false for other names.
    bool SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify);

private:
    float m_rx = 0.0f;
    float m_ry = 0.0f;
    float m_cx = 0.0f;
    float m_cy = 0.0f;
};
