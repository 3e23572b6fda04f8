#pragma once

#include "svgelementundocommand.h"

// Adds a new element to a parent. The element comes detached: the command
// owns it until redo puts it in the tree, and again after undo took it out.
class UndoCommandAdd : public SVGElementUndoCommand
{
public:
    // Redo appends element as the last child of parent.
    UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element);
    ~UndoCommandAdd() override;

    void undo() override;
    void redo() override;

protected:
    UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element, CSVGElement* reference,
                   int kind);
    // Puts the element into its parent.
    virtual void Insert();

    CSVGElement* m_pElement = nullptr;
    CSVGElement* m_pParent = nullptr;
    CSVGElement* m_pReference = nullptr;
};

// The contour-offset layer: an add that inserts the offset element before a
// reference sibling (at the front when there is none).
class UndoCommanLayerOffset : public UndoCommandAdd
{
public:
    UndoCommanLayerOffset(CSVGDocument* document, CSVGElement* parent, CSVGElement* offsetElement,
                          CSVGElement* reference);
    ~UndoCommanLayerOffset() override;

protected:
    void Insert() override;
};
