#include "shadowlabel.h"

ShadowLabel::ShadowLabel(QWidget* parent)
    : QLabel(parent)
{
    setFixedSize(40, 120);
}

void ShadowLabel::setMoveEnabled(bool on)
{
    setFixedSize(40, on ? 120 : 40);
}
