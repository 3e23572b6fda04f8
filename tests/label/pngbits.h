#pragma once

#include <QByteArray>
#include <QtEndian>

// A PNG of a 1-bit grey picture of any size, all black, built by hand: large
// sizes stay small in memory (one bit a pixel) and in the file.
namespace PngBits {

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc32(body));
}

inline QByteArray monoPng(int width, int height)
{
    QByteArray ihdr = be32(quint32(width)) + be32(quint32(height));
    ihdr += char(1);   // bit depth
    ihdr += char(0);   // grey
    ihdr += char(0);   // deflate
    ihdr += char(0);   // filter
    ihdr += char(0);   // no interlace
    const int rowBytes = 1 + (width + 7) / 8;   // filter byte and the bits
    const QByteArray raw(qint64(rowBytes) * height, 0);
    const QByteArray zlib = qCompress(raw, 9).mid(4);   // qCompress leads with a length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", zlib) + chunk("IEND", QByteArray());
}

}
