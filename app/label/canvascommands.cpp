/*
 * Carries out and reverts edits of the label canvas and keeps them in two stacks, one for undo and
 * one for redo. A command enters through push(), which runs its redo() at once, so callers hand
 * over a change and do not apply it themselves, except for an added item. After that a command
 * moves between the stacks until a new push or clear() deletes it. The stack owns its commands,
 * and a macro owns its children.
 */
#include "canvascommands.h"
#include "canvaspaper.h"
#include "canvastext.h"

AddItemCommand::AddItemCommand(CanvasPaper* paper, CanvasItem* item)
    : m_paper(paper)
    , m_item(item)
{
}

void AddItemCommand::redo()
{
    // The redo() run by push() is skipped, so the item must already be on the paper when the
    // command is pushed. Only a redo after an undo attaches it again.
    if (!m_appliedOnce) {
        m_appliedOnce = true;
        return;
    }
    m_item->setParentItem(m_paper);
    m_paper->attachItem(m_item);
}

void AddItemCommand::undo()
{
    m_paper->detachItem(m_item);
    m_item->setParentItem(nullptr);
}

DeleteItemCommand::DeleteItemCommand(CanvasPaper* paper, CanvasItem* item, int index)
    : m_paper(paper)
    , m_item(item)
    , m_index(index)
{
}

void DeleteItemCommand::redo()
{
    m_paper->detachItem(m_item);
    m_item->setParentItem(nullptr);
}

void DeleteItemCommand::undo()
{
    m_item->setParentItem(m_paper);
    // The remembered index returns the item to its old place in the order instead of the end.
    m_paper->attachItemAt(m_item, m_index);
}

GeometryChangeCommand::GeometryChangeCommand(CanvasItem* item, const GeomSnapshot& before, const GeomSnapshot& after)
    : m_item(item)
    , m_before(before)
    , m_after(after)
{
}

void GeometryChangeCommand::redo()
{
    m_item->setItemGeometry(m_after);
}

void GeometryChangeCommand::undo()
{
    m_item->setItemGeometry(m_before);
}

TextEditCommand::TextEditCommand(CanvasText* item, const QString& before, const QString& after)
    : m_item(item)
    , m_before(before)
    , m_after(after)
{
}

void TextEditCommand::redo()
{
    m_item->setText(m_after);
}

void TextEditCommand::undo()
{
    m_item->setText(m_before);
}

ZOrderChangeCommand::ZOrderChangeCommand(CanvasPaper* paper, const QList<CanvasItem*>& before,
                                         const QList<CanvasItem*>& after)
    : m_paper(paper)
    , m_before(before)
    , m_after(after)
{
}

void ZOrderChangeCommand::redo()
{
    m_paper->applyItemOrder(m_after);
}

void ZOrderChangeCommand::undo()
{
    m_paper->applyItemOrder(m_before);
}

MacroCommand::MacroCommand(const QString& text)
    : m_text(text)
{
}

MacroCommand::~MacroCommand()
{
    // Deleting a child also takes it off the QObject parent's list, so the base destructor does
    // not delete it twice.
    qDeleteAll(m_children);
    m_children.clear();
}

void MacroCommand::addCommand(CanvasCommand* command)
{
    command->setParent(this);
    m_children.append(command);
}

void MacroCommand::redo()
{
    for (CanvasCommand* c : qAsConst(m_children))
        c->redo();
}

void MacroCommand::undo()
{
    // Backwards, because a later child may rest on the state an earlier one left, such as the
    // index of a deleted item.
    for (int i = m_children.size() - 1; i >= 0; --i)
        m_children.at(i)->undo();
}

CanvasCommandStack::CanvasCommandStack(QObject* parent)
    : QObject(parent)
{
}

void CanvasCommandStack::push(CanvasCommand* command)
{
    if (!command)
        return;
    // A new change starts a new future, so the undone commands can no longer be applied and are
    // deleted.
    while (!m_redo.isEmpty())
        delete m_redo.takeLast();
    command->setParent(this);
    m_undo.append(command);
    command->redo();
    emit canUndoRedoChanged();
}

void CanvasCommandStack::undo()
{
    if (m_undo.isEmpty())
        return;
    CanvasCommand* c = m_undo.takeLast();
    // Moved before it runs, so canUndo() and canRedo() already give the new answer to code called
    // from within the command.
    m_redo.append(c);
    m_executing = true;
    c->undo();
    m_executing = false;
    emit canUndoRedoChanged();
}

void CanvasCommandStack::redo()
{
    if (m_redo.isEmpty())
        return;
    CanvasCommand* c = m_redo.takeLast();
    m_undo.append(c);
    m_executing = true;
    c->redo();
    m_executing = false;
    emit canUndoRedoChanged();
}

void CanvasCommandStack::clear()
{
    while (!m_undo.isEmpty())
        delete m_undo.takeLast();
    while (!m_redo.isEmpty())
        delete m_redo.takeLast();
    emit canUndoRedoChanged();
}
