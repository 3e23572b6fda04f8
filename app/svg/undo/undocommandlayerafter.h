#pragma once

#include "svgelementundocommand.h"

// Moves an element next to a reference sibling in a (possibly other) parent:
// UndoCommandLayerAfter puts it right after the sibling (drawn above it),
// UndoCommandLayerBefore right before. Undo puts it back where it was.
// A distort group around the element, before or after the move, is
// recomputed.
class UndoCommandLayerPlace : public SVGElementUndoCommand
{
public:
    ~UndoCommandLayerPlace() override;

    void undo() override;
    void redo() override;
    void saveAfterState() override {}

protected:
    UndoCommandLayerPlace(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element,
                          CSVGElement* reference, int kind);
    virtual void Insert() = 0;
    void Finish();

    CSVGElement* m_pElement = nullptr;
    CSVGElement* m_pOldParent = nullptr;
    CSVGElement* m_pNewParent = nullptr;
    CSVGElement* m_pOldPrevious = nullptr;
    CSVGElement* m_pOldNeighbour = nullptr;
    CSVGElement* m_pReference = nullptr;
};

class UndoCommandLayerAfter : public UndoCommandLayerPlace
{
public:
    UndoCommandLayerAfter(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element,
                          CSVGElement* reference);

protected:
    void Insert() override;
};

class UndoCommandLayerBefore : public UndoCommandLayerPlace
{
public:
    UndoCommandLayerBefore(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element,
                           CSVGElement* reference);

protected:
    void Insert() override;
};
