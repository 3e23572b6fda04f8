/*
 * Moves one element among its siblings, or between parents, to undo or redo a change of z-order.
 * Each action notes neighbours at construction, in SaveAfterState or in both, and its steps hand
 * one of them to Place, which does the move for all. Place also swaps the recorded parent with the
 * one just left, so undo and redo have to alternate when the edit changed parents. SaveAfterState
 * reads the live tree, so it must run after the edit and before other changes.
 */
#include "actionlayer.h"

// The z-order actions of the history.

#include "svgdocument.h"
#include "svgelement.h"

CActionLayerBase::CActionLayerBase(CSVGDocument* document, CSVGElement* element)
    : CActionBase(document, KindOther), m_pElement(element), m_pParent(element ? element->GetParent() : nullptr)
{
}

bool CActionLayerBase::IsInRecordedParent() const
{
    return m_pElement && m_pElement->GetParent() == m_pParent;
}

void CActionLayerBase::Place(CSVGElement* reference, bool after, Fallback fallback)
{
    if (!m_pElement || !m_pParent)
        return;
    CSVGElement* former = m_pElement->GetParent();
    // A reference that is null, the element itself or no longer a child of the target parent
    // cannot mark a place, so the fallback decides.
    if (reference && reference != m_pElement && m_pParent->HasChild(reference)) {
        if (after)
            m_pParent->InsertChildAfter(m_pElement, reference, true, true);
        else
            m_pParent->InsertChildBefore(m_pElement, reference, true, true);
    } else {
        m_pElement->Detach(true);
        if (fallback == Fallback::Front)
            m_pParent->PrependChild(m_pElement, true, true);
        else
            m_pParent->AppendChild(m_pElement, true, true);
    }
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(former);
        m_pDocument->UpdateBoundsUpward(m_pParent);
        m_pDocument->RenumberElements();
        m_pDocument->InvalidateElementLayer();
    }
    // After a move from P to Q, undo puts the element in P and records Q for redo. If the element
    // had no parent, the record stays as it is.
    if (former)
        m_pParent = former;
}

CActionLayer::CActionLayer(CSVGDocument* document, CSVGElement* element)
    : CActionLayerBase(document, element), m_pBeforeAtStart(element ? element->GetPreviousSibling() : nullptr)
{
}

std::wstring CActionLayer::Undo()
{
    LogStep("CActionLayer", "Undo");
    // A null neighbour means the element was first, which the Front fallback restores.
    Place(m_pBeforeAtStart, true, Fallback::Front);
    return {};
}

std::wstring CActionLayer::Redo()
{
    LogStep("CActionLayer", "Redo");
    Place(m_pBeforeAfterEdit, true, Fallback::Front);
    return {};
}

void CActionLayer::SaveAfterState()
{
    m_pBeforeAfterEdit = m_pElement ? m_pElement->GetPreviousSibling() : nullptr;
}

std::wstring CActionLayerUp::Undo()
{
    LogStep("CActionLayerUp", "Undo");
    // A, X, B became A, B, X, so the previous sibling is B and X goes before it; when the edit
    // changed parents, X goes after it instead.
    Place(m_pPrevious, !IsInRecordedParent(), Fallback::Front);
    return {};
}

std::wstring CActionLayerUp::Redo()
{
    LogStep("CActionLayerUp", "Redo");
    if (!m_pNext)
        Place(nullptr, true, Fallback::End);
    else
        Place(m_pPrevious, true, Fallback::Front);
    return {};
}

void CActionLayerNeighbours::SaveAfterState()
{
    m_pNext = m_pElement ? m_pElement->GetNextSibling() : nullptr;
    m_pPrevious = m_pElement ? m_pElement->GetPreviousSibling() : nullptr;
}

std::wstring CActionLayerDown::Undo()
{
    LogStep("CActionLayerDown", "Undo");
    // The mirror case: A, X, B became X, A, B, so X goes after its next sibling A.
    Place(m_pNext, IsInRecordedParent(), Fallback::End);
    return {};
}

std::wstring CActionLayerDown::Redo()
{
    LogStep("CActionLayerDown", "Redo");
    if (!m_pPrevious)
        Place(nullptr, false, Fallback::Front);
    else
        Place(m_pNext, false, Fallback::End);
    return {};
}

CActionLayerTop::CActionLayerTop(CSVGDocument* document, CSVGElement* element)
    : CActionLayerBase(document, element), m_pNextAtStart(element ? element->GetNextSibling() : nullptr)
{
}

std::wstring CActionLayerTop::Undo()
{
    LogStep("CActionLayerTop", "Undo");
    Place(m_pNextAtStart, false, Fallback::Front);
    return {};
}

std::wstring CActionLayerTop::Redo()
{
    LogStep("CActionLayerTop", "Redo");
    // Uses the sibling noted after the edit; if that one has left the parent, the element goes to
    // the end.
    Place(m_pPreviousAfterEdit, true, Fallback::End);
    return {};
}

void CActionLayerTop::SaveAfterState()
{
    m_pPreviousAfterEdit = m_pElement ? m_pElement->GetPreviousSibling() : nullptr;
}

CActionLayerBottom::CActionLayerBottom(CSVGDocument* document, CSVGElement* element)
    : CActionLayerBase(document, element), m_pPreviousAtStart(element ? element->GetPreviousSibling() : nullptr)
{
}

std::wstring CActionLayerBottom::Undo()
{
    LogStep("CActionLayerBottom", "Undo");
    Place(m_pPreviousAtStart, true, Fallback::End);
    return {};
}

std::wstring CActionLayerBottom::Redo()
{
    LogStep("CActionLayerBottom", "Redo");
    Place(m_pNextAfterEdit, false, Fallback::Front);
    return {};
}

void CActionLayerBottom::SaveAfterState()
{
    m_pNextAfterEdit = m_pElement ? m_pElement->GetNextSibling() : nullptr;
}
