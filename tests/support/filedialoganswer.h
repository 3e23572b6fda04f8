#pragma once

#include <QString>

class QFileDialog;

// Picks path in an open file dialog and accepts it. selectFile leaves the
// name field alone while that field has the focus, so the name is typed in
// then. False, and the dialog left open, when the dialog would not take it.
bool acceptFileDialogWith(QFileDialog* dialog, const QString& path);
