#pragma once

#include "svgelementstyleable.h"
#include <initializer_list>
#include <string>
#include <utility>

// Small pieces shared by the shape, pattern and gradient elements.
namespace svgshape {

// True when name is exactly the 0-terminated text; a name that differs in
// its first character costs one compare.
inline bool SameName(const std::wstring& name, const wchar_t* text)
{
    size_t i = 0;
    for (; i < name.size(); ++i) {
        if (text[i] == L'\0' || text[i] != name[i])
            return false;
    }
    return text[i] == L'\0';
}

// The member named name in a table of attribute names and members, or null.
template <class T>
T* FindMember(const std::wstring& name, std::initializer_list<std::pair<const wchar_t*, T*>> members)
{
    for (const auto& entry : members) {
        if (SameName(name, entry.first))
            return entry.second;
    }
    return nullptr;
}

// An attribute the element has taken as its own is only recorded; any other
// goes on to the style layer.
inline void RecordOrStyle(CSVGElementStyleable& element, bool own, const std::wstring& name,
                          const std::wstring& value, bool notify)
{
    if (own)
        element.CSVGElement::SetAttribute(name, value, notify);
    else
        element.CSVGElementStyleable::SetAttribute(name, value, notify);
}

// RecordOrStyle for a name whose id is known already.
inline void RecordOrStyleById(CSVGElementStyleable& element, bool own, int id, const std::wstring& value, bool notify)
{
    if (own)
        element.SetAttributeById(id, value, notify);
    else
        element.SetStyledAttributeById(id, value, notify);
}

} // namespace svgshape
