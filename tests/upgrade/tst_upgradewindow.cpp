// The module upgrade window (QML) over a host frame, with real clicks: forced
// and optional offers, no cancel while in progress, the result page after an
// immediate failure, retry with and without a machine, and the user's paths
// through the firmware cards and the window to a machine on a pseudo-terminal.
#include "blueupgrade.h"
#include "firmwareupgradeview.h"
#include "firmwareupgradeviewmodel.h"
#include "klpath.h"
#include "klsubwinmanager.h"
#include "logcapture.h"
#include "qmlhostwidget.h"
#include "testmain.h"
#include "upgradefiles.h"
#include "upgradeprocessview.h"
#include "upgradetesthelpers.h"
#include "upgradewindow.h"
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QQuickItem>
#include <QStackedWidget>
#include <QFile>

using namespace UpgradeTest;

class TestUpgradeWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offer_data();
    void offer();
    void closeButtonShowsItsPicture();
    void progressHasNoCancel();
    void immediateFailureShowsResult();
    void retry_data();
    void retry();
    void moduleUpgradeByClicks();
    void firmwareCardsByClicks();

private:
    QQuickItem* item(const char* name) const;
    void click(const char* name);
    KLQuickWidget* window() const { return qobject_cast<KLQuickWidget*>(klSubWinManager::instance()->upgradeWindow()); }
    BlueUpgrade* model() const { return klSubWinManager::instance()->upgradeModel(); }
    void openWindow();

    PtyPair m_pty;
    QWidget m_host;
    std::unique_ptr<HttpTestServer> m_server;
};

void TestUpgradeWindow::initTestCase()
{
    m_host.resize(1200, 800);
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    UpgradeWindow::install(&m_host);
    QVERIFY(m_pty.open());
    QVERIFY(linkTo(m_pty));
    BlueUpgrade::Timings timings;
    timings.timeoutMs = 5000;
    timings.creepMs = 20;
    timings.atModeDelayMs = 20;
    timings.stepDelayMs = 20;
    model()->setTimings(timings);
}

void TestUpgradeWindow::init()
{
    m_server.reset(new HttpTestServer);
    QVERIFY(m_server->listen());
    useServer(*m_server);
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("SN1"), QStringLiteral("1.0.2"));
    model()->setOpType(BlueUpgrade::Type_Upgrade_Bluetooth);
    model()->setForced(false);
    m_pty.takeReceived();
}

void TestUpgradeWindow::cleanup()
{
    klSubWinManager::instance()->closeBleUpgrade();
    QTRY_VERIFY(!window());
}

void TestUpgradeWindow::openWindow()
{
    klSubWinManager::instance()->showBleUpgrade();
    QVERIFY(window());
    QTRY_VERIFY(window()->rootObject());
    QTRY_VERIFY(item("offerPage"));
    QTest::qWait(50);
}

QQuickItem* TestUpgradeWindow::item(const char* name) const
{
    if (!window() || !window()->rootObject())
        return nullptr;
    return window()->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
}

void TestUpgradeWindow::click(const char* name)
{
    QQuickItem* target = item(name);
    QVERIFY2(target, name);
    QVERIFY2(target->isVisible(), name);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window()->quickView(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void TestUpgradeWindow::offer_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<int>("opType");
    QTest::addColumn<bool>("declinable");
    QTest::newRow("optional module offer") << false << 2 << true;
    QTest::newRow("forced module offer") << true << 2 << false;
    QTest::newRow("forced, firmware kind") << true << 1 << true;
}

void TestUpgradeWindow::offer()
{
    QFETCH(bool, forced);
    QFETCH(int, opType);
    QFETCH(bool, declinable);
    model()->setForced(forced);
    model()->setOpType(opType);
    openWindow();
    QCOMPARE(model()->upgradeStatus(), 1000);
    QCOMPARE(item("offerClose")->isVisible(), declinable);
    QCOMPARE(item("upgradeLater")->isVisible(), declinable);
    QVERIFY(item("upgradeNow")->isVisible());
    if (declinable) {
        QSignalSpy lang(klSubWinManager::instance(), &klSubWinManager::sig_showMachineLangUpgrade);
        model()->setLastVer(QStringLiteral("1.0.9"));
        click("upgradeLater");
        QTRY_VERIFY(!window());
        QCOMPARE(lang.count(), 1);
        QCOMPARE(Kalvo::KLConfigManager::instance()->getNotUpdateBleVersion(), QStringLiteral("1.0.9"));
    }
}

// The offer's close button shows its picture, and opening the window misses
// no resource.
void TestUpgradeWindow::closeButtonShowsItsPicture()
{
    LogCapture log;
    openWindow();
    QQuickItem* close = item("offerClose");
    QVERIFY(close);
    QVERIFY(close->isVisible());
    QQuickItem* picture = nullptr;
    for (QQuickItem* child : close->childItems()) {
        if (child->inherits("QQuickImage"))
            picture = child;
    }
    QVERIFY(picture);
    QCOMPARE(picture->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/login/close.png")));
    QTRY_COMPARE(picture->property("status").toInt(), 1);   // Image.Ready
    QVERIFY(picture->property("sourceSize").toSize().isValid());
    QVERIFY2(!log.contains(QStringLiteral("Cannot open")), qPrintable(log.lines().join(QLatin1Char('\n'))));
}

void TestUpgradeWindow::progressHasNoCancel()
{
    openWindow();
    model()->writeUpgradeStatus(1001);
    QTRY_VERIFY(item("progressPage"));
    QVERIFY(!item("cancelUpgrade")->isVisible());
}

// No downloaded file: the transfer fails at once and the result page offers help and retry.
void TestUpgradeWindow::immediateFailureShowsResult()
{
    openWindow();
    QSignalSpy status(model(), &BlueUpgrade::upgradeChanged);
    click("upgradeNow");
    QTRY_VERIFY(item("resultPage"));
    QCOMPARE(model()->upgradeStatus(), 1003);
    QVERIFY(status.count() >= 2);
    QCOMPARE(item("resultTitle")->property("text").toString(), QStringLiteral("cut_UpdateFailedTitle"));
    QVERIFY(item("helpButton")->isVisible());
    QCOMPARE(item("mainButton")->property("title").toString(), QStringLiteral("cut_Retry"));
}

void TestUpgradeWindow::retry_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("machine connected") << true;
    QTest::newRow("machine gone") << false;
}

void TestUpgradeWindow::retry()
{
    QFETCH(bool, connected);
    openWindow();
    click("upgradeNow");
    QTRY_VERIFY(item("resultPage"));
    setDevice(QStringLiteral("T7_V2.0.1"), QStringLiteral("SN1"), QStringLiteral("1.0.2"), true, connected);
    QList<int> statuses;
    connect(model(), &BlueUpgrade::upgradeChanged, this, [&] { statuses << model()->upgradeStatus(); });
    QSignalSpy connection(model(), &BlueUpgrade::sig_showDeviceConnection);
    click("mainButton");
    if (connected) {
        QTRY_COMPARE(statuses, (QList<int>{1000, 1001, 1003}));
        QVERIFY(window());
        QCOMPARE(connection.count(), 0);
    } else {
        QTRY_VERIFY(!window());
        QCOMPARE(connection.count(), 1);
        QCOMPARE(statuses, QList<int>{1000});
    }
    disconnect(model(), &BlueUpgrade::upgradeChanged, this, nullptr);
}

// Check, download, offer window, Upgrade now, the USB transfer to the
// machine and the success page.
void TestUpgradeWindow::moduleUpgradeByClicks()
{
    const QByteArray image(4000, '\x42');
    m_server->setReply("GET", "/f/ble_1.0.3.bin", bytesReply(image));
    m_server->setJsonReply("POST", "/firmware/version/latestWithType",
                           withSha256(UpgradeTest::offer(m_server->baseUrl() + "/f/ble_1.0.3.bin", "1.0.3"), image));
    model()->setCurVer(QStringLiteral("1.0.2"));
    klSubWinManager::instance()->checkFirmwareUpgrade();
    QTRY_VERIFY(window());
    QTRY_VERIFY(item("offerPage"));
    QTest::qWait(50);
    click("upgradeNow");
    QTRY_VERIFY(item("progressPage"));
    const PortData p;
    QVERIFY(waitForSent(m_pty, p.bleStartCmd() + p.crc16Bytes(image) + PortData::lengthBytes(image.size()) + image));
    m_pty.write("+UPGRADE:" + p.crc16Bytes(image) + "OK");
    QTRY_VERIFY(item("resultPage"));
    QCOMPARE(model()->processValue(), 100);
    QCOMPARE(item("resultTitle")->property("text").toString(), QStringLiteral("cut_aboutferrow_upgrade_success"));
    QVERIFY(!item("helpButton")->isVisible());
    click("mainButton");
    QTRY_VERIFY(!window());
}

// Upgrade on the offer card leads to the progress card, which takes the bar
// to 100 % while the machine receives the image; a forced offer shows no cancel.
void TestUpgradeWindow::firmwareCardsByClicks()
{
    const QByteArray image(3000, '\x17');
    const QString path = Kalvo::KLPath::getAppUserDataPath() + QStringLiteral("fw_2.1.0.bin");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();
    QVERIFY(UpgradeFiles::acceptDownload(path, offerOf(image)));
    QPointer<FirmwareUpgradeView> card = new FirmwareUpgradeView(&m_host);
    QPointer<UpgradeProcessView> progress = new UpgradeProcessView(&m_host);
    progress->hide();
    connect(card.data(), &FirmwareUpgradeView::sig_upgradeNow, progress.data(), [&] {
        progress->resetView();
        progress->startUpgrade(path);
        progress->model()->setTimings(5000, 20);
        progress->show();
        progress->raise();
        progress->centerOnParent();
    });
    card->setForced();
    card->setCurrentVersion(QStringLiteral("2.0.1"));
    card->setNewVersion(QStringLiteral("2.1.0"));
    card->show();
    card->centerOnParent();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    QTest::mouseClick(card->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    QTRY_VERIFY(card.isNull());
    QVERIFY(progress->isVisible());
    QVERIFY(!progress->findChild<QPushButton*>("btnCancel")->isVisible());
    QVERIFY(!progress->findChild<QPushButton*>("btnClose")->isVisible());
    QVERIFY(waitForSent(m_pty, image));
    m_pty.write(QByteArray("\0\0", 2) + QByteArray::fromHex(PortData().crc32String(image).toLatin1()));
    QTRY_COMPARE(progress->findChild<QStackedWidget*>("stackedWidgetMain")->currentIndex(),
                 int(UpgradeProcessView::PageSuccess));
    QCOMPARE(progress->model()->status(), Status_Upgrade_Success);
    delete progress;
}

FERROW_TEST_MAIN(TestUpgradeWindow)
#include "tst_upgradewindow.moc"
