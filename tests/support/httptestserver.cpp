/*
 * Serves canned HTTP replies to a program under test and records what it asked for. Bytes collect
 * in a buffer per socket until a whole request is there; the request is then recorded, matched to
 * a responder or stored reply, and answered at once, after a delay, byte by byte or cut short.
 * Each answer raises an in-flight count that every way of finishing lowers once, and the highest
 * value is kept. Everything runs from socket and timer signals, so an event loop must be turning.
 */
#include "httptestserver.h"

#include <QJsonDocument>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Hands out plain sockets, or TLS sockets once a certificate is set.
class TlsCapableServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;
    QSslCertificate certificate;
    QSslKey key;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The choice is made per connection: with no certificate set, the base class creates an
        // ordinary socket.
        if (certificate.isNull()) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        socket->startServerEncryption();
        // Queued while the handshake is still under way; readyRead later delivers decrypted bytes,
        // so the request code is the same for both kinds of socket.
        addPendingConnection(socket);
    }
};

}

HttpTestServer::HttpTestServer(QObject* parent)
    : QObject(parent), m_server(new TlsCapableServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &HttpTestServer::onNewConnection);
}

HttpTestServer::~HttpTestServer() = default;

bool HttpTestServer::listen(const QHostAddress& address)
{
    // Port 0 lets the system pick a free port, so port() and baseUrl() are useful only after this
    // succeeds.
    return m_server->listen(address, 0);
}

quint16 HttpTestServer::port() const
{
    return m_server->serverPort();
}

QString HttpTestServer::baseUrl() const
{
    const bool tls = !static_cast<TlsCapableServer*>(m_server)->certificate.isNull();
    return QStringLiteral("%1://%2:%3")
        .arg(tls ? QStringLiteral("https") : QStringLiteral("http"), m_server->serverAddress().toString())
        .arg(port());
}

void HttpTestServer::setTls(const QSslCertificate& certificate, const QSslKey& key)
{
    // The cast holds because the constructor creates no other server type. The change reaches
    // connections accepted from now on and switches baseUrl() to https.
    auto* server = static_cast<TlsCapableServer*>(m_server);
    server->certificate = certificate;
    server->key = key;
}

void HttpTestServer::setReply(const QByteArray& method, const QString& path, const Reply& reply)
{
    // The method is upper-cased here and again at lookup, so "get" and "GET" share an entry.
    m_replies.insert({method.toUpper(), path}, reply);
}

void HttpTestServer::setJsonReply(const QByteArray& method, const QString& path,
                                  const QJsonObject& json, int status)
{
    Reply reply;
    reply.status = status;
    reply.body = QJsonDocument(json).toJson(QJsonDocument::Compact);
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    setReply(method, path, reply);
}

void HttpTestServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The buffer entry doubles as the sign that a socket is still connected; onReadyRead
        // checks for it after answering.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::onReadyRead(QTcpSocket* socket)
{
    // Answering may close the socket (and drop its buffer), so work on a copy.
    QByteArray buffer = m_buffers.value(socket) + socket->readAll();
    // One read may hold several requests or part of one, so whole requests are taken off until the
    // rest is incomplete.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request;
        request.method = requestLine.value(0);
        request.path = QString::fromLatin1(requestLine.value(1));
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing Content-Length converts to 0, meaning no body.
        const int length = request.headers.value("content-length").toInt();
        // With the blank line found at 40 and a length of 5, 49 bytes must be there before the
        // request is taken.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);
        answer(socket, request);
        emit requestReceived(request.path);
        // The socket disconnected during the answer; storing the buffer below would bring back an
        // entry for a socket about to be deleted.
        if (!m_buffers.contains(socket))
            return;
    }
    m_buffers.insert(socket, buffer);
}

void HttpTestServer::setResponder(const QByteArray& method, const QString& path, const Responder& responder)
{
    m_responders.insert({method.toUpper(), path}, responder);
}

void HttpTestServer::answer(QTcpSocket* socket, const Request& request)
{
    // Lookup ignores the query, so "/a?x=1" finds the reply for "/a", while the recorded request
    // keeps the full text. A responder wins over a fixed reply, and a fixed reply for the exact
    // method over one for "*".
    const QString path = QUrl(request.path).path();
    Reply reply;
    if (m_responders.contains({request.method.toUpper(), path}))
        reply = m_responders.value({request.method.toUpper(), path})(request);
    else if (m_replies.contains({request.method.toUpper(), path}))
        reply = m_replies.value({request.method.toUpper(), path});
    else if (m_replies.contains({"*", path}))
        reply = m_replies.value({"*", path});
    else {
        reply.status = 404;
        reply.body = "not found";
    }
    if (reply.fillBytes > 0)
        reply.body = QByteArray(int(reply.fillBytes), reply.fillByte);
    // Counted before any delay, so replies still waiting on a timer overlap in the maximum.
    m_maxInFlight = qMax(m_maxInFlight, ++m_inFlight);
    if (reply.delayMs <= 0) {
        writeReply(socket, reply);
        return;
    }
    // The client may hang up during the delay. The guard then turns null or shows a closed state,
    // and only the count is settled.
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(reply.delayMs, this, [this, guard, reply] {
        if (guard && guard->state() == QAbstractSocket::ConnectedState)
            writeReply(guard, reply);
        else
            replyDone();
    });
}

void HttpTestServer::replyDone()
{
    if (m_inFlight > 0)
        --m_inFlight;
}

void HttpTestServer::writeReply(QTcpSocket* socket, const Reply& reply)
{
    // An announced length of 0 or more replaces the real one: 20 for a 10-byte body leaves the
    // client waiting for 10 more.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.noLength)
        head += "Content-Length: "
            + QByteArray::number(reply.announcedLength >= 0 ? reply.announcedLength : qint64(reply.body.size()))
            + "\r\n";
    else
        head += "Connection: close\r\n";
    for (const auto& header : reply.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "\r\n";
    socket->write(head);
    if (reply.closeMidBody) {
        // Rounds down: a 5-byte body sends 2 bytes before the connection closes.
        socket->write(reply.body.left(reply.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        replyDone();
        return;
    }
    if (reply.dripMs > 0 && !reply.body.isEmpty()) {
        auto* timer = new QTimer(this);
        // Shared so that the count of bytes sent lasts from one tick to the next.
        auto sent = std::make_shared<int>(0);
        const QPointer<QTcpSocket> guard(socket);
        connect(timer, &QTimer::timeout, this, [this, timer, sent, guard, reply] {
            if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                timer->deleteLater();
                replyDone();
                return;
            }
            // One byte per tick: 10 bytes at 5 ms take about 50 ms, the first going out after 5
            // ms.
            guard->write(reply.body.mid((*sent)++, 1));
            if (*sent < reply.body.size())
                return;
            timer->stop();
            timer->deleteLater();
            if (reply.noLength)
                guard->disconnectFromHost();
            replyDone();
        });
        timer->start(reply.dripMs);
        return;
    }
    socket->write(reply.body);
    // Without a length, closing is what marks the end of the body; otherwise the connection stays
    // open for another request.
    if (reply.noLength)
        socket->disconnectFromHost();
    replyDone();
}
