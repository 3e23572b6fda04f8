// Without a list of machines, a wired T7 or T8 found on a listed port starts
// on the default record; the connection manager names it and gives it its
// family from what the machine reports, and the check against the make page
// names the two machines by what they are.
#include "asciipeer.h"
#include "common.h"
#include "devicecommon.h"
#include "devicemanager.h"
#include "devicestatustipsview.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

using Kalvo::KL_DEVICE_DATA;

namespace {

Kalvo::DeviceManager* manager()
{
    return Kalvo::DeviceManager::instance();
}

}

class TestDeviceMgrIdentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void machineSaysWhatItIs_data();
    void machineSaysWhatItIs();
    void mismatchNamesBothMachines();

private:
    // The peer's port found as discovery finds it, then connected.
    void connectFound(AsciiPeer& peer);

    // Installed application-wide in initTestCase. Qt does not take ownership of an installed
    // translator, so it is a member and lives as long as the tests; mismatchNamesBothMachines
    // compares English text and depends on it.
    QTranslator m_translator;
    std::unique_ptr<KLDeviceMgr> m_mgr;
};

void TestDeviceMgrIdentity::initTestCase()
{
    registerSharedMetaTypes();
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

// Empties the shared machine list and the current record, so a found port has no listed machine to
// be matched with and nothing is left from the test before. The manager is made last, over state
// that is already cleared.
void TestDeviceMgrIdentity::init()
{
    Common::Instance()->setDevicesData({});
    Common::Instance()->setCurrentDeviceData(KL_DEVICE_DATA());
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    DeviceViews::setMakePageShown(false);
    m_mgr = std::make_unique<KLDeviceMgr>();
}

// The manager object goes first, so the disconnect that follows is not played out on its views.
// The port setting is emptied once the connection has ended; otherwise the next search could still
// find this test's port listed.
void TestDeviceMgrIdentity::cleanup()
{
    m_mgr.reset();
    DeviceViews::setMakePageShown(false);
    manager()->disconnectDevice();
    manager()->resetDeviceManager();
    QTRY_VERIFY(!manager()->isDeviceConnected());
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

// Runs a real search, takes the first record it reports and connects with that same record, so the
// default name travels into the connection. A failed check returns from this helper alone; the
// calling test runs on to its own checks.
void TestDeviceMgrIdentity::connectFound(AsciiPeer& peer)
{
    QVERIFY(peer.open());
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), peer.portPath());
    // Listening starts before the search, so a report sent at once is not missed.
    QSignalSpy found(manager(), &Kalvo::KLDeviceManagerBase::sig_updateDeviceData);
    manager()->startSearchDeviceList({}, QString(), 0);
    QTRY_VERIFY(!found.isEmpty());
    manager()->stopSearchDeviceList(false);
    const KL_DEVICE_DATA d = found.first().first().value<KL_DEVICE_DATA>();
    QCOMPARE(d.address, peer.portPath());
    // T7 and T8 peers both arrive under this name, because the search has no list to tell them
    // apart; the connection has to replace it.
    QCOMPARE(d.name, QStringLiteral("M916-USB"));
    manager()->connectToDevice(d, false);
    QTRY_VERIFY_WITH_TIMEOUT(Common::Instance()->getCurrentDevice().connected, 10000);
}

void TestDeviceMgrIdentity::machineSaysWhatItIs_data()
{
    QTest::addColumn<bool>("t8");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    // The model code in the firmware text reappears in the expected name: N7_V3.0.2 goes with
    // N7-USB. In the third row neither 0042 nor 3.0.2 holds such a code, so the name stays
    // M916-USB while the family still comes out as T8.
    QTest::newRow("T7") << false << QByteArray("T7SN70") << QByteArray("N7_V3.0.2") << "N7-USB" << "T7";
    QTest::newRow("T8") << true << QByteArray("T8SN80") << QByteArray("M8_V3.0.2") << "M8-USB" << "T8";
    QTest::newRow("nothing usable: the default record")
        << true << QByteArray("0042") << QByteArray("3.0.2") << "M916-USB" << "T8";
}

void TestDeviceMgrIdentity::machineSaysWhatItIs()
{
    QFETCH(bool, t8);
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, firmware);
    QFETCH(QString, name);
    QFETCH(QString, family);
    AsciiPeer peer(t8 ? AsciiPeer::T8 : AsciiPeer::T7);
    peer.setSerialNumber(serial);
    peer.setFirmwareText(firmware);
    QSignalSpy version(manager(), &Kalvo::DeviceManager::sig_transportFirmwareVersion);
    QSignalSpy shown(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceConnectionStatus);
    connectFound(peer);
    // The report may already have come while connectFound was waiting. wait() counts new signals
    // only and would then time out, so a spy that already holds one is accepted too.
    QVERIFY(version.wait(10000) || !version.isEmpty());
    const KL_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    QCOMPARE(current.name, name);
    // The type is the part of the name before the hyphen: N7-USB gives N7, M916-USB gives M916.
    QCOMPARE(current.typeName, name.section('-', 0, 0));
    QCOMPARE(Common::Instance()->currentMachineType(), family);
    QCOMPARE(current.sn, QString::fromLatin1(serial));
    QVERIFY(current.isUSB);
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedDeviceName(), name);
    // the title bar's machine tab follows
    QVERIFY(!shown.isEmpty());
    // Argument 1 of the signal is the name. The last emission is read, since an earlier one may
    // still carry the default name.
    QCOMPARE(shown.last().at(1).toString(), name);
}

void TestDeviceMgrIdentity::mismatchNamesBothMachines()
{
    // A T8 was connected and the make page prepared for it
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // Stored before the connection, which writes the new machine's name into the same setting. The
    // message asked for below still speaks of the M8, the stored name without its -USB ending.
    config->setLastConnectedDeviceName(QStringLiteral("M8-USB"));
    config->setLastConnectedModelToMake(QStringLiteral("Flint Notch Mini"));
    DeviceViews::setMakePageShown(true);

    // A T7 comes in its place: the check waits for what it is
    AsciiPeer peer(AsciiPeer::T7);
    peer.setSerialNumber("T7SN70");
    peer.setFirmwareText("N7_V3.0.2");
    connectFound(peer);
    QTRY_VERIFY_WITH_TIMEOUT(m_mgr->incompatibleTips(), 10000);
    QPointer<DeviceStatusTipsView> tips = m_mgr->incompatibleTips();
    QCOMPARE(tips->incompatibleLabel()->text(),
             QStringLiteral("The N7 just connected does not match the material chosen for M8. Reconnect the M8, or go "
                            "on with the N7 and choose the material again."));
    QVERIFY(Common::Instance()->currentMachineIsT7());
    // No button is pressed here, so the test removes the tips itself. If they are already gone the
    // QPointer is null, and deleting null does nothing.
    delete tips.data();
}

FERROW_TEST_MAIN(TestDeviceMgrIdentity)
#include "tst_devicemgridentity.moc"
