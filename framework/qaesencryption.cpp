/*
 * Encrypts and decrypts byte arrays with AES through libcrypto, in CBC or ECB mode. encode pads
 * the input and decode leaves the padding on, so a caller strips it with RemovePadding. Both go
 * through run, which makes a new context for each call and answers a failure with an empty array.
 */
#include "qaesencryption.h"

#include <openssl/evp.h>
#include <memory>

namespace {

// The AES block size in bytes for every key length, and so the IV length too.
constexpr int kBlock = 16;

int keyLength(QAESEncryption::Aes level)
{
    switch (level) {
    case QAESEncryption::AES_128: return 16;
    case QAESEncryption::AES_192: return 24;
    case QAESEncryption::AES_256: return 32;
    }
    return 16;
}

const EVP_CIPHER* cipherFor(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
    const bool cbc = mode == QAESEncryption::CBC;
    switch (level) {
    case QAESEncryption::AES_128: return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case QAESEncryption::AES_192: return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case QAESEncryption::AES_256: return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    }
    return nullptr;
}

// Keys and IVs of the wrong length are padded with zero bytes or truncated,
// as the callers' fixed-length texts expect.
QByteArray fitted(const QByteArray& bytes, int length)
{
    // For a 16-byte key, 10 bytes gain six zeros and 20 bytes lose the last four.
    QByteArray out = bytes.left(length);
    if (out.size() < length)
        out.append(QByteArray(length - out.size(), '\0'));
    return out;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Runs the block cipher over whole blocks; libcrypto's own padding stays off
// because the padding is handled here (decode must keep it).
QByteArray run(QAESEncryption::Aes level, QAESEncryption::Mode mode, bool encrypt,
               const QByteArray& input, const QByteArray& key, const QByteArray& iv)
{
    // With padding off, libcrypto accepts whole blocks only.
    if (input.isEmpty() || input.size() % kBlock != 0)
        return QByteArray();
    const EVP_CIPHER* cipher = cipherFor(level, mode);
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!cipher || !ctx)
        return QByteArray();

    const QByteArray k = fitted(key, keyLength(level));
    const QByteArray v = fitted(iv, kBlock);
    const auto* kp = reinterpret_cast<const unsigned char*>(k.constData());
    // ECB takes no IV, so whatever the caller passed is ignored in that mode.
    const auto* vp = mode == QAESEncryption::CBC
        ? reinterpret_cast<const unsigned char*>(v.constData()) : nullptr;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, kp, vp, encrypt ? 1 : 0) != 1)
        return QByteArray();
    // Left on, it would add a second padding when encrypting, and strip or reject the last block
    // when decrypting.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // One block more than the input, the room EVP_CipherUpdate may ask for; the resize below cuts
    // it to what was written.
    QByteArray out(input.size() + kBlock, Qt::Uninitialized);
    auto* op = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), op, &written,
                         reinterpret_cast<const unsigned char*>(input.constData()), input.size()) != 1
        || EVP_CipherFinal_ex(ctx.get(), op + written, &tail) != 1)
        return QByteArray();
    out.resize(written + tail);
    return out;
}

}

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding)
    : m_level(level), m_mode(mode), m_padding(padding)
{
}

QByteArray QAESEncryption::encode(const QByteArray& plain, const QByteArray& key,
                                  const QByteArray& iv) const
{
    QByteArray padded = plain;
    const int rest = plain.size() % kBlock;
    if (m_padding == PKCS7) {
        // Ranges from 1 to 16: 5 bytes gain eleven bytes of value 11, and 16 bytes gain a full
        // block, so there is padding to remove in each case.
        const int count = kBlock - rest;
        padded.append(QByteArray(count, static_cast<char>(count)));
    } else if (rest != 0) {
        // Zero padding adds nothing to whole blocks, so empty input stays empty and run returns an
        // empty array.
        padded.append(QByteArray(kBlock - rest, '\0'));
    }
    return run(m_level, m_mode, true, padded, key, iv);
}

QByteArray QAESEncryption::decode(const QByteArray& cipher, const QByteArray& key,
                                  const QByteArray& iv) const
{
    return run(m_level, m_mode, false, cipher, key, iv);
}

QByteArray QAESEncryption::RemovePadding(const QByteArray& plain, Padding padding)
{
    if (plain.isEmpty())
        return plain;
    if (padding == ZERO) {
        // Zeros that belong to the data cannot be told from padding and go too.
        int end = plain.size();
        while (end > 0 && plain.at(end - 1) == '\0')
            --end;
        return plain.left(end);
    }
    // Read as unsigned, since a byte above 127 could otherwise turn negative.
    const int count = static_cast<unsigned char>(plain.at(plain.size() - 1));
    if (count < 1 || count > kBlock || count > plain.size())
        return plain;
    // Each of the last count bytes must hold count, or the input comes back unchanged: a block
    // ending in 3, 3, 3 keeps 13 bytes, one ending in 1, 2, 3 keeps all 16.
    for (int i = plain.size() - count; i < plain.size(); ++i) {
        if (static_cast<unsigned char>(plain.at(i)) != count)
            return plain;
    }
    return plain.left(plain.size() - count);
}
