#pragma once

#include "kltoastex.h"
#include "strutil.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class KLHttp;

// The toast type travels in the bridge's signals (queued and spied too).
Q_DECLARE_METATYPE(Kalvo::KLToastEx::ToastType)

// The one object behind the account window and the user-centre pop-up (QML
// context names "SubBridge" and "UserBridge"): the account window's state,
// the account service's requests and replies, the user-centre menu's
// forwarders and the recent-login record it writes after a sign-in. Made and
// owned by klSubWinManager. GUI thread.
class SubBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList dataSource READ dataSource NOTIFY dataSourceChanged)
    Q_PROPERTY(int loginType READ loginType WRITE setLoginType NOTIFY loginTypeChanged)
    Q_PROPERTY(int registeredStatus READ registeredStatus WRITE setRegisteredStatus NOTIFY registeredStatusChanged)
    Q_PROPERTY(QString currentLocale READ currentLocale WRITE setCurrentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(QString errorMsg READ errorMsg WRITE setErrorMsg NOTIFY errorMsgChanged)
    Q_PROPERTY(QVariant userPageInfo READ userPageInfo NOTIFY userInfoChanged)
    Q_PROPERTY(bool visitor READ visitor WRITE setVisitor NOTIFY visitorChanged)
    Q_PROPERTY(bool logoutDisabled READ logoutDisabled WRITE setLogoutDisabled NOTIFY logoutDisabledChange)
public:
    explicit SubBridge(QObject* parent = nullptr);

    // The captcha page the account window opens before a code is sent.
    static constexpr const char* kCaptchaPage = "/webres/html/captcha_show.html";
    // The most area-code entries a reply may bring.
    static constexpr int kMaxAreaCodes = 1000;
    // The largest reply of the account service.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    // Statuses of the pages besides the service's codes: a refusal whose
    // code is missing or no whole number, and a request that could not be
    // sent because no account service is set up (never 0, "accepted").
    static constexpr int kStatusNoCode = -1;
    static constexpr int kStatusNoService = -2;
    // The longest refusal text of the service that is shown.
    static constexpr int kMaxMessageChars = StrUtil::kMaxShownChars;
    // The reply a refusal the service gave with an HTTP status stands for:
    // {"code": its code, else the status; "message": its words, if any}.
    static QByteArray refusalReply(int httpStatus, const QByteArray& body);
    // The words of a refusal's body ("message", else "msg") as plain words
    // (StrUtil::plainWords) of at most kMaxMessageChars; empty when it
    // gives none.
    static QString refusalMessage(const QByteArray& body);

    // The area codes built into the program (one entry per region:
    // "code", "areaCode", "country"), for when the service gives none.
    static QVariantList builtInAreaCodes();
    // True when an account service is set up (its host is not empty).
    static bool hasAccountService();

    QVariantList dataSource() const { return m_dataSource; }
    int loginType() const { return m_loginType; }
    void setLoginType(int type);
    int registeredStatus() const { return m_registeredStatus; }
    void setRegisteredStatus(int status);
    QString currentLocale() const { return m_currentLocale; }
    void setCurrentLocale(const QString& locale);
    QString errorMsg() const { return m_errorMsg; }
    void setErrorMsg(const QString& message);
    QVariant userPageInfo() const { return m_userPageInfo; }
    bool visitor() const { return m_visitor; }
    void setVisitor(bool visitor);
    bool logoutDisabled() const { return m_logoutDisabled; }
    void setLogoutDisabled(bool disabled);

    // The captcha service's validation value of the last captcha (the host sets it).
    void setCaptchaValidate(const QString& validate);
    QString captchaValidate() const { return m_captchaValidate; }

    // The next sign-in request restores the saved session: a refusal of it
    // is told by sig_savedSignInRefused before sig_showLogin.
    void markNextLoginAsRestore() { m_restoreNext = true; }
    // Why the last accepted sign-in could not be kept for the next start;
    // empty when it was.
    QString recordError() const { return m_recordError; }

    // Account-service requests (paths under "/logister/api").
    void verifyCaptcha(const QString& account, const QString& kind, const QString& areaCode);
    void sendScode(const QString& account, int authType, int scenes, const QString& areaCode,
                   const QString& captchaResult);
    void requestLogin(bool withProviderToken);
    void requestServerTime();

    // A service's or account's text as the pages show it (StrUtil::plainWords).
    Q_INVOKABLE QString plainWords(const QString& text) const { return StrUtil::plainWords(text, kMaxMessageChars); }
    Q_INVOKABLE void fromQmlCall(QString msg);
    Q_INVOKABLE void onLoginBtnClick(QString account, QString password);
    Q_INVOKABLE void showVerificationCodeView();
    Q_INVOKABLE void requestCountryCodes();
    Q_INVOKABLE void onLoginFromThree(QString threeToken);
    Q_INVOKABLE void processAfterCodeGet(QVariantMap data);
    Q_INVOKABLE void verifyCode(QString account, QString smsCode, QString code);
    Q_INVOKABLE void clearBrowserData();
    Q_INVOKABLE void resetPassword(QVariantMap data);
    Q_INVOKABLE void registers(QVariantMap data);
    Q_INVOKABLE void setSmsCode(QString code);
    Q_INVOKABLE void openUserAgreement();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void showToast(QString content, int type);
    Q_INVOKABLE void showSetting();
    // The signed-in user's profile (the settings dialog's account page).
    Q_INVOKABLE void showProfile();
    Q_INVOKABLE void openHelpCenter();
    Q_INVOKABLE void showLoginView();
    Q_INVOKABLE void closeLogin();
    // The window is closed while it waits for the account service: the
    // requests in flight are let go and the loading overlay goes.
    Q_INVOKABLE void cancelWaiting();
    Q_INVOKABLE void openManual();
    Q_INVOKABLE void openAbout();
    Q_INVOKABLE void onFirmwareUpdateClick(QString cnt);
    Q_INVOKABLE void queryLatestFirmwareVersion();
    Q_INVOKABLE void loginOut();
    Q_INVOKABLE QString currentCountry();
    // Opens the sign-in window of an outside provider (6, 7 or 8); its token
    // signs in through onLoginFromThree.
    Q_INVOKABLE void startProviderSignIn(int loginType);
    class ProviderSignIn* providerWindow() const;

    // Address of an agreement page ("/agreement/<name>_<language>") on the
    // agreement site (the hub's "site/admin" setting); empty without one.
    static QString agreementUrl(const QString& name);

public slots:
    void onReceivedHttpResults(QString requestCode, QByteArray bytes);
    void onRequestError(QString error);

signals:
    void notifyQml(QString msg);
    void sig_onLoginBtnClick(QString account, QString password);
    void sig_showVerificationCodeView(QString url);
    void dataSourceChanged();
    void registeredStatusChanged();
    void currentLocaleChanged();
    void errorMsgChanged();
    void getCode();
    void clearTimer();
    void loginTypeChanged();
    void getSmsCode(QString code);
    void checkCodeSuccess();
    void jumpPage(int pageIndex, bool isemail = false);
    void sig_login(QString refreshToken, QString token, QString account, QString password);
    void sig_showToast(QString content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn = false,
                       int milliseconds = 3000);
    void sig_hideLoading();
    void sig_showLoading();
    void userInfoChanged();
    void checkVersion(QString data);
    void deviceNotConnected();
    void alreadyLatestFirmwareVersion(QString data);
    void existNewFirmwareVersion(QString data);
    void userLogin();
    void userInfoChange();
    void sig_showLogin();
    void sig_hideUser();
    void visitorChanged();
    void logoutDisabledChange();
    void relogin();
    // The saved session's sign-in was refused (emitted before sig_showLogin).
    void sig_savedSignInRefused();
    // The saved session's sign-in met no answer, an unreadable one, or a
    // service down for now; reason is the service's words, if any.
    void sig_savedSignInUnanswered(QString reason);
    // The account window shows a page with its account field filled and,
    // on the sign-in page, a notice in its error line.
    void accountNotice(int page, QString account, QString text);
    // A toast inside the account window (the host sends the bridge's toasts
    // there while it is shown).
    void accountToast(QString content, int type);
    // A toast over the main window only while the account window is not
    // shown: shown, its page says the same under a field.
    void sig_showToastIfAway(QString content, Kalvo::KLToastEx::ToastType type);

private:
    struct Verification
    {
        int scenes = 0;
        int authType = 0;
        QString account;
        QString password;
        QString areaCode;
    };

    // Sends a POST of the account service, its values enciphered.
    void post(const QString& requestCode, const QString& path, QMap<QString, QString> body,
              bool withAppName = true);
    // True when the account service may receive secrets (https or loopback);
    // otherwise the window is told and false.
    bool secretsAllowed(const QString& url);
    // A reply that does not read: the window's overlay goes, with a toast.
    void onUnreadableReply(const QString& requestCode);
    // The saved session's sign-in met no usable answer: it is tried again later.
    void savedSignInUnanswered(const QString& reason);
    // A refused request: the service's message (or a word of ours when it
    // gave none) and its status for the pages.
    void refuse(const QJsonObject& reply, int status);
    // A sign-in refused or unreadable: the pages are told, the sign-in view
    // is asked for.
    void refuseLogin(const QJsonObject& reply, int status);
    // The built-in area codes, when the service gave none.
    void useBuiltInAreaCodes();
    void onLoginReply(const QJsonObject& reply);
    void onRegisterReply(const QJsonObject& reply);
    void onAreaCodes(const QJsonObject& reply);
    void serializeRecentLoginInfo();
    void makeRequestObject();

    KLHttp* m_http = nullptr;
    QVariantList m_dataSource;
    int m_loginType = 1;
    int m_registeredStatus = 0;
    QString m_currentLocale;
    QString m_captchaValidate;
    QString m_errorMsg;
    Verification m_verify;
    QString m_providerToken;
    QString m_signedAccount;
    QString m_signedPassword;
    QString m_signedToken;
    QString m_signedRefreshToken;
    QSet<QString> m_pending;
    QString m_code;
    QVariant m_userPageInfo;
    bool m_visitor = true;
    bool m_logoutDisabled = false;
    bool m_provider = false;
    bool m_restoreNext = false;
    bool m_loginIsRestore = false;
    QString m_recordError;
    QPointer<class ProviderSignIn> m_providerWindow;
};
