#include "n8visitorsignin.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "klvisitorlogin.h"
#include "labellog.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace N8VisitorSignIn {

void send(QObject* owner)
{
    Common::Instance()->setLoginVisitor(true);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    QJsonObject body;
    QString base;
    if (config->isDesignToolModel()) {
        base = config->host(QStringLiteral("designToolAdmin"));
        body = KLVisitorLogin::designToolBody();
    } else {
        base = Common::Instance()->getHost();
        body = KLVisitorLogin::requestBody();
    }
    auto* http = new KLHttp(owner, true);
    http->setMaxReplyBytes(kMaxReplyBytes);
    QObject::connect(http, &KLHttp::signalReceiveResults, owner, [http](const QString&, const QByteArray& bytes) {
        applyReply(bytes);
        http->deleteLater();
    });
    QObject::connect(http, &KLHttp::signalHttpError, owner, [http](const QString& error) {
        qCWarning(lcLabel) << "[N8] /login:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_LOGIN"), base + QStringLiteral("/login"), body);
}

bool applyReply(const QByteArray& bytes)
{
    if (bytes.size() > kMaxReplyBytes)
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return false;
    const QJsonObject reply = doc.object();
    if (!reply.value(QStringLiteral("ok")).toBool(false)) {
        const QJsonValue code = reply.value(QStringLiteral("code"));
        qCDebug(lcLabel) << "[N8] /login: Code =" << (code.isDouble() ? code.toInt(0) : 0)
                         << "msg is:" << reply.value(QStringLiteral("msg")).toString().left(200);
        return false;
    }
    qCDebug(lcLabel) << "[N8] visitor sign-in succeeded";
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    if (!data.contains(QStringLiteral("token")))
        return false;
    const QString token = data.value(QStringLiteral("token")).toString();
    Kalvo::KLAccountManager::Instance()->setAccountToken(token);
    Kalvo::KLAccountManager::Instance()->setAccountId(QStringLiteral("Visitor"));
    return true;
}

}
