#include "stringcipherkey.h"

#include "klkeysettings.h"
#include "qaesencryption.h"

namespace Kalvo {

QByteArray stringCipherKey(const QString& deviceId)
{
    constexpr int kKeyLength = 32;   // AES-256
    QString key = deviceId;
    key.remove(QLatin1Char('-'), Qt::CaseSensitive);
    if (key.size() != kKeyLength)
        return KLKeySettings::stringCipherFallbackKey();
    return key.toLatin1();
}

namespace {

QAESEncryption cipher()
{
    return QAESEncryption(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
}

}

QString encipherString(const QString& text, const QByteArray& key, const QByteArray& iv)
{
    return QString::fromLatin1(cipher().encode(text.toUtf8(), key, iv).toBase64());
}

QString decipherString(const QString& text, const QByteArray& key, const QByteArray& iv)
{
    const QByteArray plain = cipher().decode(QByteArray::fromBase64(text.toUtf8()), key, iv);
    return QString::fromUtf8(QAESEncryption::RemovePadding(plain, QAESEncryption::PKCS7));
}

}
