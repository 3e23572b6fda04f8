#include "klcodesignature.h"

#include <QFile>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

constexpr int kMaxKeyPemBytes = 64 * 1024;
constexpr qint64 kBlockBytes = 1 << 20;

struct KeyFree { void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); } };
struct BioFree { void operator()(BIO* bio) const { BIO_free(bio); } };
struct MdContextFree { void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); } };

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

}

bool KLCodeSignature::verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKeyPem,
                                 QString* error)
{
    if (publicKeyPem.trimmed().isEmpty())
        return fail(error, QStringLiteral("no publisher key is configured"));
    if (publicKeyPem.size() > kMaxKeyPemBytes)
        return fail(error, QStringLiteral("the publisher key is too long"));
    if (signature.isEmpty() || signature.size() > kMaxSignatureBytes)
        return fail(error, QStringLiteral("the signature is empty or too long"));

    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return fail(error, QStringLiteral("out of memory"));
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return fail(error, QStringLiteral("the publisher key is not a PEM public key"));
    const int type = EVP_PKEY_base_id(key.get());
    if (type != EVP_PKEY_RSA && type != EVP_PKEY_EC)
        return fail(error, QStringLiteral("the publisher key is neither RSA nor EC"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read the file: %1").arg(file.errorString()));

    std::unique_ptr<EVP_MD_CTX, MdContextFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return fail(error, QStringLiteral("cannot start the verification"));
    QByteArray block;
    while (!file.atEnd()) {
        block = file.read(kBlockBytes);
        if (block.isEmpty())
            return fail(error, QStringLiteral("cannot read the file: %1").arg(file.errorString()));
        if (EVP_DigestVerifyUpdate(ctx.get(), block.constData(), size_t(block.size())) != 1)
            return fail(error, QStringLiteral("cannot digest the file"));
    }
    const int verified = EVP_DigestVerifyFinal(
        ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()), size_t(signature.size()));
    if (verified != 1)
        return fail(error, QStringLiteral("the signature does not match the file"));
    return true;
}
