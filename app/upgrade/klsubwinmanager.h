#pragma once

#include "blueupgrade.h"
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// Hosts the QML sub-windows and their bridge objects; here the module
// upgrade model and its window.
class klSubWinManager : public QObject
{
    Q_OBJECT
public:
    static klSubWinManager* instance();

    BlueUpgrade* upgradeModel() const { return m_upgradeModel; }
    // Runs the module check after the firmware was found up to date.
    void checkFirmwareUpgrade();
    // Closes the upgrade window when one is open, then goes on to the language-pack step.
    void closeBleUpgrade();
    QWidget* upgradeWindow() const { return m_upgradeWindow; }

    // Makes the upgrade window over the main window; set by the window layer.
    using WindowFactory = std::function<QWidget*(BlueUpgrade* model)>;
    void setUpgradeWindowFactory(const WindowFactory& factory);

public slots:
    void showBleUpgrade();

signals:
    void sig_showMachineLangUpgrade();
    // The module check is about to run: the connection manager lets its
    // connection page go first.
    void sig_firmwareCheckStarting();

private:
    klSubWinManager();

    QPointer<BlueUpgrade> m_upgradeModel;
    QPointer<QWidget> m_upgradeWindow;
    WindowFactory m_windowFactory;
};
