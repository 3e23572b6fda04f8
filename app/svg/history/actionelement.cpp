/*
 * Undoes and redoes the insertion or removal of one element and the change of one attribute or
 * text. The add and delete actions trade ownership with the tree: taking the element out is
 * followed by Hold, and Release runs only once the recorded parent has it again. The attribute and
 * text actions own nothing; they keep two strings, read at construction and again in
 * SaveAfterState, and pass one of them to Apply. Elements and parents are plain pointers, so they
 * must outlive the steps that use them.
 */
#include "actionelement.h"

// Adding, deleting, attribute and text actions of the history.

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

} // namespace

CActionAdd::CActionAdd(CSVGDocument* document, CSVGElement* parent, CSVGElement* element)
    : CActionBase(document, KindAdd), m_pElement(element), m_pParent(parent)
{
}

std::wstring CActionAdd::Undo()
{
    LogStep("CActionAdd", "Undo");
    // A held element is already out, so a second undo in a row changes nothing.
    if (!m_pElement || GetHeldElement())
        return {};
    if (m_pDocument)
        m_pDocument->TakeOutOfCanvas(m_pElement);
    else
        m_pElement->Detach(true);
    Hold(m_pElement);
    return {};
}

std::wstring CActionAdd::Redo()
{
    LogStep("CActionAdd", "Redo");
    if (!m_pElement || !m_pParent)
        return {};
    m_pElement->Detach(true);
    // Redo appends, so the element comes back as the last child of its parent.
    m_pParent->AppendChild(m_pElement, true, true);
    // An element held until now stays held if the parent did not take it, so the destructor still
    // frees it.
    if (m_pElement->GetParent() != m_pParent)
        return {};
    Release();
    if (m_pDocument) {
        m_pDocument->AddToSelection(m_pElement, Qt::green, true);
        m_pDocument->InvalidateElementLayer();
    }
    return {};
}

CActionDel::CActionDel(CSVGDocument* document, CSVGElement* element) : CActionBase(document, KindDel), m_pElement(element)
{
    if (!element)
        return;
    // Undo finds the place by these neighbours, so the action has to be built while the element is
    // still in its parent.
    m_pParent = element->GetParent();
    m_pPrevious = element->GetPreviousSibling();
    m_pNext = element->GetNextSibling();
    // An element already out of the tree is the action's from the start.
    if (!m_pParent)
        Hold(element);
}

QList<CSVGElement*> CActionDel::GetChangedPaths()
{
    QList<CSVGElement*> paths;
    if (GetHeldElement())
        paths.append(GetHeldElement());
    return paths;
}

std::wstring CActionDel::Undo()
{
    LogStep("CActionDel", "Undo");
    if (!m_pElement || !m_pParent || m_pElement->GetParent())
        return {};
    // From A, X, B with X deleted, X goes back after A or, if A has left the parent, before B.
    // With neither usable, X goes to the front if it had a next sibling but no previous one, and
    // to the end otherwise.
    if (m_pPrevious && m_pPrevious != m_pElement && m_pParent->HasChild(m_pPrevious))
        m_pParent->InsertChildAfter(m_pElement, m_pPrevious, true, true);
    else if (m_pNext && m_pNext != m_pElement && m_pParent->HasChild(m_pNext))
        m_pParent->InsertChildBefore(m_pElement, m_pNext, true, true);
    else if (!m_pPrevious && m_pNext)
        m_pParent->PrependChild(m_pElement, true, true);
    else
        m_pParent->AppendChild(m_pElement, true, true);
    if (m_pElement->GetParent() != m_pParent)
        return {};
    Release();
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(m_pElement);
        m_pDocument->RenumberElements();
        m_pDocument->AddToSelection(m_pElement, Qt::green, true);
        m_pDocument->InvalidateElementLayer();
    }
    return {};
}

std::wstring CActionDel::Redo()
{
    LogStep("CActionDel", "Redo");
    if (!m_pElement || !m_pElement->GetParent())
        return {};
    if (m_pDocument) {
        m_pDocument->RemoveFromSelection(m_pElement);
        m_pDocument->DetachElementImages(m_pElement);
    }
    // Kept because the bounds are updated from the parent once the element has left it.
    CSVGElement* parent = m_pElement->GetParent();
    m_pElement->Detach(true);
    Hold(m_pElement);
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(parent);
        m_pDocument->InvalidateElementLayer();
    }
    return {};
}

CActionAttr::CActionAttr(CSVGDocument* document, CSVGElement* element, const std::wstring& name)
    : CActionBase(document, KindAttr), m_pElement(element), m_strName(name)
{
    // Until SaveAfterState runs both values are the same, so a redo writes the starting value
    // back.
    if (element)
        m_strOldValue = m_strNewValue = element->GetAttribute(name);
}

void CActionAttr::SaveAfterState()
{
    if (!m_pElement)
        return;
    m_strNewValue = m_pElement->GetAttribute(m_strName);
    // For a shape, an empty fill attribute is replaced by the fill its style reports, so redo
    // writes that value as an attribute.
    if (m_strName == L"fill" && m_strNewValue.empty()) {
        if (CSVGElementShape* shape = asShape(m_pElement))
            m_strNewValue = shape->GetStyleValueByName(L"fill");
    }
}

std::wstring CActionAttr::Undo()
{
    LogStep("CActionAttr", "Undo");
    Apply(m_strOldValue);
    return {};
}

std::wstring CActionAttr::Redo()
{
    LogStep("CActionAttr", "Redo");
    Apply(m_strNewValue);
    return {};
}

void CActionAttr::Apply(const std::wstring& value)
{
    if (!m_pElement)
        return;
    // Path data goes only to path elements, with the aux flag set before the attribute; on other
    // types it is dropped.
    if (m_strName == L"d") {
        if (m_pElement->GetType() == SVG_ELEM_PATH) {
            m_pElement->SetAuxFlag(true);
            m_pElement->SetAttribute(m_strName, value, true);
        }
    } else if (m_strName == L"angle") {
        if (CSVGElementShape* shape = asShape(m_pElement)) {
            shape->SetAttribute(m_strName, value, true);
            shape->SetRotateAngle(shape->GetAttributeNumber(m_strName));
        }
    } else {
        m_pElement->SetAttribute(m_strName, value, true);
    }
    // Done after a change of any attribute, not just "transform": the total transform is rebuilt
    // from the current attribute before the layout is refreshed.
    if (m_pElement->GetType() == SVG_ELEM_TEXT) {
        if (auto* text = dynamic_cast<CSVGElementText*>(m_pElement)) {
            CSVGMatrix matrix;
            matrix.Parse(text->GetAttribute(L"transform"));
            text->SetTotalTransform(g_svgUtil.MatrixToQTransform(matrix));
            text->UpdateLayoutTransform(false);
        }
    }
    if (m_pDocument)
        m_pDocument->UpdateBoundsUpward(m_pElement);
}

CActionValue::CActionValue(CSVGDocument* document, CSVGElement* element)
    : CActionBase(document, KindValue), m_pElement(element)
{
    if (element)
        m_strOldText = m_strNewText = element->GetText();
}

void CActionValue::SaveAfterState()
{
    if (m_pElement)
        m_strNewText = m_pElement->GetText();
}

std::wstring CActionValue::Undo()
{
    LogStep("CActionValue", "Undo");
    Apply(m_strOldText);
    return {};
}

std::wstring CActionValue::Redo()
{
    LogStep("CActionValue", "Redo");
    Apply(m_strNewText);
    return {};
}

void CActionValue::Apply(const std::wstring& text)
{
    CSVGElementShape* shape = asShape(m_pElement);
    if (!shape)
        return;
    shape->SetText(text, true);
    if (auto* textElement = dynamic_cast<CSVGElementText*>(shape))
        textElement->UpdateLayoutTransform(false);
    if (m_pDocument) {
        m_pDocument->UpdateBoundsUpward(shape);
        m_pDocument->RefreshElement(shape);
        m_pDocument->InvalidateElementLayer();
    }
}
