/*
 * Receives one framed picture per TCP connection and keeps the latest as a pixmap. onNewConnection
 * enters each accepted socket in m_expectedSizes, readEditedImage runs on its readyRead until size
 * and block are there, and dropConnection ends it on a bad block, a disconnect or the deadline.
 * The hash entry marks a connection as live: once it is removed, later reads and drops for that
 * socket do nothing. sendImage is the sending side of the same framing.
 */
#include "uploadimageserver.h"
#include "imgloader.h"
#include "uploadlog.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

UploadImageServer::UploadImageServer(QObject* parent) : QObject(parent), m_pServer(new QTcpServer(this))
{
}

bool UploadImageServer::startServer(quint16 port)
{
    if (!m_pServer->listen(QHostAddress::LocalHost, port)) {
        qCDebug(lcUpload) << "Failed to listen";
        return false;
    }
    connect(m_pServer, &QTcpServer::newConnection, this, &UploadImageServer::onNewConnection, Qt::UniqueConnection);
    return true;
}

quint16 UploadImageServer::serverPort() const
{
    return m_pServer->serverPort();
}

void UploadImageServer::onNewConnection()
{
    while (QTcpSocket* socket = m_pServer->nextPendingConnection()) {
        // A peer that is not on this computer is not served, nor more peers
        // at once than a person editing pictures needs.
        if (!socket->peerAddress().isLoopback() || m_expectedSizes.size() >= kMaxConnections) {
            qCWarning(lcUpload) << "edited image connection refused";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // 0 cannot be mistaken for an announced size, since sizes under 4 are refused.
        m_expectedSizes.insert(socket, 0);
        connect(socket, &QTcpSocket::readyRead, this, &UploadImageServer::readEditedImage);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { dropConnection(socket); });
        // A connection that stays silent or dribbles holds nothing for long.
        QTimer::singleShot(m_deadlineMs, socket, [this, socket] {
            qCWarning(lcUpload) << "edited image refused: the block did not arrive in time";
            dropConnection(socket);
        });
    }
}

int UploadImageServer::announcedBlocks() const
{
    int count = 0;
    for (quint32 size : m_expectedSizes)
        count += size != 0 ? 1 : 0;
    return count;
}

void UploadImageServer::dropConnection(QTcpSocket* socket)
{
    // The entry goes first: abort can emit disconnected, which calls this method again, and that
    // call must find nothing to do.
    if (!m_expectedSizes.remove(socket))
        return;
    socket->abort();
    socket->deleteLater();
}

void UploadImageServer::readEditedImage()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket || !m_expectedSizes.contains(socket))
        return;
    // A reference into the hash, so the size is kept until the next readyRead. It must not be used
    // after dropConnection has removed the entry.
    quint32& expected = m_expectedSizes[socket];
    if (expected == 0) {
        if (socket->bytesAvailable() < 4)
            return;
        QDataStream in(socket);
        in.setByteOrder(QDataStream::BigEndian);
        in >> expected;
        // The block counts the picture's own 4-byte length: a picture of 1000 bytes announces 1004
        // here and 1000 in that length.
        if (expected < 4 || expected > kMaxBlockBytes) {
            qCWarning(lcUpload) << "edited image refused: block size" << expected;
            dropConnection(socket);
            return;
        }
    }
    if (socket->bytesAvailable() < qint64(expected))
        return;
    const QByteArray block = socket->read(expected);
    QDataStream in(block);
    in.setByteOrder(QDataStream::BigEndian);
    quint32 length = 0;
    in >> length;
    const QByteArray bytes = block.mid(4);
    const QImage image = length == quint32(bytes.size()) ? ImgLoader::decodeBytes(bytes, ImgLoader::kMaxSide) : QImage();
    if (image.isNull()) {
        qCWarning(lcUpload) << "edited image refused: no picture within the limits";
        dropConnection(socket);
        return;
    }
    m_lastImage = QPixmap::fromImage(image);
    // Removed before disconnecting, so the disconnected handler does not abort a connection that
    // ends normally.
    m_expectedSizes.remove(socket);
    socket->disconnectFromHost();
    socket->deleteLater();
}

bool UploadImageServer::sendImage(QIODevice* target, const QImage& image)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << quint32(encoded.size() + 4) << encoded;
    if (target->write(block) != block.size())
        return false;
    if (auto* socket = qobject_cast<QAbstractSocket*>(target)) {
        // Waits without an event loop; each pass has 30 s to get some bytes out.
        while (socket->bytesToWrite() > 0) {
            if (!socket->waitForBytesWritten(30000))
                return false;
        }
    }
    return true;
}
