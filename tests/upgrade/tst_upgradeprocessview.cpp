// The upgrade progress card: heights, the bar animation and its cap, the
// T6 path's end, Escape per page, the delayed disconnect, help and retry.
#include "devicemanager.h"
#include "firmwareupgradeviewmodel.h"
#include "klpath.h"
#include "portdata.h"
#include "t6peer.h"
#include "testmain.h"
#include "upgradefiles.h"
#include "upgradeprocessview.h"
#include "upgradetesthelpers.h"
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

using namespace UpgradeTest;

// Runs the progress card against a pseudo-terminal that plays the machine. For the ordinary device
// the card's own model sends commands and image through the link, and the test writes the replies
// by hand. For the T6 family there is no model: DeviceManager carries the transfer and its signals
// move the card. Tests leave the link closed or the device changed, so init() links again and
// restores the device before each test and data row.
class TestUpgradeProcessView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void heights_data();
    void heights();
    void animation();
    void t6End_data();
    void t6End();
    void escape_data();
    void escape();
    void delayedDisconnect_data();
    void delayedDisconnect();
    void helpThenRetry();
    void retryRunsAgain();
    void offeredImageIsFetchedWhenTheUpgradeStarts();
    void uncheckedOfferIsNeverFetchedNorFlashed_data();
    void uncheckedOfferIsNeverFetchedNorFlashed();
    void t6RetryRestartsTransfer();

private:
    // Returns the stack index, which the tests compare with the Page values of UpgradeProcessView.
    static int page(UpgradeProcessView* view) { return view->findChild<QStackedWidget*>("stackedWidgetMain")->currentIndex(); }
    static QProgressBar* bar(UpgradeProcessView* view) { return view->findChild<QProgressBar*>("progressBar"); }
    QString writeImage(const QByteArray& image);
    void relink();
    // Opened once and shared by all tests; init() empties it so that bytes from an earlier test
    // are not taken for new ones.
    PtyPair m_pty;
};

void TestUpgradeProcessView::initTestCase()
{
    QVERIFY(m_pty.open());
    // Registers the series "Test Six" as a T6. Tests choose the T6 path by making a device of that
    // series the current one.
    Common::Instance()->setMachineFamily(QStringLiteral("Test Six"), QStringLiteral("T6"));
}

void TestUpgradeProcessView::init()
{
    relink();
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("SN1"));
    // Comes last, so that anything sent while linking or setting the device is dropped as well.
    // Checks that received() is empty rely on this.
    m_pty.takeReceived();
}

void TestUpgradeProcessView::relink()
{
    QVERIFY(linkTo(m_pty));
}

// Writes the image to one fixed path, replacing the image of the previous call, and registers it
// as accepted. Returns an empty path when the file can't be opened.
QString TestUpgradeProcessView::writeImage(const QByteArray& image)
{
    const QString path = Kalvo::KLPath::getAppUserDataPath() + QStringLiteral("fw.bin");
    QFile file(path);
    // QVERIFY can't be used here: it returns without a value, and this method returns a string.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(image);
    // The bytes must be on disk before the file is accepted by its digest.
    file.close();
    // as if it had arrived from the service host, its digest named
    UpgradeFiles::acceptDownload(path, offerOf(image));
    return path;
}

void TestUpgradeProcessView::heights_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("height");
    QTest::newRow("progress") << false << int(UpgradeProcessView::PageDoing) << 284;
    QTest::newRow("progress, forced") << true << int(UpgradeProcessView::PageDoing) << 220;
    QTest::newRow("failed, forced") << true << int(UpgradeProcessView::PageFailed) << 280;
}

void TestUpgradeProcessView::heights()
{
    QFETCH(bool, forced);
    QFETCH(int, page);
    QFETCH(int, height);
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    // The qualified name is needed because the local variable page hides the helper.
    QCOMPARE(TestUpgradeProcessView::page(&view), int(UpgradeProcessView::PageDoing));
    QCOMPARE(view.findChild<QLabel*>("labelProgress")->text(), QStringLiteral("0%"));
    // resetView() is what puts the card into its forced form. It runs before the failure page is
    // chosen, so the 280 is reached by going from forced progress to forced failure.
    if (forced)
        view.resetView();
    if (page == UpgradeProcessView::PageFailed)
        view.showFailedPage();
    view.show();
    QCOMPARE(view.height(), height);
    // The list includes buttons on pages that are not current. isVisible() would be false for
    // those in any case, while isHidden() tells whether the card itself hid them.
    for (const char* name : {"btnClose", "btnCancel", "btnCloseSuccess", "btnCloseFailed", "btnHelpCenter"})
        QCOMPARE(view.findChild<QPushButton*>(name)->isHidden(), forced);
}

// The bar moves 2 per tick, overshoots the target by one tick and never
// passes 89 by itself.
void TestUpgradeProcessView::animation()
{
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.startUpgrade(writeImage("image"));
    // A model after startUpgrade() means that the card took the ordinary path, not the T6 one.
    QVERIFY(view.model());
    view.model()->setTimings(5000, 60000);
    QTRY_COMPARE(bar(&view)->value(), 54);   // reports 20 and 50
    QTest::qWait(100);
    // The same value after 100 ms shows that the bar has come to rest and was not merely passing
    // through 54.
    QCOMPARE(bar(&view)->value(), 54);
    QCOMPARE(view.findChild<QLabel*>("labelProgress")->text(), QStringLiteral("54%"));
    // A report of 100 is only a target here. From 54 the bar climbs in steps of 2 to 88, and the
    // next step would be 90, past the cap of 89.
    emit view.model()->sig_updateProcess(100);
    QTRY_COMPARE(bar(&view)->value(), 88);
    QTest::qWait(100);
    QCOMPARE(bar(&view)->value(), 88);
}

// The finish signal brings no result of its own, so the card judges by the progress before it: 100
// leads to success, 99 to failure. Reports outside 0 to 100 leave the bar where it was, so 40
// followed by 101 stays at 40 and ends as a failure.
void TestUpgradeProcessView::t6End_data()
{
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<int>("barValue");
    QTest::addColumn<int>("page");
    QTest::newRow("100 then end") << QList<int>{40, 100} << 100 << int(UpgradeProcessView::PageSuccess);
    QTest::newRow("99 then end") << QList<int>{40, 99} << 99 << int(UpgradeProcessView::PageFailed);
    QTest::newRow("101 ignored") << QList<int>{40, 101} << 40 << int(UpgradeProcessView::PageFailed);
    QTest::newRow("-1 ignored") << QList<int>{40, -1} << 40 << int(UpgradeProcessView::PageFailed);
}

void TestUpgradeProcessView::t6End()
{
    QFETCH(QList<int>, reports);
    QFETCH(int, barValue);
    QFETCH(int, page);
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Test Six");
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.startUpgrade(writeImage("t6 image"));
    // No model exists on this path; the signals emitted below stand in for the device manager's
    // transfer.
    QVERIFY(!view.model());
    for (int value : reports)
        emit DeviceManager::instance()->sig_updateFirmwareProgress(value);
    // Checked without waiting: on the T6 path a report sets the bar directly and does not go
    // through the animation.
    QCOMPARE(bar(&view)->value(), barValue);
    emit DeviceManager::instance()->sig_updateFirmwareFinished();
    QCOMPARE(TestUpgradeProcessView::page(&view), page);
}

void TestUpgradeProcessView::escape_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("closes");
    QTest::newRow("progress") << false << int(UpgradeProcessView::PageDoing) << true;
    QTest::newRow("success") << false << int(UpgradeProcessView::PageSuccess) << true;
    QTest::newRow("failed") << false << int(UpgradeProcessView::PageFailed) << true;
    QTest::newRow("forced progress") << true << int(UpgradeProcessView::PageDoing) << false;
    QTest::newRow("forced failed") << true << int(UpgradeProcessView::PageFailed) << false;
}

// Escape cancels the transfer and closes the card on every page unless forced.
void TestUpgradeProcessView::escape()
{
    QFETCH(bool, forced);
    QFETCH(int, page);
    QFETCH(bool, closes);
    // On the heap because the card deletes itself when it closes; the QPointer turns null at that
    // moment.
    QPointer<UpgradeProcessView> view = new UpgradeProcessView;
    if (forced)
        view->resetView();
    // The page is set directly on the stack, with no upgrade started. The cancel command is
    // therefore expected even when nothing is being transferred.
    view->findChild<QStackedWidget*>("stackedWidgetMain")->setCurrentIndex(page);
    view->show();
    QTest::keyClick(view.data(), Qt::Key_Escape);
    if (closes) {
        QTRY_VERIFY(view.isNull());
        QVERIFY(waitForSent(m_pty, PortData().upgradeCancelCmd()));
        return;
    }
    // Gives a close that was wrongly queued time to happen before the card is checked to be still
    // there.
    QTest::qWait(100);
    QVERIFY(!view.isNull());
    // A forced card must ignore the key altogether: staying open but sending the cancel command
    // would be wrong too.
    QVERIFY(m_pty.received().isEmpty());
    // This card never closed itself, so the test has to free it.
    delete view;
}

// A successful upgrade drops the connection 300 ms later. Closing the card within that time calls
// the disconnect off.
void TestUpgradeProcessView::delayedDisconnect_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("closeAtOnce");
    QTest::addColumn<bool>("disconnects");
    QTest::newRow("with a MAC address") << "A1:B2:C3:D4:E5:F6" << false << true;
    QTest::newRow("no MAC address") << "" << false << false;
    QTest::newRow("closed before 300 ms") << "A1:B2:C3:D4:E5:F6" << true << false;
}

void TestUpgradeProcessView::delayedDisconnect()
{
    QFETCH(QString, mac);
    QFETCH(bool, closeAtOnce);
    QFETCH(bool, disconnects);
    // Starts from the current device and changes only its address, so the series stays the one
    // init() set and the model path is used.
    Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.address = mac;
    Common::Instance()->setCurrentDeviceData(device);
    const QByteArray image("firmware");
    QPointer<UpgradeProcessView> view = new UpgradeProcessView;
    view->startUpgrade(writeImage(image));
    view->model()->setTimings(5000, 10);
    QVERIFY(waitForSent(m_pty, PortData().firmwareStartCmd()));
    // Lets the event loop run on after the start command, so that the reply does not arrive right
    // on top of it.
    QTest::qWait(50);
    // Builds the six-byte reply: two leading bytes, then the image's CRC-32 as four raw bytes. The
    // explicit length 2 matters, since a plain C string would end at the first zero byte.
    m_pty.write(QByteArray("\0\0", 2) + QByteArray::fromHex(PortData().crc32String(image).toLatin1()));
    QTRY_COMPARE(page(view), int(UpgradeProcessView::PageSuccess));
    if (closeAtOnce)
        view->close();
    // Waits well past the 300 ms, so a disconnect that should not come would have shown up by now.
    QTest::qWait(500);
    QCOMPARE(!DeviceManager::instance()->isDeviceConnected(), disconnects);
    // Does nothing when the card has already deleted itself, because the QPointer is then null.
    delete view;
}

// Help lets the machine go and keeps the failure page; a retry then asks for a connection.
void TestUpgradeProcessView::helpThenRetry()
{
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.startUpgrade(QStringLiteral("fw.txt"));
    // Checked without retrying: this path is turned down inside startUpgrade(), before any event
    // loop runs.
    QCOMPARE(page(&view), int(UpgradeProcessView::PageFailed));
    QSignalSpy help(&view, &UpgradeProcessView::sig_openHelpCenter);
    QSignalSpy connection(&view, &UpgradeProcessView::sig_showDeviceConnectionView);
    view.show();
    QTest::mouseClick(view.findChild<QPushButton*>("btnHelpCenter"), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    // The retry must wait for this. With the machine still connected the click would start another
    // transfer and not ask for a connection.
    QTRY_VERIFY(!DeviceManager::instance()->isDeviceConnected());
    QCOMPARE(page(&view), int(UpgradeProcessView::PageFailed));
    QTest::mouseClick(view.findChild<QPushButton*>("btnRetry"), Qt::LeftButton);
    QCOMPARE(connection.count(), 1);
    QCOMPARE(page(&view), int(UpgradeProcessView::PageFailed));
}

// Retry with the machine there runs the transfer again on the same model.
void TestUpgradeProcessView::retryRunsAgain()
{
    const QByteArray image("firmware");
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.startUpgrade(writeImage(image));
    view.model()->setTimings(5000, 10);
    QVERIFY(waitForSent(m_pty, image));
    // Six bytes is the right length, but the checksum 7f7f7f7f does not belong to this image, so
    // the transfer counts as failed.
    m_pty.write(QByteArray(6, '\x7f'));
    QTRY_COMPARE(page(&view), int(UpgradeProcessView::PageFailed));
    // Drops the first copy of the image; otherwise the wait after the retry would be met by the
    // old bytes.
    m_pty.takeReceived();
    view.show();
    QTest::mouseClick(view.findChild<QPushButton*>("btnRetry"), Qt::LeftButton);
    QCOMPARE(page(&view), int(UpgradeProcessView::PageDoing));
    // No second setTimings() is needed, as the model and its short timings are kept across the
    // retry.
    QVERIFY(waitForSent(m_pty, image));
    m_pty.write(QByteArray("\0\0", 2) + QByteArray::fromHex(PortData().crc32String(image).toLatin1()));
    QTRY_COMPARE(page(&view), int(UpgradeProcessView::PageSuccess));
}

// An offer names its image by address: the card fetches it once the user
// took the offer, then sends it; an image that does not come fails the card,
// and a retry fetches it again.
void TestUpgradeProcessView::offeredImageIsFetchedWhenTheUpgradeStarts()
{
    const QByteArray image("offered firmware");
    HttpTestServer server;
    QVERIFY(server.listen());
    useServer(server);
    UpgradeFiles::Offer offer;
    offer.ok = true;
    offer.fileUrl = server.baseUrl() + QStringLiteral("/f/fw_3.1.0.bin");
    offer.version = QStringLiteral("3.1.0");
    offer.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    // startUpgrade() gets only the address, so the offer with its digest has to be remembered
    // beforehand. The digest is taken from the same bytes the server will later return.
    UpgradeFiles::rememberOffer(offer);
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.show();
    view.startUpgrade(offer.fileUrl);
    QTRY_COMPARE(page(&view), int(UpgradeProcessView::PageFailed));   // not on the server yet
    QCOMPARE(server.requests().size(), 1);
    // A failed fetch must not reach the machine: nothing is sent until the image is there.
    QVERIFY(m_pty.received().isEmpty());

    HttpTestServer::Reply reply;
    reply.body = image;
    server.setReply("GET", QStringLiteral("/f/fw_3.1.0.bin"), reply);
    QTest::mouseClick(view.findChild<QPushButton*>("btnRetry"), Qt::LeftButton);
    QCOMPARE(page(&view), int(UpgradeProcessView::PageDoing));
    // The model is already there while the image is still being fetched, so its timings can be set
    // before the transfer begins.
    QVERIFY(view.model());
    view.model()->setTimings(5000, 10);
    QVERIFY(waitForSent(m_pty, image));
    // One request for the failed attempt and one for the retry; the image is not fetched more
    // often than that.
    QCOMPARE(server.requests().size(), 2);
    m_pty.write(QByteArray("\0\0", 2) + QByteArray::fromHex(PortData().crc32String(image).toLatin1()));
    QTRY_COMPARE(page(&view), int(UpgradeProcessView::PageSuccess));
}

void TestUpgradeProcessView::uncheckedOfferIsNeverFetchedNorFlashed_data()
{
    QTest::addColumn<bool>("t6");
    QTest::addColumn<QJsonObject>("digests");   // put under the reply's "data"
    QTest::newRow("T7, no digest") << false << QJsonObject();
    QTest::newRow("T7, empty sha256") << false << QJsonObject{{"sha256", ""}};
    // A SHA-256 has 64 hex digits, so 66 valid ones are still refused. The md5 row below is the
    // opposite case: the right length of 32, but "q" is not a hex digit.
    QTest::newRow("T7, sha256 too long") << false << QJsonObject{{"sha256", QString(66, QLatin1Char('a'))}};
    QTest::newRow("T7, md5 not hex") << false << QJsonObject{{"md5", QString(32, QLatin1Char('q'))}};
    QTest::newRow("T6, no digest") << true << QJsonObject();
    QTest::newRow("T6, empty md5") << true << QJsonObject{{"md5", ""}};
}

// An offer read without a digest to check its image by is refused: kept by
// no one, so the card asked to upgrade from its address fetches nothing,
// sends nothing to the machine and ends on its failure page.
void TestUpgradeProcessView::uncheckedOfferIsNeverFetchedNorFlashed()
{
    QFETCH(bool, t6);
    QFETCH(QJsonObject, digests);
    HttpTestServer server;
    QVERIFY(server.listen());
    useServer(server);
    const QString url = server.baseUrl() + QStringLiteral("/f/fw_3.2.0.bin");
    // The image is ready to be served, so the absence of requests later comes from the refusal and
    // not from a missing file.
    server.setReply("GET", QStringLiteral("/f/fw_3.2.0.bin"), bytesReply("unchecked firmware"));
    QJsonObject reply = offer(url, QStringLiteral("3.2.0"));
    QJsonObject data = reply.value("data").toObject();
    for (auto it = digests.begin(); it != digests.end(); ++it)
        data.insert(it.key(), it.value());
    // toObject() gave a copy, so the changed object has to be put back into the reply.
    reply.insert("data", data);
    const UpgradeFiles::Offer read = UpgradeFiles::parseOffer(QJsonDocument(reply).toJson());
    // Handing in the refused offer is deliberate: the last check shows that remembering it leaves
    // nothing to be found under its address.
    UpgradeFiles::rememberOffer(read);

    if (t6) {
        Kalvo::KL_DEVICE_DATA device;
        device.series = QStringLiteral("Test Six");
        device.connected = true;
        Common::Instance()->setCurrentDeviceData(device);
    }
    // Watches the T6 path, where a transfer would report through the device manager and not
    // through the model.
    QSignalSpy t6Started(DeviceManager::instance(), &DeviceManager::sig_updateFirmwareProgress);
    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.show();
    view.startUpgrade(url);
    QTRY_COMPARE(page(&view), int(UpgradeProcessView::PageFailed));
    // Leaves time for a late request or command before the checks that nothing happened.
    QTest::qWait(100);
    QVERIFY(server.requests().isEmpty());
    QVERIFY(m_pty.received().isEmpty());
    QCOMPARE(t6Started.count(), 0);
    QVERIFY(!QFile::exists(UpgradeFiles::downloadFolder() + QStringLiteral("fw_3.2.0.bin")));
    // read as refused: no offer is kept of it
    QVERIFY(read.unchecked);
    QVERIFY(!read.ok);
    QVERIFY(!UpgradeFiles::isFetchable(read));
    UpgradeFiles::Offer kept;
    QVERIFY(!UpgradeFiles::offerAt(url, &kept));
}

// On a T6 the device manager carries the transfer; retry starts it there again.
void TestUpgradeProcessView::t6RetryRestartsTransfer()
{
    DeviceManager* manager = DeviceManager::instance();
    // The link made by init() has to be gone first, because this test connects to a peer with a
    // port of its own.
    manager->disconnectDevice();
    QTRY_VERIFY(!manager->isDeviceConnected());
    T6Peer peer;
    QVERIFY(peer.open());
    peer.setUpgradeReady(false);
    QVERIFY(linkTo(peer.portPath()));
    Kalvo::KL_DEVICE_DATA device;
    device.series = QStringLiteral("Test Six");
    device.connected = true;
    Common::Instance()->setCurrentDeviceData(device);
    const QByteArray upgradeCommand = QByteArray::fromHex("bb00470000");

    UpgradeProcessView view;
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    view.startUpgrade(writeImage("t6 image"));
    QTRY_COMPARE(peer.commands().count(upgradeCommand), 1);
    // The test plays the progress itself. An end at 99 counts as a failure, which brings up the
    // page with the retry button.
    emit manager->sig_updateFirmwareProgress(99);
    emit manager->sig_updateFirmwareFinished();
    QCOMPARE(page(&view), int(UpgradeProcessView::PageFailed));
    view.show();
    QTest::mouseClick(view.findChild<QPushButton*>("btnRetry"), Qt::LeftButton);
    QCOMPARE(page(&view), int(UpgradeProcessView::PageDoing));
    // The peer's list keeps the first command, so a second transfer shows as a count of 2.
    QTRY_COMPARE(peer.commands().count(upgradeCommand), 2);
    // Lets go of the port while the peer behind it still exists; it is destroyed when this method
    // returns.
    manager->disconnectDevice();
    QTRY_VERIFY(!manager->isDeviceConnected());
}

FERROW_TEST_MAIN(TestUpgradeProcessView)
#include "tst_upgradeprocessview.moc"
