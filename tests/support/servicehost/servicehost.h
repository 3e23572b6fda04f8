#pragma once

#include "servicehttp.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QTimer;

// Plays the maker's web services on a loopback port in the formats the
// program reads: the account service with its captcha loader, user
// information and avatars, the machine series, the material library and
// custom materials, fonts, AI styles and pictures, the automatic cut-out,
// the cloud image library and cloud files, firmware, module and
// machine-language offers, the update check, feedback and the cut log.
// Everything it is sent stays in memory. Faults (slow, refused, malformed
// replies) are switched by path prefix. One thread (the one that made it).
//
// The class spans the services; its implementation is split by service:
// servicehost.cpp (server, routes, faults, store), servicehost_account.cpp,
// servicehost_library.cpp, servicehost_fonts.cpp, servicehost_ai.cpp,
// servicehost_pictures.cpp (cut-out, cloud library, files),
// servicehost_offers.cpp and servicehost_reports.cpp.
class ServiceHost : public QObject
{
    Q_OBJECT
public:
    explicit ServiceHost(QObject* parent = nullptr);
    ~ServiceHost() override;

    // Listens on 127.0.0.1 (port 0: any free port).
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:<port>", no trailing "/".
    QString baseUrl() const;
    // The lines for the program's platform.ini: the [host] group and the
    // [captcha] group of the loader.
    QStringList platformLines() const;

    // An account that can sign in (the account text is an e-mail address or
    // a phone number); false when it is taken or not valid.
    bool addUser(const QString& account, const QString& password, const QString& name = QString());

    // A command of the host's own (also read from standard input):
    //   slow MS [PREFIX]     answer after MS ms
    //   refuse [PREFIX]      answer 503 with a refusal
    //   malformed [PREFIX]   answer a body that is no JSON
    //   normal [PREFIX]      the faults of that prefix (or all) end
    //   firmware VERSION     the machine firmware offered
    //   app VERSION          the program version offered ("none": none)
    //   state                what is kept, counted
    // PREFIX is a request path prefix ("/ai", "/logister/api/login");
    // none means every path. Returns the answer line (starting with
    // "error:" for a command it does not take).
    QString command(const QString& line);

    // Limits of what a connection may send and of what is kept.
    static constexpr int kMaxConnections = 64;
    // Connections past the limit answered 503, and connections answered a
    // refusal, are read to their end (what they send is dropped) so the
    // answer is not lost to a reset; beyond this many more, one is dropped.
    static constexpr int kMaxRefusedConnections = 64;
    static constexpr qint64 kMaxDrainedBytes = 64LL * 1024 * 1024;
    // Request bodies held across the connections at once.
    static constexpr qint64 kMaxHeldBodyBytes = 64LL * 1024 * 1024;
    // What the socket buffers ahead of the reader.
    static constexpr qint64 kReadBufferBytes = 256 * 1024;
    static constexpr int kIdleTimeoutMs = 60000;
    static constexpr qint64 kMaxStoredBytes = 512LL * 1024 * 1024;
    static constexpr qint64 kMaxFileBytes = 16LL * 1024 * 1024;
    static constexpr int kMaxSessions = 10000;
    static constexpr int kMaxKeptRecords = 1000;

signals:
    // One answered request: its method, its path without the query, the status.
    void answered(const QString& method, const QString& path, int status);
    // What a user of the host needs to see (a verification code sent, an
    // account made); never a password or a token.
    void notice(const QString& text);

private:
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    using Handler = std::function<Reply(const ServiceHttp::Request&)>;

    struct Fault
    {
        QString prefix;
        int delayMs = 0;
        bool refuse = false;
        bool malformed = false;
    };

    struct Connection
    {
        explicit Connection(ServiceHttp::BodyBudget* budget) : reader(ServiceHttp::Limits(), budget) {}

        QTcpSocket* socket = nullptr;
        ServiceHttp::RequestReader reader;
        QTimer* idle = nullptr;
        bool busy = false;        // a reply is being held back (slow)
        bool closing = false;
        bool refused = false;     // answered a refusal: read to its end, dropping what comes
        bool shut = false;        // the sending side is shut
        qint64 drained = 0;
    };

    struct CloudImage
    {
        QString id;
        QString name;
        QString fileKey;
        QString thumbnailKey;
        QString updateTime;
    };

    struct CloudProject
    {
        QString id;
        QString name;
        QString projectFileKey;
        QString imageFileKey;
        QString updateTime;
    };

    struct Account
    {
        QString account;
        QString password;
        QString name;
        QString userId;
        QString avatarKey;
        QList<QJsonObject> customMaterials;
        QList<CloudImage> images;
        QList<CloudProject> projects;
        QSet<QString> fontBookmarks;
        QSet<int> materialBookmarks;
        QJsonObject deviceSetting;
    };

    struct Session
    {
        QString accountKey;   // empty for a visitor
        QString visitorId;
    };

    struct CodeTicket
    {
        QString code;
        qint64 issuedMs = 0;
        bool verified = false;
        int tries = 0;
    };

    struct StoredFile
    {
        QByteArray bytes;
        QByteArray contentType;
    };

    // servicehost.cpp: connections, routes, faults, envelopes, the store.
    void onNewConnection();
    void onReadyRead(Connection* connection);
    void serveNext(Connection* connection);
    void send(Connection* connection, const ServiceHttp::Request& request, const Reply& reply);
    // Answers a refusal with "Connection: close", shuts the sending side once
    // it is out and drops what the client still sends until it closes.
    void refuse(Connection* connection, const QString& method, const QString& path, int status,
                const QString& why);
    void shutWhenSent(Connection* connection);
    void drain(Connection* connection);
    int servedConnections() const;
    void closeConnection(Connection* connection);
    Reply route(const ServiceHttp::Request& request);
    Fault faultFor(const QString& path) const;
    void addRoute(const QByteArray& method, const QString& path, Handler handler);
    void addPrefixRoute(const QByteArray& method, const QString& prefix, Handler handler);
    void addRoutes();

    static Reply json(const QJsonObject& object, int status = 200);
    static Reply envelope(const QJsonValue& data = QJsonValue());
    static Reply refusal(int code, const QString& message, int status = 200);
    static Reply bytesReply(const QByteArray& bytes, const QByteArray& contentType);
    static Reply notFound();
    // The JSON object of a request body; an empty object when it is none.
    static QJsonObject bodyObject(const ServiceHttp::Request& request);
    static QString newToken(int bytes = 24);
    static QString now();

    // The session of the request's token; nullptr without a known one.
    Session* sessionOf(const ServiceHttp::Request& request);
    // The signed-in account of the request, or nullptr with the reply to give:
    // 401 without a known token, a refusal for a visitor.
    Account* accountOf(const ServiceHttp::Request& request, Reply* refused);
    QString startSession(const QString& accountKey, const QString& visitorId = QString());
    void endSessionsOf(const QString& accountKey);
    static QString accountKeyOf(const QString& account);

    // Files of the storage ("<base>/cos/<key>").
    bool storeFile(const QString& key, const QByteArray& bytes, const QByteArray& contentType);
    QString fileUrl(const QString& key) const;
    Reply serveStoredFile(const ServiceHttp::Request& request);
    static bool isSafeKey(const QString& key);
    // The uploaded file part of a multipart request ("file" unless named).
    static const ServiceHttp::FormPart* uploadedFile(const ServiceHttp::Request& request,
                                                     QList<ServiceHttp::FormPart>* parts,
                                                     const QByteArray& name = "file");

    // servicehost_account.cpp
    void addAccountRoutes();
    Reply accountTime(const ServiceHttp::Request& request);
    Reply accountLogin(const ServiceHttp::Request& request);
    Reply accountRegister(const ServiceHttp::Request& request);
    Reply accountReset(const ServiceHttp::Request& request);
    Reply accountCaptcha(const ServiceHttp::Request& request);
    Reply accountSendCode(const ServiceHttp::Request& request, int scenes);
    Reply accountVerifyCode(const ServiceHttp::Request& request);
    Reply accountAreaCodes(const ServiceHttp::Request& request);
    Reply captchaLoader(const ServiceHttp::Request& request);
    Reply visitorLogin(const ServiceHttp::Request& request);
    Reply userInfo(const ServiceHttp::Request& request);
    Reply userUpdate(const ServiceHttp::Request& request);
    Reply userAvatar(const ServiceHttp::Request& request);
    Reply userDestroy(const ServiceHttp::Request& request);
    static QMap<QString, QString> plainAccountBody(const ServiceHttp::Request& request);
    static QJsonObject tokensPayload(const QString& token);
    QJsonObject userData(const Account& account) const;

    // servicehost_library.cpp
    void addLibraryRoutes();
    Reply seriesList(const ServiceHttp::Request& request);
    Reply materialList(const ServiceHttp::Request& request);
    Reply customList(const ServiceHttp::Request& request);
    Reply customSave(const ServiceHttp::Request& request);
    Reply customAdd(const ServiceHttp::Request& request);
    Reply customDelete(const ServiceHttp::Request& request);
    Reply materialBookmark(const ServiceHttp::Request& request, bool add);
    Reply brushList(const ServiceHttp::Request& request);
    Reply deviceSettingSave(const ServiceHttp::Request& request);
    Reply deviceSettingQuery(const ServiceHttp::Request& request);
    int nextCustomId();

    // servicehost_fonts.cpp
    void addFontRoutes();
    Reply fontGroups(const ServiceHttp::Request& request);
    Reply fontCards(const ServiceHttp::Request& request);
    Reply fontFile(const ServiceHttp::Request& request);
    Reply fontBookmark(const ServiceHttp::Request& request, bool add);
    Reply fontPreview(const ServiceHttp::Request& request);
    Reply labelFontCategories(const ServiceHttp::Request& request);
    Reply labelFontDownload(const ServiceHttp::Request& request);
    Reply fontFileByKey(const QString& key);

    // servicehost_ai.cpp
    void addAiRoutes();
    Reply aiStyles(const ServiceHttp::Request& request);
    Reply aiTextToImage(const ServiceHttp::Request& request);
    Reply aiFeedback(const ServiceHttp::Request& request);

    // servicehost_pictures.cpp
    void addPictureRoutes();
    Reply cutOutTask(const ServiceHttp::Request& request);
    Reply cutOutPoll(const ServiceHttp::Request& request);
    Reply imageUpload(const ServiceHttp::Request& request);
    Reply imagePage(const ServiceHttp::Request& request);
    Reply imageDelete(const ServiceHttp::Request& request);
    Reply canvasFileUpload(const ServiceHttp::Request& request);
    Reply canvasSave(const ServiceHttp::Request& request);
    Reply canvasDuplicateName(const ServiceHttp::Request& request);

    // servicehost_offers.cpp
    void addOfferRoutes();
    Reply firmwareOffer(const ServiceHttp::Request& request);
    Reply moduleOffer(const ServiceHttp::Request& request);
    Reply languagePacks(const ServiceHttp::Request& request);
    Reply appInfo(const ServiceHttp::Request& request);
    QJsonObject offerOf(const QString& kind, const QString& version, const QByteArray& image);

    // servicehost_reports.cpp
    void addReportRoutes();
    Reply serverTime(const ServiceHttp::Request& request);
    Reply ipRegion(const ServiceHttp::Request& request);
    Reply topics(const ServiceHttp::Request& request);
    Reply storageCredentials(const ServiceHttp::Request& request);
    Reply deviceUpload(const ServiceHttp::Request& request);
    Reply feedbackImages(const ServiceHttp::Request& request);
    Reply feedbackReport(const ServiceHttp::Request& request);
    Reply makeLog(const ServiceHttp::Request& request);
    Reply logUpload(const ServiceHttp::Request& request);
    Reply accepted(const ServiceHttp::Request& request);
    void keep(QList<QJsonObject>& list, const QJsonObject& record);

    QTcpServer* m_server;
    QList<Connection*> m_connections;
    ServiceHttp::BodyBudget m_bodyBudget{kMaxHeldBodyBytes};
    QHash<QString, Handler> m_routes;                      // "METHOD path"
    QList<QPair<QString, Handler>> m_prefixRoutes;         // "METHOD prefix", longest first
    QList<Fault> m_faults;

    QMap<QString, Account> m_accounts;                     // by accountKeyOf
    QHash<QString, Session> m_sessions;                    // by token
    QList<QString> m_sessionOrder;
    QHash<QString, CodeTicket> m_codes;                    // by account key and scenes
    QHash<QString, qint64> m_captchaValidations;           // loader values, by value
    QHash<QString, qint64> m_captchaResults;               // by value
    QHash<QString, StoredFile> m_files;
    qint64 m_storedBytes = 0;
    QHash<QString, QString> m_cutOuts;                     // task id -> result key
    QList<QJsonObject> m_feedback;
    QList<QJsonObject> m_makeLogs;
    QList<QJsonObject> m_deviceUploads;
    QList<QJsonObject> m_aiFeedback;
    QString m_captchaAppId;
    QString m_firmwareVersion;
    QString m_moduleVersion;
    QString m_appVersion;
    int m_nextUserId = 1001;
    int m_nextVisitorId = 1;
    int m_nextCustomId = 50001;
    qint64 m_nextTaskId = 70001;
    int m_nextImageId = 1;
    int m_nextProjectId = 1;
    int m_nextFileId = 1;
    QElapsedTimer m_clock;
};
