// The paper's drawing: the sheet and its image, the dashed safe area, the
// rubber band and the frame and handles of a multi-selection.
#include "canvasborderedrectnode.h"
#include "canvaspaper.h"
#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRectangleNode>

namespace {

// Builds and refreshes the scene graph nodes that show the paper. updatePaintNode makes the node
// tree once, then rewrites only the parts whose dirty flag is set and clears that flag, so code
// that changes what is shown has to raise the matching flag and ask for an update. The dashed
// outline comes from trimRect, cut into dashes by appendDashedLine, and the rubber band is painted
// into an image that becomes a texture. updateSelectionOverlay places the frame and the eight
// handles. Nodes with nothing to show stay in the tree, made invisible with a transparent texture
// or an empty rectangle.
QImage blankImage()
{
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The node owns its texture, so each call frees the one it replaces. The rectangle shrinks to one
// unit as well, so whoever shows a real picture again must set both texture and rectangle.
void showBlank(QQuickWindow* win, QSGImageNode* node)
{
    node->setTexture(win->createTextureFromImage(blankImage(), QQuickWindow::TextureCanUseAtlas));
    node->setRect(QRectF(0, 0, 1, 1));
}

const QColor kFrameColour(48, 204, 216);
const QColor kHandleBorder(180, 184, 196);

}

// Millimetres become item units through m_pxPerMm: a left bleed of 2 mm at 10 units per mm starts
// the rectangle at x = 20. Width and height come from the stored safe size, not from the paper
// size less the bleeds.
QRectF CanvasPaper::trimRect() const
{
    return QRectF(m_bleedLeftMm * m_pxPerMm, m_bleedTopMm * m_pxPerMm, m_safeWmm * m_pxPerMm, m_safeHmm * m_pxPerMm);
}

// Appends two points for each dash, as DrawLines reads its vertices in pairs. Dash and gap are
// scaled together so that the line both starts and ends with a dash. For a length of 10 with dash
// and gap 1, count is 11 / 2 = 5.5, so n is 6, total is 11 and k is 10 / 11: six dashes and five
// gaps of about 0.91 fill the length exactly.
void CanvasPaper::appendDashedLine(QVector<QPointF>& points, const QPointF& from, const QPointF& to, double dash,
                                   double gap)
{
    const QPointF v = to - from;
    const double len = std::hypot(v.x(), v.y());
    // Written as negated comparisons so that NaN is refused too. The lower bound on dash also
    // keeps the divisor dash + g above zero.
    if (!(len >= 0.001) || !(dash >= 1e-6) || !qIsFinite(len))
        return;
    const double g = qMax(gap, 0.0);
    // Bounded like any drawing: at most 100,000 dashes a line.
    const double count = (len + g) / (dash + g);
    // The cap is tested on the double, before qRound turns it into an int that a huge count would
    // overflow. At the cap k grows instead, so the dashes still reach the end of the line. A line
    // shorter than its dash gets one dash, shrunk to fit.
    const int n = count >= 100000 ? 100000 : qMax(1, qRound(count));
    const double total = n * dash + (n - 1) * g;
    const double k = total > 1e-6 ? len / total : 1;
    const QPointF u = v / len;
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const double seg = qMin(dash * k, len - s);
        if (seg > 1e-6) {
            points.append(from + u * s);
            points.append(from + u * (s + seg));
        }
        s += seg;
        if (i < n - 1)
            s += g * k;
    }
}

// Qt calls this on the render thread while the GUI thread waits, which is why the paper's members
// can be read here. The tree belongs to the scene graph: a null oldNode means that the node
// members point at nothing usable and everything is built anew.
QSGNode* CanvasPaper::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    QQuickWindow* win = window();
    if (!win)
        return oldNode;
    QSGNode* root = oldNode;
    if (!root) {
        root = new QSGNode;
        // Children are drawn in the order they are appended: sheet, image, dashed lines, rubber
        // band, frame, then handles on top.
        m_sheetNode = win->createRectangleNode();
        root->appendChildNode(m_sheetNode);
        m_imageNode = win->createImageNode();
        m_imageNode->setOwnsTexture(true);
        showBlank(win, m_imageNode);
        root->appendChildNode(m_imageNode);
        m_linesNode = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawLines);
        geometry->setLineWidth(1);
        m_linesNode->setGeometry(geometry);
        // Without the two ownership flags the geometry and the material would outlive the node and
        // leak.
        m_linesNode->setFlag(QSGNode::OwnsGeometry);
        auto* material = new QSGFlatColorMaterial;
        material->setColor(m_safeAreaColor);
        material->setFlag(QSGMaterial::Blending);
        m_linesNode->setMaterial(material);
        m_linesNode->setFlag(QSGNode::OwnsMaterial);
        root->appendChildNode(m_linesNode);
        m_bandNode = win->createImageNode();
        m_bandNode->setOwnsTexture(true);
        showBlank(win, m_bandNode);
        root->appendChildNode(m_bandNode);
        m_frameNode = new CanvasBorderedRectNode;
        root->appendChildNode(m_frameNode);
        for (auto*& handle : m_handleNodes) {
            handle = new CanvasBorderedRectNode;
            handle->setAntialiasing(true);
            root->appendChildNode(handle);
        }
        // New nodes hold only placeholders, so every part has to be filled in during this same
        // call.
        m_sheetDirty = m_imageDirty = m_linesDirty = m_bandDirty = m_overlayDirty = true;
    }
    const QRectF sheet = sheetRect();
    if (m_sheetDirty) {
        m_sheetNode->setRect(sheet);
        m_sheetNode->setColor(m_backgroundColor);
        m_sheetDirty = false;
    }
    if (m_imageDirty) {
        // The picture is swapped for the blank one, not removed, so m_imageNode stays valid for
        // the next change.
        if (!m_useImageFill || m_paperImageData.isNull()) {
            showBlank(win, m_imageNode);
        } else if (QSGTexture* t = win->createTextureFromImage(m_paperImageData, QQuickWindow::TextureCanUseAtlas)) {
            m_imageNode->setTexture(t);
            m_imageNode->setRect(sheet);
            m_imageNode->setFiltering(QSGTexture::Linear);
        }
        m_imageDirty = false;
    }
    if (m_linesDirty) {
        static_cast<QSGFlatColorMaterial*>(m_linesNode->material())->setColor(m_safeAreaColor);
        QVector<QPointF> points;
        // With the lines switched off the list stays empty, and allocate(0) below removes what was
        // drawn before.
        if (m_showBleedLines) {
            const QRectF t = trimRect();
            // Dash and gap are 1 mm each. A 50 mm side at 8 units per mm is 400 long: 408 / 16 =
            // 25.5 gives 26 dashes, scaled by 400 / 408. As each side begins and ends with a dash,
            // the corners come out closed.
            const double d = m_pxPerMm;
            appendDashedLine(points, t.topLeft(), t.topRight(), d, d);
            appendDashedLine(points, t.topRight(), t.bottomRight(), d, d);
            appendDashedLine(points, t.bottomRight(), t.bottomLeft(), d, d);
            appendDashedLine(points, t.bottomLeft(), t.topLeft(), d, d);
        }
        QSGGeometry* g = m_linesNode->geometry();
        g->allocate(points.size());
        g->setLineWidth(1.2f);
        QSGGeometry::Point2D* v = g->vertexDataAsPoint2D();
        for (int i = 0; i < points.size(); ++i)
            v[i].set(float(points[i].x()), float(points[i].y()));
        // The vertices were changed in place, which the renderer doesn't notice unless the node is
        // marked.
        m_linesNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        m_linesDirty = false;
    }
    if (m_bandDirty) {
        const QRectF band = rubberBandRect();
        if (!m_rubberBandActive) {
            showBlank(win, m_bandNode);
        } else if (!band.isEmpty()) {
            // Two units of margin keep the outline and its smoothed edge inside the image: a band
            // of 100 x 40 gets an image of 104 x 44.
            const QRectF r = band.adjusted(-2, -2, 2, 2);
            QImage img(qMax(1, qRound(r.width())), qMax(1, qRound(r.height())), QImage::Format_ARGB32_Premultiplied);
            if (!img.isNull() && r.width() < 16384 && r.height() < 16384) {
                img.fill(Qt::transparent);
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing);
                // After this shift the painter takes paper coordinates, and the band's top left
                // corner lands on (2, 2) of the image.
                p.translate(-r.topLeft());
                p.fillRect(band, QColor(0, 120, 215, 40));
                QPen pen(QColor(0, 120, 215), 1, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
                pen.setDashPattern({4, 3});
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(band);
                // Painting has to be finished before the image is read for the texture.
                p.end();
                m_bandNode->setTexture(win->createTextureFromImage(img, QQuickWindow::TextureCanUseAtlas));
                m_bandNode->setRect(r);
                m_bandNode->setFiltering(QSGTexture::Linear);
            }
        }
        m_bandDirty = false;
    }
    if (m_overlayDirty) {
        updateSelectionOverlay();
        m_overlayDirty = false;
    }
    return root;
}

void CanvasPaper::updateSelectionOverlay()
{
    // Makes a node invisible but keeps it in the tree, ready for the next selection.
    auto park = [](CanvasBorderedRectNode* n) {
        n->setRect(QRectF());
        n->setColor(Qt::transparent);
        n->setBorderWidth(0);
        n->update();
    };
    const OuterSelectionKind kind = outerSelectionKind();
    if (kind == KindNone || m_selection.isEmpty() || m_outerRect.isNull() || m_outerRect.isEmpty()) {
        park(m_frameNode);
        for (auto* h : m_handleNodes)
            park(h);
        return;
    }
    // Sizes are divided by the zoom so that they look the same at any scale: at zoom 2 a handle is
    // 6 units wide and appears 12 wide. A zoom of zero or less counts as 1, which avoids dividing
    // by zero.
    const double z = m_zoom > 0 ? m_zoom : 1;
    const double s = 12 / z;
    const double wf = 2 / z;
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1;
    // Rounds a point to a whole device pixel by way of scene coordinates. With a ratio of 1.5,
    // scene x 10.3 becomes 15.45, rounds to 15 and returns as 10.
    auto snap = [this, dpr](const QPointF& p) {
        const QPointF sc = mapToScene(p);
        return mapFromScene(QPointF(qRound(sc.x() * dpr) / dpr, qRound(sc.y() * dpr) / dpr));
    };
    const QRectF r = QRectF(snap(m_outerRect.topLeft()), snap(m_outerRect.bottomRight())).normalized();
    if (r.isEmpty())
        return;
    m_frameNode->setRect(r);
    m_frameNode->setRadius(0);
    m_frameNode->setBorderWidth(wf);
    m_frameNode->setBorderColor(kFrameColour);
    m_frameNode->setColor(Qt::transparent);
    m_frameNode->setAntialiasing(false);
    m_frameNode->update();
    // Handles are centred on the middle of the border line, half its width inside the frame: at
    // zoom 1 a frame starting at x = 10 has its left handles at 11.
    const double a = wf / 2;
    const double left = r.x() + a, right = r.right() - a, top = r.y() + a, bottom = r.bottom() - a;
    const double mx = r.x() + r.width() / 2, my = r.y() + r.height() / 2;
    const QPointF centres[8] = {snap({left, top}),   snap({mx, top}),      snap({right, top}),
                                snap({left, my}),    snap({right, my}),    snap({left, bottom}),
                                snap({mx, bottom}),  snap({right, bottom})};
    // Edge handles need 25 units on screen along their edge. A frame 10 wide shows no top or
    // bottom handle at zoom 2 (20), but can at zoom 3 (30).
    const bool tb = r.width() * z >= 25;
    const bool lr = r.height() * z >= 25;
    for (int i = 0; i < 8; ++i) {
        // The handle ids have to run from 1 in the same order as centres, or shapes and positions
        // no longer match.
        const int id = i + 1;
        const bool corner = id == OuterTopLeft || id == OuterTopRight || id == OuterBottomLeft || id == OuterBottomRight;
        const bool vertical = id == OuterTop || id == OuterBottom;
        // A drag hides all handles and leaves the frame. Corners otherwise always show; a mixed
        // selection has nothing but corners, and top and bottom handles also need a selection
        // without text.
        bool visible = !m_dragging;
        if (visible && !corner) {
            if (kind == KindMixed)
                visible = false;
            else if (vertical)
                visible = kind == KindNoText && tb;
            else
                visible = lr;
        }
        CanvasBorderedRectNode* n = m_handleNodes[i];
        if (!visible) {
            park(n);
            continue;
        }
        const QPointF c = centres[i];
        QRectF rect(c.x() - s / 2, c.y() - s / 2, s, s);
        double radius = s / 2;
        // Corners are circles. Edge handles are bars of 12 x 6 lying along their edge, with a
        // radius of half the short side so that the ends are round.
        if (!corner) {
            const QSizeF size = vertical ? QSizeF(12 / z, 6 / z) : QSizeF(6 / z, 12 / z);
            rect = QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height());
            radius = 3 / z;
        }
        n->setRect(rect);
        n->setRadius(radius);
        n->setBorderWidth(1 / z);
        n->setBorderColor(kHandleBorder);
        n->setColor(Qt::white);
        n->setAntialiasing(true);
        n->setAligned(false);
        n->setFringe(1 / z);
        n->update();
    }
}
