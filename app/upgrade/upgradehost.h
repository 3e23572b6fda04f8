#pragma once

#include <functional>

class BlueUpgrade;
class QWidget;

// What the upgrade code asks of the QML sub-window host, which lives in an
// area above this one and installs itself when it is made.
class UpgradeHost
{
public:
    // The installed host; null before it exists.
    static UpgradeHost* instance();

    // Runs the module check after the firmware was found up to date.
    virtual void checkFirmwareUpgrade() = 0;
    // Closes the upgrade window when one is open, then goes on to the language-pack step.
    virtual void closeBleUpgrade() = 0;

    // Makes the upgrade window over the main window; set by the window layer
    // (UpgradeWindow::install), read by the host.
    using WindowFactory = std::function<QWidget*(BlueUpgrade* model)>;
    static void setWindowFactory(const WindowFactory& factory);
    static WindowFactory windowFactory();

protected:
    static void install(UpgradeHost* host);
    virtual ~UpgradeHost() = default;
};
