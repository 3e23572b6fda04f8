/*
 * Declares an item that keeps parsed SVG elements as its source data and caches the painted
 * outlines derived from them. The elements and the view box are the inputs; m_outline and
 * m_mappedPaths may be stale whenever m_outlineDirty is set, so read them after a rebuild. Styling
 * properties sit beside override flags that decide whether they replace the artwork's own colours
 * and widths.
 */
#pragma once

#include "canvasitem.h"
#include "svgfileparser.h"
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <QUrl>

// Vector artwork from an SVG file, SVG text or one path-data string, fitted
// into the item's box, with the label editor's fill, border, dash and
// corner-rounding styling for artwork without raster pictures.
class CanvasSvgShape : public CanvasItem
{
    Q_OBJECT
    Q_PROPERTY(QString svgPath READ svgPath WRITE setSvgPath NOTIFY svgPathChanged)
    Q_PROPERTY(int roundness READ roundness WRITE setRoundness NOTIFY roundnessChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QUrl fillImage READ fillImage WRITE setFillImage NOTIFY fillImageChanged)
    Q_PROPERTY(bool useImageFill READ useImageFill WRITE setUseImageFill NOTIFY fillModeChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(double dashSegment READ dashSegment WRITE setDashSegment NOTIFY dashChanged)
    Q_PROPERTY(double dashGap READ dashGap WRITE setDashGap NOTIFY dashChanged)
    Q_PROPERTY(bool dashed READ dashed WRITE setDashed NOTIFY dashChanged)
    Q_PROPERTY(bool isShapeSvg READ isShapeSvg NOTIFY isShapeSvgChanged)

public:
    using Elements = QList<SvgFileParser::ParsedElement>;

    explicit CanvasSvgShape(QQuickItem* parent = nullptr);

    QString svgPath() const { return m_svgPath; }
    void setSvgPath(const QString& path);
    int roundness() const { return m_roundness; }
    // Clamped to 0 to 100, a percentage of the largest cut a corner allows.
    void setRoundness(int value);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    QUrl fillImage() const { return m_fillImage; }
    void setFillImage(const QUrl& url);
    bool useImageFill() const { return m_useImageFill; }
    void setUseImageFill(bool value);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double dashSegment() const { return m_dashSegment; }
    void setDashSegment(double value);
    double dashGap() const { return m_dashGap; }
    void setDashGap(double value);
    bool dashed() const { return m_dashed; }
    void setDashed(bool value);
    // True while no element holds an image or a pattern; derived from the elements, hence no
    // setter.
    bool isShapeSvg() const { return m_isShapeSvg; }

    // Also resizes the item to the view box's aspect ratio, which the other two loaders do not.
    Q_INVOKABLE bool loadSvgFile(const QString& filePath);
    Q_INVOKABLE void setPathData(const QString& d);
    Q_INVOKABLE bool loadSvgData(const QString& svgData);

    Elements parsedElements() const { return m_elements; }
    // Derives a view box from the elements if none is set yet.
    void setParsedElements(const Elements& elements);
    QRectF viewBox() const { return m_viewBox; }
    void setViewBox(const QRectF& box);
    QImage fillImageData() const { return m_fillImageData; }
    // Sets the picture directly, without changing the fillImage URL or emitting its signal.
    void setFillImageData(const QImage& image);

    // The mapping of SVG user units into the item's box at its size.
    QTransform viewBoxTransform() const;
    // Every element outline mapped and rounded, one after the other.
    QPainterPath outline();

    // Works on any path and hands each straight run to roundPolygonCorners(), which returns an
    // empty path for fewer than three distinct corners.
    static QPainterPath roundPathCorners(const QPainterPath& path, int roundness);
    static QPainterPath roundPolygonCorners(const QVector<QPointF>& points, int roundness);

    QString itemType() const override;
    // One more for each point of the outlines.
    qint64 layoutCost() const override;
    // Gives a newly placed item a box of 120 by 120.
    void onPlaced() override;
    void paint(QPainter* painter) override;
    QSizeF minimumSize() const override;

signals:
    void svgPathChanged();
    void roundnessChanged();
    void fillColorChanged();
    void fillImageChanged();
    void fillModeChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void dashChanged();
    void isShapeSvgChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Clears the dirty flag even when there are no elements.
    void rebuildPath();
    void checkImages();
    void adoptColours();
    void markOutlineDirty();

    QString m_svgPath;
    int m_roundness = 0;
    QColor m_fillColor = QColor(0, 120, 215, 255);
    QUrl m_fillImage;
    bool m_useImageFill = false;
    QColor m_borderColor = Qt::black;
    double m_borderWidth = 1.5;
    // Segment and gap count in pen widths, so dashes grow with the border.
    double m_dashSegment = 6.0;
    double m_dashGap = 4.0;
    bool m_dashed = false;
    bool m_isShapeSvg = true;

    Elements m_elements;
    // In SVG user units; a box without area makes viewBoxTransform() use the bounds of the
    // elements.
    QRectF m_viewBox;
    QImage m_fillImageData;
    QPainterPath m_outline;
    QVector<QPainterPath> m_mappedPaths;   // each element's outline as painted, with m_outline
    // Starts true so that the first paint builds the paths.
    bool m_outlineDirty = true;
    // Set by the property setters and not by loading, so a colour the user picked also applies to
    // artwork loaded later.
    bool m_fillOverride = false;
    bool m_borderColorOverride = false;
    bool m_borderWidthOverride = false;
};
