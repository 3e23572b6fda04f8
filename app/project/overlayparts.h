#pragma once

#include <QString>

class QLabel;
class QWidget;

// Parts of the canvas manager's dark overlays (loading, language update).
// An animation label of side x side pixels playing gif at five times its
// speed, started at once.
QLabel* makeOverlayAnimation(QWidget* parent, const QString& gif, int side);
// A wrapping, centred white text of 14 pixels.
QLabel* makeOverlayText(QWidget* parent, const QString& text);
