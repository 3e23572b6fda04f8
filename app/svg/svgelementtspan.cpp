/*
 * Keeps the text of a tspan in textcontent children and derives its box from them. SetText
 * replaces all children with a single textcontent, and GetText answers only for that arrangement.
 * The position attributes are recognised here but stored by the base element as text.
 */
#include "svgelementtspan.h"

#include "svgdocument.h"
#include "svgelementtextcontent.h"
#include <algorithm>

CSVGElementTspan::CSVGElementTspan(CSVGDocument* document)
    : CSVGElementShape(document, L"tspan", SVG_ELEM_TSPAN)
{
}

CSVGElementTspan::~CSVGElementTspan() = default;

void CSVGElementTspan::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (SetPositionAttribute(name, value, notify))
        CSVGElement::SetAttribute(name, value, notify);
    else
        CSVGElementStyleable::SetAttribute(name, value, notify);
}

bool CSVGElementTspan::SetPositionAttribute(const std::wstring& name, const std::wstring&, bool notify)
{
    // Only the name is checked; the value is left unparsed, and the caller stores it.
    if (name != L"x" && name != L"y" && name != L"dx" && name != L"dy")
        return false;
    if (notify)
        InvalidatePath();
    return true;
}

void CSVGElementTspan::SetText(const std::wstring& text, bool notify)
{
    // The children go with their whole subtrees, ids or not.
    DeleteTrees(TakeChildren(), true);
    CSVGElement* child = GetDocument() ? GetDocument()->CreateElement(L"textcontent")
                                       : new CSVGElementTextContent(nullptr);
    // The child is appended before it gets its text, so it already hangs in the tree when SetText
    // runs.
    AppendChild(child, false, notify);
    child->SetText(text, notify);
}

std::wstring CSVGElementTspan::GetText() const
{
    // With several children, or one of another type, the result is empty. CSVGElementText::GetText
    // does not depend on this and reads the lines itself.
    if (GetChildCount() == 1 && GetChild(0) && GetChild(0)->GetType() == SVG_ELEM_TEXTCONTENT)
        return GetChild(0)->GetText();
    return std::wstring();
}

void CSVGElementTspan::UpdateBBox()
{
    m_bbox = CSVGRect(0, 0, 0, 0);
    bool first = true;
    for (CSVGElement* child : GetChildren()) {
        if (!child || child->GetType() != SVG_ELEM_TEXTCONTENT)
            continue;
        auto* shape = dynamic_cast<CSVGElementShape*>(child);
        if (!shape)
            continue;
        // The boxes are joined as they come, without the matrix step of the shape's UpdateBBox.
        const CSVGRect box = shape->GetBBox();
        if (box.IsEmpty())
            continue;
        if (first) {
            m_bbox = box;
            first = false;
            continue;
        }
        const float left = std::min(m_bbox.x, box.x);
        const float top = std::min(m_bbox.y, box.y);
        const float right = std::max(m_bbox.x + m_bbox.width, box.x + box.width);
        const float bottom = std::max(m_bbox.y + m_bbox.height, box.y + box.height);
        // Boxes at x 0 with width 10 and x 8 with width 6 join to x 0 with width 14.
        m_bbox = CSVGRect(left, top, right - left, bottom - top);
    }
}
