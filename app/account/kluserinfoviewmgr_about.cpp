// The program version query, the launch offer of a newer version and the
// About window with its self-update object.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "commonqml.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "update.h"
#include "updatedescriptionview.h"

#include "common.h"
#include "klconfigmanager.h"
#include "klhttp.h"
#include "strutil.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QWindow>
#include <QTimer>
#include <QUrl>

namespace {

const QString kMaskStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");
const QString kAboutSource = QStringLiteral("qrc:/ui/qml/About/AboutDialog.qml");
// Version texts are short; longer ones are not versions.
constexpr int kMaxVersionText = 64;
constexpr int kMaxUrlText = 2048;
constexpr int kMaxContentText = 16 * 1024;

// Addresses of the version query and of installers: https, or loopback.
bool isSecureOrLoopback(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString layerValue(const char* key)
{
    return Kalvo::KLConfigManager::instance()->layerValue(QLatin1String(key)).trimmed();
}

bool showWebVersion()
{
    return Kalvo::KLConfigManager::instance()->value(QStringLiteral("showWebVersion")).toBool();
}

}

QQuickView* KLUserInfoViewMgr::aboutView() const
{
    return m_aboutView.data();
}

UpdateDescriptionView* KLUserInfoViewMgr::updateOffer() const
{
    return m_updateOffer.data();
}

QString KLUserInfoViewMgr::aboutLanguageName(const QString& languageName)
{
    QString name = languageName;
    if (name.startsWith(QLatin1String("Plotvane_")))
        name.remove(0, int(qstrlen("Plotvane_")));
    if (name.contains(QLatin1String("zh")) || name.contains(QLatin1String("en")))
        return name.replace(QLatin1Char('_'), QLatin1Char('-'));
    return name + QLatin1Char('-') + name.toUpper();
}

void KLUserInfoViewMgr::startLaunchQuery()
{
    if (m_launchQuerySent)
        return;
    m_launchQuerySent = true;
    queryAppInfo(true);
}

void KLUserInfoViewMgr::restartDeviceManager()
{
    if (m_deviceSetupStarted)
        return;
    m_deviceSetupStarted = true;
    // The sign-in started with the window's first show.
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->startDeviceSetup();
}

void KLUserInfoViewMgr::queryAppInfo(bool isAppLaunch)
{
    m_versionQueryTimedOut = false;
    m_versionQueryAnswered = false;
    const int generation = ++m_versionQueryGeneration;
    if (isAppLaunch) {
        QTimer::singleShot(m_launchDeadlineMs, this, [this, generation] {
            if (generation != m_versionQueryGeneration)
                return;
            m_versionQueryTimedOut = true;
            if (!m_versionQueryAnswered) {
                qCInfo(lcUserCentre) << "query latest app version timeout when launch app.";
                restartDeviceManager();
            }
        });
    }
    auto onError = [this, isAppLaunch, generation](const QString& error, const QString& reason) {
        if (generation != m_versionQueryGeneration)
            return;
        qCWarning(lcUserCentre) << "/app/appInfo:" << error.left(200);
        m_versionQueryAnswered = true;
        if (!isAppLaunch)
            reportVersionCheckFailure(reason);
        else if (!m_versionQueryTimedOut)
            restartDeviceManager();
    };
    const QString host = Common::Instance()->getHostNoSSL().trimmed();
    const QString address = host + QStringLiteral("/app/appInfo");
    if (host.isEmpty()) {
        onError(QStringLiteral("no update service is set up"), tr("cut_NoUpdateService"));
        return;
    }
    if (!isSecureOrLoopback(QUrl(address))) {
        onError(QStringLiteral("no https or loopback address"), tr("cut_UpdateServiceNotSecure"));
        return;
    }
    auto* http = new KLHttp(this, false);
    http->setMaxReplyBytes(kMaxAppInfoReplyBytes);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, isAppLaunch, generation](const QString&, const QByteArray& data) {
                http->deleteLater();
                if (generation != m_versionQueryGeneration)
                    return;
                m_versionQueryAnswered = true;
                if (!isAppLaunch || !m_versionQueryTimedOut)
                    onQueryAppInfo(data, isAppLaunch);
            });
    connect(http, &KLHttp::signalHttpError, this, [this, http, onError](const QString& error) {
        http->deleteLater();
        onError(error, tr("cut_UpdateCheckFailed"));
    });
    http->post(QStringLiteral("HTTP_REQUEST_APP_APPINFO"), address, QJsonObject());
}

void KLUserInfoViewMgr::onQueryAppInfo(const QByteArray& reply, bool isAppLaunch)
{
    bool offerShown = false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        if (object.value(QLatin1String("ok")).toBool(false)) {
            const QJsonObject data = object.value(QLatin1String("data")).toObject();
            const QString content = data.value(QLatin1String("content")).toString().left(kMaxContentText);
            const bool forceFlag = data.value(QLatin1String("forceFlag")).toBool(true);
            QString resource = data.value(QLatin1String("resource")).toString();
            if (resource.size() > kMaxUrlText || !isSecureOrLoopback(QUrl(resource)))
                resource.clear();
            const QString version = data.value(QLatin1String("version")).toString().left(kMaxVersionText);
            m_latestVersion = version;
            m_downloadUrl = resource;
            m_versionChecked = true;
            m_versionCheckFailure.clear();
            qCInfo(lcUserCentre) << "current version:" << m_currentVersion << ", last version:" << version
                                 << ", force model:" << forceFlag;
            const bool newer = !version.isEmpty() && StrUtil::compareVersion(m_currentVersion, version);
            if (newer) {
                m_hasNewVersion = true;
                if (isAppLaunch) {
                    if (Kalvo::KLConfigManager::instance()->getNotUpdateAppVersion() != m_latestVersion) {
                        showUpdateOffer(content, forceFlag);
                        offerShown = m_updateOffer != nullptr;
                    }
                } else if (resource.isEmpty()) {
                    // Newer, but with no address to fetch it from: never "latest".
                    reportVersionCheckFailure(tr("cut_NewVersionNoDownload").arg(version));
                } else {
                    emit getVersionInformationFinished(true, m_currentVersion, m_latestVersion, showWebVersion(),
                                                       resource);
                }
            } else if (!isAppLaunch) {
                m_hasNewVersion = false;
                emit getVersionInformationFinished(true, m_currentVersion, m_latestVersion, showWebVersion(),
                                                   QString());
            }
        } else if (!isAppLaunch) {
            m_hasNewVersion = false;
            qCWarning(lcUserCentre) << "CutAboutWG_HTTP: request app info, response is not ok.";
            reportVersionCheckFailure(tr("cut_UpdateCheckFailed"));
        }
    } else if (!isAppLaunch) {
        // A reply that is no JSON object changes nothing shown but ends the check.
        reportVersionCheckFailure(tr("cut_UpdateCheckFailed"));
    }
    if (!isAppLaunch)
        sendUserCentreMessage(QStringLiteral("checkVersion"),
                              m_hasNewVersion ? QStringLiteral("1") : QStringLiteral("0"));
    if (isAppLaunch && !offerShown)
        restartDeviceManager();
}

void KLUserInfoViewMgr::reportVersionCheckFailure(const QString& reason)
{
    m_versionChecked = false;
    m_versionCheckFailure = reason;
    if (m_aboutView) {
        if (QQuickItem* root = m_aboutView->rootObject())
            root->setProperty("checkFailure", reason);
    }
    emit getVersionInformationFinished(false, m_currentVersion, m_latestVersion, false, QString());
}

void KLUserInfoViewMgr::showUpdateOffer(const QString& content, bool forceFlag)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window || !window->contentFrame())
        return;
    m_updateOffer = new UpdateDescriptionView(window->contentFrame());
    m_updateOffer->setVersionInfo(m_currentVersion, m_latestVersion, content, forceFlag);
    window->showMaskLayer(true, kMaskStyle);
    UpdateDescriptionView* offer = m_updateOffer;
    connect(offer, &UpdateDescriptionView::sig_closeWindow, this, [this, offer] {
        if (KLMainWindow* w = KLMainFrame::instance()->mainWindow())
            w->hideMaskLayer();
        offer->deleteLater();
        restartDeviceManager();
    });
    connect(offer, &UpdateDescriptionView::sig_updateNow, this, [this, offer, forceFlag] {
        offer->deleteLater();
        showAboutView(forceFlag, true);
    });
    connect(offer, &UpdateDescriptionView::sig_updateLater, this, [this, offer](const QString& latestVersion) {
        Kalvo::KLConfigManager::instance()->setNotUpdateAppVersion(latestVersion);
        if (KLMainWindow* w = KLMainFrame::instance()->mainWindow())
            w->hideMaskLayer();
        offer->deleteLater();
        restartDeviceManager();
    });
    offer->show();
    offer->raise();
    offer->setFocus();
}

void KLUserInfoViewMgr::ensureUpdater()
{
    if (m_updater)
        return;
    m_updater = new update(this);
    connect(m_updater, &update::closeAboutDialog, this, &KLUserInfoViewMgr::cancelUpdate);
    connect(m_updater, &update::getVersionInformation, this, [this](bool isApp) { queryAppInfo(isApp); });
    connect(this, &KLUserInfoViewMgr::getVersionInformationFinished, m_updater, &update::updateVeriosnInfo);
}

void KLUserInfoViewMgr::showAboutView(bool forcedMode, bool isAppLaunch)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    ensureUpdater();
    if (!m_aboutView) {
        ensureCommonQmlResources();
        auto* view = new QQuickView();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setFlags(Qt::Window | Qt::FramelessWindowHint);
        view->setColor(Qt::transparent);
        const QString languageName = KLMainFrame::instance()->languageName();
        QString helpName = languageName;
        if (helpName.startsWith(QLatin1String("Plotvane_")))
            helpName.remove(0, int(qstrlen("Plotvane_")));
        // The page offers a version only when the comparison here found it newer.
        const QString offered = m_hasNewVersion ? m_latestVersion : QString();
        view->setInitialProperties({
            {QStringLiteral("i18nName"), aboutLanguageName(languageName)},
            {QStringLiteral("i18nNameForHelp"), helpName},
            {QStringLiteral("currentVersion"), m_currentVersion},
            {QStringLiteral("latestVersion"), offered},
            {QStringLiteral("downloadUrl"), m_hasNewVersion ? m_downloadUrl : QString()},
            {QStringLiteral("forcedMode"), forcedMode},
            {QStringLiteral("isAppLaunch"), isAppLaunch},
            {QStringLiteral("showWebVersion"), showWebVersion()},
            {QStringLiteral("i18n"), Common::Instance()->getLanguage()},
            // "latest" only after a check that said so; the reason of one that failed
            {QStringLiteral("checkedLatest"), m_versionChecked && !m_hasNewVersion},
            {QStringLiteral("checkFailure"), m_versionCheckFailure},
            {QStringLiteral("officialSite"), layerValue("site/official")},
            {QStringLiteral("agreementSite"), layerValue("site/admin")},
            {QStringLiteral("helpCenterSite"), layerValue("site/helpCenter")},
            {QStringLiteral("publisherText"), layerValue("about/publisher")},
        });
        view->engine()->rootContext()->setContextProperty(QStringLiteral("OuterWindow"), view);
        view->engine()->rootContext()->setContextProperty(QStringLiteral("UpdateInstance"), m_updater);
        view->setSource(QUrl(kAboutSource));
        if (view->status() == QQuickView::Error) {
            for (const QQmlError& e : view->errors())
                qCWarning(lcUserCentre).noquote() << " - " + e.description() << "(line:" << e.line()
                                                  << ", column:" << e.column() << ")";
            qCWarning(lcUserCentre) << "update loadind failed";
            delete view;
            return;
        }
        view->setColor(Qt::transparent);
        view->setFlags(Qt::Window | Qt::FramelessWindowHint);
        m_aboutView = view;
        // Over the main window, in its middle.
        view->setTransientParent(window->windowHandle());
        const QRect frame = window->frameGeometry();
        view->setPosition(frame.center() - QPoint(view->width() / 2, view->height() / 2));
    }
    m_aboutView->show();
    m_aboutView->raise();
    if (isAppLaunch)
        window->showMaskLayer(true, kMaskStyle);
}

void KLUserInfoViewMgr::cancelUpdate()
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow()) {
        window->hideMaskLayer();
        if (m_aboutView) {
            m_aboutView->hide();
            m_aboutView->deleteLater();
            m_aboutView = nullptr;
        }
    }
    if (m_updater)
        m_updater->cleanupDownload();
}

void KLUserInfoViewMgr::triggerUpdate()
{
    if (m_updater)
        m_updater->onRestart();
}

void KLUserInfoViewMgr::destroyAboutView() {}
