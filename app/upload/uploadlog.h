#pragma once

#include <QLoggingCategory>

// "ferrow.upload": the upload flow's log lines (debug off by default). Never
// file contents, reply bodies, tokens or local paths.
Q_DECLARE_LOGGING_CATEGORY(lcUpload)
