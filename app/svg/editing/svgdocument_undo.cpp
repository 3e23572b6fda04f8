#include "svgdocument.h"

// Undo availability, the bounds and distortion refresh that undo and redo
// need, and the removal records of groups that an edit empties.

#include "svgeditutil.h"
#include "svgelementdistort.h"
#include "svgelementundomanager.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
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
    if (m_nBoundsBatch == 0) {
        UpdateElementBound(element, true);
        return;
    }
    for (CSVGElement* up = element; up && up != m_pSvgRoot && up->IsShape(); up = up->GetParent())
        m_setBoundsPending.insert(up);
}

void CSVGDocument::MarkBoundsCurrent(CSVGElement* element)
{
    if (m_nBoundsBatch > 0)
        m_setBoundsPending.erase(element);
}

void CSVGDocument::EndBoundsBatch()
{
    if (m_nBoundsBatch == 0 || --m_nBoundsBatch > 0)
        return;
    std::vector<std::pair<int, CSVGElement*>> pending;
    pending.reserve(m_setBoundsPending.size());
    for (CSVGElement* element : m_setBoundsPending) {
        int depth = 0;
        for (CSVGElement* up = element->GetParent(); up; up = up->GetParent())
            ++depth;
        pending.emplace_back(depth, element);
    }
    m_setBoundsPending.clear();
    // Deepest first, so a box is recomputed after the boxes inside it.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [depth, element] : pending) {
        if (svgedit::isGroupLike(element) && element->GetChildCount() == 0)
            continue;
        UpdateElementBound(element, false);
    }
    // The selection's frame was fitted to boxes that were not recomputed yet.
    if (!pending.empty() && !m_listSelected.isEmpty())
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
