// T6 adapter: frame codec (cipher, keyed check, command and file frames) and the frame reader.
#include "deviceadaptert6.h"

#include "qaesencryption.h"
#include "logcategories.h"
#include <QCryptographicHash>
#include <QDebug>

namespace {
const QByteArray kSync = QByteArray::fromHex("5AA5");
const QByteArray kTerminator = QByteArray::fromHex("0D0A");
constexpr int kFrameOverhead = 6;   // sync, length, terminator
constexpr int kCipherBlock = 16;
// The longest reply a machine sends deciphers to a few dozen bytes; a header
// naming more than this is noise, not a frame to wait for.
constexpr int kMaxReplyCipher = 256;

// Whether a frame of this enciphered length can be a machine's reply.
bool isReplyLength(int length)
{
    return length > 0 && length <= kMaxReplyCipher && length % kCipherBlock == 0;
}
constexpr quint8 kFileType = 0xCC;
constexpr quint8 kFileCode = 0x30;
constexpr quint8 kFileHeaderIndex = 0x01;
constexpr quint8 kFileHeaderBodyLength = 20;

// Every byte added up, modulo 256.
char byteSum(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return char(sum);
}

QByteArray wrap(const QByteArray& cipher)
{
    QByteArray frame = kSync;
    frame.append(char(cipher.size() & 0xFF));
    frame.append(char((cipher.size() >> 8) & 0xFF));
    frame.append(cipher);
    frame.append(kTerminator);
    return frame;
}
}

QByteArray DeviceAdapterT6::encrypt(const QByteArray& plain) const
{
    return QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7)
        .encode(plain, m_frameKey);
}

QByteArray DeviceAdapterT6::decrypt(const QByteArray& cipher) const
{
    return QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7)
        .decode(cipher, m_frameKey);
}

QByteArray DeviceAdapterT6::commandCheck(const QByteArray& command) const
{
    const QByteArray digest = QCryptographicHash::hash(command + m_frameKey, QCryptographicHash::Sha256);
    quint8 first = 0;
    quint8 second = 0;
    for (int i = 0; i < 16; ++i) {
        first = quint8(first + quint8(digest.at(i)));
        second = quint8(second + quint8(digest.at(16 + i)));
    }
    QByteArray check;
    check.append(char(first));
    check.append(char(second));
    return check;
}

QByteArray DeviceAdapterT6::buildFrame(const QByteArray& command)
{
    // A reply still being received belongs to an earlier request.
    m_receiveBuffer.clear();
    m_readPos = 0;
    return wrap(encrypt(command + commandCheck(command)));
}

QByteArray DeviceAdapterT6::buildFileHeaderFrame(const QString& fileName, int fileSize)
{
    setFileSending();
    QByteArray packet;
    packet.append(char(kFileType));
    packet.append(char(kFileHeaderIndex));
    packet.append(char(kFileCode));
    packet.append(char(kFileHeaderBodyLength));
    packet.append('\0');
    for (int shift = 0; shift < 32; shift += 8)
        packet.append(char((quint32(fileSize) >> shift) & 0xFF));
    packet.append(fileName.toUtf8());
    packet.append(byteSum(packet));
    return wrap(encrypt(packet));
}

QByteArray DeviceAdapterT6::buildFileDataFrame(const QByteArray& chunk, int index)
{
    QByteArray packet;
    packet.append(char(kFileType));
    packet.append(char(index & 0xFF));
    packet.append(char(kFileCode));
    packet.append(char(chunk.size() & 0xFF));
    packet.append(char((chunk.size() >> 8) & 0xFF));
    packet.append(chunk);
    packet.append(byteSum(packet));
    return wrap(encrypt(packet));
}

void DeviceAdapterT6::parseDeviceResponseData(const QByteArray& chunk)
{
    // m_readPos is a member so that a receiver that builds a command (which
    // empties the buffer) or runs an event loop (which reads the next chunk)
    // leaves this loop a consistent place to go on from.
    m_receiveBuffer.append(chunk);
    for (;;) {
        const int sync = m_receiveBuffer.indexOf(kSync, m_readPos);
        if (sync < 0) {
            m_receiveBuffer.clear();
            m_readPos = 0;
            return;
        }
        m_readPos = sync;
        const int available = m_receiveBuffer.size() - m_readPos;
        if (available < 4)
            break;
        const int length = quint8(m_receiveBuffer.at(m_readPos + 2)) + 256 * quint8(m_receiveBuffer.at(m_readPos + 3));
        // A length no reply can have marks noise: look for the next sync bytes
        // at once instead of waiting for a frame that never comes.
        if (!isReplyLength(length)) {
            qCWarning(lcDevice) << "enciphered length" << length << "is no reply's, header dropped";
            m_readPos += kSync.size();
            continue;
        }
        // Where the frame ends follows from its length alone: whether it ends
        // with 0D 0A is checked once all of it is here.
        const int frameLength = length + kFrameOverhead;
        if (available < frameLength)
            break;
        const QByteArray frame = m_receiveBuffer.mid(m_readPos, frameLength);
        m_readPos += frameLength;
        if (frame.endsWith(kTerminator))
            processCompleteFrame(frame);
        else
            qCWarning(lcDevice) << "complete frame is not end with 0D0A, throw this frame and continue:" << frame.toHex(' ');
    }
    m_receiveBuffer.remove(0, m_readPos);
    m_readPos = 0;
}

void DeviceAdapterT6::processCompleteFrame(const QByteArray& frame)
{
    if (frame.size() < kFrameOverhead) {
        qCWarning(lcDevice) << "frame is too short to be valid!" << frame.toHex(' ');
        return;
    }
    const int length = quint8(frame.at(2)) + 256 * quint8(frame.at(3));
    qCInfo(lcDevice) << "data length:" << length;
    if (frame.size() < length + kFrameOverhead) {
        qCWarning(lcDevice) << "data length is not corrent" << frame.size() << frame.toHex(' ');
        return;
    }
    if (!isReplyLength(length)) {
        qCWarning(lcDevice) << "enciphered length" << length << "is no reply's, frame dropped";
        return;
    }
    parseDeviceResponseDetailData(decrypt(frame.mid(4, length)));
}
