#include "uploadimageserver.h"
#include "imgloader.h"
#include "uploadlog.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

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
        // A peer that is not on this computer is not served.
        if (!socket->peerAddress().isLoopback()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, &UploadImageServer::readEditedImage);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void UploadImageServer::readEditedImage()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    if (!socket)
        return;
    if (m_expectedSize == 0) {
        if (socket->bytesAvailable() < 4)
            return;
        QDataStream in(socket);
        in.setByteOrder(QDataStream::BigEndian);
        in >> m_expectedSize;
        if (m_expectedSize < 4 || m_expectedSize > kMaxBlockBytes) {
            qCWarning(lcUpload) << "edited image refused: block size" << m_expectedSize;
            m_expectedSize = 0;
            socket->abort();
            return;
        }
    }
    if (socket->bytesAvailable() < qint64(m_expectedSize))
        return;
    const QByteArray block = socket->read(m_expectedSize);
    m_expectedSize = 0;
    QDataStream in(block);
    in.setByteOrder(QDataStream::BigEndian);
    quint32 length = 0;
    in >> length;
    const QByteArray bytes = block.mid(4);
    if (length != quint32(bytes.size()) || !ImgLoader::sizeAllowed(ImgLoader::headerSize(bytes))) {
        qCWarning(lcUpload) << "edited image refused: no picture within the limits";
        socket->abort();
        return;
    }
    m_lastImage = QPixmap::fromImage(QImage::fromData(bytes));
    socket->close();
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
        while (socket->bytesToWrite() > 0) {
            if (!socket->waitForBytesWritten(30000))
                return false;
        }
    }
    return true;
}
