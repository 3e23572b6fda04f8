#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>

// One image of the user's image library, cloud or local.
struct SourceImageInfo
{
    QString id = QStringLiteral("-1");
    QString materialFileKey;    // cloud file key, or the local SVG copy's path
    QString materialNo;
    QString name;
    QString thumbnailFileUrl;   // cloud address, or the local thumbnail's path
    QString updateTime;         // "yyyy-MM-dd hh:mm:ss.zzz" for local records
    int userId = -1;
    QPixmap thumbnail;
};

Q_DECLARE_METATYPE(SourceImageInfo)
