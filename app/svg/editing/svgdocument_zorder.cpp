#include "svgdocument.h"

// The stacking order of the single selected element among its siblings,
// each change one undo step.

#include "svgeditutil.h"
#include "svgelementundomanager.h"
#include "undocommandlayer.h"
#include "undocommandlayerafter.h"
#include "logcategories.h"
#include <QDebug>

using svgedit::asShape;

namespace {

// The nearest later (up) or earlier sibling that is a shape, by pointer:
// siblings may lack ids or share them.
CSVGElement* shapeSibling(CSVGElement* element, bool up)
{
    for (CSVGElement* s = up ? element->GetNextSibling() : element->GetPreviousSibling(); s;
         s = up ? s->GetNextSibling() : s->GetPreviousSibling()) {
        if (s->IsShape())
            return s;
    }
    return nullptr;
}

} // namespace

void CSVGDocument::LayerTop()
{
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "bring to front";
    MoveInStack(0);
}

void CSVGDocument::LayerUP()
{
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "move up";
    MoveInStack(1);
}

void CSVGDocument::LayerDown()
{
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "move down";
    MoveInStack(2);
}

void CSVGDocument::MoveInStack(int move)
{
    CSVGElement* element = GetSingleSelected(true);
    CSVGElement* container = element ? element->GetParent() : nullptr;
    if (!container)
        return;
    auto* step = new UndoCommandLayer(this, element);
    if (move == 2) {
        // Without a shape below, it goes first.
        CSVGElement* below = element->IsShape() ? shapeSibling(element, false) : nullptr;
        container->InsertChildBefore(element, below, true, true, false);
    } else {
        // Without a shape above, it goes last.
        CSVGElement* above = move == 1 && element->IsShape() ? shapeSibling(element, true) : nullptr;
        if (above)
            container->InsertChildAfter(element, above, true, false);
        else
            container->MoveChildHere(element, true);
    }
    step->saveAfterState();
    if (m_pUndoManager)
        m_pUndoManager->push(step);
    else
        delete step;
    FinishOrderChange(element);
}

void CSVGDocument::LayerBottom()
{
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "send to back";
    CSVGElement* element = GetSingleSelected(true);
    CSVGElement* container = element ? element->GetParent() : nullptr;
    if (!container || !element->IsShape())
        return;
    // The first child of whatever kind (a defs included).
    CSVGElement* first = container->GetChild(0);
    if (!first || first == element)
        return;
    if (m_pUndoManager)
        m_pUndoManager->push(new UndoCommandLayerBefore(this, container, element, first));
    FinishOrderChange(element);
}

void CSVGDocument::FinishOrderChange(CSVGElement* element)
{
    RenumberElements();
    InvalidateElementLayer();
    ClearSelection();
    AddToSelection(element, Qt::green, true);
    if (!m_pSvgRoot)
        return;
    QList<ELEMENT_DATA> selected;
    if (CSVGElementShape* shape = asShape(element))
        selected.append(shape->getElementInfo());
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), selected);
}
