/*
 * Defines the script element, which adds only its tag and type.
 */
#include "svgelementscript.h"

CSVGElementScript::CSVGElementScript(CSVGDocument* document)
    : CSVGElement(document, L"script", SVG_ELEM_SCRIPT)
{
}

CSVGElementScript::~CSVGElementScript() = default;
