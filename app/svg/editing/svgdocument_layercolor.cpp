#include "svgdocument.h"

// Paint of the merges around an element whose colour changed or that moved
// in the layer tree: an attach merge takes its paint from its cut parts and
// hands it on to its parts; an outline merge shares the paint of its first
// visible part.

#include "svgeditutil.h"
#include "svgutil.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool isPaintAttribute(const std::wstring& name)
{
    static const std::vector<std::wstring> names = {L"stroke-dasharray", L"stroke", L"stroke-width",
                                                    L"stroke-opacity",   L"fill",   L"fill-opacity",
                                                    L"color-name",       L"style",  L"opacity",
                                                    L"class"};
    for (const std::wstring& paint : names) {
        if (paint == name)
            return true;
    }
    return false;
}

bool isCutPart(const CSVGElement* element)
{
    const std::wstring ctype = element->GetAttribute(L"ctype");
    return ctype == L"_ct_jc" || ctype == L"_ct_bw";
}

using Paint = std::vector<std::pair<std::wstring, std::wstring>>;
using CopyFn = std::function<void(CSVGElement*, const std::wstring&, const std::wstring&)>;

// The paint attributes (with "ctype" when asked) that source has, in the
// order of its attribute map.
Paint paintOf(const CSVGElement* source, bool withCutType)
{
    Paint out;
    for (const auto& [id, value] : source->GetAttributes()) {
        const std::wstring name = g_svgUtil.GetAttributeName(id);
        if (isPaintAttribute(name) || (withCutType && name == L"ctype"))
            out.emplace_back(name, value);
    }
    return out;
}

void copyAll(const CopyFn& copy, CSVGElement* target, const Paint& paint)
{
    for (const auto& [name, value] : paint)
        copy(target, name, value);
}

// The parts of an attach merge take the paint: cut parts all of it, parts
// of other cut types only the fill, print-then-cut parts nothing.
void paintAttachParts(const CopyFn& copy, CSVGElement* merge, const Paint& paint)
{
    const QList<CSVGElement*> parts = merge->GetTextLeaves();
    if (parts.size() <= 1)
        return;
    for (CSVGElement* part : parts) {
        if (!part || part->GetType() == SVG_ELEM_G || part->GetAttribute(L"ctype") == L"_ct_pc")
            continue;
        const bool cutPart = isCutPart(part);
        for (const auto& [name, value] : paint) {
            if (cutPart || name == L"fill")
                copy(part, name, value);
        }
    }
}

// Every visible part of an outline merge, and the merge, get the paint and
// cut type of its first visible part.
void shareOutlinePaint(const CopyFn& copy, CSVGElement* merge)
{
    bool first = true;
    for (CSVGElement* leaf : merge->GetShapeLeavesAllMerges()) {
        if (!leaf || !leaf->IsShape() || svgedit::isHidden(leaf))
            continue;
        if (first) {
            copyAll(copy, merge, paintOf(leaf, true));
            first = false;
        } else {
            copyAll(copy, leaf, paintOf(merge, true));
        }
    }
}

bool isOutlineMerge(int mergeType)
{
    return mergeType >= 2 && mergeType <= 5;
}

bool passesPaintDown(const CSVGElement* element)
{
    return element->GetType() == SVG_ELEM_MERGE && isOutlineMerge(element->GetMergeType());
}

// The parts an outline merge writes a paint attribute to: the outline leaves
// of its children, and on through outline merges among them.
std::vector<CSVGElement*> paintReceivers(CSVGElement* merge)
{
    std::vector<CSVGElement*> out;
    std::unordered_set<CSVGElement*> seen{merge};
    std::vector<CSVGElement*> pending{merge};
    while (!pending.empty()) {
        CSVGElement* current = pending.back();
        pending.pop_back();
        for (CSVGElement* child : current->GetChildren()) {
            if (!child)
                continue;
            for (CSVGElement* leaf : child->GetOutlineLeaves()) {
                if (!leaf || !seen.insert(leaf).second)
                    continue;
                out.push_back(leaf);
                if (passesPaintDown(leaf))
                    pending.push_back(leaf);
            }
        }
    }
    return out;
}

// Undoing an outline merge's attribute hands the merge's old value down to
// its parts and would wipe their own paint: each part gets a command
// recorded before the merge's, whose undo (run after the merge's) puts the
// part's own value back. write performs the merge's change.
template <typename Write>
void writeRecorded(CSVGDocument* document, UndoCommandComposite* composite, CSVGElement* target,
                   const std::wstring& name, const std::wstring& value, Write write)
{
    if (composite && passesPaintDown(target)) {
        for (CSVGElement* part : paintReceivers(target))
            composite->addCommand(new UndoCommandAttr(document, part, name, part->GetAttribute(name), true));
    }
    UndoCommandAttr* command = composite ? new UndoCommandAttr(document, target, name, value, true) : nullptr;
    write(command);
    if (command)
        composite->addCommand(command);
}

} // namespace

void CSVGDocument::ApplyLayerColorStyle(CSVGElement* element, UndoCommandComposite* composite)
{
    if (!element)
        return;
    const EditBatch batch(this);
    // Recorded when there is a step to record in; written in any case.
    const CopyFn copy = [this, composite](CSVGElement* target, const std::wstring& name, const std::wstring& value) {
        writeRecorded(this, composite, target, name, value,
                      [&](UndoCommandAttr*) { target->SetAttribute(name, value, true); });
    };

    for (CSVGElement* merge : element->GetMergeAncestors()) {
        const int mergeType = merge->GetMergeType();
        if (mergeType == 6) {
            // The element's paint as it is now: a nearer outline merge may
            // just have changed it.
            const Paint paint = paintOf(element, false);
            // The merge takes the paint when it has a cut part; one copy
            // stands for the one per cut part, as the values are the same.
            bool hasCutPart = false;
            for (CSVGElement* leaf : merge->GetShapeLeaves())
                hasCutPart = hasCutPart || (leaf && isCutPart(leaf));
            if (hasCutPart)
                copyAll(copy, merge, paint);
            paintAttachParts(copy, merge, paint);
            UpdateBoundsUpward(merge);
        } else if (isOutlineMerge(mergeType)) {
            shareOutlinePaint(copy, merge);
        }
    }
}

void CSVGDocument::ApplyParentLayerStyle(CSVGElement* element, UndoCommandComposite* composite)
{
    if (!element)
        return;
    const EditBatch batch(this);
    // Recorded and run at once; without a composite nothing changes.
    const CopyFn copy = [this, composite](CSVGElement* target, const std::wstring& name, const std::wstring& value) {
        if (!composite)
            return;
        writeRecorded(this, composite, target, name, value, [](UndoCommandAttr* command) { command->redo(); });
    };

    for (CSVGElement* merge : element->GetMergeAncestors()) {
        const int mergeType = merge->GetMergeType();
        if (mergeType == 6) {
            const QList<CSVGElement*> leaves = merge->GetShapeLeaves();
            if (leaves.isEmpty())
                continue;
            CSVGElement* source = leaves.first();
            for (CSVGElement* leaf : leaves) {
                if (leaf && isCutPart(leaf)) {
                    source = leaf;
                    break;
                }
            }
            if (!source)
                continue;
            const Paint paint = paintOf(source, false);
            if (isCutPart(source))
                copyAll(copy, merge, paint);
            paintAttachParts(copy, merge, paint);
            UpdateBoundsUpward(merge);
        } else if (isOutlineMerge(mergeType)) {
            shareOutlinePaint(copy, merge);
        }
    }
}
