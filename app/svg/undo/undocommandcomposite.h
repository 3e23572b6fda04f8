#pragma once

#include "svgelementundocommand.h"
#include <QVector>

// One undo step made of child commands, which it owns. Redo runs the
// children in the order they were added, undo in the reverse order, so a
// step that added elements stacks them in that order and a step that wrote
// one attribute twice ends at the later value.
class UndoCommandComposite : public SVGElementUndoCommand
{
public:
    explicit UndoCommandComposite(CSVGDocument* document);
    ~UndoCommandComposite() override;

    // Appends child (ignored when null); the composite owns it from now on.
    void addCommand(SVGElementUndoCommand* child);
    int childCount() const { return m_children.size(); }
    SVGElementUndoCommand* child(int index) const { return m_children.value(index); }

    void undo() override;
    void redo() override;
    void saveAfterState() override;

private:
    QVector<SVGElementUndoCommand*> m_children;
};
