#include "klsubwinmanager.h"

#include "klloginmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "subbridge.h"

#include "kltoast.h"
#include "logcategories.h"

#include <QWindow>

klSubWinManager* klSubWinManager::instance()
{
    static klSubWinManager* manager = new klSubWinManager;
    return manager;
}

klSubWinManager::klSubWinManager()
    : m_subBridge(new SubBridge(this))
    , m_upgradeModel(new BlueUpgrade(this))
{
    UpgradeHost::install(this);
    connect(m_subBridge, &SubBridge::sig_showToast, this, &klSubWinManager::showToast);
    connect(m_subBridge, &SubBridge::sig_showLogin, this, [this] {
        emit m_subBridge->sig_hideUser();
        KLMainFrame::instance()->showLoginView();
    });
    connect(m_upgradeModel, &BlueUpgrade::sig_showBleUpgrade, this, &klSubWinManager::showBleUpgrade);
    connect(m_upgradeModel, &BlueUpgrade::sig_showMachineLangUpgrade, this, &klSubWinManager::sig_showMachineLangUpgrade);
}

void klSubWinManager::connectLoginMgr(KLLoginMgr* loginMgr)
{
    if (!loginMgr || m_connectedLoginMgr == loginMgr)
        return;
    m_connectedLoginMgr = loginMgr;
    connect(m_subBridge, &SubBridge::sig_showVerificationCodeView, loginMgr, &KLLoginMgr::showCaptchaWindow);
    connect(loginMgr, &KLLoginMgr::sig_closeVerificationCodeView, this, &klSubWinManager::onCaptchaResult);
    connect(m_subBridge, &SubBridge::sig_login, loginMgr, &KLLoginMgr::onlogin2);
}

void klSubWinManager::onCaptchaResult(const QString& code)
{
    m_subBridge->setCaptchaValidate(code);
    if (code.isEmpty())
        return;
    if (code == QLatin1String("error")) {
        m_subBridge->setCaptchaValidate(QString());
        return;
    }
    qCDebug(lcAccount) << "网易校验成功";
    emit m_subBridge->getCode();
}

QWindow* klSubWinManager::accountWindow() const
{
    return nullptr;
}

void klSubWinManager::showAccountPage(int page, bool isEmail)
{
    Q_UNUSED(page)
    Q_UNUSED(isEmail)
    // Without its window the request still gets a word.
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        Kalvo::KLToast::showToastEx(tr("cut_SignInNotAvailable"), Kalvo::KLToastEx::Info, window, false, 3000);
}

QWindow* klSubWinManager::hideAccountWindow()
{
    return nullptr;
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
}

void klSubWinManager::showToast(const QString& content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn,
                                int milliseconds)
{
    Q_UNUSED(wordWrapOn)
    Q_UNUSED(milliseconds)
    Kalvo::KLToast::showToastEx(content, type, KLMainFrame::instance()->mainWindow(), false, 3000);
}

void klSubWinManager::checkFirmwareUpgrade()
{
    emit sig_firmwareCheckStarting();
    if (m_upgradeModel)
        m_upgradeModel->checkUpgradeVersion();
}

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
    const WindowFactory factory = UpgradeHost::windowFactory();
    if (!factory || !m_upgradeModel)
        return;
    m_upgradeWindow = factory(m_upgradeModel);
}
