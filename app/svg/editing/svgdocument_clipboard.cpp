/*
 * Moves whole elements or the characters of an edited text, depending on whether a text is being
 * edited and where the caret is. Characters travel as returned strings, while elements travel as
 * pointers in m_copyList, so copying elements duplicates nothing yet. Paste sends the pointers
 * still live by signal, and CopyByNode makes a deep copy of one source, shifted by the offset that
 * copy or cut set. The list and its index are shared state under m_copyLock and have to change
 * together.
 */
#include "svgdocument.h"

// Copy, cut, paste and duplicate of elements and of the characters of the
// text under inline edit, and the element clipboard with its weak entries.

#include "svgeditutil.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "textchars.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "logcategories.h"
#include <QDebug>
#include <QThread>
#include <algorithm>

using svgedit::asEditedText;
using svgedit::asShape;
using svgedit::asText;
using svgedit::isBlank;

namespace {

// Copy and cut set the paste offset to this much on both axes, so CopyByNode shifts a copy by (20,
// 20).
constexpr qreal kPasteStep = 20.0;

// The records of element and of its ancestors below root.
QVector<ELEMENT_DATA> recordsUpward(CSVGElement* element, CSVGElement* root)
{
    // The element comes first and its ancestors follow, nearest first; root itself is left out.
    // With a null root the walk goes on to the top of the tree.
    QVector<ELEMENT_DATA> records;
    for (CSVGElement* up = element; up && up != root; up = up->GetParent())
        records.append(up->GetElementInfo());
    return records;
}

} // namespace

// --- the element clipboard ---------------------------------------------------------------

void CSVGDocument::FillCopyList(const QList<CSVGElement*>& elements)
{
    // m_copyIndex maps each element to its position in m_copyList. Nulls and duplicates are
    // skipped: A, null, B, A gives the list A, B with positions 0 and 1.
    std::lock_guard<std::mutex> lock(m_copyLock);
    m_copyList.clear();
    m_copyIndex.clear();
    for (CSVGElement* element : elements) {
        if (!element || m_copyIndex.count(element))
            continue;
        m_copyIndex.emplace(element, m_copyList.size());
        m_copyList.append(element);
    }
}

void CSVGDocument::ClearCopyList()
{
    std::lock_guard<std::mutex> lock(m_copyLock);
    m_copyList.clear();
    m_copyIndex.clear();
}

void CSVGDocument::ForgetCopyEntry(const CSVGElement* element)
{
    std::lock_guard<std::mutex> lock(m_copyLock);
    EmptyCopyEntry(element);
}

// The lock is taken once for the whole batch. The loop must therefore call EmptyCopyEntry and not
// ForgetCopyEntry, which would lock the same non-recursive mutex again.
void CSVGDocument::ForgetCopyEntries(const std::vector<CSVGElement*>& elements)
{
    std::lock_guard<std::mutex> lock(m_copyLock);
    if (m_copyIndex.empty())
        return;
    for (const CSVGElement* element : elements)
        EmptyCopyEntry(element);
}

// The caller must hold m_copyLock. An element that isn't in the list is ignored.
void CSVGDocument::EmptyCopyEntry(const CSVGElement* element)
{
    const auto it = m_copyIndex.find(element);
    if (it == m_copyIndex.end())
        return;
    // The slot is emptied, not removed, since removal would shift later entries: in A, B, C,
    // taking out A would leave the index saying 1 for B, which had moved to 0.
    m_copyList[it->second] = nullptr;
    m_copyIndex.erase(it);
}

// Emptied slots are dropped from the result, so it can be shorter than the stored list, or empty.
QVector<CSVGElement*> CSVGDocument::GetCopyList() const
{
    QVector<CSVGElement*> live;
    {
        std::lock_guard<std::mutex> lock(m_copyLock);
        live.reserve(m_copyList.size());
        for (CSVGElement* element : m_copyList) {
            if (element)
                live.append(element);
        }
    }
    // The sort is stable, so elements that compare equal keep the order in which they were copied.
    std::stable_sort(live.begin(), live.end(), LessBySortIndex());
    return live;
}

// --- copy ------------------------------------------------------------------------------------

std::wstring CSVGDocument::CopySelection()
{
    if (m_listSelected.isEmpty())
        return std::wstring();
    // Selected characters take precedence and are returned. An empty result means that elements
    // were put on the list, or that nothing was selected; an edited text without selected
    // characters is copied as an element.
    if (CSVGElementText* text = asEditedText(GetSingleSelected(true))) {
        const std::wstring chars = svgedit::selectedChars(text);
        if (!chars.empty()) {
            text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
            m_bForegroundDirty = true;
            return chars;
        }
    }
    m_ptPasteOffset = QPointF(kPasteStep, kPasteStep);
    // The order of these steps matters: numbers are brought up to date before the sort, and the
    // list is filled from the sorted selection.
    RenumberIfNeeded();
    SortSelection();
    FillCopyList(m_listSelected);
    return std::wstring();
}

// --- cut -------------------------------------------------------------------------------------

std::wstring CSVGDocument::Cut()
{
    if (m_listSelected.isEmpty())
        return std::wstring();
    CSVGElement* single = GetSingleSelected(true);
    // During an edit only characters can be cut. With none selected the method returns, so the
    // text element itself is not removed, unlike in CopySelection, which falls back to the
    // element.
    if (single && single->IsEditing()) {
        CSVGElementText* text = asText(single);
        if (!text)
            return std::wstring();
        const std::wstring chars = svgedit::selectedChars(text);
        std::wstring content = single->GetText();
        // The old caret is kept apart because removeSelectedChars moves the working copy, and
        // WriteEditedText needs the position from before the cut for the step.
        const int caretBefore = m_nCaretIndex;
        int caret = m_nCaretIndex;
        if (chars.empty() || !svgedit::removeSelectedChars(text, content, caret))
            return std::wstring();
        m_nCaretIndex = caret;
        auto* step = new UndoCommandComposite(this);
        WriteEditedText(single, content, caretBefore, step, false);
        UpdateElementBound(single, true);
        m_adornmentCache.rebuildAll();
        m_adornmentCache.findOrCreate(single, m_nCaretIndex);
        InvalidateElementLayer();
        m_bForegroundDirty = true;
        RefreshElementTree(m_pSvgRoot);
        if (m_pSvgRoot)
            emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), {text->getElementInfo()});
        // An emptied text records no step.
        if (!content.empty() && m_pUndoManager)
            m_pUndoManager->push(step);
        else
            delete step;
        return chars;
    }
    m_ptPasteOffset = QPointF(kPasteStep, kPasteStep);
    RenumberIfNeeded();
    SortSelection();
    RemoveElementsWithUndo(m_listSelected, true);
    return std::wstring();
}

// --- paste -------------------------------------------------------------------------------------

UndoCommandComposite* CSVGDocument::Paste(const std::wstring& text)
{
    // Characters go into the text only with a caret, a non-empty string and a single selected
    // text; otherwise the listed elements are pasted. That path returns null even when it
    // succeeds, because the work is only signalled here.
    CSVGElement* single = GetSingleSelected(true);
    if (m_nCaretIndex >= 0 && !text.empty() && asText(single))
        return PasteText(single, text);
    ClearSelection();
    const QVector<CSVGElement*> sources = GetCopyList();
    if (!sources.isEmpty()) {
        // Counted only when a request is really sent, so an empty list leaves the count as it was.
        ++m_nPastesSent;
        emit sig_pasteElement(sources);
    }
    return nullptr;
}

UndoCommandComposite* CSVGDocument::PasteText(CSVGElement* element, const std::wstring& pasted)
{
    CSVGElementText* text = asText(element);
    std::wstring insert = pasted;
    // A text on a curve stays on one line.
    if (HasTextCurvature(element))
        insert.erase(std::remove_if(insert.begin(), insert.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }),
                     insert.end());
    std::wstring content = element->GetText();
    // Null comes back with nothing changed when the element is no text or when removing line
    // breaks left nothing to insert.
    if (!text || insert.empty())
        return nullptr;
    const int caretBefore = m_nCaretIndex;
    // The caret may lie past the end, so it is clamped: caret 8 in a text of 5 characters becomes
    // 5.
    int caret = std::min(m_nCaretIndex, int(content.size()));
    std::wstring result = content;
    svgedit::removeSelectedChars(text, result, caret);
    // The length is checked after the selected characters are taken out, so a replacement counts
    // only its net growth. On refusal m_nCaretIndex still has its old value.
    if (result.size() + insert.size() > svgedit::kMaxTextLength) {
        qCWarning(lcSvg) << "Paste refused: the text would exceed" << svgedit::kMaxTextLength << "characters";
        return nullptr;
    }
    caret = std::min(caret, int(result.size()));
    // With "abcd", the caret at 2 and "XY" pasted, the result is "abXYcd" and the caret moves to
    // 4, behind the inserted characters.
    result.insert(size_t(caret), insert);
    m_nCaretIndex = caret + int(insert.size());

    auto* step = new UndoCommandComposite(this);
    WriteEditedText(element, result, caretBefore, step, true);
    QVector<ELEMENT_DATA> updated;
    if (element->IsEditing()) {
        UpdateElementBound(element, true);
        UpdateElementBound(m_pSelectGroup, true);
        m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
        m_adornmentCache.rebuildAll();
        m_adornmentCache.remove(m_pSelectGroup);
        m_bCaretVisible = true;
        m_adornmentCache.findOrCreate(element, m_nCaretIndex);
        InvalidateElementLayer();
        m_bForegroundDirty = true;
        // Outside an edit this list stays empty, but sig_updateElement is still sent below.
        updated = recordsUpward(element, m_pSvgRoot);
    }
    UndoCommandComposite* pushed = step;
    if (m_pUndoManager) {
        m_pUndoManager->push(step);
    } else {
        // Without an undo manager the step is freed, so null is returned although the text has
        // been changed.
        delete step;
        pushed = nullptr;
    }
    RefreshElementTree(m_pSvgRoot);
    emit sig_updateElement(updated);
    return pushed;
}

// --- duplicate ---------------------------------------------------------------------------------

std::wstring CSVGDocument::Duplicate()
{
    if (m_listSelected.isEmpty())
        return std::wstring();
    // Earlier copied elements are forgotten in every case, even when only characters are
    // duplicated.
    ClearCopyList();
    // No caret means whole elements: they are copied to the list, and the empty string makes Paste
    // take its element path.
    if (m_nCaretIndex < 0) {
        CopySelection();
        Paste(std::wstring());
        return std::wstring();
    }
    CSVGElement* single = GetSingleSelected(true);
    if (!single || !single->IsEditing())
        return std::wstring();
    CSVGElementText* text = asText(single);
    std::wstring chars = text ? svgedit::selectedChars(text) : std::wstring();
    // This has to come before the caret is reset, because Paste chooses the text path only while
    // m_nCaretIndex is 0 or more.
    if (!chars.empty())
        Paste(chars);
    m_nCaretIndex = -1;
    // Read now, because the delete below may take the text out of the tree and the parent's bound
    // is updated after it.
    CSVGElement* parent = single->GetParent();
    const std::wstring content = single->GetText();
    if (content.empty()) {
        DeleteEmptiedText(single);
    } else if (isBlank(content)) {
        // Undo brings the text back with its spaces.
        m_adornmentCache.remove(single);
        if (m_pUndoManager)
            m_pUndoManager->push(new UndoCommandDelete(this, single));
        if (parent)
            UpdateElementBound(parent, true);
        if (m_pSvgRoot)
            emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
        InvalidateElementLayer();
    } else {
        if (text) {
            text->UpdateLayoutTransform(true);
            text->UpdateTextTransform(true);
        }
        UpdateElementBound(single, true);
        if (m_pSvgRoot)
            emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
        InvalidateElementLayer();
    }
    if (text)
        text->SelectCharsInRect(CSVGRect(0, 0, 0, 0));
    m_bForegroundDirty = true;
    RefreshElementTree(m_pSvgRoot);
    return chars;
}

// --- deep copy -----------------------------------------------------------------------------------

CSVGElement* CSVGDocument::CopyByNode(CSVGElement* source)
{
    // Null is returned for a null source, for an element that is no shape and for a failed copy,
    // so callers must check the result.
    if (!source)
        return nullptr;
    if (!asShape(source)) {
        qCCritical(lcSvg) << "CopyByNode: the element is not a CSVGElementShape";
        return nullptr;
    }
    CSVGElement* copy = CopyShapeForPaste(source, true);
    if (!copy) {
        qCCritical(lcSvg) << "CopyByNode: createElement returned null, tag" << QString::fromStdWString(source->GetTagName());
        return nullptr;
    }
    // A zero offset leaves the copy where its source is. The offset is not cleared here, so
    // further copies get the same shift.
    if (!m_ptPasteOffset.isNull())
        UpdateRectAttributes(QTransform::fromTranslate(m_ptPasteOffset.x(), m_ptPasteOffset.y()), copy, false);
    return copy;
}

void CSVGDocument::EmitSaveDoProject()
{
    emit sig_saveDoProject();
}
