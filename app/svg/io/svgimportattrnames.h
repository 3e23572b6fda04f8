#pragma once

#include "svgimportnormalizer.h"
#include "svgutil.h"
#include <string>

// The attribute names the import normaliser writes, each with its id.
struct SvgImportNormalizer::AttrName
{
    explicit AttrName(const wchar_t* name)
        : text(name), id(g_svgUtil.GetAttributeId(text)), plainOnPath(!g_svgUtil.IsStyleAttribute(id) && text != L"d")
    {
    }
    std::wstring text;
    int id;
    // A path stores the name as the element base does: its own SetAttribute
    // adds something for "d" and the style properties only.
    bool plainOnPath;
};

struct SvgImportNormalizer::AttrNames
{
    AttrName ctype{L"ctype"}, d{L"d"}, fill{L"fill"}, fillOpacity{L"fill-opacity"};
    AttrName fontFamily{L"font-family"}, fontId{L"font-id"}, fontName{L"font-name"}, fontStyle{L"font-style"};
    AttrName id{L"id"}, jsonFontId{L"json-font-id"}, layerId{L"layer-id"}, name{L"name"};
    AttrName penColorId{L"pen-color-id"}, penGroupId{L"pen-group-id"};
    AttrName rectX{L"rect-x"}, rectY{L"rect-y"}, rectWidth{L"rect-width"}, rectHeight{L"rect-height"};
    AttrName stroke{L"stroke"}, strokeDasharray{L"stroke-dasharray"}, strokeOpacity{L"stroke-opacity"};
    AttrName strokeWidth{L"stroke-width"}, transform{L"transform"}, x{L"x"}, y{L"y"};
};
