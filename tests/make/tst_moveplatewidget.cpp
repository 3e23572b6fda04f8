/*
 * Drives MovePlateWidget without waiting for real time: popupFor loads a popup with mats, areas,
 * counts and one element, and the batch timer's timeout is then raised by hand. initPlateButtons
 * adds no mat button itself, so a case that looks one up in buttonMap has to run expire or
 * buildAll first; the new-mat button under key -1 exists from construction. Cases then check
 * button state, or click and watch sig_movePlate, sig_new and sig_movePlateToast. Popups that a
 * case closes delete themselves and are held by QPointer, while those left open are owned by a
 * unique_ptr or the stack.
 */
#include "cglobalnotifycenter.h"
#include "klflowlayout.h"
#include "maketesthelpers.h"
#include "moveplatewidget.h"
#include "plateitem.h"
#include "sharedmetatypes.h"
#include "testmain.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace MakeTest;

// The move-to-mat popup: batches of mat buttons on timer expiries, widths,
// the current mat, which mats take the element, picking and confirming.
class TestMovePlateWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name: initTestCase runs once at the start, init before each
    // test and each data row, and a slot ending in _data fills the table for the test that shares
    // the rest of its name. Renaming one of such a pair without the other separates the test from
    // its rows.
    void initTestCase();
    void init();

    void constructedWithOnlyTheNewMatButton();
    void batchesOnSuccessiveExpiries_data();
    void batchesOnSuccessiveExpiries();
    void widthByMatCount_data();
    void widthByMatCount();
    void currentMatIsUnavailableWithItsCaption();
    void availability_data();
    void availability();
    void cutTypesOfAnElement_data();
    void cutTypesOfAnElement();
    void unavailableClickToastsAndDisablesConfirm();
    void confirmClosesBeforeTheMoveArrives();
    void confirmOfAnUnavailablePickIsRefused();
    void currentColourBeforeItsButtonExists();
    void newMatButtonReportsTheColours();
    void closeAndCancelEmitNoChoice();
    void staysCentredOnTheMainWindow();
};

namespace {

// A General mat of 30 x 30 cm (area 850.5 units square) in a colour.
STRUCT_BASE_PLATE_DATA general(const QString& colour = QStringLiteral("#A6A6A6"))
{
    STRUCT_BASE_PLATE_DATA plate = mat(QStringLiteral("General"), 30, 30);
    plate.colour2 = colour;
    return plate;
}

// Builds a selected element whose cut type is ctype; the size of rect is what gets measured
// against a mat's area.
ELEMENT_INFO moving(const QRectF& rect, const QString& ctype = QStringLiteral("_ct_jc"))
{
    ELEMENT_INFO e = element(0, rect, ctype);
    e.isSelected = true;
    // collectCutTypes finds a leaf's type in this attribute, as the leaves in
    // cutTypesOfAnElement_data show, so the type goes in here as well as through element().
    e.elementData.attributes.insert(QStringLiteral("ctype"), ctype);
    return e;
}

// A popup for the mats (index -> record), the element on mat `current`;
// without areas every mat's is 850.5 square.
MovePlateWidget* popupFor(const QMap<int, STRUCT_BASE_PLATE_DATA>& plates, int current, const ELEMENT_INFO& element,
                          QMap<int, bool> paper = {}, QMap<int, QRectF> areas = {}, QMap<int, int> counts = {})
{
    // The caller owns the result. WA_DeleteOnClose is set on it, so a case that closes the popup
    // must not also hold it in a unique_ptr, or it would be deleted twice.
    auto* popup = new MovePlateWidget;
    popup->setCurrentIndex(current);
    // Current mat, element, areas and counts all go in before initPlateButtons, so they are in
    // place by the time the first batch of buttons is built and judged.
    popup->setElementData(element);
    if (areas.isEmpty()) {
        for (int index : plates.keys())
            areas.insert(index, QRectF(0, 0, 850.5, 850.5));
    }
    // The default fill above applies only to a wholly empty map. A caller that passes an area for
    // one mat leaves the others without an entry, which availability uses on purpose.
    popup->setPlateRectMap(areas);
    popup->setElementCountMap(counts);
    popup->initPlateButtons(plates, {}, {}, {}, paper, {});
    return popup;
}

// Mats 1 to n with greys that repeat every five: mat 1 gets 10 + 1 * 20 = 30, so "#303030", mat 4
// gets "#909090", mat 5 gets "#101010" and mat 6 "#303030" again. With n = 0 the map is empty.
QMap<int, STRUCT_BASE_PLATE_DATA> mats(int n)
{
    QMap<int, STRUCT_BASE_PLATE_DATA> plates;
    for (int i = 1; i <= n; ++i)
        plates.insert(i, general(QStringLiteral("#%1%1%1").arg(10 + i % 5 * 20)));
    return plates;
}

// Raises timeout by name through the meta-object, so the connected slots run at once and a case
// decides exactly how many batches have been built. The check first makes sure the popup is still
// waiting for a batch.
void expire(QTimer* timer)
{
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

// Runs the remaining batches, including a last one that adds no button. Does nothing if the popup
// is not building.
void buildAll(MovePlateWidget* popup)
{
    while (popup->isBuilding())
        expire(popup->batchTimer());
}

// Looks the key up in the popup's own translation context. Without a loaded translation Qt returns
// the key itself, so comparisons made with this hold in either case.
QString popupText(const char* key)
{
    return QCoreApplication::translate("MovePlateWidget", key);
}

}

// Registration comes before any signal spy or data column is set up, as those depend on Qt knowing
// the types they carry.
void TestMovePlateWidget::initTestCase()
{
    registerSharedMetaTypes();
}

// Sets the machine family afresh for each test and data row, so that none depends on what an
// earlier one left behind.
void TestMovePlateWidget::init()
{
    useMachineFamily(QStringLiteral("T8"));
}

// Before initPlateButtons there is nothing to build and nothing to pick, hence the idle timer and
// the disabled confirm button. The popup can live on the stack because it is never closed here.
void TestMovePlateWidget::constructedWithOnlyTheNewMatButton()
{
    MovePlateWidget popup;
    QVERIFY(popup.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(popup.buttonMap().keys(), QList<int>{-1});
    PlateItem* newMat = popup.buttonMap().value(-1);
    QVERIFY(newMat->isNewPlateButton());
    // The new-mat button cannot be the pick: a click on it emits sig_new instead, see
    // newMatButtonReportsTheColours.
    QVERIFY(!newMat->isCheckable());
    QVERIFY(newMat->isAvailable());
    QCOMPARE(newMat->captionLabel()->text(), popupText("cut_NewPlateColor"));
    QVERIFY(!popup.confirmButton()->isEnabled());
    QVERIFY(!popup.batchTimer()->isActive());
}

// Each list holds the button total after each expiry, with the new-mat button counted. Batches
// take ten mats and their number is count / 10 + 1: 25 mats give 3 batches and totals of 11, 21
// and 26, while 0 mats still give one batch, which leaves the total at 1.
void TestMovePlateWidget::batchesOnSuccessiveExpiries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int> >("buttonsAfterEach");
    QTest::newRow("none") << 0 << QList<int>{1};
    QTest::newRow("one") << 1 << QList<int>{2};
    QTest::newRow("ten: the second batch is empty") << 10 << QList<int>{11, 11};
    QTest::newRow("25") << 25 << QList<int>{11, 21, 26};
}

void TestMovePlateWidget::batchesOnSuccessiveExpiries()
{
    QFETCH(int, count);
    QFETCH(QList<int>, buttonsAfterEach);
    std::unique_ptr<MovePlateWidget> popup(popupFor(mats(count), 1, moving(QRectF(0, 0, 50, 50))));
    QCOMPARE(popup->batchCount(), buttonsAfterEach.size());
    // Nothing but the new-mat button may exist before the first expiry, however few mats there
    // are.
    QCOMPARE(popup->buttonMap().size(), 1);
    for (int built : buttonsAfterEach) {
        expire(popup->batchTimer());
        QCOMPARE(popup->buttonMap().size(), built);
        // The layout has to grow in step with the map; a button in only one of them would be
        // either invisible to the lookup or missing from the popup.
        QCOMPARE(popup->flowLayout()->count(), built);
    }
    QVERIFY(!popup->isBuilding());
    QVERIFY(!popup->batchTimer()->isActive());
    // mats in index order, after the new-mat button
    QList<int> order;
    // Starts at 1 because item 0 is the new-mat button. With no mats the loop is skipped and two
    // empty lists are compared.
    for (int i = 1; i < popup->flowLayout()->count(); ++i)
        order << static_cast<PlateItem*>(popup->flowLayout()->itemAt(i)->widget())->getIndex();
    // QMap keeps its keys sorted, so keys() is the ascending order the layout must show.
    QCOMPARE(order, mats(count).keys());
}

// The step lies between two and three mats: up to two give 705, three or more give 710, and the
// value no longer grows with further mats, as the row for 12 shows.
void TestMovePlateWidget::widthByMatCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::newRow("1") << 1 << 705;
    QTest::newRow("2") << 2 << 705;
    QTest::newRow("3") << 3 << 710;
    QTest::newRow("12") << 12 << 710;
}

void TestMovePlateWidget::widthByMatCount()
{
    QFETCH(int, count);
    QFETCH(int, width);
    std::unique_ptr<MovePlateWidget> popup(popupFor(mats(count), 1, moving(QRectF(0, 0, 50, 50))));
    buildAll(popup.get());
    QCOMPARE(popup->width(), width);
    // Minimum and maximum must equal the width too, so that the popup cannot be resized sideways.
    QCOMPARE(popup->minimumWidth(), width);
    QCOMPARE(popup->maximumWidth(), width);
}

// The element would fit here and its cut type is allowed, so being the current mat is the sole
// reason for the refusal. The caption tells the user so, and a click must not enable confirm.
void TestMovePlateWidget::currentMatIsUnavailableWithItsCaption()
{
    std::unique_ptr<MovePlateWidget> popup(popupFor(mats(1), 1, moving(QRectF(0, 0, 50, 50))));
    buildAll(popup.get());
    PlateItem* current = popup->buttonMap().value(1);
    QVERIFY(current);
    QVERIFY(!current->isAvailable());
    QCOMPARE(current->captionLabel()->text(), popupText("cut_Current_pad"));
    QVERIFY(!current->faceButton()->isCheckable());
    QTest::mouseClick(current, Qt::LeftButton);
    QVERIFY(!popup->confirmButton()->isEnabled());
    QCOMPARE(popup->width(), 705);
}

// Mat 2 is the one judged, with mat 1 as the current one. A null area means that mat 2 gets no
// entry in the area map, and shape is empty for a plain leaf, or "hidden", "merge6" or "merge7".
// Most rows use a 50 x 50 element, which fits with ease, so that cut type, mat kind or card count
// alone decides the result.
void TestMovePlateWidget::availability_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("paper");
    QTest::addColumn<QString>("ctype");
    QTest::addColumn<QSizeF>("elementSize");
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<QString>("cardType");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QRectF>("margins");
    const QRectF area(0, 0, 850.5, 850.5);
    const QSizeF small(50, 50);
    QTest::newRow("plain cut on a mat") << "General" << false << "_ct_jc" << small << area << "" << 0 << true << "" << QRectF();
    QTest::newRow("pen on a roll") << "None" << false << "_ct_hb" << small << area << "" << 0 << true << "" << QRectF();
    // Paper mode accepts an element only if print-then-cut is among its cut types; outside paper
    // mode that same type is what gets it refused.
    QTest::newRow("plain cut on paper") << "General" << true << "_ct_jc" << small << area << "" << 0 << false << "" << QRectF();
    QTest::newRow("print-then-cut on paper") << "General" << true << "_ct_pc" << small << area << "" << 0 << true << "" << QRectF();
    QTest::newRow("print-then-cut off paper") << "General" << false << "_ct_pc" << small << area << "" << 0 << false << "" << QRectF();
    // The paper flag alone is not enough for print-then-cut: with the same flag set, a card and a
    // roll still refuse it.
    QTest::newRow("print-then-cut on a card in paper mode")
        << "Card" << true << "_ct_pc" << small << area << "Single" << 0 << false << "" << QRectF();
    QTest::newRow("print-then-cut on a roll in paper mode")
        << "None" << true << "_ct_pc" << small << area << "" << 0 << false << "" << QRectF();
    // Engraving and ripple are refused on a roll, while the pen row above shows that a roll does
    // take other types.
    QTest::newRow("engraving on a roll") << "None" << false << "_ct_dk" << small << area << "" << 0 << false << "" << QRectF();
    QTest::newRow("engraving on a mat") << "General" << false << "_ct_dk" << small << area << "" << 0 << true << "" << QRectF();
    QTest::newRow("ripple on a roll") << "None" << false << "_ct_bw" << small << area << "" << 0 << false << "" << QRectF();
    QTest::newRow("foil on paper") << "General" << true << "_ct_vav" << small << area << "" << 0 << false << "" << QRectF();
    QTest::newRow("scoring on a card") << "Card" << false << "_ct_kh" << small << area << "Single" << 0 << true << "" << QRectF();
    QTest::newRow("guide element") << "General" << false << "_ct_yd" << small << area << "" << 0 << true << "" << QRectF();
    // A guide element yields no cut types at all, so off paper nothing speaks against it, but on
    // paper the required print-then-cut is absent.
    QTest::newRow("guide element on paper") << "General" << true << "_ct_yd" << small << area << "" << 0 << false << "" << QRectF();
    // the shorter side goes against the area's width
    QTest::newRow("turned to fit") << "General" << false << "_ct_jc" << QSizeF(30, 20) << QRectF(0, 0, 20.5, 31)
                                   << "" << 0 << true << "" << QRectF();
    // The longer side, 30, exceeds 29.99 by only 0.01 and is still refused, which limits how
    // coarse the rounding in the comparison may be.
    QTest::newRow("too long") << "General" << false << "_ct_jc" << QSizeF(30, 20) << QRectF(0, 0, 20.5, 29.99)
                              << "" << 0 << false << "" << QRectF();
    QTest::newRow("exact size fits") << "General" << false << "_ct_jc" << QSizeF(20.5, 31)
                                     << QRectF(0, 0, 20.5, 31) << "" << 0 << true << "" << QRectF();
    // At two decimals 20.504 becomes 20.50 and 31.001 becomes 31.00, so both sides count as equal
    // to the area and fit.
    QTest::newRow("equal after rounding") << "General" << false << "_ct_jc" << QSizeF(20.504, 31.001)
                                          << QRectF(0, 0, 20.5, 31) << "" << 0 << true << "" << QRectF();
    // Without an area entry a General mat is refused, unlike a roll, whose size does not come from
    // the area map.
    QTest::newRow("no area entry") << "General" << false << "_ct_jc" << small << QRectF() << "" << 0 << false << "" << QRectF();
    // Any comparison with a value that is not a number is false, so a test written as "not larger
    // than" would let this through; the expected result is a refusal.
    QTest::newRow("area that is no number")
        << "General" << false << "_ct_jc" << small
        << QRectF(0, 0, std::numeric_limits<double>::quiet_NaN(), 850.5) << "" << 0 << false << "" << QRectF();
    // a roll: 30 cm less margins across, 125 cm down, whatever its own area
    QTest::newRow("roll measured at 125 cm") << "None" << false << "_ct_jc" << QSizeF(800, 3500) << QRectF()
                                             << "" << 0 << true << "" << QRectF();
    // 850.5 units for 30 cm make 28.35 units per cm, so 125 cm are 3543.75 units: 3500 fits and
    // 3600 does not. The shorter side, 800, stays below 850.5 in both rows.
    QTest::newRow("roll longer than 125 cm") << "None" << false << "_ct_jc" << QSizeF(800, 3600) << QRectF()
                                             << "" << 0 << false << "" << QRectF();
    // The element count matters for a card mat of type "Four", which is full at 4 and has room at
    // 3. The "Single" row with the same count of 4 stays available.
    QTest::newRow("full four-card mat") << "Card" << false << "_ct_jc" << small << area << "Four" << 4 << false << "" << QRectF();
    QTest::newRow("four-card mat with room") << "Card" << false << "_ct_jc" << small << area << "Four" << 3 << true << "" << QRectF();
    QTest::newRow("single card with four") << "Card" << false << "_ct_jc" << small << area << "Single" << 4 << true << "" << QRectF();
    // a hidden element brings no cut type: ripple it may be, it goes on a roll
    QTest::newRow("hidden ripple on a roll") << "None" << false << "_ct_bw" << small << area << "" << 0 << true
                                             << "hidden" << QRectF();
    // Being hidden does not help on paper: the empty list of cut types lacks print-then-cut, just
    // as for the guide element.
    QTest::newRow("hidden plain cut on paper") << "General" << true << "_ct_jc" << small << area << "" << 0 << false
                                               << "hidden" << QRectF();
    // a group merge with a print-then-cut member, and a flatten merge, print then cut
    QTest::newRow("merge member print-then-cut off paper")
        << "General" << false << "_ct_pc" << small << area << "" << 0 << false << "merge6" << QRectF();
    // The merge also holds a plain-cut child, which paper would refuse on its own; one
    // print-then-cut member is enough to have the whole accepted.
    QTest::newRow("merge member print-then-cut on paper")
        << "General" << true << "_ct_pc" << small << area << "" << 0 << true << "merge6" << QRectF();
    QTest::newRow("flatten merge off paper") << "General" << false << "_ct_jc" << small << area << "" << 0 << false
                                             << "merge7" << QRectF();
    // Both children are plain cuts here, so the result can come only from merge type 7 itself
    // counting as print-then-cut.
    QTest::newRow("flatten merge on paper") << "General" << true << "_ct_jc" << small << area << "" << 0 << true
                                            << "merge7" << QRectF();
    // a roll less both margin sets: 30 - 4 cm across, 125 - 2 cm down
    QTest::newRow("roll less its margins across") << "None" << false << "_ct_jc" << QSizeF(26 * kU, 26 * kU) << QRectF()
                                                  << "" << 0 << true << "" << QRectF(1, 0.5, 1, 0.5);
    // The element is square, so turning it cannot help: 26.01 cm is too wide for the 30 - 2 * (1 +
    // 1) = 26 cm left across.
    QTest::newRow("roll too narrow with margins")
        << "None" << false << "_ct_jc" << QSizeF(26.01 * kU, 26.01 * kU) << QRectF() << "" << 0 << false << ""
        << QRectF(1, 0.5, 1, 0.5);
    QTest::newRow("roll less its margins down") << "None" << false << "_ct_jc" << QSizeF(50, 123 * kU) << QRectF()
                                                << "" << 0 << true << "" << QRectF(1, 0.5, 1, 0.5);
    // Lengthwise the two margin sets take 2 * (0.5 + 0.5) = 2 cm, which leaves 123 cm; the row
    // above fills that exactly and this one passes it by 0.01 cm.
    QTest::newRow("roll too short with margins")
        << "None" << false << "_ct_jc" << QSizeF(50, 123.01 * kU) << QRectF() << "" << 0 << false << ""
        << QRectF(1, 0.5, 1, 0.5);
}

void TestMovePlateWidget::availability()
{
    QFETCH(QString, kind);
    QFETCH(bool, paper);
    QFETCH(QString, ctype);
    QFETCH(QSizeF, elementSize);
    QFETCH(QRectF, area);
    QFETCH(QString, cardType);
    QFETCH(int, count);
    QFETCH(bool, available);
    QFETCH(QString, shape);
    QFETCH(QRectF, margins);
    // The same margins are passed for both sets, which is why the roll rows lose them twice.
    STRUCT_BASE_PLATE_DATA target = mat(kind, 30, 30, margins, margins);
    target.sizeRecord.cardType = cardType;
    ELEMENT_INFO element = moving(QRectF(QPointF(5, 5), elementSize), ctype);
    if (shape == QLatin1String("hidden")) {
        element.elementData.attributes.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
    } else if (shape.startsWith(QLatin1String("merge"))) {
        STRUCT_ELEMENT_DATA plain;
        plain.attributes.insert(QStringLiteral("ctype"), QStringLiteral("_ct_jc"));
        STRUCT_ELEMENT_DATA member;
        member.attributes.insert(QStringLiteral("ctype"), ctype);
        // The merge's own cut type is removed so that the result can rest only on the merge type
        // and the children.
        element.elementData.attributes.remove(QStringLiteral("ctype"));
        element.elementData.type = 97;
        element.elementData.mergeType = shape == QLatin1String("merge6") ? 6 : 7;
        element.elementData.children = {plain, member};
    }
    QMap<int, STRUCT_BASE_PLATE_DATA> plates{{1, general()}, {2, target}};
    // Mat 1 has an area in every row, so the map is never empty and popupFor does not fill in one
    // for mat 2 when the row leaves it out.
    QMap<int, QRectF> areas{{1, QRectF(0, 0, 850.5, 850.5)}};
    if (!area.isNull())
        areas.insert(2, area);
    std::unique_ptr<MovePlateWidget> popup(popupFor(plates, 1, element, {{2, paper}}, areas, {{2, count}}));
    buildAll(popup.get());
    PlateItem* button = popup->buttonMap().value(2);
    QVERIFY(button);
    QCOMPARE(button->isAvailable(), available);
    // The face button must agree with the availability, so that an unavailable mat cannot be
    // checked through it.
    QCOMPARE(button->faceButton()->isCheckable(), available);
}

// Rows cover single leaves first, then merges, where the merge type decides whether the children,
// a fixed type or the merge's own attribute supplies the list. Order and repeats count, as whole
// lists are compared.
void TestMovePlateWidget::cutTypesOfAnElement_data()
{
    QTest::addColumn<STRUCT_ELEMENT_DATA>("element");
    QTest::addColumn<QStringList>("types");
    auto leaf = [](const QString& ctype, const QString& visibility = QString()) {
        STRUCT_ELEMENT_DATA e;
        e.type = 1;
        if (!ctype.isEmpty())
            e.attributes.insert(QStringLiteral("ctype"), ctype);
        if (!visibility.isEmpty())
            e.attributes.insert(QStringLiteral("visibility"), visibility);
        return e;
    };
    auto merge = [](int mergeType, const QList<STRUCT_ELEMENT_DATA>& children) {
        STRUCT_ELEMENT_DATA e;
        e.type = 97;
        e.mergeType = mergeType;
        e.children = children;
        return e;
    };
    QTest::newRow("leaf") << leaf("_ct_jc") << QStringList{"_ct_jc"};
    QTest::newRow("guide") << leaf("_ct_yd") << QStringList();
    QTest::newRow("hidden") << leaf("_ct_jc", "hidden") << QStringList();
    QTest::newRow("visibility none") << leaf("_ct_pc", "none") << QStringList();
    // The child's plain cut does not appear: merge type 7 gives the single type _ct_pc whatever
    // its children hold.
    QTest::newRow("type 7 is print-then-cut") << merge(7, {leaf("_ct_jc")}) << QStringList{"_ct_pc"};
    QTest::newRow("type 6 leaves, repeats kept")
        << merge(6, {leaf("_ct_jc"), leaf("_ct_pc"), leaf("_ct_jc")}) << QStringList{"_ct_jc", "_ct_pc", "_ct_jc"};
    // a hidden child with children of its own brings nothing; a hidden leaf still does
    QTest::newRow("type 6 hidden children")
        << merge(6, {[&]() {
                         STRUCT_ELEMENT_DATA g = leaf("_ct_dk", "hidden");
                         g.children = {leaf("_ct_dk")};
                         return g;
                     }(),
                     leaf("_ct_hb", "hidden")})
        << QStringList{"_ct_hb"};
    // The inner merge yields _ct_jc, _ct_kh, _ct_kh. The outer list already has _ct_jc, so that is
    // skipped, the first _ct_kh is added and the second is skipped as a repeat. Only lists from
    // nested merges are filtered this way; direct leaves keep their repeats, as in the row further
    // up.
    QTest::newRow("type 6 nested, no repeats from a child")
        << merge(6, {leaf("_ct_jc"), merge(6, {leaf("_ct_jc"), leaf("_ct_kh"), leaf("_ct_kh")})})
        << QStringList{"_ct_jc", "_ct_kh"};
    // A merge type other than 6 and 7 is treated like a leaf: its own attribute counts and the
    // child's _ct_pc is ignored.
    QTest::newRow("other merge") << [&]() {
        STRUCT_ELEMENT_DATA m = merge(3, {leaf("_ct_pc")});
        m.attributes.insert(QStringLiteral("ctype"), QStringLiteral("_ct_jc"));
        return m;
    }() << QStringList{"_ct_jc"};
}

void TestMovePlateWidget::cutTypesOfAnElement()
{
    QFETCH(STRUCT_ELEMENT_DATA, element);
    QFETCH(QStringList, types);
    QCOMPARE(MovePlateWidget::collectCutTypes(element), types);
}

void TestMovePlateWidget::unavailableClickToastsAndDisablesConfirm()
{
    // mat 3 is in paper mode: a plain cut cannot go there
    std::unique_ptr<MovePlateWidget> popup(popupFor(mats(3), 1, moving(QRectF(0, 0, 50, 50)), {{3, true}}));
    buildAll(popup.get());
    QSignalSpy toast(popup.get(), &MovePlateWidget::sig_movePlateToast);
    PlateItem* two = popup->buttonMap().value(2);
    PlateItem* three = popup->buttonMap().value(3);
    QTest::mouseClick(two, Qt::LeftButton);
    QVERIFY(two->isChecked());
    QVERIFY(popup->confirmButton()->isEnabled());
    // This pick is the baseline for the refused click that follows.
    QCOMPARE(popup->selectedIndex(), 2);

    QTest::mouseClick(three, Qt::LeftButton);
    QCOMPARE(toast.count(), 1);
    QCOMPARE(toast.at(0).at(0).toString(), popupText("cut_UnableMoveToPlate"));
    QVERIFY(!popup->confirmButton()->isEnabled());
    QVERIFY(three->isChecked());
    // A refused click marks mat 3 as checked but leaves the stored pick at 2. Confirm therefore
    // has to be disabled, or it would move the element to a mat other than the one shown as
    // checked.
    QCOMPARE(popup->selectedIndex(), 2);

    // Going back to the mat that is still the stored pick must enable confirm again, and without
    // another toast.
    QTest::mouseClick(two, Qt::LeftButton);
    QVERIFY(popup->confirmButton()->isEnabled());
    QCOMPARE(toast.count(), 1);

    // a disabled button's own toast reaches the popup's listeners
    three->faceButton()->click();
    QCOMPARE(toast.count(), 2);
}

void TestMovePlateWidget::confirmClosesBeforeTheMoveArrives()
{
    // QPointer turns null when the popup deletes itself, which lets the case observe the deletion
    // without owning the object.
    QPointer<MovePlateWidget> popup(popupFor(mats(3), 1, moving(QRectF(0, 0, 50, 50))));
    popup->show();
    buildAll(popup);
    QTest::mouseClick(popup->buttonMap().value(3), Qt::LeftButton);
    bool visibleAtMove = true;
    bool aliveAtMove = false;
    int moved = 0;
    connect(popup, &MovePlateWidget::sig_movePlate, this, [&](int index) {
        moved = index;
        // The receiver must find the popup hidden but not yet destroyed: closing comes first, then
        // the signal, and the deletion waits for the event loop.
        aliveAtMove = !popup.isNull();
        visibleAtMove = popup && popup->isVisible();
    });
    QTest::mouseClick(popup->confirmButton(), Qt::LeftButton);
    QCOMPARE(moved, 3);
    QVERIFY(aliveAtMove);
    QVERIFY(!visibleAtMove);
    // Deletion on close is deferred, so this check keeps the event loop running until the pointer
    // is null.
    QTRY_VERIFY(popup.isNull());
}

void TestMovePlateWidget::confirmOfAnUnavailablePickIsRefused()
{
    std::unique_ptr<MovePlateWidget> popup(popupFor(mats(2), 1, moving(QRectF(0, 0, 50, 50))));
    popup->show();
    buildAll(popup.get());
    QSignalSpy toast(popup.get(), &MovePlateWidget::sig_movePlateToast);
    QSignalSpy move(popup.get(), &MovePlateWidget::sig_movePlate);
    // the current mat as the pick, reached without a click
    popup->confirmButton()->setEnabled(true);
    // click() does nothing on a disabled button, hence the forced enabling before it. The popup's
    // own check on confirm must then refuse: one toast, no move, and the popup stays open.
    popup->confirmButton()->click();
    QCOMPARE(toast.count(), 1);
    QCOMPARE(move.count(), 0);
    QVERIFY(popup->isVisible());
}

void TestMovePlateWidget::currentColourBeforeItsButtonExists()
{
    // mat 21 lies in the third batch
    QMap<int, STRUCT_BASE_PLATE_DATA> plates = mats(25);
    // A colour that mats() never produces, so a match can come only from mat 21; its default would
    // be "#303030", shared with mats 1, 6 and others.
    plates[21].colour2 = QStringLiteral("#123456");
    std::unique_ptr<MovePlateWidget> popup(popupFor(plates, 21, moving(QRectF(0, 0, 50, 50))));
    QVERIFY(!popup->getCurrentColor().isValid());
    expire(popup->batchTimer());
    expire(popup->batchTimer());
    // Two batches cover mats 1 to 20. The colour comes from the current mat's button, so it stays
    // invalid until the third batch adds that one.
    QVERIFY(!popup->getCurrentColor().isValid());
    expire(popup->batchTimer());
    QCOMPARE(popup->getCurrentColor(), QColor(QStringLiteral("#123456")));
}

void TestMovePlateWidget::newMatButtonReportsTheColours()
{
    // Mats 1 and 3 differ only in the letter case of the hex digits and give equal QColor values,
    // so four mats yield three colours, in index order. Index 4 is left out, so the indexes have a
    // gap.
    QMap<int, STRUCT_BASE_PLATE_DATA> plates{{1, general("#A6A6A6")}, {2, general("#FF0000")},
                                             {3, general("#a6a6a6")}, {5, general("#00FF00")}};
    std::unique_ptr<MovePlateWidget> popup(popupFor(plates, 1, moving(QRectF(0, 0, 50, 50))));
    const QList<QColor> expected{QColor("#A6A6A6"), QColor("#FF0000"), QColor("#00FF00")};
    QCOMPARE(popup->getColorList(), expected);
    QSignalSpy spy(popup.get(), &MovePlateWidget::sig_new);
    // at once, before any mat button is built
    QTest::mouseClick(popup->buttonMap().value(-1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QList<QColor> >(), expected);
}

// Runs twice on a fresh popup, first with the close button and then with cancel. Neither needs the
// mat buttons, so no batch is run before the click.
void TestMovePlateWidget::closeAndCancelEmitNoChoice()
{
    for (int which = 0; which < 2; ++which) {
        QPointer<MovePlateWidget> popup(popupFor(mats(2), 1, moving(QRectF(0, 0, 50, 50))));
        popup->show();
        QSignalSpy move(popup.data(), &MovePlateWidget::sig_movePlate);
        QSignalSpy added(popup.data(), &MovePlateWidget::sig_new);
        QTest::mouseClick(which == 0 ? popup->closeButton() : popup->cancelButton(), Qt::LeftButton);
        QCOMPARE(move.count(), 0);
        QCOMPARE(added.count(), 0);
        // Waits for the deferred deletion, which also shows that both buttons really close the
        // popup and do not just hide it.
        QTRY_VERIFY(popup.isNull());
    }
}

void TestMovePlateWidget::staysCentredOnTheMainWindow()
{
    std::unique_ptr<MovePlateWidget> popup(popupFor(mats(3), 1, moving(QRectF(0, 0, 50, 50))));
    // A fixed size in round numbers replaces the popup's own width, so the expected position can
    // be worked out by hand.
    popup->setFixedSize(700, 480);
    emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1201, 901));
    // The odd window size checks the rounding: 1201 / 2 gives 600 and 901 / 2 gives 450, so the
    // popup lands at (250, 210).
    QCOMPARE(popup->pos(), QPoint(600 - 350, 450 - 240));
}

FERROW_TEST_MAIN(TestMovePlateWidget)
#include "tst_moveplatewidget.moc"
