/*
 * Runs undo and redo steps and deletions, then brings the selection, the adornment cache and the
 * element tree back in line with the document. Undo and Redo each check whether a text is under
 * edit and both finish in AfterUndoStep. Delete goes by the caret index: zero or more leads to
 * DeleteTextChars, a negative one to RemoveElementsWithUndo. Both deletion paths gather their
 * commands in one composite step, so a deletion is pushed as a single undo entry.
 */
#include "svgdocument.h"

// Undo and redo with the selection brought back in line, and Delete: the
// characters of the text under edit, or the selected elements.

#include "svgeditutil.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "textchars.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "logcategories.h"
#include <QDebug>
#include <QTimer>
#include <unordered_set>

using svgedit::asText;
using svgedit::isBlank;

namespace {

// The layer panel drops the removed items this long after the update.
constexpr int kRemovalDelayMs = 100;

} // namespace

// --- undo and redo -------------------------------------------------------------------------

void CSVGDocument::Undo()
{
    CSVGElement* single = GetSingleSelected(true);
    const bool editing = single && single->IsEditing();
    // Nothing typed since the edit began: the edit has nothing to undo.
    if (editing && single->GetText() == single->GetExtraText())
        return;
    // Nothing to take back: the selection and the panels stay (a rebuild of
    // every row of a big design for nothing).
    if (!editing && !CanUndo())
        return;
    // Cleared before the step runs, so a selection found by AfterUndoStep comes from the step
    // itself. During a text edit the selection stays, as it holds the edited element.
    if (!editing)
        ClearSelection();
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "undo";
    if (m_pUndoManager)
        m_pUndoManager->undo();
    AfterUndoStep(false);
}

// Unlike Undo, a running text edit goes straight to the undo manager, with no comparison of the
// text first.
void CSVGDocument::Redo()
{
    CSVGElement* single = GetSingleSelected(true);
    const bool editing = single && single->IsEditing();
    if (!editing && !CanRedo())
        return;
    if (!editing)
        ClearSelection();
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "redo";
    if (m_pUndoManager)
        m_pUndoManager->redo();
    AfterUndoStep(true);
}

// Runs after the step has changed the document. The flag matters only during a text edit, where a
// redo also renews the bound of the text and rebuilds all adornments.
void CSVGDocument::AfterUndoStep(bool redo)
{
    // Asked again instead of passed in, because the step may have changed the selection or ended
    // the edit.
    CSVGElement* single = GetSingleSelected(true);
    if (single && single->IsEditing()) {
        if (redo)
            UpdateElementBound(single, true);
        UpdateElementBound(m_pSelectGroup, true);
        m_adornmentCache.remove(m_pSelectGroup);
        m_bCaretVisible = true;
        if (redo)
            m_adornmentCache.rebuildAll();
        // Comes after the remove and rebuild above, so the entry is made from the new bounds. The
        // caret index is passed here, while the branch without an edit passes -1.
        m_adornmentCache.findOrCreate(single, m_nCaretIndex);
    } else {
        RenumberElements();
        UpdateElementBound(m_pSelectGroup, true);
        if (!m_listSelected.isEmpty())
            m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    }
    m_bForegroundDirty = true;
    InvalidateElementLayer();
    if (!m_pSvgRoot)
        return;
    RefreshElementTree(m_pSvgRoot);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
}

// --- delete --------------------------------------------------------------------------------

bool CSVGDocument::Delete()
{
    if (m_nCaretIndex >= 0)
        return DeleteTextChars();
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "delete elements:" << m_listSelected.size();
    if (!m_listSelected.isEmpty())
        RemoveElementsWithUndo(m_listSelected, false);
    return true;
}

bool CSVGDocument::DeleteTextChars()
{
    CSVGElement* single = GetSingleSelected(true);
    CSVGElementText* text = asText(single);
    if (text) {
        std::wstring content = single->GetText();
        // A caret just behind the last character is still valid: with "abc", 3 passes and 4 is
        // refused.
        if (int(content.size()) < m_nCaretIndex)
            return false;
        auto* step = new UndoCommandComposite(this);
        // Kept before removeSelectedChars is handed the caret, so WriteEditedText gets the
        // position from before the deletion.
        const int caretBefore = m_nCaretIndex;
        // Selected characters go first. With none removed, the character behind the caret goes:
        // "abcd" with caret 1 becomes "acd". At the end of the text nothing is erased.
        if (!svgedit::removeSelectedChars(text, content, m_nCaretIndex) && size_t(m_nCaretIndex) < content.size())
            content.erase(size_t(m_nCaretIndex), 1);
        WriteEditedText(single, content, caretBefore, step, false);
        if (single->IsEditing()) {
            UpdateElementBound(single, true);
            m_adornmentCache.rebuildAll();
            m_adornmentCache.findOrCreate(single, m_nCaretIndex);
            InvalidateElementLayer();
            m_bForegroundDirty = true;
        }
        // The step is handed to the undo manager or deleted here, so it must not be used
        // afterwards.
        if (!isBlank(content) && step->childCount() > 0 && m_pUndoManager)
            m_pUndoManager->push(step);
        else
            delete step;
    }
    RefreshElementTree(m_pSvgRoot);
    return true;
}

// The selection may be m_listSelected itself, as when Delete calls this. Work after ClearSelection
// must therefore use the leaving list, not the parameter.
void CSVGDocument::RemoveElementsWithUndo(const QList<CSVGElement*>& selection, bool toClipboard)
{
    // An element inside another selected element goes with it.
    std::unordered_set<const CSVGElement*> chosen(selection.begin(), selection.end());
    // Guards against an element listed twice. With a group G, its child A, and B twice in the
    // selection, G and B leave once each, in selection order.
    std::unordered_set<const CSVGElement*> taken;
    QVector<CSVGElement*> leaving;
    for (CSVGElement* element : selection) {
        if (!element || !element->GetParent())
            continue;
        bool inside = false;
        for (CSVGElement* up = element->GetParent(); up && !inside; up = up->GetParent())
            inside = chosen.count(up) != 0;
        if (!inside && taken.insert(element).second)
            leaving.append(element);
    }
    if (toClipboard)
        FillCopyList(QList<CSVGElement*>(leaving.begin(), leaving.end()));
    if (leaving.isEmpty()) {
        ClearSelection();
        return;
    }

    auto* step = new UndoCommandComposite(this);
    QVector<ELEMENT_DATA> removed;
    QVector<CSVGElement*> ancestors;
    std::unordered_set<const CSVGElement*> unmarked;
    for (CSVGElement* element : leaving) {
        step->addCommand(new UndoCommandDelete(this, element));
        // Read before the push, while the element is still in its place in the tree.
        removed.append(element->GetElementInfo());
        // Once per parent: the walk may visit every group of the design.
        if (unmarked.insert(element->GetParent()).second)
            MarkAncestorsSelected(element->GetParent(), false);
        for (CSVGElement* up = element->GetParent(); up && up != m_pSvgRoot; up = up->GetParent())
            ancestors.append(up);
    }
    // Groups left empty go in the same step, so undo brings them back.
    const int own = step->childCount();
    // Own marks where the group commands start: with three leaving elements it is 3, and children
    // from index 3 on belong to emptied groups. The cast below relies on RecordEmptiedGroups
    // adding nothing but UndoCommandDelete.
    RecordEmptiedGroups(step, leaving);
    std::unordered_set<const CSVGElement*> emptied;
    for (int i = own; i < step->childCount(); ++i) {
        if (CSVGElement* group = step->child(i) ? static_cast<UndoCommandDelete*>(step->child(i))->GetElement()
                                                 : nullptr) {
            removed.append(group->GetElementInfo());
            emptied.insert(group);
        }
    }

    ClearSelection();
    if (m_pUndoManager)
        m_pUndoManager->push(step);
    else
        delete step;

    // Read after the push, so the data shows the groups as the deletion left them. Emptied groups
    // are skipped, as they are already reported as removed.
    QVector<ELEMENT_DATA> updated;
    for (CSVGElement* up : qAsConst(ancestors)) {
        if (!emptied.count(up))
            updated.append(up->GetElementInfo());
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshElementTree(m_pSvgRoot);
    emit sig_updateElement(updated);
    // The list is captured by value because it outlives this call. With the document as context
    // object, Qt drops the call if the document is destroyed first.
    QTimer::singleShot(kRemovalDelayMs, this, [this, removed] { emit sig_removeElement(removed); });
}
