#pragma once

#include <QMetaType>
#include <QString>

// Header of a project: its name, the saved view and the usage-tracking
// context ("reportInfo") under which it was opened.
struct ProjectJsonInfo
{
    QString name;
    int viewStartX = 0;
    int viewStartY = 0;
    float canvasScale = 1.0f;
    QString entryType = QStringLiteral("画布");   // "entryType"
    QString firstEntry = QStringLiteral("画布");  // "first_entry"
    QString projectId;
    QString entrance;
    QString spareText;
    QString secondPageName;            // "second_page_name"
    QString secondPageTitle;           // "second_page_title"
    QString moduleName;                // "module_name"
    bool fromDesignWindow = false;     // read by the design window's own reader
};

Q_DECLARE_METATYPE(ProjectJsonInfo)
