#pragma once

#include <QFrame>
#include <QPainterPath>
#include <QPointF>

// A painted horizontal slider over a float range with a round pictured
// handle; reports every change while dragging and, once, the end of a drag
// that changed the value.
class UploadSlider : public QFrame
{
    Q_OBJECT
public:
    explicit UploadSlider(QWidget* parent = nullptr, int style = 0);

    void setRange(float minimum, float maximum);
    void setValue(float value);
    int value() const;
    int maximum() const;
    int minimum() const;

    // The handle circle's centre, in widget pixels.
    QPointF handleCenter() const;
    // The exact current value (value() truncates).
    float exactValue() const;

signals:
    void sig_valueChanged(float value);
    void sig_mouseRelease();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    float fraction() const;

    int m_style;
    float m_minValue = 0.0f;
    float m_maxValue = 50.0f;
    float m_releaseValue = 0.0f;
    float m_value = 0.0f;
    QPainterPath m_handlePath;   // the handle circle; bounds = hit area and picture place
    QPointF m_lastPos;
    bool m_bDragging = false;
    float m_leftInset;           // groove start from the left edge
    float m_rightInset;          // groove end from the right edge
};
