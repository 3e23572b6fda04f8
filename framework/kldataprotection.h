#pragma once

#include <QByteArray>
#include <QString>

// Per-user protection of secrets kept in files (passwords, tokens):
// AES-256-GCM under a random key of this user, kept in a file of its own
// (mode 0600) in the user's config folder and made on first use. A protected
// value is "enc1:" followed by Base64 of nonce, cipher text and tag. Any
// thread.
class KLDataProtection
{
public:
    static constexpr const char* kPrefix = "enc1:";

    // The protected form of plain; an empty text stays empty. Empty as well
    // when the key cannot be had: a secret is never handed back readable.
    static QString protect(const QString& plain);
    // The plain text of a protected value; a value without the prefix is
    // taken as it is (readable legacy text); a protected value that does
    // not open under this user's key reads as empty.
    static QString unprotect(const QString& stored);
    static bool isProtected(const QString& stored);

    // The key file ("secret.key" in the application's config folder).
    static QString keyFilePath();
};
