/*
 * Resolves a file key to a registered font family by trying the cheapest source first: the map of
 * keys already resolved, the disk cache, cloud storage, then the support API. Downloads run on
 * pool threads, and their watchers bring the bytes back to the service's own thread, where the
 * maps and the in-flight set are used. Payloads are judged by their bytes, since a server may
 * answer with JSON instead of a font. Plain fonts and zip archives both end as one file at the
 * key's cache path, and registration decides whether that file stays. Success and failure each
 * clear the key's in-flight mark before signalling, so a handler may ask again at once.
 */
#include "fontfileservice.h"

#include "ccosmanager.h"
#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klfontcache.h"
#include "klhttp.h"
#include "labellog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUuid>
#include <QtConcurrent>

namespace {

const char* const kSupportRequestCode = "HTTP_REQUEST_N8_FONT_FILE_DOWNLOAD";
// A payload needs at least this many bytes, while a cache file must be larger than this to be
// tried.
constexpr int kMinFontBytes = 64;

// Makes an asynchronous request look synchronous with a local event loop, so it blocks its caller
// until a reply, an error or the timeout. It is meant for a pool thread, as onRemoteBytes uses it.
FontFileService::SupportDownloadResult fetchFromSupportApi(const QString& fileKey, int timeoutMs)
{
    KLHttp http(nullptr, true);
    http.setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    QByteArray kept;
    QString error;
    bool network = false;
    QEventLoop loop;
    QObject::connect(&http, &KLHttp::signalReceiveResults, &loop, [&](const QString&, const QByteArray& reply) {
        // The reply may be the font itself or a JSON object carrying it. Raw font bytes are tested
        // first, and a JSON reply without a usable font supplies the error text instead.
        if (FontFileService::isFontPayload(reply)) {
            kept = reply;
        } else if (FontFileService::looksLikeJson(reply)) {
            kept = FontFileService::extractSupportPayload(reply);
            if (kept.isEmpty())
                error = FontFileService::jsonErrorText(reply);
        } else {
            error = QStringLiteral("support api returned unrecognized payload (%1 bytes)").arg(reply.size());
        }
        network = false;
        loop.quit();
    });
    QObject::connect(&http, &KLHttp::signalHttpError, &loop, [&](const QString& text) {
        error = text.isEmpty() ? QStringLiteral("support api http error") : text;
        network = true;
        loop.quit();
    });
    // A timeout just ends the loop and leaves bytes and error empty, so the result gets the
    // generic error text and is not marked as a network error.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    http.get(QLatin1String(kSupportRequestCode),
             Common::Instance()->getHost() + QStringLiteral("/support/file/downLoad"),
             QJsonObject{{QStringLiteral("fileKey"), fileKey}});
    loop.exec();

    FontFileService::SupportDownloadResult result;
    result.bytes = kept;
    result.networkError = network;
    if (kept.isEmpty())
        result.error = error.isEmpty() ? QStringLiteral("support api download failed") : error;
    return result;
}

// A path the cache may write and delete: a file or nothing, never a folder.
bool usableCachePath(const QString& path)
{
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && !info.isSymLink());
}

}

FontFileService::FontFileService(QObject* parent)
    : QObject(parent)
{
}

QString FontFileService::cacheDir()
{
    const QString dir = KLFontCache::rootPath();
    QDir().mkpath(dir);
    return dir;
}

QString FontFileService::cacheFilePath(const QString& fileKey)
{
    // Just the last part of the key names the file: "a/b/x.ttf" gives "x.ttf". A name that is not
    // plain, or one taken by something other than a regular file, falls back to the MD5 of the
    // whole key. Reading and writing both go through this method, so they agree on the path.
    QString name = QFileInfo(fileKey).fileName();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString md5Name = QString::fromLatin1(
        QCryptographicHash::hash(fileKey.toUtf8(), QCryptographicHash::Md5).toHex()) + QStringLiteral(".ttf");
    const QString dir = cacheDir();
    if (!KLFontCache::isPlainName(name))
        return dir + QDir::separator() + md5Name;
    const QString path = dir + QDir::separator() + name;
    // A design-cache font folder of the same name is never the cache file.
    if (!usableCachePath(path))
        return dir + QDir::separator() + md5Name;
    return path;
}

bool FontFileService::isZipPayload(const QByteArray& bytes)
{
    // Zip data starts with "PK" and then 3 for a file entry, 5 for an empty archive or 7 for a
    // split one.
    return bytes.size() >= 4 && bytes.at(0) == 'P' && bytes.at(1) == 'K'
        && (bytes.at(2) == 3 || bytes.at(2) == 5 || bytes.at(2) == 7);
}

bool FontFileService::hasFontMagic(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return false;
    const QByteArray head = bytes.left(4);
    // The first tag contains zero bytes, so its length is given explicitly; built from the bare
    // literal, the array would end at the first zero.
    return head == QByteArray("\x00\x01\x00\x00", 4) || head == "OTTO" || head == "true" || head == "typ1"
        || head == "wOFF" || head == "wOF2";
}

bool FontFileService::looksLikeJson(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        // The first character that is not white space decides. Nothing is parsed, and a top-level
        // array does not count.
        return c == '{';
    }
    return false;
}

bool FontFileService::isFontPayload(const QByteArray& bytes)
{
    return bytes.size() >= kMinFontBytes && !looksLikeJson(bytes) && (hasFontMagic(bytes) || isZipPayload(bytes));
}

QString FontFileService::jsonErrorText(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("invalid json response");
    const QJsonObject object = doc.object();
    const QString msg = object.value(QLatin1String("msg")).toVariant().toString();
    if (!msg.isEmpty())
        return msg;
    if (object.contains(QLatin1String("code"))) {
        const QJsonValue code = object.value(QLatin1String("code"));
        // The code is read as a double and range-checked, because converting a double outside the
        // 64-bit range is undefined. A code of 500 gives "server code=500"; a code that is not a
        // number gives 0.
        const double d = code.isDouble() ? code.toDouble() : 0.0;
        const qint64 n = (d > -9.2e18 && d < 9.2e18) ? qint64(d) : 0;
        return QStringLiteral("server code=%1").arg(n);
    }
    return QStringLiteral("json response is not a font");
}

QByteArray FontFileService::extractSupportPayload(const QByteArray& bytes)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return QByteArray();
    const QJsonObject object = doc.object();
    const QJsonValue data = object.value(QLatin1String("data"));
    if (!object.value(QLatin1String("ok")).toBool(false) || !data.isString())
        return QByteArray();
    const QString text = data.toString();
    // Base64 decoding here skips characters it does not know instead of failing, so the font test
    // on the result tells whether the text really was Base64. If not, the text is tried as raw
    // bytes, one per Latin-1 character.
    const QByteArray decoded = QByteArray::fromBase64(text.toUtf8());
    if (isFontPayload(decoded))
        return decoded;
    const QByteArray latin = text.toLatin1();
    if (isFontPayload(latin))
        return latin;
    return QByteArray();
}

void FontFileService::ensureFont(const QString& fileKey, const QString& family)
{
    if (fileKey.isEmpty()) {
        fail(fileKey, QStringLiteral("empty fileKey"), false);
        return;
    }
    const auto known = m_familyByKey.constFind(fileKey);
    // A key resolved earlier is answered within this call, so callers must be connected before
    // they ask. A non-empty family replaces the remembered display name; an empty one falls back
    // to the remembered name, then to the registered family.
    if (known != m_familyByKey.constEnd()) {
        const QString renderFamily = known.value();
        if (!family.isEmpty())
            m_displayByFamily.insert(renderFamily, family);
        const QString display = family.isEmpty() ? m_displayByFamily.value(renderFamily, renderFamily) : family;
        emit fontReady(fileKey, renderFamily, display);
        return;
    }
    const QString path = cacheFilePath(fileKey);
    const QFileInfo cached(path);
    // Finding the file is not enough: it must also register. One that does not is deleted, and the
    // request goes on to the download as if nothing had been cached.
    if (cached.isFile() && cached.size() > kMinFontBytes) {
        QString error;
        const QString renderFamily = registerFontFile(path, &error);
        if (!renderFamily.isEmpty()) {
            qCInfo(lcLabel) << "[FontFileService] cache hit family=" << renderFamily;
            ready(fileKey, renderFamily, family);
            return;
        }
        qCWarning(lcLabel) << "[FontFileService] cache corrupt, re-download:" << cached.fileName() << error;
        QFile::remove(path);
    }
    // A second request for a key under way starts nothing and is answered by the first one's
    // signal, which carries the first caller's family name.
    if (m_inFlight.contains(fileKey))
        return;
    m_inFlight.insert(fileKey);
    startDownload(fileKey, family);
}

void FontFileService::startDownload(const QString& fileKey, const QString& family)
{
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    // With the service as context, the handler runs on the service's thread. The watcher is still
    // emitting its signal at this point, hence deleteLater instead of a direct delete.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, fileKey, family] {
        const QByteArray bytes = watcher->result();
        watcher->deleteLater();
        onRemoteBytes(fileKey, family, bytes);
    });
    watcher->setFuture(QtConcurrent::run([fileKey] {
        return CCosManager::instance()->downloadBinaryFileByFileKey(fileKey);
    }));
}

void FontFileService::onRemoteBytes(const QString& fileKey, const QString& family, const QByteArray& bytes)
{
    // Bytes that are no font, including an empty result, are logged and lead to the support API.
    // The key stays in flight throughout, so no second download can start between the two
    // attempts.
    if (isFontPayload(bytes)) {
        processDownloadedPayload(fileKey, family, bytes);
        return;
    }
    if (looksLikeJson(bytes))
        qCWarning(lcLabel) << "[FontFileService] COS/HTTP returned JSON, not font:" << jsonErrorText(bytes);
    else
        qCWarning(lcLabel) << "[FontFileService] invalid COS payload bytes=" << bytes.size()
                           << "head=" << bytes.left(8).toHex();

    auto* watcher = new QFutureWatcher<SupportDownloadResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, fileKey, family, bytes] {
        const SupportDownloadResult result = watcher->result();
        watcher->deleteLater();
        if (isFontPayload(result.bytes)) {
            processDownloadedPayload(fileKey, family, result.bytes);
            return;
        }
        QString detail = result.error;
        if (detail.isEmpty())
            detail = looksLikeJson(bytes) ? jsonErrorText(bytes) : QStringLiteral("download failed: not a font file");
        fail(fileKey, detail, result.networkError);
    });
    // Copied so that the pool thread works on its own value and does not touch the service.
    const int timeoutMs = m_supportTimeoutMs;
    watcher->setFuture(QtConcurrent::run([fileKey, timeoutMs] { return fetchFromSupportApi(fileKey, timeoutMs); }));
}

void FontFileService::processDownloadedPayload(const QString& fileKey, const QString& family, const QByteArray& bytes)
{
    const QString path = cacheFilePath(fileKey);
    QString error;
    QString renderFamily;
    if (isZipPayload(bytes)) {
        // The cache keeps the extracted font, which registers in the next run.
        renderFamily = registerFontZip(bytes, path, &error);
    } else {
        if (!usableCachePath(path) || !FileUtil::writeToFile(path, bytes)) {
            fail(fileKey, QStringLiteral("save font cache failed"), false);
            return;
        }
        // The file is tried first, then the same bytes from memory. If just the second works, the
        // file stays in the cache.
        renderFamily = registerFontFile(path, &error);
        if (renderFamily.isEmpty())
            renderFamily = registerFontData(bytes, &error);
    }
    m_inFlight.remove(fileKey);
    if (renderFamily.isEmpty()) {
        // A payload that does not register must not remain as a cache file, or the next request
        // would try it again before downloading.
        if (usableCachePath(path))
            QFile::remove(path);
        fail(fileKey, error.isEmpty() ? QStringLiteral("register failed") : error, false);
        return;
    }
    qCInfo(lcLabel) << "[FontFileService] ready family=" << renderFamily << "bytes=" << bytes.size();
    ready(fileKey, renderFamily, family);
}

QString FontFileService::registerFontFile(const QString& path, QString* error)
{
    // The id is not kept, so the font is never unregistered here and stays available to the
    // application. Of a file with several families, the first one stands for the key. The error
    // pointer must not be null.
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        *error = QStringLiteral("addApplicationFont failed: %1").arg(QFileInfo(path).fileName());
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        *error = QStringLiteral("no font families from file");
        return QString();
    }
    return families.first();
}

QString FontFileService::registerFontData(const QByteArray& bytes, QString* error)
{
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) {
        *error = QStringLiteral("addApplicationFontFromData failed");
        return QString();
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        *error = QStringLiteral("no font families");
        return QString();
    }
    return families.first();
}

QString FontFileService::registerFontZip(const QByteArray& bytes, const QString& cachePath, QString* error)
{
    // The random name gives each extraction its own folder. Every exit after its creation deletes
    // the folder.
    const QString work = cacheDir() + QDir::separator() + QStringLiteral("zip_")
        + QUuid::createUuid().toString(QUuid::Id128);
    if (!FileUtil::createDir(work)) {
        *error = QStringLiteral("create zip work dir failed");
        return QString();
    }
    const QString zipPath = work + QDir::separator() + QStringLiteral("font.zip");
    if (!FileUtil::writeToFile(zipPath, bytes)) {
        FileUtil::deleteDir(work);
        *error = QStringLiteral("write zip failed");
        return QString();
    }
    const QString out = work + QDir::separator() + QStringLiteral("out");
    FileUtil::createDir(out);
    FileUtil::ZipLimits limits;
    // The same three suffixes are tested again on the extracted files below.
    limits.suffixes = QStringList{QStringLiteral(".ttf"), QStringLiteral(".otf"), QStringLiteral(".ttc")};
    limits.maxEntryBytes = kMaxZipEntryBytes;
    limits.maxTotalBytes = kMaxZipTotalBytes;
    if (!FileUtil::decompressZipFile(zipPath, out, limits)) {
        FileUtil::deleteDir(work);
        *error = QStringLiteral("unzip failed");
        return QString();
    }
    QString renderFamily;
    QStringList files;
    FileUtil::getDirFilePathList(out, files);
    for (const QString& file : qAsConst(files)) {
        const QString lower = file.toLower();
        if (!lower.endsWith(QLatin1String(".ttf")) && !lower.endsWith(QLatin1String(".otf"))
            && !lower.endsWith(QLatin1String(".ttc")))
            continue;
        QFile font(file);
        if (!font.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fontBytes = font.readAll();
        // Each candidate overwrites the cache file and is registered from there, not from the work
        // folder, which is deleted afterwards. The first that registers ends the loop: if the
        // first of three fonts is rejected and the second accepted, the second is the one cached.
        // Files that cannot be opened are skipped, but a failed write ends the search.
        if (!usableCachePath(cachePath) || !FileUtil::writeToFile(cachePath, fontBytes)) {
            *error = QStringLiteral("save font cache failed");
            break;
        }
        renderFamily = registerFontFile(cachePath, error);
        if (!renderFamily.isEmpty())
            break;
    }
    FileUtil::deleteDir(work);
    if (renderFamily.isEmpty() && error->isEmpty())
        *error = QStringLiteral("no ttf/otf in zip");
    return renderFamily;
}

void FontFileService::ready(const QString& fileKey, const QString& renderFamily, const QString& family)
{
    // From here on the key is answered from memory, without touching the disk.
    m_familyByKey.insert(fileKey, renderFamily);
    const QString display = family.isEmpty() ? renderFamily : family;
    m_displayByFamily.insert(renderFamily, display);
    emit fontReady(fileKey, renderFamily, display);
}

void FontFileService::fail(const QString& fileKey, const QString& detail, bool networkError)
{
    // Harmless for keys never marked, such as the empty one. The detail goes to the log alone;
    // listeners get one of two translated messages, chosen by networkError.
    m_inFlight.remove(fileKey);
    qCWarning(lcLabel) << "[FontFileService] fail:" << detail;
    emit fontFailed(fileKey, networkError ? tr("网络异常，请检查网络设置") : tr("加载失败，请稍后重试"));
}
