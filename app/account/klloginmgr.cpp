// The sign-in entry, the visitor and account sign-ins, the server clock, the
// storage credentials, the recent-login record and the avatar; the captcha
// relay is in klloginmgr_captcha.cpp.
#include "klloginmgr.h"
#include "klvisitorlogin.h"

#include "ccaptchaprocess.h"
#include "cglobalnotifycenter.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsubwinmanager.h"
#include "recentloginrecord.h"
#include "subbridge.h"

#include "ccosmanager.h"
#include "common.h"
#include "encrypt.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhelper.h"
#include "kldataprotection.h"
#include "klhttp.h"
#include "kltrack.h"
#include "logcategories.h"
#include "strutil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <cmath>

namespace {

// Replies of these requests are small JSON objects.
constexpr qint64 kMaxReplyBytes = 1024 * 1024;
constexpr int kAvatarTimeoutMs = 30000;

QJsonObject replyObject(const QByteArray& bytes, bool& isObject)
{
    isObject = false;
    if (bytes.size() > kMaxReplyBytes)
        return QJsonObject();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    isObject = document.isObject();
    return document.object();
}

bool okOf(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("ok")).toBool();
}

KLHttp* newRequest(QObject* parent, bool flag)
{
    auto* http = new KLHttp(parent, flag);
    http->setMaxReplyBytes(kMaxReplyBytes);
    return http;
}

// Releases a request object once its one answer is in.
void releaseWhenDone(KLHttp* http)
{
    QObject::connect(http, &KLHttp::signalReceiveResults, http, &QObject::deleteLater);
    QObject::connect(http, &KLHttp::signalHttpError, http, &QObject::deleteLater);
}

}

KLLoginMgr::KLLoginMgr(QObject* parent)
    : QObject(parent)
    , m_loginPageKey(KLMainFrame::webPageUrl() + QStringLiteral("?page=LoginPage"))
{
    deserializeRecentLoginInfo();
    m_restoreRetry.setSingleShot(true);
    connect(&m_restoreRetry, &QTimer::timeout, this, &KLLoginMgr::retrySavedSignIn);
    connect(CCosManager::instance(), &CCosManager::getCosTempSecret, this, &KLLoginMgr::getCosTempSecretKeyInfo,
            Qt::QueuedConnection);
    getCosTempSecretKeyInfo();
}

KLLoginMgr::~KLLoginMgr() = default;

void KLLoginMgr::tryAutoLogin()
{
    m_requestStart = QDateTime::currentMSecsSinceEpoch();
    getServerTime();
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // The guide goes on once per run: a sign-in again after the main page
    // reloaded must not bring its steps back over the window.
    const auto continueGuide = [this] {
        if (m_guideContinued)
            return;
        m_guideContinued = true;
        KLMainFrame* frame = KLMainFrame::instance();
        if (Kalvo::KLConfigManager::instance()->isShowDeviceSection()) {
            if (KLMainWindow* window = frame->mainWindow())
                window->rebindSelectDevice();
        } else {
            frame->startBeginnerGuide();
        }
    };
    if (!m_autoAttempted) {
        m_autoAttempted = true;
        const bool seenBefore = config->value(QStringLiteral("userAlreadyLogged")).toInt() == 1;
        if (!m_token.isEmpty()) {
            restoreSavedSignIn();
            if (seenBefore)
                continueGuide();
            return;
        }
        _onLoginVisitor();
        if (seenBefore) {
            continueGuide();
            if (m_savedSignInLost)
                showSavedSignInNotice(m_keyKeptAside ? tr("cut_SavedSignInKeyDamaged")
                                                     : tr("cut_SavedSignInUnreadable"));
            return;
        }
        m_firstRun = true;
        // On a first run the guide goes on when the sign-in is left.
        m_guideContinued = true;
        config->setValue(QStringLiteral("userAlreadyLogged"), 1);
    }
    if (m_restoreRefused) {
        // The saved sign-in was refused: the sign-in page says so, with the
        // service's reason.
        m_restoreRefused = false;
        QString text = tr("cut_SavedSignInRefused");
        if (SubBridge* bridge = klSubWinManager::instance()->subBridge()) {
            const QString reason = StrUtil::plainWords(bridge->errorMsg(), kMaxNoticeReasonChars);
            if (!reason.isEmpty())
                text += QLatin1Char(' ') + reason;
        }
        showSavedSignInNotice(text);
        return;
    }
    showAccountWindow(QString(), false);
}

void KLLoginMgr::restoreSavedSignIn()
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    if (!bridge)
        return;
    bridge->markNextLoginAsRestore();
    if (!m_providerToken.isEmpty()) {
        bridge->setLoginType(m_loginType);
        bridge->onLoginFromThree(m_providerToken);
    } else {
        // The same authentication as the sign-in that left the record.
        bridge->setLoginType(passwordLoginType(m_loginType, m_account));
        bridge->onLoginBtnClick(m_account, m_password);
    }
}

void KLLoginMgr::endRestoreRetries()
{
    m_restoreRetry.stop();
    m_restoreRetries = 0;
}

void KLLoginMgr::onSavedSignInRefused()
{
    endRestoreRetries();
    m_restoreRefused = true;
}

void KLLoginMgr::onSavedSignInUnanswered(QString reason)
{
    if (m_token.isEmpty())
        return;
    const QString given = StrUtil::plainWords(reason, kMaxNoticeReasonChars);
    const QString why = given.isEmpty() ? tr("cut_AccountServiceNoAnswer") : given;
    if (m_restoreRetries >= kMaxRestoreRetries) {
        // Given up for this run; the record stays for the next start.
        endRestoreRetries();
        qCWarning(lcAccount) << "the saved sign-in met no answer; no more tries in this run";
        showSavedSignInNotice(tr("cut_SavedSignInNotAnswered").arg(why));
        return;
    }
    const int delay = Kalvo::KLConfigManager::instance()->signInRetryMs() << m_restoreRetries;
    ++m_restoreRetries;
    qCInfo(lcAccount) << "the saved sign-in met no answer; trying again in" << delay << "ms";
    m_lastNotice = tr("cut_SavedSignInRetrying").arg(why).arg((delay + 999) / 1000);
    klSubWinManager::instance()->showToast(m_lastNotice, Kalvo::KLToastEx::Warning, true, 5000);
    m_restoreRetry.start(delay);
}

void KLLoginMgr::retrySavedSignIn()
{
    // Signed out, or signed in some other way, meanwhile: nothing to take up.
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    if (m_token.isEmpty() || (account->getLoginState() && !KLHttp::getVisitor())) {
        endRestoreRetries();
        return;
    }
    // The user may be signing in in the account window: not now.
    if (klSubWinManager::instance()->accountWindowShown()) {
        m_restoreRetry.start(Kalvo::KLConfigManager::instance()->signInRetryMs());
        return;
    }
    restoreSavedSignIn();
}

int KLLoginMgr::passwordLoginType(int remembered, const QString& account)
{
    if (remembered == 1 || remembered == 2)
        return remembered;
    static const QRegularExpression email(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    return email.match(account).hasMatch() ? 2 : 1;
}

void KLLoginMgr::showSavedSignInNotice(const QString& text)
{
    m_lastNotice = text;
    showAccountWindow(QStringLiteral("1"), false);
    if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
        emit bridge->accountNotice(1, m_account, text);
}

QWindow* KLLoginMgr::accountWindowIfOpen()
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow()) {
        if (!m_keepMainWindow)
            window->hideMaskLayer();
    }
    klSubWinManager* host = klSubWinManager::instance();
    return host->accountWindow() ? host->hideAccountWindow() : nullptr;
}

void KLLoginMgr::showAccountWindow(const QString& page, bool isEmail)
{
    bool ok = false;
    int index = page.toInt(&ok, 10);
    if (!ok)
        index = 0;
    m_keepMainWindow = index == 2;
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    klSubWinManager::instance()->showAccountPage(index, isEmail);
    if (!m_keepMainWindow)
        window->hideMaskLayer();
}

void KLLoginMgr::setLoginAccount(QString loginAccount)
{
    m_loginAccount = loginAccount;
    // The per-user folders follow the account manager's account.
    Kalvo::KLAccountManager::Instance()->setAccount(loginAccount);
}

void KLLoginMgr::clearPendingFlag()
{
    m_autoAttempted = false;
}

bool KLLoginMgr::clearRecentLoginInfo()
{
    endRestoreRetries();
    const bool cleared = RecentLoginRecord::clear();
    m_account.clear();
    m_password.clear();
    m_token.clear();
    m_refreshToken.clear();
    m_providerToken.clear();
    m_loginType = 1;
    return cleared;
}

void KLLoginMgr::deserializeRecentLoginInfo()
{
    RecentLoginRecord record;
    QString error;
    if (!RecentLoginRecord::read(record, &error)) {
        qCWarning(lcAccount).noquote() << "reading the recent-login record failed:" << error;
    } else {
        // A saved sign-in whose secrets no longer open: the user is told why
        // it must be entered again.
        m_savedSignInLost = record.secretsUnreadable && record.token.isEmpty();
        const QString keptAside = KLDataProtection::keptAsideKeyPath();
        m_keyKeptAside = m_savedSignInLost && !keptAside.isEmpty() && QFileInfo::exists(keptAside);
        if (m_savedSignInLost)
            qCWarning(lcAccount) << "the saved sign-in does not open on this computer"
                                 << (m_keyKeptAside ? "(its key file was damaged)" : "");
        m_account = record.account;
        m_password = record.password;
        m_token = record.token;
        m_refreshToken = record.refreshToken;
        m_providerToken = record.providerToken;
        m_loginType = record.loginType;
    }
    qCDebug(lcAccount) << "====deserializeRecentLoginInfo==== login type" << m_loginType
                       << "account length" << m_account.size();
}

void KLLoginMgr::_onLoginVisitor()
{
    Common::Instance()->setLoginVisitor(true);
    QJsonObject body = KLVisitorLogin::requestBody();
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    QString base = Common::Instance()->getHost();
    if (config->isDesignToolModel()) {
        base = config->host(QStringLiteral("designToolAdmin"));
        body = QJsonObject{{QStringLiteral("loginDevice"), QStringLiteral("Windows")}};
    }
    const QString url = base + QStringLiteral("/login");
    if (!KLHttp::isTokenAllowed(QUrl(url))) {
        qCWarning(lcAccount) << "/login: the sign-in server is neither https nor loopback";
        KLMainFrame::instance()->sendToPage(m_loginPageKey, QStringLiteral("LoginError"), QString());
        return;
    }
    KLHttp* http = newRequest(this, true);
    releaseWhenDone(http);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this](const QString&, const QByteArray& bytes) { onLogin(bytes); });
    connect(http, &KLHttp::signalHttpError, this, [this](const QString& error) {
        qCWarning(lcAccount).noquote() << "/login:" << error;
        KLMainFrame::instance()->sendToPage(m_loginPageKey, QStringLiteral("LoginError"), QString());
    });
    http->post(QStringLiteral("HTTP_REQUEST_LOGIN"), url, body);
}

void KLLoginMgr::onLogin(const QByteArray& bytes)
{
    bool isObject = false;
    const QJsonObject reply = replyObject(bytes, isObject);
    if (!isObject)
        return;
    if (okOf(reply)) {
        qCDebug(lcAccount) << "visitor sign-in accepted";
        const QJsonValue token = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("token"));
        if (token.isString()) {
            klSubWinManager::instance()->setVisitor(true);
            setLoginToken(token.toString());
            Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
            account->setAccountToken(token.toString());
            account->setAccountId(QStringLiteral("Visitor"));
            KLHttp::setVisitor(true);
            Common::Instance()->setLoginVisitor(true);
        }
    } else {
        const QJsonValue code = reply.value(QStringLiteral("code"));
        qCDebug(lcAccount) << "/login: Code = " << (code.isDouble() ? code.toDouble() : 0.0) << "refused";
        KLMainFrame::instance()->sendToPage(m_loginPageKey, QStringLiteral("LoginError"), QString::fromUtf8(bytes));
    }
    getuserInfo();
}

void KLLoginMgr::getuserInfo()
{
    const QString url = Common::Instance()->getHost() + QStringLiteral("/user/getInfo");
    KLHttp* http = newRequest(this, true);
    releaseWhenDone(http);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [](const QString&, const QByteArray& bytes) {
        qCDebug(lcAccount) << "visitor user information, length" << bytes.size();
        bool isObject = false;
        const QJsonObject reply = replyObject(bytes, isObject);
        if (!isObject)
            return;
        if (!okOf(reply)) {
            qCDebug(lcAccount) << "visitor user information refused";
            return;
        }
        const QJsonValue id = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("bizUniqUserId"));
        if (id.isString())
            Kalvo::KLTrack::Identify("ferrow_" + id.toString().toStdString(), false);
    });
    connect(http, &KLHttp::signalHttpError, this,
            [](const QString& error) { qCDebug(lcAccount).noquote() << "visitor user information failed:" << error; });
    http->get(QStringLiteral("HTTP_USER_INFO"), url);
}

void KLLoginMgr::getServerTime()
{
    const QString host = Common::Instance()->getHostNoSSL();
    if (host.isEmpty())
        return;
    KLHttp* http = newRequest(this, false);
    releaseWhenDone(http);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this](const QString&, const QByteArray& bytes) { onServerTime(bytes); });
    connect(http, &KLHttp::signalHttpError, this,
            [](const QString& error) { qCWarning(lcAccount).noquote() << "/verify/getTime:" << error; });
    http->get(QStringLiteral("HTTP_REQUEST_VERIFY_GET_TIME"), host + QStringLiteral("/verify/getTime"));
}

void KLLoginMgr::onServerTime(const QByteArray& bytes)
{
    bool isObject = false;
    const QJsonObject reply = replyObject(bytes, isObject);
    const QJsonValue data = reply.value(QStringLiteral("data"));
    const double server = data.toDouble();
    if (!isObject || !okOf(reply) || !data.isDouble() || !std::isfinite(server) || server <= 0 || server > 1e15) {
        qCDebug(lcAccount) << "get system time fail!";
        return;
    }
    m_timeDifference = qint64(server) - m_requestStart;
    qCDebug(lcAccount) << "get server to client time diff success: " << m_timeDifference;
}

void KLLoginMgr::resetHalfSession()
{
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    account->setLoginState(false);
    account->setAccountToken(QString());
    account->setAccountRefreshToken(QString());
}

void KLLoginMgr::onlogin2(QString refreshToken, QString token, QString account, QString password)
{
    KLHttp* http = newRequest(this, true);
    releaseWhenDone(http);
    http->setLoginToken(token);
    Kalvo::KLAccountManager* manager = Kalvo::KLAccountManager::Instance();
    manager->setAccountToken(token);
    manager->setAccountRefreshToken(refreshToken);
    manager->setLoginState(true);
    qCDebug(lcAccount) << "onlogin2================";

    connect(http, &KLHttp::signalReceiveResults, this,
            [this, refreshToken, token, account, password](const QString&, const QByteArray& bytes) {
                onUserInfoReply(bytes, refreshToken, token, account, password);
            });
    connect(http, &KLHttp::signalHttpError, this, [this](const QString& error) {
        qCWarning(lcAccount).noquote() << "/user/getInfo:" << error;
        resetHalfSession();
        accountWindowIfOpen();
        _onLoginVisitor();
    });
    http->get(QStringLiteral("HTTP_USER_INFO"), Common::Instance()->getHost() + QStringLiteral("/user/getInfo"));
}

void KLLoginMgr::onUserInfoReply(const QByteArray& bytes, const QString& refreshToken, const QString& token,
                                 const QString& account, const QString& password)
{
    qCDebug(lcAccount) << "user information, length" << bytes.size();
    bool isObject = false;
    const QJsonObject reply = replyObject(bytes, isObject);
    if (!isObject) {
        // Nothing readable: the window's overlay must not stay.
        if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
            emit bridge->sig_hideLoading();
        return;
    }
    if (!okOf(reply)) {
        resetHalfSession();
        _onLoginVisitor();
        accountWindowIfOpen();
        qCDebug(lcAccount) << "user information refused after the sign-in";
        return;
    }
    const QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    // The service's account text when it gives a usable one.
    const QJsonValue given = data.value(QStringLiteral("account"));
    const QString signedAccount =
        given.isString() && !given.toString().trimmed().isEmpty()
                && given.toString().size() <= RecentLoginRecord::kMaxAccountChars
            ? given.toString() : account;
    QString userId;
    if (data.contains(QStringLiteral("bizUniqUserId"))) {
        userId = data.value(QStringLiteral("bizUniqUserId")).toString().trimmed();
        Kalvo::KLTrack::Identify("ferrow_" + userId.toStdString(), true);
    }
    if (userId.isEmpty())
        userId = signedAccount.trimmed();
    Kalvo::KLAccountManager* session = Kalvo::KLAccountManager::Instance();
    session->setAccountId(userId);
    if (data.contains(QStringLiteral("avatarFileUrl")))
        downloadAvatarResources(data.value(QStringLiteral("avatarFileUrl")).toString());
    if (data.contains(QStringLiteral("name")))
        session->setAccountNickName(data.value(QStringLiteral("name")).toString());
    endRestoreRetries();
    setLoginToken(token);
    KLHttp::setVisitor(false);
    Common::Instance()->setLoginVisitor(false);
    setLoginAccount(signedAccount);
    onLoginSuccess();
    klSubWinManager* host = klSubWinManager::instance();
    host->setVisitor(false);
    // Signed in, but the next start will not know it: the user is told now.
    if (SubBridge* bridge = host->subBridge()) {
        if (!bridge->recordError().isEmpty()) {
            m_lastNotice = tr("cut_SignInNotKept");
            host->showToast(m_lastNotice, Kalvo::KLToastEx::Warning, true, 5000);
        }
    }
    m_token = token;
    m_refreshToken = refreshToken;
    m_account = account;
    m_password = password;
    emit sig_showAutoConnection(true);
    emit KLMainFrame::instance()->sigLogin(bytes);
}

void KLLoginMgr::setLoginToken(const QString& loginTokenStr)
{
    KLMainFrame::instance()->onLoginTokenChanged(loginTokenStr);
    Common::Instance()->setReFreshTokenStatus(true);
}

void KLLoginMgr::onLoginSuccess()
{
    emit CGlobalNotifyCenter::instance()->loginOrSkipLoginOccurs();
    KLMainFrame::instance()->leaveLoginView();
}

void KLLoginMgr::getCosTempSecretKeyInfo()
{
    // The credentials are secrets: only from the TLS host (or loopback).
    const QString url = Common::Instance()->getHost() + QStringLiteral("/app/cos/tempCredentials");
    if (!KLHttp::isTokenAllowed(QUrl(url))) {
        qCDebug(lcAccount) << "tempCredentials: no https server set";
        return;
    }
    KLHttp* http = newRequest(this, false);
    releaseWhenDone(http);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this](const QString&, const QByteArray& bytes) { onCosTempCredentials(bytes); });
    connect(http, &KLHttp::signalHttpError, this,
            [](const QString& error) { qCWarning(lcAccount).noquote() << "tempCredentials:" << error; });
    http->get(QStringLiteral("HTTP_REQUEST_GET_COS_INFO"), url);
}

void KLLoginMgr::onCosTempCredentials(const QByteArray& bytes)
{
    bool isObject = false;
    const QJsonObject reply = replyObject(bytes, isObject);
    if (!isObject || !okOf(reply))
        return;
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isString())
        return;
    applyCosCredentials(Encrypt::aesDecrypt(data.toString()));
}

void KLLoginMgr::applyCosCredentials(const QString& plain)
{
    const QJsonDocument document = QJsonDocument::fromJson(plain.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject credentials = document.object().value(QStringLiteral("credentials")).toObject();
    CCosManager* cos = CCosManager::instance();
    cos->setSecretId(credentials.value(QStringLiteral("tmpSecretId")).toString());
    cos->setSecretKey(credentials.value(QStringLiteral("tmpSecretKey")).toString());
    cos->setToken(credentials.value(QStringLiteral("sessionToken")).toString());
}

QString KLLoginMgr::avatarFilePath(const QString& url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    QString name = parsed.fileName(QUrl::FullyEncoded);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    name = name.left(128);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("avatar.png");
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        return QString();
    return QDir(dir).filePath(QStringLiteral("avatar/") + name);
}

void KLLoginMgr::downloadAvatarResources(const QString& url)
{
    const QString target = avatarFilePath(url);
    if (target.isEmpty()) {
        qCWarning(lcAccount) << "Invalid URL: the avatar address is not http(s)";
        return;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("QtAvatarDownloader"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kAvatarTimeoutMs);
    QNetworkReply* reply = network->get(request);
    auto tooLarge = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge](qint64 received, qint64 total) {
        if (received > kMaxAvatarBytes || total > kMaxAvatarBytes) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, reply, [reply, network, target, tooLarge] {
        if (*tooLarge) {
            qCWarning(lcAccount) << "Download failed: the avatar is too large";
        } else if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcAccount).noquote() << "Download failed:" << reply->errorString();
        } else {
            const QByteArray bytes = reply->read(kMaxAvatarBytes + 1);
            QFile file(target);
            if (bytes.size() > kMaxAvatarBytes) {
                qCWarning(lcAccount) << "Download failed: the avatar is too large";
            } else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.write(bytes);
                file.close();
                Kalvo::KLAccountManager::Instance()->setAccountAvatarFileLocalPath(target);
                qCDebug(lcAccount) << "Avatar saved";
            } else {
                qCWarning(lcAccount) << "Cannot write file: the avatar";
            }
        }
        reply->deleteLater();
        network->deleteLater();
    });
}
