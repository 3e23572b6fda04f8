#include "fileutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString FileUtil::getAppdataDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

QString FileUtil::getTempDirLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

bool FileUtil::isDirExist(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileUtil::createDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

bool FileUtil::deleteDir(const QString& path)
{
    // QDir("") is the working folder: never let an empty path wipe it.
    if (path.trimmed().isEmpty() || QDir(path).isRoot())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isDir() || info.isSymLink())
        return false;
    return QDir(path).removeRecursively();
}

bool FileUtil::deleteFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink())
        return false;
    return QFile::remove(path);
}

bool FileUtil::writeToFile(const QString& path, const QByteArray& data)
{
    if (path.isEmpty())
        return false;
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void FileUtil::getDirFilePathList(const QString& dir, QStringList& paths)
{
    if (!isDirExist(dir))
        return;
    QStringList found;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    found.sort();
    paths.append(found);
}

QStringList FileUtil::getDirFilePathList(const QString& dir)
{
    QStringList paths;
    getDirFilePathList(dir, paths);
    return paths;
}
