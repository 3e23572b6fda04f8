/*
 * Turns a label's element records into new canvas items and writes canvas items back into such
 * records. Loading first decodes the pictures in one batch, indexed like the element list, and
 * then builds an item for each record whose type is known and whose matching info block is
 * present. Saving picks the block by the item's class and fills it with the values that loading
 * reads. The two cost functions walk the same records without making items, so a caller can judge
 * a label before building it. Nothing is remembered between calls, so the load and save halves of
 * each kind have to agree on units, codes and type names.
 */
#include "canvaslabelconvert.h"
#include "canvasimage.h"
#include "canvaspaper.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "imgloader.h"
#include "labellog.h"
#include "labelpictures.h"
#include <QBuffer>
#include <QImageReader>
#include <QUrl>
#include <QtConcurrent>
#include <cmath>

namespace CanvasJson {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string ss(const QString& s)
{
    return s.toStdString();
}

RectInfo toRect(const QRectF& r)
{
    return RectInfo{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

QRectF fromRect(const RectInfo& r)
{
    return QRectF(r.x, r.y, r.w, r.h);
}

// Stops NaN and infinity before they spread through later arithmetic. The caller picks the
// fallback: 0 for a position, 1.5 for an SVG border, 6 and 4 for a dash and its gap.
double finiteOr(double v, double fallback)
{
    return std::isfinite(v) ? v : fallback;
}

// Scales position and size from label to canvas units and passes the angle on as it is. A width of
// 203 becomes 300, and a NaN or infinite value counts as 0.
void applyGeometry(CanvasItem* item, const ElementLocation& loc)
{
    item->setItemGeometry(labelToCanvasUnits(finiteOr(loc.x, 0)), labelToCanvasUnits(finiteOr(loc.y, 0)),
                          labelToCanvasUnits(finiteOr(loc.width, 0)), labelToCanvasUnits(finiteOr(loc.height, 0)),
                          loc.rotateAngle);
}

// The stored size in points: the whole number, else the text form, else 24.
int fontSizeOf(const TextElementInfo& t)
{
    int size = t.fontIntSize;
    // The text form is tried only when the whole number is 0 or less. toInt gives 0 for text it
    // cannot read in full, so "12" gives 12 while "12.5" ends as 24.
    if (size <= 0 && !t.fontSize.empty())
        size = qs(t.fontSize).toInt(nullptr, 10);
    return size <= 0 ? 24 : size;
}

// Outline colour, outline width and alignment are set only when the record has them; otherwise the
// item keeps the value it was created with.
CanvasItem* textToCanvasItem(const TextElementInfo& t, const ElementLocation& loc)
{
    auto* item = new CanvasText;
    // The stored box is set last: no fitting to each property on the way.
    item->setLayoutHeld(true);
    item->setText(qs(t.text));
    item->setColor(stringToColor(t.color));
    item->setFontFamily(qs(t.fontName));
    item->setFontSize(fontSizeOf(t));
    item->setBold(t.bold);
    item->setItalic(t.italic);
    item->setUnderline(t.underline);
    item->setLineSpacing(finiteOr(t.cdLineSpacing, 0));
    item->setLetterSpacing(finiteOr(t.cdLetterSpacing, 0));
    if (!t.cdOutlineColor.empty())
        item->setOutlineColor(stringToColor(t.cdOutlineColor));
    if (t.cdOutlineWidth > 0)
        item->setOutlineWidth(finiteOr(t.cdOutlineWidth, 0));
    // Code 1 is left and 3 is right; any other number, 2 among them, centres the text. The
    // vertical codes below work the same way with top and bottom.
    if (t.aligment)
        item->setHAlign(*t.aligment == 1 ? Qt::AlignLeft : *t.aligment == 3 ? Qt::AlignRight : Qt::AlignHCenter);
    if (t.aligmentVertical)
        item->setVAlign(*t.aligmentVertical == 1 ? Qt::AlignTop
                        : *t.aligmentVertical == 3 ? Qt::AlignBottom : Qt::AlignVCenter);
    item->setLayoutHeld(false);
    applyGeometry(item, loc);
    return item;
}

void textFromCanvasItem(CanvasText* item, LabelElementInfo& e)
{
    e.type = "text";
    TextElementInfo t;
    t.text = ss(item->text());
    t.color = colorToString(item->color());
    t.fontName = ss(item->fontFamily());
    t.fontIntSize = item->fontSize();
    t.bold = item->bold();
    t.italic = item->italic();
    t.underline = item->underline();
    t.cdLineSpacing = item->lineSpacing();
    t.cdLetterSpacing = item->letterSpacing();
    t.cdOutlineColor = colorToString(item->outlineColor());
    t.cdOutlineWidth = item->outlineWidth();
    // Qt alignments are flag sets, so the codes come from testing bits, not from comparing values.
    // Justified text shares code 2 with centred text and is centred when loaded again. A value
    // with none of the tested bits gives 1, left or top.
    const int h = item->hAlign();
    t.aligment = (h & Qt::AlignRight) ? 3 : (h & Qt::AlignHCenter) || (h & Qt::AlignJustify) ? 2 : 1;
    const int v = item->vAlign();
    t.aligmentVertical = (v & Qt::AlignBottom) ? 3 : (v & Qt::AlignVCenter) ? 2 : 1;
    e.textInfo = t;
}

CanvasItem* shapeToCanvasItem(const ShapeElementInfo& s, const ElementLocation& loc)
{
    auto* item = new CanvasShape;
    item->setShapeType(s.shapeType);
    item->setFillColor(stringToColor(s.fillColor));
    item->setBorderColor(stringToColor(s.color));
    // The width in millimetres wins when it is above 0. Otherwise the whole number counts dots at
    // 203 per inch, or 203 / 25.4 = 7.99 per millimetre, so 16 dots make about 2 mm. The next line
    // turns either one into canvas pixels.
    const double mm = s.lineWidth_mm > 0 ? double(s.lineWidth_mm) : s.lineWidth / (203.0 / 25.4);
    item->setBorderWidth(finiteOr(mm * CanvasPaper::kDefaultPxPerMm, 0));
    // The radius is not scaled here or in shapeFromCanvasItem, so a change of unit has to be made
    // in both. A stored radius of 0 or less leaves the item's initial one.
    if (s.rectangleRadius > 0)
        item->setRadius(finiteOr(s.rectangleRadius, 0));
    applyGeometry(item, loc);
    return item;
}

void shapeFromCanvasItem(CanvasShape* item, LabelElementInfo& e)
{
    e.type = "shape";
    ShapeElementInfo s;
    s.shapeType = item->shapeType();
    // Loading does not read this flag: there an empty fillColor is what gives an invalid colour.
    s.fill = item->fillColor().isValid();
    s.fillColor = colorToString(item->fillColor());
    s.color = colorToString(item->borderColor());
    // The border width is stored twice, as fractional millimetres, which loading prefers, and as
    // whole dots. A border of 3 canvas pixels is 3 * 203 / 300 = 2.03 dots and is stored as 2.
    s.lineWidth_mm = float(item->borderWidth() / CanvasPaper::kDefaultPxPerMm);
    s.lineWidth = int(std::lround(item->borderWidth() * kCanvasToLabel));
    s.rectangleRadius = float(item->radius());
    e.shapeInfo = s;
}

// fill, patterns, embedded: the element's pictures, decoded already.
CanvasItem* svgShapeToCanvasItem(const SvgShapeElementInfo& s, const ElementLocation& loc, const QImage& fill,
                                 const std::vector<QImage>& patterns, const std::vector<QImage>& embedded)
{
    // The drawing is rebuilt from the stored path elements alone; svgSource is written on saving
    // but not read here.
    auto* item = new CanvasSvgShape;
    item->setRoundness(s.roundness);
    item->setFillColor(stringToColor(s.fillColor));
    item->setUseImageFill(s.useImageFill);
    item->setBorderColor(stringToColor(s.borderColor));
    item->setBorderWidth(finiteOr(s.borderWidth, 1.5));
    item->setDashed(s.dashed);
    item->setDashSegment(finiteOr(s.dashSegment, 6));
    item->setDashGap(finiteOr(s.dashGap, 4));
    QList<SvgFileParser::ParsedElement> elements;
    // patterns and embedded use the same index k as svgElements, with a null image where an
    // element has no picture. Either may be shorter or empty, hence the size tests below: the
    // element then keeps its flag and rectangle, but its picture stays null.
    for (size_t k = 0; k < s.svgElements.size(); ++k) {
        const SvgPathElementInfo& p = s.svgElements[k];
        SvgFileParser::ParsedElement el;
        el.path = pointsToPath(p.path);
        el.fillColor = stringToColor(p.fill);
        el.strokeColor = stringToColor(p.stroke);
        el.strokeWidth = finiteOr(p.sw, 1.0);
        el.penStyle = p.ss;
        el.fillRule = qs(p.fr);
        el.hasPatternFill = p.hasImg;
        if (p.hasImg) {
            if (k < patterns.size())
                el.patternImage = patterns[k];
            if (p.imgRect)
                el.patternRect = fromRect(*p.imgRect);
        }
        el.isImage = p.isImgElem;
        if (p.isImgElem) {
            if (k < embedded.size())
                el.image = embedded[k];
            if (p.embImgRect)
                el.imageRect = fromRect(*p.embImgRect);
        }
        elements.append(el);
    }
    if (!elements.isEmpty())
        item->setParsedElements(elements);
    // A view box is passed on only with a positive width and height and four finite numbers. A
    // record holding zeros therefore leaves the item's own box in place.
    if (s.viewBoxW > 0 && s.viewBoxH > 0 && std::isfinite(s.viewBoxX) && std::isfinite(s.viewBoxY)
        && std::isfinite(s.viewBoxW) && std::isfinite(s.viewBoxH))
        item->setViewBox(QRectF(s.viewBoxX, s.viewBoxY, s.viewBoxW, s.viewBoxH));
    if (!fill.isNull())
        item->setFillImageData(fill);
    applyGeometry(item, loc);
    return item;
}

// Pictures are encoded here through imageToBase64, which limits their size, whereas a photo takes
// the text its item supplies.
void svgShapeFromCanvasItem(CanvasSvgShape* item, LabelElementInfo& e)
{
    e.type = "svgShape";
    SvgShapeElementInfo s;
    s.svgSource = ss(item->svgPath());
    s.roundness = item->roundness();
    s.fillColor = colorToString(item->fillColor());
    s.useImageFill = item->useImageFill();
    s.borderColor = colorToString(item->borderColor());
    s.borderWidth = item->borderWidth();
    s.dashed = item->dashed();
    s.dashSegment = item->dashSegment();
    s.dashGap = item->dashGap();
    if (!item->fillImageData().isNull())
        s.fillImageData = ss(imageToBase64(item->fillImageData()));
    const QList<SvgFileParser::ParsedElement> elements = item->parsedElements();
    for (const SvgFileParser::ParsedElement& el : elements) {
        SvgPathElementInfo p;
        p.path = pathToPoints(el.path);
        p.fill = colorToString(el.fillColor);
        p.stroke = colorToString(el.strokeColor);
        p.sw = el.strokeWidth;
        p.ss = el.penStyle;
        p.fr = ss(el.fillRule);
        p.hasImg = el.hasPatternFill;
        // The rectangle is stored only together with picture data. hasImg is kept either way, so
        // an element whose picture is null still counts as pattern filled when it is loaded again.
        if (el.hasPatternFill && !el.patternImage.isNull()) {
            p.imgData = ss(imageToBase64(el.patternImage));
            if (!p.imgData.empty())
                p.imgRect = toRect(el.patternRect);
        }
        p.isImgElem = el.isImage;
        if (el.isImage && !el.image.isNull()) {
            p.embImgData = ss(imageToBase64(el.image));
            if (!p.embImgData.empty())
                p.embImgRect = toRect(el.imageRect);
        }
        s.svgElements.push_back(p);
    }
    const QRectF vb = item->viewBox();
    s.viewBoxX = vb.x();
    s.viewBoxY = vb.y();
    s.viewBoxW = vb.width();
    s.viewBoxH = vb.height();
    e.svgShapeInfo = s;
}

}

double labelToCanvasUnits(double v)
{
    return v * kLabelToCanvas;
}

double canvasToLabelUnits(double v)
{
    return v * kCanvasToLabel;
}

// An invalid colour means no colour and is written as an empty string, which stringToColor turns
// back into an invalid one. HexRgb carries no alpha, so a half transparent red is stored as
// "#ff0000".
std::string colorToString(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexRgb).toLower().toStdString() : std::string();
}

QColor stringToColor(const std::string& s)
{
    if (s.empty())
        return QColor();
    return QColor(QString::fromStdString(s));
}

// Writes one record per path element, with Qt's element type as its number: 0 move, 1 line, 2
// start of a curve, 3 the curve's further points. A move followed by one cubic gives four records,
// typed 0, 2, 3, 3.
std::vector<PathPointInfo> pathToPoints(const QPainterPath& path)
{
    std::vector<PathPointInfo> points;
    points.reserve(size_t(path.elementCount()));
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        points.push_back(PathPointInfo{e.x, e.y, int(e.type)});
    }
    return points;
}

QPainterPath pointsToPath(const std::vector<PathPointInfo>& points)
{
    QPainterPath path;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const PathPointInfo& p = points[i];
        // Skipping the start of a curve drops all of it: the two type 3 points that follow match
        // no branch below.
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (p.t == 0) {
            path.moveTo(p.x, p.y);
        } else if (p.t == 1) {
            path.lineTo(p.x, p.y);
        } else if (p.t == 2) {
            // A curve uses this record and the next two as control point, control point and end.
            // With four records, a start at index 1 fits because 1 + 2 < 4, while one at index 2
            // is cut short and left out. Adding 2 to i, with the loop's own step, moves on to the
            // record after the curve.
            if (i + 2 < n) {
                path.cubicTo(QPointF(p.x, p.y), QPointF(points[i + 1].x, points[i + 1].y),
                             QPointF(points[i + 2].x, points[i + 2].y));
                i += 2;
            }
        }
    }
    return path;
}

QImage downscaleForSerialization(const QImage& image)
{
    if (image.isNull())
        return image;
    const int w = image.width();
    const int h = image.height();
    if (w <= 2000 && h <= 2000)
        return image;
    // The longer side sets the scale, so the proportions stay: 4000 by 1000 gives 0.5 and a result
    // of 2000 by 500. The lower bound of 1 is for very thin pictures, since 5000 by 1 would
    // otherwise be cut to a height of 0.
    const double scale = 2000.0 / qMax(w, h);
    const int tw = qMax(1, int(w * scale));
    const int th = qMax(1, int(h * scale));
    qCDebug(lcLabel) << "[SAVE] downscale image" << w << "x" << h << "->" << tw << "x" << th << "scale=" << scale;
    return image.scaled(tw, th, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString imageToBase64(const QImage& image)
{
    // A null picture gives an empty string, which the records use for "no picture".
    if (image.isNull())
        return QString();
    const QImage small = downscaleForSerialization(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    // Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(bytes.toBase64());
}

QImage base64ToImage(const QByteArray& text)
{
    if (text.isEmpty())
        return QImage();
    // fromBase64 skips characters outside its alphabet instead of failing, so damaged text shows
    // up only when the reader below finds no valid picture in the bytes.
    QByteArray bytes = QByteArray::fromBase64(text);
    qCDebug(lcLabel) << "[LOAD] base64ToImage: rawStrLen=" << text.size() << "decodedLen=" << bytes.size();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    // size() takes the dimensions from the header, so an oversized picture is refused before
    // memory for its pixels is needed. The product is formed in 64 bits because 100000 by 100000
    // is past the range of int. A refused picture ends in the same warning as one that fails to
    // decode.
    const QSize declared = reader.size();
    QImage image;
    if (declared.isValid() && qint64(declared.width()) * declared.height() <= ImgLoader::maxPixels())
        image = reader.read();
    if (image.isNull())
        qCWarning(lcLabel) << "[LOAD] QImage::fromData returned null. decodedLen=" << bytes.size()
                           << "(if >0, likely OOM in 32-bit process decoding PNG)";
    return image;
}

namespace {

// decoded: the picture of base64String when the caller decoded it already.
CanvasItem* imageToCanvasItemDecoded(const ImageElementInfo& info, const ElementLocation& loc, const QImage* decoded)
{
    auto* item = new CanvasImage;
    item->setFillMode(info.fillMode);
    applyGeometry(item, loc);
    qCDebug(lcLabel) << "[LOAD] imageToCanvasItem: base64String size=" << info.base64String.size()
                     << "loc w/h=" << loc.width << "/" << loc.height;
    if (!info.base64String.empty()) {
        // Only a null pointer makes this function decode the text itself. A pointer to a null
        // image means the batch failed on the picture or left it out, and it is not tried a second
        // time here.
        const QImage image = decoded ? *decoded : base64ToImage(QByteArray::fromStdString(info.base64String));
        if (!image.isNull()) {
            qCDebug(lcLabel) << "[LOAD] base64 decoded OK, size=" << image.size();
            item->setImage(image);
            // The stored text is the picture's encoding until it changes.
            item->setEncodedImage(QString::fromStdString(info.base64String));
            return item;
        }
        qCWarning(lcLabel) << "[LOAD] imageToCanvasItem: base64 decode failed";
    }
    // A label shows only the picture it carries: a file named by "imgStr" is
    // never read, so a label cannot pull other files into itself.
    qCWarning(lcLabel) << "imageToCanvasItem: no usable image source (no picture data)";
    // The item is returned even without a picture, so the element keeps its place and size on the
    // canvas.
    return item;
}

}

CanvasItem* imageToCanvasItem(const ImageElementInfo& info, const ElementLocation& loc, CanvasPaper*)
{
    // A photo converted on its own has no batch behind it, so its text is decoded on the spot.
    return imageToCanvasItemDecoded(info, loc, nullptr);
}

void imageFromCanvasItem(CanvasImage* item, LabelElementInfo& element, CanvasPaper*)
{
    element.type = "photo";
    ImageElementInfo info;
    info.fillMode = item->fill();
    // The source is written as text only; the picture itself travels in base64String.
    if (!item->source().isEmpty())
        info.imgStr = item->source().toString().toStdString();
    if (item->loaded()) {
        const QString encoded = item->encodedImage();
        if (!encoded.isEmpty())
            info.base64String = encoded.toStdString();
    }
    qCDebug(lcLabel) << "[SAVE] final base64String size=" << info.base64String.size();
    element.photoInfo = info;
}

qint64 textLayoutCost(const LabelInfo& info, qint64 stopAbove)
{
    qint64 cost = 0;
    for (const LabelElementInfo& e : info.controlInfos) {
        if (e.type != "text" || !e.textInfo)
            continue;
        const TextElementInfo& t = *e.textInfo;
        // The font must be built from the same values as in textToCanvasItem, including fontSizeOf
        // and the replaced letter spacing, or the cost would describe a different layout from the
        // item's.
        const QFont font = CanvasText::fontFor(qs(t.fontName), fontSizeOf(t), t.bold, t.italic,
                                               t.underline, finiteOr(t.cdLetterSpacing, 0));
        // A negative width counts as 0 and an oversized one as kMaxLabelItemExtent.
        const double width = qBound(0.0, labelToCanvasUnits(finiteOr(e.location.width, 0)), kMaxLabelItemExtent);
        cost += CanvasText::layoutCost(qs(t.text), font, width);
        // A result above stopAbove says that the limit was passed, not by how much in total. With
        // stopAbove at 100 and texts costing 60, 70 and 500, the sum stops at 130.
        if (cost > stopAbove)
            break;
    }
    return cost;
}

qint64 layoutCost(const LabelInfo& info, qint64 stopAbove)
{
    qint64 cost = textLayoutCost(info, stopAbove);
    for (const LabelElementInfo& e : info.controlInfos) {
        // The test stands before each element, so texts that already pass the limit skip this
        // loop, and the element that passes it is still counted in full.
        if (cost > stopAbove)
            break;
        // The kinds toCanvasItems makes, at the size they are given; texts
        // are counted above.
        const bool photo = e.type == "photo" && e.photoInfo;
        const bool shape = e.type == "shape" && e.shapeInfo;
        const bool svg = e.type == "svgShape" && e.svgShapeInfo;
        if (!photo && !shape && !svg)
            continue;
        const double w = qBound(0.0, labelToCanvasUnits(finiteOr(e.location.width, 0)), kMaxLabelItemExtent);
        const double h = qBound(0.0, labelToCanvasUnits(finiteOr(e.location.height, 0)), kMaxLabelItemExtent);
        cost += CanvasItem::layoutCostFor(!photo, w, h);
        if (svg) {
            // Each stored path point adds 1 on top of the cost for the shape's size: two elements
            // with 100 and 50 points add 150.
            for (const SvgPathElementInfo& p : e.svgShapeInfo->svgElements)
                cost += qint64(p.path.size());
        }
    }
    return cost;
}

LabelPictures decodeLabelPictures(const LabelInfo& info)
{
    LabelPictures pictures;
    // Every record gets a slot, texts included, so index i means the same here as in controlInfos.
    // The batch is given pointers into these vectors, so they must have their full size before the
    // first add(); growing one later would move the images and leave those pointers dangling.
    const size_t n = info.controlInfos.size();
    pictures.photos.resize(n);
    pictures.fills.resize(n);
    pictures.patterns.resize(n);
    pictures.embedded.resize(n);
    LabelPictureBatch batch;
    batch.add(info.backgroundImageData, &pictures.background);
    for (size_t i = 0; i < n; ++i) {
        const LabelElementInfo& e = info.controlInfos[i];
        if (e.type == "photo" && e.photoInfo) {
            batch.add(e.photoInfo->base64String, &pictures.photos[i]);
        } else if (e.type == "svgShape" && e.svgShapeInfo) {
            const SvgShapeElementInfo& s = *e.svgShapeInfo;
            batch.add(s.fillImageData, &pictures.fills[i]);
            // The inner vectors follow the same rule: sized first, then pointed into.
            pictures.patterns[i].resize(s.svgElements.size());
            pictures.embedded[i].resize(s.svgElements.size());
            for (size_t k = 0; k < s.svgElements.size(); ++k) {
                const SvgPathElementInfo& p = s.svgElements[k];
                if (p.hasImg)
                    batch.add(p.imgData, &pictures.patterns[i][k]);
                if (p.isImgElem)
                    batch.add(p.embImgData, &pictures.embedded[i][k]);
            }
        }
    }
    // The images and the two counts of left out pictures are read only after run().
    batch.run();
    pictures.leftOutBySum = batch.leftOutBySum();
    pictures.leftOutBySize = batch.leftOutBySize();
    return pictures;
}

QVector<CanvasItem*> toCanvasItems(const LabelInfo& info, CanvasPaper* paper)
{
    return toCanvasItems(info, paper, decodeLabelPictures(info));
}

QVector<CanvasItem*> toCanvasItems(const LabelInfo& info, CanvasPaper*, const LabelPictures& pictures)
{
    // Gives the conditionals below a const vector on both sides, so the chosen one is passed by
    // reference and not copied.
    static const std::vector<QImage> none;
    QVector<CanvasItem*> items;
    for (size_t i = 0; i < info.controlInfos.size(); ++i) {
        const LabelElementInfo& e = info.controlInfos[i];
        // pictures may cover fewer elements than the label has, as a default LabelPictures does. A
        // photo beyond its end decodes its own text, while an SVG shape gets null pictures. The
        // size of photos stands for the other vectors too, so all must be equally long, as
        // decodeLabelPictures makes them.
        const bool decoded = i < pictures.photos.size();
        CanvasItem* item = nullptr;
        if (e.type == "text" && e.textInfo)
            item = textToCanvasItem(*e.textInfo, e.location);
        else if (e.type == "photo" && e.photoInfo)
            item = imageToCanvasItemDecoded(*e.photoInfo, e.location, decoded ? &pictures.photos[i] : nullptr);
        else if (e.type == "shape" && e.shapeInfo)
            item = shapeToCanvasItem(*e.shapeInfo, e.location);
        else if (e.type == "svgShape" && e.svgShapeInfo)
            item = svgShapeToCanvasItem(*e.svgShapeInfo, e.location, decoded ? pictures.fills[i] : QImage(),
                                        decoded ? pictures.patterns[i] : none, decoded ? pictures.embedded[i] : none);
        // Reached for an unknown type and also for a known type whose info block is missing. The
        // result can thus be shorter than controlInfos, and an index into one need not fit the
        // other. The logged type is cut to 64 characters because its length comes from the label.
        if (!item) {
            qCWarning(lcLabel) << "LabelInfo::toCanvasItems: unknown type" << QString::fromStdString(e.type).left(64);
            continue;
        }
        item->setLocked(e.locked == 1);
        items.append(item);
    }
    return items;
}

void fromCanvasItems(LabelInfo& info, const QVector<CanvasItem*>& items, CanvasPaper* paper)
{
    info.controlInfos.clear();
    info.controlInfos.reserve(size_t(items.size()));
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        LabelElementInfo e;
        e.id = std::to_string(item->itemId());
        e.locked = item->isLocked() ? 1 : 0;
        // flip and z are written as 0, and toCanvasItems reads neither; what is kept is the order
        // of the list.
        e.flip = 0;
        e.location.x = canvasToLabelUnits(item->x());
        e.location.y = canvasToLabelUnits(item->y());
        e.location.width = canvasToLabelUnits(item->width());
        e.location.height = canvasToLabelUnits(item->height());
        e.location.z = 0;
        // The bound comes first because converting a double outside the range of int is undefined.
        // trunc then drops the fraction towards zero: 45.9 becomes 45 and -45.9 becomes -45.
        e.location.rotateAngle = int(std::trunc(qBound(-1e9, item->rotation(), 1e9)));
        const QString type = item->itemType();
        // The class of the item decides which block is filled, and each helper also sets the type
        // name that toCanvasItems compares against. A new kind needs a branch in both functions.
        if (auto* text = qobject_cast<CanvasText*>(item))
            textFromCanvasItem(text, e);
        else if (auto* image = qobject_cast<CanvasImage*>(item))
            imageFromCanvasItem(image, e, paper);
        else if (auto* shape = qobject_cast<CanvasShape*>(item))
            shapeFromCanvasItem(shape, e);
        else if (auto* svg = qobject_cast<CanvasSvgShape*>(item))
            svgShapeFromCanvasItem(svg, e);
        else {
            qCWarning(lcLabel) << "LabelInfo::fromCanvasItems: unknown itemType" << type;
            // Leaves before push_back, so no record without a type or info block gets into the
            // list.
            continue;
        }
        info.controlInfos.push_back(e);
    }
}

}
