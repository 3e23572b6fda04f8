#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>

class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on a loopback address and a random port. Serves
// scripted replies per method and path and records every request. Lives on
// the thread that made it; unscripted requests get 404.
//
//     HttpTestServer server;
//     QVERIFY(server.listen());
//     server.setJsonReply("GET", "/user/info", QJsonObject{{"ok", true}});
//     ... request server.baseUrl() + "/user/info" ...
//     QCOMPARE(server.requests().size(), 1);
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;            // wait this long before answering
        bool closeMidBody = false;  // announce the whole body, send half, close
        bool noLength = false;      // no Content-Length: the body ends with the close
        qint64 announcedLength = -1;  // Content-Length to announce instead of the body's (>= 0)
        int dripMs = 0;             // send the body one byte at a time, this far apart
        qint64 fillBytes = 0;       // a body of this many bytes of fillByte instead of body
        char fillByte = 'f';
    };

    struct Request
    {
        QByteArray method;
        QString path;                           // as sent, query included
        QMap<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;

        bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    explicit HttpTestServer(QObject* parent = nullptr);
    ~HttpTestServer() override;

    bool listen(const QHostAddress& address = QHostAddress::LocalHost);
    // Serves https with this certificate and key from the next connection
    // on; baseUrl() then starts with "https".
    void setTls(const QSslCertificate& certificate, const QSslKey& key);
    quint16 port() const;
    // "http://<address>:<port>", no trailing "/".
    QString baseUrl() const;

    // Method "*" answers any method; the path is matched without its query.
    void setReply(const QByteArray& method, const QString& path, const Reply& reply);
    void setJsonReply(const QByteArray& method, const QString& path, const QJsonObject& json,
                      int status = 200);
    // Answers the method (exact) and path with what responder makes of the
    // request; takes precedence over the scripted replies.
    using Responder = std::function<Reply(const Request&)>;
    void setResponder(const QByteArray& method, const QString& path, const Responder& responder);

    QList<Request> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); m_maxInFlight = m_inFlight; }
    // The most requests that were waiting for their reply at once.
    int maxInFlight() const { return m_maxInFlight; }
    // Connections a client holds open to the server now.
    int openConnections() const { return m_buffers.size(); }

signals:
    void requestReceived(const QString& path);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    void writeReply(QTcpSocket* socket, const Reply& reply);
    void replyDone();

    QTcpServer* m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QMap<QPair<QByteArray, QString>, Reply> m_replies;
    QMap<QPair<QByteArray, QString>, Responder> m_responders;
    QList<Request> m_requests;
    int m_inFlight = 0;
    int m_maxInFlight = 0;
};
