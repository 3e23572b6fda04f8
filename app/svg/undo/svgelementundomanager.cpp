/*
 * Forwards undo, redo and queries to one QUndoStack, which owns the pushed commands.
 */
#include "svgelementundomanager.h"

// The undo manager: push, undo, redo and the stack's answers.

#include "svgelementundocommand.h"
#include <QUndoStack>

SVGElementUndoManager::SVGElementUndoManager(QObject* parent) : QObject(parent), m_pStack(new QUndoStack(this)) {}

SVGElementUndoManager::~SVGElementUndoManager()
{
    // The commands free the elements they hold while the document still exists.
    clear();
}

void SVGElementUndoManager::push(SVGElementUndoCommand* command)
{
    if (!command)
        return;
    if (!m_pStack) {
        // The caller has already given the command away, so without a stack it is freed here and
        // its redo() never runs.
        delete command;
        return;
    }
    m_pStack->push(command);
}

void SVGElementUndoManager::undo()
{
    if (m_pStack)
        m_pStack->undo();
}

void SVGElementUndoManager::redo()
{
    if (m_pStack)
        m_pStack->redo();
}

bool SVGElementUndoManager::canUndo() const
{
    return m_pStack && m_pStack->canUndo();
}

bool SVGElementUndoManager::canRedo() const
{
    return m_pStack && m_pStack->canRedo();
}

int SVGElementUndoManager::count() const
{
    return m_pStack ? m_pStack->count() : 0;
}

bool SVGElementUndoManager::IsDone(const SVGElementUndoCommand* command) const
{
    if (!m_pStack || !command)
        return false;
    // index() counts the commands that are done: with 5 commands and index 3, positions 0 to 2 are
    // searched and 3 and 4 are undone. A child of a composite is not found, because only the
    // stack's own entries are compared.
    for (int i = 0; i < m_pStack->index(); ++i) {
        if (m_pStack->command(i) == command)
            return true;
    }
    return false;
}

void SVGElementUndoManager::clear()
{
    if (m_pStack)
        m_pStack->clear();
}
