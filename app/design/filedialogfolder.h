#pragma once

#include <QString>

// Where the design's file dialogs start: the folder of the file the user
// last chose, else the pictures folder, else the documents folder, else home.
class FileDialogFolder
{
public:
    static QString start();
    // A file name in the start folder, for the save dialogs.
    static QString startWith(const QString& fileName);
    // Keeps the folder of a chosen file for the next dialog (config.ini).
    static void remember(const QString& chosenPath);
};
