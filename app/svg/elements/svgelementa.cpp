/*
 * Builds a group with the tag "a" and its own element type, and inherits all other behaviour.
 */
#include "svgelementa.h"

CSVGElementA::CSVGElementA(CSVGDocument* document)
    : CSVGElementG(document, L"a", SVG_ELEM_A)
{
}

CSVGElementA::~CSVGElementA() = default;
