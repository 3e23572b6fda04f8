#include "svgdocument.h"

// Undo availability, the bounds and distortion refresh that undo and redo
// need, and the removal records of groups that an edit empties.

#include "svgeditutil.h"
#include "svgelementdistort.h"
#include "svgelementundomanager.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include <QThread>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

bool CSVGDocument::CanUndo() const
{
    return m_pUndoManager && m_pUndoManager->canUndo();
}

bool CSVGDocument::CanRedo() const
{
    return m_pUndoManager && m_pUndoManager->canRedo();
}

bool CSVGDocument::IsUndoStackEmpty() const
{
    return m_pUndoManager && m_pUndoManager->count() == 0;
}

void CSVGDocument::UpdateBoundsUpward(CSVGElement* element)
{
    // An empty group is skipped, not taken out: its ancestors are recomputed.
    while (element && svgedit::isGroupLike(element) && element->GetChildCount() == 0)
        element = element->GetParent();
    // Upwards in a loop, not by recursion: trees may be nested very deep.
    for (CSVGElement* up = element; up && up != m_pSvgRoot && up->IsShape(); up = up->GetParent()) {
        if (m_editBatch.depth > 0)
            m_editBatch.bounds.insert(up);
        else
            UpdateElementBound(up, false);
    }
}

void CSVGDocument::MarkBoundsCurrent(CSVGElement* element)
{
    if (m_editBatch.depth > 0)
        m_editBatch.bounds.erase(element);
}

void CSVGDocument::RenumberAfterEdit()
{
    if (m_editBatch.depth > 0)
        m_editBatch.renumber = true;
    else
        RenumberElements();
}

void CSVGDocument::RefreshTreeAfterEdit(CSVGElement* element)
{
    if (!element)
        return;
    if (m_editBatch.depth > 0)
        m_editBatch.refresh.insert(element);
    else
        RefreshElementTree(element);
}

void CSVGDocument::BeginEditBatch()
{
    if (QThread::currentThread() == thread())
        ++m_editBatch.depth;
}

void CSVGDocument::EndEditBatch()
{
    if (QThread::currentThread() != thread() || m_editBatch.depth == 0 || --m_editBatch.depth > 0)
        return;
    EditBatchState done;
    std::swap(done, m_editBatch);
    if (done.renumber)
        RenumberElements();

    // Depths are worked out once per element on the way up, so a long
    // chain of nested groups costs its length, not its square.
    std::unordered_map<const CSVGElement*, int> depths;
    const auto depthOf = [&depths](CSVGElement* element) {
        std::vector<CSVGElement*> path;
        int depth = -1;
        for (CSVGElement* up = element; up; up = up->GetParent()) {
            const auto known = depths.find(up);
            if (known != depths.end()) {
                depth = known->second;
                break;
            }
            path.push_back(up);
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            depths[*it] = ++depth;
        return depths[element];
    };
    std::vector<std::pair<int, CSVGElement*>> boxes;
    boxes.reserve(done.bounds.size());
    for (CSVGElement* element : done.bounds)
        boxes.emplace_back(depthOf(element), element);
    // Deepest first, so a box is recomputed after the boxes inside it.
    std::stable_sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, element] : boxes) {
        if (svgedit::isGroupLike(element) && element->GetChildCount() == 0)
            continue;
        UpdateElementBound(element, false);
    }

    // A tree inside another refreshed tree is refreshed with it.
    for (CSVGElement* element : done.refresh) {
        bool inner = false;
        for (CSVGElement* up = element->GetParent(); up && !inner; up = up->GetParent())
            inner = done.refresh.count(up) != 0;
        if (!inner)
            RefreshElementTree(element);
    }

    // The selection's frame was fitted to boxes that were not recomputed yet.
    if (done.fit && !m_listSelected.isEmpty())
        FitSelectionGroup(done.fitColour);
    else if (!boxes.empty() && !m_listSelected.isEmpty())
        UpdateElementBound(m_pSelectGroup, false);
}

void CSVGDocument::RecordEmptiedGroups(UndoCommandComposite* composite, const QVector<CSVGElement*>& leaving,
                                       CSVGElement* keep)
{
    if (!composite)
        return;
    std::unordered_set<const CSVGElement*> kept;
    for (CSVGElement* up = keep; up; up = up->GetParent())
        kept.insert(up);
    std::unordered_set<const CSVGElement*> gone;
    std::unordered_map<const CSVGElement*, int> leavingChildren;
    std::vector<CSVGElement*> pending(leaving.rbegin(), leaving.rend());
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element || !gone.insert(element).second)
            continue;
        CSVGElement* parent = element->GetParent();
        if (!parent || parent == m_pSvgRoot || !parent->IsShape() || !svgedit::isGroupLike(parent)
            || kept.count(parent))
            continue;
        if (++leavingChildren[parent] < parent->GetChildCount())
            continue;
        composite->addCommand(new UndoCommandDelete(this, parent));
        pending.push_back(parent);
    }
}

void CSVGDocument::RebuildDistortGroup(CSVGElement* element)
{
    auto* distort = element && element->GetType() == SVG_ELEM_DISTORT ? dynamic_cast<CSVGElementDistort*>(element)
                                                                       : nullptr;
    if (!distort)
        return;
    distort->ClearDistortRecursive();
    distort->UpdateDistortGeometry(false);
}

void CSVGDocument::RecomputeDistort(CSVGElement* element, bool nested)
{
    auto* distort = element && element->GetType() == SVG_ELEM_DISTORT ? dynamic_cast<CSVGElementDistort*>(element)
                                                                       : nullptr;
    if (!distort)
        return;
    if (nested) {
        const QList<CSVGElement*> inner = distort->GetDistortLeaves();
        for (int i = inner.size() - 1; i >= 0; --i) {
            if (auto* leaf = dynamic_cast<CSVGElementDistort*>(inner[i]))
                leaf->UpdateDistortGeometry(true);
        }
    } else {
        distort->ClearDistortRecursive();
    }
    distort->UpdateDistortGeometry(true);
}

void CSVGDocument::UpdateElementAfterUndo(CSVGElement* element, bool nested)
{
    RecomputeDistort(FindOuterDistortGroup(element), nested);
}
