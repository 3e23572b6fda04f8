/*
 * Parses SVG artwork into elements, maps their outlines into the item's box and paints them with
 * the item's own styling on top. The load functions and setters fill the element list and the view
 * box, then mark the outline dirty. rebuildPath() derives the combined outline and one mapped path
 * per element from them, lazily, when outline() or paint() next runs. The fill, border and dash
 * settings take effect while no element carries an image or a pattern.
 */
#include "canvassvgshape.h"
#include "imgloader.h"
#include "labellog.h"
#include "svgpathdataparser.h"
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QtMath>

namespace {

// Fuzzy equality of coordinates; near 0 an absolute 1e-12.
bool samePoint(const QPointF& a, const QPointF& b)
{
    // qFuzzyCompare is relative to the smaller operand, so against an exact 0 it accepts nothing
    // but 0; that case needs the absolute tolerance.
    auto same = [](double u, double v) {
        if (u == 0 || v == 0)
            return qAbs(u - v) <= 1e-12;
        return qFuzzyCompare(u, v);
    };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

// Matches both spellings of a Qt resource, ":/x" and "qrc:/x", which the file loaders here turn
// down.
bool readsResource(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive);
}

// A picture read from a file whose header declares at most the pixel cap.
QImage readCappedImage(const QString& path)
{
    // The size comes from the reader before the pixels are decoded, so an oversized picture is
    // refused before its memory is allocated. The product is taken in 64 bits: 65536 by 65536
    // would overflow an int. A file that reports no size gives a null image too.
    QImageReader reader(path);
    const QSize declared = reader.size();
    if (!declared.isValid() || qint64(declared.width()) * declared.height() > ImgLoader::maxPixels())
        return QImage();
    return reader.read();
}

}

CanvasSvgShape::CanvasSvgShape(QQuickItem* parent)
    : CanvasItem(parent)
{
}

QString CanvasSvgShape::itemType() const
{
    return QStringLiteral("CanvasSvgShape");
}

// A cubic curve counts as three path elements, a move or a line as one.
qint64 CanvasSvgShape::layoutCost() const
{
    qint64 cost = CanvasItem::layoutCost();
    for (const SvgFileParser::ParsedElement& element : m_elements)
        cost += element.path.elementCount();
    return cost;
}

QSizeF CanvasSvgShape::minimumSize() const
{
    return QSizeF(20, 20);
}

// For changes that alter the mapped paths: elements, view box, size or roundness. Colour, border
// and dash setters call invalidateContent() alone and keep the cached paths.
void CanvasSvgShape::markOutlineDirty()
{
    m_outlineDirty = true;
    invalidateContent();
}

// A failed load keeps the elements already held, yet the path is stored and signalled all the
// same.
void CanvasSvgShape::setSvgPath(const QString& path)
{
    if (path == m_svgPath)
        return;
    m_svgPath = path;
    loadSvgFile(path);
    emit svgPathChanged();
}

void CanvasSvgShape::setRoundness(int value)
{
    value = qBound(0, value, 100);
    if (value == m_roundness)
        return;
    m_roundness = value;
    markOutlineDirty();
    emit roundnessChanged();
}

void CanvasSvgShape::setFillColor(const QColor& color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    // From here on the chosen colour replaces each element's own fill in paint(), as long as the
    // artwork is a plain shape. adoptColours() writes the field directly and so leaves this flag
    // alone.
    m_fillOverride = true;
    invalidateContent();
    emit fillColorChanged();
}

// A URL that is empty, a resource or not an existing file clears both the picture and the
// property, so fillImage reads back empty. An existing file that cannot be decoded, or exceeds the
// pixel cap, keeps its URL with a null picture, and paint() then uses the colour fill.
void CanvasSvgShape::setFillImage(const QUrl& url)
{
    if (url == m_fillImage)
        return;
    m_fillImage = url;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (path.isEmpty() || readsResource(path) || !QFileInfo::exists(path)) {
        m_fillImageData = QImage();
        m_fillImage = QUrl();
    } else {
        m_fillImageData = readCappedImage(path);
    }
    invalidateContent();
    emit fillImageChanged();
}

void CanvasSvgShape::setUseImageFill(bool value)
{
    if (value == m_useImageFill)
        return;
    m_useImageFill = value;
    invalidateContent();
    emit fillModeChanged();
}

void CanvasSvgShape::setBorderColor(const QColor& color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    m_borderColorOverride = true;
    invalidateContent();
    emit borderColorChanged();
}

void CanvasSvgShape::setBorderWidth(double width)
{
    if (qFuzzyCompare(width, m_borderWidth))
        return;
    m_borderWidth = width;
    m_borderWidthOverride = true;
    invalidateContent();
    emit borderWidthChanged();
}

void CanvasSvgShape::setDashSegment(double value)
{
    if (qFuzzyCompare(value, m_dashSegment))
        return;
    m_dashSegment = value;
    invalidateContent();
    emit dashChanged();
}

void CanvasSvgShape::setDashGap(double value)
{
    if (qFuzzyCompare(value, m_dashGap))
        return;
    m_dashGap = value;
    invalidateContent();
    emit dashChanged();
}

void CanvasSvgShape::setDashed(bool value)
{
    if (value == m_dashed)
        return;
    m_dashed = value;
    invalidateContent();
    emit dashChanged();
}

void CanvasSvgShape::setParsedElements(const Elements& elements)
{
    m_elements = elements;
    // The bounds of the artwork stand in for a view box just when none is set; a box given earlier
    // through setViewBox() is kept.
    if (m_viewBox.width() == 0 && m_viewBox.height() == 0 && !m_elements.isEmpty())
        m_viewBox = uniteParsedPaths(m_elements).boundingRect();
    checkImages();
    markOutlineDirty();
}

void CanvasSvgShape::setViewBox(const QRectF& box)
{
    m_viewBox = box;
    markOutlineDirty();
}

void CanvasSvgShape::setFillImageData(const QImage& image)
{
    m_fillImageData = image;
    invalidateContent();
}

// One picture or pattern anywhere makes the whole artwork count as not a plain shape, which
// switches off the styling in paint(). An empty list counts as a plain shape.
void CanvasSvgShape::checkImages()
{
    bool shape = true;
    for (const SvgFileParser::ParsedElement& e : qAsConst(m_elements)) {
        if (e.isImage || e.hasPatternFill || !e.image.isNull()) {
            shape = false;
            break;
        }
    }
    if (shape == m_isShapeSvg)
        return;
    m_isShapeSvg = shape;
    emit isShapeSvgChanged();
}

// Shows the artwork's own colours in the item's properties, taken from the first element with a
// valid fill or stroke. If that element has a stroke alone, the fill property stays as it was; a
// stroke width of 0 leaves the border width unchanged. The override flags are not set, so painting
// still uses each element's colours.
void CanvasSvgShape::adoptColours()
{
    for (const SvgFileParser::ParsedElement& e : qAsConst(m_elements)) {
        if (e.fillColor.isValid())
            m_fillColor = e.fillColor;
        if (e.strokeColor.isValid()) {
            m_borderColor = e.strokeColor;
            if (e.strokeWidth > 0)
                m_borderWidth = e.strokeWidth;
        }
        if (e.fillColor.isValid() || e.strokeColor.isValid())
            break;
    }
}

// Returns false before touching the elements or the view box if the file cannot be opened, is a
// known raster format or does not parse.
bool CanvasSvgShape::loadSvgFile(const QString& filePath)
{
    qCDebug(lcLabel) << "[SVG] loadSvgFile enter";
    QString path = filePath;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path, QUrl::TolerantMode).toLocalFile();
    // Stored as a local path, so svgPath reads back without the "file:" scheme.
    m_svgPath = path;
    if (readsResource(path)) {
        qCWarning(lcLabel) << "[SVG] Cannot open file: a resource path";
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLabel) << "[SVG] Cannot open file:" << file.errorString();
        return false;
    }
    // Sixteen bytes cover the longest signature below, which has eight.
    const QByteArray header = file.read(16);
    file.close();
    qCDebug(lcLabel) << "[SVG] file header bytes:" << header.toHex();
    struct Signature {
        QByteArray bytes;
        const char* warning;
    };
    const Signature signatures[] = {
        {QByteArray("\x89PNG\r\n\x1a\n", 8), "[SVG] File is actually a PNG image, not SVG"},
        {QByteArray("\xff\xd8\xff", 3), "[SVG] File is actually a JPEG image, not SVG"},
        {QByteArray("BM"), "[SVG] File is actually a BMP image, not SVG"},
        {QByteArray("GIF8"), "[SVG] File is actually a GIF image, not SVG"},
    };
    // Raster files with an .svg name are caught here to give a precise warning in place of a
    // general parse error.
    for (const Signature& s : signatures) {
        if (header.startsWith(s.bytes)) {
            qCWarning(lcLabel) << s.warning;
            return false;
        }
    }
    const SvgFileParser::ParseResult result = SvgFileParser::parseFile(path);
    if (!result.success) {
        qCWarning(lcLabel) << "[SVG] CanvasSvgShape: failed to parse SVG" << result.errorMessage.left(200);
        return false;
    }
    m_elements = result.elements;
    m_viewBox = result.viewBox;
    qCDebug(lcLabel, "[SVG] loaded %d elements viewBox=[%.1f,%.1f %.1fx%.1f]", int(m_elements.size()), m_viewBox.x(),
            m_viewBox.y(), m_viewBox.width(), m_viewBox.height());
    checkImages();
    // The longer side becomes 473 and the other follows the aspect ratio: a 200 by 100 view box
    // gives 473 by 236.5, a 100 by 200 one gives 236.5 by 473. Without a usable view box the item
    // keeps its size.
    if (m_viewBox.width() > 0 && m_viewBox.height() > 0) {
        const double a = m_viewBox.width() / m_viewBox.height();
        if (a >= 1) {
            setIw(473);
            setIh(473 / a);
        } else {
            setIw(473 * a);
            setIh(473);
        }
    }
    adoptColours();
    markOutlineDirty();
    qCDebug(lcLabel) << "[SVG] loadSvgFile done, invalidated. item size=" << width() << "x" << height();
    return true;
}

// Unlike loadSvgFile() this leaves the item's size alone; the artwork is fitted into the box as it
// stands.
bool CanvasSvgShape::loadSvgData(const QString& svgData)
{
    const SvgFileParser::ParseResult result = SvgFileParser::parseData(svgData);
    if (!result.success) {
        qCWarning(lcLabel) << "CanvasSvgShape: failed to parse SVG data" << result.errorMessage.left(200);
        return false;
    }
    m_elements = result.elements;
    m_viewBox = result.viewBox;
    checkImages();
    adoptColours();
    markOutlineDirty();
    return true;
}

// Replaces the artwork with a single element in the current fill colour. Its bounds become the
// view box, so the path fills the item as far as its aspect ratio allows.
void CanvasSvgShape::setPathData(const QString& d)
{
    SvgFileParser::ParsedElement e;
    e.path = svgPathDataToPainterPath(d);
    e.fillColor = m_fillColor;
    m_elements.clear();
    m_elements.append(e);
    m_viewBox = e.path.boundingRect();
    markOutlineDirty();
}

void CanvasSvgShape::onPlaced()
{
    setIw(120);
    setIh(120);
    markOutlineDirty();
}

void CanvasSvgShape::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    CanvasItem::geometryChanged(newGeometry, oldGeometry);
    // The mapped paths depend on the size alone, so moving the item does not rebuild them.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width())
        || !qFuzzyCompare(newGeometry.height(), oldGeometry.height()))
        markOutlineDirty();
}

// One scale for both axes, the smaller of the two ratios, with the artwork centred in the space
// left over. A view box at (10, 0) of 100 by 50 in a 200 by 200 item gives scale 2 and offsets -20
// and 50, so its top left corner lands on (0, 50). If the source or the item has no area, the
// result is the identity.
QTransform CanvasSvgShape::viewBoxTransform() const
{
    QRectF S = m_viewBox;
    if (S.width() <= 0 || S.height() <= 0)
        S = uniteParsedPaths(m_elements).boundingRect();
    const QRectF D(0, 0, width(), height());
    if (S.width() <= 0 || S.height() <= 0 || D.width() <= 0 || D.height() <= 0)
        return QTransform();
    const double s = qMin(D.width() / S.width(), D.height() / S.height());
    const double ox = (D.width() - S.width() * s) / 2;
    const double oy = (D.height() - S.height() * s) / 2;
    return QTransform(s, 0, 0, s, ox - S.x() * s, oy - S.y() * s);
}

// Replaces each corner with a quadratic curve that has the vertex as its control point. The curve
// starts and ends at a distance of half the shorter adjoining side times the roundness: sides of
// 10 and 4 at 50 percent give 4 / 2 * 0.5 = 1. Since no cut passes the middle of a side,
// neighbouring curves cannot overlap, even at 100.
QPainterPath CanvasSvgShape::roundPolygonCorners(const QVector<QPointF>& pts, int roundness)
{
    const int m = pts.size();
    if (m < 3)
        return QPainterPath();
    const bool closed = samePoint(pts.first(), pts.last());
    // A closed outline repeats its first point at the end; the repeat is dropped so that the
    // corner is rounded once. A closed triangle arrives as four points and leaves n = 3.
    const int n = closed ? m - 1 : m;
    if (n < 3)
        return QPainterPath();
    const double f = roundness / 100.0;
    struct Corner {
        QPointF start, control, end;
    };
    QVector<Corner> corners;
    corners.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPointF cur = pts[i];
        // The ends of an open outline have a single neighbour, so there is no corner to round.
        if (!closed && (i == 0 || i == n - 1)) {
            corners.append({cur, cur, cur});
            continue;
        }
        const QPointF prev = pts[(i + n - 1) % n];
        const QPointF next = pts[(i + 1) % n];
        const QPointF e = cur - prev;
        const QPointF g = next - cur;
        const double l1 = std::hypot(e.x(), e.y());
        const double l2 = std::hypot(g.x(), g.y());
        // A side of almost no length has no direction, and the divisions by l1 and l2 below would
        // fail; the vertex stays sharp.
        if (l1 < 1e-6 || l2 < 1e-6) {
            corners.append({cur, cur, cur});
            continue;
        }
        const double d = qMin(l1, l2) / 2 * f;
        corners.append({cur - e * (d / l1), cur, cur + g * (d / l2)});
    }
    QPainterPath path;
    path.moveTo(corners[0].start);
    for (int j = 0; j < corners.size(); ++j) {
        if (j > 0)
            path.lineTo(corners[j].start);
        path.quadTo(corners[j].control, corners[j].end);
    }
    if (closed)
        path.closeSubpath();
    else
        path.lineTo(corners[0].start);
    return path;
}

// Splits the path into straight runs and rounds each one as a polygon of its own. A roundness of 0
// or less returns the path as given.
QPainterPath CanvasSvgShape::roundPathCorners(const QPainterPath& path, int roundness)
{
    if (roundness <= 0)
        return path;
    roundness = qBound(0, roundness, 100);
    QList<QVector<QPointF>> polygons;
    QVector<QPointF> current;
    bool open = false;
    // Closes the run being collected. Fewer than three points form no corner and are discarded.
    auto retain = [&]() {
        if (current.size() >= 3)
            polygons.append(current);
        current.clear();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            retain();
            current.append(QPointF(e.x, e.y));
            open = true;
        } else if (e.isLineTo()) {
            if (open)
                current.append(QPointF(e.x, e.y));
        } else {
            retain();
            open = false;
        }
    }
    // The last run has no following move to close it.
    retain();
    QPainterPath result;
    for (const QVector<QPointF>& poly : qAsConst(polygons))
        result.addPath(roundPolygonCorners(poly, roundness));
    // Without any straight run to round, as in an ellipse, the original path is returned so that
    // the artwork does not vanish.
    if (result.isEmpty())
        return path;
    return result;
}

// Appends exactly one mapped path per element, empty ones included, because paint() looks them up
// by the element's index.
void CanvasSvgShape::rebuildPath()
{
    m_outline = QPainterPath();
    m_mappedPaths.clear();
    if (m_elements.isEmpty()) {
        qCDebug(lcLabel) << "[SVG]" << "CanvasSvgShape::rebuildPath - no source elements!";
    } else {
        const QTransform t = viewBoxTransform();
        for (const SvgFileParser::ParsedElement& e : qAsConst(m_elements)) {
            QPainterPath p = t.map(e.path);
            if (m_roundness > 0 && m_roundness <= 100)
                p = roundPathCorners(p, m_roundness);
            m_outline.addPath(p);
            m_mappedPaths.append(p);
        }
    }
    m_outlineDirty = false;
}

QPainterPath CanvasSvgShape::outline()
{
    if (m_outlineDirty)
        rebuildPath();
    return m_outline;
}

void CanvasSvgShape::paint(QPainter* painter)
{
    // Must come before the loop: after a change of elements the mapped paths may be fewer than the
    // elements until they are rebuilt.
    if (m_outlineDirty)
        rebuildPath();
    if (m_elements.isEmpty()) {
        qCDebug(lcLabel) << "[SVG]" << "CanvasSvgShape::paint - no source elements!";
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QTransform T = viewBoxTransform();
    // The transform scales both axes alike, so m11 alone converts stroke widths from SVG units.
    const double k = T.m11();
    const bool imageFill = m_isShapeSvg && m_useImageFill && !m_fillImageData.isNull();
    // The picture is drawn once across the whole item, clipped to all outlines together, so it
    // runs on from one element to the next. The loop below then skips the separate fills and adds
    // the strokes on top.
    if (imageFill && !m_outline.isEmpty()) {
        painter->save();
        painter->setClipPath(m_outline);
        painter->drawImage(QRectF(0, 0, width(), height()), m_fillImageData);
        painter->restore();
    }
    for (int i = 0; i < m_elements.size(); ++i) {
        const SvgFileParser::ParsedElement& e = m_elements.at(i);
        const QPainterPath& p = m_mappedPaths.at(i);
        if (p.isEmpty())
            continue;
        if (e.isImage && !e.image.isNull()) {
            painter->drawImage(T.mapRect(e.imageRect), e.image, QRectF(0, 0, e.image.width(), e.image.height()));
            continue;
        }
        if (!imageFill) {
            if (!e.hasPatternFill || e.patternImage.isNull()) {
                const QColor c = (m_isShapeSvg && m_fillOverride) ? m_fillColor : e.fillColor;
                if (c.isValid() && c.alpha() > 0) {
                    painter->setPen(Qt::NoPen);
                    painter->setBrush(QBrush(c));
                    painter->drawPath(p);
                }
            } else {
                painter->save();
                painter->setClipPath(p);
                // The picture is stretched over the mapped pattern rectangle once; the clip limits
                // it to the element's outline.
                painter->drawImage(T.mapRect(e.patternRect), e.patternImage);
                painter->restore();
            }
        }
        QColor sc = e.strokeColor;
        // The artwork's own stroke scales with it, while an override is already in item units: a
        // stroke of 2 at scale 3 is drawn 6 wide, an override of 1.5 stays 1.5.
        double sw = e.strokeWidth * k;
        if (m_isShapeSvg) {
            if (m_borderColorOverride)
                sc = m_borderColor;
            if (m_borderWidthOverride)
                sw = m_borderWidth;
        }
        if (sc.isValid() && sw > 0) {
            QPen pen(QBrush(sc), sw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            // Qt measures dash patterns in pen widths: a segment of 6 with a pen 2 wide is 12
            // long.
            if (m_dashed && m_isShapeSvg && m_dashSegment > 0 && m_dashGap >= 0)
                pen.setDashPattern({m_dashSegment, m_dashGap});
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(p);
        }
    }
}
