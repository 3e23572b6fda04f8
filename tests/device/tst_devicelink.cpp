/*
 * Opens a serial link from a KLDeviceManagerBase to a pseudo-terminal whose other end the test
 * holds, so the test plays the machine. PtyPair supplies the port path, serialDevice turns it into
 * a device record, and connectTo brings the link up and reports whether it stands. Bytes are then
 * pushed in at either end and checked at the other, while signal spies follow connecting, failing,
 * dropping and discovery. Results arrive through the event loop, so the checks wait with time
 * limits instead of reading at once, except after a disconnect the test itself asks for.
 */
#include "klconfigmanager.h"
#include "kldevicemanagerbase.h"
#include "deviceadapterbase.h"
#include "ptypair.h"
#include "testmain.h"
#include <QBluetoothLocalDevice>
#include <QLockFile>
#include <QSignalSpy>
#include <QThread>

using namespace Kalvo;

namespace {
// Records the thread and bytes of every chunk the base hands over.
class RecordingAdapter : public DeviceAdapterBase
{
public:
    using DeviceAdapterBase::DeviceAdapterBase;
    // Only the joined bytes are kept, not where one chunk ends and the next begins, because a
    // serial link may split a message anywhere.
    void parseData(const QByteArray& bytes) override
    {
        received.append(bytes);
        threads << QThread::currentThread();
    }
    QByteArray received;
    QList<QThread*> threads;
};

// The isUSB flag is what selects the serial link; a record with neither the USB nor the HID flag
// is treated as Bluetooth further down.
KL_DEVICE_DATA serialDevice(const QString& path)
{
    KL_DEVICE_DATA device;
    device.isUSB = true;
    device.address = path;
    return device;
}
}

class TestDeviceLink : public QObject
{
    Q_OBJECT
private slots:
    void carriesBytesBothWaysOverSerialLink();
    void deliversChunksToAdaptersOnGuiThread();
    void sendDataFromSecondThreadArrivesInOrder();
    void unpluggedPeerGivesDisconnect();
    void missingPortFailsToConnect();
    void terminalWhoseLockIsHeldIsNotHandedOut();
    void discoveryListsConfiguredSerialPorts();
    void bluetoothWithoutAdapterIsNotTurnedOn();

private:
    bool connectTo(KLDeviceManagerBase& manager, const QString& path);
};

// The wait ends at the first state change, whether it reports success or failure, so the manager
// is asked as well. QSignalSpy::wait counts only signals that arrive while it waits: a state
// emitted inside connectToDevice itself would make this return false after three seconds.
bool TestDeviceLink::connectTo(KLDeviceManagerBase& manager, const QString& path)
{
    QSignalSpy state(&manager, &KLDeviceManagerBase::sig_connectStateChanged);
    manager.connectToDevice(serialDevice(path), false);
    return state.wait(3000) && manager.isDeviceConnected();
}

void TestDeviceLink::carriesBytesBothWaysOverSerialLink()
{
    PtyPair pty;
    QVERIFY(pty.open());
    KLDeviceManagerBase manager;
    QSignalSpy start(&manager, &KLDeviceManagerBase::sig_startConnect);
    QSignalSpy state(&manager, &KLDeviceManagerBase::sig_connectStateChanged);
    manager.connectToDevice(serialDevice(pty.slavePath()), true);
    QVERIFY(state.wait(3000));
    QCOMPARE(start.count(), 1);
    const KL_DEVICE_DATA device = state.first().at(0).value<KL_DEVICE_DATA>();
    QVERIFY(device.connected);
    QCOMPARE(state.first().at(1).toBool(), true);
    QCOMPARE(state.first().at(3).toBool(), true);   // automatic connection
    QVERIFY(manager.isAutoConnection());
    QVERIFY(!manager.isHIDConnected());
    QCOMPARE(manager.getConnectMethod(), QStringLiteral("USB"));

    // The bytes include zero, 0xff and a CR LF pair, which a terminal in line mode or a
    // zero-terminated string would alter or cut short. All seven must arrive unchanged.
    manager.sendData(QByteArray::fromHex("00015aa50d0aff"), false);
    QVERIFY(pty.waitForBytes(7));
    QCOMPARE(pty.takeReceived(), QByteArray::fromHex("00015aa50d0aff"));

    QSignalSpy read(&manager, &KLDeviceManagerBase::sig_readData);
    pty.write(QByteArray::fromHex("0a0d00ff11"));
    // Five bytes may come as one signal or as several, so the chunks are joined afresh each time
    // QTRY_COMPARE looks.
    auto joined = [&read] {
        QByteArray all;
        for (const QList<QVariant>& args : read)
            all += args.at(0).toByteArray();
        return all;
    };
    QTRY_COMPARE(joined(), QByteArray::fromHex("0a0d00ff11"));

    // No wait follows the call: disconnectDevice has to emit its signals before it returns, and
    // the counts below rely on that.
    QSignalSpy gone(&manager, &KLDeviceManagerBase::sig_disconnectDevice);
    manager.disconnectDevice();
    QCOMPARE(gone.count(), 1);
    QVERIFY(!manager.isDeviceConnected());
    QCOMPARE(state.last().at(1).toBool(), false);
    QCOMPARE(state.last().at(2).toBool(), false);   // asked for, not passive
}

void TestDeviceLink::deliversChunksToAdaptersOnGuiThread()
{
    PtyPair pty;
    QVERIFY(pty.open());
    KLDeviceManagerBase manager;
    // Two adapters on one manager must each get the whole stream; a chunk is not used up by the
    // first one that reads it.
    RecordingAdapter first(&manager, nullptr);
    RecordingAdapter second(&manager, nullptr);
    QVERIFY(connectTo(manager, pty.slavePath()));
    pty.write("hello machine");
    QTRY_COMPARE(first.received, QByteArray("hello machine"));
    QTRY_COMPARE(second.received, QByteArray("hello machine"));
    for (QThread* thread : first.threads)
        QCOMPARE(thread, QThread::currentThread());
    QVERIFY(first.sendDataProcess("ok", false));
    QVERIFY(pty.waitForBytes(2));
    // An adapter built without a manager has no link to write to and must answer false instead of
    // following the null pointer.
    RecordingAdapter orphan(nullptr, nullptr);
    QVERIFY(!orphan.sendDataProcess("x", false));
}

void TestDeviceLink::sendDataFromSecondThreadArrivesInOrder()
{
    PtyPair pty;
    QVERIFY(pty.open());
    KLDeviceManagerBase manager;
    QVERIFY(connectTo(manager, pty.slavePath()));
    // The expected stream is 690 bytes: 490 digits (10 x 1, 90 x 2 and 100 x 3) and 200
    // semicolons. Any lost, doubled or swapped write changes the comparison.
    QByteArray expected;
    for (int i = 0; i < 200; ++i)
        expected += QByteArray::number(i) + ';';
    QThread* worker = QThread::create([&manager] {
        for (int i = 0; i < 200; ++i)
            manager.sendData(QByteArray::number(i) + ';', false);
    });
    worker->start();
    // Polling keeps this thread's event loop turning, so anything the worker's calls queue to it
    // can still run. A plain wait() on the worker would block that loop.
    QTRY_VERIFY(worker->isFinished());
    delete worker;
    QVERIFY(pty.waitForBytes(expected.size()));
    QCOMPARE(pty.takeReceived(), expected);
}

void TestDeviceLink::unpluggedPeerGivesDisconnect()
{
    PtyPair pty;
    QVERIFY(pty.open());
    KLDeviceManagerBase manager;
    QVERIFY(connectTo(manager, pty.slavePath()));
    // The spies start after the link is up, so they hold only what the drop causes.
    QSignalSpy gone(&manager, &KLDeviceManagerBase::sig_disconnectDevice);
    QSignalSpy state(&manager, &KLDeviceManagerBase::sig_connectStateChanged);
    pty.close();
    QVERIFY(gone.wait(3000));
    QVERIFY(!manager.isDeviceConnected());
    QCOMPARE(state.last().at(1).toBool(), false);
    QCOMPARE(state.last().at(2).toBool(), true);   // passive: the machine went away
    manager.sendData("dropped", false);            // no link: nothing happens
}

void TestDeviceLink::missingPortFailsToConnect()
{
    KLDeviceManagerBase manager;
    QSignalSpy failed(&manager, &KLDeviceManagerBase::sig_connectFailed);
    QSignalSpy state(&manager, &KLDeviceManagerBase::sig_connectStateChanged);
    manager.connectToDevice(serialDevice(QStringLiteral("/dev/ferrow-no-such-port")), false);
    QVERIFY(failed.wait(3000));
    QVERIFY(!manager.isDeviceConnected());
    // the attempt's outcome as a state: the record asked for, not connected, not passive
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).value<KL_DEVICE_DATA>().address, QStringLiteral("/dev/ferrow-no-such-port"));
    QCOMPARE(state.at(0).at(1).toBool(), false);
    QCOMPARE(state.at(0).at(2).toBool(), false);
    QVERIFY(!manager.getFailedReason().isEmpty());
    QVERIFY(!manager.isConnectingMachine());
}

// A live process may still hold the serial lock of a terminal number that
// has gone (its link not yet closed); the next terminal handed out opens.
void TestDeviceLink::terminalWhoseLockIsHeldIsNotHandedOut()
{
    // The path is noted inside the block because leaving it destroys the pair, after which the
    // system may give the same terminal number out again.
    QString gonePath;
    {
        PtyPair gone;
        QVERIFY(gone.open());
        gonePath = gone.slavePath();
    }
    // This lock plays the process that still holds the old terminal. A timeout of 0 means one
    // attempt without waiting, and the lock lasts until the function ends.
    QLockFile stale(PtyPair::serialLockPath(gonePath));
    QVERIFY(stale.tryLock(0));

    PtyPair pty;
    QVERIFY(pty.open());
    QVERIFY(pty.slavePath() != gonePath);
    KLDeviceManagerBase manager;
    QVERIFY2(connectTo(manager, pty.slavePath()), qPrintable(manager.getFailedReason()));
}

void TestDeviceLink::discoveryListsConfiguredSerialPorts()
{
    PtyPair pty;
    QVERIFY(pty.open());
    // Paths in this setting are separated by semicolons. The second one does not exist and must be
    // left out of the list.
    KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"),
                                               pty.slavePath() + QStringLiteral(";/dev/ferrow-missing"));
    KLDeviceManagerBase manager;
    QSignalSpy found(&manager, &KLDeviceManagerBase::sig_updateDeviceData);
    QSignalSpy usbDone(&manager, &KLDeviceManagerBase::sig_updateUSBDeviceDataFinished);
    QSignalSpy hidDone(&manager, &KLDeviceManagerBase::sig_updateHIDDeviceDataFinished);
    KL_DEVICE_DATA model;
    model.typeName = QStringLiteral("M712");
    model.series = QStringLiteral("Crafter Notch Plus");
    manager.startSearchDeviceList({model}, QStringLiteral("M712"), 200);
    // The search ends with the HID signal here, and the USB part must have finished exactly once
    // by then.
    QVERIFY(hidDone.wait(3000));
    QCOMPARE(usbDone.count(), 1);
    QList<KL_DEVICE_DATA> pseudo;
    // The computer running the test may have serial ports of its own, so other addresses are
    // ignored and only the two configured paths are judged.
    for (const QList<QVariant>& args : found) {
        const KL_DEVICE_DATA d = args.at(0).value<KL_DEVICE_DATA>();
        if (d.address.startsWith(QStringLiteral("/dev/ferrow")))
            QFAIL("a missing path was listed");
        if (d.address == pty.slavePath())
            pseudo << d;
    }
    QCOMPARE(pseudo.size(), 1);
    QVERIFY(pseudo.first().isUSB);
    // The series comes from the model record passed to the search, and the name is its type name
    // with the link kind added: M712 becomes M712-USB.
    QCOMPARE(pseudo.first().series, QStringLiteral("Crafter Notch Plus"));
    QCOMPARE(pseudo.first().name, QStringLiteral("M712-USB"));
    manager.stopSearchDeviceList(false);
    QVERIFY(connectTo(manager, pseudo.first().address));
}

void TestDeviceLink::bluetoothWithoutAdapterIsNotTurnedOn()
{
    if (!QBluetoothLocalDevice::allDevices().isEmpty())
        QSKIP("this machine has a Bluetooth adapter");
    KLDeviceManagerBase manager;
    QSignalSpy off(&manager, &KLDeviceManagerBase::sig_bluetoothNotTurnedOn);
    manager.startSearchDeviceList({}, QString(), 200);
    QVERIFY(off.wait(3000));
    KL_DEVICE_DATA device;   // neither USB nor HID: Bluetooth
    device.address = QStringLiteral("00:11:22:33:44:55");
    QSignalSpy failed(&manager, &KLDeviceManagerBase::sig_connectFailed);
    manager.connectToDevice(device, false);
    QVERIFY(failed.wait(3000));
}

FERROW_TEST_MAIN(TestDeviceLink)
#include "tst_devicelink.moc"
