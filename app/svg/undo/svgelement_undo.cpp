/*
 * Writes one attribute over an element's tree in a single edit batch, either directly or through
 * one command per element, each collected in the composite and run at once.
 */
#include "svgelement.h"

// The element's attribute writes that record undo commands.

#include "svgdocument.h"
#include "undocommandattr.h"
#include "undocommandcomposite.h"

void CSVGElement::SetAttributeWithUndo(const std::wstring& name, const std::wstring& value,
                                       UndoCommandComposite* composite, bool notify)
{
    if (m_type == SVG_ELEM_TEXT)
        return;
    const CSVGDocument::EditBatch batch(m_pDocument);
    // Pre-order over the descendants, not entering texts.
    WalkTree(this, false, false, [&](CSVGElement* child) {
        if (composite) {
            // The command reads the old value while it is being made, so it must exist before
            // redo() writes the new one.
            auto* command = new UndoCommandAttr(m_pDocument, child, name, value, notify);
            composite->addCommand(command);
            command->redo();
        } else {
            child->SetAttribute(name, value, notify);
        }
        return child->m_type == SVG_ELEM_TEXT ? WalkStep::Skip : WalkStep::Enter;
    });
}
