#pragma once

#include "svgelementundocommand.h"

// A z-order change within one parent: the sibling below the element before
// and after the change. Undo and redo put the element right above that
// sibling, or first when there is none.
class UndoCommandLayer : public SVGElementUndoCommand
{
public:
    UndoCommandLayer(CSVGDocument* document, CSVGElement* element);
    ~UndoCommandLayer() override;

    void undo() override;
    void redo() override;
    void saveAfterState() override;

private:
    void PlaceAbove(CSVGElement* below);

    CSVGElement* m_pElement = nullptr;
    CSVGElement* m_pParent = nullptr;
    CSVGElement* m_pBelowBefore = nullptr;
    CSVGElement* m_pBelowAfter = nullptr;
};
