/*
 * Stores image records in one SQLite table and reads them back in pages. init works out the file
 * path and passes it to initAt, which opens a named Qt connection; insertImage, deleteImage and
 * the two queries then look that connection up by name through database(). The named connection is
 * the shared state, so initAt has to run before them, and none of them opens it later. Failures
 * come back as false, an empty list or 0.
 */
#include "uploaddbmanager.h"
#include "fileutil.h"
#include "uploadlog.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

UploadDBManager* UploadDBManager::instance()
{
    static UploadDBManager manager;
    return &manager;
}

QSqlDatabase UploadDBManager::database() const
{
    // The second argument false hands back the connection without opening it, so after a failed
    // initAt a query fails in the method that runs it.
    return QSqlDatabase::database(QLatin1String(kConnection), false);
}

void UploadDBManager::init()
{
    const QString folder = QDir::toNativeSeparators(FileUtil::getAppdataDir() + QStringLiteral("/upload/db"));
    initAt(folder + QDir::separator() + QLatin1String(kConnection));
}

void UploadDBManager::initAt(const QString& filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    // Makes a repeated call possible, for instance with another file. The temporary handle is gone
    // at the end of its statement, so this method holds no copy when removeDatabase runs.
    if (QSqlDatabase::contains(QLatin1String(kConnection))) {
        QSqlDatabase::database(QLatin1String(kConnection), false).close();
        QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
    db.setDatabaseName(filePath);
    if (!db.open()) {
        qCWarning(lcUpload) << "open db failed:" << db.lastError().text();
        return;
    }
    if (db.tables(QSql::Tables).contains(QLatin1String(kTable)))
        return;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("CREATE TABLE upload_local (id TEXT PRIMARY KEY,materialFileKey TEXT,name TEXT,"
                                  "materialNo TEXT,thumbnailFileUrl TEXT,updateTime TEXT,userId INTEGER)")))
        qCInfo(lcUpload) << "Table created!" << kTable;
    else
        qCWarning(lcUpload) << "Error: Fail to create table. " << query.lastError().text();
    if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_updateTime ON upload_local(updateTime DESC)")))
        qCWarning(lcUpload) << "creating the index failed";
}

bool UploadDBManager::insertImage(const SourceImageInfo& info)
{
    QSqlQuery query(database());
    // The table name goes in by arg because SQL takes no bound value there. The values are bound
    // by position, so their order must follow the column list. A record whose id exists already is
    // replaced, not doubled.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (id,materialFileKey,name,materialNo,thumbnailFileUrl,"
                                 "updateTime,userId) VALUES (?,?,?,?,?,?,?)")
                      .arg(QLatin1String(kTable)));
    query.addBindValue(info.id);
    query.addBindValue(info.materialFileKey);
    query.addBindValue(info.name);
    query.addBindValue(info.materialNo);
    query.addBindValue(info.thumbnailFileUrl);
    query.addBindValue(info.updateTime);
    query.addBindValue(info.userId);
    if (!query.exec()) {
        qCWarning(lcUpload) << "insert image failed:" << query.lastError().text();
        return false;
    }
    return true;
}

bool UploadDBManager::deleteImage(const QString& id)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(QLatin1String(kTable)));
    query.addBindValue(id);
    // Deleting an id that has no row still succeeds: true means the statement ran.
    if (!query.exec()) {
        qCWarning(lcUpload) << "delete image failed:" << query.lastError().text();
        return false;
    }
    return true;
}

QList<SourceImageInfo> UploadDBManager::queryImageList(int page, int size)
{
    QList<SourceImageInfo> list;
    if (page < 1 || size < 1)
        return list;
    // Widened before the multiplication so that large page numbers do not overflow int. Page 3 of
    // size 20 skips 40 rows.
    const qint64 offset = qint64(page - 1) * size;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY updateTime DESC LIMIT %2 OFFSET %3")
                        .arg(QLatin1String(kTable))
                        .arg(size)
                        .arg(offset))) {
        qCWarning(lcUpload) << "query image list failed:" << query.lastError().text();
        return list;
    }
    while (query.next()) {
        SourceImageInfo info;
        info.id = query.value(QStringLiteral("id")).toString();
        info.materialFileKey = query.value(QStringLiteral("materialFileKey")).toString();
        info.name = query.value(QStringLiteral("name")).toString();
        info.materialNo = query.value(QStringLiteral("materialNo")).toString();
        info.thumbnailFileUrl = query.value(QStringLiteral("thumbnailFileUrl")).toString();
        info.updateTime = query.value(QStringLiteral("updateTime")).toString();
        info.userId = query.value(QStringLiteral("userId")).toInt();
        list.append(info);
    }
    return list;
}

int UploadDBManager::queryImageCount()
{
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(kTable))) || !query.next())
        return 0;
    return query.value(0).toInt();
}
