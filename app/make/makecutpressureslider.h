#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QWidget>

// A hand-painted horizontal slider for a blade's or pen's cutting pressure:
// a rounded track with its filled part and a round handle; the value above
// the handle and the range under the ends, each shown less 625. Dragging or
// the owner's plus and minus buttons (steps of 5) change it; every user
// change is reported as a whole number.
class MakeCutPressureSlider : public QWidget
{
    Q_OBJECT
public:
    explicit MakeCutPressureSlider(QWidget* parent = nullptr);

    // A minimum above the maximum is lowered to it; value and handle stay.
    void setRange(float minimum, float maximum);
    // Held to the range silently; places the handle.
    void setValue(float value);
    float value() const { return m_value; }
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    void setValueTextVisible(bool visible);
    // The handle's circle; empty until a value is placed.
    QPainterPath handle() const { return m_handle; }
    // The texts drawn: the value's, the minimum's and the maximum's.
    QString valueText() const;
    QString minimumText() const;
    QString maximumText() const;
    // (value - minimum) / (maximum - minimum); 0 for an empty range.
    double ratio() const;

    // Shown values are the stored ones less this.
    static constexpr int kShownOffset = 625;

public slots:
    void slot_mulValue();
    void slot_subValue();

signals:
    void sig_updatePressure(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeHandle();
    int centreY() const;

    float m_minimum = 0.0f;
    float m_maximum = 99.0f;
    float m_value = 0.0f;
    QPainterPath m_handle;
    QPointF m_lastPos;
    bool m_dragging = false;
    bool m_textShown = true;
};
