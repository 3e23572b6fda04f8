#pragma once

// A local project row written into a database file the way the save flow
// writes it. Header only: the test support library does not link the
// project area.

#include "cprojectsqliteoperator.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

inline bool insertLocalProjectRow(const QString& path, const QString& name, const QString& file,
                                  const QString& time, bool encrypted = true)
{
    CProjectSqliteOperator db(path);
    db.openDb();
    if (!db.isTableExist(CProjectSqliteOperator::kLocalTable))
        db.createTable(CProjectSqliteOperator::localTableSql());
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(CProjectSqliteOperator::localInsertSql());
    query.bindValue(":projectName", name);
    query.bindValue(":imageFileData", QStringLiteral("iVBORw0KGgo="));
    query.bindValue(":jsonFilePath", file);
    query.bindValue(":updateTime", time);
    query.bindValue(":isEncrypt", encrypted);
    return db.singleInsertData(query);
}
