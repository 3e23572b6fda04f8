#pragma once

// Set-up shared by the upgrade tests: the connected machine on a
// pseudo-terminal, the loopback API host and waiting for bytes on the line.
#include "common.h"
#include "devicemanager.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "playedmachine.h"
#include "ptypair.h"
#include <QSignalSpy>
#include <QTest>

namespace UpgradeTest {

inline void setDevice(const QString& firmware, const QString& sn, const QString& ble = QString(), bool usb = true,
                      bool connected = true)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Nova Notch Max");
    device.isUSB = usb;
    device.connected = connected;
    device.firmwareVersion = firmware;
    device.sn = sn;
    device.bleVersion = ble;
    Common::Instance()->setCurrentDeviceData(device);
}

// Opens the device manager's link to the pseudo-terminal.
inline bool linkTo(const QString& path)
{
    DeviceManager* manager = DeviceManager::instance();
    if (manager->isDeviceConnected())
        return true;
    QSignalSpy state(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    Kalvo::KL_DEVICE_DATA device;
    device.isUSB = true;
    device.address = path;
    manager->connectToDevice(device, false);
    return (!state.isEmpty() || state.wait(10000)) && manager->isDeviceConnected();
}

// Opens the device manager's link to the machine the test plays on the
// pseudo-terminal, which answers the link's first question as a machine of
// the current series does.
inline bool linkTo(PtyPair& machine)
{
    DeviceManager* manager = DeviceManager::instance();
    if (manager->isDeviceConnected())
        return true;
    return PlayedMachine::link(manager, machine, Common::Instance()->getCurrentDevice().series);
}

// True once `bytes` stand in what the machine received.
inline bool waitForSent(PtyPair& pty, const QByteArray& bytes, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pty.received().contains(bytes)) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

inline void useServer(const HttpTestServer& server)
{
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
}

// A server reply offering `url` (empty: up to date).
inline QJsonObject offer(const QString& url, const QString& version = QStringLiteral("2.1.0"), bool forced = false,
                         bool ok = true)
{
    return QJsonObject{{"ok", ok},
                       {"code", 0},
                       {"data", QJsonObject{{"firmWareFileUrl", url}, {"version", version}, {"forcedFlag", forced}}}};
}

inline HttpTestServer::Reply bytesReply(const QByteArray& body, int status = 200)
{
    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

}
