#include "portdata.h"

#include <QChar>
#include <array>

namespace {

std::array<quint32, 256> makeCrc32Table()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}

std::array<quint16, 256> makeCrc16Table()
{
    std::array<quint16, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint16 c = quint16(i << 8);
        for (int k = 0; k < 8; ++k)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
        table[i] = c;
    }
    return table;
}

QByteArray command(char second, char third)
{
    return QByteArray("\x1F", 1) + second + third;
}

}

PortData::PortData(QObject* parent)
    : QObject(parent)
{
}

QByteArray PortData::firmwareStartCmd() const { return command(0x11, 0x14); }
QByteArray PortData::upgradeSuccessCmd() const { return command(0x11, 0x15); }
QByteArray PortData::upgradeCancelCmd() const { return command(0x11, 0x16); }
QByteArray PortData::bleStartCmd() const { return command(0x12, 0x14); }
QByteArray PortData::bleAtModeCmd() const { return command(0x11, 0x0F); }

QByteArray PortData::stringToBytes(const QString& text) const
{
    return text.toLatin1();
}

QString PortData::crc32String(const QByteArray& image) const
{
    static const std::array<quint32, 256> table = makeCrc32Table();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : image)
        crc = (crc >> 8) ^ table[(crc ^ quint8(byte)) & 0xFF];
    return QString::fromLatin1(lengthBytes(~crc).toHex());
}

QByteArray PortData::crc16Bytes(const QByteArray& image) const
{
    static const std::array<quint16, 256> table = makeCrc16Table();
    quint16 crc = 0;
    for (const char byte : image)
        crc = quint16(table[((crc >> 8) ^ quint8(byte)) & 0xFF] ^ (crc << 8));
    QByteArray bytes;
    bytes.append(char(crc & 0xFF));
    bytes.append(char(crc >> 8));
    return bytes;
}

QString PortData::crc16String(const QByteArray& image) const
{
    return QString::fromLatin1(crc16Bytes(image).toHex());
}

QByteArray PortData::lengthBytes(quint32 length)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((length >> (8 * i)) & 0xFF));
    return bytes;
}

namespace UpgradeReply {

QString firmwareChecksum(const QByteArray& reply)
{
    return QString::fromLatin1(reply.toHex()).mid(4);
}

namespace {

// Length of a text frame ("SSSRATE:50;") at the front of `bytes`, 0 when
// none: printable ASCII from a letter or digit to ";", at most 128 bytes.
int textFrameLength(const QByteArray& bytes)
{
    constexpr int kMaxTextFrame = 128;
    if (bytes.isEmpty() || !QChar::isLetterOrNumber(uchar(bytes.at(0))) || uchar(bytes.at(0)) > 0x7E)
        return 0;
    const int end = qMin(int(bytes.size()), kMaxTextFrame);
    for (int i = 1; i < end; ++i) {
        const uchar c = uchar(bytes.at(i));
        if (c == ';')
            return i >= 3 ? i + 1 : 0;
        if (c < 0x20 || c > 0x7E)
            return 0;
    }
    return 0;
}

}

bool takeChecksumFrame(QByteArray* buffer, bool settled, QString* checksum)
{
    while (const int length = textFrameLength(*buffer))
        buffer->remove(0, length);
    if (buffer->isEmpty() || (!settled && buffer->size() <= kMaxChecksumBytes))
        return false;
    if (checksum)
        *checksum = firmwareChecksum(buffer->left(kMaxChecksumBytes));
    buffer->clear();
    return true;
}

bool moduleResult(const QByteArray& trimmed, QString* crcHex)
{
    static const QByteArray prefix("+UPGRADE:");
    if (!trimmed.startsWith(prefix))
        return false;
    QByteArray rest = trimmed.mid(prefix.size());
    if (rest.endsWith("OK") || rest.endsWith("NG"))
        rest.chop(2);
    else
        rest.clear();
    if (crcHex)
        *crcHex = QString::fromLatin1(rest.toHex());
    return true;
}

}
