#pragma once

#include <QMetaType>
#include <QString>

// One row of the local project table as the program passes it around.
struct LocalProjectInfo
{
    QString projectId;
    QString imageFileData;   // thumbnail, Base64 of a PNG
    QString localName;       // a second copy of projectName
    QString projectName;
    QString jsonFilePath;
    QString updateTime;      // "yyyy-MM-dd hh:mm:ss.zzz"
    bool isEncrypt = false;
};

Q_DECLARE_METATYPE(LocalProjectInfo)
