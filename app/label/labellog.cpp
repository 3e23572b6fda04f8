#include "labellog.h"

Q_LOGGING_CATEGORY(lcLabel, "ferrow.label", QtWarningMsg)
