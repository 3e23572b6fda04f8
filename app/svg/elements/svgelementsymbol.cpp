/*
 * Constructs a group under the symbol tag and type code.
 */
#include "svgelementsymbol.h"

CSVGElementSymbol::CSVGElementSymbol(CSVGDocument* document)
    : CSVGElementG(document, L"symbol", SVG_ELEM_SYMBOL)
{
}

CSVGElementSymbol::~CSVGElementSymbol() = default;
