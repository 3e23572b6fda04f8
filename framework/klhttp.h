#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QHttpMultiPart;
class QNetworkReply;
class QNetworkRequest;

// Shared notifications of the request layer; may be emitted from any thread.
class KLHttpNotifyCenter : public QObject
{
    Q_OBJECT
signals:
    // The server no longer accepts the token (HTTP 401 on a request with one).
    void requireRelogin();
    // The global login token was renewed.
    void sig_refreshToken();
};

// One HTTP request object over QNetworkAccessManager (one manager per thread).
// Every request ends in exactly one of signalReceiveResults (raw reply body,
// echoing the request code) or signalHttpError; downloadFile ends in
// signalDownloadFinish or signalHttpError. A URL without a host fails through
// the error signal from the event loop, never inside the call. The account
// token goes only to the configured service hosts, over https or loopback;
// the device id ("udid") only to those hosts; requests to them follow
// same-origin redirects only. A reply is read while it arrives and held to a
// size: one that announces or brings more is aborted and ends in
// signalHttpError, and so does a body shorter than its Content-Length.
// Besides the stall time-out, each request has an overall deadline; a file
// download may take longer, at the slowest rate allowed, for its length.
// Each pending request is owned here and ends with its reply.
// Works on any thread with an event loop; signals come from the thread that
// started the request.
class KLHttp : public QObject
{
    Q_OBJECT
public:
    // flag true: API request (standard headers); false: plain transfer.
    explicit KLHttp(QObject* parent = nullptr, bool flag = true);
    ~KLHttp() override;

    void setLoginToken(const QString& token);
    // Time-out in ms without any data moving, for requests started afterwards.
    void setHttpRequestTimeOut(int ms);
    // Largest reply body in bytes (decompressed) for requests started
    // afterwards; the default suits the API's JSON and small files, larger
    // downloads raise it. Not positive: the default.
    static constexpr qint64 kDefaultMaxReplyBytes = 64LL * 1024 * 1024;
    void setMaxReplyBytes(qint64 bytes);
    // Bounds for the server's lists (series, pens, foils, font cards) and pictures.
    static constexpr qint64 kListReplyBytes = 4LL * 1024 * 1024;
    static constexpr qint64 kPictureReplyBytes = 32LL * 1024 * 1024;
    // Overall deadline in ms for requests started afterwards (default the
    // "httpDeadlineMs" setting); not positive: the setting.
    void setDeadline(int ms);
    // Slowest average rate in bytes per second a download is given on top of
    // the deadline (default the "httpMinBytesPerSecond" setting).
    void setMinBytesPerSecond(int bytesPerSecond);

    void get(const QString& requestCode, const QString& url);
    void get(const QString& requestCode, const QString& url, const QJsonObject& params);
    void post(const QString& requestCode, const QString& url, const QJsonObject& body);
    void uploadFile(const QString& requestCode, const QString& url, const QString& localFilePath);
    void uploadMultiFiles(const QString& requestCode, const QString& url, const QStringList& paths);
    // Multipart POST: the member "image_file" names a file sent as a file
    // part, every other member goes as a text part.
    void postImage(const QString& requestCode, const QString& url, const QJsonObject& body);
    // GET without the token.
    void getImage(const QString& requestCode, const QString& url);
    void postFromThree(const QString& requestCode, const QString& url,
                       const QMap<QString, QString>& body, const QMap<QString, QString>& headers);
    void getFromThree(const QString& requestCode, const QString& url,
                      const QMap<QString, QString>& headers);
    void downloadFile(const QString& url, const QString& localPath);

    static KLHttpNotifyCenter* notifyCenter();
    static void setLoginTokenGlobal(const QString& token);
    static QString getLoginTokenGlobal();
    static void setI18nName(const QString& code);
    static QString getI18nName();
    static QByteArray getLang();
    static void setVisitor(bool visitor);
    static bool getVisitor();

    // True when the URL is on a configured service host (same host and port,
    // KLConfigManager::serviceHosts); only they get the device id.
    static bool isServiceHost(const QUrl& url);
    // True when a token (and the device id) may be sent to the URL: a service
    // host over https or on a loopback address.
    static bool isTokenAllowed(const QUrl& url);

    // "data" of a reply envelope; when "encrypt" is true it is Base64 of
    // AES-128-CBC under the request key, deciphered and parsed here (an
    // undefined value when that fails).
    static QJsonValue replyData(const QJsonObject& reply);
    // Requests of every KLHttp not yet answered and cleaned up.
    static int requestsAlive();

    // Of the request whose signalHttpError is being emitted: its request
    // code, and when the server answered with a status of 400 or more, that
    // status and the reply body (within the reply cap); 0 and empty for a
    // failure without an answer. Only the error handlers see them.
    QString lastErrorRequestCode() const { return m_lastErrorCode; }
    int lastErrorStatus() const { return m_lastErrorStatus; }
    QByteArray lastErrorBody() const { return m_lastErrorBody; }

signals:
    void signalReceiveResults(QString requestCode, QByteArray data);
    void signalHttpError(QString error);
    void signalDownloadFinish();

private:
    struct Pending;
    enum class Verb { Get, Post };

    bool prepare(const QString& requestCode, const QUrl& url, bool withToken,
                 const QMap<QString, QString>& extraHeaders, bool jsonBody,
                 QNetworkRequest& request);
    void start(const QString& requestCode, const QNetworkRequest& request, Verb verb,
               const QByteArray& body, QHttpMultiPart* multiPart, const QString& downloadPath);
    void finish(Pending* pending);
    void onMetaData(Pending* pending);
    void failLater(const QString& error, const QString& requestCode = QString());
    void emitHttpError(const QString& error, const QString& requestCode, int status, const QByteArray& body);
    // Answers a request of the font library stand-in (KLLocalFontService)
    // from the event loop; false when the stand-in does not take it.
    bool answerFromStandIn(const QString& requestCode, const QUrl& url, const QJsonObject& body);
    void sendMultipart(const QString& requestCode, const QString& url,
                       const QList<QPair<QString, QString>>& files,
                       const QList<QPair<QString, QString>>& texts);

    bool m_flag;
    QString m_token;
    int m_timeoutMs;
    qint64 m_maxReplyBytes = kDefaultMaxReplyBytes;
    int m_deadlineMs;
    int m_minBytesPerSecond;
    QList<Pending*> m_pending;
    QString m_lastErrorCode;
    int m_lastErrorStatus = 0;
    QByteArray m_lastErrorBody;
};
