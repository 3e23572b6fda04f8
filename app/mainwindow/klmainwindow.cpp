// The main window's construction and widget tree, its window events, the
// close path, the quit preparation, the popup count and the title tabs'
// sign-in and machine states.
#include "klmainwindow.h"
#include "translucentwindowmask.h"

#include "nodragsplitter.h"
#include "upperbar.h"
#include "windowcontrols.h"
#include "windowtabbutton.h"

#include "cglobalnotifycenter.h"
#include "klcanvascommon.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "programentry.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klsingleinstance.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "webviewpool.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMoveEvent>
#include <QQuickWidget>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

const QColor kChromeColour(35, 37, 48, 255);
const char* const kUpperBarSource = "qrc:/qml/UpperBar.qml";

}

// Sets up the window's look, then the web view pool, then the widget tree. The order matters
// because initWin takes the main page's view from the pool.
KLMainWindow::KLMainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_mainPageUrl(KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage"))
    , m_msgBoxUrl(KLMainFrame::webPageUrl() + QStringLiteral("?page=MsgBox"))
{
    // Menus and popups are cut to their rounded shape (no black corners).
    TranslucentWindowMask::install();
    // Without a system caption; on Windows the DWM frame keeps the border
    // effects, elsewhere the window is plainly frameless.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kChromeColour);
    setPalette(palette);
    setWindowTitle(QString());
    // The window filters its own events here; title tabs and the frame are given filters further
    // on.
    installEventFilter(this);
    setMouseTracking(true);

    m_webViewPool = new WebViewPool(KLMainFrame::instance(), 1);
    connect(m_webViewPool, &WebViewPool::memoryThresholdExceeded, this, &KLMainWindow::onMemoryThresholdExceeded);
    m_webViewPool->setMainPageUrl(m_mainPageUrl);
    m_webViewPool->setMainPageUrl(KLMainFrame::webPageUrl() + QStringLiteral("?page=AboutPage"));
    // initWin later asks the pool for this view under the same URL.
    m_webViewPool->showView(m_mainPageUrl, this, QRect(0, 0, width(), height()));
    ensureMsgBox();

    initAiChat();
    initWin();
    connectStatusSignals();
    // Comes after initWin, which sets the central widget; before that there would be nothing to
    // install filters on.
    if (centralWidget())
        installFrameFilters(centralWidget());
}

KLMainWindow::~KLMainWindow()
{
    qCDebug(lcMainWindow) << "delete KLMainWindow";
    removeEventFilter(this);
    // The pool hangs under the root frame, which outlives the application;
    // its views belong to this window and go with it.
    delete m_webViewPool.data();
    // The loader stops its worker's thread before the window goes.
    delete m_canvasCommon;
}

// Creates a tab in the current lock state, so one made while the title bar is locked starts
// disabled. The caller still has to put it into a layout and register it in m_tabButtons under its
// key.
WindowTabButton* KLMainWindow::makeTitleTab(const QString& objectName, int minWidth, int maxWidth,
                                            const QString& title, const QString& icon, int radius)
{
    auto* tab = new WindowTabButton(this);
    if (!objectName.isEmpty())
        tab->setObjectName(objectName);
    tab->setWidthRange(minWidth, maxWidth);
    tab->setTitle(title);
    tab->setTabIcon(icon, radius);
    tab->setEnabled(m_titleBarEnabled);
    // a press on a locked tab says why it does nothing
    tab->installEventFilter(this);
    return tab;
}

// Builds the tree from the outside in: the central frame holds the window frame, which stacks
// title bar, upper bar and splitter. The splitter holds the main page's web view, if there is one,
// and the page stack.
void KLMainWindow::initWin()
{
    auto* central = new QFrame(this);
    central->setObjectName(QStringLiteral("TRANSPARENT_FRAME"));
    central->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector confines the rule to this frame; a bare rule would reach its
    // child widgets as well.
    central->setStyleSheet(QStringLiteral("#TRANSPARENT_FRAME {   background-color: #232530;   border: none;}"));
    m_centralLayout = new QVBoxLayout(central);
    m_centralLayout->setContentsMargins(0, 0, 0, 0);
    m_centralLayout->setSpacing(0);

    m_windowFrame = new QWidget(central);
    m_windowFrame->setObjectName(QStringLiteral("windowFrame"));
    // Makes a plain QWidget paint the background its style sheet gives it.
    m_windowFrame->setAttribute(Qt::WA_StyledBackground);
    m_windowFrame->setStyleSheet(QStringLiteral("#windowFrame { background-color: #232530; }"));
    auto* frameLayout = new QVBoxLayout(m_windowFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    m_titleBar = new QWidget(m_windowFrame);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setFixedHeight(40);
    // One arg call fills both places marked %1, so both upper corners get a radius of 0 and stay
    // square.
    m_titleBar->setStyleSheet(QStringLiteral("#titleBar {   background-color: #232530;   border-top-left-radius: %1px;"
                                             "   border-top-right-radius: %1px;}").arg(0));
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(15, 0, 0, 0);
    m_tabLayout = new QHBoxLayout;
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->setSpacing(12);

    WindowTabButton* home = makeTitleTab(QString(), 100, 170, tr("cut_Home"),
                                         QStringLiteral(":/images/main_title/homepage.png"), 0);
    home->setProperty("page", QStringLiteral("main"));
    home->setProperty("tab_type", QStringLiteral("main"));
    home->setCheckable(true);
    home->setChecked(true);
    // The group is exclusive by default, so checking the canvas tab unchecks home. The device and
    // sign-in tabs stay outside it, and a click on them leaves the checked page tab alone.
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->addButton(home, -1);
    // The keys are fixed numbers that other methods look up: 0 is home, 1 the canvas, 5 the device
    // and 6 the sign-in tab. A changed key has to be changed at each lookup too.
    m_tabButtons.insert(0, home);
    m_tabLayout->addWidget(home);

    WindowTabButton* device = makeTitleTab(QStringLiteral("TAB_BTN_2"), 100, 180, tr("cut_ConnectedDevice"),
                                           QStringLiteral(":/images/main_title/connected.png"), 0);
    m_tabButtons.insert(5, device);
    WindowTabButton* login = makeTitleTab(QStringLiteral("TAB_BTN_2"), 100, 170, tr("cut_LoginNow"),
                                          QStringLiteral(":/images/main_title/head.png"), 8);
    m_tabButtons.insert(6, login);

    m_windowControls = new WindowControls(this, m_titleBar);
    connect(m_windowControls, &WindowControls::closeRequested, this, &KLMainWindow::onCloseRequested);

    // Page tabs have a layout of their own before the stretch, so a canvas tab added later lands
    // beside home and not among the widgets on the right.
    titleLayout->addLayout(m_tabLayout);
    titleLayout->addStretch();
    titleLayout->addWidget(device);
    titleLayout->addWidget(login);
    titleLayout->addWidget(m_windowControls);

    m_upperBar = new QQuickWidget(this);
    m_upperBar->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_upperBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_upperBar->setWindowFlag(Qt::FramelessWindowHint);
    m_upperBar->setAttribute(Qt::WA_TranslucentBackground);
    // The check for the QML file can only find a registered resource, so the registration goes
    // first. If the file is missing, the bar stays without a source.
    ensureUpperBarResources();
    if (QFile::exists(QStringLiteral(":/qml/UpperBar.qml")))
        m_upperBar->setSource(QUrl(QString::fromLatin1(kUpperBarSource)));
    m_upperBar->setFixedHeight(38);
    m_upperBar->hide();

    m_splitter = new NoDragSplitter(Qt::Horizontal, this);
    m_splitter->setContentsMargins(0, 0, 0, 0);
    m_splitter->setHandleWidth(0);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: transparent; }"));
    // May be null; the splitter then starts with the page stack alone.
    m_mainWebView = m_webViewPool->getWebViewFromUrl(m_mainPageUrl);
    if (m_mainWebView) {
        m_splitter->addWidget(m_mainWebView);
        // the pool's container of the main page is left empty
        if (QWidget* container = m_webViewPool->getContainer(m_mainPageUrl))
            container->hide();
    }
    m_pageStack = new QStackedWidget(this);
    m_pageStack->setMinimumWidth(320);
    m_pageStack->hide();
    m_splitter->addWidget(m_pageStack);
    // Only the page stack has a stretch factor, so while it is shown the extra width goes to it
    // and not to the web view.
    for (int i = 0; i < m_splitter->count(); ++i)
        m_splitter->setStretchFactor(i, m_splitter->widget(i) == m_pageStack ? 1 : 0);

    frameLayout->addWidget(m_titleBar);
    frameLayout->addWidget(m_upperBar);
    frameLayout->addWidget(m_splitter);
    m_centralLayout->addWidget(m_windowFrame);

    setCentralWidget(central);
    updateFrame();
    initCanvasPage();
}

// Centres the window over its parent, or on its screen when it has none. The offsets count by
// half: in a 1920 x 1040 area at the origin, a 1200 x 800 window goes to 360, 120, and a dx of 20
// moves it to 370.
void KLMainWindow::centerOnScreen(int dx, int dy)
{
    QRect area;
    if (QWidget* parent = parentWidget()) {
        area = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    } else {
        // There is no window handle until the native window exists, so a window not yet created is
        // centred on the primary screen.
        QScreen* screen = windowHandle() ? windowHandle()->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    const int x = area.x() + (area.width() - width()) / 2;
    const int y = area.y() + (area.height() - height()) / 2;
    move(x + dx / 2, y + dy / 2);
}

void KLMainWindow::showView(ShowWindowType type)
{
    if (type == Quit)
        close();
}

// Sends a message to the page at that URL, if the engine knows one. The result is the engine's
// load state read before sending; it does not tell whether a page was found or the message
// arrived.
bool KLMainWindow::sendToWebPage(const QString& pageUrl, const QString& method, const QByteArray& payload)
{
    KLWebEngine* engine = KLWebEngine::install();
    const bool loadStatus = engine->getLoadStatue();
    if (KLWebCommon* page = engine->getWebCommon(pageUrl))
        page->sendToJs(method, QString::fromUtf8(payload));
    return loadStatus;
}

void KLMainWindow::sendCloseWindow()
{
    sendToWebPage(m_mainPageUrl, QStringLiteral("CloseWindow"), QByteArray());
}

void KLMainWindow::onCloseRequested()
{
    // A main page that has not loaded cannot answer; otherwise it decides.
    if (sendToWebPage(m_mainPageUrl, QStringLiteral("CloseWindow"), QByteArray()))
        QCoreApplication::quit();
    const WindowTabButton* canvasTab = m_tabButtons.value(1);
    qCDebug(lcMainWindow) << "close asked; the canvas has unsaved changes:" << (canvasTab && canvasTab->isDirty());
}

void KLMainWindow::setWebPopupRect(int x, int y, int width, int height)
{
    m_draggableRect = QRect(x, y, width, height);
    if (m_titleBarWidget)
        m_titleBarWidget->setGeometry(x, y, this->width() - width, height);
}

QWidget* KLMainWindow::titleBarWidget() const
{
    return m_titleBarWidget;
}

void KLMainWindow::raiseTitleBar()
{
    if (m_titleBarWidget)
        m_titleBarWidget->raise();
    // Counts as an opened popup, so each call needs a matching popupClosed or Resizeactive, or the
    // count never returns to zero.
    popupOpened();
}

// Runs the steps that have to happen before the application ends: stop autosave, keep a pending
// language choice, release the instance guard, store the window size, then shut down the web
// profile and close the views.
void KLMainWindow::prepareQuit()
{
    // The canvas manager and the settings host may both be absent, so each is checked before use.
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        canvas->stopAutoSave();
    KLSettingsHostApi* settings = KLMainFrame::instance()->settingsHost();
    if (settings && settings->isLanguageSwitchPending())
        settings->saveLanguageSelection();
    KLSingleInstance& guard = processInstanceGuard();
    // The check keeps a second call from releasing the guard again.
    if (guard.isHeld())
        guard.release();
    // Stores the last size outside the maximised and full screen states, so quitting while
    // maximised does not record the screen's size.
    KLMainFrame::writeWindowSizeFile(m_normalSize);
    KLWebEngine::install()->shutdownProfile();
    KLMainFrame::instance()->saveSizeAndCloseWebViews();
}

// Popups are counted, not flagged, because they can overlap: with two open, closing one leaves 1.
// The size lock is updated after each change of the count.
void KLMainWindow::popupOpened()
{
    ++m_openPopupCount;
    updateSizeLock();
}

void KLMainWindow::popupClosed()
{
    // Stops at zero on a surplus close; a count of -1 would make the next open popup look like
    // none.
    if (m_openPopupCount > 0)
        --m_openPopupCount;
    updateSizeLock();
}

void KLMainWindow::Resizeactive()
{
    popupClosed();
}

void KLMainWindow::setTitleBarEnabled(const bool& enabled)
{
    // Stops here when nothing changes, which also skips the search through all child widgets.
    if (enabled == m_titleBarEnabled)
        return;
    // The tabs lock; the window's own buttons (minimise, maximise, close) keep working.
    for (WindowTabButton* tab : findChildren<WindowTabButton*>())
        tab->setEnabled(enabled);
    // makeTitleTab reads this, so tabs created later start in the same state as the ones just
    // switched.
    m_titleBarEnabled = enabled;
    updateSizeLock();
}

void KLMainWindow::closeWebPopup(const QString& pageUrl)
{
    // The pool pointer can be null, so a late request to close a popup is ignored.
    if (!m_webViewPool)
        return;
    if (QWidget* container = m_webViewPool->getContainer(pageUrl))
        container->hide();
    // Message box pages are recognised by the page name in their URL, the one m_msgBoxUrl carries,
    // and are released instead of closed.
    if (pageUrl.contains(QLatin1String("MsgBox")))
        m_webViewPool->release(pageUrl);
    else
        m_webViewPool->closeView(pageUrl);
}

void KLMainWindow::closePooledWebViews()
{
    if (m_webViewPool)
        m_webViewPool->closeView();
}

void KLMainWindow::setCanvasTabTitle(QString name)
{
    // Keeps the name as given; the shown text is worked out from it anew each time, because it
    // also depends on the tab's unsaved state.
    m_canvasTabTitle = name;
    showCanvasTabTitle();
}

void KLMainWindow::showCanvasTabTitle()
{
    WindowTabButton* tab = m_tabButtons.value(1);
    if (!tab)
        return;
    const QString untitled = tr("cut_Untitled");
    QString shown = m_canvasTabTitle.isEmpty() ? untitled : m_canvasTabTitle;
    // The same key is looked up in two translation contexts, this window's and the canvas
    // manager's, and their texts may differ. Either one counts as untitled.
    const bool isUntitled =
        shown == untitled || shown == QCoreApplication::translate("KLCanvasMgr", "cut_Untitled");
    // Without unsaved changes, an untitled canvas loses any asterisk in its text: "Untitled *" is
    // shown as "Untitled". A text that would end up empty is kept as it is.
    if (isUntitled && !tab->isDirty()) {
        QString plain = shown;
        plain.remove(QLatin1Char('*'));
        plain = plain.trimmed();
        if (!plain.isEmpty())
            shown = plain;
    }
    tab->setTitle(shown);
}

void KLMainWindow::moveEvent(QMoveEvent* event)
{
    // Listeners get the distance moved, not the position: a move from 100, 100 to 110, 95 sends
    // 10, -5.
    const QPoint delta = event->pos() - event->oldPos();
    emit CGlobalNotifyCenter::instance()->sig_mainWindowMovePos(delta.x(), delta.y());
    Common::Instance()->setMainframeRect(geometry());
    QMainWindow::moveEvent(event);
}

void KLMainWindow::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcMainWindow) << "resizeEvent" << minimumSize() << event->oldSize() << event->size() << pos() << geometry();
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(event->size());
    // Maximised and full screen sizes are left out, since prepareQuit writes this value as the
    // window's size.
    if (!isMaximizedOrFullScreen())
        m_normalSize = size();
    Common::Instance()->setMainframeRect(geometry());
    // the frame's layout has followed the window by now
    if (m_windowFrame) {
        const QRect frame(QPoint(0, 0), m_windowFrame->size());
        // These layers are sized by hand to cover the whole window frame; either may not exist.
        for (QWidget* layer : {m_maskLayer.data(), m_coverLayer.data()}) {
            if (layer)
                layer->setGeometry(frame);
        }
    }
    // The message box is laid out again from its last description, as the window around it has
    // changed size. A hidden one is skipped.
    if (m_msgBoxMask && !m_msgBoxMask->isHidden())
        layoutMsgBox(m_lastMsgBoxJson);
    QMainWindow::resizeEvent(event);
}

void KLMainWindow::closeEvent(QCloseEvent* event)
{
    // Nothing here holds back a close: the main page is consulted earlier, in onCloseRequested,
    // while a close() from showView comes straight to this point.
    event->accept();
}

void KLMainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
}

void KLMainWindow::onUpdateLoginStatus(QString avatarPath, QString userName)
{
    WindowTabButton* tab = m_tabButtons.value(6);
    if (!tab) {
        qCDebug(lcMainWindow) << "TabLogin button is nullptr";
        return;
    }
    // A name alone is not enough; the account manager must also report a signed-in state. An
    // update that still carries a name after signing out therefore brings back the sign-in
    // caption.
    if (userName.isEmpty() || !Kalvo::KLAccountManager::Instance()->getLoginState()) {
        tab->setTitle(tr("cut_LoginNow"));
        tab->setTabIcon(QStringLiteral(":/images/main_title/head.png"), 0);
    } else {
        tab->setTitle(userName);
        tab->setTabIcon(QDir::toNativeSeparators(avatarPath), 8);
    }
}

void KLMainWindow::onUpdateDeviceConnectionStatus(bool connect, QString displayName)
{
    WindowTabButton* tab = m_tabButtons.value(5);
    if (!tab) {
        qCDebug(lcMainWindow) << "TabConnect button is nullptr";
        return;
    }
    // On a disconnect the passed name is ignored and the tab returns to its first caption.
    tab->setTitle(connect ? displayName : tr("cut_ConnectedDevice"));
}

// Adapts the window to a new screen. A maximised or full screen window only goes back to its
// normal state; a window that fits is nudged, and one wider or higher than the screen shrinks to
// its minimum size.
void KLMainWindow::onScreenChanged(QScreen* screen)
{
    if (!screen)
        return;
    qCDebug(lcMainWindow) << "Screen changed to:" << screen->name() << "DPI:" << screen->logicalDotsPerInch()
             << "isMaximized:" << isMaximized() << "window size:" << geometry()
             << "screen geometry:" << screen->geometry() << "minimumSize:" << minimumSize();
    if (isMaximizedOrFullScreen()) {
        showNormal();
        return;
    }
    const QSize screenSize = screen->size();
    if (width() <= screenSize.width() && height() <= screenSize.height()) {
        // a one-pixel nudge makes the layout follow the new screen's scale
        QTimer::singleShot(0, this, [this] {
            // Grows by one at the minimum width, where shrinking would be refused and no resize
            // would follow: with a minimum of 1280, 1280 becomes 1281 but 1400 becomes 1399.
            resize(width() + (width() == minimumWidth() ? 1 : -1), height());
        });
    } else {
        resize(minimumSize());
    }
}

// Turns two known ids into the window's own signals; any other id is ignored.
void KLMainWindow::onSlotCalication(QString id, QString data)
{
    Q_UNUSED(data)
    if (id == QLatin1String("makeUnload")) {
        qCDebug(lcMainWindow) << "makeUnload";
        emit sig_makeUnload();
    } else if (id == QLatin1String("restart")) {
        emit sig_restartFromCail();
    }
}

void KLMainWindow::onMemoryThresholdExceeded()
{
    // The pool reports memory pressure; the window keeps its pages.
}

// Slots of the make page, the page switching, the message box and the make
// log; the window accepts their signals and does nothing until those parts
// are in place.
void KLMainWindow::slot_closeMsgbox() {}
