#pragma once

#include "blueupgrade.h"
#include "calibrationhost.h"
#include "upgradehost.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "kltoastex.h"
#include "frameworkdata.h"

#include <QQmlApplicationEngine>
#include <QQuickView>
#include <QQuickWidget>
#include <QQuickWindow>

class KLLoginMgr;
class QTimer;
class QWindow;
class SubBridge;

// The QML sub-window host: one process-wide object that owns the account
// window, the user-centre pop-up and their one bridge SubBridge, the
// blade-pressure calibration window and the module upgrade model with its
// window; the rest of the program reaches them only through it. Made on first
// use, destroyed when the application ends. GUI thread.
class klSubWinManager : public QObject, public UpgradeHost, public CalibrationHost
{
    Q_OBJECT
public:
    static klSubWinManager* instance();
    ~klSubWinManager() override;

    // Builds the account window and the user-centre pop-up (hidden) and makes
    // the bridge's connections; once, after KLMainFrame::init.
    void initUserInfoView();

    SubBridge* subBridge() const { return m_subBridge; }
    // The calibration page's bridge; null until the calibration page exists.
    QObject* caliBridge() const { return m_caliBridge; }
    // Takes the calibration bridge (its recvFromCali and qmlHeightChanged
    // are relayed; the forwarders reach its members by name).
    void setCaliBridge(QObject* bridge);
    QWindow* userInfoWindow() const;
    QQmlEngine* qmlEngine() { return &m_engine; }
    // Connects the sign-in manager and the bridge (captcha open and result,
    // the account sign-in); once per manager.
    void connectLoginMgr(KLLoginMgr* loginMgr);

    // The account window, or null while it is not built.
    QWindow* accountWindow() const;
    // Emits the bridge's jumpPage and shows the account window on it.
    void showAccountPage(int page, bool isEmail);
    // Hides the account window; the window or null.
    QWindow* hideAccountWindow();
    bool accountWindowShown() const;
    // A toast of the bridge: inside the account window while it shows,
    // else over the main window.
    void showBridgeToast(const QString& content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn,
                         int milliseconds);
    // The text of the last toast shown inside the account window.
    QString lastAccountToast() const { return m_lastAccountToast; }
    // A toast of why the sign-in was asked for: inside the account window
    // once it shows (also when its showing is still pending), else over
    // the main window.
    void showToastOverSignIn(const QString& content, Kalvo::KLToastEx::ToastType type);

    // Shows the user-centre pop-up (a pending hide is cancelled) after asking
    // its page for the user information; hides it 200 ms later when the
    // pointer is not over it.
    void showUserInfo();
    void hideUserInfoLater();
    static constexpr int kUserInfoHideMs = 200;

    void setVisitor(bool visitor);
    void setLogoutDisabled(bool disabled);
    void setCurrentLocale(const QString& locale);
    // A toast over the main window (word wrap off, 3000 ms).
    void showToast(const QString& content, Kalvo::KLToastEx::ToastType type, bool wordWrapOn, int milliseconds);

    // Emits the bridge's signal of that name: without parameters when the
    // value's text is empty, else with it as one text.
    void emitToUserPage(const QString& name, const QVariant& value);

    // Blade-pressure calibration over the main window's content.
    void showPressCalibration();
    void hidePressCalibration() override;
    void setCalibrationPlate(const QString& plateType, const QStringList& cutTypes);
    void setCalibrationSelectIndex(const QVariant& index);
    void setCalibrationInMake(bool inMake);
    void setCalibrationPlateSize(STRUCT_BASE_PLATE_DATA plate);
    int loadCutPress(int tool, int material);
    void showDeviceConnection(bool flag) override;
    // The calibration page's toast (3000 ms) and help centre.
    void showToast(const QString& content, int type) override;
    void openHelpCenter() override;
    void resetCalibrationBridge();
    void connectCalibrationDevice();
    QWidget* calibrationOverlay() const { return m_caliOverlay; }
    QQuickWidget* calibrationView() const { return m_caliView; }

    BlueUpgrade* upgradeModel() const { return m_upgradeModel; }
    void checkFirmwareUpgrade() override;
    void closeBleUpgrade() override;
    QWidget* upgradeWindow() const { return m_upgradeWindow; }

public slots:
    void showBleUpgrade();
    void onUserDataReady();
    void onCailHeightChanged(int newHeight);

signals:
    void recvFromCali(QString id, QString data);
    void sig_showMachineLangUpgrade();
    // The module check is about to run: the connection manager lets its
    // connection page go first.
    void sig_firmwareCheckStarting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    klSubWinManager();
    void onCaptchaResult(const QString& code);
    void hideUserInfoIfAway();
    void centreAccountWindow();

    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_accountWnd;
    QPointer<QQuickView> m_userInfoView;
    QTimer* m_userInfoHideTimer = nullptr;
    QObject* m_accountRoot = nullptr;
    SubBridge* m_subBridge;
    QPointer<QQuickWidget> m_caliView;
    QPointer<QWidget> m_caliOverlay;
    QPointer<QObject> m_caliBridge;
    bool m_viewsBuilt = false;
    QPointer<BlueUpgrade> m_upgradeModel;
    QPointer<QWidget> m_upgradeWindow;
    QPointer<KLLoginMgr> m_connectedLoginMgr;
    QString m_lastAccountToast;
    bool m_accountShowPending = false;
    QString m_pendingSignInToast;
    Kalvo::KLToastEx::ToastType m_pendingSignInToastType = Kalvo::KLToastEx::Info;
};
