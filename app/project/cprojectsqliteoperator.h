#pragma once

#include "csqliteoperator.h"
#include "localprojectinfo.h"
#include <QList>
#include <QString>

// The statements of the project database: the local table "project_local"
// and the cloud table "project_cloud" in one file. Values are always bound;
// only one of the two table names is ever put into a statement's text
// (any other name is refused).
class CProjectSqliteOperator : public CSqliteOperator
{
    Q_OBJECT
public:
    explicit CProjectSqliteOperator(const QString& path, QObject* parent = nullptr);

    static const QString kLocalTable;   // "project_local"
    static const QString kCloudTable;   // "project_cloud"
    // CREATE TABLE statements with every column of each table.
    static QString localTableSql();
    static QString cloudTableSql();
    // Prepared inserts of the save flows; values bound by name.
    static QString localInsertSql();
    static QString cloudInsertSql();

    // The projectId of the first local row with that project file; empty
    // when none.
    QString queryLocalProjectId(const QString& jsonFilePath);
    // True when a row of that name exists; its values are then copied out.
    bool queryTableByProjectName(const QString& table, const QString& projectName, QString& name,
                                 QString& image, QString& path, QString& time);
    // True when the query ran; a matching row's values are copied out,
    // without one the outputs are left as they are.
    bool queryTableByProjectId(const QString& table, const QString& projectId, QString& name, QString& image,
                               QString& path, QString& time);
    // Appends every row, newest update time first.
    bool queryTableAllProject(const QString& table, QList<LocalProjectInfo>& out);
    // Updates name, thumbnail, file path and time of the row; the cloud
    // table when bCloud is set, else the local one. isEncrypt is kept.
    bool updateProjectByProjectId(const QString& table, const QString& projectId, const LocalProjectInfo& info,
                                  bool bCloud);
    bool deleteProjectById(const QString& table, const QString& projectId);
};
