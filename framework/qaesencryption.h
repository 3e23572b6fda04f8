#pragma once

#include <QByteArray>

// AES for byte arrays (ECB and CBC, zero or PKCS7 padding) on libcrypto.
// Holds only its three settings, so one object may be used from any thread
// and separate objects run in parallel.
class QAESEncryption
{
public:
    enum Aes { AES_128, AES_192, AES_256 };
    enum Mode { ECB, CBC };
    enum Padding { ZERO, PKCS7 };

    QAESEncryption(Aes level, Mode mode, Padding padding = PKCS7);

    // Enciphers with padding added. PKCS7 always adds 1..16 bytes (a whole
    // block when the input is already a multiple of 16); ZERO pads with zero
    // bytes up to the next multiple of 16 and adds nothing to a full block.
    // A key shorter than the level needs is padded with zero bytes, a longer
    // one truncated; the same for the CBC IV (16 bytes). ECB ignores the IV.
    QByteArray encode(const QByteArray& plain, const QByteArray& key,
                      const QByteArray& iv = QByteArray()) const;

    // Deciphers and keeps the padding (see RemovePadding). An input whose
    // length is not a multiple of 16 gives an empty array.
    QByteArray decode(const QByteArray& cipher, const QByteArray& key,
                      const QByteArray& iv = QByteArray()) const;

    // Strips the padding of a deciphered text. Invalid PKCS7 padding leaves
    // the input unchanged; ZERO removes every trailing zero byte.
    static QByteArray RemovePadding(const QByteArray& plain, Padding padding = PKCS7);

private:
    Aes m_level;
    Mode m_mode;
    Padding m_padding;
};
