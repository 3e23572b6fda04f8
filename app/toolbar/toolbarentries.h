#pragma once

#include <QList>

class KLPushButton;
namespace Kalvo {
class KLToolMenu;
}

// The KLPushButton rows of a toolbar menu (headers and separators left out).
QList<KLPushButton*> menuEntries(Kalvo::KLToolMenu* menu);
// Shows a choice entry as chosen (checked, with the selected mark) or not.
// The foil entry keeps its arrow picture: it opens a submenu.
void showChosen(KLPushButton* entry, bool chosen);
