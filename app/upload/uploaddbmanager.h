#pragma once

#include "sourceimageinfo.h"
#include <QList>
#include <QObject>
#include <QSqlDatabase>

// The local image library's records: one SQLite table "upload_local" in
// "upload/db/Ferrow_upload.db" of the data folder, on its own connection
// named after the file. GUI thread only.
class UploadDBManager : public QObject
{
    Q_OBJECT
public:
    static UploadDBManager* instance();

    // Opens the database in the data folder, creating the table and its
    // index when the table is missing.
    void init();
    // The same for a database file of the caller's choice.
    void initAt(const QString& filePath);

    bool insertImage(const SourceImageInfo& info);
    bool deleteImage(const QString& id);
    // Page (from 1) of size records, newest updateTime first.
    QList<SourceImageInfo> queryImageList(int page, int size);
    int queryImageCount();

    static constexpr const char* kTable = "upload_local";
    static constexpr const char* kConnection = "Ferrow_upload.db";

private:
    UploadDBManager() = default;
    QSqlDatabase database() const;
};
