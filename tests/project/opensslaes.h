/*
 * Runs one whole buffer through a single libcrypto cipher context, in the direction the flag
 * picks, and reports failure in the returned bytes: empty when set-up or update fails, a marker
 * text when the final step does.
 */
#pragma once

// AES-128-CBC with PKCS#7 padding straight from libcrypto: an oracle of its
// own for the program's cipher.

#include <QByteArray>
#include <openssl/evp.h>
#include <memory>

inline QByteArray evp(const QByteArray& input, const QByteArray& key, const QByteArray& iv, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData()), encrypt ? 1 : 0))
        return QByteArray();
    // Padding adds at most 16 bytes, so input plus 32 is room enough: 16 bytes of input encrypt to
    // 32 of the 48 held here.
    QByteArray out(input.size() + 32, '\0');
    int written = 0;
    int last = 0;
    if (!EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                          reinterpret_cast<const unsigned char*>(input.constData()), input.size()))
        return QByteArray();
    if (!EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last))
        return QByteArray("<bad padding>");
    out.resize(written + last);
    return out;
}
