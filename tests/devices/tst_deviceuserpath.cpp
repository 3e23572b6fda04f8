#include "englishtexts.h"
#include "framefixture.h"
#include "machineconnection.h"
#include "testmain.h"
#include "webtest.h"
#include "asciipeer.h"
#include "logcapture.h"
#include "ptypair.h"
#include "t6peer.h"
#include "common.h"
#include "deviceconnectionview.h"
#include "deviceconnectionview_ui.h"
#include "devicepushbutton.h"
#include "devicetesthelpers.h"
#include "firmwareupgradeview.h"
#include "httptestserver.h"
#include "devicelistitemview.h"
#include "devicelistview.h"
#include "devicemanager.h"
#include "kldevicemgr.h"
#include "klloginmgr.h"
#include "kltoastex.h"
#include "kluserinfoviewmgr.h"
#include "kldeviceselection.h"
#include "klt6printview.h"
#include "windowtabbutton.h"
#include "devicestatustipsview.h"
#include "klbeginner.h"
#include "klcanvascommon.h"
#include "klconfigmanager.h"
#include "qmlregistration.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QListWidget>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

using namespace FrameFixture;

namespace {

// The service offers firmware 3.1.0, not forced, from its own /fw/ folder,
// naming the SHA-256 of its image ("IMAGE-3.1.0"); `digests` stand in its
// place when given.
void offerFirmware310(HttpTestServer& server, const QJsonObject& digests = QJsonObject(), bool named = true)
{
    QJsonObject data{{"firmWareFileUrl", server.baseUrl() + "/fw/N7_V3.1.0.bin"}, {"version", "3.1.0"},
                     {"forcedFlag", false}};
    if (named)
        data.insert("sha256", QString::fromLatin1(QCryptographicHash::hash("IMAGE-3.1.0", QCryptographicHash::Sha256).toHex()));
    for (auto it = digests.begin(); it != digests.end(); ++it)
        data.insert(it.key(), it.value());
    server.setJsonReply("POST", QStringLiteral("/firmware/version/latest"), QJsonObject{{"ok", true}, {"data", data}});
}

// The machine tab opens the connection page; a click on the one listed
// machine connects it. The page once connected, else null.
DeviceConnectionView* connectFromMachineTab(WindowTabButton* tab)
{
    KLDeviceMgr* devices = frame()->deviceMgr();
    QTest::mouseClick(tab, Qt::LeftButton);
    DeviceConnectionView* page = devices->connectionView();
    if (!page || !QTest::qWaitFor([&] { return devices->isConnectionViewVisible(); }))
        return nullptr;
    QListWidget* list = page->deviceList()->listWidget();
    if (!QTest::qWaitFor([&] { return list->count() == 1; }, 10000)
        || !QTest::qWaitFor([&] { return list->isVisible() && list->visualItemRect(list->item(0)).isValid(); }))
        return nullptr;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    if (!QTest::qWaitFor([&] { return page->connectionStatus() == CONNECTION_SUCCESS; }))
        return nullptr;
    return page;
}

// The connection manager's toast shows and says the text.
bool toastSays(KLDeviceMgr* devices, const QString& text)
{
    Kalvo::KLToastEx* toast = devices->toast();
    if (!toast || !toast->isVisible())
        return false;
    for (QLabel* label : toast->findChildren<QLabel*>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

}

// A user's path on the shown page over the real main window: the page
// searches, lists a T7 machine on a pseudo-terminal, a click on its row
// connects it and shows its serial number and firmware version; with the
// make page shown, Disconnect asks first.
class TestDeviceUserPath : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void searchConnectAndDisconnectWhileMaking();
    void machineTabOpensPageThatConnects();
    void closingThePageKeepsTheMachine();
    void makeWithoutMachineOpensPage();
    void firmwareOfferAfterConnectInWindow();
    void firmwareOfferWithoutADigestIsRefusedWithAWord_data();
    void firmwareOfferWithoutADigestIsRefusedWithAWord();
    void firstRunOffersFirmwareOnceTheGuideEnds();
    void goPrintOpensPrinterDialog();
    void wiredGuessGivesWayToTheFamilyThatAnswers();
    void pickerFollowsTheConnectedMachine();
    void silentMachineIsSaidNotToAnswer();
    void pickerChoiceIsStored();
    void guideShowsMatConfirmationAfterConnect();
    void foundMachineGoesByTheNameItReports();
    void firmwareUpdateInTheUserMenuChecksAConnectedMachine();
};

void TestDeviceUserPath::initTestCase()
{
    WebTest::useBuiltWebFolder();
    Kalvo::registerQmlTypes();
    qApp->setQuitOnLastWindowClosed(false);
    startFrame();
    // the frame's reconnect loop ends before the tests bring machines
    QTRY_VERIFY_WITH_TIMEOUT(!frame()->deviceMgr()->loopTimer(), 15000);
    frame()->deviceMgr()->stopLastConnectionLoop();
}

void TestDeviceUserPath::searchConnectAndDisconnectWhileMaking()
{
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN77", "N7_V3.0.2"));

    // what the connection manager will do: the page over the window's frame,
    // the machine asked for its serial number and firmware once connected
    auto* page = new DeviceConnectionView(window()->contentFrame());
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    connect(manager, &Kalvo::DeviceManager::sig_transportSN, page, &DeviceConnectionView::updateConnectedDeviceSNToUI);
    connect(manager, &Kalvo::DeviceManager::sig_transportFirmwareVersion, page,
            &DeviceConnectionView::updateConnectedDeviceFirmwareVerToUI);
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, page,
            [manager](Kalvo::KL_DEVICE_DATA device, bool connected, bool, bool, bool) {
                if (!connected)
                    return;
                Common::Instance()->setCurrentDeviceData(device);
                manager->getSNNumber(false);
                manager->getFirmwareVersion();
            });
    connect(page, &DeviceConnectionView::disconnectCurrentDevice, manager, [manager] { manager->disconnectDevice(); });
    page->show();
    page->raise();
    page->centerOnParent();
    page->startSearch(2000);
    QCOMPARE(page->form()->stkMainRight->currentWidget(), page->form()->pageSearching);

    QListWidget* list = page->deviceList()->listWidget();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 10000);
    QCOMPARE(page->form()->stkMainRight->currentWidget(), page->form()->pageDevicesList);
    QTRY_VERIFY(list->isVisible() && list->visualItemRect(list->item(0)).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTRY_COMPARE(page->connectionStatus(), CONNECTION_SUCCESS);
    QCOMPARE(page->form()->stkMainLeft->currentWidget(), page->form()->pageConnectedDevice);
    QTRY_COMPARE(page->form()->labDeviceSN->text(), QStringLiteral("T7SN77"));
    QTRY_COMPARE(page->form()->labDeviceFirmwareVer->text(), QStringLiteral("3.0.2"));
    QVERIFY(page->form()->labDeviceSN->isVisible());

    // the make page shows: Disconnect asks first, over a cover that first
    // hid the canvas's loading mask
    window()->showCanvasView();   // the canvas tab, which the make page shares
    QVERIFY(!DeviceViews::isMakePageShown());
    window()->showMakeView(KLMainWindow::Page_MakeView);
    QVERIFY(DeviceViews::isMakePageShown());
    QSignalSpy loaderHidden(window()->canvasCommon(), &KLCanvasCommon::sig_hideLoading);
    QSignalSpy disconnected(page, &DeviceConnectionView::disconnectCurrentDevice);
    QTest::mouseClick(page->form()->btnDisconnect, Qt::LeftButton);
    QCOMPARE(disconnected.count(), 0);
    QPointer<DeviceStatusTipsView> tips = page->tipsView();
    QVERIFY(tips);
    QCOMPARE(tips->parentWidget(), window());
    QCOMPARE(tips->stack()->currentWidget()->objectName(), QStringLiteral("pageDisconnectDevice"));
    QVERIFY(tips->isVisible());
    QVERIFY(window()->coverLayer() && window()->coverLayer()->isVisible());
    QCOMPARE(loaderHidden.count(), 1);
    QVERIFY(manager->isDeviceConnected());

    QTest::mouseClick(tips->button(QStringLiteral("btnConfirm")), Qt::LeftButton);
    QTRY_VERIFY(!tips);
    QCOMPARE(disconnected.count(), 1);
    QTRY_VERIFY(!manager->isDeviceConnected());
    QVERIFY(!window()->coverLayer()->isVisible());
    QCOMPARE(page->form()->stkMainLeft->currentWidget(), page->form()->pageNoDevice);

    window()->showCanvasView();
    QVERIFY(!DeviceViews::isMakePageShown());
    delete page;
    MachineConnection::disconnect();
}

void TestDeviceUserPath::machineTabOpensPageThatConnects()
{
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN78", "N7_V3.0.3"));
    KLDeviceMgr* devices = frame()->deviceMgr();
    QVERIFY(devices);
    QSignalSpy pages(frame(), &KLMainFrame::sig_sendToPage);

    WindowTabButton* tab = window()->tabButton(5);
    QVERIFY(tab);
    DeviceConnectionView* page = connectFromMachineTab(tab);
    QVERIFY(page);
    QTRY_COMPARE(tab->title(), QStringLiteral("N7-USB"));
    bool told = false;
    for (const QList<QVariant>& message : qAsConst(pages))
        told = told || (message.at(1).toString() == QLatin1String("DeviceConnect") && message.at(2).toString() == "1");
    QVERIFY(told);
    QTRY_COMPARE(page->form()->labDeviceSN->text(), QStringLiteral("T7SN78"));
    QTRY_COMPARE(Common::Instance()->getCurrentDevice().sn, QStringLiteral("T7SN78"));

    // the cable goes: the main page hears of it and the tab no longer names the machine
    pages.clear();
    peer.unplug();
    QTRY_VERIFY(!Kalvo::DeviceManager::instance()->isDeviceConnected());
    QTRY_VERIFY(!pages.isEmpty());
    QCOMPARE(pages.last().at(1).toString(), QStringLiteral("DeviceConnect"));
    QCOMPARE(pages.last().at(2).toString(), QStringLiteral("0"));
    QVERIFY(tab->title() != QStringLiteral("N7-USB"));

    devices->detachConnectionView();
    QTRY_VERIFY(!devices->isConnectionViewVisible());

    // with the page closed, a connect and a disconnect each show a toast
    QVERIFY(peer.open());
    Kalvo::DeviceManager::instance()->connectToDevice(
        DeviceTest::usbLink(QStringLiteral("N7"), DeviceTest::kT7, peer.portPath()), false);
    QTRY_VERIFY(Kalvo::DeviceManager::instance()->isDeviceConnected() && devices->toast());
    QPointer<Kalvo::KLToastEx> connectedToast = devices->toast();
    QVERIFY(connectedToast->isVisible());
    peer.unplug();
    QTRY_VERIFY(devices->toast() && devices->toast() != connectedToast);
    QTRY_VERIFY(!connectedToast);   // the older toast closed for the newer one

    MachineConnection::disconnect();
}

void TestDeviceUserPath::closingThePageKeepsTheMachine()
{
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN79", "N7_V3.0.3"));
    KLDeviceMgr* devices = frame()->deviceMgr();
    WindowTabButton* tab = window()->tabButton(5);
    DeviceConnectionView* page = connectFromMachineTab(tab);
    QVERIFY(page);
    const QString name = tab->title();

    QTest::mouseClick(page->form()->btnClose, Qt::LeftButton);
    QTRY_VERIFY(!devices->isConnectionViewVisible());
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    QTest::qWait(0);
    QVERIFY(manager->isDeviceConnected());
    QCOMPARE(tab->title(), name);
    // the machine still answers
    const int before = peer.commands().size();
    manager->getSNNumber(false);
    QTRY_VERIFY(peer.commands().size() > before);

    MachineConnection::disconnect();
}

void TestDeviceUserPath::makeWithoutMachineOpensPage()
{
    Common::Instance()->setCurrentDeviceData(Kalvo::KL_DEVICE_DATA());
    KLDeviceMgr* devices = frame()->deviceMgr();
    QVERIFY(!devices->isConnectionViewVisible());
    canvas()->make();
    QTRY_VERIFY(devices->isConnectionViewVisible());
    devices->detachConnectionView();
    QTRY_VERIFY(!devices->isConnectionViewVisible());
}

void TestDeviceUserPath::firmwareOfferAfterConnectInWindow()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    offerFirmware310(server);
    HttpTestServer::Reply image;
    image.body = "IMAGE-3.1.0";
    server.setReply("GET", QStringLiteral("/fw/N7_V3.1.0.bin"), image);
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    KLConfigManager::instance()->setNotUpdateFirmwareVersion(QString());
    KLConfigManager::instance()->setShowDeviceSection(0);   // past the first start's picker
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN79", "N7_V3.0.3"));
    KLDeviceMgr* devices = frame()->deviceMgr();

    QTest::mouseClick(window()->tabButton(5), Qt::LeftButton);
    DeviceConnectionView* page = devices->connectionView();
    QListWidget* list = page->deviceList()->listWidget();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 10000);
    QTRY_VERIFY(list->isVisible() && list->visualItemRect(list->item(0)).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // the offer comes over the window once the machine reported its version;
    // the connection page makes way for it
    QTRY_VERIFY_WITH_TIMEOUT(devices->upgradeView() && devices->upgradeView()->isVisible(), 15000);
    QPointer<FirmwareUpgradeView> offer = devices->upgradeView();
    QCOMPARE(offer->parentWidget(), window()->contentFrame());
    QVERIFY(!devices->isConnectionViewVisible());
    QVERIFY(window()->isMaskLayerShown());
    QCOMPARE(offer->findChild<QLabel*>("labCurrentVersion")->text(), QStringLiteral("V 3.0.3"));
    QTest::mouseClick(offer->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    QTRY_VERIFY(!offer);
    QTRY_VERIFY(!window()->isMaskLayerShown());
    QCOMPARE(KLConfigManager::instance()->getNotUpdateFirmwareVersion(), QStringLiteral("3.1.0"));

    MachineConnection::disconnect();
    KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
}

void TestDeviceUserPath::firmwareOfferWithoutADigestIsRefusedWithAWord_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QJsonObject>("digests");   // in place of the image's SHA-256
    QTest::newRow("T7, no digest") << "T7" << QJsonObject();
    QTest::newRow("T7, empty sha256") << "T7" << QJsonObject{{"sha256", ""}};
    QTest::newRow("T7, sha256 of the wrong length") << "T7" << QJsonObject{{"sha256", "0123456789abcdef"}};
    QTest::newRow("T7, md5 not hex") << "T7" << QJsonObject{{"md5", QString(32, QLatin1Char('x'))}};
    QTest::newRow("T6, no digest") << "T6" << QJsonObject();
}

// A machine connects and the service offers firmware naming no digest of its
// image, or one that is no digest: the offer is refused as it comes, with the
// word why over the window; no offer card shows, the image is never fetched
// and the machine is sent no upgrade.
void TestDeviceUserPath::firmwareOfferWithoutADigestIsRefusedWithAWord()
{
    QFETCH(QString, family);
    QFETCH(QJsonObject, digests);
    const EnglishTexts english;
    QVERIFY(english.loaded());
    HttpTestServer server;
    QVERIFY(server.listen());
    offerFirmware310(server, digests, false);
    HttpTestServer::Reply image;
    image.body = "IMAGE-3.1.0";
    server.setReply("GET", QStringLiteral("/fw/N7_V3.1.0.bin"), image);
    KLConfigManager* config = KLConfigManager::instance();
    config->setHost(QStringLiteral("api"), server.baseUrl());
    config->setNotUpdateFirmwareVersion(QString());
    config->setShowDeviceSection(0);   // past the first start's picker
    auto restore = qScopeGuard([config] { config->setHost(QStringLiteral("api"), QString()); });
    KLDeviceMgr* devices = frame()->deviceMgr();
    AsciiPeer t7(AsciiPeer::T7);
    T6Peer t6;
    if (family == QLatin1String("T7")) {
        QVERIFY(DeviceTest::listT7Machine(t7, "T7SN79", "N7_V3.0.3"));
        Kalvo::DeviceManager::instance()->connectToDevice(
            DeviceTest::usbLink(QStringLiteral("N7"), DeviceTest::kT7, t7.portPath()), false);
    } else {
        t6.setSerialNumber("T6SN61");
        t6.setFirmwareVersion("V1.0.6");
        QVERIFY(t6.open());
        DeviceTest::listSerialPort(t6.portPath());
        const Kalvo::KL_DEVICE_DATA model = DeviceTest::model(QStringLiteral("T6"), DeviceTest::kT6);
        Common::Instance()->setDevicesData({model});
        Common::Instance()->setCurrentDeviceData(model);
        Kalvo::DeviceManager::instance()->connectToDevice(
            DeviceTest::usbLink(QStringLiteral("T6"), DeviceTest::kT6, t6.portPath()), false);
    }
    const QString word = QStringLiteral("The offered update was refused: it names no valid checksum to check its file "
                                        "by. Nothing was downloaded or installed.");
    QTRY_VERIFY_WITH_TIMEOUT(toastSays(devices, word), 30000);
    const auto asked = [&server](const QString& path) {
        int n = 0;
        for (const HttpTestServer::Request& request : server.requests())
            n += request.path == path ? 1 : 0;
        return n;
    };
    QCOMPARE(asked(QStringLiteral("/firmware/version/latest")), 1);
    QCOMPARE(asked(QStringLiteral("/fw/N7_V3.1.0.bin")), 0);
    QVERIFY(!devices->upgradeView());
    QVERIFY(!devices->upgradeProcessView());
    // no upgrade started on the machine either (the T6's upgrade command)
    if (family == QLatin1String("T6"))
        QCOMPARE(t6.commands().count(QByteArray::fromHex("bb00470000")), 0);

    MachineConnection::disconnect();
}

// On a first run the machine connects while the sign-in and the machine
// picker are still to come: nothing is offered beneath them; the guide's
// end asks for the check, and the offer comes then, once.
void TestDeviceUserPath::firstRunOffersFirmwareOnceTheGuideEnds()
{
    KLLoginMgr* login = frame()->loginMgr();
    if (!login || !login->isFirstRun())
        QSKIP("not a first run");
    HttpTestServer server;
    QVERIFY(server.listen());
    offerFirmware310(server);
    KLConfigManager* config = KLConfigManager::instance();
    config->setHost(QStringLiteral("api"), server.baseUrl());
    config->setNotUpdateFirmwareVersion(QString());
    config->setBeginnerGuide(1);
    config->setShowDeviceSection(1);   // the picker still to come
    auto restore = qScopeGuard([config] {
        config->setBeginnerGuide(0);
        config->setShowDeviceSection(0);
        config->setHost(QStringLiteral("api"), QString());
    });
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN79", "N7_V3.0.3"));
    KLDeviceMgr* devices = frame()->deviceMgr();
    Kalvo::DeviceManager::instance()->connectToDevice(
        DeviceTest::usbLink(QStringLiteral("N7"), DeviceTest::kT7, peer.portPath()), true);
    QTRY_COMPARE_WITH_TIMEOUT(Common::Instance()->getCurrentDevice().firmwareVersion, QStringLiteral("3.0.3"), 15000);
    QTest::qWait(1000);
    QVERIFY(!devices->upgradeView());
    auto checks = [&server] {
        int n = 0;
        for (const HttpTestServer::Request& request : server.requests())
            n += request.path == QLatin1String("/firmware/version/latest") ? 1 : 0;
        return n;
    };
    QCOMPARE(checks(), 0);

    // the picker answered, the guide ends: its check offers the firmware
    config->setShowDeviceSection(0);
    frame()->queryLastestFirmwareVersion();
    QTRY_VERIFY_WITH_TIMEOUT(devices->upgradeView() && devices->upgradeView()->isVisible(), 15000);
    QPointer<FirmwareUpgradeView> offer = devices->upgradeView();
    QTest::mouseClick(offer->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!offer);
    QCOMPARE(checks(), 1);

    MachineConnection::disconnect();
}

void TestDeviceUserPath::goPrintOpensPrinterDialog()
{
    KLDeviceMgr* devices = frame()->deviceMgr();
    window()->onMakeView(QStringLiteral(R"({"id":"goPrint"})"), nullptr);
    QPointer<KLT6PrintView> dialog = devices->printView();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->parentWidget(), window()->contentFrame());
    QVERIFY(window()->isMaskLayerShown());
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QVERIFY(!window()->isMaskLayerShown());
}

void TestDeviceUserPath::pickerChoiceIsStored()
{
    KLConfigManager* config = KLConfigManager::instance();
    config->setBeginnerGuide(0);
    config->setShowDeviceSection(1);
    Kalvo::KL_DEVICE_DATA a;
    a.typeName = QStringLiteral("N7");
    a.series = QStringLiteral("Nova Notch Max");
    Kalvo::KL_DEVICE_DATA b;
    b.typeName = QStringLiteral("M712");
    b.series = QStringLiteral("Crafter Notch Plus");
    Common::Instance()->setDevicesData({a, b});
    QVERIFY(window()->ensureDeviceSelection());
    KLDeviceSelection* picker = window()->deviceSelection();
    QVERIFY(picker && picker->isVisible());
    // no server: the known machines, shown once the loading ends
    QTRY_COMPARE(picker->buttons().size(), 2);
    QTRY_VERIFY(picker->scrollArea()->isVisible());
    QSignalSpy chosen(window(), &KLMainWindow::sig_selectDevice);
    QTest::mouseClick(picker->buttons().at(1), Qt::LeftButton);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(qvariant_cast<Kalvo::KL_DEVICE_DATA>(chosen.at(0).at(0)).typeName, QStringLiteral("M712"));
    QVERIFY(!picker->isVisible());
    QVERIFY(!config->isShowDeviceSection());
    QString recent;
    Common::Instance()->deseralizeRecentUsedMachine(recent);
    QCOMPARE(recent, QStringLiteral("M712"));
    // not offered again
    QVERIFY(!window()->ensureDeviceSelection());
}

void TestDeviceUserPath::guideShowsMatConfirmationAfterConnect()
{
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(peer.open());
    DeviceTest::listSerialPort(peer.portPath());
    KLConfigManager::instance()->setLastConnectedModelToMake(DeviceTest::kT7);
    const Kalvo::KL_DEVICE_DATA model = DeviceTest::model(QStringLiteral("N7"), DeviceTest::kT7);
    Common::Instance()->setDevicesData({model});
    Common::Instance()->setCurrentDeviceData(model);
    MakePageStandIn page;
    page.setParent(window()->contentFrame());
    page.show();
    Common::Instance()->setGuideing(true);

    Kalvo::KL_DEVICE_DATA d = model;
    d.name = QStringLiteral("N7-USB");
    d.isUSB = true;
    d.address = peer.portPath();
    QSignalSpy state(frame()->deviceMgr(), &KLDeviceMgr::sig_connectStateChanged);
    Kalvo::DeviceManager::instance()->connectToDevice(d, false);
    QTRY_COMPARE(state.count(), 1);
    // the guide's hole lies on the make page's step button
    Kalvo::KLBeginner* guide = Kalvo::KLBeginner::instance();
    QCOMPARE(guide->focusRect(), page.nextButton);
    QVERIFY(guide->passThrough());
    QCOMPARE(page.disconnectedResets, 1);

    Kalvo::KLBeginner::release();
    Common::Instance()->setGuideing(false);
    window()->setTitleBarEnabled(true);
    MachineConnection::disconnect();
}

// A first run without a series list: the listed port is opened on the first
// family's guess (T8). The T6 on it does not answer the T8 words but its own
// frames, so it is connected as a T6 and never shown as the guess; the
// machine picker offers the families with the T6 checked, and keeping it
// keeps the machine connected.
void TestDeviceUserPath::wiredGuessGivesWayToTheFamilyThatAnswers()
{
    T6Peer peer;
    peer.setSerialNumber("T6SN66");
    peer.setFirmwareVersion("V1.0.6");
    QVERIFY(peer.open());
    DeviceTest::listSerialPort(peer.portPath());
    Common* common = Common::Instance();
    common->setDevicesData({});
    const Kalvo::KL_DEVICE_DATA guess = common->getDevicesData().first();
    QCOMPARE(guess.typeName, QStringLiteral("T8"));
    common->setCurrentDeviceData(guess);
    KLDeviceMgr* devices = frame()->deviceMgr();
    QSignalSpy shown(devices, &KLDeviceMgr::sig_updateDeviceConnectionStatus);
    QSignalSpy connectedAs(devices, &KLDeviceMgr::sig_connectStateChanged);
    Kalvo::DeviceManager::instance()->connectToDevice(
        DeviceTest::usbLink(guess.typeName, guess.series, peer.portPath()), true);
    QTRY_COMPARE_WITH_TIMEOUT(common->getCurrentDevice().sn, QStringLiteral("T6SN66"), 20000);
    QVERIFY(common->currentMachineIsT6());
    QCOMPARE(common->getCurrentDevice().name, QStringLiteral("T6-USB"));
    QTRY_COMPARE(common->getCurrentDevice().firmwareVersion, QStringLiteral("1.0.6"));
    QTRY_COMPARE(window()->tabButton(5)->title(), QStringLiteral("T6-USB"));
    // connected once, as what it answered; the guess was never named
    QCOMPARE(connectedAs.count(), 1);
    QCOMPARE(connectedAs.first().at(0).value<Kalvo::KL_DEVICE_DATA>().typeName, QStringLiteral("T6"));
    for (const QList<QVariant>& status : qAsConst(shown))
        QVERIFY2(!status.at(1).toString().startsWith(QLatin1String("T8")), qPrintable(status.at(1).toString()));
    QCOMPARE(peer.commands().first(), QByteArray::fromHex("aa00790000"));

    KLConfigManager* config = KLConfigManager::instance();
    config->setBeginnerGuide(0);
    config->setShowDeviceSection(1);
    LogCapture log;
    // leaving the sign-in on a first run offers the picker, the T6 checked
    window()->rebindSelectDevice();
    QPointer<KLDeviceSelection> picker = window()->deviceSelection();
    QVERIFY(picker && picker->isVisible());
    auto dropPicker = qScopeGuard([&picker] { delete picker.data(); });   // the next first run builds its own
    QTRY_COMPARE(picker->buttons().size(), 4);
    QStringList names;
    for (DevicePushButton* button : picker->buttons())
        names << button->nameLabel()->text();
    QCOMPARE(names, (QStringList{"T8", "T7", "T6", "N8"}));
    QVERIFY(picker->buttons().at(2)->isChecked());
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);

    // the pick starts the reconnect loop once more; the T6 stays connected
    QTRY_VERIFY(devices->loopTimer() || devices->connectProcessRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!devices->loopTimer() && !devices->connectProcessRunning(), 30000);
    QVERIFY(common->getCurrentDevice().connected);
    QCOMPARE(common->getCurrentDevice().sn, QStringLiteral("T6SN66"));
    QCOMPARE(window()->tabButton(5)->title(), QStringLiteral("T6-USB"));
    // the device links were set up again before the search for the pick
    QVERIFY(log.contains(QStringLiteral("device links initialised")));

    MachineConnection::disconnect();
}

// A T7 connected while the picker shows is preselected, though the picker
// was built on the first family's card; a T8 picked all the same leaves
// the T7 in use and says so, with the way to use the T8.
void TestDeviceUserPath::pickerFollowsTheConnectedMachine()
{
    const EnglishTexts english;
    QVERIFY(english.loaded());
    AsciiPeer peer(AsciiPeer::T7);
    peer.setSerialNumber("T7SN79");
    peer.setFirmwareText("T7_V3.0.2");
    QVERIFY(peer.open());
    DeviceTest::listSerialPort(peer.portPath());
    Common* common = Common::Instance();
    common->setDevicesData({});
    common->setCurrentDeviceData(common->getDevicesData().first());
    common->seralizeRecentUsedMachine(QString());
    KLConfigManager* config = KLConfigManager::instance();
    config->setBeginnerGuide(0);
    config->setShowDeviceSection(1);
    window()->rebindSelectDevice();
    QPointer<KLDeviceSelection> picker = window()->deviceSelection();
    QVERIFY(picker && picker->isVisible());
    auto dropPicker = qScopeGuard([&picker] { delete picker.data(); });   // the next first run builds its own
    QTRY_COMPARE(picker->buttons().size(), 4);
    QVERIFY(picker->buttons().at(0)->isChecked());   // nothing connected: the first card

    KLDeviceMgr* devices = frame()->deviceMgr();
    Kalvo::DeviceManager::instance()->connectToDevice(
        DeviceTest::usbLink(QStringLiteral("T8"), DeviceTest::kT8, peer.portPath()), true);
    QTRY_COMPARE_WITH_TIMEOUT(common->getCurrentDevice().sn, QStringLiteral("T7SN79"), 20000);
    QVERIFY(common->currentMachineIsT7());
    QTRY_VERIFY(picker->buttons().at(1)->isChecked());

    QTest::mouseClick(picker->buttons().at(0), Qt::LeftButton);
    QTest::mouseClick(picker->enterButton(), Qt::LeftButton);
    QTRY_VERIFY(toastSays(devices, QStringLiteral("The connected machine answers as a T7, not as a T8, and stays in "
                                                  "use as a T7. To use a T8, connect that machine instead.")));
    QVERIFY(common->currentMachineIsT7());
    QTRY_VERIFY_WITH_TIMEOUT(!devices->loopTimer() && !devices->connectProcessRunning(), 30000);
    QVERIFY(common->getCurrentDevice().connected);

    common->seralizeRecentUsedMachine(QString());
    MachineConnection::disconnect();
}

// A listed port whose machine answers neither the T6 frames nor the ASCII
// words is never shown connected: picked in the connect window, its
// failure page says it did not answer and offers the search again; opened
// by the program itself, a notice says so and where to pick another.
void TestDeviceUserPath::silentMachineIsSaidNotToAnswer()
{
    const EnglishTexts english;
    QVERIFY(english.loaded());
    Kalvo::MachineProbe* probe = Kalvo::DeviceManager::instance()->probe();
    const int answerMs = probe->answerMs();
    const int rounds = probe->rounds();
    probe->setTimings(300, 1);
    auto restore = qScopeGuard([probe, answerMs, rounds] { probe->setTimings(answerMs, rounds); });
    PtyPair silent;
    QVERIFY(silent.open());
    DeviceTest::listSerialPort(silent.slavePath());
    Common::Instance()->setDevicesData({});
    KLDeviceMgr* devices = frame()->deviceMgr();
    QSignalSpy shown(devices, &KLDeviceMgr::sig_updateDeviceConnectionStatus);
    // the page is built again in English, and again after the test
    delete devices->connectionView();
    auto dropPage = qScopeGuard([devices] { delete devices->connectionView(); });

    WindowTabButton* tab = window()->tabButton(5);
    QTest::mouseClick(tab, Qt::LeftButton);
    QTRY_VERIFY(devices->isConnectionViewVisible());
    DeviceConnectionView* page = devices->connectionView();
    QListWidget* list = page->deviceList()->listWidget();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 10000);
    QTRY_VERIFY(list->isVisible() && list->visualItemRect(list->item(0)).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTRY_COMPARE_WITH_TIMEOUT(page->form()->stkMainRight->currentWidget(), page->form()->pageConnectUSBFailed, 10000);
    QTRY_VERIFY(page->form()->labUSBNotAnswering->isVisible());
    QCOMPARE(page->form()->labUSBNotAnswering->text(),
             QStringLiteral("The machine did not answer as a T6, T7 or T8 machine. Make sure it is one of them and "
                            "switched on, or pick another machine: Search again lists the machines found."));
    QVERIFY(page->form()->btnSearchAgainUSBFailed->isVisible());
    QVERIFY(!Kalvo::DeviceManager::instance()->isDeviceConnected());
    QVERIFY(!Common::Instance()->getCurrentDevice().connected);
    for (const QList<QVariant>& status : qAsConst(shown))
        QVERIFY(!status.at(0).toBool());
    QVERIFY(tab->title() != page->form()->labDeviceName->text() || page->form()->labDeviceName->text().isEmpty());
    // a search again starts without the notice
    QTest::mouseClick(page->form()->btnSearchAgainUSBFailed, Qt::LeftButton);
    QTRY_VERIFY(!page->form()->labUSBNotAnswering->isVisible());
    devices->detachConnectionView();
    QTRY_VERIFY(!devices->isConnectionViewVisible());

    // the program's own attempt: a notice over the window
    Kalvo::DeviceManager::instance()->connectToDevice(
        DeviceTest::usbLink(QStringLiteral("T8"), DeviceTest::kT8, silent.slavePath()), true);
    QTRY_VERIFY_WITH_TIMEOUT(toastSays(devices, QStringLiteral("The machine on the cable did not answer as a T6, T7 "
                                                               "or T8 machine, so it is not connected. To pick "
                                                               "another machine, click Connect machine in the title "
                                                               "bar.")),
                             10000);
    QVERIFY(!Kalvo::DeviceManager::instance()->isDeviceConnected());

    Kalvo::DeviceManager::instance()->resetDeviceManager();
    DeviceTest::listSerialPort(QString());
}

// Without a series list a T7 names itself by the model its firmware reply
// carries: the connection page's list of found machines and its current
// machine give it that one name.
void TestDeviceUserPath::foundMachineGoesByTheNameItReports()
{
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(peer.open());
    peer.setSerialNumber("T7SN71");
    peer.setFirmwareText("N7_V3.0.3");
    DeviceTest::listSerialPort(peer.portPath());
    Common* common = Common::Instance();
    common->setDevicesData({});
    const Kalvo::KL_DEVICE_DATA t7 = common->getDevicesData().at(1);
    QCOMPARE(t7.typeName, QStringLiteral("T7"));
    common->setCurrentDeviceData(t7);

    WindowTabButton* tab = window()->tabButton(5);
    DeviceConnectionView* page = connectFromMachineTab(tab);
    QVERIFY(page);
    QTRY_COMPARE(common->getCurrentDevice().name, QStringLiteral("N7-USB"));
    QTRY_COMPARE(page->form()->labDeviceName->text(), QStringLiteral("N7-USB"));
    QListWidget* list = page->deviceList()->listWidget();
    QCOMPARE(list->count(), 1);
    auto* row = qobject_cast<DeviceListItemView*>(list->itemWidget(list->item(0)));
    QVERIFY(row);
    QTRY_COMPARE(row->deviceData().name, QStringLiteral("N7-USB"));
    QCOMPARE(row->connectionStatus(), int(CONNECTION_SUCCESS));

    // a search again lists it by that name at once
    QTest::mouseClick(page->form()->btnSearchAgainList, Qt::LeftButton);
    QTRY_COMPARE(list->count(), 1);
    row = qobject_cast<DeviceListItemView*>(list->itemWidget(list->item(0)));
    QVERIFY(row);
    QCOMPARE(row->deviceData().name, QStringLiteral("N7-USB"));

    frame()->deviceMgr()->detachConnectionView();
    MachineConnection::disconnect();
}

namespace {

// The text of a notice shown over the main window, empty when none shows.
QString shownNotice()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* toast = qobject_cast<Kalvo::KLToastEx*>(widget);
        if (!toast || !toast->isVisible())
            continue;
        for (QLabel* label : toast->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                return label->text();
        }
    }
    return QString();
}

}

// "Firmware update" in the user menu with a machine connected asks for its
// firmware, also when the menu's last check found none connected; a check
// that cannot be made says so. The connect window's firmware row only shows
// the version.
void TestDeviceUserPath::firmwareUpdateInTheUserMenuChecksAConnectedMachine()
{
    const EnglishTexts english;
    QVERIFY(english.loaded());
    HttpTestServer server;
    QVERIFY(server.listen());
    for (const char* path : {"/firmware/version/latest", "/firmware/version/latestWithType"})
        server.setJsonReply("POST", QString::fromLatin1(path),
                            QJsonObject{{"ok", true}, {"data", QJsonObject{{"version", "3.0.3"}}}});
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    AsciiPeer peer(AsciiPeer::T7);
    QVERIFY(DeviceTest::listT7Machine(peer, "T7SN74", "N7_V3.0.3"));
    KLDeviceMgr* devices = frame()->deviceMgr();
    DeviceConnectionView* page = connectFromMachineTab(window()->tabButton(5));
    QVERIFY(page);
    QTRY_COMPARE(page->form()->labDeviceFirmwareVer->text(), QStringLiteral("3.0.3"));
    QVERIFY(page->form()->widgetFirmwareVer->cursor().shape() != Qt::PointingHandCursor);
    devices->detachConnectionView();
    QTRY_VERIFY(!devices->isConnectionViewVisible());
    QTRY_VERIFY_WITH_TIMEOUT(shownNotice().isEmpty(), 10000);

    server.clearRequests();
    frame()->userInfoMgr()->onFirmwareUpdateClick(QStringLiteral("{\"type\": 1}"));
    QTRY_VERIFY(!server.requests().isEmpty());
    QVERIFY(server.requests().last().path.startsWith(QStringLiteral("/firmware/version/latest")));
    QTRY_COMPARE(shownNotice(), QStringLiteral("Your machine already has the latest firmware"));
    QVERIFY(!devices->isConnectionViewVisible());

    // no firmware service: the check says it could not be made
    KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(shownNotice().isEmpty(), 10000);
    frame()->userInfoMgr()->onFirmwareUpdateClick(QStringLiteral("{\"type\": 0}"));
    QTRY_COMPARE(shownNotice(), QStringLiteral("Could not check for new firmware. Please try again later."));
    QVERIFY(!devices->isConnectionViewVisible());

    MachineConnection::disconnect();
}

FERROW_TEST_MAIN(TestDeviceUserPath)
#include "tst_deviceuserpath.moc"
