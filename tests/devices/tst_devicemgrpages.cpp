#include "asciipeer.h"
#include "cglobalnotifycenter.h"
#include "common.h"
#include "deviceconnectionview.h"
#include "deviceconnectionview_ui.h"
#include "devicemanager.h"
#include "devicestatustipsview.h"
#include "devicetesthelpers.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klsubwinmanager.h"
#include "klt6printview.h"
#include "testmain.h"
#include "upgradefiles.h"
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <memory>

using Kalvo::KL_DEVICE_DATA;
using namespace DeviceTest;

namespace {

// True if one recorded emission addresses "MainPage" with exactly this method and payload. Other
// messages in the spy are ignored, so unrelated traffic to the page does not disturb a check, and
// duplicates are not noticed.
bool pageMessage(const QSignalSpy& pages, const QString& method, const QString& payload)
{
    for (const QList<QVariant>& message : pages) {
        if (message.at(0).toString() == QLatin1String("MainPage") && message.at(1).toString() == method
            && message.at(2).toString() == payload)
            return true;
    }
    return false;
}

}

// The connection manager's pages and popups over a stand-in of the make
// page: the incompatible-machine popup, the connection page closed while
// making, the second connection page, the way into the make view, link
// switches and the print-then-cut printer dialog.
class TestDeviceMgrPages : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, but init() and cleanup() around each data row as well, so
    // a row never inherits the manager of the row before it.
    void initTestCase();
    void init();
    void cleanup();

    void incompatibleMachineOverMakePage();
    void acceptingIncompatibleMachine_data();
    void acceptingIncompatibleMachine();
    void reconnectFromIncompatibleCancelsMakeOnce();
    void pageClosedInCutStepUnloads_data();
    void pageClosedInCutStepUnloads();
    void secondPageClosedWhileCutting_data();
    void secondPageClosedWhileCutting();
    void connectFromPageForMakeEntersMakeView_data();
    void connectFromPageForMakeEntersMakeView();
    void linkSwitchConnectsTheOtherLink_data();
    void linkSwitchConnectsTheOtherLink();
    void upgradeViewsReachConnectionPage();
    void printDialogCarriesMakePagePrint();
    void printDialogClosedOrFinished_data();
    void printDialogClosedOrFinished();

private:
    // Both helpers contain QVERIFY, which on failure returns from the helper only. The calling
    // test carries on unless it asks QTest::currentTestFailed().
    void connectPeer(AsciiPeer& peer);
    void connectIncompatible(AsciiPeer& peer);
    Kalvo::DeviceManager* dm() const { return Kalvo::DeviceManager::instance(); }
    // A member rather than a local, so cleanup() can destroy it even when a failed check leaves
    // the test early. The page and peer are locals of the test and are therefore already gone at
    // that point.
    std::unique_ptr<KLDeviceMgr> m_mgr;
    // installTranslator() does not take ownership, so the translator has to live as long as the
    // test object.
    QTranslator m_translator;
};

void TestDeviceMgrPages::initTestCase()
{
    // the English texts, so the popup's message carries the two models
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

void TestDeviceMgrPages::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    // Two known models. The HID row of linkSwitchConnectsTheOtherLink() relies on M712 being
    // listed here with kT6.
    Common::Instance()->setDevicesData({model(QStringLiteral("N7"), kT7), model(QStringLiteral("M712"), kT6)});
    Common::Instance()->setCurrentDeviceData(model(QStringLiteral("N7"), kT7));
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    // Matches the series of the T7 peer, so a plain connection raises no incompatible-machine
    // popup. Tests that want the popup overwrite this with kT8 before connecting.
    config->setLastConnectedModelToMake(kT7);
    // A marker no connection would store: while it still reads "before", the manager has not
    // recorded a new machine.
    config->setLastConnectedModel(QStringLiteral("before"));
    config->setLastConnectedDeviceName(QStringLiteral("M8-USB"));
    config->setBeginnerGuide(0);
}

void TestDeviceMgrPages::cleanup()
{
    // The manager goes first, so it no longer reacts to the disconnect and reset that follow.
    m_mgr.reset();
    dm()->disconnectDevice();
    dm()->resetDeviceManager();
    // The disconnect may finish later in the event loop; waiting here keeps a late state change
    // out of the next row.
    QTRY_VERIFY(!dm()->isDeviceConnected());
    listSerialPort(QString());
    // The guide row switches this on and may fail before the click that ends the guide.
    Common::Instance()->setGuideing(false);
}

void TestDeviceMgrPages::connectPeer(AsciiPeer& peer)
{
    // The peer must be open before its port path is listed and connected to. The caller owns the
    // peer and has to keep it alive for as long as the connection is used.
    QVERIFY(peer.open());
    listSerialPort(peer.portPath());
    dm()->connectToDevice(usbLink(QStringLiteral("N7"), kT7, peer.portPath()), false);
}

// A T7 over a make page made for a T8: the incompatible-machine tips show.
void TestDeviceMgrPages::connectIncompatible(AsciiPeer& peer)
{
    // The manager is created before the connection so that it is there to see the state change;
    // the popup then arrives through the event loop, hence the wait.
    m_mgr = std::make_unique<KLDeviceMgr>();
    connectPeer(peer);
    QTRY_VERIFY(m_mgr->incompatibleTips());
}

void TestDeviceMgrPages::incompatibleMachineOverMakePage()
{
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(kT8);
    MakePageStandIn page;
    page.show();
    AsciiPeer peer(AsciiPeer::T7);
    connectIncompatible(peer);
    // Without this the test would go on to dereference a popup that never appeared.
    if (QTest::currentTestFailed())
        return;
    DeviceStatusTipsView* tips = m_mgr->incompatibleTips();
    QVERIFY(tips->isVisible());
    QCOMPARE(tips->stack()->currentWidget()->objectName(), QStringLiteral("pageIncompatibleDevice"));
    const QString message = tips->incompatibleLabel()->text();
    // The first placeholder takes the connected model, the second the model the make page was
    // prepared for: N7 connected, M8 expected.
    QCOMPARE(message,
             QCoreApplication::translate("DeviceStatusTipsView", "cut_newmachine_incompatible").arg("N7", "M8"));
    // A missing translation would make translate() return its key, and the comparison above could
    // still match. Looking for both names rules that out.
    QVERIFY(message.contains(QLatin1String("N7")) && message.contains(QLatin1String("M8")));
    // the run state was reset; the machine is not yet the last connected one
    QCOMPARE(page.disconnectedResets, 1);
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedModel(), QStringLiteral("before"));
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedDeviceName(), QStringLiteral("M8-USB"));

    // the same machine for the model the make page was prepared for: no popup
    QPointer<DeviceStatusTipsView> shown = tips;
    // Closing must also delete the popup, which is what empties the QPointer; otherwise the later
    // check for no popup could see the old one.
    tips->close();
    QTRY_VERIFY(!shown);
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(kT7);
    // The slot is called directly instead of reconnecting, so its effect can be checked at once.
    // With kT7 on both sides the machine is recorded and "before" is replaced.
    m_mgr->slot_connectStateChanged(Common::Instance()->getCurrentDevice(), true, false, true, false);
    QVERIFY(!m_mgr->incompatibleTips());
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedModel(), kT7);
}

void TestDeviceMgrPages::acceptingIncompatibleMachine_data()
{
    QTest::addColumn<bool>("guide");
    QTest::newRow("outside the guide: the make page is left") << false;
    QTest::newRow("during the guide: the guide ends") << true;
}

void TestDeviceMgrPages::acceptingIncompatibleMachine()
{
    QFETCH(bool, guide);
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(kT8);
    MakePageStandIn page;
    page.show();
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->setMakeRebuildDelay(0);
    AsciiPeer peer(AsciiPeer::T7);
    connectPeer(peer);
    QTRY_VERIFY(m_mgr->incompatibleTips());
    if (guide) {
        // Set only after the popup is up, so both rows reach it in the same state and differ just
        // in what the OK click finds.
        Common::Instance()->setGuideing(true);
        Kalvo::KLConfigManager::instance()->setBeginnerGuide(1);
    }
    QPointer<DeviceStatusTipsView> tips = m_mgr->incompatibleTips();
    QSignalSpy pages(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QSignalSpy hideConnect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideDeviceConnect);
    QTest::mouseClick(tips->button(QStringLiteral("btnOKIncompatible")), Qt::LeftButton);
    QTRY_VERIFY(!tips);
    // Outside the guide: one cancel, no stop message, no hide request. During the guide: no
    // cancel, one stop message, one hide request, and both guide flags cleared.
    QCOMPARE(page.cancels, guide ? 0 : 1);
    QCOMPARE(Common::Instance()->getGuideing(), false);
    QCOMPARE(Kalvo::KLConfigManager::instance()->isBeginnerGuide(), false);
    QCOMPARE(pageMessage(pages, QStringLiteral("stopGuideToMainPage"), QString()), guide);
    QCOMPARE(hideConnect.count(), guide ? 1 : 0);
    // accepted: now the last connected machine
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedModel(), kT7);
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedDeviceName(), QStringLiteral("N7-USB"));
}

void TestDeviceMgrPages::reconnectFromIncompatibleCancelsMakeOnce()
{
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(kT8);
    MakePageStandIn page;
    page.show();
    AsciiPeer peer(AsciiPeer::T7);
    connectIncompatible(peer);
    if (QTest::currentTestFailed())
        return;
    QPointer<DeviceStatusTipsView> tips = m_mgr->incompatibleTips();
    QTest::mouseClick(tips->button(QStringLiteral("btnReconnectIncompatible")), Qt::LeftButton);
    QTRY_VERIFY(!tips);
    QVERIFY(m_mgr->isConnectionViewVisible());
    // Choosing to reconnect records the machine but only arms the cancel. The make page is left
    // alone until the connection page closes, so the counter goes 0, then 1 on the first Escape,
    // and stays 1 on the second.
    QVERIFY(m_mgr->cancelMakeOnClose());
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedModel(), kT7);
    QCOMPARE(page.cancels, 0);

    DeviceConnectionView* view = m_mgr->connectionView();
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!m_mgr->isConnectionViewVisible());
    QCOMPARE(page.cancels, 1);
    QVERIFY(!m_mgr->cancelMakeOnClose());
    // a second close does not cancel again
    m_mgr->showDeviceConnectionView();
    QTest::keyClick(m_mgr->connectionView(), Qt::Key_Escape);
    QCOMPARE(page.cancels, 1);
}

void TestDeviceMgrPages::pageClosedInCutStepUnloads_data()
{
    // An unload needs both conditions: the page was opened from the cut and the make page is
    // visible. Each of the last two rows takes one of them away.
    QTest::addColumn<bool>("reconnectInCut");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<int>("unloads");
    QTest::newRow("reconnect during the cut") << true << true << 1;
    QTest::newRow("not from the cut") << false << true << 0;
    QTest::newRow("make page hidden") << true << false << 0;
}

void TestDeviceMgrPages::pageClosedInCutStepUnloads()
{
    QFETCH(bool, reconnectInCut);
    QFETCH(bool, pageShown);
    QFETCH(int, unloads);
    MakePageStandIn page;
    if (pageShown)
        page.show();
    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy closed(m_mgr.get(), &KLDeviceMgr::sig_closeConnectionView);
    // The arguments are for-make, reconnect-in-cut and pad-setting, in that order. The overload
    // taking a widget first opens the second page instead.
    m_mgr->showDeviceConnectionView(false, reconnectInCut, false);
    QTest::mouseClick(m_mgr->connectionView()->form()->btnClose, Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m_mgr->isConnectionViewVisible());
    QCOMPARE(page.unloads, unloads);
    QCOMPARE(page.cancels, 0);
}

void TestDeviceMgrPages::secondPageClosedWhileCutting_data()
{
    QTest::addColumn<bool>("reconnectInCut");
    QTest::addColumn<bool>("padSetting");
    QTest::addColumn<int>("padCloses");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<bool>("calibrationClosed");
    // Only a reconnect during a cut cancels the make. The pad setting then also gets its close
    // signal, while without it the press calibration is ended instead.
    QTest::newRow("from the pad setting") << true << true << 1 << 1 << false;
    QTest::newRow("from the press calibration") << true << false << 0 << 1 << true;
    QTest::newRow("not during a cut") << false << true << 0 << 0 << false;
}

void TestDeviceMgrPages::secondPageClosedWhileCutting()
{
    QFETCH(bool, reconnectInCut);
    QFETCH(bool, padSetting);
    QFETCH(int, padCloses);
    QFETCH(int, cancels);
    QFETCH(bool, calibrationClosed);
    // Switched on beforehand so that the test can tell a calibration that was ended from one left
    // running.
    Common::Instance()->setCalibrate(true);
    // Never shown here: the cancel is expected even with a hidden make page, unlike the unload in
    // pageClosedInCutStepUnloads().
    MakePageStandIn page;
    // Parent of the second page. It is destroyed when the test returns, taking any page still open
    // with it, before cleanup() destroys the manager.
    QWidget host;
    host.resize(900, 700);
    host.show();
    m_mgr = std::make_unique<KLDeviceMgr>();
    QSignalSpy pad(m_mgr.get(), &KLDeviceMgr::sig_closePadSettingWidget);
    m_mgr->showDeviceConnectionView(&host, reconnectInCut, padSetting);
    QPointer<DeviceConnectionView> second = m_mgr->secondConnectionView();
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->parentWidget(), &host);
    QVERIFY(second->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Centred in the 900 by 700 host: a page of 500 by 300 would sit at (200, 200).
    QCOMPARE(second->pos(), QPoint((900 - second->width()) / 2, (700 - second->height()) / 2));
    QVERIFY(m_mgr->isConnectionViewVisible());
    // The second page is tracked apart from the main one: visibility counts it, but
    // connectionView() stays null.
    QVERIFY(!m_mgr->connectionView());
    QTest::mouseClick(second->form()->btnClose, Qt::LeftButton);
    QTRY_VERIFY(!second);
    QCOMPARE(pad.count(), padCloses);
    QCOMPARE(page.cancels, cancels);
    // the press calibration over which the page opened goes with it
    QCOMPARE(Common::Instance()->getCalibrate(), !calibrationClosed);
    Common::Instance()->setCalibrate(false);

    // the hub's hide request deletes a second page
    m_mgr->showDeviceConnectionView(&host, false, false);
    second = m_mgr->secondConnectionView();
    QVERIFY(second);
    emit CGlobalNotifyCenter::instance()->sig_hideDeviceConnect();
    QTRY_VERIFY(!second);
}

void TestDeviceMgrPages::connectFromPageForMakeEntersMakeView_data()
{
    QTest::addColumn<bool>("forMake");
    QTest::newRow("opened for making") << true;
    QTest::newRow("opened from the title bar") << false;
}

void TestDeviceMgrPages::connectFromPageForMakeEntersMakeView()
{
    QFETCH(bool, forMake);
    m_mgr = std::make_unique<KLDeviceMgr>();
    // No delay before entering the make view, which also lets the negative row below get by with
    // one pass of the event loop.
    m_mgr->setEnterMakeDelay(0);
    m_mgr->showDeviceConnectionView(forMake, false, false);
    QVERIFY(m_mgr->connectionView()->forMake() == forMake);
    AsciiPeer peer(AsciiPeer::T7);
    connectPeer(peer);
    // the firmware check ends at once (no server): on to the make view
    QTRY_VERIFY_WITH_TIMEOUT(m_mgr->firmwareCheckStarted() && !m_mgr->upgradeViewModel(), 15000);
    if (forMake) {
        QTRY_VERIFY(!m_mgr->isConnectionViewVisible());
        return;
    }
    // A wrongly scheduled switch to the make view would be due by now, so this pass gives it the
    // chance to run before the page is checked to be still open.
    QCoreApplication::processEvents();
    QVERIFY(m_mgr->isConnectionViewVisible());
}

void TestDeviceMgrPages::linkSwitchConnectsTheOtherLink_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("usb");
    // The signal carries only a device type; name, series and link flags must be worked out by the
    // manager. M916 is not among the models set in init(), yet kT8 is expected for it.
    QTest::newRow("to USB") << int(DEVICE_M916_USB) << "M916-USB" << kT8 << true;
    QTest::newRow("to HID: the known M712") << int(DEVICE_M712_HID) << "M712-HID" << kT6 << false;
}

void TestDeviceMgrPages::linkSwitchConnectsTheOtherLink()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, series);
    QFETCH(bool, usb);
    m_mgr = std::make_unique<KLDeviceMgr>();
    // A short delay keeps the wait for the attempt brief.
    m_mgr->setSwitchDelay(10);
    m_mgr->showDeviceConnectionView();
    QSignalSpy attempts(dm(), &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    if (usb)
        emit dm()->sig_changeToUSB(DEVICETYPE(type));
    else
        emit dm()->sig_changeToHID(DEVICETYPE(type));
    QTRY_COMPARE(attempts.count(), 1);   // nothing answers there: the attempt fails
    const KL_DEVICE_DATA tried = qvariant_cast<KL_DEVICE_DATA>(attempts.at(0).at(0));
    QCOMPARE(tried.name, name);
    QCOMPARE(tried.series, series);
    QCOMPARE(tried.isUSB, usb);
    // Exactly one link flag may be set: the USB row expects isUSB true and isHID false, the HID
    // row the reverse.
    QCOMPARE(tried.isHID, !usb);
    // the connection page searches again
    QCOMPARE(m_mgr->connectionView()->form()->stkMainRight->currentWidget(),
             m_mgr->connectionView()->form()->pageSearching);
}

void TestDeviceMgrPages::upgradeViewsReachConnectionPage()
{
    m_mgr = std::make_unique<KLDeviceMgr>();
    // the module window's retry without a machine opens the connection page
    emit klSubWinManager::instance()->upgradeModel()->sig_showDeviceConnection();
    QVERIFY(m_mgr->isConnectionViewVisible());
    // the module check puts it away first
    klSubWinManager::instance()->checkFirmwareUpgrade();
    QVERIFY(!m_mgr->isConnectionViewVisible());
    // the upgrade cards let the machine go through the manager, which tells the title bar
    QSignalSpy status(m_mgr.get(), &KLDeviceMgr::sig_updateDeviceConnectionStatus);
    // A static call that has to find the manager by itself. The status signal is expected even
    // though no machine was connected in this test.
    UpgradeLink::disconnectCurrentDevice();
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    // Destroyed here rather than in cleanup(), because the next call must run with no manager
    // alive.
    m_mgr.reset();
    UpgradeLink::disconnectCurrentDevice();   // no manager: nothing dangles
}

void TestDeviceMgrPages::printDialogCarriesMakePagePrint()
{
    MakePageStandIn page;
    page.show();
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->showPrintView();
    QPointer<KLT6PrintView> dialog = m_mgr->printView();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->pageSize().id(), QPageSize::A5);
    QVERIFY(!dialog->previewPixmap().isNull());
    // one dialog at a time
    m_mgr->showPrintView();
    // Checked without waiting: the old dialog must be deleted before showPrintView() returns, not
    // later in the event loop.
    QVERIFY(!dialog);
    QVERIFY(m_mgr->printView());
}

void TestDeviceMgrPages::printDialogClosedOrFinished_data()
{
    QTest::addColumn<bool>("finished");
    QTest::newRow("printed") << true;
    QTest::newRow("closed") << false;
}

void TestDeviceMgrPages::printDialogClosedOrFinished()
{
    QFETCH(bool, finished);
    MakePageStandIn page;
    page.show();
    m_mgr = std::make_unique<KLDeviceMgr>();
    m_mgr->showPrintView();
    QPointer<KLT6PrintView> dialog = m_mgr->printView();
    QVERIFY(dialog);
    QSignalSpy pages(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    if (finished)
        emit dialog->sig_finishPrint();
    else
        emit dialog->sig_closeWindow();
    // The manager must let go of the dialog within the signal, while the dialog itself may live
    // until the event loop runs, since it is still emitting. Hence a plain check here and a
    // waiting one next.
    QVERIFY(!m_mgr->printView());
    QTRY_VERIFY(!dialog);
    // Printed: one mark on the page and one "getPrintStatus" message with "1". Closed: neither, so
    // the page is not told of a print that did not happen.
    QCOMPARE(page.printedMarks, finished ? 1 : 0);
    QCOMPARE(pageMessage(pages, QStringLiteral("getPrintStatus"), QStringLiteral("1")), finished);
}

// The test class is declared in a .cpp with Q_OBJECT, so its moc output has to be included after
// it, at the end.
FERROW_TEST_MAIN(TestDeviceMgrPages)
#include "tst_devicemgrpages.moc"
