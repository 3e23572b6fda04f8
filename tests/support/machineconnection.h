#pragma once

// A machine on a pseudo-terminal made the program's machine: its port the
// only serial port, the machine the only one listed and the current one,
// then connected like a real one.

#include "common.h"
#include "devicemanager.h"
#include "klconfigmanager.h"

#include <QTest>

namespace MachineConnection {

// The machine of that model ("<model>-USB") and series, of `family`, on the
// port: the only serial port, the one machine listed and the current one.
inline Kalvo::KL_DEVICE_DATA listOnly(const QString& port, const QString& model, const QString& series,
                                      const QString& family)
{
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), port);
    Kalvo::KL_DEVICE_DATA machine;
    machine.typeName = model;
    machine.series = series;
    machine.name = model + QStringLiteral("-USB");
    machine.isUSB = true;
    machine.address = port;
    Common::Instance()->setMachineFamily(machine.series, family);
    Common::Instance()->setDevicesData({machine});
    Common::Instance()->setCurrentDeviceData(machine);
    return machine;
}

// The machine listed as listOnly() does, then connected: the link is up
// and the current machine counts as connected.
inline void connect(const QString& port, const QString& model, const QString& series, const QString& family,
                    int timeoutMs = 10000)
{
    const Kalvo::KL_DEVICE_DATA machine = listOnly(port, model, series, family);
    Kalvo::DeviceManager::instance()->connectToDevice(machine, false);
    QTRY_VERIFY_WITH_TIMEOUT(Kalvo::DeviceManager::instance()->isDeviceConnected(), timeoutMs);
    QTRY_VERIFY(Common::Instance()->getCurrentDevice().connected);
}

// The machine let go and its port forgotten.
inline void disconnect()
{
    Kalvo::DeviceManager::instance()->disconnectDevice();
    Kalvo::DeviceManager::instance()->resetDeviceManager();
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

}
