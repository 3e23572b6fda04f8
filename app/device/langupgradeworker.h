#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Kalvo {
class KLDeviceManagerBase;
}

// Sends a machine language pack on its own thread: a start header
// (1F 14 14 + size, 32-bit little-endian), then 16384-byte chunks
// ("KALV" + 16384 little-endian + data), one per machine acknowledgement.
// Emits finished exactly once on every ending: end of file, stop,
// disconnect or a file that cannot be opened.
class LangUpgradeWorker : public QObject
{
    Q_OBJECT
public:
    // manager: the link the pack goes out on (the device manager).
    explicit LangUpgradeWorker(const QString& path, Kalvo::KLDeviceManagerBase* manager = nullptr);
    ~LangUpgradeWorker() override;

signals:
    void sendData(QByteArray data);
    void finished();
    void error(QString err);
    void requestNextChunk();

public slots:
    void start();
    QByteArray int2Bytes(int value);
    QByteArray reverseBytes(QByteArray bytes);
    void stop();
    void sendNextChunk();
    void onDeviceAck();
    void disconnect();

private:
    void send(const QByteArray& bytes, bool flag);
    void finish(const char* why);

    QFile m_file;
    bool m_stopped = false;
    int m_chunkSize = 16384;
    qint64 m_sentBytes = 0;
    QPointer<Kalvo::KLDeviceManagerBase> m_pManager;
    bool m_finished = false;   // finished has been emitted
};
