#include "svgdocument.h"

// Undo availability, the bounds and distortion refresh that undo and redo
// need, and the removal records of groups that an edit empties.

#include "svgeditutil.h"
#include "svgelementdistort.h"
#include "svgelementundomanager.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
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
    UpdateElementBound(element, true);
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
