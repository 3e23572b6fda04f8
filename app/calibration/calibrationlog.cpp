/*
 * Defines the calibration log category with warnings as its lowest default level.
 */
#include "calibrationlog.h"

Q_LOGGING_CATEGORY(lcCalibration, "ferrow.calibration", QtWarningMsg)
