#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A handle on a SQLite file through Qt's default connection. The path given
// last is remembered process-wide: a new path replaces the connection, the
// same path reuses it. Short-lived: made, used and dropped per operation, on
// the GUI thread only.
class CSqliteOperator : public QObject
{
    Q_OBJECT
public:
    explicit CSqliteOperator(const QString& path, QObject* parent = nullptr);

    // True when the connection is open (logs the driver's error otherwise).
    bool openDb();
    // The file has an ordinary table of that name (case-sensitive).
    bool isTableExist(const QString& table);
    // Prepares and runs the statement.
    bool createTable(const QString& sql);
    // Runs a prepared insert whose values are bound.
    bool singleInsertData(QSqlQuery& query);

protected:
    QSqlDatabase m_db;
};
