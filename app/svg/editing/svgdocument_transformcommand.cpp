#include "svgdocument.h"

// The pending transform command that makes one gesture one undo step (the
// drags of the box, rotation and move handles, nudges, drops and the size
// and arrange commands), and the keyboard nudge of the selection.

#include "svgelementundomanager.h"
#include "undocommandcomposite.h"
#include "undocommandtransform.h"
#include <QTransform>

void CSVGDocument::BeginTransformCommand()
{
    if (!m_pPendingCommand)
        m_pPendingCommand = new UndoCommandComposite(this);
    if (!m_pPendingCommand || !m_bCaptureBeforeState)
        return;
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        if (!element)
            continue;
        m_pPendingCommand->addCommand(new UndoCommandTransform(this, element));
        // A shape is its own leaf: its state is taken once.
        for (CSVGElement* leaf : element->GetShapeLeavesAllMerges()) {
            if (leaf != element)
                m_pPendingCommand->addCommand(new UndoCommandTransform(this, leaf));
        }
    }
}

void CSVGDocument::EndTransformCommand()
{
    if (!m_pPendingCommand)
        return;
    UndoCommandComposite* command = m_pPendingCommand;
    m_pPendingCommand = nullptr;
    command->saveAfterState();
    m_pUndoManager->push(command);
    m_bCaptureBeforeState = true;
}

void CSVGDocument::RecordChildTransform(CSVGElement* child, bool record)
{
    if (m_pPendingCommand && record && child)
        m_pPendingCommand->addCommand(new UndoCommandTransform(this, child));
}

void CSVGDocument::MoveSelectionBy(int dx, int dy)
{
    if (m_listSelected.isEmpty())
        return;
    CSVGElement* single = GetSingleSelected();
    if (single && single->IsEditing())
        return;
    BeginTransformCommand();
    UpdateRectAttributes(QTransform::fromTranslate(dx, dy), m_pSelectGroup, m_bCaptureBeforeState);
    m_bCaptureBeforeState = false;
    const QVector<CSVGElement*> selection = GetSelectedElements();
    ClampSelectionToCanvas(selection);
    // The groups around a moved element follow it.
    {
        const EditBatch batch(this);
        for (CSVGElement* element : selection) {
            if (element && element->GetParent() != m_pSvgRoot)
                UpdateBoundsUpward(element->GetParent());
        }
    }
    UpdateElementBound(m_pSelectGroup, false);
    m_bForegroundDirty = true;
    RefreshSelection();
}

void CSVGDocument::FinishTransform()
{
    EndTransformCommand();
}
