#pragma once

#include <QString>

// Looks shared by the firmware cards.
namespace UpgradeCardStyle {
QString primaryButton();
QString secondaryButton();
QString closeButton();
QString card();
}
