#pragma once

// Set-up shared by the upgrade tests: the connected machine on a
// pseudo-terminal, the loopback API host and waiting for bytes on the line.
#include "common.h"
#include "devicemanager.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "playedmachine.h"
#include "ptypair.h"
#include "upgradefiles.h"
#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTest>

namespace UpgradeTest {

// What the user is told of an offer without a digest to check its image by.
inline QString uncheckedOfferWord()
{
    return QStringLiteral("The offered update was refused: it names no valid checksum to check its file by. "
                          "Nothing was downloaded or installed.");
}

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

// The server reply `reply` naming the SHA-256 of `image` (hexadecimal), as
// a service host names the digest of what it offers.
inline QJsonObject withSha256(QJsonObject reply, const QByteArray& image)
{
    QJsonObject data = reply.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("sha256"),
                QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()));
    reply.insert(QStringLiteral("data"), data);
    return reply;
}

// An offer that names the SHA-256 of `image`: what a file written by a test
// is accepted as, as if it had come from the service host.
inline UpgradeFiles::Offer offerOf(const QByteArray& image)
{
    UpgradeFiles::Offer offer;
    offer.ok = true;
    offer.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    return offer;
}

inline HttpTestServer::Reply bytesReply(const QByteArray& body, int status = 200)
{
    HttpTestServer::Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

}
