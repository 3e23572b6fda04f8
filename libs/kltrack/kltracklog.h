#pragma once

#include <QLoggingCategory>

// The tracking library's category, "ferrow.track": debug and info off by
// default (QT_LOGGING_RULES="ferrow.track.debug=true" shows them).
Q_DECLARE_LOGGING_CATEGORY(lcTrack)
