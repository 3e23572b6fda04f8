#pragma once

#include <QMutex>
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

    // The machine a connection is being made to, sent with uploaded logs.
    void setConnectDeviceName(const QString& name);
    void setConnectDeviceMac(const QString& mac);
    QString connectDeviceName() const;
    QString connectDeviceMac() const;

    // Posts the current log file to the log server ("host/api" +
    // "/pc/log/upload", the kind and the machine in the query). Nothing is
    // sent without a server, without a file, or for a file over 8 MiB.
    void uploadLogFile(int kind);
    // The log of a failed search or connection (kind 2).
    void uploadFailedLog();

signals:
    // A text of the device search's log, for the search usage event.
    void PCPerformanceSearchLog(QString log);
    // A text of a connection attempt's log, for the connection usage event.
    void PCPerformanceConnectLog(QString log);
    // A text of a cut run's log, for the cut usage event.
    void PCPerformanceCutLog(QString log);

private:
    KLLogManager() = default;
    mutable QMutex m_deviceLock;
    QString m_deviceName;
    QString m_deviceMac;
};
