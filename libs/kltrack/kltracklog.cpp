#include "kltracklog.h"

Q_LOGGING_CATEGORY(lcTrack, "ferrow.track", QtWarningMsg)
