/*
 * Switches one attribute between its old and its new value. The constructor records the old state,
 * so it must run before the change is made. Undo and redo both go through Apply(), which writes
 * the attribute first, then sets the shape and text members that depend on it, and last has the
 * document bring boxes and display up to date.
 */
#include "undocommandattr.h"

// Changing one attribute of one element.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"

// m_strName is this class's own field for the attribute name; it hides the base field of the same
// name, which GetElementName() reads.
UndoCommandAttr::UndoCommandAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& name,
                                 const std::wstring& newValue, bool notify)
    : SVGElementUndoCommand(document, 4), m_pElement(element), m_strName(name), m_strNewValue(newValue),
      m_bNotify(notify)
{
    if (element) {
        m_strOldValue = element->GetAttribute(name);
        const CSVGAttributeMap attributes = element->GetAttributes();
        // Presence is kept apart from the value: an empty old value alone would not tell undo
        // whether to write it back or to remove the attribute.
        m_bOldPresent = attributes.count(g_svgUtil.GetAttributeId(name)) != 0;
    }
}

UndoCommandAttr::~UndoCommandAttr() = default;

void UndoCommandAttr::undo()
{
    Apply(m_strOldValue, m_bOldPresent, false);
}

void UndoCommandAttr::redo()
{
    Apply(m_strNewValue, true, true);
}

void UndoCommandAttr::Apply(const std::wstring& value, bool present, bool isRedo)
{
    if (!m_pElement)
        return;
    RestoreAttribute(m_pElement, m_strName, value, present, m_bNotify);
    if (m_pElement->IsShape() && m_strName == L"transform" && !value.empty()) {
        if (auto* shape = dynamic_cast<CSVGElementShape*>(m_pElement)) {
            CSVGMatrix matrix;
            matrix.Parse(value);
            shape->SetTotalTransform(g_svgUtil.MatrixToQTransform(matrix));
        }
    }
    if (m_pElement->GetType() == SVG_ELEM_TEXT && m_strName == L"text-curvature") {
        if (auto* text = dynamic_cast<CSVGElementText*>(m_pElement))
            text->SetCurvature(g_svgUtil.StrToNumber(value));
        if (isRedo && m_pDocument)
            m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    }
    // Without a document the attribute, transform and curvature are still written; only the
    // document's updates below are skipped.
    if (!m_pDocument)
        return;
    // A distort group's bend follows its parameters both ways.
    if (m_pElement->GetType() == SVG_ELEM_DISTORT && (m_strName == L"distortType" || m_strName == L"distortValue")) {
        m_pDocument->RebuildDistortGroup(m_pElement);
        m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    }
    if (g_svgUtil.IsTextAttribute(m_strName))
        m_pDocument->UpdateElementAfterUndo(m_pElement, false);
    // Both ways: an undone size change must not leave the box of the new size.
    m_pDocument->UpdateBoundsUpward(m_pElement);
    m_pDocument->RefreshTreeAfterEdit(m_pElement);
    m_pDocument->InvalidateElementLayer();
}
