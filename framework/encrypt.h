#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

// Request cipher helpers of the account service: AES-128-CBC/PKCS7 under the
// request key and IV, with a time stamp appended to every enciphered text.
class Encrypt
{
public:
    // Standard request headers (content type, platform, version, language,
    // device id) for a request to the path.
    static QMap<QString, QString> buildHeaders(const QString& path);

    // Base64 of the cipher text of plain + "*" + (now in ms - timeGap).
    static QString aesEncrypt(const QString& plain);

    // Inverse of aesEncrypt: the text before the last "*" (the whole text when
    // there is none); empty for input that is not a valid cipher text.
    static QString aesDecrypt(const QString& cipherBase64);

    // The login token of a sign-in request: Base64 of AES-128-CBC/PKCS7
    // (request key and IV) over the compact JSON of identity, "*" and the
    // local epoch milliseconds plus correction.
    static QString loginToken(const QJsonObject& identity, qint64 correction);

    // Local clock minus the account service's clock, in ms.
    static qint64 timeGap;
};
