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
                          "updateTime TEXT NOT NULL)")
        .arg(kLocalTable);
}

QString CProjectSqliteOperator::cloudTableSql()
{
    return QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY NOT NULL, projectId TEXT NOT NULL, "
                          "projectName TEXT NOT NULL, imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, "
                          "updateTime TEXT NOT NULL)")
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
