#pragma once

#include "svgelementshape.h"

// A circle element: centre and radius.
class CSVGElementCircle : public CSVGElementShape
{
public:
    explicit CSVGElementCircle(CSVGDocument* document);
    ~CSVGElementCircle() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    void CollectAttributeNameIds(std::vector<int>& ids) const override;
    // The whole disc, grown by the stroke width, is sensitive.
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;

    // "cx", "cy", "r"; false for other names.
    bool SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    float GetCx() const { return m_cx; }
    float GetCy() const { return m_cy; }
    float GetR() const { return m_r; }

private:
    float m_cx = 0.0f;
    float m_cy = 0.0f;
    float m_r = 0.0f;
};
