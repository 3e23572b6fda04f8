#pragma once

#include <QString>

// Finds the installed main program and starts it: reads the install folder
// from the user settings, picks the preferred or else the newest version
// folder, waits briefly while a main program still runs, then starts it
// detached.
class KLUpdateLauncher
{
public:
    // One pass; always 0.
    static int run();

    // The install folder ("InstallPath"); empty when not set.
    static QString readInstallPath();
    // The preferred version folder's name ("FERROW_VERSION" unless the
    // setting of that name says otherwise).
    static QString preferredVersion();
    // The executable to start, chosen as described above; empty when the
    // install folder holds no version folder.
    static QString chooseExecutable(const QString& installPath, const QString& version);
    // True while a main program holds its single-instance guard.
    static bool isMainProgramRunning();
    static void startExecutable(const QString& executable);
};
