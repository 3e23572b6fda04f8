// Rows of a long layer list make their widgets only when they come into
// view: a row scrolled into view shows what a row made at once shows (name,
// picture, eye, warning, open arrow, selection), and actions on it reach
// the design.
#include "itemlabel.h"
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "testmain.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

using namespace LayerTest;

Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(QList<std::wstring>)

namespace {

constexpr int kFillers = 300;

// The target record first, so its row is the list's bottom one, below
// kFillers shapes.
QList<ELEMENT_DATA> longDesign(const ELEMENT_DATA& target)
{
    QList<ELEMENT_DATA> records{target};
    for (int i = 0; i < kFillers; ++i)
        records << shape(QStringLiteral("f%1").arg(i), QRectF(i % 20 * 30, i / 20 * 30, 25, 25));
    return records;
}

void showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& records)
{
    panel.resize(338, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.addSvgRootElement(records, L"root", {});
}

void scrollToBottom(LayerCtrlFrame& panel)
{
    QScrollBar* bar = panel.layerScrollArea()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
}

int rowsWithParts(const LayerCtrlFrame& panel)
{
    int made = 0;
    for (LayerCtrlFrameItem* row : panel.layerRows())
        made += row->hasParts() ? 1 : 0;
    return made;
}

// What a user sees of a row, in one comparable text.
QString looks(LayerCtrlFrameItem* row)
{
    ItemLabel* name = row->nameLabel();
    QStringList out;
    out << QStringLiteral("name=") + name->name() << QStringLiteral("editable=%1").arg(name->isEditable())
        << QStringLiteral("nameEnabled=%1").arg(name->isEnabled())
        << QStringLiteral("eye=%1").arg(!row->visibleButton()->isHidden())
        << QStringLiteral("eyeIcon=%1").arg(row->visibleButton()->icon().cacheKey())
        << QStringLiteral("eyeTip=") + row->visibleButton()->toolTip()
        << QStringLiteral("warn=%1").arg(!row->warnButton()->isHidden())
        << QStringLiteral("open=%1").arg(row->openButton()->isEnabled())
        << QStringLiteral("arrow=%1").arg(row->openButton()->icon().cacheKey())
        << QStringLiteral("checked=") + row->property("checked").toString()
        << QStringLiteral("margin=%1").arg(row->layout()->contentsMargins().left());
    return out.join(QLatin1Char(' '));
}

// A design of kFillers shapes with two groups, a hidden shape, a ripple cut
// (no support on T7) and a shape larger than the mat, bottom first.
QList<ELEMENT_DATA> editedDesign()
{
    QList<ELEMENT_DATA> records;
    for (int i = 0; i < kFillers; ++i)
        records << shape(QStringLiteral("s%1").arg(i), QRectF(i % 20 * 30, i / 20 * 30, 25, 25));
    records[2] = hidden(records.at(2));
    records[4] = shape(QStringLiteral("s4"), QRectF(0, 0, 25, 25), QStringLiteral("_ct_bw"));
    records[6] = shape(QStringLiteral("s6"), QRectF(0, 0, 5000, 5000));
    records.insert(10, group(QStringLiteral("g0"), {shape(QStringLiteral("a0")), shape(QStringLiteral("a1")),
                                                     shape(QStringLiteral("a2"))}));
    records.insert(20, group(QStringLiteral("g1"), {shape(QStringLiteral("b0")), shape(QStringLiteral("b1"))}));
    return records;
}

int indexOfId(const QList<ELEMENT_DATA>& records, const QString& id)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).attributes.value(QStringLiteral("id")) == id)
            return i;
    }
    return -1;
}

// What a user sees of the panel's rows and selection, rows top first.
QStringList panelLooks(const LayerCtrlFrame& panel)
{
    QStringList out;
    for (LayerCtrlFrameItem* row : panel.layerRows()) {
        QStringList children;
        for (LayerCtrlFrameItem* child : row->childItems())
            children << (child ? child->itemId() : QStringLiteral("-"));
        out << QStringLiteral("%1 name=%2 type=%3 level=%4 parent=%5 children=%6 open=%7 shown=%8 checked=%9 "
                              "hover=%10 eye=%11 visible=%12 warn=%13 types=%14 rect=%15,%16 width=%17")
                   .arg(row->itemId(), row->itemName())
                   .arg(row->elementType())
                   .arg(row->level())
                   .arg(row->parentItem() ? row->parentItem()->itemId() : QStringLiteral("-"),
                        children.join(QLatin1Char(',')))
                   .arg(row->isOpen())
                   .arg(!row->isHidden())
                   .arg(row->property("checked").toString(), row->property("hover").toString())
                   .arg(row->isEyeShown())
                   .arg(row->isItemVisible())
                   .arg(row->isWarnVisible())
                   .arg(row->warnTypes().join(QLatin1Char(',')))
                   .arg(row->warnRect().width())
                   .arg(row->warnRect().height())
                   .arg(row->width());
    }
    QStringList selected;
    for (LayerCtrlFrameItem* row : panel.selectedItems())
        selected << row->itemId();
    out << QStringLiteral("selected=") + selected.join(QLatin1Char(','));
    out << QStringLiteral("ids=") + QStringList(panel.itemMap().keys()).join(QLatin1Char(','));
    return out;
}

QImage pictureOf(LayerCtrlFrameItem* row)
{
    return row->iconLabel()->pixmap(Qt::ReturnByValue).toImage();
}

}

class TestLayerRowsInView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void rowsOutOfViewWaitForTheirParts();
    void rowsWithPartsStackAboveTheOthers();
    void rowScrolledIntoViewShowsWhatAMadeRowShows_data();
    void rowScrolledIntoViewShowsWhatAMadeRowShows();
    void actionsOnAScrolledRowReachTheDesign();
    void closingAGroupMakesTheRowsThatMoveIntoView();
    void bigFillStillPaintsWhatWasShownWithIt();
    void farRowPaintsItsMark_data();
    void farRowPaintsItsMark();
    void farRowPaintedBeforeItsPartsShowsItsMarkNext();
    void scrolledThroughRowsStayFew_data();
    void scrolledThroughRowsStayFew();
    void editShowsWhatARebuildShows_data();
    void editShowsWhatARebuildShows();
    void rebuildLetsABigListsRowsGoUnstyled_data();
    void rebuildLetsABigListsRowsGoUnstyled();
    void removalLeavesWhatARebuildLeaves_data();
    void removalLeavesWhatARebuildLeaves();
    void farRowReachesThePanelOnce_data();
    void farRowReachesThePanelOnce();
    void keptRowReachesThePanelOnce();
    void fillSizesRowsToTheListOnce_data();
    void fillSizesRowsToTheListOnce();
};

void TestLayerRowsInView::initTestCase()
{
    qRegisterMetaType<std::wstring>();
    qRegisterMetaType<QList<std::wstring>>();
}

void TestLayerRowsInView::init()
{
    useFamily(QStringLiteral("T7"));
    useMats({mat(QStringLiteral("None"), 30, 30), mat(QStringLiteral("General"), 30, 30)}, 1);
}

void TestLayerRowsInView::rowsOutOfViewWaitForTheirParts()
{
    LayerCtrlFrame panel;
    showPanel(panel, longDesign(shape(QStringLiteral("t"))));
    QCOMPARE(panel.layerRows().size(), kFillers + 1);
    LayerCtrlFrameItem* top = panel.layerRows().first();
    LayerCtrlFrameItem* bottom = panel.item(QStringLiteral("t"));
    QTRY_VERIFY(top->hasParts());
    // Rows in view and a screen around it, not the whole list.
    QVERIFY(rowsWithParts(panel) < kFillers / 2);
    QVERIFY(!bottom->hasParts());
    // Nor their polish under the style sheet.
    QVERIFY(!top->isLookStale());
    QVERIFY(bottom->isLookStale());

    scrollToBottom(panel);
    QTRY_VERIFY(bottom->hasParts());
    QVERIFY(!bottom->isLookStale());
    // The top row lies far above the view now: its parts went back.
    QVERIFY(!top->hasParts());
    QVERIFY(rowsWithParts(panel) < kFillers / 2);
}

void TestLayerRowsInView::rowScrolledIntoViewShowsWhatAMadeRowShows_data()
{
    QTest::addColumn<ELEMENT_DATA>("target");
    // 0 nothing, 1 selected from the canvas, 2 hidden by its eye, 3 renamed
    // by the document, 4 closed, 5 opened and closed by the user.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("warns");

    const double cm = 28.35;
    const ELEMENT_DATA plain = shape(QStringLiteral("t"));
    const ELEMENT_DATA box = group(QStringLiteral("t"), {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    QTest::newRow("plain shape") << plain << 0 << false;
    QTest::newRow("hidden shape") << hidden(plain) << 0 << false;
    QTest::newRow("unsupported cut type warns")
        << group(QStringLiteral("t"), {shape(QStringLiteral("a"), QRectF(0, 0, cm, cm), QStringLiteral("_ct_bw"))})
        << 0 << true;
    QTest::newRow("oversize warns") << shape(QStringLiteral("t"), QRectF(0, 0, 40 * cm, 10 * cm)) << 0 << true;
    QTest::newRow("selected from the canvas") << plain << 1 << false;
    QTest::newRow("hidden by its eye") << plain << 2 << false;
    QTest::newRow("renamed by the document") << plain << 3 << false;
    QTest::newRow("group") << box << 0 << false;
    QTest::newRow("closed group") << box << 4 << false;
    QTest::newRow("group closed and opened again") << box << 5 << false;
    QTest::newRow("flatten merge") << container(QStringLiteral("t"), 97, 7, {shape(QStringLiteral("a"))}) << 0
                                   << false;
}

void TestLayerRowsInView::rowScrolledIntoViewShowsWhatAMadeRowShows()
{
    QFETCH(ELEMENT_DATA, target);
    QFETCH(int, change);
    QFETCH(bool, warns);
    const QList<ELEMENT_DATA> records = longDesign(target);

    // The same design twice: one panel's target row made at once, the
    // other's only when scrolled into view after the change.
    LayerCtrlFrame made;
    made.addSvgRootElement(records, L"root", {});
    made.item(QStringLiteral("t"))->ensureParts();
    LayerCtrlFrame scrolled;
    showPanel(scrolled, records);
    QTRY_VERIFY(scrolled.layerRows().first()->hasParts());
    QVERIFY(!scrolled.item(QStringLiteral("t"))->hasParts());

    for (LayerCtrlFrame* panel : {&made, &scrolled}) {
        LayerCtrlFrameItem* row = panel->item(QStringLiteral("t"));
        ELEMENT_DATA renamed = target;
        switch (change) {
        case 1:
            panel->selectElement(target, QStringLiteral("true"));
            break;
        case 2:
            row->slot_visibleClicked();
            break;
        case 3:
            renamed.attributes.insert(QStringLiteral("name"), QStringLiteral("Renamed"));
            panel->updateElementData({renamed});
            break;
        case 4:
            row->toggleOpen();
            break;
        case 5:
            row->toggleOpen();
            row->toggleOpen();
            break;
        default:
            break;
        }
    }
    LayerCtrlFrameItem* scrolledRow = scrolled.item(QStringLiteral("t"));
    QVERIFY(!scrolledRow->hasParts());
    scrollToBottom(scrolled);
    QTRY_VERIFY(scrolledRow->hasParts());

    LayerCtrlFrameItem* madeRow = made.item(QStringLiteral("t"));
    QCOMPARE(looks(scrolledRow), looks(madeRow));
    QCOMPARE(madeRow->isWarnVisible(), warns);
    QCOMPARE(!scrolledRow->warnButton()->isHidden(), warns);
    // The picture comes from the pool for both.
    QTRY_COMPARE(pictureOf(scrolledRow), pictureOf(madeRow));
    QVERIFY(!pictureOf(scrolledRow).isNull());
    for (LayerCtrlFrameItem* child : madeRow->allChildItems()) {
        LayerCtrlFrameItem* other = scrolled.item(child->itemId());
        QVERIFY(other);
        QCOMPARE(other->isHidden(), child->isHidden());
        QCOMPARE(looks(other), looks(child));
    }
}

void TestLayerRowsInView::actionsOnAScrolledRowReachTheDesign()
{
    LayerCtrlFrame panel;
    showPanel(panel, longDesign(shape(QStringLiteral("t"))));
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    QSignalSpy visible(&panel, &LayerCtrlFrame::sig_elementVisible);
    QSignalSpy updated(&panel, &LayerCtrlFrame::sig_updateLayer);
    scrollToBottom(panel);
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("t"));
    QTRY_VERIFY(row->hasParts());
    QTRY_VERIFY(row->visibleRegion().boundingRect().height() == row->height());

    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(8, row->height() / 2));
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.last().at(0).toStringList(), QStringList({"t"}));
    QCOMPARE(row->property("checked").toString(), QStringLiteral("true"));

    QTRY_VERIFY(row->visibleButton()->isVisible());
    QTest::mouseClick(row->visibleButton(), Qt::LeftButton);
    QCOMPARE(visible.count(), 1);
    QCOMPARE(visible.last().at(1).value<std::wstring>(), std::wstring(L"hidden"));
    QVERIFY(!row->isItemVisible());

    row->startRename();
    QLineEdit* editor = row->nameLabel()->editor();
    QTRY_VERIFY(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Lid"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!updated.isEmpty());
    QCOMPARE(updated.last().at(1).value<std::wstring>(), std::wstring(L"name"));
    QCOMPARE(updated.last().at(2).value<std::wstring>(), std::wstring(L"Lid"));
    QCOMPARE(row->itemName(), QStringLiteral("Lid"));
}

void TestLayerRowsInView::closingAGroupMakesTheRowsThatMoveIntoView()
{
    // A group of many shapes on top: closing it brings the rows below it
    // into view.
    QList<ELEMENT_DATA> many;
    for (int i = 0; i < 40; ++i)
        many << shape(QStringLiteral("c%1").arg(i));
    QList<ELEMENT_DATA> records = longDesign(shape(QStringLiteral("t")));
    records << group(QStringLiteral("g"), many);
    LayerCtrlFrame panel;
    showPanel(panel, records);
    LayerCtrlFrameItem* groupRow = panel.item(QStringLiteral("g"));
    QCOMPARE(panel.layerRows().first(), groupRow);
    QTRY_VERIFY(groupRow->hasParts());
    LayerCtrlFrameItem* below = panel.item(QStringLiteral("f%1").arg(kFillers - 1));
    QVERIFY(!below->hasParts());

    QTest::mouseClick(groupRow->openButton(), Qt::LeftButton);
    QVERIFY(panel.item(QStringLiteral("c0"))->isHidden());
    QTRY_VERIFY(below->hasParts());
    QCOMPARE(below->nameLabel()->name(), QStringLiteral("name f%1").arg(kFillers - 1));
}

void TestLayerRowsInView::bigFillStillPaintsWhatWasShownWithIt()
{
    // A widget shown in another window just before a big fill still paints,
    // and so do the panel's rows in view.
    QWidget other;
    other.resize(200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    LayerCtrlFrame panel;
    panel.resize(338, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();

    auto* late = new QWidget(&other);
    late->setGeometry(10, 10, 50, 50);
    EventCounter latePaints(QEvent::Paint);
    late->installEventFilter(&latePaints);
    late->show();
    panel.addSvgRootElement(longDesign(shape(QStringLiteral("t"))), L"root", {});
    LayerCtrlFrameItem* top = panel.layerRows().first();
    EventCounter rowPaints(QEvent::Paint);
    top->installEventFilter(&rowPaints);
    QTRY_VERIFY(latePaints.count > 0);
    QTRY_VERIFY(rowPaints.count > 0);
    QTRY_VERIFY(top->hasParts());
}

namespace {

// One colour for each selection mark of a row, so that a paint shows the
// mark the row took up.
const char kMarkColours[] = "LayerCtrlFrameItem#ITEM_WIDGET { background-color: rgb(0, 0, 200); }"
                            "LayerCtrlFrameItem#ITEM_WIDGET[checked=\"true\"] { background-color: rgb(200, 0, 0); }"
                            "LayerCtrlFrameItem#ITEM_WIDGET[checked=\"child_true\"] { background-color: rgb(0, 200, 0); }";

// Counts the paints of a row that come while its look is still stale.
struct StalePaints : QObject
{
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && static_cast<LayerCtrlFrameItem*>(watched)->isLookStale())
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The colour at a row's left edge, left of its parts, as its window shows
// it (a grab of the row alone fills it with its palette's background).
QColor paintedMark(LayerCtrlFrameItem* row)
{
    const QPoint at = row->mapTo(row->window(), QPoint(1, row->height() / 2));
    return row->window()->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// The colour at a row's left edge in a paint of the row alone, where it
// lies (in view or not).
QColor ownPaintedMark(LayerCtrlFrameItem* row)
{
    return row->grab().toImage().pixelColor(1, row->height() / 2);
}

}

void TestLayerRowsInView::farRowPaintsItsMark_data()
{
    // After the group's selection was seen at the bottom and the view went
    // back to the top: 0 nothing more, 1 the selection cleared, 2 the top
    // row clicked alone, 3 the group selected again.
    QTest::addColumn<int>("change");
    QTest::addColumn<QColor>("painted");
    QTest::newRow("group selected") << 0 << QColor(0, 200, 0);
    QTest::newRow("selection cleared") << 1 << QColor(0, 0, 200);
    QTest::newRow("top row clicked") << 2 << QColor(0, 0, 200);
    QTest::newRow("group selected again") << 3 << QColor(0, 200, 0);
}

void TestLayerRowsInView::farRowPaintsItsMark()
{
    QFETCH(int, change);
    QFETCH(QColor, painted);
    // One group of every shape, the target at its bottom, far out of view.
    const ELEMENT_DATA top = group(QStringLiteral("g"), longDesign(shape(QStringLiteral("t"))));
    LayerCtrlFrame panel;
    panel.setStyleSheet(QLatin1String(kMarkColours));
    showPanel(panel, {top});
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("t"));
    LayerCtrlFrameItem* first = panel.item(QStringLiteral("f%1").arg(kFillers - 1));
    QTRY_VERIFY(first->hasParts());
    QVERIFY(!row->hasParts());
    QScrollBar* bar = panel.layerScrollArea()->verticalScrollBar();
    StalePaints stale;
    row->installEventFilter(&stale);

    // Out of view, a row is restyled only once it is seen.
    panel.selectElement(top, QStringLiteral("true"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(row->checkedMark(), QStringLiteral("child_true"));
    QVERIFY(row->isLookStale());
    QVERIFY(!first->isLookStale());
    QCOMPARE(paintedMark(first), QColor(0, 200, 0));
    scrollToBottom(panel);
    QTRY_VERIFY(row->hasParts());
    QVERIFY(!row->isLookStale());
    QCOMPARE(paintedMark(row), QColor(0, 200, 0));

    bar->setValue(0);
    QTRY_VERIFY(!row->hasParts());
    QTRY_VERIFY(first->hasParts());
    if (change == 1)
        panel.clearAllSelectElement();
    if (change == 2)
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(8, first->height() / 2));
    if (change == 3)
        panel.selectElement(top, QStringLiteral("true"));
    QCOMPARE(paintedMark(first), change == 1 ? QColor(0, 0, 200) : change == 2 ? QColor(200, 0, 0) : painted);
    scrollToBottom(panel);
    QTRY_VERIFY(row->hasParts());
    QVERIFY(!row->isLookStale());
    QCOMPARE(paintedMark(row), painted);
    // Each paint on the way showed the row's mark.
    QCOMPARE(stale.paints, 0);
}

void TestLayerRowsInView::farRowPaintedBeforeItsPartsShowsItsMarkNext()
{
    // A row painted where it lies, before it comes into view and makes its
    // parts: the paint polishes it, and its next paint shows its mark.
    const ELEMENT_DATA top = group(QStringLiteral("g"), longDesign(shape(QStringLiteral("t"))));
    LayerCtrlFrame panel;
    panel.setStyleSheet(QLatin1String(kMarkColours));
    showPanel(panel, {top});
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("t"));
    QTRY_VERIFY(panel.item(QStringLiteral("f%1").arg(kFillers - 1))->hasParts());
    QVERIFY(row->isLookStale());
    ownPaintedMark(row);
    QVERIFY(!row->isLookStale());
    QCOMPARE(ownPaintedMark(row), QColor(0, 0, 200));
    panel.selectElement(top, QStringLiteral("true"));
    QVERIFY(row->isLookStale());
    ownPaintedMark(row);
    QVERIFY(!row->isLookStale());
    QCOMPARE(ownPaintedMark(row), QColor(0, 200, 0));
    QVERIFY(!row->hasParts());
}

// Whether each row with parts lies above (after, among the list frame's
// children) every row without: a repaint of a row or a part walks the rows
// stacked above that row.
bool rowsWithPartsStackedLast(const LayerCtrlFrame& panel)
{
    bool seenWithParts = false;
    for (QObject* child : panel.layerScrollArea()->widget()->children()) {
        auto* row = qobject_cast<LayerCtrlFrameItem*>(child);
        if (!row)
            continue;
        if (row->hasParts())
            seenWithParts = true;
        else if (seenWithParts)
            return false;
    }
    return seenWithParts;
}

void TestLayerRowsInView::rowsWithPartsStackAboveTheOthers()
{
    LayerCtrlFrame panel;
    showPanel(panel, longDesign(shape(QStringLiteral("t"))));
    LayerCtrlFrameItem* top = panel.layerRows().first();
    QTRY_VERIFY(top->hasParts());
    QVERIFY(rowsWithPartsStackedLast(panel));
    scrollToBottom(panel);
    QTRY_VERIFY(panel.item(QStringLiteral("t"))->hasParts());
    QTRY_VERIFY(!top->hasParts());
    QVERIFY(rowsWithPartsStackedLast(panel));
}

void TestLayerRowsInView::scrolledThroughRowsStayFew_data()
{
    QTest::addColumn<ELEMENT_DATA>("target");
    // 0 nothing, 1 selected from the canvas, 2 hidden by its eye, 3 closed.
    QTest::addColumn<int>("change");
    const ELEMENT_DATA plain = shape(QStringLiteral("t"));
    const ELEMENT_DATA box = group(QStringLiteral("t"), {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    QTest::newRow("plain shape") << plain << 0;
    QTest::newRow("selected") << plain << 1;
    QTest::newRow("hidden by its eye") << plain << 2;
    QTest::newRow("oversize warns") << shape(QStringLiteral("t"), QRectF(0, 0, 40 * 28.35, 10 * 28.35)) << 0;
    QTest::newRow("closed group") << box << 3;
}

void TestLayerRowsInView::scrolledThroughRowsStayFew()
{
    QFETCH(ELEMENT_DATA, target);
    QFETCH(int, change);
    // The target is the top row, above kFillers shapes.
    QList<ELEMENT_DATA> records;
    for (int i = 0; i < kFillers; ++i)
        records << shape(QStringLiteral("f%1").arg(i), QRectF(i % 20 * 30, i / 20 * 30, 25, 25));
    records << target;
    LayerCtrlFrame panel;
    showPanel(panel, records);
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("t"));
    QTRY_VERIFY(row->hasParts());
    switch (change) {
    case 1:
        panel.selectElement(target, QStringLiteral("true"));
        break;
    case 2:
        row->slot_visibleClicked();
        break;
    case 3:
        row->slot_openClicked();
        break;
    default:
        break;
    }
    // The row's picture drawn and shown.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    const QString before = looks(row);
    const QImage picture = pictureOf(row);

    // Down the whole list a page at a time, and back up.
    QScrollBar* bar = panel.layerScrollArea()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    const int screens = LayerCtrlFrame::kFarScreens;
    const int bound = (2 * screens + 1) * panel.layerScrollArea()->viewport()->height() / row->height() + 4;
    QVERIFY(bound < kFillers / 2);
    int most = 0;
    bool wentBack = false;
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step <= bar->maximum() / bar->pageStep() + 1; ++step) {
            bar->setValue(pass == 0 ? step * bar->pageStep() : bar->maximum() - step * bar->pageStep());
            panel.makeRowsInView();
            most = std::max(most, rowsWithParts(panel));
            wentBack = wentBack || !row->hasParts();
        }
    }
    QVERIFY2(most <= bound, qPrintable(QStringLiteral("%1 rows made, at most %2 expected").arg(most).arg(bound)));
    QVERIFY(wentBack);
    QTRY_VERIFY(row->hasParts());
    QCOMPARE(looks(row), before);
    QCOMPARE(pictureOf(row), picture);
}

void TestLayerRowsInView::editShowsWhatARebuildShows_data()
{
    // 0 delete a shape, 1 group two shapes, 2 ungroup, 3 move a shape to the
    // top, 4 paste two shapes, 5 move a shape into a group, 6 hide a shape and
    // show the hidden one, 7 a new design of other ids.
    QTest::addColumn<int>("edit");
    QTest::newRow("delete") << 0;
    QTest::newRow("group") << 1;
    QTest::newRow("ungroup") << 2;
    QTest::newRow("move to the top") << 3;
    QTest::newRow("paste") << 4;
    QTest::newRow("into a group") << 5;
    QTest::newRow("eyes") << 6;
    QTest::newRow("other design") << 7;
}

void TestLayerRowsInView::editShowsWhatARebuildShows()
{
    QFETCH(int, edit);
    const QList<ELEMENT_DATA> before = editedDesign();
    QList<ELEMENT_DATA> after = before;
    const auto take = [&after](const QString& id) { return after.takeAt(indexOfId(after, id)); };
    switch (edit) {
    case 0:
        take(QStringLiteral("s7"));
        break;
    case 1: {
        const int at = indexOfId(after, QStringLiteral("s13"));
        const ELEMENT_DATA a = take(QStringLiteral("s13"));
        const ELEMENT_DATA b = take(QStringLiteral("s14"));
        after.insert(at, group(QStringLiteral("g2"), {a, b}));
        break;
    }
    case 2: {
        const int at = indexOfId(after, QStringLiteral("g0"));
        const ELEMENT_DATA g = take(QStringLiteral("g0"));
        for (int i = 0; i < g.children.size(); ++i)
            after.insert(at + i, g.children.at(i));
        break;
    }
    case 3:
        after.append(take(QStringLiteral("s30")));
        break;
    case 4:
        after << shape(QStringLiteral("c0")) << shape(QStringLiteral("c1"));
        break;
    case 5: {
        const ELEMENT_DATA s = take(QStringLiteral("s8"));
        after[indexOfId(after, QStringLiteral("g1"))].children.append(s);
        break;
    }
    case 6:
        after[indexOfId(after, QStringLiteral("s9"))] = hidden(after.at(indexOfId(after, QStringLiteral("s9"))));
        after[indexOfId(after, QStringLiteral("s2"))].attributes.remove(QStringLiteral("visibility"));
        break;
    default:
        for (int i = 0; i < after.size(); ++i)
            after[i].attributes.insert(QStringLiteral("id"), QStringLiteral("n%1").arg(i));
        break;
    }
    const ELEMENT_DATA picked = after.at(indexOfId(after, edit == 7 ? QStringLiteral("n5") : QStringLiteral("s5")));

    // The edited panel: a group closed by the user, rows selected and
    // hovered, then the edited records.
    LayerCtrlFrame edited;
    showPanel(edited, before);
    edited.item(QStringLiteral("g1"))->slot_openClicked();
    edited.selectElement(before.at(indexOfId(before, QStringLiteral("s11"))), QStringLiteral("true"));
    QPointer<LayerCtrlFrameItem> kept(edited.item(QStringLiteral("s3")));
    edited.addSvgRootElement(after, L"root", {picked});

    // The same records put into a new panel that remembers the closed group.
    LayerCtrlFrame rebuilt;
    rebuilt.resize(338, 700);
    rebuilt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rebuilt));
    rebuilt.slot_openChange(QStringLiteral("g1"), false);
    rebuilt.addSvgRootElement(after, L"root", {picked});

    QTRY_COMPARE(edited.getSelectCount(), 1);
    QTRY_COMPARE(rebuilt.getSelectCount(), 1);
    QCOMPARE(panelLooks(edited), panelLooks(rebuilt));
    // The edit kept the rows it found again; a design of other ids did not.
    QCOMPARE(kept && kept == edited.item(QStringLiteral("s3")), edit != 7);
}

void TestLayerRowsInView::rebuildLetsABigListsRowsGoUnstyled_data()
{
    QTest::addColumn<bool>("colourPage");
    // The records of the next design, of other ids: none, as undoing an
    // import leaves it, a few, or a long list again.
    QTest::addColumn<int>("next");
    QTest::newRow("emptied") << false << 0;
    QTest::newRow("another design") << false << 3;
    QTest::newRow("another long design") << false << kFillers;
    QTest::newRow("colour page emptied") << true << 0;
    QTest::newRow("colour page, another design") << true << 3;
    QTest::newRow("colour page, another long design") << true << kFillers;
}

// A rebuild that brings back none of a long list's rows lets them all go
// without restyling one (a list frame taken out of its scroll area is
// restyled whole, which held the window for seconds), once the event that
// asked for it is over, and shows the new list from its top, laid out as
// the list changes.
void TestLayerRowsInView::rebuildLetsABigListsRowsGoUnstyled()
{
    QFETCH(bool, colourPage);
    QFETCH(int, next);
    LayerCtrlFrame panel;
    // Rows are restyled only under a style sheet.
    panel.setStyleSheet(QLatin1String(kMarkColours));
    showPanel(panel, editedDesign());
    if (colourPage)
        QTest::mouseClick(panel.colorSyncTab(), Qt::LeftButton);
    const auto pageRows = [colourPage](const LayerCtrlFrame& of) { return colourPage ? of.colorRows() : of.layerRows(); };
    QScrollArea* area = colourPage ? panel.colorScrollArea() : panel.layerScrollArea();
    const QList<LayerCtrlFrameItem*> rows = pageRows(panel);
    QVERIFY(rows.size() > 100);
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    EventCounter counter(QEvent::StyleChange);
    QList<QPointer<LayerCtrlFrameItem>> old;
    for (LayerCtrlFrameItem* row : rows) {
        row->installEventFilter(&counter);
        old << row;
    }

    QList<ELEMENT_DATA> records;
    for (int i = 0; i < next; ++i)
        records << shape(QStringLiteral("n%1").arg(i), QRectF(i % 20 * 30, i / 20 * 30, 25, 25));
    panel.addSvgRootElement(records, next > 0 ? L"other" : L"root", {});
    // A row may be in the middle of the event that asked for the rebuild.
    QVERIFY(std::none_of(old.cbegin(), old.cend(), [](const auto& row) { return row.isNull(); }));
    QTRY_VERIFY(std::all_of(old.cbegin(), old.cend(), [](const auto& row) { return row.isNull(); }));
    QCOMPARE(counter.count, 0);

    // The rows a new panel shows for the records.
    LayerCtrlFrame fresh;
    showPanel(fresh, records);
    if (colourPage)
        QTest::mouseClick(fresh.colorSyncTab(), Qt::LeftButton);
    const QList<LayerCtrlFrameItem*> now = pageRows(panel);
    QCOMPARE(now.size(), pageRows(fresh).size());
    QCOMPARE(now.isEmpty(), records.isEmpty());
    QCOMPARE(bar->value(), 0);
    for (LayerCtrlFrameItem* row : now) {
        QVERIFY(row->parentWidget() == area->widget());
        QTRY_VERIFY(row->isVisible());
    }
    // The list still follows its rows: narrower, they fill its new width.
    QLayout* layout = area->widget()->layout();
    QVERIFY(layout && layout->isEnabled());
    QCOMPARE(layout->count(), now.size());
    panel.resize(panel.width() - 40, panel.height());
    QTRY_VERIFY(!now.isEmpty() || area->widget()->width() <= area->viewport()->width());
    for (LayerCtrlFrameItem* row : now)
        QTRY_COMPARE(row->width(), area->viewport()->width());
}

void TestLayerRowsInView::removalLeavesWhatARebuildLeaves_data()
{
    QTest::addColumn<bool>("colourPage");
    QTest::addColumn<int>("size");
    // A big group takes the list hidden; a small one goes from the shown list.
    QTest::newRow("big group, layer page") << false << kFillers;
    QTest::newRow("big group, colour page") << true << kFillers;
    QTest::newRow("small group, layer page") << false << 5;
    QTest::newRow("small group, colour page") << true << 5;
}

// Deleting a group and two shapes, as the document reports it, leaves the
// panel a rebuild from the records left would make, and renumbers the rows
// below once, not once for each row that goes.
void TestLayerRowsInView::removalLeavesWhatARebuildLeaves()
{
    QFETCH(bool, colourPage);
    QFETCH(int, size);
    QList<ELEMENT_DATA> members;
    for (int i = 0; i < size; ++i)
        members << shape(QStringLiteral("m%1").arg(i), QRectF(i % 20 * 30, i / 20 * 30, 25, 25));
    QList<ELEMENT_DATA> before = editedDesign();
    before.insert(30, group(QStringLiteral("big"), members));
    QList<ELEMENT_DATA> after = before;
    QVector<ELEMENT_DATA> gone;
    for (const QString& id : {QStringLiteral("big"), QStringLiteral("s3"), QStringLiteral("s40")})
        gone << after.takeAt(indexOfId(after, id));

    LayerCtrlFrame edited;
    showPanel(edited, before);
    if (colourPage)
        QTest::mouseClick(edited.colorSyncTab(), Qt::LeftButton);
    edited.selectElement(before.at(indexOfId(before, QStringLiteral("big"))), QStringLiteral("true"));
    edited.selectElement(before.at(indexOfId(before, QStringLiteral("s11"))), QStringLiteral("true"));
    // The bottom row is the first record's.
    LayerCtrlFrameItem* below = edited.item(QStringLiteral("s0"));
    EventCounter counter(QEvent::DynamicPropertyChange, "INDEX");
    below->installEventFilter(&counter);
    QList<QPointer<LayerCtrlFrameItem>> goneRows{edited.item(QStringLiteral("big"))};
    for (LayerCtrlFrameItem* row : goneRows.first()->allChildItems())
        goneRows << row;
    edited.removeElements(gone);
    // Deleted at once, each of them.
    QVERIFY(std::all_of(goneRows.cbegin(), goneRows.cend(), [](const auto& row) { return row.isNull(); }));
    QVERIFY2(counter.count <= 2, qPrintable(QString::number(counter.count)));
    QCOMPARE(below->property("INDEX").toInt(), edited.layerRows().indexOf(below));
    // The panel's records are those left, in their order.
    const auto idsOf = [](const QList<ELEMENT_DATA>& records) {
        QStringList ids;
        for (const ELEMENT_DATA& record : records)
            ids << record.attributes.value(QStringLiteral("id"));
        return ids;
    };
    QCOMPARE(idsOf(edited.getElementDataList()), idsOf(after));

    LayerCtrlFrame rebuilt;
    showPanel(rebuilt, after);
    if (colourPage)
        QTest::mouseClick(rebuilt.colorSyncTab(), Qt::LeftButton);
    rebuilt.selectElement(after.at(indexOfId(after, QStringLiteral("s11"))), QStringLiteral("true"));
    QTRY_COMPARE(edited.getSelectCount(), 1);
    // The rows widen once the list's scroll bar has gone.
    QTRY_COMPARE(panelLooks(edited), panelLooks(rebuilt));
    QStringList colours;
    for (LayerCtrlFrame* panel : {&edited, &rebuilt}) {
        QStringList rows;
        for (LayerCtrlFrameItem* row : panel->colorRows())
            rows << row->itemId() + QLatin1Char(' ') + QString::number(row->isHidden());
        colours << rows.join(QLatin1Char(','));
    }
    QCOMPARE(colours.first(), colours.last());
}

FERROW_TEST_MAIN(TestLayerRowsInView)
#include "tst_layerrowsinview.moc"

void TestLayerRowsInView::farRowReachesThePanelOnce_data()
{
    // 0 a click, 1 its open arrow, 2 its eye, 3 its warning, 4 the Delete
    // key, 5 a click on the colour page; each on a row at the list's
    // bottom, its widgets never made.
    QTest::addColumn<int>("action");
    QTest::newRow("click") << 0;
    QTest::newRow("open arrow") << 1;
    QTest::newRow("eye") << 2;
    QTest::newRow("warning") << 3;
    QTest::newRow("key") << 4;
    QTest::newRow("colour row click") << 5;
}

void TestLayerRowsInView::farRowReachesThePanelOnce()
{
    QFETCH(int, action);
    const ELEMENT_DATA target = action == 1   ? group(QStringLiteral("t"), {shape(QStringLiteral("t0"))})
                                : action == 3 ? shape(QStringLiteral("t"), QRectF(0, 0, 5000, 5000))
                                              : shape(QStringLiteral("t"));
    LayerCtrlFrame panel;
    showPanel(panel, longDesign(target));
    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    QSignalSpy visible(&panel, &LayerCtrlFrame::sig_elementVisible);
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("t"));
    QTRY_VERIFY(rowsWithParts(panel) > 0);
    const auto linked = [&panel] {
        int count = 0;
        for (const QList<LayerCtrlFrameItem*>& rows : {panel.layerRows(), panel.colorRows()}) {
            for (LayerCtrlFrameItem* r : rows)
                count += r->isLinkedToFrame() ? 1 : 0;
        }
        return count;
    };
    if (action == 5) {
        QTest::mouseClick(panel.colorSyncTab(), Qt::LeftButton);
        QTRY_VERIFY(panel.colorRows().size() > kFillers);
        row = panel.colorRows().last();
        QTRY_VERIFY(panel.colorScrollArea()->isVisible());
    }
    QVERIFY(!row->hasParts());
    // No row is linked to the panel before it sends.
    QCOMPARE(linked(), 0);

    switch (action) {
    case 0:
    case 5:
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(8, row->height() / 2));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.last().at(0).toStringList(), QStringList({row->itemId()}));
        break;
    case 1:
        row->slot_openClicked();
        QVERIFY(!row->isOpen());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.last().at(0).toStringList(), QStringList({"t"}));
        break;
    case 2:
        row->slot_visibleClicked();
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.last().at(1).value<std::wstring>(), std::wstring(L"hidden"));
        break;
    case 3:
        QVERIFY(row->isWarnVisible());
        QVERIFY(!panel.warnDialog());
        row->slot_warnClicked();
        QVERIFY(panel.warnDialog());
        QVERIFY(panel.itemWarnFrame());
        break;
    default:
        QTest::keyClick(row, Qt::Key_Delete);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.last().at(0).toString(), QStringLiteral("delete"));
        break;
    }
    QVERIFY(row->isLinkedToFrame());
    QCOMPARE(linked(), 1);
    if (action == 1) {
        // The panel took the closed state: a rebuild keeps the group closed.
        panel.addSvgRootElement(longDesign(target), L"root", {});
        QVERIFY(!panel.item(QStringLiteral("t"))->isOpen());
    }
}

void TestLayerRowsInView::keptRowReachesThePanelOnce()
{
    // An edit keeps the rows of a long list: one linked before it, and one
    // that had sent nothing, each select once after it.
    const QList<ELEMENT_DATA> records = longDesign(shape(QStringLiteral("t")));
    LayerCtrlFrame panel;
    showPanel(panel, records);
    LayerCtrlFrameItem* row = panel.item(QStringLiteral("t"));
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(8, row->height() / 2));
    QVERIFY(row->isLinkedToFrame());
    QPointer<LayerCtrlFrameItem> linked(row);
    QPointer<LayerCtrlFrameItem> unlinked(panel.item(QStringLiteral("f5")));
    QVERIFY(!unlinked->isLinkedToFrame());
    panel.addSvgRootElement(records, L"root", {});
    QVERIFY(linked && linked == panel.item(QStringLiteral("t")));
    QVERIFY(unlinked && unlinked == panel.item(QStringLiteral("f5")));

    QSignalSpy selected(&panel, &LayerCtrlFrame::sig_selectElement);
    for (LayerCtrlFrameItem* kept : {linked.data(), unlinked.data()}) {
        selected.clear();
        QTest::mouseClick(kept, Qt::LeftButton, Qt::NoModifier, QPoint(8, kept->height() / 2));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.last().at(0).toStringList(), QStringList({kept->itemId()}));
    }
}

// Counts the resize events the rows of a panel get, by row id.
struct RowResizes : QObject
{
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            if (auto* row = qobject_cast<LayerCtrlFrameItem*>(watched))
                ++counts[row->itemId()];
        }
        return QObject::eventFilter(watched, event);
    }
    QHash<QString, int> counts;
};

void TestLayerRowsInView::fillSizesRowsToTheListOnce_data()
{
    // Whether the list held a long design before (its scroll bar shown).
    QTest::addColumn<bool>("barBefore");
    QTest::newRow("first fill") << false;
    QTest::newRow("another long design") << true;
}

void TestLayerRowsInView::fillSizesRowsToTheListOnce()
{
    // A fill that needs the list's scroll bar gives the rows the width the
    // bar leaves at once: each row is resized once, when it is first shown.
    QFETCH(bool, barBefore);
    LayerCtrlFrame panel;
    showPanel(panel, barBefore ? longDesign(shape(QStringLiteral("old"))) : QList<ELEMENT_DATA>());
    QScrollBar* bar = panel.layerScrollArea()->verticalScrollBar();
    QTRY_COMPARE(bar->isVisible(), barBefore);
    QList<ELEMENT_DATA> records = longDesign(shape(QStringLiteral("t")));
    for (ELEMENT_DATA& record : records)
        record.attributes.insert(QStringLiteral("id"), QStringLiteral("n") + record.attributes.value(QStringLiteral("id")));
    RowResizes resizes;
    qApp->installEventFilter(&resizes);
    panel.addSvgRootElement(records, L"root", {});
    QTRY_VERIFY(bar->isVisible());
    QTRY_VERIFY(rowsWithParts(panel) > 0);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&resizes);

    const int listWidth = panel.layerScrollArea()->viewport()->width();
    for (const QString& id : {QStringLiteral("nt"), QStringLiteral("nf0"), QStringLiteral("nf150")}) {
        LayerCtrlFrameItem* row = panel.item(id);
        QVERIFY2(row, qPrintable(id));
        QCOMPARE(row->width(), listWidth);
        QCOMPARE(resizes.counts.value(id), 1);
    }
}
