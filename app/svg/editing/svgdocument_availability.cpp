// Which layer operations the selection allows: slicing, the boolean
// operations, attach, flatten and distortion. Nothing here changes the
// document.
#include "svgdocument.h"

#include "svgeditutil.h"
#include "svgelementdistort.h"
#include "svgelementshape.h"
#include "svgutil.h"

using svgedit::asShape;
using svgedit::isShown;

namespace {

bool isMerge(const CSVGElement* element, int mergeType)
{
    return element->GetType() == SVG_ELEM_MERGE && element->GetMergeType() == mergeType;
}

// A result of 0 means either an element that is no shape or a shape whose kind is 0, so a test for
// a nonzero kind lets non-shapes through.
int outlineKind(CSVGElement* element)
{
    CSVGElementShape* shape = asShape(element);
    return shape ? shape->GetLineKind() : 0;
}

// Hidden leaves are left out of the count but stay in the list, so the callers' loops still test
// them and a hidden leaf can refuse an operation.
int countShown(const QList<CSVGElement*>& leaves)
{
    int shown = 0;
    for (CSVGElement* leaf : leaves) {
        if (isShown(leaf))
            ++shown;
    }
    return shown;
}

} // namespace

// Null entries in the selection are skipped, and the leaves of the rest are joined in selection
// order. Slicing, the boolean operations and attach pass false; flatten and distortion pass true
// and so judge the leaves that GetShapeLeavesOpenMerges returns.
QList<CSVGElement*> CSVGDocument::SelectionLeaves(bool openMerges) const
{
    QList<CSVGElement*> leaves;
    for (CSVGElement* selected : m_listSelected) {
        if (selected)
            leaves += openMerges ? selected->GetShapeLeavesOpenMerges() : selected->GetShapeLeaves();
    }
    return leaves;
}

bool CSVGDocument::CanSlice() const
{
    if (m_listSelected.isEmpty())
        return false;
    // A distortion inside the selection refuses the slice only when several elements are selected;
    // a single element goes straight on to the leaf tests.
    if (m_listSelected.size() > 1) {
        for (CSVGElement* selected : m_listSelected) {
            if (selected && selected->ContainsDistort())
                return false;
        }
    }
    const QList<CSVGElement*> leaves = SelectionLeaves(false);
    for (CSVGElement* leaf : leaves) {
        if (isMerge(leaf, 7) || outlineKind(leaf) != 0 || leaf->GetType() == SVG_ELEM_POLYLINE)
            return false;
    }
    // Exactly two shown leaves are needed, however many elements are selected: one group with two
    // shown shapes passes, as do three leaves of which one is hidden, while three shown leaves
    // fail.
    return countShown(leaves) == 2;
}

// The hash is partial: the early returns may set only "merge", so a reader must allow for the
// other keys being absent. With two elements selected but only one shown leaf, for example,
// "merge" = false is the whole answer.
QVariantHash CSVGDocument::GetMergeToolState() const
{
    QVariantHash state;
    if (m_listSelected.isEmpty()) {
        state[QStringLiteral("merge")] = false;
        return state;
    }
    if (m_listSelected.size() == 1) {
        CSVGElement* element = m_listSelected.first();
        if (!element) {
            state[QStringLiteral("merge")] = false;
            return state;
        }
        const int mergeType = element->GetMergeType();
        // A single merge of type 2 to 5 can be undone, and its type is reported so that the
        // matching undo can be chosen. The five operations are closed for it, while merging stays
        // open.
        if (element->GetType() == SVG_ELEM_MERGE && mergeType >= 2 && mergeType <= 5) {
            for (const char* key : {"weld", "unified", "sub", "intersect", "difference"})
                state[QLatin1String(key)] = false;
            state[QStringLiteral("merge_undo")] = true;
            state[QStringLiteral("merge_undo_type")] = mergeType;
            state[QStringLiteral("merge_merge")] = true;
            state[QStringLiteral("merge")] = true;
            return state;
        }
        if (element->GetType() == SVG_ELEM_DISTORT) {
            state[QStringLiteral("merge")] = false;
            return state;
        }
        // These values stand when the first leaf already refuses, because the block after the loop
        // that would write them again is then skipped.
        state[QStringLiteral("merge_undo")] = false;
        state[QStringLiteral("merge_undo_type")] = -1;
        state[QStringLiteral("merge_merge")] = false;
    }
    const QList<CSVGElement*> leaves = SelectionLeaves(false);
    if (countShown(leaves) < 2) {
        state[QStringLiteral("merge")] = false;
        return state;
    }
    // The operations open once a leaf before the first that refuses them
    // passed; merge itself only when none refuses.
    bool passed = false;
    bool refused = false;
    // Leaf order matters. A plain shape followed by an image gives passed and refused, so the five
    // operations open and "merge" is false; with the image first, the loop ends before passed is
    // set and the five keys are not written.
    for (CSVGElement* leaf : leaves) {
        const short type = leaf->GetType();
        if (isMerge(leaf, 6) || isMerge(leaf, 7) || outlineKind(leaf) != 0 || type == SVG_ELEM_POLYLINE ||
            type == SVG_ELEM_IMAGE) {
            refused = true;
            break;
        }
        passed = true;
    }
    if (passed) {
        for (const char* key : {"weld", "unified", "sub", "intersect", "difference"})
            state[QLatin1String(key)] = true;
        state[QStringLiteral("merge_undo")] = false;
        state[QStringLiteral("merge_undo_type")] = -1;
        state[QStringLiteral("merge_merge")] = false;
    }
    if (passed || refused)
        state[QStringLiteral("merge")] = !refused;
    return state;
}

// At most one of the two answers is true: a single merge of type 6 can only be unattached, while a
// single group or a selection of several elements can only be attached, given at least two shown
// leaves.
QVariantHash CSVGDocument::GetAttachToolState() const
{
    bool attach = false;
    bool unattach = false;
    if (m_listSelected.size() == 1) {
        CSVGElement* element = m_listSelected.first();
        if (element && isMerge(element, 6)) {
            unattach = true;
        } else if (element && element->GetType() == SVG_ELEM_G) {
            attach = countShown(element->GetShapeLeaves()) >= 2;
        }
    } else if (m_listSelected.size() > 1) {
        attach = countShown(SelectionLeaves(false)) > 1;
    }
    QVariantHash state;
    state[QStringLiteral("attach")] = attach;
    state[QStringLiteral("unattach")] = unattach;
    return state;
}

// Both keys are set to false up front, so each early return gives a complete answer. A single
// merge of type 7 offers only "unflat", whatever its leaves are.
QVariantHash CSVGDocument::GetFlattenToolState() const
{
    QVariantHash state;
    state[QStringLiteral("flat")] = false;
    state[QStringLiteral("unflat")] = false;
    if (m_listSelected.isEmpty())
        return state;
    if (m_listSelected.size() == 1) {
        CSVGElement* element = m_listSelected.first();
        if (!element || element->GetType() == SVG_ELEM_DISTORT)
            return state;
        if (isMerge(element, 7)) {
            state[QStringLiteral("unflat")] = true;
            return state;
        }
    }
    const QList<CSVGElement*> leaves = SelectionLeaves(true);
    if (countShown(leaves) < 2)
        return state;
    // The list and the attribute id below are static, so they are made once, on the first call
    // that gets this far, and reused for later selections.
    static const std::wstring refused[] = {L"_ct_yw", L"_ct_dk", L"_ct_ck", L"_ct_ax", L"_ct_kh", L"_ct_vav"};
    static const int ctypeId = g_svgUtil.GetAttributeId(L"ctype");
    bool fails = false;
    for (CSVGElement* leaf : leaves) {
        const int kind = outlineKind(leaf);
        // The reference ctype may be bound to spare, so spare is declared first and lives as long
        // as ctype is read.
        std::wstring spare;
        const std::wstring& ctype = svgedit::attributeRef(leaf, ctypeId, L"ctype", spare);
        // The flag is assigned afresh for each leaf, so the break below is what keeps a refusal
        // from being overwritten by the next leaf. Only kinds 1 and 2 refuse here, whereas slicing
        // refuses every nonzero kind.
        fails = kind == 1 || kind == 2 || leaf->GetType() == SVG_ELEM_POLYLINE;
        for (const std::wstring& code : refused)
            fails = fails || ctype == code;
        if (fails)
            break;
    }
    if (!leaves.isEmpty())
        state[QStringLiteral("flat")] = !fails;
    return state;
}

QVariantHash CSVGDocument::GetDistortToolState() const
{
    QVariantHash state;
    state[QStringLiteral("bDistort")] = false;
    state[QStringLiteral("bUnDistort")] = false;
    if (m_listSelected.isEmpty())
        return state;
    CSVGElement* single = m_listSelected.size() == 1 ? m_listSelected.first() : nullptr;
    // A null single has two causes, several selected elements or one null entry, so the size is
    // tested again to stop only for the second. An element being edited also gets the two false
    // answers.
    if (m_listSelected.size() == 1 && (!single || single->IsEditing()))
        return state;
    const QList<CSVGElement*> leaves = SelectionLeaves(true);
    if (countShown(leaves) == 0)
        return state;
    if (single && single->GetType() == SVG_ELEM_DISTORT) {
        auto* distort = dynamic_cast<CSVGElementDistort*>(single);
        state[QStringLiteral("bDistort")] = true;
        state[QStringLiteral("bUnDistort")] = true;
        state[QStringLiteral("group")] = false;
        state[QStringLiteral("ungroup")] = false;
        // If the cast fails, 0 is reported for type and value while both buttons stay on.
        state[QStringLiteral("distortType")] = distort ? distort->GetDistortType() : 0;
        state[QStringLiteral("distortValue")] = distort ? distort->GetDistortValue() : 0;
        return state;
    }
    if (single && single->GetType() == SVG_ELEM_IMAGE)
        return state;
    bool ok = true;
    // One image among the leaves, shown or hidden, turns both answers off for the whole selection.
    for (CSVGElement* leaf : leaves) {
        if (leaf->GetType() == SVG_ELEM_IMAGE) {
            ok = false;
            break;
        }
    }
    state[QStringLiteral("bDistort")] = ok;
    state[QStringLiteral("bUnDistort")] = ok;
    if (ok) {
        // No single distort group is selected, so -1 stands for "no type"; layerDistort reads the
        // same -1 as a request to undo.
        state[QStringLiteral("distortType")] = -1;
        state[QStringLiteral("distortValue")] = -1;
    }
    return state;
}
