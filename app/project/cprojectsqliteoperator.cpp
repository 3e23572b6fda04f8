#include "cprojectsqliteoperator.h"
#include "logcategories.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlRecord>

const QString CProjectSqliteOperator::kLocalTable = QStringLiteral("project_local");
const QString CProjectSqliteOperator::kCloudTable = QStringLiteral("project_cloud");

namespace {

bool isProjectTable(const QString& table)
{
    if (table == CProjectSqliteOperator::kLocalTable || table == CProjectSqliteOperator::kCloudTable)
        return true;
    qCWarning(lcProject) << "project database: refused statement on an unknown table";
    return false;
}

QString columnText(const QSqlQuery& query, const char* column)
{
    return query.value(QLatin1String(column)).toString();
}

// The name, thumbnail, file path and update time of the query's row.
void copyRow(const QSqlQuery& query, QString& name, QString& image, QString& path, QString& time)
{
    name = columnText(query, "projectName");
    image = columnText(query, "imageFileData");
    path = columnText(query, "jsonFilePath");
    time = columnText(query, "updateTime");
}

} // namespace

CProjectSqliteOperator::CProjectSqliteOperator(const QString& path, QObject* parent) : CSqliteOperator(path, parent)
{
}

QString CProjectSqliteOperator::localTableSql()
{
    return QStringLiteral("CREATE TABLE %1 (projectId INTEGER PRIMARY KEY NOT NULL, projectName TEXT NOT NULL, "
                          "imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, isEncrypt BOOLEAN NOT NULL, "
                          "updateTime TEXT NOT NULL, previousFilePath TEXT NOT NULL DEFAULT '')")
        .arg(kLocalTable);
}

QString CProjectSqliteOperator::cloudTableSql()
{
    return QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY NOT NULL, projectId TEXT NOT NULL, "
                          "projectName TEXT NOT NULL, imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, "
                          "updateTime TEXT NOT NULL, previousFilePath TEXT NOT NULL DEFAULT '')")
        .arg(kCloudTable);
}

QString CProjectSqliteOperator::localInsertSql()
{
    return QStringLiteral("INSERT INTO %1 (projectName,imageFileData,jsonFilePath,updateTime,isEncrypt) "
                          "VALUES(:projectName,:imageFileData,:jsonFilePath,:updateTime,:isEncrypt)")
        .arg(kLocalTable);
}

QString CProjectSqliteOperator::cloudInsertSql()
{
    return QStringLiteral("INSERT INTO %1 (projectId,projectName,imageFileData,jsonFilePath,updateTime) "
                          "VALUES(:projectId,:projectName,:imageFileData,:jsonFilePath,:updateTime)")
        .arg(kCloudTable);
}

QString CProjectSqliteOperator::queryLocalProjectId(const QString& jsonFilePath)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT projectId FROM %1 WHERE jsonFilePath=:jsonFilePath").arg(kLocalTable));
    query.bindValue(QStringLiteral(":jsonFilePath"), jsonFilePath);
    if (!query.exec()) {
        qCWarning(lcProject) << "Error: Fail to query table. " << query.lastError().text();
        return QString();
    }
    if (!query.next())
        return QString();
    return QString::number(query.value(0).toLongLong());
}

bool CProjectSqliteOperator::queryTableByProjectName(const QString& table, const QString& projectName,
                                                     QString& name, QString& image, QString& path, QString& time)
{
    if (!isProjectTable(table))
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE projectName=:projectName").arg(table));
    query.bindValue(QStringLiteral(":projectName"), projectName);
    if (!query.exec()) {
        qCWarning(lcProject) << "SQL failed:" << query.lastError().text();
        return false;
    }
    if (!query.next()) {
        qCWarning(lcProject) << "no project with the given id, id length" << projectName.size();
        return false;
    }
    copyRow(query, name, image, path, time);
    return true;
}

bool CProjectSqliteOperator::queryTableByProjectId(const QString& table, const QString& projectId, QString& name,
                                                   QString& image, QString& path, QString& time)
{
    if (!isProjectTable(table))
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE projectId=:projectId").arg(table));
    query.bindValue(QStringLiteral(":projectId"), projectId);
    if (!query.exec()) {
        qCWarning(lcProject) << "Error: Fail to query table. " << query.lastError().text();
        return false;
    }
    if (query.next())
        copyRow(query, name, image, path, time);
    return true;
}

bool CProjectSqliteOperator::queryTableAllProject(const QString& table, QList<LocalProjectInfo>& out)
{
    if (!isProjectTable(table))
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY updateTime DESC").arg(table))) {
        qCWarning(lcProject) << "Error: Fail to query table. " << query.lastError().text();
        return false;
    }
    const int encrypted = query.record().indexOf(QStringLiteral("isEncrypt"));
    while (query.next()) {
        LocalProjectInfo info;
        info.projectId = columnText(query, "projectId");
        info.projectName = columnText(query, "projectName");
        info.localName = info.projectName;
        info.imageFileData = columnText(query, "imageFileData");
        info.jsonFilePath = columnText(query, "jsonFilePath");
        info.updateTime = columnText(query, "updateTime");
        info.isEncrypt = encrypted >= 0 && query.value(encrypted).toBool();
        out.append(info);
    }
    return true;
}

bool CProjectSqliteOperator::updateProjectByProjectId(const QString& table, const QString& projectId,
                                                      const LocalProjectInfo& info, bool bCloud)
{
    Q_UNUSED(table);   // the flag names the table
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE %1 SET projectName=:projectName,imageFileData=:projectImageBytes,"
                                 "jsonFilePath=:projectJsonUrl,updateTime=:updateTime WHERE projectId=:projectId")
                      .arg(bCloud ? kCloudTable : kLocalTable));
    query.bindValue(QStringLiteral(":projectName"), info.projectName);
    query.bindValue(QStringLiteral(":projectImageBytes"), info.imageFileData);
    query.bindValue(QStringLiteral(":projectJsonUrl"), info.jsonFilePath);
    query.bindValue(QStringLiteral(":updateTime"), info.updateTime);
    query.bindValue(QStringLiteral(":projectId"), projectId);
    if (!query.exec()) {
        qCWarning(lcProject) << query.lastError().text();
        return false;
    }
    qCDebug(lcProject) << "updated data success!";
    return true;
}

bool CProjectSqliteOperator::deleteProjectById(const QString& table, const QString& projectId)
{
    if (!isProjectTable(table))
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE projectId=:projectId").arg(table));
    query.bindValue(QStringLiteral(":projectId"), projectId);
    if (!query.exec()) {
        qCWarning(lcProject) << query.lastError().text();
        return false;
    }
    qCDebug(lcProject) << "deleted data success!";
    return true;
}

bool CProjectSqliteOperator::ensurePreviousFileColumn(const QString& table)
{
    if (!isProjectTable(table))
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return false;
    while (query.next()) {
        if (query.value(1).toString() == QLatin1String("previousFilePath"))
            return true;
    }
    QSqlQuery alter(m_db);
    if (!alter.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN previousFilePath TEXT NOT NULL DEFAULT ''").arg(table))) {
        qCWarning(lcProject) << "project database: cannot add the previous file column" << alter.lastError().text();
        return false;
    }
    return true;
}

bool CProjectSqliteOperator::repointProjectFile(const QString& table, const QString& projectId,
                                                const LocalProjectInfo& info, QString& dropped)
{
    dropped.clear();
    if (!ensurePreviousFileColumn(table) || !m_db.transaction())
        return false;
    QSqlQuery read(m_db);
    read.prepare(QStringLiteral("SELECT jsonFilePath, previousFilePath FROM %1 WHERE projectId=:projectId").arg(table));
    read.bindValue(QStringLiteral(":projectId"), projectId);
    if (!read.exec() || !read.next()) {
        m_db.rollback();
        return false;
    }
    const QString current = read.value(0).toString();
    const QString previous = read.value(1).toString();
    read.finish();
    // a save that wrote no new file keeps the previous copy as it is
    const QString kept = current == info.jsonFilePath ? previous : current;
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE %1 SET projectName=:projectName,imageFileData=:imageFileData,"
                                  "jsonFilePath=:jsonFilePath,previousFilePath=:previousFilePath,"
                                  "updateTime=:updateTime WHERE projectId=:projectId")
                       .arg(table));
    update.bindValue(QStringLiteral(":projectName"), info.projectName);
    update.bindValue(QStringLiteral(":imageFileData"), info.imageFileData);
    update.bindValue(QStringLiteral(":jsonFilePath"), info.jsonFilePath);
    update.bindValue(QStringLiteral(":previousFilePath"), kept);
    update.bindValue(QStringLiteral(":updateTime"), info.updateTime);
    update.bindValue(QStringLiteral(":projectId"), projectId);
    if (!update.exec() || !m_db.commit()) {
        qCWarning(lcProject) << "project database: the row keeps its file" << update.lastError().text();
        m_db.rollback();
        return false;
    }
    if (previous != kept && previous != info.jsonFilePath)
        dropped = previous;
    return true;
}

bool CProjectSqliteOperator::deleteProjectWithFiles(const QString& table, const QString& projectId,
                                                    QStringList& files)
{
    if (!isProjectTable(table))
        return false;
    const bool withPrevious = ensurePreviousFileColumn(table);
    if (!m_db.transaction())
        return false;
    QSqlQuery read(m_db);
    read.prepare(QStringLiteral("SELECT jsonFilePath%1 FROM %2 WHERE projectId=:projectId")
                     .arg(withPrevious ? QStringLiteral(", previousFilePath") : QString(), table));
    read.bindValue(QStringLiteral(":projectId"), projectId);
    if (!read.exec()) {
        m_db.rollback();
        return false;
    }
    QStringList named;
    while (read.next()) {
        for (int i = 0; i < read.record().count(); ++i) {
            const QString path = read.value(i).toString();
            if (!path.isEmpty())
                named << path;
        }
    }
    read.finish();
    QSqlQuery erase(m_db);
    erase.prepare(QStringLiteral("DELETE FROM %1 WHERE projectId=:projectId").arg(table));
    erase.bindValue(QStringLiteral(":projectId"), projectId);
    if (!erase.exec() || !m_db.commit()) {
        qCWarning(lcProject) << "project database: the row stays" << erase.lastError().text();
        m_db.rollback();
        return false;
    }
    files = named;
    return true;
}

bool CProjectSqliteOperator::namedFiles(QStringList& files)
{
    for (const QString& table : {kLocalTable, kCloudTable}) {
        if (!isTableExist(table))
            continue;
        const bool withPrevious = ensurePreviousFileColumn(table);
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("SELECT jsonFilePath%1 FROM %2")
                            .arg(withPrevious ? QStringLiteral(", previousFilePath") : QString(), table)))
            return false;
        while (query.next()) {
            for (int i = 0; i < query.record().count(); ++i) {
                const QString path = query.value(i).toString();
                if (!path.isEmpty())
                    files << path;
            }
        }
    }
    return true;
}

QString CProjectSqliteOperator::previousFileOf(const QString& path)
{
    if (path.isEmpty())
        return QString();
    for (const QString& table : {kLocalTable, kCloudTable}) {
        if (!isTableExist(table) || !ensurePreviousFileColumn(table))
            continue;
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT previousFilePath FROM %1 WHERE jsonFilePath=:path").arg(table));
        query.bindValue(QStringLiteral(":path"), path);
        if (query.exec() && query.next() && !query.value(0).toString().isEmpty())
            return query.value(0).toString();
    }
    return QString();
}
