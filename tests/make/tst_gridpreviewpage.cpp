/*
 * Checks the plate grid through two views of the same cards: the map from plate index to card, and
 * the flow layout, which holds the visual order. A drag move reorders the layout only, and the
 * drop then rewrites the map to match. The drag helpers hand made-up events to a card, while the
 * auto-scroll tests place the real mouse cursor and call slot_dragMove(), since the cursor's place
 * in the scroll area picks the direction. Tests that use the cursor or clicks show the page first.
 */
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "maketesthelpers.h"
#include "platepushbutton.h"
#include "sharedmetatypes.h"
#include "testmain.h"
#include <QCursor>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

using namespace MakeTest;

// The T6 plate grid: adding and selecting cards, drops that renumber the
// plates in visual order, and the auto-scroll bands.
class TestGridPreviewPage : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, ahead of all tests, because signal spies can record only argument types known to
    // the meta-type system.
    void initTestCase();
    void init();
    void duplicateIndexReplacesMapEntry();
    void selectPlateOfMissingIndexUnchecksAll();
    void clickSelectsOneCard();
    void dropRenumbersInVisualOrder();
    void dragOverItselfKeepsOrder();
    void autoScrollBands_data();
    void autoScrollBands();
    void autoScrollStepsUntilLimit();
    void movePlateToMinusOneOnlyHidesOverlay();
    void clearPlatesEmptiesGrid();
};

namespace {
// Cards are added in the order of the list, and an index may occur twice. The plates are alike
// except for their index.
void addPlates(GridPreviewPage& page, const QList<int>& indexes)
{
    for (int index : indexes) {
        page.addPlate(index, mat(QStringLiteral("General"), 30, 30), ADAPTER_SIZES_DATA(), STRUCT_PAPER_DATA(),
                      elementMap({element(0, QRectF(10, 10, 100, 100))}), QStringLiteral("GeneralBasePlate"), false);
    }
}

// Lists the cards as the layout orders them, which during a drag differs from the order of the
// map's keys. Layout items that aren't plate cards are skipped.
QList<PlatePushButton*> visualOrder(GridPreviewPage& page)
{
    QList<PlatePushButton*> cards;
    for (int i = 0; i < page.flowLayout()->count(); ++i) {
        if (auto* card = qobject_cast<PlatePushButton*>(page.flowLayout()->itemAt(i)->widget()))
            cards << card;
    }
    return cards;
}

// Drag events go straight to the card's handlers (see tst_platecard).
bool deliver(QObject* card, QDropEvent* event)
{
    // Cleared first, so an accepted result can come only from the card's own handling.
    event->ignore();
    // QWidget makes event() protected while it is public in QObject, hence the QObject pointer.
    // The direct call also passes by QApplication and its event filters.
    card->event(event);
    return event->isAccepted();
}

// The mime data comes from the dragged card itself, as the target learns from it which card is
// moving. It is declared before the event, which keeps only a raw pointer to it, and so outlives
// the event.
void dragOver(PlatePushButton* target, PlatePushButton* dragged)
{
    QScopedPointer<QMimeData> mime(dragged->createDragMimeData());
    QDragMoveEvent move(QPoint(20, 20), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QVERIFY(deliver(target, &move));
}

// Sends the drop alone. A test that wants the order changed first calls dragOver() with the same
// two cards.
void dropOn(PlatePushButton* target, PlatePushButton* dragged)
{
    QScopedPointer<QMimeData> mime(dragged->createDragMimeData());
    QDropEvent drop(QPointF(20, 20), Qt::MoveAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QVERIFY(deliver(target, &drop));
}

// Moves the system's mouse pointer. Here y counts from the top of the scroll area, and the mapping
// to the screen needs the page in its final place, so call this after show().
void cursorInScrollArea(GridPreviewPage& page, int y)
{
    QCursor::setPos(page.scrollArea()->mapToGlobal(QPoint(30, y)));
}
}

void TestGridPreviewPage::initTestCase()
{
    registerSharedMetaTypes();
}

// The machine family is set before each test builds its page.
void TestGridPreviewPage::init()
{
    useMachineFamily(QStringLiteral("T6"));
}

// Adding 1, 2, 1 leaves three cards in the layout but two map entries. Index 1 then leads to the
// third card; the first one stays in the grid but can't be reached by index any more.
void TestGridPreviewPage::duplicateIndexReplacesMapEntry()
{
    GridPreviewPage page;
    addPlates(page, {1, 2, 1});
    QCOMPARE(page.plates().size(), 2);
    QCOMPARE(page.flowLayout()->count(), 3);
    QCOMPARE(page.plates().value(1), visualOrder(page).at(2));
    QCOMPARE(page.plates().value(1)->objectName(), QStringLiteral("MAKE_PLATE_PB_FIRST"));
    QVERIFY(page.plates().value(1)->acceptDrops());
    // Elements reach the card of the map.
    page.setPlateElementData(1, {});
    // There is no plate 9; the call has to return without effect.
    page.setPlateElementData(9, {});
}

void TestGridPreviewPage::selectPlateOfMissingIndexUnchecksAll()
{
    GridPreviewPage page;
    page.resize(500, 400);
    addPlates(page, {1, 2, 3});
    page.selectPlate(2);
    QVERIFY(page.plates().value(2)->isChecked());
    QVERIFY(!page.plates().value(1)->isChecked());
    // An unknown index still clears the old selection: plate 2 was checked, and afterwards none
    // is.
    page.selectPlate(7);
    for (PlatePushButton* card : page.plates())
        QVERIFY(!card->isChecked());
    page.selectPlate(3);
    page.clearSelection();
    QVERIFY(!page.plates().value(3)->isChecked());
}

void TestGridPreviewPage::clickSelectsOneCard()
{
    GridPreviewPage page;
    page.resize(500, 400);
    addPlates(page, {1, 2, 3});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy select(&page, &GridPreviewPage::sig_selectIndex);
    QTest::mouseClick(page.plates().value(2), Qt::LeftButton);
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.at(0).at(0).toInt(), 2);
    QVERIFY(page.plates().value(2)->isChecked());
    QTest::mouseClick(page.plates().value(3), Qt::LeftButton);
    QVERIFY(!page.plates().value(2)->isChecked());
    // A click on the checked card leaves it checked.
    QTest::mouseClick(page.plates().value(3), Qt::LeftButton);
    QVERIFY(page.plates().value(3)->isChecked());
    // The clicks went to cards 2, 3 and 3 again. The third changed no check state but was still
    // reported, so receivers must expect repeats.
    QCOMPARE(select.count(), 3);
}

// Starts from the order 10, 20, 30 and drags the last card to the front. After the drop the cards
// are numbered from 1 by position: 30 becomes 1, 10 becomes 2 and 20 becomes 3.
void TestGridPreviewPage::dropRenumbersInVisualOrder()
{
    GridPreviewPage page;
    page.resize(500, 400);
    addPlates(page, {10, 20, 30});
    page.show();
    // At 150 in a view 400 high the cursor is clear of both scroll bands, so the drag doesn't
    // start the scroll timer.
    cursorInScrollArea(page, 150);
    PlatePushButton* first = page.plates().value(10);
    PlatePushButton* second = page.plates().value(20);
    PlatePushButton* third = page.plates().value(30);
    page.selectPlate(20);

    dragOver(first, third);
    QCOMPARE(visualOrder(page), (QList<PlatePushButton*>{third, first, second}));
    QCOMPARE(page.dropPosition(), 0);
    // The map keeps the old numbers until the drop.
    QCOMPARE(page.plates().value(30), third);

    QSignalSpy moved(&page, &GridPreviewPage::sig_dragMove);
    dropOn(first, third);
    QCOMPARE(moved.count(), 1);
    // The signal carries the drop position first and then the dragged card's number from before
    // the renumbering.
    QCOMPARE(moved.at(0).at(0).toInt(), 0);
    QCOMPARE(moved.at(0).at(1).toInt(), 30);
    QCOMPARE(page.plates().keys(), (QList<int>{1, 2, 3}));
    QCOMPARE(page.plates().values(), (QList<PlatePushButton*>{third, first, second}));
    // Each card's own number must agree with its key, or later signals would name the wrong plate.
    for (auto it = page.plates().cbegin(); it != page.plates().cend(); ++it)
        QCOMPARE(it.value()->getPlateIndex(), it.key());
    QCOMPARE(page.dropPosition(), -1);
    QVERIFY(!page.scrollTimer()->isActive());
    // The selection belongs to the card and not to its number: it was made as plate 20 and
    // survives as plate 3.
    QVERIFY(second->isChecked());
}

// A card held over itself changes no order, but its place is still recorded as the drop position,
// here 1.
void TestGridPreviewPage::dragOverItselfKeepsOrder()
{
    GridPreviewPage page;
    addPlates(page, {1, 2, 3});
    page.resize(500, 400);
    page.show();
    cursorInScrollArea(page, 150);
    const QList<PlatePushButton*> before = visualOrder(page);
    dragOver(before.at(1), before.at(1));
    QCOMPARE(visualOrder(page), before);
    QCOMPARE(page.dropPosition(), 1);
}

// Direction 0 is up, 1 is none and 2 is down. In a view 400 high the top band reaches to y = 61
// and the bottom band starts at 339. In one 100 high, y = 50 lies in both bands, and the bottom
// one wins.
void TestGridPreviewPage::autoScrollBands_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("running");
    QTest::newRow("top band") << 400 << 61 << 0 << true;
    QTest::newRow("below top band") << 400 << 62 << 1 << false;
    QTest::newRow("bottom band") << 400 << 400 - 61 << 2 << true;
    QTest::newRow("above bottom band") << 400 << 400 - 62 << 1 << false;
    QTest::newRow("overlapping bands scroll down") << 100 << 50 << 2 << true;
}

void TestGridPreviewPage::autoScrollBands()
{
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(int, direction);
    QFETCH(bool, running);
    GridPreviewPage page;
    page.resize(500, height);
    addPlates(page, {1, 2, 3, 4, 5, 6});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The rows give y against the page height, which works only if the scroll area fills the whole
    // page.
    QCOMPARE(page.scrollArea()->height(), height);
    cursorInScrollArea(page, y);
    page.slot_dragMove(1, 2, true);
    QCOMPARE(page.scrollDirection(), direction);
    QCOMPARE(page.scrollTimer()->isActive(), running);
    // The interval is set whether or not the timer is running.
    QCOMPARE(page.scrollTimer()->interval(), 50);
    // Leaving the bands stops at once.
    cursorInScrollArea(page, height / 2 + (height < 124 ? 1000 : 0));
    // The bands need 62 pixels each, so a view lower than 124 has no free middle to move the
    // cursor to, and the stopping check is left out.
    if (height >= 124) {
        page.slot_dragMove(1, 2, true);
        QVERIFY(!page.scrollTimer()->isActive());
    }
}

void TestGridPreviewPage::autoScrollStepsUntilLimit()
{
    GridPreviewPage page;
    page.resize(500, 400);
    addPlates(page, {1, 2, 3, 4, 5, 6});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScrollBar* bar = page.scrollArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 3 * bar->singleStep());
    // One less than three steps makes the last step a short one. With a step of 20 the bar goes
    // 59, 39, 19 and then 0, where it is held at the minimum, giving exactly three value changes.
    bar->setValue(3 * bar->singleStep() - 1);
    const int start = bar->value();
    QSignalSpy changed(bar, &QScrollBar::valueChanged);
    cursorInScrollArea(page, 10);
    // A single call is enough: the timer goes on scrolling by itself and stops once the bar
    // reaches its end.
    page.slot_dragMove(1, 1, true);
    QVERIFY(changed.wait(1000));
    QCOMPARE(changed.at(0).at(0).toInt(), start - bar->singleStep());
    QTRY_VERIFY_WITH_TIMEOUT(!page.scrollTimer()->isActive(), 2000);
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(changed.count(), 3);

    cursorInScrollArea(page, 395);
    page.slot_dragMove(1, 1, true);
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), 10000);
    QTRY_VERIFY(!page.scrollTimer()->isActive());
}

// The arguments are a plate's number and its new position. Position -1 leaves the order alone,
// while moving plate 3 to 0 gives 3, 1, 2 and renumbers the map at once, so key 1 now leads to the
// former plate 3.
void TestGridPreviewPage::movePlateToMinusOneOnlyHidesOverlay()
{
    GridPreviewPage page;
    page.resize(500, 400);
    addPlates(page, {1, 2, 3});
    page.show();
    const QList<PlatePushButton*> before = visualOrder(page);
    page.movePlate(2, -1);
    QCOMPARE(visualOrder(page), before);
    page.movePlate(3, 0);
    QCOMPARE(visualOrder(page), (QList<PlatePushButton*>{before.at(2), before.at(0), before.at(1)}));
    QCOMPARE(page.plates().value(1), before.at(2));
    page.movePlate(42, 0); // no such card
}

void TestGridPreviewPage::clearPlatesEmptiesGrid()
{
    GridPreviewPage page;
    addPlates(page, {1, 2});
    QPointer<PlatePushButton> card = page.plates().value(1);
    page.clearPlates();
    QVERIFY(page.plates().isEmpty());
    QCOMPARE(page.flowLayout()->count(), 0);
    // The map and the layout are empty at once, but the card may be deleted later from the event
    // loop, so the check retries.
    QTRY_VERIFY(card.isNull());
}

FERROW_TEST_MAIN(TestGridPreviewPage)
#include "tst_gridpreviewpage.moc"
