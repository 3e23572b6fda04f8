#pragma once

#include <QLoggingCategory>

// Logging categories, one per area, named "ferrow.<area>". Debug and info
// lines are off by default; switch them on with QT_LOGGING_RULES, e.g.
// QT_LOGGING_RULES="ferrow.*.debug=true" or "ferrow.device.info=true".
// Never log what the user typed, tokens or file contents.
Q_DECLARE_LOGGING_CATEGORY(lcFramework)
Q_DECLARE_LOGGING_CATEGORY(lcWeb)
Q_DECLARE_LOGGING_CATEGORY(lcUiParts)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcShared)
Q_DECLARE_LOGGING_CATEGORY(lcSvg)
Q_DECLARE_LOGGING_CATEGORY(lcDevice)
Q_DECLARE_LOGGING_CATEGORY(lcImaging)
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)
Q_DECLARE_LOGGING_CATEGORY(lcProject)
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)
Q_DECLARE_LOGGING_CATEGORY(lcDesign)
Q_DECLARE_LOGGING_CATEGORY(lcToolBar)
Q_DECLARE_LOGGING_CATEGORY(lcMakeDialogs)
Q_DECLARE_LOGGING_CATEGORY(lcMake)
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
Q_DECLARE_LOGGING_CATEGORY(lcUpgrade)
Q_DECLARE_LOGGING_CATEGORY(lcLayers)
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
