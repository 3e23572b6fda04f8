/*
 * Reverses and repeats grouping and ungrouping by moving children between a group and the parent
 * it had at construction. An action holds the group while the group is out of the tree, and that
 * state also decides which step may run: undoing an ungroup and redoing a group do nothing unless
 * the group is held. Only ungrouping rewrites transforms, through composeTransform, so that the
 * shapes keep their position when they change parents.
 */
#include "actiongroup.h"

// The group and ungroup actions of the history.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <algorithm>

namespace {

// Writes outer·own as the element's "transform" and its transform cache.
void composeTransform(CSVGElement* element, CSVGMatrix outer)
{
    outer.Multiply(element->GetTransformMatrix());
    element->SetAttribute(L"transform", outer.ToString(), true);
    if (auto* shape = dynamic_cast<CSVGElementShape*>(element))
        shape->SetTotalTransform(g_svgUtil.MatrixToQTransform(outer));
}

} // namespace

CActionGroup::CActionGroup(CSVGDocument* document, CSVGElement* group)
    : CActionBase(document, KindOther), m_pGroup(group), m_pParent(group ? group->GetParent() : nullptr)
{
}

std::wstring CActionGroup::Undo()
{
    LogStep("CActionGroup", "Undo");
    if (!m_pGroup || !m_pParent || GetHeldElement())
        return {};
    if (m_pDocument)
        m_pDocument->RemoveFromSelection(m_pGroup);
    // The list is copied because the moves below take the children out of the group, and Redo
    // needs it to fill the group again.
    m_children = m_pGroup->GetChildren();
    m_children.erase(std::remove(m_children.begin(), m_children.end(), nullptr), m_children.end());
    // Ascending sort index, with ties in child order, sets the order in which the parent receives
    // them.
    std::stable_sort(m_children.begin(), m_children.end(),
                     [](const CSVGElement* a, const CSVGElement* b) { return a->GetSortIndex() < b->GetSortIndex(); });
    for (CSVGElement* child : m_children) {
        m_pParent->MoveChildHere(child, true);
        if (m_pDocument) {
            m_pDocument->UpdateBoundsUpward(child);
            m_pDocument->RefreshElement(child);
        }
    }
    if (m_pDocument)
        m_pDocument->DetachElementImages(m_pGroup);
    m_pGroup->Detach(true);
    Hold(m_pGroup);
    if (m_pDocument)
        m_pDocument->InvalidateElementLayer();
    return {};
}

std::wstring CActionGroup::Redo()
{
    LogStep("CActionGroup", "Redo");
    if (!m_pGroup || !m_pParent || !GetHeldElement())
        return {};
    for (CSVGElement* child : m_children) {
        if (m_pDocument)
            m_pDocument->RemoveFromSelection(child);
        child->Detach(true);
        m_pGroup->AppendChild(child, true, true);
    }
    m_pParent->AppendChild(m_pGroup, true, true);
    if (m_pGroup->GetParent() == m_pParent)
        Release();
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(m_pGroup);
        m_pDocument->AddToSelection(m_pGroup, Qt::green, true);
        m_pDocument->InvalidateElementLayer();
    }
    // The next Undo reads the group's children anew, so changes made in between are picked up.
    m_children.clear();
    return {};
}

CActionUnGroup::CActionUnGroup(CSVGDocument* document, CSVGElement* group)
    : CActionBase(document, KindOther), m_pGroup(group), m_pParent(group ? group->GetParent() : nullptr),
      m_pNext(group ? group->GetNextSibling() : nullptr)
{
    // Children are recorded while they are in the group. The held state comes only from Redo, so
    // Redo must run once before Undo has any effect.
    if (!group)
        return;
    for (CSVGElement* child : group->GetChildren()) {
        if (child)
            m_children.push_back(child);
    }
}

std::wstring CActionUnGroup::Undo()
{
    LogStep("CActionUnGroup", "Undo");
    if (!m_pGroup || !m_pParent || !GetHeldElement())
        return {};
    if (m_pNext && m_pNext != m_pGroup && m_pParent->HasChild(m_pNext))
        m_pParent->InsertChildBefore(m_pGroup, m_pNext, true, true);
    else
        m_pParent->AppendChild(m_pGroup, true, true);
    if (m_pGroup->GetParent() != m_pParent)
        return {};
    Release();
    // Redo multiplied the group's matrix into each shape, so undo multiplies by the inverse: in a
    // group at translate(10,0), a child at translate(5,0) went to translate(15,0) and now returns
    // to translate(5,0).
    CSVGMatrix inverse = m_pGroup->GetTransformMatrix();
    inverse.Invert();
    for (CSVGElement* child : m_children) {
        // Children that are not shapes stayed in the group; appending them again with the rest
        // restores the recorded order.
        child->Detach(true);
        m_pGroup->AppendChild(child, true, true);
        if (child->IsShape())
            composeTransform(child, inverse);
    }
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(m_pGroup);
        m_pDocument->InvalidateElementLayer();
    }
    return {};
}

std::wstring CActionUnGroup::Redo()
{
    LogStep("CActionUnGroup", "Redo");
    if (!m_pGroup || !m_pParent || m_pGroup->GetParent() != m_pParent || !m_pParent->IsShape())
        return {};
    const CSVGMatrix outer = m_pGroup->GetTransformMatrix();
    CSVGElement* before = m_pGroup;
    // Going backwards, each child is put before the one placed last: C, then B C, then A B C, all
    // in front of the group, so the order is kept.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        CSVGElement* child = *it;
        if (!child->IsShape())
            continue;
        if (m_pDocument)
            m_pDocument->RemoveFromSelection(child);
        child->Detach(true);
        composeTransform(child, outer);
        m_pParent->InsertChildBefore(child, before, true, true);
        before = child;
    }
    if (m_pDocument) {
        m_pDocument->RemoveFromSelection(m_pGroup);
        m_pDocument->DetachElementImages(m_pGroup);
    }
    m_pGroup->Detach(true);
    Hold(m_pGroup);
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(m_pParent);
        m_pDocument->InvalidateElementLayer();
    }
    return {};
}
