#pragma once

#include "canvasitem.h"
#include <QColor>
#include <QPainterPath>

// A basic shape on the label: rectangle, rounded rectangle, ellipse,
// triangle or horizontal line, with a fill and a border whose width and
// corner radius are in view pixels.
class CanvasShape : public CanvasItem
{
    Q_OBJECT
    Q_PROPERTY(int shapeType READ shapeType WRITE setShapeType NOTIFY shapeTypeChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    enum ShapeType { Rect = 0, RoundedRect = 1, Ellipse = 2, Triangle = 3, Line = 4 };
    Q_ENUM(ShapeType)

    explicit CanvasShape(QQuickItem* parent = nullptr);

    int shapeType() const { return m_shapeType; }
    void setShapeType(int type);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double radius() const { return m_radius; }
    void setRadius(double radius);

    // What paint draws at the current size and view scale: the outline
    // (empty for an unknown type or an empty item) and the pen width.
    QPainterPath outline() const;
    double penWidth() const;

    QString itemType() const override;
    void onPlaced() override;
    void paint(QPainter* painter) override;

signals:
    void shapeTypeChanged();
    void fillColorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void radiusChanged();

private:
    int m_shapeType = Rect;
    QColor m_fillColor = QColor(0, 120, 215, 255);
    QColor m_borderColor = Qt::black;
    double m_borderWidth = 1.5;
    double m_radius = 0;
};
