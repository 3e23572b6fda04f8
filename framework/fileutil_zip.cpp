// FileUtil's zip extraction, on zlib's minizip.
#include "fileutil.h"

#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <minizip/unzip.h>

namespace {

// The entry's name as a relative path of plain steps, or empty when unsafe.
QString safeEntryPath(const QByteArray& rawName)
{
    QString name = QString::fromUtf8(rawName);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QString();
    }
    const QStringList steps = name.split(QLatin1Char('/'));
    for (int i = 0; i < steps.size(); ++i) {
        const QString& step = steps.at(i);
        // A trailing "/" marks a folder entry: its last step is empty.
        if (step.isEmpty() && i == steps.size() - 1)
            continue;
        if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String(".."))
            return QString();
    }
    return name;
}

bool suffixAllowed(const QString& path, const QStringList& suffixes)
{
    if (suffixes.isEmpty())
        return true;
    const QString lower = path.toLower();
    for (const QString& suffix : suffixes) {
        if (lower.endsWith(suffix))
            return true;
    }
    return false;
}

struct ZipCloser
{
    unzFile file;
    ~ZipCloser() { if (file) unzClose(file); }
};

}

bool FileUtil::decompressZipFile(const QString& zipFilePath, const QString& targetDir)
{
    return decompressZipFile(zipFilePath, targetDir, ZipLimits());
}

bool FileUtil::decompressZipFile(const QString& zipFilePath, const QString& targetDir,
                                 const ZipLimits& limits)
{
    if (zipFilePath.isEmpty() || targetDir.isEmpty() || !createDir(targetDir))
        return false;
    const QString root = QDir::cleanPath(QFileInfo(targetDir).absoluteFilePath());
    ZipCloser zip{unzOpen64(QFile::encodeName(zipFilePath).constData())};
    if (!zip.file) {
        qCWarning(lcFramework) << "zip: archive not readable";
        return false;
    }
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip.file, &global) != UNZ_OK || global.number_entry > quint64(limits.maxEntries)) {
        qCWarning(lcFramework) << "zip: archive refused (entries)";
        return false;
    }
    qint64 total = 0;
    int entries = 0;
    for (int rc = unzGoToFirstFile(zip.file); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(zip.file)) {
        if (rc != UNZ_OK || ++entries > limits.maxEntries) {
            qCWarning(lcFramework) << "zip: damaged archive";
            return false;
        }
        unz_file_info64 info;
        char rawName[1024];
        if (unzGetCurrentFileInfo64(zip.file, &info, rawName, sizeof rawName, nullptr, 0, nullptr, 0) != UNZ_OK) {
            qCWarning(lcFramework) << "zip: damaged entry";
            return false;
        }
        const QByteArray name(rawName, int(qMin<uLong>(info.size_filename, sizeof rawName - 1)));
        const QString relative = safeEntryPath(name);
        if (relative.isEmpty()) {
            qCWarning(lcFramework) << "zip: entry with an unsafe name skipped";
            continue;
        }
        if (relative.endsWith(QLatin1Char('/')) || !suffixAllowed(relative, limits.suffixes))
            continue;
        if (info.flag & 1) {
            qCWarning(lcFramework) << "zip: enciphered entry refused";
            return false;
        }
        const QString outPath = QDir::cleanPath(root + QLatin1Char('/') + relative);
        if (!outPath.startsWith(root + QLatin1Char('/')) || !createDir(QFileInfo(outPath).absolutePath()))
            return false;
        if (unzOpenCurrentFile(zip.file) != UNZ_OK)
            return false;
        QFile out(outPath);
        bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        qint64 written = 0;
        char buffer[64 * 1024];
        while (ok) {
            const int n = unzReadCurrentFile(zip.file, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0) {
                ok = false;
                break;
            }
            written += n;
            total += n;
            if (written > limits.maxEntryBytes || total > limits.maxTotalBytes) {
                qCWarning(lcFramework) << "zip: size limit passed";
                ok = false;
                break;
            }
            ok = out.write(buffer, n) == n;
        }
        // A bad checksum is reported when the entry is closed.
        const bool closed = unzCloseCurrentFile(zip.file) == UNZ_OK;
        out.close();
        if (!ok || !closed) {
            out.remove();
            qCWarning(lcFramework) << "zip: entry not extracted";
            return false;
        }
    }
    return true;
}
