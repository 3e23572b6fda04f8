#pragma once

#include <QPoint>

class QDialog;
class QLabel;
class QMouseEvent;
class QPushButton;
class QString;
class QWidget;

namespace Kalvo {

// The frame the two dialog message boxes share: their children, their
// painting and their dragging. Internal to the kit.
namespace MsgBoxFrame {

// Shadow margin around the white panel.
constexpr int kShadowMargin = 8;
constexpr int kPanelWidth = 454;

// The button style sheet with a white dialog background.
QString styleSheet();
QLabel* makeTitle(QDialog* dialog);
QLabel* makeContent(QDialog* dialog);
// Accepts the dialog when clicked; the tooltip is translated in the dialog's context.
QPushButton* makeCloseButton(QDialog* dialog);
// Rejects the dialog when clicked.
QPushButton* makeCancelButton(QDialog* dialog, const char* objectName);
// Accepts the dialog when clicked.
QPushButton* makeCompletedButton(QDialog* dialog, const char* objectName);
// A button named and translated in the dialog's context, connected to nothing.
QPushButton* makeButton(QDialog* dialog, const char* key, const char* objectName);
// Puts the title and the text into their labels, each when it exists.
void setTexts(QLabel* title, QLabel* content, const QString& titleText, const QString& contentText);
// The white rounded panel inside the shadow margin, with a soft shadow when asked.
void paintPanel(QWidget* dialog, bool shadow);

// Moves a frameless dialog with the left mouse button while it is movable.
struct Drag
{
    bool dragging = false;
    QPoint offset;

    void press(QWidget* dialog, QMouseEvent* event, bool movable);
    void move(QWidget* dialog, QMouseEvent* event) const;
    void release(QMouseEvent* event);
};

}

}
