#include "csqliteoperator.h"
#include "logcategories.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>

namespace {

QMutex& pathMutex()
{
    static QMutex mutex;
    return mutex;
}

// The database file of the default connection.
QString& rememberedPath()
{
    static QString path;
    return path;
}

} // namespace

CSqliteOperator::CSqliteOperator(const QString& path, QObject* parent) : QObject(parent)
{
    const QString connection = QLatin1String(QSqlDatabase::defaultConnection);
    QMutexLocker lock(&pathMutex());
    if (QSqlDatabase::contains(connection) && rememberedPath() == path) {
        m_db = QSqlDatabase::database(connection);
        return;
    }
    if (QSqlDatabase::contains(connection)) {
        // Another account's file: the connection moves to the new file.
        QSqlDatabase::database(connection, false).close();
        QSqlDatabase::removeDatabase(connection);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    rememberedPath() = path;
    m_db.setDatabaseName(path);
}

bool CSqliteOperator::openDb()
{
    if (m_db.isOpen())
        return true;
    if (!m_db.open()) {
        qCWarning(lcProject) << "Error: Failed to connect database." << m_db.lastError().text();
        return false;
    }
    // A write-ahead log with full syncs: a commit is whole on disk, and a
    // kill or power cut at any moment leaves the last committed state.
    QSqlQuery pragma(m_db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        || !pragma.exec(QStringLiteral("PRAGMA synchronous=FULL")))
        qCWarning(lcProject) << "project database: journal settings refused" << pragma.lastError().text();
    return true;
}

bool CSqliteOperator::isTableExist(const QString& table)
{
    return m_db.tables(QSql::Tables).contains(table, Qt::CaseSensitive);
}

bool CSqliteOperator::createTable(const QString& sql)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql) || !query.exec()) {
        qCWarning(lcProject) << "Error: Fail to create table. " << query.lastError().text();
        return false;
    }
    qCDebug(lcProject) << "Table created!";
    return true;
}

bool CSqliteOperator::singleInsertData(QSqlQuery& query)
{
    if (!query.exec()) {
        qCWarning(lcProject) << query.lastError().text();
        return false;
    }
    return true;
}
