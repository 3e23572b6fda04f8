#include "undocommandvalue.h"

// Changing the text of an element.

#include "svgdocument.h"
#include "svgelementtext.h"

UndoCommandValue::UndoCommandValue(CSVGDocument* document, CSVGElement* element, const std::wstring& newText,
                                   int caretBefore)
    : SVGElementUndoCommand(document, 5), m_pElement(element), m_strNewText(newText), m_nCaretBefore(caretBefore),
      m_nCaretAfter(caretBefore)
{
    if (!element)
        return;
    m_strOldText = element->GetText();
    if (Capture(m_before))
        m_after = m_before;
}

UndoCommandValue::~UndoCommandValue() = default;

bool UndoCommandValue::Capture(TextState& state) const
{
    auto* text = m_pElement && m_pElement->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(m_pElement)
                                                                       : nullptr;
    if (!text)
        return false;
    state.outline = text->OutlinePath();
    state.distorted = text->DistortPath();
    state.curved = text->CurvedPath();
    state.glyphs = text->GetGlyphPathMap();
    state.distortPolygons = text->GetDistortPolygons();
    state.curvePolygons = text->GetCurvePolygons();
    return true;
}

void UndoCommandValue::saveAfterState()
{
    if (!m_pElement)
        return;
    m_strNewText = m_pElement->GetText();
    if (m_pDocument)
        m_nCaretAfter = m_pDocument->GetCaretIndex();
    Capture(m_after);
}

void UndoCommandValue::undo()
{
    Apply(m_strOldText, m_before, m_nCaretBefore);
}

void UndoCommandValue::redo()
{
    Apply(m_strNewText, m_after, m_nCaretAfter);
}

void UndoCommandValue::Apply(const std::wstring& value, const TextState& state, int caret)
{
    if (!m_pElement)
        return;
    if (auto* text = m_pElement->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(m_pElement) : nullptr) {
        text->SetText(value, true);
        text->SetOutlinePath(state.outline);
        text->SetDistortPath(state.distorted);
        text->SetGlyphPathMap(state.glyphs);
        text->SetDistortPolygons(state.distortPolygons);
        text->SetCurvePolygons(state.curvePolygons);
        text->SetCurvedPath(state.curved);
        // The polygon setters rebuild the distorted path from the list.
        text->SetDistortPath(state.distorted);
    }
    if (!m_pDocument)
        return;
    m_pDocument->SetCaretIndex(caret);
    m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    m_pDocument->UpdateBoundsUpward(m_pElement);
    m_pDocument->RefreshElementTree(m_pElement);
    m_pDocument->InvalidateElementLayer();
}
