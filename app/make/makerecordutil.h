#pragma once

#include "makerecords.h"
#include <QRectF>

// Helpers over the make-page records.

// Element type codes and the merge type whose children carry the outlines.
constexpr int kElementTypeImage = 64;
constexpr int kElementTypeMerge = 97;
constexpr int kMergeTypeFlatten = 7;

// The frame of an outline's bounds: a line-like rectangle (under 1 unit on one
// side, over 1 on the other) is widened to 10 units on each side of the line.
QRectF elementFrameRect(const QRectF& bounds);

// Sets the four corners, the centre and the outline of a record from its
// entries' paths (angle and flags untouched).
void setElementFrameFromPaths(ELEMENT_INFO& element);

// True when the entry's children carry its outline (merge of merge type 7).
bool isFlattenMerge(const PATH_INFO& entry);

// Shows or hides an element and its entries; a flatten merge keeps its own
// flag and sets its children's.
void setElementVisible(ELEMENT_INFO& element, bool visible);

// First size of that name, or an empty size (0 x 0, no name).
ADAPTER_SIZES_DATA sizeByName(const QList<ADAPTER_SIZES_DATA>& sizes, const QString& name);

// Maps the entries' paths by t and appends t to their transforms, so pictures
// stay on their outlines; a flatten merge's children follow as well.
void transformEntries(ELEMENT_INFO& element, const QTransform& t);

// Maps the whole element: entries as above, the outline and the four corners.
void transformElement(ELEMENT_INFO& element, const QTransform& t);

// A turn by degrees about the centre (clockwise on the screen, y down).
QTransform turnAbout(const QPointF& centre, double degrees);

// The outlines of an entry that are drawn and cut: its children for a flatten
// merge, else the entry itself.
QList<PATH_INFO> drawnEntries(const PATH_INFO& entry);

// Whether the machine makes something of the visible elements: a visible
// entry (or a visible child of a flatten merge) whose cut type the family
// makes (cuttypes::machineMakes).
bool hasMachineWork(const QMap<int, ELEMENT_INFO>& elements, bool t6);
