#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Cipher keys shared with the server or the machine. Each is a setting in its
// own file ("keys.ini" in the data folder, group "cipher") with a built-in
// default, so a deployment can change them without a new build. The file is
// separate from config.ini, which embedded pages can read, and these values
// are never written to the log. All members are static and thread-safe.
class KLKeySettings
{
public:
    // AES-128-CBC key and IV of request bodies and enciphered reply data.
    static QByteArray requestKey();
    static QByteArray requestIv();

    // AES-128-CBC key and IV of saved project files and the autosave file.
    static QByteArray projectKey();
    static QByteArray projectIv();

    // AES-128-CBC key and IV of the local font cache.
    static QByteArray fontCacheKey();
    static QByteArray fontCacheIv();

    // AES-128-ECB key of T6 frames (16 bytes shared with the machine).
    static QByteArray t6FrameKey();

    // Packet secret table: a non-empty text under each key 0..15.
    static QMap<int, QString> secretTable();

    // Key (32 characters) and IV (16 characters) of the string cipher when the
    // device identifier cannot serve as key.
    static QByteArray stringCipherFallbackKey();
    static QByteArray stringCipherIv();

    // The settings file ("<data folder>/keys.ini").
    static QString filePath();

    // Self-update: the publisher's public key (PEM text, "update/publicKey")
    // that a downloaded installer must be signed with; empty by default, and
    // then no installer is accepted.
    static QByteArray updatePublicKey();
};
