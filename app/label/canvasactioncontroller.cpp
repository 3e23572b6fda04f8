/*
 * Turns an action number into a question or a call on the current paper. Signals from the paper do
 * not carry the new state: they only queue one revision bump, after which bindings ask
 * canExecute() again. execute() passes through that same check, so a menu, a button and a key
 * follow the same rules. The paper is held weakly and may vanish at any time, in which case every
 * action reports false.
 */
#include "canvasactioncontroller.h"
#include "canvaspaper.h"

CanvasActionController::CanvasActionController(QObject* parent)
    : QObject(parent)
{
}

void CanvasActionController::setCanvas(CanvasPaper* paper)
{
    if (paper == m_paper)
        return;
    // The old paper may live on, and without this its signals would still raise the revision for a
    // canvas no longer shown.
    if (m_paper)
        disconnect(m_paper, nullptr, this, nullptr);
    m_paper = paper;
    if (paper) {
        connect(paper, &CanvasPaper::selectedItemChanged, this, &CanvasActionController::scheduleUpdate);
        connect(paper, &CanvasPaper::itemCountChanged, this, &CanvasActionController::scheduleUpdate);
        connect(paper, &CanvasPaper::canUndoChanged, this, &CanvasActionController::scheduleUpdate);
        connect(paper, &CanvasPaper::canRedoChanged, this, &CanvasActionController::scheduleUpdate);
        connect(paper, &CanvasPaper::actionAvailabilityChanged, this, &CanvasActionController::scheduleUpdate);
        // The weak pointer clears itself but tells nobody, so the death of the paper is announced
        // here and bindings drop it.
        connect(paper, &QObject::destroyed, this, [this] {
            m_paper = nullptr;
            emit canvasChanged();
            scheduleUpdate();
        });
    }
    emit canvasChanged();
    scheduleUpdate();
}

void CanvasActionController::scheduleUpdate()
{
    // Signals arriving while a bump is queued are folded into it: a delete that changes item
    // count, selection and undo state raises the revision by 1, not 3.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a change made by a listener queues another bump
            // instead of being lost.
            m_updatePending = false;
            ++m_revision;
            emit actionStateChanged();
        },
        Qt::QueuedConnection);
}

bool CanvasActionController::canExecute(Action action) const
{
    CanvasPaper* p = m_paper;
    if (!p)
        return false;
    const bool hasSelection = p->selectedItem() || !p->selection().isEmpty();
    const bool editing = p->selectedItem() && p->selectedItem()->isEditing();
    switch (action) {
    // These two skip the editing test and so work while a text is being edited; the other actions
    // are refused then.
    case ClearSelection:
    case Cancel: return hasSelection;
    case DeleteSelection: return !editing && p->canDeleteSelection();
    case Copy: return !editing && p->canCopySelection();
    case Cut: return !editing && p->canCutSelection();
    case Paste: return !editing && p->hasClipboardData();
    case Duplicate: return !editing && p->canDuplicateSelection();
    case SelectAll: return !editing && p->itemCount() >= 1;
    case Undo: return !editing && p->canUndo();
    case Redo: return !editing && p->canRedo();
    case BringToFront: return !editing && p->canBringSelectionToFront();
    case SendToBack: return !editing && p->canSendSelectionToBack();
    case BringForward: return !editing && p->canRaiseSelection();
    case SendBackward: return !editing && p->canLowerSelection();
    }
    // Reached by a number outside the enum, which is refused.
    return false;
}

bool CanvasActionController::execute(Action action)
{
    if (!m_paper || !canExecute(action))
        return false;
    CanvasPaper* p = m_paper;
    switch (action) {
    case ClearSelection:
    case Cancel: p->clearSelection(); break;
    case DeleteSelection: p->deleteSelectedItems(); break;
    case Copy: p->copySelectedItems(); break;
    case Cut: p->cutSelectedItems(); break;
    case Paste: p->pasteItems(); break;
    case Duplicate: p->duplicateSelectedItems(); break;
    case SelectAll: p->selectAll(); break;
    case Undo: p->undo(); break;
    case Redo: p->redo(); break;
    case BringToFront: p->bringSelectionToFront(); break;
    case SendToBack: p->sendSelectionToBack(); break;
    case BringForward: p->raiseSelection(); break;
    case SendBackward: p->lowerSelection(); break;
    }
    return true;
}
