#pragma once

#include <QLoggingCategory>

// Log lines of the user centre (warnings on, debug and info on request).
Q_DECLARE_LOGGING_CATEGORY(lcUserCentre)
