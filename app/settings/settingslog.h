#pragma once

#include <QLoggingCategory>

// Log lines of the settings model (warnings on, debug and info on request).
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
