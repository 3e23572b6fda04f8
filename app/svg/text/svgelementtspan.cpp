/*
 * Sorts attribute writes into two paths and keeps the element's text in a child. Position
 * attributes are stored directly, past the styling code, after the path has been invalidated if
 * notify asks for it; other names go through the styleable base. The text is not held here:
 * SetText builds a fresh child for it, GetText reads it back and the bounding box is united from
 * the children.
 */
#include "svgelementtspan.h"

#include "svgdocument.h"
#include "svgelementtextcontent.h"
#include <cwchar>

namespace {

// name == literal, the lengths compared first (attribute names are read
// for every write a text forwards).
template <size_t N>
bool isName(const std::wstring& name, const wchar_t (&literal)[N])
{
    // N counts the literal's terminating zero, so L"dx" has N = 3 and two characters are compared.
    // The equal sizes also keep wmemcmp inside the name.
    return name.size() == N - 1 && std::wmemcmp(name.data(), literal, N - 1) == 0;
}

} // namespace

CSVGElementTspan::CSVGElementTspan(CSVGDocument* document)
    : CSVGElementShape(document, L"tspan", SVG_ELEM_TSPAN)
{
}

CSVGElementTspan::~CSVGElementTspan() = default;

void CSVGElementTspan::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetPositionAttribute(name, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

void CSVGElementTspan::SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify)
{
    // The name picks the path and the id is the key stored under, so both must mean the same
    // attribute.
    if (SetPositionAttribute(name, notify))
        StoreAttribute(id, value, notify);
    else
        SetStyledAttributeById(id, value, notify);
}

void CSVGElementTspan::SetAttributeOfId(const std::wstring& name, int id, const CSVGSharedText& value, bool notify)
{
    if (SetPositionAttribute(name, notify))
        StoreAttribute(id, value, notify);
    else
        SetStyledAttributeById(id, value, notify);
}

bool CSVGElementTspan::SetPositionAttribute(const std::wstring& name, bool notify)
{
    if (!isName(name, L"x") && !isName(name, L"y") && !isName(name, L"dx") && !isName(name, L"dy"))
        return false;
    if (notify)
        InvalidatePath();
    return true;
}

void CSVGElementTspan::SetText(const std::wstring& text, bool notify)
{
    // The children go with their whole subtrees, ids or not.
    DeleteTrees(TakeChildren(), true);
    // Without a document there is no factory to ask, so the child is constructed directly.
    CSVGElement* child = GetDocument() ? GetDocument()->CreateElement(L"textcontent")
                                       : new CSVGElementTextContent(nullptr);
    // The child is attached before it gets its text, so SetText already runs on it as part of this
    // element.
    AppendChild(child, false, notify);
    child->SetText(text, notify);
}

std::wstring CSVGElementTspan::GetText() const
{
    if (GetChildCount() == 1 && GetChild(0) && GetChild(0)->GetType() == SVG_ELEM_TEXTCONTENT)
        return GetChild(0)->GetText();
    return std::wstring();
}

void CSVGElementTspan::UpdateBBox()
{
    m_bbox = CSVGElementTextContent::UnitedChildBoxes(this, false);
}
