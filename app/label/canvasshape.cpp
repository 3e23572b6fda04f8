/*
 * Draws one basic shape as a vector path fitted inside the item's box. Setters store a style
 * value, invalidate the content and signal, skipping values that are unchanged; paint then asks
 * outline() for the path and penWidth() for the stroke. Both divide by the view scale, so border
 * and corner radius keep their on-screen size at any zoom.
 */
#include "canvasshape.h"
#include <QPainter>

CanvasShape::CanvasShape(QQuickItem* parent)
    : CanvasItem(parent)
{
}

QString CanvasShape::itemType() const
{
    return QStringLiteral("CanvasShape");
}

void CanvasShape::setShapeType(int type)
{
    if (type == m_shapeType)
        return;
    m_shapeType = type;
    invalidateContent();
    emit shapeTypeChanged();
}

void CanvasShape::setFillColor(const QColor& color)
{
    if (color == m_fillColor)
        return;
    m_fillColor = color;
    invalidateContent();
    emit fillColorChanged();
}

void CanvasShape::setBorderColor(const QColor& color)
{
    if (color == m_borderColor)
        return;
    m_borderColor = color;
    invalidateContent();
    emit borderColorChanged();
}

void CanvasShape::setBorderWidth(double width)
{
    width = qMax(0.0, width);
    if (qFuzzyCompare(width, m_borderWidth))
        return;
    m_borderWidth = width;
    invalidateContent();
    emit borderWidthChanged();
}

void CanvasShape::setRadius(double radius)
{
    radius = qMax(0.0, radius);
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    invalidateContent();
    emit radiusChanged();
}

void CanvasShape::onPlaced()
{
    update();
    emit iwChanged();
    emit ihChanged();
}

// View pixels become item units here: a border of 3 at view scale 2 gives a pen 1.5 wide.
double CanvasShape::penWidth() const
{
    return m_borderWidth / viewScale();
}

QPainterPath CanvasShape::outline() const
{
    QPainterPath path;
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
        return path;
    const double s = viewScale();
    const double pw = penWidth();
    QRectF r(0, 0, w, h);
    // The stroke is centred on the path, so half a pen of inset keeps its outer edge within the
    // item.
    if (pw > 0)
        r.adjust(pw / 2, pw / 2, -pw / 2, -pw / 2);
    switch (m_shapeType) {
    case Rect: path.addRect(r); break;
    case RoundedRect: {
        // The radius stops at half the shorter side: 30 in a 100 by 40 rectangle at scale 1
        // becomes 20.
        const double c = qMin(m_radius / s, qMin(r.width(), r.height()) / 2);
        path.addRoundedRect(r, c, c, Qt::AbsoluteSize);
        break;
    }
    case Ellipse: path.addEllipse(r); break;
    case Triangle:
        path.moveTo(r.left() + r.width() / 2, r.top());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        break;
    case Line:
        path.moveTo(r.left(), r.center().y());
        path.lineTo(r.right(), r.center().y());
        break;
    default: break;
    }
    return path;
}

void CanvasShape::paint(QPainter* painter)
{
    const QPainterPath path = outline();
    if (path.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QBrush(m_borderColor), penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A line encloses no area, so it gets no brush.
    if (m_shapeType != Line && m_fillColor.isValid())
        painter->setBrush(QBrush(m_fillColor));
    else
        painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
}
