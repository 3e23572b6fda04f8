/*
 * Puts an element into the tree on redo and takes it out on undo, while ownership moves the
 * opposite way. The command holds the element while it is out and lets go once it is in, so the
 * destructor frees it only in the first case. The contour-offset variant shares this cycle and
 * overrides only Insert(), which decides the place.
 */
#include "undocommandadd.h"

// Adding an element and adding a contour-offset layer.

#include "svgdocument.h"
#include "svgelement.h"

UndoCommandAdd::UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element)
    : UndoCommandAdd(document, parent, element, nullptr, 2)
{
}

UndoCommandAdd::UndoCommandAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element,
                               CSVGElement* reference, int kind)
    : SVGElementUndoCommand(document, kind), m_pElement(element), m_pParent(parent), m_pReference(reference)
{
    RecordNames(element);
    // A new element belongs to no tree yet: until redo places it, it is ours.
    if (element && !element->GetParent())
        Hold(element);
}

UndoCommandAdd::~UndoCommandAdd()
{
    FreeHeld("====~UndoCommandAdd()====");
}

void UndoCommandAdd::Insert()
{
    // AppendChild keeps a child's old parent; take it out first.
    m_pElement->Detach(true);
    m_pParent->AppendChild(m_pElement, true, true);
}

void UndoCommandAdd::redo()
{
    if (!m_pElement || !m_pParent)
        return;
    Insert();
    // Ownership is given up only after the parent link confirms the insertion. If it failed, an
    // element held until now stays held and is still freed with the command.
    if (m_pElement->GetParent() != m_pParent)
        return;
    Release();
    if (m_pDocument) {
        m_pDocument->AddToSelection(m_pElement, Qt::green, true);
        m_pDocument->RefreshTreeAfterEdit(m_pElement);
        m_pDocument->InvalidateElementLayer();
    }
}

void UndoCommandAdd::undo()
{
    if (!m_pElement)
        return;
    if (m_pDocument)
        m_pDocument->TakeOutOfCanvas(m_pElement);
    else
        m_pElement->Detach(true);
    Hold(m_pElement);
}

UndoCommanLayerOffset::UndoCommanLayerOffset(CSVGDocument* document, CSVGElement* parent,
                                             CSVGElement* offsetElement, CSVGElement* reference)
    : UndoCommandAdd(document, parent, offsetElement, reference, 11)
{
}

UndoCommanLayerOffset::~UndoCommanLayerOffset()
{
    // The most derived destructor runs first and logs its own marker. FreeHeld nulls the held
    // pointer, so the base destructors that follow find nothing to free.
    FreeHeld("====~UndoCommanLayerOffset()====");
}

void UndoCommanLayerOffset::Insert()
{
    m_pParent->InsertChildBefore(m_pElement, m_pReference, true, true);
}
