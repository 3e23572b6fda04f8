// 10,000 packets of 200 bytes to a T7 machine peer on a pseudo-terminal, one
// packet per acknowledgement: sent by the make page's pump (one blade pass)
// and by a loop on the device manager alone, in turns within one run. Prints
// each run's time and the median of each side; the page's share is the
// median difference over the manager's median.
//
//   bench_makecutrun [rounds]      (default 5)

#include "asciipeer.h"
#include "asciiprotocol.h"
#include "devicemanager.h"
#include "makepagewindow.h"

#include "common.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPackets = 10000;
constexpr int kPacketBytes = 200;

QList<QByteArray> makePackets()
{
    QString text;
    for (int i = 0; text.size() < kPackets * kPacketBytes; ++i)
        text += QStringLiteral("PD%1,%2;").arg(i % 10000).arg(i % 777);
    text.truncate(kPackets * kPacketBytes);
    return Common::Instance()->getPltData(QStringLiteral("KALV"), text);
}

// Runs the event loop until the machine has accepted `count` packets (no
// polling: the loop ends from the packet that completes the job, checked
// once the peer has counted it).
bool waitAccepted(AsciiPeer& peer, int count)
{
    QEventLoop loop;
    QObject::connect(&peer, &AsciiPeer::sig_packet, &loop, [&] {
        if (peer.acceptedPackets().size() >= count)
            loop.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    if (peer.acceptedPackets().size() < count)
        loop.exec();
    if (peer.acceptedPackets().size() >= count)
        return true;
    std::printf("stalled after %d of %d packets\n", peer.acceptedPackets().size(), count);
    return false;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

}

// The page's pump reached as the cut-run tests reach it.
class BenchMakeCutRun
{
public:
    static double pageRun(AsciiPeer& peer, const QList<QByteArray>& packets)
    {
        MakePageWindow page;
        page.m_cutPathPltDataMap.insert(QStringLiteral("_ct_jc"), packets);
        page.m_cmdCountMap.insert(QStringLiteral("_ct_jc"), packets.size());
        page.m_totalCmdCount = packets.size();
        page.m_cutTypeList = QStringList{QStringLiteral("_ct_jc")};
        page.m_bSendingData = true;
        peer.clear();
        QElapsedTimer timer;
        timer.start();
        page.startNextToolPass(false);
        if (!waitAccepted(peer, packets.size()))
            return -1.0;
        return double(timer.nsecsElapsed()) / 1e6;
    }
};

static double managerRun(AsciiPeer& peer, const QList<QByteArray>& packets)
{
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    QObject context;
    int next = 0;
    QObject::connect(manager, &Kalvo::DeviceManager::sig_sendCuttingDataSuccess, &context, [&](bool ok) {
        if (ok && next < packets.size())
            manager->sendCuttingData(packets.at(next++));
    });
    QObject::connect(manager, &Kalvo::DeviceManager::sig_reSendCuttData, &context,
                     [&] { manager->sendCuttingData(packets.at(next - 1)); });
    peer.clear();
    QElapsedTimer timer;
    timer.start();
    manager->sendCuttingData(packets.at(next++));
    if (!waitAccepted(peer, packets.size()))
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e6;
}

int main(int argc, char** argv)
{
    TestEnv::isolate("bench_makecutrun");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName("kalv");
    app.setApplicationName("ferrow");
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    AsciiPeer peer(AsciiPeer::T7);
    if (!peer.open())
        return 1;
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Nova Notch Max");
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
    Kalvo::KL_DEVICE_DATA link;
    link.isUSB = true;
    link.address = peer.portPath();
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    QSignalSpy state(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    manager->connectToDevice(link, false);
    if (!QTest::qWaitFor([&] { return manager->isDeviceConnected(); }, 10000))
        return 2;

    // A loaded machine may answer late; no answer for 5 s is a fault.
    AsciiTimings timings;
    timings.replyTimeout = 5000;
    manager->adapterT7()->setTimings(timings);
    QObject faults;
    QObject::connect(manager, &Kalvo::DeviceManager::sig_cuttingStatus, &faults,
                     [](int status, int code) { std::printf("machine status %d, %d\n", status, code); });

    const QList<QByteArray> packets = makePackets();
    std::printf("packets %d of %d bytes of plotter text\n", packets.size(), kPacketBytes);
    QList<double> pageTimes, managerTimes;
    for (int round = 0; round < rounds; ++round) {
        const double m = managerRun(peer, packets);
        const double p = BenchMakeCutRun::pageRun(peer, packets);
        if (m < 0 || p < 0)
            return 3;
        managerTimes << m;
        pageTimes << p;
        std::printf("round %d: manager alone %.1f ms, page %.1f ms\n", round + 1, m, p);
    }
    const double m = median(managerTimes), p = median(pageTimes);
    std::printf("median: manager alone %.1f ms (%.1f us a packet), page %.1f ms (%.1f us a packet), page adds %.1f %%\n",
                m, 1000.0 * m / packets.size(), p, 1000.0 * p / packets.size(), 100.0 * (p - m) / m);
    manager->disconnectDevice();
    manager->resetDeviceManager();
    return 0;
}
