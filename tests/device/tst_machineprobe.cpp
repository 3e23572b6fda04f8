// A wired link counts as a connected machine once the machine answered: the
// device manager asks in the T6 frames and in the ASCII words, and the family
// is the one whose protocol answered, whatever the link was opened for and
// whichever list of machines is known.
#include "adaptertesthelpers.h"
#include "asciipeer.h"
#include "common.h"
#include "devicemanager.h"
#include "playedmachine.h"
#include "ptypair.h"
#include "t6peer.h"
#include "testmain.h"
#include <QSignalSpy>
#include <memory>

using namespace Kalvo;

namespace {

const QString kT6 = QStringLiteral("Crafter Notch Plus");
const QString kT7 = QStringLiteral("Nova Notch Max");
const QString kT8 = QStringLiteral("Flint Notch Mini");

KL_DEVICE_DATA record(const QString& typeName, const QString& series, const QString& snPrefix = QString())
{
    KL_DEVICE_DATA d;
    d.typeName = typeName;
    d.series = series;
    d.snPrefix = snPrefix;
    return d;
}

// A service's list that names the T7 and T8 otherwise than the program does.
QList<KL_DEVICE_DATA> serviceList()
{
    return {record("T6", kT6, "T6SN"), record("N7", kT7, "T7SN"), record("M8", kT8, "T8SN"), record("N8", "Label", "N8SN")};
}

KL_DEVICE_DATA usbLink(const KL_DEVICE_DATA& model, const QString& port)
{
    KL_DEVICE_DATA d = model;
    d.isUSB = true;
    d.address = port;
    d.name = model.typeName + QStringLiteral("-USB");
    return d;
}

class TestManager : public DeviceManager
{
};

}

class TestMachineProbe : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void machineIsConnectedAsTheFamilyThatAnswers_data();
    void machineIsConnectedAsTheFamilyThatAnswers();
    void nothingIsAnnouncedBeforeTheAnswer();
    void silentMachineIsRefused();
    void lateAnswerToTheFirstQuestionCounts();
    void floodWithoutAnAnswerStaysBounded();

private:
    std::unique_ptr<TestManager> m_manager;
};

void TestMachineProbe::init()
{
    m_manager = std::make_unique<TestManager>();
    m_manager->probe()->setTimings(400, 2);
    Common::Instance()->setDevicesData({});
}

void TestMachineProbe::cleanup()
{
    m_manager.reset();
    Common::Instance()->setDevicesData({});
}

void TestMachineProbe::machineIsConnectedAsTheFamilyThatAnswers_data()
{
    QTest::addColumn<QString>("peer");          // t6, t7, t8
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("withList");
    QTest::addColumn<QString>("openedType");    // the current machine, the link opened for it
    QTest::addColumn<QString>("openedSeries");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("series");
    QTest::newRow("a T6 opened as the built-in T8")
        << "t6" << "T6SN60" << false << "T8" << kT8 << "T6" << kT6;
    QTest::newRow("a T7 opened as the built-in T6")
        << "t7" << "T7SN70" << false << "T6" << kT6 << "T7" << kT7;
    QTest::newRow("a T8 opened as the built-in T7")
        << "t8" << "T8SN80" << false << "T7" << kT7 << "T8" << kT8;
    QTest::newRow("a T8 opened as the list's T6: the list's T8")
        << "t8" << "T8SN80" << true << "T6" << kT6 << "M8" << kT8;
    QTest::newRow("a T8 opened under a name the list lacks")
        << "t8" << "T8SN80" << true << "T8" << kT8 << "M8" << kT8;
    QTest::newRow("a T7 of no known prefix, opened as the list's T8: an ASCII family")
        << "t7" << "0042" << true << "M8" << kT8 << "M8" << kT8;
    QTest::newRow("a T6 opened as the list's T8") << "t6" << "T6SN61" << true << "M8" << kT8 << "T6" << kT6;
}

void TestMachineProbe::machineIsConnectedAsTheFamilyThatAnswers()
{
    QFETCH(QString, peer);
    QFETCH(QString, serial);
    QFETCH(bool, withList);
    QFETCH(QString, openedType);
    QFETCH(QString, openedSeries);
    if (withList)
        Common::Instance()->setDevicesData(serviceList());
    const KL_DEVICE_DATA opened = record(openedType, openedSeries);
    Common::Instance()->setCurrentDeviceData(opened);

    std::unique_ptr<T6Peer> t6;
    std::unique_ptr<AsciiPeer> ascii;
    QString port;
    if (peer == "t6") {
        t6 = std::make_unique<T6Peer>();
        t6->setSerialNumber(serial.toLatin1());
        QVERIFY(t6->open());
        port = t6->portPath();
    } else {
        ascii = std::make_unique<AsciiPeer>(peer == "t8" ? AsciiPeer::T8 : AsciiPeer::T7);
        ascii->setSerialNumber(serial.toLatin1());
        QVERIFY(ascii->open());
        port = ascii->portPath();
    }
    QSignalSpy state(m_manager.get(), &KLDeviceManagerBase::sig_connectStateChanged);
    QSignalSpy serials(m_manager.get(), &DeviceManager::sig_transportSN);
    m_manager->connectToDevice(usbLink(opened, port), false);
    QVERIFY(state.wait(10000));
    QCOMPARE(state.count(), 1);
    QVERIFY(state.first().at(1).toBool());
    const KL_DEVICE_DATA announced = state.first().at(0).value<KL_DEVICE_DATA>();
    QTEST(announced.typeName, "typeName");
    QTEST(announced.series, "series");
    QCOMPARE(announced.name, announced.typeName + QStringLiteral("-USB"));
    QCOMPARE(announced.address, port);
    QVERIFY(announced.isUSB);
    QVERIFY(m_manager->isDeviceConnected());
    QCOMPARE(m_manager->linkDevice().typeName, announced.typeName);
    // the answer that told the protocol is the link's, not a report of the machine's
    QCOMPARE(serials.count(), 0);
}

// Until the machine answers, the link is open but no machine is connected.
void TestMachineProbe::nothingIsAnnouncedBeforeTheAnswer()
{
    Common::Instance()->setCurrentDeviceData(record("T8", kT8));
    PtyPair machine;
    QVERIFY(machine.open());
    QSignalSpy state(m_manager.get(), &KLDeviceManagerBase::sig_connectStateChanged);
    m_manager->connectToDevice(usbLink(record("T8", kT8), machine.slavePath()), false);
    QVERIFY(machine.waitForBytes(int(qstrlen("SSSGETSN;")), 10000));
    QVERIFY(m_manager->isLinkOpen());
    QVERIFY(m_manager->isIdentifying());
    QVERIFY(!m_manager->isDeviceConnected());
    QVERIFY(!m_manager->isHIDConnected());
    QCOMPARE(m_manager->linkDevice().address, machine.slavePath());
    QCOMPARE(state.count(), 0);
    // the T8 words first (the family of the machine picked), then the T6 frames
    QCOMPARE(machine.takeReceived(), QByteArray("SSSGETSN;"));
    QVERIFY(QTest::qWaitFor([&machine] { return machine.received().startsWith(QByteArray::fromHex("5aa5")); }, 5000));
    QCOMPARE(state.count(), 0);
    machine.takeReceived();
    machine.write(PlayedMachine::serialNumberAnswer(kT6));
    QVERIFY(state.wait(5000));
    QCOMPARE(state.first().at(0).value<KL_DEVICE_DATA>().series, kT6);
    QVERIFY(!m_manager->isIdentifying());
}

// A machine that answers no protocol is never connected: the attempt fails
// as a refused one, its link closes, and the listeners are told why.
void TestMachineProbe::silentMachineIsRefused()
{
    Common::Instance()->setCurrentDeviceData(record("T8", kT8));
    PtyPair machine;
    QVERIFY(machine.open());
    QSignalSpy state(m_manager.get(), &KLDeviceManagerBase::sig_connectStateChanged);
    QSignalSpy failed(m_manager.get(), &KLDeviceManagerBase::sig_connectFailed);
    QSignalSpy unanswered(m_manager.get(), &DeviceManager::sig_machineUnanswered);
    QSignalSpy closed(m_manager.get(), &KLDeviceManagerBase::sig_disconnectDevice);
    m_manager->connectToDevice(usbLink(record("T8", kT8), machine.slavePath()), false);
    QVERIFY(unanswered.wait(10000));
    QCOMPARE(unanswered.first().at(0).value<KL_DEVICE_DATA>().address, machine.slavePath());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(state.count(), 1);
    QVERIFY(!state.first().at(1).toBool());
    QCOMPARE(closed.count(), 0);   // no machine was connected to go
    QVERIFY(!m_manager->isLinkOpen());
    QVERIFY(!m_manager->isDeviceConnected());
    QVERIFY(!m_manager->isConnectingMachine());
    QVERIFY(m_manager->getFailedReason().contains(QLatin1String("did not answer")));
    // asked twice in each protocol
    const QByteArray asked = machine.takeReceived();
    QCOMPARE(asked.count("SSSGETSN;"), 2);
    QCOMPARE(asked.count(QByteArray::fromHex("5aa5")), 2);
}

// An answer that comes after the probe went on to the other protocol still
// tells which protocol the machine speaks.
void TestMachineProbe::lateAnswerToTheFirstQuestionCounts()
{
    Common::Instance()->setCurrentDeviceData(record("T7", kT7));
    PtyPair machine;
    QVERIFY(machine.open());
    QSignalSpy state(m_manager.get(), &KLDeviceManagerBase::sig_connectStateChanged);
    m_manager->connectToDevice(usbLink(record("T7", kT7), machine.slavePath()), false);
    QVERIFY(machine.waitForBytes(int(qstrlen("SSSGETSN;")), 10000));
    // the T6 question follows: the machine answers the first one only now
    QVERIFY(QTest::qWaitFor([&machine] { return machine.received().contains(QByteArray::fromHex("5aa5")); }, 5000));
    machine.write("SSSGETSN:T7SN72;");
    QVERIFY(state.wait(5000));
    QCOMPARE(state.first().at(0).value<KL_DEVICE_DATA>().series, kT7);
}

// Bytes that hold no answer are read from their newest part only, and an
// answer after them still counts.
void TestMachineProbe::floodWithoutAnAnswerStaysBounded()
{
    Common::Instance()->setCurrentDeviceData(record("T8", kT8));
    m_manager->probe()->setTimings(3000, 1);
    PtyPair machine;
    QVERIFY(machine.open());
    QSignalSpy state(m_manager.get(), &KLDeviceManagerBase::sig_connectStateChanged);
    m_manager->connectToDevice(usbLink(record("T8", kT8), machine.slavePath()), false);
    QVERIFY(machine.waitForBytes(int(qstrlen("SSSGETSN;")), 10000));
    // far more than an answer, read by the link as it comes
    for (int i = 0; i < 64; ++i) {
        machine.write(QByteArray(1024, 'x'));
        QTest::qWait(2);
    }
    machine.write("SSSGETSN:T8SN81;");
    QVERIFY(state.wait(5000));
    QVERIFY(state.first().at(1).toBool());
    QCOMPARE(state.first().at(0).value<KL_DEVICE_DATA>().series, kT8);
}

FERROW_TEST_MAIN(TestMachineProbe)
#include "tst_machineprobe.moc"
