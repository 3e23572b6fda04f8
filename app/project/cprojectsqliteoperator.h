#pragma once

#include "csqliteoperator.h"
#include "localprojectinfo.h"
#include <QList>
#include <QString>
#include <QStringList>

// The statements of the project database: the local table "project_local"
// and the cloud table "project_cloud" in one file. Values are always bound;
// only one of the two table names is ever put into a statement's text
// (any other name is refused). Each row names its project file
// ("jsonFilePath") and the one its last save replaced ("previousFilePath",
// empty when none), added to tables made before it existed.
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

    // Adds "previousFilePath" to a table made without it; true when the
    // table has it.
    bool ensurePreviousFileColumn(const QString& table);
    // In one transaction: the row takes the info's name, thumbnail, file and
    // time, and its file until now becomes its previous file. dropped gets
    // the previous file the row named before (empty when none), which no
    // row names any more once this committed. False, with nothing changed,
    // when the row does not exist or a statement fails.
    bool repointProjectFile(const QString& table, const QString& projectId, const LocalProjectInfo& info,
                            QString& dropped);
    // In one transaction: reads the row's files and deletes the row. files
    // gets the files it named (only on success).
    bool deleteProjectWithFiles(const QString& table, const QString& projectId, QStringList& files);
    // Every file that a row of either table names, as current or previous
    // file. False when a table that exists cannot be read.
    bool namedFiles(QStringList& files);
    // The previous file of the row whose current file is path; empty when
    // none.
    QString previousFileOf(const QString& path);
};
