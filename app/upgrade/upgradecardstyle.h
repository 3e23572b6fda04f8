#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QWidget;

// Looks and form pieces shared by the firmware cards.
namespace UpgradeCardStyle {
QString primaryButton();
QString secondaryButton();
QString closeButton();
QString card();

// Frameless and translucent, deleted when closed.
void makeFloating(QWidget* card);
// The white card ("widgetMain", of the width) filling the owner through a
// column without margins.
QWidget* addMainCard(QWidget* owner, int width);
// The cards' close cross, 22 x 22, with its tooltip.
QPushButton* makeCloseButton(QWidget* parent, const QString& name, const QString& toolTip);
// A row holding the widget between two expanding spacers.
QHBoxLayout* centredRow(QWidget* widget, const QString& name);
QSpacerItem* fixedSpacer(int height);
QSpacerItem* stretch();
// Moves the card to the middle of its parent, or of the primary screen
// without one.
void centerOnParent(QWidget* card);
}
