#pragma once

// A machine the test plays itself on the master side of a pseudo-terminal:
// a wired link asks a machine for its serial number before it counts as
// connected, in the T6 frames or in the ASCII words of the T7 and T8.

#include "kldevicemanagerbase.h"
#include "ptypair.h"
#include "t6peer.h"
#include <QSignalSpy>
#include <QTest>

namespace PlayedMachine {

// What a machine of `series` answers to the serial-number question: the T6
// reply frame, or the ASCII words' reply.
inline QByteArray serialNumberAnswer(const QString& series)
{
    if (series == QLatin1String("Crafter Notch Plus"))
        return T6Peer::frameFor(QByteArray::fromHex("aa00791100" "0000")
                                + QByteArray("T6SN0001").leftJustified(15, '\0'));
    return "SSSGETSN:SN0001;";
}

// Opens the manager's link to the machine played on `machine`: the question
// in the machine's own protocol is answered as a machine of `series` answers
// it (one in the other protocol goes unanswered); true once the link is up.
// What the machine received until then is taken.
inline bool link(Kalvo::KLDeviceManagerBase* manager, PtyPair& machine, const QString& series, bool isAuto = false)
{
    QSignalSpy state(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    Kalvo::KL_DEVICE_DATA device;
    device.isUSB = true;
    device.address = machine.slavePath();
    manager->connectToDevice(device, isAuto);
    const bool t6 = series == QLatin1String("Crafter Notch Plus");
    const bool asked = QTest::qWaitFor([&machine, t6] {
        const QByteArray got = machine.received();
        return t6 ? got.contains(QByteArray::fromHex("5aa5")) && got.endsWith("\r\n") : got.contains("SSSGETSN;");
    }, 10000);
    if (!asked)
        return false;
    machine.takeReceived();
    machine.write(serialNumberAnswer(series));
    return (!state.isEmpty() || state.wait(10000)) && manager->isDeviceConnected();
}

}
