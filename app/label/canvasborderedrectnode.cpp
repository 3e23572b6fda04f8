/*
 * Builds a rounded rectangle as one flat list of coloured triangles: a fan for the fill, a band
 * for the border and an outer band that fades to nothing. The setters only store a value and mark
 * the node dirty, and update() must follow before a change reaches the geometry. Both bands join
 * two outlines from ring(), which gives the same number of points for any inset, so point i of one
 * outline faces point i of the other.
 */
#include "canvasborderedrectnode.h"
#include <QVector>
#include <QtMath>

namespace {

// Points around a rounded rectangle inset by `inset`, clockwise from the
// top-left corner's arc; the radius shrinks with the inset.
QVector<QPointF> ring(const QRectF& r, double radius, double inset)
{
    const QRectF box = r.adjusted(inset, inset, -inset, -inset);
    QVector<QPointF> pts;
    // The radius is kept between 0 and half the shorter side. A 20 x 10 box with radius 8 gets 5;
    // in a large box radius 8 gives 6 at inset 2, and 9 at inset -1, which keeps the outlines
    // parallel.
    const double rad = qMax(0.0, qMin(radius - inset, qMin(box.width(), box.height()) / 2));
    const int steps = 6;   // the same count for every ring, so bands pair points
    const QPointF centres[4] = {{box.left() + rad, box.top() + rad}, {box.right() - rad, box.top() + rad},
                                {box.right() - rad, box.bottom() - rad}, {box.left() + rad, box.bottom() - rad}};
    for (int c = 0; c < 4; ++c) {
        // With y pointing down, angle pi is the left end of the first arc and each corner adds a
        // quarter turn. Six points per arc lie 18 degrees apart, both ends included, so a ring has
        // 24 points even when the radius is 0.
        const double start = M_PI + c * M_PI / 2;
        for (int s = 0; s < steps; ++s) {
            const double a = start + (M_PI / 2) * s / (steps - 1);
            pts.append(centres[c] + QPointF(qCos(a), qSin(a)) * rad);
        }
    }
    return pts;
}

void setVertex(QSGGeometry::ColoredPoint2D& v, const QPointF& p, const QColor& c)
{
    // The vertex colour material expects premultiplied colours, so red 200 at alpha 128 is stored
    // as 100.
    const double a = c.alphaF();
    v.set(float(p.x()), float(p.y()), uchar(c.red() * a), uchar(c.green() * a), uchar(c.blue() * a), uchar(c.alpha()));
}

}

CanvasBorderedRectNode::CanvasBorderedRectNode()
    : m_geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0)
{
    // Geometry and material are members and the node is given no ownership flags, so the scene
    // graph does not delete them.
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&m_geometry);
    setMaterial(&m_material);
}

void CanvasBorderedRectNode::setRect(const QRectF& rect)
{
    if (rect != m_rect) { m_rect = rect; m_dirty = true; }
}
void CanvasBorderedRectNode::setRadius(double radius)
{
    if (radius != m_radius) { m_radius = radius; m_dirty = true; }
}
void CanvasBorderedRectNode::setBorderWidth(double width)
{
    if (width != m_borderWidth) { m_borderWidth = width; m_dirty = true; }
}
void CanvasBorderedRectNode::setColor(const QColor& color)
{
    if (color != m_color) { m_color = color; m_dirty = true; }
}
void CanvasBorderedRectNode::setBorderColor(const QColor& color)
{
    if (color != m_borderColor) { m_borderColor = color; m_dirty = true; }
}
void CanvasBorderedRectNode::setAntialiasing(bool on)
{
    if (on != m_antialiasing) { m_antialiasing = on; m_dirty = true; }
}
void CanvasBorderedRectNode::setAligned(bool on)
{
    // update() does not read this value, so no rebuild is requested.
    m_aligned = on;
}
void CanvasBorderedRectNode::setFringe(double fringe)
{
    if (fringe != m_fringe) { m_fringe = fringe; m_dirty = true; }
}

void CanvasBorderedRectNode::update()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    QVector<QSGGeometry::ColoredPoint2D> tris;
    auto tri = [&tris](const QPointF& a, const QColor& ca, const QPointF& b, const QColor& cb, const QPointF& c,
                       const QColor& cc) {
        QSGGeometry::ColoredPoint2D v[3];
        setVertex(v[0], a, ca);
        setVertex(v[1], b, cb);
        setVertex(v[2], c, cc);
        tris.append(v[0]);
        tris.append(v[1]);
        tris.append(v[2]);
    };
    // A band between two rings of the same point count.
    auto band = [&tri](const QVector<QPointF>& outer, const QColor& co, const QVector<QPointF>& inner,
                       const QColor& ci) {
        const int n = outer.size();
        for (int i = 0; i < n; ++i) {
            // The last point pairs with the first, 23 with 0, which closes the band.
            const int j = (i + 1) % n;
            tri(outer[i], co, outer[j], co, inner[i], ci);
            tri(inner[i], ci, outer[j], co, inner[j], ci);
        }
    };
    if (!m_rect.isEmpty()) {
        // At most half the shorter side: a border of 8 on a 20 x 10 rectangle becomes 5 and the
        // inner outline shrinks to a line instead of turning inside out.
        const double bw = qMax(0.0, qMin(m_borderWidth, qMin(m_rect.width(), m_rect.height()) / 2));
        const QVector<QPointF> outer = ring(m_rect, m_radius, 0);
        const QVector<QPointF> inner = ring(m_rect, m_radius, bw);
        if (m_color.alpha() > 0) {
            const QPointF centre = m_rect.center();
            // A fan from the centre covers the fill because the outline is convex.
            for (int i = 0; i < inner.size(); ++i)
                tri(centre, m_color, inner[i], m_color, inner[(i + 1) % inner.size()], m_color);
        }
        // The fringe continues whatever touches the outer outline, the border if there is one,
        // else the fill.
        const QColor edge = bw > 0 ? m_borderColor : m_color;
        if (bw > 0 && m_borderColor.alpha() > 0)
            band(outer, m_borderColor, inner, m_borderColor);
        if (m_antialiasing && edge.alpha() > 0 && m_fringe > 0) {
            // A negative inset grows the outline outwards, so the fade lies outside the rectangle
            // and its body keeps its full size.
            const QVector<QPointF> fringe = ring(m_rect, m_radius, -m_fringe);
            QColor clear = edge;
            clear.setAlpha(0);
            band(fringe, clear, outer, edge);
        }
    }
    // An empty rectangle arrives here with no triangles, and allocating 0 vertices removes the
    // earlier picture.
    m_geometry.allocate(tris.size());
    QSGGeometry::ColoredPoint2D* v = m_geometry.vertexDataAsColoredPoint2D();
    for (int i = 0; i < tris.size(); ++i)
        v[i] = tris[i];
    markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}
