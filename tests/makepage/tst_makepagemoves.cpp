/*
 * Exercises moving elements between mats by driving a shown MakePageWindow and by calling its
 * static placement function directly. The placement tests are data driven: they pass one element,
 * one mat and one area to placeMovedElement and compare the outline, stored corners, angle and
 * roll length that come back. The page tests share one path: buildMats creates numbered cards,
 * select marks an element, openPopup opens and completes the move popup, then clicks or emitted
 * signals carry the move to a card. They depend on init having filled the shared Common settings
 * and shown a fresh page. Popups and choosers are deleted with a delay, so their disappearance is
 * awaited through QPointer and QTRY checks.
 */
#include "makepagetesthelpers.h"
#include "makepagewindow.h"
#include "testmain.h"

#include "canvasview.h"
#include "cutpushbutton.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "matersetwidget.h"
#include "movenewplatewidget.h"
#include "moveplatewidget.h"
#include "plateitem.h"
#include "sharedmetatypes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace PageTest;


namespace {

// The mat that buildMats puts under its cards. It is 32 x 32 with 1 of margin on each side, so 32
// - 1 - 1 = 30, which matches the single 30 x 30 size it offers.
STRUCT_BASE_PLATE_DATA generalMat()
{
    // sizeName has to repeat the name of an entry in sizes, here the one called short; change both
    // together.
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 32, 32, QRectF(1, 1, 1, 1));
    plate.sizes = {size(30, 30, QStringLiteral("short"))};
    plate.sizeName = QStringLiteral("short");
    return plate;
}

// An element record whose outline is the rectangle (units), at angle 0.
ELEMENT_INFO placed(const QRectF& rect, float angle = 0)
{
    // The angle is recorded on the element without turning its path. A record made with 30 degrees
    // therefore still has the given rectangle as its outline until the placement code turns it.
    ELEMENT_INFO e = MakePageWindow::toElementInfo(leaf(rect), 0);
    e.angle = angle;
    return e;
}

// A straight open line as an element, giving an outline with zero height or zero width.
ELEMENT_INFO line(const QPointF& from, const QPointF& to)
{
    // The rectangle is normalized because the end point may lie left of or above the start. Both
    // path and outlinePath are then replaced, otherwise one of them would still describe the
    // rectangle made by leaf.
    STRUCT_ELEMENT_DATA data = leaf(QRectF(from, to).normalized());
    data.path = QPainterPath(from);
    data.path.lineTo(to);
    data.outlinePath = data.path;
    return MakePageWindow::toElementInfo(data, 0);
}

// The mat kinds in the card's combo box, in row order, read from the record stored with each row
// and not from its visible text.
QStringList offeredKinds(MaterSetWidget* card)
{
    QStringList kinds;
    // A card without a combo box yields a text that matches no expected list, so the comparison
    // fails with a readable value instead of a null pointer being used.
    if (!card->plateCombo())
        return {QStringLiteral("no kind choice")};
    for (int i = 0; i < card->plateCombo()->count(); ++i)
        kinds << card->plateCombo()->itemData(i).value<STRUCT_BASE_PLATE_DATA>().plateType;
    return kinds;
}

// Runs the popup's timer slot by hand until it reports that building is over, so a test can use
// the buttons at once without waiting for the timer.
void buildPopup(MovePlateWidget* popup)
{
    while (popup->isBuilding())
        popup->slot_timerOut();
}

}

// Moves between mats on the page by itself: where a moved element lands,
// moves to another mat and to a new one through the popup and the colour
// chooser, and hiding elements.
class TestMakePageMoves : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void rollGrowsToHoldTheElement_data();
    void rollGrowsToHoldTheElement();
    void hostilePlacementStaysFinite();

    void popupShowsEveryMatFromTheCurrentOne();
    void secondRequestWaitsForTheOpenPopup();
    void moveReachesTheTargetMat();
    void moveOntoARollLengthensIt();
    void moveWithoutSelectionOrTargetDoesNothing();
    void paperModeNewMatWithoutChooser();
    void chosenColourMakesTheNextMat_data();
    void chosenColourMakesTheNextMat();
    void cancelledChooserShowsThePopupAgain();

    void hidingTheLastVisibleElementStopsTheStep();
    void hiddenButtonCountsTheRows();
    void hiddenListAgainstThePageEdge_data();
    void hiddenListAgainstThePageEdge();

private:
    // Cards of General mats, one per colour, each with the elements; mat 1 current.
    void buildMats(const QStringList& colours, const QList<STRUCT_ELEMENT_DATA>& elements,
                   const QString& label = QStringLiteral("no"));
    // Selects element `key` on the current mat as a press on the canvas does.
    void select(int key);
    // Requests the popup for the current mat and returns it with its buttons built, or null if the
    // page opened none. The page keeps ownership, and the pointer goes stale once the popup
    // closes.
    MovePlateWidget* openPopup();
    // Owned here and replaced for each test function and each data row, so no cards, selection or
    // open popup carry over.
    std::unique_ptr<MakePageWindow> m_page;
};

// Runs once, ahead of the first init, so the shared types are registered before any page or data
// table uses them.
void TestMakePageMoves::initTestCase()
{
    registerSharedMetaTypes();
}

// Qt Test calls this before each test function and again before each data row. The shared settings
// are filled before the page is constructed, so the page starts with them in place.
void TestMakePageMoves::init()
{
    useFamily("T7");
    STRUCT_BASE_PLATE_DATA roll = mat(QStringLiteral("None"), 30, 100);
    STRUCT_BASE_PLATE_DATA card = mat(QStringLiteral("Card"), 30, 30);
    card.sizes = {size(8.9, 12.7)};
    card.sizeRecord.cardType = QStringLiteral("Single");
    // The order matters: chosenColourMakesTheNextMat expects a new card to offer None, General and
    // Card in this sequence.
    Common::Instance()->setBasePlateData({roll, generalMat(), card});
    Common::Instance()->setDefaultPlateData(1);
    STRUCT_PAPER_DATA a4 = paper(21, 29.7);
    a4.markInsets = QRectF(1, 1, 1, 1);
    a4.isDefault = true;
    Common::Instance()->setLocalPaperData({a4});
    m_page = std::make_unique<MakePageWindow>();
    m_page->resize(1500, 900);
    // The page must really be shown, since isVisible on a child such as the popup or the hidden
    // button is true only while its ancestors are visible too.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// Destroying the page also destroys its child widgets, including a popup that a test left open.
void TestMakePageMoves::cleanup()
{
    m_page.reset();
}

void TestMakePageMoves::buildMats(const QStringList& colours, const QList<STRUCT_ELEMENT_DATA>& elements,
                                  const QString& label)
{
    // Cards are numbered from 1, while number starts at 0 and is advanced by buildMaterSets as it
    // adds them. After three colours the cards are 1, 2 and 3 and the count is 3, so the next new
    // mat becomes number 4.
    m_page->resetMakeState();
    m_page->m_curPlateData = generalMat();
    int number = 0;
    for (const QString& colour : colours)
        m_page->buildMaterSets(number, label, colour, elements);
    m_page->m_matCount = number;
    MaterSetWidget* first = m_page->materSetMap().value(1);
    // A failed check in this helper returns from the helper alone; the calling test goes on
    // running.
    QVERIFY(first);
    m_page->slot_selectChange(1, first->getPlateData(), first->getElementDatas());
    QCOMPARE(m_page->currentIndex(), 1);
}

void TestMakePageMoves::select(int key)
{
    MaterSetWidget* card = m_page->materSetMap().value(m_page->currentIndex());
    // The map is a copy, so the changed flags reach the card only through setElementDatas below.
    // Each element is rewritten, which leaves exactly one selected, or none if the key is absent:
    // select(-1) clears the selection because keys start at 0.
    QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
    for (auto it = elements.begin(); it != elements.end(); ++it)
        it->isSelected = it.key() == key;
    card->setElementDatas(elements, false, false);
}

MovePlateWidget* TestMakePageMoves::openPopup()
{
    // The number passed is irrelevant, as the popup starts from the page's current mat.
    m_page->slot_addMovePlate(0);
    MovePlateWidget* popup = m_page->movePopup();
    if (popup)
        buildPopup(popup);
    return popup;
}

// The outline column is the box of the path after the move, and the frame column is what the
// stored corners and centre must describe. They differ only in the two line rows, where the frame
// has a thickness of 1 that the path lacks.
void TestMakePageMoves::placement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<ELEMENT_INFO>("element");
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<float>("angle");
    // A 30 cm square at 28.35 units per cm: 30 x 28.35 = 850.5.
    const QRectF area(0, 0, 850.5, 850.5);
    // dx = 10, dy = 0
    QTest::newRow("shifted right into a mat") << "General" << area << placed(QRectF(-10, 20, 50, 50))
                                              << QRectF(0, 20, 50, 50) << QRectF(0, 20, 50, 50) << 0.0f;
    QTest::newRow("inside stays") << "Card" << area << placed(QRectF(100, 100, 50, 50))
                                  << QRectF(100, 100, 50, 50) << QRectF(100, 100, 50, 50) << 0.0f;
    // The needed shift of 10.004 is rounded to 10.00, so the left edge ends at -10.004 + 10.00 =
    // -0.004 and not exactly on the border.
    QTest::newRow("shift rounded to two decimals")
        << "General" << area << placed(QRectF(-10.004, 20, 50, 50)) << QRectF(-0.004, 20, 50, 50)
        << QRectF(-0.004, 20, 50, 50) << 0.0f;
    // Here the shift itself rounds to 0.00, so the element stays slightly outside.
    QTest::newRow("shift of 0.004 leaves it") << "General" << area << placed(QRectF(-0.004, 20, 50, 50))
                                              << QRectF(-0.004, 20, 50, 50) << QRectF(-0.004, 20, 50, 50) << 0.0f;
    // turned about (1100, 250) first: 300 x 2000 at (950, -750); both corrections
    // on the long axis cancel over the two shifts
    QTest::newRow("too wide turns before any shift")
        << "General" << area << placed(QRectF(100, 100, 2000, 300)) << QRectF(550.5, -750, 300, 2000)
        << QRectF(550.5, -750, 300, 2000) << 0.0f;
    // taller than wide: not turned; it still does not fit, so its 30 degrees
    // are turned back about the centre of its box and it is shifted again
    QTest::newRow("turned back when it still does not fit")
        << "General" << area << placed(QRectF(100, 100, 300, 2000), 30) << QRectF() << QRectF() << 0.0f;
    // The path keeps its height of 0; the stored corners run from (100, 200) to (400, 201).
    QTest::newRow("a line counts 1 unit high")
        << "General" << area << line(QPointF(100, 200), QPointF(400, 200)) << QRectF(100, 200, 300, 0)
        << QRectF(100, 200, 300, 1) << 0.0f;
    QTest::newRow("an upright line counts 1 unit wide")
        << "General" << area << line(QPointF(100, 200), QPointF(100, 500)) << QRectF(100, 200, 0, 300)
        << QRectF(100, 200, 1, 300) << 0.0f;
}

void TestMakePageMoves::placement()
{
    QFETCH(QString, kind);
    QFETCH(QRectF, area);
    QFETCH(ELEMENT_INFO, element);
    QFETCH(QRectF, outline);
    QFETCH(QRectF, frame);
    QFETCH(float, angle);
    STRUCT_BASE_PLATE_DATA plate = mat(kind, 30, 30);
    const STRUCT_BASE_PLATE_DATA before = plate;
    // Kept beforehand because placeMovedElement changes the element in place, and the starting
    // angle decides which checks below apply.
    const float startAngle = element.angle;
    // False means the mat was not lengthened. These kinds have a fixed size, so the height must
    // also be unchanged.
    QVERIFY(!MakePageWindow::placeMovedElement(element, plate, area));
    QCOMPARE(plate.plateHeight, before.plateHeight);
    QCOMPARE(element.angle, angle);
    const QRectF box = element.path.boundingRect();
    // The row that starts at 30 degrees leaves its outline and frame columns empty and is checked
    // by size instead. The path ends about 1259.81 wide and 1882.05 high, and the stored top left
    // must follow the turned box.
    if (startAngle != 0) {
        // 300 x 2000 turned by -30 degrees: 300 cos 30 + 2000 sin 30 wide
        QVERIFY(qAbs(box.width() - (300 * std::cos(M_PI / 6) + 2000 * 0.5)) < 0.01);
        QVERIFY(qAbs(box.height() - (300 * 0.5 + 2000 * std::cos(M_PI / 6))) < 0.01);
        QCOMPARE(element.topLeft, box.topLeft());
        return;
    }
    // Compared with a tolerance because the shifts are sums of doubles; the message prints the
    // actual box when a row fails.
    QVERIFY2(qAbs(box.x() - outline.x()) < 1e-6 && qAbs(box.y() - outline.y()) < 1e-6
                 && qAbs(box.width() - outline.width()) < 1e-6 && qAbs(box.height() - outline.height()) < 1e-6,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // every entry moved with the outline
    QCOMPARE(element.pathList.first().path.boundingRect(), box);
    QCOMPARE(element.topLeft, frame.topLeft());
    QCOMPARE(element.bottomRight, frame.bottomRight());
    QCOMPARE(element.center, frame.center());
}

// The bottom edge in units becomes centimetres, rounded up, and then limited: 3000 / 28.35 =
// 105.82 gives 106. The family sets the upper limit, so 4000 / 28.35 = 141.09 gives 142 on a T6
// but stops at 125 on a T8.
void TestMakePageMoves::rollGrowsToHoldTheElement_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QRectF>("margins");
    QTest::addColumn<double>("length");
    const QRectF area(0, 0, 850.5, 850.5);
    QTest::newRow("3000 units: ceil(105.82)") << "T7" << area << 3000.0 << QRectF() << 106.0;
    // The top and bottom margins of both sets are added after rounding: 106 + 2 x (0.5 + 0.25) =
    // 107.5. The left and right values of 1 do not count towards the length.
    QTest::newRow("with both margin sets") << "T7" << area << 3000.0 << QRectF(1, 0.5, 1, 0.25) << 107.5;
    QTest::newRow("4000 units on a T8: the most") << "T8" << area << 4000.0 << QRectF() << 125.0;
    QTest::newRow("4000 units on a T6") << "T6" << area << 4000.0 << QRectF() << 142.0;
    QTest::newRow("beyond the T6 most") << "T6" << area << 20000.0 << QRectF() << 370.0;
    // The area is only 50 units high, so a bottom edge at 100 does pass it. 100 / 28.35 rounds up
    // to 4 cm, which is below the minimum, and the minimum applies.
    QTest::newRow("at least 6.315 cm") << "T7" << QRectF(0, 0, 850.5, 50) << 100.0 << QRectF() << 6.315;
    // 800 lies inside the 850.5 units of the area, so the roll keeps its 30 cm and the function
    // returns false.
    QTest::newRow("above the area's bottom") << "T7" << area << 800.0 << QRectF() << 30.0;
}

void TestMakePageMoves::rollGrowsToHoldTheElement()
{
    QFETCH(QString, family);
    QFETCH(QRectF, area);
    QFETCH(double, bottom);
    QFETCH(QRectF, margins);
    QFETCH(double, length);
    useFamily(family);
    STRUCT_BASE_PLATE_DATA roll = mat(QStringLiteral("None"), 30, 30, margins, margins);
    ELEMENT_INFO element = placed(QRectF(10, bottom - 40, 40, 40));
    // Deliberately wrong corners: if the roll branch rewrote them, they would no longer be (-1,
    // -1) at the end.
    element.topLeft = QPointF(-1, -1);
    const QRectF outline = element.path.boundingRect();
    // The return value tells whether the length changed. Every row that grows or shrinks the roll
    // expects something other than the starting 30.
    QCOMPARE(MakePageWindow::placeMovedElement(element, roll, area), length != 30.0);
    QCOMPARE(roll.plateHeight, length);
    // it keeps its place and its stored corners
    QCOMPARE(element.path.boundingRect(), outline);
    QCOMPARE(element.topLeft, QPointF(-1, -1));
}

// Areas with NaN or huge coordinates must not leak into the mat's height. The finite check is
// needed beside the upper limit because negative infinity would pass the limit.
void TestMakePageMoves::hostilePlacementStaysFinite()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<QRectF> areas{QRectF(0, 0, nan, nan), QRectF(nan, nan, 10, 10), QRectF(0, 0, 1e300, 1e300),
                              QRectF(-1e300, -1e300, 1, 1)};
    for (const QString& kind : {QStringLiteral("General"), QStringLiteral("None")}) {
        for (const QRectF& area : areas) {
            STRUCT_BASE_PLATE_DATA plate = mat(kind, 30, 30);
            ELEMENT_INFO element = placed(QRectF(1e12, 1e12, 1e12, 10), 45);
            MakePageWindow::placeMovedElement(element, plate, area);
            QVERIFY(qIsFinite(plate.plateHeight));
            QVERIFY(plate.plateHeight <= 370);
        }
    }
}

void TestMakePageMoves::popupShowsEveryMatFromTheCurrentOne()
{
    buildMats({"#FF0000", "#00FF00", "#0000FF"}, {leafCm(0, 0, 4, 4), leafCm(0, 0, 3, 3)});
    select(1);
    // whatever number the canvas sends, the popup works on the current mat
    m_page->slot_addMovePlate(3);
    MovePlateWidget* popup = m_page->movePopup();
    QVERIFY(popup);
    QCOMPARE(popup->currentIndex(), 1);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->height(), 480);
    buildPopup(popup);
    // QMap returns its keys sorted, so the entry for a new mat, -1, comes first. The current mat
    // has a button as well, but it cannot be chosen as its own target.
    QCOMPARE(popup->buttonMap().keys(), (QList<int>{-1, 1, 2, 3}));
    QVERIFY(!popup->buttonMap().value(1)->isAvailable());
    QVERIFY(popup->buttonMap().value(2)->isAvailable());
    QCOMPARE(popup->width(), 710);
    QVERIFY(m_page->nextButton()->isEnabled());

    // the popup's toasts reach the page's listeners
    QSignalSpy toast(m_page.get(), &MakePageWindow::sig_movePlateToast);
    emit popup->sig_movePlateToast(QStringLiteral("t"));
    QCOMPARE(toast.count(), 1);

    // closed, it goes; the next request opens a fresh one
    QPointer<MovePlateWidget> first(popup);
    QTest::mouseClick(popup->cancelButton(), Qt::LeftButton);
    // The popup is deleted through the event loop after the click, so the test has to wait for it
    // before looking at movePopup.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!m_page->movePopup());
    QVERIFY(openPopup());
}

void TestMakePageMoves::secondRequestWaitsForTheOpenPopup()
{
    buildMats({"#FF0000", "#00FF00"}, {leafCm(0, 0, 4, 4)});
    select(0);
    // Called directly and not through openPopup, which would finish the building; the second
    // request must arrive while the first popup is still incomplete.
    m_page->slot_addMovePlate(0);
    QPointer<MovePlateWidget> popup(m_page->movePopup());
    QVERIFY(popup && popup->isBuilding());
    m_page->slot_addMovePlate(0);
    QCOMPARE(m_page->movePopup(), popup.data());
    // Counting the children also catches a second popup that was created but not recorded by the
    // page.
    QCOMPARE(m_page->findChildren<MovePlateWidget*>().size(), 1);
}

void TestMakePageMoves::moveReachesTheTargetMat()
{
    buildMats({"#FF0000", "#00FF00", "#0000FF"}, {leafCm(0, 0, 4, 4), leafCm(0, 0, 3, 3)});
    select(1);
    MovePlateWidget* popup = openPopup();
    QVERIFY(popup);
    // The confirm click leads to the popup's deletion, so from there on only this guard may be
    // consulted, not the plain pointer.
    QPointer<MovePlateWidget> guard(popup);
    QTest::mouseClick(popup->buttonMap().value(3), Qt::LeftButton);
    QVERIFY(popup->confirmButton()->isEnabled());
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);

    MaterSetWidget* source = m_page->materSetMap().value(1);
    MaterSetWidget* target = m_page->materSetMap().value(3);
    // Each mat starts with keys 0 and 1. Moving one element leaves 1 on the source and makes 3 on
    // the target, where the newcomer takes the next free key, 2.
    QCOMPARE(source->elementCount(), 1);
    QCOMPARE(target->elementCount(), 3);
    QVERIFY(target->isMovedIn());
    const ELEMENT_INFO moved = target->getElementDatas().value(2);
    QVERIFY(moved.isSelected);
    QCOMPARE(moved.index, 2);
    // it lies inside the target's area, in the target's colour
    const QRectF area = MakePageWindow::checkPlateArea(target->getPlateData(), target->getPlateSize(),
                                                       target->getPaperData(), false);
    QVERIFY(area.contains(moved.path.boundingRect()));
    QCOMPARE(moved.pathList.first().brush.color(), QColor(QStringLiteral("#0000FF")));
    // the target is the current mat, its selection shown on the canvas
    QCOMPARE(m_page->currentIndex(), 3);
    QVERIFY(target->isChecked());
    QVERIFY(!source->isChecked());
    QCOMPARE(m_page->canvasView()->getElementDatas().size(), 3);
    QVERIFY(m_page->canvasView()->getElementDatas().value(2).isSelected);
    QTRY_VERIFY(guard.isNull());
}

void TestMakePageMoves::moveOntoARollLengthensIt()
{
    // mat 2 becomes a 30 cm roll 10 cm long; the element is 14 cm high
    buildMats({"#FF0000", "#00FF00"}, {leafCm(0, 0, 4, 14)});
    MaterSetWidget* rollCard = m_page->materSetMap().value(2);
    STRUCT_BASE_PLATE_DATA roll = mat(QStringLiteral("None"), 30, 10);
    roll.colour2 = QStringLiteral("#00FF00");
    rollCard->setPlateData(roll);
    rollCard->setPlateSize(size(30, 10));
    MaterSetWidget* source = m_page->materSetMap().value(1);
    QMap<int, ELEMENT_INFO> elements = source->getElementDatas();
    // Taken before the move, while the element is still on the source mat, to compare with its
    // place on the roll afterwards.
    const QRectF box = elements.value(0).path.boundingRect();
    select(0);
    MovePlateWidget* popup = openPopup();
    QVERIFY(popup->buttonMap().value(2)->isAvailable());
    QTest::mouseClick(popup->buttonMap().value(2), Qt::LeftButton);
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    QCOMPARE(rollCard->elementCount(), 2);
    // The element starts some way below the top, so its bottom edge lies beyond 14 cm and the
    // rounded length is at least 15. The roll must therefore reach the bottom edge, not just match
    // the element's height.
    QVERIFY(box.bottom() > 14 * kU);
    QCOMPARE(rollCard->getPlateData().plateHeight, std::ceil(box.bottom() / kU));
    // the element keeps its place on the roll
    QCOMPARE(rollCard->getElementDatas().value(1).path.boundingRect(), box);
}

void TestMakePageMoves::moveWithoutSelectionOrTargetDoesNothing()
{
    buildMats({"#FF0000", "#00FF00"}, {leafCm(0, 0, 4, 4)});
    select(-1);
    MovePlateWidget* popup = openPopup();
    QVERIFY(popup);
    // The signal is emitted directly so that the page's own handling is tested, whatever the
    // popup's buttons would allow.
    emit popup->sig_movePlate(2);
    QCOMPARE(m_page->materSetMap().value(1)->elementCount(), 1);
    QCOMPARE(m_page->materSetMap().value(2)->elementCount(), 1);
    QCOMPARE(m_page->currentIndex(), 1);
    // no new mat either
    emit popup->sig_new({});
    QCOMPARE(m_page->materSetMap().size(), 2);
    QVERIFY(!m_page->newPlateChooser());

    // a number that names no mat is left alone
    select(0);
    emit popup->sig_movePlate(9);
    QCOMPARE(m_page->materSetMap().value(1)->elementCount(), 1);
    QCOMPARE(m_page->materSetMap().size(), 2);
}

void TestMakePageMoves::paperModeNewMatWithoutChooser()
{
    // The label on both elements puts the card in paper mode. There the new mat takes over the
    // source's colour, so no colour has to be asked for.
    buildMats({"#FF0000"}, {leafCm(0, 0, 4, 4, QStringLiteral("_ct_pc")), leafCm(0, 0, 3, 3, QStringLiteral("_ct_pc"))});
    MaterSetWidget* source = m_page->materSetMap().value(1);
    QVERIFY(source->isPaperMode());
    select(1);
    MovePlateWidget* popup = openPopup();
    QPointer<MovePlateWidget> guard(popup);
    QTest::mouseClick(popup->buttonMap().value(-1), Qt::LeftButton);
    QVERIFY(!m_page->newPlateChooser());
    QCOMPARE(m_page->materSetMap().size(), 2);
    QCOMPARE(m_page->matCount(), 2);
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("2"));
    MaterSetWidget* made = m_page->materSetMap().value(2);
    QVERIFY(made->isPaperMode());
    QCOMPARE(made->getPlateData().colour2, source->getPlateData().colour2);
    QCOMPARE(made->elementCount(), 1);
    QCOMPARE(source->elementCount(), 1);
    QCOMPARE(offeredKinds(made), QStringList{QStringLiteral("General")});
    // The new card exists as soon as the click returns, but it becomes current later, hence the
    // wait.
    QTRY_COMPARE(m_page->currentIndex(), 2);
    QTRY_VERIFY(guard.isNull());
}

// The label given to the cards decides which kinds the new mat offers: need leaves out the roll,
// general leaves General alone, and no keeps all three registered kinds.
void TestMakePageMoves::chosenColourMakesTheNextMat_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("need") << "need" << QStringList{"General", "Card"};
    QTest::newRow("general") << "general" << QStringList{"General"};
    QTest::newRow("no") << "no" << QStringList{"None", "General", "Card"};
}

void TestMakePageMoves::chosenColourMakesTheNextMat()
{
    QFETCH(QString, label);
    QFETCH(QStringList, kinds);
    buildMats({"#FF0000", "#00FF00", "#0000FF"}, {leafCm(0, 0, 4, 4), leafCm(0, 0, 3, 3)}, label);
    // the source is mat 2
    m_page->slot_selectChange(2, m_page->materSetMap().value(2)->getPlateData(),
                              m_page->materSetMap().value(2)->getElementDatas());
    select(0);
    MovePlateWidget* popup = openPopup();
    QPointer<MovePlateWidget> guard(popup);
    QTest::mouseClick(popup->buttonMap().value(-1), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    MoveNewPlateWidget* chooser = m_page->newPlateChooser();
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    // One swatch for each colour on the page. Swatches count from 0 and mats from 1, so mat 2 is
    // swatch 1.
    QCOMPARE(chooser->swatches().size(), 3);
    // the current mat's colour is the chosen one at first
    QVERIFY(chooser->swatches().at(1)->isChecked());

    // A colour that none of the mats has, sent in lower case; the mat record must hold it in upper
    // case.
    emit chooser->sig_colorChanged(QStringLiteral("#a0b0c0"), 1.0f);
    QCOMPARE(m_page->materSetMap().size(), 4);
    MaterSetWidget* made = m_page->materSetMap().value(4);
    QVERIFY(made);
    QCOMPARE(made->getPlateIndex(), 4);
    QCOMPARE(made->getPlateData().colour2, QStringLiteral("#A0B0C0"));
    QCOMPARE(made->getElementDatas().value(0).pathList.first().brush.color(), QColor(QStringLiteral("#a0b0c0")));
    QCOMPARE(m_page->materSetMap().value(2)->elementCount(), 1);
    // The new card goes to the end of the flow layout: position 3 is the fourth place.
    QCOMPARE(m_page->materFlowLayout()->indexOf(made), 3);
    QCOMPARE(m_page->materButtonGroup()->buttons().size(), 4);
    QCOMPARE(m_page->matCountLabel()->text(), QStringLiteral("4"));
    QCOMPARE(offeredKinds(made), kinds);
    // the new mat becomes current 20 ms later, and its card is wired
    QCOMPARE(m_page->currentIndex(), 2);
    // Waiting runs the event loop and lets the delayed switch happen. The check before it holds
    // only because nothing since the signal has run the loop.
    QTRY_COMPARE(m_page->currentIndex(), 4);
    QVERIFY(made->isChecked());
    m_page->slot_selectChange(1, m_page->materSetMap().value(1)->getPlateData(), {});
    // Mat 1 was made current first, so a return to 4 proves that the new card's own signal is
    // connected to the page.
    emit made->sig_selectIndex(4, made->getPlateData(), made->getElementDatas());
    QCOMPARE(m_page->currentIndex(), 4);
    QTRY_VERIFY(!m_page->newPlateChooser());
    QTRY_VERIFY(guard.isNull());
}

void TestMakePageMoves::cancelledChooserShowsThePopupAgain()
{
    buildMats({"#FF0000", "#00FF00"}, {leafCm(0, 0, 4, 4)});
    select(0);
    MovePlateWidget* popup = openPopup();
    QTest::mouseClick(popup->buttonMap().value(-1), Qt::LeftButton);
    QPointer<MoveNewPlateWidget> first(m_page->newPlateChooser());
    QVERIFY(first);
    QTest::mouseClick(first->cancelButton(), Qt::LeftButton);
    QVERIFY(popup->isVisible());
    // The position is relative to the page, the popup's parent. Each half is divided separately,
    // which matters for odd sizes: 1500 / 2 - 711 / 2 = 395, while (1500 - 711) / 2 would give
    // 394.
    QCOMPARE(popup->pos(), QPoint(m_page->width() / 2 - popup->width() / 2, m_page->height() / 2 - popup->height() / 2));
    QCOMPARE(m_page->materSetMap().size(), 2);
    QCOMPARE(m_page->materSetMap().value(1)->elementCount(), 1);
    QTRY_VERIFY(first.isNull());
    QVERIFY(!m_page->newPlateChooser());

    // asking again opens a fresh chooser
    QTest::mouseClick(popup->buttonMap().value(-1), Qt::LeftButton);
    QVERIFY(m_page->newPlateChooser());
}

void TestMakePageMoves::hidingTheLastVisibleElementStopsTheStep()
{
    buildMats({"#FF0000"}, {leafCm(0, 0, 4, 4), leafCm(0, 0, 3, 3)});
    CanvasView* canvas = m_page->canvasView();
    QVERIFY(m_page->nextButton()->isEnabled());
    // The elements are hidden one after the other. After key 0 one is still visible and the next
    // button stays enabled; after key 1 none is left and it must be disabled.
    for (int key : {0, 1}) {
        ELEMENT_INFO element = canvas->getElementDatas().value(key);
        element.isVisible = false;
        // Visibility is held on the element and on each of its paths, so both are cleared here and
        // both are checked after showing the element again.
        for (PATH_INFO& path : element.pathList)
            path.isVisible = false;
        m_page->slot_hideElementInfo(element);
        QCOMPARE(m_page->nextButton()->isEnabled(), key == 0);
    }
    QVERIFY(!m_page->materSetMap().value(1)->hasVisibleElement());
    // Bringing back a single element is enough to enable the step again; element 0 stays hidden.
    m_page->slot_showElement({1});
    QVERIFY(m_page->nextButton()->isEnabled());
    QVERIFY(m_page->materSetMap().value(1)->getElementDatas().value(1).isVisible);
    QVERIFY(m_page->materSetMap().value(1)->getElementDatas().value(1).pathList.first().isVisible);
    QVERIFY(canvas->getElementDatas().value(1).isVisible);
    // numbers the mat does not hold bring nothing back
    m_page->slot_showElement({7});
    QVERIFY(m_page->nextButton()->isEnabled());
    QCOMPARE(m_page->materSetMap().value(1)->elementCount(), 2);
}

void TestMakePageMoves::hiddenButtonCountsTheRows()
{
    buildMats({"#FF0000"}, {leafCm(0, 0, 4, 4), leafCm(0, 0, 3, 3)});
    QPushButton* hidden = m_page->hiddenButton();
    QVERIFY(hidden->isHidden());
    // Looked up with the window's own context and key, so the comparison holds whether or not a
    // translation is loaded.
    const QString text = QCoreApplication::translate("MakePageWindow", "cut_Hidden");
    ELEMENT_INFO element = m_page->canvasView()->getElementDatas().value(0);
    element.isVisible = false;
    m_page->slot_hideElementInfo(element);
    QVERIFY(hidden->isVisible());
    QCOMPARE(hidden->text(), text + QStringLiteral(" 1"));
    // The button sits 20 pixels above the bottom edge of the page.
    QCOMPARE(hidden->y(), m_page->height() - 20 - hidden->height());
    element = m_page->canvasView()->getElementDatas().value(1);
    element.isVisible = false;
    m_page->slot_hideElementInfo(element);
    QCOMPARE(hidden->text(), text + QStringLiteral(" 2"));
    QCOMPARE(m_page->hideElementFrame()->getItemMap().size(), 2);
}

void TestMakePageMoves::hiddenListAgainstThePageEdge_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::newRow("room beside the button") << 1500;
    QTest::newRow("narrow page") << 700;
}

void TestMakePageMoves::hiddenListAgainstThePageEdge()
{
    QFETCH(int, pageWidth);
    buildMats({"#FF0000"}, {leafCm(0, 0, 4, 4)});
    // Resized before hiding, so the list is placed against the new width.
    m_page->resize(pageWidth, 900);
    ELEMENT_INFO element = m_page->canvasView()->getElementDatas().value(0);
    element.isVisible = false;
    m_page->slot_hideElementInfo(element);
    const QPushButton* button = m_page->hiddenButton();
    const MakeHideElementListFrame* list = m_page->hideElementFrame();
    // The list normally starts at the button's left edge. If it would pass the right edge of the
    // page, it moves left by exactly the excess, so that its right edge meets the page's.
    const int overflow = qMax(0, button->x() + list->width() - m_page->width());
    QCOMPARE(list->x(), button->x() - overflow);
    QCOMPARE(list->y(), button->y() - list->height());
    // Makes sure both cases really occur: the 1500 row must have no excess and the 700 row must
    // have some. The 1000 merely separates the two rows.
    QCOMPARE(overflow > 0, pageWidth < 1000);
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file
// and not in a header.
FERROW_TEST_MAIN(TestMakePageMoves)
#include "tst_makepagemoves.moc"
