#include "settingslog.h"

Q_LOGGING_CATEGORY(lcSettings, "ferrow.settings", QtWarningMsg)
