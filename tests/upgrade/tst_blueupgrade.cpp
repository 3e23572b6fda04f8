// The module upgrade model: the offer decision, the USB and Bluetooth
// transfers to a machine on a pseudo-terminal, the firmware kind, stray
// replies, time-out and stop.
#include "blueupgrade.h"
#include "englishtexts.h"
#include "testmain.h"
#include "upgradetesthelpers.h"
#include <QCryptographicHash>
#include <QJsonDocument>
#include <memory>

using namespace UpgradeTest;

// Runs the upgrade model between two played partners: a loopback HTTP server that answers the
// version query and serves the image, and a pseudo-terminal that stands for the machine. A typical
// test sets the server's replies, lets the check end in an offer, calls upgrade(), then writes the
// machine's answers by hand and compares status, progress and the bytes sent. The link goes
// through the DeviceManager singleton and lasts for the whole run, while server, device data and
// declined version are set anew before each row. Replies must be in place before the check starts,
// since the check sends its query at once.
class TestBlueUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offerDecision_data();
    void offerDecision();
    void emptyAddress();
    void uncheckedOfferIsRefused_data();
    void uncheckedOfferIsRefused();
    void imageComesOnlyWhenAskedFor_data();
    void imageComesOnlyWhenAskedFor();
    void noRequest_data();
    void noRequest();
    void firmwareKindQuery();
    void usbCreep_data();
    void usbCreep();
    void bluetoothSequence();
    void strayReplies_data();
    void strayReplies();
    void moduleError();
    void timeout();
    void stopUpgrade();
    void firmwareKindTransfer();

private:
    // The caller owns the model, so it is gone with its timers before the next row starts.
    std::unique_ptr<BlueUpgrade> model();
    // Runs the check with `image` served; true once it is offered.
    bool download(BlueUpgrade* m, const QByteArray& image, bool forced = false);
    // The link is shared by all rows, so a test that asks for an automatic link has to put the
    // manual one back.
    bool relink(bool automatic);

    // Opened once and kept. Sent bytes pile up in it until takeReceived() empties it.
    PtyPair m_pty;
    // Replaced for each row, which is why tests can compare the number of requests with fixed
    // values.
    std::unique_ptr<HttpTestServer> m_server;
};

// A failure here keeps Qt Test from running any of the tests, none of which could work without the
// link.
void TestBlueUpgrade::initTestCase()
{
    QVERIFY(m_pty.open());
    QVERIFY(linkTo(m_pty));
}

void TestBlueUpgrade::init()
{
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    // The server already listens when the application is pointed at it.
    useServer(*m_server);
    // The last argument is left to its default, which the USB tests rely on; the Bluetooth tests
    // call setDevice() again with false.
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("KLT7000000000001"), QStringLiteral("1.0.2"));
    // The declined version sits in a singleton. Left over from a "declined" row with 1.0.3, it
    // could suppress a later offer of the same version.
    Kalvo::KLConfigManager::instance()->setNotUpdateBleVersion(QString());
    // Drops what an earlier row left behind, so that a check for "nothing sent" speaks of the
    // current row alone.
    m_pty.takeReceived();
}

// Only the server is torn down. The link, the device data and the stored settings survive, and
// init() resets what the next row depends on.
void TestBlueUpgrade::cleanup()
{
    m_server.reset();
}

// Short delays keep the rows quick, while the time-out is long enough not to end a transfer that a
// test still watches. Tests about the time-out set their own timings later.
std::unique_ptr<BlueUpgrade> TestBlueUpgrade::model()
{
    std::unique_ptr<BlueUpgrade> m(new BlueUpgrade);
    BlueUpgrade::Timings timings;
    timings.timeoutMs = 5000;
    timings.atModeDelayMs = 50;
    timings.stepDelayMs = 50;
    timings.creepMs = 10;
    m->setTimings(timings);
    m->setCurVer(QStringLiteral("1.0.2"));
    return m;
}

// Despite the name, the image is only made available here; it is fetched when upgrade() is called.
// The result is false when no offer arrives within the spy's default wait of five seconds, and
// callers wrap it in QVERIFY because that macro cannot be used in a function returning bool.
bool TestBlueUpgrade::download(BlueUpgrade* m, const QByteArray& image, bool forced)
{
    m_server->setReply("GET", "/f/ble_1.0.3.bin", bytesReply(image));
    m_server->setJsonReply("POST", "/firmware/version/latestWithType",
                           withSha256(offer(m_server->baseUrl() + "/f/ble_1.0.3.bin", "1.0.3", forced), image));
    // The spy has to exist before the check starts, or an early signal would be lost.
    QSignalSpy offered(m, &BlueUpgrade::sig_showBleUpgrade);
    m->checkUpgradeVersion();
    return offered.wait();
}

// Drops the current link and builds it again on the same pseudo-terminal, for the series of the
// current device, so that only the automatic flag differs.
bool TestBlueUpgrade::relink(bool automatic)
{
    DeviceManager* manager = DeviceManager::instance();
    manager->disconnectDevice();
    return PlayedMachine::link(manager, m_pty, Common::Instance()->getCurrentDevice().series, automatic);
}

// The rows fix two rules. Any difference between the versions leads to an offer, even a lower
// number on the server: 1.0.2 against 1.0.1 is offered. A declined version is held back only when
// the link is automatic and the offer is not forced.
void TestBlueUpgrade::offerDecision_data()
{
    QTest::addColumn<QString>("curVer");
    QTest::addColumn<QString>("lastVer");
    QTest::addColumn<bool>("declined");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("offered");
    QTest::newRow("same version") << "1.0.2" << "1.0.2" << false << false << false << false;
    QTest::newRow("older on the server") << "1.0.2" << "1.0.1" << false << false << false << true;
    QTest::newRow("numeric: 1.10 after 1.9") << "1.9" << "1.10" << false << false << false << true;
    // Versions are not padded with zeros, so a missing last part counts as a difference.
    QTest::newRow("1.2 and 1.2.0 differ") << "1.2" << "1.2.0" << false << false << false << true;
    QTest::newRow("declined, automatic") << "1.0.2" << "1.0.3" << true << true << false << false;
    QTest::newRow("declined, automatic, forced") << "1.0.2" << "1.0.3" << true << true << true << true;
    QTest::newRow("declined, chosen by hand") << "1.0.2" << "1.0.3" << true << false << false << true;
}

// Each check must end in exactly one of two ways, the offer or the language step. Both signals
// write to one list, so the first entry tells which way was taken.
void TestBlueUpgrade::offerDecision()
{
    QFETCH(QString, curVer);
    QFETCH(QString, lastVer);
    QFETCH(bool, declined);
    QFETCH(bool, automatic);
    QFETCH(bool, forced);
    QFETCH(bool, offered);
    // The flag belongs to the link, so the link is rebuilt before the check reads it.
    if (automatic)
        QVERIFY(relink(true));
    // The declined version is the very one the server is about to offer; declining another would
    // not test the rule.
    if (declined)
        Kalvo::KLConfigManager::instance()->setNotUpdateBleVersion(lastVer);
    m_server->setReply("GET", "/f/ble.bin", bytesReply("module"));
    m_server->setJsonReply("POST", "/firmware/version/latestWithType",
                           withSha256(offer(m_server->baseUrl() + "/f/ble.bin", lastVer, forced), "module"));
    auto m = model();
    m->setCurVer(curVer);
    QStringList events;
    connect(m.get(), &BlueUpgrade::sig_showBleUpgrade, this, [&] { events << "offer"; });
    connect(m.get(), &BlueUpgrade::sig_showMachineLangUpgrade, this, [&] { events << "lang"; });
    m->checkUpgradeVersion();
    QTRY_COMPARE(events.size(), 1);
    // Restored before the comparisons: a failing QCOMPARE leaves the function, and the automatic
    // link would then stay for the rows that follow.
    if (automatic)
        QVERIFY(relink(false));
    QCOMPARE(events.first(), QString(offered ? "offer" : "lang"));
    // Version and forced flag are taken from the reply even when no offer is shown.
    QCOMPARE(m->lastVer(), lastVer);
    QCOMPARE(m->forced(), forced);
}

void TestBlueUpgrade::imageComesOnlyWhenAskedFor_data()
{
    // False leaves the image path without a reply during the first attempt, so the fetch fails and
    // the retry is tested.
    QTest::addColumn<bool>("fetches");
    QTest::newRow("offer taken: fetched, then sent") << true;
    QTest::newRow("image missing on the server: failed") << false;
}

// The offer shows without its image; "Upgrade now" fetches it and only then
// sends it to the machine, and a retry fetches it again when it never came.
void TestBlueUpgrade::imageComesOnlyWhenAskedFor()
{
    QFETCH(bool, fetches);
    const QByteArray image("MODULE-IMAGE-1.0.3");
    if (fetches)
        m_server->setReply("GET", "/f/ble.bin", bytesReply(image));
    m_server->setJsonReply("POST", "/firmware/version/latestWithType",
                           withSha256(offer(m_server->baseUrl() + "/f/ble.bin", QStringLiteral("1.0.3")), image));
    auto m = model();
    m->setCurVer(QStringLiteral("1.0.2"));
    QSignalSpy offered(m.get(), &BlueUpgrade::sig_showBleUpgrade);
    m->checkUpgradeVersion();
    QVERIFY(offered.wait());
    // Gives an unwanted early fetch time to reach the server before the requests are counted.
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), 1);   // the query alone
    QCOMPARE(m->fileUrl(), m_server->baseUrl() + "/f/ble.bin");
    QVERIFY(m->filePath().isEmpty());

    m->upgrade();
    // The status changes within the call, before the image has arrived.
    QCOMPARE(m->upgradeStatus(), int(Status_Upgrade_Doing));
    if (!fetches) {
        QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Failed));
        // A failed fetch must not reach the machine, not even with a start command.
        QVERIFY(m_pty.received().isEmpty());
        // asked again: the image is asked for again
        m_server->setReply("GET", "/f/ble.bin", bytesReply(image));
    } else {
        PortData p;
        // The CRC-16 is worked out from the served bytes, so seeing it after the start command
        // shows that the fetched image is the one being sent.
        QVERIFY(waitForSent(m_pty, p.bleStartCmd() + p.crc16Bytes(image)));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests().last().method, QByteArray("GET"));
        return;
    }
    m->retry();
    PortData p;
    QVERIFY(waitForSent(m_pty, p.bleStartCmd() + p.crc16Bytes(image)));
    // One query, the fetch that failed and the fetch that worked make three; the retry does not
    // query the version again.
    QCOMPARE(m_server->requests().size(), 3);
}

// No file named: no offer and no language-pack step.
void TestBlueUpgrade::emptyAddress()
{
    // Version 1.0.9 is new and forced, so the missing address is the only thing that can hold the
    // offer back.
    m_server->setJsonReply("POST", "/firmware/version/latestWithType", offer(QString(), "1.0.9", true));
    auto m = model();
    QSignalSpy lastVer(m.get(), &BlueUpgrade::lastVerChanged);
    QSignalSpy offered(m.get(), &BlueUpgrade::sig_showBleUpgrade);
    QSignalSpy lang(m.get(), &BlueUpgrade::sig_showMachineLangUpgrade);
    m->checkUpgradeVersion();
    // This signal shows that the reply has been read. The pause after it leaves room for a signal
    // that should not come.
    QVERIFY(lastVer.wait());
    QTest::qWait(100);
    QCOMPARE(m->lastVer(), QStringLiteral("1.0.9"));
    QVERIFY(m->forced());
    QCOMPARE(offered.count() + lang.count(), 0);
}

// Length and alphabet of the digest are tested apart: 40 of 64 digits are valid hex but too few,
// and 64 times "z" has the right length but is not hex. The firmware rows show that the same rule
// holds for the other kind of image.
void TestBlueUpgrade::uncheckedOfferIsRefused_data()
{
    QTest::addColumn<int>("opType");
    QTest::addColumn<QJsonObject>("digests");   // put under "data"
    const QString sha = QString::fromLatin1(QCryptographicHash::hash("module", QCryptographicHash::Sha256).toHex());
    const int module = BlueUpgrade::Type_Upgrade_Bluetooth;
    const int firmware = BlueUpgrade::Type_Upgrade_Firmware;
    QTest::newRow("module, no digest") << module << QJsonObject();
    QTest::newRow("module, empty sha256") << module << QJsonObject{{"sha256", ""}};
    QTest::newRow("module, empty md5") << module << QJsonObject{{"md5", ""}};
    QTest::newRow("module, sha256 too short") << module << QJsonObject{{"sha256", sha.left(40)}};
    QTest::newRow("module, sha256 not hex") << module << QJsonObject{{"sha256", QString(64, QLatin1Char('z'))}};
    QTest::newRow("module, md5 not hex") << module << QJsonObject{{"md5", QString(32, QLatin1Char('-'))}};
    QTest::newRow("firmware, no digest") << firmware << QJsonObject();
    QTest::newRow("firmware, malformed sha256") << firmware << QJsonObject{{"sha256", "0x12"}};
}

// An offer of a module (or firmware) image without a digest to check it by,
// or with one that is no digest, is refused as it is read: the user is told
// why, the language step follows, and an upgrade asked for all the same
// fetches nothing and sends nothing to the machine.
void TestBlueUpgrade::uncheckedOfferIsRefused()
{
    QFETCH(int, opType);
    QFETCH(QJsonObject, digests);
    m_server->setReply("GET", "/f/ble.bin", bytesReply("module"));
    QJsonObject reply = offer(m_server->baseUrl() + "/f/ble.bin", QStringLiteral("1.0.3"));
    QJsonObject data = reply.value("data").toObject();
    // The plain offer carries no digest, so the row's entries are the only ones in it, and the
    // empty object leaves it without any.
    for (auto it = digests.begin(); it != digests.end(); ++it)
        data.insert(it.key(), it.value());
    reply.insert("data", data);
    m_server->setJsonReply("POST", "/firmware/version/latestWithType", reply);
    // The refusal reaches the test as displayed text, so the English texts must be loaded before
    // the check.
    const EnglishTexts english;
    QVERIFY(english.loaded());
    auto m = model();
    m->setOpType(opType);
    QStringList events;
    connect(m.get(), &BlueUpgrade::sig_showBleUpgrade, this, [&] { events << "offer"; });
    connect(m.get(), &BlueUpgrade::sig_showMachineLangUpgrade, this, [&] { events << "lang"; });
    connect(m.get(), &BlueUpgrade::sig_offerRefused, this, [&](const QString& word) { events << word; });
    m->checkUpgradeVersion();
    // The order counts: the user is told the reason before the language step begins.
    QTRY_COMPARE(events, (QStringList{UpgradeTest::uncheckedOfferWord(), "lang"}));
    QVERIFY(m->fileUrl().isEmpty());
    // The refusal left no address behind, so this fails within the call, without a request and
    // with the progress still at zero.
    m->upgrade();
    QCOMPARE(m->upgradeStatus(), int(Status_Upgrade_Failed));
    QCOMPARE(m->processValue(), 0);
    QTest::qWait(100);
    QCOMPARE(m_server->requests().size(), 1);   // the query alone
    QCOMPARE(m_server->requests().first().method, QByteArray("POST"));
    QVERIFY(m_pty.received().isEmpty());
    // Counted again after the pause, since the failed upgrade must not repeat the refusal or the
    // language step.
    QCOMPARE(events.size(), 2);
}

// Each row takes away one thing the query needs: a kind of upgrade that has an image, or the
// version to compare.
void TestBlueUpgrade::noRequest_data()
{
    QTest::addColumn<int>("opType");
    QTest::addColumn<QString>("ble");
    QTest::newRow("nothing to upgrade") << 0 << "1.0.2";
    QTest::newRow("sensor setting") << 3 << "1.0.2";
    QTest::newRow("no module version") << 2 << "";
}

// Without a version to send there is no request, the language step follows
// and a transfer fails at once.
void TestBlueUpgrade::noRequest()
{
    QFETCH(int, opType);
    QFETCH(QString, ble);
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("SN1"), ble);
    auto m = model();
    m->setOpType(opType);
    QSignalSpy lang(m.get(), &BlueUpgrade::sig_showMachineLangUpgrade);
    m->checkUpgradeVersion();
    // Compared without waiting, because with no request pending the signal comes from within the
    // call.
    QCOMPARE(lang.count(), 1);
    m->upgrade();
    QCOMPARE(m->upgradeStatus(), int(Status_Upgrade_Failed));
    QTest::qWait(50);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(m_pty.received().isEmpty());
}

// The same model asks for machine firmware when its type says so. The version sent is the part of
// "T7_V2.0.1" after the marker, 2.0.1, and not the module's 1.0.2.
void TestBlueUpgrade::firmwareKindQuery()
{
    m_server->setJsonReply("POST", "/firmware/version/latestWithType", offer(QString()));
    auto m = model();
    m->setOpType(BlueUpgrade::Type_Upgrade_Firmware);
    m->checkUpgradeVersion();
    QTRY_COMPARE(m_server->requests().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(m_server->requests().first().body).object();
    QCOMPARE(body.value("version").toString(), QStringLiteral("2.0.1"));
    // The default of -1 tells a missing or non-numeric field from a real 0, which toInt() would
    // otherwise return for both.
    QCOMPARE(body.value("firmWareType").toInt(-1), 0);
    QCOMPARE(body.value("sn").toString(), QStringLiteral("KLT7000000000001"));
}

void TestBlueUpgrade::usbCreep_data()
{
    QTest::addColumn<bool>("answerEarly");
    QTest::newRow("creeps to 90") << false;
    QTest::newRow("success stops the creep") << true;
}

// Over USB the machine reports nothing while it takes the image, so the model raises the progress
// by timer. One row lets it run to its limit, the other ends it with a result.
void TestBlueUpgrade::usbCreep()
{
    QFETCH(bool, answerEarly);
    const QByteArray image("module image over usb");
    auto m = model();
    QVERIFY(download(m.get(), image));
    QList<int> steps;
    connect(m.get(), &BlueUpgrade::processtValueChanged, this, [&] { steps << m->processValue(); });
    m->upgrade();
    const PortData p;
    // The whole USB message in order: start command, CRC-16, length, image.
    QVERIFY(waitForSent(m_pty, p.bleStartCmd() + p.crc16Bytes(image) + PortData::lengthBytes(image.size()) + image));
    QCOMPARE(steps.mid(0, 2), (QList<int>{20, 30}));
    if (answerEarly) {
        // A value above the fixed step of 30 shows that the timer is running, so the answer
        // arrives in the middle of the creep.
        QTRY_VERIFY(m->processValue() >= 35);
        m_pty.write("+UPGRADE:" + p.crc16Bytes(image) + "OK\r\n");
        QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Success));
        // Ten creep intervals of 10 ms pass here; a timer still running would have moved the value
        // away from 100.
        QTest::qWait(100);
        QCOMPARE(m->processValue(), 100);
        QVERIFY(waitForSent(m_pty, p.upgradeSuccessCmd()));
        return;
    }
    QTRY_COMPARE(m->processValue(), 90);
    // The creep must stop at 90 and not just stay there: ten more intervals may not report 90 a
    // second time.
    QTest::qWait(100);
    QCOMPARE(steps.last(), 90);
    QCOMPARE(steps.count(90), 1);
}

// Over Bluetooth the module is first switched to its command mode and has to answer "OK" before
// the image goes out behind "AT+OTA=". The test plays the module's side step by step.
void TestBlueUpgrade::bluetoothSequence()
{
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("KLT7000000000001"), QStringLiteral("1.0.2"), false);
    const QByteArray image("module image over bluetooth");
    auto m = model();
    QVERIFY(download(m.get(), image));
    m->upgrade();
    const PortData p;
    QVERIFY(waitForSent(m_pty, p.bleAtModeCmd() + QByteArray("AT+MODE=1\r")));
    QCOMPARE(m->processValue(), 30);
    // Blanks and the line end around the answer must not keep it from being recognised.
    m_pty.write("  OK\r\n");
    const QByteArray payload = p.crc16Bytes(image) + PortData::lengthBytes(image.size()) + image;
    QVERIFY(waitForSent(m_pty, "AT+OTA=" + payload));
    QTRY_COMPARE(m->processValue(), 80);
    // The module says "OK" once more: the image does not go out again.
    QSignalSpy reads(DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_readData);
    m_pty.write("OK\r\n");
    // Waiting for the read keeps this "OK" apart from the result written next; in one read the two
    // would no longer be separate replies.
    QVERIFY(reads.wait());
    // The matching CRC-16 is what counts as success here, whatever text follows it.
    m_pty.write("+UPGRADE:" + p.crc16Bytes(image) + "NG");
    QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Success));
    QCOMPARE(m->processValue(), 100);
    QVERIFY(waitForSent(m_pty, p.upgradeSuccessCmd()));
    // Counted at the very end, so an image sent again after the second "OK" would show.
    QCOMPARE(m_pty.received().count("AT+OTA="), 1);
}

void TestBlueUpgrade::strayReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("duringUsbTransfer");
    QTest::newRow("OK, no transfer") << QByteArray("OK") << false;
    QTest::newRow("ERROR, no transfer") << QByteArray("ERROR") << false;
    QTest::newRow("OK during a USB transfer") << QByteArray("OK") << true;
    QTest::newRow("ERROR during a USB transfer") << QByteArray("ERROR") << true;
    QTest::newRow("OK with more text") << QByteArray("OKAY") << true;
    QTest::newRow("result without crc, no transfer") << QByteArray("+UPGRADE:OK") << false;
}

// The module's dialogue replies count only after "AT+MODE=1" went out.
void TestBlueUpgrade::strayReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, duringUsbTransfer);
    auto m = model();
    QVERIFY(download(m.get(), "image"));
    if (duringUsbTransfer) {
        m->upgrade();
        // The reply is written only once the image is on its way, so it meets a transfer that is
        // really running.
        QVERIFY(waitForSent(m_pty, "image"));
    }
    // The status is compared with itself before and after, which lets one test serve rows with and
    // without a transfer.
    const int status = m->upgradeStatus();
    m_pty.takeReceived();
    m_pty.write(reply);
    QTest::qWait(150);
    QCOMPARE(m->upgradeStatus(), status);
    QVERIFY(!m_pty.received().contains("AT+OTA="));
    QVERIFY(!m_pty.received().contains(PortData().upgradeCancelCmd()));
}

void TestBlueUpgrade::moduleError()
{
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("KLT7000000000001"), QStringLiteral("1.0.2"), false);
    auto m = model();
    QVERIFY(download(m.get(), "image"));
    QSignalSpy cleared(DeviceManager::instance(), &DeviceManager::clearBuffer);
    m->upgrade();
    QVERIFY(waitForSent(m_pty, "AT+MODE=1\r"));
    // The error counts only after the mode command, so the test waits for this step before it
    // answers.
    QTRY_COMPARE(m->processValue(), 30);
    m_pty.takeReceived();
    m_pty.write("ERROR\r\n");
    QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Failed));
    // The failure also empties the device buffer, once.
    QCOMPARE(cleared.count(), 1);
    QTest::qWait(100);
    // An error reported by the module itself is not answered with the cancel command, unlike a
    // time-out.
    QVERIFY(m_pty.received().isEmpty());
}

void TestBlueUpgrade::timeout()
{
    auto m = model();
    QVERIFY(download(m.get(), "image"));
    // Set after the offer, in place of the timings from model(). The creep interval is longer than
    // the 300 ms time-out, so no progress tick falls into the test.
    BlueUpgrade::Timings timings;
    timings.timeoutMs = 300;
    timings.creepMs = 1000;
    m->setTimings(timings);
    m->upgrade();
    QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Failed));
    QVERIFY(waitForSent(m_pty, PortData().upgradeCancelCmd()));
}

// Stop sends the machine's cancel and leaves the status to the time-out.
void TestBlueUpgrade::stopUpgrade()
{
    auto m = model();
    QVERIFY(download(m.get(), "image"));
    BlueUpgrade::Timings timings;
    // Long enough to see the status unchanged after the stop, short enough to reach the time-out
    // within the wait below.
    timings.timeoutMs = 400;
    m->setTimings(timings);
    m->upgrade();
    QVERIFY(waitForSent(m_pty, "image"));
    m_pty.takeReceived();
    m->stopUpgrade();
    QVERIFY(waitForSent(m_pty, PortData().upgradeCancelCmd()));
    QCOMPARE(m->upgradeStatus(), int(Status_Upgrade_Doing));
    QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Failed));
}

// With the firmware type the model speaks the machine's own protocol: start command and length,
// then the image, and a CRC-32 as the answer in place of the module's text reply.
void TestBlueUpgrade::firmwareKindTransfer()
{
    const QByteArray image("machine firmware via the module model");
    auto m = model();
    m->setOpType(BlueUpgrade::Type_Upgrade_Firmware);
    QVERIFY(download(m.get(), image));
    QList<int> steps;
    connect(m.get(), &BlueUpgrade::processtValueChanged, this, [&] { steps << m->processValue(); });
    m->upgrade();
    const PortData p;
    QVERIFY(waitForSent(m_pty, p.firmwareStartCmd() + PortData::lengthBytes(image.size())));
    QVERIFY(waitForSent(m_pty, image));
    // The size is given because a string starting with a zero byte would otherwise make an empty
    // array. The hex text of the CRC-32 becomes four raw bytes behind the two leading ones.
    m_pty.write(QByteArray("\0\0", 2) + QByteArray::fromHex(p.crc32String(image).toLatin1()));
    QTRY_COMPARE(m->upgradeStatus(), int(Status_Upgrade_Success));
    // The exact list also shows that the progress does not creep for this kind.
    QCOMPARE(steps, (QList<int>{20, 50, 80, 100}));
}

FERROW_TEST_MAIN(TestBlueUpgrade)
#include "tst_blueupgrade.moc"
