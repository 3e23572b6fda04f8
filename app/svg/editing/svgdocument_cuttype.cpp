#include "svgdocument.h"

// The automatic cut-type pass: every visible element that is not a basic
// cut, a pen or a guide becomes a basic cut, and flatten merges are taken
// apart into their parts.

#include "svgelementstyleable.h"

namespace {

constexpr int kAttachMerge = 6;
constexpr int kFlattenMerge = 7;

bool isMergeOfType(const CSVGElement* element, int mergeType)
{
    return element->GetType() == SVG_ELEM_MERGE && element->GetMergeType() == mergeType;
}

// A visible element of another kind becomes a basic cut with the basic
// paint; embossing and perforation lose their dash pattern.
void normaliseCutType(CSVGElement* element)
{
    const std::wstring cutType = element->GetAttribute(L"ctype");
    const std::wstring visibility = element->GetAttribute(L"visibility");
    if (visibility == L"hidden" || visibility == L"none" || cutType == L"_ct_yd" || cutType == L"_ct_hb" ||
        cutType == L"_ct_jc")
        return;
    element->SetAttribute(L"ctype", L"_ct_jc", true);
    element->SetAttribute(L"fill-opacity", L"1", true);
    if (cutType == L"_ct_yw" || cutType == L"_ct_ck")
        element->SetAttribute(L"stroke-dasharray", L"", true);
    element->SetAttribute(L"stroke-width", L"1", true);
    element->SetAttribute(L"stroke-opacity", L"1", true);
}

} // namespace

void CSVGDocument::DissolveFlattenMerge(CSVGElement* merge)
{
    CSVGElement* parent = merge->GetParent();
    if (!parent)
        return;
    if (auto* styled = dynamic_cast<CSVGElementStyleable*>(merge))
        styled->FlattenStyleRecursive();
    const std::vector<CSVGElement*> parts = merge->GetChildren();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        CSVGElement* part = *it;
        if (!part)
            continue;
        merge->RemoveChildNoDelete(part);
        parent->InsertChildAfter(part, merge, false, false);
        if (part->IsShape()) {
            ApplyCutTypeStyle(nullptr, merge, part);
            part->SetAttribute(L"ctype", part->GetAttribute(L"pre-ctype"), true);
        }
    }
    RefreshElement(parent);
    DetachElementImages(merge);
    merge->Detach(true);
    CSVGElement::DeleteDetachedTree(merge);
}

void CSVGDocument::SetCutType()
{
    if (!m_pSvgRoot)
        return;
    // Each pass lifts the parts of the flatten merges it meets; parts that
    // are flatten merges themselves go in the next pass. A pass that takes
    // nothing apart ends the loop.
    for (;;) {
        ClearSelection();
        bool dissolved = false;
        for (CSVGElement* leaf : m_pSvgRoot->GetShapeLeavesNoMerges()) {
            if (!leaf || !leaf->IsShape())
                continue;
            if (isMergeOfType(leaf, kAttachMerge)) {
                for (CSVGElement* part : leaf->GetShapeLeaves()) {
                    if (!part || !part->IsShape())
                        continue;
                    if (isMergeOfType(part, kFlattenMerge)) {
                        DissolveFlattenMerge(part);
                        dissolved = true;
                    } else {
                        normaliseCutType(part);
                    }
                }
            } else if (isMergeOfType(leaf, kFlattenMerge)) {
                DissolveFlattenMerge(leaf);
                dissolved = true;
            } else {
                normaliseCutType(leaf);
            }
        }
        if (!dissolved || !HasCutTypeInTree(m_pSvgRoot))
            break;
    }
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshElementTree(m_pSvgRoot);
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), QList<ELEMENT_DATA>());
    emit sig_autoCTypeSuccess();
}
