/*
 * Builds and drives the secondary windows around the main window: the account window, the user
 * pop-up, the calibration overlay and the upgrade window. The account and user pages share one QML
 * engine and talk to the program through m_subBridge, while the calibration page talks through
 * m_caliBridge, whose methods are called by name. initUserInfoView must run before the account
 * window or the pop-up can show, and until then requests for them end early or give a toast.
 * Calibration and upgrade windows are made on demand, and closing them lets the next request start
 * afresh.
 */
#include "klsubwinmanager.h"
#include "kluserinfoviewmgr.h"

#include "calibridge.h"
#include "klloginmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "subbridge.h"

#include "cglobalnotifycenter.h"
#include "commonmanager.h"
#include "commonqml.h"
#include "kldevicemgr.h"

#include "common.h"
#include "kltoast.h"
#include "klwebcommon.h"
#include "klwebengine.h"
#include "logcategories.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPainterPath>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

const char* const kAccountPage = "qrc:/login/AccountWindow.qml";
const char* const kUserInfoPage = "qrc:/userinfo/UserInfo.qml";
const char* const kCalibrationPage = "qrc:/calication/Calication.qml";
constexpr int kCalibrationWidth = 700;
constexpr int kCalibrationHeight = 540;

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

KLWebCommon* mainPageObject()
{
    return KLWebEngine::install()->getWebCommon(KLMainFrame::webPageUrl() + QStringLiteral("?page=MainPage"));
}

}

namespace {

klSubWinManager* g_manager = nullptr;

// Runs while the application still exists, after the main window went (the
// manager is made before it): the QML engine and its windows go with Qt.
void destroyManager()
{
    delete g_manager;
    g_manager = nullptr;
}

}

// The instance is made at the first call and its removal is registered in the same step, so the
// routine is added once per instance. There is no lock, so calls belong on the GUI thread.
klSubWinManager* klSubWinManager::instance()
{
    if (!g_manager) {
        g_manager = new klSubWinManager;
        qAddPostRoutine(destroyManager);
    }
    return g_manager;
}

klSubWinManager::~klSubWinManager()
{
    // The host entries are cleared only while they still point here, so a host installed later by
    // someone else stays in place.
    if (UpgradeHost::instance() == this)
        UpgradeHost::install(nullptr);
    if (CalibrationHost::instance() == this)
        CalibrationHost::install(nullptr);
    // The pop-up shares the engine, which goes after this body.
    if (QQuickView* view = m_userInfoView.data()) {
        // The filter comes off first, so that events sent while the view is being deleted do not
        // reach eventFilter of an object already in its destructor.
        view->removeEventFilter(this);
        delete view;
    }
}

klSubWinManager::klSubWinManager()
    : m_subBridge(new SubBridge(this))
    , m_upgradeModel(new BlueUpgrade(this))
{
    UpgradeHost::install(this);
    // The one calibration bridge of the run, shared by the calibration
    // window and the mat setting's alignment frame.
    auto* caliBridge = new CaliBridge(this);
    m_caliBridge = caliBridge;
    CalibrationHost::install(this);
    connect(caliBridge, &CaliBridge::recvFromCali, this, &klSubWinManager::recvFromCali);
    connect(caliBridge, &CaliBridge::qmlHeightChanged, this, &klSubWinManager::onCailHeightChanged);
    connect(m_subBridge, &SubBridge::sig_showToast, this, &klSubWinManager::showBridgeToast);
    connect(m_subBridge, &SubBridge::sig_showToastIfAway, this,
            [this](const QString& content, Kalvo::KLToastEx::ToastType type) {
                if (!accountWindowShown())
                    showToast(content, type, false, 3000);
            });
    connect(m_subBridge, &SubBridge::sig_showLogin, this, [this] {
        emit m_subBridge->sig_hideUser();
        KLMainFrame::instance()->showLoginView();
    });
    // The overlay has no layout to size it, so it keeps covering the content only by following the
    // main window's size here.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this, [this](QSize size) {
        if (m_caliOverlay)
            m_caliOverlay->setGeometry(0, 0, size.width(), size.height());
    });
    connect(m_upgradeModel, &BlueUpgrade::sig_showBleUpgrade, this, &klSubWinManager::showBleUpgrade);
    connect(m_upgradeModel, &BlueUpgrade::sig_showMachineLangUpgrade, this, &klSubWinManager::sig_showMachineLangUpgrade);
    connect(m_upgradeModel, &BlueUpgrade::sig_offerRefused, this,
            [this](const QString& word) { showToast(word, Kalvo::KLToastEx::Warning, true, 3000); });
}

// Closes the captcha loop: the bridge's request opens the dialog in the login manager, and the
// dialog's result comes back to onCaptchaResult. Account sign-ins and the two failures of a saved
// sign-in travel from the bridge to the login manager.
void klSubWinManager::connectLoginMgr(KLLoginMgr* loginMgr)
{
    // Connecting the same manager twice would deliver each signal twice, so one captcha request
    // would call showCaptchaWindow two times.
    if (!loginMgr || m_connectedLoginMgr == loginMgr)
        return;
    m_connectedLoginMgr = loginMgr;
    connect(m_subBridge, &SubBridge::sig_showVerificationCodeView, loginMgr, &KLLoginMgr::showCaptchaWindow);
    connect(loginMgr, &KLLoginMgr::sig_closeVerificationCodeView, this, &klSubWinManager::onCaptchaResult);
    connect(m_subBridge, &SubBridge::sig_login, loginMgr, &KLLoginMgr::onlogin2);
    connect(m_subBridge, &SubBridge::sig_savedSignInRefused, loginMgr, &KLLoginMgr::onSavedSignInRefused);
    connect(m_subBridge, &SubBridge::sig_savedSignInUnanswered, loginMgr, &KLLoginMgr::onSavedSignInUnanswered);
}

void klSubWinManager::onCaptchaResult(const QString& code)
{
    // The code is stored before getCode is emitted, so whoever handles that signal already finds
    // it in the bridge. An empty code, which a closed dialog sends, overwrites the earlier one and
    // ends here without a request.
    m_subBridge->setCaptchaValidate(code);
    if (code.isEmpty())
        return;
    // The captcha did not load or its service did not start: no code is
    // asked for, and the user is told.
    if (code == QLatin1String("error") || code == QLatin1String("load_failed")) {
        // The error word was stored as if it were a code a few lines up; it is emptied again so
        // that it cannot be used as one.
        m_subBridge->setCaptchaValidate(QString());
        qCInfo(lcAccount) << "captcha not available:" << code;
        m_subBridge->showToast(tr("cut_CaptchaNotLoaded"), Kalvo::KLToastEx::Error);
        return;
    }
    qCDebug(lcAccount) << "captcha check passed";
    emit m_subBridge->getCode();
}

void klSubWinManager::initUserInfoView()
{
    if (m_viewsBuilt)
        return;
    // Set before anything is built, so a page that fails to load is not tried again by later
    // calls; the views then stay missing for the run.
    m_viewsBuilt = true;
    ensureCommonQmlResources();
    connectLoginMgr(KLMainFrame::instance()->loginMgr());
    connect(m_subBridge, &SubBridge::sig_hideUser, this, [this] {
        if (m_userInfoView)
            m_userInfoView->hide();
    });
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    // The bridge must be in the root context before load(), because the pages' bindings look the
    // names up while they are created. Both names lead to the same object.
    m_engine.rootContext()->setContextProperty(QStringLiteral("SubBridge"), m_subBridge);
    m_engine.rootContext()->setContextProperty(QStringLiteral("UserBridge"), m_subBridge);
    const QUrl accountUrl(QString::fromLatin1(kAccountPage));
    connect(&m_engine, &QQmlApplicationEngine::objectCreated, this, [accountUrl](QObject* object, const QUrl& url) {
        if (!object && url == accountUrl)
            qCCritical(lcAccount) << "QML loading failed: the account window";
    }, Qt::QueuedConnection);
    m_engine.load(accountUrl);
    // Without a root object the function stops here, so a failed account page also means no user
    // pop-up.
    if (m_engine.rootObjects().isEmpty())
        return;
    m_accountRoot = m_engine.rootObjects().first();
    // The page's root may be a window itself or an item inside one; in the second case the item's
    // window is taken, which can still be null.
    m_accountWnd = qobject_cast<QQuickWindow*>(m_accountRoot);
    if (!m_accountWnd) {
        if (auto* item = qobject_cast<QQuickItem*>(m_accountRoot))
            m_accountWnd = item->window();
    }
    if (m_accountWnd) {
        if (KLMainWindow* window = mainWindow())
            m_accountWnd->setTransientParent(window->windowHandle());
        m_accountWnd->setFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        m_accountWnd->hide();
    }
    // The view uses the same engine as the account window, so its page sees the same bridge names
    // without setting them again.
    m_userInfoView = new QQuickView(&m_engine, nullptr);
    m_userInfoHideTimer = new QTimer(this);
    m_userInfoHideTimer->setSingleShot(true);
    connect(m_userInfoHideTimer, &QTimer::timeout, this, &klSubWinManager::hideUserInfoIfAway);
    m_userInfoView->installEventFilter(this);
    m_userInfoView->setResizeMode(QQuickView::SizeViewToRootObject);
    m_userInfoView->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_userInfoView->setColor(Qt::transparent);
    m_userInfoView->setClearBeforeRendering(true);
    m_userInfoView->setSource(QUrl(QString::fromLatin1(kUserInfoPage)));
    QQuickView* view = m_userInfoView;
    // After a move to another screen the size is worked out again 50 ms later from the root item.
    // An implicit size of 0 means none was given, and the item's actual size is used: implicit
    // width 0 and width 320 give 320. The view is the timer's context object, so the timer does
    // nothing once the view is gone.
    connect(view, &QWindow::screenChanged, view, [view](QScreen* screen) {
        if (!screen || !view->rootObject())
            return;
        QTimer::singleShot(50, view, [view] {
            QQuickItem* root = view->rootObject();
            if (!root)
                return;
            const qreal width = root->implicitWidth() > 0 ? root->implicitWidth() : root->width();
            const qreal height = root->implicitHeight() > 0 ? root->implicitHeight() : root->height();
            view->resize(int(width), int(height));
            view->requestUpdate();
        });
    });
}

QWindow* klSubWinManager::accountWindow() const
{
    return m_accountWnd.data();
}

QWindow* klSubWinManager::userInfoWindow() const
{
    return m_userInfoView.data();
}

void klSubWinManager::centreAccountWindow()
{
    KLMainWindow* window = mainWindow();
    if (!m_accountWnd || !window)
        return;
    const QRect frame = window->frameGeometry();
    // Centres on the outer frame, title bar included. A 1200 x 800 frame at (100, 50) has its
    // centre at (699, 449), so a 400 x 500 account window goes to (499, 199).
    m_accountWnd->setPosition(frame.center() - QPoint(m_accountWnd->width() / 2, m_accountWnd->height() / 2));
}

void klSubWinManager::showAccountPage(int page, bool isEmail)
{
    if (!m_accountWnd) {
        // Without its window the request still gets a word.
        if (KLMainWindow* window = mainWindow())
            Kalvo::KLToast::showToastEx(tr("cut_SignInNotAvailable"), Kalvo::KLToastEx::Info, window, false, 3000);
        return;
    }
    // The sign-in window comes alone: the user-centre menu the same click
    // may have opened goes.
    if (m_userInfoView)
        m_userInfoView->hide();
    // A window already showing keeps its current page: it is raised and the requested page is not
    // passed on.
    if (m_accountWnd->isVisible()) {
        m_accountWnd->raise();
        return;
    }
    // The page is switched while the window is still hidden, and the window follows 100 ms later.
    // In between, m_accountShowPending makes showToastOverSignIn hold its message back.
    emit m_subBridge->jumpPage(page, isEmail);
    m_accountShowPending = true;
    QTimer::singleShot(100, this, [this] {
        m_accountShowPending = false;
        // The window may have gone during the wait; the held toast is then dropped, so it cannot
        // turn up at some later opening.
        if (!m_accountWnd) {
            m_pendingSignInToast.clear();
            return;
        }
        // Hidden a second time, because the pop-up may have been shown again during the 100 ms.
        if (m_userInfoView)
            m_userInfoView->hide();
        centreAccountWindow();
        m_accountWnd->show();
        m_accountWnd->raise();
        // The held toast comes after show(), since showBridgeToast picks the account window only
        // once that window is visible.
        if (!m_pendingSignInToast.isEmpty()) {
            showBridgeToast(m_pendingSignInToast, m_pendingSignInToastType, true, 3000);
            m_pendingSignInToast.clear();
        }
    });
}

void klSubWinManager::showToastOverSignIn(const QString& content, Kalvo::KLToastEx::ToastType type)
{
    // Over the main window it would sit behind the account window.
    if (m_accountShowPending && m_accountWnd) {
        // One message is held at a time; a second one within the wait replaces the first.
        m_pendingSignInToast = content;
        m_pendingSignInToastType = type;
        return;
    }
    showBridgeToast(content, type, true, 3000);
}

// Returns the window whether or not it was showing, and null only when there is none, so the
// result does not tell if anything was open.
QWindow* klSubWinManager::hideAccountWindow()
{
    if (!m_accountWnd)
        return nullptr;
    emit m_subBridge->sig_hideLoading();
    m_accountWnd->hide();
    return m_accountWnd;
}

bool klSubWinManager::accountWindowShown() const
{
    return m_accountWnd && m_accountWnd->isVisible();
}

void klSubWinManager::showUserInfo()
{
    // A hide still waiting from an earlier hideUserInfoLater would otherwise fire on the pop-up
    // just opened.
    if (m_userInfoHideTimer)
        m_userInfoHideTimer->stop();
    m_subBridge->queryLatestFirmwareVersion();
    if (!m_userInfoView)
        return;
    // The page's function is called by name, so renaming it in the QML breaks this call without a
    // compile error.
    if (QQuickItem* root = m_userInfoView->rootObject())
        QMetaObject::invokeMethod(root, "getUserInfo");
    m_userInfoView->show();
    m_userInfoView->raise();
}

void klSubWinManager::hideUserInfoLater()
{
    // Starting a running timer restarts it, so the delay counts from the latest request.
    if (m_userInfoView && m_userInfoHideTimer)
        m_userInfoHideTimer->start(kUserInfoHideMs);
}

void klSubWinManager::hideUserInfoIfAway()
{
    // The pop-up is a top-level window, so its position and the cursor's are both screen
    // coordinates and can be compared directly.
    if (m_userInfoView && !QRect(m_userInfoView->position(), m_userInfoView->size()).contains(QCursor::pos()))
        m_userInfoView->hide();
}

void klSubWinManager::onUserDataReady()
{
    if (!m_userInfoView)
        return;
    m_userInfoView->show();
    m_userInfoView->raise();
}

bool klSubWinManager::eventFilter(QObject* watched, QEvent* event)
{
    // The event type alone does not hide the pop-up: the cursor must really be outside its
    // rectangle, so a click inside it leaves it open. The event is then passed on and not
    // swallowed.
    const QEvent::Type type = event->type();
    if (m_userInfoView && watched == m_userInfoView.data()
        && (type == QEvent::Leave || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
        && !m_userInfoView->geometry().contains(QCursor::pos()))
        m_userInfoView->hide();
    return QObject::eventFilter(watched, event);
}

// Emits a bridge signal chosen by name. The value decides which form is looked up: "sig_hideUser"
// with an empty value gives "sig_hideUser()", while a value that reads "42" looks for the form
// taking one QString. An empty string therefore cannot be sent as an argument.
void klSubWinManager::emitToUserPage(const QString& name, const QVariant& value)
{
    if (!m_subBridge)
        return;
    const QString text = value.toString();
    const QByteArray signature = QMetaObject::normalizedSignature(
        (name + (text.isEmpty() ? QStringLiteral("()") : QStringLiteral("(QString)"))).toLatin1().constData());
    const QMetaObject* meta = m_subBridge->metaObject();
    const int index = meta->indexOfSignal(signature.constData());
    // A name without a signal of exactly that form is logged and dropped; there is no fallback to
    // the other form.
    if (index < 0) {
        qCWarning(lcAccount).noquote() << "Signal not found:" << name;
        return;
    }
    const QMetaMethod signal = meta->method(index);
    // With a direct connection the signal is emitted before this function returns.
    if (signal.parameterCount() == 0)
        signal.invoke(m_subBridge, Qt::DirectConnection);
    else
        signal.invoke(m_subBridge, Qt::DirectConnection, Q_ARG(QString, text));
}

// Puts the page, the make page's device connection and the shared calibration flag into
// calibration state before building the view. hidePressCalibration undoes all three, so each way
// out that shows nothing must go through it.
void klSubWinManager::showPressCalibration()
{
    if (KLWebCommon* page = mainPageObject())
        page->setcali(true);
    KLMainWindow* window = mainWindow();
    if (window)
        window->connectMakePageDevice(false);
    Common::Instance()->setCalibrate(true);
    QWidget* content = window ? window->contentFrame() : nullptr;
    if (!content) {
        hidePressCalibration();
        return;
    }
    // The overlay is a child of the content frame and is built when none exists, which is the case
    // after each hidePressCalibration. Its alpha of 76 out of 255 dims the content to about 70
    // percent.
    if (!m_caliOverlay) {
        m_caliOverlay = new QWidget(content);
        m_caliOverlay->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    }
    m_caliOverlay->setGeometry(0, 0, content->width(), content->height());
    m_caliOverlay->show();
    // The overlay has just been shown above the frame's other children, so the title bar is raised
    // after it; the other order could leave the bar covered.
    window->raiseTitleBar();
    if (!m_caliView) {
        m_caliView = new QQuickWidget(m_caliOverlay);
        m_caliView->setResizeMode(QQuickWidget::SizeViewToRootObject);
        // The page finds its bridge under this name while it loads, so the property has to be set
        // before setSource.
        m_caliView->rootContext()->setContextProperty(QStringLiteral("CailBridge"), m_caliBridge.data());
        m_caliView->setSource(QUrl(QString::fromLatin1(kCalibrationPage)));
        // A page from the resources loads within setSource, so the status can be checked straight
        // away.
        if (m_caliView->status() != QQuickWidget::Ready) {
            QStringList errors;
            for (const QQmlError& error : m_caliView->errors())
                errors << error.toString();
            qCWarning(lcAccount).noquote() << "calibration page did not load:" << errors.join(QLatin1Char('\n'));
            delete m_caliView;
            // Without its page the overlay would only block the window.
            hidePressCalibration();
            if (KLMainWindow* shown = mainWindow())
                Kalvo::KLToast::showToastEx(tr("cut_CalibrationNotAvailable"), Kalvo::KLToastEx::Info, shown, false,
                                            3000);
            return;
        }
        m_caliView->setWindowFlags(Qt::FramelessWindowHint);
        m_caliView->setClearColor(Qt::transparent);
        m_caliView->setAttribute(Qt::WA_TranslucentBackground);
        // Blended with the overlay only when stacked on top (else its rounded corners show black).
        m_caliView->setAttribute(Qt::WA_AlwaysStackOnTop);
    }
    if (QQuickItem* root = m_caliView->rootObject()) {
        // The two calls wait for the next turn of the event loop, and the page may be deleted by
        // then; the guarded pointer turns null in that case.
        QPointer<QQuickItem> guard(root);
        QTimer::singleShot(0, this, [guard] {
            if (!guard)
                return;
            QMetaObject::invokeMethod(guard, "reset");
            QMetaObject::invokeMethod(guard, "initAllMaterial");
        });
    }
    m_caliView->show();
    // Placed by the nominal size, not the view's own: in a 1000 x 700 overlay that is (150, 80).
    // Once the page reports its height, onCailHeightChanged centres it by that.
    m_caliView->move((m_caliOverlay->width() - kCalibrationWidth) / 2,
                     (m_caliOverlay->height() - kCalibrationHeight) / 2);
}

void klSubWinManager::onCailHeightChanged(int newHeight)
{
    // Heights from 1 to 16384 are taken; others are ignored and the view keeps its last size.
    if (!m_caliView || newHeight <= 0 || newHeight > 16384)
        return;
    m_caliView->resize(kCalibrationWidth, newHeight);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kCalibrationWidth, newHeight), 16, 16, Qt::AbsoluteSize);
    // The mask cuts the widget to a rectangle with 16 px corners. It has a fixed size, so it must
    // be made anew for each height or it would clip a taller page. A height of 600 in a 1000 x 700
    // overlay also moves the view to (150, 50).
    m_caliView->setMask(QRegion(path.toFillPolygon().toPolygon()));
    if (m_caliOverlay)
        m_caliView->move((m_caliOverlay->width() - kCalibrationWidth) / 2, (m_caliOverlay->height() - newHeight) / 2);
}

// Returns everything showPressCalibration changed to its normal state. It can be called with no
// overlay, as the failure paths there do: the states are reset all the same and just the overlay
// part is skipped.
void klSubWinManager::hidePressCalibration()
{
    qCDebug(lcAccount) << "============hidePressCalibration";
    resetCalibrationBridge();
    if (KLWebCommon* page = mainPageObject())
        page->setcali(false);
    KLMainWindow* window = mainWindow();
    if (window)
        window->connectMakePageDevice(true);
    Common::Instance()->setCalibrate(false);
    if (m_caliOverlay) {
        m_caliOverlay->close();
        // Deletion is left to the event loop, because the call may come from the calibration page
        // inside this very overlay. The view is a child and goes with it. Clearing the pointer now
        // makes a new showing build a new overlay and not reuse the one about to go.
        m_caliOverlay->deleteLater();
        m_caliOverlay.clear();
    }
    if (window)
        window->popupClosed();
}

// The calibration bridge comes with the calibration page: until then these
// find no bridge and do nothing.
void klSubWinManager::setCalibrationPlate(const QString& plateType, const QStringList& cutTypes)
{
    if (!m_caliBridge)
        return;
    // The bridge is held as a plain QObject, so its methods are found by name and argument type at
    // run time. A mismatch gives a Qt warning and no call, not a compile error.
    QMetaObject::invokeMethod(m_caliBridge, "setSubplateCode", Q_ARG(QString, plateType));
    QMetaObject::invokeMethod(m_caliBridge, "setOperateList", Q_ARG(QStringList, cutTypes));
}

void klSubWinManager::setCalibrationSelectIndex(const QVariant& index)
{
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, "setSelectIndex", Q_ARG(QVariant, index));
}

void klSubWinManager::setCalibrationInMake(bool inMake)
{
    if (!m_caliBridge)
        return;
    // One flag sets two things: being in the make step also allows going on to the next one, and
    // leaving it takes that away.
    QMetaObject::invokeMethod(m_caliBridge, "setInMake", Q_ARG(bool, inMake));
    QMetaObject::invokeMethod(m_caliBridge, "setCanNext", Q_ARG(bool, inMake));
}

void klSubWinManager::setCalibrationPlateSize(STRUCT_BASE_PLATE_DATA plate)
{
    // Just the "General" plate changes the page's selected pad: "long" gives 2, "short" gives 1
    // and any other size -1. The bridge gets the plate whatever its type.
    if (plate.plateType == QLatin1String("General")) {
        const int index = plate.sizeName == QLatin1String("long") ? 2 : plate.sizeName == QLatin1String("short") ? 1 : -1;
        if (KLWebCommon* global = CommonManager::globalWebCommon())
            global->changeSelectPadIndex(index);
    }
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, "setAlignPlate", Q_ARG(STRUCT_BASE_PLATE_DATA, plate));
}

int klSubWinManager::loadCutPress(int tool, int material)
{
    // Stays 0 when there is no bridge or the call fails, so a caller cannot tell that apart from a
    // stored pressure of 0.
    int pressure = 0;
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, "load_cutPress", Q_RETURN_ARG(int, pressure), Q_ARG(int, tool),
                                  Q_ARG(int, material));
    return pressure;
}

void klSubWinManager::showDeviceConnection(bool flag)
{
    if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
        devices->showDeviceConnectionView(m_caliOverlay.data(), flag, false);
}

void klSubWinManager::showToast(const QString& content, int type)
{
    // The number is cast without a range check, so callers must pass a value of the toast type
    // enum.
    showToast(content, static_cast<Kalvo::KLToastEx::ToastType>(type), false, 3000);
}

// The help centre belongs to the user centre, which answers it once it exists.
void klSubWinManager::openHelpCenter()
{
    if (KLUserInfoViewMgr* userCentre = KLMainFrame::instance()->userInfoMgr())
        userCentre->openHelpCenter();
    else
        qCWarning(lcAccount) << "help centre asked for before the user centre exists";
}

void klSubWinManager::resetCalibrationBridge()
{
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, "resetState");
}

void klSubWinManager::connectCalibrationDevice()
{
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, "initConnect");
}

void klSubWinManager::setVisitor(bool visitor)
{
    m_subBridge->setVisitor(visitor);
}

void klSubWinManager::setLogoutDisabled(bool disabled)
{
    m_subBridge->setLogoutDisabled(disabled);
}

void klSubWinManager::setCurrentLocale(const QString& locale)
{
    m_subBridge->setCurrentLocale(locale);
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, "setCurrentLocale", Q_ARG(QString, locale));
}

// Swaps the bridge without deleting the old one; it merely stops reaching this manager. Null is
// allowed and turns the calibration calls into no-ops. A calibration view already built keeps the
// bridge it was given at creation.
void klSubWinManager::setCaliBridge(QObject* bridge)
{
    if (m_caliBridge)
        disconnect(m_caliBridge, nullptr, this, nullptr);
    m_caliBridge = bridge;
    if (!bridge)
        return;
    // Signals are connected by text because the parameter is a plain QObject; a bridge must offer
    // exactly these signatures, and a wrong one shows up only as a warning at run time.
    connect(bridge, SIGNAL(recvFromCali(QString,QString)), this, SIGNAL(recvFromCali(QString,QString)));
    connect(bridge, SIGNAL(qmlHeightChanged(int)), this, SLOT(onCailHeightChanged(int)));
}

void klSubWinManager::showToast(const QString& content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn,
                                int milliseconds)
{
    Q_UNUSED(wordWrapOn)
    Q_UNUSED(milliseconds)
    Kalvo::KLToast::showToastEx(content, type, KLMainFrame::instance()->mainWindow(), false, 3000);
}

void klSubWinManager::showBridgeToast(const QString& content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn,
                                      int milliseconds)
{
    // Over the account window while it shows, inside it: a toast over the
    // main window would cover its top edge and close button.
    if (accountWindowShown()) {
        m_lastAccountToast = content;
        emit m_subBridge->accountToast(content, int(type));
        return;
    }
    showToast(content, type, wordWrapOn, milliseconds);
}

void klSubWinManager::checkFirmwareUpgrade()
{
    // Sent before the check starts, so directly connected listeners have finished their part by
    // then.
    emit sig_firmwareCheckStarting();
    if (m_upgradeModel)
        m_upgradeModel->checkUpgradeVersion();
}

// The signal goes out even when no upgrade window was open, so listeners must not take it as proof
// that one was closed.
void klSubWinManager::closeBleUpgrade()
{
    if (m_upgradeWindow) {
        m_upgradeWindow->close();
        m_upgradeWindow.clear();
    }
    emit sig_showMachineLangUpgrade();
}

void klSubWinManager::showBleUpgrade()
{
    // One window at a time: a second request brings the open one forward.
    if (m_upgradeWindow) {
        m_upgradeWindow->raise();
        m_upgradeWindow->activateWindow();
        return;
    }
    // The window comes from a factory registered with the host, so this class needs no knowledge
    // of its type. With no factory registered, the request ends here and nothing is shown.
    const WindowFactory factory = UpgradeHost::windowFactory();
    if (!factory || !m_upgradeModel)
        return;
    m_upgradeWindow = factory(m_upgradeModel);
}
