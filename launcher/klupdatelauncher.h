#pragma once

#include <QString>

// Finds the installed main program and starts it: reads the install folder
// from the user settings, picks the preferred or else the newest version
// folder, waits briefly while a main program still runs, then starts it
// detached. Version folders that are links leading out of the install
// folder, and folders or programs that others than their owner may write,
// are never chosen.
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
    // The program's file name in a version folder ("ExecutableName" unless
    // empty: "ferrow"); only a plain file name is used.
    static QString executableName();
    // The executable to start, chosen as described above; empty when the
    // install folder holds no usable version folder.
    static QString chooseExecutable(const QString& installPath, const QString& version,
                                    const QString& executable);
    // True while a main program holds its single-instance guard.
    static bool isMainProgramRunning();
    static void startExecutable(const QString& executable);
};
