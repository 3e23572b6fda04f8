/*
 * Splits the attributes set on the root two ways: names with a field here are parsed into it and
 * stored as plain strings, while the rest pass through the style layer. SetAttribute wraps that
 * split and then clears the start tag, whichever way the name went. Building the path later
 * replaces the parsed viewBox numbers, though not the viewBox text.
 */
#include "svgelementsvg.h"

#include "svgutil.h"

CSVGElementSVG::CSVGElementSVG(CSVGDocument* document)
    : CSVGElementShape(document, L"svg", SVG_ELEM_SVG)
{
}

CSVGElementSVG::~CSVGElementSVG() = default;

void CSVGElementSVG::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    SetRootAttribute(name, value, notify);
    ClearStartTag();
}

void CSVGElementSVG::SetRootAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // The qualified call skips CSVGElementStyleable, so width or x never reaches its style
    // handling.
    if (ParseRootAttribute(name, value))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementSVG::ParseRootAttribute(const std::wstring& name, const std::wstring& value)
{
    if (name == L"width") {
        m_fWidth = g_svgUtil.StrToNumber(value);
    } else if (name == L"height") {
        m_fHeight = g_svgUtil.StrToNumber(value);
    } else if (name == L"x") {
        m_fX = g_svgUtil.StrToNumber(value);
    } else if (name == L"y") {
        m_fY = g_svgUtil.StrToNumber(value);
    } else if (name == L"xmlns") {
        m_strNamespace = value;
    } else if (name == L"xmlns:xlink") {
        m_strXLinkNamespace = value;
    } else if (name == L"viewBox") {
        m_strViewBox = value;
        const std::vector<std::wstring> parts = g_svgUtil.Split(value, L" ");
        // Only exactly four parts replace the rectangle: "0 0 24 12" gives 0, 0, 24, 12. With
        // another count the text changes but the numbers stay.
        if (parts.size() == 4) {
            m_viewBox = CSVGRect(g_svgUtil.StrToNumber(parts[0]), g_svgUtil.StrToNumber(parts[1]),
                                 g_svgUtil.StrToNumber(parts[2]), g_svgUtil.StrToNumber(parts[3]));
        }
    } else {
        return false;
    }
    return true;
}

void CSVGElementSVG::BuildPath()
{
    m_viewBox = CSVGRect(0.0f, 0.0f, 100.0f, 100.0f);
    CSVGElementShape::BuildPath();
}

CSVGMatrix* CSVGElementSVG::GetRootExtra()
{
    return &m_rootExtra;
}
