/*
 * Turns outline text into enciphered Base64 and back. The way back passes Base64, block length,
 * AES, padding and UTF-8 checks in that order, and failing one gives an empty text, the same
 * result as an enciphered empty path.
 */
#include "projectpathcipher.h"

#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QTextCodec>

namespace {

constexpr int kBlock = 16;

// True for a deciphered text that ends in valid PKCS#7 padding.
bool hasValidPadding(const QByteArray& plain)
{
    if (plain.isEmpty() || plain.size() % kBlock != 0)
        return false;
    // Read as unsigned, since a plain char may be negative for bytes above 127.
    const int pad = static_cast<unsigned char>(plain.at(plain.size() - 1));
    if (pad < 1 || pad > kBlock)
        return false;
    for (int i = plain.size() - pad; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != pad)
            return false;
    }
    return true;
}

} // namespace

ProjectPathCipher::ProjectPathCipher()
    : m_key(KLKeySettings::projectKey()), m_iv(KLKeySettings::projectIv())
{
}

ProjectPathCipher::ProjectPathCipher(const QByteArray& key, const QByteArray& iv) : m_key(key), m_iv(iv)
{
}

QString ProjectPathCipher::encipher(const QString& plainPath) const
{
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QString::fromLatin1(aes.encode(plainPath.toUtf8(), m_key, m_iv).toBase64());
}

QString ProjectPathCipher::decipher(const QString& value) const
{
    if (value.isEmpty())
        return QString();
    // Without the abort flag Qt skips invalid characters and decodes the rest.
    const auto decoded = QByteArray::fromBase64Encoding(
        value.toUtf8(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % kBlock != 0)
        return QString();
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    const QByteArray plain = aes.decode(decoded.decoded, m_key, m_iv);
    if (!hasValidPadding(plain))
        return QString();
    // The padding is still in the deciphered bytes: 32 bytes ending in 5 leave 27 of text.
    const int length = plain.size() - static_cast<unsigned char>(plain.at(plain.size() - 1));
    // MIB 106 is UTF-8. The state counts invalid bytes and a sequence cut off at the end, which
    // would otherwise pass as replacement characters or go unnoticed.
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(plain.constData(), length, &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return QString();
    return text;
}
