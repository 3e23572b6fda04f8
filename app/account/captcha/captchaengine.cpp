#include "captchaengine.h"

#include "logcategories.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A host and port as a proxy bypass rule takes them (an IPv6 address in
// brackets).
QString ruleHost(const QString& host)
{
    return host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
}

}

CaptchaEngine::CaptchaEngine(QObject* parent)
    : QTcpServer(parent)
{
}

bool CaptchaEngine::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QByteArray CaptchaEngine::chromiumFlags(const CaptchaSettings& settings) const
{
    return chromiumFlags(settings, serverPort());
}

QByteArray CaptchaEngine::chromiumFlags(const CaptchaSettings& settings, quint16 proxyPort)
{
    // Loopback addresses go through the proxy too ("<-loopback>"); only the
    // loader's host and port and the validation hosts go direct.
    QStringList bypass{QStringLiteral("<-loopback>")};
    const QUrl loader = settings.loader();
    if (loader.isValid())
        bypass << ruleHost(loader.host().toLower()) + QLatin1Char(':') + QString::number(CaptchaSettings::portOf(loader));
    for (const QString& host : settings.validationHosts())
        bypass << ruleHost(host);
    QByteArray flags = "--force-webrtc-ip-handling-policy=disable_non_proxied_udp --dns-prefetch-disable";
    flags += " --proxy-server=http://127.0.0.1:" + QByteArray::number(proxyPort);
    flags += " --proxy-bypass-list=" + bypass.join(QLatin1Char(';')).toLatin1();
    return flags;
}

void CaptchaEngine::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setReadBufferSize(kMaxRequestBytes);
    ++m_refused;
    qCDebug(lcAccount) << "captcha page: connection to another host refused";
    auto received = std::make_shared<QByteArray>();
    auto answer = [socket] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::readyRead, socket, [socket, received, answer] {
        received->append(socket->read(kMaxRequestBytes));
        if (received->contains("\r\n\r\n") || received->size() >= kMaxRequestBytes) {
            socket->disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
            answer();
        }
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // A client that sends nothing is closed after a while.
    QTimer::singleShot(10000, socket, [socket] { socket->abort(); socket->deleteLater(); });
}
