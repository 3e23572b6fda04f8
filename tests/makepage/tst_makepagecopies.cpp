/*
 * Drives a real make page window through Qt Test and checks how it handles its mats: selecting,
 * reordering, repeating a job as copies, and cancelling. Most selection tests lay out a few
 * one-cut cards, call the page's slots or emit its children's signals, then compare cards, plate
 * buttons, grid and canvas. The copy tests either call arrangeCopies directly to count mats and
 * batches, or run makeApply and wait for sig_hideLoading, because the cards are built in timer
 * steps. A fresh page is made for each test, but Common, the main frame and the device manager are
 * shared singletons, so what a test changes there outlives its page.
 */
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "asciipeer.h"
#include "canvasview.h"
#include "devicemanager.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "klmainframe.h"
#include "klwarningwidget.h"
#include "matersetwidget.h"
#include "platepushbutton.h"
#include "sentmessages.h"
#include "sharedmetatypes.h"

#include "klconfigmanager.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace PageTest;

namespace {

typedef QList<STRUCT_ELEMENT_DATA> Elements;

// The one size offered is 2 cm less than the mat each way, so the default 22 x 22 mat offers 20 x
// 20, the area the copy tests count with.
STRUCT_BASE_PLATE_DATA generalMat(double width = 22, double height = 22)
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), width, height, QRectF(1, 1, 1, 1));
    plate.sizes = {size(width - 2, height - 2, QStringLiteral("short"))};
    plate.sizeName = QStringLiteral("short");
    return plate;
}

// Two card sizes are offered, and the card type goes in the size record, where arrangeCopies tells
// "Single" from "Four". Callers still choose the size themselves through placed().
STRUCT_BASE_PLATE_DATA cardMat(const QString& cardType)
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("Card"), 30, 30);
    plate.sizes = {size(8.9, 12.7), size(10, 15)};
    plate.sizeRecord.cardType = cardType;
    return plate;
}

// A primary copy as the make data leaves it: on its card's records.
ELEMENT_INFO placed(const STRUCT_ELEMENT_DATA& design, const STRUCT_BASE_PLATE_DATA& plate,
                    const ADAPTER_SIZES_DATA& plateSize, const QString& label = QStringLiteral("no"))
{
    // The conversion knows only the design, so mat, size and label are filled in afterwards. The
    // label defaults to "no"; card mat tests pass "need" and the print test "general".
    ELEMENT_INFO element = MakePageWindow::toElementInfo(design, 0);
    element.plateData = plate;
    element.plateSize = plateSize;
    element.label = label;
    return element;
}

// The copies are identical, id included, which is how several copies of one design reach
// arrangeCopies.
QList<ELEMENT_INFO> repeated(const ELEMENT_INFO& element, int count)
{
    QList<ELEMENT_INFO> list;
    for (int i = 0; i < count; ++i)
        list << element;
    return list;
}

}

// Each test starts from the page that init() builds, and most then call laidOut() to get numbered
// cards. Tests of the cut step set the page's fields by hand instead of walking through the
// earlier steps, so these fields have to be set after laidOut(), which begins with a reset.
class TestMakePageCopies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneCardIsCheckedAtMost();
    void selectionShowsTheMatOnTheCanvas();
    void reselectingTheCurrentMatOnlyReloadsTheCanvas();
    void firstSelectionClearsTheCanvasSelection();
    void matOfHiddenElementsDisablesTheStep();
    void everySelectionClearsTheFoilStep();
    void unknownMatNumberStillBecomesCurrent();
    void selectionOnTheCutStepPicksTheCardsMaterial();
    void selectionOnTheCutStepEjectsPaper_data();
    void selectionOnTheCutStepEjectsPaper();
    void pickingAMissingNumberOnlyShowsTheCanvas();
    void pickingOnTheCutStepKeepsTheHiddenList();
    void movingMatThreeToThePlaceOfMatOne();
    void movingWithoutAPlateButtonReordersTheCards();
    void showingTheGridLeavesNoCardCurrent();

    void copiesKeepOnePrimaryEach();
    void copiesGoByCategoryThenColour();
    void batchesHoldTenMats_data();
    void batchesHoldTenMats();
    void smallCopiesFillRowsAndMats();
    void rollTakesCopiesUpToItsLength();
    void cardMatsTakeOneOrFourCopies_data();
    void cardMatsTakeOneOrFourCopies();
    void emptyJobMakesNoMat();

    void sameNumberAsksNothing();
    void changesOnAMatAskFirst_data();
    void changesOnAMatAskFirst();
    void cancelOnTheLayoutStepLeavesThePage();
    void cancelOnTheCutStepGoesBackToTheLayout();
    void noMachineWarningEndsAGuideOnly_data();
    void noMachineWarningEndsAGuideOnly();

    void oneBatchPerTimerEvent();
    void fullBatchesEndWithAnEmptyOne();
    void printThenCutMatsGetPaperModeCards();
    void pendingStepRunsOnceAtTheEnd();
    void secondApplyWaitsForTheBuild();
    void resetEndsARunningBuild();

private:
    void laidOut(int cards);
    QString counts() const;
    std::unique_ptr<MakePageWindow> m_page;
};

void TestMakePageCopies::initTestCase()
{
    // QSignalSpy can only record arguments whose types the meta-object system knows, such as the
    // MATER_INFO read back from sig_selectChange.
    registerSharedMetaTypes();
}

void TestMakePageCopies::init()
{
    // Qt Test runs this before every test function and every data row. Family, mats, paper and
    // guide flag are set before the window is constructed, so that the page finds them in place
    // from the start.
    useFamily("T7");
    Common::Instance()->setBasePlateData({generalMat(), cardMat("Single"), mat("Multiple", 32, 32)});
    Common::Instance()->setDefaultPlateData(0);
    Common::Instance()->setLocalPaperData({paper(21, 29.7)});
    Common::Instance()->setGuideing(false);
    m_page = std::make_unique<MakePageWindow>();
    m_page->resize(1400, 900);
    // The window has to be really shown: isVisible() is false for a child of an unshown window,
    // and many checks here rest on it. The mouse clicks on the prompts also need live widgets.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestMakePageCopies::cleanup()
{
    // The page goes first, then the guide flag is lowered, since Common outlives the page and a
    // guide left on would reach the next test.
    m_page.reset();
    Common::Instance()->setGuideing(false);
}

// `cards` cards of one 4 x 4 cm cut each, on the page's General mat.
void TestMakePageCopies::laidOut(int cards)
{
    // The reset comes before the mat and the elements, so a test that calls this gets cards
    // numbered from 1 and no current mat (currentIndex() is -1).
    m_page->resetMakeState();
    m_page->setPlateData(generalMat());
    QMap<int, Elements> groups;
    Elements cuts;
    const QStringList colours{"#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#00FFFF"};
    // Cuts of different colours land on different mats, which makes the number of cards equal the
    // number of cuts. That holds up to five; a sixth cut would be red again, as 5 % 5 is 0. The
    // cuts start 5 cm apart and are 4 cm wide, so they don't overlap: cut 2 starts at x = 10.
    for (int i = 0; i < cards; ++i)
        cuts << leafCm(i * 5, 0, 4, 4, "_ct_jc", QColor(colours.at(i % colours.size())));
    groups.insert(3, cuts);
    m_page->setElementDatas(groups, QString(), ProjectJsonInfo());
}

QString TestMakePageCopies::counts() const
{
    QStringList list;
    for (MaterSetWidget* card : m_page->materSetMap())
        list << QString::number(card->elementCount());
    return list.join(QLatin1Char(' '));
}

// Checking a second card must release the first, yet the checked one can also be released by
// itself, leaving none checked. An exclusive QButtonGroup would not allow that last step through a
// click.
void TestMakePageCopies::oneCardIsCheckedAtMost()
{
    laidOut(3);
    MaterSetWidget* first = m_page->materSetMap().value(1);
    MaterSetWidget* second = m_page->materSetMap().value(2);
    first->setChecked(true);
    second->setChecked(true);
    QVERIFY(!first->isChecked());
    QVERIFY(second->isChecked());
    second->setChecked(false);
    for (MaterSetWidget* card : m_page->materSetMap())
        QVERIFY(!card->isChecked());
}

void TestMakePageCopies::selectionShowsTheMatOnTheCanvas()
{
    laidOut(3);
    MaterSetWidget* card = m_page->materSetMap().value(2);
    // The card's own signal is emitted rather than the slot called, so the connection between card
    // and page is covered as well. One selection must then show in four places: the card, the
    // canvas, the plate button and the grid.
    emit card->sig_selectIndex(2, card->getPlateData(), card->getElementDatas());
    QCOMPARE(m_page->currentIndex(), 2);
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 0);
    QVERIFY(card->isChecked() && card->isCurrent());
    QVERIFY(!m_page->materSetMap().value(1)->isCurrent());
    // Mat 2 holds the second colour of laidOut(), so green proves that the canvas took this mat
    // and not the first.
    QCOMPARE(m_page->canvasView()->plateData().colour2, QStringLiteral("#00FF00"));
    QVERIFY(m_page->platePbMap().value(2)->isChecked());
    QVERIFY(m_page->gridPreviewPage()->plates().value(2)->isChecked());
    QVERIFY(m_page->nextButton()->isEnabled());
}

void TestMakePageCopies::reselectingTheCurrentMatOnlyReloadsTheCanvas()
{
    laidOut(2);
    MaterSetWidget* card = m_page->materSetMap().value(1);
    // The first call makes mat 1 current. The spy is created only after it, so the toggle of that
    // first selection isn't counted.
    m_page->slot_selectChange(1, card->getPlateData(), card->getElementDatas());
    QSignalSpy toggled(card, &QAbstractButton::toggled);
    // Zoom text, zoom button and canvas contents are put out of step on purpose. Selecting the
    // same mat again has to restore all three, 250 going back to 100 and the one element
    // returning, without toggling the card.
    m_page->scaleButton()->setProperty("scale", 250);
    m_page->zoomInButton()->setEnabled(false);
    m_page->canvasView()->setElementDatas({});
    m_page->slot_selectChange(1, card->getPlateData(), card->getElementDatas());
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("100%"));
    QCOMPARE(m_page->scaleButton()->property("scale").toInt(), 100);
    QVERIFY(m_page->zoomInButton()->isEnabled());
    QCOMPARE(m_page->canvasView()->getElementDatas().size(), 1);
}

void TestMakePageCopies::firstSelectionClearsTheCanvasSelection()
{
    laidOut(2);
    MaterSetWidget* card = m_page->materSetMap().value(1);
    QMap<int, ELEMENT_INFO> selected = card->getElementDatas();
    // The same selected element is sent twice. The first time the canvas drops the selection; once
    // the card is marked as moved in, the canvas keeps it and reports that element as current.
    // Only the flag set between the calls and the mat already being current differ.
    selected[0].isSelected = true;
    m_page->slot_selectChange(1, card->getPlateData(), selected);
    QVERIFY(m_page->canvasView()->currentElement().id.isEmpty());
    card->setMovedIn(true);
    m_page->slot_selectChange(1, card->getPlateData(), selected);
    QCOMPARE(m_page->canvasView()->currentElement().id, selected.value(0).id);
}

void TestMakePageCopies::matOfHiddenElementsDisablesTheStep()
{
    laidOut(2);
    MaterSetWidget* card = m_page->materSetMap().value(1);
    QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
    elements[0].isVisible = false;
    // The hidden state goes to the card as well as to the slot, so both hold the same elements.
    // With its only element hidden, mat 1 has nothing to make and the next button is disabled; mat
    // 2 enables it again.
    card->setElementDatas(elements, false, false);
    m_page->slot_selectChange(1, card->getPlateData(), elements);
    QVERIFY(!m_page->nextButton()->isEnabled());
    // the hidden element is listed, its button counts it
    QVERIFY(m_page->hiddenButton()->isVisible());
    QVERIFY(m_page->hiddenButton()->text().endsWith(QLatin1String(" 1")));
    m_page->slot_selectChange(2, m_page->materSetMap().value(2)->getPlateData(),
                              m_page->materSetMap().value(2)->getElementDatas());
    QVERIFY(m_page->nextButton()->isEnabled());
    QVERIFY(!m_page->hiddenButton()->isVisible());
}

void TestMakePageCopies::everySelectionClearsTheFoilStep()
{
    laidOut(2);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    // Three cases that could easily skip the message: a normal mat, a number that has no card, and
    // a selection during cutting. Each must send it exactly once, hence three entries.
    m_page->slot_selectChange(1, STRUCT_BASE_PLATE_DATA(), {});
    m_page->slot_selectChange(9, STRUCT_BASE_PLATE_DATA(), {});
    m_page->m_bCutting = true;
    m_page->slot_selectChange(2, STRUCT_BASE_PLATE_DATA(), {});
    QCOMPARE(sentPayloads(sent, QStringLiteral("clearFoilTransferStep")), (QStringList{"", "", ""}));
}

void TestMakePageCopies::unknownMatNumberStillBecomesCurrent()
{
    laidOut(2);
    // A card is checked first so that the loop below proves something: selecting number 7 has to
    // release it although no card takes its place.
    m_page->materSetMap().value(1)->setChecked(true);
    m_page->slot_selectChange(7, STRUCT_BASE_PLATE_DATA(), {});
    QCOMPARE(m_page->currentIndex(), 7);
    for (MaterSetWidget* card : m_page->materSetMap())
        QVERIFY(!card->isChecked() && !card->isCurrent());
}

void TestMakePageCopies::selectionOnTheCutStepPicksTheCardsMaterial()
{
    laidOut(2);
    MATER_INFO material;
    material.id = 5;
    material.localizedName = QStringLiteral("Card stock");
    MaterSetWidget* card = m_page->materSetMap().value(2);
    // The material is stored on the card, not on the page. The signal must therefore carry id 5
    // from the card, together with the card's foil styles and the mat's type.
    card->setMaterInfo(material);
    m_page->m_bCutting = true;
    // Waiting is raised by hand to show that picking a mat ends it.
    m_page->m_bWaiting = true;
    QSignalSpy selected(m_page.get(), &MakePageWindow::sig_selectChange);
    m_page->slot_selectChange(2, card->getPlateData(), card->getElementDatas());
    QVERIFY(!m_page->isWaiting());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().at(0).value<MATER_INFO>().id, 5);
    QCOMPARE(selected.first().at(1).toStringList(), card->getFoilStyleList());
    QCOMPARE(selected.first().at(2).toString(), QStringLiteral("GeneralBasePlate"));
    // A card with a material of its own locks dropping on all cards while cutting, so elements
    // can't be moved between mats. In the paper-eject test the card has no material and the drops
    // stay open.
    for (MaterSetWidget* each : m_page->materSetMap())
        QVERIFY(!each->acceptDrops());
    // the cut step keeps the canvas page as it was
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 1);
}

void TestMakePageCopies::selectionOnTheCutStepEjectsPaper_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("pageHoldsMaterial");
    QTest::addColumn<int>("ejects");
    QTest::newRow("T7, a material held") << "T7" << true << 1;
    QTest::newRow("T8, a material held") << "T8" << true << 1;
    QTest::newRow("T7, none held") << "T7" << false << 0;
}

void TestMakePageCopies::selectionOnTheCutStepEjectsPaper()
{
    QFETCH(QString, family);
    QFETCH(bool, pageHoldsMaterial);
    QFETCH(int, ejects);
    // init() has already chosen T7, so the family is switched here, before the connection, and the
    // simulated peer is opened with the matching model.
    useFamily(family);
    AsciiPeer peer(family == QLatin1String("T8") ? AsciiPeer::T8 : AsciiPeer::T7);
    QVERIFY(peer.open());
    Kalvo::DeviceManager* manager = Kalvo::DeviceManager::instance();
    QSignalSpy state(manager, &Kalvo::KLDeviceManagerBase::sig_connectStateChanged);
    Kalvo::KL_DEVICE_DATA link;
    link.isUSB = true;
    link.address = peer.portPath();
    manager->connectToDevice(link, false);
    // The state change may arrive while connectToDevice() is still running. Waiting only when the
    // spy is empty avoids a timeout on a signal that has already been recorded.
    QVERIFY(!state.isEmpty() || state.wait(10000));
    QTRY_VERIFY(manager->isDeviceConnected());
    // Connecting exchanges commands of its own. They are dropped here so that the count further
    // down covers only what the selection sent.
    peer.clear();

    laidOut(2);
    m_page->m_bCutting = true;
    // The page holding a material is what decides between the rows. With id 3 one eject is sent
    // and the step falls from 2 to 0; without a material nothing is sent and the step stays 2.
    if (pageHoldsMaterial)
        m_page->m_materInfo.id = 3;
    m_page->m_makeStep = 2;
    MaterSetWidget* card = m_page->materSetMap().value(1);
    m_page->slot_selectChange(1, card->getPlateData(), card->getElementDatas());
    // a query sent after it arrives after any paper-eject command
    manager->execCommand(CMD_GET_SN);
    const auto asked = [&peer] {
        for (const QByteArray& command : peer.commands()) {
            if (command.startsWith("SSSGETSN"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY(asked());
    QCOMPARE(peer.commands().count(QByteArray("SSSUPLOAD;")), ejects);
    QCOMPARE(m_page->makeStep(), ejects ? 0 : 2);
    for (MaterSetWidget* each : m_page->materSetMap())
        QVERIFY(each->acceptDrops());
    // The device manager is a singleton, so the link is closed and its state reset before the next
    // row connects to another peer.
    manager->disconnectDevice();
    manager->resetDeviceManager();
}

void TestMakePageCopies::pickingAMissingNumberOnlyShowsTheCanvas()
{
    laidOut(2);
    m_page->stackedWidget()->setCurrentIndex(1);
    QSignalSpy selected(m_page.get(), &MakePageWindow::sig_selectChange);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    // Number 9 has no card. Unlike a direct slot_selectChange() with an unknown number, a pick
    // from the grid changes only the view: the current index stays -1 and no foil message goes
    // out.
    emit m_page->gridPreviewPage()->sig_selectIndex(9);
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 0);
    QVERIFY(m_page->scaleFrame()->isVisible());
    QCOMPARE(m_page->currentIndex(), -1);
    QVERIFY(sentPayloads(sent, QStringLiteral("clearFoilTransferStep")).isEmpty());

    // Plate buttons lead to the same selection as the grid, and a number that exists does become
    // current.
    emit m_page->platePbMap().value(2)->sig_selectIndex(2);
    QCOMPARE(m_page->currentIndex(), 2);
}

void TestMakePageCopies::pickingOnTheCutStepKeepsTheHiddenList()
{
    laidOut(2);
    MaterSetWidget* card = m_page->materSetMap().value(1);
    QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
    elements[0].isVisible = false;
    // The canvas is given a hidden element directly, behind the page's back. On the layout step a
    // selection with a hidden element shows the button; a pick while cutting must leave it alone.
    m_page->canvasView()->setElementDatas(elements);
    m_page->m_bCutting = true;
    emit m_page->gridPreviewPage()->sig_selectIndex(2);
    QVERIFY(!m_page->hiddenButton()->isVisible());
}

void TestMakePageCopies::movingMatThreeToThePlaceOfMatOne()
{
    laidOut(3);
    MaterSetWidget* one = m_page->materSetMap().value(1);
    MaterSetWidget* two = m_page->materSetMap().value(2);
    MaterSetWidget* three = m_page->materSetMap().value(3);
    PlatePushButton* plateThree = m_page->platePbMap().value(3);
    // The second card is checked so that the test can follow it: the current number has to move
    // with the card, from 2 to 3.
    two->setChecked(true);
    // the grid's drop: mat 3 now stands first (position 0)
    emit m_page->gridPreviewPage()->sig_dragMove(0, 3);
    const QMap<int, MaterSetWidget*> cards = m_page->materSetMap();
    QCOMPARE(cards.value(1), three);
    QCOMPARE(cards.value(2), one);
    QCOMPARE(cards.value(3), two);
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
        // Map key, the card's own number and its place in the layout must agree after a move, the
        // layout place being one less: mat 3 sits at index 2.
        QCOMPARE(it.value()->getPlateIndex(), it.key());
        QCOMPARE(m_page->materFlowLayout()->indexOf(it.value()), it.key() - 1);
    }
    QCOMPARE(m_page->currentIndex(), 3);
    QCOMPARE(m_page->platePbMap().value(1), plateThree);
    QCOMPARE(plateThree->getPlateIndex(), 1);

    // and mat 1 to the last place
    emit m_page->gridPreviewPage()->sig_dragMove(2, 1);
    QCOMPARE(m_page->materSetMap().value(3), three);
    QCOMPARE(m_page->materSetMap().value(1), one);
}

void TestMakePageCopies::movingWithoutAPlateButtonReordersTheCards()
{
    laidOut(3);
    MaterSetWidget* three = m_page->materSetMap().value(3);
    QMap<int, PlatePushButton*> before = m_page->platePbMap();
    // With no plate button for the moved mat, the cards are still reordered but the remaining
    // buttons keep their places and numbers.
    m_page->m_platePbMap.remove(3);
    emit m_page->gridPreviewPage()->sig_dragMove(0, 3);
    QCOMPARE(m_page->materSetMap().value(1), three);
    QCOMPARE(m_page->platePbMap().value(1), before.value(1));
    QCOMPARE(m_page->platePbMap().value(1)->getPlateIndex(), 1);
}

void TestMakePageCopies::showingTheGridLeavesNoCardCurrent()
{
    laidOut(2);
    // Mat 1 is selected first, so that going back to the grid has a current card and a checked
    // plate to release.
    m_page->slot_selectChange(1, m_page->materSetMap().value(1)->getPlateData(),
                              m_page->materSetMap().value(1)->getElementDatas());
    m_page->allPlatesButton()->click();
    QCOMPARE(m_page->stackedWidget()->currentIndex(), 1);
    for (MaterSetWidget* card : m_page->materSetMap())
        QVERIFY(!card->isChecked() && !card->isCurrent());
    for (PlatePushButton* plate : m_page->gridPreviewPage()->plates())
        QVERIFY(!plate->isChecked());
}

void TestMakePageCopies::copiesKeepOnePrimaryEach()
{
    laidOut(2);
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    m_page->makeApply(3);
    // makeApply() only starts the build. The cards appear from timer steps, so the test must wait
    // for the loading mask to go before it counts.
    QVERIFY(m_page->isApplying());
    QVERIFY(hidden.wait(5000));
    QVERIFY(!m_page->isApplying());
    QHash<QString, int> all;
    QHash<QString, int> primary;
    for (MaterSetWidget* card : m_page->materSetMap()) {
        // Copies share the id of their design. Two designs made three times give two ids with
        // three elements each, of which exactly one is the primary, wherever the copies were
        // placed.
        for (const ELEMENT_INFO& element : card->getElementDatas()) {
            ++all[element.id];
            primary[element.id] += element.isPrimary ? 1 : 0;
            QVERIFY(!element.isSelected);
        }
    }
    QCOMPARE(all.size(), 2);
    for (const QString& id : all.keys()) {
        QCOMPARE(all.value(id), 3);
        QCOMPARE(primary.value(id), 1);
    }
    QCOMPARE(m_page->makeCount(), 3);
    QCOMPARE(m_page->matCountLabel()->text(), QString::number(m_page->materSetMap().size()));
}

void TestMakePageCopies::copiesGoByCategoryThenColour()
{
    const STRUCT_BASE_PLATE_DATA plate = generalMat();
    STRUCT_BASE_PLATE_DATA red = plate;
    red.colour2 = QStringLiteral("#FF0000");
    STRUCT_BASE_PLATE_DATA blue = plate;
    blue.colour2 = QStringLiteral("#0000FF");
    STRUCT_BASE_PLATE_DATA grey = plate;
    grey.colour2 = QStringLiteral("#CCCCCC");
    // Each piece is 15 cm wide, so two side by side would need 30 of the 20 cm and every piece
    // gets its own mat. Given as blue, grey, red, blue, they come out as grey, blue, blue, red:
    // the last blue moves ahead of the red.
    m_page->m_hideElementList = {placed(leafCm(0, 0, 15, 15, "_ct_jc"), blue, size(20, 20)),
                                 placed(leafCm(0, 0, 15, 15, "_ct_hb"), grey, size(20, 20)),
                                 placed(leafCm(0, 0, 15, 15, "_ct_jc"), red, size(20, 20)),
                                 placed(leafCm(0, 0, 15, 15, "_ct_jc"), blue, size(20, 20))};
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    m_page->makeApply(1);
    QVERIFY(hidden.wait(5000));
    QStringList colours;
    for (MaterSetWidget* card : m_page->materSetMap())
        colours << card->getPlateData().colour2;
    // the other tools first, then the blade cuts by colour, each colour on mats of its own
    QCOMPARE(colours, (QStringList{"#CCCCCC", "#0000FF", "#0000FF", "#FF0000"}));
}

void TestMakePageCopies::batchesHoldTenMats_data()
{
    QTest::addColumn<int>("mats");
    QTest::addColumn<QString>("batches");
    QTest::newRow("23 mats") << 23 << "10 10 3";
    QTest::newRow("20 mats: a last empty batch") << 20 << "10 10 0";
    QTest::newRow("one mat") << 1 << "1";
}

void TestMakePageCopies::batchesHoldTenMats()
{
    QFETCH(int, mats);
    QFETCH(QString, batches);
    int number = 0;
    MakePageWindow::MatElements map;
    MakePageWindow::ApplyBatches list;
    QMap<int, ELEMENT_INFO> batch;
    const ELEMENT_INFO card = placed(leafCm(0, 0, 3, 3), cardMat("Single"), size(8.9, 12.7), "need");
    // arrangeCopies() works on the caller's number, map, list and batch, and moves a batch into
    // the list when it reaches ten mats. What remains stays in the batch, so the caller has to
    // append it: 23 mats leave 3, 20 leave an empty batch.
    m_page->arrangeCopies(number, map, list, batch, repeated(card, mats));
    list.append(batch);
    QCOMPARE(number, mats);
    QStringList sizes;
    for (const auto& each : list)
        sizes << QString::number(each.size());
    QCOMPARE(sizes.join(QLatin1Char(' ')), batches);
    // Batches are keyed by mat number, which starts at 1.
    QCOMPARE(list.first().firstKey(), 1);
}

void TestMakePageCopies::smallCopiesFillRowsAndMats()
{
    // 5 x 5 cm copies on a 20 x 20 cm area: three a row, three rows a mat
    int number = 0;
    MakePageWindow::MatElements map;
    MakePageWindow::ApplyBatches list;
    QMap<int, ELEMENT_INFO> batch;
    // Four copies would need the whole 20 cm with nothing between them, so three go in a row.
    // Three rows make 9 on mat 1, and the tenth copy opens mat 2.
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 5, 5), generalMat(), size(20, 20));
    m_page->arrangeCopies(number, map, list, batch, repeated(copy, 10));
    QCOMPARE(number, 2);
    QCOMPARE(map.value(1).size(), 9);
    QCOMPARE(map.value(2).size(), 1);
    // Elements on a mat are keyed from 0, so nine of them end at 8, while mats count from 1. The
    // batch holds one entry per mat, not per copy.
    QCOMPARE(map.value(1).lastKey(), 8);
    QCOMPARE(batch.keys(), (QList<int>{1, 2}));
}

void TestMakePageCopies::rollTakesCopiesUpToItsLength()
{
    // 40 cm rows on a 125 cm roll: three rows
    int number = 0;
    MakePageWindow::MatElements map;
    MakePageWindow::ApplyBatches list;
    QMap<int, ELEMENT_INFO> batch;
    // At 25 cm wide only one copy fits across the 30 cm. Three rows take 120 cm, more than the 100
    // in the size but within the roll's 125; a fourth would need 160. Seven copies thus go 3, 3
    // and 1.
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 25, 40), mat("None", 30, 100), size(30, 100));
    m_page->arrangeCopies(number, map, list, batch, repeated(copy, 7));
    QCOMPARE(number, 3);
    QCOMPARE(map.value(1).size(), 3);
    QCOMPARE(map.value(3).size(), 1);
}

void TestMakePageCopies::cardMatsTakeOneOrFourCopies_data()
{
    QTest::addColumn<QString>("cardType");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("mats");
    QTest::newRow("single: one a mat") << "Single" << 3 << 3;
    QTest::newRow("four: nine copies on three mats") << "Four" << 9 << 3;
    QTest::newRow("four: four copies on one") << "Four" << 4 << 1;
}

void TestMakePageCopies::cardMatsTakeOneOrFourCopies()
{
    QFETCH(QString, cardType);
    QFETCH(int, copies);
    QFETCH(int, mats);
    int number = 0;
    MakePageWindow::MatElements map;
    MakePageWindow::ApplyBatches list;
    QMap<int, ELEMENT_INFO> batch;
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 3, 3), cardMat(cardType), size(8.9, 12.7), "need");
    // Here the card type sets the limit, not the area: nine copies on a "Four" mat go 4, 4 and 1,
    // so three mats.
    m_page->arrangeCopies(number, map, list, batch, repeated(copy, copies));
    QCOMPARE(number, mats);
    QCOMPARE(map.size(), mats);
}

void TestMakePageCopies::emptyJobMakesNoMat()
{
    QSignalSpy shown(m_page.get(), &MakePageWindow::sig_showLoading);
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    // Nothing was laid out, so there is nothing to repeat. Loading must still be shown and hidden
    // once each, or the mask would stay up over an empty page.
    m_page->makeApply(4);
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("0"));
    QVERIFY(hidden.wait(5000));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 1);
    QVERIFY(m_page->materSetMap().isEmpty());
    QVERIFY(m_page->allPlatesButton()->isChecked());
}

void TestMakePageCopies::sameNumberAsksNothing()
{
    laidOut(1);
    // A mirrored mat would normally bring up the question. As the number typed equals the present
    // count of 1, neither the question nor a build may start.
    m_page->materSetMap().value(1)->mirrorButton()->setChecked(true);
    QSignalSpy shown(m_page.get(), &MakePageWindow::sig_showLoading);
    m_page->countEdit()->setText(QStringLiteral("1"));
    m_page->slot_apply();
    QVERIFY(!m_page->applyPrompt());
    QCOMPARE(shown.count(), 0);
}

void TestMakePageCopies::changesOnAMatAskFirst_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("mirrored, closed") << "mirror" << false;
    QTest::newRow("mirrored, confirmed") << "mirror" << true;
    QTest::newRow("a hidden element") << "hidden" << false;
    QTest::newRow("an edited element") << "edited" << true;
    QTest::newRow("an element moved away") << "taken" << false;
}

void TestMakePageCopies::changesOnAMatAskFirst()
{
    QFETCH(QString, change);
    QFETCH(bool, confirm);
    laidOut(2);
    MaterSetWidget* card = m_page->materSetMap().value(2);
    QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
    if (change == QLatin1String("mirror")) {
        QVERIFY(card->mirrorButton());
        card->mirrorButton()->setChecked(true);
    } else if (change == QLatin1String("hidden")) {
        elements[0].isVisible = false;
        card->setElementDatas(elements, false, false);
    } else if (change == QLatin1String("edited")) {
        elements[0].angle = 15;
        card->setElementDatas(elements, false, false);
    } else {
        elements[0].isSelected = true;
        // Only selected elements are taken from a card, so the element is marked first; taking it
        // leaves the mat without what the layout put there.
        card->setElementDatas(elements, false, false);
        card->takeSelectElementData();
    }
    QSignalSpy shown(m_page.get(), &MakePageWindow::sig_showLoading);
    m_page->countEdit()->setText(QStringLiteral("5"));
    // setText() doesn't emit editingFinished, so the signal is emitted by hand to act as the user
    // leaving the field.
    emit m_page->countEdit()->editingFinished();
    // The prompt is deleted after it is answered. The QPointer turns null then, which the last
    // check waits for, where a plain pointer would dangle.
    QPointer<KLWarningWidget> prompt = m_page->applyPrompt();
    QVERIFY(prompt);
    QVERIFY(prompt->isVisible());
    QCOMPARE(shown.count(), 0);
    if (confirm) {
        QTest::mouseClick(prompt->okButton(), Qt::LeftButton);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(m_page->makeCount(), 5);
    } else {
        // Closing the prompt refuses the new number: the field returns to 1, the lowest count, so
        // the minus button is disabled and plus stays usable.
        QTest::mouseClick(prompt->closeButton(), Qt::LeftButton);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(m_page->countEdit()->text(), QStringLiteral("1"));
        QVERIFY(!m_page->countSubButton()->isEnabled());
        QVERIFY(m_page->countAddButton()->isEnabled());
        QCOMPARE(m_page->makeCount(), 1);
    }
    QTRY_VERIFY(!prompt);
}

void TestMakePageCopies::cancelOnTheLayoutStepLeavesThePage()
{
    laidOut(1);
    m_page->hiddenButton()->show();
    QSignalSpy cancelled(m_page.get(), &MakePageWindow::sig_cancel);
    // On the layout step cancel leaves through sig_cancel and keeps the cards. On the cut step the
    // same slot only returns to the layout and emits nothing.
    m_page->slot_cancel();
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!m_page->hiddenButton()->isVisible());
    QCOMPARE(m_page->materSetMap().size(), 1);
}

void TestMakePageCopies::cancelOnTheCutStepGoesBackToTheLayout()
{
    laidOut(3);
    m_page->m_bCutting = true;
    m_page->m_makeStep = 3;
    MATER_INFO material;
    material.id = 4;
    m_page->m_materInfo = material;
    for (MaterSetWidget* card : m_page->materSetMap()) {
        card->setExecMode(true);
        card->setMaterInfo(material);
        card->setDropEnabled(false);
        // Every card gets the same wrong number, so the check after cancelling can only pass if
        // each one is numbered again from its key in the map.
        card->setPlateIndex(9);
        card->setPrinted(true);
    }
    m_page->materSetMap().value(3)->hide();
    m_page->nextButton()->hide();
    m_page->countEdit()->hide();
    // The zoom is kept when going back. At 30% the label follows and zooming out is disabled,
    // while zooming in remains possible.
    m_page->canvasView()->setZoom(30);
    QSignalSpy cancelled(m_page.get(), &MakePageWindow::sig_cancel);
    m_page->slot_cancel();
    QCOMPARE(cancelled.count(), 0);
    QVERIFY(!m_page->isCutting());
    QCOMPARE(m_page->makeStep(), 0);
    QCOMPARE(m_page->m_materInfo.id, -1);
    for (auto it = m_page->materSetMap().cbegin(); it != m_page->materSetMap().cend(); ++it) {
        QCOMPARE(it.value()->getPlateIndex(), it.key());
        QVERIFY(!it.value()->isExecMode());
        QCOMPARE(it.value()->getMaterInfo().id, -1);
        QVERIFY(it.value()->acceptDrops());
        QVERIFY(it.value()->isVisible());
        QVERIFY(!it.value()->isPrinted());
    }
    QVERIFY(m_page->nextButton()->isVisible());
    QVERIFY(m_page->countEdit()->isVisible());
    QCOMPARE(m_page->scaleButton()->text(), QStringLiteral("30%"));
    QVERIFY(!m_page->zoomOutButton()->isEnabled());
    QVERIFY(m_page->zoomInButton()->isEnabled());
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("3"));
}

void TestMakePageCopies::noMachineWarningEndsAGuideOnly_data()
{
    QTest::addColumn<bool>("guide");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("no guide, cancel") << false << true;
    QTest::newRow("guide, cancel") << true << true;
    QTest::newRow("guide, close") << true << false;
}

void TestMakePageCopies::noMachineWarningEndsAGuideOnly()
{
    QFETCH(bool, guide);
    QFETCH(bool, cancel);
    Common::Instance()->setGuideing(guide);
    QSignalSpy sent(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
    QSignalSpy connect(m_page.get(), &MakePageWindow::sig_connectMachine);
    QPointer<KLWarningWidget> warning = m_page->showNoMachineWarning();
    QVERIFY(warning && warning->isVisible());
    // Cancel and close must act alike: neither asks for a connection, both leave the guide off,
    // and the message to stop it is sent only if one was running.
    QTest::mouseClick(cancel ? warning->cancelButton() : warning->closeButton(), Qt::LeftButton);
    QCOMPARE(connect.count(), 0);
    QCOMPARE(Common::Instance()->getGuideing(), false);
    QCOMPARE(sentPayloads(sent, QStringLiteral("stopGuideToMainPage")).size(), guide ? 1 : 0);

    QPointer<KLWarningWidget> again = m_page->showNoMachineWarning();
    QTest::mouseClick(again->okButton(), Qt::LeftButton);
    QCOMPARE(connect.count(), 1);
}

void TestMakePageCopies::oneBatchPerTimerEvent()
{
    // 23 mats: three steps of 10, 10 and 3 cards
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 3, 3), cardMat("Single"), size(8.9, 12.7), "need");
    int number = 0;
    MakePageWindow::MatElements mats;
    MakePageWindow::ApplyBatches batches;
    QMap<int, ELEMENT_INFO> batch;
    m_page->arrangeCopies(number, mats, batches, batch, repeated(copy, 23));
    batches.append(batch);
    // makeApply() is bypassed so that the steps can be counted one by one. The state they rely on
    // is set by hand: a build is running, and mat 1 is to be current when it ends.
    m_page->m_curIndex = 1;
    m_page->m_bApplying = true;
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    const int generation = m_page->m_layoutGeneration;
    QPointer<QTimer> own(new QTimer(m_page.get()));
    // Each call lays down one batch, and the first starts the timer for the next one after 5 ms.
    // Stopping it in between leaves the next batch to the direct call, so the totals are exactly
    // 10, 20 and 23.
    m_page->applyBatchStep(own, batches, mats, generation);
    QCOMPARE(m_page->materSetMap().size(), 10);
    QVERIFY(own->isActive());
    QCOMPARE(own->interval(), 5);
    own->stop();
    m_page->applyBatchStep(own, batches, mats, generation);
    QCOMPARE(m_page->materSetMap().size(), 20);
    own->stop();
    m_page->applyBatchStep(own, batches, mats, generation);
    QCOMPARE(m_page->materSetMap().size(), 23);
    QCOMPARE(m_page->m_applyCardCount, 23);
    // the strip is built at the end, its first plates at once, the mask
    // hides half a second later
    QVERIFY(!m_page->platePbMap().isEmpty());
    QCOMPARE(hidden.count(), 0);
    QTRY_COMPARE(m_page->platePbMap().size(), 23);
    QCOMPARE(m_page->platePbMap().keys().first(), 1);
    QCOMPARE(m_page->platePbMap().keys().last(), 23);
    QVERIFY(hidden.wait(3000));
    QVERIFY(!m_page->isApplying());
    // The build disposes of its timer when it is done; the retry lets the event loop run until the
    // object is really gone.
    QTRY_VERIFY(!own);
    // mat 1 became the current one
    QCOMPARE(m_page->currentIndex(), 1);
    QVERIFY(m_page->materSetMap().value(1)->isCurrent());
    QVERIFY(!m_page->materSetMap().value(2)->isCurrent());
    QCOMPARE(m_page->canvasView()->getElementDatas().size(), 1);
}

void TestMakePageCopies::fullBatchesEndWithAnEmptyOne()
{
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 3, 3), cardMat("Single"), size(8.9, 12.7), "need");
    m_page->m_hideElementList = {copy};
    // With no current mat before the build, none may be chosen after it. The batch index ends at 3
    // because the batches are 10, 10 and 0, and the empty one counts as a step without adding a
    // card.
    m_page->m_curIndex = -1;
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    m_page->makeApply(20);
    QVERIFY(hidden.wait(5000));
    QCOMPARE(m_page->materSetMap().size(), 20);
    QCOMPARE(m_page->m_applyBatchIndex, 3);
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("20"));
    // no mat was current: none is now
    for (MaterSetWidget* card : m_page->materSetMap())
        QVERIFY(!card->isCurrent());
}

void TestMakePageCopies::printThenCutMatsGetPaperModeCards()
{
    STRUCT_ELEMENT_DATA print = leafCm(0, 0, 4, 4, "_ct_pc");
    ELEMENT_INFO copy = placed(print, generalMat(), size(20, 20), "general");
    // The paper goes only with the print copy. That copy gets mat 1 in paper mode and the plain
    // cut gets mat 2, and as mat 1 is current, the canvas has to switch as well.
    copy.paperData = paper(21, 29.7);
    m_page->m_hideElementList = {copy, placed(leafCm(0, 0, 4, 4, "_ct_jc"), generalMat(), size(20, 20))};
    m_page->m_curIndex = 1;
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    m_page->makeApply(1);
    QVERIFY(hidden.wait(5000));
    QCOMPARE(m_page->materSetMap().size(), 2);
    QVERIFY(m_page->materSetMap().value(1)->isPaperMode());
    QVERIFY(!m_page->materSetMap().value(2)->isPaperMode());
    QCOMPARE(m_page->materSetMap().value(1)->getPlateLabel(), QStringLiteral("general"));
    // the current mat is the paper one: the canvas shows its paper
    QVERIFY(m_page->canvasView()->isPaperMode());
}

void TestMakePageCopies::pendingStepRunsOnceAtTheEnd()
{
    laidOut(1);
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    // the numbers typed, as the copies field applies them
    m_page->countEdit()->setText(QStringLiteral("2"));
    m_page->makeApply(2);
    // The step is marked as pending while the build is running. It is cleared when the build ends,
    // and a second build must not find it set again.
    m_page->m_bNextPending = true;
    QVERIFY(hidden.wait(5000));
    QVERIFY(!m_page->isNextPending());
    m_page->countEdit()->setText(QStringLiteral("3"));
    m_page->makeApply(3);
    QVERIFY(hidden.wait(5000));
    QVERIFY(!m_page->isNextPending());
}

void TestMakePageCopies::secondApplyWaitsForTheBuild()
{
    // many mats: the build takes several steps
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 3, 3), cardMat("Single"), size(8.9, 12.7), "need");
    m_page->m_hideElementList = {copy};
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    m_page->countEdit()->setText(QStringLiteral("60"));
    m_page->slot_apply();
    QVERIFY(m_page->isApplying());
    // while it runs: a typed number, the buttons and a size change are refused
    QTRY_VERIFY(m_page->materSetMap().size() >= 10);
    QVERIFY(m_page->materSetMap().size() < 60);
    m_page->countEdit()->setText(QStringLiteral("7"));
    emit m_page->countEdit()->editingFinished();
    // A refused number is also taken back in the field, so the text keeps matching the build in
    // progress.
    QCOMPARE(m_page->countEdit()->text(), QStringLiteral("60"));
    m_page->countAddButton()->click();
    m_page->makeApply(9);
    m_page->slot_plateSizeChanged(1, size(10, 15), false);
    QCOMPARE(m_page->makeCount(), 60);
    QVERIFY(hidden.wait(10000));
    // One signal for the whole run shows that none of the refused requests started, or queued, a
    // second build.
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(m_page->materSetMap().size(), 60);
    QCOMPARE(m_page->makeCount(), 60);
    QCOMPARE(m_page->countEdit()->text(), QStringLiteral("60"));
    // The keys must run from 1 to 60 without a gap, which a mixture of two builds would break.
    int expected = 1;
    for (auto it = m_page->materSetMap().cbegin(); it != m_page->materSetMap().cend(); ++it, ++expected)
        QCOMPARE(it.key(), expected);
    // afterwards a new number applies
    m_page->countEdit()->setText(QStringLiteral("2"));
    emit m_page->countEdit()->editingFinished();
    QVERIFY(hidden.wait(5000));
    QCOMPARE(m_page->materSetMap().size(), 2);
}

void TestMakePageCopies::resetEndsARunningBuild()
{
    const ELEMENT_INFO copy = placed(leafCm(0, 0, 3, 3), cardMat("Single"), size(8.9, 12.7), "need");
    m_page->m_hideElementList = {copy};
    QSignalSpy hidden(m_page.get(), &MakePageWindow::sig_hideLoading);
    m_page->makeApply(50);
    QTRY_VERIFY(m_page->materSetMap().size() >= 10);
    // The reset arrives with cards built and more batches waiting. The build counts as ended at
    // once, but the loading mask still has to be taken down, so the signal is awaited.
    m_page->resetMakeState();
    QVERIFY(!m_page->isApplying());
    QVERIFY(hidden.wait(3000));
    // Build steps are 5 ms apart, so 50 ms leaves time for about ten. A step that survived the
    // reset would have added cards by then.
    QTest::qWait(50);
    QVERIFY(m_page->materSetMap().isEmpty());
}

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below, after the
// class.
FERROW_TEST_MAIN(TestMakePageCopies)
#include "tst_makepagecopies.moc"
