#include "langupgradeworker.h"

#include "kldevicemanagerbase.h"
#include "logcategories.h"
#include <QDebug>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

LangUpgradeWorker::LangUpgradeWorker(const QString& path, Kalvo::KLDeviceManagerBase* manager)
    : QObject(nullptr)
    , m_file(path)
    , m_pManager(manager)
{
}

LangUpgradeWorker::~LangUpgradeWorker()
{
    if (m_file.isOpen())
        m_file.close();
}

void LangUpgradeWorker::start()
{
    m_stopped = false;
    if (!m_file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDevice) << "language pack cannot be opened:" << QFileInfo(m_file.fileName()).fileName();
        emit error(QStringLiteral("open file failed"));
        finish("open failed");
        return;
    }
    const QByteArray sizeField = reverseBytes(int2Bytes(int(m_file.size())));
    qCInfo(lcDevice) << "language pack" << QFileInfo(m_file.fileName()).fileName() << m_file.size()
            << "bytes, small endian:" << sizeField.toHex(' ');
    send(QByteArray::fromHex("1f1414") + sizeField, false);
    m_sentBytes = 0;
    QThread::msleep(10);
    sendNextChunk();
}

QByteArray LangUpgradeWorker::int2Bytes(int value)
{
    QByteArray bytes(4, '\0');
    const quint32 v = quint32(value);
    bytes[0] = char((v >> 24) & 0xff);
    bytes[1] = char((v >> 16) & 0xff);
    bytes[2] = char((v >> 8) & 0xff);
    bytes[3] = char(v & 0xff);
    return bytes;
}

QByteArray LangUpgradeWorker::reverseBytes(QByteArray bytes)
{
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// Ends the upload at once; the machine keeps what it has received.
void LangUpgradeWorker::stop()
{
    m_stopped = true;
    finish("stopped");
}

void LangUpgradeWorker::sendNextChunk()
{
    if (m_finished)
        return;
    if (m_stopped) {
        finish("stopped");
        return;
    }
    if (!m_file.isOpen() || m_file.atEnd()) {
        finish("complete");
        return;
    }
    const QByteArray data = m_file.read(m_chunkSize);
    if (data.isEmpty()) {
        finish("read failed");
        return;
    }
    m_sentBytes += data.size();
    send(QByteArrayLiteral("KALV") + reverseBytes(int2Bytes(m_chunkSize)) + data, true);
}

void LangUpgradeWorker::onDeviceAck()
{
    if (!m_finished)
        emit requestNextChunk();
}

void LangUpgradeWorker::disconnect()
{
    finish("link closed");
}

void LangUpgradeWorker::send(const QByteArray& bytes, bool flag)
{
    if (m_pManager)
        m_pManager->sendData(bytes, flag);
    else
        qCWarning(lcDevice) << "language pack: no device link," << bytes.size() << "bytes dropped";
}

void LangUpgradeWorker::finish(const char* why)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_file.isOpen())
        m_file.close();
    qCInfo(lcDevice) << "language pack upload ended (" << why << "), sent" << m_sentBytes << "bytes";
    emit finished();
}
