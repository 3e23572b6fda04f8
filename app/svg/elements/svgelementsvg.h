#pragma once

#include "svgelementshape.h"

// The svg root of a design: position, size, namespaces and viewBox kept as
// fields besides the attribute strings.
class CSVGElementSVG : public CSVGElementShape
{
public:
    explicit CSVGElementSVG(CSVGDocument* document);
    ~CSVGElementSVG() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // Root attributes are stored as they are; the rest goes to the style layer.
    virtual void SetRootAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    virtual CSVGMatrix* GetRootExtra();
    bool ParseRootAttribute(const std::wstring& name, const std::wstring& value);
    // The root builds no outline; its viewBox numbers become 0 0 100 100.
    void BuildPath() override;

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    std::wstring GetNamespace() const { return m_strNamespace; }
    std::wstring GetXLinkNamespace() const { return m_strXLinkNamespace; }
    std::wstring GetViewBoxText() const { return m_strViewBox; }
    CSVGRect GetViewBox() const { return m_viewBox; }

private:
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fWidth = 600.0f;
    float m_fHeight = 600.0f;
    std::wstring m_strNamespace = L"http://www.w3.org/2000/svg";
    std::wstring m_strXLinkNamespace = L"http://www.w3.org/1999/xlink";
    std::wstring m_strViewBox;
    CSVGRect m_viewBox{0.0f, 0.0f, 600.0f, 600.0f};
    CSVGMatrix m_rootMatrix;
    CSVGMatrix m_rootExtra;
};
