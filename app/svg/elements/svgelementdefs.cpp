/*
 * Gives the element its "defs" tag and type, adding no behaviour to the base element.
 */
#include "svgelementdefs.h"

CSVGElementDefs::CSVGElementDefs(CSVGDocument* document)
    : CSVGElement(document, L"defs", SVG_ELEM_DEFS)
{
}

CSVGElementDefs::~CSVGElementDefs() = default;
