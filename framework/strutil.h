#pragma once

#include <QByteArray>
#include <QString>

// Small text and byte helpers.
class StrUtil
{
public:
    // CRC-32 (IEEE 802.3, the zlib/PNG polynomial) of the data as 4 bytes,
    // least significant byte first. "123456789" gives 26 39 F4 CB.
    static QByteArray calcCRC32(const QByteArray& data);

    // True when `latest` is a newer version than `current`. Versions are
    // dot-separated numbers; a leading "V"/"v" is ignored and missing parts
    // count as 0, so "1.2" equals "1.2.0".
    static bool compareVersion(const QString& current, const QString& latest);
};
