#pragma once

#include "shapeoutlines.h"
#include "svgelementundocommand.h"

class CSVGElementShape;

// A text edit: the text and caret before and after, and for a text element
// its outlines and glyph records before and after, so undo and redo need
// no new layout.
class UndoCommandValue : public SVGElementUndoCommand
{
public:
    UndoCommandValue(CSVGDocument* document, CSVGElement* element, const std::wstring& newText, int caretBefore);
    ~UndoCommandValue() override;

    void undo() override;
    void redo() override;
    void saveAfterState() override;

private:
    // The text element being edited, or null for any other element.
    CSVGElementShape* Text() const;
    void Apply(const std::wstring& text, const ShapeOutlines& state, int caret);

    CSVGElement* m_pElement = nullptr;
    std::wstring m_strOldText;
    std::wstring m_strNewText;
    int m_nCaretBefore = -1;
    int m_nCaretAfter = -1;
    ShapeOutlines m_before;
    ShapeOutlines m_after;
};
