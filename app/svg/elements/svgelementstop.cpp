/*
 * Keeps a gradient stop's offset as the text it was given and parses it only when asked, while
 * other attributes take the styled path of the base class. Colour and opacity come from the
 * computed style.
 */
#include "svgelementstop.h"

#include "svgutil.h"

CSVGElementStop::CSVGElementStop(CSVGDocument* document)
    : CSVGElementStyleable(document, L"stop", SVG_ELEM_STOP)
{
}

CSVGElementStop::~CSVGElementStop() = default;

void CSVGElementStop::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // An offset is kept here and also handed to the plain element, bypassing the style handling.
    if (ParseStopAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementStop::ParseStopAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name != L"offset")
        return false;
    m_strOffset = value;
    if (notify)
        SetAuxFlag(true);
    return true;
}

std::wstring CSVGElementStop::GetAttribute(const std::wstring& name) const
{
    if (g_svgUtil.GetAttributeId(name) == SVG_ATTR_OFFSET)
        return m_strOffset;
    return CSVGElementStyleable::GetAttribute(name);
}

float CSVGElementStop::GetOffset() const
{
    return g_svgUtil.StrToNumber(m_strOffset);
}

std::wstring CSVGElementStop::GetStopColor()
{
    // Computes the style first if it is dirty, so this getter cannot be const.
    return GetComputedStyleValue(SVG_ATTR_STOP_COLOR);
}

std::wstring CSVGElementStop::GetStopOpacity()
{
    return GetComputedStyleValue(SVG_ATTR_STOP_OPACITY);
}
