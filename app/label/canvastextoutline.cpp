/*
 * Lays text out in lines, turns it into glyph shapes, and paints them with an outline and fill
 * into an image shown by a scene graph node. Painted glyph tiles are shared by all callers through
 * one table behind a mutex. The cache class keeps the glyph shapes, the image and its rectangle;
 * its setters drop what a change makes stale, render() rebuilds it, and syncNode() then brings the
 * node in line by comparing serial numbers. During a scaling gesture the existing image is
 * stretched instead of painted again.
 */
#include "canvastextoutline.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

void layoutTextLines(QTextLayout& layout, const TextLayoutParams& params, double* totalHeight)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(params.wrapMode));
    const int h = int(params.alignment & Qt::AlignHorizontal_Mask);
    // Horizontal alignment is reduced to right, centre or left, so justified text is laid out from
    // the left.
    option.setAlignment(h & Qt::AlignRight ? Qt::AlignRight : h & Qt::AlignHCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    double y = 0;
    const double lineWidth = qMax(params.width, 1.0);
    double total = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        // The total leaves out the gap after the last line. Three lines of height 20 with spacing
        // 0.5 start at 0, 30 and 60, and the total is 80, not 90.
        total = y + line.height();
        y += line.height() * (1 + params.lineSpacing);
    }
    layout.endLayout();
    if (totalHeight)
        *totalHeight = total;
    // Shift for vertical alignment: text 80 high in a box of 100 moves down 10 when centred and 20
    // at the bottom. Text taller than the box would get a negative shift, which is raised to 0 so
    // that it starts at the top.
    double d = 0;
    if (params.height > 0 && total > 0) {
        if (params.alignment & Qt::AlignVCenter)
            d = (params.height - total) / 2;
        else if (params.alignment & Qt::AlignBottom)
            d = params.height - total;
        d = qMax(d, 0.0);
    }
    if (d > 0) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            QTextLine line = layout.lineAt(i);
            line.setPosition(line.position() + QPointF(0, d));
        }
    }
}

// Builds one path for the whole text, giving an empty path for empty text or no width. addText()
// expects the baseline, hence the ascent added to the line's top.
QPainterPath textToPath(const TextLayoutParams& params)
{
    QPainterPath path;
    if (params.text.isEmpty() || params.width <= 0)
        return path;
    QTextLayout layout(params.text, params.font);
    layoutTextLines(layout, params);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString segment = params.text.mid(line.textStart(), line.textLength());
        if (!segment.isEmpty())
            path.addText(QPointF(line.naturalTextRect().left(), line.y() + line.ascent()), params.font, segment);
    }
    return path;
}

// Keeps each glyph's path in its own coordinates with its position beside it, so that equal
// letters share one key, and so one painted tile, wherever they stand.
QVector<GlyphShape> textToGlyphShapes(const TextLayoutParams& params)
{
    QVector<GlyphShape> glyphs;
    if (params.text.isEmpty() || params.width <= 0)
        return glyphs;
    QTextLayout layout(params.text, params.font);
    layoutTextLines(layout, params);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QList<QGlyphRun> runs = layout.lineAt(i).glyphRuns();
        for (const QGlyphRun& run : runs) {
            const QRawFont font = run.rawFont();
            // The key names the raw font actually used for the run, which may be a fallback font
            // and not the requested one. Glyph indexes mean something only within one font, so the
            // font part must come with them.
            const QString fontKey = QStringLiteral("%1|%2|%3|%4|%5|")
                                        .arg(font.familyName(), font.styleName())
                                        .arg(font.pixelSize())
                                        .arg(font.weight())
                                        .arg(int(font.style()));
            const QVector<quint32> indexes = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            for (int g = 0; g < indexes.size() && g < positions.size(); ++g) {
                QPainterPath glyph = font.pathForGlyph(indexes[g]);
                // Glyphs without a contour, such as spaces, have nothing to paint. Text made of
                // these alone gives an empty list.
                if (glyph.isEmpty())
                    continue;
                glyphs.append(GlyphShape{glyph, positions[g], fontKey + QString::number(indexes[g])});
            }
        }
    }
    return glyphs;
}

QRectF strokeBounds(const QPainterPath& path, double width)
{
    if (path.isEmpty())
        return QRectF();
    // The margin is the larger of 8 percent extra and one extra unit: width 5 gives 6, width 20
    // gives 21.6. It leaves room for antialiased edges.
    const double m = qMax(width * 1.08, width + 1);
    return path.boundingRect().adjusted(-m, -m, m, m);
}

void drawOutline(QPainter* painter, const QPainterPath& path, const OutlineStyle& style)
{
    drawOutline(painter, QVector<QPainterPath>{path}, style);
}

void drawOutline(QPainter* painter, const QVector<QPainterPath>& glyphs, const OutlineStyle& style)
{
    if (!painter || glyphs.isEmpty() || style.width <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, style.antialias);
    painter->setRenderHint(QPainter::TextAntialiasing, style.antialias);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, style.antialias);
    // A pen is centred on the contour, so it is made twice as wide to reach the full width
    // outwards. The inner half is covered by the fill.
    painter->setPen(QPen(QBrush(style.outlineColor), 2 * style.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    // All strokes come before any fill; otherwise the outline of one glyph would cut into the fill
    // of its neighbour.
    for (const QPainterPath& glyph : glyphs)
        painter->drawPath(glyph);
    if (style.fillColor.isValid() && style.fillColor.alpha() > 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(style.fillColor));
        for (const QPainterPath& glyph : glyphs)
            painter->drawPath(glyph);
    }
}

bool renderPathToImage(const QPainterPath& path, const TextLayoutParams* underlineParams, const OutlineStyle& style,
                       QImage* image, QRectF* rect, int maxSide)
{
    QVector<GlyphShape> glyphs;
    // An empty key keeps this shape out of the shared tile table, as nothing identifies an
    // arbitrary path there.
    if (!path.isEmpty())
        glyphs.append(GlyphShape{path, QPointF(), QString()});
    return renderPathToImage(glyphs, underlineParams, style, image, rect, maxSide);
}

namespace {

// A null image stands for a glyph that could not be painted. It is stored like any other, and
// drawGlyphs() skips it.
struct CachedGlyph
{
    QImage image;
    QPoint offset;   // of the image's top-left from the glyph's device origin
};

// Guards the table below. It is held for lookups and inserts but not while painting a tile.
QMutex g_glyphMutex;
QHash<QString, CachedGlyph> g_glyphCache;
constexpr int kMaxCachedGlyphs = 4096;

// The glyph's stroke or fill in device pixels at a quarter-pixel phase.
CachedGlyph renderGlyph(const QPainterPath& path, double scale, const QPointF& phase, const OutlineStyle& style,
                        bool stroke)
{
    // The path is scaled first and then moved by the phase, so the phase is in device pixels
    // whatever the scale.
    const QPainterPath p = QTransform(scale, 0, 0, scale, phase.x(), phase.y()).map(path);
    // Room for the stroke plus two pixels for soft edges: width 3 at scale 2 gives 8.
    const double grow = stroke ? style.width * scale + 2 : 2;
    const QRectF bounds = p.boundingRect().adjusted(-grow, -grow, grow, grow);
    // Rounding outwards keeps partly covered pixels: a left edge at -1.3 starts the tile at -2.
    const QPoint topLeft(int(std::floor(bounds.left())), int(std::floor(bounds.top())));
    const QSize size(int(std::ceil(bounds.right())) - topLeft.x(), int(std::ceil(bounds.bottom())) - topLeft.y());
    CachedGlyph out;
    // An empty or oversized tile comes back as a null image, so that glyph is left undrawn.
    if (size.isEmpty() || size.width() > 8192 || size.height() > 8192)
        return out;
    out.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);
    out.offset = topLeft;
    QPainter painter(&out.image);
    painter.setRenderHint(QPainter::Antialiasing, style.antialias);
    // Moves the tile's top-left corner to pixel 0,0; the offset kept above undoes this when the
    // tile is drawn.
    painter.translate(-topLeft);
    if (stroke) {
        painter.setPen(QPen(QBrush(style.outlineColor), 2 * style.width * scale, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(style.fillColor));
    }
    painter.drawPath(p);
    return out;
}

void drawGlyphs(QPainter* painter, const QVector<GlyphShape>& glyphs, const OutlineStyle& style, double scale,
                const QPointF& origin, bool stroke)
{
    // Everything from the style that changes a tile's pixels belongs in this prefix. Strokes carry
    // their width in device pixels; fills do not depend on it.
    const QString kind = stroke ? QStringLiteral("s%1|%2|%3|").arg(style.width * scale).arg(style.outlineColor.rgba())
                                    .arg(style.antialias)
                                : QStringLiteral("f%1|%2|").arg(style.fillColor.rgba()).arg(style.antialias);
    painter->save();
    // Positions are worked out in device pixels below, so the painter's own transform must not
    // apply again.
    painter->resetTransform();
    for (const GlyphShape& g : glyphs) {
        const QPointF dev = g.pos * scale + origin;
        int ix = int(std::floor(dev.x()));
        int iy = int(std::floor(dev.y()));
        // The fraction is rounded to quarters, which bounds the tiles per glyph to 16 phases.
        // Position 10.3 becomes pixel 10 with phase 0.25; 10.9 rounds up to a full pixel and
        // becomes pixel 11 with phase 0.
        double qx = std::round((dev.x() - ix) * 4) / 4;
        double qy = std::round((dev.y() - iy) * 4) / 4;
        if (qx >= 1) {
            ++ix;
            qx = 0;
        }
        if (qy >= 1) {
            ++iy;
            qy = 0;
        }
        CachedGlyph cached;
        if (g.key.isEmpty()) {
            cached = renderGlyph(g.path, scale, QPointF(qx, qy), style, stroke);
        } else {
            const QString key = kind + QStringLiteral("%1|%2|%3|%4").arg(scale).arg(qx).arg(qy).arg(g.key);
            bool found = false;
            {
                QMutexLocker lock(&g_glyphMutex);
                const auto it = g_glyphCache.constFind(key);
                if (it != g_glyphCache.constEnd()) {
                    cached = it.value();
                    found = true;
                }
            }
            if (!found) {
                // Painted without the lock, so two threads may make the same tile at once. The
                // later insert replaces an equal tile, which costs time but does no harm.
                cached = renderGlyph(g.path, scale, QPointF(qx, qy), style, stroke);
                QMutexLocker lock(&g_glyphMutex);
                // A full table is emptied as a whole. Copies already taken stay valid, because
                // QImage shares its data by reference count.
                if (g_glyphCache.size() >= kMaxCachedGlyphs)
                    g_glyphCache.clear();
                g_glyphCache.insert(key, cached);
            }
        }
        if (!cached.image.isNull())
            painter->drawImage(QPoint(ix, iy) + cached.offset, cached.image);
    }
    painter->restore();
}

}

bool renderPathToImage(const QVector<GlyphShape>& glyphs, const TextLayoutParams* underlineParams,
                       const OutlineStyle& style, QImage* image, QRectF* rect, int maxSide)
{
    if (!image || !rect)
        return false;
    *image = QImage();
    *rect = QRectF();
    // The outputs are already cleared at this point, so a failed call leaves an empty image and
    // rectangle and not old ones.
    if (style.width <= 0 || glyphs.isEmpty())
        return false;
    QRectF bounds;
    for (const GlyphShape& glyph : glyphs)
        bounds |= glyph.path.boundingRect().translated(glyph.pos);
    // The joint bounds are wrapped in a path so that strokeBounds() can add the same margin as for
    // a single path.
    QPainterPath box;
    box.addRect(bounds);
    const QRectF b = strokeBounds(box, style.width);
    if (b.isEmpty())
        return false;
    const double r = qMax(1.0, style.resolution);
    qint64 W = qint64(std::ceil(b.width() * r));
    qint64 H = qint64(std::ceil(b.height() * r));
    double f = 1;
    if (maxSide > 0 && (W > maxSide || H > maxSide)) {
        // Both sides shrink by one factor to keep the proportions. An image of 4096 by 600 with a
        // cap of 2048 gets factor 0.5 and becomes 2048 by 300.
        f = double(maxSide) / qMax(W, H);
        W = qMax<qint64>(1, qint64(std::ceil(W * f)));
        H = qMax<qint64>(1, qint64(std::ceil(H * f)));
    }
    // Without a cap (maxSide 0) an image stays within what QImage can hold.
    if (W <= 0 || H <= 0 || W > 32768 || H > 32768)
        return false;
    QImage img(int(W), int(H), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return false;
    img.fill(Qt::transparent);
    QPainter p(&img);
    const double scale = r * f;
    // Maps the top-left of the bounds, margin included, to pixel 0,0.
    const QPointF origin = -b.topLeft() * scale;
    // All outlines first, then all fills, as one path would be painted.
    drawGlyphs(&p, glyphs, style, scale, origin, true);
    if (style.fillColor.isValid() && style.fillColor.alpha() > 0)
        drawGlyphs(&p, glyphs, style, scale, origin, false);
    // From here the painter works in layout units, for the underline. drawGlyphs() ignored and
    // restored the transform, so this could not come earlier to any use.
    p.translate(origin);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, style.antialias);
    if (underlineParams && style.fillColor.isValid() && style.fillColor.alpha() > 0 && style.underline) {
        TextLayoutParams up = *underlineParams;
        // The bar is drawn by hand as a rectangle under each line, in the fill colour and without
        // an outline of its own. The layout has to match the one the glyphs came from, or the bars
        // would miss their lines.
        up.font.setUnderline(false);
        QTextLayout layout(up.text, up.font);
        layoutTextLines(layout, up);
        const QFontMetricsF fm(up.font);
        const double pos = fm.underlinePos();
        const double t = qMax(1.0, fm.lineWidth());
        p.setPen(Qt::NoPen);
        p.setBrush(style.fillColor);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const QRectF nr = line.naturalTextRect();
            if (nr.width() > 0)
                p.drawRect(QRectF(nr.left(), line.y() + line.ascent() + pos, nr.width(), t));
        }
    }
    // Painting must end before the image is handed over, since copying a QImage with an active
    // painter copies all its pixels.
    p.end();
    *image = img;
    *rect = b;
    return true;
}

bool renderTextToImage(const TextLayoutParams& params, const OutlineStyle& style, QImage* image, QRectF* rect,
                       int maxSide)
{
    return renderPathToImage(textToGlyphShapes(params), style.underline ? &params : nullptr, style, image, rect, maxSide);
}

// The glyph shapes survive a colour change, as it does not affect the layout. Without an outline
// the colour is just stored for later.
void TextOutlineCache::setOutlineColor(const QColor& c)
{
    if (c == m_outlineColor)
        return;
    m_outlineColor = c;
    if (m_outlineWidth > 0) {
        m_imageReusable = false;
        m_scaleApplied = false;
        dropImage();
        m_dirty = true;
    }
}

void TextOutlineCache::setOutlineWidth(double w)
{
    w = qBound(0.0, w, 100.0);
    if (qFuzzyCompare(w, m_outlineWidth))
        return;
    m_outlineWidth = w;
    // In a scaling gesture the existing image stays, and the new width is only remembered.
    if (scalingMode() && holdsImage())
        return;
    m_imageReusable = false;
    m_scaleApplied = false;
    dropImage();
    m_dirty = true;
}

// Stores the width in the same range of 0 to 100, but leaves the image and the dirty flag alone,
// so no new rendering follows from this call.
void TextOutlineCache::setOutlineWidthQuiet(double w)
{
    m_outlineWidth = qBound(0.0, w, 100.0);
}

void TextOutlineCache::setSize(double w, double h)
{
    if (qFuzzyCompare(w, m_width) && qFuzzyCompare(h, m_height))
        return;
    m_width = w;
    m_height = h;
    if (scalingMode() && holdsImage())
        return;
    if (m_imageReusable && holdsImage())
        return;
    // A new size can change the line breaks, so the glyph shapes have to go along with the image.
    if (m_outlineWidth > 0)
        invalidate();
}

void TextOutlineCache::setGestureMode(bool active, bool scaleImage, bool reflowText)
{
    if (active) {
        // Repeating the same mode must not reset the scale reached so far in the gesture.
        if (m_gestureActive && m_scaling == scaleImage && m_reflow == reflowText)
            return;
        m_gestureActive = true;
        m_scaling = scaleImage;
        m_reflow = reflowText;
        m_scale = 1.0;
        m_scaleApplied = false;
        if (reflowText) {
            m_imageReusable = false;
            dropImage();
            m_dirty = true;
        } else if (scaleImage && m_outlineWidth > 0 && !holdsImage()) {
            m_dirty = true;
        }
        return;
    }
    if (!m_gestureActive && !m_scaling && !m_reflow)
        return;
    const bool wasScaling = m_scaling;
    const bool wasReflow = m_reflow;
    m_gestureActive = false;
    // The scale is made part of the rectangle: 10, 5, 100 by 40 at 1.5 becomes 15, 7.5, 150 by 60.
    // The scale then returns to 1 so that it is not applied twice, and the stretched image stays
    // in use until a change clears the reusable flag.
    if (wasScaling && holdsImage()) {
        if (!qFuzzyCompare(m_scale, 1.0))
            m_imageRect = QRectF(m_imageRect.x() * m_scale, m_imageRect.y() * m_scale, m_imageRect.width() * m_scale,
                                 m_imageRect.height() * m_scale);
        m_scale = 1.0;
        m_scaling = false;
        m_reflow = false;
        m_scaleApplied = true;
        m_imageReusable = true;
        m_dirty = false;
        return;
    }
    m_scaling = false;
    m_reflow = false;
    m_scale = 1.0;
    // Text that was reflowed during the gesture is rendered again, now at the resolution used
    // outside gestures.
    if (wasReflow) {
        m_imageReusable = false;
        dropImage();
        m_dirty = true;
    }
}

// The lower bound of 0.01 keeps the shown rectangle from collapsing or turning over.
void TextOutlineCache::setScale(double k)
{
    k = qMax(k, 0.01);
    if (!qFuzzyCompare(k, m_scale))
        m_scale = k;
}

bool TextOutlineCache::reuseImage()
{
    if (m_imageReusable && holdsImage()) {
        m_dirty = false;
        return true;
    }
    return false;
}

// Reading clears the flag, so the end of a scaling gesture is reported to one caller once.
bool TextOutlineCache::takeScaleApplied()
{
    const bool v = m_scaleApplied;
    m_scaleApplied = false;
    return v;
}

// The strongest reset: the glyph shapes go as well as the image, so the next render lays the text
// out again. Use it when the text, font or layout changes.
void TextOutlineCache::invalidate()
{
    m_pathValid = false;
    m_glyphs.clear();
    m_layoutParams = TextLayoutParams();
    dropImage();
    m_imageReusable = false;
    m_scaleApplied = false;
    if (m_outlineWidth > 0)
        m_dirty = true;
}

void TextOutlineCache::setOutlineOnly(bool on)
{
    if (on == m_outlineOnly)
        return;
    m_outlineOnly = on;
    m_imageReusable = false;
    m_scaleApplied = false;
    dropImage();
    if (m_outlineWidth > 0)
        m_dirty = true;
}

void TextOutlineCache::dropImage()
{
    // The serial moves only when there was an image to lose. syncNode() compares it to learn that
    // its node shows an old picture.
    if (m_hasImage || !m_image.isNull())
        ++m_imageSerial;
    m_hasImage = false;
    m_scale = 1.0;
    m_image = QImage();
}

// Clears the pointers without deleting anything, which suits nodes the scene graph has already
// destroyed.
void TextOutlineCache::forgetNodes()
{
    m_imageNode = nullptr;
    m_parentNode = nullptr;
}

QRectF TextOutlineCache::shownRect() const
{
    if (scalingMode())
        return QRectF(m_imageRect.x() * m_scale, m_imageRect.y() * m_scale, m_imageRect.width() * m_scale,
                      m_imageRect.height() * m_scale);
    return m_imageRect;
}

void TextOutlineCache::render(const TextLayoutParams& params, const OutlineStyle& style, const QPointF& offset)
{
    // With nothing to show, the image is dropped and the cache counts as up to date.
    if (m_outlineWidth <= 0 || params.text.isEmpty() || m_width <= 0 || m_height <= 0) {
        dropImage();
        m_dirty = false;
        return;
    }
    if (scalingMode() && holdsImage()) {
        m_dirty = false;
        return;
    }
    if (m_imageReusable && holdsImage() && !m_reflow) {
        m_dirty = false;
        return;
    }
    OutlineStyle s = style;
    // The cache's own colour and width take precedence over those in the passed style.
    s.outlineColor = m_outlineColor;
    s.width = m_outlineWidth;
    int maxSide = 2048;
    if (m_outlineOnly) {
        s.antialias = false;
        s.resolution = 1.0;
        maxSide = 1024;
    } else {
        s.antialias = true;
        // A running gesture renders at 1.5 instead of 2, giving up sharpness for fewer pixels per
        // frame.
        s.resolution = m_gestureActive ? 1.5 : 2.0;
    }
    if (!m_pathValid) {
        m_glyphs = textToGlyphShapes(params);
        m_layoutParams = params;
        // Text without visible glyphs leaves this false, so the fallback below runs, fails on the
        // empty list, and no image is kept.
        m_pathValid = !m_glyphs.isEmpty();
    }
    QImage img;
    QRectF rect;
    bool ok;
    if (m_pathValid)
        ok = renderPathToImage(m_glyphs, s.underline ? &m_layoutParams : nullptr, s, &img, &rect, maxSide);
    else
        ok = renderTextToImage(params, s, &img, &rect, maxSide);
    // Dropping the old image first raises the serial, which makes syncNode() build a new texture.
    dropImage();
    if (ok) {
        m_image = img;
        m_imageRect = rect.translated(offset);
        m_hasImage = true;
        m_scale = 1.0;
        ++m_renderCount;
    }
    // Cleared after a failure too, so a text that cannot be rendered is not tried again until
    // something marks the cache dirty.
    m_dirty = false;
}

void TextOutlineCache::syncNode(QQuickWindow* window, QSGNode* parent)
{
    if (!window || !parent)
        return;
    // A new node is needed when the image changed, when the parent is another one, or when an
    // image exists without a node. The last case covers the first image, for which the serial has
    // not moved.
    if (m_nodeSerial != m_imageSerial || m_parentNode != parent || (holdsImage() && !m_imageNode)) {
        // The old node is deleted only while it still hangs under the remembered parent.
        if (m_imageNode && m_parentNode && m_imageNode->parent() == m_parentNode) {
            m_parentNode->removeChildNode(m_imageNode);
            delete m_imageNode;
        }
        m_imageNode = nullptr;
        m_parentNode = parent;
        m_nodeSerial = m_imageSerial;
        if (holdsImage() && !m_imageRect.isEmpty()) {
            QSGTexture* texture = window->createTextureFromImage(m_image);
            if (texture) {
                m_imageNode = window->createImageNode();
                // The node frees its texture when deleted, so no separate clean-up is needed here.
                m_imageNode->setOwnsTexture(true);
                m_imageNode->setTexture(texture);
                m_imageNode->setFiltering(QSGTexture::Linear);
                parent->appendChildNode(m_imageNode);
            }
        }
    }
    // A scaling gesture changes just this rectangle; the texture is kept and stretched.
    if (m_imageNode && m_imageNode->rect() != shownRect())
        m_imageNode->setRect(shownRect());
}
