#include "svgparse.h"

// Modes that build nothing yet: the composite goes back empty.

bool CSVGParse::LayerMergeAttach(const QVector<CSVGElement*>&, UndoCommandComposite*)
{
    return true;
}

bool CSVGParse::LayerMergeFlatten(const QVector<CSVGElement*>&, UndoCommandComposite*)
{
    return true;
}

bool CSVGParse::LayerMergeWeld(const QVector<CSVGElement*>&, UndoCommandComposite*)
{
    return true;
}

bool CSVGParse::LayerMergeElements(const QVector<CSVGElement*>&, UndoCommandComposite*)
{
    return true;
}
