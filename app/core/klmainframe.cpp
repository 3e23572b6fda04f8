// The root frame's construction, manager wiring, sign-in and sign-out, the
// stale-token handler, page recreation and usage events.
#include "klmainframe.h"

#include "commonmanager.h"
#include "klcanvasmgr.h"
#include "kldevicemgr.h"
#include "klloginmgr.h"
#include "klsubwinmanager.h"
#include "subbridge.h"
#include "klmainwindow.h"
#include "kltitlemgr.h"
#include "klwebcommgr.h"

#include "ccosmanager.h"
#include "common.h"
#include "devicemanager.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "kltrack.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "plt_manager.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtConcurrent>

namespace {

const char* const kDefaultAvatar = ":/images/main_title/head.png";

std::string compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

}

KLMainFrame* KLMainFrame::instance()
{
    static KLMainFrame frame;
    return &frame;
}

KLMainFrame::KLMainFrame(QObject* parent)
    : QObject(parent)
{
    connect(KLHttp::notifyCenter(), &KLHttpNotifyCenter::requireRelogin, this, &KLMainFrame::onRelogin,
            Qt::QueuedConnection);
    startPrinterSurvey();
    // New storage credentials go with a fresh server clock (and a visitor
    // sign-in that failed before).
    connect(CCosManager::instance(), &CCosManager::getCosTempSecret, this, &KLMainFrame::getServerTime);
}

KLMainFrame::~KLMainFrame() = default;

KLMainWindow* KLMainFrame::mainWindow() const
{
    return m_mainWindow.data();
}

// Asks the print system for every printer once, off the GUI thread, so the
// first print dialog does not wait for it; the answers are dropped.
void KLMainFrame::startPrinterSurvey()
{
    if (!QCoreApplication::instance())
        return;
    QtConcurrent::run([] {
        if (!QCoreApplication::instance())
            return;
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        for (const QPrinterInfo& info : printers) {
            if (!QCoreApplication::instance())
                return;
            QPrinter printer(info, QPrinter::ScreenResolution);
            (void)printer.pageLayout().pageSize();
            (void)printer.pageLayout();
        }
    });
}

void KLMainFrame::init(QTranslator* translator, const QString& languageBaseName, bool show)
{
    Q_UNUSED(translator)
    switchLanguage(languageBaseName);
    connect(this, &KLMainFrame::sigLogout, this, &KLMainFrame::onSignedOut);
    connect(this, &KLMainFrame::sigLogin, this, &KLMainFrame::onSignedIn);

    PLT_Manager::instance(nullptr);
    if (!m_canvasMgr)
        m_canvasMgr = new KLCanvasMgr(this);
    // The page hub: a reload hides the canvas view; a page that does not
    // come back from it is opened again.
    if (!m_webComMgr) {
        m_webComMgr = new KLWebComMgr(this);
        connect(m_webComMgr, &KLWebComMgr::hideQtView, m_canvasMgr, &KLCanvasMgr::slot_hideCanvasView);
        connect(m_webComMgr, &KLWebComMgr::recreateWebView, this, &KLMainFrame::onHubPageRecreated);
    }
    if (!m_titleMgr)
        m_titleMgr = new KLTitleMgr(this);
    if (!m_deviceMgr) {
        m_deviceMgr = new KLDeviceMgr(this);
        connect(m_deviceMgr, &KLDeviceMgr::sig_currentDeviceDataChanged, m_canvasMgr, &KLCanvasMgr::slot_deviceChange);
        connect(m_deviceMgr, &KLDeviceMgr::sig_closePadSettingWidget, m_canvasMgr,
                &KLCanvasMgr::slot_closePadSettingWidget);
        // the user centre's device list follows sig_updateDeviceList once it exists
    }

    if (!m_loginMgr) {
        m_loginMgr = new KLLoginMgr(this);
        klSubWinManager::instance()->connectLoginMgr(m_loginMgr);
    }

    connect(m_canvasMgr, &KLCanvasMgr::sig_closeLangUpdate, Kalvo::DeviceManager::instance(),
            &Kalvo::DeviceManager::sig_closeLangUpdate);
    KLWebEngine* engine = KLWebEngine::install();
    connect(engine, &KLWebEngine::hideQtView, m_canvasMgr, &KLCanvasMgr::slot_hideCanvasView);
    connect(engine, &KLWebEngine::recreateWebView, this, &KLMainFrame::onEnginePageRecreated);
    connect(CommonManager::globalWebCommon(), &KLWebCommon::sig_reportEvent, this, &KLMainFrame::reportEvent);
    // The device manager tells the main page when the link drops.
    connect(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_sendToPage, this,
            &KLMainFrame::sendToPage);

    sendGreeting();
    showMainWindow(show);
    if (m_mainWindow)
        connect(m_deviceMgr, &KLDeviceMgr::sig_updateDeviceConnectionStatus, m_mainWindow.data(),
                &KLMainWindow::onUpdateDeviceConnectionStatus, Qt::UniqueConnection);
    // The sign-in and the last-connection loop start at the window's first show.
}

void KLMainFrame::onRelogin()
{
    qCDebug(lcApp) << "relogin, token is old";
    Common::Instance()->setReFreshTokenStatus(false);
    sendToPage(QStringLiteral("MainPage"), QStringLiteral("relogin"), QString());
    if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
        emit bridge->relogin();
    if (!Common::Instance()->getGuideing())
        showLoginView();
}

void KLMainFrame::onSignedIn(const QByteArray& bytes)
{
    Q_UNUSED(bytes)
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    const QString nickName = account->getAccountNickName();
    QString avatar = account->getAccountAvatarFileLocalPath();
    if (avatar.isEmpty())
        avatar = QString::fromLatin1(kDefaultAvatar);
    if (m_mainWindow)
        m_mainWindow->onUpdateLoginStatus(avatar, nickName);
}

void KLMainFrame::onSignedOut()
{
    onLoginTokenChanged(QString());
    if (m_mainWindow)
        m_mainWindow->onUpdateLoginStatus(QString(), QString());
}

void KLMainFrame::onEnginePageRecreated(QWebEnginePage* page)
{
    if (!page)
        return;
    reloadPage(page->url().toString());
}

void KLMainFrame::onHubPageRecreated(KLWebCommon* web)
{
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(web);
    if (!view || !view->page())
        return;
    reloadPage(view->url().toString());
}

void KLMainFrame::reloadPage(const QString& url)
{
    if (m_webComMgr)
        m_webComMgr->stopHeartbeat();
    if (m_mainWindow)
        m_mainWindow->closeWebPopup(url);
    emit reloadView(url);
}

void KLMainFrame::reportEvent(QString event, QJsonObject common, QJsonObject properties)
{
    if (!common.isEmpty())
        Kalvo::KLTrack::registerCommonProperties(compactJson(common));
    Kalvo::KLTrack::trackEvent(event.toStdString(), compactJson(properties));
    Kalvo::KLTrack::flush();
}
