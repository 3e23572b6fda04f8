// The account service's replies as the account window's bridge takes them
// (SubBridge::onReceivedHttpResults), for every request code it sends. The
// first byte picks the request code and whether the rest is the reply or
// the payload enciphered under "dataKey" (with a code of 0 or a refusal), or
// the body of a refusal that came with an HTTP error status
// (SubBridge::refusalReply).
// Findings: a crash or sanitizer report, a page status of 0 ("accepted")
// from a reply whose "code" is not the number 0, a sign-in without a token
// or from an error status, more area codes than the bound.
#include "fuzzapp.h"
#include "fuzzoffline.h"
#include "subbridge.h"

#include "encrypt.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

using FuzzApp::check;

namespace {

const char* const kCodes[] = {"getFerrowToken", "registers",  "resetPassword", "requestCountryCodes",
                              "verifyCaptcha",  "sendScode",  "verifyCode",    "getTimerOffest",
                              "HTTP_USER_INFO"};

bool codeIsZero(const QByteArray& reply)
{
    const QJsonValue code = QJsonDocument::fromJson(reply).object().value(QStringLiteral("code"));
    return code.isDouble() && code.toDouble() == 0.0;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QApplication>();
    FuzzApp::offline();
    if (size < 1)
        return 0;
    static int signIns = 0;
    static SubBridge* bridge = [] {
        auto* made = new SubBridge;
        QObject::connect(made, &SubBridge::sig_login,
                         [](const QString&, const QString& token, const QString&, const QString&) {
                             check(!token.isEmpty());
                             ++signIns;
                         });
        return made;
    }();
    const uint8_t select = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QByteArray reply = rest;
    if (select & 0x80) {
        QJsonObject wrapped{{QStringLiteral("dataKey"), Encrypt::aesEncrypt(QString::fromUtf8(rest))}};
        if (select & 0x40)
            wrapped.insert(QStringLiteral("code"), 0);
        else if (select & 0x20)
            wrapped.insert(QStringLiteral("code"), 5027);
        reply = QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
    }
    const bool errorStatus = !(select & 0x80) && (select & 0x40);
    if (errorStatus)
        reply = SubBridge::refusalReply(500 + (select & 0x1F), rest);
    const int signInsBefore = signIns;
    const QString code = QLatin1String(kCodes[(select & 0x1F) % (sizeof kCodes / sizeof kCodes[0])]);

    int statusSet = 0x7fffffff;
    const QMetaObject::Connection watch = QObject::connect(
        bridge, &SubBridge::registeredStatusChanged, [&statusSet] { statusSet = bridge->registeredStatus(); });
    bridge->onReceivedHttpResults(code, reply);
    QObject::disconnect(watch);

    // 0 tells the pages that a code was sent or a step taken.
    if (statusSet == 0)
        check(codeIsZero(reply));
    if (errorStatus) {
        check(!codeIsZero(reply));
        check(signIns == signInsBefore);
    }
    check(bridge->dataSource().size() <= SubBridge::kMaxAreaCodes
          || bridge->dataSource() == SubBridge::builtInAreaCodes());
    // Requests the handlers started end here (no server is set up).
    QCoreApplication::processEvents();
    return 0;
}
