#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace Kalvo {
class KLButton;
}

// Pieces the two save dialogs share: the white card's style, the close
// button and the look of the small buttons.
namespace SaveDialogParts {

QString cardStyle();
// A close button of side x side pixels with the common close pictures.
Kalvo::KLButton* makeCloseButton(QWidget* parent, int side, const QString& toolTip);
// A small button: pointing hand, no focus, height 32, 12 px side padding.
QPushButton* makeSmallButton(QWidget* parent, const QString& objectName, const QString& text, int minimumWidth,
                             int maximumWidth);

}
