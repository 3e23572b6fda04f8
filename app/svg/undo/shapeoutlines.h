#pragma once

#include <QList>
#include <QMap>
#include <QPainterPath>

class CSVGElementShape;

// The outlines of a shape as undo keeps them: outline, distorted and curved
// path, and for a text its glyph outlines and its distorted and curved
// glyph polygons.
struct ShapeOutlines
{
    QPainterPath outline;
    QPainterPath distorted;
    QPainterPath curved;
    QMap<int, QPainterPath> glyphs;
    QList<QPainterPath> distortPolygons;
    QList<QPainterPath> curvePolygons;

    void capture(CSVGElementShape* shape);
    void restore(CSVGElementShape* shape) const;
};
