// The user-centre pop-up's side of the manager: showing and hiding it, its
// refresh and messages, and the sign-in manager's parts of a sign-out.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "klloginmgr.h"
#include "klmachinecalibration.h"
#include "kldevicemgr.h"
#include "klsettingshostapi.h"
#include "common.h"
#include "devicemanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsubwinmanager.h"
#include "subbridge.h"

#include <QWidget>
#include <QWindow>

// The window belongs to the sub-window manager and can be null, so callers have to test it.
QWindow* KLUserInfoViewMgr::userInfoWindow() const
{
    return klSubWinManager::instance()->userInfoWindow();
}

// The account data is requested before the window is looked up, so the refresh happens even when
// there is no pop-up to show.
void KLUserInfoViewMgr::showUserInfoWindow()
{
    // Not over the sign-in window, which a click on the same button opens.
    if (klSubWinManager::instance()->accountWindowShown())
        return;
    getUserInfo();
    QWindow* popup = userInfoWindow();
    if (!popup)
        return;
    klSubWinManager::instance()->showUserInfo();
    // Its top-right corner 110 px left of the main window's right edge, 45 px down.
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        popup->setPosition(window->mapToGlobal(QPoint(window->width() - popup->width() - 110, 45)));
}

// The main window's mask layer is taken away in the same step, so that it does not stay over the
// window after the pop-up is gone.
void KLUserInfoViewMgr::hideUserInfoWindow()
{
    klSubWinManager::instance()->hideUserInfoLater();
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->hideMaskLayer();
}

// The signal is raised on the bridge object itself, so whatever is connected to the bridge hears
// of the change. Without a bridge the notice is dropped.
void KLUserInfoViewMgr::notifyUserInfoChanged()
{
    if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
        emit bridge->userInfoChange();
}

void KLUserInfoViewMgr::emitToUserPage(const QString& method, const QString& payload)
{
    klSubWinManager::instance()->emitToUserPage(method, payload);
}

void KLUserInfoViewMgr::requestAvatarDownload(const QString& url)
{
    if (KLLoginMgr* login = KLMainFrame::instance()->loginMgr())
        login->downloadAvatarResources(url);
}

// No sign-in manager means there is nothing to clear, which counts as success. False comes back
// only when the manager itself reports that clearing failed.
bool KLUserInfoViewMgr::clearRecentLogin()
{
    KLLoginMgr* login = KLMainFrame::instance()->loginMgr();
    return !login || login->clearRecentLoginInfo();
}

// The sign-in manager is preferred; without one the main frame does the visitor sign-in, so a
// sign-out still ends in a visitor session being requested.
void KLUserInfoViewMgr::signInAsVisitor()
{
    if (KLLoginMgr* login = KLMainFrame::instance()->loginMgr())
        login->_onLoginVisitor();
    else
        KLMainFrame::instance()->loginByVisitor();
}

void KLUserInfoViewMgr::clearLoginAccount()
{
    if (KLLoginMgr* login = KLMainFrame::instance()->loginMgr())
        login->setLoginAccount(QString());
}

// Both values are reset before the view is shown, so a make-page flag or a selection left from an
// earlier calibration does not carry over. The empty QVariant stands for no selection.
void KLUserInfoViewMgr::showPressCalibration()
{
    klSubWinManager* host = klSubWinManager::instance();
    host->setCalibrationInMake(false);
    host->setCalibrationSelectIndex(QVariant());
    host->showPressCalibration();
}

// Opens the wizard over the main window's content frame and does nothing without that frame. Paper
// handling of the make page is disconnected while the wizard is up, and both ways out connect it
// again; a new exit path has to do the same.
void KLUserInfoViewMgr::startCalibrationWizard(int type, bool make)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    QWidget* frame = window ? window->contentFrame() : nullptr;
    if (!frame)
        return;
    auto* wizard = new KLMachineCalibration(frame, type);
    wizard->setTitleByType(type);
    if (make)
        emit wizard->sig_calibraFromMake();
    wizard->setDeviceData(Common::Instance()->getCurrentDevice());
    wizard->setGeometry(0, 0, frame->width(), frame->height());
    wizard->show();
    wizard->raise();
    window->connectMakePagePaper(false);
    connect(wizard, &KLMachineCalibration::sig_showDeviceConnectView, this, [] {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(false, false, false);
    });
    // The handlers below belong to the manager, not to the wizard, so they hold a guarded pointer
    // that turns null once the wizard is destroyed. The main window is looked up again for the
    // same reason.
    QPointer<KLMachineCalibration> guarded(wizard);
    // Leaving altogether also removes the settings dialog; the return path further down keeps it.
    connect(wizard, &KLMachineCalibration::sig_exitCalibra, this, [guarded] {
        if (guarded)
            guarded->close();
        if (KLSettingsHostApi* settings = KLMainFrame::instance()->settingsHost())
            settings->destroySettingDialog();
        if (KLMainWindow* w = KLMainFrame::instance()->mainWindow())
            w->connectMakePagePaper(true);
    });
    connect(wizard, &KLMachineCalibration::sig_returnSettingView, this, [guarded] {
        if (guarded)
            guarded->close();
        if (KLMainWindow* w = KLMainFrame::instance()->mainWindow())
            w->connectMakePagePaper(true);
        // Back in the settings view, a T6 has its paper feed switch read again and a T7 gets a
        // command instead. Other machines need neither.
        Common* common = Common::Instance();
        if (common->currentMachineIsT6())
            Kalvo::DeviceManager::instance()->readFeedPaperSwitchState();
        else if (common->currentMachineIsT7())
            Kalvo::DeviceManager::instance()->execCommand(TYPE_COMMAND(3));
    });
}
