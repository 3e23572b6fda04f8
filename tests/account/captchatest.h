#pragma once

// Helpers of the captcha tests: listeners that count what reaches them.

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace CaptchaTest {

// A loader's script function that opens a WebRTC link from a window with a
// STUN server, a TURN server over UDP on the UDP port and one over TCP on
// the TCP port; it throws where the link is refused.
const char* const kPeerLink = R"JS(
    function peerLink(win, udpPort, tcpPort) {
        var Peer = win.RTCPeerConnection || win.webkitRTCPeerConnection;
        var pc = new Peer({ iceServers: [
            { urls: 'stun:127.0.0.1:' + udpPort },
            { urls: 'turn:127.0.0.1:' + udpPort + '?transport=udp', username: 'u', credential: 'c' },
            { urls: 'turn:127.0.0.1:' + tcpPort + '?transport=tcp', username: 'u', credential: 'c' }] });
        pc.createDataChannel('d');
        pc.createOffer().then(function (offer) { return pc.setLocalDescription(offer); });
    }
)JS";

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
