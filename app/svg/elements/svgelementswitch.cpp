/*
 * Constructs a group under the switch tag and type code.
 */
#include "svgelementswitch.h"

CSVGElementSwitch::CSVGElementSwitch(CSVGDocument* document)
    : CSVGElementG(document, L"switch", SVG_ELEM_SWITCH)
{
}

CSVGElementSwitch::~CSVGElementSwitch() = default;
