#pragma once

#include <QLoggingCategory>

// "ferrow.ai": the AI assistant's log lines (debug off by default). Never the
// prompt, reply bodies or tokens.
Q_DECLARE_LOGGING_CATEGORY(lcAi)
