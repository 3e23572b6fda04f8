// The connection manager over the real make page: the run reset when a
// machine connects while the page shows, the unload when the connection page
// opened from the cut step closes, the print view's mat, paper and centre
// line with the printed marks, and leaving the page for another machine.
#include "asciipeer.h"
#include "common.h"
#include "cutdatatesthelpers.h"
#include "deviceconnectionview.h"
#include "deviceconnectionview_ui.h"
#include "devicemanager.h"
#include "devicestatustipsview.h"
#include "klconfigmanager.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klt6printview.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "sentmessages.h"
#include "sharedmetatypes.h"
#include "testmain.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <memory>

using Kalvo::KL_DEVICE_DATA;
using namespace CutTest;

// Each test gets a new page and a new manager, while the peer and the translator are shared by the
// whole run. The manager reaches the page through DeviceViews::makePage(), not through a pointer
// handed to it, which is why noPageNoSteps can simply take the page away.
class TestDeviceMgrMakePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectWhileThePageShowsResetsTheRun_data();
    void connectWhileThePageShowsResetsTheRun();
    void connectionPageFromTheCutStepUnloads();
    void printViewCarriesTheCurrentMat_data();
    void printViewCarriesTheCurrentMat();
    void incompatibleMachineLeavesThePage();
    void noPageNoSteps();

private:
    void connectPeer();
    MaterSetWidget* addCard(int key, bool paperMode);

    // One T7 for the whole run; connectPeer opens it again in each test that needs a machine. Its
    // port is read after open().
    AsciiPeer m_peer{AsciiPeer::T7};
    QTranslator m_translator;
    std::unique_ptr<MakePageWindow> m_page;
    std::unique_ptr<KLDeviceMgr> m_mgr;
};

void TestDeviceMgrMakePage::initTestCase()
{
    registerSharedMetaTypes();
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
}

// The series in use and the model last made are both T7, matching the peer, so a connection raises
// no mismatch unless a test changes one of them. The page is exposed before the manager is made,
// because the tests ask its buttons for isVisible(), which is false inside a window that is not
// shown.
void TestDeviceMgrMakePage::init()
{
    Common::Instance()->setGuideing(false);
    Common::Instance()->setCalibrate(false);
    useSeries(kT7);
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    config->setLastConnectedModelToMake(kT7);
    config->setBeginnerGuide(0);
    m_page = std::make_unique<MakePageWindow>();
    m_page->resize(1200, 800);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_mgr = std::make_unique<KLDeviceMgr>();
}

// The manager is destroyed before the page it works on, and both before the disconnect, so neither
// reacts to it. The wait keeps a connection that is still closing out of the next test.
void TestDeviceMgrMakePage::cleanup()
{
    m_mgr.reset();
    m_page.reset();
    manager()->disconnectDevice();
    manager()->resetDeviceManager();
    QTRY_VERIFY(!manager()->isDeviceConnected());
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), QString());
}

// Connects with a record written by hand instead of one found by a search, so the machine is an N7
// of the T7 series from the start. It only starts the connection; the caller has to wait for the
// result.
void TestDeviceMgrMakePage::connectPeer()
{
    QVERIFY(m_peer.open());
    Kalvo::KLConfigManager::instance()->setLayerValue(QStringLiteral("device/serialPorts"), m_peer.portPath());
    KL_DEVICE_DATA d;
    d.typeName = QStringLiteral("N7");
    d.series = kT7;
    d.name = QStringLiteral("N7-USB");
    d.isUSB = true;
    d.address = m_peer.portPath();
    manager()->connectToDevice(d, false);
}

// Puts a finished mat card into the page without going through the page's own loading. The page is
// the card's parent and deletes it. The mat and the paper each get one size, named short, and the
// card holds a single square path, so there is something to preview.
MaterSetWidget* TestDeviceMgrMakePage::addCard(int key, bool paperMode)
{
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    plate.sizes = {PageTest::size(30, 30, QStringLiteral("short"))};
    plate.sizeName = QStringLiteral("short");
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.7, QStringLiteral("A4"));
    paper.paperSizes = {PageTest::size(19, 27, QStringLiteral("short"))};
    auto* card = new MaterSetWidget(m_page.get());
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    card->initWin();
    card->setPlateSize(plate.sizes.first());
    card->setPaperData(paper);
    card->setElementDatas({{0, element({toolPath(rectPath(40, 40, 20, 20), QStringLiteral("_ct_pc"))})}}, false,
                          false);
    card->setPlateIndex(key);
    card->resize(300, 400);
    card->show();
    m_page->m_materSetMap.insert(key, card);
    // The card added last becomes the current one, whatever its key. Tests with several cards
    // therefore add the one they want current at the end.
    m_page->m_curIndex = key;
    return card;
}

void TestDeviceMgrMakePage::connectWhileThePageShowsResetsTheRun_data()
{
    QTest::addColumn<bool>("cutting");
    QTest::newRow("on the mat step: the step button comes back") << false;
    QTest::newRow("cutting: the step button stays away") << true;
}

// Sets up by hand what a run in progress leaves behind: a locked card, a hidden step button and a
// waiting page. Connecting has to undo the lock and the waiting in both rows, but the button
// returns only when the page is not cutting.
void TestDeviceMgrMakePage::connectWhileThePageShowsResetsTheRun()
{
    QFETCH(bool, cutting);
    MaterSetWidget* card = addCard(1, false);
    card->setOptEnabled(false);
    m_page->nextButton()->hide();
    m_page->m_bCutting = cutting;
    m_page->m_bWaiting = true;
    connectPeer();
    QTRY_VERIFY_WITH_TIMEOUT(manager()->isDeviceConnected(), 10000);
    // The reset may follow the connected state a little later, so the first sign of it is polled;
    // the checks after it then read a page that has been reset.
    QTRY_VERIFY(card->mirrorButton()->isEnabled());
    QVERIFY(!m_page->isWaiting());
    QCOMPARE(m_page->nextButton()->isVisible(), !cutting);
    // Cleared so that cleanup does not destroy the page in its cutting state.
    m_page->m_bCutting = false;
}

// Closing the connection page has to send one onMakeUnload with payload 0 and take the page from
// step 3 back to step 0, where the edit button and the mirror tip show again. The tip is switched
// off first, so its return is a real change.
void TestDeviceMgrMakePage::connectionPageFromTheCutStepUnloads()
{
    MaterSetWidget* card = addCard(1, false);
    card->setTipVisible(false);
    m_page->m_makeStep = 3;
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    // the disconnect dialog's reconnect opens the page for the cut step
    m_mgr->showDeviceConnectionView(false, true, true);
    QVERIFY(m_mgr->isConnectionViewVisible());
    QTest::mouseClick(m_mgr->connectionView()->form()->btnClose, Qt::LeftButton);
    QVERIFY(!m_mgr->isConnectionViewVisible());
    QCOMPARE(sentPayloads(sent, QStringLiteral("onMakeUnload")), QStringList{"0"});
    QCOMPARE(m_page->makeStep(), 0);
    QVERIFY(card->editButton()->isVisible());
    QVERIFY(card->mirrorTip());
}

void TestDeviceMgrMakePage::printViewCarriesTheCurrentMat_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("marked");
    // The series alone decides about the mark: the same cards and the same finished print leave
    // the card unmarked for T6 and marked for T8.
    QTest::newRow("T6: the card's page, not marked") << kT6 << false;
    QTest::newRow("T8: the print sheet, marked") << kT8 << true;
}

void TestDeviceMgrMakePage::printViewCarriesTheCurrentMat()
{
    QFETCH(QString, series);
    QFETCH(bool, marked);
    useSeries(series);
    // A second card that is not current. It shows that finishing a print marks the current mat and
    // leaves the others alone.
    MaterSetWidget* other = addCard(2, true);
    MaterSetWidget* card = addCard(1, true);
    m_page->m_bPcCenterLine = true;
    m_mgr->showPrintView();
    QPointer<KLT6PrintView> dialog = m_mgr->printView();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!dialog->previewPixmap().isNull());
    QCOMPARE(dialog->pageSize().id(), card->getPageSize().id());
    QVERIFY(dialog->hasCenterLine());
    QVERIFY(!card->isPrinted());

    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    // Emitted by hand, so no printer is needed. The dialog may be deleted later from the event
    // loop, hence the QPointer and the polling that follow.
    emit dialog->sig_finishPrint();
    QTRY_VERIFY(!dialog);
    QCOMPARE(sentPayloads(sent, QStringLiteral("getPrintStatus")), QStringList{"1"});
    QCOMPARE(card->isPrinted(), marked);
    QVERIFY(!other->isPrinted());
}

// The page was last used for a T8 and a T7 connects, so the mismatch tips open. Accepting them
// must make the page send its cancel signal exactly once.
void TestDeviceMgrMakePage::incompatibleMachineLeavesThePage()
{
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(kT8);
    // No delay, so the test does not have to sit it out.
    m_mgr->setMakeRebuildDelay(0);
    QSignalSpy cancelled(m_page.get(), &MakePageWindow::sig_cancel);
    connectPeer();
    QTRY_VERIFY_WITH_TIMEOUT(m_mgr->incompatibleTips(), 10000);
    QPointer<DeviceStatusTipsView> tips = m_mgr->incompatibleTips();
    QTest::mouseClick(tips->button(QStringLiteral("btnOKIncompatible")), Qt::LeftButton);
    QTRY_VERIFY(!tips);
    QCOMPARE(cancelled.count(), 1);
}

// The print view still opens and takes its finish signal, and the connection page still closes,
// with no page behind them. cleanup() resets the page pointer again, which does nothing on an
// empty one.
void TestDeviceMgrMakePage::noPageNoSteps()
{
    // the page gone: the manager's steps that need it are skipped
    m_page.reset();
    QVERIFY(!DeviceViews::makePage());
    m_mgr->showPrintView();
    QVERIFY(m_mgr->printView());
    emit m_mgr->printView()->sig_finishPrint();
    m_mgr->showDeviceConnectionView(false, true, true);
    QTest::mouseClick(m_mgr->connectionView()->form()->btnClose, Qt::LeftButton);
    QVERIFY(!m_mgr->isConnectionViewVisible());
}

FERROW_TEST_MAIN(TestDeviceMgrMakePage)
#include "tst_devicemgrmakepage.moc"
