#pragma once

#include <QString>

// What the blade-pressure calibration bridge asks of the QML sub-window host,
// which lives in an area above this one and installs itself when it is made.
class CalibrationHost
{
public:
    // The installed host; null before it exists.
    static CalibrationHost* instance();

    // The device connection view over the calibration window.
    virtual void showDeviceConnection(bool flag) = 0;
    // Hides the calibration window, resets the bridge and ends calibration mode.
    virtual void hidePressCalibration() = 0;
    // A toast of the type over the main window for 3000 ms.
    virtual void showToast(const QString& content, int type) = 0;
    // The help centre in the browser, in the interface language.
    virtual void openHelpCenter() = 0;

protected:
    static void install(CalibrationHost* host);
    virtual ~CalibrationHost() = default;
};
