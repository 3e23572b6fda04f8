// The service host's server: connections, routes, faults, reply envelopes,
// sessions and the file store.
#include "servicehost.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <sys/socket.h>

// Answers HTTP requests on a loopback port from state held in memory. Bytes go from a socket
// through onReadyRead into the connection's reader; serveNext takes complete requests out, applies
// the faults set for their path, calls the handler that route finds and passes the reply to send.
// A request the reader rejects, or a connection past the limit, goes to refuse instead, which
// answers once and then discards input until the connection ends. Handlers share the accounts,
// sessions and stored files, and build their replies with the envelope and refusal helpers. Routes
// are entered in the constructor; listen must succeed before the URLs carry a usable port.
static void ensureServiceHostResources()
{
    static const bool registered = [] {
        // Names the resource collection explicitly, since a linker may drop its registration when
        // the code comes from a static library. The static local runs this once however many hosts
        // are made.
        Q_INIT_RESOURCE(servicehost);
        return true;
    }();
    Q_UNUSED(registered)
}

// The firmware and module versions start with a value, while the app version stays empty, which
// command reports as no newer version offered. Routes are in place before listen can let a request
// in.
ServiceHost::ServiceHost(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    ensureServiceHostResources();
    m_clock.start();
    m_captchaAppId = newToken(16);
    m_firmwareVersion = QStringLiteral("3.1.0");
    m_moduleVersion = QStringLiteral("1.06");
    connect(m_server, &QTcpServer::newConnection, this, &ServiceHost::onNewConnection);
    addRoutes();
}

ServiceHost::~ServiceHost()
{
    // The records have no QObject parent, so they are deleted by hand. The sockets belong to the
    // server object and the idle timers to their sockets, so both go with the child objects.
    for (Connection* connection : qAsConst(m_connections))
        delete connection;
}

bool ServiceHost::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 ServiceHost::port() const
{
    return m_server->serverPort();
}

QString ServiceHost::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

// Call this after listen: until then the port is 0 and so is the one in every URL here. The
// storage line ends in /cos because addRoutes serves stored files under that prefix.
QStringList ServiceHost::platformLines() const
{
    const QString base = baseUrl();
    return {QStringLiteral("[host]"),
            QStringLiteral("api=") + base,
            QStringLiteral("apiNoSsl=") + base,
            QStringLiteral("account=") + base,
            QStringLiteral("segmentation=") + base,
            QStringLiteral("storage=") + base + QStringLiteral("/cos"),
            QString(),
            QStringLiteral("[captcha]"),
            QStringLiteral("loaderHost=") + base + QStringLiteral("/captcha"),
            QStringLiteral("appId=") + m_captchaAppId};
}

// ---- connections ------------------------------------------------------------------------------

void ServiceHost::onNewConnection()
{
    // One signal may stand for several waiting clients, so the queue is emptied here.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        // With both limits at 64, a client that finds 128 connections open is dropped without an
        // answer.
        if (m_connections.size() >= kMaxConnections + kMaxRefusedConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new Connection(&m_bodyBudget);
        connection->socket = socket;
        // the socket holds no more than this ahead of the reader; the
        // rest waits in the system's buffers
        socket->setReadBufferSize(kReadBufferBytes);
        // As a child of the socket, the timer is deleted with it; closeConnection need not do so.
        connection->idle = new QTimer(socket);
        connection->idle->setSingleShot(true);
        connection->idle->setInterval(kIdleTimeoutMs);
        // Counted before the new record joins the list: the 64th served connection sees 63 and is
        // served, the next sees 64 and gets the 503.
        const bool served = servedConnections() < kMaxConnections;
        m_connections.append(connection);
        connect(connection->idle, &QTimer::timeout, this, [this, connection] { closeConnection(connection); });
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
        connect(socket, &QTcpSocket::disconnected, this, [this, connection] { closeConnection(connection); });
        connection->idle->start();
        if (!served) {
            refuse(connection, QStringLiteral("?"), QStringLiteral("(connection past the limit)"), 503,
                   QStringLiteral("the host serves %1 connections at once; try again later").arg(kMaxConnections));
        }
    }
}

// Refused connections still in the list don't count, so a connection refused for a bad request
// frees its place for a new client while it is being drained.
int ServiceHost::servedConnections() const
{
    return int(std::count_if(m_connections.begin(), m_connections.end(),
                             [](const Connection* connection) { return !connection->refused; }));
}

void ServiceHost::closeConnection(Connection* connection)
{
    // Several signals can lead here for one connection. A repeated call finds nothing to remove
    // and returns before it reads through the pointer, which may already be freed.
    if (!m_connections.removeOne(connection))
        return;
    // Cut the signals first, or disconnectFromHost could emit disconnected and enter this method
    // again while the record is in use.
    connection->socket->disconnect(this);
    connection->socket->disconnectFromHost();
    // Deferred because this often runs inside a signal of that same socket. The record itself is
    // freed at once, so callers must not touch it afterwards.
    connection->socket->deleteLater();
    delete connection;
}

// Call this as the last use of a connection: the drain at its end can close and delete the record.
void ServiceHost::refuse(Connection* connection, const QString& method, const QString& path, int status,
                         const QString& why)
{
    const QJsonObject body{{QStringLiteral("ok"), false}, {QStringLiteral("code"), status},
                           {QStringLiteral("msg"), why}};
    QList<QPair<QByteArray, QByteArray>> headers;
    if (status == 503)
        headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("1")));
    connection->closing = true;
    connection->refused = true;
    // a refused connection lingers at most the idle time from here
    connection->idle->start();
    connection->socket->write(ServiceHttp::responseBytes(
        status, "application/json", QJsonDocument(body).toJson(QJsonDocument::Compact), true, headers));
    emit answered(method, path, status);
    // Written bytes leave in steps, so shutWhenSent is tried after each one as well as right away.
    connect(connection->socket, &QTcpSocket::bytesWritten, this, [this, connection] { shutWhenSent(connection); });
    shutWhenSent(connection);
    // Takes what the socket has already buffered, for which no further readyRead need come.
    drain(connection);
}

// Shutting the sending side before the buffer is empty would cut the answer short. The receiving
// side stays open for drain, and the flag keeps later bytesWritten signals from repeating the
// shutdown.
void ServiceHost::shutWhenSent(Connection* connection)
{
    if (connection->shut || connection->socket->bytesToWrite() > 0)
        return;
    connection->shut = true;
    // the client reads the answer to its end, then closes its side
    ::shutdown(int(connection->socket->socketDescriptor()), SHUT_WR);
}

void ServiceHost::drain(Connection* connection)
{
    // The count runs over the connection's whole refused life, not per read. At exactly 64 MiB it
    // stays open; one byte more closes it.
    connection->drained += connection->socket->readAll().size();
    if (connection->drained > kMaxDrainedBytes)
        closeConnection(connection);
}

void ServiceHost::onReadyRead(Connection* connection)
{
    if (connection->refused) {
        drain(connection);
        return;
    }
    // a held-back reply first: the bytes wait in the socket meanwhile
    if (connection->closing || connection->busy)
        return;
    connection->idle->start();
    connection->reader.feed(connection->socket->readAll());
    serveNext(connection);
}

void ServiceHost::serveNext(Connection* connection)
{
    // One read may bring several requests, which are answered in the order they came. A held-back
    // reply sets busy and ends the loop, so a later reply can't overtake it.
    while (!connection->busy && !connection->closing) {
        const ServiceHttp::RequestReader::State state = connection->reader.state();
        if (state == ServiceHttp::RequestReader::State::Bad) {
            const ServiceHttp::RequestReader& reader = connection->reader;
            // The reader may have failed before it knew the method; placeholders then stand in the
            // answered signal.
            const bool named = !reader.refusedMethod().isEmpty();
            refuse(connection, named ? QString::fromLatin1(reader.refusedMethod()) : QStringLiteral("?"),
                   named ? reader.refusedPath() : QStringLiteral("(unreadable request)"), reader.errorStatus(),
                   reader.error());
            return;
        }
        if (state != ServiceHttp::RequestReader::State::Ready)
            return;
        ServiceHttp::Request request = connection->reader.take();
        // Faults are looked up before routing. A refused request doesn't reach its handler and
        // changes nothing, whereas a malformed one is carried out and just its body is replaced,
        // the status staying as the handler set it. With both set, refuse wins; a delay applies to
        // either.
        const Fault fault = faultFor(request.path);
        Reply reply;
        if (fault.refuse) {
            reply = refusal(503, QStringLiteral("the service host refuses this request"), 503);
        } else {
            reply = route(request);
            if (fault.malformed)
                reply.body = "{\"ok\":true,\"code\":0,\"data\":{\"cut off";
        }
        if (fault.delayMs <= 0) {
            send(connection, request, reply);
            continue;
        }
        // the held-back reply keeps the request's head, not its body
        request.body.clear();
        connection->busy = true;
        // The connection may close during the delay. The list is searched by address before the
        // record is read, and the socket is compared too, because a new record could have been
        // given the same address.
        const QPointer<QTcpSocket> socket(connection->socket);
        QTimer::singleShot(fault.delayMs, this, [this, connection, socket, request, reply] {
            if (!socket || !m_connections.contains(connection) || connection->socket != socket)
                return;
            connection->busy = false;
            send(connection, request, reply);
            // what arrived meanwhile
            if (!connection->closing && socket->bytesAvailable() > 0)
                onReadyRead(connection);
            else
                serveNext(connection);
        });
    }
}

void ServiceHost::send(Connection* connection, const ServiceHttp::Request& request, const Reply& reply)
{
    const bool close = request.wantsClose();
    connection->socket->write(
        ServiceHttp::responseBytes(reply.status, reply.contentType, reply.body, close, reply.headers));
    connection->idle->start();
    emit answered(QString::fromLatin1(request.method), request.path, reply.status);
    if (close) {
        connection->closing = true;
        // Qt sends what is still buffered before it closes, and the disconnected signal then leads
        // to closeConnection. Without a close the connection stays open for the next request.
        connection->socket->disconnectFromHost();
    }
}

// ---- routes and faults --------------------------------------------------------------------------

void ServiceHost::addRoute(const QByteArray& method, const QString& path, Handler handler)
{
    // Adding the same method and path again replaces the earlier handler.
    m_routes.insert(QString::fromLatin1(method) + QLatin1Char(' ') + path, std::move(handler));
}

void ServiceHost::addPrefixRoute(const QByteArray& method, const QString& prefix, Handler handler)
{
    m_prefixRoutes.append({QString::fromLatin1(method) + QLatin1Char(' ') + prefix, std::move(handler)});
    // route takes the first match, so a longer prefix must come before a shorter one that also
    // fits: "GET /cos/a/" ahead of "GET /cos/". Equal lengths keep the order they were added in.
    std::stable_sort(m_prefixRoutes.begin(), m_prefixRoutes.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

void ServiceHost::addRoutes()
{
    addAccountRoutes();
    addLibraryRoutes();
    addFontRoutes();
    addAiRoutes();
    addPictureRoutes();
    addOfferRoutes();
    addReportRoutes();
    addPrefixRoute("GET", QStringLiteral("/cos/"), [this](const ServiceHttp::Request& r) { return serveStoredFile(r); });
}

// An exact route wins over a prefix route. The 405 covers exact paths alone, so a POST to a path
// under /cos/ with no route of its own gets 404.
ServiceHost::Reply ServiceHost::route(const ServiceHttp::Request& request)
{
    const QString method = QString::fromLatin1(request.method);
    const auto exact = m_routes.constFind(method + QLatin1Char(' ') + request.path);
    if (exact != m_routes.constEnd())
        return exact.value()(request);
    for (const auto& prefix : qAsConst(m_prefixRoutes)) {
        if ((method + QLatin1Char(' ') + request.path).startsWith(prefix.first))
            return prefix.second(request);
    }
    // A known path asked with another method.
    for (auto it = m_routes.constBegin(); it != m_routes.constEnd(); ++it) {
        if (it.key().section(QLatin1Char(' '), 1) == request.path)
            return refusal(405, QStringLiteral("method not allowed"), 405);
    }
    return notFound();
}

// Combines the faults that fit the path: the longest delay counts, and one refuse or malformed is
// enough. An empty prefix fits every path, so "slow 500" with "slow 200 /ai" gives 500 ms for
// /ai/x, not 700.
ServiceHost::Fault ServiceHost::faultFor(const QString& path) const
{
    Fault result;
    for (const Fault& fault : m_faults) {
        if (!path.startsWith(fault.prefix))
            continue;
        result.delayMs = qMax(result.delayMs, fault.delayMs);
        result.refuse = result.refuse || fault.refuse;
        result.malformed = result.malformed || fault.malformed;
    }
    return result;
}

QString ServiceHost::command(const QString& line)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    const QString verb = words.first().toLower();
    // Yields an empty string both for a missing word and for one without a leading slash. The
    // callers check the word count to tell the two apart: "slow 200" covers every path, "slow 200
    // ai" is an error.
    const auto prefixAt = [&words](int index) {
        const QString prefix = words.value(index);
        return prefix.startsWith(QLatin1Char('/')) ? prefix : QString();
    };
    const auto everything = [](const QString& prefix) {
        return prefix.isEmpty() ? QStringLiteral("every path") : prefix;
    };
    if (verb == QLatin1String("slow")) {
        bool ok = false;
        const int ms = words.value(1).toInt(&ok);
        if (!ok || ms < 0 || ms > 600000 || (words.size() > 2 && prefixAt(2).isEmpty()))
            return QStringLiteral("error: slow MS [PREFIX], MS from 0 to 600000");
        Fault fault;
        fault.prefix = prefixAt(2);
        fault.delayMs = ms;
        // Faults add up instead of replacing each other. A later "slow 0" does not shorten an
        // earlier delay, since faultFor takes the maximum; "normal" removes it.
        m_faults.append(fault);
        return QStringLiteral("slow: %1 ms for %2").arg(ms).arg(everything(fault.prefix));
    }
    if (verb == QLatin1String("refuse") || verb == QLatin1String("malformed")) {
        if (words.size() > 1 && prefixAt(1).isEmpty())
            return QStringLiteral("error: %1 [PREFIX], the prefix starting with /").arg(verb);
        Fault fault;
        fault.prefix = prefixAt(1);
        fault.refuse = verb == QLatin1String("refuse");
        fault.malformed = !fault.refuse;
        m_faults.append(fault);
        // Both values go in with one arg call, so a percent sign in the user's prefix isn't taken
        // for a placeholder.
        return QStringLiteral("%1: %2").arg(verb, everything(fault.prefix));
    }
    if (verb == QLatin1String("normal")) {
        const QString prefix = prefixAt(1);
        // A given prefix must equal the fault's own: "normal /ai" leaves a fault for /ai/x, and
        // one for every path, in force.
        m_faults.erase(std::remove_if(m_faults.begin(), m_faults.end(),
                                      [&prefix](const Fault& f) { return prefix.isEmpty() || f.prefix == prefix; }),
                       m_faults.end());
        return QStringLiteral("normal: %1").arg(everything(prefix));
    }
    // One to four groups of one to four digits: "2" and "3.1.0" pass, "v2" and "1.2.3.4.5" do not.
    static const QRegularExpression versionText(QStringLiteral("^\\d{1,4}(\\.\\d{1,4}){0,3}$"));
    if (verb == QLatin1String("firmware")) {
        if (!versionText.match(words.value(1)).hasMatch())
            return QStringLiteral("error: firmware VERSION, e.g. 3.1.0");
        m_firmwareVersion = words.value(1);
        return QStringLiteral("firmware offered: %1").arg(m_firmwareVersion);
    }
    if (verb == QLatin1String("app")) {
        if (words.value(1) == QLatin1String("none")) {
            // An empty version is the mark for no offer.
            m_appVersion.clear();
            return QStringLiteral("app: no newer version offered");
        }
        if (!versionText.match(words.value(1)).hasMatch())
            return QStringLiteral("error: app VERSION|none, e.g. 2.0.0");
        m_appVersion = words.value(1);
        return QStringLiteral("app offered: %1").arg(m_appVersion);
    }
    if (verb == QLatin1String("state")) {
        int customs = 0;
        int images = 0;
        for (const Account& account : qAsConst(m_accounts)) {
            customs += account.customMaterials.size();
            images += account.images.size();
        }
        return QStringLiteral("state: %1 accounts, %2 sessions, %3 custom materials, %4 cloud images, %5 files "
                              "(%6 bytes), %7 feedback reports, %8 cut logs, %9 faults")
            .arg(m_accounts.size())
            .arg(m_sessions.size())
            .arg(customs)
            .arg(images)
            .arg(m_files.size())
            .arg(m_storedBytes)
            .arg(m_feedback.size())
            .arg(m_makeLogs.size())
            .arg(m_faults.size());
    }
    return QStringLiteral("error: unknown command \"%1\"").arg(verb.left(40));
}

// ---- replies ----------------------------------------------------------------------------------

ServiceHost::Reply ServiceHost::json(const QJsonObject& object, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

ServiceHost::Reply ServiceHost::envelope(const QJsonValue& data)
{
    QJsonObject object{{QStringLiteral("ok"), true}, {QStringLiteral("code"), 0},
                       {QStringLiteral("msg"), QStringLiteral("success")}};
    // The data member is left out for null or undefined, but an empty object or array is still
    // sent.
    if (!data.isUndefined() && !data.isNull())
        object.insert(QStringLiteral("data"), data);
    return json(object);
}

// The code goes into the body, the status into the HTTP line. They are independent: without a
// status argument the refusal travels as HTTP 200, so a client has to read "ok" or "code" to
// notice it.
ServiceHost::Reply ServiceHost::refusal(int code, const QString& message, int status)
{
    return json({{QStringLiteral("ok"), false}, {QStringLiteral("code"), code}, {QStringLiteral("msg"), message},
                 {QStringLiteral("message"), message}},
                status);
}

ServiceHost::Reply ServiceHost::bytesReply(const QByteArray& bytes, const QByteArray& contentType)
{
    Reply reply;
    reply.body = bytes;
    reply.contentType = contentType;
    return reply;
}

ServiceHost::Reply ServiceHost::notFound()
{
    return refusal(404, QStringLiteral("no such service"), 404);
}

// Malformed JSON and a top-level array both end as an empty object, so a handler sees missing
// members rather than a parse error.
QJsonObject ServiceHost::bodyObject(const ServiceHttp::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QString ServiceHost::newToken(int bytes)
{
    // The hex text is twice as long as the byte count: 24 bytes give 48 characters, 16 give 32.
    QByteArray random(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    return QString::fromLatin1(random.toHex());
}

QString ServiceHost::now()
{
    // Local time, with no zone in the text.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// ---- sessions ---------------------------------------------------------------------------------

QString ServiceHost::accountKeyOf(const QString& account)
{
    return account.trimmed().toLower();
}

QString ServiceHost::startSession(const QString& accountKey, const QString& visitorId)
{
    // the oldest sessions go first once there are too many
    while (m_sessionOrder.size() >= kMaxSessions)
        m_sessions.remove(m_sessionOrder.takeFirst());
    const QString token = newToken();
    m_sessions.insert(token, Session{accountKey, visitorId});
    m_sessionOrder.append(token);
    return token;
}

void ServiceHost::endSessionsOf(const QString& accountKey)
{
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it->accountKey == accountKey) {
            // The token must leave the order list before the erase, which invalidates the iterator
            // that supplies the key.
            m_sessionOrder.removeOne(it.key());
            it = m_sessions.erase(it);
        } else {
            ++it;
        }
    }
}

// The pointer leads into the session table, so use it before sessions are added or removed.
ServiceHost::Session* ServiceHost::sessionOf(const ServiceHttp::Request& request)
{
    const QString token = QString::fromLatin1(request.header("x-access-token"));
    if (token.isEmpty())
        return nullptr;
    auto it = m_sessions.find(token);
    if (it == m_sessions.end())
        return nullptr;
    // A session whose account has since been removed is treated as unknown. Visitor sessions have
    // an empty key and skip this test.
    if (!it->accountKey.isEmpty() && !m_accounts.contains(it->accountKey)) {
        m_sessions.erase(it);
        return nullptr;
    }
    return &it.value();
}

// refused is written just when nullptr comes back; a handler returns it as its reply.
ServiceHost::Account* ServiceHost::accountOf(const ServiceHttp::Request& request, Reply* refused)
{
    Session* session = sessionOf(request);
    if (!session) {
        *refused = refusal(401, QStringLiteral("sign in first"), 401);
        return nullptr;
    }
    if (session->accountKey.isEmpty()) {
        *refused = refusal(30007, QStringLiteral("a visitor has no account here; sign in first"));
        return nullptr;
    }
    // The lookup can't create an empty account here, because sessionOf has already found the key
    // in the map.
    return &m_accounts[session->accountKey];
}

// ---- the file store ---------------------------------------------------------------------------

bool ServiceHost::isSafeKey(const QString& key)
{
    // Segments must not be empty: "a/b.png" passes, while "/a", "a/" and "a//b" fail. Two dots in
    // a row are turned down even inside a name, as in "a..b".
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+(/[A-Za-z0-9._-]+)*$"));
    return key.size() <= 512 && allowed.match(key).hasMatch() && !key.contains(QLatin1String(".."));
}

bool ServiceHost::storeFile(const QString& key, const QByteArray& bytes, const QByteArray& contentType)
{
    if (!isSafeKey(key) || bytes.size() > kMaxFileBytes)
        return false;
    // Replacing a file counts just the difference. With 100 bytes stored, 30 of them under this
    // key, a new body of 50 brings the total to 120. The check comes before any change, so a
    // failed call leaves the old file in place.
    const qint64 replaced = m_files.contains(key) ? m_files.value(key).bytes.size() : 0;
    if (m_storedBytes - replaced + bytes.size() > kMaxStoredBytes)
        return false;
    m_storedBytes += bytes.size() - replaced;
    m_files.insert(key, StoredFile{bytes, contentType});
    return true;
}

QString ServiceHost::fileUrl(const QString& key) const
{
    return baseUrl() + QStringLiteral("/cos/") + key;
}

ServiceHost::Reply ServiceHost::serveStoredFile(const ServiceHttp::Request& request)
{
    const QString key = request.path.mid(int(qstrlen("/cos/")));
    // Keys under local-fonts/ are answered by the font code, so a file put in the store under such
    // a key is not reached through this route.
    if (key.startsWith(QLatin1String("local-fonts/")))
        return fontFileByKey(key);
    const auto it = m_files.constFind(key);
    if (it == m_files.constEnd())
        return notFound();
    return bytesReply(it->bytes, it->contentType);
}

// The part is looked up in the caller's list, which must stay alive and unchanged while the
// pointer is in use. A body that can't be parsed, a missing part, an empty file and one above the
// size limit all give nullptr, so the caller can't tell them apart.
const ServiceHttp::FormPart* ServiceHost::uploadedFile(const ServiceHttp::Request& request,
                                                       QList<ServiceHttp::FormPart>* parts, const QByteArray& name)
{
    if (!ServiceHttp::parseMultipart(request.header("content-type"), request.body, parts))
        return nullptr;
    const ServiceHttp::FormPart* part = ServiceHttp::partNamed(*parts, name);
    if (!part || part->body.isEmpty() || part->body.size() > kMaxFileBytes)
        return nullptr;
    return part;
}
