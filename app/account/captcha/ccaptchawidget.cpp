#include "ccaptchawidget.h"

#include "logcategories.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineSettings>

#include <atomic>

// The guard script, in this library's resources.
static void ensureCaptchaResources()
{
    Q_INIT_RESOURCE(captcha);
}

namespace {

QString jsString(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

int portOf(const QUrl& url)
{
    return CaptchaSettings::portOf(url);
}

// The origins the page may reach, as the page's own checks take them: the
// loader's (scheme, host and port) and each validation host over https on
// any port.
QJsonArray allowedOrigins(const CaptchaSettings& settings)
{
    QJsonArray origins;
    const QUrl loader = settings.loader();
    // A page's URL writes an IPv6 host in brackets.
    const QString host = loader.host().toLower();
    if (loader.isValid())
        origins.append(QJsonObject{{QStringLiteral("scheme"), loader.scheme().toLower()},
                                   {QStringLiteral("host"), host.contains(QLatin1Char(':')) ? '[' + host + ']' : host},
                                   {QStringLiteral("port"), portOf(loader)}});
    for (const QString& host : settings.validationHosts())
        origins.append(QJsonObject{{QStringLiteral("scheme"), QStringLiteral("https")},
                                   {QStringLiteral("host"), host},
                                   {QStringLiteral("port"), 0}});
    return origins;
}

// The page's content policy: its connections (fetch, XMLHttpRequest,
// WebSocket, beacons, event streams) go to the hosts its requests may reach.
QString connectPolicy(const CaptchaSettings& settings)
{
    QStringList sources;
    const QUrl loader = settings.loader();
    if (loader.isValid()) {
        const bool secure = loader.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        for (const QString& scheme : {secure ? QStringLiteral("https") : QStringLiteral("http"),
                                      secure ? QStringLiteral("wss") : QStringLiteral("ws")}) {
            QUrl origin;
            origin.setScheme(scheme);
            origin.setHost(loader.host(), QUrl::StrictMode);
            origin.setPort(portOf(loader));
            if (origin.isValid())
                sources << origin.toString(QUrl::FullyEncoded);
        }
    }
    for (const QString& host : settings.validationHosts()) {
        for (const QString& scheme : {QStringLiteral("https"), QStringLiteral("wss")}) {
            QUrl origin;
            origin.setScheme(scheme);
            origin.setHost(host, QUrl::StrictMode);
            if (origin.isValid() && !origin.host().isEmpty())
                sources << origin.toString(QUrl::FullyEncoded) + QStringLiteral(":*");
        }
    }
    return QStringLiteral("connect-src ") + (sources.isEmpty() ? QStringLiteral("'none'") : sources.join(QLatin1Char(' ')));
}

// The page with its content policy first in its head.
QByteArray withConnectPolicy(const QByteArray& html, const CaptchaSettings& settings)
{
    const QByteArray meta = "<meta http-equiv=\"Content-Security-Policy\" content=\""
                            + connectPolicy(settings).toHtmlEscaped().toUtf8() + "\">";
    const QByteArray lower = html.toLower();
    int head = lower.indexOf("<head>");
    if (head < 0)
        head = lower.indexOf("<head ");
    const int end = head < 0 ? -1 : html.indexOf('>', head);
    if (end < 0)
        return meta + html;
    return html.left(end + 1) + meta + html.mid(end + 1);
}

// Runs first in every frame of the page and of the frames it makes: a
// WebSocket reaches only the hosts the page's requests may reach, and
// WebRTC, whose STUN and TURN traffic no request filter sees, is not there.
QWebEngineScript networkGuardScript(const CaptchaSettings& settings)
{
    ensureCaptchaResources();
    QFile file(QStringLiteral(":/captcha/captchaguard.js"));
    QWebEngineScript script;
    if (!file.open(QIODevice::ReadOnly))
        return script;
    const QString origins = QString::fromUtf8(QJsonDocument(allowedOrigins(settings)).toJson(QJsonDocument::Compact));
    script.setName(QStringLiteral("networkguard"));
    script.setSourceCode(QString::fromUtf8(file.readAll()).replace(QLatin1String("/*ALLOWED*/[]"), origins));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

// The web channel's client script, added to the page before its own scripts.
QWebEngineScript channelScript()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QWebEngineScript script;
    if (!file.open(QIODevice::ReadOnly))
        return script;
    script.setName(QStringLiteral("qwebchannel"));
    script.setSourceCode(QString::fromUtf8(file.readAll()));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// Keeps the main frame on the page it was given; frames inside it reach only
// the addresses the page may reach, of another origin than the page's.
class CaptchaPage : public QWebEnginePage
{
public:
    CaptchaPage(QWebEngineProfile* profile, const CaptchaSettings& settings, QObject* parent)
        : QWebEnginePage(profile, parent)
        , m_settings(settings)
    {
    }

    // Set while the dialog's own content loads (the origin it is shown with).
    bool loadingContent = false;
    QUrl origin;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type)
        if (isMainFrame) {
            if (loadingContent && (url.scheme() == QLatin1String("data") || url == origin)) {
                loadingContent = false;
                return true;
            }
        } else if (m_settings.isAllowedAddress(url) && !CaptchaSettings::sameOrigin(url, origin)) {
            // A frame goes to the service's hosts only, never to a document
            // of the page's own origin (about:srcdoc, about:blank, the
            // loader's host): the page could reach into such a new document
            // before its guard has run there. A frame the page makes stays
            // on its first, guarded, empty document.
            return true;
        }
        qCDebug(lcAccount) << "captcha page: navigation refused";
        return false;
    }

private:
    const CaptchaSettings m_settings;
};

}

// Every request of the captcha page passes here: only the loader's host and
// the validation hosts are reached.
class CaptchaRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    CaptchaRequestFilter(const CaptchaSettings& settings, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , m_settings(settings)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        // A shared or service worker outlives the page's guard and its
        // content policy: none is started.
        const auto type = info.resourceType();
        const bool worker = type == QWebEngineUrlRequestInfo::ResourceTypeSharedWorker
                            || type == QWebEngineUrlRequestInfo::ResourceTypeServiceWorker;
        if (!worker && m_settings.isAllowedAddress(info.requestUrl()))
            return;
        // The dialog's own page arrives as data (the page keeps the main
        // frame from going anywhere else).
        if (info.requestUrl().scheme() == QLatin1String("data")
            && info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        info.block(true);
        blocked.fetch_add(1);
        qCDebug(lcAccount) << "captcha page: request refused";
    }

    // Requests come in on the web engine's IO thread; the settings are a
    // copy of its own, never changed.
    std::atomic<int> blocked{0};

private:
    const CaptchaSettings m_settings;
};

QUrl CCaptchaWidget::loaderBase()
{
    return CaptchaSettings::fromConfig().loader();
}

bool CCaptchaWidget::isAllowedAddress(const QUrl& url)
{
    return CaptchaSettings::fromConfig().isAllowedAddress(url);
}

QUrl CCaptchaWidget::pageOrigin()
{
    return CaptchaSettings::fromConfig().pageOrigin();
}

QString CWebInteractionContext::loaderUrl(const QString& languageCode)
{
    return CaptchaSettings::fromConfig(languageCode).loaderUrl();
}

QString CWebInteractionContext::loaderScript(const QString& languageCode)
{
    return loaderScript(CaptchaSettings::fromConfig(languageCode));
}

QString CWebInteractionContext::loaderScript(const CaptchaSettings& settings)
{
    const QString languageCode = settings.language();
    const QString lang = languageCode.contains(QLatin1String("zh"))
        ? QString() : QStringLiteral("lang: %1,").arg(jsString(languageCode));
    return QStringLiteral(
               "(function () {"
               "  var s = document.createElement('script');"
               "  s.src = %1;"
               "  s.onload = function () {"
               "    initNECaptcha({ captchaId: %2, element: '#captcha', mode: 'popup', width: '320px',"
               "      apiVersion: 2, %3"
               "      onClose: function () { webobj.onCloseCaptchaWindow(); },"
               "      onVerify: function (err, data) { if (err) return; console.log(data.validate);"
               "        webobj.onGetValidateCode(data.validate); }"
               "    }, function (instance) { window.captchaIns = instance; },"
               "    function (err) { console.log(err); webobj.onGetValidateCode('error'); });"
               "  };"
               "  s.onerror = function () { console.log('load.min.js load failed');"
               "    webobj.onGetValidateCode('load_failed'); };"
               "  document.head.appendChild(s);"
               "})();")
        .arg(jsString(settings.loaderUrl()), jsString(settings.appId()), lang);
}

void CWebInteractionContext::setLang(QWebEngineView* webView, const CaptchaSettings& settings)
{
    if (!webView || !webView->page())
        return;
    webView->page()->runJavaScript(loaderScript(settings));
}

void CWebInteractionContext::removeHelpButton(QWebEngineView* webView)
{
    if (!webView || !webView->page())
        return;
    webView->page()->runJavaScript(QStringLiteral(
        "(function removeFeedback() { var b = document.querySelector('.yidun_feedback');"
        " if (b) { b.remove(); return; } setTimeout(removeFeedback, 100); })();"));
}

void CWebInteractionContext::onGetValidateCode(QString code)
{
    if (code.size() > kMaxCodeChars)
        code = QStringLiteral("error");
    emit actionVerifySuccess(code);
}

void CWebInteractionContext::onCloseCaptchaWindow()
{
    emit actionVerifyFail();
}

CCaptchaWebEngineView::CCaptchaWebEngineView(QWidget* parent)
    : QWebEngineView(parent)
{
    connect(this, &QWebEngineView::loadFinished, this, &CCaptchaWebEngineView::progressFinished);
    qApp->installEventFilter(this);
}

CCaptchaWebEngineView::~CCaptchaWebEngineView()
{
    qApp->removeEventFilter(this);
}

void CCaptchaWebEngineView::linkHovered(const QString& url)
{
    m_hoveredLink = QUrl(url);
}

void CCaptchaWebEngineView::progressFinished(bool ok)
{
    Q_UNUSED(ok)
    emit webViewLoadFinished();
}

QWebEngineView* CCaptchaWebEngineView::createWindow(QWebEnginePage::WebWindowType type)
{
    Q_UNUSED(type)
    // The page is not ours: an address it links to is no address to hand on.
    ++m_refusedWindows;
    qCDebug(lcAccount) << "captcha page: new window refused";
    emit newWindowRefused();
    return nullptr;
}

bool CCaptchaWebEngineView::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse events only: other events reach the filter while a child is
    // being destroyed, when it is no longer whole.
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                       || type == QEvent::MouseMove;
    if (mouse && watched && watched->parent() == this) {
        switch (type) {
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            emit mousePress();
            break;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

CCaptchaWidget::CCaptchaWidget(QWidget* parent)
    : QWidget(parent)
    , m_settings(CaptchaSettings::fromConfig())
{
    build();
}

CCaptchaWidget::CCaptchaWidget(const QString& url, QWidget* parent)
    : CCaptchaWidget(url, CaptchaSettings::fromConfig(), parent)
{
}

CCaptchaWidget::CCaptchaWidget(const QString& url, const CaptchaSettings& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    build();
    load(url);
}

void CCaptchaWidget::load(const QString& url)
{
    auto* page = static_cast<CaptchaPage*>(m_webView->page());
    m_channel = new QWebChannel(m_webView);
    m_context = new CWebInteractionContext(this);
    m_channel->registerObject(QStringLiteral("webContext"), m_context);
    page->setWebChannel(m_channel);
    connect(m_webView, &QWebEngineView::urlChanged, this, [this] {
        if (m_context)
            m_context->removeHelpButton(m_webView);
    });
    connect(m_context, SIGNAL(actionVerifySuccess(QString)), this, SLOT(onCloseCaptchaWidget(QString)));
    connect(m_context, SIGNAL(actionVerifyFail()), this, SLOT(onCloseCaptchaWidget()));
    if (url.isEmpty())
        return;
    m_profile->clearHttpCache();
    // Without its network guard the page is not shown either.
    const QByteArray html = m_guarded ? readPage(QUrl(url)) : QByteArray();
    if (html.isEmpty()) {
        qCWarning(lcAccount) << "the captcha page cannot be read";
        // Nothing can answer: the dialog ends once its caller is connected.
        QTimer::singleShot(0, this, [this] { onCloseCaptchaWidget(QStringLiteral("load_failed")); });
        return;
    }
    page->loadingContent = true;
    page->origin = m_settings.pageOrigin();
    connect(page, &QWebEnginePage::loadFinished, this, [page] { page->loadingContent = false; });
    page->setContent(withConnectPolicy(html, m_settings), QStringLiteral("text/html;charset=UTF-8"), page->origin);
}

QByteArray CCaptchaWidget::readPage(const QUrl& url)
{
    if (!url.isLocalFile())
        return QByteArray();
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPageBytes)
        return QByteArray();
    return file.read(kMaxPageBytes);
}

int CCaptchaWidget::blockedRequests() const
{
    return m_filter ? m_filter->blocked.load() : 0;
}

CCaptchaWidget::~CCaptchaWidget()
{
    m_checkTimer.stop();
    // The page goes before its off-the-record profile.
    delete m_webView;
    m_webView = nullptr;
}

void CCaptchaWidget::build()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(360, 310);
    // Its own off-the-record profile: nothing of it stays, and its filter
    // lets the page reach the captcha service only.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpAcceptLanguage(QStringLiteral("en-US"));
    m_filter = new CaptchaRequestFilter(m_settings, m_profile);
    m_profile->setUrlRequestInterceptor(m_filter);
    QWebEngineSettings* settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    const QWebEngineScript guard = networkGuardScript(m_settings);
    m_guarded = !guard.isNull();
    if (m_guarded)
        m_profile->scripts()->insert(guard);
    const QWebEngineScript channel = channelScript();
    if (!channel.isNull())
        m_profile->scripts()->insert(channel);
    m_webView = new CCaptchaWebEngineView(this);
    auto* page = new CaptchaPage(m_profile, m_settings, m_webView);
    m_webView->setPage(page);
    connect(page, &QWebEnginePage::linkHovered, m_webView, &CCaptchaWebEngineView::linkHovered);
    m_webView->setFixedSize(360, 310);
    connect(m_webView, SIGNAL(webViewLoadFinished()), this, SLOT(onWebViewLoadFinished()));
    m_checkTimer.setSingleShot(true);
    connect(&m_checkTimer, &QTimer::timeout, this, &CCaptchaWidget::checkCaptcha);
}

void CCaptchaWidget::onWebViewLoadFinished()
{
    // The page is the dialog's own and its main frame goes nowhere else: the
    // loader is added once. (A frame the page refused also ends in a
    // "finished" load; a loader that makes such frames must not be added
    // again and again.)
    if (m_loaderAdded)
        return;
    m_loaderAdded = true;
    if (m_context)
        m_context->setLang(m_webView, m_settings);
    m_remaining = kMaxChecks;
    m_checksRun = 0;
    checkCaptcha();
}

void CCaptchaWidget::checkCaptcha()
{
    if (m_remaining <= 0) {
        qCWarning(lcAccount) << "captchaIns not ready after max retries";
        // Nothing on the page will answer: the dialog must not stay without a way out.
        onCloseCaptchaWidget(QStringLiteral("load_failed"));
        return;
    }
    QPointer<CCaptchaWebEngineView> view(m_webView);
    QPointer<CCaptchaWidget> self(this);
    if (!view || !view->page())
        return;
    ++m_checksRun;
    view->page()->runJavaScript(QStringLiteral("typeof captchaIns !== 'undefined' && captchaIns !== null"),
                                [view, self](const QVariant& result) {
        if (!view || !self || self->m_closed)
            return;
        if (result.toBool()) {
            qCDebug(lcAccount) << "captchaIns is ready, calling JS...";
            if (view->page())
                view->page()->runJavaScript(self->m_callScript);
            return;
        }
        --self->m_remaining;
        self->m_checkTimer.start(kCheckIntervalMs);
    });
}

void CCaptchaWidget::onCloseCaptchaWidget(QString verifyCode)
{
    closeWith(true, verifyCode);
}

void CCaptchaWidget::onCloseCaptchaWidget()
{
    closeWith(false, QString());
}

void CCaptchaWidget::closeWith(bool hasCode, const QString& verifyCode)
{
    if (m_closed)
        return;
    m_closed = true;
    m_checkTimer.stop();
    close();
    emit captchaViewClosed();
    if (hasCode)
        emit captchaCodeGet(verifyCode);
}
