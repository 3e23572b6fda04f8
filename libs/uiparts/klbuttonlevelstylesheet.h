#pragma once

#include "uiparts_global.h"

#include <QString>

namespace Kalvo {

// Style rules of the kit's button levels, picked by object name (FIRST_BTN,
// FIRST_BTN_SMALL, SECOND_BTN, SECOND_BTN_SMALL, SECOND_BTN_NO_BORDER) and of
// the single-line name input (WITH_CLEAR_BUTTON). The message boxes apply it
// to themselves so that their buttons take these looks.
UIPARTS_EXPORT extern const QString kButtonLevelStyleSheet;

}
