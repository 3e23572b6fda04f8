#pragma once

#include <QLoggingCategory>

// "ferrow.calibration": debug and info off by default, like the framework's areas.
Q_DECLARE_LOGGING_CATEGORY(lcCalibration)
