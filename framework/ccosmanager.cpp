#include "ccosmanager.h"

#include "klconfigmanager.h"
#include "kllocalfontservice.h"
#include "klpath.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

qint64 layerNumber(const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = Kalvo::KLConfigManager::instance()
                             ->layerValue(QLatin1String(key)).trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// The folder a base names, or empty when the base is a server address.
QString localFolder(const QString& base)
{
    if (base.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(base).toLocalFile();
    if (QDir::isAbsolutePath(base))
        return base;
    return QString();
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}

CCosManager::CCosManager()
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

CCosManager* CCosManager::instance()
{
    static CCosManager manager;
    return &manager;
}

void CCosManager::initPreUrl()
{
    qCInfo(lcFramework) << "cloud storage base:" << storageBase();
}

void CCosManager::initCosTempSecretKeyInfo()
{
    QMutexLocker lock(&m_mutex);
    m_secretId.clear();
    m_secretKey.clear();
    m_token.clear();
}

void CCosManager::setSecretId(const QString& secretId)
{
    QMutexLocker lock(&m_mutex);
    m_secretId = secretId;
}

void CCosManager::setSecretKey(const QString& secretKey)
{
    QMutexLocker lock(&m_mutex);
    m_secretKey = secretKey;
}

void CCosManager::setToken(const QString& token)
{
    QMutexLocker lock(&m_mutex);
    m_token = token;
}

bool CCosManager::hasCredentials() const
{
    QMutexLocker lock(&m_mutex);
    return !m_secretId.isEmpty() && !m_secretKey.isEmpty();
}

QString CCosManager::storageBase() const
{
    const QString base = Kalvo::KLConfigManager::instance()->host(QStringLiteral("storage"));
    if (!base.isEmpty())
        return base;
    return ownStorageFolder();
}

QString CCosManager::ownStorageFolder()
{
    return Kalvo::KLPath::getAppWebRespath() + QStringLiteral("/storage");
}

QByteArray CCosManager::ownCopyByFileKey(const QString& fileKey) const
{
    if (!isValidFileKey(fileKey))
        return QByteArray();
    return readLocal(ownStorageFolder(), fileKey, layerNumber("storage/maxBytes", kDefaultMaxBytes));
}

bool CCosManager::isValidFileKey(const QString& fileKey)
{
    if (fileKey.isEmpty() || fileKey.contains(QLatin1Char('\\')) || fileKey.contains(QLatin1String(".."))
        || fileKey.contains(QChar(0)))
        return false;
    // Keys name files in folders ("fonts/2024/a.ttf"): every step must be a name.
    const QStringList steps = fileKey.split(QLatin1Char('/'));
    for (const QString& step : steps) {
        if (step.isEmpty() || step == QLatin1String("."))
            return false;
    }
    return true;
}

QByteArray CCosManager::downloadBinaryFileByFileKey(const QString& fileKey)
{
    if (onGuiThread()) {
        qCWarning(lcFramework) << "cloud download refused on the GUI thread";
        return QByteArray();
    }
    // Files of the font library stand-in are installed fonts.
    if (KLLocalFontService::isFileKey(fileKey)
        && Kalvo::KLConfigManager::instance()->host(QStringLiteral("api")).isEmpty())
        return KLLocalFontService::fileData(fileKey);
    if (!isValidFileKey(fileKey)) {
        qCWarning(lcFramework) << "cloud download: no file for key" << fileKey.left(200);
        return QByteArray();
    }
    const QString base = storageBase();
    const qint64 maxBytes = layerNumber("storage/maxBytes", kDefaultMaxBytes);
    const QString folder = localFolder(base);
    if (!folder.isEmpty())
        return readLocal(folder, fileKey, maxBytes);
    const int timeoutMs = int(qMin<qint64>(layerNumber("storage/timeoutMs", kDefaultTimeoutMs), 3600000));
    return fetch(base, fileKey, timeoutMs, maxBytes);
}

QString CCosManager::downloadFileByFileKey(const QString& fileKey)
{
    return QString::fromUtf8(downloadBinaryFileByFileKey(fileKey));
}

QByteArray CCosManager::readLocal(const QString& folder, const QString& fileKey, qint64 maxBytes) const
{
    const QFileInfo info(QDir(folder).filePath(fileKey));
    // After links are resolved the file must still lie inside the folder.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = info.canonicalFilePath();
    const bool inside = !root.isEmpty() && target.startsWith(root + QLatin1Char('/'));
    QFile file(target);
    if (!inside || !info.isFile() || info.size() > maxBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFramework) << "cloud download: no file for key" << fileKey;
        return QByteArray();
    }
    QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes) {
        qCWarning(lcFramework) << "cloud download: file too large for key" << fileKey;
        return QByteArray();
    }
    return data;
}

QByteArray CCosManager::fetch(const QString& base, const QString& fileKey, int timeoutMs, qint64 maxBytes)
{
    QStringList encoded;
    for (const QString& step : fileKey.split(QLatin1Char('/')))
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(step)));
    const QUrl url(base + QLatin1Char('/') + encoded.join(QLatin1Char('/')));
    if (!url.isValid() || url.host().isEmpty()) {
        qCWarning(lcFramework) << "cloud download: storage base is not usable";
        return QByteArray();
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);

    QByteArray data;
    bool tooLarge = false;
    bool timedOut = false;
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(timeoutMs);
        data += reply->read(maxBytes + 1 - data.size());
        if (data.size() > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &idle, [&] { idle.start(timeoutMs); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    idle.stop();

    // The loop also ends when the calling thread is told to quit: the
    // download is abandoned then, and what came in so far is not the file.
    if (!reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        qCWarning(lcFramework) << "cloud download abandoned for key" << fileKey;
        return QByteArray();
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (!tooLarge && error == QNetworkReply::NoError)
        data += reply->read(maxBytes + 1 - data.size());
    reply->deleteLater();

    if (timedOut) {
        qCWarning(lcFramework) << "cloud download timed out for key" << fileKey;
        return QByteArray();
    }
    if (tooLarge || data.size() > maxBytes) {
        qCWarning(lcFramework) << "cloud download: file too large for key" << fileKey;
        return QByteArray();
    }
    if (status == 401 || status == 403)
        emit getCosTempSecret();
    if (error != QNetworkReply::NoError || status < 200 || status >= 300) {
        qCWarning(lcFramework) << "cloud download failed for key" << fileKey << "status" << status << "error" << error;
        return QByteArray();
    }
    return data;
}
