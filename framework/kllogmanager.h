#pragma once

#include <QObject>
#include <QString>

// File logging of Qt's message logger: each line carries the time, the level,
// the source file, line and function. Files live in "<data folder>/log"
// ("ferrow.log", older ones "ferrow.1.log" .. "ferrow.<n>.log") and rotate by
// size. Messages still reach the handler that was installed before.
class KLLogManager : public QObject
{
    Q_OBJECT
public:
    static KLLogManager* Instance();

    // Installs the log writer; later calls change nothing.
    static void init(int argc = 0, char** argv = nullptr);

    // Rotation: a file past maxBytes is moved aside; keepFiles older files
    // are kept (defaults 5 MiB and 4).
    static void setRotation(qint64 maxBytes, int keepFiles);

    // The folder and the current file.
    static QString logDir();
    static QString logFilePath();

private:
    KLLogManager() = default;
};
