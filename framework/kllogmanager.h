#pragma once

#include <QObject>
#include <QString>

// File logging of Qt's message logger: warnings and errors only, each line
// with the time, the level, the source file, line and function. Files live in
// "<data folder>/log" ("ferrow.log", older ones "ferrow.1.log" ..
// "ferrow.<n>.log"), rotate by size, and the whole folder stays under a cap
// (oldest files go first). Every message still reaches the handler that was
// installed before (the terminal), which shows what the categories let pass.
class KLLogManager : public QObject
{
    Q_OBJECT
public:
    static KLLogManager* Instance();

    // Installs the log writer; later calls change nothing.
    static void init(int argc = 0, char** argv = nullptr);

    // Rotation: a file past maxBytes is moved aside; keepFiles older files
    // are kept (defaults 2 MiB and 4).
    static void setRotation(qint64 maxBytes, int keepFiles);

    // Total size of the log folder (default 16 MiB): past it, the oldest
    // files are removed. The current file rotates at half the cap at most.
    static void setFolderCap(qint64 maxBytes);

    // The folder and the current file.
    static QString logDir();
    static QString logFilePath();

private:
    KLLogManager() = default;
};
