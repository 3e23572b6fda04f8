/*
 * Wraps a ColorSlider whose stylesheet paints the hue circle and forwards its sig_valueChanged as
 * it is.
 */
#include "colorhuebar.h"

#include "colorslider.h"

#include <QHBoxLayout>

namespace {

// The stops lie at about every sixth of the hue circle. Between two of them mainly one RGB channel
// changes, so a linear blend stays close to the real hues; the transparent page rules keep the
// gradient visible on both sides of the handle.
const char* const kHueBarStyle =
    "QSlider::groove:horizontal {"
    " height: 20px;"
    " border-radius: 10px;"
    " background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0,"
    " stop:0 hsv(0,255,255),"
    " stop:0.17 hsv(59,255,255),"
    " stop:0.33 hsv(119,255,255),"
    " stop:0.5 hsv(179,255,255),"
    " stop:0.67 hsv(239,255,255),"
    " stop:0.83 hsv(299,255,255),"
    " stop:1 hsv(359,255,255));}"
    " QSlider::handle:horizontal {"
    " background: transparent;"
    " width: 20px;"
    " margin:-2px 0;"
    " border: 2px solid white;"
    " border-radius: 12px;}"
    " QSlider::add-page:horizontal {background: transparent;}"
    " QSlider::sub-page:horizontal {background: transparent;}";

}

ColorHueBar::ColorHueBar(QWidget* parent, int height)
    : QWidget(parent)
{
    Q_UNUSED(height);
    m_slider = new ColorSlider(Qt::Horizontal, this);
    // QColor takes hues 0 to 359, as 360 would be red again.
    m_slider->setMaximum(359);
    m_slider->setFixedHeight(24);
    m_slider->setStyleSheet(QString::fromLatin1(kHueBarStyle));
    m_slider->setValue(0);
    connect(m_slider, &ColorSlider::sig_valueChanged, this, &ColorHueBar::sig_valueChanged);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(m_slider);
}

void ColorHueBar::setValue(int value)
{
    // QSlider clamps the value, so the hue -1 that QColor gives for greys becomes 0.
    m_slider->setValue(value);
}

int ColorHueBar::value() const
{
    return m_slider->value();
}
