/*
 * Drives the device connection page through its manager's signals, its buttons and its public
 * calls, then checks the stacked pages, the list rows, the calls that reached the manager and the
 * usage events that were queued. Each test or data row gets a fresh host, recording manager and
 * page, and the page goes before the manager it was given. The current machine, the guide and
 * calibration flags, the language, the configuration and the event queue are process-wide: some
 * are reset around each test, while queued events are counted from a mark taken inside the test.
 * Signals are emitted directly, so most effects can be checked at once; those that hang on a timer
 * or a link are waited for. The last test uses the process-wide device manager and a
 * pseudo-terminal in place of the recording one.
 */
#include "asciipeer.h"
#include "common.h"
#include "deviceconnectionview.h"
#include "deviceconnectionview_ui.h"
#include "devicelistitemview.h"
#include "devicelistview.h"
#include "devicemanager.h"
#include "devicestatustipsview.h"
#include "devicetesthelpers.h"
#include "gradientdelegate.h"
#include "httptestserver.h"
#include "klconfigmanager.h"
#include "kllogmanager.h"
#include "klmainframe.h"
#include "kltoastex.h"
#include "testmain.h"
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

using Kalvo::KL_DEVICE_DATA;
using namespace DeviceTest;

namespace {

// Sets neither isUSB nor isHID, and that is what makes the machine a Bluetooth one here. The MAC
// is taken as given, so the refusal cases can pass an empty one or one without colons.
KL_DEVICE_DATA bluetoothDevice(const QString& name, const QString& mac)
{
    KL_DEVICE_DATA d;
    d.name = name;
    d.address = mac;
    return d;
}

// The address is derived from the name, "M916-USB" giving "/dev/ferrow-none-M916-USB", so two
// calls with the same name describe the same machine and a test can rebuild it instead of keeping
// it. An empty model gives the machine the list refuses.
KL_DEVICE_DATA usbDevice(const QString& name, const QString& model = QStringLiteral("M916"))
{
    KL_DEVICE_DATA d;
    d.name = name;
    d.typeName = model;
    d.isUSB = true;
    d.address = QStringLiteral("/dev/ferrow-none-") + name;
    return d;
}

// Leaves the address empty: a HID machine is listed without a MAC, unlike a Bluetooth one.
KL_DEVICE_DATA hidDevice(const QString& name)
{
    KL_DEVICE_DATA d;
    d.name = name;
    d.isHID = true;
    d.vendorId = 0x1234;
    d.productId = 0x0042;
    return d;
}

// QDesktopServices calls its handler by slot name on a QObject, so this has to be a moc class and
// the slot has to keep both its name and its QUrl parameter.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // In order of arrival, one entry for each opened address, repeats included.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

}

// The device connection page on a test host: searching, the list of found
// machines, connecting and the connected machine's pane, the form, the
// make-page confirmations and a T7 machine on a pseudo-terminal end to end.
class TestDeviceConnectionView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order they are declared here, pairs each one with the
    // slot of the same name plus "_data", and calls init and cleanup around every data row, not
    // just around every test.
    void initTestCase();
    void init();
    void cleanup();

    void pageViewsCarryFirstTimeOnce();
    void frameworkSearchStartsAtOnceOrAfterDelay_data();
    void frameworkSearchStartsAtOnceOrAfterDelay();
    void searchWhileConnectingKeepsRows_data();
    void searchWhileConnectingKeepsRows();
    void searchingTipsCycleThroughDots_data();
    void searchingTipsCycleThroughDots();
    void tipsTimerRunsOnlyOnSearchingPage();
    void foundMachineStopsTimeoutAndShowsList_data();
    void foundMachineStopsTimeoutAndShowsList();
    void timeoutWithoutMachinesFailsAndStopsSearch();
    void bluetoothReportsEndTheSearch_data();
    void bluetoothReportsEndTheSearch();

    void searchErrorIsKeptForTheNextLog();
    void listTakesOnlyUsableMachines_data();
    void listTakesOnlyUsableMachines();
    void clickConnectsOnceWithLoadingIcon();
    void statusReportResetsEveryRow();
    void connectedMachineIsMarkedWhenFoundAgain_data();
    void connectedMachineIsMarkedWhenFoundAgain();
    void guideHighlightsRowsUntilGuideEnds();
    void highlightBandFadesFromTheLeft_data();
    void highlightBandFadesFromTheLeft();

    void pickedMachineCarriesLoggedRssi();
    void connectedPaneShowsMachine_data();
    void connectedPaneShowsMachine();
    void bleRowFollowsSeries();
    void detailCaptionsLineUpWithTheirValues();
    void failedAttemptShowsFailurePage_data();
    void failedAttemptShowsFailurePage();
    void closingPreviousLinkIsNoFailure();
    void attemptAtMissingPortFails();
    void floodOfMachinesIsBounded();
    void shownAgainWithStoredState();
    void escapeClosesOutsideGuide_data();
    void escapeClosesOutsideGuide();
    void pageHeightFollowsRightPage_data();
    void pageHeightFollowsRightPage();
    void serialNumberCaptionBreaks_data();
    void serialNumberCaptionBreaks();
    void bluetoothOffPictureFollowsLanguage_data();
    void bluetoothOffPictureFollowsLanguage();
    void helpLinksOpenHelpCentre();
    void helpLinkWithoutAddressSaysSoInView();
    void searchFailedContactUploadsLog();

    void formSizesAndStretches();
    void formKeepsGivenObjectName();

    void makePageAsksBeforeChanging_data();
    void makePageAsksBeforeChanging();
    void secondDisconnectReplacesPopup();
    void confirmedDisconnectClearsAndCloses();
    void changePopupClosePathSearchesAgain();

    void ptyMachineFoundConnectedAndShown();

private:
    // Valid from init until the host is replaced or destroyed. The two tests that reset m_host
    // build a page of their own and must not use this one, or form() and rightPage(), afterwards.
    DeviceConnectionView* page() const { return m_page; }
    Ui::DeviceConnectionView* form() const { return m_page->form(); }
    QWidget* rightPage() const { return form()->stkMainRight->currentWidget(); }
    void clickRow(int row);

    // Parent of the page and of its pop-ups, so resetting it destroys them too.
    std::unique_ptr<QWidget> m_host;
    // Has to outlive the page. Members are destroyed in reverse order, which would take the
    // manager first, so cleanup resets both by hand in the right order.
    std::unique_ptr<RecordingManager> m_manager;
    // Not owned here; it goes with m_host.
    DeviceConnectionView* m_page = nullptr;
};

// Runs once. If the queue does not start, the failed check makes Qt Test skip the test functions,
// whose event counts would mean nothing. The queue then serves the whole run and keeps growing,
// which is why tests note its size before they act.
void TestDeviceConnectionView::initTestCase()
{
    // the usage queue without a sending worker keeps its records to be read
    QVERIFY(startTrackQueue(QStringLiteral("ferrow-devices-track")));
}

// Process-wide state is put back before the page is built, because the page reads some of it while
// being constructed.
void TestDeviceConnectionView::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    // A connected machine left here by an earlier test would make the new page start in
    // CONNECTION_SUCCESS.
    Common::Instance()->setCurrentDeviceData(KL_DEVICE_DATA());
    DeviceViews::setMakePageShown(false);
    m_host = std::make_unique<QWidget>();
    // The centring check in pageHeightFollowsRightPage counts on 1200 by 800.
    m_host->resize(1200, 800);
    m_manager = std::make_unique<RecordingManager>();
    m_page = new DeviceConnectionView(m_host.get(), m_manager.get());
    // Long enough that the time-out does not end a search in the middle of a test; tests about the
    // time-out shorten it to 150 ms.
    m_page->setSearchTimeout(30000);
}

// Runs after a failed test as well, so what is undone here does not depend on the test reaching
// its end.
void TestDeviceConnectionView::cleanup()
{
    KLMainFrame::instance()->switchLanguage(QString());
    // The page is destroyed here, while the manager it is connected to still exists.
    m_host.reset();
    m_page = nullptr;
    m_manager.reset();
}

// Sends a real mouse click to the list's viewport, because item views take mouse events there and
// visualItemRect() is given in viewport coordinates.
void TestDeviceConnectionView::clickRow(int row)
{
    QListWidget* list = page()->deviceList()->listWidget();
    QListWidgetItem* item = list->item(row);
    // item() gives null for a row that does not exist. The failed check returns from this helper
    // only; the calling test runs on, already marked as failed.
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Events are queued in the order they happen: the search page's view comes from startSearch, the
// connection page's from being shown. Only the first of the two carries $is_first_time 1.
void TestDeviceConnectionView::pageViewsCarryFirstTimeOnce()
{
    const int before = trackedEvents("$pageview").size();
    page()->startSearch(0);
    m_host->show();
    page()->show();
    const QList<QJsonObject> views = trackedEvents("$pageview").mid(before);
    // The size is checked before any index is used, since a failed comparison returns and so keeps
    // the lines below from reading past the end.
    QCOMPARE(views.size(), 2);
    QCOMPARE(views[0].value("page_code").toString(), QStringLiteral("ferpc00031"));
    QCOMPARE(views[0].value("$is_first_time").toInt(), 1);
    QCOMPARE(views[1].value("page_code").toString(), QStringLiteral("ferpc00048"));
    QCOMPARE(views[1].value("$title").toString(), QStringLiteral("设备连接"));
    QCOMPARE(views[1].value("$is_first_time").toInt(), 0);

    // the first result while the list is empty and not shown
    emit m_manager->sig_updateDeviceData(usbDevice(QStringLiteral("M916-USB")));
    // Skips the two views already checked, so exactly one further event must have come from the
    // first machine found.
    const QList<QJsonObject> result = trackedEvents("$pageview").mid(before + 2);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result[0].value("page_code").toString(), QStringLiteral("ferpc00032"));
    QCOMPARE(result[0].value("page_name").toString(), QStringLiteral("device_search_result"));
}

void TestDeviceConnectionView::frameworkSearchStartsAtOnceOrAfterDelay_data()
{
    QTest::addColumn<bool>("clientExistNotRun");
    QTest::newRow("client waiting: at once") << true;
    QTest::newRow("no client: after the delay") << false;
}

// The delay given to startSearch counts only when no client has to be waited for; with
// clientExistNotRun set, the same 600 ms are passed over.
void TestDeviceConnectionView::frameworkSearchStartsAtOnceOrAfterDelay()
{
    QFETCH(bool, clientExistNotRun);
    m_manager->clientExistNotRun = clientExistNotRun;
    // Read before startSearch, so that the difference covers the whole wait.
    const qint64 asked = m_manager->clock.elapsed();
    page()->startSearch(600);
    QCOMPARE(rightPage(), form()->pageSearching);
    // Runs the event loop until the manager has been asked; the start may come from a timer, so it
    // cannot be checked directly after the call.
    QTRY_COMPARE(m_manager->searchStarts.size(), 1);
    const qint64 waited = m_manager->searchStarts.first() - asked;
    // The limits keep the two cases well apart: under 400 ms cannot be a wait of 600 ms, and 590
    // leaves the timer 10 ms to fire early.
    if (clientExistNotRun)
        QVERIFY2(waited < 400, qPrintable(QString::number(waited)));
    else
        QVERIFY2(waited >= 590, qPrintable(QString::number(waited)));
}

void TestDeviceConnectionView::searchWhileConnectingKeepsRows_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<bool>("enabledAfter");
    // While an attempt is running, a new search must not take away the row it belongs to, nor make
    // the list usable again.
    QTest::newRow("connecting") << int(CONNECTION_CONNECTING) << 2 << false;
    // With no attempt under way, the search starts from an empty, enabled list.
    QTest::newRow("idle") << int(CONNECTION_FAIL) << 0 << true;
}

void TestDeviceConnectionView::searchWhileConnectingKeepsRows()
{
    QFETCH(int, status);
    QFETCH(int, rowsAfter);
    QFETCH(bool, enabledAfter);
    emit m_manager->sig_updateDeviceData(usbDevice(QStringLiteral("M916-USB")));
    emit m_manager->sig_updateDeviceData(hidDevice(QStringLiteral("M712-HID")));
    QCOMPARE(page()->deviceList()->listWidget()->count(), 2);
    // Disabled by hand, so that the state afterwards tells whether startSearch enabled the list.
    page()->deviceList()->setEnabled(false);
    // Sets the page's own status, on which startSearch decides. The column holds an int, hence the
    // cast back to the enumeration.
    page()->setItemConnectionStatus(usbDevice(QStringLiteral("M916-USB")), CONNECTION_STATUS(status));
    page()->startSearch(0);
    QCOMPARE(page()->deviceList()->listWidget()->count(), rowsAfter);
    QCOMPARE(page()->deviceList()->isEnabled(), enabledAfter);
}

void TestDeviceConnectionView::searchingTipsCycleThroughDots_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("plain") << "Searching" << QStringList{"Searching.", "Searching..", "Searching...", "Searching"};
    // The dot inside the word does not count as one of the trailing dots. The fourth step gives
    // "Searching" and not "Search.ing": the cycle starts again from the page's own text instead of
    // cutting dots off the label.
    QTest::newRow("dot in text") << "Search.ing" << QStringList{"Search.ing.", "Search.ing..", "Search.ing...",
                                                                 "Searching"};
}

// Calls the timer's step directly, so no time passes. Each step works on the text the previous one
// left in the label, so the order of the steps matters.
void TestDeviceConnectionView::searchingTipsCycleThroughDots()
{
    QFETCH(QString, start);
    QFETCH(QStringList, steps);
    form()->labSearchingTips->setText(start);
    for (const QString& step : steps) {
        page()->updateSearchingTips();
        QCOMPARE(form()->labSearchingTips->text(), step);
    }
}

void TestDeviceConnectionView::tipsTimerRunsOnlyOnSearchingPage()
{
    // No timer exists while another page is shown; a null pointer is the sign of that.
    QVERIFY(!page()->searchingTipsTimer());   // the form starts on the search-failed page
    page()->startSearch(0);
    QVERIFY(page()->searchingTipsTimer());
    QCOMPARE(page()->searchingTipsTimer()->interval(), 500);
    // Read before the event loop runs again, so no tick can have changed it yet; the next line
    // then waits for the first one.
    const QString text = form()->labSearchingTips->text();
    QTRY_COMPARE(form()->labSearchingTips->text(), text + QStringLiteral("."));
    // Changing the current page is enough to drop the timer; nothing has to end the search.
    form()->stkMainRight->setCurrentWidget(form()->pageDevicesList);
    QVERIFY(!page()->searchingTipsTimer());
}

void TestDeviceConnectionView::foundMachineStopsTimeoutAndShowsList_data()
{
    QTest::addColumn<KL_DEVICE_DATA>("device");
    QTest::addColumn<int>("rows");
    QTest::newRow("listed") << usbDevice(QStringLiteral("M916-USB")) << 1;
    // Without a MAC the list refuses the machine, yet the report still ends the time-out and opens
    // the list page, with no rows.
    QTest::newRow("not taken by the list") << bluetoothDevice(QStringLiteral("N7-1"), QString()) << 0;
}

void TestDeviceConnectionView::foundMachineStopsTimeoutAndShowsList()
{
    QFETCH(KL_DEVICE_DATA, device);
    QFETCH(int, rows);
    // Set before startSearch, which starts the timer with this value.
    page()->setSearchTimeout(150);
    page()->startSearch(0);
    QVERIFY(page()->searchTimeoutTimer());
    emit m_manager->sig_updateDeviceData(device);
    QVERIFY(!page()->searchTimeoutTimer());
    QCOMPARE(rightPage(), form()->pageDevicesList);
    QCOMPARE(page()->deviceList()->listWidget()->count(), rows);
    // Twice the time-out, with the event loop running, so a timer that had survived would fire and
    // switch to the search-failed page.
    QTest::qWait(300);   // past the time-out: the list stays
    QCOMPARE(rightPage(), form()->pageDevicesList);
}

void TestDeviceConnectionView::timeoutWithoutMachinesFailsAndStopsSearch()
{
    // Keeps the radio from reporting anything, so only the time-out can end this search.
    m_manager->quietRadio = true;
    page()->setSearchTimeout(150);
    page()->startSearch(0);
    // Taken after startSearch, so that a stop made while starting is not mistaken for the one the
    // time-out causes.
    const int stops = m_manager->searchStops;
    QTRY_COMPARE(rightPage(), form()->pageSearchFailed);
    QVERIFY(m_manager->searchStops > stops);
    QVERIFY(form()->btnSearchAgainList->isEnabled());
}

void TestDeviceConnectionView::bluetoothReportsEndTheSearch_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("status");
    QTest::addColumn<QString>("bleStatus");
    QTest::addColumn<QString>("pageName");
    // Only a switched-off radio leads to the page that asks for it to be turned on; the other two
    // reports end on the search-failed page.
    QTest::newRow("off") << "off" << false << "poweredOff" << "pageBthNotOpenWin";
    QTest::newRow("set-up error") << "setup" << false << "resetting" << "pageSearchFailed";
    // The search itself succeeded, so the status is true, but no machine reached the list and the
    // page still shows the failure.
    QTest::newRow("finished") << "finished" << true << "poweredOn" << "pageSearchFailed";
}

// Each report must do four things: announce the status once, end the time-out, switch the page and
// queue one log event holding the machines heard so far.
void TestDeviceConnectionView::bluetoothReportsEndTheSearch()
{
    QFETCH(QString, report);
    QFETCH(bool, status);
    QFETCH(QString, bleStatus);
    QFETCH(QString, pageName);
    m_manager->quietRadio = true;
    // The page for a switched-off radio appears only after this delay, which is why the page name
    // is waited for below.
    page()->setBluetoothOffDelay(50);
    page()->startSearch(0);
    const KL_DEVICE_DATA seen = bluetoothDevice(QStringLiteral("N7-A"), QStringLiteral("AA:BB:CC:00:11:22"));
    // The signal strength travels in a copy, as the manager reports it apart from the machine
    // itself.
    KL_DEVICE_DATA rssi = seen;
    rssi.rssi = -51;
    // Goes into the search log only. It adds no row to the list, so the finished search counts as
    // one without machines.
    emit m_manager->sig_updateRssi(rssi);
    // Created after startSearch, so that it counts only what the report sends.
    QSignalSpy searchStatus(page(), &DeviceConnectionView::sig_updateSearchStatus);
    const int logsBefore = trackedEvents("PCPerformanceDeviceLog").size();
    if (report == QLatin1String("off"))
        emit m_manager->sig_bluetoothNotTurnedOn();
    else if (report == QLatin1String("setup"))
        emit m_manager->sig_bluetoothSetUpError();
    else
        emit m_manager->sig_bluetoothSearchFinished();
    // No waiting needed: the emit above calls the page's slot before it returns.
    QCOMPARE(searchStatus.count(), 1);
    QCOMPARE(searchStatus.at(0).at(0).toBool(), status);
    QCOMPARE(searchStatus.at(0).at(1).toString(), bleStatus);
    QVERIFY(!page()->searchTimeoutTimer());
    QTRY_COMPARE(rightPage()->objectName(), pageName);
    const QList<QJsonObject> logs = trackedEvents("PCPerformanceDeviceLog").mid(logsBefore);
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].value("ble_status").toString(), bleStatus);
    QCOMPARE(logs[0].value("search_status").toBool(), status);
    QCOMPARE(logs[0].value("device_logType").toString(), QStringLiteral("search"));
    const QJsonArray found = logs[0].value("search_devices").toArray();
    QCOMPARE(found.size(), 1);
    // Each entry of search_devices is a string that holds JSON itself, so it has to be parsed a
    // second time.
    const QJsonObject entry = QJsonDocument::fromJson(found[0].toString().toUtf8()).object();
    QCOMPARE(entry.value("rssi").toInt(), -51);
    QCOMPARE(entry.value("mac").toString(), seen.address);
    // A switched-off radio also changes the left side, and the picture is set through the label's
    // style sheet.
    if (report == QLatin1String("off")) {
        QCOMPARE(form()->stkMainLeft->currentWidget(), form()->pageNoDevice);
        QVERIFY(form()->labNotOpenWin->styleSheet().contains(QLatin1String("open_bluetooth_win_")));
    }
}

// An error in the middle of a search clears the found machines, stops the time-out and uploads the
// log, but leaves the page alone. Its text is kept and appears as ble_status in the next search
// log event.
void TestDeviceConnectionView::searchErrorIsKeptForTheNextLog()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", "/pc/log/upload", QJsonObject{{"code", 0}});
    // The host is process-wide, so it is pointed at the local server before anything can upload
    // and cleared again at the end, when the server goes.
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    KLLogManager::init();
    qCWarning(lcDevices) << "a line for the log file";

    m_manager->quietRadio = true;
    page()->startSearch(0);
    KL_DEVICE_DATA seen = bluetoothDevice("N7-1", "AA:BB:CC:00:11:01");
    // Fills the found-device log first; otherwise the check that the error empties it would prove
    // nothing.
    emit m_manager->sig_updateRssi(seen);
    emit m_manager->sig_bluetoothSearchErrorOccurred(QStringLiteral("adapter busy"));
    QVERIFY(page()->foundDeviceLog().isEmpty());
    QVERIFY(!page()->searchTimeoutTimer());
    QCOMPARE(rightPage(), form()->pageSearching);   // left where it was
    // The upload goes through the event loop, so it has to be waited for.
    QTRY_COMPARE(server.requests().size(), 1);
    // An upload caused by a search error carries type=1, the one asked for through the contact
    // link type=2.
    QVERIFY(server.requests().first().path.startsWith(QStringLiteral("/pc/log/upload?type=1")));

    const int before = trackedEvents("PCPerformanceDeviceLog").size();
    // Stands for the log manager's own report: the page turns it into a usage event and adds the
    // error text kept from above.
    emit KLLogManager::Instance()->PCPerformanceSearchLog(QStringLiteral("scan 3 s"));
    const QList<QJsonObject> logs = trackedEvents("PCPerformanceDeviceLog").mid(before);
    QCOMPARE(logs.size(), 1);
    QCOMPARE(logs[0].value("ble_status").toString(), QStringLiteral("adapter busy"));
    QCOMPARE(logs[0].value("log").toString(), QStringLiteral("scan 3 s"));
    QCOMPARE(logs[0].value("search_status").toBool(), false);
    KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
}

// The rule covers three things: a display name is needed whatever the link, Bluetooth needs a MAC
// with colons, USB needs a model code. HID needs neither of the last two.
void TestDeviceConnectionView::listTakesOnlyUsableMachines_data()
{
    QTest::addColumn<KL_DEVICE_DATA>("device");
    QTest::addColumn<bool>("listed");
    QTest::newRow("Bluetooth without MAC") << bluetoothDevice("N7-1", QString()) << false;
    QTest::newRow("Bluetooth MAC without colon") << bluetoothDevice("N7-1", "AABBCC001122") << false;
    QTest::newRow("Bluetooth with MAC") << bluetoothDevice("N7-1", "AA:BB:CC:00:11:22") << true;
    QTest::newRow("USB without model code") << usbDevice("M916-USB", QString()) << false;
    QTest::newRow("USB") << usbDevice("M916-USB") << true;
    QTest::newRow("HID without MAC") << hidDevice("M712-HID") << true;
    // Carries the default model code, so only the empty name can be the cause of the refusal.
    QTest::newRow("no display name") << usbDevice(QString()) << false;
}

void TestDeviceConnectionView::listTakesOnlyUsableMachines()
{
    QFETCH(KL_DEVICE_DATA, device);
    QFETCH(bool, listed);
    DeviceListView list;
    list.addDevice(device);
    list.addDevice(device);   // the same machine again: one row
    // A usable machine gives one row after two calls, so adding is keyed by machine; a refused one
    // leaves no trace.
    QCOMPARE(list.listWidget()->count(), listed ? 1 : 0);
    QCOMPARE(list.isEmpty(), !listed);
    if (listed) {
        QCOMPARE(list.listWidget()->item(0)->sizeHint(), QSize(290, 40));
        // rowView finds the row by the key made from the machine, so the key has to come out the
        // same for the same data.
        QCOMPARE(list.rowView(DeviceListView::deviceKey(device))->nameLabel()->text(), device.name);
    }
}

// A row being connected ignores further clicks. Clicking another row moves the attempt there and
// puts the first row back to idle, so one row at most shows the loading icon.
void TestDeviceConnectionView::clickConnectsOnceWithLoadingIcon()
{
    m_host->show();
    page()->show();
    page()->startSearch(0);
    const KL_DEVICE_DATA first = bluetoothDevice("N7-1", "AA:BB:CC:00:11:01");
    const KL_DEVICE_DATA second = bluetoothDevice("N7-2", "AA:BB:CC:00:11:02");
    DeviceListView* list = page()->deviceList();
    list->addDevice(first);
    list->addDevice(second);
    QSignalSpy asked(list, &DeviceListView::doDeviceConnection);
    DeviceListItemView* row1 = list->rowView(DeviceListView::deviceKey(first));
    DeviceListItemView* row2 = list->rowView(DeviceListView::deviceKey(second));
    // isVisibleTo asks whether the label would show if its row did, so the check does not depend
    // on the window really being on screen.
    QVERIFY(row1->noneLabel()->isVisibleTo(row1) && !row1->doingLabel()->isVisibleTo(row1));

    // the page would connect at once; the list's own signal is what counts here
    disconnect(list, &DeviceListView::doDeviceConnection, page(), nullptr);
    clickRow(0);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).value<KL_DEVICE_DATA>().name, QStringLiteral("N7-1"));
    QCOMPARE(row1->connectionStatus(), int(CONNECTION_CONNECTING));
    QVERIFY(row1->doingLabel()->isVisibleTo(row1));
    QVERIFY(!row1->noneLabel()->isVisibleTo(row1) && !row1->successLabel()->isVisibleTo(row1));
    QVERIFY(row1->loadingMovie() && row1->loadingMovie()->state() == QMovie::Running);
    // The movie must be the one the label plays, not just a movie that runs somewhere.
    QCOMPARE(row1->doingLabel()->movie(), row1->loadingMovie());

    // The same row again while it is connecting: no second request goes out.
    clickRow(0);
    QCOMPARE(asked.count(), 1);

    // A different row is a new request, so the count goes up to 2.
    clickRow(1);
    QCOMPARE(asked.count(), 2);
    QVERIFY(!row1->isSelected());
    QVERIFY(row1->noneLabel()->isVisibleTo(row1) && !row1->doingLabel()->isVisibleTo(row1));
    QVERIFY(row2->doingLabel()->isVisibleTo(row2));
}

// A status report first sets every row to idle and then marks the machine it names. If that
// machine is not listed, the reset is all that happens.
void TestDeviceConnectionView::statusReportResetsEveryRow()
{
    DeviceListView list;
    const KL_DEVICE_DATA a = usbDevice("M916-USB");
    const KL_DEVICE_DATA b = hidDevice("M712-HID");
    list.addDevice(a);
    list.addDevice(b);
    // Set on the rows themselves, past the list, so that both have something to lose in the reset.
    list.rowView(DeviceListView::deviceKey(a))->setConnectionStatus(CONNECTION_CONNECTING);
    list.rowView(DeviceListView::deviceKey(b))->setConnectionStatus(CONNECTION_SUCCESS);
    list.setItemConnectionStatus(usbDevice("M91-USB"), CONNECTION_SUCCESS);   // not listed
    // 0 is the idle status; further down, a row marked as connected reads 2.
    QCOMPARE(list.rowView(DeviceListView::deviceKey(a))->connectionStatus(), 0);
    QCOMPARE(list.rowView(DeviceListView::deviceKey(b))->connectionStatus(), 0);
    QVERIFY(!list.listWidget()->currentItem());

    list.setItemConnectionStatus(b, CONNECTION_SUCCESS);
    DeviceListItemView* row = list.rowView(DeviceListView::deviceKey(b));
    QCOMPARE(row->connectionStatus(), 2);
    QVERIFY(row->isSelected());
    QVERIFY(row->successLabel()->isVisibleTo(row));
    // The list's current item and the row's own selected look are two separate states and have to
    // change together.
    QCOMPARE(list.listWidget()->currentItem(), list.rowItem(DeviceListView::deviceKey(b)));
    list.clearSelection();
    QVERIFY(!list.listWidget()->currentItem());
    QVERIFY(!row->isSelected());
}

// Which fields count depends on the link: Bluetooth machines are the same when the MAC agrees,
// while a USB machine keeps its identity on another port.
void TestDeviceConnectionView::connectedMachineIsMarkedWhenFoundAgain_data()
{
    QTest::addColumn<KL_DEVICE_DATA>("shown");
    QTest::addColumn<KL_DEVICE_DATA>("found");
    QTest::addColumn<bool>("marked");
    const KL_DEVICE_DATA bt = bluetoothDevice("N7-1", "AA:BB:CC:00:11:01");
    KL_DEVICE_DATA otherMac = bt;
    otherMac.address = QStringLiteral("AA:BB:CC:00:11:09");
    KL_DEVICE_DATA usb = usbDevice("M916-USB");
    KL_DEVICE_DATA usbOtherPort = usb;
    usbOtherPort.address = QStringLiteral("/dev/ferrow-other");
    QTest::newRow("Bluetooth, same MAC") << bt << bt << true;
    QTest::newRow("Bluetooth, other MAC") << bt << otherMac << false;
    QTest::newRow("USB, other address") << usb << usbOtherPort << true;
    // "M91-USB" is close to "M916-USB" but still another machine, so names have to agree as a
    // whole.
    QTest::newRow("other name") << usb << usbDevice("M91-USB") << false;
}

void TestDeviceConnectionView::connectedMachineIsMarkedWhenFoundAgain()
{
    QFETCH(KL_DEVICE_DATA, shown);
    QFETCH(KL_DEVICE_DATA, found);
    QFETCH(bool, marked);
    // No row exists yet. The page has to remember the machine, through the emptying done by
    // startSearch, until it is found again.
    page()->setItemConnectionStatus(shown, CONNECTION_SUCCESS);
    page()->startSearch(0);
    emit m_manager->sig_updateDeviceData(found);
    DeviceListItemView* row = page()->deviceList()->rowView(DeviceListView::deviceKey(found));
    QVERIFY(row);
    QCOMPARE(row->connectionStatus(), marked ? 2 : 0);
    QCOMPARE(row->isSelected(), marked);
}

void TestDeviceConnectionView::guideHighlightsRowsUntilGuideEnds()
{
    // Has to be set before the machine is added, since that is when the list starts the band.
    Common::Instance()->setGuideing(true);
    DeviceListView list;
    list.addDevice(usbDevice("M916-USB"));
    QPropertyAnimation* animation = list.highlightAnimation();
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->duration(), 2000);
    // Minus one means endless for a Qt animation, so only a connection or the end of the guide
    // stops it.
    QCOMPARE(animation->loopCount(), -1);
    QCOMPARE(animation->startValue().toDouble(), 1.0);
    QCOMPARE(animation->propertyName(), QByteArray("gradientPos"));
    // Strictly between the ends, which shows that the animation really moves the delegate's value
    // and has not merely set its start.
    QTRY_VERIFY(list.delegate()->gradientPos() < 1.0 && list.delegate()->gradientPos() > 0.0);

    // a connection reported during the guide stops the band
    KL_DEVICE_DATA connected = usbDevice("M916-USB");
    // The list stands alone here, without the page or the recording manager, and listens to the
    // process-wide device manager.
    emit Kalvo::DeviceManager::instance()->sig_connectStateChanged(connected, true, false, false, true);
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);

    // Clearing the flag does not remove the animation by itself; the list notices when the next
    // machine is added.
    Common::Instance()->setGuideing(false);
    list.addDevice(hidDevice("M712-HID"));
    QTRY_VERIFY(!list.highlightAnimation());
    // Back at 0.0 the delegate paints no band, as the "none" row of the next test shows.
    QCOMPARE(list.delegate()->gradientPos(), 0.0);
}

void TestDeviceConnectionView::highlightBandFadesFromTheLeft_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<QColor>("left");
    // At 1.0 the left edge has the full band colour, at 0.0 it is plain white.
    QTest::newRow("full") << 1.0 << QColor(255, 252, 235);
    QTest::newRow("none") << 0.0 << QColor(255, 255, 255);
}

void TestDeviceConnectionView::highlightBandFadesFromTheLeft()
{
    QFETCH(double, pos);
    QFETCH(QColor, left);
    DeviceListView list;
    list.resize(300, 200);
    list.addDevice(usbDevice("M916-USB"));
    list.show();
    // The rows need their final layout before their rectangles are read and the picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Set by hand. The guide is off in this test, so no animation changes the value before the
    // picture is taken.
    list.delegate()->setGradientPos(pos);
    const QRect row = list.listWidget()->visualItemRect(list.listWidget()->item(0));
    // Rectangles in viewport coordinates are used as pixel positions below, which holds at a
    // device pixel ratio of 1.
    const QImage image = list.listWidget()->viewport()->grab().toImage();
    // the band's left edge, inside the row's margins, left of the name
    const QColor at = image.pixelColor(row.left() + 2, row.center().y());
    // Two steps per channel allow for rounding in the gradient. Blue differs by 20 between the two
    // cases (235 and 255), so the margin cannot confuse them.
    QVERIFY2(qAbs(at.red() - left.red()) <= 2 && qAbs(at.green() - left.green()) <= 2
                 && qAbs(at.blue() - left.blue()) <= 2,
             qPrintable(at.name()));
    // the right end is transparent: the list's white
    QCOMPARE(image.pixelColor(row.right() - 3, row.center().y()).rgb(), QColor(Qt::white).rgb());
}

// The listed machine has no signal strength of its own. On the click, the page looks up what was
// logged for it and adds that before asking the manager, so the connect carries -63.
void TestDeviceConnectionView::pickedMachineCarriesLoggedRssi()
{
    m_host->show();
    page()->show();
    page()->startSearch(0);
    KL_DEVICE_DATA device = bluetoothDevice("N7-1", "AA:BB:CC:00:11:01");
    KL_DEVICE_DATA seen = device;
    seen.rssi = -63;
    // Sent before the machine is listed, so that the log already knows the value when the row is
    // clicked.
    emit m_manager->sig_updateRssi(seen);
    emit m_manager->sig_updateDeviceData(device);
    QSignalSpy asked(page()->deviceList(), &DeviceListView::doDeviceConnection);
    clickRow(0);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(m_manager->connects.size(), 1);
    QCOMPARE(m_manager->connects.first().rssi, qint16(-63));
    QCOMPARE(m_manager->connects.first().address, device.address);
    // An attempt at once puts the page into the connecting state, hands name and MAC to the log
    // manager and locks the search button.
    QCOMPARE(page()->connectionStatus(), CONNECTION_CONNECTING);
    QCOMPARE(page()->chosenDevice().name, device.name);
    QCOMPARE(KLLogManager::Instance()->connectDeviceName(), device.name);
    QCOMPARE(KLLogManager::Instance()->connectDeviceMac(), device.address);
    QVERIFY(!form()->btnSearchAgainList->isEnabled());
}

void TestDeviceConnectionView::connectedPaneShowsMachine_data()
{
    QTest::addColumn<KL_DEVICE_DATA>("device");
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("macRow");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<bool>("picture");
    KL_DEVICE_DATA hid = hidDevice("M712-HID");
    hid.address = QStringLiteral("AA:00");
    // The label is still filled, but the row around it is hidden for a HID machine.
    QTest::newRow("HID hides the MAC row") << hid << kT7 << false << "AA:00" << true;
    // The machine itself brings no MAC, so the address of the current machine in Common is shown.
    QTest::newRow("empty MAC shows the current one") << bluetoothDevice("N7-1", QString()) << kT7 << true
                                                     << "11:22:33:44:55:66" << true;
    // The picture is chosen by series; an unknown one leaves it empty while the other details
    // still show.
    QTest::newRow("no family, no picture") << bluetoothDevice("N7-1", "AA:BB") << "Unknown Series" << true
                                           << "AA:BB" << false;
    // the serial port's path is no MAC address: the row waits for a reported one
    KL_DEVICE_DATA wired = usbDevice("M916-USB");
    wired.address = QStringLiteral("/dev/pts/3");
    QTest::newRow("a port path is no MAC") << wired << kT7 << false << "" << true;
}

// The pane mixes two sources: name and MAC come from the machine reported, while serial number,
// firmware and series come from the current machine in Common. That is why the current one has to
// be set first.
void TestDeviceConnectionView::connectedPaneShowsMachine()
{
    QFETCH(KL_DEVICE_DATA, device);
    QFETCH(QString, series);
    QFETCH(bool, macRow);
    QFETCH(QString, mac);
    QFETCH(bool, picture);
    KL_DEVICE_DATA current;
    current.series = series;
    current.sn = QStringLiteral("SN-0042");
    current.firmwareVersion = QStringLiteral("FW_V1.2.3");
    current.bleVersion = QStringLiteral("BLE2");
    current.address = QStringLiteral("11:22:33:44:55:66");
    Common::Instance()->setCurrentDeviceData(current);
    page()->setItemConnectionStatus(device, CONNECTION_SUCCESS);
    QCOMPARE(form()->stkMainLeft->currentWidget(), form()->pageConnectedDevice);
    QCOMPARE(form()->labDeviceName->text(), device.name);
    QCOMPARE(form()->labDeviceSN->text(), QStringLiteral("SN-0042"));
    QCOMPARE(form()->labDeviceFirmwareVer->text(), QStringLiteral("FW_V1.2.3"));
    QCOMPARE(form()->labDeviceMac->text(), mac);
    // The page is never shown in this test, so visibility is asked relative to the page.
    QCOMPARE(form()->widgetMacAddr->isVisibleTo(page()), macRow);
    QCOMPARE(!form()->labDevicePic->pixmap(Qt::ReturnByValue).isNull(), picture);

    // Losing the connection switches the left pane and also empties the labels, so that nothing of
    // the old machine flashes up with the next one.
    page()->setItemConnectionStatus(device, CONNECTION_FAIL);
    QCOMPARE(form()->stkMainLeft->currentWidget(), form()->pageNoDevice);
    QVERIFY(form()->labDeviceName->text().isEmpty() && form()->labDeviceSN->text().isEmpty());
    QVERIFY(!form()->widgetBleVer->isVisibleTo(page()));
    QCOMPARE(form()->noDeviceCanConect->text().isEmpty(), false);
}

// The row for the Bluetooth module's version depends on the series of the current machine and is
// decided anew at each updateCurrentDeviceInfo; changing Common alone changes nothing on screen.
void TestDeviceConnectionView::bleRowFollowsSeries()
{
    KL_DEVICE_DATA current;
    current.series = QStringLiteral("Crafter Notch Plus");
    Common::Instance()->setCurrentDeviceData(current);
    page()->updateCurrentDeviceInfo();
    QVERIFY(!form()->widgetBleVer->isVisibleTo(page()));
    current.series = kT7;
    Common::Instance()->setCurrentDeviceData(current);
    page()->updateCurrentDeviceInfo();
    QVERIFY(form()->widgetBleVer->isVisibleTo(page()));
    // The two setters write the text as given, without touching Common.
    page()->updateConnectedDeviceBleVerToUI(QStringLiteral("B9"));
    page()->updateConnectedDeviceMacToUI(QStringLiteral("M:1"));
    QCOMPARE(form()->labDeviceBleVer->text(), QStringLiteral("B9"));
    QCOMPARE(form()->labDeviceMac->text(), QStringLiteral("M:1"));
}

// Each detail of the connected machine reads as one line: its caption and
// its value share the row's middle, the Bluetooth module's too.
void TestDeviceConnectionView::detailCaptionsLineUpWithTheirValues()
{
    KL_DEVICE_DATA current;
    current.series = kT7;
    current.typeName = QStringLiteral("N7");
    current.name = QStringLiteral("N7-USB");
    current.isUSB = true;
    current.connected = true;
    current.sn = QStringLiteral("T7SN70");
    current.firmwareVersion = QStringLiteral("3.0.2");
    current.bleVersion = QStringLiteral("1.05");
    current.address = QStringLiteral("A1:B2:C3:D4:E5:F6");
    Common::Instance()->setCurrentDeviceData(current);
    // Positions are measured below, so the page has to be really shown and laid out, not just
    // built.
    m_host->show();
    page()->show();
    page()->setItemConnectionStatus(current, CONNECTION_SUCCESS);
    page()->updateCurrentDeviceInfo();
    page()->updateConnectedDeviceBleVerToUI(current.bleVersion);
    QTRY_VERIFY(form()->widgetBleVer->isVisible());
    // Pairs of caption and value from the same detail row; the caption names are the form's own.
    const QList<QPair<QLabel*, QLabel*>> rows{{form()->label_6, form()->labDeviceName},
                                              {form()->label_13, form()->labDeviceBleVer},
                                              {form()->label_9, form()->labDeviceFirmwareVer},
                                              {form()->label_7, form()->labDeviceSN}};
    for (const auto& row : rows) {
        QLabel* caption = row.first;
        QLabel* value = row.second;
        const QString what = caption->text() + QLatin1Char('/') + value->text();
        QVERIFY2(!value->text().isEmpty(), qPrintable(what));
        // The caption's font is used for the value's line height as well, so the comparison takes
        // both to be set in fonts of like height.
        const QFontMetrics metrics(caption->font());
        const int top = caption->contentsRect().top();
        // where the first line of each text is drawn, in the row
        const int captionLine = caption->mapTo(caption->parentWidget(), QPoint(0, 0)).y()
            + (caption->alignment() & Qt::AlignVCenter ? (caption->height() - caption->heightForWidth(caption->width())) / 2 : top);
        const int valueLine = value->mapTo(value->parentWidget(), QPoint(0, 0)).y()
            + (value->alignment() & Qt::AlignVCenter ? (value->height() - metrics.height()) / 2 : value->contentsRect().top());
        QVERIFY2(qAbs(captionLine - valueLine) <= 2, qPrintable(what + QStringLiteral(" %1 %2").arg(captionLine).arg(valueLine)));
        // The caption must fit on one line at its present width, so its height stays below two
        // line spacings.
        QVERIFY2(caption->heightForWidth(caption->width()) < 2 * metrics.lineSpacing(), qPrintable(what));
    }
}

// Machines on a cable share one failure page, whether serial or HID; Bluetooth has its own.
void TestDeviceConnectionView::failedAttemptShowsFailurePage_data()
{
    QTest::addColumn<KL_DEVICE_DATA>("device");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("USB") << usbDevice("M916-USB") << "pageConnectUSBFailed";
    QTest::newRow("HID") << hidDevice("M712-HID") << "pageConnectUSBFailed";
    QTest::newRow("Bluetooth") << bluetoothDevice("N7-1", "AA:BB") << "pageConnectBluetoothFailed";
}

void TestDeviceConnectionView::failedAttemptShowsFailurePage()
{
    QFETCH(KL_DEVICE_DATA, device);
    QFETCH(QString, pageName);
    page()->startSearch(0);
    emit m_manager->sig_updateDeviceData(device);
    // Needed for the report to count as a failed attempt. With CONNECTION_SUCCESS here, the same
    // signal would mean that a link was closed, as the next test shows.
    page()->setItemConnectionStatus(device, CONNECTION_CONNECTING);
    // Locked by hand, as a click on a row would do, so that the failure has something to unlock.
    form()->btnSearchAgainList->setEnabled(false);
    emit m_manager->sig_connectStateChanged(device, false, false, false, true);
    QCOMPARE(rightPage()->objectName(), pageName);
    QCOMPARE(page()->connectionStatus(), CONNECTION_FAIL);
    QVERIFY(form()->btnSearchAgainList->isEnabled());
    QCOMPARE(page()->height(), 580);
}

// Sends the same "not connected" signal as the failure test. The status beforehand is success and
// not connecting, so the list page stays and only the left pane is cleared.
void TestDeviceConnectionView::closingPreviousLinkIsNoFailure()
{
    page()->startSearch(0);
    emit m_manager->sig_updateDeviceData(usbDevice("M916-USB"));
    page()->setItemConnectionStatus(usbDevice("M916-USB"), CONNECTION_SUCCESS);
    // the user's disconnect, or the old link closed before a new one
    emit m_manager->sig_connectStateChanged(usbDevice("M916-USB"), false, false, false, true);
    QCOMPARE(rightPage(), form()->pageDevicesList);
    QCOMPARE(form()->stkMainLeft->currentWidget(), form()->pageNoDevice);
}

void TestDeviceConnectionView::attemptAtMissingPortFails()
{
    m_host->show();
    page()->show();
    page()->startSearch(0);
    KL_DEVICE_DATA gone = usbDevice("M916-USB");
    // No such port exists, and the recording manager passes the connect on to the framework base,
    // so the failure comes from a real attempt to open it.
    gone.address = QStringLiteral("/dev/ferrow-no-such-port");
    emit m_manager->sig_updateDeviceData(gone);
    clickRow(0);
    QCOMPARE(m_manager->connects.size(), 1);
    // The failure is reported through the event loop, not from within the click.
    QTRY_COMPARE(rightPage(), form()->pageConnectUSBFailed);
    QCOMPARE(page()->connectionStatus(), CONNECTION_FAIL);
    QVERIFY(form()->btnSearchAgainList->isEnabled());
    // The failure page's own button must start a new search, not merely go back to the list.
    QTest::mouseClick(form()->btnSearchAgainUSBFailed, Qt::LeftButton);
    QCOMPARE(rightPage(), form()->pageSearching);
}

// Reports 3000 different machines and expects both the list and the found-device log to stop at
// 512 or fewer, with the page still working.
void TestDeviceConnectionView::floodOfMachinesIsBounded()
{
    m_manager->quietRadio = true;
    page()->startSearch(0);
    for (int i = 0; i < 3000; ++i) {
        // Name and address both carry the counter, so no report repeats an earlier machine: 0
        // gives "AA:BB:0000" and 2999 gives "AA:BB:0bb7".
        KL_DEVICE_DATA device = bluetoothDevice(QStringLiteral("N7-%1").arg(i),
                                                QStringLiteral("AA:BB:%1").arg(i, 4, 16, QLatin1Char('0')));
        // The minus applies first and the remainder keeps its sign, so 250 gives -50 and the
        // values stay between -99 and 0.
        device.rssi = qint16(-i % 100);
        emit m_manager->sig_updateRssi(device);
        emit m_manager->sig_updateDeviceData(device);
    }
    QVERIFY(page()->deviceList()->listWidget()->count() <= 512);
    QVERIFY(page()->foundDeviceLog().size() <= 512);
    QCOMPARE(rightPage(), form()->pageDevicesList);
}

// A page built while a machine is already connected must start from that state without any signal
// from the manager.
void TestDeviceConnectionView::shownAgainWithStoredState()
{
    KL_DEVICE_DATA current = usbDevice("M916-USB");
    current.connected = true;
    current.sn = QStringLiteral("SN7");
    Common::Instance()->setCurrentDeviceData(current);
    // Destroys the page made by init, so page() and form() must not be used from here on; the
    // manager is kept for the new page.
    m_host.reset(new QWidget);
    auto* view = new DeviceConnectionView(m_host.get(), m_manager.get());
    // Known right after construction. The pane and the chosen machine are filled by
    // initConnectionStats.
    QCOMPARE(view->connectionStatus(), CONNECTION_SUCCESS);
    view->initConnectionStats();
    QCOMPARE(view->form()->stkMainLeft->currentWidget(), view->form()->pageConnectedDevice);
    QCOMPARE(view->form()->labDeviceSN->text(), QStringLiteral("SN7"));
    QCOMPARE(view->chosenDevice().name, QStringLiteral("M916-USB"));
}

void TestDeviceConnectionView::escapeClosesOutsideGuide_data()
{
    QTest::addColumn<bool>("guide");
    QTest::newRow("no guide") << false;
    QTest::newRow("guide") << true;
}

void TestDeviceConnectionView::escapeClosesOutsideGuide()
{
    QFETCH(bool, guide);
    // Set after the page is built but before it is shown: the close button follows the flag at
    // showing, Escape at the key press.
    Common::Instance()->setGuideing(guide);
    m_host->show();
    page()->show();
    QCOMPARE(form()->btnClose->isVisible(), !guide);
    QSignalSpy closed(page(), &DeviceConnectionView::closeWindow);
    // Taken after showing, so only resets caused by the key are counted.
    const int resets = m_manager->resets;
    QTest::keyClick(page(), Qt::Key_Escape);
    QCOMPARE(closed.count(), guide ? 0 : 1);
    // Closing the page also resets the manager once; in the guide neither happens.
    QCOMPARE(m_manager->resets - resets, guide ? 0 : 1);
}

void TestDeviceConnectionView::pageHeightFollowsRightPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("contentsHeight");
    QTest::addColumn<int>("rightMargin");
    // Contents height and right margin of the search-failed page go by language: Chinese gets 325
    // and 30, German 500 and 4.
    QTest::newRow("Chinese") << "Plotvane_zh_CN" << 325 << 30;
    QTest::newRow("German") << "Plotvane_de" << 500 << 4;
}

void TestDeviceConnectionView::pageHeightFollowsRightPage()
{
    QFETCH(QString, language);
    QFETCH(int, contentsHeight);
    QFETCH(int, rightMargin);
    KLMainFrame::instance()->switchLanguage(language);
    // The form starts on the search-failed page, and setting the page that is already current
    // sends no change signal. Going to the list first makes the switch below a real one.
    form()->stkMainRight->setCurrentWidget(form()->pageDevicesList);
    QCOMPARE(page()->height(), 580);
    form()->stkMainRight->setCurrentWidget(form()->pageSearchFailed);
    // Only the search-failed page takes 553; the other two pages visited here take 580.
    QCOMPARE(page()->height(), 553);
    QCOMPARE(form()->scrollAreaWidgetContents->height(), contentsHeight);
    QCOMPARE(form()->verticalLayoutSearchFailed->contentsMargins(), QMargins(30, 0, rightMargin, 0));
    form()->stkMainRight->setCurrentWidget(form()->pageConnectBluetoothFailed);
    // The height returns to 580 and the page is placed anew, its top at (800 - 580) / 2 = 110.
    QCOMPARE(page()->height(), 580);
    // centred on the host
    QCOMPARE(page()->pos(), QPoint((1200 - page()->width()) / 2, (800 - 580) / 2));
}

void TestDeviceConnectionView::serialNumberCaptionBreaks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("breaks");
    QTest::newRow("German") << "Plotvane_de" << true;
    QTest::newRow("Chinese: as it is") << "Plotvane_zh_CN" << false;
}

// In German a long single word gets "-" and a line break put in when the page is shown. The breaks
// live in the label's text, so taking them out again must give the caption back unchanged.
void TestDeviceConnectionView::serialNumberCaptionBreaks()
{
    QFETCH(QString, language);
    QFETCH(bool, breaks);
    KLMainFrame::instance()->switchLanguage(language);
    QLabel* caption = form()->label_7;
    m_host->show();
    // Where a word has to break depends on the label's width, which is settled only once the page
    // has been laid out.
    page()->show();   // laid out once
    page()->hide();
    // Changed while the page is hidden, because the breaking happens at showing.
    caption->setText(QStringLiteral("Seriennummernbezeichnungsfeld"));
    page()->show();
    QCOMPARE(caption->text().contains(QStringLiteral("-\n")), breaks);
    if (!breaks)
        return;
    // A break before the first letter would leave a line holding nothing but a hyphen.
    QVERIFY(!caption->text().startsWith(QLatin1Char('-')));
    QCOMPARE(QString(caption->text()).remove(QStringLiteral("-\n")), QStringLiteral("Seriennummernbezeichnungsfeld"));
    // shown again: the caption is broken from its own text, not from the
    // last showing's breaks
    for (int i = 0; i < 3; ++i) {
        page()->hide();
        page()->show();
    }
    QCOMPARE(QString(caption->text()).remove(QStringLiteral("-\n")), QStringLiteral("Seriennummernbezeichnungsfeld"));
    // Two breaks in a row would mean that an already broken caption had been broken again.
    QVERIFY(!caption->text().contains(QStringLiteral("-\n-")));

    // Still in German here, so it is the space and not the language that leaves this caption
    // alone.
    caption->setText(QStringLiteral("Serial number"));   // two words: as it is
    page()->hide();
    page()->show();
    QCOMPARE(caption->text(), QStringLiteral("Serial number"));
}

void TestDeviceConnectionView::bluetoothOffPictureFollowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Chinese") << "Plotvane_zh_CN" << "open_bluetooth_win_zh_CN.png";
    QTest::newRow("Japanese") << "Plotvane_ja" << "open_bluetooth_win_ja.png";
    // The name ends up in a style sheet, and its ");" would close the url( ) there and start
    // another rule. The English picture is expected, so a name without a picture must not be
    // pasted in.
    QTest::newRow("no picture of its own") << "Plotvane_xx);color:red" << "open_bluetooth_win_en_US.png";
}

void TestDeviceConnectionView::bluetoothOffPictureFollowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    KLMainFrame::instance()->switchLanguage(language);
    m_manager->quietRadio = true;
    // Even without a delay, the page may switch only once the event loop runs, hence the wait
    // below.
    page()->setBluetoothOffDelay(0);
    page()->startSearch(0);
    emit m_manager->sig_bluetoothNotTurnedOn();
    QTRY_COMPARE(rightPage(), form()->pageBthNotOpenWin);
    // Compares the whole style sheet, so any text beyond the one border-image rule fails.
    QCOMPARE(form()->labNotOpenWin->styleSheet(),
             QStringLiteral("border-image: url(:/images/connectpage/%1);").arg(picture));
}

void TestDeviceConnectionView::helpLinksOpenHelpCentre()
{
    UrlCatcher catcher;
    // From here on, https addresses go to the catcher and no browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    KLConfigManager::instance()->setLayerValue(QStringLiteral("site/helpCenter"), QStringLiteral("https://help.example/"));
    // Seven labels on different pages, most of them hidden; emitting their signal directly stands
    // for the click.
    for (QLabel* link : {form()->label_50, form()->label_16, form()->label_48, form()->label_49,
                         form()->noDeviceCanConect, form()->noDeviceCanConect_2, form()->label_4})
        emit link->linkActivated(QStringLiteral("link1"));
    // Given back before the checks, because a failed check returns at once and would leave the
    // handler set for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls.size(), 7);
    // The setting already ends in a slash, and the rest of the address follows it directly. The
    // language is asked from Common, so the check holds in whatever language the run uses.
    QCOMPARE(catcher.urls.first().toString(),
             QStringLiteral("https://help.example/#/product?pl=ferrow&lang=%1&mo=Software")
                 .arg(Common::Instance()->getHelpLang()));
}

// Without a help-centre address the link's notice shows whole inside the page.
void TestDeviceConnectionView::helpLinkWithoutAddressSaysSoInView()
{
    KLConfigManager::instance()->setLayerValue(QStringLiteral("site/helpCenter"), QString());
    m_host->show();
    m_page->show();
    // Moved away from its centred place, so that a notice laid out by the page's position in the
    // host instead of its own coordinates falls outside.
    m_page->move(300, 200);
    emit form()->noDeviceCanConect->linkActivated(QStringLiteral("link1"));
    Kalvo::KLToastEx* toast = nullptr;
    // Hidden notices may be among the children as well, so only a visible one is taken.
    for (Kalvo::KLToastEx* each : m_page->findChildren<Kalvo::KLToastEx*>()) {
        if (each->isVisible())
            toast = each;
    }
    QVERIFY(toast);
    // rect() starts at 0,0, so the notice has to lie inside the page whole, with no edge cut off.
    QVERIFY2(m_page->rect().contains(toast->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(toast->x()).arg(toast->y()).arg(toast->width())
                            .arg(toast->height())));
}

void TestDeviceConnectionView::searchFailedContactUploadsLog()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    server.setJsonReply("POST", "/pc/log/upload", QJsonObject{{"code", 0}});
    KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
    // The host is set before this, so it is in place when the link asks for the upload.
    KLLogManager::init();
    qCWarning(lcDevices) << "a line for the log file";
    // The log file has to exist before the link is used, as it is what gets uploaded.
    QTRY_VERIFY(QFileInfo::exists(KLLogManager::logFilePath()));

    emit form()->labConnectUSBFailedContactUS->linkActivated(QStringLiteral("link1"));   // no user centre
    // The contact link of the search-failed page is the one that uploads; the link on the USB
    // failure page, used just before, must not.
    emit form()->labSearchFailedContactUS->linkActivated(QStringLiteral("link1"));
    QTRY_COMPARE(server.requests().size(), 1);
    // Leaves time for a second request to arrive. Without it the count of one would only show that
    // the first was quicker.
    QTest::qWait(100);
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(server.requests().first().path.startsWith(QStringLiteral("/pc/log/upload?type=2")));
    KLConfigManager::instance()->setHost(QStringLiteral("api"), QString());
}

// Sets the form up on a plain widget, without the page's code, so sizes, stretches and starting
// pages are those of the form alone.
void TestDeviceConnectionView::formSizesAndStretches()
{
    QWidget bare;
    Ui::DeviceConnectionView ui;
    ui.setupUi(&bare);
    QCOMPARE(bare.objectName(), QStringLiteral("DeviceConnectionView"));
    QCOMPARE(bare.size(), QSize(701, 558));
    QCOMPARE(bare.minimumWidth(), 701);
    QCOMPARE(ui.stkMainLeft->currentWidget(), ui.pageConnectedDevice);
    // The page starts out the same way, which the tests on the tips timer and on the page height
    // count on.
    QCOMPARE(ui.stkMainRight->currentWidget(), ui.pageSearchFailed);
    QCOMPARE(ui.widgetDeviceList->minimumHeight(), 220);
    QCOMPARE(ui.verticalLayout_14->stretch(2), 1);
    QCOMPARE(ui.verticalLayout_8->stretch(4), 60);
    QCOMPARE(ui.verticalLayout_8->stretch(8), 144);
    QCOMPARE(ui.verticalLayout_10->stretch(4), 30);
    QCOMPARE(ui.verticalLayout_12->stretch(6), 46);
    // Much wider than the form's 701, to show that the left column stays at 277 and the extra
    // width goes to the right side.
    bare.resize(1100, 600);
    bare.show();
    QTRY_COMPARE(ui.stkMainLeft->width(), 277);
    QCOMPARE(ui.btnClose->size(), QSize(22, 22));
    QVERIFY(ui.stkMainRight->width() > 600);
    QCOMPARE(ui.noDeviceCanConect->layoutDirection(), Qt::LeftToRight);
    // Compared with the translation looked up at run time, so the check holds in any language.
    QCOMPARE(ui.label_5->text(), QCoreApplication::translate("DeviceConnectionView", "cut_SearchDevice"));
    QCOMPARE(ui.btnClose->toolTip(), QCoreApplication::translate("DeviceConnectionView", "cut_Close"));
}

// setupUi names the widget only when it has no name yet; a name given beforehand must survive.
void TestDeviceConnectionView::formKeepsGivenObjectName()
{
    QWidget named;
    named.setObjectName(QStringLiteral("secondPage"));
    Ui::DeviceConnectionView ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("secondPage"));
}

void TestDeviceConnectionView::makePageAsksBeforeChanging_data()
{
    QTest::addColumn<bool>("makePage");
    QTest::addColumn<bool>("calibrating");
    QTest::addColumn<bool>("asks");
    QTest::newRow("make page shown") << true << false << true;
    QTest::newRow("make page hidden") << false << false << false;
    // Calibration goes before the make page: the page is shown, yet the change runs without a
    // question.
    QTest::newRow("calibrating") << true << true << false;
}

// Picking another machine while the make page shows opens a question instead of connecting. Once
// confirmed, the order is: tell the make page, clear the current machine, enter the connecting
// state, and ask the manager only after the delay.
void TestDeviceConnectionView::makePageAsksBeforeChanging()
{
    QFETCH(bool, makePage);
    QFETCH(bool, calibrating);
    QFETCH(bool, asks);
    KL_DEVICE_DATA current = usbDevice("M916-USB");
    current.connected = true;
    Common::Instance()->setCurrentDeviceData(current);
    // Only the flag is set; no make page is registered in this test.
    DeviceViews::setMakePageShown(makePage);
    Common::Instance()->setCalibrate(calibrating);
    m_host->show();
    page()->show();
    page()->startSearch(0);
    emit m_manager->sig_updateDeviceData(bluetoothDevice("N7-1", "AA:BB:CC:00:11:01"));
    clickRow(0);
    QCOMPARE(bool(page()->tipsView()), asks);
    // Where nothing is asked, the connect goes out within the click; otherwise it must wait for
    // the answer.
    QCOMPARE(m_manager->connects.size(), asks ? 0 : 1);
    if (!asks)
        return;
    QCOMPARE(page()->tipsView()->stack()->currentWidget()->objectName(), QStringLiteral("pageChangeDevice"));
    // The pop-up belongs to the host and not to the page, so it is not confined to the page's
    // area.
    QCOMPARE(page()->tipsView()->parentWidget(), m_host.get());
    QVERIFY(page()->tipsView()->isVisible());

    // confirmed: the change runs, the connect follows after the delay
    page()->setChangeConnectDelay(50);
    QSignalSpy confirmed(page(), &DeviceConnectionView::sig_confirmChangeDeviceInMake);
    // Turns null when the pop-up is destroyed, which may happen later than the click; a plain
    // pointer could not show that.
    QPointer<DeviceStatusTipsView> tips = page()->tipsView();
    QTest::mouseClick(tips->button(QStringLiteral("btnConfirmChange")), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
    QTRY_VERIFY(!tips);
    // Already connecting while the delay still runs, so the page does not look idle between the
    // confirmation and the connect.
    QCOMPARE(page()->connectionStatus(), CONNECTION_CONNECTING);
    // The old machine is dropped before the new one is asked for.
    QVERIFY(Common::Instance()->getCurrentDevice().name.isEmpty());
    QTRY_COMPARE(m_manager->connects.size(), 1);
    QCOMPARE(m_manager->connects.first().name, QStringLiteral("N7-1"));
}

void TestDeviceConnectionView::secondDisconnectReplacesPopup()
{
    DeviceViews::setMakePageShown(true);
    m_host->show();
    page()->show();
    QTest::mouseClick(form()->btnDisconnect, Qt::LeftButton);
    QPointer<DeviceStatusTipsView> first = page()->tipsView();
    QVERIFY(first);
    QCOMPARE(first->stack()->currentWidget()->objectName(), QStringLiteral("pageDisconnectDevice"));
    // Calls the button's slot while the first question is still open, as a second click would.
    page()->on_btnDisconnect_clicked();
    // Checked without running the event loop, so the first pop-up has to be destroyed at once and
    // not marked for later deletion.
    QVERIFY(!first);
    QVERIFY(page()->tipsView());
    QCOMPARE(m_host->findChildren<DeviceStatusTipsView*>().size(), 1);

    // continue making: the pop-up goes, the page closes, nothing is disconnected
    QSignalSpy closed(page(), &DeviceConnectionView::closeWindow);
    // Created only now, so that it covers the answer alone.
    QSignalSpy disconnected(page(), &DeviceConnectionView::disconnectCurrentDevice);
    QTest::mouseClick(page()->tipsView()->button(QStringLiteral("btnContinue")), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(disconnected.count(), 0);
    QTRY_VERIFY(!page()->tipsView());
}

// Confirming tells the make page, asks once for the disconnect, closes the page and clears the
// left pane. The page only sends the request; nothing in this test carries it out.
void TestDeviceConnectionView::confirmedDisconnectClearsAndCloses()
{
    KL_DEVICE_DATA current = usbDevice("M916-USB");
    current.connected = true;
    current.sn = QStringLiteral("SN1");
    Common::Instance()->setCurrentDeviceData(current);
    // Puts the pane into the connected state first, so that the change to pageNoDevice below is a
    // real one.
    page()->setItemConnectionStatus(current, CONNECTION_SUCCESS);
    DeviceViews::setMakePageShown(true);
    m_host->show();
    page()->show();
    page()->on_btnDisconnect_clicked();
    QSignalSpy confirmed(page(), &DeviceConnectionView::sig_confirmDisconnectDeviceInMake);
    QSignalSpy disconnected(page(), &DeviceConnectionView::disconnectCurrentDevice);
    QSignalSpy closed(page(), &DeviceConnectionView::closeWindow);
    QTest::mouseClick(page()->tipsView()->button(QStringLiteral("btnConfirm")), Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(disconnected.count(), 1);
    // The argument sent along with the request is false when the disconnect comes from this
    // pop-up.
    QCOMPARE(disconnected.at(0).at(0).toBool(), false);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(page()->connectionStatus(), CONNECTION_FAIL);
    QCOMPARE(form()->stkMainLeft->currentWidget(), form()->pageNoDevice);

    // without the make page the button disconnects at once
    DeviceViews::setMakePageShown(false);
    // No question this time: the request goes out within the call, which brings the count to 2.
    page()->on_btnDisconnect_clicked();
    QCOMPARE(disconnected.count(), 2);
    QTRY_VERIFY(!page()->tipsView());
}

// Closing the question gives up the change: the list page makes way for a new search that starts
// without delay, and no connect is sent.
void TestDeviceConnectionView::changePopupClosePathSearchesAgain()
{
    KL_DEVICE_DATA current = usbDevice("M916-USB");
    Common::Instance()->setCurrentDeviceData(current);
    DeviceViews::setMakePageShown(true);
    m_host->show();
    page()->show();
    page()->startSearch(0);
    emit m_manager->sig_updateDeviceData(hidDevice("M712-HID"));
    // The first search start has to be on record before the click, or it could be taken for the
    // second one.
    QTRY_COMPARE(m_manager->searchStarts.size(), 1);
    clickRow(0);
    QVERIFY(page()->tipsView());
    QPointer<DeviceStatusTipsView> tips = page()->tipsView();
    // Taken just before the click, so the 400 ms below measure only the new search.
    const qint64 asked = m_manager->clock.elapsed();
    QTest::mouseClick(tips->button(QStringLiteral("btnCloseChange")), Qt::LeftButton);
    QTRY_VERIFY(!tips);
    QCOMPARE(rightPage(), form()->pageSearching);
    QTRY_COMPARE(m_manager->searchStarts.size(), 2);
    QVERIFY(m_manager->searchStarts.last() - asked < 400);
    QCOMPARE(m_manager->connects.size(), 0);
}

void TestDeviceConnectionView::ptyMachineFoundConnectedAndShown()
{
    // The process-wide device manager, a T7 machine on a pseudo-terminal
    // listed in the serial-port setting, and the page as the user sees it.
    AsciiPeer peer(AsciiPeer::T7);
    // Sets up the terminal, the serial-port setting and the model before the page searches;
    // discovery needs all three to name the machine.
    QVERIFY(listT7Machine(peer, "T7SN00042", "N7_V2.4.1"));

    // Drops the page made by init together with its host. The new page is given no manager and so
    // works with the process-wide one.
    m_host.reset(new QWidget);
    m_host->resize(1200, 800);
    auto* view = new DeviceConnectionView(m_host.get());
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    // the connection manager's part: ask the machine and show its answers
    connect(manager, &Kalvo::DeviceManager::sig_transportSN, view, &DeviceConnectionView::updateConnectedDeviceSNToUI);
    connect(manager, &Kalvo::DeviceManager::sig_transportFirmwareVersion, view,
            &DeviceConnectionView::updateConnectedDeviceFirmwareVerToUI);
    // The view is the context object, so the connection ends with it and cannot be called for a
    // destroyed page.
    connect(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged, view,
            [manager](KL_DEVICE_DATA device, bool connected, bool, bool, bool) {
                if (connected) {
                    // Set before the questions go out, so that the answers meet the machine they
                    // belong to.
                    Common::Instance()->setCurrentDeviceData(device);
                    manager->getSNNumber(false);
                    manager->getFirmwareVersion();
                }
            });
    m_host->show();
    view->show();
    view->startSearch(0);
    QListWidget* list = view->deviceList()->listWidget();
    // Discovery really asks the machine over the terminal, so the row takes a while to appear.
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(view->form()->stkMainRight->currentWidget(), view->form()->pageDevicesList);
    // Describes the machine as discovery should: name "N7-USB" and the terminal's path. The key
    // made from it finds the row only if both descriptions agree.
    const KL_DEVICE_DATA listed = usbLink(QStringLiteral("N7"), kT7, peer.portPath());
    QVERIFY(view->deviceList()->rowView(DeviceListView::deviceKey(listed)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTRY_COMPARE(view->connectionStatus(), CONNECTION_SUCCESS);
    QVERIFY(manager->isDeviceConnected());
    QCOMPARE(view->form()->stkMainLeft->currentWidget(), view->form()->pageConnectedDevice);
    QCOMPARE(view->form()->labDeviceName->text(), QStringLiteral("N7-USB"));
    // The serial number and the firmware come as separate answers after the connect, so each is
    // waited for.
    QTRY_COMPARE(view->form()->labDeviceSN->text(), QStringLiteral("T7SN00042"));
    QTRY_COMPARE(view->form()->labDeviceFirmwareVer->text(), QStringLiteral("2.4.1"));   // the version after "_V"
    DeviceListItemView* row = qobject_cast<DeviceListItemView*>(list->itemWidget(list->item(0)));
    QVERIFY(row && row->successLabel()->isVisibleTo(row));

    // the user disconnects: the machine goes, the list row goes idle
    QSignalSpy disconnected(view, &DeviceConnectionView::disconnectCurrentDevice);
    // The page only asks for the disconnect; this connection carries it out, as a part outside the
    // page has to.
    connect(view, &DeviceConnectionView::disconnectCurrentDevice, manager, [manager] { manager->disconnectDevice(); });
    QTest::mouseClick(view->form()->btnDisconnect, Qt::LeftButton);
    QCOMPARE(disconnected.count(), 1);
    QTRY_VERIFY(!manager->isDeviceConnected());
    QCOMPARE(view->form()->stkMainLeft->currentWidget(), view->form()->pageNoDevice);
    // The row stays in the list after the disconnect, and only its status returns to 0.
    QCOMPARE(row->connectionStatus(), 0);
    // The manager lives as long as the process, so the link, its state and the extra port are
    // cleared here and not left to cleanup.
    manager->disconnectDevice();
    manager->resetDeviceManager();
    listSerialPort(QString());
}

// The include that follows brings in the moc code for the Q_OBJECT classes defined in this .cpp;
// without it their meta-objects would be missing at link time.
FERROW_TEST_MAIN(TestDeviceConnectionView)
#include "tst_deviceconnectionview.moc"
