#pragma once

class BlueUpgrade;
class QWidget;

// Opens the module upgrade window over `host` (the main window's content frame).
namespace UpgradeWindow {
QWidget* open(QWidget* host, BlueUpgrade* model);
// Lets the sub-window manager open the window over `host`.
void install(QWidget* host);
}
