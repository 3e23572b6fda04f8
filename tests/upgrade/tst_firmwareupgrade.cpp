// The firmware model: the version query, the download into its own folder,
// and the transfer to a machine on a pseudo-terminal.
#include "englishtexts.h"
#include "firmwareupgradeviewmodel.h"
#include "klpath.h"
#include "klsubwinmanager.h"
#include "logcapture.h"
#include "testmain.h"
#include "upgradefiles.h"
#include "upgradetesthelpers.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <memory>

using namespace UpgradeTest;

// Follows a firmware image from the version query to the flashed machine, with a loopback HTTP
// server and a pseudo-terminal as the two ends. The check ends in an offer carrying an address,
// fetchImage() turns that address into a local path, and upgradeFirmware() sends the file at that
// path and waits for the machine's checksum. UpgradeFiles stands between the last two steps: a
// file is sent only if it was accepted against a digest and has not changed since. Many tests
// enter at the last step with writeImage(), which writes a file and has it accepted. The device
// link lasts for the whole run, the server for one row.
class TestFirmwareUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionQuery_data();
    void versionQuery();
    void upToDateFollowUp_data();
    void upToDateFollowUp();
    void checkFailures_data();
    void checkFailures();
    void fetchFailures_data();
    void fetchFailures();
    void fetchNeedsAnOffer();
    void uncheckedOfferIsRefused_data();
    void uncheckedOfferIsRefused();
    void acceptedOnlyWithADigest_data();
    void acceptedOnlyWithADigest();
    void downloadFolder();
    void refusedPaths_data();
    void refusedPaths();
    void onlyTheAcceptedImageIsFlashed_data();
    void onlyTheAcceptedImageIsFlashed();
    void transferSuccess();
    void mismatchThenRerun();
    void checksumReplyIsReadWhole_data();
    void checksumReplyIsReadWhole();
    void timeout();
    void versionReportIgnored();
    void endToEnd_data();
    void endToEnd();

private:
    // Writes an image and, when accept, takes it as downloaded (removed when that fails).
    QString writeImage(const QString& name, const QByteArray& image, bool accept = true);
    QByteArray crcReply(const QByteArray& image) const;
    // The caller owns the model and may shorten its timings afterwards.
    std::unique_ptr<FirmwareUpgradeViewModel> model();
    // Names the check's end, failure, latest answer and offer in events.
    void recordCheckEvents(FirmwareUpgradeViewModel* m, QStringList* events);

    // One link for all rows; received bytes stay until they are taken.
    PtyPair m_pty;
    // New for each row, so request counts start at zero.
    std::unique_ptr<HttpTestServer> m_server;
};

// If one of these steps fails, Qt Test runs none of the tests.
void TestFirmwareUpgrade::initTestCase()
{
    // The module check after an up-to-date firmware runs through the host.
    klSubWinManager::instance();
    QVERIFY(m_pty.open());
    QVERIFY(linkTo(m_pty));
}

// Puts server, device data and received bytes into a known state, since the device and the link
// outlive a row. A test that needs another firmware version or serial number calls setDevice()
// again.
void TestFirmwareUpgrade::init()
{
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    useServer(*m_server);
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("KLT7000000000001"), QStringLiteral("1.0.2"));
    m_pty.takeReceived();
}

void TestFirmwareUpgrade::cleanup()
{
    m_server.reset();
}

// Returns the path even if the file was refused and removed; it is empty only when the file could
// not be opened. The name is appended to the user data folder as it is and may contain a
// subfolder.
QString TestFirmwareUpgrade::writeImage(const QString& name, const QByteArray& image, bool accept)
{
    const QString path = Kalvo::KLPath::getAppUserDataPath() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(image);
    // Closed first, so that the complete image is on disk when it is accepted.
    file.close();
    // as if it had arrived from the service host, its digest named
    if (accept)
        UpgradeFiles::acceptDownload(path, offerOf(image));
    return path;
}

// Two leading bytes the model skips, then the CRC-32 as the machine sends it.
QByteArray TestFirmwareUpgrade::crcReply(const QByteArray& image) const
{
    // The CRC text is hex, eight digits for four bytes, so the whole reply is six bytes long.
    return QByteArray("\x01\x02", 2) + QByteArray::fromHex(PortData().crc32String(image).toLatin1());
}

std::unique_ptr<FirmwareUpgradeViewModel> TestFirmwareUpgrade::model()
{
    std::unique_ptr<FirmwareUpgradeViewModel> m(new FirmwareUpgradeViewModel);
    // The first value is the time-out, long enough not to interfere; the second is a short delay
    // that keeps the rows quick.
    m->setTimings(5000, 50);
    return m;
}

// Writing all four signals to one list lets a test compare their order and notice one too many.
// The list is reached through a pointer, so it has to exist as long as signals can arrive.
void TestFirmwareUpgrade::recordCheckEvents(FirmwareUpgradeViewModel* m, QStringList* events)
{
    connect(m, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [events] { *events << "finish"; });
    connect(m, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed, this, [events] { *events << "failed"; });
    connect(m, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, [events] { *events << "latest"; });
    connect(m, &FirmwareUpgradeViewModel::sig_upgradeVersion, this, [events] { *events << "offer"; });
}

// The version sent is what follows the last "_V". From "V1.2.3_V2.0.1" that is 2.0.1, and a text
// without the marker is sent whole. If nothing is left there is no local version to ask about.
void TestFirmwareUpgrade::versionQuery_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("sentVersion");   // empty: no request
    QTest::addColumn<QStringList>("signals_");
    const QStringList latest{"finish", "latest"};
    QTest::newRow("cut after last _V") << "V1.2.3_V2.0.1" << "SN1" << "2.0.1" << latest;
    QTest::newRow("no marker: whole") << "3.4.5" << "SN1" << "3.4.5" << latest;
    QTest::newRow("ends with _V") << "T7_V" << "SN1" << "" << QStringList{"finish", "nolocal"};
    QTest::newRow("no version") << "" << "SN1" << "" << QStringList{"finish", "nolocal"};
    // Without a serial number no query is made, and the local version is reported as the latest
    // one.
    QTest::newRow("no serial") << "T7_V2.0.1" << "" << "" << QStringList{"finish", "latest:2.0.1"};
}

void TestFirmwareUpgrade::versionQuery()
{
    QFETCH(QString, firmware);
    QFETCH(QString, sn);
    QFETCH(QString, sentVersion);
    QFETCH(QStringList, signals_);
    setDevice(firmware, sn);
    // A reply without a file address means that the firmware is up to date.
    m_server->setJsonReply("POST", "/firmware/version/latest", offer(QString()));
    auto m = model();
    QStringList events;
    connect(m.get(), &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [&] { events << "finish"; });
    connect(m.get(), &FirmwareUpgradeViewModel::sig_noLocalVersionInfo, this, [&] { events << "nolocal"; });
    // The version is recorded only in rows without a request, where it can come from nowhere but
    // the device.
    connect(m.get(), &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, [&](QString v) {
        events << (sentVersion.isEmpty() ? "latest:" + v : QStringLiteral("latest"));
    });
    m->checkUpgradeVersion(false);
    QTRY_COMPARE(events, signals_);
    if (sentVersion.isEmpty()) {
        // A request sent late would still be noticed after this pause.
        QTest::qWait(50);
        QVERIFY(m_server->requests().isEmpty());
        return;
    }
    QCOMPARE(m_server->requests().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(m_server->requests().first().body).object();
    QCOMPARE(body.value("version").toString(), sentVersion);
    QCOMPARE(body.value("sn").toString(), sn);
}

void TestFirmwareUpgrade::upToDateFollowUp_data()
{
    QTest::addColumn<bool>("checkBle");
    QTest::newRow("module check follows") << true;
    QTest::newRow("no follow-up") << false;
}

// Up to date: the module check asks the server next only when asked to.
void TestFirmwareUpgrade::upToDateFollowUp()
{
    QFETCH(bool, checkBle);
    // Both addresses are answered, so the number of requests depends on the flag alone and not on
    // a failed reply.
    m_server->setJsonReply("POST", "/firmware/version/latest", offer(QString()));
    m_server->setJsonReply("POST", "/firmware/version/latestWithType", offer(QString()));
    auto m = model();
    QSignalSpy latest(m.get(), &FirmwareUpgradeViewModel::sig_alreadyLatestVersion);
    QSignalSpy failed(m.get(), &FirmwareUpgradeViewModel::sig_checkUpgradeFailed);
    m->checkUpgradeVersion(checkBle);
    QVERIFY(latest.wait());
    // The version reported is the device's own, cut from "T7_V2.0.1".
    QCOMPARE(latest.first().first().toString(), QStringLiteral("2.0.1"));
    if (checkBle) {
        QTRY_COMPARE(m_server->requests().size(), 2);
        // The second request goes to the address for typed queries, which shows that the module
        // check made it.
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/firmware/version/latestWithType"));
    } else {
        QTest::qWait(100);
        QCOMPARE(m_server->requests().size(), 1);
    }
    QCOMPARE(failed.count(), 0);
}

// A failed check is never reported as up to date.
void TestFirmwareUpgrade::checkFailures_data()
{
    // The name selects the reply in checkFailures(). Each row breaks one condition for an offer
    // and leaves the rest in order.
    QTest::addColumn<QString>("case_");
    QTest::newRow("query error") << "query500";
    QTest::newRow("reply ok false") << "okfalse";
    QTest::newRow("reply not json") << "garbage";
    QTest::newRow("reply too large") << "huge";
    QTest::newRow("remote plain http") << "remotehttp";
    QTest::newRow("name ..") << "dotdot";
    QTest::newRow("name empty") << "emptyname";
    QTest::newRow("https host not configured") << "foreignhttps";
    QTest::newRow("loopback host not configured") << "otherloopback";
    QTest::newRow("name not .bin") << "notbin";
}

// Whatever is wrong with the reply, the outcome must be the same: the check ends, it is reported
// as failed, and no image is requested.
void TestFirmwareUpgrade::checkFailures()
{
    // The row's name picks the branch below that prepares the server; "emptyname" has no branch of
    // its own and falls to the last one.
    QFETCH(QString, case_);
    const QString base = m_server->baseUrl();
    // each offer names a digest: it is refused for what the row is about
    const auto offer = [](const QString& url, const QString& version = QStringLiteral("2.1.0"), bool forced = false,
                          bool ok = true) { return withSha256(UpgradeTest::offer(url, version, forced, ok), "image"); };
    if (case_ == "query500")
        m_server->setReply("POST", "/firmware/version/latest", bytesReply("{}", 500));
    else if (case_ == "okfalse")
        m_server->setJsonReply("POST", "/firmware/version/latest", offer(base + "/f/fw.bin", "2.1", false, false));
    else if (case_ == "garbage")
        m_server->setReply("POST", "/firmware/version/latest", bytesReply(QByteArray(5000, '[')));
    else if (case_ == "huge") {
        // The offer itself is valid, and JSON allows blanks after it. With 2 MiB of them, only the
        // size of the reply can be the reason for refusing it.
        m_server->setReply("GET", "/f/fw.bin", bytesReply("image"));
        m_server->setReply("POST", "/firmware/version/latest",
                           bytesReply(QJsonDocument(offer(base + "/f/fw.bin")).toJson() + QByteArray(2 * 1024 * 1024, ' ')));
    } else if (case_ == "download404")
        m_server->setJsonReply("POST", "/firmware/version/latest", offer(base + "/f/missing.bin"));
    else if (case_ == "remotehttp")
        m_server->setJsonReply("POST", "/firmware/version/latest", offer("http://example.com/f/fw.bin"));
    else if (case_ == "foreignhttps")
        m_server->setJsonReply("POST", "/firmware/version/latest", offer("https://example.com/f/fw.bin"));
    else if (case_ == "otherloopback") {
        // the same server under a name that is not configured
        m_server->setReply("GET", "/f/fw.bin", bytesReply("image"));
        // Port and server are the right ones and the file is there; only the host name differs
        // from the configured address. Being local is therefore not enough.
        m_server->setJsonReply("POST", "/firmware/version/latest",
                               offer(QStringLiteral("http://localhost:%1/f/fw.bin").arg(m_server->port())));
    }
    else if (case_ == "notbin") {
        // The file can be fetched, so the failure comes from its name alone.
        m_server->setReply("GET", "/f/fw.txt", bytesReply("image"));
        m_server->setJsonReply("POST", "/firmware/version/latest", offer(base + "/f/fw.txt"));
    } else if (case_ == "truncated") {
        HttpTestServer::Reply half = bytesReply(QByteArray(200000, 'i'));
        half.closeMidBody = true;
        m_server->setReply("GET", "/f/fw.bin", half);
        m_server->setJsonReply("POST", "/firmware/version/latest", offer(base + "/f/fw.bin"));
    } else if (case_ == "wrongdigest" || case_ == "wrongmd5") {
        m_server->setReply("GET", "/f/fw.bin", bytesReply("image"));
        QJsonObject reply = offer(base + "/f/fw.bin");
        QJsonObject data = reply.value("data").toObject();
        if (case_ == "wrongdigest")
            data.insert("sha256", QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex()));
        else
            data.insert("md5", QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Md5).toHex()));
        reply.insert("data", data);
        m_server->setJsonReply("POST", "/firmware/version/latest", reply);
    } else if (case_ == "dotdot")
        m_server->setJsonReply("POST", "/firmware/version/latest", offer(base + "/f/%2E%2E"));
    else
        m_server->setJsonReply("POST", "/firmware/version/latest", offer(base + "/f/"));
    auto m = model();
    QStringList events;
    recordCheckEvents(m.get(), &events);
    m->checkUpgradeVersion(false);
    // Neither "latest" nor "offer" may appear in the list, and the end of the check is reported
    // before its failure.
    QTRY_COMPARE(events, (QStringList{"finish", "failed"}));
    QTest::qWait(50);
    QCOMPARE(events.size(), 2);
    // nothing of a refused image is left to flash, nor fetched
    QVERIFY(!QFile::exists(UpgradeFiles::downloadFolder() + "fw.bin"));
    // A download would be a GET, so finding only POST requests shows that no image was asked for.
    for (const HttpTestServer::Request& request : m_server->requests())
        QCOMPARE(request.method, QByteArray("POST"));
}

// These faults show only once the image is requested, so the check itself has to succeed in each
// row.
void TestFirmwareUpgrade::fetchFailures_data()
{
    QTest::addColumn<QString>("case_");
    QTest::newRow("download error") << "download404";
    QTest::newRow("truncated download") << "truncated";
    QTest::newRow("digest does not match") << "wrongdigest";
    QTest::newRow("md5 does not match") << "wrongmd5";
}

// The offer is made without its image; what goes wrong when the user asks
// for it leaves nothing to flash.
void TestFirmwareUpgrade::fetchFailures()
{
    QFETCH(QString, case_);
    const QString base = m_server->baseUrl();
    // The base case is a valid offer; each branch then spoils the address, the transfer or a
    // digest.
    QJsonObject reply = withSha256(offer(base + "/f/fw.bin"), "image");
    if (case_ == "download404") {
        reply = withSha256(offer(base + "/f/missing.bin"), "image");
    } else if (case_ == "truncated") {
        // The connection closes in the middle of a 200000-byte body, so a part of the image
        // arrives before the failure.
        HttpTestServer::Reply half = bytesReply(QByteArray(200000, 'i'));
        half.closeMidBody = true;
        m_server->setReply("GET", "/f/fw.bin", half);
    } else {
        m_server->setReply("GET", "/f/fw.bin", bytesReply("image"));
        // In the md5 row the correct SHA-256 stays in the offer. A matching digest does not make
        // up for another one that does not match.
        QJsonObject data = reply.value("data").toObject();
        if (case_ == "wrongdigest")
            data.insert("sha256", QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex()));
        else
            data.insert("md5", QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Md5).toHex()));
        reply.insert("data", data);
    }
    m_server->setJsonReply("POST", "/firmware/version/latest", reply);
    auto m = model();
    QSignalSpy offered(m.get(), &FirmwareUpgradeViewModel::sig_upgradeVersion);
    QSignalSpy failedCheck(m.get(), &FirmwareUpgradeViewModel::sig_checkUpgradeFailed);
    m->checkUpgradeVersion(false);
    QVERIFY(offered.wait());
    QCOMPARE(failedCheck.count(), 0);
    QCOMPARE(m_server->requests().size(), 1);   // the query alone
    QSignalSpy fetched(m.get(), &FirmwareUpgradeViewModel::sig_imageFetched);
    QSignalSpy failed(m.get(), &FirmwareUpgradeViewModel::sig_imageFetchFailed);
    // The address is taken from the signal, as a user's consent would pass it on.
    m->fetchImage(offered.first().at(0).toString());
    // Twice the default wait, as a broken transfer may take longer to be noticed.
    QVERIFY(failed.wait(10000));
    QCOMPARE(fetched.count(), 0);
    // Neither a partial file nor one with the wrong digest may stay under its final name.
    QVERIFY(!QFile::exists(UpgradeFiles::downloadFolder() + "fw.bin"));
    QVERIFY(!QFile::exists(UpgradeFiles::downloadFolder() + "missing.bin"));
}

// Only an address a check offered is fetched.
void TestFirmwareUpgrade::fetchNeedsAnOffer()
{
    // The image is there to be fetched, so the failure can only come from the missing offer.
    m_server->setReply("GET", "/f/never.bin", bytesReply("image"));
    auto m = model();
    QSignalSpy failed(m.get(), &FirmwareUpgradeViewModel::sig_imageFetchFailed);
    m->fetchImage(m_server->baseUrl() + "/f/never.bin");
    QVERIFY(failed.wait());
    // The address is refused before any request is made, not after a download.
    QVERIFY(m_server->requests().isEmpty());
    // An empty address must not match the state of a model that has no offer yet.
    m->fetchImage(QString());
    QTRY_COMPARE(failed.count(), 2);
}

// A digest must be a string of hex digits in the length of its kind, 64 for SHA-256 and 32 for
// MD5. The rows miss this by one digit either way, by the other kind's length, by the alphabet and
// by the JSON type.
void TestFirmwareUpgrade::uncheckedOfferIsRefused_data()
{
    QTest::addColumn<QJsonObject>("digests");   // put under "data"
    const QString sha = QString::fromLatin1(QCryptographicHash::hash("image", QCryptographicHash::Sha256).toHex());
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash("image", QCryptographicHash::Md5).toHex());
    QTest::newRow("no digest") << QJsonObject();
    QTest::newRow("null digests") << QJsonObject{{"sha256", QJsonValue()}, {"md5", QJsonValue()}};
    QTest::newRow("empty sha256") << QJsonObject{{"sha256", ""}};
    QTest::newRow("empty md5") << QJsonObject{{"md5", ""}};
    QTest::newRow("sha256 one digit short") << QJsonObject{{"sha256", sha.left(63)}};
    QTest::newRow("sha256 one digit long") << QJsonObject{{"sha256", sha + "0"}};
    QTest::newRow("md5 of sha256's length") << QJsonObject{{"md5", sha}};
    QTest::newRow("sha256 not hex") << QJsonObject{{"sha256", QString(64, QLatin1Char('g'))}};
    QTest::newRow("md5 not hex") << QJsonObject{{"md5", "not hex"}};
    QTest::newRow("sha256 a number") << QJsonObject{{"sha256", 12345}};
    // A digest that is present but malformed spoils the offer, even with a usable one next to it.
    QTest::newRow("malformed sha256 beside a good md5") << QJsonObject{{"sha256", "00"}, {"md5", md5}};
}

// An offer of an image that names no digest to check it by, or one that is
// no digest, is refused as it is read: it is not offered, nothing is fetched
// nor sent to the machine, and the user is told why.
void TestFirmwareUpgrade::uncheckedOfferIsRefused()
{
    QFETCH(QJsonObject, digests);
    const QString url = m_server->baseUrl() + "/f/fw.bin";
    m_server->setReply("GET", "/f/fw.bin", bytesReply("image"));
    QJsonObject reply = offer(url);
    QJsonObject data = reply.value("data").toObject();
    // The plain offer names no digest, so what the row inserts is all there is; a null entry is
    // inserted as well and must count as none.
    for (auto it = digests.begin(); it != digests.end(); ++it)
        data.insert(it.key(), it.value());
    reply.insert("data", data);
    m_server->setJsonReply("POST", "/firmware/version/latest", reply);
    auto m = model();
    QStringList events;
    recordCheckEvents(m.get(), &events);
    connect(m.get(), &FirmwareUpgradeViewModel::sig_offerRefused, this, [&](const QString& word) { events << word; });
    // The refusal is compared as English text, so the texts are loaded before the check starts.
    const EnglishTexts english;
    QVERIFY(english.loaded());
    // Asking for the module check as well lets the request count below show that a refused offer
    // does not lead on to it.
    m->checkUpgradeVersion(true);
    // A refusal is neither a failed check nor an up-to-date firmware: the reason comes first, then
    // the end of the check, and nothing else.
    QTRY_COMPARE(events, (QStringList{UpgradeTest::uncheckedOfferWord(), "finish"}));
    // the image is not to be had from that address either
    QSignalSpy fetched(m.get(), &FirmwareUpgradeViewModel::sig_imageFetched);
    QSignalSpy fetchFailed(m.get(), &FirmwareUpgradeViewModel::sig_imageFetchFailed);
    // The server would deliver this file, so the failure shows that a refused address is not kept
    // as an offer.
    m->fetchImage(url);
    QVERIFY(fetchFailed.wait());
    QCOMPARE(fetched.count(), 0);
    // nor flashed: its file, were it there, was never accepted
    QSignalSpy progress(m.get(), &FirmwareUpgradeViewModel::sig_updateProcess);
    m->upgradeFirmware(UpgradeFiles::downloadFolder() + "fw.bin");
    // The failure is set within the call, before any progress is reported.
    QCOMPARE(m->status(), Status_Upgrade_Failed);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(events.size(), 2);
    QCOMPARE(m_server->requests().size(), 1);   // the query alone, no download nor module check
    QCOMPARE(m_server->requests().first().method, QByteArray("POST"));
    QVERIFY(!QFile::exists(UpgradeFiles::downloadFolder() + "fw.bin"));
    QTest::qWait(100);
    QVERIFY(m_pty.received().isEmpty());
}

// A downloaded image is taken only from an offer that names its digest.
void TestFirmwareUpgrade::acceptedOnlyWithADigest_data()
{
    QTest::addColumn<bool>("sha256");
    QTest::addColumn<bool>("md5");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no digest") << false << false << false;
    QTest::newRow("sha256") << true << false << true;
    QTest::newRow("md5") << false << true << true;
    QTest::newRow("both") << true << true << true;
}

// Calls the acceptance step directly and then follows its result through the file, the record of
// the accepted image and the transfer.
void TestFirmwareUpgrade::acceptedOnlyWithADigest()
{
    QFETCH(bool, sha256);
    QFETCH(bool, md5);
    QFETCH(bool, accepted);
    const QByteArray image(24, '\x42');
    // Written without acceptance, because the call below is what the test is about.
    const QString path = writeImage("fw.bin", image, false);
    UpgradeFiles::Offer offer;
    offer.ok = true;
    if (sha256)
        offer.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    if (md5)
        offer.md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5);
    QCOMPARE(UpgradeFiles::acceptDownload(path, offer), accepted);
    QCOMPARE(UpgradeFiles::isAccepted(path), accepted);
    // A refused file is deleted, so it cannot be picked up later.
    QCOMPARE(QFile::exists(path), accepted);
    auto m = model();
    m->upgradeFirmware(path);
    if (accepted) {
        QVERIFY(waitForSent(m_pty, image));
        m_pty.write(crcReply(image));
        QTRY_COMPARE(m->status(), Status_Upgrade_Success);
        // Also waits for the end of the exchange, so these bytes do not turn up in the next row.
        QVERIFY(waitForSent(m_pty, PortData().upgradeSuccessCmd()));
        return;
    }
    QCOMPARE(m->status(), Status_Upgrade_Failed);
    QTest::qWait(100);
    QVERIFY(m_pty.received().isEmpty());
}

// Images land in the model's own folder under the address's last segment;
// only that folder's ".bin" files are removed first.
void TestFirmwareUpgrade::downloadFolder()
{
    // The size differs from the three bytes of the old file of the same name, so a file left in
    // place would be noticed.
    const QByteArray image(3000, 'x');
    m_server->setReply("GET", "/f/fw_2.0.1.bin", bytesReply(image));
    m_server->setJsonReply("POST", "/firmware/version/latest",
                           withSha256(offer(m_server->baseUrl() + "/f/fw_2.0.1.bin", "2.1.0", true), image));
    const QString folder = UpgradeFiles::downloadFolder();
    const QString userData = Kalvo::KLPath::getAppUserDataPath();
    // One file has the name of the new image, one is a stale image, and three must survive:
    // another extension, an upper-case one, and an image outside the folder. writeImage() adds the
    // user data folder itself, so it is given relative names.
    for (const QString& name : {folder + "fw_2.0.1.bin", folder + "old.bin", folder + "notes.txt", folder + "upper.BIN",
                                userData + "langpack.bin"})
        QVERIFY(!writeImage(QDir(userData).relativeFilePath(name), "old", false).isEmpty());
    auto m = model();
    QSignalSpy offered(m.get(), &FirmwareUpgradeViewModel::sig_upgradeVersion);
    m->checkUpgradeVersion(false);
    QVERIFY(offered.wait());
    QCOMPARE(offered.first().at(0).toString(), m_server->baseUrl() + "/f/fw_2.0.1.bin");
    // The signal carries address, forced flag and version, in this order.
    QCOMPARE(offered.first().at(1).toBool(), true);
    QCOMPARE(offered.first().at(2).toString(), QStringLiteral("2.1.0"));
    // offered, not fetched: the folder is as it was
    QCOMPARE(m_server->requests().size(), 1);
    // The folder is cleared by the download and not by the offer, so declining an offer costs no
    // file.
    QVERIFY(QFile::exists(folder + "old.bin"));
    QSignalSpy fetched(m.get(), &FirmwareUpgradeViewModel::sig_imageFetched);
    m->fetchImage(offered.first().at(0).toString());
    QVERIFY(fetched.wait());
    QCOMPARE(fetched.first().at(0).toString(), folder + "fw_2.0.1.bin");
    QFile file(folder + "fw_2.0.1.bin");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new content has replaced the old file completely.
    QCOMPARE(file.readAll(), image);
    QVERIFY(!QFile::exists(folder + "old.bin"));
    QVERIFY(QFile::exists(folder + "notes.txt"));
    // The extension is compared with case, so ".BIN" does not count as an image here.
    QVERIFY(QFile::exists(folder + "upper.BIN"));
    QVERIFY(QFile::exists(userData + "langpack.bin"));
}

// The path must end in ".bin" in lower case, and the file must exist and hold at least one byte.
// Only the end of the name matters: "archive.txt.bin" starts, "archive.bin.txt" does not.
void TestFirmwareUpgrade::refusedPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("image");   // null: no file
    QTest::addColumn<bool>("starts");
    QTest::newRow("upper case extension") << "update.BIN" << QByteArray("abc") << false;
    QTest::newRow(".bin inside the name") << "archive.bin.txt" << QByteArray("abc") << false;
    QTest::newRow("ends in .bin") << "archive.txt.bin" << QByteArray("abc") << true;
    QTest::newRow("missing file") << "missing.bin" << QByteArray() << false;
    // An empty array is not a null one, so a file of zero bytes is really written, unlike in the
    // row before.
    QTest::newRow("empty image") << "empty.bin" << QByteArray("") << false;
}

void TestFirmwareUpgrade::refusedPaths()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, image);
    QFETCH(bool, starts);
    // For a null image only the path is built and nothing is written there.
    const QString path = image.isNull() ? Kalvo::KLPath::getAppUserDataPath() + name : writeImage(name, image);
    auto m = model();
    QSignalSpy status(m.get(), &FirmwareUpgradeViewModel::sig_upgradeStatus);
    QSignalSpy progress(m.get(), &FirmwareUpgradeViewModel::sig_updateProcess);
    m->upgradeFirmware(path);
    if (starts) {
        // An accepted path changes the status within the call. The row ends at the start command,
        // as the rest of the transfer is tested elsewhere.
        QCOMPARE(m->status(), Status_Upgrade_Doing);
        QVERIFY(waitForSent(m_pty, PortData().firmwareStartCmd()));
        return;
    }
    // Even a refusal passes through two status signals and ends in failure, so a listener always
    // sees how the attempt ended.
    QCOMPARE(status.count(), 2);
    QCOMPARE(m->status(), Status_Upgrade_Failed);
    QCOMPARE(progress.count(), 0);
    QTest::qWait(100);
    QVERIFY(m_pty.received().isEmpty());
}

// The file has a valid name and content in each row. What is missing is a valid acceptance: never
// given, given for other bytes, or replaced by a later one.
void TestFirmwareUpgrade::onlyTheAcceptedImageIsFlashed_data()
{
    QTest::addColumn<QString>("case_");
    QTest::newRow("written by hand") << "hand";
    QTest::newRow("changed after it was accepted") << "changed";
    QTest::newRow("an earlier image") << "earlier";
}

void TestFirmwareUpgrade::onlyTheAcceptedImageIsFlashed()
{
    QFETCH(QString, case_);
    const QString path = Kalvo::KLPath::getAppUserDataPath() + "hand.bin";
    if (case_ == "hand") {
        writeImage("hand.bin", "unchecked image", false);
    } else if (case_ == "changed") {
        // Accepted first, then overwritten under the same path. Acceptance is tied to the content
        // and not to the name alone.
        QCOMPARE(writeImage("hand.bin", "checked image"), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file object ends with this block, which writes the new bytes to disk before the
        // model looks at them.
        file.write("another image");
    } else {
        QCOMPARE(writeImage("hand.bin", "first image"), path);
        // Accepting a second image ends the acceptance of the first, although its file has not
        // changed.
        QVERIFY(!writeImage("second.bin", "second image").isEmpty());
    }
    auto m = model();
    QSignalSpy progress(m.get(), &FirmwareUpgradeViewModel::sig_updateProcess);
    m->upgradeFirmware(path);
    QCOMPARE(m->status(), Status_Upgrade_Failed);
    QCOMPARE(progress.count(), 0);
    QTest::qWait(100);
    QVERIFY(m_pty.received().isEmpty());
}

void TestFirmwareUpgrade::transferSuccess()
{
    // More than 65535 bytes, so the length does not fit into two bytes.
    const QByteArray image(70000, '\x5a');
    const QString path = writeImage("fw.bin", image);
    auto m = model();
    QList<int> steps;
    connect(m.get(), &FirmwareUpgradeViewModel::sig_updateProcess, this, [&](int v) { steps << v; });
    m->upgradeFirmware(path);
    // The header has seven bytes. The last four are the length with the lowest byte first: 70000
    // is 0x00011170, sent as 70 11 01 00. The eighth byte of the text is cut off.
    QVERIFY(waitForSent(m_pty, QByteArray::fromHex("1f11147011010000").left(7) + image));
    // The value 100 is still missing, as sending the image is not yet success; only the machine's
    // checksum completes it.
    QCOMPARE(steps, (QList<int>{20, 50, 80}));
    // Emptied so that the check at the end covers just what follows the checksum reply.
    m_pty.takeReceived();
    m_pty.write(crcReply(image));
    QTRY_COMPARE(m->status(), Status_Upgrade_Success);
    QCOMPARE(steps.last(), 100);
    QVERIFY(waitForSent(m_pty, PortData().upgradeSuccessCmd()));
    // A second checksum reply changes nothing.
    m_pty.write(QByteArray("\x01\x02\x00\x00\x00\x00", 6));
    QTest::qWait(100);
    // The late reply carries a wrong checksum. It must neither turn the success into a failure nor
    // cause a cancel command.
    QCOMPARE(m->status(), Status_Upgrade_Success);
    QVERIFY(!m_pty.received().contains(PortData().upgradeCancelCmd()));
}

void TestFirmwareUpgrade::mismatchThenRerun()
{
    const QByteArray image("firmware image");
    const QString path = writeImage("fw.bin", image);
    auto m = model();
    m->upgradeFirmware(path);
    QVERIFY(waitForSent(m_pty, image));
    // The right reply with one byte too many, seven in place of six, counts as a mismatch.
    m_pty.write(crcReply(image) + '\0');
    QTRY_COMPARE(m->status(), Status_Upgrade_Failed);
    QVERIFY(waitForSent(m_pty, PortData().upgradeCancelCmd()));
    // Old bytes are dropped; otherwise the next wait would find the image of the first run.
    m_pty.takeReceived();
    // The acceptance outlasts a failed transfer, so the same file can be sent again without a new
    // download, and nothing of the first reply may disturb the second.
    m->upgradeFirmware(path);
    QVERIFY(waitForSent(m_pty, image));
    m_pty.write(crcReply(image));
    QTRY_COMPARE(m->status(), Status_Upgrade_Success);
}

// The reply has six bytes, two to skip and four of checksum. A split at 3 cuts the checksum
// itself, a split at 1 the leading bytes, and 6 sends the reply in one piece.
void TestFirmwareUpgrade::checksumReplyIsReadWhole_data()
{
    QTest::addColumn<QByteArray>("before");   // sent ahead of the reply
    QTest::addColumn<int>("split");           // the reply's first write; the rest 20 ms later
    QTest::newRow("split 3 + 3") << QByteArray() << 3;
    QTest::newRow("split 1 + 5") << QByteArray() << 1;
    QTest::newRow("after a progress report") << QByteArray("SSSRATE:50;") << 6;
    QTest::newRow("after a version report, split") << QByteArray("SSSGETVER:T7_V2.0.1;") << 2;
}

// The machine's checksum reply as it may arrive: in pieces, or behind
// replies of its own that have nothing to do with the transfer.
void TestFirmwareUpgrade::checksumReplyIsReadWhole()
{
    QFETCH(QByteArray, before);
    QFETCH(int, split);
    const QByteArray image("firmware image read whole");
    const QString path = writeImage("fw.bin", image);
    auto m = model();
    m->upgradeFirmware(path);
    QVERIFY(waitForSent(m_pty, image));
    // Built once, so that both parts come from the same six bytes.
    const QByteArray reply = crcReply(image);
    QSignalSpy reads(DeviceManager::instance(), &Kalvo::KLDeviceManagerBase::sig_readData);
    if (!before.isEmpty()) {
        m_pty.write(before);
        // Waiting until the report has been read makes the checksum arrive as a separate read.
        QVERIFY(reads.wait());
    }
    m_pty.write(reply.left(split));
    // With a split of 6 nothing is left to send, and the second write is skipped.
    if (split < reply.size()) {
        // Without waiting for the first part to be read, both writes could arrive together and the
        // split would not be tested.
        QVERIFY(reads.wait());
        QTest::qWait(20);   // the machine's own pause between its writes
        m_pty.write(reply.mid(split));
    }
    QTRY_COMPARE(m->status(), Status_Upgrade_Success);
    QVERIFY(waitForSent(m_pty, PortData().upgradeSuccessCmd()));
    // A part taken for a whole reply would have failed the comparison and sent a cancel command.
    QVERIFY(!m_pty.received().contains(PortData().upgradeCancelCmd()));
}

void TestFirmwareUpgrade::timeout()
{
    const QString path = writeImage("fw.bin", "image");
    auto m = model();
    // Replaces the long time-out from model() before the transfer starts.
    m->setTimings(300, 50);
    m->upgradeFirmware(path);
    QVERIFY(waitForSent(m_pty, "image"));
    // The machine never answers, so only the time-out can end the transfer, and the machine is
    // then told to give up as well.
    QTRY_COMPARE(m->status(), Status_Upgrade_Failed);
    QVERIFY(waitForSent(m_pty, PortData().upgradeCancelCmd()));
}

// The machine's version report neither ends the transfer nor stops its time-out.
void TestFirmwareUpgrade::versionReportIgnored()
{
    const QString path = writeImage("fw.bin", "image");
    auto m = model();
    // Leaves room for the report and the 100 ms pause while the transfer still runs, and then runs
    // out within the test's own wait.
    m->setTimings(600, 50);
    m->upgradeFirmware(path);
    QVERIFY(waitForSent(m_pty, "image"));
    m_pty.write("SSSGETVER:T7_V2.0.1;");
    QTest::qWait(100);
    // The report is neither read as a checksum nor taken for the end.
    QCOMPARE(m->status(), Status_Upgrade_Doing);
    // Reaching the failure shows that the time-out kept running after the report.
    QTRY_COMPARE(m->status(), Status_Upgrade_Failed);
}

// Each kind of digest has to carry the whole path on its own.
void TestFirmwareUpgrade::endToEnd_data()
{
    QTest::addColumn<QString>("digest");
    QTest::newRow("sha256") << "sha256";
    QTest::newRow("md5") << "md5";
}

// Query, download from the loopback server, transfer to the machine, success.
void TestFirmwareUpgrade::endToEnd()
{
    QFETCH(QString, digest);
    QByteArray image;
    // The values wrap at 256 and pass through all of them, since 7 and 256 share no factor. The
    // image thus contains zero bytes, line ends and bytes above 127, which a text-minded transfer
    // would damage.
    for (int i = 0; i < 5000; ++i)
        image.append(char(i * 7));
    m_server->setReply("GET", "/files/fw_2.1.0.bin", bytesReply(image));
    QJsonObject reply = offer(m_server->baseUrl() + "/files/fw_2.1.0.bin");
    QJsonObject data = reply.value("data").toObject();
    const auto kind = digest == "md5" ? QCryptographicHash::Md5 : QCryptographicHash::Sha256;
    // The digest is given in upper-case digits, so its comparison must not depend on case.
    data.insert(digest, QString::fromLatin1(QCryptographicHash::hash(image, kind).toHex().toUpper()));
    reply.insert("data", data);
    m_server->setJsonReply("POST", "/firmware/version/latest", reply);
    // Starts before the model exists, so the log of the whole run is captured.
    const LogCapture log;
    auto m = model();
    // the user takes the offer: the image is fetched, then flashed
    connect(m.get(), &FirmwareUpgradeViewModel::sig_upgradeVersion, m.get(), [&](QString url) { m->fetchImage(url); });
    // The path comes from the signal, so the file that was just downloaded and accepted is the one
    // that is sent.
    connect(m.get(), &FirmwareUpgradeViewModel::sig_imageFetched, m.get(),
            [&](QString path) { m->upgradeFirmware(path); });
    m->checkUpgradeVersion(true);
    // The wait covers query, download and transfer, as each step is started by the signal of the
    // one before.
    QVERIFY(waitForSent(m_pty, image));
    // Three bytes of start command and four of length come first. The received bytes were emptied
    // before the row, so the header is at the very beginning.
    QCOMPARE(m_pty.received().left(7), PortData().firmwareStartCmd() + PortData::lengthBytes(5000));
    m_pty.write(crcReply(image));
    QTRY_COMPARE(m->status(), Status_Upgrade_Success);
    // the machine hears the end before the next row starts
    QVERIFY(waitForSent(m_pty, PortData().upgradeSuccessCmd()));
    // the log names no local folder
    QVERIFY2(!log.contains(Kalvo::KLPath::getAppUserDataPath()), qPrintable(log.lineWith(Kalvo::KLPath::getAppUserDataPath())));
    // An empty log would pass the check above without proving anything.
    QVERIFY(!log.lines().isEmpty());
}

FERROW_TEST_MAIN(TestFirmwareUpgrade)
#include "tst_firmwareupgrade.moc"
