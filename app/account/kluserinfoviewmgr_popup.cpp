// The user-centre pop-up's side of the manager: showing and hiding it, its
// refresh and messages, and the sign-in manager's parts of a sign-out.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "klmainframe.h"
#include "klmainwindow.h"

#include <QWidget>

QWidget* KLUserInfoViewMgr::userInfoWindow() const
{
    return nullptr;
}

void KLUserInfoViewMgr::showUserInfoWindow()
{
    getUserInfo();
}

void KLUserInfoViewMgr::hideUserInfoWindow()
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->hideMaskLayer();
}

void KLUserInfoViewMgr::notifyUserInfoChanged() {}

void KLUserInfoViewMgr::emitToUserPage(const QString& method, const QString& payload)
{
    Q_UNUSED(method)
    Q_UNUSED(payload)
}

void KLUserInfoViewMgr::requestAvatarDownload(const QString& url)
{
    Q_UNUSED(url)
}

void KLUserInfoViewMgr::clearRecentLogin() {}

void KLUserInfoViewMgr::signInAsVisitor()
{
    KLMainFrame::instance()->loginByVisitor();
}

void KLUserInfoViewMgr::clearLoginAccount() {}

void KLUserInfoViewMgr::showPressCalibration() {}

void KLUserInfoViewMgr::startCalibrationWizard(int type, bool make)
{
    Q_UNUSED(type)
    Q_UNUSED(make)
}
