#pragma once

#include "makerecords.h"
#include "makerecordutil.h"
#include <QBrush>
#include <QMap>
#include <QPen>
#include <QRectF>
#include <QTransform>

class QPainter;

// Drawing shared by the mat view, the plate cards and the mat cards: the
// entries' looks by cut type and the entries themselves, and the marks of
// print then cut.
namespace MakePaint {

// The pen an outline starts from: mitred corners, square ends.
QPen outlinePen(QPen pen);

// The stroke width an attribute names; what is no sane width draws hairline.
double attributeWidth(const QString& text);

// A print entry's own look: a single-line font in its fill colour, a guide
// line's dark fill, or the stroke's width and colour of an outline.
void stylePrint(const PATH_INFO& entry, QPen& pen, QBrush& brush);

// The look of an entry by its cut type. dashScale 1 gives the cards' dashes
// (5 2.5 for score lines, 10 5 for the wavy and crease cuts), 2 the mat view's.
void styleByCutType(const PATH_INFO& entry, QPen& pen, QBrush& brush, double dashScale);

// Draws the entry with the painter's pen and brush: a picture through its own
// transform on top of base, any other entry as its outline.
void drawEntry(QPainter& painter, const PATH_INFO& entry, const QTransform& base);

// Calls draw(entry, child) for the visible entries of the visible elements;
// a flatten merge hands over its children, with child true.
template<class Draw>
void forEachShownEntry(const QMap<int, ELEMENT_INFO>& elements, Draw draw)
{
    for (const ELEMENT_INFO& element : elements) {
        if (!element.isVisible)
            continue;
        for (const PATH_INFO& path : element.pathList) {
            if (!path.isVisible)
                continue;
            if (isFlattenMerge(path)) {
                for (const PATH_INFO& child : path.childList)
                    draw(child, true);
            } else {
                draw(path, false);
            }
        }
    }
}

// The print-then-cut marks around the mark frame of the sheet: a dot at each
// corner (T6) or an L of corner strokes (T7), and the filled triangle above
// the frame's top edge, centred on the sheet.
void drawRegistrationMarks(QPainter& painter, const QRectF& sheet, const QRectF& marks, bool corners);

// The marks of the current machine's family: dots on T6, corner strokes on
// T7, none on the others.
void drawMachineRegistrationMarks(QPainter& painter, const QRectF& sheet, const QRectF& marks);

}
