/*
 * Sends boolean requests out by signal and dissolves existing merges directly on the document. The
 * request methods differ in the merge type they give RequestLayerMerge, which emits the selection
 * with an empty composite and changes no selection itself. The undo methods differ in the type
 * they give TakeApartMerges, which gathers commands for the matching selected merges into one
 * composite. PushLayerStep then takes that composite over and brings numbering, layer and
 * selection up to date before the new state is signalled.
 */
#include "svgdocument.h"

// Boolean layer operations: the requests that hand the selection to the
// parse worker, and the take-aparts that dissolve merges in one undo step.

#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svgparse.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "undocommanungroup.h"
#include "logcategories.h"
#include <QDebug>

// --- requests ------------------------------------------------------------------------

void CSVGDocument::RequestLayerMerge(MERGE_TYPE mergeType)
{
    // The vector is a copy of the pointers, so a later change of the selection doesn't alter the
    // request; the elements themselves are shared with the receiver.
    const QVector<CSVGElement*> selection = m_listSelected.toVector();
    // Outlines are built here, so the worker only reads what it is sent.
    for (CSVGElement* source : CSVGParse::MergeOutlineSources(selection)) {
        if (auto* shape = dynamic_cast<CSVGElementShape*>(source))
            shape->GetPainterPath();
    }
    // The composite leaves here empty and unpushed. This method keeps no pointer to it, so from
    // here on it belongs to whoever handles the signal.
    emit sig_layerMerge(selection, new UndoCommandComposite(this), mergeType);
}

void CSVGDocument::layerWeld()
{
    qCDebug(lcSvg) << "combine: weld";
    RequestLayerMerge(MERGE_WELD);
}

void CSVGDocument::layerUnified()
{
    qCDebug(lcSvg) << "combine: unify";
    RequestLayerMerge(MERGE_UNIFIED);
}

void CSVGDocument::layerSub()
{
    qCDebug(lcSvg) << "combine: subtract";
    RequestLayerMerge(MERGE_SUB);
}

void CSVGDocument::layerIntersect()
{
    qCDebug(lcSvg) << "combine: intersect";
    RequestLayerMerge(MERGE_INTERSECT);
}

void CSVGDocument::layerDifference()
{
    qCDebug(lcSvg) << "combine: difference";
    RequestLayerMerge(MERGE_DIFFERENCE);
}

void CSVGDocument::layerAttach()
{
    qCDebug(lcSvg) << "element:" << "attach";
    RequestLayerMerge(MERGE_ATTACH);
}

void CSVGDocument::layerFlat()
{
    qCDebug(lcSvg) << "element:" << "flatten";
    RequestLayerMerge(MERGE_FLAT);
}

void CSVGDocument::layerMerge()
{
    qCDebug(lcSvg) << "element:" << "merge";
    RequestLayerMerge(MERGE_MERGE);
}

// --- take-aparts ---------------------------------------------------------------------

void CSVGDocument::TakeApartMerges(MERGE_TYPE mergeType)
{
    auto* composite = new UndoCommandComposite(this);
    // The copy is needed because the selection is cleared next, before the loop reads it.
    const QList<CSVGElement*> selected = m_listSelected;
    ClearSelection();
    // The merges are handled from the last selected to the first. Elements that are no merge of
    // the asked type are passed over and get no command.
    for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
        CSVGElement* element = *it;
        if (!element || element->GetType() != SVG_ELEM_MERGE || element->GetMergeType() != mergeType)
            continue;
        // Attach and flatten merges are dissolved by the ungroup command, the other types by the
        // unmerge command.
        if (mergeType == MERGE_ATTACH || mergeType == MERGE_FLAT)
            composite->addCommand(new UndoCommanUnGroup(this, element));
        else
            composite->addCommand(new UndoCommanUnMerge(this, element));
        if (mergeType != MERGE_FLAT)
            continue;
        // The parts get back the cut type they had before the flatten.
        const std::vector<CSVGElement*> children = element->GetChildren();
        // The attribute commands are added after the ungroup command of the same merge, so both
        // belong to one step.
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if (!*child || !(*child)->IsShape())
                continue;
            for (CSVGElement* leaf : (*child)->GetShapeLeaves()) {
                // A nested flatten merge stays whole, so its own cut type is left alone.
                if (!leaf || (leaf->GetType() == SVG_ELEM_MERGE && leaf->GetMergeType() == MERGE_FLAT))
                    continue;
                const std::wstring before = leaf->GetAttribute(L"pre-ctype");
                // A leaf with pre-ctype "_ct_yw" gets that value back as its ctype; a leaf without
                // one gets "_ct_pc".
                composite->addCommand(
                    new UndoCommandAttr(this, leaf, L"ctype", before.empty() ? L"_ct_pc" : before, true));
            }
        }
    }
    PushLayerStep(composite);
    // Without a root element the signal still goes out, with an empty id.
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot ? m_pSvgRoot->GetId() : std::wstring(),
                            GetSelectElementData());
}

void CSVGDocument::layerUndoUnified()
{
    qCDebug(lcSvg) << "combine: undo unify";
    TakeApartMerges(MERGE_UNIFIED);
}

void CSVGDocument::layerUndoSub()
{
    qCDebug(lcSvg) << "combine: undo subtract";
    TakeApartMerges(MERGE_SUB);
}

void CSVGDocument::layerUndoIntersect()
{
    qCDebug(lcSvg) << "combine: undo intersect";
    TakeApartMerges(MERGE_INTERSECT);
}

void CSVGDocument::layerUndoDifference()
{
    qCDebug(lcSvg) << "combine: undo difference";
    TakeApartMerges(MERGE_DIFFERENCE);
}

void CSVGDocument::layerUnAttach()
{
    qCDebug(lcSvg) << "element:" << "undo attach";
    TakeApartMerges(MERGE_ATTACH);
}

void CSVGDocument::layerUnFlat()
{
    qCDebug(lcSvg) << "element:" << "undo flatten";
    TakeApartMerges(MERGE_FLAT);
}

// Takes ownership of composite: it is pushed, or deleted when there is no undo manager, so the
// caller must not touch it afterwards. The renumbering and refresh run in both cases.
void CSVGDocument::PushLayerStep(UndoCommandComposite* composite)
{
    if (m_pUndoManager)
        m_pUndoManager->push(composite);
    else
        delete composite;
    RenumberElements();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
}
