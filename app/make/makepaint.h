#pragma once

#include "makerecords.h"
#include "makerecordutil.h"
#include <QBrush>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPen>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <functional>

class QObject;
class QPainter;

// Drawing shared by the mat view, the plate cards and the mat cards: the
// entries' looks by cut type and the entries themselves, the marks of print
// then cut, and the pieces of the mats. Lengths are in mat units; "usable" is
// the mat inside its margins, "sheet" the paper or cutting area at its corner.
namespace MakePaint {

// Pictures of more elements than this are drawn later, one picture a turn of
// the event loop (drawInTurn): a page of big mats stays served while they come.
constexpr int kManyElements = 500;
// Queues draw for owner (once while it waits) behind the pictures queued
// before it; it runs on the GUI thread unless owner is gone by then.
void drawInTurn(QObject* owner, std::function<void()> draw);
// The pictures still waiting.
int waitingPictures();

// Scales a mat of matWidth x matHeight units into a thumbnail of width x
// height pixels, centred across; a square mat fills it. A roll without mat
// (none) keeps a frame of 20 pixels.
QTransform thumbnailTransform(double matWidth, double matHeight, int width, int height, bool none);

// The pen an outline starts from: mitred corners, square ends.
QPen outlinePen(QPen pen);
// A shape filled in (nearly) the colour of its mat keeps an outline one
// pixel wide at any size, in a colour off the mat: small pictures of the
// mat show it instead of a shape lost in the sheet.
void keepOffSheet(QPen& pen, const QBrush& brush, const QColor& sheet);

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

// The sheet: in paper mode white paper inside the usable area's grey frame,
// else the cutting area in fill.
void drawSheet(QPainter& painter, const QRectF& usable, const QRectF& sheet, bool paperMode, const QColor& fill);

// Rulers along the usable area's top and left edges (every cm, or every half
// inch labelled on whole inches), each line across the whole area in
// lineColour; the unit word over and beside the first line in white, the
// numbers in labelColour.
void drawUnitRulers(QPainter& painter, const QRectF& usable, double across, double down, bool inch,
                    const QColor& lineColour, const QColor& labelColour, const QString& unitWord);
// Centimetre lines in white from the corner over across x down, with small
// black numbers; the rulers of a roll without mat.
void drawCmRulers(QPainter& painter, const QPointF& corner, double across, double down);
// Grid lines a step apart from the corner over across x down, in the painter's pen.
void drawGrid(QPainter& painter, const QPointF& corner, double across, double down, double step);

// The family pictures of a plain mat. The top picture: T8's 7 below the
// mat's top edge, the others' 9 below.
void drawTopPicture(QPainter& painter, const QRectF& mat, bool t8);
// Three grips down the mat's left edge beside the sheet (T8); false when
// their picture is missing.
bool drawSideGrips(QPainter& painter, const QRectF& mat, const QRectF& sheet);
// The way-in text over the usable area's top right corner, bold and white.
void drawInsertDirection(QPainter& painter, const QRectF& usable, const QString& text);
// T6's feather holds: above the usable area's right end, below the sheet's left.
void drawFeatherHolds(QPainter& painter, const QRectF& mat, const QRectF& usable, const QRectF& sheet);
// T7's pictures: the way-in arrows, the name, the hold, the text strip and
// the white pill at the bottom.
void drawT7Pictures(QPainter& painter, const QRectF& mat, const QRectF& usable, const QRectF& sheet);

// A four-card holder: the largest of its sizes, its card area (the mat
// inside d1 and d2) and the corner of a slot (0 to 3, row by row) below the
// usable area's corner.
QSizeF largestCard(const QList<ADAPTER_SIZES_DATA>& sizes);
QRectF fourCardArea(const QRectF& mat, const PLATE_SIZE_RECORD& card);
QPointF fourCardSlot(const QPointF& usableCorner, const PLATE_SIZE_RECORD& card, const QSizeF& largest, int slot);
// The holder's blue frame and its card area; returns the card area.
QRectF drawFourCardHolder(QPainter& painter, const QRectF& mat, const PLATE_SIZE_RECORD& card);
// One slot: its blue strips and number, the white room of the largest card,
// and for each size the chosen sheet in sheetFill and the size's end line
// with its name.
void drawFourCardSlot(QPainter& painter, const QPointF& slotCorner, const PLATE_SIZE_RECORD& card,
                      const QSizeF& largest, int slot, const QSizeF& sheet, const QColor& sheetFill,
                      const QList<ADAPTER_SIZES_DATA>& sizes);

}
