/*
 * Moves an element beside a reference sibling, possibly into another parent, and back. The
 * constructor records the old parent and neighbours, so it must run before the move. On redo the
 * subclass's Insert() picks the side of the reference, while undo needs only the recorded place
 * and is the same for both subclasses. Both directions end in Finish(), even when the move itself
 * was skipped.
 */
#include "undocommandlayerafter.h"

// Moving an element next to a sibling, within its parent or into another.

#include "svgdocument.h"
#include "svgelementshape.h"

UndoCommandLayerPlace::UndoCommandLayerPlace(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element,
                                             CSVGElement* reference, int kind)
    : SVGElementUndoCommand(document, kind), m_pElement(element), m_pNewParent(newParent), m_pReference(reference)
{
    if (!element)
        return;
    m_pOldParent = element->GetParent();
    CSVGElement* previous = element->GetPreviousSibling();
    // In the order A, B, C, element B records A in both fields, while A has no previous sibling
    // and records only B as neighbour. An only child records null in both.
    if (previous) {
        m_pOldPrevious = previous;
        m_pOldNeighbour = previous;
    } else {
        m_pOldNeighbour = element->GetNextSibling();
    }
}

UndoCommandLayerPlace::~UndoCommandLayerPlace() = default;

void UndoCommandLayerPlace::Finish()
{
    if (!m_pDocument)
        return;
    // Both groups' boxes follow the element that left one for the other.
    m_pDocument->UpdateBoundsUpward(m_pOldParent);
    if (m_pNewParent != m_pOldParent)
        m_pDocument->UpdateBoundsUpward(m_pNewParent);
    m_pDocument->RenumberAfterEdit();
    if (m_pElement)
        m_pDocument->RefreshTreeAfterEdit(m_pElement);
    m_pDocument->InvalidateElementLayer();
}

void UndoCommandLayerPlace::redo()
{
    // An element cannot be placed beside itself, so in that case only Finish() runs.
    if (m_pElement && m_pNewParent && m_pElement != m_pReference) {
        Insert();
        // The lookup comes after Insert(), so it starts from the element's new place.
        if (m_pDocument)
            m_pDocument->RebuildDistortGroup(m_pDocument->FindOuterDistortGroup(m_pElement));
    }
    Finish();
}

void UndoCommandLayerPlace::undo()
{
    if (m_pElement && m_pOldParent && m_pDocument) {
        // Look the group up before moving the element: afterwards the search would start from the
        // old place and could miss the group being left.
        CSVGElement* distort = m_pDocument->FindOuterDistortGroup(m_pElement);
        if (m_pOldPrevious && m_pOldPrevious != m_pElement)
            m_pOldParent->InsertChildAfter(m_pElement, m_pOldPrevious, true, false);
        else
            m_pOldParent->InsertChildBefore(m_pElement, m_pOldNeighbour == m_pElement ? nullptr : m_pOldNeighbour,
                                            true, true);
        m_pDocument->RebuildDistortGroup(distort);
        // An outer group around the old parent comes first, then the old parent itself if it is a
        // distort group. With neither, a shape gets an empty distort path, so no bend from the
        // place it left remains.
        CSVGElement* oldDistort = m_pDocument->FindOuterDistortGroup(m_pOldParent);
        if (oldDistort)
            m_pDocument->RebuildDistortGroup(oldDistort);
        else if (m_pOldParent->GetType() == SVG_ELEM_DISTORT)
            m_pDocument->RebuildDistortGroup(m_pOldParent);
        else if (m_pElement->IsShape())
            if (auto* shape = dynamic_cast<CSVGElementShape*>(m_pElement))
                shape->SetDistortPath(QPainterPath());
    }
    Finish();
}

UndoCommandLayerAfter::UndoCommandLayerAfter(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element,
                                             CSVGElement* reference)
    : UndoCommandLayerPlace(document, newParent, element, reference, 9)
{
}

void UndoCommandLayerAfter::Insert()
{
    m_pNewParent->InsertChildAfter(m_pElement, m_pReference, true, false);
}

UndoCommandLayerBefore::UndoCommandLayerBefore(CSVGDocument* document, CSVGElement* newParent, CSVGElement* element,
                                               CSVGElement* reference)
    : UndoCommandLayerPlace(document, newParent, element, reference, 10)
{
}

void UndoCommandLayerBefore::Insert()
{
    m_pNewParent->InsertChildBefore(m_pElement, m_pReference, true, true);
}
