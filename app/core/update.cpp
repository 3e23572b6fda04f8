#include "update.h"

#include "klcodesignature.h"
#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "klpath.h"
#include "kltoast.h"
#include "logcategories.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace {

const char* const kLauncherName = "ferrowwork";
const char* const kInstallCommandKey = "update/installCommand";
constexpr int kMaxRedirects = 5;
constexpr int kMaxVersionNameLength = 64;
constexpr int kNoticeMs = 30000;

bool isHttps(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
        && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

}

update::update(QObject* parent)
    : QObject(parent)
{
}

update::~update() = default;

void update::restart()
{
    m_restartPending = true;
    onRestart();
}

void update::reInstall()
{
}

void update::downloadNewVersion(QString latestVersion, QString downloadUrl)
{
    m_latestVersion = latestVersion;
    FileDownLoader(downloadUrl);
}

QString update::installerFileName(const QString& latestVersion, const QUrl& downloadUrl)
{
    static const QRegularExpression unsafe(QStringLiteral("[^0-9A-Za-z._-]"));
    static const QRegularExpression plainSuffix(QStringLiteral("^[0-9A-Za-z]{1,16}$"));
    QString base = latestVersion;
    base.remove(unsafe);
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    base.truncate(kMaxVersionNameLength);
    if (base.isEmpty())
        base = QStringLiteral("ferrow-update");
    const QString fileName = downloadUrl.path().section(QLatin1Char('/'), -1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString suffix = dot > 0 ? fileName.mid(dot + 1) : QString();
    if (!plainSuffix.match(suffix).hasMatch())
        suffix = QStringLiteral("exe");
    return base + QLatin1Char('.') + suffix;
}

QUrl update::signatureUrl(const QUrl& downloadUrl)
{
    QUrl url = downloadUrl;
    url.setPath(downloadUrl.path() + QStringLiteral(".sig"));
    return url;
}

QNetworkReply* update::get(const QUrl& url)
{
    QNetworkRequest request(url);
    // Redirects are followed only from https to https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    return m_manager->get(request);
}

void update::dropTransfer()
{
    if (m_currentReply) {
        QNetworkReply* reply = m_currentReply;
        m_currentReply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    if (m_downloadFile.isOpen())
        m_downloadFile.close();
}

void update::FileDownLoader(const QString& downloadUrl)
{
    dropTransfer();
    if (!m_downloadFilePath.isEmpty() && QFile::exists(m_downloadFilePath))
        QFile::remove(m_downloadFilePath);

    const QUrl url = QUrl(downloadUrl, QUrl::TolerantMode);
    if (!isHttps(url)) {
        qCWarning(lcApp) << "download failed:" << "the installer address is not an https address";
        emit updateProgress(-1.0);
        return;
    }
    m_downloadUrl = url;
    m_signature.clear();
    m_written = 0;

    if (m_manager)
        m_manager->deleteLater();
    m_manager = new QNetworkAccessManager(this);
    QNetworkReply* reply = get(url);
    m_currentReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &update::onDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &update::onDownloadFinished);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { writeAvailable(reply); });

    const QString folder = KLPath::getAppCachePath() + QStringLiteral("update");
    QDir().mkpath(folder);
    m_downloadFilePath = folder + QDir::separator() + installerFileName(m_latestVersion, url);
    m_downloadFile.setFileName(m_downloadFilePath);
    if (!m_downloadFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcApp) << m_downloadFile.errorString();
        reply->abort();
        return;
    }
    qCInfo(lcApp) << "download file position is:" << m_downloadFilePath;
}

void update::writeAvailable(QNetworkReply* reply)
{
    if (reply != m_currentReply || !m_downloadFile.isOpen())
        return;
    const QByteArray data = reply->readAll();
    m_written += data.size();
    if (m_written > kMaxInstallerBytes) {
        qCWarning(lcApp) << "the installer is larger than" << kMaxInstallerBytes << "bytes";
        m_downloadFile.close();
        reply->abort();
        return;
    }
    if (m_downloadFile.write(data) != data.size()) {
        qCWarning(lcApp) << m_downloadFile.errorString();
        m_downloadFile.close();
        reply->abort();
    }
}

void update::onDownloadProgress(qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    if (total > kMaxInstallerBytes) {
        qCWarning(lcApp) << "the installer is larger than" << kMaxInstallerBytes << "bytes";
        if (m_currentReply && sender() == m_currentReply)
            m_currentReply->abort();
        return;
    }
    const double percentage = qBound(0.0, double(received) / double(total) * 100.0, 100.0);
    qCInfo(lcApp) << "download progress:" << percentage << "%";
    emit updateProgress(percentage);
}

void update::onDownloadFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // A reply dropped by cleanupDownload or a newer download has no say.
    if (!reply || reply != m_currentReply)
        return;
    if (reply->error() == QNetworkReply::NoError)
        writeAvailable(reply);
    if (m_downloadFile.isOpen()) {
        m_downloadFile.flush();
        m_downloadFile.close();
    }
    m_currentReply = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcApp) << "download failed:" << reply->errorString();
        emit updateProgress(-1.0);
        return;
    }
    if (status != 200 || !isHttps(reply->url())) {
        qCWarning(lcApp) << "download failed:" << "HTTP status" << status;
        emit updateProgress(-1.0);
        return;
    }
    qCInfo(lcApp) << "download finished";
    getInstallPath();
    fetchSignature();
}

void update::fetchSignature()
{
    if (!m_manager) {
        failInstall(QStringLiteral("the download was cancelled"));
        return;
    }
    QNetworkReply* reply = get(signatureUrl(m_downloadUrl));
    m_currentReply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        if (reply == m_currentReply
            && (received > KLCodeSignature::kMaxSignatureBytes || total > KLCodeSignature::kMaxSignatureBytes))
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &update::onSignatureFinished);
}

void update::onSignatureFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_currentReply)
        return;
    m_currentReply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200 || !isHttps(reply->url())) {
        failInstall(QStringLiteral("no signature for the installer: %1").arg(reply->errorString()));
        return;
    }
    m_signature = reply->read(KLCodeSignature::kMaxSignatureBytes + 1);
    startInstallerAndWatchFinished(m_downloadFilePath, nullptr);
}

void update::failInstall(const QString& reason)
{
    qCWarning(lcApp) << "installer refused:" << reason;
    emit updateProgress(-1.0);
}

void update::startInstallerAndWatchFinished(const QString& path, QObject* watcher)
{
    Q_UNUSED(path)
    Q_UNUSED(watcher)
    const QString installer = m_downloadFilePath;
    if (installer.isEmpty() || !QFileInfo(installer).isFile()) {
        qCWarning(lcApp) << "The installation package does not exist:" << installer;
        emit updateProgress(-1.0);
        return;
    }
    QString error;
    if (!KLCodeSignature::verifyFile(installer, m_signature, KLKeySettings::updatePublicKey(), &error)) {
        failInstall(error);
        return;
    }
    const QString command = Kalvo::KLConfigManager::instance()->layerValue(QLatin1String(kInstallCommandKey));
    if (QProcess::splitCommand(command).isEmpty()) {
        tellWhereInstallerIs();
        return;
    }
    runInstallCommand(command);
}

void update::runInstallCommand(const QString& command)
{
    // No shell: the command's own words, then the installer as one argument.
    QStringList arguments = QProcess::splitCommand(command);
    const QString program = arguments.takeFirst();
    const QString installer = QDir::toNativeSeparators(m_downloadFilePath);
    arguments << installer;
    qint64 pid = 0;
    if (QProcess::startDetached(program, arguments, QString(), &pid)) {
        qCInfo(lcApp) << "program started" << program << pid;
        QCoreApplication::quit();
        return;
    }
    const QFileInfo file(installer);
    const QFileInfo folder(file.absolutePath());
    qCCritical(lcApp) << "program did not start:" << program << installer << "error:" << "the install command did not start";
    qCDebug(lcApp) << "[file check]";
    qCDebug(lcApp) << "   - exists:" << yesNo(file.exists());
    qCDebug(lcApp) << "   - is a file:" << yesNo(file.isFile());
    qCDebug(lcApp) << "   - size:" << file.size() << "bytes";
    qCDebug(lcApp) << "   - readable:" << yesNo(file.isReadable());
    qCDebug(lcApp) << "   - executable:" << yesNo(file.isExecutable());
    qCDebug(lcApp) << "   - absolute path:" << file.absoluteFilePath();
    qCDebug(lcApp) << "   - suffix:" << file.suffix();
    qCDebug(lcApp) << "[folder check]";
    qCDebug(lcApp) << "   - folder exists:" << yesNo(folder.exists());
    qCDebug(lcApp) << "   - folder readable:" << yesNo(folder.isReadable());
    emit updateProgress(-1.0);
}

void update::tellWhereInstallerIs()
{
    // Nothing here may install it: the user does, from where it lies.
    const QString installer = QDir::toNativeSeparators(m_downloadFilePath);
    qCInfo(lcApp) << "no install command is configured; the installer is at" << installer;
    const QString text = QCoreApplication::translate("update", "cut_UpdateSavedAt") + QLatin1Char('\n') + installer;
    Kalvo::KLToast::showToast(text, QApplication::activeWindow(), 14, kNoticeMs, QPixmap(), true, false, QPoint(),
                              QString());
}

QString update::getInstallPath()
{
    const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalv"),
                                   QStringLiteral("ferrow"))
                             .value(QStringLiteral("InstallPath"))
                             .toString();
    if (path.isEmpty())
        qCInfo(lcApp) << "install path not found";
    else
        qCInfo(lcApp) << "install path:" << path;
    return path;
}

QString update::launcherPath()
{
    QString folder = getInstallPath();
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath();
        qCInfo(lcApp) << "no install path saved, using the program folder:" << folder;
    }
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(kLauncherName));
}

void update::onRestart()
{
    if (!m_restartPending || m_restartScheduled)
        return;
    m_restartScheduled = true;
    QTimer::singleShot(m_restartDelayMs, this, [this] { restartStep(); });
}

void update::restartStep()
{
    // A restart that could not start may be asked for again.
    m_restartScheduled = false;
    qCInfo(lcApp) << "restarting";
    const QString launcher = launcherPath();
    const QFileInfo info(launcher);
    if (!info.isFile()) {
        qCCritical(lcApp) << "launcher missing:" << launcher;
        return;
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(launcher, QStringList(), info.absolutePath(), &pid)) {
        qCCritical(lcApp) << "program did not start:" << launcher << "error:" << "the launcher did not start";
        return;
    }
    qCInfo(lcApp) << "launcher started:" << launcher << "arguments:";
    QCoreApplication::quit();
}

void update::cleanupDownload()
{
    if (m_downloadFile.isOpen()) {
        m_downloadFile.close();
        m_downloadFile.remove();
    }
    if (m_currentReply) {
        QNetworkReply* reply = m_currentReply;
        m_currentReply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    if (m_manager) {
        m_manager->deleteLater();
        m_manager.clear();
    }
}
