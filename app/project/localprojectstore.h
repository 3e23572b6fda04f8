#pragma once

#include "designscene.h"
#include "elementdata.h"
#include "projectsaveinfo.h"
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// What a project save writes: copies taken on the GUI thread.
struct ProjectSaveCapture
{
    QPoint viewStart;
    double canvasScale = 1.0;
    QList<ELEMENT_DATA> elements;
    DesignScene thumbnail;   // drawn and encoded as PNG by the worker
    int thumbnailSide = 0;
    QString name;
    QString accountFolder;
};

// The current account's project files and the rows that name them. A save
// writes a new file whole (a temporary file beside it, synced, linked under
// its name) and then repoints its row in one transaction; once that has
// committed, the file two saves back is deleted, so a project keeps its file
// and the one before it ("previousFilePath"), which is offered when the
// current one cannot be read. Deleting a project deletes its files with its
// row. Files of the folder that no row names are left by a save that ended
// before its row (a kill, a failure) and are removed when the project list is
// read, except those a save of this process is still writing. Only files
// strictly inside the account's project folder are ever deleted.
// writeProject and writeNewFile run on any thread; the rest on the GUI thread
// (the database connection's).
class LocalProjectStore
{
public:
    // {app data}/project/json/{account folder} of the signed-in account (not created).
    static QString accountFileFolder();

    // Builds, enciphers and writes the project file of the capture (the save
    // worker's work).
    static SaveProjectWorkerResult writeProject(const ProjectSaveCapture& capture);
    // The project list shows the thumbnail 56 pixels wide: outlines of a
    // side x side thumbnail are drawn this many times wider, so that a
    // design of bare outlines (an imported one) is still seen there.
    static double thumbnailOutlineScale(int side);
    // Writes bytes under a new "project_save_..." name in folder, never over
    // an existing file; the new path, or empty when anything failed (nothing
    // is left behind then). The path stays held until its row names it or it
    // is discarded.
    static QString writeNewFile(const QString& folder, const QByteArray& bytes);

    // The row of a local save: a new row, or the kept one repointed to the
    // new file. Sets localUpdateTime and localProjectId. False when no row
    // names the file.
    static bool saveLocalRow(ProjectSaveInfo& info);
    // The row of a cloud save (cloudProjectId): inserted or repointed.
    static bool saveCloudRow(ProjectSaveInfo& info);
    // Deletes the row of either table and then its files.
    static bool deleteProject(const QString& table, const QString& projectId);
    // Deletes a file a failed save wrote, when no row names it.
    static void discardFile(const QString& path);

    // The previous copy of the project whose file is path: an existing file
    // inside the account folder, or empty.
    static QString previousCopyOf(const QString& path);
    // Deletes the "project_save_" files of the account folder that no row
    // names and no save holds; the number deleted. Nothing when the
    // database cannot be read.
    static int removeOrphanFiles();

    // Paths a save of this process is writing or has not yet recorded.
    static void hold(const QString& path);
    static void release(const QString& path);
    static bool isHeld(const QString& path);
};
