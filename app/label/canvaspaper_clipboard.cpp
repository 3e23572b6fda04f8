// The paper's item clipboard: copy, cut, paste and duplicate of items as the
// clipboard's own JSON; pasted text is outside input, bounded like a label.
#include "canvaslabelconvert.h"
#include "canvaspaper.h"
#include "canvasimage.h"
#include "canvasshape.h"
#include "canvassvgshape.h"
#include "canvastext.h"
#include "imgloader.h"
#include "labelclipboard.h"
#include "labellimits.h"
#include "labelpictures.h"
#include "labellog.h"
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QtConcurrent>
#include <cmath>

using CanvasJson::ClipboardItem;
using CanvasJson::ClipboardSvgElement;

namespace {

std::string utf8(const QString& s)
{
    return s.toStdString();
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// An invalid colour becomes an empty name, which the reading side turns back into an invalid
// colour. The alpha is dropped: half-transparent red is written as #ff0000.
std::string rgbName(const QColor& c)
{
    return c.isValid() ? utf8(c.name(QColor::HexRgb)) : std::string();
}

// A colour of the format's #rrggbb form: alpha is not carried.
QColor opaqueColor(const std::string& name)
{
    if (name.empty())
        return QColor();
    QColor c(text(name));
    if (c.isValid())
        c.setAlpha(255);
    return c;
}

// Keeps the alpha, unlike opaqueColor: the outline colour is written as #aarrggbb, and #80000000
// has to come back as half-transparent black.
QColor anyColor(const std::string& name)
{
    return name.empty() ? QColor() : QColor(text(name));
}

std::string base64Png(const QImage& image)
{
    return image.isNull() ? std::string() : utf8(CanvasJson::imageToBase64(image));
}

ClipboardSvgElement elementRecord(const SvgFileParser::ParsedElement& el)
{
    ClipboardSvgElement e;
    e.path = CanvasJson::pathToPoints(el.path);
    e.fill = rgbName(el.fillColor);
    e.stroke = rgbName(el.strokeColor);
    e.sw = el.strokeWidth;
    e.ss = el.penStyle;
    e.fr = utf8(el.fillRule);
    e.hasImg = el.hasPatternFill;
    if (el.hasPatternFill && !el.patternImage.isNull()) {
        e.imgData = base64Png(el.patternImage);
        const QRectF r = el.patternRect;
        e.imgRect = CanvasJson::RectInfo{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
    }
    return e;
}

ClipboardItem itemRecord(CanvasItem* item)
{
    ClipboardItem r;
    r.type = utf8(item->itemType());
    r.x = item->x();
    r.y = item->y();
    r.w = item->width();
    r.h = item->height();
    r.rotation = item->rotation();
    r.locked = item->isLocked();
    // The fields are chosen by class here, but itemsFromJson chooses by the type string. A new
    // kind of item therefore needs a branch in both places and an itemType() equal to the name
    // tested there; otherwise its entry carries the common fields alone or is skipped on paste.
    if (auto* t = qobject_cast<CanvasText*>(item)) {
        r.text = utf8(t->text());
        r.color = rgbName(t->color());
        r.fontFamily = utf8(t->fontFamily());
        r.fontSize = t->fontSize();
        r.bold = t->bold();
        r.italic = t->italic();
        r.underline = t->underline();
        r.hAlign = t->hAlign();
        r.vAlign = t->vAlign();
        r.lineSpacing = t->lineSpacing();
        r.letterSpacing = t->letterSpacing();
        r.outlineColor = t->outlineColor().isValid() ? utf8(t->outlineColor().name(QColor::HexArgb)) : std::string();
        r.outlineWidth = t->outlineWidth();
    } else if (auto* s = qobject_cast<CanvasShape*>(item)) {
        r.shape = s->shapeType();
        r.fillColor = rgbName(s->fillColor());
        r.borderColor = rgbName(s->borderColor());
        r.borderWidth = s->borderWidth();
        r.radius = s->radius();
    } else if (auto* img = qobject_cast<CanvasImage*>(item)) {
        r.source = utf8(img->source().toString());
        r.fillMode = img->fill();
        // A picture that is not loaded has no data to send, and its copy is then pasted as an
        // image item without a picture.
        if (img->loaded())
            r.imageData = utf8(img->encodedImage());
    } else if (auto* svg = qobject_cast<CanvasSvgShape*>(item)) {
        r.svgFilePath = utf8(svg->svgPath());
        r.roundness = svg->roundness();
        r.fillColor = rgbName(svg->fillColor());
        r.useImageFill = svg->useImageFill();
        r.borderColor = rgbName(svg->borderColor());
        r.borderWidth = svg->borderWidth();
        r.dashed = svg->dashed();
        r.dashSegment = svg->dashSegment();
        r.dashGap = svg->dashGap();
        r.fillImageData = base64Png(svg->fillImageData());
        // The drawing travels as its parsed outlines; pasting builds the shape from them and does
        // not open svgFilePath.
        const QList<SvgFileParser::ParsedElement> elements = svg->parsedElements();
        r.svgElements.reserve(size_t(elements.size()));
        for (const SvgFileParser::ParsedElement& el : elements)
            r.svgElements.push_back(elementRecord(el));
    }
    return r;
}

SvgFileParser::ParsedElement element(const ClipboardSvgElement& e)
{
    SvgFileParser::ParsedElement el;
    QPainterPath path;
    const size_t n = e.path.size();
    for (size_t i = 0; i < n; ++i) {
        const CanvasJson::PathPointInfo& p = e.path[i];
        if (p.t == 0) {
            path.moveTo(p.x, p.y);
        } else if (p.t == 1) {
            path.lineTo(p.x, p.y);
        } else if (p.t == 2 && i + 2 < n) {
            // A curve takes three entries: the first control point here, then the second and the
            // end point in the next two, whose own t is not looked at. With n = 4 a curve at index
            // 1 fits (1 + 2 < 4), but one at index 2 lacks its end and is passed over.
            path.cubicTo(QPointF(p.x, p.y), QPointF(e.path[i + 1].x, e.path[i + 1].y),
                         QPointF(e.path[i + 2].x, e.path[i + 2].y));
            i += 2;
        }
    }
    // A name that is neither of the two leaves the path with QPainterPath's default rule,
    // odd-even.
    if (e.fr == "nonzero")
        path.setFillRule(Qt::WindingFill);
    else if (e.fr == "evenodd")
        path.setFillRule(Qt::OddEvenFill);
    el.path = path;
    el.fillColor = opaqueColor(e.fill);
    el.strokeColor = opaqueColor(e.stroke);
    el.strokeWidth = e.sw;
    el.penStyle = e.ss;
    el.fillRule = text(e.fr);
    el.hasPatternFill = e.hasImg;
    // Only the place of the pattern is set here; itemsFromJson fills patternImage later, when its
    // batch has decoded the pictures.
    if (e.hasImg && e.imgRect)
        el.patternRect = QRectF(e.imgRect->x, e.imgRect->y, e.imgRect->w, e.imgRect->h);
    return el;
}

}

QByteArray CanvasPaper::itemsToJson(const QList<CanvasItem*>& items) const
{
    std::vector<ClipboardItem> records;
    records.reserve(size_t(items.size()));
    for (CanvasItem* item : items) {
        if (item)
            records.push_back(itemRecord(item));
    }
    return CanvasJson::writeClipboardItems(records);
}

// Works in stages so that a refusal comes before any item exists: parse, add up the cost of the
// texts, add up the rest, decode the pictures, then build. The first three can refuse the whole
// paste and return an empty list; a picture left out by the fourth does not stop it.
QList<CanvasItem*> CanvasPaper::itemsFromJson(const QByteArray& data)
{
    std::vector<ClipboardItem> records;
    std::string why;
    CanvasJson::LabelLimits limits;
    limits.maxTextBytes = kMaxLabelFileBytes;
    if (!CanvasJson::readClipboardItems(data, records, &why, limits)) {
        qCWarning(lcLabel) << "CanvasPaper: nothing pasted:" << why.c_str();
        // rfind with position 0 can match only at the very start, so this asks whether why begins
        // with the reason for an overlong text. That case gets a notice naming the limit.
        emit noticeRequested(why.rfind(labelTextTooLongReason(), 0) == 0
                                 ? tr("Nothing was pasted: a label text holds at most %1 characters.")
                                       .arg(kMaxLabelTextLength)
                                 : tr("Nothing was pasted: the copied elements are damaged or too large."));
        return {};
    }
    // The texts are laid out and drawn at once: with those of the paper
    // they stay within what one label may hold, so that it opens again.
    qint64 cost = 0;
    for (CanvasItem* item : qAsConst(m_items)) {
        if (auto* t = qobject_cast<CanvasText*>(item))
            cost += t->layoutCost();
    }
    for (const ClipboardItem& r : records) {
        // Stops once the limit is passed, so a huge paste takes less work to refuse. A sum equal
        // to the limit is still accepted.
        if (cost > kMaxLabelLayoutCost)
            break;
        if (r.type != "CanvasText")
            continue;
        // The font must be built from the same values the item will get, or the estimate would be
        // for another layout. A record without letter spacing counts as 0.
        const QFont font = CanvasText::fontFor(text(r.fontFamily), r.fontSize, r.bold, r.italic,
                                               r.underline, r.letterSpacing ? *r.letterSpacing : 0.0);
        cost += CanvasText::layoutCost(text(r.text).left(CanvasText::kMaxTextLength), font, r.w);
    }
    if (cost > kMaxLabelLayoutCost) {
        qCWarning(lcLabel) << "CanvasPaper: nothing pasted: the label's texts would cost more than"
                           << kMaxLabelLayoutCost << "to lay out";
        emit noticeRequested(tr("Nothing was pasted: the label would hold more text than the editor can lay out at once."));
        return {};
    }
    // So are all the elements, made and drawn at once.
    for (CanvasItem* item : qAsConst(m_items)) {
        // cost still holds the texts' share and is not set back, so texts and other elements count
        // against one limit. Texts are left out here so as not to count twice.
        if (!qobject_cast<CanvasText*>(item))
            cost += item->layoutCost();
    }
    for (const ClipboardItem& r : records) {
        if (cost > kMaxLabelLayoutCost)
            break;
        const bool svg = r.type == "CanvasSvgShape";
        if (r.type != "CanvasShape" && r.type != "CanvasImage" && !svg)
            continue;
        cost += CanvasItem::layoutCostFor(r.type != "CanvasImage", r.w, r.h);
        if (svg) {
            // An outline adds one unit for each stored path entry: two outlines of 300 and 200
            // entries add 500 to the shape's own cost.
            for (const ClipboardSvgElement& e : r.svgElements)
                cost += qint64(e.path.size());
        }
    }
    if (cost > kMaxLabelLayoutCost) {
        qCWarning(lcLabel) << "CanvasPaper: nothing pasted: the label's elements would cost more than"
                           << kMaxLabelLayoutCost << "to make and draw";
        emit noticeRequested(tr("Nothing was pasted: the label would hold more elements than the editor can show at once."));
        return {};
    }
    // Element outlines and the pictures to decode, before any item is made.
    LabelPictureBatch pictures;
    // Sized in full now because the batch is given the addresses of these slots; growing a vector
    // later would move them and leave the batch with stale pointers. Index i is the record's index
    // in all three.
    std::vector<QImage> images(records.size());
    std::vector<QImage> fills(records.size());
    std::vector<QList<SvgFileParser::ParsedElement>> elements(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const ClipboardItem& r = records[i];
        if (r.type == "CanvasImage") {
            pictures.add(r.imageData, &images[i]);
        } else if (r.type == "CanvasSvgShape") {
            pictures.add(r.fillImageData, &fills[i]);
            QList<SvgFileParser::ParsedElement>& list = elements[i];
            list.reserve(int(r.svgElements.size()));
            for (const ClipboardSvgElement& e : r.svgElements)
                list.append(element(e));
            // A second loop, after the list is complete: the batch gets addresses inside it, and
            // appending could move the elements.
            for (size_t k = 0; k < r.svgElements.size(); ++k) {
                if (r.svgElements[k].hasImg)
                    pictures.add(r.svgElements[k].imgData, &list[int(k)].patternImage);
            }
        }
    }
    pictures.run();
    const QString leftOut = picturesLeftOutNotice(pictures.leftOutBySize(), pictures.leftOutBySum());
    if (!leftOut.isEmpty())
        emit noticeRequested(leftOut);

    QList<CanvasItem*> items;
    for (size_t i = 0; i < records.size(); ++i) {
        const ClipboardItem& r = records[i];
        CanvasItem* item = nullptr;
        if (r.type == "CanvasText") {
            auto* t = new CanvasText;
            // The copied box is set last: no fitting to each property on the way.
            t->setLayoutHeld(true);
            QString s = text(r.text);
            if (s.size() > CanvasText::kMaxTextLength) {
                int cut = CanvasText::kMaxTextLength;
                // A character outside the basic plane takes two units of a QString. If the cut
                // would fall between them, the first half goes too: with a limit of 10 and a high
                // surrogate at index 9, nine units are kept.
                if (s.at(cut - 1).isHighSurrogate())
                    --cut;
                s.truncate(cut);
            }
            t->setText(s);
            t->setColor(opaqueColor(r.color));
            t->setFontFamily(text(r.fontFamily));
            t->setFontSize(r.fontSize);
            t->setBold(r.bold);
            t->setItalic(r.italic);
            t->setUnderline(r.underline);
            // This field and the optional ones below may be absent from the record; the new text
            // then keeps its own default instead of being set to zero.
            if (r.hAlign)
                t->setHAlign(*r.hAlign);
            if (r.vAlign)
                t->setVAlign(*r.vAlign);
            if (r.lineSpacing)
                t->setLineSpacing(*r.lineSpacing);
            if (r.letterSpacing)
                t->setLetterSpacing(*r.letterSpacing);
            if (r.outlineColor)
                t->setOutlineColor(anyColor(*r.outlineColor));
            if (r.outlineWidth)
                t->setOutlineWidth(*r.outlineWidth);
            t->setLayoutHeld(false);
            item = t;
        } else if (r.type == "CanvasShape") {
            auto* s = new CanvasShape;
            s->setShapeType(r.shape);
            s->setFillColor(opaqueColor(r.fillColor));
            s->setBorderColor(opaqueColor(r.borderColor));
            s->setBorderWidth(r.borderWidth);
            s->setRadius(r.radius);
            item = s;
        } else if (r.type == "CanvasImage") {
            auto* img = new CanvasImage;
            img->setFillMode(r.fillMode);
            // Only the picture the record carries: a file named by its
            // source is never read.
            if (!images[i].isNull()) {
                img->setImage(images[i]);
                // Keeps the encoded text with the picture, as itemRecord takes it from
                // encodedImage() when this item is copied in turn.
                img->setEncodedImage(text(r.imageData));
            }
            item = img;
        } else if (r.type == "CanvasSvgShape") {
            auto* svg = new CanvasSvgShape;
            if (!elements[i].isEmpty())
                svg->setParsedElements(elements[i]);
            svg->setRoundness(r.roundness);
            svg->setFillColor(opaqueColor(r.fillColor));
            svg->setUseImageFill(r.useImageFill);
            svg->setBorderColor(opaqueColor(r.borderColor));
            svg->setBorderWidth(r.borderWidth);
            svg->setDashed(r.dashed);
            svg->setDashSegment(r.dashSegment);
            svg->setDashGap(r.dashGap);
            if (!fills[i].isNull())
                svg->setFillImageData(fills[i]);
            item = svg;
        } else {
            continue;
        }
        item->setItemGeometry(r.x, r.y, r.w, r.h, r.rotation);
        // The QObject parent gives ownership: an item that never reaches the paper is deleted with
        // it. It is not the visual parent, so the item is not shown yet.
        item->setParent(this);
        items.append(item);
    }
    return items;
}

void CanvasPaper::addPastedItems(const QList<CanvasItem*>& items, const QPointF& delta)
{
    clearSelection();
    for (CanvasItem* item : items) {
        // Each item moves by the same delta, which keeps the group's arrangement; the position it
        // starts from is the one set by itemsFromJson.
        finishCreateItem(item, item->x() + delta.x(), item->y() + delta.y(), true, true);
        rememberLastOfType(item);
    }
}

void CanvasPaper::copySelectedItems()
{
    if (m_selection.isEmpty())
        return;
    // Ends in-place editing before the items are read, so that the record is taken from settled
    // text.
    finishTextEdits(m_selection);
    const QByteArray text = itemsToJson(m_selection);
    if (text.isEmpty() || text.size() > kMaxLabelFileBytes) {
        qCWarning(lcLabel) << "CanvasPaper: the selection cannot be copied (" << text.size() << "bytes)";
        return;
    }
    m_localClipboard = text;
    // Copying the same unchanged items again gives the same text, so comparing texts would not
    // notice the new copy. Clearing starts the cascade again from the items' own place.
    m_lastPasteData.clear();
    m_hasLastPaste = false;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kClipboardMime), text);
        // setMimeData takes ownership of data, so it must not be deleted here.
        clipboard->setMimeData(data);
    }
    emit actionAvailabilityChanged();
}

void CanvasPaper::cutSelectedItems()
{
    if (m_selection.isEmpty())
        return;
    copySelectedItems();
    deleteSelectedItems();
}

// Tells that data is there, not that it can be read: pasteItems may still refuse it.
bool CanvasPaper::hasClipboardData() const
{
    if (!m_localClipboard.isEmpty())
        return true;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasFormat(QString::fromLatin1(kClipboardMime));
}

void CanvasPaper::pasteItems()
{
    QByteArray data = m_localClipboard;
    if (data.isEmpty()) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
        if (mime)
            data = mime->data(QString::fromLatin1(kClipboardMime));
    }
    if (data.isEmpty())
        return;
    const QList<CanvasItem*> items = itemsFromJson(data);
    if (items.isEmpty())
        return;
    // The smallest x and the smallest y are taken separately, so the corner need not belong to one
    // item: items at (100, 300) and (200, 50) give (100, 50). Rotation is not considered.
    QPointF topLeft(items.first()->x(), items.first()->y());
    for (CanvasItem* item : items) {
        topLeft.setX(qMin(topLeft.x(), item->x()));
        topLeft.setY(qMin(topLeft.y(), item->y()));
    }
    const QPointF offset(kCascadeStep, kCascadeStep);
    // Items come back at their copied places, so the shift must grow with each paste. With
    // topLeft.x() at 100 the first paste puts the group at 159.06; the second starts from that and
    // puts it at 218.11, a delta of 118.11.
    const QPointF target = (m_hasLastPaste && data == m_lastPasteData ? m_lastPastePos : topLeft) + offset;
    addPastedItems(items, target - topLeft);
    m_lastPasteData = data;
    m_lastPastePos = target;
    m_hasLastPaste = true;
}

// Uses the same text form as copy and paste, and so the same cost limits, but leaves the
// clipboards and the cascade as they are. The copies land one step from the originals.
void CanvasPaper::duplicateSelectedItems()
{
    if (m_selection.isEmpty())
        return;
    finishTextEdits(m_selection);
    const QByteArray text = itemsToJson(m_selection);
    if (text.isEmpty())
        return;
    const QList<CanvasItem*> items = itemsFromJson(text);
    if (!items.isEmpty())
        addPastedItems(items, QPointF(kCascadeStep, kCascadeStep));
}
