#pragma once

#include <QSlider>

// A slider that jumps to the pointer and reports drags in two phases: with
// update false while the left button moves it, once with update true at the
// release. Positions outside the widget are ignored, not clamped.
class ColorSlider : public QSlider
{
    Q_OBJECT
public:
    ColorSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void sig_valueChanged(int val, bool update);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The value under x when the point lies in the widget (edges included).
    bool valueAt(const QPointF& point, int* value) const;
};
