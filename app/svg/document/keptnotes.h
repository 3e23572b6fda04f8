#pragma once

// What one kept answer of the document holds besides the answer itself:
// when it was made and the elements noted since (svgdocument_census.cpp).

#include <cstdint>
#include <vector>

class CSVGElement;

struct KeptAnswerNotes
{
    bool kept = false;
    CSVGElement* root = nullptr;
    std::uint64_t treeEdits = 0;
    std::uint32_t stamp = 0;
    std::vector<CSVGElement*> noted;

    // Not kept, and the notes' room given back.
    void forget()
    {
        kept = false;
        noted = std::vector<CSVGElement*>();
    }
};
