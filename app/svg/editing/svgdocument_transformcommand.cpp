#include "svgdocument.h"

// The pending transform command that makes one gesture one undo step (the
// drags of the box, rotation and move handles, nudges, drops and the size
// and arrange commands), and the keyboard nudge of the selection.

#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svgparallel.h"
#include "undocommandcomposite.h"
#include "undocommandtransform.h"
#include <QTransform>
#include <vector>

void CSVGDocument::BeginTransformCommand()
{
    if (!m_pPendingCommand)
        m_pPendingCommand = new UndoCommandComposite(this);
    if (!m_pPendingCommand || !m_bCaptureBeforeState)
        return;
    // Each selected element and its leaves; a shape is its own leaf, and
    // its state is taken once.
    std::vector<CSVGElement*> taken;
    taken.reserve(size_t(m_listSelected.size()));
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        if (!element)
            continue;
        taken.push_back(element);
        for (CSVGElement* leaf : element->GetShapeLeavesAllMerges()) {
            if (leaf != element)
                taken.push_back(leaf);
        }
    }
    // Outlines are settled here, so that the states are then only read and
    // can be taken side by side.
    for (CSVGElement* element : taken) {
        if (element->IsShape()) {
            if (auto* shape = dynamic_cast<CSVGElementShape*>(element))
                shape->ReadOutlinePath();
        }
    }
    constexpr int kPerRange = 256;
    std::vector<UndoCommandTransform*> commands(taken.size(), nullptr);
    try {
        SvgParallel::For(int(taken.size()), kPerRange, [this, &taken, &commands](int begin, int end) {
            for (int i = begin; i < end; ++i)
                commands[size_t(i)] = new UndoCommandTransform(this, taken[size_t(i)]);
        });
    } catch (...) {
        for (UndoCommandTransform* command : commands)
            delete command;
        throw;
    }
    for (UndoCommandTransform* command : commands)
        m_pPendingCommand->addCommand(command);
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
