#pragma once

// The current machine for the tests that make a design: a model "M1" of the
// "Test Notch" series, of the given family.

#include "common.h"

namespace familyfixture {

// The machine of `family` (none for an empty one) made the current machine;
// with `connected`, it counts as connected.
inline void useFamily(const QString& family, bool connected = false)
{
    Common* common = Common::Instance();
    common->setMachineFamily(QStringLiteral("Test Notch"), family);
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Test Notch");
    device.typeName = QStringLiteral("M1");
    device.connected = connected;
    common->setCurrentDeviceData(device);
}

}
