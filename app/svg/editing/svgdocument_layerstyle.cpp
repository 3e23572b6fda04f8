/*
 * Walks the merges around an element and copies paint attributes between each merge and its parts.
 * Every write becomes an undo command that is added to the caller's composite and run at once, so
 * a later read in the same walk sees the new values. Merge type 6 is handled as an attach merge
 * and types 2 to 5 as outline merges; other types are passed over.
 */
#include "svgdocument.h"

// Paint of the merges around an element that moved in the layer tree: an
// attach merge takes the paint of its first cut part and hands it on to its
// parts; an outline merge shares the paint of its first visible part.

#include "svgeditutil.h"
#include "svgutil.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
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

// The paint attributes (with "ctype" when asked) that source has, in the
// order of its attribute map.
std::vector<std::pair<std::wstring, std::wstring>> paintOf(const CSVGElement* source, bool withCutType)
{
    // Returned as a copy, so callers can write attributes while looping over it. An attribute the
    // source lacks is not listed, and so is not cleared on the target.
    std::vector<std::pair<std::wstring, std::wstring>> out;
    for (const auto& [id, value] : source->GetAttributes()) {
        const std::wstring name = g_svgUtil.GetAttributeName(id);
        if (isPaintAttribute(name) || (withCutType && name == L"ctype"))
            out.emplace_back(name, value);
    }
    return out;
}

} // namespace

void CSVGDocument::ApplyParentLayerStyle(CSVGElement* element, UndoCommandComposite* composite)
{
    if (!element)
        return;
    // Lives until the method returns, so it spans the writes to all the merges.
    const EditBatch batch(this);
    // Recorded and run at once; without a composite nothing changes.
    const auto copy = [this, composite](CSVGElement* target, const std::wstring& name, const std::wstring& value) {
        if (!composite)
            return;
        auto* command = new UndoCommandAttr(this, target, name, value, true);
        composite->addCommand(command);
        command->redo();
    };

    for (CSVGElement* merge : element->GetMergeAncestors()) {
        const int mergeType = merge->GetMergeType();
        if (mergeType == 6) {
            const QList<CSVGElement*> leaves = merge->GetShapeLeaves();
            if (leaves.isEmpty())
                continue;
            // The first leaf is the fallback when no cut part exists. Then the merge keeps its own
            // paint, but the parts below still get the fill of that leaf.
            CSVGElement* source = leaves.first();
            for (CSVGElement* leaf : leaves) {
                if (leaf && isCutPart(leaf)) {
                    source = leaf;
                    break;
                }
            }
            if (!source)
                continue;
            const auto paint = paintOf(source, false);
            if (isCutPart(source)) {
                for (const auto& [name, value] : paint)
                    copy(merge, name, value);
            }
            const QList<CSVGElement*> parts = merge->GetTextLeaves();
            if (parts.size() > 1) {
                for (CSVGElement* part : parts) {
                    // Groups and "_ct_pc" parts take nothing.
                    if (!part || part->GetType() == SVG_ELEM_G || part->GetAttribute(L"ctype") == L"_ct_pc")
                        continue;
                    const bool cutPart = isCutPart(part);
                    for (const auto& [name, value] : paint) {
                        // With a paint of stroke and fill, a "_ct_bw" part takes both and a part
                        // of another cut type just the fill.
                        if (cutPart || name == L"fill")
                            copy(part, name, value);
                    }
                }
            }
            // Follows the copies, which may have changed the stroke width.
            UpdateBoundsUpward(merge);
        } else if (mergeType >= 2 && mergeType <= 5) {
            bool first = true;
            for (CSVGElement* leaf : merge->GetShapeLeavesAllMerges()) {
                if (!leaf || !leaf->IsShape() || svgedit::isHidden(leaf))
                    continue;
                // The first visible shape gives its paint to the merge, and the later ones read it
                // back from there. An attribute that only the merge had is therefore handed on to
                // the later shapes too, though not to the first.
                if (first) {
                    for (const auto& [name, value] : paintOf(leaf, true))
                        copy(merge, name, value);
                    first = false;
                } else {
                    for (const auto& [name, value] : paintOf(merge, true))
                        copy(leaf, name, value);
                }
            }
        }
    }
}
