#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

// Cloud storage: files by file key. The storage base is the layer setting
// "host/storage"; when it is empty the files come from the "storage" folder of
// the installed web UI. A base that is a folder (an absolute path or a file
// URL) is read directly, any other base is fetched over HTTP as
// base + "/" + the percent-encoded key.
//
// Downloads block the calling thread (a worker or pool thread, never the GUI
// thread, where they fail at once) until the file is in, the reply fails, no
// data has moved for the time-out ("storage/timeoutMs", default 30 s) or the
// file exceeds "storage/maxBytes" (default 256 MiB); a download is abandoned
// when the calling thread is told to quit. Every failure returns an empty
// result. A key may name a file in folders ("fonts/2024/a.ttf"): each step
// is percent-encoded on its own, and a folder base resolves the key strictly
// inside the folder; a key with a backslash, "..", or an empty or "." step
// fails like a missing file.
class CCosManager : public QObject
{
    Q_OBJECT
public:
    static CCosManager* instance();

    // Start-up: logs the storage base in use.
    void initPreUrl();
    // Start-up: forgets the temporary credentials.
    void initCosTempSecretKeyInfo();

    // Temporary credentials of the storage service; kept in memory, never logged.
    void setSecretId(const QString& secretId);
    void setSecretKey(const QString& secretKey);
    void setToken(const QString& token);
    bool hasCredentials() const;

    QByteArray downloadBinaryFileByFileKey(const QString& fileKey);
    // The file as UTF-8 text.
    QString downloadFileByFileKey(const QString& fileKey);
    // The program's own copy of a file: the "storage" folder of the installed
    // web UI, whatever the storage base; empty when it has none. Any thread.
    QByteArray ownCopyByFileKey(const QString& fileKey) const;

    QString storageBase() const;
    static QString ownStorageFolder();
    static bool isValidFileKey(const QString& fileKey);

    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr qint64 kDefaultMaxBytes = 256LL * 1024 * 1024;

signals:
    // New temporary credentials are needed (a download was refused with 401/403).
    void getCosTempSecret();

private:
    CCosManager();
    QByteArray readLocal(const QString& folder, const QString& fileKey, qint64 maxBytes) const;
    QByteArray fetch(const QString& base, const QString& fileKey, int timeoutMs, qint64 maxBytes);

    mutable QMutex m_mutex;
    QString m_secretId;
    QString m_secretKey;
    QString m_token;
};
