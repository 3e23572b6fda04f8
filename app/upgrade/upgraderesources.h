#pragma once

// Registers the firmware cards' placeholder pictures (images/upgrade.qrc:
// ":/images/connectpage/firmware/logo.png"). The library is static, so the
// resource's initialiser is only kept when something calls it; safe to call
// more than once.
void ensureUpgradeResources();
