#pragma once

// A cloud store on loopback that answers a download with its headers and a
// part of the file, then stalls. It is the program's "storage" host while it
// lives, with the given download time-out.

#include "klconfigmanager.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

class StallingStore
{
public:
    explicit StallingStore(int timeoutMs)
    {
        Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"),
                                                          QString::number(timeoutMs));
        if (!m_server.listen(QHostAddress::LocalHost))
            return;
        Kalvo::KLConfigManager::instance()->setHost(
            QStringLiteral("storage"), QStringLiteral("http://127.0.0.1:%1/cos").arg(m_server.serverPort()));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            m_peer = m_server.nextPendingConnection();
            QObject::connect(m_peer, &QTcpSocket::readyRead, m_peer, [this] {
                m_peer->readAll();
                if (!m_sent)
                    m_peer->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(5000, 'x'));
                m_sent = true;
            });
        });
    }
    ~StallingStore()
    {
        Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("storage/timeoutMs"), QString());
    }

    bool isListening() const { return m_server.isListening(); }
    // The headers and the part have left for the downloader.
    bool partSent() const { return m_sent && m_peer && m_peer->bytesToWrite() == 0; }

private:
    QTcpServer m_server;
    QTcpSocket* m_peer = nullptr;
    bool m_sent = false;
};
