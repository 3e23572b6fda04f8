// The account service's requests and the dispatcher of its replies.
#include "subbridge.h"

#include "klmainframe.h"

#include "common.h"
#include "encrypt.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "logcategories.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

namespace {

const QString kApi = QStringLiteral("/logister/api");

// A whole number within int of a reply value; false for anything else.
bool readInt(const QJsonValue& value, int& out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number || number < INT_MIN || number > INT_MAX)
        return false;
    out = int(number);
    return true;
}

// "code" of a reply: 0 when absent, false when present but not a whole number.
bool replyCode(const QJsonObject& reply, int& code)
{
    code = 0;
    if (!reply.contains(QStringLiteral("code")))
        return true;
    return readInt(reply.value(QStringLiteral("code")), code);
}

// "dataKey" deciphered and parsed; an undefined value when that fails.
QJsonDocument decipheredPayload(const QJsonObject& reply)
{
    const QString cipher = reply.value(QStringLiteral("dataKey")).toString();
    if (cipher.isEmpty() || cipher.size() > int(SubBridge::kMaxReplyBytes))
        return QJsonDocument();
    return QJsonDocument::fromJson(Encrypt::aesDecrypt(cipher).toUtf8());
}

}

bool SubBridge::secretsAllowed(const QString& url)
{
    if (KLHttp::isTokenAllowed(QUrl(url)))
        return true;
    qCWarning(lcAccount) << "the account service is neither https nor loopback; nothing is sent";
    emit sig_showToast(tr("cut_NetworkError"), Kalvo::KLToastEx::Error, false, 3000);
    emit sig_hideLoading();
    return false;
}

void SubBridge::post(const QString& requestCode, const QString& path, QMap<QString, QString> body, bool withAppName)
{
    const QString url = Common::Instance()->getMidHost() + path;
    if (!secretsAllowed(url))
        return;
    QMap<QString, QString> headers = Encrypt::buildHeaders(path);
    if (withAppName)
        headers.insert(QStringLiteral("appName"), QStringLiteral("Ferrow"));
    for (auto it = body.begin(); it != body.end(); ++it)
        it.value() = Encrypt::aesEncrypt(it.value());
    m_pending.insert(requestCode);
    m_http->postFromThree(requestCode, url, body, headers);
}

void SubBridge::requestServerTime()
{
    const QString host = Common::Instance()->getMidHost();
    if (host.isEmpty())
        return;
    m_http->get(QStringLiteral("getTimerOffest"), host + kApi + QStringLiteral("/verify/getTime"));
}

void SubBridge::requestLogin(bool withProviderToken)
{
    m_provider = withProviderToken;
    emit sig_showLoading();
    requestServerTime();
    QMap<QString, QString> body;
    body.insert(QStringLiteral("authType"), QString::number(m_loginType));
    body.insert(QStringLiteral("device"), QStringLiteral("web"));
    if (withProviderToken) {
        body.insert(QStringLiteral("accessToken"), m_providerToken);
    } else {
        body.insert(QStringLiteral("account"), m_verify.account);
        body.insert(QStringLiteral("password"), m_verify.password);
    }
    post(QStringLiteral("getFerrowToken"), kApi + QStringLiteral("/login"), body);
}

void SubBridge::registers(QVariantMap data)
{
    const QString account = data.value(QStringLiteral("account")).toString();
    const QString password = data.value(QStringLiteral("password")).toString();
    m_verify.account = account;
    m_verify.password = password;
    emit sig_showLoading();
    requestServerTime();
    QMap<QString, QString> body;
    body.insert(QStringLiteral("authType"), QString::number(m_verify.authType));
    body.insert(QStringLiteral("code"), m_code);
    body.insert(QStringLiteral("account"), account);
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("device"), QStringLiteral("web"));
    body.insert(QStringLiteral("areaCode"), m_verify.areaCode);
    post(QStringLiteral("registers"), kApi + QStringLiteral("/register"), body);
}

void SubBridge::resetPassword(QVariantMap data)
{
    QMap<QString, QString> body;
    body.insert(QStringLiteral("account"), data.value(QStringLiteral("account")).toString());
    body.insert(QStringLiteral("password"), data.value(QStringLiteral("password")).toString());
    body.insert(QStringLiteral("authType"), QString::number(m_verify.authType));
    body.insert(QStringLiteral("areaCode"), m_verify.areaCode);
    body.insert(QStringLiteral("code"), m_code);
    post(QStringLiteral("resetPassword"), kApi + QStringLiteral("/resetPassword"), body);
}

void SubBridge::verifyCode(QString account, QString smsCode, QString code)
{
    m_code = code;
    QMap<QString, QString> body;
    body.insert(QStringLiteral("account"), account);
    body.insert(QStringLiteral("authType"), QString::number(m_verify.authType));
    body.insert(QStringLiteral("scenes"), QString::number(m_verify.scenes));
    body.insert(QStringLiteral("smsCode"), code);
    body.insert(QStringLiteral("areaCode"), smsCode);
    post(QStringLiteral("verifyCode"), kApi + QStringLiteral("/verify/vcode"), body);
}

void SubBridge::verifyCaptcha(const QString& account, const QString& kind, const QString& areaCode)
{
    Q_UNUSED(kind)
    requestServerTime();
    QMap<QString, QString> body;
    body.insert(QStringLiteral("validate"), m_captchaValidate);
    body.insert(QStringLiteral("account"), account);
    body.insert(QStringLiteral("areaCode"), areaCode);
    post(QStringLiteral("verifyCaptcha"), kApi + QStringLiteral("/verify/captcha"), body);
}

void SubBridge::sendScode(const QString& account, int authType, int scenes, const QString& areaCode,
                          const QString& captchaResult)
{
    requestServerTime();
    QMap<QString, QString> body;
    body.insert(QStringLiteral("authType"), QString::number(authType));
    body.insert(QStringLiteral("account"), account);
    body.insert(QStringLiteral("scenes"), QString::number(scenes));
    body.insert(QStringLiteral("areaCode"), areaCode);
    if (scenes == 1)
        body.insert(QStringLiteral("captchaResult"), captchaResult);
    const QString path = scenes == 1 ? QStringLiteral("/verify/v2/scode") : QStringLiteral("/verify/scode");
    post(QStringLiteral("sendScode"), kApi + path, body);
}

void SubBridge::processAfterCodeGet(QVariantMap data)
{
    emit sig_showLoading();
    const int bizType = data.value(QStringLiteral("bizType")).toInt();
    const int type = data.value(QStringLiteral("type")).toInt();
    m_verify.scenes = bizType;
    m_verify.authType = type;
    m_verify.account = data.value(QStringLiteral("account")).toString();
    m_verify.areaCode = data.value(QStringLiteral("smsCode")).toString();
    if (bizType == 1) {
        if (type == 1)
            verifyCaptcha(m_verify.account, QStringLiteral("phone"), m_verify.areaCode);
        else if (type == 2)
            verifyCaptcha(m_verify.account, QStringLiteral("email"), m_verify.areaCode);
    } else if (bizType == 2) {
        sendScode(m_verify.account, type, 2, m_verify.areaCode, QString());
    }
}

void SubBridge::requestCountryCodes()
{
    const QString host = Common::Instance()->getMidHost();
    // With no account service set there is nobody to ask, and nothing failed.
    if (host.isEmpty()) {
        qCDebug(lcAccount) << "no account service set: the country codes are not asked for";
        return;
    }
    const QString path = kApi + QStringLiteral("/login/getAreaCode");
    QUrl url(host + path);
    QUrlQuery query;
    const bool chinese = KLMainFrame::instance()->currentLanguageStr() == QLatin1String("zh-CN");
    query.addQueryItem(QStringLiteral("type"),
                       QString::fromLatin1(QUrl::toPercentEncoding(Encrypt::aesEncrypt(chinese ? QStringLiteral("0")
                                                                                                : QStringLiteral("1")))));
    url.setQuery(query);
    m_pending.insert(QStringLiteral("requestCountryCodes"));
    m_http->getFromThree(QStringLiteral("requestCountryCodes"), url.toString(), Encrypt::buildHeaders(path));
}

void SubBridge::onUnreadableReply(const QString& requestCode)
{
    // The window must not stay covered, and says why; typed fields stay.
    static const QStringList covering{QStringLiteral("getFerrowToken"), QStringLiteral("registers"),
                                      QStringLiteral("resetPassword"), QStringLiteral("sendScode"),
                                      QStringLiteral("verifyCaptcha"), QStringLiteral("verifyCode")};
    if (!covering.contains(requestCode))
        return;
    emit sig_hideLoading();
    emit sig_showToast(tr("cut_ServerReplyUnreadable"), Kalvo::KLToastEx::Error, false, 3000);
}

void SubBridge::onRequestError(QString error)
{
    if (m_pending.isEmpty())
        return;
    m_pending.clear();
    emit sig_showToast(tr("cut_NetworkError"), Kalvo::KLToastEx::Error, false, 3000);
    emit sig_hideLoading();
    qCDebug(lcAccount).noquote() << "account service error:" << error;
}

void SubBridge::onReceivedHttpResults(QString requestCode, QByteArray bytes)
{
    if (bytes.size() > kMaxReplyBytes) {
        onUnreadableReply(requestCode);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCWarning(lcAccount).noquote() << "SubBridge_HTTP:" << requestCode
                                       << "parse data Failed to parse text message as JSON object, length"
                                       << bytes.size() << "Error is:" << parseError.errorString();
        onUnreadableReply(requestCode);
        return;
    }
    if (!document.isObject()) {
        onUnreadableReply(requestCode);
        return;
    }
    const QJsonObject reply = document.object();
    const QString message = reply.value(QStringLiteral("message")).toString();

    if (requestCode == QLatin1String("getFerrowToken")) {
        onLoginReply(reply);
    } else if (requestCode == QLatin1String("resetPassword")) {
        int code = 0;
        const bool whole = replyCode(reply, code);
        if (whole && reply.contains(QStringLiteral("code")) && code == 0) {
            qCDebug(lcAccount) << "resetPassword success";
            emit jumpPage(1, false);
        } else {
            emit sig_hideLoading();
            setRegisteredStatus(whole ? code : 0);
            qCDebug(lcAccount) << "resetPassword error, code" << code;
        }
    } else if (requestCode == QLatin1String("registers")) {
        onRegisterReply(reply);
    } else if (requestCode == QLatin1String("requestCountryCodes")) {
        onAreaCodes(reply);
    } else if (requestCode == QLatin1String("verifyCaptcha")) {
        int code = 0;
        if (replyCode(reply, code) && reply.contains(QStringLiteral("code")) && code == 0) {
            sendScode(m_verify.account, m_verify.authType, m_verify.scenes, m_verify.areaCode,
                      reply.value(QStringLiteral("data")).toString());
        } else {
            qCDebug(lcAccount) << "captcha check refused";
            setRegisteredStatus(7);
        }
    } else if (requestCode == QLatin1String("sendScode")) {
        int code = 0;
        if (!replyCode(reply, code)) {
            onUnreadableReply(requestCode);
            return;
        }
        qCDebug(lcAccount) << "sendScode, code" << code;
        if (code != 0)
            setErrorMsg(message);
        setRegisteredStatus(code);
    } else if (requestCode == QLatin1String("verifyCode")) {
        int code = 0;
        const bool whole = replyCode(reply, code);
        if (whole && reply.contains(QStringLiteral("code")) && code == 0) {
            emit checkCodeSuccess();
            qCDebug(lcAccount) << "verifyCode accepted";
        } else {
            setErrorMsg(message);
            setRegisteredStatus(whole ? code : 0);
            qCDebug(lcAccount) << "verifyCode refused, code" << code;
        }
    } else if (requestCode == QLatin1String("getTimerOffest")) {
        const QJsonValue data = reply.value(QStringLiteral("data"));
        if (!data.isString())
            return;
        bool ok = false;
        const qint64 server = data.toString().toLongLong(&ok, 10);
        if (ok && server > 0)
            Encrypt::timeGap = QDateTime::currentMSecsSinceEpoch() - server;
    }
}

void SubBridge::onLoginReply(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey"))) {
        int code = 0;
        replyCode(reply, code);
        setErrorMsg(reply.value(QStringLiteral("message")).toString());
        setRegisteredStatus(code);
        qCDebug(lcAccount) << "login refused, code" << code;
        emit sig_hideLoading();
        emit sig_showLogin();
        return;
    }
    qCDebug(lcAccount) << "============getFerrowToken===================";
    const QJsonDocument payload = decipheredPayload(reply);
    const QJsonObject tokens = payload.object();
    const QString refreshToken = tokens.value(QStringLiteral("refreshToken")).toString();
    const QString token = tokens.value(QStringLiteral("token")).toString();
    if (!payload.isObject() || token.isEmpty()) {
        qCWarning(lcAccount) << "login reply does not decipher";
        onUnreadableReply(QStringLiteral("getFerrowToken"));
        return;
    }
    Kalvo::KLAccountManager::Instance()->setAccountRefreshToken(refreshToken);
    emit sig_login(refreshToken, token, m_verify.account, m_verify.password);
    m_signedAccount = m_verify.account;
    m_signedPassword = m_verify.password;
    m_signedToken = token;
    m_signedRefreshToken = refreshToken;
    if (!m_provider)
        m_providerToken.clear();
    serializeRecentLoginInfo();
}

void SubBridge::onRegisterReply(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey"))) {
        int code = 0;
        replyCode(reply, code);
        emit sig_hideLoading();
        setErrorMsg(reply.value(QStringLiteral("message")).toString());
        setRegisteredStatus(code);
        qCDebug(lcAccount) << "registration refused, code" << code;
        return;
    }
    const QJsonDocument payload = decipheredPayload(reply);
    const QJsonObject tokens = payload.object();
    const QString refreshToken = tokens.value(QStringLiteral("refreshToken")).toString();
    const QString token = tokens.value(QStringLiteral("token")).toString();
    if (!payload.isObject() || token.isEmpty()) {
        qCWarning(lcAccount) << "registration reply does not decipher";
        onUnreadableReply(QStringLiteral("registers"));
        return;
    }
    Kalvo::KLAccountManager::Instance()->setAccountRefreshToken(refreshToken);
    emit sig_login(refreshToken, token, m_verify.account, m_verify.password);
}

void SubBridge::onAreaCodes(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey")))
        return;
    const QJsonDocument payload = decipheredPayload(reply);
    if (!payload.isArray())
        return;
    QVariantList entries;
    const QJsonArray groups = payload.array();
    for (const QJsonValue& group : groups) {
        const QJsonArray sms = group.toObject().value(QStringLiteral("sms")).toArray();
        for (const QJsonValue& entry : sms) {
            if (!entry.isObject())
                continue;
            if (entries.size() >= kMaxAreaCodes)
                break;
            entries << entry.toObject().toVariantMap();
        }
    }
    m_dataSource = entries;
    emit dataSourceChanged();
}
