// The account service's requests and the dispatcher of its replies.
#include "subbridge.h"

#include "klmainframe.h"

#include "common.h"
#include "encrypt.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "logcategories.h"
#include "strutil.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

// Registers the area-code list's resources (a static library's are not
// registered by themselves).
static void initAccountData()
{
    Q_INIT_RESOURCE(accountdata);
}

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

// "code" of a reply: true with its value when it is there and a whole
// number; a refusal otherwise.
bool replyCode(const QJsonObject& reply, int& code)
{
    code = SubBridge::kStatusNoCode;
    if (!reply.contains(QStringLiteral("code")) || !readInt(reply.value(QStringLiteral("code")), code)) {
        code = SubBridge::kStatusNoCode;
        return false;
    }
    return true;
}

bool accepted(const QJsonObject& reply)
{
    int code = 0;
    return replyCode(reply, code) && code == 0;
}

// The status a refused reply shows: the service's code, or kStatusNoCode
// when it gave none that reads (a refusal never shows as 0).
int refusalStatus(const QJsonObject& reply)
{
    int code = 0;
    return replyCode(reply, code) && code != 0 ? code : SubBridge::kStatusNoCode;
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

bool SubBridge::hasAccountService()
{
    return !Common::Instance()->getMidHost().trimmed().isEmpty();
}

QVariantList SubBridge::builtInAreaCodes()
{
    static const QVariantList entries = [] {
        initAccountData();
        QFile file(QStringLiteral(":/account/data/areacodes.json"));
        QVariantList list;
        if (!file.open(QIODevice::ReadOnly))
            return list;
        const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue& entry : array)
            list << entry.toObject().toVariantMap();
        return list;
    }();
    return entries;
}

bool SubBridge::secretsAllowed(const QString& url)
{
    if (KLHttp::isTokenAllowed(QUrl(url)))
        return true;
    QString text;
    if (!hasAccountService()) {
        qCInfo(lcAccount) << "no account service is set up; nothing is sent";
        text = tr("cut_NoAccountService");
    } else {
        qCWarning(lcAccount) << "the account service is neither https nor loopback; nothing is sent";
        text = tr("cut_AccountServiceNotSecure");
    }
    // The window's page shows it under its field; a toast says it only
    // where no page shows (the saved sign-in at start).
    emit sig_showToastIfAway(text, Kalvo::KLToastEx::Info);
    emit sig_hideLoading();
    setErrorMsg(text);
    setRegisteredStatus(kStatusNoService);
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
    m_loginIsRestore = m_restoreNext;
    m_restoreNext = false;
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
    if (!hasAccountService()) {
        useBuiltInAreaCodes();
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

void SubBridge::useBuiltInAreaCodes()
{
    // Told once: each telling chooses the system's country again.
    if (!m_dataSource.isEmpty())
        return;
    m_dataSource = builtInAreaCodes();
    emit dataSourceChanged();
}

void SubBridge::onUnreadableReply(const QString& requestCode)
{
    if (requestCode == QLatin1String("getFerrowToken") && m_loginIsRestore) {
        savedSignInUnanswered(tr("cut_ServerReplyUnreadable"));
        return;
    }
    // The window must not stay covered, and says why; typed fields stay.
    static const QStringList covering{QStringLiteral("getFerrowToken"), QStringLiteral("registers"),
                                      QStringLiteral("resetPassword"), QStringLiteral("sendScode"),
                                      QStringLiteral("verifyCaptcha"), QStringLiteral("verifyCode")};
    if (!covering.contains(requestCode))
        return;
    emit sig_hideLoading();
    emit sig_showToast(tr("cut_ServerReplyUnreadable"), Kalvo::KLToastEx::Error, false, 3000);
}

void SubBridge::savedSignInUnanswered(const QString& reason)
{
    m_loginIsRestore = false;
    emit sig_hideLoading();
    emit sig_savedSignInUnanswered(reason);
}

namespace {

QJsonObject refusalBody(const QByteArray& body, qint64 maxBytes)
{
    return body.size() <= maxBytes ? QJsonDocument::fromJson(body).object() : QJsonObject();
}

QString wordsOf(const QJsonObject& given, int maxChars)
{
    QString message = StrUtil::plainWords(given.value(QStringLiteral("message")).toString(), maxChars);
    if (message.isEmpty())
        message = StrUtil::plainWords(given.value(QStringLiteral("msg")).toString(), maxChars);
    return message;
}

}

QString SubBridge::refusalMessage(const QByteArray& body)
{
    return wordsOf(refusalBody(body, kMaxReplyBytes), kMaxMessageChars);
}

QByteArray SubBridge::refusalReply(int httpStatus, const QByteArray& body)
{
    // The service's code and words when its body gives them; never an
    // acceptance, whatever the body says.
    const QJsonObject given = refusalBody(body, kMaxReplyBytes);
    int code = 0;
    if (!replyCode(given, code) || code == 0)
        code = httpStatus;
    const QString message = wordsOf(given, kMaxMessageChars);
    QJsonObject refusal{{QStringLiteral("code"), code}};
    if (!message.isEmpty())
        refusal.insert(QStringLiteral("message"), message);
    return QJsonDocument(refusal).toJson(QJsonDocument::Compact);
}

void SubBridge::onRequestError(QString error)
{
    const QString requestCode = m_http->lastErrorRequestCode();
    const int httpStatus = m_http->lastErrorStatus();
    // The saved session's sign-in that met no answer, or a service that is
    // down for now, is tried again later (KLLoginMgr), not given up.
    if (requestCode == QLatin1String("getFerrowToken") && m_loginIsRestore
        && (httpStatus == 0 || httpStatus >= 500 || httpStatus == 429)) {
        qCDebug(lcAccount).noquote() << "saved sign-in not answered:" << error;
        savedSignInUnanswered(httpStatus != 0 ? refusalMessage(m_http->lastErrorBody()) : QString());
        return;
    }
    // The service answered with a refusal: its words, as any refusal.
    if (httpStatus >= 400 && !requestCode.isEmpty() && requestCode != QLatin1String("getTimerOffest")) {
        qCDebug(lcAccount).noquote() << "account service refused:" << error;
        onReceivedHttpResults(requestCode, refusalReply(httpStatus, m_http->lastErrorBody()));
        return;
    }
    // The clock request is no request of the window's: its failure alone
    // says nothing (a sign-in sent beside it fails on its own).
    if (m_pending.isEmpty() || requestCode == QLatin1String("getTimerOffest"))
        return;
    const bool areaCodes = m_pending.contains(QStringLiteral("requestCountryCodes"));
    m_pending.clear();
    emit sig_showToast(tr("cut_NetworkError"), Kalvo::KLToastEx::Error, false, 3000);
    emit sig_hideLoading();
    qCDebug(lcAccount).noquote() << "account service error:" << error;
    if (areaCodes)
        useBuiltInAreaCodes();
}

void SubBridge::refuse(const QJsonObject& reply, int status)
{
    QString message = wordsOf(reply, kMaxMessageChars);
    if (message.isEmpty()) {
        message = status == kStatusNoCode ? tr("cut_ServiceReplyUnclear")
                                          : tr("cut_ServiceRefused").arg(QString::number(status));
    }
    setErrorMsg(message);
    setRegisteredStatus(status);
}

void SubBridge::refuseLogin(const QJsonObject& reply, int status)
{
    refuse(reply, status);
    qCDebug(lcAccount) << "login refused, code" << status;
    emit sig_hideLoading();
    if (m_loginIsRestore)
        emit sig_savedSignInRefused();
    m_loginIsRestore = false;
    emit sig_showLogin();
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

    if (requestCode == QLatin1String("getFerrowToken")) {
        onLoginReply(reply);
    } else if (requestCode == QLatin1String("resetPassword")) {
        if (accepted(reply)) {
            qCDebug(lcAccount) << "resetPassword success";
            emit sig_hideLoading();
            emit jumpPage(1, false);
            emit sig_showToast(tr("cut_PasswordResetDone"), Kalvo::KLToastEx::Success, false, 3000);
        } else {
            emit sig_hideLoading();
            refuse(reply, refusalStatus(reply));
            qCDebug(lcAccount) << "resetPassword error, code" << m_registeredStatus;
        }
    } else if (requestCode == QLatin1String("registers")) {
        onRegisterReply(reply);
    } else if (requestCode == QLatin1String("requestCountryCodes")) {
        onAreaCodes(reply);
    } else if (requestCode == QLatin1String("verifyCaptcha")) {
        const QJsonValue data = reply.value(QStringLiteral("data"));
        if (accepted(reply) && data.isString()) {
            sendScode(m_verify.account, m_verify.authType, m_verify.scenes, m_verify.areaCode, data.toString());
        } else {
            qCDebug(lcAccount) << "captcha check refused";
            setRegisteredStatus(7);
        }
    } else if (requestCode == QLatin1String("sendScode")) {
        if (accepted(reply)) {
            qCDebug(lcAccount) << "sendScode, code sent";
            setRegisteredStatus(0);
        } else {
            refuse(reply, refusalStatus(reply));
            qCDebug(lcAccount) << "sendScode refused, code" << m_registeredStatus;
        }
    } else if (requestCode == QLatin1String("verifyCode")) {
        if (accepted(reply)) {
            emit checkCodeSuccess();
            qCDebug(lcAccount) << "verifyCode accepted";
        } else {
            refuse(reply, refusalStatus(reply));
            qCDebug(lcAccount) << "verifyCode refused, code" << m_registeredStatus;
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

namespace {

// The tokens of an accepted sign-in or registration: a token that is a text
// and not empty, and a refresh token that is a text.
bool readTokens(const QJsonObject& reply, QString& refreshToken, QString& token)
{
    const QJsonDocument payload = decipheredPayload(reply);
    if (!payload.isObject())
        return false;
    const QJsonValue refresh = payload.object().value(QStringLiteral("refreshToken"));
    const QJsonValue access = payload.object().value(QStringLiteral("token"));
    if (!refresh.isString() || !access.isString() || access.toString().isEmpty())
        return false;
    refreshToken = refresh.toString();
    token = access.toString();
    return true;
}

}

void SubBridge::onLoginReply(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey")) || !accepted(reply)) {
        refuseLogin(reply, refusalStatus(reply));
        return;
    }
    qCDebug(lcAccount) << "============getFerrowToken===================";
    QString refreshToken;
    QString token;
    if (!readTokens(reply, refreshToken, token)) {
        qCWarning(lcAccount) << "login reply does not decipher to tokens";
        refuseLogin(QJsonObject(), kStatusNoCode);
        return;
    }
    m_loginIsRestore = false;
    Kalvo::KLAccountManager::Instance()->setAccountRefreshToken(refreshToken);
    m_signedAccount = m_verify.account;
    m_signedPassword = m_verify.password;
    m_signedToken = token;
    m_signedRefreshToken = refreshToken;
    if (!m_provider)
        m_providerToken.clear();
    serializeRecentLoginInfo();
    emit sig_login(refreshToken, token, m_verify.account, m_verify.password);
}

void SubBridge::onRegisterReply(const QJsonObject& reply)
{
    if (!reply.contains(QStringLiteral("dataKey")) || !accepted(reply)) {
        emit sig_hideLoading();
        refuse(reply, refusalStatus(reply));
        qCDebug(lcAccount) << "registration refused, code" << m_registeredStatus;
        return;
    }
    QString refreshToken;
    QString token;
    if (!readTokens(reply, refreshToken, token)) {
        qCWarning(lcAccount) << "registration reply does not decipher to tokens";
        emit sig_hideLoading();
        refuse(QJsonObject(), kStatusNoCode);
        return;
    }
    Kalvo::KLAccountManager::Instance()->setAccountRefreshToken(refreshToken);
    emit sig_login(refreshToken, token, m_verify.account, m_verify.password);
}

void SubBridge::onAreaCodes(const QJsonObject& reply)
{
    const QJsonDocument payload = reply.contains(QStringLiteral("dataKey")) ? decipheredPayload(reply) : QJsonDocument();
    QVariantList entries;
    const QJsonArray groups = payload.array();
    for (const QJsonValue& group : groups) {
        const QJsonArray sms = group.toObject().value(QStringLiteral("sms")).toArray();
        for (const QJsonValue& entry : sms) {
            if (!entry.isObject())
                continue;
            if (entries.size() >= kMaxAreaCodes)
                break;
            // The service's names are shown: their plain words.
            QVariantMap values = entry.toObject().toVariantMap();
            for (auto it = values.begin(); it != values.end(); ++it) {
                if (it.value().type() == QVariant::String)
                    it.value() = StrUtil::plainWords(it.value().toString(), kMaxMessageChars);
            }
            entries << values;
        }
    }
    // A service that gives none leaves the built-in list.
    if (entries.isEmpty()) {
        useBuiltInAreaCodes();
        return;
    }
    m_dataSource = entries;
    emit dataSourceChanged();
}
