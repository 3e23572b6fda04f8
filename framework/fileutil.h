#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Data folder and file helpers. All static, safe from any thread.
class FileUtil
{
public:
    // The program's data folder (Qt's AppDataLocation), created when missing,
    // without a trailing separator.
    static QString getAppdataDir();

    // The system's temporary folder, without a trailing separator.
    static QString getTempDirLocation();

    static bool isDirExist(const QString& path);

    // Creates the folder with its missing parents; true when it exists afterwards.
    static bool createDir(const QString& path);

    // Deletes the folder with its contents; true when it is gone afterwards.
    // Only a folder strictly inside the data folder (getAppdataDir) or the
    // cache folder, after links are resolved, is deleted; an empty path, a
    // path with a ".." step, a link, and every other folder (the root, the
    // home folder, the working folder, the data folder itself) are refused.
    static bool deleteDir(const QString& path);

    // Deletes one file; true when no file is left at the path.
    static bool deleteFile(const QString& path);

    // Replaces the file with the data (written to a temporary file first, so a
    // failed write leaves the old file intact); creates the parent folder.
    static bool writeToFile(const QString& path, const QByteArray& data);

    // Appends the paths of the files under the folder, sub-folders included,
    // sorted by path.
    static void getDirFilePathList(const QString& dir, QStringList& paths);
    static QStringList getDirFilePathList(const QString& dir);

    // What an archive may put on disk.
    struct ZipLimits
    {
        QStringList suffixes;                         // lower-case, e.g. ".ttf"; empty: every file
        qint64 maxEntryBytes = 256LL * 1024 * 1024;   // one file, as read, not as announced
        qint64 maxTotalBytes = 1024LL * 1024 * 1024;  // all files together
        int maxEntries = 10000;                       // entries in the archive
    };
    // Extracts the zip archive's files into targetDir (created when missing).
    // Entries named with an absolute path, a drive, an empty or ".." step, a
    // control character, and those of another suffix are skipped; an
    // enciphered entry, a damaged archive or a passed limit fails. True when
    // the archive was read to its end. Lives in the framework target (zlib's
    // minizip), not in framework_core.
    static bool decompressZipFile(const QString& zipFilePath, const QString& targetDir);
    static bool decompressZipFile(const QString& zipFilePath, const QString& targetDir,
                                  const ZipLimits& limits);
};
