#pragma once

#include <QFrame>
#include <QImage>
#include <QTransform>

// The upload canvas's overview: the whole image in miniature with the part
// the canvas shows outlined; drags and wheel steps ask the canvas to pan.
class AerialView : public QFrame
{
    Q_OBJECT
public:
    explicit AerialView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    void setViewRect(const QRect& imageRect);

    QRectF viewRect() const { return m_viewRect; }
    QTransform overviewTransform() const { return m_overviewTransform; }
    QPointF drawOffset() const { return {m_fOffsetX, m_fOffsetY}; }

signals:
    void sig_aerialViewMove(int moveX, int moveY);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage m_overviewImage;
    QRectF m_overviewImageRect;
    QRectF m_viewRect;               // minimap coordinates
    QTransform m_overviewTransform;  // image to minimap
    QPoint m_pressPos;
    float m_fOffsetX = 0;            // image units
    float m_fOffsetY = 0;
};
