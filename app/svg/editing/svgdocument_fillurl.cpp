/*
 * Moves the top-level elements of an SVG text into this document and, when exactly one came over,
 * points the fill of the edited or selected elements at it. The text is parsed into a scratch
 * document first, so one that fails to parse leaves this tree untouched. The added elements and
 * the fill changes share one composite action in the history.
 */
#include "svgdocument.h"

// Pattern and gradient fills from an SVG text, recorded in the XML-tree
// action history.

#include "actionelement.h"
#include "actionhistory.h"
#include "svgutil.h"

void CSVGDocument::ApplyFillUrl(const std::wstring& svgText)
{
    auto* composite = new CActionComposite(this);
    m_actionHistory->Add(composite);
    if (!m_pSvgRoot)
        return;

    CSVGDocument scratch;
    if (!scratch.NewCanvasRoot4(svgText, QString()))
        return;
    CSVGElement* scratchRoot = scratch.GetSvgRoot();
    if (!scratchRoot)
        return;

    std::vector<CSVGElement*> moved;
    // A copy, because RemoveChild alters the child list while the loop runs.
    const std::vector<CSVGElement*> children = scratchRoot->GetChildren();
    for (CSVGElement* child : children) {
        if (!child)
            continue;
        scratchRoot->RemoveChild(child, true);
        // The elements change documents: their document pointer, style
        // sheets and ids must name this one before the scratch goes.
        std::vector<CSVGElement*> subtree;
        child->CollectSubtree(subtree, true);
        for (CSVGElement* element : subtree) {
            if (element->GetType() == SVG_ELEM_STYLE && scratch.UnregisterStyleElement(element))
                RegisterStyleElement(element);
            element->SetDocument(this);
            const std::wstring id = element->GetId();
            if (!id.empty() && IsIdRegistered(id))
                element->SetAttribute(L"id", MakeUniqueId(element->GetTagName()), false);
        }
        m_pSvgRoot->MoveChildHere(child, true);
        child->UpdateCTM(nullptr);
        composite->AddAction(new CActionAdd(this, m_pSvgRoot, child));
        moved.push_back(child);
    }

    std::wstring id;
    // With several elements there is no single target to name, so they stay in the tree but no
    // fill is changed.
    if (moved.size() == 1) {
        id = g_svgUtil.MakeTimeId();
        moved.front()->SetAttribute(L"id", id, true);
    }
    RenumberElements();

    if (!id.empty()) {
        const std::wstring url = L"url(#" + id + L")";
        QList<CSVGElement*> targets;
        // The element being edited takes precedence over the selection.
        if (m_pEditElement)
            targets.append(m_pEditElement);
        else
            targets = m_listSelected;
        for (CSVGElement* element : targets) {
            // Made before the attributes are set, with SaveAfterState called after, so that the
            // two actions bracket the change.
            auto* fill = new CActionAttr(this, element, L"fill");
            auto* opacity = new CActionAttr(this, element, L"fill-opacity");
            composite->AddAction(fill);
            composite->AddAction(opacity);
            element->SetAttribute(L"fill", url, true);
            element->SetAttribute(L"fill-opacity", L"1", true);
            fill->SaveAfterState();
            opacity->SaveAfterState();
        }
    }
    InvalidateElementLayer();
    m_bForegroundDirty = true;
}
