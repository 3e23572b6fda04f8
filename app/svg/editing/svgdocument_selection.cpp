#include "svgdocument.h"

// The selection model: adding and clearing, the hidden selection group that
// stands for the selection, select all, layer-panel selection, locks, the
// size lock and the rubber-band pick.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

using svgedit::asShape;
using svgedit::isGroupLike;
using svgedit::isHidden;
using svgedit::isShown;

namespace {

void clearMark(CSVGElement* element)
{
    if (CSVGElementShape* shape = asShape(element))
        shape->SetInSelectionRecursive(false);
}

} // namespace

bool CSVGDocument::AddToSelectionUnfitted(CSVGElement* element, bool promote, Qt::KeyboardModifiers modifiers)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape || element->IsLocked() || element == m_pSelectGroup)
        return false;
    m_bForegroundDirty = true;

    // The list is walked only when something selected lies under the element.
    if (!HasSelectedBelow(element)) {
        if (m_selectedEntries.count(element) != 0)
            return false;
        AppendSelected(shape);
        return PromoteToParent(element, shape, promote, modifiers);
    }

    // Selected descendants listed before the element leave the selection
    // (every entry of theirs); an element listed already is not added again.
    const int count = m_listSelected.size();
    int listedAt = count;
    std::vector<CSVGElement*> gone;
    for (int i = 0; i < count; ++i) {
        CSVGElement* entry = m_listSelected.at(i);
        if (entry == element) {
            listedAt = i;
            break;
        }
        if (element->ContainsDescendant(entry))
            gone.push_back(entry);
    }
    if (!gone.empty()) {
        const std::unordered_set<CSVGElement*> leaving(gone.begin(), gone.end());
        QList<CSVGElement*> kept;
        kept.reserve(count);
        for (CSVGElement* entry : qAsConst(m_listSelected)) {
            if (!leaving.count(entry))
                kept.append(entry);
        }
        m_listSelected.swap(kept);
        for (CSVGElement* entry : gone) {
            m_selectedEntries.erase(entry);
            clearMark(entry);
            m_adornmentCache.remove(entry);
        }
    }
    if (listedAt < count)
        return false;
    AppendSelected(shape);
    return PromoteToParent(element, shape, promote, modifiers);
}

bool CSVGDocument::PromoteToParent(CSVGElement* element, CSVGElementShape* shape, bool promote,
                                   Qt::KeyboardModifiers modifiers)
{
    CSVGElement* parent = element->GetParent();
    CSVGElementShape* parentShape = asShape(parent);
    if (!promote || !(modifiers & Qt::ControlModifier) || !parentShape || parent == m_pSvgRoot
        || !parent->AreShapeChildrenSelected())
        return true;
    const QList<CSVGElement*> before = m_listSelected;
    for (CSVGElement* entry : before) {
        if (!parent->ContainsDescendant(entry))
            continue;
        m_listSelected.removeAll(entry);
        m_selectedEntries.erase(entry);
        clearMark(entry);
        m_adornmentCache.remove(entry);
        if (CSVGElementShape* entryShape = asShape(entry))
            emit sig_addSelectElement(entryShape->getElementInfo(), false);
    }
    ListSelected(parent);
    emit sig_addSelectElement(parentShape->getElementInfo(), true);
    shape->SetInSelectionRecursive(true);
    parentShape->SetSelected(false);
    return true;
}

void CSVGDocument::AppendSelected(CSVGElementShape* shape)
{
    shape->SetInSelectionRecursive(true);
    ListSelected(shape);
}

bool CSVGDocument::HasSelectedBelow(const CSVGElement* element) const
{
    if (m_selectedEntries.empty() || element->GetChildCount() == 0)
        return false;
    std::vector<const CSVGElement*> pending(element->GetChildren().begin(), element->GetChildren().end());
    while (!pending.empty()) {
        const CSVGElement* next = pending.back();
        pending.pop_back();
        if (!next)
            continue;
        if (m_selectedEntries.count(next))
            return true;
        pending.insert(pending.end(), next->GetChildren().begin(), next->GetChildren().end());
    }
    return false;
}

void CSVGDocument::AddToSelection(CSVGElement* element, const QColor& colour, bool promote,
                                  Qt::KeyboardModifiers modifiers)
{
    // An element already selected keeps the group's geometry and frame.
    if (!AddToSelectionUnfitted(element, promote, modifiers))
        return;
    if (m_editBatch.depth > 0) {
        m_editBatch.fit = true;
        m_editBatch.fitColour = colour;
    } else {
        FitSelectionGroup(colour);
    }
}

void CSVGDocument::FitSelectionGroup(const QColor& colour)
{
    CSVGElementShape* group = asShape(m_pSelectGroup);
    if (!group)
        return;
    if (m_listSelected.size() == 1) {
        CSVGElementShape* single = asShape(m_listSelected.first());
        if (single && single->IsEditing()) {
            group->SetBoundRect(QRectF());
            group->SetRotateAngle(0);
            group->SetRotateCenter(QPointF(0, 0));
            group->SetLineKind(0);
        } else if (single && isShown(single)) {
            QRectF rect;
            if (single->GetType() == SVG_ELEM_LINE) {
                const QPointF c = single->GetRotateCenter();
                rect = svgedit::rotationAbout(c, -single->GetRotateAngle()).map(single->GetPainterPath()).boundingRect();
                if (single->GetLineKind() == 2)
                    rect.setHeight(0);
                else if (single->GetLineKind() == 1)
                    rect.setWidth(0);
            } else {
                rect = single->GetBoundRect();
            }
            group->SetSizeLock(single->IsSizeLocked());
            group->SetBoundRect(rect);
            group->SetRotateCenter(single->GetRotateCenter());
            group->SetRotateAngle(single->GetRotateAngle());
            group->SetLineKind(single->GetLineKind());
        }
    } else if (m_listSelected.size() > 1) {
        group->SetLineKind(0);
        group->SetRotateAngle(0);
        QRectF sum;
        bool any = false;
        for (CSVGElement* selected : qAsConst(m_listSelected)) {
            if (!asShape(selected))
                continue;
            for (CSVGElement* leafElement : selected->GetShapeLeaves()) {
                CSVGElementShape* leaf = asShape(leafElement);
                if (leaf && !isHidden(leaf))
                    sum = svgedit::unitedBounds(sum, any, leaf->GetPainterPath());
            }
        }
        group->SetBoundRect(sum);
        group->SetRotateCenter(sum.center());
    }
    group->SetAttribute(L"visibility", L"visible", true);
    RefreshElement(group);
    m_adornmentCache.findOrCreateColored(group, colour);
}

void CSVGDocument::ClearSelection()
{
    for (CSVGElement* element : qAsConst(m_listSelected))
        clearMark(element);
    m_listSelected.clear();
    m_selectedEntries.clear();
    m_adornmentCache.clear();
    m_handleHit = HandleHit();
    m_bForegroundDirty = true;
    m_nCaretIndex = -1;
    if (CSVGElementShape* group = asShape(m_pSelectGroup))
        group->SetRotateAngle(0);
    UpdateElementBound(m_pSelectGroup, false);
    emit sig_clearAllselect();
}

CSVGElement* CSVGDocument::GetSingleSelected(bool) const
{
    return m_listSelected.size() == 1 ? m_listSelected.first() : nullptr;
}

void CSVGDocument::RefreshAdornments()
{
    m_adornmentCache.rebuildAll();
    m_bForegroundDirty = true;
}

void CSVGDocument::SortSelection()
{
    std::stable_sort(m_listSelected.begin(), m_listSelected.end(), [](CSVGElement* a, CSVGElement* b) {
        if (!a || !b)
            return a != nullptr && b == nullptr;
        return a->GetSortIndex() < b->GetSortIndex();
    });
}

void CSVGDocument::SelectAll()
{
    CSVGElement* single = GetSingleSelected();
    if (single && single->IsEditing()) {
        // Inside an edited text, select all of its characters instead.
        if (CSVGElementShape* shape = asShape(single)) {
            const QRectF r = shape->GetBoundRect();
            m_rcTextSelect = CSVGRect(float(r.x()), float(r.y()), float(r.width()), float(r.height()));
            if (auto* text = dynamic_cast<CSVGElementText*>(shape))
                text->SelectCharsInRect(m_rcTextSelect);
            RefreshElementTree(single);
        }
    } else if (m_pSvgRoot) {
        const std::vector<CSVGElement*> children = m_pSvgRoot->GetChildren();
        for (CSVGElement* child : children) {
            if (CSVGElementShape* shape = asShape(child)) {
                shape->SetSelected(false);
                MarkChildrenSelected(child, false);
            }
        }
        ClearSelection();
        // The root's children are distinct and none lies under another, so
        // with the list emptied each one that may be added is appended.
        bool added = false;
        for (CSVGElement* child : children) {
            CSVGElementShape* shape = asShape(child);
            if (!shape || !isShown(shape))
                continue;
            if (!child->IsLocked() && child != m_pSelectGroup) {
                m_bForegroundDirty = true;
                AppendSelected(shape);
                added = true;
            }
            emit sig_addSelectElement(shape->getElementInfo(), true);
        }
        if (added)
            FitSelectionGroup(Qt::green);
        RefreshElementTree(m_pSvgRoot);
    }
    SortSelection();
    m_bForegroundDirty = true;
}

void CSVGDocument::SelectFromLayerPanel(const QStringList& ids)
{
    const QList<CSVGElement*> previous = m_listSelected;
    for (CSVGElement* element : previous) {
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            continue;
        if (isGroupLike(shape))
            shape->SetSelected(false);
        MarkAncestorsSelected(shape, false);
        CSVGElement* top = shape->GetTopGroup();
        if (top && top != m_pSvgRoot)
            RefreshElementTree(top);
    }
    ClearSelection();
    int hMove = 0;
    int vMove = 0;
    if (!m_pSvgRoot)
        return;

    // One walk finds every id (the first element in document order wins, as
    // FindById would), so long id lists stay linear.
    std::unordered_set<std::wstring> wanted;
    for (const QString& id : ids) {
        if (!id.isEmpty())
            wanted.insert(id.toStdWString());
    }
    std::unordered_map<std::wstring, CSVGElement*> found;
    if (!wanted.empty()) {
        std::vector<CSVGElement*> all;
        m_pSvgRoot->CollectSubtree(all, true);
        for (CSVGElement* element : all) {
            const std::wstring id = element->GetId();
            if (wanted.count(id))
                found.emplace(id, element);
        }
    }

    for (const QString& id : ids) {
        const auto it = found.find(id.toStdWString());
        CSVGElement* element = it == found.end() ? nullptr : it->second;
        if (!asShape(element))
            continue;
        AddToSelectionUnfitted(element, true, Qt::NoModifier);
        if (isGroupLike(element->GetParent()))
            MarkAncestorsSelected(element, true);
        BringIntoView(element, hMove, vMove);
    }
    if (!m_listSelected.isEmpty())
        FitSelectionGroup(Qt::green);

    UpdateElementBound(m_pSelectGroup, false);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    RefreshElementTree(m_pSvgRoot);
    if (hMove != 0 || vMove != 0)
        emit sig_canvasMove(hMove, vMove);
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
}

void CSVGDocument::SelectByRubberBand()
{
    CSVGMatrix inverse = m_viewMatrix;
    inverse.Invert();
    const CSVGRect band = m_rcRubberBand.Transform(inverse);
    ClearSelection();
    bool added = false;
    for (CSVGElement* element : HoverElementAt(band)) {
        CSVGElementShape* shape = asShape(element);
        if (!shape || isHidden(shape))
            continue;
        added = AddToSelectionUnfitted(element, true, Qt::NoModifier) || added;
        emit sig_addSelectElement(shape->getElementInfo(), true);
    }
    if (added)
        FitSelectionGroup(Qt::green);
    SortSelection();
}

void CSVGDocument::LockSelected()
{
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        if (!element)
            continue;
        element->SetLocked(true);
        m_adornmentCache.remove(element);
    }
    m_listSelected.clear();
    m_selectedEntries.clear();
    m_bHasLocked = true;
    m_bForegroundDirty = true;
}

void CSVGDocument::UnlockAll()
{
    for (CSVGElement* element : CollectAllElements())
        element->SetLocked(false);
    m_bHasLocked = false;
}

void CSVGDocument::SetSizeLock(bool locked)
{
    m_bSizeLock = locked;
    for (CSVGElement* element : qAsConst(m_listSelected)) {
        if (element)
            element->SetSizeLock(locked);
    }
    if (m_pSelectGroup)
        m_pSelectGroup->SetSizeLock(locked);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
}

void CSVGDocument::EmitRootElements()
{
    if (m_pSvgRoot)
        emit sig_svgRootElement(QList<ELEMENT_DATA>(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
}
