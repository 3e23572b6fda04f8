/*
 * Carries out a layer drag as one undoable step and offers the tree walks that go with it. A drag
 * is checked in full before the document changes; then the move and its side effects are gathered
 * in a composite command and pushed, and bounds, numbering, selection and the layer data sent out
 * by signal are brought up to date. The helpers climb towards the root or descend with an explicit
 * stack, and SetAttributeRecursive builds on the walk that does not enter texts.
 */
#include "svgdocument.h"

// Layer-panel drags that move an element to another place in the tree, the
// selected-flag walks of group-like elements, and small tree queries.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommandlayerafter.h"
#include "svgelementundomanager.h"
#include "logcategories.h"
#include <QDebug>

using svgedit::asShape;
using svgedit::isGroupLike;

// The toTop flag picks which of two commands places the moved element relative to the target. An
// empty id, an unknown id or a target equal to the moved element returns before the selection is
// cleared.
void CSVGDocument::appendChildToParent(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId,
                                       std::wstring toId, bool toTop)
{
    if (!m_pSvgRoot || fromParentId.empty() || toParentId.empty() || fromId.empty() || toId.empty())
        return;
    CSVGElement* from = m_pSvgRoot->FindById(fromParentId);
    CSVGElement* to = m_pSvgRoot->FindById(toParentId);
    CSVGElement* moved = m_pSvgRoot->FindById(fromId);
    CSVGElement* target = m_pSvgRoot->FindById(toId);
    if (!from || !to || !moved || !target)
        return;
    qCDebug(lcSvg) << "layer:" << "drag layer";
    if (moved == target)
        return;
    // The ids come from the layer panel: a stale or odd drag (the element
    // is no longer in that parent, a target that is not a child of the
    // drop group, a drop into the element itself or into something that
    // cannot hold it) changes nothing.
    if (moved == m_pSvgRoot || moved->GetParent() != from || target->GetParent() != to || !moved->IsShape())
        return;
    if (to != m_pSvgRoot && (!isGroupLike(to) || !to->IsShape()))
        return;
    // Dropping a group into itself or into its own descendant would close the tree into a loop,
    // and walks along parents or children would not end.
    if (to == moved || moved->ContainsDescendant(to))
        return;

    ClearSelection();
    // Everything the drag changes goes into this composite, so that one undo takes it all back.
    // ApplyParentLayerStyle receives it after the push, so the pointer has to stay valid beyond
    // that call.
    auto* step = new UndoCommandComposite(this);
    SVGElementUndoCommand* place = toTop ? static_cast<SVGElementUndoCommand*>(new UndoCommandLayerAfter(this, to, moved, target))
                                         : new UndoCommandLayerBefore(this, to, moved, target);
    step->addCommand(place);
    if (from == to) {
        m_pUndoManager->push(step);
        ApplyParentLayerStyle(moved, step);
        UpdateBoundsUpward(to);
        UpdateBoundsUpward(from);
    } else {
        // Across parents the element takes the visibility of its new parent.
        const std::wstring visibility = to->GetAttribute(L"visibility");
        // SetAttributeRecursive starts below the element it is given, so the moved element needs a
        // command of its own.
        step->addCommand(new UndoCommandAttr(this, moved, L"visibility", visibility, true));
        SetAttributeRecursive(step, moved, L"visibility", visibility);
        RecordEmptiedGroups(step, {moved}, to);
        if (from == m_pSvgRoot) {
            m_pUndoManager->push(step);
            UpdateBoundsUpward(moved);
            UpdateBoundsUpward(from);
        } else {
            UpdateBoundsUpward(moved);
            m_pUndoManager->push(step);
            UpdateBoundsUpward(from);
        }
        ApplyParentLayerStyle(moved, step);
    }
    InvalidateElementLayer();
    RenumberElements();

    // Flags left on the two elements and on the groups around them are cleared first, so that
    // AddToSelection below starts from a clean state.
    for (CSVGElement* element : {moved, target}) {
        if (isGroupLike(element)) {
            if (CSVGElementShape* shape = asShape(element))
                shape->SetSelected(false);
        }
        MarkAncestorsSelected(element, false);
    }
    m_bForegroundDirty = true;
    AddToSelection(moved, Qt::green, true);
    UpdateElementBound(m_pSelectGroup, false);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    RefreshElementTree(m_pSvgRoot);

    QList<ELEMENT_DATA> selected;
    if (CSVGElementShape* shape = asShape(moved))
        selected.append(shape->getElementInfo());
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), selected);
}

// Starts at the element's parent, not at the element, and stops at the first ancestor that is not
// a group-like shape. For an element in G2 inside G1, it flags G2 and then G1.
void CSVGDocument::MarkAncestorsSelected(CSVGElement* element, bool selected)
{
    for (CSVGElement* current = element; current;) {
        CSVGElement* parent = current->GetParent();
        // When clearing reaches the root, the group-like elements below it are cleared as well,
        // not just those on the way up.
        if (parent == m_pSvgRoot && !selected)
            MarkChildrenSelected(m_pSvgRoot, false);
        CSVGElementShape* shape = asShape(parent);
        if (!shape || !isGroupLike(parent))
            break;
        shape->SetSelected(selected);
        current = parent;
    }
}

// Flags the group-like elements below the given one, which keeps its own flag. Only group-like
// children are entered, so a group under any other kind of element is not reached.
void CSVGDocument::MarkChildrenSelected(CSVGElement* element, bool selected)
{
    if (!asShape(element))
        return;
    std::vector<CSVGElement*> pending{element};
    while (!pending.empty()) {
        CSVGElement* current = pending.back();
        pending.pop_back();
        const auto& children = current->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            CSVGElementShape* child = asShape(*it);
            if (!child || !isGroupLike(child))
                continue;
            child->SetSelected(selected);
            pending.push_back(child);
        }
    }
}

CSVGElement* CSVGDocument::GetTopLevelElement(CSVGElement* element) const
{
    for (CSVGElement* current = element; current; current = current->GetParent()) {
        // This test comes before the comparison with the root, because with a null m_pSvgRoot an
        // element without a parent would otherwise pass as top level.
        if (!current->GetParent())
            return nullptr;
        if (current->GetParent() == m_pSvgRoot)
            return current;
    }
    return nullptr;
}

CSVGElement* CSVGDocument::FindOuterDistortGroup(CSVGElement* element) const
{
    CSVGElement* outer = nullptr;
    // The climb goes on after a match, so of several nested distort groups the outermost is
    // returned. The element itself is not considered.
    for (CSVGElement* up = element ? element->GetParent() : nullptr; up; up = up->GetParent()) {
        if (up->GetType() == SVG_ELEM_DISTORT)
            outer = up;
    }
    return outer;
}

CSVGElement* CSVGDocument::FindTopElementAt(CSVGElement* parent, float x, float y)
{
    if (!parent)
        return nullptr;
    const std::vector<CSVGElement*> children = parent->GetChildren();
    // Later siblings are painted over earlier ones, so the search runs backwards and the first hit
    // is the one on top. The y coordinate is cut to a whole number: 10.7 is tested as 10.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CSVGElementShape* shape = asShape(*it);
        std::wstring text;
        std::wstring id;
        if (shape && shape->HitTest(x, int(y), text, id))
            return shape;
    }
    return nullptr;
}

// Lists parents before their children, in document order. A text is listed but its content is not,
// and asking about a text itself gives nothing.
std::vector<CSVGElement*> CSVGDocument::DescendantsOutsideTexts(CSVGElement* element)
{
    std::vector<CSVGElement*> result;
    if (!element || element->GetType() == SVG_ELEM_TEXT)
        return result;
    // Children go on the stack in reverse so that they come off first to last: A with child A1,
    // followed by B, gives A, A1, B.
    std::vector<CSVGElement*> pending(element->GetChildren().rbegin(), element->GetChildren().rend());
    while (!pending.empty()) {
        CSVGElement* child = pending.back();
        pending.pop_back();
        if (!child)
            continue;
        result.push_back(child);
        if (child->GetType() != SVG_ELEM_TEXT)
            pending.insert(pending.end(), child->GetChildren().rbegin(), child->GetChildren().rend());
    }
    return result;
}

void CSVGDocument::SetAttributeRecursive(UndoCommandComposite* composite, CSVGElement* element,
                                         const std::wstring& key, const std::wstring& value)
{
    for (CSVGElement* child : DescendantsOutsideTexts(element)) {
        // The command is given only the new value, so it is created while the child still holds
        // the old one. With a null composite the values change without an undo record.
        if (composite)
            composite->addCommand(new UndoCommandAttr(this, child, key, value, true));
        child->SetAttribute(key, value, true);
    }
}
