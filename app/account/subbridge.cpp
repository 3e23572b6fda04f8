// The bridge's properties, the user-centre forwarders and the recent-login
// record; the account service's requests and replies are in
// subbridge_requests.cpp.
#include "subbridge.h"

#include "klmainframe.h"
#include "klmainwindow.h"
#include "kluserinfoviewmgr.h"
#include "providersignin.h"
#include "recentloginrecord.h"

#include "dpiutil.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "logcategories.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

SubBridge::SubBridge(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<Kalvo::KLToastEx::ToastType>();
    makeRequestObject();
}

void SubBridge::makeRequestObject()
{
    m_http = new KLHttp(this, false);
    m_http->setMaxReplyBytes(kMaxReplyBytes);
    connect(m_http, &KLHttp::signalReceiveResults, this, &SubBridge::onReceivedHttpResults);
    connect(m_http, &KLHttp::signalHttpError, this, &SubBridge::onRequestError);
}

void SubBridge::cancelWaiting()
{
    // What the window waited for is let go: its late answer neither signs
    // in nor opens the window again. The old object aborts what it still
    // waits for when it goes.
    qCDebug(lcAccount) << "account requests let go:" << m_pending.size();
    m_http->disconnect(this);
    m_http->deleteLater();
    makeRequestObject();
    m_pending.clear();
    m_loginIsRestore = false;
    emit sig_hideLoading();
}

void SubBridge::setLoginType(int type)
{
    if (m_loginType == type)
        return;
    m_loginType = type;
    emit loginTypeChanged();
}

void SubBridge::setRegisteredStatus(int status)
{
    // Every write is told, so the pages react to the same status twice.
    m_registeredStatus = status;
    emit registeredStatusChanged();
}

void SubBridge::setCurrentLocale(const QString& locale)
{
    m_currentLocale = locale;
    emit currentLocaleChanged();
}

void SubBridge::setErrorMsg(const QString& message)
{
    m_errorMsg = message;
    emit errorMsgChanged();
}

void SubBridge::setVisitor(bool visitor)
{
    m_visitor = visitor;
    emit visitorChanged();
}

void SubBridge::setLogoutDisabled(bool disabled)
{
    m_logoutDisabled = disabled;
    emit logoutDisabledChange();
}

void SubBridge::setCaptchaValidate(const QString& validate)
{
    m_captchaValidate = validate;
}

void SubBridge::fromQmlCall(QString msg)
{
    qCDebug(lcAccount) << "fromQmlCall, length" << msg.size();
    emit notifyQml(QStringLiteral("C++ received: ") + msg);
}

void SubBridge::onLoginBtnClick(QString account, QString password)
{
    m_verify.account = account;
    m_verify.password = password;
    requestLogin(false);
}

void SubBridge::showVerificationCodeView()
{
    // Without an account service no code can come: no captcha either.
    if (!hasAccountService()) {
        secretsAllowed(QString());
        return;
    }
    emit sig_showVerificationCodeView(QString::fromLatin1(kCaptchaPage));
}

void SubBridge::onLoginFromThree(QString threeToken)
{
    m_providerToken = threeToken;
    requestLogin(true);
}

void SubBridge::clearBrowserData()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->clearHttpCache();
    profile->cookieStore()->deleteAllCookies();
    qCDebug(lcAccount) << "Browser cache and cookies cleared!";
}

void SubBridge::setSmsCode(QString code)
{
    m_verify.areaCode = code;
    emit getSmsCode(code);
}

QString SubBridge::agreementUrl(const QString& name)
{
    const QString site = Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("site/admin")).trimmed();
    if (site.isEmpty())
        return QString();
    const QUrl url(site + QStringLiteral("/agreement/") + name + QLatin1Char('_') + QString::fromUtf8(KLHttp::getLang()));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QString();
    return url.toString();
}

void SubBridge::openUserAgreement()
{
    const QString url = agreementUrl(QStringLiteral("user_agreement"));
    if (url.isEmpty()) {
        qCWarning(lcAccount) << "no address set for the agreement pages (site/admin)";
        emit sig_showToast(tr("cut_AgreementNotAvailable"), Kalvo::KLToastEx::Info, false, 3000);
    } else {
        QDesktopServices::openUrl(QUrl(url));
    }
}

void SubBridge::openPrivacyPolicy()
{
    const QString url = agreementUrl(QStringLiteral("privacy_policy"));
    if (url.isEmpty()) {
        qCWarning(lcAccount) << "no address set for the agreement pages (site/admin)";
        emit sig_showToast(tr("cut_AgreementNotAvailable"), Kalvo::KLToastEx::Info, false, 3000);
    } else {
        QDesktopServices::openUrl(QUrl(url));
    }
}

void SubBridge::showToast(QString content, int type)
{
    const int known = type >= Kalvo::KLToastEx::Success && type <= Kalvo::KLToastEx::Error ? type
                                                                                            : Kalvo::KLToastEx::Info;
    emit sig_showToast(content, Kalvo::KLToastEx::ToastType(known), false, 3000);
}

// The pop-up goes first, then the user-centre manager answers.
void SubBridge::showSetting()
{
    emit sig_hideUser();
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->onSettingClickedProxy();
}

void SubBridge::showProfile()
{
    emit sig_hideUser();
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->showProfile();
}

void SubBridge::openHelpCenter()
{
    emit sig_hideUser();
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->openHelpCenter();
}

void SubBridge::showLoginView()
{
    emit sig_showLogin();
}

void SubBridge::closeLogin()
{
    KLMainFrame::instance()->leaveLoginView();
}

void SubBridge::openManual()
{
    emit sig_hideUser();
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow()) {
        window->addTab(7);
        window->showManualView();
    }
}

void SubBridge::openAbout()
{
    emit sig_hideUser();
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->showAboutView(false, false);
}

void SubBridge::onFirmwareUpdateClick(QString cnt)
{
    emit sig_hideUser();
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->onFirmwareUpdateClick(cnt);
}

void SubBridge::queryLatestFirmwareVersion()
{
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->queryLatestFirmwareVersion();
}

void SubBridge::loginOut()
{
    emit sig_hideUser();
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("onLogoutClick"), QString());
}

QString SubBridge::currentCountry()
{
    const QString language = DpiUtil::getLanguageFromSystem();
    return language == QLatin1String("en") ? QStringLiteral("US") : language;
}

ProviderSignIn* SubBridge::providerWindow() const
{
    return m_providerWindow.data();
}

void SubBridge::startProviderSignIn(int loginType)
{
    if (!ProviderSignIn::isConfigured(loginType)) {
        qCWarning(lcAccount) << "provider sign-in is not set up for login type" << loginType;
        emit sig_showToast(tr("cut_ProviderSignInNotSet"), Kalvo::KLToastEx::Info, false, 3000);
        return;
    }
    if (m_providerWindow)
        m_providerWindow->close();
    m_providerWindow = new ProviderSignIn(loginType);
    connect(m_providerWindow, &ProviderSignIn::tokenReceived, this, [this, loginType](const QString& token) {
        setLoginType(loginType);
        emit sig_showLoading();
        onLoginFromThree(token);
    });
    m_providerWindow->start();
}

void SubBridge::serializeRecentLoginInfo()
{
    RecentLoginRecord record;
    record.account = m_signedAccount;
    record.password = m_signedPassword;
    record.token = m_signedToken;
    record.refreshToken = m_signedRefreshToken;
    record.providerToken = m_providerToken;
    record.loginType = m_loginType;
    QString error;
    if (record.write(&error)) {
        m_recordError.clear();
        return;
    }
    qCWarning(lcAccount).noquote() << "the sign-in is not kept for the next start:" << error;
    m_recordError = error.isEmpty() ? QStringLiteral("not written") : error;
}
