#pragma once

#include <QColor>
#include <QRectF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

// A filled rounded rectangle with a border, as one triangle geometry with
// per-vertex colours; antialiasing adds a fringe fading out over one unit
// of `fringe` (the caller passes one screen pixel in item units).
class CanvasBorderedRectNode : public QSGGeometryNode
{
public:
    CanvasBorderedRectNode();

    void setRect(const QRectF& rect);
    void setRadius(double radius);
    void setBorderWidth(double width);
    void setColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setAntialiasing(bool on);
    void setAligned(bool on);
    void setFringe(double fringe);
    // Rebuilds the triangles when a value changed.
    void update();

    QRectF rect() const { return m_rect; }
    double radius() const { return m_radius; }
    double borderWidth() const { return m_borderWidth; }
    QColor color() const { return m_color; }
    QColor borderColor() const { return m_borderColor; }
    bool antialiasing() const { return m_antialiasing; }
    bool aligned() const { return m_aligned; }

private:
    QSGGeometry m_geometry;
    QSGVertexColorMaterial m_material;
    QRectF m_rect;
    double m_radius = 0;
    double m_borderWidth = 0;
    QColor m_color = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    bool m_antialiasing = false;
    bool m_aligned = true;
    double m_fringe = 1;
    bool m_dirty = true;
};
