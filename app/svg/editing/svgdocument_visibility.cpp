/*
 * Sets the visibility of the listed elements as one undo step and then reports the outcome. Each
 * change goes into a shared composite and onto the element at once, the outlines of the groups
 * above are rebuilt, and only then are the records read and sent to the panel.
 */
#include "svgdocument.h"

// Showing and hiding elements from the layer panel.

#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"
#include "logcategories.h"
#include <QDebug>

void CSVGDocument::layerVisible(QList<std::wstring> ids, std::wstring value)
{
    qCDebug(lcSvg) << "layer:" << "set layer visibility";
    ExitTextEdit();
    ClearSelection();

    auto* composite = new UndoCommandComposite(this);
    QVector<CSVGElement*> changed;
    for (const std::wstring& id : ids) {
        CSVGElement* element = m_pSvgRoot->FindById(id);
        if (!element || element == m_pSvgRoot)
            continue;
        // The command is built while the element still has its old value; setting the attribute
        // first would hide that value from it.
        composite->addCommand(new UndoCommandAttr(this, element, L"visibility", value, true));
        element->SetAttribute(L"visibility", value, true);
        if (element->GetType() == SVG_ELEM_MERGE && element->GetMergeType() == MERGE_FLAT)
            SetAttributeRecursive(composite, element, L"visibility", value);
        UpdateElementBound(element, true, false);
        changed.append(element);
        // Groups and merges around it outline only what is visible.
        for (CSVGElement* up = element->GetParent(); up && up != m_pSvgRoot; up = up->GetParent()) {
            changed.append(up);
            if (auto* shape = up->IsShape() ? dynamic_cast<CSVGElementShape*>(up) : nullptr)
                shape->BuildPath();
        }
    }
    if (m_pUndoManager)
        m_pUndoManager->push(composite);
    else
        delete composite;

    // Read after the whole loop, so a group's record reflects all its changed members.
    QVector<ELEMENT_DATA> records;
    records.reserve(changed.size());
    for (CSVGElement* element : changed)
        records.append(element->GetElementInfo());

    QVector<CSVGElement*> topLevel;
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        if (child)
            topLevel.append(child);
    }
    ClampSelectionToCanvas(topLevel);
    UpdateElementBound(m_pSelectGroup, true, false);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    RefreshElementTree(m_pSvgRoot);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    emit sig_updateElement(records);
    UpdateToolBarState(false);
}
