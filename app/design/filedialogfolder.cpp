/*
 * Picks the folder a file dialog opens in and stores the folder of a chosen file under one config
 * key, so what remember() writes is what the next start() reads and checks again.
 */
#include "filedialogfolder.h"

#include "klconfigmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kLastFolderKey = QStringLiteral("lastFileDialogFolder");

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}

QString FileDialogFolder::start()
{
    const QString last = Kalvo::KLConfigManager::instance()->value(kLastFolderKey).toString();
    // A relative path would depend on the current working directory, so it is passed over, as is a
    // folder deleted since it was stored.
    if (QDir::isAbsolutePath(last) && isFolder(last))
        return last;
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (isFolder(folder))
            return folder;
    }
    return QDir::homePath();
}

QString FileDialogFolder::startWith(const QString& fileName)
{
    return QDir(start()).filePath(fileName);
}

void FileDialogFolder::remember(const QString& chosenPath)
{
    if (chosenPath.isEmpty())
        return;
    // Works on the path's text, so "/a/b.svg" gives "/a" even before the file exists.
    const QString folder = QFileInfo(chosenPath).absolutePath();
    if (isFolder(folder))
        Kalvo::KLConfigManager::instance()->setValue(kLastFolderKey, folder);
}
