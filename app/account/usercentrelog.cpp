#include "usercentrelog.h"

Q_LOGGING_CATEGORY(lcUserCentre, "ferrow.usercentre", QtWarningMsg)
