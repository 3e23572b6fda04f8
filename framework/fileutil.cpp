#include "fileutil.h"
#include "logcategories.h"

#include <QDebug>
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

namespace {

// The canonical form of an existing folder, empty when it does not exist.
QString canonicalDir(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
}

// True when path lies strictly below root (both canonical).
bool isStrictlyInside(const QString& path, const QString& root)
{
    if (root.isEmpty())
        return false;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.size() > prefix.size() && path.startsWith(prefix);
}

}

bool FileUtil::deleteDir(const QString& path)
{
    // QDir("") is the working folder: never let an empty path wipe it. A ".."
    // step leads out of the folder the path names ("fonts/x/.." is "fonts").
    if (path.trimmed().isEmpty())
        return false;
    const QStringList steps = QDir::fromNativeSeparators(path).split(QLatin1Char('/'));
    if (steps.contains(QStringLiteral("..")))
        return false;
    const QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    const QFileInfo info(cleaned);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    if (!info.isDir())
        return false;
    // Only folders strictly inside the program's own data or cache folder,
    // judged after links are resolved: never the root, the home folder, the
    // working folder or the data folder itself.
    const QString target = info.canonicalFilePath();
    const QString dataRoot = canonicalDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString cacheRoot = canonicalDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    if (!isStrictlyInside(target, dataRoot) && !isStrictlyInside(target, cacheRoot)) {
        qCWarning(lcFramework) << "refused to delete a folder outside the program's folders:" << path;
        return false;
    }
    return QDir(target).removeRecursively();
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
