#include "localprojectstore.h"
#include "logcategories.h"

#include "canvasnodefiller.h"
#include "cprojectsqliteoperator.h"
#include "localprojectdb.h"
#include "projectjsonwriter.h"

#include "fileutil.h"
#include "klkeysettings.h"
#include "qaesencryption.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

namespace {

// New file names carry a random suffix; a clash is retried with a new one.
constexpr int kFileNameAttempts = 16;
const QString kProjectFilePrefix = QStringLiteral("project_save_");
const QString kTemporarySuffix = QStringLiteral(".tmp");

// A name a save gives (newProjectFilePath), or its temporary file's name;
// files of other roads in the folder (uploads named as typed) never match.
bool isSaveFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^project_save_\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}-\\d{3}_[0-9a-f]{6}\\.json(\\.tmp)?$"));
    return pattern.match(name).hasMatch();
}

QMutex& heldMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString>& heldPaths()
{
    static QSet<QString> paths;
    return paths;
}

QString cleanPath(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Makes the folder's entries (a new or renamed file) durable.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the whole text to a new file, synced to disk; removes it on failure.
bool writeSynced(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool ok = !bytes.isEmpty() && file.write(bytes) == bytes.size() && file.flush();
    ok = ok && ::fdatasync(file.handle()) == 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError;
    if (!ok)
        file.remove();
    return ok;
}

QByteArray encipherProject(const QByteArray& plain)
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return aes.encode(plain, KLKeySettings::projectKey(), KLKeySettings::projectIv()).toBase64();
}

QString projectDatabasePath()
{
    const QString folder = LocalProjectDb::accountFolder();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    return LocalProjectDb::databasePath();
}

void openProjectTable(CProjectSqliteOperator& db, const QString& table, const QString& createSql)
{
    db.openDb();
    if (!db.isTableExist(table))
        db.createTable(createSql);
}

// A null text binds as SQL NULL, which the NOT NULL columns refuse: an
// unnamed project or a missing thumbnail must still be saved.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QByteArray notNull(const QByteArray& bytes)
{
    return bytes.isNull() ? QByteArray("") : bytes;
}

LocalProjectInfo rowOf(const ProjectSaveInfo& info, const QString& updateTime)
{
    LocalProjectInfo row;
    row.projectName = notNull(info.projectName);
    row.localName = row.projectName;
    row.imageFileData = notNull(QString::fromLatin1(info.thumbnail));
    row.jsonFilePath = notNull(info.jsonFilePath);
    row.updateTime = notNull(updateTime);
    row.isEncrypt = true;
    return row;
}

QString nowWithMilliseconds()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

// True when path names a file strictly inside the account folder, links resolved.
bool insideAccountFolder(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.isSymLink())
        return false;
    const QString canonicalFile = file.canonicalFilePath();
    const QString canonicalFolder = QFileInfo(LocalProjectStore::accountFileFolder()).canonicalFilePath();
    return !canonicalFile.isEmpty() && !canonicalFolder.isEmpty()
           && canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

// Deletes the files no row names among candidates (inside the folder, not held).
void removeUnnamed(const QStringList& candidates)
{
    if (candidates.isEmpty())
        return;
    QStringList named;
    {
        CProjectSqliteOperator db(projectDatabasePath());
        if (!db.openDb() || !db.namedFiles(named))
            return;
    }
    QSet<QString> namedSet;
    for (const QString& path : named)
        namedSet.insert(cleanPath(path));
    for (const QString& path : candidates) {
        if (path.isEmpty() || namedSet.contains(cleanPath(path)) || LocalProjectStore::isHeld(path)
            || !insideAccountFolder(path))
            continue;
        if (!QFile::remove(path))
            qCWarning(lcProject) << "project files: cannot delete a replaced project file";
    }
}

} // namespace

QString LocalProjectStore::accountFileFolder()
{
    const QChar sep = QDir::separator();
    return FileUtil::getAppdataDir() + sep + QStringLiteral("project") + sep + QStringLiteral("json") + sep
           + LocalProjectDb::accountFolderName(LocalProjectDb::currentAccount());
}

double LocalProjectStore::thumbnailOutlineScale(int side)
{
    constexpr int kListedSide = 56;
    return std::max(1.0, double(side) / kListedSide);
}

SaveProjectWorkerResult LocalProjectStore::writeProject(const ProjectSaveCapture& capture)
{
    SaveProjectWorkerResult result;
    try {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        RenderDesignScene(capture.thumbnail, capture.thumbnailSide, capture.thumbnailSide, nullptr,
                          thumbnailOutlineScale(capture.thumbnailSide))
            .save(&buffer, "PNG");
        result.thumbnail = png.toBase64();
        const QByteArray cipher = encipherProject(ProjectJsonWriter::writeProject(
            capture.name, capture.viewStart, capture.canvasScale, CanvasNodeFiller::nodesFromElements(capture.elements)));
        const QString folder = ProjectSavePaths::projectFolder(capture.accountFolder);
        if (folder.isEmpty()) {
            qCWarning(lcProject) << "saveProject: the project folder cannot be made";
            return result;
        }
        result.jsonFilePath = writeNewFile(folder, cipher);
        result.ok = !result.jsonFilePath.isEmpty();
    } catch (const std::exception& error) {
        qCWarning(lcProject) << "saveProject worker threw an exception" << error.what();
        result.ok = false;
    } catch (...) {
        qCWarning(lcProject) << "saveProject worker threw an exception";
        result.ok = false;
    }
    return result;
}

QString LocalProjectStore::writeNewFile(const QString& folder, const QByteArray& bytes)
{
    for (int attempt = 0; attempt < kFileNameAttempts; ++attempt) {
        const QString path = ProjectSavePaths::newProjectFilePath(folder);
        const QString temporary = path + kTemporarySuffix;
        hold(path);
        if (!writeSynced(temporary, bytes)) {
            release(path);
            if (QFile::exists(temporary))
                continue;   // the name was taken in the meantime
            qCWarning(lcProject) << "saveProject: cannot write the project file";
            return QString();
        }
        // a link never replaces a file of that name
        const QByteArray from = QFile::encodeName(temporary);
        const QByteArray to = QFile::encodeName(path);
        bool placed = ::link(from.constData(), to.constData()) == 0;
        const int linkError = placed ? 0 : errno;
        if (!placed && linkError != EEXIST && !QFile::exists(path))
            placed = std::rename(from.constData(), to.constData()) == 0;   // no hard links here
        QFile::remove(temporary);
        if (!placed) {
            release(path);
            if (linkError == EEXIST)
                continue;
            qCWarning(lcProject) << "saveProject: cannot name the project file";
            return QString();
        }
        syncFolder(folder);
        return path;
    }
    qCWarning(lcProject) << "saveProject: no free project file name";
    return QString();
}

bool LocalProjectStore::saveLocalRow(ProjectSaveInfo& info)
{
    bool ok = false;
    QString dropped;
    {
        CProjectSqliteOperator db(projectDatabasePath());
        const QString table = CProjectSqliteOperator::kLocalTable;
        openProjectTable(db, table, CProjectSqliteOperator::localTableSql());
        info.localUpdateTime = nowWithMilliseconds();
        const LocalProjectInfo row = rowOf(info, info.localUpdateTime);

        auto insert = [&] {
            QSqlQuery query;
            query.prepare(CProjectSqliteOperator::localInsertSql());
            query.bindValue(QStringLiteral(":projectName"), row.projectName);
            query.bindValue(QStringLiteral(":imageFileData"), notNull(info.thumbnail));
            query.bindValue(QStringLiteral(":jsonFilePath"), row.jsonFilePath);
            query.bindValue(QStringLiteral(":updateTime"), row.updateTime);
            query.bindValue(QStringLiteral(":isEncrypt"), true);
            if (!db.singleInsertData(query))
                return false;
            // the kept id is read again after every insert, so later saves update this row
            const QString id = db.queryLocalProjectId(row.jsonFilePath);
            if (id.isEmpty())
                return false;
            info.localProjectId = id;
            return true;
        };

        if (info.localProjectId.isEmpty()) {
            ok = insert();
        } else {
            QString name, image, path, time;
            QString keptName, keptImage, keptPath, keptTime;
            // a kept row deleted meanwhile would swallow the update: the save gets a new row
            const bool keptRowExists =
                db.queryTableByProjectId(table, info.localProjectId, keptName, keptImage, keptPath, keptTime)
                && !keptPath.isEmpty();
            if (keptRowExists && db.queryTableByProjectName(table, info.projectName, name, image, path, time))
                ok = db.repointProjectFile(table, info.localProjectId, row, dropped);
            else
                ok = insert();
        }
    }
    if (!ok)
        return false;
    release(info.jsonFilePath);
    removeUnnamed({dropped});
    return true;
}

bool LocalProjectStore::saveCloudRow(ProjectSaveInfo& info)
{
    bool ok = false;
    QString dropped;
    {
        CProjectSqliteOperator db(projectDatabasePath());
        const QString table = CProjectSqliteOperator::kCloudTable;
        openProjectTable(db, table, CProjectSqliteOperator::cloudTableSql());
        QString name, image, path, time;
        if (!info.cloudProjectId.isEmpty()
            && db.queryTableByProjectId(table, info.cloudProjectId, name, image, path, time)) {
            const LocalProjectInfo row = rowOf(info, info.cloudUpdateTime);
            // a saved project always has a file path; an empty one means no row
            if (path.isEmpty()) {
                QSqlQuery query;
                query.prepare(CProjectSqliteOperator::cloudInsertSql());
                query.bindValue(QStringLiteral(":projectId"), info.cloudProjectId);
                query.bindValue(QStringLiteral(":projectName"), row.projectName);
                query.bindValue(QStringLiteral(":imageFileData"), notNull(info.thumbnail));
                query.bindValue(QStringLiteral(":jsonFilePath"), row.jsonFilePath);
                query.bindValue(QStringLiteral(":updateTime"), row.updateTime);
                ok = db.singleInsertData(query);
            } else {
                ok = db.repointProjectFile(table, info.cloudProjectId, row, dropped);
            }
        }
    }
    if (!ok)
        return false;
    release(info.jsonFilePath);
    removeUnnamed({dropped});
    return true;
}

bool LocalProjectStore::deleteProject(const QString& table, const QString& projectId)
{
    QStringList files;
    {
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        if (!db.openDb() || !db.isTableExist(table) || !db.deleteProjectWithFiles(table, projectId, files))
            return false;
    }
    removeUnnamed(files);
    return true;
}

void LocalProjectStore::discardFile(const QString& path)
{
    if (path.isEmpty())
        return;
    release(path);
    removeUnnamed({path});
}

QString LocalProjectStore::previousCopyOf(const QString& path)
{
    if (!FileUtil::isDirExist(LocalProjectDb::accountFolder()))
        return QString();
    QString previous;
    {
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        if (!db.openDb())
            return QString();
        previous = db.previousFileOf(path);
    }
    return insideAccountFolder(previous) ? previous : QString();
}

int LocalProjectStore::removeOrphanFiles()
{
    const QString folder = accountFileFolder();
    if (!FileUtil::isDirExist(folder) || !FileUtil::isDirExist(LocalProjectDb::accountFolder()))
        return 0;
    QStringList named;
    {
        CProjectSqliteOperator db(LocalProjectDb::databasePath());
        // without the local table nothing tells which files are projects
        if (!db.openDb() || !db.isTableExist(CProjectSqliteOperator::kLocalTable) || !db.namedFiles(named))
            return 0;
    }
    QSet<QString> namedSet;
    for (const QString& path : named)
        namedSet.insert(cleanPath(path));
    int removed = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({kProjectFilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink() || !isSaveFileName(entry.fileName()) || namedSet.contains(cleanPath(path))
            || isHeld(path))
            continue;
        if (QFile::remove(path))
            ++removed;
    }
    if (removed > 0)
        qCWarning(lcProject) << "project files:" << removed << "files no project names were removed";
    return removed;
}

void LocalProjectStore::hold(const QString& path)
{
    QMutexLocker lock(&heldMutex());
    heldPaths().insert(cleanPath(path));
}

void LocalProjectStore::release(const QString& path)
{
    QMutexLocker lock(&heldMutex());
    heldPaths().remove(cleanPath(path));
}

bool LocalProjectStore::isHeld(const QString& path)
{
    QString clean = cleanPath(path);
    if (clean.endsWith(kTemporarySuffix))
        clean.chop(kTemporarySuffix.size());
    QMutexLocker lock(&heldMutex());
    return heldPaths().contains(clean);
}
