#pragma once

#include <QLoggingCategory>

// The label editor's log category, "ferrow.label": warnings on, debug off
// unless QT_LOGGING_RULES asks for it.
Q_DECLARE_LOGGING_CATEGORY(lcLabel)
