#pragma once

#include <QWidget>

// A machine's state on the device connection page and in its list.
enum CONNECTION_STATUS {
    CONNECTION_FAIL = 0,
    CONNECTION_CONNECTING = 1,
    CONNECTION_SUCCESS = 2,
};

namespace DeviceViews {

// Registers the views' pictures (the library is static).
void ensureResources();

// Moves a widget to the centre of its parent, or of the primary screen
// without one (integer halves).
void centerOnParent(QWidget* widget);

// True while the make page shows. The make page reports its visibility here
// (setMakePageShown on show and hide); until it does, the main window's page
// state answers (its canvas tab on a make page that is the current page).
bool isMakePageShown();
void setMakePageShown(bool shown);

// True when the interface language is Chinese (language type 7).
bool isChineseInterface();

}
