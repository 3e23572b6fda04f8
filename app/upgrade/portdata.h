#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Builds the commands and checksums of the upgrade protocol of T7 and T8
// machines. Keeps no state: every call returns a new array or text.
class PortData : public QObject
{
    Q_OBJECT
public:
    explicit PortData(QObject* parent = nullptr);

    // Three-byte commands.
    QByteArray firmwareStartCmd() const;   // 1F 11 14, then the image length
    QByteArray upgradeSuccessCmd() const;  // 1F 11 15
    QByteArray upgradeCancelCmd() const;   // 1F 11 16
    QByteArray bleStartCmd() const;        // 1F 12 14, then the module payload
    QByteArray bleAtModeCmd() const;       // 1F 11 0F

    QByteArray stringToBytes(const QString& text) const;

    // CRC-32 (zlib) as eight lowercase hex digits of its little-endian bytes.
    QString crc32String(const QByteArray& image) const;
    // CRC-16/XMODEM, low byte first.
    QByteArray crc16Bytes(const QByteArray& image) const;
    QString crc16String(const QByteArray& image) const;

    // Length as four little-endian bytes.
    static QByteArray lengthBytes(quint32 length);
};

// Upgrade-channel replies.
namespace UpgradeReply {
// Bytes held while a checksum reply arrives; more is no reply.
constexpr int kMaxChecksumBytes = 4096;
// Takes the machine's checksum reply off `buffer` as its bytes arrive. Text
// frames of other replies ahead of it ("SSSRATE:50;", "SSSGETVER:...;") are
// dropped. The reply has no terminator: once the line has been quiet for a
// moment (`settled`), or too much has come, whatever is left is the reply
// and `checksum` gets it as firmwareChecksum() reads it. False while there
// is nothing to judge yet.
bool takeChecksumFrame(QByteArray* buffer, bool settled, QString* checksum);
// The machine's firmware checksum reply as lowercase hex from the fifth digit on.
QString firmwareChecksum(const QByteArray& reply);
// True when the module's trimmed reply starts with "+UPGRADE:"; `crcHex`
// gets its checksum bytes as lowercase hex.
bool moduleResult(const QByteArray& trimmed, QString* crcHex);
}
