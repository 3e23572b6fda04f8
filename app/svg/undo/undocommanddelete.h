#pragma once

#include "svgelementundocommand.h"

// Takes an element out of the tree; undo puts it back before its former next
// sibling, else after its former previous sibling, else last. The command
// owns the element while it is out.
class UndoCommandDelete : public SVGElementUndoCommand
{
public:
    UndoCommandDelete(CSVGDocument* document, CSVGElement* element);
    ~UndoCommandDelete() override;

    void undo() override;
    void redo() override;
    // The element this command takes out (alive while the command is).
    CSVGElement* GetElement() const { return m_pElement; }

private:
    CSVGElement* m_pPrevious = nullptr;
    CSVGElement* m_pNext = nullptr;
    CSVGElement* m_pElement = nullptr;
    CSVGElement* m_pParent = nullptr;
};
