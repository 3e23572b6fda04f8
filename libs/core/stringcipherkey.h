#pragma once

#include <QByteArray>
#include <QString>

namespace Kalvo {

// Key of the string cipher for a device identifier: the identifier without
// "-" when that leaves 32 characters, else the configured fallback key.
QByteArray stringCipherKey(const QString& deviceId);

// AES-256-CBC with PKCS#7 padding of the text's UTF-8 bytes, as Base64.
QString encipherString(const QString& text, const QByteArray& key, const QByteArray& iv);
// The reverse; characters outside the Base64 alphabet are skipped, and a
// text made under another key gives whatever the decipherment yields.
QString decipherString(const QString& text, const QByteArray& key, const QByteArray& iv);

}
