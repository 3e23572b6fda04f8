#pragma once

#include "ymodem.h"
#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QTimer;

namespace Kalvo {
class KLDeviceManagerBase;
}

// Sends one file to the machine by Ymodem over the device manager's link:
// reads the machine's replies from its sig_readData, writes through sendData,
// drives the engine from a 10 ms timer and reports progress and status.
// Lives on the GUI thread; transmitStatus only reaches direct connections.
class YmodemFileTransmit : public QObject, public Ymodem
{
    Q_OBJECT
public:
    enum Status {
        StatusStarting = Ymodem::StatusStarting,
        StatusSending = Ymodem::StatusSending,
        StatusDone = Ymodem::StatusDone,
        StatusCancelled = Ymodem::StatusCancelled,
        StatusTimedOut = Ymodem::StatusTimedOut,
        StatusFailed = Ymodem::StatusFailed,
    };

    explicit YmodemFileTransmit(Kalvo::KLDeviceManagerBase* manager, QObject* parent = nullptr);
    ~YmodemFileTransmit() override;

    void setFileName(const QString& path);
    // False, sending nothing, when no machine is connected.
    bool start();
    void stop();

    int progress() const;
    Status status() const;
    // Machine bytes received and not yet read by the engine.
    int bufferedReplyBytes() const { return m_replyBuffer.size(); }

    // Poll interval and engine limits (the defaults give about 30 s of
    // patience and a repeat every 5 s); tests shorten them.
    void setTimings(int pollIntervalMs, quint32 pollDivider, quint32 timeLimit, quint32 errorLimit);

signals:
    void transmitProgress(int progress);
    void transmitStatus(YmodemFileTransmit::Status status);

private slots:
    void readTimeOut();
    void writeTimeOut();

private:
    Code onStatus(Ymodem::Status status, quint8* buffer, quint32* length) override;
    quint32 readBytes(quint8* buffer, quint32 maximum) override;
    quint32 writeBytes(quint8* buffer, quint32 count) override;
    // A final status: stop listening to the link and report it shortly.
    void endWith(Status status);

    QFile* m_pFile = nullptr;
    QTimer* m_pReadTimer = nullptr;
    QTimer* m_pWriteTimer = nullptr;
    int m_progress = 0;
    Status m_status = StatusStarting;
    qint64 m_fileSize = 0;
    qint64 m_bytesSent = 0;
    QByteArray m_replyBuffer;
    QPointer<Kalvo::KLDeviceManagerBase> m_pDeviceManager;
    QMetaObject::Connection m_readConnection;
    int m_pollIntervalMs = 10;
};
