#include "ymodemfiletransmit.h"

#include "kldevicemanagerbase.h"
#include "logcategories.h"
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstring>

namespace {
constexpr quint32 kShortBlock = 128;
constexpr quint32 kLongBlock = 1024;
constexpr int kStatusDelayMs = 100;   // a final status is reported this much later
}

YmodemFileTransmit::YmodemFileTransmit(Kalvo::KLDeviceManagerBase* manager, QObject* parent)
    : QObject(parent)
    , Ymodem(499, 5, 999)
    , m_pFile(new QFile)
    , m_pReadTimer(new QTimer)
    , m_pWriteTimer(new QTimer)
    , m_pDeviceManager(manager)
{
    connect(m_pReadTimer, &QTimer::timeout, this, &YmodemFileTransmit::readTimeOut);
    connect(m_pWriteTimer, &QTimer::timeout, this, &YmodemFileTransmit::writeTimeOut);
    if (manager) {
        m_readConnection = connect(manager, &Kalvo::KLDeviceManagerBase::sig_readData, this,
                                   [this](const QByteArray& bytes) { m_replyBuffer.append(bytes); });
    }
}

YmodemFileTransmit::~YmodemFileTransmit()
{
    delete m_pFile;
    delete m_pReadTimer;
    delete m_pWriteTimer;
}

void YmodemFileTransmit::setFileName(const QString& path)
{
    m_pFile->setFileName(path);
}

void YmodemFileTransmit::setTimings(int pollIntervalMs, quint32 pollDivider, quint32 timeLimit,
                                    quint32 errorLimit)
{
    m_pollIntervalMs = pollIntervalMs;
    setLimits(pollDivider, timeLimit, errorLimit);
}

bool YmodemFileTransmit::start()
{
    m_progress = 0;
    if (!m_pDeviceManager || !m_pDeviceManager->isDeviceConnected())
        return false;
    m_status = StatusStarting;
    m_pReadTimer->start(m_pollIntervalMs);
    return true;
}

void YmodemFileTransmit::stop()
{
    m_pFile->close();
    Ymodem::cancel();
    endWith(StatusCancelled);
}

int YmodemFileTransmit::progress() const
{
    return m_progress;
}

YmodemFileTransmit::Status YmodemFileTransmit::status() const
{
    return m_status;
}

void YmodemFileTransmit::readTimeOut()
{
    m_pReadTimer->stop();
    sendStep();
    if (m_status == StatusStarting || m_status == StatusSending)
        m_pReadTimer->start(m_pollIntervalMs);
}

void YmodemFileTransmit::writeTimeOut()
{
    m_pWriteTimer->stop();
    emit transmitStatus(m_status);
}

void YmodemFileTransmit::endWith(Status status)
{
    m_status = status;
    m_pReadTimer->stop();
    disconnect(m_readConnection);
    m_replyBuffer.clear();
    m_pWriteTimer->start(kStatusDelayMs);
}

Ymodem::Code YmodemFileTransmit::onStatus(Ymodem::Status status, quint8* buffer, quint32* length)
{
    switch (status) {
    case Ymodem::StatusStarting: {
        if (!m_pFile->open(QIODevice::ReadOnly)) {
            qCWarning(lcDevice) << "firmware file cannot be opened:" << m_pFile->errorString();
            endWith(StatusFailed);
            return CodeCan;
        }
        m_fileSize = QFileInfo(*m_pFile).size();
        m_bytesSent = 0;
        const QByteArray name = QFileInfo(m_pFile->fileName()).fileName().toLocal8Bit();
        const QByteArray size = QByteArray::number(m_fileSize);
        // name, zero, size digits, zero: anything longer cannot be announced.
        if (quint32(name.size() + size.size() + 2) > kShortBlock) {
            qCWarning(lcDevice) << "file name too long for the Ymodem header:" << name.size() << "bytes";
            m_pFile->close();
            endWith(StatusFailed);
            return CodeCan;
        }
        memset(buffer, 0, kShortBlock);
        memcpy(buffer, name.constData(), size_t(name.size()));
        memcpy(buffer + name.size() + 1, size.constData(), size_t(size.size()));
        *length = kShortBlock;
        m_status = StatusStarting;
        emit transmitStatus(m_status);
        return CodeAck;
    }
    case Ymodem::StatusSending: {
        if (m_bytesSent >= m_fileSize) {
            m_status = StatusSending;
            emit transmitStatus(m_status);
            return CodeEot;
        }
        const qint64 left = m_fileSize - m_bytesSent;
        const quint32 blockSize = left > qint64(kShortBlock) ? kLongBlock : kShortBlock;
        const qint64 read = m_pFile->read(reinterpret_cast<char*>(buffer), blockSize);
        if (read <= 0) {
            qCWarning(lcDevice) << "firmware file read failed:" << m_pFile->errorString();
            m_pFile->close();
            endWith(StatusFailed);
            return CodeCan;
        }
        *length = blockSize;
        m_bytesSent += read;
        m_progress = int(m_bytesSent * 100 / m_fileSize);
        m_status = StatusSending;
        emit transmitProgress(m_progress);
        emit transmitStatus(m_status);
        return CodeAck;
    }
    case Ymodem::StatusDone:
        m_pFile->close();
        endWith(StatusDone);
        return CodeAck;
    case Ymodem::StatusCancelled:
        m_pFile->close();
        endWith(StatusCancelled);
        return CodeCan;
    case Ymodem::StatusTimedOut:
        endWith(StatusTimedOut);
        return CodeCan;
    default:
        m_pFile->close();
        endWith(StatusFailed);
        return CodeCan;
    }
}

quint32 YmodemFileTransmit::readBytes(quint8* buffer, quint32 maximum)
{
    const int count = int(qMin<qint64>(maximum, m_replyBuffer.size()));
    if (count <= 0)
        return 0;
    memcpy(buffer, m_replyBuffer.constData(), size_t(count));
    m_replyBuffer.remove(0, count);
    return quint32(count);
}

quint32 YmodemFileTransmit::writeBytes(quint8* buffer, quint32 count)
{
    if (m_pDeviceManager)
        m_pDeviceManager->sendData(QByteArray(reinterpret_cast<const char*>(buffer), int(count)), false);
    return count;
}
