#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace Kalvo {
class KLButton;
}

// Pieces the two save dialogs share: the white card's style, the close
// button and the look of the small buttons.
namespace SaveDialogParts {

// The form's frame: "horizontalLayout" (margins 9) holding the white card
// "widgetMain", which holds "verticalLayout_2" and in it "verticalLayout"
// (margins 20) for the rows. Sets card; returns "verticalLayout".
QVBoxLayout* buildCard(QDialog* dialog, QWidget*& card);
// The bold 16 px title label, at most 23 px high.
QLabel* makeTitle(QWidget* parent, const QString& objectName, const QString& text);
// A close button of side x side pixels with the common close pictures.
Kalvo::KLButton* makeCloseButton(QWidget* parent, int side, const QString& toolTip);
// A small button: pointing hand, no focus, height 32, 12 px side padding.
QPushButton* makeSmallButton(QWidget* parent, const QString& objectName, const QString& text, int minimumWidth,
                             int maximumWidth);

}
