#pragma once

#include <QWidget>

class ColorSlider;

// The hue strip: a 24 px high slider over a rainbow groove, 0 to 359, with
// 6 px around it. Relays the slider's two-phase reports.
class ColorHueBar : public QWidget
{
    Q_OBJECT
public:
    // The height is accepted for the callers' sake; the strip's height is fixed.
    explicit ColorHueBar(QWidget* parent = nullptr, int height = 16);

    // Shows the value (clamped to 0..359) without reporting it.
    void setValue(int value);
    int value() const;
    ColorSlider* slider() const { return m_slider; }

signals:
    void sig_valueChanged(int val, bool update);

private:
    ColorSlider* m_slider = nullptr;
};
