/*
 * Runs a list of owned commands as one undo step, each direction inside a single edit batch.
 */
#include "undocommandcomposite.h"

#include "svgdocument.h"

// The composite undo command: children redone first to last, undone last
// to first.

UndoCommandComposite::UndoCommandComposite(CSVGDocument* document) : SVGElementUndoCommand(document, 0) {}

UndoCommandComposite::~UndoCommandComposite()
{
    const QVector<SVGElementUndoCommand*> children = m_children;
    m_children.clear();
    for (SVGElementUndoCommand* child : children)
        delete child;
}

void UndoCommandComposite::addCommand(SVGElementUndoCommand* child)
{
    // A composite that contained itself would call its own undo() and redo() without end.
    if (child && child != this)
        m_children.append(child);
}

void UndoCommandComposite::undo()
{
    const CSVGDocument::EditBatch batch(m_pDocument);
    // If two children took one attribute from A to B and from B to C, the reverse order writes B,
    // then A. Going forwards would end at B.
    for (int i = m_children.size() - 1; i >= 0; --i)
        m_children[i]->undo();
}

void UndoCommandComposite::redo()
{
    const CSVGDocument::EditBatch batch(m_pDocument);
    for (int i = 0; i < m_children.size(); ++i)
        m_children[i]->redo();
}

void UndoCommandComposite::saveAfterState()
{
    for (SVGElementUndoCommand* child : qAsConst(m_children))
        child->saveAfterState();
}
