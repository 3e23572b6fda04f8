// The hidden-element list: rows newest first, previews fitted and centred,
// Unhide with the order of its reports, the selection reset on hiding, the
// focus rules, duplicate indexes and clearing.

#include "testmain.h"

#include "maketesthelpers.h"

#include "klflowlayout.h"
#include "makehideelementlistframe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace MakeTest;

namespace {

// The bounds of the pixels a preview paints.
QRect paintedBounds(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    // Starts as a null rectangle, which uniting ignores, so the first painted pixel sets the
    // bounds. If nothing is painted, the result stays null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels at or below about half opacity are left out, so faint antialiased edges don't
            // widen the bounds.
            if (qAlpha(image.pixel(x, y)) > 128)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The blade cut type keeps its fill in previews, so the red brush gives paintedBounds() a solid
// area to measure. The element is marked invisible because setElementList() passes over visible
// ones.
ELEMENT_INFO hidden(int index, const QRectF& rect)
{
    ELEMENT_INFO e = element(index, rect, QStringLiteral("_ct_jc"), Qt::black, QBrush(Qt::red));
    e.isVisible = false;
    return e;
}

// Reads the rows in layout order, from the top, which is the reverse of the order they were added
// in; itemButtons() gives the added order. The index comes from a dynamic property on each row,
// and an unset property would read as 0.
QList<int> rowIndexes(const MakeHideElementListFrame& list)
{
    QList<int> indexes;
    for (int i = 0; i < list.flowLayout()->count(); ++i)
        indexes << list.flowLayout()->itemAt(i)->widget()->property("index").toInt();
    return indexes;
}

}

class TestHiddenList : public QObject
{
    Q_OBJECT

private slots:
    // Needed so that a signal spy can record the index list sent by sig_showElement.
    void initTestCase() { qRegisterMetaType<QList<int>>(); }

    void listsHiddenRecordsNewestFirst();
    void previewFitsAndCentres_data();
    void previewFitsAndCentres();
    void degenerateOutlineIsCentredUnscaled();
    void previewFillByCutType_data();
    void previewFillByCutType();
    void unhideReportsInAddedOrder_data();
    void unhideReportsInAddedOrder();
    void unhideFollowsTheCheckedRows();
    void hidingResetsTheSelection_data();
    void hidingResetsTheSelection();
    void focusInsideOrNowhereKeepsItOpen();
    void duplicateIndexAddsASecondRow();
    void removeByIdTakesTheFirstMatchOnly();
    void clearListLeavesItOpenAndSilent();
};

// Of the records 0, 1 and 2, number 1 is visible and must appear neither as a row nor in the map.
// The other two are listed as 2, 0.
void TestHiddenList::listsHiddenRecordsNewestFirst()
{
    MakeHideElementListFrame list;
    ELEMENT_INFO shown = hidden(1, QRectF(0, 0, 10, 10));
    shown.isVisible = true;
    list.setElementList({hidden(0, QRectF(0, 0, 10, 10)), shown, hidden(2, QRectF(0, 0, 10, 10))});
    QCOMPARE(rowIndexes(list), QList<int>({2, 0}));
    QCOMPARE(list.getItemMap().keys().size(), 2);
    QVERIFY(!list.getItemMap().contains(1));

    list.setElementList({hidden(5, QRectF(0, 0, 10, 10))});   // replaces, not adds
    QCOMPARE(rowIndexes(list), QList<int>({5}));
    QCOMPARE(list.getItemMap().keys(), QList<int>({5}));
}

// The tile is 140 x 140, and the smaller of the two side ratios sets the scale. For 200 x 100 that
// is 140 / 200 = 0.7, giving 140 x 70 with (140 - 70) / 2 = 35 free above and below. The
// horizontal line counts as 10 x 22, so the scale is 140 / 22, about 6.36, and its own 10 x 2
// comes out near 64 x 12, starting at about 38, 64.
void TestHiddenList::previewFitsAndCentres_data()
{
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<int>("lineKind");
    QTest::addColumn<QRect>("painted");
    QTest::newRow("square fills the tile") << QRectF(300, 40, 50, 50) << 0 << QRect(0, 0, 140, 140);
    QTest::newRow("200 x 100 at 0.7, centred") << QRectF(10, 10, 200, 100) << 0 << QRect(0, 35, 140, 70);
    QTest::newRow("100 x 200 at 0.7, centred") << QRectF(-50, 0, 100, 200) << 0 << QRect(35, 0, 70, 140);
    // A short line's bounds grow by 10 on both sides across it, so 20 decides the scale.
    QTest::newRow("horizontal line grows to 22 high") << QRectF(0, 500, 10, 2) << 2 << QRect(38, 64, 64, 12);
    QTest::newRow("vertical line grows to 22 wide") << QRectF(500, 0, 2, 10) << 1 << QRect(64, 38, 12, 64);
}

void TestHiddenList::previewFitsAndCentres()
{
    QFETCH(QRectF, outline);
    QFETCH(int, lineKind);
    QFETCH(QRect, painted);
    ELEMENT_INFO e = hidden(0, outline);
    // Without a pen only the fill is measured; a stroke would add its width to the bounds.
    e.pathList.first().pen = QPen(Qt::NoPen);
    e.elementData.lineKind = lineKind;
    const QRect bounds = paintedBounds(MakeHideElementListFrame::previewPixmap(e));
    // Antialiased edges may add or drop one pixel.
    QVERIFY2(qAbs(bounds.left() - painted.left()) <= 1 && qAbs(bounds.top() - painted.top()) <= 1
                 && qAbs(bounds.right() - painted.right()) <= 1 && qAbs(bounds.bottom() - painted.bottom()) <= 1,
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())));
}

void TestHiddenList::degenerateOutlineIsCentredUnscaled()
{
    // An image element whose outline is a single point: its 10 x 10 picture
    // is drawn at scale 1 with the point in the tile's middle.
    ELEMENT_INFO e = hidden(0, QRectF());
    // The reference lets the edits below change the element's own entry and not a copy.
    PATH_INFO& entry = e.pathList.first();
    entry.elementData.type = 64;
    entry.image = QImage(10, 10, QImage::Format_ARGB32);
    entry.image.fill(Qt::red);
    // The picture's top left corner is placed exactly on the outline's point. That point goes to
    // the tile's middle, 70, 70, so the picture covers 70 to 79 both ways.
    entry.transform = QTransform::fromTranslate(900, 900);
    entry.path = QPainterPath(QPointF(900, 900));
    entry.path.lineTo(900, 900);
    // The element's own outline is set to the same point as its entry's, so both agree on the zero
    // size, from which no scale can be worked out.
    e.path = entry.path;
    const QRect bounds = paintedBounds(MakeHideElementListFrame::previewPixmap(e));
    QCOMPARE(bounds, QRect(70, 70, 10, 10));
}

// Whether a preview is filled depends on the cut type, for prints also on the previous cut type
// and on the line font flag. Only a print over a guide changes colour; the other filled cases keep
// the element's green.
void TestHiddenList::previewFillByCutType_data()
{
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<QString>("preCutType");
    QTest::addColumn<bool>("svgFont");
    QTest::addColumn<QColor>("centre");   // invalid: nothing painted there
    const QColor own(Qt::green);
    QTest::newRow("blade keeps its fill") << "_ct_jc" << "" << false << own;
    QTest::newRow("print over guide is dark grey") << "_ct_pc" << "_ct_yd" << false << QColor("#494949");
    QTest::newRow("print keeps its fill") << "_ct_pc" << "_ct_jc" << false << own;
    QTest::newRow("print in a line font unfilled") << "_ct_pc" << "_ct_jc" << true << QColor();
    QTest::newRow("pen unfilled") << "_ct_hb" << "" << false << QColor();
    QTest::newRow("deboss unfilled") << "_ct_ax" << "" << false << QColor();
    QTest::newRow("guide unfilled") << "_ct_yd" << "" << false << QColor();
}

void TestHiddenList::previewFillByCutType()
{
    QFETCH(QString, cutType);
    QFETCH(QString, preCutType);
    QFETCH(bool, svgFont);
    QFETCH(QColor, centre);
    // Outline and fill have different colours, so a pixel in the middle tells them apart. The
    // square is scaled by 1.4 to fill the tile, which puts 70, 70 deep inside it, far from the red
    // stroke.
    ELEMENT_INFO e = element(0, QRectF(0, 0, 100, 100), cutType, Qt::red, QBrush(Qt::green));
    e.pathList.first().preCutType = preCutType;
    e.pathList.first().elementData.usesSvgFont = svgFont;
    const QImage image = MakeHideElementListFrame::previewPixmap(e).toImage();
    const QColor painted = image.pixelColor(70, 70);
    // name() leaves out the alpha value, so this compares the colour only. An unfilled preview
    // must be fully transparent in the middle.
    if (centre.isValid())
        QCOMPARE(painted.name(), centre.name());
    else
        QCOMPARE(painted.alpha(), 0);
}

// The second row checks the newest element first and still expects 10, 11, 12: the report follows
// the order of adding and not that of the clicks. It also unhides everything, which empties the
// list.
void TestHiddenList::unhideReportsInAddedOrder_data()
{
    QTest::addColumn<QList<int>>("check");     // positions in the added order
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<bool>("empties");
    QTest::newRow("two of three") << QList<int>{0, 2} << QList<int>{10, 12} << false;
    QTest::newRow("all, newest checked first") << QList<int>{2, 1, 0} << QList<int>{10, 11, 12} << true;
}

void TestHiddenList::unhideReportsInAddedOrder()
{
    QFETCH(QList<int>, check);
    QFETCH(QList<int>, reported);
    QFETCH(bool, empties);
    MakeHideElementListFrame list;
    for (int i = 0; i < 3; ++i)
        list.addElementItem(hidden(10 + i, QRectF(0, 0, 10, 10)));
    list.show();
    QStringList events;
    QList<int> shownIndexes;
    // Both signals write to one event list, because separate spies couldn't show which of them
    // came first.
    connect(&list, &MakeHideElementListFrame::sig_updateSize, this,
            [&](bool state) { events << QStringLiteral("size %1").arg(state); });
    connect(&list, &MakeHideElementListFrame::sig_showElement, this, [&](QList<int> indexes) {
        events << QStringLiteral("show");
        shownIndexes = indexes;
    });
    // Taken once, before the clicks, so that a position keeps meaning the same row throughout.
    const QList<QPushButton*> rows = list.itemButtons();
    for (int position : check)
        QTest::mouseClick(rows.at(position), Qt::LeftButton);
    QVERIFY(list.unhideButton()->isEnabled());
    QTest::mouseClick(list.unhideButton(), Qt::LeftButton);

    QCOMPARE(shownIndexes, reported);
    QCOMPARE(events.last(), QStringLiteral("show"));
    // The size report has to come just before the show report. Its flag is true while rows remain
    // and false once the list is empty; size reports before that are not ruled out.
    QCOMPARE(events.at(events.size() - 2), QStringLiteral("size %1").arg(!empties));
    QVERIFY(!list.unhideButton()->isEnabled());
    // The list hides itself when its last row is unhidden and otherwise stays open.
    QCOMPARE(list.isVisible(), !empties);
    // Buttons, map and layout are separate records of the rows and must shrink together.
    QCOMPARE(list.itemButtons().size(), 3 - check.size());
    QCOMPARE(list.getItemMap().size(), 3 - check.size());
    QCOMPARE(list.flowLayout()->count(), 3 - check.size());
}

// The button follows the number of checked rows, not the last click: unchecking row 0 while row 1
// is still checked leaves it enabled, and only unchecking row 1 as well disables it.
void TestHiddenList::unhideFollowsTheCheckedRows()
{
    MakeHideElementListFrame list;
    list.addElementItem(hidden(0, QRectF(0, 0, 10, 10)));
    list.addElementItem(hidden(1, QRectF(0, 0, 10, 10)));
    list.show();
    QSignalSpy shown(&list, &MakeHideElementListFrame::sig_showElement);
    QVERIFY(!list.unhideButton()->isEnabled());
    QTest::mouseClick(list.itemButtons().at(0), Qt::LeftButton);
    QVERIFY(list.unhideButton()->isEnabled());
    QTest::mouseClick(list.itemButtons().at(1), Qt::LeftButton);
    QTest::mouseClick(list.itemButtons().at(0), Qt::LeftButton);
    QVERIFY(list.unhideButton()->isEnabled());
    QTest::mouseClick(list.itemButtons().at(1), Qt::LeftButton);
    QVERIFY(!list.unhideButton()->isEnabled());
    QMetaObject::invokeMethod(list.unhideButton(), "click");   // forced while disabled
    QCOMPARE(shown.count(), 0);
}

void TestHiddenList::hidingResetsTheSelection_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("focus elsewhere") << "focus";
}

// Each way of closing must clear the checked row, so that the list opens again without a selection
// and with Unhide disabled. The page owns both child widgets and deletes them at the end of the
// test.
void TestHiddenList::hidingResetsTheSelection()
{
    QFETCH(QString, how);
    QWidget page;
    page.resize(800, 600);
    auto* elsewhere = new QLineEdit(&page);
    auto* list = new MakeHideElementListFrame(&page);
    list->addElementItem(hidden(0, QRectF(0, 0, 10, 10)));
    list->addElementItem(hidden(1, QRectF(0, 0, 10, 10)));
    page.show();
    // Focus changes take effect only in the active window, so the focus case depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&page));
    list->show();
    // Focus has to be inside the list first, or moving it to the line edit would not count as
    // leaving the list.
    list->itemButtons().at(0)->setFocus();
    QTest::mouseClick(list->itemButtons().at(0), Qt::LeftButton);
    QVERIFY(list->unhideButton()->isEnabled());

    if (how == QLatin1String("escape"))
        QTest::keyClick(list, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        QTest::mouseClick(list->closeButton(), Qt::LeftButton);
    else
        elsewhere->setFocus();
    QTRY_VERIFY(!list->isVisible());
    list->show();
    QVERIFY(!list->itemButtons().at(0)->isChecked());
    QVERIFY(!list->unhideButton()->isEnabled());
    QCOMPARE(list->itemButtons().size(), 2);   // rows survive hiding
}

// The counterpart to the focus case above: only focus going to a widget outside closes the list.
// Focus coming in from outside, or being cleared so that no widget has it, must leave it open.
void TestHiddenList::focusInsideOrNowhereKeepsItOpen()
{
    QWidget page;
    auto* elsewhere = new QLineEdit(&page);
    auto* list = new MakeHideElementListFrame(&page);
    list->addElementItem(hidden(0, QRectF(0, 0, 10, 10)));
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    elsewhere->setFocus();
    list->show();
    list->itemButtons().at(0)->setFocus();
    QCOMPARE(QApplication::focusWidget(), list->itemButtons().at(0));
    QVERIFY(list->isVisible());
    list->itemButtons().at(0)->clearFocus();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(list->isVisible());
}

// Rows and map can differ in size: two elements with index 4 give two rows but one map entry,
// which holds the later element.
void TestHiddenList::duplicateIndexAddsASecondRow()
{
    MakeHideElementListFrame list;
    list.addElementItem(hidden(4, QRectF(0, 0, 10, 10)));
    ELEMENT_INFO newer = hidden(4, QRectF(0, 0, 30, 30));
    newer.id = QStringLiteral("newer");
    list.addElementItem(newer);
    QCOMPARE(rowIndexes(list), QList<int>({4, 4}));
    QCOMPARE(list.getItemMap().size(), 1);
    QCOMPARE(list.getItemMap().value(4).id, QStringLiteral("newer"));
}

// Elements are matched by id and not by index. Both rows have the id "e0", so the first call takes
// the older row, index 0, and the same call again takes the row with index 1.
void TestHiddenList::removeByIdTakesTheFirstMatchOnly()
{
    MakeHideElementListFrame list;
    list.addElementItem(hidden(0, QRectF(0, 0, 10, 10)));
    ELEMENT_INFO copy = hidden(1, QRectF(0, 0, 10, 10));
    copy.id = QStringLiteral("e0");   // a second copy of the same design element
    list.addElementItem(copy);
    list.show();
    QSignalSpy size(&list, &MakeHideElementListFrame::sig_updateSize);

    ELEMENT_INFO unknown;
    unknown.id = QStringLiteral("nobody");
    // An unknown id changes nothing and sends no size report.
    list.removeElementItem(unknown);
    QCOMPARE(list.itemButtons().size(), 2);
    QCOMPARE(size.count(), 0);

    list.removeElementItem(hidden(0, QRectF()));
    QCOMPARE(rowIndexes(list), QList<int>({1}));
    QCOMPARE(list.getItemMap().keys(), QList<int>({1}));
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.at(0).at(0).toBool(), true);
    list.removeElementItem(hidden(0, QRectF()));
    // Removing the last row reports false and hides the list.
    QCOMPARE(size.last().at(0).toBool(), false);
    QVERIFY(!list.isVisible());
}

void TestHiddenList::clearListLeavesItOpenAndSilent()
{
    MakeHideElementListFrame list;
    list.addElementItem(hidden(0, QRectF(0, 0, 10, 10)));
    list.addElementItem(hidden(1, QRectF(0, 0, 10, 10)));
    list.show();
    QSignalSpy size(&list, &MakeHideElementListFrame::sig_updateSize);
    QPointer<QPushButton> row = list.itemButtons().first();
    // Unlike taking rows out one by one, clearing neither reports a size nor hides the list, so a
    // caller that wants either must see to it. Row pointers fetched before this call are dangling
    // after it.
    list.clearList();
    QVERIFY(row.isNull());   // deleted at once
    QVERIFY(list.isVisible());
    QCOMPARE(size.count(), 0);
    QVERIFY(list.getItemMap().isEmpty());
    QCOMPARE(list.flowLayout()->count(), 0);
}

FERROW_TEST_MAIN(TestHiddenList)
#include "tst_hiddenlist.moc"
