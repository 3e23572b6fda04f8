// The window's share of the managers' signals: the sign-in tab's clicks and
// hover, the account's name and picture, the main page's binding and reload,
// and the handlers of the design window's signals.
#include "klmainwindow.h"
#include "kltoast.h"
#include "kldevicemgr.h"

#include "nodragsplitter.h"
#include "windowtabbutton.h"

#include "cglobalnotifycenter.h"
#include "commonmanager.h"
#include "klcanvasmgr.h"
#include "klloginmgr.h"
#include "klsubwinmanager.h"
#include "kluserinfoviewmgr.h"
#include "klmainframe.h"
#include "klwebcommgr.h"
#include "view_mainwindow.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "webviewpool.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QDebug>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QVariant>
#include <QWebEngineView>

// Wires the window to the managers once the tabs and the web view pool exist: a tab missing at
// this point is skipped for good. It is meant to run once, since the lambda connections would be
// doubled by a second call.
void KLMainWindow::connectStatusSignals()
{
    if (WindowTabButton* home = m_tabButtons.value(0))
        connect(home, &QPushButton::clicked, this, &KLMainWindow::onHomeTabClicked);

    if (WindowTabButton* device = m_tabButtons.value(5))
        connect(device, &QPushButton::clicked, this, [] {
            if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
                devices->showDeviceConnectionView(false, false, false);
        });
    if (WindowTabButton* login = m_tabButtons.value(6)) {
        // Signal to signal: the window only passes the hover on, and whoever listens to it shows
        // the user centre.
        connect(login, &WindowTabButton::sig_hovered, this, &KLMainWindow::sig_showUserInfo);
        connect(login, &WindowTabButton::sig_leave, this, &KLMainWindow::sig_hideUserInfo);
        connect(login, &QPushButton::clicked, this, &KLMainWindow::onLoginTabClicked);
    }
    Kalvo::KLAccountManager* account = Kalvo::KLAccountManager::Instance();
    // Each signal reports one change, but onUpdateLoginStatus takes picture and name together, so
    // both are read afresh whichever of them changed.
    const auto showAccount = [this, account] {
        onUpdateLoginStatus(account->getAccountAvatarFileLocalPath(), account->getAccountNickName());
    };
    connect(account, &Kalvo::KLAccountManager::sig_accountAvatarChanged, this, showAccount);
    connect(account, &Kalvo::KLAccountManager::sig_accountNickNameChanged, this, showAccount);
    // Two empty strings put the tab back to its signed-out look.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::exitLoginSuccess, this,
            [this] { onUpdateLoginStatus(QString(), QString()); });

    connect(KLMainFrame::instance(), &KLMainFrame::reloadView, this, &KLMainWindow::onMainPageReload);
    connect(KLMainFrame::instance(), &KLMainFrame::canvasNeedSaveChange, this, &KLMainWindow::showCanvasTabTitle);
    bindMainPageWebCommon();

    // The QML sub-windows: the calibration page's messages, the user centre's
    // settings and logout entries off while a make page shows.
    connect(klSubWinManager::instance(), &klSubWinManager::recvFromCali, this, &KLMainWindow::onSlotCalication);
    if (m_tabGroup)
        connect(m_tabGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
                [this](QAbstractButton*, bool checked) {
                    // Switching tabs toggles two buttons, the old one off and the new one on; only
                    // the second is acted on, when checkedTab can give the new tab.
                    if (checked)
                        updateLogoutState();
                });
}

// Stores the page name as a property on the button, where updateLogoutState reads it. The state is
// worked out again at once because tab may be the one now checked.
void KLMainWindow::setTabPage(WindowTabButton* tab, const QString& page)
{
    if (!tab)
        return;
    tab->setProperty("page", page);
    updateLogoutState();
}

void KLMainWindow::updateLogoutState()
{
    // With no checked tab, or no page set on it, the name is empty and matches neither make page,
    // so logout stays enabled.
    const QString page = checkedTab() ? checkedTab()->property("page").toString() : QString();
    klSubWinManager::instance()->setLogoutDisabled(page == QLatin1String("make_view")
                                                   || page == QLatin1String("make_exe"));
}

void KLMainWindow::onLoginTabClicked()
{
    // Signed in, the tab's hover shows the user centre instead.
    if (Kalvo::KLAccountManager::Instance()->getLoginState())
        return;
    KLLoginMgr* login = KLMainFrame::instance()->loginMgr();
    if (!login) {
        Kalvo::KLToast::showToastEx(tr("cut_SignInNotAvailable"), Kalvo::KLToastEx::Info, this, false, 3000);
        return;
    }
    qCDebug(lcMainWindow) << "Sign in now";
    login->tryAutoLogin();
}

// Points the window at the main page's current page object. It is called at start and after each
// reload, because a reload can bring a new object. If the view or page is absent, the earlier
// binding is left as it was.
void KLMainWindow::bindMainPageWebCommon()
{
    QWebEngineView* view = m_webViewPool ? m_webViewPool->getWebViewFromUrl(m_mainPageUrl) : nullptr;
    KLWebCommon* page = view ? KLWebEngine::install()->getWebCommon(m_mainPageUrl) : nullptr;
    if (!page)
        return;
    m_boundMainPage = page;
    // One handler serves every binding: it reaches whichever page object is
    // bound now, so reloads do not pile up handlers.
    if (!m_canvasNeedSaveConnection) {
        m_canvasNeedSaveConnection = connect(KLMainFrame::instance(), &KLMainFrame::canvasNeedSaveChange, this,
                                             [this](bool state) {
            if (KLWebCommon* global = CommonManager::globalWebCommon())
                global->setCanvasNeedSave(state);
            // Read when the signal arrives, not captured at connect time; this is what lets the
            // single connection follow a rebinding.
            if (m_boundMainPage)
                m_boundMainPage->setCanvasNeedSave(state);
        });
    }
    // Outside the guard above, since every newly bound page object has to be known to the hub.
    if (KLWebComMgr* hub = KLMainFrame::instance()->webComMgr())
        hub->registerWebCommon(page);
}

// Sorts reloads by a substring of the URL. The message box is tested first and returns, so only
// the main page goes through the splitter and sign-in steps below.
void KLMainWindow::onMainPageReload(const QString& url)
{
    if (url.contains(QLatin1String("MsgBox"))) {
        // Only a box that was up when its page went shows again: one
        // answered long before would veil the window with an empty box.
        if (!m_msgBoxOpen)
            return;
        // One timer is kept and restarted: several reloads within a second lead to a single
        // showing, one second after the last of them. The text is read when it fires, so the
        // newest request is used.
        if (!m_msgBoxReshow) {
            m_msgBoxReshow = new QTimer(this);
            m_msgBoxReshow->setSingleShot(true);
            m_msgBoxReshow->setInterval(1000);
            connect(m_msgBoxReshow, &QTimer::timeout, this, [this] { showMsgBox(m_lastMsgBoxJson); });
        }
        m_msgBoxReshow->start();
        return;
    }
    if (!url.contains(QLatin1String("MainPage")) || !m_webViewPool)
        return;
    m_webViewPool->showView(m_mainPageUrl, this, QRect(0, 0, width(), height()));
    // Looked up after showView, because the view held from before the reload may no longer be the
    // pool's current one.
    m_mainWebView = m_webViewPool->getWebViewFromUrl(m_mainPageUrl);
    bindMainPageWebCommon();
    if (m_splitter && m_mainWebView) {
        // Inserting a widget that the splitter already holds moves it, so this order always ends
        // with the web panel at 0 and the page stack at 1.
        m_splitter->insertWidget(0, m_mainWebView);
        if (m_pageStack)
            m_splitter->insertWidget(1, m_pageStack);
        // Factors 0 and 1 give extra width to the page stack, while the web panel keeps its own
        // when the window grows.
        m_splitter->setStretchFactor(0, 0);
        m_splitter->setStretchFactor(1, 1);
        m_splitter->setSizes({m_webPanelWidth});
        // the pool's container of the main page stays empty, as at start
        if (QWidget* container = m_webViewPool->getContainer(m_mainPageUrl))
            container->hide();
    }
    // The managers are fetched when the timer fires, not now, as either may be missing by then.
    // The window is the context, so nothing runs once it is gone.
    QTimer::singleShot(2000, this, [] {
        if (KLWebComMgr* hub = KLMainFrame::instance()->webComMgr())
            hub->restart();
        if (KLLoginMgr* login = KLMainFrame::instance()->loginMgr())
            login->clearPendingFlag();
        KLMainFrame::instance()->showLoginView();
    });
}

// Call once per design window: the lambda connections would otherwise answer each signal twice.
// They end by themselves when the design window is destroyed.
void KLMainWindow::connectDesignWindow(View_MainWindow* design)
{
    if (!design)
        return;
    connect(design, &View_MainWindow::canvasItemChange, this, &KLMainWindow::onCanvasItemChange);
    connect(design, &View_MainWindow::sig_newCanvas, this, [] {
        KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("NewCanvas"),
                                            QStringLiteral("1"));
    });
    connect(design, &View_MainWindow::sig_resetProjectName, this,
            [] { KLMainFrame::instance()->setProjectName(QString()); });
    connect(design, &View_MainWindow::sig_layerCtrlFramHelp, this, &KLMainWindow::onLayerPanelHelp);
    // The layer warning card's settings link opens the user centre's settings.
    connect(design, &View_MainWindow::sig_changePage, this, [] {
        if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
            userCentre->onSettingClickedProxy();
    });
}

// Starts the layer panel's guide on the main page, unless the device connection view is showing.
// The guide mask comes last, after the main page has been brought up.
void KLMainWindow::onLayerPanelHelp()
{
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr()) {
        if (devices->isConnectionViewVisible())
            return;
    }
    // Guide mode is switched on only if the beginner guide is not already set. The flag has
    // effects elsewhere: showMaskLayer does nothing and onCanvasItemChange leaves the tab unmarked
    // while it is on.
    if (!Kalvo::KLConfigManager::instance()->isBeginnerGuide()) {
        if (KLWebCommon* page = KLWebEngine::install()->getWebCommon(KLMainFrame::webPageUrl()
                                                                     + QStringLiteral("?page=MainPage")))
            page->setGuide(true, false);
        Common::Instance()->setGuideing(true);
    }
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("secondaryGuide"), QString());
    showMainPage();
    showGuideMask();
}

void KLMainWindow::onCanvasItemChange()
{
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        canvas->startAutoSave();
    View_MainWindow* design = getViewMainWindow();
    // Without a design window the first argument is true; the short circuit also keeps
    // holdMakeOutlines from being called on null.
    sendUpperBarState(!design || design->holdMakeOutlines(), isDesignSaveAvailable());
    // Only a change the design has not saved marks the tab: relays that
    // arrive after a load or a save do not.
    if (!Common::Instance()->getGuideing() && design && design->isDesignModified()) {
        if (WindowTabButton* tab = m_tabButtons.value(1))
            tab->setDirty(true);
    }
}
