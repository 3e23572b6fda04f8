/*
 * Runs a KLDeviceMgr between a loopback HTTP server and peers that play the machine, and checks
 * what it shows, stores and sends. Creating the manager is enough to start the request for the
 * series list, so replies and settings have to be in place before that. A connection leads to a
 * version report, then to a question to the server, and from there to an offer with a progress
 * card prepared behind it. The known machines, the current record and the settings are shared by
 * the whole process; init() sets them anew, and cleanup() lets running requests end before the
 * server goes.
 */
#include "asciipeer.h"
#include "common.h"
#include "devicemanager.h"
#include "devicetesthelpers.h"
#include "firmwareupgradeview.h"
#include "firmwareupgradeviewmodel.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "klhttp.h"
#include "klpath.h"
#include "logcapture.h"
#include "testmain.h"
#include "upgradeprocessview.h"
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkProxy>
#include <QUrl>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <memory>

using Kalvo::KL_DEVICE_DATA;
using namespace DeviceTest;

namespace {

QList<HttpTestServer::Request> requestsTo(const HttpTestServer& server, const QString& path)
{
    QList<HttpTestServer::Request> out;
    for (const HttpTestServer::Request& r : server.requests()) {
        if (QUrl(r.path).path() == path)   // a proxied request names the whole address
            out << r;
    }
    return out;
}

// isHidden() asks whether the widget itself was hidden, so the answer holds even while its window
// is not on screen. A child that does not exist counts as not hidden, which makes a wrong name
// fail where a hidden button is expected.
bool hidden(QWidget* view, const char* name)
{
    QWidget* child = view->findChild<QWidget*>(QLatin1String(name));
    return child && child->isHidden();
}

}

// Until the firmware check of the connection has ended (offer shown or not).
#define WAIT_FOR_CHECK() \
    QTRY_VERIFY_WITH_TIMEOUT(m_mgr->firmwareCheckStarted() && !m_mgr->upgradeViewModel(), 15000)

// The connection manager's firmware offers after a connection of a machine
// on a pseudo-terminal (the loopback server offers the image), its server
// list of machine series with their thumbnails, and the device upload.
class TestDeviceMgrOffers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void offerFollowsDeclinedVersionAndMakePage_data();
    void offerFollowsDeclinedVersionAndMakePage();
    void manualCheckShowsDeclinedOffer();
    void decliningDropsPreparedProgressCard_data();
    void decliningDropsPreparedProgressCard();
    void acceptedForcedOfferResetsProgressCard();
    void disconnectDropsOfferAndFailsT8Upgrade();
    void t6OnHidIsNeverChecked();

    void seriesListReading_data();
    void seriesListReading();
    void seriesListKeepsAThousandModels_data();
    void seriesListKeepsAThousandModels();
    void seriesListPublishedWithThumbnails();
    void emptyOrBrokenListsKeepKnownMachines_data();
    void emptyOrBrokenListsKeepKnownMachines();
    void noServerStillAnswersTheWaitingPages();
    void thumbnailsCarryNoTokenToOtherHosts();
    void thumbnailsFetchedAFewAtATime();
    void thumbnailRefusedWhileItArrives();
    void uploadGoesOnlyWhereTheTokenMay_data();
    void uploadGoesOnlyWhereTheTokenMay();
    void uploadLeavesOutAddressOfHidMachine_data();
    void uploadLeavesOutAddressOfHidMachine();

private:
    // forced sets the flag in the server's answer that takes the choice away from the user.
    void serveOffer(bool forced);
    void connectPeer(AsciiPeer& peer, bool autoConnect, const QString& typeName = QStringLiteral("N7"),
                     const QString& series = kT7);
    // The device manager is one object for the whole process, unlike m_mgr and m_server, so
    // cleanup() has to disconnect and reset it.
    Kalvo::DeviceManager* dm() const { return Kalvo::DeviceManager::instance(); }
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<KLDeviceMgr> m_mgr;
};

// Starts with one known N7, no declined version and no account token. The model last made is T7
// like that machine, so no mismatch gets in the way of an offer. The host is set last, since the
// server's address exists only after listen().
void TestDeviceMgrOffers::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7)});
    Common::Instance()->setCurrentDeviceData(model(QStringLiteral("N7"), kT7));
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setNotUpdateFirmwareVersion(QString());
    config->setLastConnectedModelToMake(kT7);
    Kalvo::KLAccountManager::Instance()->setAccountToken(QString());
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    config->setHost(QStringLiteral("api"), m_server->baseUrl());
}

// The server is kept until the end because the requests still waited for need it to finish. Only
// then is the machine disconnected, with no manager object left to react.
void TestDeviceMgrOffers::cleanup()
{
    m_mgr.reset();
    // a late answer of this test's downloads must not reach the next one
    QTRY_COMPARE_WITH_TIMEOUT(KLHttp::requestsAlive(), 0, 10000);
    dm()->disconnectDevice();
    dm()->resetDeviceManager();
    QTRY_VERIFY(!dm()->isDeviceConnected());
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    listSerialPort(QString());
    config->setHost(QStringLiteral("api"), QString());
    m_server.reset();
}

// Offers version 2.5.0, newer than the 2.4.1 that connectPeer reports. The digest is taken from
// the same text the image address serves; change the two together, or the download no longer
// matches what was announced.
void TestDeviceMgrOffers::serveOffer(bool forced)
{
    const QString image = m_server->baseUrl() + QStringLiteral("/fw/N7_V2.5.0.bin");
    m_server->setJsonReply("POST", QStringLiteral("/firmware/version/latest"),
                           QJsonObject{{"ok", true},
                                       {"code", 0},
                                       {"data", QJsonObject{{"firmWareFileUrl", image},
                                                            {"version", "2.5.0"},
                                                            {"forcedFlag", forced},
                                                            {"sha256", QString::fromLatin1(QCryptographicHash::hash(
                                                                "IMAGE-2.5.0", QCryptographicHash::Sha256).toHex())}}}});
    m_server->setReply("GET", QStringLiteral("/fw/N7_V2.5.0.bin"), bodyReply("IMAGE-2.5.0"));
}

// Serial number and firmware text are set before the connection, since the machine is asked for
// them once it is up. autoConnect is what later separates an automatic offer from one the user
// asked for by choosing the machine. The call returns before the connection stands.
void TestDeviceMgrOffers::connectPeer(AsciiPeer& peer, bool autoConnect, const QString& typeName,
                                      const QString& series)
{
    QVERIFY(peer.open());
    peer.setSerialNumber("N7SN0001");
    peer.setFirmwareText("N7_V2.4.1");
    listSerialPort(peer.portPath());
    dm()->connectToDevice(usbLink(typeName, series, peer.portPath()), autoConnect);
}

// Declining 2.5.0 silences an automatic connection, but not one chosen on the page, and a forced
// version ignores the refusal. While the make page shows, this manager offers nothing unless the
// version is forced.
void TestDeviceMgrOffers::offerFollowsDeclinedVersionAndMakePage_data()
{
    QTest::addColumn<bool>("declined");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("makePage");
    QTest::addColumn<QString>("layout");   // "" no offer, "built", "optional", "forced"
    QTest::newRow("new version, automatic") << false << true << false << false << "built";
    QTest::newRow("new version, chosen on the page") << false << false << false << false << "optional";
    QTest::newRow("declined, automatic") << true << true << false << false << "";
    QTest::newRow("declined, chosen on the page") << true << false << false << false << "optional";
    QTest::newRow("declined but forced") << true << true << true << false << "forced";
    QTest::newRow("over the make page, forced") << false << false << true << true << "forced";
    QTest::newRow("over the make page: to the make view") << false << false << false << true << "";
}

// Checks the question put to the server first, then the offer. N7_V2.4.1 from the machine must be
// sent as plain 2.4.1, in one request only.
void TestDeviceMgrOffers::offerFollowsDeclinedVersionAndMakePage()
{
    QFETCH(bool, declined);
    QFETCH(bool, automatic);
    QFETCH(bool, forced);
    QFETCH(bool, makePage);
    QFETCH(QString, layout);
    serveOffer(forced);
    if (declined)
        Kalvo::KLConfigManager::instance()->setNotUpdateFirmwareVersion(QStringLiteral("2.5.0"));
    // Created in every row but shown only where asked, and before the manager, so that the check
    // finds it showing. It has to live until the end of the test, hence its place outside the if.
    MakePageStandIn page;
    if (makePage)
        page.show();
    m_mgr = std::make_unique<KLDeviceMgr>();
    AsciiPeer peer(AsciiPeer::T7);
    connectPeer(peer, automatic);
    // The check counts as ended when it has started and its view model is gone again. Asking for
    // the missing model alone would pass at once, before anything had begun.
    WAIT_FOR_CHECK();
    QCOMPARE(requestsTo(*m_server, QStringLiteral("/firmware/version/latest")).size(), 1);
    const QJsonObject asked =
        QJsonDocument::fromJson(requestsTo(*m_server, QStringLiteral("/firmware/version/latest")).first().body).object();
    QCOMPARE(asked.value(QStringLiteral("version")).toString(), QStringLiteral("2.4.1"));
    QCOMPARE(asked.value(QStringLiteral("sn")).toString(), QStringLiteral("N7SN0001"));
    FirmwareUpgradeView* offer = m_mgr->upgradeView();
    if (layout.isEmpty()) {
        QVERIFY(!offer);
        // Without an offer there must be no progress card left waiting either.
        QVERIFY(!m_mgr->upgradeProcessView());
        return;
    }
    QVERIFY(offer && offer->isVisible());
    // The card is prepared together with the offer but stays out of sight until the offer is
    // accepted.
    QVERIFY(m_mgr->upgradeProcessView() && !m_mgr->upgradeProcessView()->isVisible());
    QCOMPARE(offer->findChild<QLabel*>("labCurrentVersion")->text(), QStringLiteral("V 2.4.1"));
    // The three layouts differ in two buttons. built keeps both, optional hides btnCancel and
    // keeps btnClose, forced hides both so that only accepting is left.
    QCOMPARE(hidden(offer, "btnCancel"), layout != QLatin1String("built"));
    QCOMPARE(hidden(offer, "btnClose"), layout == QLatin1String("forced"));
    QVERIFY(offer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Calls the view directly, with no offer on the server, so that what appears comes from these
// calls and not from the connection's own check. The last two arguments decide: false, true is the
// automatic case and respects the declined version; true, false is the manual one and shows it
// again.
void TestDeviceMgrOffers::manualCheckShowsDeclinedOffer()
{
    Kalvo::KLConfigManager::instance()->setNotUpdateFirmwareVersion(QStringLiteral("2.5.0"));
    m_mgr = std::make_unique<KLDeviceMgr>();
    // no machine: nothing is offered
    m_mgr->showFirmwareUpgradeView(QStringLiteral("/tmp/none.bin"), false, QStringLiteral("2.5.0"), true, false);
    QVERIFY(!m_mgr->upgradeView());
    AsciiPeer peer(AsciiPeer::T7);
    connectPeer(peer, true);
    WAIT_FOR_CHECK();   // the server offers nothing: the check ends
    QVERIFY(!m_mgr->upgradeView());
    m_mgr->showFirmwareUpgradeView(QStringLiteral("/tmp/none.bin"), false, QStringLiteral("2.5.0"), false, true);
    QVERIFY(!m_mgr->upgradeView());   // declined, automatic: not again
    m_mgr->showFirmwareUpgradeView(QStringLiteral("/tmp/none.bin"), false, QStringLiteral("2.5.0"), true, false);
    QVERIFY(m_mgr->upgradeView() && m_mgr->upgradeView()->isVisible());
}

// Later stores 2.5.0 as declined and so silences the next automatic offer. Close stores nothing,
// so the version may be offered again.
void TestDeviceMgrOffers::decliningDropsPreparedProgressCard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stored");
    QTest::newRow("later") << "btnCancel" << "2.5.0";
    QTest::newRow("close") << "btnClose" << "";
}

void TestDeviceMgrOffers::decliningDropsPreparedProgressCard()
{
    QFETCH(QString, button);
    QFETCH(QString, stored);
    serveOffer(false);
    m_mgr = std::make_unique<KLDeviceMgr>();
    AsciiPeer peer(AsciiPeer::T7);
    connectPeer(peer, true);
    WAIT_FOR_CHECK();
    // Guarded pointers, because a click on either button must delete both the offer and the card
    // nobody will use.
    QPointer<FirmwareUpgradeView> offer = m_mgr->upgradeView();
    QPointer<UpgradeProcessView> progress = m_mgr->upgradeProcessView();
    QVERIFY(offer && progress);
    QTest::mouseClick(offer->findChild<QPushButton*>(button), Qt::LeftButton);
    QTRY_VERIFY(!offer);
    QTRY_VERIFY(!progress);
    QCOMPARE(Kalvo::KLConfigManager::instance()->getNotUpdateFirmwareVersion(), stored);
}

// Accepting removes the offer and brings the prepared card to the front, already on its working
// page. As the version is forced, the card must not show a button that leaves it.
void TestDeviceMgrOffers::acceptedForcedOfferResetsProgressCard()
{
    serveOffer(true);
    m_mgr = std::make_unique<KLDeviceMgr>();
    AsciiPeer peer(AsciiPeer::T7);
    connectPeer(peer, true);
    WAIT_FOR_CHECK();
    QPointer<FirmwareUpgradeView> offer = m_mgr->upgradeView();
    QVERIFY(offer);
    QTest::mouseClick(offer->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    QTRY_VERIFY(!offer);
    UpgradeProcessView* progress = m_mgr->upgradeProcessView();
    QVERIFY(progress && progress->isVisible());
    // forced: no way out of the running upgrade
    QVERIFY(hidden(progress, "btnCancel"));
    QVERIFY(hidden(progress, "btnClose"));
    QCOMPARE(progress->findChild<QStackedWidget*>("stackedWidgetMain")->currentIndex(),
             int(UpgradeProcessView::PageDoing));
}

// Unplugs a T8 twice: first while the offer is open, which must remove the offer, then during an
// accepted upgrade, which must turn the progress card to its failed page. The N7 set up by init()
// is replaced in all three shared places, so the T8 is not taken for a mismatch.
void TestDeviceMgrOffers::disconnectDropsOfferAndFailsT8Upgrade()
{
    serveOffer(false);
    Common::Instance()->setDevicesData({model(QStringLiteral("M8"), kT8)});
    Common::Instance()->setCurrentDeviceData(model(QStringLiteral("M8"), kT8));
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(kT8);
    m_mgr = std::make_unique<KLDeviceMgr>();
    {
        AsciiPeer peer(AsciiPeer::T8);
        connectPeer(peer, true, QStringLiteral("M8"), kT8);
        WAIT_FOR_CHECK();
        QPointer<FirmwareUpgradeView> offer = m_mgr->upgradeView();
        QVERIFY(offer);
        peer.unplug();
        QTRY_VERIFY(!offer);
    }
    // The first connection has to be gone before a second peer connects, or its late end could hit
    // the new one.
    QTRY_VERIFY(!dm()->isDeviceConnected());
    m_server->clearRequests();
    AsciiPeer peer(AsciiPeer::T8);
    connectPeer(peer, true, QStringLiteral("M8"), kT8);
    // This second check can only run if the flag set by the first was cleared in between;
    // otherwise the wait passes at once and no offer stands.
    WAIT_FOR_CHECK();
    QVERIFY(m_mgr->upgradeView());
    QTest::mouseClick(m_mgr->upgradeView()->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    QPointer<UpgradeProcessView> progress = m_mgr->upgradeProcessView();
    QTRY_VERIFY(progress && progress->isVisible());
    QCOMPARE(progress->findChild<QStackedWidget*>("stackedWidgetMain")->currentIndex(),
             int(UpgradeProcessView::PageDoing));
    peer.unplug();
    QTRY_COMPARE(progress->findChild<QStackedWidget*>("stackedWidgetMain")->currentIndex(),
                 int(UpgradeProcessView::PageFailed));
}

// Emits the version report by hand with a connected HID record in place, so no machine is needed.
// The checks follow without waiting, as the manager acts within the emit.
void TestDeviceMgrOffers::t6OnHidIsNeverChecked()
{
    serveOffer(false);
    KL_DEVICE_DATA hid = model(QStringLiteral("M712"), QStringLiteral("Crafter Notch Plus"));
    hid.isHID = true;
    hid.connected = true;
    m_mgr = std::make_unique<KLDeviceMgr>();
    Common::Instance()->setCurrentDeviceData(hid);
    emit dm()->sig_transportFirmwareVersion(QStringLiteral("M712_V1.0.0"));
    QVERIFY(!m_mgr->upgradeViewModel());
    // re-armed: the next report may try again
    QVERIFY(!m_mgr->firmwareCheckStarted());
    QVERIFY(requestsTo(*m_server, QStringLiteral("/firmware/version/latest")).isEmpty());
}

// Besides usable lists, the rows separate a reply that is refused from one that is read and holds
// nothing: an object without data is read, an array or a page of text is not. A missing id becomes
// 0, so the empty model code gives 0 followed by two blanks.
void TestDeviceMgrOffers::seriesListReading_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("records");   // "id typeName series"
    QTest::newRow("first of a model wins")
        << QByteArray(R"({"data":[{"id":3,"typeName":"M916","series":"Flint Notch Mini"},{"id":4,"typeName":"M916"}]})")
        << true << QStringList{"3 M916 Flint Notch Mini"};
    QTest::newRow("elements without a text model code skipped")
        << QByteArray(R"({"data":[{"id":1},{"id":2,"typeName":7},{"id":5,"typeName":"N7","series":"Nova Notch Max"},5]})")
        << true << QStringList{"5 N7 Nova Notch Max"};
    QTest::newRow("an empty model code is kept") << QByteArray(R"({"data":[{"typeName":""}]})") << true
                                                 << QStringList{"0  "};
    QTest::newRow("no data") << QByteArray(R"({"ok":true})") << true << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << false << QStringList();
    QTest::newRow("an array") << QByteArray("[1,2]") << false << QStringList();
    // The blanks are legal in JSON, so this reply would parse as an empty list. It is refused for
    // its size alone.
    QTest::newRow("too large") << QByteArray(R"({"data":[)") + QByteArray(5 * 1024 * 1024, ' ') + "]}" << false
                               << QStringList();
    QByteArray many = "{\"data\":[";
    QStringList kept;
    // Builds M0 to M1000, all different, so none is dropped as a repeat. M0 to M999 are expected
    // back, each record ending in a blank because no series is given.
    for (int i = 0; i < 1001; ++i) {
        many += QStringLiteral(R"(%1{"id":%2,"typeName":"M%2"})").arg(i ? "," : "").arg(i).toUtf8();
        if (i < 1000)
            kept << QStringLiteral("%1 M%1 ").arg(i);
    }
    QTest::newRow("a thousand and one") << many + "]}" << true << kept;
}

void TestDeviceMgrOffers::seriesListReading()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, read);
    QFETCH(QStringList, records);
    QList<KL_DEVICE_DATA> devices;
    // The reader is static and needs neither manager nor server. Where it returns false the list
    // must stay empty too, which the comparison of the records checks.
    QCOMPARE(KLDeviceMgr::parseSeriesList(reply, &devices), read);
    QStringList got;
    // Type and series go in with one arg() call, which fills both places at once; a percent sign
    // in the type could otherwise be taken for a place to fill.
    for (const KL_DEVICE_DATA& d : devices)
        got << QStringLiteral("%1 %2 %3").arg(d.id).arg(d.typeName, d.series);
    QCOMPARE(got, records);

    // picture paths: a plain last segment only
    const QString folder = Kalvo::KLPath::getAppUserDataPath();
    // The query is cut off and the name is joined to the folder as it stands, with no separator
    // added.
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QStringLiteral("https://cdn.example/a/m916.png?x=1")),
             folder + QStringLiteral("m916.png"));
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QStringLiteral("/a/b/")), QString());
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QStringLiteral("https://cdn.example/a/..")), QString());
    // Escapes are decoded before the name is judged. %2E%2E is two dots again and gives no path,
    // and neither does a name with a backslash in it.
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QStringLiteral("https://cdn.example/a/%2E%2E")), QString());
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QStringLiteral("https://cdn.example/a/x%5C..%5Cevil.png")), QString());
    // Decoded, the tail reads ../../evil.png. The last segment is taken after that, so evil.png
    // remains and lands in the picture folder.
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QStringLiteral("https://cdn.example/a/..%2F..%2Fevil.png")),
             folder + QStringLiteral("evil.png"));
    QCOMPARE(KLDeviceMgr::thumbnailFilePath(QString()), QString());
}

// The limit counts models, not bytes. Both rows end with M999: the first because the list ends
// there, the second because M1000 is the one too many.
void TestDeviceMgrOffers::seriesListKeepsAThousandModels_data()
{
    QTest::addColumn<int>("models");
    QTest::addColumn<int>("kept");
    QTest::newRow("1,000") << 1000 << 1000;
    QTest::newRow("1,001: the last is dropped") << 1001 << 1000;
}

void TestDeviceMgrOffers::seriesListKeepsAThousandModels()
{
    QFETCH(int, models);
    QFETCH(int, kept);
    QJsonArray data;
    for (int i = 0; i < models; ++i)
        data.append(QJsonObject{{QStringLiteral("id"), i}, {QStringLiteral("typeName"), QStringLiteral("M%1").arg(i)}});
    const QByteArray reply = QJsonDocument(QJsonObject{{QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
    QList<KL_DEVICE_DATA> devices;
    QVERIFY(KLDeviceMgr::parseSeriesList(reply, &devices));
    QCOMPARE(devices.size(), kept);
    QCOMPARE(devices.last().typeName, QStringLiteral("M%1").arg(kept - 1));
}

// Of four elements two survive: the second M916 repeats the first, and the numeric type is
// skipped. One picture address is complete and the other starts at the root, so the latter must
// come out with the server's address in front.
void TestDeviceMgrOffers::seriesListPublishedWithThumbnails()
{
    const QByteArray list = QStringLiteral(
                                R"({"data":[{"id":3,"typeName":"M916","series":"Flint Notch Mini","maker":"K",)"
                                R"("imgFileUrl":"%1/img/m916.png"},{"id":4,"typeName":"M916"},{"typeName":5},)"
                                R"({"id":7,"typeName":"N7","series":"Nova Notch Max","imgFileUrl":"/img/n7.png"}]})")
                                .arg(m_server->baseUrl())
                                .toUtf8();
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply(list));
    m_server->setReply("GET", QStringLiteral("/img/m916.png"), bodyReply(pngBytes(Qt::red)));
    m_server->setReply("GET", QStringLiteral("/img/n7.png"), bodyReply(pngBytes(Qt::blue)));
    const QString folder = Kalvo::KLPath::getAppUserDataPath();
    // Pictures from an earlier run would satisfy the colour checks without a download.
    QFile::remove(folder + QStringLiteral("m916.png"));
    QFile::remove(folder + QStringLiteral("n7.png"));

    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy updated(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceList);
    QVERIFY(updated.wait(10000));
    const QList<KL_DEVICE_DATA> known = Common::Instance()->getDevicesData();
    QCOMPARE(known.size(), 2);
    QCOMPARE(known.at(0).id, 3);
    QCOMPARE(known.at(0).maker, QStringLiteral("K"));
    // The path is already in the record when the list is published, although the file may still be
    // on its way.
    QCOMPARE(known.at(0).imagePath, folder + QStringLiteral("m916.png"));
    QCOMPARE(known.at(1).typeName, QStringLiteral("N7"));
    QCOMPARE(known.at(1).imageUrl, m_server->baseUrl() + QStringLiteral("/img/n7.png"));
    const QJsonDocument body = QJsonDocument::fromJson(
        requestsTo(*m_server, QStringLiteral("/device/snprefix/list")).first().body);
    QVERIFY(body.isObject() && body.object().isEmpty());
    // the pictures arrive from the worker thread
    QTRY_COMPARE_WITH_TIMEOUT(QImage(folder + QStringLiteral("m916.png")).pixelColor(0, 0), QColor(Qt::red), 10000);
    // A file that has not arrived loads as a null image, whose pixel colour is invalid, so the
    // comparison simply fails until the picture is there.
    QTRY_COMPARE_WITH_TIMEOUT(QImage(folder + QStringLiteral("n7.png")).pixelColor(0, 0), QColor(Qt::blue), 10000);
}

void TestDeviceMgrOffers::emptyOrBrokenListsKeepKnownMachines_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("updates");
    QTest::newRow("empty list") << QByteArray(R"({"data":[]})") << 1;
    QTest::newRow("not JSON") << QByteArray("not json") << 0;
    QTest::newRow("empty reply") << QByteArray() << 0;
    QTest::newRow("a page") << QByteArray("<html>reply text of the server</html>") << 0;
}

// The N7 from init() has to survive an answer without machines. A list that was read but is empty
// still counts as an answer and gives one update; a reply that could not be read gives none.
void TestDeviceMgrOffers::emptyOrBrokenListsKeepKnownMachines()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, updates);
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply(reply));
    const LogCapture log;
    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy updated(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceList);
    QTRY_COMPARE(requestsTo(*m_server, QStringLiteral("/device/snprefix/list")).size(), 1);
    // the request object goes once its reply is handled
    QTRY_VERIFY(m_mgr->findChildren<KLHttp*>().isEmpty());
    // Counted after the request object has gone. Before that, 0 updates would only mean that the
    // reply had not been handled yet.
    QCOMPARE(updated.count(), updates);
    const QList<KL_DEVICE_DATA> known = Common::Instance()->getDevicesData();
    QCOMPARE(known.size(), 1);
    QCOMPARE(known.first().typeName, QStringLiteral("N7"));
    // the log gives the reply's length, never its text
    if (!reply.isEmpty())
        QVERIFY2(!log.contains(QString::fromUtf8(reply)), qPrintable(log.lineWith(QString::fromUtf8(reply))));
}

// Without a server the list request fails; the pages that asked for the
// list (the settings' machine box) are answered with the one known.
void TestDeviceMgrOffers::noServerStillAnswersTheWaitingPages()
{
    Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy updated(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceList);
    QTRY_VERIFY(m_mgr->findChildren<KLHttp*>().isEmpty());
    QTRY_COMPARE(updated.count(), 1);
    // Asking again on the same manager must bring a second update, so a failed request does not
    // block later ones.
    m_mgr->slot_getServerDeviceInfo();
    QTRY_COMPARE(updated.count(), 2);
    QCOMPARE(Common::Instance()->getDevicesData().first().typeName, QStringLiteral("N7"));
}

// Two servers on different ports stand for the service and a foreign picture host. The list
// request must carry the token, the picture request must not, although both come from the same
// manager.
void TestDeviceMgrOffers::thumbnailsCarryNoTokenToOtherHosts()
{
    HttpTestServer pictures;
    QVERIFY(pictures.listen());
    pictures.setReply("GET", QStringLiteral("/m.png"), bodyReply(pngBytes()));
    const QByteArray list =
        QStringLiteral(R"({"data":[{"typeName":"M916","imgFileUrl":"%1/m.png"}]})").arg(pictures.baseUrl()).toUtf8();
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply(list));
    Kalvo::KLAccountManager::Instance()->setAccountToken(QStringLiteral("account-token"));
    m_mgr = std::make_unique<KLDeviceMgr>();
    QTRY_COMPARE_WITH_TIMEOUT(pictures.requests().size(), 1, 10000);
    QCOMPARE(requestsTo(*m_server, QStringLiteral("/device/snprefix/list")).first().header("x-access-token"),
             QByteArray("account-token"));
    QVERIFY(pictures.requests().first().header("x-access-token").isEmpty());
    Kalvo::KLAccountManager::Instance()->setAccountToken(QString());
}

// Sixteen pictures and the list itself make 17 requests. No more than three may be open at once;
// the lower bound of two shows that the pictures are not fetched strictly one after another.
void TestDeviceMgrOffers::thumbnailsFetchedAFewAtATime()
{
    QByteArray list = "{\"data\":[";
    for (int i = 0; i < 16; ++i) {
        list += QStringLiteral(R"(%1{"id":%2,"typeName":"S%2","imgFileUrl":"%3/img/s%2.png"})")
                    .arg(i ? "," : "").arg(i).arg(m_server->baseUrl()).toUtf8();
        HttpTestServer::Reply picture = bodyReply(pngBytes(Qt::green));
        // Holds each picture back long enough for downloads to overlap; with instant replies the
        // count of open requests would say little.
        picture.delayMs = 100;
        m_server->setReply("GET", QStringLiteral("/img/s%1.png").arg(i), picture);
    }
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply(list + "]}"));
    m_mgr = std::make_unique<KLDeviceMgr>();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 17, 10000);
    QVERIFY2(m_server->maxInFlight() <= 3, qPrintable(QString::number(m_server->maxInFlight())));
    QVERIFY(m_server->maxInFlight() >= 2);
}

void TestDeviceMgrOffers::thumbnailRefusedWhileItArrives()
{
    // No length: only the stream can tell it is too large.
    HttpTestServer::Reply huge;
    // Just past the limit, so the refusal comes from the limit itself and not from some much
    // larger size.
    huge.fillBytes = KLHttp::kPictureReplyBytes + 1024;
    huge.noLength = true;
    m_server->setReply("GET", QStringLiteral("/img/huge.png"), huge);
    const QByteArray list =
        QStringLiteral(R"({"data":[{"typeName":"M916","imgFileUrl":"%1/img/huge.png"}]})").arg(m_server->baseUrl()).toUtf8();
    m_server->setReply("POST", QStringLiteral("/device/snprefix/list"), bodyReply(list));
    QStringList warnings;
    // Qt takes a plain function pointer as message handler, so the lambda cannot capture anything.
    // It reaches the local list through this static pointer.
    static QStringList* seen = nullptr;
    seen = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && text.contains(QLatin1String("thumbnail")))
            seen->append(text);
    });
    m_mgr = std::make_unique<KLDeviceMgr>();
    QTRY_VERIFY_WITH_TIMEOUT(!warnings.isEmpty(), 10000);
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.first().contains(QStringLiteral("larger than %1 bytes").arg(KLHttp::kPictureReplyBytes)),
             qPrintable(warnings.first()));
}

// An empty host keeps the loopback server set by init(). The second row is a plain http address on
// another host, where the upload must not go.
void TestDeviceMgrOffers::uploadGoesOnlyWhereTheTokenMay_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("sent");
    QTest::newRow("loopback") << QString() << true;
    QTest::newRow("plain http elsewhere") << QStringLiteral("http://api.ferrow-test.invalid") << false;
}

void TestDeviceMgrOffers::uploadGoesOnlyWhereTheTokenMay()
{
    QFETCH(QString, host);
    QFETCH(bool, sent);
    m_server->setJsonReply("POST", QStringLiteral("/device/upload"), QJsonObject{{"code", 0}});
    m_server->setJsonReply("POST", QStringLiteral("/device/snprefix/list"), QJsonObject{{"data", QJsonArray()}});
    // The loopback server stands in as the proxy of the other host: whatever is sent there reaches it.
    if (!host.isEmpty()) {
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), host);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                         m_server->port()));
    }
    // The proxy holds for the whole process. A destructor resets it on each way out of the test,
    // including the early return and a failed check.
    struct ProxyReset
    {
        ~ProxyReset() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }
    } proxyReset;
    KL_DEVICE_DATA current = model(QStringLiteral("N7"), kT7);
    current.connected = true;
    current.sn = QStringLiteral("SN77");
    m_mgr = std::make_unique<KLDeviceMgr>();
    // The list request does reach the server in both rows, in the second through the proxy. That
    // proves the route works, so a missing upload means it was held back.
    QTRY_COMPARE(requestsTo(*m_server, QStringLiteral("/device/snprefix/list")).size(), 1);
    // Waits until the list request is gone, so the number of request objects counted further down
    // is that of the upload alone.
    QTRY_VERIFY(m_mgr->findChildren<KLHttp*>().isEmpty());
    Common::Instance()->setCurrentDeviceData(current);
    emit dm()->sig_transportMacAddr(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    // no request is even started where the identity may not go
    QCOMPARE(m_mgr->findChildren<KLHttp*>().size(), sent ? 1 : 0);
    if (!sent)
        return;
    QTRY_COMPARE(requestsTo(*m_server, QStringLiteral("/device/upload")).size(), 1);
    QVERIFY(requestsTo(*m_server, QStringLiteral("/device/upload")).first().body.contains("SN77"));
}

void TestDeviceMgrOffers::uploadLeavesOutAddressOfHidMachine_data()
{
    QTest::addColumn<bool>("hid");
    QTest::newRow("HID") << true;
    QTest::newRow("Bluetooth") << false;
}

// The upload goes out for both kinds of link; only the address differs. Over HID the key must be
// absent altogether, not sent empty, while the serial number and the firmware version are still
// there.
void TestDeviceMgrOffers::uploadLeavesOutAddressOfHidMachine()
{
    QFETCH(bool, hid);
    m_server->setJsonReply("POST", QStringLiteral("/device/upload"), QJsonObject{{"code", 0}});
    KL_DEVICE_DATA current = model(QStringLiteral("N7"), kT7);
    current.isHID = hid;
    current.connected = true;
    current.sn = QStringLiteral("SN77");
    current.firmwareVersion = QStringLiteral("2.4.1");
    m_mgr = std::make_unique<KLDeviceMgr>();
    Common::Instance()->setCurrentDeviceData(current);
    emit dm()->sig_transportMacAddr(QStringLiteral("AA:BB:CC:DD:EE:FF"));
    QTRY_COMPARE(requestsTo(*m_server, QStringLiteral("/device/upload")).size(), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(requestsTo(*m_server, QStringLiteral("/device/upload")).first().body).object();
    QCOMPARE(body.contains(QStringLiteral("bluetoothAddress")), !hid);
    if (!hid)
        QCOMPARE(body.value(QStringLiteral("bluetoothAddress")).toString(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
    QCOMPARE(body.value(QStringLiteral("deviceId")).toString(), QStringLiteral("SN77"));
    QCOMPARE(body.value(QStringLiteral("version")).toString(), QStringLiteral("2.4.1"));
    // No account token is set here, yet userId must still be present and be a JSON number, not
    // text or null.
    QVERIFY(body.value(QStringLiteral("userId")).isDouble());
}

FERROW_TEST_MAIN(TestDeviceMgrOffers)
#include "tst_devicemgroffers.moc"
