#pragma once

// Labels of many pictures or rectangles, each in the largest box the
// bounds allow, up to the bound on the elements one label may hold.

#include "canvaslabelconvert.h"
#include "labellimits.h"

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <string>

namespace LabelElements {

// Base64 of a PNG of a small picture, the same for every element.
inline std::string smallPicture()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

// The largest box an element may have, in the file's units.
inline double largestBox()
{
    return kMaxLabelItemExtent * CanvasJson::kCanvasToLabel;
}

// A label of `count` photos (pictures true) or rectangles, each in a box of
// that side (the file's units), on the largest paper.
inline CanvasJson::LabelInfo elementLabel(int count, bool pictures, double box = largestBox())
{
    const std::string picture = pictures ? smallPicture() : std::string();
    CanvasJson::LabelInfo info;
    info.labelWidth = 10000;
    info.labelHeight = 10000;
    for (int i = 0; i < count; ++i) {
        CanvasJson::LabelElementInfo e;
        e.location.x = 0;
        e.location.y = 0;
        e.location.width = box;
        e.location.height = box;
        if (pictures) {
            e.type = "photo";
            CanvasJson::ImageElementInfo photo;
            photo.base64String = picture;
            e.photoInfo = photo;
        } else {
            e.type = "shape";
            CanvasJson::ShapeElementInfo shape;
            shape.shapeType = 0;
            shape.fillColor = "#40a0c0";
            shape.color = "#000000";
            shape.lineWidth_mm = 0.5f;
            e.shapeInfo = shape;
        }
        info.controlInfos.push_back(e);
    }
    return info;
}

// A label of `count` SVG shapes of `squares` small squares each (a square's
// path is five points), each shape in a box of that side.
inline CanvasJson::LabelInfo svgLabel(int count, int squares, double box = largestBox())
{
    CanvasJson::LabelInfo info;
    info.labelWidth = 10000;
    info.labelHeight = 10000;
    CanvasJson::SvgShapeElementInfo svg;
    const int side = qMax(1, int(std::ceil(std::sqrt(double(squares)))));
    for (int k = 0; k < squares; ++k) {
        const double x = (k % side) * 10;
        const double y = (k / side) * 10;
        CanvasJson::SvgPathElementInfo square;
        square.path = {{x, y, 0}, {x + 8, y, 1}, {x + 8, y + 8, 1}, {x, y + 8, 1}, {x, y, 1}};
        square.fill = k % 2 ? "#30ccd8" : "#1f2329";
        square.stroke = "#000000";
        svg.svgElements.push_back(square);
    }
    svg.viewBoxW = side * 10;
    svg.viewBoxH = side * 10;
    for (int i = 0; i < count; ++i) {
        CanvasJson::LabelElementInfo e;
        e.type = "svgShape";
        e.location.width = box;
        e.location.height = box;
        e.svgShapeInfo = svg;
        info.controlInfos.push_back(e);
    }
    return info;
}

// The most elements of that kind and box one label may hold.
inline int mostElements(bool pictures, double box = largestBox())
{
    int n = 1;
    while (CanvasJson::layoutCost(elementLabel(n + 1, pictures, box), kMaxLabelLayoutCost) <= kMaxLabelLayoutCost)
        ++n;
    return n;
}

// The most squares `count` SVG shapes one label may hold.
inline int mostSquares(int count)
{
    int n = 1;
    while (CanvasJson::layoutCost(svgLabel(count, n + 1), kMaxLabelLayoutCost) <= kMaxLabelLayoutCost)
        ++n;
    return n;
}

}
