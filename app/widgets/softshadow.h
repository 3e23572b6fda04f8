#pragma once

#include <QtGlobal>

class QWidget;

// Gives a floating card or tip the program's soft shadow: black at the
// opacity, 15 pixels of blur, no offset. The widget owns the effect.
void addSoftShadow(QWidget* widget, qreal opacity = 0.1);
