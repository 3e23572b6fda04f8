// The user-centre pop-up's side of the manager: showing and hiding it, its
// refresh and messages, and the sign-in manager's parts of a sign-out.
#include "kluserinfoviewmgr.h"
#include "usercentrelog.h"

#include "klloginmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klsubwinmanager.h"
#include "subbridge.h"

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

void KLUserInfoViewMgr::notifyUserInfoChanged()
{
    if (SubBridge* bridge = klSubWinManager::instance()->subBridge())
        emit bridge->userInfoChange();
}

// The bridge's signal of the message's name: with the payload as its one
// text, or without an argument when the payload is empty.
void KLUserInfoViewMgr::emitToUserPage(const QString& method, const QString& payload)
{
    SubBridge* bridge = klSubWinManager::instance()->subBridge();
    if (!bridge)
        return;
    const QByteArray name = method.toLatin1();
    const bool sent = payload.isEmpty() ? QMetaObject::invokeMethod(bridge, name.constData())
                                        : QMetaObject::invokeMethod(bridge, name.constData(), Q_ARG(QString, payload));
    if (!sent)
        qCDebug(lcUserCentre) << "the pop-up takes no message" << method;
}

void KLUserInfoViewMgr::requestAvatarDownload(const QString& url)
{
    if (KLLoginMgr* login = KLMainFrame::instance()->loginMgr())
        login->downloadAvatarResources(url);
}

void KLUserInfoViewMgr::clearRecentLogin()
{
    if (KLLoginMgr* login = KLMainFrame::instance()->loginMgr())
        login->clearRecentLoginInfo();
}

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

void KLUserInfoViewMgr::showPressCalibration() {}

void KLUserInfoViewMgr::startCalibrationWizard(int type, bool make)
{
    Q_UNUSED(type)
    Q_UNUSED(make)
}
