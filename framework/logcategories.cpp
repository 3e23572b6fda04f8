#include "logcategories.h"

// Warnings and errors are on; debug and info wait for QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcFramework, "ferrow.framework", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWeb, "ferrow.web", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUiParts, "ferrow.uiparts", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "ferrow.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcShared, "ferrow.shared", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSvg, "ferrow.svg", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDevice, "ferrow.device", QtWarningMsg)
Q_LOGGING_CATEGORY(lcImaging, "ferrow.imaging", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFonts, "ferrow.fonts", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMainWindow, "ferrow.mainwindow", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProject, "ferrow.project", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWidgets, "ferrow.widgets", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDesign, "ferrow.design", QtWarningMsg)
Q_LOGGING_CATEGORY(lcToolBar, "ferrow.toolbar", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMake, "ferrow.make", QtWarningMsg)
