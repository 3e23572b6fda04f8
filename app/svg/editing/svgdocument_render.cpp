/*
 * Produces a QImage of a design by one of two routes. SVG text is loaded into a scratch document
 * and painted through DrawRootShapes, and this is the route saving to a file takes. The live
 * design is first captured into a DesignScene holding copies of paths, pens, brushes and pictures,
 * which is then painted without going back to the elements. Both routes measure a drawing by its
 * visible leaves and pass through CheckRenderSize before an image is allocated. A refused size or
 * lack of memory gives a null image and a reason in the optional error string, while an empty
 * design gives a blank image.
 */
#include "svgdocument.h"

// Rendering designs into images outside the canvas: SVG text at the size it
// declares (for PNG and JPG files) and the live design fitted into a
// requested size with pens chosen by cut type (previews and thumbnails).

#include "designscene.h"
#include "svgeditutil.h"
#include "svgelementimage.h"
#include "svgelementmerge.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {

// The visible shape leaves, merges of kind 6 and 7 opened.
QList<CSVGElementShape*> visibleLeaves(CSVGElement* root)
{
    QList<CSVGElementShape*> out;
    if (!root)
        return out;
    for (CSVGElement* leaf : root->GetShapeLeavesOpenMerges()) {
        // IsShape has to be asked before the static_cast below, which checks nothing itself. The
        // root is left out even if the walk returns it.
        if (leaf == root || !leaf->IsShape())
            continue;
        // only shape classes answer IsShape
        auto* shape = static_cast<CSVGElementShape*>(leaf);
        if (!svgedit::isHidden(shape))
            out.append(shape);
    }
    return out;
}

// A merge is measured by its outline path, with its aux flag cleared first, so merely asking for
// bounds changes state on the element. Everything else is measured by its painter path.
QPainterPath boundsPath(CSVGElementShape* leaf)
{
    if (leaf->GetType() == SVG_ELEM_MERGE) {
        if (auto* merge = dynamic_cast<CSVGElementMerge*>(leaf)) {
            merge->SetAuxFlag(false);
            return merge->GetOutlinePath();
        }
    }
    return leaf->GetPainterPath();
}

// The united bounds of the leaves' outlines; empty when none has one.
QRectF unitedBounds(const QList<CSVGElementShape*>& leaves)
{
    QRectF bounds;
    for (CSVGElementShape* leaf : leaves) {
        const QRectF r = boundsPath(leaf).boundingRect();
        // A null rectangle has neither width nor height, as an empty path gives. A flat line of 50
        // x 0 is not null and still counts.
        if (r.isNull())
            continue;
        bounds = bounds.isNull() ? r : bounds.united(r);
    }
    return bounds;
}

// A declared size as the whole number it starts as; "%" past the first
// character counts as none.
int declaredSize(const std::wstring& value)
{
    const QString text = QString::fromStdWString(value);
    if (text.indexOf(QLatin1Char('%')) > 0)
        return 0;
    return text.toInt();
}

// White images have no alpha channel, the others start fully transparent. If the memory cannot be
// had, QImage is null and is handed back unfilled, so callers test isNull before painting.
QImage blankImage(int width, int height, bool white)
{
    QImage image(width, height, white ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (!image.isNull())
        image.fill(white ? QColor(Qt::white) : QColor(255, 255, 255, 0));
    return image;
}

struct LeafPaint
{
    QBrush brush;
    QPen pen;
};

// How a cut type is drawn in a preview.
enum class CutPaint { Own, Dashed, Guide, BlackWide, Black, Print, Default };

// A name that is not in the table ends as Default, which is drawn with a black outline and the
// leaf's own brush.
CutPaint cutPaintOf(const std::wstring& ctype)
{
    static const std::pair<std::wstring, CutPaint> kinds[] = {
        {L"_ct_hb", CutPaint::Own},    {L"_ct_vav", CutPaint::Own},   {L"_ct_ck", CutPaint::Dashed},
        {L"_ct_yw", CutPaint::Dashed}, {L"_ct_kh", CutPaint::Dashed}, {L"_ct_yd", CutPaint::Guide},
        {L"_ct_ax", CutPaint::BlackWide}, {L"_ct_dk", CutPaint::Black},  {L"_ct_pc", CutPaint::Print},
    };
    for (const auto& [name, kind] : kinds) {
        if (ctype == name)
            return kind;
    }
    return CutPaint::Default;
}

// The outline pen of a leaf whose own pen is source (for Print: before the
// print rules).
QPen cutPen(const QPen& source, CutPaint kind, bool isText, double zoom)
{
    QPen pen = source;
    // Set ahead of the switch so that all kinds get the same corners and ends, apart from Guide,
    // which replaces the whole pen and so falls back to QPen's own join and cap.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    const QColor black(0, 0, 0);
    switch (kind) {
    case CutPaint::Own:
    case CutPaint::Print:
        break;
    case CutPaint::Dashed: {
        // Dash lengths are divided by the zoom: {4, 2} at zoom 2 becomes {2, 1}. A solid pen
        // reports an empty pattern and stays solid, and a zoom that is zero, negative or not
        // finite leaves the pattern alone.
        QVector<qreal> dashes = pen.dashPattern();
        if (!dashes.isEmpty() && std::isfinite(zoom) && zoom > 0) {
            for (qreal& dash : dashes)
                dash /= zoom;
            pen.setDashPattern(dashes);
        }
        pen.setColor(black);
        pen.setWidthF(1);
        break;
    }
    case CutPaint::Guide:
        pen = QPen(QColor(26, 153, 162));
        pen.setWidthF(1);
        break;
    case CutPaint::BlackWide:
        pen.setColor(black);
        pen.setWidthF(2);
        break;
    case CutPaint::Black:
    case CutPaint::Default:
        pen.setColor(black);
        pen.setWidthF(isText ? 0.1 : 1);
        break;
    }
    return pen;
}

// Neighbouring leaves mostly share their pen and cut type: the pen made
// for the last one is handed out again rather than made anew.
class CutPenMemo
{
public:
    explicit CutPenMemo(double zoom) : m_zoom(zoom) {}

    // The reference points at m_pen, which the next call with a different key overwrites. A caller
    // that keeps the pen has to copy it, as leafPaint does.
    const QPen& pen(const QPen& source, CutPaint kind, bool isText)
    {
        // Without m_valid, a first leaf that is not a text, has kind Default and carries a default
        // QPen would match the initial key and get the untouched m_pen instead of one made by
        // cutPen. The zoom is not compared because it is fixed for the life of the memo.
        if (!m_valid || kind != m_kind || isText != m_isText || !samePen(source, m_source)) {
            m_source = source;
            m_kind = kind;
            m_isText = isText;
            m_pen = cutPen(source, kind, isText, m_zoom);
            m_valid = true;
        }
        return m_pen;
    }

private:
    // QPen's == leaves out the dash offset and the pattern of the standard
    // dash styles, which follows from the style.
    static bool samePen(const QPen& a, const QPen& b)
    {
        return a == b && a.dashOffset() == b.dashOffset() && a.dashPattern() == b.dashPattern();
    }

    double m_zoom;
    bool m_valid = false;
    QPen m_source;
    CutPaint m_kind = CutPaint::Default;
    bool m_isText = false;
    QPen m_pen;
};

// The brush and outline pen of a leaf in a preview, by its cut type.
LeafPaint leafPaint(CSVGElementShape* leaf, CutPenMemo& pens)
{
    // No style property: the stored value, without a copy.
    static const int ctypeId = g_svgUtil.GetAttributeId(L"ctype");
    const CutPaint kind = cutPaintOf(leaf->StoredAttribute(ctypeId));
    const bool isText = leaf->GetType() == SVG_ELEM_TEXT;
    // The pen is copied out of the memo here, so the print rules below change this leaf's pen and
    // not the one shared with its neighbours.
    LeafPaint paint{Qt::NoBrush, pens.pen(leaf->GetPen(), kind, isText)};
    // All kinds but Print and Default leave here with no brush and are drawn as bare outlines.
    if (kind != CutPaint::Print && kind != CutPaint::Default)
        return paint;
    paint.brush = leaf->GetBrush();
    // Print leaves are normally filled without an outline. A text with an SVG font is instead
    // stroked in its fill colour at width 1 and not filled, and a leaf whose pre-ctype is "_ct_hb"
    // keeps its own pen as well as its brush.
    if (kind == CutPaint::Print) {
        auto* text = isText ? dynamic_cast<CSVGElementText*>(leaf) : nullptr;
        if (text && text->UsesSvgFont()) {
            paint.pen.setColor(QColor(QString::fromStdWString(leaf->GetAttribute(L"fill"))));
            paint.pen.setWidthF(1);
            paint.brush = Qt::NoBrush;
        } else if (leaf->GetAttribute(L"pre-ctype") != L"_ct_hb") {
            paint.pen = Qt::NoPen;
        }
    }
    return paint;
}

// A copy of path with points of its own: a shared outline keeps caches
// that drawing fills in, which another thread must not share.
QPainterPath ownCopy(const QPainterPath& path)
{
    // QPainterPath shares its data between copies until one of them is written to. Writing the
    // first point back with its own value forces the split and leaves the shape as it was; an
    // empty path has no point to write.
    QPainterPath copy(path);
    if (copy.elementCount() > 0) {
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}

} // namespace

// Reads from the elements all that RenderDesignScene needs. The leaves keep the order of the walk,
// which becomes the paint order. The zoom matters only for dashed cut types. A null root gives a
// scene without leaves and with null bounds, which is later painted as a blank image.
DesignScene CaptureDesignScene(CSVGElement* root, double zoom)
{
    DesignScene scene;
    const QList<CSVGElementShape*> leaves = visibleLeaves(root);
    scene.bounds = unitedBounds(leaves);
    scene.leaves.reserve(size_t(leaves.size()));
    CutPenMemo pens(zoom);
    for (CSVGElementShape* leaf : leaves) {
        DesignScene::Leaf out;
        const short type = leaf->GetType();
        if (type == SVG_ELEM_LINE) {
            out.kind = DesignScene::Leaf::Line;
            out.pen = leafPaint(leaf, pens).pen;
            // The end points are cut to whole numbers towards zero, so an x1 of 10.9 is stored as
            // 10.
            out.line = QLine(int(leaf->GetAttributeNumber(L"x1")), int(leaf->GetAttributeNumber(L"y1")),
                             int(leaf->GetAttributeNumber(L"x2")), int(leaf->GetAttributeNumber(L"y2")));
        } else if (type == SVG_ELEM_IMAGE) {
            auto* picture = dynamic_cast<CSVGElementImage*>(leaf);
            // The bounds were united before this loop, so a leaf dropped here has still had its
            // say in the fitting.
            if (!picture)
                continue;
            out.kind = DesignScene::Leaf::Picture;
            out.image = picture->GetImage();
            out.transform = leaf->GetTotalTransform();
        } else {
            const LeafPaint paint = leafPaint(leaf, pens);
            // No kind is set in this branch, so it relies on Leaf's initial kind, which has to be
            // Outline for the path to be painted.
            out.path = ownCopy(leaf->GetPainterPath());
            out.brush = paint.brush;
            out.pen = paint.pen;
        }
        scene.leaves.push_back(std::move(out));
    }
    return scene;
}

// Paints a captured scene into a new transparent image of exactly the requested size. Bounds that
// are null or not finite give a blank image and no error. An outlineScale below 1 or not finite
// counts as 1, so outlines are never thinned.
QImage RenderDesignScene(const DesignScene& scene, int width, int height, QString* error, double outlineScale)
{
    if (!std::isfinite(outlineScale) || outlineScale < 1)
        outlineScale = 1;
    if (!CSVGDocument::CheckRenderSize(width, height, error))
        return QImage();
    QImage image = blankImage(width, height, false);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("Out of memory for a %1 x %2 image.").arg(width).arg(height);
        return image;
    }
    QRectF r = scene.bounds;
    if (r.isNull() || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return image;
    // The margin leaves room for outlines at the edge and also keeps the divisions below from
    // meeting zero: a flat 50 x 0 line becomes 90 x 40.
    r.adjust(-20, -20, 20, 20);

    double sx = 0;
    double sy = 0;
    // When the image is larger on both sides, the longer side of the bounds sets one factor: 100 x
    // 50 into 400 x 300 gives 4, drawn as 400 x 200. Otherwise both axes divide by the longer
    // side: 400 x 200 into 100 x 100 gives 0.25, drawn as 100 x 50.
    if (width > r.width() && height > r.height()) {
        sx = sy = r.width() >= r.height() ? width / r.width() : height / r.height();
    } else {
        const double m = std::max(r.width(), r.height());
        sx = width / m;
        sy = height / m;
    }
    // With QTransform the left factor applies first: the bounds move to the origin, are scaled,
    // and are then centred in what is left. For 400 x 200 drawn in 400 x 300, that shifts them
    // down by 50.
    const QTransform t = QTransform::fromTranslate(-r.left(), -r.top()) * QTransform::fromScale(sx, sy) *
                         QTransform::fromTranslate((width - r.width() * sx) / 2, (height - r.height() * sy) / 2);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(t);
    for (const DesignScene::Leaf& leaf : scene.leaves) {
        switch (leaf.kind) {
        case DesignScene::Leaf::Line:
            painter.setPen(leaf.pen);
            painter.drawLine(leaf.line);
            break;
        case DesignScene::Leaf::Picture:
            // The picture's own transform places it in the design and the fitting follows. Plain t
            // has to be put back, because the following leaves count on it.
            painter.setTransform(leaf.transform * t);
            painter.drawImage(0, 0, leaf.image);
            painter.setTransform(t);
            break;
        case DesignScene::Leaf::Outline:
            // Fill under the fitting, outline in device pixels.
            painter.fillPath(leaf.path, leaf.brush);
            // The path is mapped by t and drawn with the painter's transform reset, so the fitting
            // does not scale the pen: width 1 is one pixel at any sx and sy. The brush is cleared
            // because drawPath would otherwise fill as well.
            painter.resetTransform();
            painter.setBrush(Qt::NoBrush);
            if (outlineScale > 1) {
                // A copy is widened, since the scene is const and can be painted again at another
                // scale. A NoPen leaf stays without outline, as setting a width does not change
                // the style.
                QPen pen = leaf.pen;
                // width 0 draws one pixel
                pen.setWidthF((pen.widthF() > 0 ? pen.widthF() : 1.0) * outlineScale);
                painter.setPen(pen);
            } else {
                painter.setPen(leaf.pen);
            }
            painter.drawPath(t.map(leaf.path));
            painter.setTransform(t);
            break;
        }
    }
    return image;
}

// The finite test comes first because comparisons with NaN are false and would let it through the
// later ones. The product is taken in double, where large sides cannot overflow as they could in
// int. The error string is written only on refusal.
bool CSVGDocument::CheckRenderSize(double width, double height, QString* error)
{
    QString reason;
    if (!std::isfinite(width) || !std::isfinite(height))
        reason = QStringLiteral("The image size is not a number.");
    else if (width < 1 || height < 1)
        reason = QStringLiteral("The image size %1 x %2 is too small.").arg(width).arg(height);
    else if (width > kMaxRenderSide || height > kMaxRenderSide || width * height > double(kMaxRenderPixels))
        reason = QStringLiteral("The image size %1 x %2 is too large (at most %3 pixels a side and %4 pixels).")
                     .arg(width)
                     .arg(height)
                     .arg(kMaxRenderSide)
                     .arg(kMaxRenderPixels);
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}

// Works on a document of its own, so the live one is left alone. Text that does not load, or that
// declares no size and has nothing visible, gives a blank 20 x 20 image; a null image means the
// size was refused or memory ran out. Only "jpg" gets a white ground.
QImage CSVGDocument::RenderSvgTextToImage(const std::wstring& svgText, const std::wstring& format, QString* error)
{
    const bool white = format == L"jpg";
    CSVGDocument scratch(nullptr);
    if (!scratch.NewCanvasRoot4(svgText, QString()) || !scratch.m_pSvgRoot)
        return blankImage(20, 20, white);
    CSVGElement* root = scratch.m_pSvgRoot;
    double width = declaredSize(root->GetAttribute(L"width"));
    double height = declaredSize(root->GetAttribute(L"height"));
    // One unusable side is enough to replace both by the last two viewBox numbers: a width of
    // "100%" reads as 0, so with viewBox "0 0 300 200" the image is 300 x 200.
    if (width <= 1 || height <= 1) {
        const QStringList parts = QString::fromStdWString(root->GetAttribute(L"viewBox"))
                                      .replace(QLatin1Char(';'), QLatin1Char(' '))
                                      .replace(QLatin1Char(','), QLatin1Char(' '))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 4) {
            width = parts[2].toInt();
            height = parts[3].toInt();
        }
    }
    CSVGMatrix matrix;
    // Measuring the drawing is kept for text with none of the three attributes. A size that is
    // declared but unusable goes to CheckRenderSize instead and is refused there.
    const bool undeclared = root->GetAttribute(L"width").empty() && root->GetAttribute(L"height").empty() &&
                            root->GetAttribute(L"viewBox").empty();
    if (undeclared) {
        // Sized by the drawing, with room for half of the widest outline.
        const QList<CSVGElementShape*> leaves = visibleLeaves(root);
        QRectF bounds = unitedBounds(leaves);
        if (bounds.isNull())
            return blankImage(20, 20, white);
        double margin = 0;
        for (CSVGElementShape* leaf : leaves) {
            const QPen& pen = leaf->GetPen();
            if (pen.style() != Qt::NoPen && std::isfinite(pen.widthF()))
                margin = std::max(margin, pen.widthF() / 2);
        }
        // The cap keeps a single huge pen width from inflating the whole image.
        margin = std::min(margin, 1000.0);
        bounds.adjust(-margin, -margin, margin, margin);
        // Rounding outwards keeps partly covered pixels. Bounds from -2.3 to 10.2 with a margin of
        // 0.5 reach from -2.8 to 10.7, giving left -3 and width 14; the matrix then moves -3 to 0.
        const double left = std::floor(bounds.left());
        const double top = std::floor(bounds.top());
        width = std::ceil(bounds.right()) - left;
        height = std::ceil(bounds.bottom()) - top;
        if (!CheckRenderSize(width, height, error))
            return QImage();
        matrix = CSVGMatrix(1, 0, 0, 1, float(-left), float(-top));
    } else if (!CheckRenderSize(width, height, error)) {
        return QImage();
    }
    QImage image = blankImage(int(width), int(height), white);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("Out of memory for a %1 x %2 image.").arg(width).arg(height);
        return image;
    }
    QPainter painter(&image);
    scratch.RenumberIfNeeded();
    scratch.DrawRootShapes(&painter, &matrix);
    return image;
}

// The size is checked before the capture so that a refused request does not walk the tree.
QImage CSVGDocument::RenderToImage(int width, int height, QString* error)
{
    if (!CheckRenderSize(width, height, error))
        return QImage();
    return RenderDesignScene(CaptureDesignScene(m_pSvgRoot, m_dScale), width, height, error);
}

// Renders the document's SVG text and not the view, so the current zoom plays no part in the size.
// When rendering fails, RenderSvgTextToImage has already filled in the error.
bool CSVGDocument::SaveAsImage(const QString& path, const std::wstring& format, QString* error)
{
    if (format != L"png" && format != L"jpg") {
        if (error)
            *error = QStringLiteral("Unsupported image format \"%1\".").arg(QString::fromStdWString(format));
        return false;
    }
    const QImage image = RenderSvgTextToImage(GetSvgText(), format, error);
    if (image.isNull())
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure on
    // the way leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, format == L"jpg" ? "jpg" : "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    // Writing can still fail at this point, for example when the disk is full, so success is
    // reported only after the commit.
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
