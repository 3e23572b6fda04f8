#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The program side of the self-update, driven by the About dialog through
// the QML context property "UpdateInstance". Downloads the installer of the
// newest version over https, checks it against the publisher's key, hands it
// to the configured install command and quits; restarts the program through
// the launcher when asked. Version queries only pass through it as signals.
// GUI thread.
class update : public QObject
{
    Q_OBJECT
public:
    explicit update(QObject* parent = nullptr);
    ~update() override;

    // Marks a restart as pending and schedules it.
    Q_INVOKABLE void restart();
    // Kept for the About dialog's retry after a failed installation; does nothing.
    Q_INVOKABLE void reInstall();
    // Downloads the installer of latestVersion from downloadUrl (https only).
    Q_INVOKABLE void downloadNewVersion(QString latestVersion, QString downloadUrl);

    // While a restart is pending, starts the launcher after the restart
    // delay and quits; a restart already scheduled is not scheduled again.
    void onRestart();
    // Stops a running download and deletes the file it was writing.
    void cleanupDownload();
    // The install folder ("InstallPath" of the user settings); empty when unset.
    QString getInstallPath();

    void FileDownLoader(const QString& downloadUrl);
    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloadFinished();
    // Checks the downloaded installer and hands it to the install command;
    // the arguments are not used (the stored download path is the installer).
    void startInstallerAndWatchFinished(const QString& path, QObject* watcher);

    // Full path of the installer file of the current or last download.
    QString downloadFilePath() const { return m_downloadFilePath; }
    // The launcher a restart starts: "ferrowwork" in the install folder, or
    // in the program's own folder when no install folder is set.
    QString launcherPath();
    // Installer file name: the version reduced to [0-9A-Za-z._-] (no leading
    // dots, at most 64 characters), then the suffix of the URL's file when
    // it is a plain one, else ".exe".
    static QString installerFileName(const QString& latestVersion, const QUrl& downloadUrl);
    // The detached signature is fetched from the installer URL with ".sig"
    // added to its path.
    static QUrl signatureUrl(const QUrl& downloadUrl);
    // Milliseconds between onRestart and the launcher start (1000).
    void setRestartDelay(int ms) { m_restartDelayMs = ms; }

    // Bigger installers are refused while they arrive.
    static constexpr qint64 kMaxInstallerBytes = qint64(2) * 1024 * 1024 * 1024;

signals:
    void installationFinished(bool install);
    void getVersionInformation(bool isApp = false);
    void downloadProgress(int cur, int all);
    void updateError();
    void InstallationError();
    void updateVeriosnInfo(bool success, QString curVersion, QString latestVersion, bool showWebVersion,
                           QString downloadUrl);
    // Download percentage 0..100; -1.0 when the download or the installer start fails.
    void updateProgress(double value);
    void installationCompleted(bool success);
    void closeAboutDialog();

private:
    void writeAvailable(QNetworkReply* reply);
    void dropTransfer();
    QNetworkReply* get(const QUrl& url);
    void fetchSignature();
    void onSignatureFinished();
    void failInstall(const QString& reason);
    void runInstallCommand(const QString& command);
    void tellWhereInstallerIs();
    void restartStep();

    QString m_latestVersion;
    QString m_downloadFilePath;
    QFile m_downloadFile;
    QPointer<QNetworkAccessManager> m_manager;
    QNetworkReply* m_currentReply = nullptr;
    QUrl m_downloadUrl;
    QByteArray m_signature;
    qint64 m_written = 0;
    bool m_restartPending = false;
    bool m_restartScheduled = false;
    int m_restartDelayMs = 1000;
};
