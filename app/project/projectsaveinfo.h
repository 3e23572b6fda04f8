#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One file-upload result. An empty fileKey means the file is not uploaded.
struct UploadFileInfo
{
    int fileId = 0;
    QString fileKey;
    QString fileName;
    int fileSize = 0;
    QString fileUrl;
};

// The canvas manager's save state, shared by the save road and the upload
// roads of the creation library. GUI thread only.
struct ProjectSaveInfo
{
    QString cloudProjectId;    // "id" of "/canvas/save"; empty: a new cloud project
    QString localProjectId;    // "projectId" of this canvas's row in "project_local"
    QString uploadName;        // the name a save or upload was asked with
    QString projectName;       // the saved project's name
    QString phraseName;        // the phrase being uploaded
    UploadFileInfo jsonFile;   // the uploaded project (or phrase) file
    QString jsonFilePath;      // the project file the last save wrote
    UploadFileInfo imageFile;  // the uploaded thumbnail
    QByteArray thumbnail;      // Base64 of the last save's thumbnail PNG
    QString cloudUpdateTime;   // "updateTime" of the last "/canvas/save" reply
    QString localUpdateTime;   // last local save, "yyyy-MM-dd hh:mm:ss.zzz"

    // Both files are uploaded.
    bool isUploadComplete() const { return !jsonFile.fileKey.isEmpty() && !imageFile.fileKey.isEmpty(); }
    void clearFileKeys()
    {
        jsonFile.fileKey.clear();
        imageFile.fileKey.clear();
    }
};

// What the save worker hands back to the GUI thread.
struct SaveProjectWorkerResult
{
    bool ok = false;           // the enciphered project file was written and is not empty
    QString jsonFilePath;      // the new file when ok, else empty (nothing left behind)
    QByteArray thumbnail;      // Base64 of the thumbnail PNG
};

// A file-upload reply ("ok", "code", "data" with the file's record), read
// leniently: missing or mistyped values read as 0 or empty.
struct FileUploadReply
{
    bool readable = false;     // the reply is a JSON object
    bool ok = false;           // "ok" is true
    int code = 0;
    UploadFileInfo file;       // filled when ok

    static FileUploadReply read(const QByteArray& reply);
};

// Where saves and uploads put their files, and how a typed name becomes a
// file name. Safe from any thread.
class ProjectSavePaths
{
public:
    // {app data}/project/json/{account folder}, created when missing.
    static QString projectFolder(const QString& accountFolder);
    // A new, unused project file path in the folder: "project_save_" with
    // the local time to the millisecond and a random suffix, ".json".
    static QString newProjectFilePath(const QString& folder);
    // The program's own temporary folder for thumbnails (owner-only, gone
    // when the program ends); empty when it cannot be made.
    static QString thumbnailFolder();
    // A new, unused thumbnail path in thumbnailFolder(), the prefix (a file
    // name from fileNameFromTyped) before the time stamp.
    static QString newThumbnailPath(const QString& prefix = QString());
    // The typed name as a file name: path separators, ".." runs and control
    // characters removed, leading dots and trailing dots and spaces dropped,
    // at most 120 characters; "Ferrow" when nothing is left.
    static QString fileNameFromTyped(const QString& typed);
};

Q_DECLARE_METATYPE(SaveProjectWorkerResult)
