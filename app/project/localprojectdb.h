#pragma once

#include "localprojectinfo.h"
#include <QList>
#include <QString>

// The current account's project database,
// {app data}/project/db/{account folder}/Ferrow_Project.db: the canvas
// manager's list of local projects and its project-id lookup. GUI thread.
class LocalProjectDb
{
public:
    // The signed-in account's name, empty without one. The one place the
    // account is asked for.
    static QString currentAccount();

    // The folder name of an account: "public" without one; otherwise the
    // account with every character but ASCII letters, digits and "._-@"
    // percent-encoded (its UTF-8 bytes), and "." and ".." encoded too, so a
    // name can never leave the database folder.
    static QString accountFolderName(const QString& account);
    // The same encoding for any part of a file or folder name; an empty
    // text stays empty.
    static QString escapeNamePart(const QString& part);

    // The current account's folder and database file.
    static QString accountFolder();
    static QString databasePath();

    // The rows of the local table, newest first; nothing when the account's
    // folder or the table does not exist. Project files no row names are
    // removed (LocalProjectStore::removeOrphanFiles).
    static void queryLocalProjects(QList<LocalProjectInfo>& out);
    // The projectId of the local row with that project file, empty when
    // none; creates the folder and the local table when missing.
    static QString getLocalProjectId(const QString& jsonFilePath);
};
