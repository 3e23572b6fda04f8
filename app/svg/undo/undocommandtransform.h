#pragma once

#include "shapeoutlines.h"
#include "svgattributelist.h"
#include "svgcodes.h"
#include "svgelementundocommand.h"
#include <QPointF>
#include <QRectF>
#include <QTransform>

// Everything a move, resize, turn or mirror changes on one element, before
// the change (captured when the command is made) and after it (captured by
// saveAfterState): box, rotation, outlines, transforms, the outline-rebuild
// flag, text glyph records and the attributes that changed with them.
class UndoCommandTransform : public SVGElementUndoCommand
{
public:
    UndoCommandTransform(CSVGDocument* document, CSVGElement* element);
    ~UndoCommandTransform() override;

    void undo() override;
    void redo() override;
    void saveAfterState() override;

    CSVGElement* GetElement() const { return m_pElement; }

private:
    struct State
    {
        QPointF centre;
        QRectF bound;
        float angle = 0.0f;
        ShapeOutlines outlines;
        QTransform total;
        QTransform translate;
        bool outlineLive = true;
        // A path's outline was built from its stored "d" (and so is what
        // building from that "d" again makes).
        bool outlineOfData = false;
        // Shares the element's array until one of the two is written.
        CSVGAttributeList attributes{0};
    };
    void Capture(State& state) const;
    void Apply(const State& state, const State& other, bool isUndo);

    // The state after the change: the one before until saveAfterState.
    const State& After() const { return m_bAfterSaved ? m_after : m_before; }

    CSVGElement* m_pElement = nullptr;
    State m_before;
    State m_after;
    bool m_bAfterSaved = false;
};
