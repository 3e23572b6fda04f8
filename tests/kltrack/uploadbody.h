/*
 * Undoes the form field, percent-encoding, Base64 and gzip in turn, giving an empty result if a
 * step fails.
 */
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <zlib.h>

// Reads an upload body "data_list=<percent-encoded Base64 of gzip>&gzip=1"
// back into the batch text; empty when the body does not have that form.
inline QByteArray decodeUploadBody(const QByteArray& body)
{
    // The characters +, / and = must arrive percent-encoded, with upper-case hex digits.
    static const QRegularExpression form("^data_list=((?:[A-Za-z0-9\\-_.~]|%[0-9A-F]{2})+)&gzip=1$");
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(body));
    if (!match.hasMatch())
        return QByteArray();
    const QByteArray base64 = QByteArray::fromPercentEncoding(match.captured(1).toLatin1());
    const QByteArray gzip = QByteArray::fromBase64(base64, QByteArray::AbortOnBase64DecodingErrors);
    // Insists on padded Base64, whose length is a multiple of four.
    if (gzip.isEmpty() || base64.size() % 4 != 0)
        return QByteArray();

    z_stream stream = {};
    // Adding 16 to the largest window size, 15, makes zlib accept only a gzip header.
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    QByteArray out;
    char chunk[16384];
    int status = Z_OK;
    // Truncated input ends the loop too, as inflate() then reports Z_BUF_ERROR.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<int>(sizeof(chunk) - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}
