#pragma once

// Helpers of the captcha tests: listeners that count what reaches them.

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace CaptchaTest {

// Counts UDP datagrams (STUN, TURN over UDP) and TCP connections (TURN over
// TCP) on loopback ports of their own.
struct Listeners
{
    QUdpSocket udp;
    QTcpServer tcp;
    int datagrams = 0;
    int connections = 0;

    bool listen()
    {
        if (!udp.bind(QHostAddress(QHostAddress::LocalHost), 0) || !tcp.listen(QHostAddress::LocalHost))
            return false;
        QObject::connect(&udp, &QUdpSocket::readyRead, &udp, [this] {
            while (udp.hasPendingDatagrams()) {
                udp.receiveDatagram();
                ++datagrams;
            }
        });
        QObject::connect(&tcp, &QTcpServer::newConnection, &tcp, [this] {
            while (QTcpSocket* socket = tcp.nextPendingConnection()) {
                ++connections;
                socket->close();
            }
        });
        return true;
    }
};

}
