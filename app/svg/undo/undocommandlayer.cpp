/*
 * Remembers the sibling directly below an element before and after a reorder, and places the
 * element above one or the other. Construct the command before the move and call saveAfterState()
 * after it; until then both fields name the old sibling.
 */
#include "undocommandlayer.h"

// Changing the stacking order of an element among its siblings.

#include "svgdocument.h"
#include "svgelement.h"

UndoCommandLayer::UndoCommandLayer(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 8), m_pElement(element)
{
    if (!element)
        return;
    m_pParent = element->GetParent();
    m_pBelowBefore = element->GetPreviousSibling();
    m_pBelowAfter = m_pBelowBefore;
}

UndoCommandLayer::~UndoCommandLayer() = default;

void UndoCommandLayer::saveAfterState()
{
    if (!m_pElement)
        return;
    if (m_pParent) {
        // An element no longer in the recorded parent gets null here, which PlaceAbove() treats as
        // first place.
        m_pBelowAfter = m_pParent->HasChild(m_pElement) ? m_pElement->GetPreviousSibling() : nullptr;
        return;
    }
    m_pParent = m_pElement->GetParent();
    m_pBelowBefore = m_pElement->GetPreviousSibling();
    m_pBelowAfter = m_pBelowBefore;
}

void UndoCommandLayer::undo()
{
    PlaceAbove(m_pBelowBefore);
}

void UndoCommandLayer::redo()
{
    PlaceAbove(m_pBelowAfter);
}

// In the order A, B, C, moving A to the end records null before and C after.
void UndoCommandLayer::PlaceAbove(CSVGElement* below)
{
    if (!m_pElement)
        return;
    if (m_pParent) {
        if (below && below != m_pElement)
            m_pParent->InsertChildAfter(m_pElement, below, true, false);
        else
            m_pParent->InsertChildBefore(m_pElement, nullptr, true, true);
    }
    if (!m_pDocument)
        return;
    m_pDocument->RenumberAfterEdit();
    m_pDocument->RefreshTreeAfterEdit(m_pElement);
    m_pDocument->InvalidateElementLayer();
}
