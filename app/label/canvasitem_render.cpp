// The content texture and the adornment nodes of every label element.
#include "canvasborderedrectnode.h"
#include "canvasitem.h"
#include "labellog.h"
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>
#include <QSvgRenderer>
#include <QtMath>
#include <atomic>
#include <cmath>

// Stands outside the anonymous namespace because Q_INIT_RESOURCE declares the resource's init
// function itself, and inside a namespace that name would not resolve at link time.
static void initCanvasResources()
{
    Q_INIT_RESOURCE(canvas);
}

namespace {

constexpr qint64 kMaxContentPixels = 16777216;         // 2^24 an item
// Eight items at the per-item maximum fill it. A pixel takes 4 bytes in the premultiplied ARGB
// format used here.
constexpr qint64 kMaxTotalContentPixels = 134217728;   // 2^27 all items together (512 MB)

// Pixels of the content images that all items hold.
std::atomic<qint64> g_contentPixels{0};
const QColor kHandleBorder(180, 184, 196);

// Placeholder for image nodes: they need a texture before the scene graph draws them, and the real
// one may come later or not at all.
QImage transparentPixel()
{
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

}

// Shapes drop to scale 1 while dragged, since the content may be redrawn every frame: a 400 x 300
// shape then costs 120,000 pixels instead of 1,920,000.
double CanvasItem::contentRenderScale(double w, double h) const
{
    return renderScaleFor(isShape() && !m_dragging, w, h);
}

double CanvasItem::renderScaleFor(bool fine, double w, double h)
{
    double s = fine ? 4 : 1;
    // Whole steps down to 1. A fine 2000 x 1000 item gives 32 million pixels at 4 and 18 million
    // at 3, both over the limit, so it settles at 2 with 8 million. An 8192 x 8192 item is too
    // large even at 1 and gets 0.5 from the square root below.
    while (s > 1 && w * s * h * s > double(kMaxContentPixels))
        s -= 1;
    // Larger items are drawn coarser than their own units.
    if (w * s * h * s > double(kMaxContentPixels))
        s = std::sqrt(double(kMaxContentPixels) / (w * h));
    return s;
}

// Repeats the size arithmetic of renderContent without allocating and without the shared bound, so
// the two must change together. The result is what an item costs when there is room for it.
qint64 CanvasItem::contentPixelsFor(bool fine, double w, double h)
{
    // Written as negated comparisons so that NaN fails as well as sizes below 1.
    if (!(w >= 1) || !(h >= 1) || !qIsFinite(w) || !qIsFinite(h))
        return 0;
    const double s = qMin(renderScaleFor(fine, w, h), double(1 << 15) / qMax(w, h));
    return qint64(qBound(1, int(w * s + 1e-6), 1 << 15)) * qBound(1, int(h * s + 1e-6), 1 << 15);
}

// The one place that takes pixels off the shared total. Zeroing the item's own count makes a
// second call harmless.
void CanvasItem::releaseContentImage()
{
    g_contentPixels -= m_contentPixels;
    m_contentPixels = 0;
    m_contentImage = QImage();
}

qint64 CanvasItem::totalContentPixels()
{
    return g_contentPixels;
}

void CanvasItem::renderContent()
{
    const double w = width();
    const double h = height();
    // Comes before the room is measured, so the item's old image does not count against its new
    // one. It also means that an early return leaves a null image and a count of 0.
    releaseContentImage();
    if (!(w >= 1) || !(h >= 1) || !qIsFinite(w) || !qIsFinite(h))
        return;
    double s = contentRenderScale(w, h);
    // What all items hold stays within its bound: past it, coarser.
    const double room = double(qMax<qint64>(1, kMaxTotalContentPixels - g_contentPixels));
    if (w * s * h * s > room)
        s = std::sqrt(room / (w * h));
    // No side past 32768 pixels, both sides at the same scale.
    s = qMin(s, double(1 << 15) / qMax(w, h));
    // A hair over a whole pixel count is that count, not one less.
    const int iw = qBound(1, int(w * s + 1e-6), 1 << 15);
    const int ih = qBound(1, int(h * s + 1e-6), 1 << 15);
    QImage img(iw, ih, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull()) {
        qCWarning(lcLabel) << "[Render] renderContent - QImage allocation FAILED:" << iw << "x" << ih
                           << "type=" << itemType();
        // Cleared on failure too, so the same allocation is not tried again on every frame; the
        // next try waits until the content is marked dirty again.
        m_contentDirty = false;
        return;
    }
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Uses the rounded image size rather than s, so that paint(), which works in item units, fills
    // the image exactly to its edges.
    painter.scale(iw / w, ih / h);
    paint(&painter);
    painter.end();
    // Set only after painting, because QPainter would otherwise apply the ratio on top of the
    // scale above.
    img.setDevicePixelRatio(s);
    m_contentImage = img;
    m_contentPixels = qint64(iw) * ih;
    g_contentPixels += m_contentPixels;
}

void CanvasItem::updateContentTexture()
{
    if (!m_contentImageNode || m_contentImage.isNull()) {
        qCDebug(lcLabel) << "[Render] updateContentTexture - SKIP: imageNode=" << m_contentImageNode
                         << "contentImageNull=" << m_contentImage.isNull();
        return;
    }
    QQuickWindow* win = window();
    if (!win) {
        qCDebug(lcLabel) << "[Render] updateContentTexture - SKIP: no window";
        return;
    }
    qCDebug(lcLabel) << "[Render] updateContentTexture - creating texture from image" << m_contentImage.width() << "x"
                     << m_contentImage.height();
    QSGTexture* texture = win->createTextureFromImage(m_contentImage);
    if (!texture)
        return;
    // During a gesture the content changes every frame: no mipmaps to build.
    const QSGTexture::Filtering mipmaps = m_dragging ? QSGTexture::None : QSGTexture::Linear;
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(mipmaps);
    qCDebug(lcLabel) << "[Render] updateContentTexture - texture created:" << texture
                     << "textureId=" << texture->textureId();
    // The node was created with setOwnsTexture(true), so it deletes the texture it held before and
    // takes over this one.
    m_contentImageNode->setTexture(texture);
    m_contentImageNode->setRect(QRectF(0, 0, width(), height()));
    m_contentImageNode->setFiltering(QSGTexture::Linear);
    m_contentImageNode->setMipmapFiltering(mipmaps);
    qCDebug(lcLabel) << "[Render] updateContentTexture - DONE";
}

// Qt may call this on the render thread while the GUI thread is blocked, which is why item members
// can be read here. Content is rendered first, then nodes are built or updated, and adornments
// come last.
QSGNode* CanvasItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QQuickWindow* win = window();
    if (!win || width() <= 0 || height() <= 0) {
        qCDebug(lcLabel) << "[Render] updatePaintNode - SKIP (no window or invalid size):"
                         << "window=" << win << "w=" << width() << "h=" << height() << "type=" << itemType();
        // The dirty flags stay set, so the content is rendered once the item has a window and a
        // size.
        return oldNode;
    }
    bool rendered = false;
    if (m_contentDirty) {
        renderContent();
        m_contentDirty = false;
        rendered = true;
    }
    if (oldNode) {
        m_rootNode->setRect(QRectF(0, 0, width(), height()));
        // A null image leaves the node with the texture it already had.
        if (rendered && !m_contentImage.isNull())
            updateContentTexture();
        updateContentNodes();
    } else {
        m_rootNode = win->createRectangleNode();
        m_rootNode->setColor(Qt::transparent);
        m_rootNode->setRect(QRectF(0, 0, width(), height()));
        m_contentGroupNode = new QSGTransformNode;
        m_rootNode->appendChildNode(m_contentGroupNode);
        m_contentImageNode = win->createImageNode();
        m_contentImageNode->setFiltering(QSGTexture::Linear);
        m_contentImageNode->setMipmapFiltering(QSGTexture::Linear);
        m_contentImageNode->setOwnsTexture(true);
        m_contentImageNode->setTexture(win->createTextureFromImage(transparentPixel()));
        m_contentImageNode->setRect(QRectF(0, 0, width(), height()));
        m_contentGroupNode->appendChildNode(m_contentImageNode);
        // Nodes appended by subclasses come after the content image and so draw over it; the
        // adornment layer follows and draws over both.
        setupContentNodes(m_contentGroupNode);
        m_adornmentNode = new QSGOpacityNode;
        m_rootNode->appendChildNode(m_adornmentNode);
        buildAdornmentNodes();
        updateContentTexture();
        updateContentNodes();
        // New adornment nodes carry no styles yet, whatever the flag said before.
        m_adornmentDirty = true;
    }
    // Styles precede layout because layoutAdornment reads the rotate icon that
    // refreshAdornmentStyles creates or drops.
    if (m_adornmentDirty) {
        refreshAdornmentStyles();
        m_adornmentDirty = false;
    }
    // Runs on every update, not just when dirty, as it depends on the current size and view scale.
    // Unselected items skip it, their layer having opacity 0.
    if (m_selected)
        layoutAdornment();
    return m_rootNode;
}

void CanvasItem::buildAdornmentNodes()
{
    auto make = []() {
        auto* n = new CanvasBorderedRectNode;
        n->setAntialiasing(true);
        n->setAligned(false);
        return n;
    };
    m_frameNode = make();
    m_adornmentNode->appendChildNode(m_frameNode);
    auto* group = new QSGOpacityNode;
    m_handleGroupNode = group;
    for (int i = 0; i < 4; ++i) {
        m_cornerHandleNodes[i] = make();
        m_edgeHandleNodes[i] = make();
        group->appendChildNode(m_cornerHandleNodes[i]);
        group->appendChildNode(m_edgeHandleNodes[i]);
    }
    // Appended after the frame, so handles cover its line.
    m_adornmentNode->appendChildNode(group);
    if (QQuickWindow* win = window()) {
        m_rotateIconNode = win->createImageNode();
        m_rotateIconNode->setFiltering(QSGTexture::Linear);
        m_rotateIconNode->setOwnsTexture(true);
        m_rotateIconNode->setTexture(win->createTextureFromImage(transparentPixel()));
        m_rotateIconNode->setRect(QRectF());
        group->appendChildNode(m_rotateIconNode);
    }
}

// Frame without handles or knob. A drag during editing keeps the handles.
bool CanvasItem::highlightMode() const
{
    return m_highlightOnly || (m_dragging && !isEditing());
}

// False within 0.05 degrees of a right angle, where the frame's edges run along the pixel grid:
// 90.02 leaves 0.02 and gives false, 45 gives true.
bool CanvasItem::frameAntialiased() const
{
    const double a = std::fmod(qAbs(rotation()), 90.0);
    return !(a < 0.05 || a > 89.95);
}

void CanvasItem::refreshAdornmentStyles()
{
    // The nodes are scaled with the paper, so lengths divided by v keep their screen size: at v =
    // 2 the frame border is 1 unit, which shows as 2 pixels.
    const double v = viewScale();
    m_adornmentNode->setOpacity(m_selected ? 1.0 : 0.0);
    if (!m_selected)
        return;
    const QList<int> handles = availableHandles();
    const bool editing = isEditing();
    m_frameNode->setRadius(0);
    m_frameNode->setBorderWidth(2 / v);
    m_frameNode->setBorderColor(m_selectionColor);
    m_frameNode->setColor(Qt::transparent);
    m_frameNode->setAntialiasing(frameAntialiased());
    m_frameNode->setFringe(1 / v);
    // Corners first, then edges, both clockwise. The k < 4 test below depends on this order, and
    // layoutAdornment indexes its own arrays by the same one.
    const int ids[8] = {TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left};
    for (int k = 0; k < 8; ++k) {
        CanvasBorderedRectNode* n = handleNode(ids[k]);
        if (highlightMode() || !handles.contains(ids[k])) {
            n->setColor(Qt::transparent);
            n->setBorderWidth(0);
            continue;
        }
        // Half of the 12 / v corner size makes a circle; 3 / v is half an edge handle's thickness
        // and rounds its ends.
        n->setRadius(k < 4 ? (12 / v) / 2 : 3 / v);
        n->setBorderWidth(1 / v);
        n->setBorderColor(kHandleBorder);
        n->setColor(Qt::white);
        n->setAntialiasing(true);
        n->setFringe(1 / v);
    }
    // Kept to detect the change from no icon to icon, so that a texture is created only then and
    // not at each style refresh.
    const QImage previous = m_rotateIcon;
    if (!highlightMode() && handles.contains(Rotate) && !editing) {
        if (m_rotateIcon.isNull())
            m_rotateIcon = paintRotateIcon();
    } else {
        m_rotateIcon = QImage();
    }
    if (m_rotateIconNode && !m_rotateIcon.isNull() && previous.isNull()) {
        if (QSGTexture* t = window()->createTextureFromImage(m_rotateIcon))
            m_rotateIconNode->setTexture(t);
    }
}

void CanvasItem::layoutAdornment()
{
    const double v = viewScale();
    const double r = 12 / v;
    const double e = 1 / v;
    const double w = width();
    const double h = height();
    m_frameNode->setRect(QRectF(0, 0, w, h));
    m_frameNode->setBorderWidth(2 / v);
    m_frameNode->setAntialiasing(frameAntialiased());
    m_frameNode->update();
    const int ids[8] = {TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left};
    m_handleGroupNode->setOpacity(highlightMode() ? 0.0 : 1.0);
    if (highlightMode()) {
        for (int id : ids) {
            handleNode(id)->setRect(QRectF());
            handleNode(id)->setBorderWidth(0);
            handleNode(id)->update();
        }
        if (m_rotateIconNode)
            m_rotateIconNode->setRect(QRectF());
        return;
    }
    const QList<int> handles = availableHandles();
    // Inset by one screen pixel, half the frame's border width.
    const QPointF centres[4] = {{e, e}, {w - e, e}, {w - e, h - e}, {e, h - e}};
    for (int k = 0; k < 4; ++k) {
        CanvasBorderedRectNode* n = handleNode(ids[k]);
        if (handles.contains(ids[k])) {
            n->setRect(QRectF(centres[k].x() - r / 2, centres[k].y() - r / 2, r, r));
            n->setRadius(r / 2);
            n->setBorderWidth(1 / v);
        } else {
            n->setRect(QRectF());
            n->setBorderWidth(0);
        }
    }
    // Measured in screen pixels: an item 50 wide has no top and bottom handles at v = 0.5 (25
    // pixels) but gets them at v = 1. Height decides the left and right ones.
    const bool widthRule = w * v >= 29;
    const bool heightRule = h * v >= 29;
    const QRectF edges[4] = {QRectF(w / 2 - 8 / v, e - 3 / v, 16 / v, 6 / v),
                             QRectF(w - e - 3 / v, h / 2 - 8 / v, 6 / v, 16 / v),
                             QRectF(w / 2 - 8 / v, h - e - 3 / v, 16 / v, 6 / v),
                             QRectF(e - 3 / v, h / 2 - 8 / v, 6 / v, 16 / v)};
    const bool rules[4] = {widthRule, heightRule, widthRule, heightRule};
    for (int k = 0; k < 4; ++k) {
        CanvasBorderedRectNode* n = handleNode(ids[4 + k]);
        if (handles.contains(ids[4 + k]) && rules[k]) {
            n->setRect(edges[k]);
            n->setBorderWidth(1 / v);
        } else {
            n->setRect(QRectF());
            n->setBorderWidth(0);
        }
    }
    for (int id : ids)
        handleNode(id)->update();
    if (m_rotateIconNode) {
        if (m_rotateIcon.isNull())
            m_rotateIconNode->setRect(QRectF());
        else {
            // Centred below the bottom edge. For a 100 x 40 item at v = 2 this is a square of 14
            // units at (43, 45), outside the item's own rectangle.
            m_rotateIconNode->setRect(QRectF(w / 2 - 14 / v, h + 10 / v, 28 / v, 28 / v));
            m_rotateIconNode->setSourceRect(QRectF(0, 0, m_rotateIcon.width(), m_rotateIcon.height()));
        }
    }
}

QImage CanvasItem::paintRotateIcon()
{
    initCanvasResources();
    // Twice the 28 screen pixels the knob is shown at.
    QImage img(56, 56, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    // Drawn before the white disc and slightly lower, so its rim shows as a soft shadow.
    p.drawEllipse(QRectF(2, 3, 52, 52));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(224, 226, 230), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawEllipse(QRectF(1, 1, 52, 52));
    // Needs the resource registered above; if the icon cannot be loaded, the plain disc is
    // returned.
    QSvgRenderer svg(QStringLiteral(":/canvas/icon/rotate_hint.svg"));
    if (svg.isValid())
        svg.render(&p, QRectF(12.94, 12.94, 29.12, 29.12));
    return img;
}
