// The account service (sign-in, registration, codes with the captcha
// loader, password reset, area codes), the visitor sign-in and the user
// information with its avatar.
#include "servicehost.h"
#include "servicepictures.h"

#include "encrypt.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QString kApi = QStringLiteral("/logister/api");
constexpr qint64 kCodeLifeMs = 10 * 60 * 1000;
constexpr qint64 kCodeRepeatMs = 30 * 1000;
constexpr qint64 kCaptchaLifeMs = 10 * 60 * 1000;
constexpr int kMaxCodeTries = 5;
constexpr int kMaxCaptchaValues = 1000;
constexpr int kMaxFieldChars = 4096;
constexpr int kMaxNameChars = 40;

// The account service's refusal codes the account window tells apart.
constexpr int kAlreadyRegistered = 5024;
constexpr int kNoSuchAccount = 5027;
constexpr int kNotAnAddress = 5046;
constexpr int kCodeExpired = 5047;
constexpr int kWrongCode = 5048;
constexpr int kTooFrequent = 5049;
constexpr int kWrongPassword = 5051;
constexpr int kWeakPassword = 5052;
constexpr int kCaptchaRefused = 5053;

bool isEmail(const QString& account)
{
    static const QRegularExpression email(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return email.match(account).hasMatch();
}

bool isPhone(const QString& account)
{
    static const QRegularExpression phone(QStringLiteral("^[0-9]{5,15}$"));
    return phone.match(account).hasMatch();
}

bool isGoodPassword(const QString& password)
{
    static const QRegularExpression rule(QStringLiteral("^[\\x21-\\x7E]{6,20}$"));
    return rule.match(password).hasMatch();
}

// The reply of the account service: its own envelope ("code", "message").
QJsonObject serviceReply(int code, const QString& message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
}

QString compact(const QJsonValue& value)
{
    return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                             : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

QJsonDocument readData(const QString& name)
{
    QFile file(QStringLiteral(":/servicehost/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonDocument();
    return QJsonDocument::fromJson(file.readAll());
}

QString sixDigits()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

}

void ServiceHost::addAccountRoutes()
{
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("GET", kApi + QStringLiteral("/verify/getTime"), bind(&ServiceHost::accountTime));
    addRoute("POST", kApi + QStringLiteral("/login"), bind(&ServiceHost::accountLogin));
    addRoute("POST", kApi + QStringLiteral("/register"), bind(&ServiceHost::accountRegister));
    addRoute("POST", kApi + QStringLiteral("/resetPassword"), bind(&ServiceHost::accountReset));
    addRoute("POST", kApi + QStringLiteral("/verify/captcha"), bind(&ServiceHost::accountCaptcha));
    addRoute("POST", kApi + QStringLiteral("/verify/v2/scode"),
             [this](const ServiceHttp::Request& request) { return accountSendCode(request, 1); });
    addRoute("POST", kApi + QStringLiteral("/verify/scode"),
             [this](const ServiceHttp::Request& request) { return accountSendCode(request, 2); });
    addRoute("POST", kApi + QStringLiteral("/verify/vcode"), bind(&ServiceHost::accountVerifyCode));
    addRoute("GET", kApi + QStringLiteral("/login/getAreaCode"), bind(&ServiceHost::accountAreaCodes));
    addRoute("GET", QStringLiteral("/captcha/load.min.js"), bind(&ServiceHost::captchaLoader));
    addRoute("POST", QStringLiteral("/login"), bind(&ServiceHost::visitorLogin));
    addRoute("GET", QStringLiteral("/user/getInfo"), bind(&ServiceHost::userInfo));
    addRoute("POST", QStringLiteral("/user/update"), bind(&ServiceHost::userUpdate));
    addRoute("POST", QStringLiteral("/user/avatar/upload"), bind(&ServiceHost::userAvatar));
    addRoute("POST", QStringLiteral("/user/destroy"), bind(&ServiceHost::userDestroy));
}

bool ServiceHost::addUser(const QString& account, const QString& password, const QString& name)
{
    const QString text = account.trimmed();
    const QString key = accountKeyOf(text);
    if ((!isEmail(text) && !isPhone(text)) || !isGoodPassword(password) || m_accounts.contains(key))
        return false;
    Account record;
    record.account = text;
    record.password = password;
    record.name = name.trimmed().left(kMaxNameChars);
    if (record.name.isEmpty())
        record.name = isEmail(text) ? text.section(QLatin1Char('@'), 0, 0).left(kMaxNameChars) : text.right(4);
    record.userId = QString::number(m_nextUserId++);
    const QString avatarKey = QStringLiteral("avatars/%1/0.png").arg(record.userId);
    if (storeFile(avatarKey, ServicePictures::avatar(record.name), "image/png"))
        record.avatarKey = avatarKey;
    m_accounts.insert(key, record);
    return true;
}

QMap<QString, QString> ServiceHost::plainAccountBody(const ServiceHttp::Request& request)
{
    QMap<QString, QString> values;
    const QJsonObject body = bodyObject(request);
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        const QString cipher = it.value().toString();
        if (cipher.size() <= kMaxFieldChars)
            values.insert(it.key(), Encrypt::aesDecrypt(cipher));
    }
    return values;
}

QJsonObject ServiceHost::tokensPayload(const QString& token)
{
    return {{QStringLiteral("token"), token}, {QStringLiteral("refreshToken"), newToken()}};
}

ServiceHost::Reply ServiceHost::accountTime(const ServiceHttp::Request&)
{
    return json({{QStringLiteral("code"), 0},
                 {QStringLiteral("data"), QString::number(QDateTime::currentMSecsSinceEpoch())}});
}

ServiceHost::Reply ServiceHost::accountLogin(const ServiceHttp::Request& request)
{
    const QMap<QString, QString> body = plainAccountBody(request);
    if (body.contains(QStringLiteral("accessToken")))
        return json(serviceReply(kNoSuchAccount, QStringLiteral("Sign-in with a provider is not played here")));
    const QString account = body.value(QStringLiteral("account")).trimmed();
    if (!isEmail(account) && !isPhone(account))
        return json(serviceReply(kNotAnAddress, QStringLiteral("Enter a valid e-mail address or phone number")));
    const auto it = m_accounts.constFind(accountKeyOf(account));
    if (it == m_accounts.constEnd())
        return json(serviceReply(kNoSuchAccount, QStringLiteral("There is no account of that name")));
    if (it->password != body.value(QStringLiteral("password")))
        return json(serviceReply(kWrongPassword, QStringLiteral("Incorrect account or password")));
    QJsonObject reply = serviceReply(0, QStringLiteral("success"));
    reply.insert(QStringLiteral("dataKey"), Encrypt::aesEncrypt(compact(tokensPayload(startSession(it.key())))));
    return json(reply);
}

ServiceHost::Reply ServiceHost::accountRegister(const ServiceHttp::Request& request)
{
    const QMap<QString, QString> body = plainAccountBody(request);
    const QString account = body.value(QStringLiteral("account")).trimmed();
    const QString key = accountKeyOf(account);
    const CodeTicket ticket = m_codes.value(key + QStringLiteral("|1"));
    if (!ticket.verified || ticket.code != body.value(QStringLiteral("code"))
        || m_clock.elapsed() - ticket.issuedMs > kCodeLifeMs)
        return json(serviceReply(kCodeExpired, QStringLiteral("Verify the code first")));
    if (m_accounts.contains(key))
        return json(serviceReply(kAlreadyRegistered, QStringLiteral("The account is registered already")));
    if (!addUser(account, body.value(QStringLiteral("password"))))
        return json(serviceReply(kWeakPassword, QStringLiteral("A password has 6 to 20 characters, no spaces")));
    m_codes.remove(key + QStringLiteral("|1"));
    emit notice(QStringLiteral("account registered: %1").arg(account));
    QJsonObject reply = serviceReply(0, QStringLiteral("success"));
    reply.insert(QStringLiteral("dataKey"), Encrypt::aesEncrypt(compact(tokensPayload(startSession(key)))));
    return json(reply);
}

ServiceHost::Reply ServiceHost::accountReset(const ServiceHttp::Request& request)
{
    const QMap<QString, QString> body = plainAccountBody(request);
    const QString key = accountKeyOf(body.value(QStringLiteral("account")));
    const CodeTicket ticket = m_codes.value(key + QStringLiteral("|2"));
    if (!m_accounts.contains(key))
        return json(serviceReply(kNoSuchAccount, QStringLiteral("There is no account of that name")));
    if (!ticket.verified || ticket.code != body.value(QStringLiteral("code"))
        || m_clock.elapsed() - ticket.issuedMs > kCodeLifeMs)
        return json(serviceReply(kCodeExpired, QStringLiteral("Verify the code first")));
    const QString password = body.value(QStringLiteral("password"));
    if (!isGoodPassword(password))
        return json(serviceReply(kWeakPassword, QStringLiteral("A password has 6 to 20 characters, no spaces")));
    m_accounts[key].password = password;
    m_codes.remove(key + QStringLiteral("|2"));
    // the sessions of the old password end with it
    endSessionsOf(key);
    QJsonObject reply = serviceReply(0, QStringLiteral("success"));
    reply.insert(QStringLiteral("data"), QStringLiteral("The password is changed"));
    return json(reply);
}

ServiceHost::Reply ServiceHost::captchaLoader(const ServiceHttp::Request&)
{
    // every load brings a value of its own, good once for a while
    while (m_captchaValidations.size() >= kMaxCaptchaValues)
        m_captchaValidations.erase(m_captchaValidations.begin());
    const QString validate = newToken(16);
    m_captchaValidations.insert(validate, m_clock.elapsed());
    QFile file(QStringLiteral(":/servicehost/captchaloader.js"));
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    QByteArray script = file.readAll();
    script.replace("@VALIDATE@", validate.toLatin1());
    return bytesReply(script, "application/javascript");
}

ServiceHost::Reply ServiceHost::accountCaptcha(const ServiceHttp::Request& request)
{
    const QMap<QString, QString> body = plainAccountBody(request);
    const QString validate = body.value(QStringLiteral("validate"));
    const auto it = m_captchaValidations.constFind(validate);
    if (validate.isEmpty() || it == m_captchaValidations.constEnd() || m_clock.elapsed() - it.value() > kCaptchaLifeMs)
        return json(serviceReply(kCaptchaRefused, QStringLiteral("The captcha was not passed")));
    m_captchaValidations.remove(validate);
    while (m_captchaResults.size() >= kMaxCaptchaValues)
        m_captchaResults.erase(m_captchaResults.begin());
    const QString result = newToken(16);
    m_captchaResults.insert(result, m_clock.elapsed());
    QJsonObject reply = serviceReply(0, QStringLiteral("success"));
    reply.insert(QStringLiteral("data"), result);
    return json(reply);
}

ServiceHost::Reply ServiceHost::accountSendCode(const ServiceHttp::Request& request, int scenes)
{
    const QMap<QString, QString> body = plainAccountBody(request);
    const QString account = body.value(QStringLiteral("account")).trimmed();
    const QString key = accountKeyOf(account);
    if (scenes == 1) {
        const QString result = body.value(QStringLiteral("captchaResult"));
        const auto it = m_captchaResults.constFind(result);
        if (result.isEmpty() || it == m_captchaResults.constEnd() || m_clock.elapsed() - it.value() > kCaptchaLifeMs)
            return json(serviceReply(kCaptchaRefused, QStringLiteral("The captcha was not passed")));
        m_captchaResults.remove(result);
    }
    const bool byEmail = body.value(QStringLiteral("authType")) == QLatin1String("2");
    if (byEmail ? !isEmail(account) : !isPhone(account))
        return json(serviceReply(kNotAnAddress, QStringLiteral("Enter a valid e-mail address or phone number")));
    if (scenes == 1 && m_accounts.contains(key))
        return json(serviceReply(kAlreadyRegistered, QStringLiteral("The account is registered already")));
    if (scenes == 2 && !m_accounts.contains(key))
        return json(serviceReply(kNoSuchAccount, QStringLiteral("There is no account of that name")));
    const QString ticketKey = key + QLatin1Char('|') + QString::number(scenes);
    if (m_codes.contains(ticketKey) && m_clock.elapsed() - m_codes.value(ticketKey).issuedMs < kCodeRepeatMs)
        return json(serviceReply(kTooFrequent, QStringLiteral("Wait a little before asking again")));
    if (m_codes.size() >= kMaxSessions)
        m_codes.clear();
    CodeTicket ticket;
    ticket.code = sixDigits();
    ticket.issuedMs = m_clock.elapsed();
    m_codes.insert(ticketKey, ticket);
    // the host's terminal stands in for the mail or text message
    emit notice(QStringLiteral("verification code for %1 (%2): %3")
                    .arg(account, scenes == 1 ? QStringLiteral("registration") : QStringLiteral("password reset"),
                         ticket.code));
    return json(serviceReply(0, QStringLiteral("The code is sent")));
}

ServiceHost::Reply ServiceHost::accountVerifyCode(const ServiceHttp::Request& request)
{
    const QMap<QString, QString> body = plainAccountBody(request);
    const QString ticketKey = accountKeyOf(body.value(QStringLiteral("account"))) + QLatin1Char('|')
                              + body.value(QStringLiteral("scenes"));
    auto it = m_codes.find(ticketKey);
    if (it == m_codes.end())
        return json(serviceReply(kWrongCode, QStringLiteral("Invalid code")));
    if (m_clock.elapsed() - it->issuedMs > kCodeLifeMs || it->tries >= kMaxCodeTries)
        return json(serviceReply(kCodeExpired, QStringLiteral("The code has expired")));
    if (it->code != body.value(QStringLiteral("smsCode"))) {
        ++it->tries;
        return json(serviceReply(kWrongCode, QStringLiteral("Invalid code")));
    }
    it->verified = true;
    return json(serviceReply(0, QStringLiteral("success")));
}

ServiceHost::Reply ServiceHost::accountAreaCodes(const ServiceHttp::Request&)
{
    QJsonObject reply = serviceReply(0, QStringLiteral("success"));
    reply.insert(QStringLiteral("dataKey"), Encrypt::aesEncrypt(compact(readData(QStringLiteral("areacodes.json")).array())));
    return json(reply);
}

ServiceHost::Reply ServiceHost::visitorLogin(const ServiceHttp::Request& request)
{
    const QString cipher = bodyObject(request).value(QStringLiteral("data")).toString();
    const QJsonDocument identity =
        QJsonDocument::fromJson(cipher.size() <= kMaxFieldChars ? Encrypt::aesDecrypt(cipher).toUtf8() : QByteArray());
    if (!identity.isObject() || identity.object().value(QStringLiteral("udid")).toString().isEmpty())
        return refusal(400, QStringLiteral("the visitor sign-in does not read"));
    const int number = m_nextVisitorId++;
    const QString visitorId = QStringLiteral("v%1").arg(number);
    const QString token = startSession(QString(), visitorId);
    return envelope(QJsonObject{{QStringLiteral("token"), token},
                                {QStringLiteral("account"), QStringLiteral("visitor-%1").arg(number)},
                                {QStringLiteral("userId"), 900000 + number}});
}

QJsonObject ServiceHost::userData(const Account& account) const
{
    return {{QStringLiteral("account"), account.account},
            {QStringLiteral("name"), account.name},
            {QStringLiteral("userId"), account.userId},
            {QStringLiteral("bizUniqUserId"), QStringLiteral("u") + account.userId},
            {QStringLiteral("email"), isEmail(account.account) ? account.account : QString()},
            {QStringLiteral("phone"), isPhone(account.account) ? account.account : QString()},
            {QStringLiteral("avatarFileUrl"), account.avatarKey.isEmpty() ? QString() : fileUrl(account.avatarKey)}};
}

ServiceHost::Reply ServiceHost::userInfo(const ServiceHttp::Request& request)
{
    Session* session = sessionOf(request);
    if (!session)
        return refusal(401, QStringLiteral("sign in first"), 401);
    if (session->accountKey.isEmpty()) {
        return envelope(QJsonObject{{QStringLiteral("account"), QStringLiteral("visitor")},
                                    {QStringLiteral("name"), QString()},
                                    {QStringLiteral("bizUniqUserId"), session->visitorId}});
    }
    return envelope(userData(m_accounts.value(session->accountKey)));
}

ServiceHost::Reply ServiceHost::userUpdate(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QJsonObject body = bodyObject(request);
    const QString name = body.value(QStringLiteral("name")).toString().trimmed();
    if (name.isEmpty() || name.size() > kMaxNameChars)
        return refusal(5060, QStringLiteral("A name has 1 to %1 characters").arg(kMaxNameChars));
    const QString avatarKey = body.value(QStringLiteral("avatarFileKey")).toString();
    if (!avatarKey.isEmpty()) {
        if (!avatarKey.startsWith(QStringLiteral("avatars/%1/").arg(account->userId)) || !m_files.contains(avatarKey))
            return refusal(5061, QStringLiteral("No such picture"));
        account->avatarKey = avatarKey;
    }
    account->name = name;
    return envelope();
}

ServiceHost::Reply ServiceHost::userAvatar(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    QList<ServiceHttp::FormPart> parts;
    const ServiceHttp::FormPart* file = uploadedFile(request, &parts);
    QImage picture;
    QString error;
    if (!file || !ServicePictures::readImage(file->body, &picture, &error))
        return refusal(5062, QStringLiteral("The picture does not read"));
    const QString key = QStringLiteral("avatars/%1/%2.png").arg(account->userId).arg(m_nextFileId++);
    if (!storeFile(key, ServicePictures::png(picture.scaled(256, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
                   "image/png"))
        return refusal(5063, QStringLiteral("The store is full"));
    return envelope(QJsonObject{{QStringLiteral("fileKey"), key}, {QStringLiteral("fileUrl"), fileUrl(key)}});
}

ServiceHost::Reply ServiceHost::userDestroy(const ServiceHttp::Request& request)
{
    Reply refused;
    Account* account = accountOf(request, &refused);
    if (!account)
        return refused;
    const QString key = accountKeyOf(account->account);
    emit notice(QStringLiteral("account deleted: %1").arg(account->account));
    m_accounts.remove(key);
    endSessionsOf(key);
    return envelope();
}
