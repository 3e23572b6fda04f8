/*
 * Dissolves a container into its parent and rebuilds it on undo. The constructor records the
 * container's parent, neighbours and child list, and both directions work from that record. Redo
 * moves the children out behind the container, then removes the container and holds it; undo runs
 * only while it is held, puts it back first and then collects the children. Subclasses hook in
 * around each child and at the end, to deal with images or distortion.
 */
#include "undocommanungroup.h"

// Ungrouping, unmerging and undistorting: taking a group-like element apart
// and putting it together again.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgeditutil.h"

UndoCommandTakeApart::UndoCommandTakeApart(CSVGDocument* document, CSVGElement* element)
    : SVGElementUndoCommand(document, 0), m_pElement(element)
{
    RecordNames(element);
    if (!element)
        return;
    m_pParent = element->GetParent();
    Neighbours(element, m_pPrevious, m_pNext);
    m_children = element->GetChildren();
}

UndoCommandTakeApart::~UndoCommandTakeApart() = default;

void UndoCommandTakeApart::ReleaseChild(CSVGElement* child)
{
    if (m_pDocument)
        m_pDocument->UpdateBoundsUpward(child);
}

void UndoCommandTakeApart::redo()
{
    if (!m_pElement || !m_pParent || !m_pParent->HasChild(m_pElement))
        return;
    // The element leaves the tree: it cannot stay selected.
    if (m_pDocument)
        m_pDocument->RemoveFromSelection(m_pElement);
    std::vector<CSVGElement*> shown;
    // Each child is inserted directly after the element, so walking backwards keeps the order: for
    // G with A B C, the steps give G C, then G B C, then G A B C.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        CSVGElement* child = *it;
        if (!child || !m_pElement->HasChild(child))
            continue;
        m_pElement->RemoveChildNoDelete(child);
        // Called between removal and insertion, so a subclass can strip what the old container
        // gave the child before it enters the parent.
        ReleaseChild(child);
        m_pParent->InsertChildAfter(child, m_pElement, false, false);
        AfterChildOut(child);
        // Prepending undoes the backward walk, so the children are selected in their sibling
        // order.
        if (child->IsShape() && svgedit::isShown(child))
            shown.insert(shown.begin(), child);
    }
    if (m_pDocument) {
        for (CSVGElement* child : shown)
            m_pDocument->AddToSelection(child, Qt::green, true);
    }
    // Last, because the element is the anchor for every insertion above.
    m_pParent->RemoveChildNoDelete(m_pElement);
    Hold(m_pElement);
    AfterElementOut();
}

void UndoCommandTakeApart::undo()
{
    if (!m_pElement || !m_pParent || GetHeldElement() != m_pElement)
        return;
    PutBack(m_pParent, m_pElement, m_pPrevious, m_pNext);
    // If the element could not be placed, the command keeps holding it and the children stay where
    // they are.
    if (m_pElement->GetParent() != m_pParent)
        return;
    Release();
    for (CSVGElement* child : m_children) {
        if (!child || child == m_pElement)
            continue;
        // The child is fetched from wherever it is now, which need not be the parent redo put it
        // in.
        CSVGElement* from = child->GetParent();
        if (from)
            from->RemoveChildNoDelete(child);
        m_pElement->MoveChildHere(child, false);
        AfterChildIn(child);
        if (m_pDocument && from)
            m_pDocument->UpdateBoundsUpward(from);
    }
    FinishUndo();
}

void UndoCommandTakeApart::FinishUndo()
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdateBoundsUpward(m_pElement);
    m_pDocument->AddToSelection(m_pElement, Qt::green, true);
    m_pDocument->RefreshTreeAfterEdit(m_pElement);
}

// --- ungroup ---------------------------------------------------------------------------

UndoCommanUnGroup::UndoCommanUnGroup(CSVGDocument* document, CSVGElement* group)
    : UndoCommandTakeApart(document, group)
{
}

UndoCommanUnGroup::~UndoCommanUnGroup()
{
    FreeHeld("====~UndoCommanUnGroup()====");
}

// --- unmerge ---------------------------------------------------------------------------

UndoCommanUnMerge::UndoCommanUnMerge(CSVGDocument* document, CSVGElement* merge)
    : UndoCommandTakeApart(document, merge)
{
}

UndoCommanUnMerge::~UndoCommanUnMerge()
{
    FreeHeld("====~UndoCommanUnMerge()====");
}

// Redo refreshes each freed child and afterwards detaches the images of the merge element; undo
// goes the other way, detaching the children's images and refreshing the merge element.
void UndoCommanUnMerge::AfterChildOut(CSVGElement* child)
{
    if (m_pDocument)
        m_pDocument->RefreshTreeAfterEdit(child);
}

void UndoCommanUnMerge::AfterElementOut()
{
    if (!m_pDocument)
        return;
    m_pDocument->DetachElementImages(m_pElement);
    m_pDocument->UpdateBoundsUpward(m_pParent);
}

void UndoCommanUnMerge::AfterChildIn(CSVGElement* child)
{
    if (m_pDocument)
        m_pDocument->DetachElementImages(child);
}

void UndoCommanUnMerge::FinishUndo()
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdateBoundsUpward(m_pElement);
    m_pDocument->AddToSelection(m_pElement, Qt::green, true);
    m_pDocument->RefreshElement(m_pElement);
    // The base version stops at the element; here the parent's bounds are updated too.
    m_pDocument->UpdateBoundsUpward(m_pParent);
}

// --- undistort -------------------------------------------------------------------------

UndoCommanUnDistort::UndoCommanUnDistort(CSVGDocument* document, CSVGElement* distort)
    : UndoCommandTakeApart(document, distort)
{
}

UndoCommanUnDistort::~UndoCommanUnDistort()
{
    FreeHeld("====~UndoCommanUnDistort()====");
}

// Removes the container's distortion by kind of child: a nested distort group is rebuilt from its
// own content, a text loses its distort polygons, and anything else gets an empty distort path and
// is cleared down through its descendants. The base version, which updates bounds, is not called;
// AfterChildOut does that.
void UndoCommanUnDistort::ReleaseChild(CSVGElement* child)
{
    if (child->GetType() == SVG_ELEM_DISTORT) {
        if (m_pDocument)
            m_pDocument->RebuildDistortGroup(child);
    } else if (child->GetType() == SVG_ELEM_TEXT) {
        if (auto* text = dynamic_cast<CSVGElementText*>(child))
            text->SetDistortPolygons({});
    } else {
        if (auto* shape = svgedit::asShape(child))
            shape->SetDistortPath(QPainterPath());
        child->ClearDistortRecursive();
    }
}

void UndoCommanUnDistort::AfterChildOut(CSVGElement* child)
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdateElementAfterUndo(child, false);
    m_pDocument->UpdateBoundsUpward(child);
    m_pDocument->RefreshTreeAfterEdit(child);
}

void UndoCommanUnDistort::FinishUndo()
{
    if (!m_pDocument)
        return;
    // ReleaseChild stripped the children on redo, so the distortion has to be computed again
    // before the element is updated and its bounds are taken.
    m_pDocument->RebuildDistortGroup(m_pElement);
    m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    m_pDocument->UpdateBoundsUpward(m_pElement);
    m_pDocument->AddToSelection(m_pElement, Qt::green, true);
    m_pDocument->RefreshTreeAfterEdit(m_pElement);
}
