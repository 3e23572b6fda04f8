#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>

// The manual viewer's picture: drawn through one transform, dragged with the
// left button, zoomed with Ctrl+wheel about the cursor, and always kept so
// that it covers the view where it is larger and stays inside where smaller.
class PDFView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinScale = 30;
    static constexpr int kMaxScale = 600;
    static constexpr int kScaleStep = 10;
    static constexpr int kWheelStep = 50;

    explicit PDFView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // Zoom about the view's centre to percent (held within 30..600).
    void zoomTo(int percent);
    // Moves the picture by (-dx, -dy) without keeping it in view.
    void scrollBy(float dx, float dy);
    void recenterHorizontally();
    QRectF imageRect() const { return m_imageRect; }
    float scale() const { return m_scale; }
    QTransform transform() const { return m_transform; }

signals:
    void sig_canvasScale(float scale);
    // How far the picture overflows the view on each axis (0 when it fits).
    void sig_scrollBarMaxValueChange(int hValue, int vValue);
    void sig_vBarValueChange(int vValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Composes a change (in view coordinates) onto the transform and the rectangle.
    void apply(const QTransform& change);
    void keepImageInView();

    QImage m_image;
    QRectF m_imageRect;
    QTransform m_transform;
    QPointF m_lastPos;
    float m_scale = 100;
};
