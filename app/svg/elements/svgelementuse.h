#pragma once

#include "svgelementshape.h"

// A reference to another element by id. The target is looked up afresh at
// every use; the use element keeps no pointer and no outline of its own.
class CSVGElementUse : public CSVGElementShape
{
public:
    explicit CSVGElementUse(CSVGDocument* document);
    ~CSVGElementUse() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    bool ParseUseAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // "#a", "url(#a)" and "a" all name the element with id a.
    CSVGElement* ResolveHref() const;
    void BuildPath() override;
    void UpdateBBox() override;
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    std::wstring GetHref() const { return m_strHref; }

private:
    CSVGElementShape* ResolveShapeTarget() const;

    float m_fX = 0.0f;
    float m_fY = 0.0f;
    std::wstring m_strHref;
};
