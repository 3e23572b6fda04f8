#pragma once

// Helpers of the account tests: the loopback server as every host the
// sign-in uses, and the request cipher both ways (what a server of the
// account service reads and writes).

#include "httptestserver.h"

#include "encrypt.h"
#include "klconfigmanager.h"
#include "klkeysettings.h"
#include "qaesencryption.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace AccountTest {

inline void useServer(const HttpTestServer& server)
{
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    for (const char* name : {"api", "apiNoSsl", "account"})
        config->setHost(QLatin1String(name), server.baseUrl());
}

// The whole plain text of a cipher text, time stamp included.
inline QString fullPlain(const QString& cipherBase64)
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QString::fromUtf8(QAESEncryption::RemovePadding(
        aes.decode(QByteArray::fromBase64(cipherBase64.toLatin1()), KLKeySettings::requestKey(),
                   KLKeySettings::requestIv())));
}

// A cipher text of plain as the server writes it, without a time stamp.
inline QString encipherRaw(const QString& plain)
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QString::fromLatin1(
        aes.encode(plain.toUtf8(), KLKeySettings::requestKey(), KLKeySettings::requestIv()).toBase64());
}

inline QString compact(const QJsonValue& value)
{
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// The body of a POST of the account service with its values deciphered.
inline QMap<QString, QString> plainBody(const HttpTestServer::Request& request)
{
    QMap<QString, QString> values;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    for (auto it = body.begin(); it != body.end(); ++it)
        values.insert(it.key(), Encrypt::aesDecrypt(it.value().toString()));
    return values;
}

// An accepted sign-in: the tokens enciphered under "dataKey".
inline QJsonObject tokensReply(const QString& refreshToken, const QString& token)
{
    return QJsonObject{{"code", 0},
                       {"dataKey", Encrypt::aesEncrypt(compact(QJsonObject{{"refreshToken", refreshToken},
                                                                            {"token", token}}))}};
}

inline QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> found;
    for (const HttpTestServer::Request& request : server.requests())
        if (request.path.section(QLatin1Char('?'), 0, 0) == path)
            found << request;
    return found;
}

}
