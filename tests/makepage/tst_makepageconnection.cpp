// The make page's machine connection against machines on pseudo-terminals:
// a lost connection (dialog or unload per family and step type), the signal
// groups calibration takes away, print image requests, the mat size for the
// calibration page, the connection manager's answers, the requests a
// reconnected machine gets later, the page's warning and the cut previews.
#include "cutdatatesthelpers.h"
#include "devicecommon.h"
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "klmainframe.h"
#include "klwarningwidget.h"
#include "makewarningwidget.h"
#include "matersetwidget.h"
#include "sentmessages.h"
#include "sharedmetatypes.h"

#include "klconfigmanager.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <memory>

using namespace CutTest;

namespace {

// 32 cm less a margin of 1 cm on each side leaves 30 x 30, the same as the mat's one size, so an
// area taken from the mat and one taken from the size agree. sizeName has to repeat the name of
// that size.
STRUCT_BASE_PLATE_DATA generalMat()
{
    STRUCT_BASE_PLATE_DATA plate = PageTest::mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    plate.sizes = {PageTest::size(30, 30, QStringLiteral("short"))};
    plate.sizeName = QStringLiteral("short");
    return plate;
}

// One element with a single tool path, so the given cut type is the one type a card made from it
// holds.
ELEMENT_INFO shape(const QString& cutType)
{
    return element({toolPath(rectPath(40, 40, 20, 20), cutType)});
}

// Compares the first bytes as upper-case hex, so hexStart has to be upper case too: BB0066 finds a
// frame that begins with the bytes BB 00 66, whatever follows them.
bool hasT6Command(const T6Peer& peer, const QByteArray& hexStart)
{
    for (const QByteArray& command : peer.commands()) {
        if (command.toHex().toUpper().startsWith(hexStart))
            return true;
    }
    return false;
}

// How many receivers a signal of the device manager has.
struct Receivers : QObject
{
    // QObject::receivers is protected. Naming it through a derived struct gives a pointer to the
    // QObject member, which may then be called on the manager although that is no Receivers. The
    // signal has to be passed in the SIGNAL() form.
    static int of(const char* signal) { return (manager()->*(&Receivers::receivers))(signal); }
};

// The cut of the card's shape and a wide embossing frame: the picture's
// corners show the mat colour.
QMap<int, QList<PATH_INFO> > previewPaths()
{
    // The key 1 is the mat number the preview cases ask for, and it matches the key of the card
    // they add.
    return {{1, {toolPath(rectPath(40, 40, 20, 20), QStringLiteral("_ct_jc")),
                 toolPath(rectPath(0, 0, 400, 400), QStringLiteral("_ct_yw"))}}};
}

// A delayed request is a timer among the page's children, known by its object name. If the page
// gives these timers another name, the cases that count them find none.
QList<QTimer*> pendingRequests(MakePageWindow* page)
{
    return page->findChildren<QTimer*>(QStringLiteral("machineRequest"));
}

}

// The peers and the link to one of them last for the whole run, while the page is made anew for
// each case. What a case sets on the page goes with it; what it sets in the singletons stays until
// something sets it again.
class TestMakePageConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lostConnection_data();
    void lostConnection();
    void noDisconnectDialogDuringAGuide();
    void disconnectDialogAnswers();
    void calibrationTakesTheDeviceSignals();
    void calibrationTakesTheT7Signals();
    void printImage_data();
    void printImage();
    void printRequestsWithoutACard();
    void registeredForTheConnectionManager();
    void connectionManagerLeavesThePage();
    void printFlagIsTheSheetCentreLine_data();
    void printFlagIsTheSheetCentreLine();
    void unloadShowsTheMirrorTip();
    void printedMatReachesTheMainPage_data();
    void printedMatReachesTheMainPage();
    void checkedPlate_data();
    void checkedPlate();

    void confirmedDisconnectWithoutACard();
    void confirmedDisconnectFreesTheCard();
    void connectionViewClosed_data();
    void connectionViewClosed();
    void makeDataRecordsTheSeriesTheChecksCompare();
    void warningEjectsPerFamily_data();
    void warningEjectsPerFamily();

    void machineStatusAfterTheDelay();
    void reappliedMaterialIsTheOneHeld();
    void reappliedAtOnceOnT8();
    void noRequestAfterThePageIsGone();

    void newerPreviewWins();
    void previewAlternatesEverySecond();
    void previewOnWhiteWithoutACard();
    void previewJobOutlivesNoPage();

private:
    AsciiPeer* useAscii(const QString& series);
    void useT6();
    MaterSetWidget* addCard(int key, const STRUCT_BASE_PLATE_DATA& plate, const QMap<int, ELEMENT_INFO>& elements,
                            bool paperMode = false, const STRUCT_PAPER_DATA& paper = STRUCT_PAPER_DATA());

    T6Peer m_t6;
    AsciiPeer m_t7{AsciiPeer::T7};
    AsciiPeer m_t8{AsciiPeer::T8};
    // The peer the manager is linked to, or null after a link that failed. It is a plain QObject
    // because the peers are of two types and it serves for comparison only.
    QObject* m_linked = nullptr;
    QTranslator m_translator;
    // Held by a smart pointer so that a case can destroy the page midway with reset() and look at
    // what is left behind.
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePageConnection::initTestCase()
{
    // Comes before the first page: signals that carry the program's own types through a queue or
    // into a spy need those types registered.
    registerSharedMetaTypes();
    // The dialog cases compare English texts such as "Connect", so a missing translation has to
    // stop the run here.
    QVERIFY(m_translator.load(QStringLiteral(":/i18n/Plotvane_en_US.qm")));
    QCoreApplication::installTranslator(&m_translator);
    QVERIFY(m_t6.open());
    QVERIFY(m_t7.open());
    QVERIFY(m_t8.open());
}

void TestMakePageConnection::init()
{
    // The flags live in Common and outlast a page, so they are cleared before the new page is
    // built.
    Common::Instance()->setGuideing(false);
    Common::Instance()->setT6MakeStepType(0);
    useAscii(kT7);
    m_page.reset(new MakePageWindow);
    // Short enough for a delayed request to arrive within a QTRY, yet the timer can still be seen
    // right after the call, as no events run in between.
    m_page->setMachineRequestDelay(20);
    m_page->resize(1200, 800);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// Qt Test calls this after a failed case too, so a guide or a step left on by a case that stopped
// early does not reach the next one.
void TestMakePageConnection::cleanup()
{
    m_page.reset();
    Common::Instance()->setGuideing(false);
    Common::Instance()->setT6MakeStepType(0);
}

// Makes the series current and links its peer; any series but kT8 gets the T7 peer. A peer that is
// linked already is kept, which spares most cases a new connection. Returns null when the link
// failed.
AsciiPeer* TestMakePageConnection::useAscii(const QString& series)
{
    AsciiPeer* peer = series == kT8 ? &m_t8 : &m_t7;
    useSeries(series);
    if (m_linked != peer) {
        manager()->disconnectDevice();
        m_linked = linkTo(peer->portPath()) ? peer : nullptr;
    }
    // what an earlier case sent has arrived once a probe after it has
    manager()->checkedPlate(3, 3, QStringLiteral("General"));
    (void)QTest::qWaitFor([&] { return peer->commands().contains("SSSSTART:3,3;"); }, 5000);
    // Drops the probe along with everything before it, so a case sees just the commands it causes.
    // The probe's 3,3 cannot be taken for the 12000 that a real mat gives.
    peer->clear();
    return m_linked == peer ? peer : nullptr;
}

// Like useAscii for the T6 peer, but without a probe. After a failed link m_linked is null, so the
// next call tries again.
void TestMakePageConnection::useT6()
{
    useSeries(kT6);
    if (m_linked != &m_t6) {
        manager()->disconnectDevice();
        m_linked = linkTo(m_t6.portPath()) ? &m_t6 : nullptr;
    }
    QVERIFY(m_linked == &m_t6);
    m_t6.clear();
}

// Puts a card straight into the page's map, past the page's own building of mats. The page is its
// parent and deletes it. Use a new key for each card: a repeated key replaces the map entry while
// the old card stays a child of the page.
MaterSetWidget* TestMakePageConnection::addCard(int key, const STRUCT_BASE_PLATE_DATA& plate,
                                                const QMap<int, ELEMENT_INFO>& elements, bool paperMode,
                                                const STRUCT_PAPER_DATA& paper)
{
    auto* card = new MaterSetWidget(m_page.get());
    card->setPaperMode(paperMode);
    card->setPlateData(plate);
    card->initWin();
    // A mat without sizes keeps the card's own state, since first() must not be called on an empty
    // list.
    if (!plate.sizes.isEmpty())
        card->setPlateSize(plate.sizes.first());
    card->setPaperData(paper);
    card->setElementDatas(elements, false, false);
    card->setPlateIndex(key);
    m_page->m_materSetMap.insert(key, card);
    // The card added last becomes the current one, so a case with two cards has to set m_curIndex
    // back if it means the first.
    m_page->m_curIndex = key;
    return card;
}

void TestMakePageConnection::lostConnection_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("penLeft");
    QTest::addColumn<bool>("cutLeft");
    QTest::addColumn<bool>("dialog");
    // In the T8 rows the step decides against the packets: step 2 asks with nothing left, step 3
    // unloads with both kinds left.
    QTest::newRow("T8 paused, nothing left") << kT8 << 2 << false << false << true;
    QTest::newRow("T8 cutting") << kT8 << 3 << true << true << false;
    // For T6 the packets left decide: at the same step 3 none means unload, while blade frames
    // bring the dialog, as pen frames do at step 1.
    QTest::newRow("T6 cutting, no packets left") << kT6 << 3 << false << false << false;
    QTest::newRow("T6 cutting, pen packets left") << kT6 << 1 << true << false << true;
    QTest::newRow("T6 cutting, blade packets left") << kT6 << 3 << false << true << true;
    QTest::newRow("T7 continued") << kT7 << 1 << false << false << true;
    // Step 0 means no job under way, so the T7 and T6 rows that have it unload even with packets
    // left.
    QTest::newRow("T7 not cutting") << kT7 << 0 << true << true << false;
    QTest::newRow("T6 not cutting") << kT6 << 0 << true << true << false;
}

void TestMakePageConnection::lostConnection()
{
    QFETCH(QString, series);
    QFETCH(int, step);
    QFETCH(bool, penLeft);
    QFETCH(bool, cutLeft);
    QFETCH(bool, dialog);
    // Changes the series alone. The link stays with the T7 peer from init, as the slot is called
    // directly and no connection has to drop.
    useSeries(series);
    Common::Instance()->setT6MakeStepType(step);
    if (penLeft)
        m_page->m_penFrameMap.insert(QStringLiteral("#ff0000"), {QByteArray("frame")});
    // One entry is enough to count as packets left; the bytes are never sent in this case.
    if (cutLeft)
        m_page->m_cutPathPltDataMap.insert(QStringLiteral("_ct_jc"), {QByteArray("frame")});
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->onConnectStateChanged();
    QCOMPARE(m_page->disconnectDialog() != nullptr, dialog);
    // Dialog and unload exclude each other: the page is sent "0" exactly when the user is not
    // asked.
    QCOMPARE(sentPayloads(sent, QStringLiteral("onMakeUnload")), dialog ? QStringList() : QStringList{"0"});
    if (dialog) {
        auto* warning = qobject_cast<KLWarningWidget*>(m_page->disconnectDialog());
        QCOMPARE(warning->okButton()->text(), QStringLiteral("Connect"));
        warning->close();
    }
}

void TestMakePageConnection::noDisconnectDialogDuringAGuide()
{
    useSeries(kT7);
    // The same state as the row "T7 continued", which does bring the dialog. The guide flag is the
    // one difference, and it holds back the unload message as well.
    Common::Instance()->setT6MakeStepType(1);
    Common::Instance()->setGuideing(true);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->onConnectStateChanged();
    QVERIFY(!m_page->disconnectDialog());
    QVERIFY(sentPayloads(sent, QStringLiteral("onMakeUnload")).isEmpty());
}

void TestMakePageConnection::disconnectDialogAnswers()
{
    m_page->showDisconnectDialog();
    auto* warning = qobject_cast<KLWarningWidget*>(m_page->disconnectDialog());
    QVERIFY(warning);
    QCOMPARE(warning->titleLabel()->text(), QStringLiteral("No machine connected"));
    warning->okButton()->click();
    QVERIFY(m_page->m_bReconnecting);
    // The dialog does not go within the click itself, so its end is waited for; otherwise the next
    // one could not be told from it.
    QTRY_VERIFY(!m_page->disconnectDialog());

    // cancel goes back to the mat step
    m_page->showDisconnectDialog();
    // Fetched again because the first warning is gone and the old pointer must not be used.
    warning = qobject_cast<KLWarningWidget*>(m_page->disconnectDialog());
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    warning->cancelButton()->click();
    QCOMPARE(sentPayloads(sent, QStringLiteral("onMakeUnload")), QStringList{"0"});
    // The first answer had set this flag, so it is also checked that a reconnect once begun does
    // not outlast a cancel.
    QVERIFY(!m_page->m_bReconnecting);
}

void TestMakePageConnection::calibrationTakesTheDeviceSignals()
{
    const char* taken = SIGNAL(sig_cuttingStatus(int, int));
    const char* kept[] = {SIGNAL(sig_continueCutting()), SIGNAL(sig_reSendCuttData())};
    // Counted against the number before, as other parts of the program may listen to the same
    // signals.
    const int takenBefore = Receivers::of(taken);
    const int keptBefore[] = {Receivers::of(kept[0]), Receivers::of(kept[1])};
    m_page->connectDeviceSignals(false);
    QCOMPARE(Receivers::of(taken), takenBefore - 1);
    QCOMPARE(Receivers::of(kept[0]), keptBefore[0]);
    QCOMPARE(Receivers::of(kept[1]), keptBefore[1]);
    m_page->connectDeviceSignals(true);
    // Back to the old number and not above it: a second connection would deliver each status
    // twice.
    QCOMPARE(Receivers::of(taken), takenBefore);
}

void TestMakePageConnection::calibrationTakesTheT7Signals()
{
    const char* rate = SIGNAL(sig_updateCutCurrRateT7(float, bool));
    const char* error = SIGNAL(sig_error(QString));
    const int rateBefore = Receivers::of(rate);
    const int errorBefore = Receivers::of(error);
    // Connecting what is connected, and below disconnecting what is already off, must change
    // nothing. Calibration can then switch the group without knowing its state.
    m_page->connectT7DeviceSignals(true);   // made at construction: nothing changes
    QCOMPARE(Receivers::of(rate), rateBefore);
    m_page->connectT7DeviceSignals(false);
    QCOMPARE(Receivers::of(rate), rateBefore - 1);
    QCOMPARE(Receivers::of(error), errorBefore - 1);
    m_page->connectT7DeviceSignals(false);
    QCOMPARE(Receivers::of(rate), rateBefore - 1);
    m_page->connectT7DeviceSignals(true);
    QCOMPARE(Receivers::of(rate), rateBefore);
    QCOMPARE(Receivers::of(error), errorBefore);
}

void TestMakePageConnection::printImage_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<bool>("marked");
    QTest::newRow("T8: the print sheet, the card marked") << kT8 << true;
    QTest::newRow("T6: the card's page, no mark") << kT6 << false;
}

void TestMakePageConnection::printImage()
{
    QFETCH(QString, series);
    QFETCH(bool, marked);
    useSeries(series);
    STRUCT_PAPER_DATA paper = PageTest::paper(21, 29.7, QStringLiteral("A4"));
    paper.paperSizes = {PageTest::size(19, 27, QStringLiteral("short"))};
    MaterSetWidget* card = addCard(1, generalMat(), {{0, shape("_ct_pc")}}, true, paper);
    MaterSetWidget* other = addCard(2, generalMat(), {{0, shape("_ct_pc")}}, true, paper);
    // Card 2 was added last and is current, so the page goes back to card 1. Card 2 is there to
    // show that the mark stays with the current card.
    m_page->m_curIndex = 1;
    const QImage image = m_page->getPrintImage();
    // The sides are cut off and not rounded: 21 * 28.35 * 4 = 2381.4 gives 2381 and 29.7 * 28.35 *
    // 4 = 3367.98 gives 3367.
    if (marked)
        QCOMPARE(image.size(), QSize(int(21 * 28.35 * 4), int(29.7 * 28.35 * 4)));
    QCOMPARE(card->property("print").toBool(), marked);
    // Works in two steps: asking for the image leaves the "print" property on the card, and this
    // call turns it into the printed state. T6 sets no property, so nothing is marked.
    m_page->markPrintedCards();
    QCOMPARE(card->isPrinted(), marked);
    QVERIFY(!other->isPrinted());
}

void TestMakePageConnection::printRequestsWithoutACard()
{
    // No card has the key 3, and the map is empty. The requests then answer with a null image, an
    // invalid size and an empty name, and marking passes over the empty map.
    m_page->m_curIndex = 3;
    QVERIFY(m_page->getPrintImage().isNull());
    QVERIFY(!m_page->getPrintPageSize().isValid());
    QVERIFY(m_page->getPrintPaperName().isEmpty());
    m_page->markPrintedCards();
}

void TestMakePageConnection::registeredForTheConnectionManager()
{
    QCOMPARE(DeviceViews::makePageWidget(), m_page.get());
    // The cast is needed for the comparison: DeviceMakePage is a base of the window, and a pointer
    // to a base part can differ from the pointer to the whole object.
    QCOMPARE(DeviceViews::makePage(), static_cast<DeviceMakePage*>(m_page.get()));
    QVERIFY(DeviceViews::isMakePageShown());
    // Hiding ends "shown" but not the registration, so the manager has to ask for the two
    // separately.
    m_page->hide();
    QVERIFY(!DeviceViews::isMakePageShown());
    m_page->show();
    QVERIFY(DeviceViews::isMakePageShown());
    // gone while shown: neither registered nor shown
    m_page.reset();
    QVERIFY(!DeviceViews::makePageWidget());
    QVERIFY(!DeviceViews::makePage());
    QVERIFY(!DeviceViews::isMakePageShown());
}

void TestMakePageConnection::connectionManagerLeavesThePage()
{
    QSignalSpy cancelled(m_page.get(), &MakePageWindow::sig_cancel);
    // Called through the DeviceMakePage interface, the way the connection manager reaches the
    // page; the page answers with its own cancel signal.
    DeviceViews::makePage()->cancelMake();
    QCOMPARE(cancelled.count(), 1);
}

void TestMakePageConnection::printFlagIsTheSheetCentreLine_data()
{
    QTest::addColumn<bool>("line");
    QTest::newRow("with the centre line") << true;
    QTest::newRow("without") << false;
}

void TestMakePageConnection::printFlagIsTheSheetCentreLine()
{
    QFETCH(bool, line);
    m_page->m_bPcCenterLine = line;
    QCOMPARE(DeviceViews::makePage()->printFlag(), line);
}

void TestMakePageConnection::unloadShowsTheMirrorTip()
{
    MaterSetWidget* card = addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    card->resize(300, 400);
    // isVisible() on the edit button below is true only when its parents are shown too, so the
    // card must be shown and not just exist.
    card->show();
    QVERIFY(!card->mirrorTip());
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    DeviceViews::makePage()->makeUnload();
    QVERIFY(card->mirrorTip());
    QVERIFY(card->editButton()->isVisible());
    QCOMPARE(sentPayloads(sent, QStringLiteral("onMakeUnload")), QStringList{"0"});
}

void TestMakePageConnection::printedMatReachesTheMainPage_data()
{
    QTest::addColumn<bool>("printed");
    QTest::newRow("printed") << true;
    QTest::newRow("not printed") << false;
}

void TestMakePageConnection::printedMatReachesTheMainPage()
{
    QFETCH(bool, printed);
    MaterSetWidget* card = addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    card->setPrinted(printed);
    m_page->m_bCutting = true;
    QSignalSpy selected(m_page.get(), &MakePageWindow::sig_selectChange);
    m_page->slot_selectChange(1, card->getPlateData(), card->getElementDatas());
    QCOMPARE(selected.count(), 1);
    // The fourth argument of the signal carries the card's printed state, so a changed argument
    // order breaks this index.
    QCOMPARE(selected.first().at(3).toBool(), printed);
    m_page->m_bCutting = false;
}

void TestMakePageConnection::checkedPlate_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("sent");   // empty: nothing
    // 400 plotter units to the centimetre: 32 cm less the two margins is 30, and 30 * 400 = 12000.
    QTest::newRow("T8 General: the area in plotter units") << kT8 << "General" << QByteArray("SSSSTART:12000,12000;");
    // The word roll is a marker and not the bytes expected; the test replaces it once the card
    // exists.
    QTest::newRow("T8 roll: its length") << kT8 << "None" << QByteArray("roll");
    QTest::newRow("T7: nothing") << kT7 << "General" << QByteArray();
}

void TestMakePageConnection::checkedPlate()
{
    QFETCH(QString, series);
    QFETCH(QString, kind);
    QFETCH(QByteArray, sent);
    AsciiPeer* peer = useAscii(series);
    QVERIFY(peer);
    STRUCT_BASE_PLATE_DATA plate = generalMat();
    plate.plateType = kind;
    if (kind == QLatin1String("None")) {
        plate.plateHeight = 100;
        plate.marginRect1 = QRectF();
    }
    MaterSetWidget* card = addCard(1, plate, {{0, shape("_ct_jc")}});
    // A card that holds the full 100 cm gives "SSSSTART:40000,". The text ends at the comma, so
    // the second number is left open.
    if (sent == "roll")   // the roll's length as the card holds it
        sent = "SSSSTART:" + QByteArray::number(qRound(card->getPlateData().plateHeight * 400)) + ",";
    m_page->checkedPlate();
    // Commands arrive in the order they are sent. Once this ejection is there, a start command
    // from checkedPlate would be there too, so its absence can be checked without waiting for a
    // time to run out.
    manager()->execCommand(CMD_PAPER_EJECT);   // probe
    QTRY_VERIFY(peer->commands().contains("SSSUPLOAD;"));
    QByteArray start;
    for (const QByteArray& command : peer->commands()) {
        if (command.startsWith("SSSSTART:"))
            start = command;
    }
    if (sent.isEmpty())
        QVERIFY(start.isEmpty());
    else
        QVERIFY2(start.startsWith(sent), start.constData());

    // no card: nothing
    peer->clear();
    // No card has the key 5. The peer was cleared first, so the ejection waited for below is the
    // new one and not the one from above.
    m_page->m_curIndex = 5;
    m_page->checkedPlate();
    manager()->execCommand(CMD_PAPER_EJECT);
    QTRY_VERIFY(peer->commands().contains("SSSUPLOAD;"));
    for (const QByteArray& command : peer->commands())
        QVERIFY(!command.startsWith("SSSSTART:"));
}

void TestMakePageConnection::confirmedDisconnectWithoutACard()
{
    m_page->m_curIndex = 4;
    m_page->m_bWaiting = true;
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->onConfirmedDisconnect();
    // Exactly one message with an empty payload, which is not the same as an empty list.
    QCOMPARE(sentPayloads(sent, QStringLiteral("confirmDisconnectDeviceInMake")), QStringList{QString()});
    QVERIFY(!m_page->isWaiting());
}

void TestMakePageConnection::confirmedDisconnectFreesTheCard()
{
    MaterSetWidget* first = addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    MaterSetWidget* second = addCard(2, generalMat(), {{0, shape("_ct_jc")}});
    m_page->m_curIndex = 2;
    // Both cards are locked first, so that the checks can tell what the call frees: drops on the
    // two cards, but the buttons of the current card alone.
    for (MaterSetWidget* card : {first, second}) {
        card->setDropEnabled(false);
        card->setOptEnabled(false);
    }
    m_page->onConfirmedDisconnect();
    QVERIFY(second->mirrorButton()->isEnabled());
    QVERIFY(!first->mirrorButton()->isEnabled());
    QVERIFY(first->acceptDrops() && second->acceptDrops());
}

void TestMakePageConnection::connectionViewClosed_data()
{
    QTest::addColumn<bool>("cutting");
    QTest::addColumn<bool>("sameModel");
    QTest::addColumn<bool>("startDisconnected");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("unload");
    // The first row has another machine and a T6 start without one, yet gives nothing, because no
    // cut is on.
    QTest::newRow("not cutting: nothing") << false << false << true << false << QStringList();
    QTest::newRow("another machine: cancel") << true << false << true << true << QStringList();
    QTest::newRow("same machine after a T6 start without one") << true << true << true << false << QStringList{"1"};
    QTest::newRow("same machine") << true << true << false << false << QStringList();
}

void TestMakePageConnection::connectionViewClosed()
{
    QFETCH(bool, cutting);
    QFETCH(bool, sameModel);
    QFETCH(bool, startDisconnected);
    QFETCH(bool, cancelled);
    QFETCH(QStringList, unload);
    useSeries(kT6);
    const QString series = Common::Instance()->getCurrentDevice().series;
    // "other" is the name of no series used here, so it stands for a cut begun on a different
    // machine.
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(sameModel ? series : QStringLiteral("other"));
    m_page->m_bCutting = cutting;
    m_page->m_bDisconnectedAtT6Start = startDisconnected;
    QSignalSpy cancel(m_page.get(), &MakePageWindow::sig_cancel);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    m_page->onConnectionViewClosed();
    QCOMPARE(cancel.count(), cancelled ? 1 : 0);
    QCOMPARE(sentPayloads(sent, QStringLiteral("onMakeUnload")), unload);
    // The flag is used up only when a cut is on and the same machine is back, the row that sends
    // "1". In the first two rows it stays true.
    QCOMPARE(m_page->m_bDisconnectedAtT6Start, startDisconnected && (!cutting || !sameModel));
}

void TestMakePageConnection::makeDataRecordsTheSeriesTheChecksCompare()
{
    // the make data arrives for a machine; the same machine back on the
    // connection page leaves the cut as it is
    useSeries(kT7);
    // Starts from a wrong name, so that kT7 below can come from setElementDatas alone. Empty
    // element data is enough for the series to be recorded.
    Kalvo::KLConfigManager::instance()->setLastConnectedModelToMake(QStringLiteral("other"));
    m_page->setElementDatas({}, QString(), ProjectJsonInfo());
    QCOMPARE(Kalvo::KLConfigManager::instance()->getLastConnectedModelToMake(), kT7);
    m_page->m_bCutting = true;
    QSignalSpy cancel(m_page.get(), &MakePageWindow::sig_cancel);
    m_page->onConnectionViewClosed();
    QCOMPARE(cancel.count(), 0);
}

void TestMakePageConnection::warningEjectsPerFamily_data()
{
    QTest::addColumn<QString>("series");
    QTest::newRow("T7: command 3") << kT7;
    QTest::newRow("T8: command 3") << kT8;
    QTest::newRow("T6: paper ejection") << kT6;
}

void TestMakePageConnection::warningEjectsPerFamily()
{
    QFETCH(QString, series);
    // Stays null for T6, which later picks the peer whose commands are searched.
    AsciiPeer* peer = nullptr;
    if (series == kT6) {
        useT6();
    } else {
        peer = useAscii(series);
        QVERIFY(peer);
    }
    m_page->m_bWaiting = true;
    m_page->showWarnDialog(QStringLiteral("The mat is not in"));
    auto* warning = qobject_cast<MakeWarningWidget*>(m_page->warnDialog());
    QVERIFY(warning && warning->isVisible());
    QCOMPARE(warning->width(), 484);
    QSignalSpy init(m_page.get(), &MakePageWindow::sig_initCut);
    warning->okButton()->click();
    QCOMPARE(init.count(), 1);
    QVERIFY(!m_page->isWaiting());
    // The waiting state ends within the click, but the dialog goes later, so its end has to be
    // waited for.
    QTRY_VERIFY(!m_page->warnDialog());
    // T7 and T8 get the same text command; T6 gets a binary frame, known by its first three bytes.
    if (peer)
        QTRY_VERIFY(peer->commands().contains("SSSUPLOAD;"));
    else
        QTRY_VERIFY(hasT6Command(m_t6, "BB0066"));
}

void TestMakePageConnection::machineStatusAfterTheDelay()
{
    useT6();
    m_page->requestMachineStatusLater();
    // Looked at before events run again, so the timer cannot have fired yet: the request is
    // delayed and not sent at once.
    QCOMPARE(pendingRequests(m_page.get()).size(), 1);
    QTRY_VERIFY(hasT6Command(m_t6, "AA0020"));
}

void TestMakePageConnection::reappliedMaterialIsTheOneHeld()
{
    useT6();
    MaterSetWidget* card = addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    MATER_INFO held;
    held.id = 21;
    card->setMaterInfo(held);
    // The material is taken at the call. The card gets id 22 before the timer fires, yet page and
    // card must both end with 21, so the delayed request also overwrites what the card was given
    // meanwhile.
    m_page->reapplyMaterial(card->getMaterInfo());
    QCOMPARE(m_page->m_materInfo.id, -1);   // not yet
    MATER_INFO later;
    later.id = 22;
    card->setMaterInfo(later);
    QList<QTimer*> timers = pendingRequests(m_page.get());
    QCOMPARE(timers.size(), 1);
    // The timer is destroyed once its request is done, so its end serves as the sign to look. The
    // spy has to be set up before events run.
    QSignalSpy fired(timers.first(), &QObject::destroyed);
    QVERIFY(fired.wait(5000));
    QCOMPARE(m_page->m_materInfo.id, 21);
    QCOMPARE(card->getMaterInfo().id, 21);
}

void TestMakePageConnection::reappliedAtOnceOnT8()
{
    QVERIFY(useAscii(kT8));
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    MATER_INFO held;
    held.id = 30;
    m_page->reapplyMaterial(held);
    // No events ran since the call, so the id shows that T8 takes the material within the call,
    // without a timer.
    QCOMPARE(m_page->m_materInfo.id, 30);
    QVERIFY(pendingRequests(m_page.get()).isEmpty());
}

void TestMakePageConnection::noRequestAfterThePageIsGone()
{
    useT6();
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    // A minute is far longer than the case, so the timers can end only by going with the page and
    // not by firing.
    m_page->setMachineRequestDelay(60000);
    MATER_INFO held;
    held.id = 40;
    m_page->reapplyMaterial(held);
    m_page->requestMachineStatusLater();
    // QPointer turns null when its timer is deleted; plain pointers would dangle after the reset
    // and could not be asked.
    QList<QPointer<QTimer> > timers;
    for (QTimer* timer : pendingRequests(m_page.get()))
        timers << timer;
    QCOMPARE(timers.size(), 2);
    m_page.reset();
    for (const QPointer<QTimer>& timer : timers)
        QVERIFY(timer.isNull());
}

void TestMakePageConnection::newerPreviewWins()
{
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    m_page->m_toolPathMap = previewPaths();
    QSignalSpy images(m_page.get(), &MakePageWindow::sig_updateCutImage);
    // Two requests without events in between: the first on a red mat, the second on a blue one.
    // The first's pictures must be dropped, or one of the two awaited below would be red.
    m_page->drawCutPathImage(1, QStringLiteral("_ct_jc"), QStringLiteral("#FF0000"), QStringLiteral("#000000"));
    m_page->drawCutPathImage(1, QStringLiteral("_ct_yw"), QStringLiteral("#0000FF"), QStringLiteral("#000000"));
    // The type is noted at the request and not when the pictures are ready.
    QCOMPARE(m_page->m_curToolType, QStringLiteral("_ct_yw"));
    QVERIFY(images.wait(5000));
    QVERIFY(images.wait(5000));
    for (const QList<QVariant>& shown : images) {
        const QImage image = shown.first().value<QImage>();
        QVERIFY(!image.isNull());
        // the mat colour of the newer request, at a corner the drawing leaves free
        const QColor corner = image.pixelColor(0, 0);
        // The channels are compared instead of the exact colour, because the highlighted picture
        // is dimmed and its corner need not be pure #0000FF.
        QVERIFY2(corner.blue() > corner.red(), qPrintable(corner.name()));
    }
}

void TestMakePageConnection::previewAlternatesEverySecond()
{
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    m_page->m_toolPathMap = previewPaths();
    QSignalSpy images(m_page.get(), &MakePageWindow::sig_updateCutImage);
    // On a white mat the dimming shows by itself: a plain corner stays at lightness 255, a
    // highlighted one falls below 250.
    m_page->drawCutPathImage(1, QStringLiteral("_ct_jc"), QStringLiteral("#FFFFFF"), QStringLiteral("#000000"));
    // The timer appears once the pictures are drawn, so it is null for a while after the request.
    QTRY_VERIFY(m_page->m_pCutImageTimer);
    QCOMPARE(m_page->m_pCutImageTimer->interval(), 1000);
    QVERIFY(images.isEmpty());   // the first change comes a second after the pictures
    QVERIFY(images.wait(3000));
    QVERIFY(images.wait(3000));
    QVERIFY(images.wait(3000));
    // highlighted (dimmed), plain, highlighted
    const auto corner = [&](int i) { return images.at(i).first().value<QImage>().pixelColor(0, 0); };
    QVERIFY(corner(0).lightness() < 250);
    QCOMPARE(corner(1), QColor(Qt::white));
    QCOMPARE(corner(2), corner(0));
    // a new request stops the old flipping at once
    m_page->drawCutPathImage(1, QStringLiteral("_ct_jc"), QString(), QStringLiteral("#000000"));
    // Checked without running events: the old timer has to go within the call, or it could still
    // show a picture of the earlier request.
    QVERIFY(!m_page->m_pCutImageTimer);
}

void TestMakePageConnection::previewOnWhiteWithoutACard()
{
    m_page->m_curIndex = 7;
    QSignalSpy images(m_page.get(), &MakePageWindow::sig_updateCutImage);
    // With no card at key 7, no tool paths and an empty mat colour the request must still give
    // pictures, and they fall back to white.
    m_page->drawCutPathImage(0, QStringLiteral("_ct_hb"), QString(), QStringLiteral("#00ff00"));
    QVERIFY(images.wait(5000));
    QVERIFY(images.wait(5000));
    // The highlighted picture comes first, so the plain one is at index 1. Its centre is free, as
    // there is nothing to draw.
    const QImage plain = images.at(1).first().value<QImage>();
    QCOMPARE(plain.pixelColor(plain.width() / 2, plain.height() / 2), QColor(Qt::white));
}

void TestMakePageConnection::previewJobOutlivesNoPage()
{
    addCard(1, generalMat(), {{0, shape("_ct_jc")}});
    QList<PATH_INFO> many;
    // Lays 40 squares in a row and 10 rows, up to 39, 9 for the last, to give the drawing enough
    // work that the page can go before it ends.
    for (int i = 0; i < 400; ++i)
        many << toolPath(rectPath(i % 40, i / 40, 5, 5), QStringLiteral("_ct_jc"));
    m_page->m_toolPathMap = {{1, many}};
    QSignalSpy images(m_page.get(), &MakePageWindow::sig_updateCutImage);
    m_page->drawCutPathImage(1, QStringLiteral("_ct_jc"), QString(), QStringLiteral("#000000"));
    // The page goes straight after the request, without events in between. Its end has to cope
    // with a drawing still under way, and no picture may be signalled.
    m_page.reset();
    QCOMPARE(images.count(), 0);
}

// The include after this holds the meta-object code of the class above. A Q_OBJECT class declared
// in a source file needs it there, or the program does not link.
FERROW_TEST_MAIN(TestMakePageConnection)
#include "tst_makepageconnection.moc"
