// Server replies as the request layer reads them: the reply JSON, its
// "data" member plain and enciphered (Base64 of AES-128-CBC under the request
// key), and the account service's enciphered texts. Any crash, hang or
// sanitizer report is a finding; so is enciphered "data" that does not read
// back as the JSON it was made from.
#include "encrypt.h"
#include "fuzzapp.h"
#include "klhttp.h"
#include "klkeysettings.h"
#include "qaesencryption.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstdlib>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    // the reply as it arrives
    const QJsonDocument reply = QJsonDocument::fromJson(bytes);
    if (reply.isObject())
        KLHttp::replyData(reply.object());

    // the bytes as the enciphered "data" of an envelope: garbage must read
    // as undefined, never crash
    KLHttp::replyData(QJsonObject{{"encrypt", true}, {"data", QString::fromLatin1(bytes.toBase64())}});
    KLHttp::replyData(QJsonObject{{"encrypt", true}, {"data", QString::fromLatin1(bytes)}});
    Encrypt::aesDecrypt(QString::fromLatin1(bytes));

    // enciphered JSON reads back as that JSON
    if (reply.isObject() || reply.isArray()) {
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
        const QByteArray cipher = aes.encode(bytes, KLKeySettings::requestKey(), KLKeySettings::requestIv());
        const QJsonValue decoded =
            KLHttp::replyData(QJsonObject{{"encrypt", true}, {"data", QString::fromLatin1(cipher.toBase64())}});
        if (reply.isObject())
            check(decoded.toObject() == reply.object());
        else
            check(decoded.toArray() == reply.array());
    }
    return 0;
}
