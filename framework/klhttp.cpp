#include "klhttp.h"

#include "encrypt.h"
#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "kllocalfontservice.h"
#include "qaesencryption.h"
#include "logcategories.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>
#include <atomic>
#include <limits>

namespace {

constexpr int kDefaultTimeoutMs = 30000;
// What the network layer may buffer of a reply before it is read here.
constexpr qint64 kReadBufferBytes = 1024 * 1024;
const QByteArray kTokenHeader("x-access-token");
const QByteArray kDeviceIdHeader("udid");

QMutex g_stateMutex;
QString g_globalToken;
QString g_i18nName;
std::atomic<bool> g_visitor{false};

// One manager per thread, deleted when the thread ends.
QNetworkAccessManager* threadManager()
{
    static QThreadStorage<QNetworkAccessManager*> managers;
    if (!managers.hasLocalData())
        managers.setLocalData(new QNetworkAccessManager);
    return managers.localData();
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int defaultPort(const QUrl& url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

std::atomic<int> g_requestsAlive{0};

// The URL as it may appear in a log line: no user info, no query.
QString loggable(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

}

// One request in flight, owned by its KLHttp. Every handler runs with the
// pending object as its context and checks `done`: after finish() nothing of
// the reply reaches it, whatever the reply still emits or has queued.
struct KLHttp::Pending : QObject
{
    QString code;
    QPointer<QNetworkReply> reply;
    QTimer stall;
    QTimer deadline;
    QElapsedTimer clock;
    QSaveFile* file = nullptr;  // a child of this
    QByteArray data;            // the body read so far (not for downloads)
    qint64 received = 0;
    qint64 maxBytes = 0;
    qint64 uploadBytes = 0;     // the request body, once known
    qint64 downloadBytes = 0;   // a download's announced length (or cap)
    int timeoutMs = 0;
    qint64 baseDeadlineMs = 0;
    qint64 deadlineMs = 0;      // the deadline in force, from the start
    int minBytesPerSecond = 0;
    bool timedOut = false;
    bool deadlinePassed = false;
    bool tooLarge = false;
    bool carriedToken = false;
    bool done = false;

    explicit Pending(QObject* parent) : QObject(parent) { ++g_requestsAlive; }
    ~Pending() override { --g_requestsAlive; }

    // Takes what the reply has; false (and the reply aborted) once it passes the cap.
    bool take()
    {
        if (done || !reply)
            return false;
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > maxBytes) {
            refuse();
            return false;
        }
        if (file)
            file->write(chunk);
        else
            data += chunk;
        return true;
    }
    void refuse()
    {
        tooLarge = true;
        if (reply)
            reply->abort();
    }
    // The whole-request deadline, counted from the start: the base, and on
    // top the time the bytes to move need at the slowest allowed rate: what
    // an upload sends, and what a download announces (the cap when it
    // announces nothing). False when it has passed.
    bool armDeadline()
    {
        const qint64 bytes = uploadBytes + (file ? downloadBytes : 0);
        const qint64 total = baseDeadlineMs + bytes * 1000 / qMax(1, minBytesPerSecond);
        deadlineMs = total;
        const qint64 left = total - clock.elapsed();
        if (left <= 0)
            return false;
        deadline.start(int(qMin<qint64>(left, std::numeric_limits<int>::max())));
        return true;
    }
    void passDeadline()
    {
        deadlinePassed = true;
        if (reply)
            reply->abort();
    }
};

KLHttp::KLHttp(QObject* parent, bool flag)
    : QObject(parent)
    , m_flag(flag)
    , m_timeoutMs(kDefaultTimeoutMs)
    , m_deadlineMs(Kalvo::KLConfigManager::instance()->httpDeadlineMs())
    , m_minBytesPerSecond(Kalvo::KLConfigManager::instance()->httpMinBytesPerSecond())
{
}

int KLHttp::requestsAlive()
{
    return g_requestsAlive.load();
}

KLHttp::~KLHttp()
{
    for (Pending* pending : qAsConst(m_pending)) {
        pending->done = true;
        if (pending->reply) {
            pending->reply->disconnect(pending);
            pending->reply->disconnect(this);
            pending->reply->abort();
            pending->reply->deleteLater();
        }
        if (pending->file)
            pending->file->cancelWriting();
    }
    // the pending objects go with this, as its children
}

void KLHttp::setDeadline(int ms)
{
    m_deadlineMs = ms > 0 ? ms : Kalvo::KLConfigManager::instance()->httpDeadlineMs();
}

void KLHttp::setMinBytesPerSecond(int bytesPerSecond)
{
    m_minBytesPerSecond = bytesPerSecond > 0 ? bytesPerSecond : Kalvo::KLConfigManager::instance()->httpMinBytesPerSecond();
}

void KLHttp::setLoginToken(const QString& token)
{
    m_token = token;
}

void KLHttp::setHttpRequestTimeOut(int ms)
{
    m_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

void KLHttp::setMaxReplyBytes(qint64 bytes)
{
    m_maxReplyBytes = bytes > 0 ? bytes : kDefaultMaxReplyBytes;
}

KLHttpNotifyCenter* KLHttp::notifyCenter()
{
    static KLHttpNotifyCenter* center = [] {
        auto* object = new KLHttpNotifyCenter;
        if (QCoreApplication::instance() && object->thread() != QCoreApplication::instance()->thread())
            object->moveToThread(QCoreApplication::instance()->thread());
        return object;
    }();
    return center;
}

void KLHttp::setLoginTokenGlobal(const QString& token)
{
    bool renewed = false;
    {
        QMutexLocker lock(&g_stateMutex);
        renewed = !token.isEmpty() && token != g_globalToken;
        g_globalToken = token;
    }
    if (renewed)
        emit notifyCenter()->sig_refreshToken();
}

QString KLHttp::getLoginTokenGlobal()
{
    QMutexLocker lock(&g_stateMutex);
    return g_globalToken;
}

void KLHttp::setI18nName(const QString& code)
{
    QMutexLocker lock(&g_stateMutex);
    g_i18nName = code;
}

QString KLHttp::getI18nName()
{
    QMutexLocker lock(&g_stateMutex);
    return g_i18nName;
}

QByteArray KLHttp::getLang()
{
    return getI18nName().toUtf8();
}

void KLHttp::setVisitor(bool visitor)
{
    g_visitor = visitor;
}

bool KLHttp::getVisitor()
{
    return g_visitor;
}

bool KLHttp::isServiceHost(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QStringList hosts = Kalvo::KLConfigManager::instance()->serviceHosts();
    for (const QString& base : hosts) {
        const QUrl baseUrl(base);
        if (baseUrl.host().isEmpty())
            continue;
        if (baseUrl.host().compare(url.host(), Qt::CaseInsensitive) == 0
            && defaultPort(baseUrl) == defaultPort(url))
            return true;
    }
    return false;
}

bool KLHttp::isTokenAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
    return secure && isServiceHost(url);
}

QJsonValue KLHttp::replyData(const QJsonObject& reply)
{
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!reply.value(QStringLiteral("encrypt")).toBool())
        return data;
    const QByteArray cipher = QByteArray::fromBase64(data.toString().toUtf8());
    if (cipher.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray plain = QAESEncryption::RemovePadding(
        aes.decode(cipher, KLKeySettings::requestKey(), KLKeySettings::requestIv()));
    const QJsonDocument doc = QJsonDocument::fromJson(plain);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

void KLHttp::failLater(const QString& error, const QString& requestCode)
{
    qCWarning(lcFramework) << "http request failed:" << error;
    QMetaObject::invokeMethod(this, [this, error, requestCode] { emitHttpError(error, requestCode, 0, {}); },
                              Qt::QueuedConnection);
}

void KLHttp::emitHttpError(const QString& error, const QString& requestCode, int status, const QByteArray& body)
{
    m_lastErrorCode = requestCode;
    m_lastErrorStatus = status;
    m_lastErrorBody = body;
    const QPointer<KLHttp> self(this);
    emit signalHttpError(error);
    // Only the handlers of this error see it.
    if (self) {
        m_lastErrorCode.clear();
        m_lastErrorStatus = 0;
        m_lastErrorBody.clear();
    }
}

bool KLHttp::answerFromStandIn(const QString& requestCode, const QUrl& url, const QJsonObject& body)
{
    if (!KLLocalFontService::handles(url))
        return false;
    QMetaObject::invokeMethod(
        this,
        [this, requestCode, url, body] {
            QByteArray bytes;
            if (KLLocalFontService::reply(url, body, bytes) && !bytes.isEmpty())
                emit signalReceiveResults(requestCode, bytes);
            else
                emitHttpError(QStringLiteral("%1: the local font library has no answer").arg(requestCode), requestCode,
                              0, {});
        },
        Qt::QueuedConnection);
    return true;
}

bool KLHttp::prepare(const QString& requestCode, const QUrl& url, bool withToken,
                     const QMap<QString, QString>& extraHeaders, bool jsonBody,
                     QNetworkRequest& request)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failLater(QStringLiteral("%1: no valid server address (%2)").arg(requestCode, loggable(url)), requestCode);
        return false;
    }
    request.setUrl(url);
    if (m_flag) {
        const QMap<QString, QString> headers = Encrypt::buildHeaders(url.path());
        for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
            if (it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) != 0)
                request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
        }
    }
    for (auto it = extraHeaders.cbegin(); it != extraHeaders.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // This computer's id goes to the program's own servers only, and like
    // the token never in clear over the network (https, or this computer).
    const bool serviceHost = isServiceHost(url);
    if (!isTokenAllowed(url))
        request.setRawHeader(kDeviceIdHeader, QByteArray());
    if (jsonBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    const bool sendToken = withToken && !m_token.isEmpty() && isTokenAllowed(url);
    request.setRawHeader(kTokenHeader, sendToken ? m_token.toUtf8() : QByteArray());
    // A redirect carries every header along: the token and the id must not
    // reach another place that way.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         serviceHost ? QNetworkRequest::SameOriginRedirectPolicy
                                     : QNetworkRequest::NoLessSafeRedirectPolicy);
    return true;
}

void KLHttp::start(const QString& requestCode, const QNetworkRequest& request, Verb verb,
                   const QByteArray& body, QHttpMultiPart* multiPart, const QString& downloadPath)
{
    auto* pending = new Pending(this);
    pending->code = requestCode;
    pending->timeoutMs = m_timeoutMs;
    pending->maxBytes = m_maxReplyBytes;
    pending->baseDeadlineMs = m_deadlineMs;
    pending->minBytesPerSecond = m_minBytesPerSecond;
    pending->carriedToken = !request.rawHeader(kTokenHeader).isEmpty();

    if (!downloadPath.isEmpty()) {
        QDir().mkpath(QFileInfo(downloadPath).absolutePath());
        pending->file = new QSaveFile(downloadPath, pending);
        if (!pending->file->open(QIODevice::WriteOnly)) {
            delete pending;
            delete multiPart;
            failLater(QStringLiteral("%1: cannot write the download file").arg(loggable(request.url())), requestCode);
            return;
        }
    }

    QNetworkAccessManager* manager = threadManager();
    QNetworkReply* reply = nullptr;
    if (verb == Verb::Get)
        reply = manager->get(request);
    else if (multiPart)
        reply = manager->post(request, multiPart);
    else
        reply = manager->post(request, body);
    if (multiPart)
        multiPart->setParent(reply);
    reply->setReadBufferSize(kReadBufferBytes);
    pending->reply = reply;
    m_pending.append(pending);

    pending->stall.setSingleShot(true);
    pending->deadline.setSingleShot(true);
    connect(&pending->stall, &QTimer::timeout, pending, [pending] {
        if (pending->done || !pending->reply)
            return;
        pending->timedOut = true;
        pending->reply->abort();
    });
    connect(&pending->deadline, &QTimer::timeout, pending, [pending] {
        if (pending->done || !pending->reply)
            return;
        pending->deadlinePassed = true;
        pending->reply->abort();
    });
    auto restartStall = [pending] {
        if (!pending->done)
            pending->stall.start(pending->timeoutMs);
    };
    connect(reply, &QNetworkReply::downloadProgress, pending, restartStall);
    connect(reply, &QNetworkReply::uploadProgress, pending, [pending, restartStall](qint64, qint64 total) {
        restartStall();
        if (pending->done || total <= pending->uploadBytes)
            return;
        pending->uploadBytes = total;
        if (!pending->armDeadline())
            pending->passDeadline();
    });
    // The body is read as it comes, so no reply grows past the cap in memory.
    connect(reply, &QNetworkReply::metaDataChanged, pending, [this, pending] { onMetaData(pending); });
    connect(reply, &QNetworkReply::readyRead, pending, [pending] {
        if (!pending->done && pending->reply && pending->reply->error() == QNetworkReply::NoError)
            pending->take();
    });
    connect(reply, &QNetworkReply::finished, pending, [this, pending] { finish(pending); });
    pending->clock.start();
    pending->stall.start(pending->timeoutMs);
    pending->uploadBytes = body.size();
    pending->armDeadline();
}

void KLHttp::onMetaData(Pending* pending)
{
    if (pending->done || !pending->reply)
        return;
    const QVariant announced = pending->reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && announced.toLongLong() > pending->maxBytes) {
        pending->refuse();
        return;
    }
    if (!pending->file)
        return;
    pending->downloadBytes = announced.isValid() ? announced.toLongLong() : pending->maxBytes;
    if (!pending->armDeadline())
        pending->passDeadline();
}

namespace {

// The Content-Length the body must have, or -1 when nothing can be compared
// (none announced, or a coded body that arrives decoded).
qint64 expectedLength(QNetworkReply* reply)
{
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (!announced.isValid())
        return -1;
    const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!coding.isEmpty() && coding != "identity")
        return -1;
    return announced.toLongLong();
}

}

void KLHttp::finish(Pending* pending)
{
    if (pending->done || !m_pending.removeOne(pending))
        return;
    pending->done = true;
    pending->stall.stop();
    pending->deadline.stop();
    QNetworkReply* reply = pending->reply;
    if (!reply) {
        pending->deleteLater();
        return;
    }
    reply->disconnect(pending);
    const QString code = pending->code;
    const QString where = loggable(reply->url());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    QString error;
    int refusedStatus = 0;
    QByteArray refusedBody;
    if (pending->tooLarge) {
        error = QStringLiteral("%1: reply larger than %2 bytes").arg(where).arg(pending->maxBytes);
    } else if (pending->deadlinePassed) {
        error = QStringLiteral("%1: no whole reply within %2 ms").arg(where).arg(pending->deadlineMs);
    } else if (pending->timedOut) {
        error = QStringLiteral("%1: no answer within %2 ms").arg(where).arg(pending->timeoutMs);
    } else if (status >= 400) {
        error = QStringLiteral("%1: HTTP %2").arg(where).arg(status);
        // The server's own words on the refusal, within the cap.
        refusedStatus = status;
        if (!pending->file) {
            const QByteArray rest = reply->read(qMax<qint64>(0, pending->maxBytes - pending->received));
            refusedBody = pending->data + rest;
        }
    } else if (reply->error() != QNetworkReply::NoError) {
        error = QStringLiteral("%1: %2").arg(where, reply->errorString());
    }

    QByteArray data;
    if (error.isEmpty()) {
        // What is left must keep to the cap too.
        const QByteArray rest = reply->readAll();
        pending->received += rest.size();
        const qint64 expected = expectedLength(reply);
        if (pending->received > pending->maxBytes)
            error = QStringLiteral("%1: reply larger than %2 bytes").arg(where).arg(pending->maxBytes);
        else if (expected >= 0 && pending->received != expected)
            error = QStringLiteral("%1: body of %2 bytes where %3 were announced")
                        .arg(where).arg(pending->received).arg(expected);
        else if (pending->file)
            pending->file->write(rest);
        else
            data = pending->data + rest;
    }
    if (pending->file) {
        if (!error.isEmpty())
            pending->file->cancelWriting();
        else if (!pending->file->commit())
            error = QStringLiteral("%1: cannot store the download file").arg(where);
    }
    const bool isDownload = pending->file != nullptr;
    const bool relogin = status == 401 && pending->carriedToken;
    pending->deleteLater();
    reply->deleteLater();

    if (!error.isEmpty()) {
        qCWarning(lcFramework) << "http request" << code << "failed:" << error;
        if (relogin)
            emit notifyCenter()->requireRelogin();
        emitHttpError(error, code, refusedStatus, refusedBody);
    } else if (isDownload) {
        emit signalDownloadFinish();
    } else {
        emit signalReceiveResults(code, data);
    }
}

void KLHttp::get(const QString& requestCode, const QString& url)
{
    if (answerFromStandIn(requestCode, QUrl(url), {}))
        return;
    QNetworkRequest request;
    if (prepare(requestCode, QUrl(url), true, {}, false, request))
        start(requestCode, request, Verb::Get, {}, nullptr, {});
}

void KLHttp::get(const QString& requestCode, const QString& url, const QJsonObject& params)
{
    // Encoded by hand: QUrlQuery leaves "+" as is, which servers read as a space.
    QUrl target(url);
    QString query = target.query(QUrl::FullyEncoded);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + QLatin1Char('=')
            + QString::fromLatin1(QUrl::toPercentEncoding(it.value().toVariant().toString()));
    }
    target.setQuery(query, QUrl::StrictMode);
    QNetworkRequest request;
    if (prepare(requestCode, target, true, {}, false, request))
        start(requestCode, request, Verb::Get, {}, nullptr, {});
}

void KLHttp::post(const QString& requestCode, const QString& url, const QJsonObject& body)
{
    if (answerFromStandIn(requestCode, QUrl(url), body))
        return;
    QNetworkRequest request;
    if (prepare(requestCode, QUrl(url), true, {}, true, request))
        start(requestCode, request, Verb::Post, QJsonDocument(body).toJson(QJsonDocument::Compact), nullptr, {});
}

void KLHttp::getImage(const QString& requestCode, const QString& url)
{
    QNetworkRequest request;
    if (prepare(requestCode, QUrl(url), false, {}, false, request))
        start(requestCode, request, Verb::Get, {}, nullptr, {});
}

void KLHttp::postFromThree(const QString& requestCode, const QString& url,
                           const QMap<QString, QString>& body, const QMap<QString, QString>& headers)
{
    QJsonObject object;
    for (auto it = body.cbegin(); it != body.cend(); ++it)
        object.insert(it.key(), it.value());
    QNetworkRequest request;
    if (prepare(requestCode, QUrl(url), true, headers, true, request))
        start(requestCode, request, Verb::Post, QJsonDocument(object).toJson(QJsonDocument::Compact), nullptr, {});
}

void KLHttp::getFromThree(const QString& requestCode, const QString& url,
                          const QMap<QString, QString>& headers)
{
    QNetworkRequest request;
    if (prepare(requestCode, QUrl(url), true, headers, false, request))
        start(requestCode, request, Verb::Get, {}, nullptr, {});
}

void KLHttp::downloadFile(const QString& url, const QString& localPath)
{
    if (localPath.isEmpty()) {
        failLater(QStringLiteral("download of %1: no local file").arg(loggable(QUrl(url))));
        return;
    }
    QNetworkRequest request;
    if (prepare(QString(), QUrl(url), true, {}, false, request))
        start(QString(), request, Verb::Get, {}, nullptr, localPath);
}

void KLHttp::uploadFile(const QString& requestCode, const QString& url, const QString& localFilePath)
{
    sendMultipart(requestCode, url, {{QStringLiteral("file"), localFilePath}}, {});
}

void KLHttp::uploadMultiFiles(const QString& requestCode, const QString& url, const QStringList& paths)
{
    QList<QPair<QString, QString>> files;
    for (const QString& path : paths)
        files.append({QStringLiteral("files"), path});
    sendMultipart(requestCode, url, files, {});
}

void KLHttp::postImage(const QString& requestCode, const QString& url, const QJsonObject& body)
{
    QList<QPair<QString, QString>> files;
    QList<QPair<QString, QString>> texts;
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        if (it.key() == QLatin1String("image_file"))
            files.append({it.key(), it.value().toString()});
        else
            texts.append({it.key(), it.value().toVariant().toString()});
    }
    sendMultipart(requestCode, url, files, texts);
}

void KLHttp::sendMultipart(const QString& requestCode, const QString& url,
                           const QList<QPair<QString, QString>>& files,
                           const QList<QPair<QString, QString>>& texts)
{
    QNetworkRequest request;
    if (!prepare(requestCode, QUrl(url), true, {}, false, request))
        return;

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& text : texts) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(text.first));
        part.setBody(text.second.toUtf8());
        multiPart->append(part);
    }
    const QMimeDatabase mimeTypes;
    for (const auto& file : files) {
        auto* device = new QFile(file.second, multiPart);
        if (!device->open(QIODevice::ReadOnly)) {
            delete multiPart;
            failLater(QStringLiteral("%1: cannot read a file to send").arg(requestCode), requestCode);
            return;
        }
        const QString fileName = QFileInfo(file.second).fileName().replace(QLatin1Char('"'), QLatin1Char('_'));
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(file.first, fileName));
        part.setHeader(QNetworkRequest::ContentTypeHeader, mimeTypes.mimeTypeForFile(file.second).name());
        part.setBodyDevice(device);
        multiPart->append(part);
    }
    start(requestCode, request, Verb::Post, {}, multiPart, {});
}
