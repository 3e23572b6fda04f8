/*
 * Turns an element record into a small picture for its row. An icon path, when the record has one,
 * ends the work early; otherwise the record's path box gives a scale and a centring transform, the
 * cut type settles pen and brush, and one of four drawing branches runs. Paths are mostly mapped
 * to picture coordinates before drawing, so pen widths there count in picture pixels. A flatten
 * merge's printed part picks pen and brush anew for each leaf. withOwnPaths prepares a record for
 * drawing on another thread.
 */
#include "layerthumbnail.h"

#include "layerrecords.h"
#include "svgmatrix.h"
#include "svgutil.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

using namespace layerrecords;

namespace layerthumbnail {

namespace {

const QColor kGuideTeal(26, 153, 162);
constexpr double kHiddenAlpha = 0.3;

// Records of these cut types are drawn as outlines only; their own brush is dropped.
bool isNoFillType(const QString& type)
{
    static const QStringList types{QStringLiteral("_ct_hb"), QStringLiteral("_ct_yd"), QStringLiteral("_ct_dk"),
                                   QStringLiteral("_ct_ax"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_yw"),
                                   QStringLiteral("_ct_vav"), QStringLiteral("_ct_kh")};
    return types.contains(type);
}

// Shown by the icon of its kind, whatever its paths.
bool shownByKindIcon(const ELEMENT_DATA& record)
{
    return record.type == kGroup || record.type == kDistort || isAttach(record);
}

// An empty result means the record has to be drawn. For a flatten merge the item id decides: its
// own row gets the icon, while the pseudo row, whose id carries kChildSuffix, falls through to the
// drawn leaves.
QString iconPath(const ELEMENT_DATA& record, const QString& itemId)
{
    if (record.type == kGroup)
        return QStringLiteral(":/images/Layer_icon/group.png");
    if (record.type == kDistort)
        return QStringLiteral(":/images/Layer_icon/distort.svg");
    if (isAttach(record))
        return QStringLiteral(":/images/Layer_icon/attach.png");
    if (isFlatten(record) && !itemId.contains(kChildSuffix))
        return QStringLiteral(":/images/Layer_icon/flat.png");
    return QString();
}

void fade(QColor& colour, bool hidden)
{
    // Sets the alpha outright, so a colour that was already translucent also ends at 0.3.
    if (hidden)
        colour.setAlphaF(kHiddenAlpha);
}

// The pen of a cut type from the record's pen (step "line rule").
QPen cutTypePen(QPen pen, const QString& type, double factor, bool text)
{
    if (type == QLatin1String("_ct_hb") || type == QLatin1String("_ct_vav")) {
        // The path is scaled before stroking but the pen is not, so the width is scaled here: 2 at
        // factor 0.14 becomes 0.28.
        pen.setWidthF(pen.widthF() * factor);
    } else if (type == QLatin1String("_ct_ck")) {
        // Qt counts dash lengths in pen widths, so with the width of 1 set below this gives dashes
        // of 5 and gaps of 2.5.
        pen.setDashPattern({5, 2.5});
        pen.setColor(Qt::black);
        pen.setWidthF(1);
    } else if (type == QLatin1String("_ct_yw") || type == QLatin1String("_ct_kh")) {
        pen.setDashPattern({10, 5});
        pen.setColor(Qt::black);
        pen.setWidthF(1);
    } else if (type == QLatin1String("_ct_yd")) {
        // Starting from a new pen drops the record's dashes, caps and joins as well as its colour.
        pen = QPen();
        pen.setWidthF(1);
        pen.setColor(kGuideTeal);
    } else if (type == QLatin1String("_ct_pc")) {
        // the record's pen unchanged
    } else if (type == QLatin1String("_ct_ax")) {
        pen.setWidthF(2);
        pen.setColor(Qt::black);
    } else {
        pen.setWidthF(text ? 0.1 : 1);
        pen.setColor(Qt::black);
    }
    return pen;
}

void drawImageLeaf(QPainter& painter, const ELEMENT_DATA& record, const QTransform& fit)
{
    const QString transform = attr(record, "transform");
    if (!transform.isEmpty()) {
        CSVGMatrix matrix;
        matrix.Parse(transform.toStdWString());
        // QTransform products apply from left to right: the image goes through its own matrix
        // first, then through the fit.
        painter.setTransform(g_svgUtil.MatrixToQTransform(matrix) * fit);
    } else {
        painter.setTransform(fit);
    }
    const QImage& image = record.sourceImage.isNull() ? record.image : record.sourceImage;
    painter.drawImage(0, 0, image);
    // The next leaf's path arrives already mapped, so a transform left on the painter would apply
    // the fit to it twice.
    painter.resetTransform();
}

void fillThenStroke(QPainter& painter, const QPainterPath& path, const QBrush& brush, const QPen& pen)
{
    painter.fillPath(path, brush);
    painter.strokePath(path, pen);
}

void drawFlattenLeaves(QPainter& painter, const ELEMENT_DATA& record, const QTransform& fit, double factor)
{
    // Leaves come in child order, so later ones are painted over earlier ones.
    for (const ELEMENT_DATA& leaf : leafElements(record)) {
        if (leaf.type == kImage) {
            drawImageLeaf(painter, leaf, fit);
            continue;
        }
        const QString type = cutType(leaf);
        const bool prePen = attr(leaf, "pre-ctype") == QLatin1String("_ct_hb");
        QBrush brush = leaf.brush.style() != Qt::NoBrush ? leaf.brush : QBrush();
        if (isNoFillType(type) || prePen)
            brush = QBrush();
        QPen pen = leaf.pen.style() != Qt::NoPen ? leaf.pen : QPen();
        // A _ct_pc leaf keeps its outline only if its earlier cut type was _ct_hb; text then keeps
        // its width unscaled. All other _ct_pc leaves are drawn by their fill alone.
        if (type == QLatin1String("_ct_pc")) {
            if (prePen) {
                if (leaf.type != kText)
                    pen.setWidthF(pen.widthF() * factor);
            } else {
                pen = QPen(Qt::NoPen);
            }
        } else if (type == QLatin1String("_ct_yd")) {
            pen = QPen(kGuideTeal);
            pen.setWidthF(1);
        } else {
            pen = cutTypePen(pen, type, factor, false);
        }
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawPath(fit.map(leaf.path));
    }
}

}

namespace {

QPainterPath ownPath(const QPainterPath& path)
{
    QPainterPath copy = path;
    // Setting an element detaches the copy, which then measures itself.
    if (copy.elementCount() > 0) {
        // Writing the same coordinates back leaves the shape as it was; an empty path has no
        // element to write and is returned as copied.
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}

// Deeper than the leaves the picture reads, children are left shared.
ELEMENT_DATA withOwnPathsFrom(const ELEMENT_DATA& record, int depth)
{
    ELEMENT_DATA copy = record;
    copy.path = ownPath(record.path);
    copy.outlinePath = ownPath(record.outlinePath);
    // The starting depth also works as a switch: from 0 the children are copied level by level,
    // while a start at kMaxDepth skips them and renews only the record's own two outlines.
    if (depth < kMaxDepth) {
        for (ELEMENT_DATA& child : copy.children)
            child = withOwnPathsFrom(child, depth + 1);
    }
    return copy;
}

}

ELEMENT_DATA withOwnPaths(const ELEMENT_DATA& record)
{
    // A group's row shows its icon: copying the outlines under it took the
    // GUI thread a tenth of a second for a group of 50,000 shapes.
    if (shownByKindIcon(record))
        return record;
    // Only a flatten merge's picture draws the leaves under it.
    return withOwnPathsFrom(record, isFlatten(record) ? 0 : kMaxDepth);
}

double fitFactor(const QSizeF& box)
{
    const double longer = std::max(box.width(), box.height());
    // An empty or infinite box has no usable scale and is drawn at its own size.
    if (!(longer > 0) || !std::isfinite(longer))
        return 1.0;
    // A small square box is not enlarged: 10 x 10 gives 1. Other small boxes grow until the longer
    // side fills the picture, so 14 x 7 gives 2; larger ones shrink, so 56 x 28 gives 0.5.
    if (box.width() < kSize && box.height() < kSize)
        return box.width() == box.height() ? 1.0 : kSize / longer;
    return kSize / longer;
}

QImage renderLayerThumbnailImage(const ELEMENT_DATA& record, const QString& itemId)
{
    const QString icon = iconPath(record, itemId);
    if (!icon.isEmpty())
        return QImage(icon);

    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(255, 255, 255, 0));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    QRectF box = record.path.boundingRect();
    bool flat = false;
    // A straight horizontal or vertical line has a box with no height or width, so the thin side
    // is padded by 10 each way. A 200 x 0 line gets a 200 x 20 box and factor 0.14, and lands in
    // the middle of the picture.
    if (record.type == kLine) {
        if (box.width() < 1)
            box.adjust(-10, 0, 10, 0);
        else if (box.height() < 1)
            box.adjust(0, -10, 0, 10);
    } else if (record.lineKind == 2) {
        box.adjust(0, -10, 0, 10);
        flat = true;
    } else if (record.lineKind == 1) {
        box.adjust(-10, 0, 10, 0);
        flat = true;
    }
    const double factor = fitFactor(box.size());
    // Moves the box's corner to the origin, scales, then centres. A 56 x 28 box at factor 0.5
    // becomes 28 x 14 and is shifted down by 7.
    const QTransform fit = QTransform::fromTranslate(-box.left(), -box.top()) * QTransform::fromScale(factor, factor)
                           * QTransform::fromTranslate(kSize / 2.0 - box.width() * factor / 2,
                                                       kSize / 2.0 - box.height() * factor / 2);

    const QString type = cutType(record);
    const bool hidden = isHidden(record);
    const bool text = record.type == kText;
    QPen pen = record.pen.style() != Qt::NoPen ? record.pen : QPen();
    QBrush brush = record.brush.style() != Qt::NoBrush ? record.brush : QBrush();
    if (isNoFillType(type)) {
        brush = QBrush();
    } else {
        QColor colour = brush.color();
        fade(colour, hidden);
        brush.setColor(colour);
    }
    pen = cutTypePen(pen, type, factor, text);
    // Overrides the width that cutTypePen has just set for _ct_yd, so it has to come after that
    // call.
    if (record.type == kMerge && !isFlatten(record) && type == QLatin1String("_ct_yd"))
        pen.setWidthF(flat ? 1 / factor : 3);
    // Faded only now because cutTypePen may have replaced the colour, and its alpha with it.
    QColor penColour = pen.color();
    fade(penColour, hidden);
    pen.setColor(penColour);

    if (text) {
        // Such text is drawn as strokes in its fill colour, without a brush. The colour replaces
        // the pen's faded one, so it needs fading again.
        if (type == QLatin1String("_ct_pc") && record.usesSvgFont) {
            pen.setWidthF(1);
            QColor fill(attr(record, "fill"));
            fade(fill, hidden);
            pen.setColor(fill);
            brush = QBrush();
        }
        fillThenStroke(painter, fit.map(record.path), brush, pen);
    } else if (record.type == kLine) {
        // The end points come from the attributes, not from the path that gave the box, so both
        // have to describe the same line. With the transform on the painter, the pen width is
        // scaled too.
        painter.setTransform(fit);
        painter.setPen(pen);
        painter.drawLine(QLineF(g_svgUtil.StrToNumber(attr(record, "x1").toStdWString()),
                                g_svgUtil.StrToNumber(attr(record, "y1").toStdWString()),
                                g_svgUtil.StrToNumber(attr(record, "x2").toStdWString()),
                                g_svgUtil.StrToNumber(attr(record, "y2").toStdWString())));
        painter.resetTransform();
    } else if (record.type == kImage) {
        drawImageLeaf(painter, record, fit);
    } else if (isFlatten(record)) {
        // Reached only for the pseudo row, since the merge's own row has returned its icon. The
        // pen and brush prepared above are not used here.
        drawFlattenLeaves(painter, record, fit, factor);
    } else {
        fillThenStroke(painter, fit.map(record.path), brush, pen);
    }
    // The painter still refers to the picture, so painting is ended before the image is handed
    // out.
    painter.end();
    return picture;
}

}

QPixmap renderLayerThumbnail(const ELEMENT_DATA& record, const QString& itemId)
{
    return QPixmap::fromImage(layerthumbnail::renderLayerThumbnailImage(record, itemId));
}
