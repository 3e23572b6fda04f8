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
// The machine's firmware checksum reply as lowercase hex from the fifth digit on.
QString firmwareChecksum(const QByteArray& reply);
// True when the module's trimmed reply starts with "+UPGRADE:"; `crcHex`
// gets its checksum bytes as lowercase hex.
bool moduleResult(const QByteArray& trimmed, QString* crcHex);
}
