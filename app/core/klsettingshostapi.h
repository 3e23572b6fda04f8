#pragma once

#include "kldevicedata.h"
#include <QString>
#include <functional>

// What the areas below the settings dialog's host ask of it: the host sits
// above them and registers itself with the root frame (KLMainFrame::settingsHost).
class KLSettingsHostApi
{
public:
    virtual ~KLSettingsHostApi() = default;

    // Opens the settings dialog (the user centre's settings entry).
    virtual void onSettingClicked() = 0;
    virtual void destroySettingDialog() = 0;
    // A web page opens the dialog on one of its pages.
    virtual void openSetDialog(const QString& data, int pageIndex) = 0;
    // The current device changed: refill the settings page for it.
    virtual void updateDeviceSettings(const Kalvo::KL_DEVICE_DATA& device) = 0;
    // Remembers a mat-size position (0 "not set") for a machine series.
    virtual void saveLastPad(const QString& series, int position) = 0;
    // A confirmed interface-language change waiting for the restart.
    virtual bool isLanguageSwitchPending() const = 0;
    virtual void saveLanguageSelection() = 0;
    virtual void clearLanguageSwitch(bool keep) = 0;
    // After a sign-in: the visitor's custom materials move to the account.
    virtual void uploadCustomMaterials() = 0;
    // The make steps ask for the materials the settings list.
    virtual void sendMakeMaterials() {}
    // Entering the label editor restarts the program and closes the open
    // design: every road into it asks here first. proceed runs once the user
    // agrees, cancelled when the user does not.
    virtual void askLabelEditorSwitch(std::function<void()> proceed, std::function<void()> cancelled) = 0;
};
