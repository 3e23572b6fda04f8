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
#include "kluserinfoviewmgr.h"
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

// An empty object gives "{}", not an empty string.
std::string compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

}

KLMainFrame* KLMainFrame::instance()
{
    // Made on the first call and destroyed after main() has returned, so code that runs during the
    // teardown cannot count on an application object.
    static KLMainFrame frame;
    return &frame;
}

KLMainFrame::KLMainFrame(QObject* parent)
    : QObject(parent)
{
    // Queued, so onRelogin() runs later from this frame's event loop and not inside the code that
    // emitted the signal, whichever thread that was in.
    connect(KLHttp::notifyCenter(), &KLHttpNotifyCenter::requireRelogin, this, &KLMainFrame::onRelogin,
            Qt::QueuedConnection);
    // New storage credentials go with a fresh server clock (and a visitor
    // sign-in that failed before).
    connect(CCosManager::instance(), &CCosManager::getCosTempSecret, this, &KLMainFrame::getServerTime);
}

KLMainFrame::~KLMainFrame()
{
    // The user centre (and the settings host it makes) reaches this frame as
    // it goes: it goes while the frame is still whole.
    delete m_userInfoMgr;
    // The handlers below test this pointer before they use it, so it must not keep the deleted
    // address.
    m_userInfoMgr = nullptr;
}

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
            // Tested again for every printer, as the query may be slow and the application can go
            // away while this thread is still at work.
            if (!QCoreApplication::instance())
                return;
            QPrinter printer(info, QPrinter::ScreenResolution);
            (void)printer.pageLayout().pageSize();
            (void)printer.pageLayout();
        }
    });
}

// The managers are made in the order their connections need: the canvas manager first, because the
// page hub, the device manager and the user centre all connect to it, then the device manager
// before the user centre. The null checks keep a manager that exists already, but most connects
// outside them are added again on a further call, and their slots would then run twice per signal.
// Call it once per process.
void KLMainFrame::init(QTranslator* translator, const QString& languageBaseName, bool show)
{
    Q_UNUSED(translator)
    switchLanguage(languageBaseName);
    // Connected ahead of showMainWindow(), because the window's first show sets the sign-in going
    // and its result arrives through these signals.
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
    }
    if (!m_userInfoMgr) {
        m_userInfoMgr = new KLUserInfoViewMgr(this);
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_deviceChange, m_canvasMgr, &KLCanvasMgr::slot_deviceChange);
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_sizeChange, m_canvasMgr, &KLCanvasMgr::slot_sizeChange);
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_selectMachineValidate, m_canvasMgr,
                &KLCanvasMgr::slot_selectMachineValidate);
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_showLoading, m_canvasMgr, &KLCanvasMgr::slot_showLoading);
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_hideLoading, m_canvasMgr, &KLCanvasMgr::slot_hideLoading);
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_hideLoading2, m_canvasMgr,
                &KLCanvasMgr::slot_hideSettingLoading);
        connect(m_canvasMgr, &KLCanvasMgr::sig_updateSettingPageMachine, m_userInfoMgr,
                &KLUserInfoViewMgr::selectMachine);
        // Device data passes both ways between these two: the request leaves the user centre here,
        // and sig_updateDeviceList brings the list back through the connect that ends this block.
        connect(m_userInfoMgr, &KLUserInfoViewMgr::getDeviceDatas, m_deviceMgr, &KLDeviceMgr::slot_getServerDeviceInfo);
        // A signal connected to a signal: the device manager emits its own in turn, so its
        // listeners need not know the user centre. The canvas manager's signal of the same name is
        // forwarded likewise below.
        connect(m_userInfoMgr, &KLUserInfoViewMgr::sig_closeLangUpdate, Kalvo::DeviceManager::instance(),
                &Kalvo::DeviceManager::sig_closeLangUpdate);
        connect(m_deviceMgr, &KLDeviceMgr::sig_updateDeviceList, m_userInfoMgr,
                &KLUserInfoViewMgr::slot_updateDeviceList);
    }

    if (!m_loginMgr) {
        m_loginMgr = new KLLoginMgr(this);
        klSubWinManager::instance()->connectLoginMgr(m_loginMgr);
    }

    connect(m_canvasMgr, &KLCanvasMgr::sig_closeLangUpdate, Kalvo::DeviceManager::instance(),
            &Kalvo::DeviceManager::sig_closeLangUpdate);
    KLWebEngine* engine = KLWebEngine::install();
    connect(engine, &KLWebEngine::hideQtView, m_canvasMgr, &KLCanvasMgr::slot_hideCanvasView);
    // The engine and the page hub can both report a recreated page, but with different arguments,
    // a page here and a web-message object there. Each has its own handler, and the two meet in
    // reloadPage().
    connect(engine, &KLWebEngine::recreateWebView, this, &KLMainFrame::onEnginePageRecreated);
    connect(CommonManager::globalWebCommon(), &KLWebCommon::sig_reportEvent, this, &KLMainFrame::reportEvent);
    // The device manager tells the main page when the link drops.
    connect(Kalvo::DeviceManager::instance(), &Kalvo::DeviceManager::sig_sendToPage, this,
            &KLMainFrame::sendToPage);

    sendGreeting();
    showMainWindow(show);
    // Once the web engine has set up its environment: the print system
    // reads the environment from the survey's thread.
    startPrinterSurvey();
    // Looked at after showMainWindow(), and skipped when there is still no window. The unique
    // connection makes a repeat of this connect do nothing.
    if (m_mainWindow)
        connect(m_deviceMgr, &KLDeviceMgr::sig_updateDeviceConnectionStatus, m_mainWindow.data(),
                &KLMainWindow::onUpdateDeviceConnectionStatus, Qt::UniqueConnection);
    // The main window's first show starts the version query, which starts
    // the sign-in and the machine connection set-up.
}

// Signs out locally before anything asks for a new sign-in: the refresh status is reset, the user
// centre logs out, and then the main page and the sub-windows are told. While the guide is running
// the login view is not opened, though all the other steps still happen.
void KLMainFrame::onRelogin()
{
    qCDebug(lcApp) << "relogin, token is old";
    Common::Instance()->setReFreshTokenStatus(false);
    if (m_userInfoMgr)
        m_userInfoMgr->logout();
    sendToPage(QStringLiteral("MainPage"), QStringLiteral("relogin"), QString());
    if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
        emit bridge->relogin();
    if (!Common::Instance()->getGuideing())
        showLoginView();
}

void KLMainFrame::onSignedIn(const QByteArray& bytes)
{
    // With a user centre the raw bytes go to it and nothing else is done here. Without one the
    // window is updated from what the account manager holds, and the bytes are not read.
    if (m_userInfoMgr) {
        m_userInfoMgr->onUserInfoReceived(bytes);
        return;
    }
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
    // The token is cleared first, so the views updated next do not run with the old one still set.
    onLoginTokenChanged(QString());
    // Sign-out uses the same entry as sign-in, with an empty array in place of the user's data.
    // Without a user centre the window gets an empty avatar path and name; the default picture is
    // not filled in here as it is on sign-in.
    if (m_userInfoMgr)
        m_userInfoMgr->onUserInfoReceived(QByteArray());
    else if (m_mainWindow)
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
    // The hub hands over the message object, so the view that belongs to it is looked up through
    // the engine. Without a view or a page there is no address to reload.
    QWebEngineView* view = KLWebEngine::install()->getWebEngineView(web);
    if (!view || !view->page())
        return;
    reloadPage(view->url().toString());
}

void KLMainFrame::reloadPage(const QString& url)
{
    // Stopped before reloadView goes out: a listener may start the heartbeat again for the new
    // page, and a stop after the emit would undo that.
    if (m_webComMgr)
        m_webComMgr->stopHeartbeat();
    if (m_mainWindow)
        m_mainWindow->closeWebPopup(url);
    emit reloadView(url);
}

void KLMainFrame::reportEvent(QString event, QJsonObject common, QJsonObject properties)
{
    // Registered before the event is tracked, so that this event can already carry them. An empty
    // object is skipped and leaves the properties registered earlier as they are.
    if (!common.isEmpty())
        Kalvo::KLTrack::registerCommonProperties(compactJson(common));
    Kalvo::KLTrack::trackEvent(event.toStdString(), compactJson(properties));
    // Flushed after every event, so that one reported shortly before the program quits is not left
    // waiting for later events.
    Kalvo::KLTrack::flush();
}
