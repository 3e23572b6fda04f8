// The sign-in manager's replies (KLLoginMgr): the visitor sign-in, the
// server clock, the storage credentials (plain or enciphered) and the user
// information after an account sign-in. The first byte picks the handler.
// Findings: a crash or sanitizer report, a server clock difference that is
// not a sane number, an account session left on after a user information
// reply that is not ok.
#include "fuzzapp.h"
#include "fuzzoffline.h"
#include "klloginmgr.h"

#include "encrypt.h"
#include "klaccountmanager.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start<QApplication>();
    FuzzApp::offline();
    if (size < 1)
        return 0;
    static KLLoginMgr* manager = new KLLoginMgr;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    switch (data[0] % 5) {
    case 0:
        manager->onLogin(bytes);
        break;
    case 1:
        manager->onServerTime(bytes);
        check(manager->serverTimeDifference() > -(qint64(1) << 53) && manager->serverTimeDifference() < (qint64(1) << 53));
        break;
    case 2:
        manager->onCosTempCredentials(bytes);
        break;
    case 3: {
        // the credentials' payload as the service enciphers it
        const QJsonObject reply{{QStringLiteral("ok"), true},
                                {QStringLiteral("data"), Encrypt::aesEncrypt(QString::fromUtf8(bytes))}};
        manager->onCosTempCredentials(QJsonDocument(reply).toJson(QJsonDocument::Compact));
        break;
    }
    default: {
        account->setLoginState(true);
        manager->onUserInfoReply(bytes, QStringLiteral("refresh"), QStringLiteral("token"),
                                 QStringLiteral("ann@example.com"), QStringLiteral("secret"));
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (document.isObject() && !document.object().value(QStringLiteral("ok")).toBool())
            check(!account->getLoginState());
        break;
    }
    }
    // Requests the handlers started end here (no server is set up).
    QCoreApplication::processEvents();
    return 0;
}
