#pragma once

#include "labelinfo.h"
#include "svgfileparser.h"
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QVector>
#include <vector>

class CanvasImage;
class CanvasItem;
class CanvasPaper;

// The conversion between a label's element records and the canvas items:
// geometry at 203 dots per inch in the file and 300 on the canvas, colours,
// outlines and pictures (Base64 of PNG, at most 2000 pixels a side).
namespace CanvasJson {

constexpr double kCanvasToLabel = 203.0 / 300.0;
constexpr double kLabelToCanvas = 300.0 / 203.0;

double labelToCanvasUnits(double v);
double canvasToLabelUnits(double v);
std::string colorToString(const QColor& c);
QColor stringToColor(const std::string& s);
std::vector<PathPointInfo> pathToPoints(const QPainterPath& path);
QPainterPath pointsToPath(const std::vector<PathPointInfo>& points);

QImage downscaleForSerialization(const QImage& image);
QString imageToBase64(const QImage& image);
// Null for text that is no picture, or one whose header declares more than
// the image loader's pixel cap (refused before decoding).
QImage base64ToImage(const QByteArray& text);

CanvasItem* imageToCanvasItem(const ImageElementInfo& info, const ElementLocation& loc, CanvasPaper* paper);
void imageFromCanvasItem(CanvasImage* item, LabelElementInfo& element, CanvasPaper* paper);

// What the label's texts cost to lay out together (CanvasText::layoutCost),
// and what all its elements the editor makes cost (kMaxLabelLayoutCost);
// each sum stops growing once it passes stopAbove.
qint64 textLayoutCost(const LabelInfo& info, qint64 stopAbove);
qint64 layoutCost(const LabelInfo& info, qint64 stopAbove);

// The pictures of a label, decoded together (LabelPictureBatch): the
// paper's background, and per element its photo, SVG fill image and the
// pictures of its SVG elements. Those past the caps stay null.
struct LabelPictures
{
    QImage background;
    std::vector<QImage> photos;
    std::vector<QImage> fills;
    std::vector<std::vector<QImage>> patterns;   // by element, by SVG element
    std::vector<std::vector<QImage>> embedded;
    int leftOutBySum = 0;    // pictures left out by the cap of all together
    int leftOutBySize = 0;   // pictures larger alone than the cap of one
};
LabelPictures decodeLabelPictures(const LabelInfo& info);

// New items without a parent, in element order; the caller owns them.
QVector<CanvasItem*> toCanvasItems(const LabelInfo& info, CanvasPaper* paper);
QVector<CanvasItem*> toCanvasItems(const LabelInfo& info, CanvasPaper* paper, const LabelPictures& pictures);
// Replaces info's elements by those of the items, in the given order.
void fromCanvasItems(LabelInfo& info, const QVector<CanvasItem*>& items, CanvasPaper* paper);

}
