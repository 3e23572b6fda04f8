// The main window's overlays: the web message box, web popups from the view
// pool, native popups over kit masks, and the mask and cover layers.
#include "klmainwindow.h"

#include "kltitlemgr.h"

#include "klbeginner.h"
#include "klcanvascommon.h"
#include "klmainframe.h"
#include "klwebcommgr.h"

#include "common.h"
#include "jsonfieldreaders.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "maskbinder.h"
#include "maskhelper.h"
#include "maskwidget.h"
#include "webviewpool.h"
#include "logcategories.h"

#include <QDebug>
#include <QTimer>
#include <QWebEngineView>
#include <cmath>
#include <memory>

namespace {

// Stands in when the box's JSON carries no mask style: black at alpha 76 of 255, so the window
// stays visible at about 70 percent.
const char* const kDefaultMaskStyle = "background-color: rgba(0, 0, 0, 76);";
// The message box shows this long after its page's script is ready.
constexpr int kMsgBoxRevealDelayMs = 100;
// Layers hide a hover title this long after they come up.
constexpr int kTitleHideDelayMs = 1000;
// Sizes that pages ask for are held to this extent in pixels.
constexpr int kMaxOverlayExtent = 16384;

// Negative sizes become 0 and huge ones 16384, so the centring arithmetic done on the results
// stays far from integer overflow.
int boundedExtent(int value)
{
    return qBound(0, value, kMaxOverlayExtent);
}

// The position for a fraction of the window's extent, centring size on it;
// fallback when the fraction is no finite number or the result leaves the
// pixel range.
int relativePosition(int extent, const QString& fraction, int size, int fallback)
{
    bool ok = false;
    const float value = fraction.toFloat(&ok);
    // toFloat also accepts "nan" and "inf" as numbers, so ok alone does not prove a usable value.
    if (!ok || !std::isfinite(value))
        return fallback;
    // With extent 1000, fraction "0.5" and size 200 this gives 500 - 100 = 400, the left or top
    // edge that puts the middle of the widget at the fraction.
    const float position = float(extent) * value - float(size / 2);
    // The range test has to come before the cast below, because converting a float that does not
    // fit an int is undefined.
    if (!std::isfinite(position) || std::fabs(position) > float(kMaxOverlayExtent))
        return fallback;
    return int(position);
}

}

QWidget* KLMainWindow::msgBoxMask() const
{
    return m_msgBoxMask;
}

QWidget* KLMainWindow::msgBoxContent() const
{
    return m_msgBoxContent;
}

QWebEngineView* KLMainWindow::msgBoxView() const
{
    return m_msgBoxView;
}

QWidget* KLMainWindow::maskLayer() const
{
    return m_maskLayer;
}

QWidget* KLMainWindow::coverLayer() const
{
    return m_coverLayer;
}

// Runs action once, at the next jsInit of page, which must not be null. The connection handle
// lives in a shared_ptr because the lambda needs it before connect has returned it. With this
// window as context, the action is dropped if the window goes first.
void KLMainWindow::onFirstJsInit(KLWebCommon* page, std::function<void()> action)
{
    // Waiting for the script-ready signal itself, not for it after the load
    // finished: a script may report ready before the load finishes.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(page, &KLWebCommon::jsInit, this, [connection, action] {
        // Disconnecting first keeps action from running again if the script reports ready once
        // more, for example after a reload.
        QObject::disconnect(*connection);
        action();
    });
}

// Creates the message box on first use and does nothing once the mask exists. It can return with
// the mask, content or view still null, for instance without a pool, so callers test all three
// afterwards.
void KLMainWindow::ensureMsgBox()
{
    if (m_msgBoxMask || !m_webViewPool)
        return;
    bool created = false;
    m_msgBoxView = m_webViewPool->acquire(m_msgBoxUrl, this, created, nullptr);
    // The pool's container for the box's page doubles as the mask, and the content panel is made
    // its child so that both hide and show together.
    m_msgBoxMask = m_webViewPool->getContainer(m_msgBoxUrl);
    if (m_msgBoxMask)
        m_msgBoxContent = new QWidget(m_msgBoxMask);
    if (m_msgBoxView) {
        if (KLWebCommon* page = KLWebEngine::install()->getWebCommon(m_msgBoxUrl)) {
            if (KLWebComMgr* hub = KLMainFrame::instance()->webComMgr())
                hub->registerWebCommon(page);
            // UniqueConnection needs a member function as the slot; a lambda here could not be
            // checked for duplicates.
            connect(page, &KLWebCommon::recvFromJs, this, &KLMainWindow::onMsgBoxPageMessage, Qt::UniqueConnection);
        }
    }
    hideMsgBoxMask();
}

// Lets the page itself open or close the box: type 1 shows it with the payload as its JSON, and
// any other type closes it. Other methods are ignored.
void KLMainWindow::onMsgBoxPageMessage(const QString& method, const QString& payload)
{
    if (method != QLatin1String("showMsgBox"))
        return;
    if (jsonInt_type(parseJsonObject(payload)) == 1)
        showMsgBox(payload);
    else
        hideMsgBoxMask();
}

void KLMainWindow::hideMsgBoxMask()
{
    // Cleared even when there is no mask, because onMainPageReload uses this flag to decide
    // whether a reloaded box comes back.
    m_msgBoxOpen = false;
    if (!m_msgBoxMask)
        return;
    m_msgBoxMask->hide();
    m_msgBoxMask->removeEventFilter(this);
}

void KLMainWindow::showMsgBox(QString json)
{
    // Kept ahead of the early return, since the reshow timer in onMainPageReload replays the last
    // requested text.
    m_lastMsgBoxJson = json;
    // Has to be read before ensureMsgBox, which fills m_msgBoxMask; afterwards a first showing
    // could not be told from a later one.
    const bool created = !m_msgBoxMask;
    ensureMsgBox();
    if (!m_msgBoxMask || !m_msgBoxContent || !m_msgBoxView)
        return;
    // Set only after ensureMsgBox, which on first creation ends in hideMsgBoxMask and would clear
    // the flag again.
    m_msgBoxOpen = true;

    const JsonParseResult parsed = parseJsonObject(json);
    qCDebug(lcMainWindow) << "msgbox";
    const QString maskStyle = jsonString_styleSheet(parsed);
    m_msgBoxMask->setStyleSheet(maskStyle.isEmpty() ? QString::fromLatin1(kDefaultMaskStyle) : maskStyle);
    m_msgBoxContent->setStyleSheet(jsonString_contentStyleSheet(parsed));
    // A box that existed before can appear at once. A new one stays hidden until its page's script
    // is ready, so no empty veil covers the window meanwhile.
    if (!created) {
        m_msgBoxMask->show();
        m_msgBoxMask->raise();
    }
    if (created && jsonBool_isClickHide(parsed))
        m_msgBoxMask->installEventFilter(this);

    const QByteArray content = jsonString_contentText(parsed).toUtf8();
    if (created) {
        KLWebCommon* page = KLWebEngine::install()->getWebCommon(m_msgBoxUrl);
        if (page) {
            // A message sent before the script runs would find no receiver, so the first content
            // waits for jsInit. It is captured by value because the call happens after this method
            // has returned.
            onFirstJsInit(page, [this, content] {
                QTimer::singleShot(kMsgBoxRevealDelayMs, this, [this, content] {
                    sendToWebPage(m_msgBoxUrl, QStringLiteral("MsgBoxInfo"), content);
                    if (m_msgBoxView)
                        disconnect(m_msgBoxView, &QWebEngineView::loadFinished, this, nullptr);
                    if (m_msgBoxMask) {
                        m_msgBoxMask->show();
                        m_msgBoxMask->raise();
                    }
                    // Raising the mask put it over the title bar, which shares the window with it,
                    // so the bar is lifted back on top.
                    if (m_titleBarWidget)
                        m_titleBarWidget->raise();
                });
            });
        }
    } else {
        sendToWebPage(m_msgBoxUrl, QStringLiteral("MsgBoxInfo"), content);
    }

    layoutMsgBox(json);
    m_msgBoxView->raise();
    // Keyboard input then goes to the box's page instead of whatever had the focus below.
    m_msgBoxView->setFocus();
}

// True from a reload of the open box's page until the one-second timer fires. The timer is created
// lazily, so a null pointer simply means no reshow was ever needed.
bool KLMainWindow::msgBoxReshowPending() const
{
    return m_msgBoxReshow && m_msgBoxReshow->isActive();
}

// Places mask, content and view from the JSON against the window frame's current size, so it can
// be called again with the same text after the frame has been resized.
void KLMainWindow::layoutMsgBox(const QString& json)
{
    if (!m_msgBoxMask || !m_msgBoxContent || !m_msgBoxView)
        return;
    const int w = m_windowFrame->width();
    const int h = m_windowFrame->height();
    const QRect whole(0, 0, w, h);
    const JsonParseResult parsed = parseJsonObject(json);
    m_msgBoxMask->setGeometry(whole);
    // Type 2 lets the page fill the frame; the sizes in the JSON are not read then.
    if (jsonInt_type(parsed) == 2) {
        m_msgBoxContent->setGeometry(whole);
        m_msgBoxView->setGeometry(whole);
        return;
    }
    const int contentWidth = boundedExtent(jsonInt_contentWidth(parsed));
    const int contentHeight = boundedExtent(jsonInt_contentHeight(parsed));
    const int webWidth = boundedExtent(jsonInt_webWidth(parsed));
    const int webHeight = boundedExtent(jsonInt_webHeight(parsed));
    // In a 1200 by 800 frame a 400 by 300 panel lands at (400, 250). A panel wider than the frame
    // gets a negative x and overhangs both sides equally.
    m_msgBoxContent->setGeometry((w - contentWidth) / 2, (h - contentHeight) / 2, contentWidth, contentHeight);
    m_msgBoxView->setGeometry((w - webWidth) / 2, (h - webHeight) / 2, webWidth, webHeight);
}

// Shows the pooled page pageKey as a popup and returns its container, or null if the pool,
// container or view is missing. A page acquired for the first time is only prepared here and
// appears after its script has reported ready, so a returned container may still be hidden.
QWidget* KLMainWindow::showWebPopup(int x, int y, int width, int height, QString styleSheet, int webWidth,
                                    int webHeight, QString pageKey, QString id, QString data, QString rx,
                                    QString ry, bool* created, QWidget* centreOn, bool isToast, int* offset)
{
    Q_UNUSED(isToast)
    if (created)
        *created = false;
    if (!m_webViewPool)
        return nullptr;
    bool isNew = false;
    QWebEngineView* view = m_webViewPool->acquire(pageKey, this, isNew, centreOn);
    // Held in a QPointer because the deferred lambdas below may run after the container has been
    // destroyed.
    QPointer<QWidget> container = m_webViewPool->getContainer(pageKey);
    if (created)
        *created = isNew;
    if (isNew) {
        KLWebComMgr* hub = KLMainFrame::instance()->webComMgr();
        KLWebCommon* page = KLWebEngine::install()->getWebCommon(pageKey);
        if (hub && page)
            hub->registerWebCommon(page);
    }
    if (!container || !view)
        return nullptr;

    width = boundedExtent(width);
    height = boundedExtent(height);
    webWidth = boundedExtent(webWidth);
    webHeight = boundedExtent(webHeight);
    // The offset insets the view from the left and narrows it by the same amount: offset 50 with
    // webWidth 400 gives x 50 and width 350. The bound keeps that width from going negative; an
    // offset of 0 counts as none, and the view is centred.
    const int webX = offset ? qBound(0, *offset, webWidth) : 0;

    container->setStyleSheet(styleSheet);
    // A usable fraction replaces x, otherwise x stays as passed. The this-> is needed because the
    // parameters width and height hide the widget's methods of the same name.
    if (!rx.isEmpty())
        x = relativePosition(this->width(), rx, width, x);
    if (!ry.isEmpty())
        y = relativePosition(this->height(), ry, height, y);
    // Overrides x, y and both fractions. The popup is centred on the main window, not on centreOn,
    // whose geometry is not read here.
    if (centreOn) {
        // A container inside the window is centred in window coordinates;
        // one that is a window of its own, on the screen.
        const QRect area = container->isWindow() ? geometry() : rect();
        // For a 1000 by 700 window at screen position (100, 50), a 400 by 300 popup goes to (300,
        // 200) as a child, where area starts at 0, and to (400, 250) as a window of its own.
        x = area.x() + (area.width() - width) / 2;
        y = area.y() + (area.height() - height) / 2;
    }
    container->setGeometry(x, y, width, height);
    view->setGeometry(webX != 0 ? webX : (width - webWidth) / 2, (height - webHeight) / 2, webWidth - webX,
                      webHeight);

    const QByteArray payload = data.toUtf8();
    if (isNew) {
        // Lambda connections cannot be made unique, so older ones from this view are removed
        // first; otherwise sig_loadFinished could be emitted several times per load.
        disconnect(view, &QWebEngineView::loadFinished, this, nullptr);
        connect(view, &QWebEngineView::loadFinished, this,
                [this, pageKey](bool ok) { emit sig_loadFinished(pageKey, ok); });
        if (KLWebCommon* page = KLWebEngine::install()->getWebCommon(pageKey)) {
            onFirstJsInit(page, [this, pageKey, id, payload, container] {
                sendToWebPage(pageKey, id, payload);
                // The zero delay returns to the event loop once, so the container is shown after
                // the current signal has been handled.
                QTimer::singleShot(0, this, [container] {
                    if (!container)
                        return;
                    container->show();
                    container->raise();
                });
            });
        }
    } else {
        // A reused page does not wait for jsInit: it gets its new data first and is then brought
        // up.
        sendToWebPage(pageKey, id, payload);
        container->show();
        container->raise();
    }
    view->setFocus();
    view->show();
    return container;
}

// Takes the same path as native popups, so a container that has a mask binder is closed through
// it. A page without a container is ignored.
void KLMainWindow::hideWebPopup(const QString& pageUrl)
{
    if (!m_webViewPool)
        return;
    if (QWidget* container = m_webViewPool->getContainer(pageUrl))
        hidePopupWithMask(container);
}

// Changes sizes only; the top left corners stay put, so a centred popup is not centred again.
// Raising does not show a hidden container.
void KLMainWindow::resizeWebPopup(const QString& pageUrl, int width, int height, int webWidth, int webHeight)
{
    if (!m_webViewPool)
        return;
    QWidget* container = m_webViewPool->getContainer(pageUrl);
    QWebEngineView* view = m_webViewPool->getWebViewFromUrl(pageUrl);
    if (!container || !view)
        return;
    container->resize(boundedExtent(width), boundedExtent(height));
    view->resize(boundedExtent(webWidth), boundedExtent(webHeight));
    container->raise();
}

// Shows popup above a mask that covers the window frame and remembers the pair in m_popupMasks, so
// that a repeated call can recognise a popup that is already up.
void KLMainWindow::showPopupWithMask(QWidget* popup, bool centred)
{
    if (!popup)
        return;
    // Drops entries whose mask no longer exists. erase returns the next iterator, which is why
    // only the other branch increments.
    for (auto it = m_popupMasks.begin(); it != m_popupMasks.end();) {
        if (it.value())
            ++it;
        else
            it = m_popupMasks.erase(it);
    }
    const QPointer<QWidget> shownMask = m_popupMasks.value(popup);
    // Already up: the mask is raised first so that the popup ends above it, and the return skips
    // popupOpened, so one popup is not reported twice.
    if (shownMask && shownMask->isVisible() && popup->isVisible()) {
        shownMask->raise();
        popup->raise();
        return;
    }

    QWidget* mask = centred ? Kalvo::MaskHelper::showWithMaskLayout(m_windowFrame, popup)
                            : Kalvo::MaskHelper::showWithMask(m_windowFrame, popup);
    if (mask) {
        mask->setGeometry(0, 0, m_windowFrame->width(), m_windowFrame->height());
        m_popupMasks.insert(popup, mask);
    }
    // The same popup may be shown many times with one binder; the unique connection keeps
    // Resizeactive at one call per signal.
    if (Kalvo::MaskBinder* binder = Kalvo::MaskBinder::from(popup))
        connect(binder, &Kalvo::MaskBinder::sig_activeResize, this, &KLMainWindow::Resizeactive,
                Qt::UniqueConnection);
    if (m_titleBarWidget)
        m_titleBarWidget->raise();
    popupOpened();
}

void KLMainWindow::hidePopupWithMask(QWidget* popup)
{
    if (!popup)
        return;
    Kalvo::MaskBinder* binder = Kalvo::MaskBinder::from(popup);
    // Without a binder there is no mask to take down, so a plain hide is enough. Otherwise the
    // binder is asked to do the hiding.
    if (!binder) {
        popup->hide();
        return;
    }
    m_popupMasks.remove(popup);
    Resizeactive();
    binder->requestHide();
}

// Common path of the mask and cover layers. The layer comes in as a reference to the member's
// QPointer, so the widget created on first use is stored in that member and reused later.
void KLMainWindow::showLayer(QPointer<QWidget>& layer, bool raiseTitleBar, const QString& styleSheet,
                             bool stayOnTop)
{
    if (!layer)
        layer = new QWidget(m_windowFrame);
    // shown already (also while the window itself is hidden): counted once
    if (!layer->isHidden())
        return;
    layer->setStyleSheet(styleSheet);
    // Set before show, because changing window flags can hide a widget.
    if (stayOnTop)
        layer->setWindowFlag(Qt::WindowStaysOnTopHint);
    layer->setGeometry(0, 0, m_windowFrame->width(), m_windowFrame->height());
    layer->show();
    layer->raise();
    // The title manager is also the timer's context object, so the call is dropped if the manager
    // is destroyed during the delay.
    if (QPointer<KLTitleMgr> titles = KLMainFrame::instance()->titleMgr())
        QTimer::singleShot(kTitleHideDelayMs, titles.data(), [titles] { titles->hideTitle(); });
    if (raiseTitleBar && m_titleBarWidget)
        m_titleBarWidget->raise();
    popupOpened();
}

void KLMainWindow::hideLayer(QWidget* layer)
{
    // The counterpart of the test in showLayer: popupClosed runs only for a layer that was up, so
    // repeated hides do not upset the balance with popupOpened.
    if (!layer || layer->isHidden())
        return;
    layer->hide();
    popupClosed();
}

void KLMainWindow::showMaskLayer(bool raiseTitleBar, QString styleSheet)
{
    // No mask comes up during the guide. A later hideMaskLayer then finds the layer null or hidden
    // and reports no close.
    if (Common::Instance()->getGuideing())
        return;
    showLayer(m_maskLayer, raiseTitleBar, styleSheet, true);
}

void KLMainWindow::hideMaskLayer()
{
    hideLayer(m_maskLayer);
}

void KLMainWindow::showCoverLayer(bool raiseTitleBar, QString styleSheet)
{
    // the canvas's loading mask would show through the cover
    if (m_canvasCommon)
        emit m_canvasCommon->sig_hideLoading();
    showLayer(m_coverLayer, raiseTitleBar, styleSheet, false);
}

void KLMainWindow::hideCoverLayer()
{
    hideLayer(m_coverLayer);
}

// True for either layer. Unlike showLayer it asks isVisible, so it is false while the window
// itself is hidden, even if a layer is due to reappear with it.
bool KLMainWindow::isMaskLayerShown() const
{
    return (m_coverLayer && m_coverLayer->isVisible()) || (m_maskLayer && m_maskLayer->isVisible());
}

void KLMainWindow::showGuideMask()
{
    Kalvo::KLBeginner* guide = Kalvo::KLBeginner::instance();
    guide->setMainWidget(m_windowFrame);
    guide->setGeometry(0, 0, m_windowFrame->width(), m_windowFrame->height());
    setTitleBarEnabled(false);
}

void KLMainWindow::showGuideMaskOn(QWidget* host, int x, int y, int width, int height)
{
    // Leaves before touching the title bar, which therefore stays enabled when there is no host.
    if (!host)
        return;
    Kalvo::KLBeginner* guide = Kalvo::KLBeginner::instance();
    guide->setMainWidget(host);
    guide->setGeometry(x, y, width, height);
    if (QWidget* titleBar = titleBarWidget())
        titleBar->raise();
    setTitleBarEnabled(false);
}
