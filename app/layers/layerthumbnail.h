#pragma once

#include "elementdata.h"

#include <QImage>
#include <QPixmap>
#include <QString>

// The 28 x 28 picture of a layer row: a fixed icon for groups, distortions,
// attach and flatten merges, else the element drawn to fit with a line
// style by cut type. The image form runs on any thread and reads only its
// arguments, the resources and the SVG name tables.
namespace layerthumbnail {

constexpr int kSize = 28;

QImage renderLayerThumbnailImage(const ELEMENT_DATA& record, const QString& itemId);

// A copy of record whose paths that the picture reads share no data with
// record's: none of a record shown by its kind's icon, the record's own
// outlines, and those of every record under a flatten merge. A QPainterPath
// measures its box on first use into the data its copies share, so a copy
// read on another thread must be of its own: make it on the thread that
// owns record, before handing it over.
ELEMENT_DATA withOwnPaths(const ELEMENT_DATA& record);

// The factor that fits a box of that size into the picture.
double fitFactor(const QSizeF& box);

}

// The picture as a pixmap; GUI thread.
QPixmap renderLayerThumbnail(const ELEMENT_DATA& record, const QString& itemId);
