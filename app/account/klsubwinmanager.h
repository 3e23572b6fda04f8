#pragma once

#include "blueupgrade.h"
#include "upgradehost.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "kltoastex.h"

class KLLoginMgr;
class QWindow;
class SubBridge;

// The QML sub-window host: one process-wide object that owns the account
// window's and user-centre pop-up's bridge SubBridge and the module upgrade
// model with its window, and through which the rest of the program reaches
// them. Made on first use, never destroyed. GUI thread.
class klSubWinManager : public QObject, public UpgradeHost
{
    Q_OBJECT
public:
    static klSubWinManager* instance();

    SubBridge* subBridge() const { return m_subBridge; }
    // Connects the sign-in manager and the bridge (captcha open and result,
    // the account sign-in); once per manager.
    void connectLoginMgr(KLLoginMgr* loginMgr);

    // The account window, or null while it is not built.
    QWindow* accountWindow() const;
    // Emits the bridge's jumpPage and shows the account window on it.
    void showAccountPage(int page, bool isEmail);
    // Hides the account window; the window or null.
    QWindow* hideAccountWindow();

    void setVisitor(bool visitor);
    void setLogoutDisabled(bool disabled);
    void setCurrentLocale(const QString& locale);
    // A toast over the main window (word wrap off, 3000 ms).
    void showToast(const QString& content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn, int milliseconds);

    BlueUpgrade* upgradeModel() const { return m_upgradeModel; }
    void checkFirmwareUpgrade() override;
    void closeBleUpgrade() override;
    QWidget* upgradeWindow() const { return m_upgradeWindow; }

public slots:
    void showBleUpgrade();

signals:
    void sig_showMachineLangUpgrade();
    // The module check is about to run: the connection manager lets its
    // connection page go first.
    void sig_firmwareCheckStarting();

private:
    klSubWinManager();
    void onCaptchaResult(const QString& code);

    SubBridge* m_subBridge;
    QPointer<BlueUpgrade> m_upgradeModel;
    QPointer<QWidget> m_upgradeWindow;
    QPointer<KLLoginMgr> m_connectedLoginMgr;
};
