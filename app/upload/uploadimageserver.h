#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>

class QIODevice;
class QTcpServer;
class QTcpSocket;
class QImage;

// A local receiver of one edited picture per connection: a 4-byte block
// size, then the encoded picture as a length-prefixed byte array (Qt data
// stream, big-endian). Listens on the loopback address only. Each connection
// is framed on its own (its own block size, read from its own bytes), may
// take kDeadlineMs to send its block, and at most kMaxConnections are open at
// once; blocks above kMaxBlockBytes are refused, pictures are decoded with
// the longer side at most ImgLoader::kMaxSide.
class UploadImageServer : public QObject
{
    Q_OBJECT
public:
    explicit UploadImageServer(QObject* parent = nullptr);

    static constexpr quint32 kMaxBlockBytes = 64u * 1024u * 1024u;
    static constexpr int kMaxConnections = 4;
    static constexpr int kDeadlineMs = 30000;

    // False when the port cannot be taken.
    bool startServer(quint16 port = 12345);
    // The time a connection has for its block, from its start (kDeadlineMs).
    void setDeadlineMs(int ms) { m_deadlineMs = ms; }
    quint16 serverPort() const;
    // Writes the picture as JPG in the receiver's framing; false when the
    // bytes were not all written within 30 s.
    static bool sendImage(QIODevice* target, const QImage& image);
    // The last picture received (null until one arrived).
    QPixmap lastImage() const { return m_lastImage; }
    // Open connections, and those whose block size has arrived.
    int openConnections() const { return m_expectedSizes.size(); }
    int announcedBlocks() const;

public slots:
    void onNewConnection();
    void readEditedImage();

private:
    void dropConnection(QTcpSocket* socket);

    QTcpServer* m_pServer;
    // The block size each open connection announced (0: not read yet).
    QHash<QTcpSocket*, quint32> m_expectedSizes;
    QPixmap m_lastImage;
    int m_deadlineMs = kDeadlineMs;
};
