/*
 * Puts a path into a file dialog and checks the dialog's own selection against it before
 * accepting.
 */
#include "filedialoganswer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaObject>

bool acceptFileDialogWith(QFileDialog* dialog, const QString& path)
{
    dialog->selectFile(path);
    if (dialog->selectedFiles().value(0) != path) {
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(path).fileName());
    }
    if (dialog->selectedFiles().value(0) != path)
        return false;
    // QFileDialog declares accept() protected, so it is called by name.
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}
