#pragma once

#include <QByteArray>
#include <QString>

// Per-user protection of secrets kept in files (passwords, tokens):
// AES-256-GCM under a random key of this user, kept in a file of its own
// (mode 0600) in the user's config folder and made on first use. A protected
// value is "enc1:" followed by Base64 of nonce, cipher text and tag. A key
// file that is not a whole key (shorter or longer) is kept aside (renamed,
// never overwritten) before a new key is made; one that other users may
// read is made private first; a link is refused. A new key is linked into
// place whole, so instances of the program that make one at once all end
// with the first; the new key files that writers killed midway left go the
// first time a run takes the key and whenever a key is made. Any thread.
class KLDataProtection
{
public:
    static constexpr const char* kPrefix = "enc1:";
    // The longest secret taken, in UTF-8 bytes; a longer one is refused.
    static constexpr int kMaxSecretBytes = 64 * 1024;
    // The longest protected value a secret of kMaxSecretBytes makes.
    static constexpr int kMaxStoredChars = 5 + (12 + kMaxSecretBytes + 16 + 2) / 3 * 4;

    // The protected form of plain; an empty text stays empty. When the key
    // cannot be had or plain is longer than kMaxSecretBytes the result is
    // empty and ok (when given) false: a secret is never handed back
    // readable, and never silently dropped.
    static QString protect(const QString& plain, bool* ok = nullptr);
    // The plain text of a protected value; a value without the prefix is
    // taken as it is (readable legacy text). A protected value that does
    // not open under this user's key reads as empty, with ok false.
    static QString unprotect(const QString& stored, bool* ok = nullptr);
    static bool isProtected(const QString& stored);

    // The key file ("secret.key" in the application's config folder).
    static QString keyFilePath();
    // Where a damaged key file was kept aside in this run; empty when none was.
    static QString keptAsideKeyPath();
};
