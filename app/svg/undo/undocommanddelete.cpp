#include "undocommanddelete.h"

// Deleting an element and putting it back.

#include "svgdocument.h"
#include "svgelement.h"

UndoCommandDelete::UndoCommandDelete(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 0), m_pElement(element)
{
    RecordNames(element);
    if (element) {
        m_pParent = element->GetParent();
        Neighbours(element, m_pPrevious, m_pNext);
    }
}

UndoCommandDelete::~UndoCommandDelete()
{
    FreeHeld("====~UndoCommandDelete()====");
}

void UndoCommandDelete::redo()
{
    if (!m_pElement)
        return;
    if (m_pDocument)
        m_pDocument->RemoveFromSelection(m_pElement);
    // Only what this command took out is its own: an element already out of
    // the tree belongs to whoever took it out.
    if (m_pElement->GetParent()) {
        m_pElement->Detach(true);
        Hold(m_pElement);
    }
    if (m_pDocument) {
        m_pDocument->InvalidateElementLayer();
        m_pDocument->RefreshAdornments();
        m_pDocument->UpdateBoundsUpward(m_pParent);
    }
}

void UndoCommandDelete::undo()
{
    if (!m_pElement)
        return;
    if (m_pParent) {
        PutBack(m_pParent, m_pElement, m_pPrevious, m_pNext);
        if (m_pElement->GetParent() == m_pParent)
            Release();
    }
    if (!m_pDocument)
        return;
    m_pDocument->RenumberAfterEdit();
    if (!GetHeldElement()) {
        m_pDocument->AddToSelection(m_pElement, Qt::green, true);
        m_pDocument->RefreshTreeAfterEdit(m_pElement);
    }
    m_pDocument->RefreshAdornments();
    m_pDocument->InvalidateElementLayer();
    m_pDocument->UpdateBoundsUpward(m_pParent);
}
