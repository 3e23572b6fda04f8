#include "svgelementundocommand.h"

// The base of the undo commands: recorded names, the held element and
// putting an element back at its recorded place.

#include "svgelement.h"
#include "logcategories.h"
#include <QDebug>

SVGElementUndoCommand::SVGElementUndoCommand(CSVGDocument* document, int kind)
    : m_nKind(kind), m_pDocument(document)
{
}

SVGElementUndoCommand::~SVGElementUndoCommand()
{
    FreeHeld("====~SVGElementUndoCommand()====");
}

void SVGElementUndoCommand::RecordNames(const CSVGElement* element)
{
    if (!element)
        return;
    m_strName = element->GetAttribute(L"name");
    m_strTag = element->GetTagName();
    m_strId = element->GetAttribute(L"id");
}

void SVGElementUndoCommand::FreeHeld(const char* marker)
{
    if (!m_pHeld)
        return;
    // Names and ids may be the user's text: lengths only.
    qCDebug(lcSvg) << marker << QString::fromStdWString(m_strTag) << "name length" << m_strName.size() << "id length"
             << m_strId.size();
    CSVGElement* element = m_pHeld;
    m_pHeld = nullptr;
    element->Detach(true);
    CSVGElement::DeleteDetachedTree(element);
}

void SVGElementUndoCommand::PutBack(CSVGElement* parent, CSVGElement* element, CSVGElement* previous,
                                    CSVGElement* next)
{
    if (!parent || !element)
        return;
    if (next && next != element && parent->HasChild(next)) {
        parent->InsertChildBefore(element, next, true, true);
    } else if (previous && previous != element && parent->HasChild(previous)) {
        parent->InsertChildAfter(element, previous, true, false);
    } else {
        // AppendChild keeps a child's old parent; take it out first.
        element->Detach(true);
        parent->AppendChild(element, true, true);
    }
}

void SVGElementUndoCommand::RestoreAttribute(CSVGElement* element, const std::wstring& name,
                                             const std::wstring& value, bool present, bool notify)
{
    element->SetAttribute(name, present ? value : std::wstring(), notify);
    if (present)
        return;
    element->RemoveAttribute(name);
    // A text hands its attributes on to its content; take them back there too.
    if (element->GetType() == SVG_ELEM_TEXT) {
        for (CSVGElement* child : element->GetChildren()) {
            if (child && child->GetAttribute(name).empty())
                child->RemoveAttribute(name);
        }
    }
}

void SVGElementUndoCommand::Neighbours(const CSVGElement* element, CSVGElement*& previous, CSVGElement*& next)
{
    previous = element ? element->GetPreviousSibling() : nullptr;
    next = element ? element->GetNextSibling() : nullptr;
}
