/*
 * Writes Qt's log messages to a size-limited set of files and posts the current one to a server.
 * After init, a message enters handleMessage, which passes it to writeLine and then to the handler
 * installed earlier. writeLine drops debug and info, then rotates, opens and appends under
 * g_mutex, which also covers the rotation and cap settings. The device name and address have a
 * lock of their own and are read when an upload builds its query.
 */
#include "kllogmanager.h"

#include "fileutil.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "logcategories.h"
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace {

// Held for a whole rotate, open and write step, so lines of different threads neither mix nor go
// to a file that is being renamed.
QMutex g_mutex;
QtMessageHandler g_previous = nullptr;
bool g_installed = false;
qint64 g_maxBytes = 2 * 1024 * 1024;
int g_keepFiles = 4;
qint64 g_folderCap = 16 * 1024 * 1024;
// Null until the first line is written and again after a rotation; openFile fills it.
QFile* g_file = nullptr;
QString g_dir;                       // fixed at init, so the handler never asks FileUtil
// One flag per thread, so a thread busy writing does not make another one skip its message.
thread_local bool g_inHandler = false;

// Only W, E and F reach the file, since writeLine returns for debug and info before it asks for
// the letter.
const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "D";
    case QtInfoMsg: return "I";
    case QtWarningMsg: return "W";
    case QtCriticalMsg: return "E";
    case QtFatalMsg: return "F";
    }
    return "?";
}

QString rotatedPath(int index)
{
    return g_dir + QStringLiteral("/ferrow.%1.log").arg(index);
}

QString currentPath()
{
    return g_dir + QStringLiteral("/ferrow.log");
}

// Moves ferrow.log to ferrow.1.log, shifting older files up and dropping the
// oldest. Called with the lock held.
void rotate()
{
    // Closed and cleared first, so that openFile starts a new ferrow.log instead of going on with
    // the renamed file.
    if (g_file) {
        g_file->close();
        delete g_file;
        g_file = nullptr;
    }
    QFile::remove(rotatedPath(g_keepFiles));
    // Counts down because QFile::rename does not overwrite: with four kept, 3 moves to 4, then 2
    // to 3, then 1 to 2, each move freeing the name the next one needs.
    for (int i = g_keepFiles - 1; i >= 1; --i)
        QFile::rename(rotatedPath(i), rotatedPath(i + 1));
    if (g_keepFiles > 0)
        QFile::rename(currentPath(), rotatedPath(1));
    else
        QFile::remove(currentPath());
}

// Size at which the current file is moved aside.
qint64 rotateAt()
{
    // The defaults give the smaller of 2 MiB and 8 MiB, so 2 MiB; a cap of 4096 bytes brings it
    // down to 2048 at most.
    return qMin(g_maxBytes, g_folderCap / 2);
}

// Removes the oldest files of the folder until all of them, with room for
// the current file to grow to its rotation size, fit in the cap; the current
// file stays. Called with the lock held.
void enforceFolderCap()
{
    QDir dir(g_dir);
    // QDir::Time alone lists the newest first; reversed, the oldest comes first, which is the
    // order of removal below.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo& info : files)
        total += info.size();
    const QString current = QFileInfo(currentPath()).fileName();
    const qint64 room = rotateAt();
    for (const QFileInfo& info : files) {
        // With the defaults, removal goes on until the files total 14 MiB or less, which leaves 2
        // MiB of room.
        if (total + room <= g_folderCap)
            break;
        if (info.fileName() == current)
            continue;
        // A file that cannot be removed still counts, so the next one in age goes as well.
        if (QFile::remove(info.absoluteFilePath()))
            total -= info.size();
    }
}

// Opens the current file; called with the lock held.
bool openFile()
{
    if (g_file)
        return true;
    QDir().mkpath(g_dir);
    // Runs only when a file is opened, so ordinary lines do not list the folder.
    enforceFolderCap();
    auto* file = new QFile(currentPath());
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        delete file;
        return false;
    }
    g_file = file;
    return true;
}

QByteArray baseName(const char* path)
{
    // Qt passes a null file name when a build records no source context; the result is then empty.
    const QByteArray file(path ? path : "");
    const int slash = file.lastIndexOf('/');
    return slash >= 0 ? file.mid(slash + 1) : file;
}

void writeLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The file keeps warnings and errors; debug and info only reach the terminal.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // Built before the lock is taken, so formatting does not hold up other threads. Without source
    // context a line reads "[W] :0 : text" after the time.
    QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")).toLatin1()
        + " [" + levelName(type) + "] "
        + baseName(context.file) + ':' + QByteArray::number(context.line)
        + ' ' + QByteArray(context.function ? context.function : "") + ": "
        + message.toUtf8() + '\n';

    QMutexLocker lock(&g_mutex);
    const qint64 limit = rotateAt();
    // The cut line with its newline is exactly limit bytes long, so it fits a fresh file. The
    // setters keep limit at 1024 or more.
    if (line.size() > limit)
        line = line.left(int(limit - 1)) + '\n';
    if (g_file && g_file->size() + line.size() > limit)
        rotate();
    if (!openFile())
        return;
    g_file->write(line);
    // Flushed line by line, so what was logged just before a crash is not left in the buffer.
    g_file->flush();
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message raised while writing one (file errors) only goes on.
    if (!g_inHandler) {
        // Without the flag, a warning raised by the file calls in writeLine would come back here
        // and wait for the mutex this thread already holds.
        g_inHandler = true;
        writeLine(type, context, message);
        g_inHandler = false;
    }
    if (g_previous)
        g_previous(type, context, message);
}

}

KLLogManager* KLLogManager::Instance()
{
    static KLLogManager manager;
    return &manager;
}

void KLLogManager::init(int, char**)
{
    // Asked for before locking: a warning logged in this call may go through the handler, which
    // needs the same mutex.
    const QString dir = FileUtil::getAppdataDir() + QStringLiteral("/log");
    QMutexLocker lock(&g_mutex);
    if (g_installed)
        return;
    g_installed = true;
    g_dir = dir;
    g_previous = qInstallMessageHandler(handleMessage);
}

void KLLogManager::setFolderCap(qint64 maxBytes)
{
    QMutexLocker lock(&g_mutex);
    g_folderCap = qMax<qint64>(4096, maxBytes);
    // Before init there is no folder to trim; the new cap then applies when the first file is
    // opened.
    if (!g_dir.isEmpty())
        enforceFolderCap();
}

void KLLogManager::setRotation(qint64 maxBytes, int keepFiles)
{
    QMutexLocker lock(&g_mutex);
    g_maxBytes = qMax<qint64>(1024, maxBytes);
    g_keepFiles = qMax(0, keepFiles);
}

QString KLLogManager::logDir()
{
    {
        // The lock ends with this block, so the fallback below runs without it.
        QMutexLocker lock(&g_mutex);
        if (!g_dir.isEmpty())
            return g_dir;
    }
    return FileUtil::getAppdataDir() + QStringLiteral("/log");
}

QString KLLogManager::logFilePath()
{
    return logDir() + QStringLiteral("/ferrow.log");
}

void KLLogManager::setConnectDeviceName(const QString& name)
{
    QMutexLocker locker(&m_deviceLock);
    m_deviceName = name;
}

void KLLogManager::setConnectDeviceMac(const QString& mac)
{
    QMutexLocker locker(&m_deviceLock);
    m_deviceMac = mac;
}

QString KLLogManager::connectDeviceName() const
{
    QMutexLocker locker(&m_deviceLock);
    return m_deviceName;
}

QString KLLogManager::connectDeviceMac() const
{
    QMutexLocker locker(&m_deviceLock);
    return m_deviceMac;
}

void KLLogManager::uploadLogFile(int kind)
{
    constexpr qint64 kMaxUploadBytes = 8 * 1024 * 1024;
    const QString base = KLConfigManager::instance()->host(QStringLiteral("api"));
    const QFileInfo file(logFilePath());
    if (base.isEmpty() || !file.isFile() || file.size() > kMaxUploadBytes) {
        qCDebug(lcFramework) << "log upload skipped, kind" << kind << "file size" << file.size();
        return;
    }
    QUrl url(base + QStringLiteral("/pc/log/upload"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("type"), QString::number(kind));
    query.addQueryItem(QStringLiteral("deviceName"), connectDeviceName());
    query.addQueryItem(QStringLiteral("mac"), connectDeviceMac());
    url.setQuery(query);
    // The machine's address and the log go where the token may.
    if (!KLHttp::isTokenAllowed(url)) {
        qCWarning(lcFramework) << "log upload skipped: the server is not reached securely";
        return;
    }
    auto* http = new KLHttp(this, true);
    connect(http, &KLHttp::signalReceiveResults, http, &QObject::deleteLater);
    // With http as the context object, the lambda cannot run once the request is gone. Success and
    // failure each delete it through deleteLater, as it may still be in its own signal.
    connect(http, &KLHttp::signalHttpError, http, [http](const QString& error) {
        qCWarning(lcFramework) << "log upload failed:" << error;
        http->deleteLater();
    });
    http->uploadFile(QStringLiteral("HTTP_UPLOAD_LOG"), url.toString(QUrl::FullyEncoded), file.absoluteFilePath());
}

void KLLogManager::uploadFailedLog()
{
    uploadLogFile(2);
}
