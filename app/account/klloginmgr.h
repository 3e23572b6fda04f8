#pragma once

#include "strutil.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CCaptchaProcess;
class KLHttp;
class QWindow;

// The sign-in manager: at the first sign-in request after start it signs the
// user in again with the remembered session (through SubBridge), or as a
// visitor, and on a first start opens the account window; it completes an
// account sign-in the bridge obtained (user information, session to the
// framework, the frame and tracking), keeps the cloud storage supplied with
// credentials, fetches the avatar and shows the captcha dialog. Made by
// KLMainFrame::init, a child of the frame. GUI thread.
class KLLoginMgr : public QObject
{
    Q_OBJECT
public:
    explicit KLLoginMgr(QObject* parent = nullptr);
    ~KLLoginMgr() override;

    // The sign-in entry (KLMainFrame::showLoginView).
    void tryAutoLogin();
    // Lowers the main window's mask unless told to leave it up and hides the
    // account window; the window or null.
    QWindow* accountWindowIfOpen();
    // Opens the account window on a page ("0" sign-in choice, "1" password
    // sign-in, "2" password reset, ...; other text reads as 0).
    void showAccountWindow(const QString& page, bool isEmail);

    QString loginAccount() const { return m_loginAccount; }
    bool isFirstRun() const { return m_firstRun; }
    // The next tryAutoLogin signs in automatically again.
    void clearPendingFlag();
    // Empties the recent-login record and the values remembered from it;
    // false when the record could not be emptied (RecentLoginRecord::clear).
    bool clearRecentLoginInfo();
    // Fetches the avatar (http or https, size-capped) into the data folder.
    void downloadAvatarResources(const QString& url);

    // What the record held at start (or the last sign-in left).
    QString rememberedAccount() const { return m_account; }
    int rememberedLoginType() const { return m_loginType; }
    bool hasRememberedSession() const { return !m_token.isEmpty(); }
    qint64 serverTimeDifference() const { return m_timeDifference; }
    QString lastCaptchaCode() const { return m_lastCaptchaCode; }
    // The open captcha dialog (the captcha program), null when none is.
    CCaptchaProcess* captchaDialog() const;
    bool keepsMainWindow() const { return m_keepMainWindow; }

    // The largest avatar picture taken.
    static constexpr qint64 kMaxAvatarBytes = 8LL * 1024 * 1024;
    // The avatar file of a URL ("avatar/<name>" in the data folder): its last
    // path part with anything but letters, digits, '.', '-' and '_' replaced,
    // "avatar.png" when nothing is left. Empty for a URL that is not http(s).
    static QString avatarFilePath(const QString& url);
    // The captcha page address for a page path (a drive-letter path as it
    // stands, any other path under the program's resource folder).
    static QString captchaPageUrl(const QString& path);
    // The login type of a saved password sign-in: the one it was made with
    // (1 phone, 2 e-mail), else what the account looks like.
    static int passwordLoginType(int remembered, const QString& account);
    // The notice the sign-in page showed last (a saved sign-in that could
    // not be used).
    QString lastNotice() const { return m_lastNotice; }
    // The most characters of the service's reason a notice shows.
    static constexpr int kMaxNoticeReasonChars = StrUtil::kMaxShownChars;
    // Tries of a saved sign-in that met no answer, after the first.
    static constexpr int kMaxRestoreRetries = 4;
    bool restoreRetryPending() const { return m_restoreRetry.isActive(); }

public slots:
    void setLoginAccount(QString loginAccount);
    void _onLoginVisitor();
    void onlogin2(QString refreshToken, QString token, QString account, QString password);
    bool showCaptchaWindow(QString url);
    void onCaptchaViewClosed();
    void onCaptchaCodeGet(QString validationCode);
    void getCosTempSecretKeyInfo();
    // The bridge's sign-in again with the saved session was refused.
    void onSavedSignInRefused();
    // It met no answer (or a service down for now): it is tried again
    // later, a few times, and the user is told each time.
    void onSavedSignInUnanswered(QString reason);

public:
    // Reply handlers of the manager's requests (the visitor sign-in, the
    // server clock, the storage credentials, the user information after an
    // account sign-in); public so that they can be driven with any bytes.
    void onLogin(const QByteArray& bytes);
    void onServerTime(const QByteArray& bytes);
    void onCosTempCredentials(const QByteArray& bytes);
    void onUserInfoReply(const QByteArray& bytes, const QString& refreshToken, const QString& token,
                         const QString& account, const QString& password);

signals:
    void sig_closeVerificationCodeView(QString code);
    void sig_showAutoConnection(bool show);
    void seralizeRecentUsedFont();

private:
    // No further try of the saved sign-in is waiting, and the count starts again.
    void endRestoreRetries();
    void setLoginToken(const QString& loginTokenStr);
    void onLoginSuccess();
    void getuserInfo();
    void getServerTime();
    void applyCosCredentials(const QString& plain);
    void deserializeRecentLoginInfo();
    // Drops the account session a failed sign-in left half set.
    void resetHalfSession();
    // Opens the sign-in page with the saved account and why it must be
    // entered again.
    void showSavedSignInNotice(const QString& text);
    // Signs in again with the saved session through the bridge.
    void restoreSavedSignIn();
    void retrySavedSignIn();

    bool m_autoAttempted = false;
    QString m_loginAccount;
    QString m_loginPageKey;
    QString m_account;
    QString m_password;
    QString m_token;
    QString m_refreshToken;
    QString m_providerToken;
    int m_loginType = 1;
    qint64 m_requestStart = 0;
    qint64 m_timeDifference = 0;
    QPointer<CCaptchaProcess> m_captcha;
    QString m_lastCaptchaCode;
    bool m_firstRun = false;
    bool m_keepMainWindow = false;
    bool m_guideContinued = false;
    bool m_restoreRefused = false;
    bool m_savedSignInLost = false;
    bool m_keyKeptAside = false;
    QString m_lastNotice;
    QTimer m_restoreRetry;
    int m_restoreRetries = 0;
};
