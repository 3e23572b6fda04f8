#include "svgdocument.h"

// The document object: construction, destruction and the selection and
// view values its elements ask for.

#include "svgelementshape.h"

CSVGDocument::CSVGDocument(QObject* parent)
    : QObject(parent), CSVGElement(this, L"document", SVG_ELEM_DOCUMENT_NODE)
{
    m_mapIdElements[L"idnoused"] = nullptr;
    m_pSvgRoot = CreateElement(L"svg");
    AppendChild(m_pSvgRoot, true, false);
    m_pSelectGroup = CreateElement(L"g");
    m_pSelectGroup->SetAttribute(L"id", L"select_e", true);
    m_pSelectGroup->SetAttribute(L"visibility", L"hidden", true);
}

CSVGDocument::~CSVGDocument()
{
    // The document element has no id, so it would leave its tree alive: the
    // document deletes the whole tree itself while its registries still exist.
    DeleteTrees(TakeChildren(), true);
    m_pSvgRoot = nullptr;
    if (m_pSelectGroup) {
        // Its members, if any, belong to the tree.
        CSVGElement* group = m_pSelectGroup;
        m_pSelectGroup = nullptr;
        group->TakeChildren();
        DeleteTrees({group}, false);
    }
    m_listSelected.clear();
    // The element part is destroyed after the document's members.
    SetDocument(nullptr);
}

void CSVGDocument::RemoveFromSelection(CSVGElement* element)
{
    // Elements the parse worker builds or deletes are never selected, so its
    // thread returns here without touching the document.
    if (!element || !m_listSelected.contains(element))
        return;
    m_listSelected.removeAll(element);
    if (element->IsShape()) {
        if (CSVGElementShape* shape = dynamic_cast<CSVGElementShape*>(element))
            shape->SetSelected(false);
    }
    m_bForegroundDirty = true;
}

void CSVGDocument::DetachElementImages(CSVGElement*)
{
}
