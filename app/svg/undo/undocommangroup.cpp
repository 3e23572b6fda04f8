/*
 * Moves a set of elements into a new container and back again, with hooks for what grouping,
 * merging and distorting do differently. The constructor records where each member stands and
 * touches no member; redo places the container, moves the members in and then lets BuildResult
 * work on the filled container. Undo empties the container, takes it out and puts each member back
 * at its recorded place. Ownership of the container follows the tree: the command holds it while
 * it is out and lets go once redo has placed it, and the concrete destructors free what is still
 * held.
 */
#include "undocommangroup.h"

// Grouping, merging and distorting: building a group-like element from
// existing elements and taking that back.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <algorithm>
#include <numeric>

namespace {

// Linear search for the child's position among its siblings; -1 when it is not there.
int indexOf(const CSVGElement* parent, const CSVGElement* child)
{
    const auto& children = parent->GetChildren();
    const auto it = std::find(children.begin(), children.end(), child);
    return it == children.end() ? -1 : int(it - children.begin());
}

} // namespace

UndoCommandBuildGroup::UndoCommandBuildGroup(CSVGDocument* document, CSVGElement* parent, CSVGElement* newElement,
                                             const QVector<CSVGElement*>& members, CSVGElement* reference)
    : SVGElementUndoCommand(document, 0), m_pNewElement(newElement), m_pParent(parent), m_pReference(reference)
{
    RecordNames(newElement);
    // The new element belongs to no tree yet: until redo places it, it is ours.
    if (newElement && !newElement->GetParent())
        Hold(newElement);
    // Places are recorded while all members still stand in their old parents, so an index counts
    // the other members too. The five lists are parallel: a skipped entry is left out of each of
    // them, and one i addresses the same member everywhere.
    for (CSVGElement* member : members) {
        if (!member || member == newElement)
            continue;
        CSVGElement* previous = nullptr;
        CSVGElement* next = nullptr;
        Neighbours(member, previous, next);
        CSVGElement* formerParent = member->GetParent();
        m_members.append(member);
        m_formerParents.append(formerParent);
        m_formerPrevious.append(previous);
        m_formerNext.append(next);
        m_formerIndices.append(formerParent ? indexOf(formerParent, member) : -1);
    }
}

UndoCommandBuildGroup::~UndoCommandBuildGroup() = default;

void UndoCommandBuildGroup::redo()
{
    if (!m_pNewElement || !m_pParent)
        return;
    // The reference may have left the parent since the command was made; the new element then goes
    // in as the last child.
    if (m_pReference && m_pReference != m_pNewElement && m_pParent->HasChild(m_pReference)) {
        m_pParent->InsertChildBefore(m_pNewElement, m_pReference, true, true);
    } else {
        m_pNewElement->Detach(true);
        m_pParent->AppendChild(m_pNewElement, true, true);
    }
    // The tree owns the element from here on; still holding it would let the destructor free an
    // element in use.
    Release();
    for (int i = 0; i < m_members.size(); ++i) {
        CSVGElement* member = m_members[i];
        CSVGElement* formerParent = m_formerParents[i];
        // A member that had no parent is not moved in, and undo skips it by the same test.
        if (!formerParent)
            continue;
        if (m_pDocument)
            m_pDocument->RemoveFromSelection(member);
        // The hook runs while the member is still in its old parent; AfterMoveIn runs once it is
        // in the new element.
        BeforeMoveIn(member);
        formerParent->RemoveChildNoDelete(member);
        m_pNewElement->MoveChildHere(member, false);
        AfterMoveIn(member);
        if (m_pDocument)
            m_pDocument->UpdateBoundsUpward(formerParent);
    }
    // Runs once, after the last member is in, because the result depends on all of them.
    BuildResult();
    FinishRedo();
}

void UndoCommandBuildGroup::FinishRedo()
{
    if (!m_pDocument)
        return;
    m_pDocument->AddToSelection(m_pNewElement, Qt::green, true);
    m_pDocument->RefreshTreeAfterEdit(m_pNewElement);
    m_pDocument->UpdateBoundsUpward(m_pNewElement);
    m_pDocument->UpdateBoundsUpward(m_pParent);
}

void UndoCommandBuildGroup::undo()
{
    if (!m_pNewElement)
        return;
    for (int i = m_members.size() - 1; i >= 0; --i) {
        if (m_formerParents[i])
            m_pNewElement->RemoveChildNoDelete(m_members[i]);
    }
    // The distortion around the new element is recomputed once the members
    // are back; find it while the element is still in place.
    CSVGElement* outerDistort = m_pDocument ? m_pDocument->FindOuterDistortGroup(m_pNewElement) : nullptr;
    // Out first, so the recorded indices count the same siblings as before.
    if (m_pNewElement->GetParent()) {
        m_pNewElement->Detach(true);
        Hold(m_pNewElement);
    }
    QVector<int> order(m_members.size());
    std::iota(order.begin(), order.end(), 0);
    // Ascending order makes each index valid when it is used. With A B C D and members picked as
    // B, A, the parent holds C D here: A goes in at 0, then B at 1, giving A B C D. In picked
    // order B would land before D and the result would be A C B D.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_formerIndices[a] < m_formerIndices[b]; });
    for (int i : order) {
        CSVGElement* member = m_members[i];
        CSVGElement* formerParent = m_formerParents[i];
        if (!formerParent)
            continue;
        // When no child stands at the recorded index, as for a former last child, PutBack places
        // the member by its former previous sibling instead.
        CSVGElement* at = m_formerIndices[i] >= 0 ? formerParent->GetChild(m_formerIndices[i]) : nullptr;
        if (at && at != member)
            formerParent->InsertChildBefore(member, at, true, true);
        else
            PutBack(formerParent, member, m_formerPrevious[i], nullptr);
        AfterPutBack(member);
        if (m_pDocument) {
            m_pDocument->RefreshTreeAfterEdit(member);
            m_pDocument->UpdateBoundsUpward(formerParent);
        }
    }
    // A separate pass, so selecting starts only when all members are back, and it follows the
    // picked order instead of the index order.
    if (m_pDocument) {
        for (int i = 0; i < m_members.size(); ++i) {
            if (m_formerParents[i])
                m_pDocument->AddToSelection(m_members[i], Qt::green, true);
        }
    }
    FinishUndo(outerDistort);
    if (m_pDocument)
        m_pDocument->UpdateBoundsUpward(m_pParent);
}

// --- group ----------------------------------------------------------------------------

UndoCommanGroup::UndoCommanGroup(CSVGDocument* document, CSVGElement* parent, CSVGElement* group,
                                 const QVector<CSVGElement*>& members, CSVGElement* reference)
    : UndoCommandBuildGroup(document, parent, group, members, reference)
{
}

UndoCommanGroup::~UndoCommanGroup()
{
    FreeHeld("====~UndoCommanGroup()====");
}

void UndoCommanGroup::BuildResult()
{
    // An element that is not a shape has no path to build and is left as it is.
    if (auto* shape = m_pNewElement->IsShape() ? dynamic_cast<CSVGElementShape*>(m_pNewElement) : nullptr)
        shape->BuildPath();
}

// --- merge ----------------------------------------------------------------------------

UndoCommanMerge::UndoCommanMerge(CSVGDocument* document, CSVGElement* parent, CSVGElement* merge,
                                 const QVector<CSVGElement*>& members, CSVGElement* reference)
    : UndoCommandBuildGroup(document, parent, merge, members, reference)
{
}

UndoCommanMerge::~UndoCommanMerge()
{
    FreeHeld("====~UndoCommanMerge()====");
}

// Images are detached from a member once it is inside the merge result. Undo mirrors this:
// AfterPutBack refreshes each member, and FinishUndo detaches the images of the merge element.
void UndoCommanMerge::AfterMoveIn(CSVGElement* member)
{
    if (m_pDocument)
        m_pDocument->DetachElementImages(member);
}

void UndoCommanMerge::AfterPutBack(CSVGElement* member)
{
    if (m_pDocument)
        m_pDocument->RefreshElement(member);
}

void UndoCommanMerge::FinishUndo(CSVGElement*)
{
    if (m_pDocument)
        m_pDocument->DetachElementImages(m_pNewElement);
}

// --- distort --------------------------------------------------------------------------

UndoCommanDistort::UndoCommanDistort(CSVGDocument* document, CSVGElement* parent, CSVGElement* distort,
                                     const QVector<CSVGElement*>& members, CSVGElement* reference)
    : UndoCommandBuildGroup(document, parent, distort, members, reference)
{
    // Read once, when the command is made, and cut to whole numbers. Without an element the
    // defaults from the class, 1 and 0, stay.
    if (distort) {
        m_nDistortType = int(g_svgUtil.StrToNumber(distort->GetAttribute(L"distortType")));
        m_nDistortValue = int(g_svgUtil.StrToNumber(distort->GetAttribute(L"distortValue")));
    }
}

UndoCommanDistort::~UndoCommanDistort()
{
    FreeHeld("====~UndoCommanDistort()====");
}

// Clears the distortion the member and its descendants carry before BuildResult computes that of
// the new group.
void UndoCommanDistort::BeforeMoveIn(CSVGElement* member)
{
    member->ClearDistortRecursive();
}

void UndoCommanDistort::BuildResult()
{
    if (m_pDocument)
        m_pDocument->RebuildDistortGroup(m_pNewElement);
}

// Replaces the base version without calling it: the element itself is updated first, and selecting
// it comes last.
void UndoCommanDistort::FinishRedo()
{
    if (!m_pDocument)
        return;
    m_pDocument->UpdateElementAfterUndo(m_pNewElement, true);
    m_pDocument->UpdateBoundsUpward(m_pNewElement);
    m_pDocument->UpdateBoundsUpward(m_pParent);
    m_pDocument->RefreshTreeAfterEdit(m_pNewElement);
    m_pDocument->AddToSelection(m_pNewElement, Qt::green, true);
}

// The distortion from the removed group is cleared first; the rebuild then starts from the member
// alone.
void UndoCommanDistort::AfterPutBack(CSVGElement* member)
{
    member->ClearDistortRecursive();
    if (m_pDocument)
        m_pDocument->RebuildDistortGroup(member);
}

// The outer group was looked up before the new element left the tree, but is recomputed only now,
// with the members in place again.
void UndoCommanDistort::FinishUndo(CSVGElement* outerDistort)
{
    if (m_pDocument)
        m_pDocument->RecomputeDistort(outerDistort, true);
}
