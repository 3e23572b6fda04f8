#pragma once

#include "canvasitem.h"
#include <QImage>
#include <QUrl>

// A raster picture on the label, read from a file or given decoded, drawn
// in one of three fill modes, with a placeholder while it has none.
class CanvasImage : public CanvasItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillModeValue NOTIFY fillModeChanged FINAL)
    Q_PROPERTY(int fill READ fill WRITE setFillMode NOTIFY fillModeChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged FINAL)

public:
    enum FillMode { Stretch = 0, PreserveAspectFit = 1, PreserveAspectCrop = 2 };
    Q_ENUM(FillMode)

    explicit CanvasImage(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& url);
    FillMode fillMode() const { return FillMode(m_fillMode); }
    int fill() const { return m_fillMode; }
    void setFillMode(int mode);
    bool loaded() const { return !m_image.isNull(); }
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // The picture as a label stores it (Base64 of PNG), kept until the
    // picture changes; empty without a picture.
    QString encodedImage() const;
    bool hasEncodedImage() const { return !m_encodedImage.isEmpty() || m_image.isNull(); }
    void setEncodedImage(const QString& encoded) { m_encodedImage = encoded; }

    // Where the picture is drawn in an item of the given size.
    QRectF targetRect(const QSizeF& itemSize) const;

    QString itemType() const override;
    void onPlaced() override;
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void fillModeChanged();
    void loadedChanged();

private:
    void setFillModeValue(FillMode mode) { setFillMode(int(mode)); }
    void loadImage();
    void fitSizeToImage();

    QUrl m_source;
    int m_fillMode = Stretch;
    QImage m_image;
    mutable QString m_encodedImage;
};
