#pragma once

// What a preview of the design draws (the visible leaves with their outlines,
// fills and pens chosen by cut type), copied on the document's thread and
// drawn on any thread: the copy shares no outline with the document.

#include <QBrush>
#include <QImage>
#include <QLine>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

class CSVGElement;

struct DesignScene
{
    struct Leaf
    {
        enum Kind { Outline, Line, Picture };
        Kind kind = Outline;
        QPainterPath path;       // Outline
        QBrush brush;            // Outline
        QPen pen;                // Outline, Line
        QLine line;              // Line
        QImage image;            // Picture
        QTransform transform;    // Picture: the element's whole transform
    };
    std::vector<Leaf> leaves;
    QRectF bounds;   // united outlines; null when no leaf has one
};

// The visible leaves under root (merges of kind 6 and 7 opened) at a canvas
// zoom of zoom. Document thread.
DesignScene CaptureDesignScene(CSVGElement* root, double zoom);

// The scene fitted and centred in a width x height ARGB32 image; null, with
// the reason, for a refused size. Outline pens are outlineScale device
// pixels for each pixel of their width (lines scale with the drawing). Any
// thread.
QImage RenderDesignScene(const DesignScene& scene, int width, int height, QString* error = nullptr,
                         double outlineScale = 1.0);
