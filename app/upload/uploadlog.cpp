/*
 * Defines the logging category, which lets through warnings and above by default.
 */
#include "uploadlog.h"

Q_LOGGING_CATEGORY(lcUpload, "ferrow.upload", QtWarningMsg)
