#include "ccaptchawidget.h"

#include "klmainframe.h"

#include "klconfigmanager.h"
#include "logcategories.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

QString jsString(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The loader's base address (a setting), only http(s); empty otherwise.
QUrl loaderBase()
{
    const QUrl base(Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("captcha/loaderHost")).trimmed());
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || base.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    return base;
}

// The service's application id (a setting): 32 lower-case hexadecimal digits.
QString captchaId()
{
    const QString id = Kalvo::KLConfigManager::instance()->layerValue(QStringLiteral("captcha/appId")).trimmed();
    static const QRegularExpression valid(QStringLiteral("^[0-9a-f]{32}$"));
    return valid.match(id).hasMatch() ? id : QString();
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

// Keeps navigation on the captcha page and the loader's host.
class CaptchaPage : public QWebEnginePage
{
public:
    CaptchaPage(QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent)
    {
    }

    QUrl home;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type)
        const auto bare = QUrl::RemoveFragment | QUrl::RemoveQuery | QUrl::NormalizePathSegments;
        if (url.adjusted(bare) == home.adjusted(bare))
            return true;
        const QUrl loader = loaderBase();
        if (loader.isValid() && sameOrigin(url, loader))
            return true;
        if (!isMainFrame && url.scheme() == QLatin1String("about"))
            return true;
        qCDebug(lcAccount) << "captcha page: navigation refused";
        return false;
    }
};

}

QString CWebInteractionContext::loaderUrl(const QString& languageCode)
{
    QUrl url = loaderBase();
    if (!url.isValid())
        return QString();
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/load.min.js"));
    url.setQuery(QStringLiteral("lang=") + QString::fromLatin1(QUrl::toPercentEncoding(languageCode)));
    return url.toString();
}

QString CWebInteractionContext::loaderScript(const QString& languageCode)
{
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
        .arg(jsString(loaderUrl(languageCode)), jsString(captchaId()), lang);
}

void CWebInteractionContext::setLang(QWebEngineView* webView)
{
    if (!webView || !webView->page())
        return;
    const QString code = KLMainFrame::instance()->currentLanguageStr();
    webView->page()->runJavaScript(loaderScript(code));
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
    const QString scheme = m_hoveredLink.scheme().toLower();
    if (m_hoveredLink.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))) {
        m_lastExternal = m_hoveredLink;
        QDesktopServices::openUrl(m_hoveredLink);
        emit externalLinkOpened(m_hoveredLink);
    }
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
{
    build();
}

CCaptchaWidget::CCaptchaWidget(const QString& url, QWidget* parent)
    : QWidget(parent)
{
    build();
    auto* page = static_cast<CaptchaPage*>(m_webView->page());
    if (!url.isEmpty()) {
        m_profile->clearHttpCache();
        page->home = QUrl(url);
    }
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
    if (!url.isEmpty())
        m_webView->load(QUrl(url));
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
    // Its own off-the-record profile: local content may reach the captcha
    // service here only, and nothing of it stays.
    m_profile = new QWebEngineProfile(this);
    m_profile->setHttpAcceptLanguage(QStringLiteral("en-US"));
    m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    m_webView = new CCaptchaWebEngineView(this);
    auto* page = new CaptchaPage(m_profile, m_webView);
    m_webView->setPage(page);
    connect(page, &QWebEnginePage::linkHovered, m_webView, &CCaptchaWebEngineView::linkHovered);
    m_webView->setFixedSize(360, 310);
    connect(m_webView, SIGNAL(webViewLoadFinished()), this, SLOT(onWebViewLoadFinished()));
    m_checkTimer.setSingleShot(true);
    connect(&m_checkTimer, &QTimer::timeout, this, &CCaptchaWidget::checkCaptcha);
}

void CCaptchaWidget::onWebViewLoadFinished()
{
    if (m_context)
        m_context->setLang(m_webView);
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
    if (m_closed)
        return;
    m_closed = true;
    m_checkTimer.stop();
    close();
    emit captchaViewClosed();
    emit captchaCodeGet(verifyCode);
}

void CCaptchaWidget::onCloseCaptchaWidget()
{
    if (m_closed)
        return;
    m_closed = true;
    m_checkTimer.stop();
    close();
    emit captchaViewClosed();
}
