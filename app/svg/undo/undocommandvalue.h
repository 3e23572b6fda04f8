#pragma once

#include "svgelementundocommand.h"
#include <QList>
#include <QMap>
#include <QPainterPath>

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
    struct TextState
    {
        QPainterPath outline;
        QPainterPath distorted;
        QPainterPath curved;
        QMap<int, QPainterPath> glyphs;
        QList<QPainterPath> distortPolygons;
        QList<QPainterPath> curvePolygons;
    };
    bool Capture(TextState& state) const;
    void Apply(const std::wstring& text, const TextState& state, int caret);

    CSVGElement* m_pElement = nullptr;
    std::wstring m_strOldText;
    std::wstring m_strNewText;
    int m_nCaretBefore = -1;
    int m_nCaretAfter = -1;
    TextState m_before;
    TextState m_after;
};
