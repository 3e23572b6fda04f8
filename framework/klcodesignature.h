#pragma once

#include <QByteArray>
#include <QString>

// Checks a downloaded program against its publisher's key before anything
// runs it: a detached signature over the file's SHA-256 digest, by an RSA or
// EC key given as a PEM public key. The file is read in blocks, so its size
// does not matter for memory.
class KLCodeSignature
{
public:
    // True only when signature is a valid signature of the file's content by
    // the key. Otherwise false, with the reason in error when given.
    static bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKeyPem,
                           QString* error = nullptr);

    // Signatures longer than this are refused unread (RSA-16384 needs 2048).
    static constexpr int kMaxSignatureBytes = 4096;
};
