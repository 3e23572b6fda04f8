#pragma once

#include <QObject>
#include <QPixmap>

class QIODevice;
class QTcpServer;
class QImage;

// A local receiver of one edited picture per connection: a 4-byte block
// size, then the encoded picture as a length-prefixed byte array (Qt data
// stream, big-endian). Listens on the loopback address only; refuses blocks
// above kMaxBlockBytes and pictures whose header passes the loader's limit.
class UploadImageServer : public QObject
{
    Q_OBJECT
public:
    explicit UploadImageServer(QObject* parent = nullptr);

    static constexpr quint32 kMaxBlockBytes = 64u * 1024u * 1024u;

    // False when the port cannot be taken.
    bool startServer(quint16 port = 12345);
    quint16 serverPort() const;
    // Writes the picture as JPG in the receiver's framing; false when the
    // bytes were not all written within 30 s.
    static bool sendImage(QIODevice* target, const QImage& image);
    // The last picture received (null until one arrived).
    QPixmap lastImage() const { return m_lastImage; }

public slots:
    void onNewConnection();
    void readEditedImage();

private:
    QTcpServer* m_pServer;
    quint32 m_expectedSize = 0;
    QPixmap m_lastImage;
};
