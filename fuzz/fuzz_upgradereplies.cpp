// The machine's replies on the upgrade channel: the firmware checksum reply
// as its bytes arrive in chunks the input chooses (text frames of other
// replies ahead of it, quiet moments in between), and the Bluetooth module's
// result line. Any crash, hang or sanitizer report is a finding; so is a
// buffer that grows past its bound or a checksum that is not hex of the
// bytes taken.
#include "fuzzapp.h"
#include "portdata.h"
#include <cstdint>

using FuzzApp::check;

namespace {

void readChecksum(const QByteArray& bytes, uint8_t seed)
{
    QByteArray buffer;
    int at = 0;
    while (at < bytes.size()) {
        const int chunk = 1 + (seed % 16);
        buffer.append(bytes.mid(at, chunk));
        at += chunk;
        // Now and then the line is quiet after a chunk.
        const bool settled = (seed & 0x80) != 0;
        seed = uint8_t(seed * 37 + 11);
        QString checksum;
        if (UpgradeReply::takeChecksumFrame(&buffer, settled, &checksum)) {
            check(buffer.isEmpty());
            check(checksum.size() % 2 == 0);
            check(checksum.size() <= 2 * UpgradeReply::kMaxChecksumBytes);
            for (const QChar c : checksum)
                check((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')));
        } else {
            check(buffer.size() <= UpgradeReply::kMaxChecksumBytes);
        }
    }
    QString last;
    UpgradeReply::takeChecksumFrame(&buffer, true, &last);
    check(buffer.isEmpty());
}

void readModuleResult(const QByteArray& bytes)
{
    QString crc;
    const QByteArray trimmed = bytes.trimmed();
    if (UpgradeReply::moduleResult(trimmed, &crc)) {
        check(trimmed.startsWith("+UPGRADE:"));
        check(crc.size() % 2 == 0);
    }
    UpgradeReply::firmwareChecksum(bytes);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    readChecksum(bytes, data[0]);
    readModuleResult(bytes);
    return 0;
}
