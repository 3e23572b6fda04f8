#pragma once

#include <QString>

// The key of the print-then-cut outline settings in the configuration
// manager: the signed-in account's id and the current machine's series.
// The settings model saves under it and the make page reads under it.
struct OutlineSettingsKey
{
    QString accountId;
    QString series;
};

OutlineSettingsKey currentOutlineSettingsKey();
