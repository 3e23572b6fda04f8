#pragma once

#include "captchasettings.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

class QWebChannel;
class QWebEngineProfile;

// The object the captcha page reaches as "webContext": only its two slots
// are callable from the page.
class CWebInteractionContext : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The longest validation value taken; a longer one reads as "error".
    static constexpr int kMaxCodeChars = 4096;

    // Adds the captcha service's loader to the page (its address,
    // language and application id from the settings).
    void setLang(QWebEngineView* webView, const CaptchaSettings& settings);
    // Removes the service's feedback button once it is there.
    void removeHelpButton(QWebEngineView* webView);
    // The loader script and its address for a language code (the loader
    // and application id from the program's settings).
    static QString loaderScript(const QString& languageCode);
    static QString loaderUrl(const QString& languageCode);
    static QString loaderScript(const CaptchaSettings& settings);

public slots:
    void onGetValidateCode(QString code);
    void onCloseCaptchaWindow();

signals:
    void actionVerifySuccess(QString verifyCode);
    void actionVerifyFail();
};

// The captcha dialog's view: a link that asks for a new window opens
// nothing, neither here nor in the system browser.
class CCaptchaWebEngineView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit CCaptchaWebEngineView(QWidget* parent = nullptr);
    ~CCaptchaWebEngineView() override;

    QUrl hoveredLink() const { return m_hoveredLink; }
    // New-window requests refused so far.
    int refusedWindows() const { return m_refusedWindows; }

public slots:
    void linkHovered(const QString& url);
    void progressFinished(bool ok);

signals:
    void webViewLoadFinished();
    void mousePress();
    void newWindowRefused();

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QUrl m_hoveredLink;
    int m_refusedWindows = 0;
};

// The frameless captcha dialog: shows the captcha page, adds the service's
// loader when the page has loaded, waits (at most 20 checks, 300 ms apart)
// for the service's instance and then runs the call text; the page's answer
// closes it. A page that never gets ready ends with "load_failed".
//
// The page is the program's file, read here and shown with the loader's
// origin (never as a file:// page): it cannot read local files, and its
// profile lets it reach only the loader's host (over https, http only on a
// loopback address) and the service's validation hosts
// ("captcha/validationHosts", over https); shared and service workers are
// refused. Its content policy and a guard script in each of its frames hold
// WebSockets to the same hosts and take WebRTC away. The program shows the
// dialog in the captcha program, whose web engine holds every connection to
// those hosts and WebRTC off UDP (CaptchaEngine), where a script of the
// page could outrun the guard.
class CCaptchaWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxChecks = 20;
    static constexpr int kCheckIntervalMs = 300;
    // The largest captcha page read.
    static constexpr qint64 kMaxPageBytes = 256 * 1024;

    // The loader's base address (setting "captcha/loaderHost"): https, or
    // http on a loopback address; invalid otherwise.
    static QUrl loaderBase();
    // True when the page may reach the address: the loader's host or a
    // validation host, over https (or http on a loopback address).
    static bool isAllowedAddress(const QUrl& url);
    // The origin the page is shown with (the loader's), about:blank
    // without a loader.
    static QUrl pageOrigin();

    // With the program's captcha settings.
    explicit CCaptchaWidget(QWidget* parent = nullptr);
    CCaptchaWidget(const QString& url, QWidget* parent = nullptr);
    CCaptchaWidget(const QString& url, const CaptchaSettings& settings, QWidget* parent = nullptr);
    ~CCaptchaWidget() override;

    void setCallScript(const QString& script) { m_callScript = script; }
    QString callScript() const { return m_callScript; }
    CCaptchaWebEngineView* webView() const { return m_webView; }
    CWebInteractionContext* context() const { return m_context.data(); }
    QWebEngineProfile* profile() const { return m_profile; }
    const CaptchaSettings& settings() const { return m_settings; }
    // Requests of the page that its profile refused.
    int blockedRequests() const;
    int remainingChecks() const { return m_remaining; }
    // Readiness checks run since the page last loaded.
    int checksRun() const { return m_checksRun; }

public slots:
    void onWebViewLoadFinished();
    void checkCaptcha();
    void onCloseCaptchaWidget(QString verifyCode);
    void onCloseCaptchaWidget();

signals:
    void captchaViewClosed();
    void captchaCodeGet(QString verifyCode);

private:
    void build();
    void load(const QString& url);
    // Closes once: captchaViewClosed, then the value when there is one.
    void closeWith(bool hasCode, const QString& verifyCode);
    // Reads the page file of a file:// address; empty when it is none or
    // does not read.
    static QByteArray readPage(const QUrl& url);

    CaptchaSettings m_settings;
    QWebEngineProfile* m_profile = nullptr;
    class CaptchaRequestFilter* m_filter = nullptr;
    CCaptchaWebEngineView* m_webView = nullptr;
    QWebChannel* m_channel = nullptr;
    // Guarded: the channel lets the page delete the object it is given.
    QPointer<CWebInteractionContext> m_context;
    QString m_callScript;
    QTimer m_checkTimer;
    int m_remaining = 0;
    int m_checksRun = 0;
    bool m_closed = false;
    bool m_loaderAdded = false;
    bool m_guarded = false;
};
