#pragma once

// Set-up shared by the adapter tests: the current machine, the link to a
// pseudo-terminal peer, the event log of the ASCII adapters and generated jobs.
#include "asciipeer.h"
#include "cnctool.h"
#include "playedmachine.h"
#include "common.h"
#include "deviceadapterascii.h"
#include "kldevicemanagerbase.h"
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <string>

namespace AdapterTest {

const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");

inline void setCurrentMachine(const QString& series, bool connected = true)
{
    Kalvo::KL_DEVICE_DATA device;
    device.series = series;
    device.connected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

// Waits short enough for tests.
inline AsciiTimings fastTimings()
{
    AsciiTimings timings;
    timings.replyTimeout = 150;
    timings.rateCompletion = 80;
    timings.snDelay = 10;
    timings.snWithMacDelay = 10;
    timings.macDelay = 40;
    return timings;
}

// Opens the manager's link to a pseudo-terminal; true once it is up.
inline bool linkTo(Kalvo::KLDeviceManagerBase* manager, const QString& portPath)
{
    QSignalSpy state(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    Kalvo::KL_DEVICE_DATA device;
    device.isUSB = true;
    device.address = portPath;
    manager->connectToDevice(device, false);
    // A loaded machine can take a while to open the port; the signal may also
    // have come before the wait started.
    return (!state.isEmpty() || state.wait(10000)) && manager->isDeviceConnected();
}

// Opens the manager's link to the peer's pseudo-terminal and waits until it is up.
inline void connectToPeer(Kalvo::KLDeviceManagerBase* manager, const QString& portPath)
{
    QVERIFY(linkTo(manager, portPath));
}

// True once the manager's link is closed (the cable was pulled, say).
inline bool waitForUnlink(Kalvo::KLDeviceManagerBase* manager)
{
    QSignalSpy gone(manager, &Kalvo::KLDeviceManagerBase::sig_disconnectDevice);
    return (!manager->isDeviceConnected() || !gone.isEmpty() || gone.wait(10000)) && !manager->isDeviceConnected();
}

// A job's plotter text from the path-geometry library: `squares` small
// squares in rows of 200.
inline QByteArray generatedJob(int device, int squares = 40)
{
    std::string outline;
    for (int i = 0; i < squares; ++i) {
        const int x = 100 + (i % 200) * 150, y = 200 + (i % 7) * 90 + (i / 200) * 700;
        outline += "M" + std::to_string(x) + "," + std::to_string(y) + ";L" + std::to_string(x + 120) + ","
            + std::to_string(y) + ";L" + std::to_string(x + 120) + "," + std::to_string(y + 80) + ";L"
            + std::to_string(x) + "," + std::to_string(y + 80) + ";L" + std::to_string(x) + ","
            + std::to_string(y) + ";";
    }
    return QByteArray::fromStdString(CNCTool::getPLTString(outline, static_cast<CNCDeviceType>(device),
                                                           CNC_TOOL_DRAG_BLADE, 20, 1, false, 0.6f, 0.6f, {},
                                                           {}, false));
}

// Records the signals both ASCII adapters have as short texts ("sn:AB12", "ack:1").
inline void logSharedSignals(Kalvo::DeviceAdapterAscii* a, QObject* context, QStringList* events)
{
    using A = Kalvo::DeviceAdapterAscii;
    auto log = [events](const QString& e) { *events << e; };
    QObject::connect(a, &A::sig_transportSN, context, [log](QString s) { log("sn:" + s); });
    QObject::connect(a, &A::sig_transportFirmwareVersion, context, [log](QString s) { log("fw:" + s); });
    QObject::connect(a, &A::sig_transportBlueVer, context, [log](QString s) { log("blue:" + s); });
    QObject::connect(a, &A::sig_transportMacAddr, context, [log](QString s) { log("mac:" + s); });
    QObject::connect(a, &A::sig_transportMachineError, context, [log] { log("machineError"); });
    QObject::connect(a, &A::sig_error, context, [log](QString s) { log("error:" + s); });
    QObject::connect(a, &A::sig_updateCutCurrRate, context,
                     [log](float v, bool d) { log(QStringLiteral("rate:%1:%2").arg(double(v)).arg(d)); });
    QObject::connect(a, &A::sig_sendCuttingDataSuccess, context,
                     [log](bool ok) { log(QStringLiteral("ack:%1").arg(ok)); });
    QObject::connect(a, &A::sig_cuttingStatus, context,
                     [log](int s, int e) { log(QStringLiteral("status:%1:%2").arg(s).arg(e)); });
    QObject::connect(a, &A::sig_pauseCutting, context, [log] { log("pause"); });
    QObject::connect(a, &A::sig_materialChecking, context,
                     [log](bool s, bool d) { log(QStringLiteral("checking:%1:%2").arg(s).arg(d)); });
    QObject::connect(a, &A::sig_reSendCuttData, context, [log] { log("resend"); });
}

// Feeds the adapter blocks of one to five parts, each a random byte or one of
// the tokens; the same seed gives the same bytes.
template<int N>
void feedRandomReplies(Kalvo::DeviceAdapterAscii* adapter, const char* const (&tokens)[N], quint32 seed)
{
    QRandomGenerator random(seed);
    for (int block = 0; block < 3000; ++block) {
        QByteArray bytes;
        const int parts = random.bounded(1, 6);
        for (int i = 0; i < parts; ++i) {
            if (random.bounded(4) == 0)
                bytes.append(char(random.bounded(256)));
            else
                bytes.append(tokens[random.bounded(N)]);
        }
        adapter->parseData(bytes);
    }
}

// Bytes in pieces small enough for the pseudo-terminal's buffer: a larger
// write would block the one thread that also has to read them.
inline QList<QByteArray> pieces(const QByteArray& bytes, int size = 1000)
{
    QList<QByteArray> list;
    for (int at = 0; at < bytes.size(); at += size)
        list << bytes.mid(at, size);
    return list;
}

// Sends bytes from the machine and waits until the link has delivered all of them.
inline bool deliverAll(AsciiPeer* peer, Kalvo::KLDeviceManagerBase* manager, const QByteArray& bytes)
{
    int received = 0;
    const QMetaObject::Connection counting = QObject::connect(
        manager, &Kalvo::KLDeviceManagerBase::sig_readData, [&received](const QByteArray& b) { received += b.size(); });
    bool all = true;
    int sent = 0;
    for (const QByteArray& piece : pieces(bytes)) {
        peer->send(piece);
        sent += piece.size();
        all = all && QTest::qWaitFor([&received, sent] { return received >= sent; }, 5000);
    }
    QObject::disconnect(counting);
    return all;
}

// Runs a job the way the make page does: the next packet goes out from inside
// the acknowledgement, a refused one again from inside the resend request.
// The machine answers with `replies`, then stays silent. Returns how many
// packets the machine saw and the cut statuses heard ("3 packets, 4:0").
inline QString silenceAfterReplies(Kalvo::DeviceAdapterAscii* adapter, AsciiPeer* peer,
                                   const QList<QByteArray>& replies, int waitMs)
{
    using A = Kalvo::DeviceAdapterAscii;
    const QByteArray packet = AsciiPeer::packetFor("PD1,1;");
    QObject context;
    QObject::connect(adapter, &A::sig_sendCuttingDataSuccess, &context, [adapter, packet](bool ok) {
        if (ok)
            adapter->sendDataProcess(packet, false);
    });
    QObject::connect(adapter, &A::sig_reSendCuttData, &context,
                     [adapter, packet] { adapter->sendDataProcess(packet, false); });
    peer->setPacketReplies(replies);
    peer->setAcknowledge(false);
    QSignalSpy status(adapter, &A::sig_cuttingStatus);
    adapter->sendDataProcess(packet, false);
    status.wait(waitMs);
    QString result = QStringLiteral("%1 packets").arg(peer->packets().size());
    for (const QList<QVariant>& args : status)
        result += QStringLiteral(", %1:%2").arg(args.at(0).toInt()).arg(args.at(1).toInt());
    return result;
}

inline bool waitForEvent(const QStringList& events, const QString& event, int timeoutMs = 3000)
{
    return QTest::qWaitFor([&] { return events.contains(event); }, timeoutMs);
}

// Sends bytes from the machine, one read per chunk so a frame really is split
// across reads, then a sentinel serial number; returns the events recorded
// before the sentinel and clears the log.
inline QStringList eventsFor(AsciiPeer* peer, Kalvo::KLDeviceManagerBase* manager, QStringList* events,
                             const QList<QByteArray>& chunks)
{
    QSignalSpy reads(manager, &Kalvo::KLDeviceManagerBase::sig_readData);
    for (const QByteArray& chunk : chunks) {
        const int before = reads.count();
        peer->send(chunk);
        if (!QTest::qWaitFor([&] { return reads.count() > before; }, 3000))
            return {QStringLiteral("no bytes arrived")};
    }
    peer->send("SSSGETSN:END;");
    if (!waitForEvent(*events, QStringLiteral("sn:END")))
        return QStringList{QStringLiteral("sentinel missing")} + *events;
    QStringList result = *events;
    result.removeAll(QStringLiteral("sn:END"));
    events->clear();
    return result;
}

// A confused machine sends 64 KB without ";" and then an acknowledgement:
// `held` is what the adapter holds after the flood; returns the events of the
// acknowledgement.
inline QStringList eventsAfterFlood(AsciiPeer* peer, Kalvo::KLDeviceManagerBase* manager,
                                    Kalvo::DeviceAdapterAscii* adapter, QStringList* events, int* held)
{
    if (!deliverAll(peer, manager, QByteArray(64 * 1024, 'x')))
        return {QStringLiteral("flood not delivered")};
    *held = adapter->receiveBufferSize();
    return eventsFor(peer, manager, events, {";0100;"});
}

}
