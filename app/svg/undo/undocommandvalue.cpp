/*
 * Replays a text edit on one element in either direction. The constructor records the text, caret
 * and outlines before the edit, and saveAfterState records them again once the edit is in place,
 * so it has to run before the first redo. Both undo and redo pass one recorded set to Apply, which
 * writes it back and then refreshes the document.
 */
#include "undocommandvalue.h"

// Changing the text of an element.

#include "svgdocument.h"
#include "svgelementshape.h"

UndoCommandValue::UndoCommandValue(CSVGDocument* document, CSVGElement* element, const std::wstring& newText,
                                   int caretBefore)
    : SVGElementUndoCommand(document, 5), m_pElement(element), m_strNewText(newText), m_nCaretBefore(caretBefore),
      m_nCaretAfter(caretBefore)
{
    if (!element)
        return;
    m_strOldText = element->GetText();
    m_before.capture(Text());
    m_after = m_before;
}

UndoCommandValue::~UndoCommandValue() = default;

CSVGElementShape* UndoCommandValue::Text() const
{
    return m_pElement && m_pElement->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementShape*>(m_pElement)
                                                                 : nullptr;
}

void UndoCommandValue::saveAfterState()
{
    if (!m_pElement)
        return;
    // Read back from the element, so redo repeats the text the edit really ended with, not the one
    // given to the constructor.
    m_strNewText = m_pElement->GetText();
    if (m_pDocument)
        m_nCaretAfter = m_pDocument->GetCaretIndex();
    m_after.capture(Text());
}

void UndoCommandValue::undo()
{
    Apply(m_strOldText, m_before, m_nCaretBefore);
}

void UndoCommandValue::redo()
{
    Apply(m_strNewText, m_after, m_nCaretAfter);
}

void UndoCommandValue::Apply(const std::wstring& value, const ShapeOutlines& state, int caret)
{
    if (!m_pElement)
        return;
    if (CSVGElementShape* text = Text()) {
        text->SetText(value, true);
        // Has to follow SetText, so that the recorded outlines are what the element ends up with.
        state.restore(text);
    }
    if (!m_pDocument)
        return;
    m_pDocument->SetCaretIndex(caret);
    m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    m_pDocument->UpdateBoundsUpward(m_pElement);
    m_pDocument->RefreshTreeAfterEdit(m_pElement);
    m_pDocument->InvalidateElementLayer();
}
