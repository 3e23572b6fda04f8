// Dragging layer rows offscreen. QDrag runs a nested loop that the offscreen
// platform cannot drive, so the drags are synthetic drag-move and drop
// events carrying the dragged row's own data, sent to the target rows.
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "testmain.h"

#include "klflowlayout.h"

#include <QDragMoveEvent>
#include <QPushButton>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace LayerTest;

// Tests dragging layer rows within a panel by feeding them hand-made drag events and checking the
// signals and drop lines that follow. The typical test builds a panel with showPanel, takes a
// row's own drag data with pickUp, then sends it to a target row with moveOver and dropOn. The
// move shows the verdict as a line, black for allowed and red for refused; the drop is judged by
// the panel's signals, often read through appended. Spies have to exist before the events they
// count. Two tests differ: one steers auto-scrolling by the cursor, the last counts repaints.
Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(QList<std::wstring>)

namespace {

// The drag data of a row after a press on it (the drag's reference point).
std::unique_ptr<QMimeData> pickUp(LayerCtrlFrameItem* row)
{
    // The press has to come first, since it sets the reference point that the data carries as
    // start-x. The caller owns the data and must keep it alive while events point to it, because
    // Qt's drag events hold only a pointer.
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(8, row->height() / 2));
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(8, row->height() / 2));
    return std::unique_ptr<QMimeData>(row->createDragData());
}

// The drag enters the row: moves and drops then go to the row that took it.
void enter(LayerCtrlFrameItem* row, const QMimeData* data, const QPoint& pos)
{
    QDragEnterEvent event(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &event);
}

// Sends an enter and one move, and tells whether the move was accepted. Drag-move and drop events
// start out ignored in Qt, so true comes from their handling. It is not the verdict on a drop: a
// refusing row also accepts the move and shows red.
bool moveOver(LayerCtrlFrameItem* row, const QMimeData* data, const QPoint& pos)
{
    enter(row, data, pos);
    QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &move);
    return move.isAccepted();
}

bool dropOn(LayerCtrlFrameItem* row, const QMimeData* data, const QPoint& pos)
{
    enter(row, data, pos);
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &drop);
    return drop.isAccepted();
}

// The arguments of the one sig_appendChild: from parent, to parent, from, to, top.
QStringList appended(const QSignalSpy& spy)
{
    // Any count but one gives a single entry such as "signals: 2". That cannot equal a five-entry
    // request, so the failed comparison prints the count.
    if (spy.count() != 1)
        return {QStringLiteral("signals: %1").arg(spy.count())};
    const QList<QVariant>& call = spy.first();
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << QString::fromStdWString(call.at(i).value<std::wstring>());
    out << (call.at(4).toBool() ? QStringLiteral("top") : QStringLiteral("below"));
    return out;
}

ELEMENT_DATA filled(const QString& id, const QString& fill)
{
    ELEMENT_DATA record = shape(id);
    record.attributes.insert(QStringLiteral("fill"), fill);
    return record;
}

}

// Qt Test runs each private slot as a test, with a _data slot supplying rows to the slot of the
// same name. init runs again before each data row, initTestCase only once.
class TestLayerDragDrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void dragNeedsTheStartDistance();
    void printedRowCannotBeDraggedButTakesDrops();
    void dropHalfOfARow_data();
    void dropHalfOfARow();
    void dropDepthFromTheHorizontalOffset_data();
    void dropDepthFromTheHorizontalOffset();
    void refusedTargets_data();
    void refusedTargets();
    void lineLeavesABooleanMergeOneLevelOut();
    void topLevelDropsNameTheRoot();
    void dataFromElsewhereMovesNothing();
    void autoScrollStepsToTheEnds();
    void colourPageDropsRecolour();
    void clickRepaintsNoRowWithoutADropLine();

private:
    void showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& design);
};

void TestLayerDragDrop::initTestCase()
{
    // QSignalSpy stores arguments by their registered types, so both types must be registered
    // before the first spy on a signal that carries them.
    qRegisterMetaType<std::wstring>();
    qRegisterMetaType<QList<std::wstring>>();
}

void TestLayerDragDrop::init()
{
    // Family and mats are set outside the panel and would carry over, so each test starts from
    // these. Index 0 makes the only mat the default.
    useFamily(QStringLiteral("T6"));
    useMats({mat(QStringLiteral("None"), 30, 30)}, 0);
}

// The window must be exposed before a test sends events or reads positions. The name root given
// here is what drop requests later report as the parent of top-level rows. QVERIFY returns without
// a value, so this helper must stay void.
void TestLayerDragDrop::showPanel(LayerCtrlFrame& panel, const QList<ELEMENT_DATA>& design)
{
    panel.resize(340, 600);
    panel.addSvgRootElement(design, L"root", {});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
}

void TestLayerDragDrop::dragNeedsTheStartDistance()
{
    QWidget host;
    auto* row = new LayerCtrlFrameItem(&host, nullptr, LayerCtrlFrameItem::ElementRow);
    row->setFixedWidth(300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The press's reference point: the centre of the row's rectangle.
    const QPoint centre = QRectF(row->rect()).center().toPoint();
    const int distance = QApplication::startDragDistance();
    // Moves without a held button arm the drag but never start it here.
    const auto move = [row](const QPoint& pos) {
        QMouseEvent event(QEvent::MouseMove, pos, row->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row, &event);
    };
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, centre);
    // Exactly the start distance is not enough. With a distance of 10, an offset of (10, 0) leaves
    // the row unarmed and (10, 1) arms it.
    move(centre + QPoint(distance, 0));
    QVERIFY(!row->isDragArmed());
    move(centre + QPoint(distance, 1));
    QVERIFY(row->isDragArmed());
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, centre);

    // The reference is the row's centre: a press near an edge arms on the first move.
    QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    // In a 300 px wide row the centre is at x = 150, so (4, 4) is already 146 px away, though the
    // pointer never moved. The press alone does not arm; the distance is judged on a move.
    QVERIFY(!row->isDragArmed());
    move(QPoint(4, 4));
    QVERIFY(row->isDragArmed());
    QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

// The row m_child belongs to the merge m. A near-edge press that would arm a plain row on its
// first move must leave this one unarmed.
void TestLayerDragDrop::printedRowCannotBeDraggedButTakesDrops()
{
    LayerCtrlFrame panel;
    const ELEMENT_DATA merge = container(QStringLiteral("m"), 97, 7, {shape(QStringLiteral("m1"), QRectF(0, 0, 10, 10),
                                                                            QStringLiteral("_ct_pc"))});
    showPanel(panel, {shape(QStringLiteral("a")), merge});
    LayerCtrlFrameItem* printed = panel.item(QStringLiteral("m_child"));
    QTest::mousePress(printed, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QMouseEvent far(QEvent::MouseMove, QPoint(200, 4), printed->mapToGlobal(QPoint(200, 4)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(printed, &far);
    QVERIFY(!printed->isDragArmed());
    QTest::mouseRelease(printed, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));

    // As a target the row still handles drag events. It accepts the move and reports one position
    // for enter and move together, while the red line says that a drop here is refused.
    const auto data = pickUp(panel.item(QStringLiteral("a")));
    QSignalSpy positions(printed, &LayerCtrlFrameItem::sig_onDragPosItem);
    QVERIFY(moveOver(printed, data.get(), QPoint(20, 10)));
    QCOMPARE(positions.count(), 1);
    QVERIFY(printed->isDropLineShown());
    QCOMPARE(printed->dropLineColor(), QColor(255, 0, 0));
}

void TestLayerDragDrop::dropHalfOfARow_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("top");
    // The row is 62 px high, so its middle is y = 31. 30 is the last value of the upper half and
    // 31 the first of the lower, so a changed row height needs new values here.
    QTest::newRow("upper half") << 30 << true;
    QTest::newRow("middle belongs below") << 31 << false;
    QTest::newRow("bottom") << 60 << false;
}

void TestLayerDragDrop::dropHalfOfARow()
{
    QFETCH(int, y);
    QFETCH(bool, top);
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    LayerCtrlFrameItem* target = panel.item(QStringLiteral("a"));
    QCOMPARE(target->height(), 62);
    const auto data = pickUp(panel.item(QStringLiteral("b")));
    QSignalSpy positions(target, &LayerCtrlFrameItem::sig_onDragPosItem);
    QSignalSpy appendSpy(&panel, &LayerCtrlFrame::sig_appendChild);
    moveOver(target, data.get(), QPoint(20, y));
    QCOMPARE(positions.count(), 1);
    // The signal carries the INDEX properties of the dragged and the target row, not their ids,
    // then whether the upper half was hit.
    QCOMPARE(positions.at(0).at(0).toInt(), panel.item(QStringLiteral("b"))->property("INDEX").toInt());
    QCOMPARE(positions.at(0).at(1).toInt(), target->property("INDEX").toInt());
    QCOMPARE(positions.at(0).at(2).toBool(), top);
    QVERIFY(target->isDropLineShown());
    QCOMPARE(target->dropLineColor(), QColor(0, 0, 0));
    QVERIFY(dropOn(target, data.get(), QPoint(20, y)));
    QCOMPARE(appended(appendSpy), QStringList({"root", "root", "b", "a", top ? "top" : "below"}));
    QVERIFY(!target->isDropLineShown());
}

void TestLayerDragDrop::dropDepthFromTheHorizontalOffset_data()
{
    // x lies at depth 2 under g1 > g2 and is the last row of that subtree.
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<int>("offset");   // pointer x minus the drag's reference x
    QTest::addColumn<QStringList>("request");
    // A request lists the old parent, the new parent, the dragged row, the row it is placed
    // against and the side. As the drop moves outward, the fourth entry becomes the ancestor of x
    // at that depth: x itself at depth 2, g2 at depth 1, g1 at depth 0.
    QTest::newRow("right never deeper") << 400 << 120 << QStringList({"root", "g2", "s", "x", "below"});
    QTest::newRow("48 left: one level out") << 400 << -48 << QStringList({"root", "g1", "s", "g2", "below"});
    // One pixel past 48 already means the second level. 100 px would be a third step of 48, but
    // depth 0 is the outermost, so both rows expect the same request.
    QTest::newRow("49 left: two levels out") << 400 << -49 << QStringList({"root", "root", "s", "g1", "below"});
    QTest::newRow("100 left: raised to the top") << 400 << -100 << QStringList({"root", "root", "s", "g1", "below"});
    // The reference x of an odd-width row is a half ("200.5").
    QTest::newRow("odd row width, 48 left") << 401 << -48 << QStringList({"root", "g1", "s", "g2", "below"});
}

void TestLayerDragDrop::dropDepthFromTheHorizontalOffset()
{
    QFETCH(int, rowWidth);
    QFETCH(int, offset);
    QFETCH(QStringList, request);
    LayerCtrlFrame panel;
    showPanel(panel, {group(QStringLiteral("g1"), {group(QStringLiteral("g2"), {shape(QStringLiteral("x"))})}),
                      shape(QStringLiteral("s"))});
    // Widths must be set before pickUp, because the reference x is half the dragged row's width.
    for (LayerCtrlFrameItem* row : panel.layerRows())
        row->setFixedWidth(rowWidth);
    LayerCtrlFrameItem* x = panel.item(QStringLiteral("x"));
    QCOMPARE(x->level(), 2);
    const auto data = pickUp(panel.item(QStringLiteral("s")));
    // Integer division: width 401 gives 200 here, while the data says 200.5. With an offset of -48
    // the pointer is at 152, really 48.5 px left of the reference, and that must still count as
    // one level out.
    const int startX = rowWidth / 2;
    QCOMPARE(data->data(QStringLiteral("start-x")), QString::number(rowWidth / 2.0, 'g', 6).toLatin1());
    QSignalSpy appendSpy(&panel, &LayerCtrlFrame::sig_appendChild);
    // The depth comes from the position of the move before: two moves there.
    const QPoint pos(startX + offset, 50);
    moveOver(x, data.get(), pos);
    moveOver(x, data.get(), pos);
    dropOn(x, data.get(), pos);
    QCOMPARE(appended(appendSpy), request);
}

void TestLayerDragDrop::refusedTargets_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    // The first two rows would put a group inside its own subtree, one and two levels down, and so
    // make it its own ancestor.
    QTest::newRow("a group onto its own child") << "g" << "x";
    QTest::newRow("a group onto its grandchild") << "g" << "y";
    QTest::newRow("onto the printed part of a flatten merge") << "a" << "m_child";
    QTest::newRow("a line into a boolean merge") << "line" << "p";
}

void TestLayerDragDrop::refusedTargets()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    LayerCtrlFrame panel;
    ELEMENT_DATA line = shape(QStringLiteral("line"));
    line.lineKind = 1;
    const ELEMENT_DATA booleanMerge =
        container(QStringLiteral("u"), 97, 2, {shape(QStringLiteral("p")), shape(QStringLiteral("q"))});
    showPanel(panel, {group(QStringLiteral("g"), {group(QStringLiteral("h"), {shape(QStringLiteral("y"))}),
                                                  shape(QStringLiteral("x"))}),
                      container(QStringLiteral("m"), 97, 7, {shape(QStringLiteral("m1"))}), shape(QStringLiteral("a")),
                      booleanMerge, line});
    LayerCtrlFrameItem* row = panel.item(target);
    const auto data = pickUp(panel.item(dragged));
    QSignalSpy appendSpy(&panel, &LayerCtrlFrame::sig_appendChild);
    moveOver(row, data.get(), QPoint(20, 10));
    QVERIFY(row->isDropLineShown());
    QCOMPARE(row->dropLineColor(), QColor(255, 0, 0));
    // The drop is sent in spite of the red line, because the refusal has to hold at the drop as
    // well. The line must go even though nothing was moved.
    dropOn(row, data.get(), QPoint(20, 10));
    QCOMPARE(appendSpy.count(), 0);
    QVERIFY(!row->isDropLineShown());
}

void TestLayerDragDrop::lineLeavesABooleanMergeOneLevelOut()
{
    LayerCtrlFrame panel;
    ELEMENT_DATA line = shape(QStringLiteral("line"));
    line.lineKind = 2;
    showPanel(panel, {container(QStringLiteral("u"), 97, 2, {shape(QStringLiteral("p")), shape(QStringLiteral("q"))}),
                      line});
    // p is the merge's last row; below it, 48 px out, the drop leaves the merge.
    LayerCtrlFrameItem* p = panel.item(QStringLiteral("p"));
    const auto data = pickUp(panel.item(QStringLiteral("line")));
    const int startX = int(data->data(QStringLiteral("start-x")).toDouble());
    QSignalSpy appendSpy(&panel, &LayerCtrlFrame::sig_appendChild);
    // p has level 1, so one level out gives a drop level of 0. The move is sent twice because the
    // level is worked out from the position of the previous one.
    moveOver(p, data.get(), QPoint(startX - 48, 50));
    moveOver(p, data.get(), QPoint(startX - 48, 50));
    QCOMPARE(p->dropLevel(), 0);
    QCOMPARE(p->dropLineColor(), QColor(0, 0, 0));
    dropOn(p, data.get(), QPoint(startX - 48, 50));
    // The request is placed against u, the merge itself, and not against p, the row under the
    // pointer.
    QCOMPARE(appended(appendSpy), QStringList({"root", "root", "line", "u", "below"}));
}

void TestLayerDragDrop::topLevelDropsNameTheRoot()
{
    LayerCtrlFrame panel;
    showPanel(panel, {group(QStringLiteral("g"), {shape(QStringLiteral("x"))}), shape(QStringLiteral("a"))});
    // A child dragged out onto a top-level row: from its group to the root.
    const auto data = pickUp(panel.item(QStringLiteral("x")));
    QSignalSpy appendSpy(&panel, &LayerCtrlFrame::sig_appendChild);
    LayerCtrlFrameItem* a = panel.item(QStringLiteral("a"));
    moveOver(a, data.get(), QPoint(20, 10));
    dropOn(a, data.get(), QPoint(20, 10));
    QCOMPARE(appended(appendSpy), QStringList({"g", "root", "x", "a", "top"}));
}

void TestLayerDragDrop::dataFromElsewhereMovesNothing()
{
    LayerCtrlFrame panel;
    LayerCtrlFrame other;
    showPanel(panel, {shape(QStringLiteral("a")), shape(QStringLiteral("b"))});
    other.addSvgRootElement({shape(QStringLiteral("o"))}, L"root", {});
    LayerCtrlFrameItem* target = panel.item(QStringLiteral("a"));
    QSignalSpy positions(target, &LayerCtrlFrameItem::sig_onDragPosItem);
    QSignalSpy drops(target, &LayerCtrlFrameItem::signalOnDragItem);

    // A row of another panel: the move is accepted, nothing is reported.
    const std::unique_ptr<QMimeData> foreign(other.item(QStringLiteral("o"))->createDragData());
    QVERIFY(moveOver(target, foreign.get(), QPoint(20, 10)));
    // The refusal shows only at the drop, not at the move. Both spies are read once at the end, so
    // they cover all three kinds of data.
    QVERIFY(!dropOn(target, foreign.get(), QPoint(20, 10)));

    // Row data made by another program (no row behind it), with a start-x
    // that is no number and an index of the panel's own rows.
    QMimeData outside;
    // Format and text imitate a row's own data, with the valid INDEX of b as the text. A matching
    // format and a valid index must not be enough to move b.
    outside.setData(QStringLiteral("application/layer-item"), "application/layer-item");
    outside.setData(QStringLiteral("start-x"), "not a number");
    outside.setText(QString::number(panel.item(QStringLiteral("b"))->property("INDEX").toInt()));
    QVERIFY(moveOver(target, &outside, QPoint(20, 10)));
    QVERIFY(!dropOn(target, &outside, QPoint(20, 10)));

    // Data without the row format is not taken at all.
    QMimeData text;
    text.setText(QStringLiteral("0"));
    QVERIFY(!moveOver(target, &text, QPoint(20, 10)));
    QCOMPARE(positions.count(), 0);
    QCOMPARE(drops.count(), 0);
}

void TestLayerDragDrop::autoScrollStepsToTheEnds()
{
    LayerCtrlFrame panel;
    QList<ELEMENT_DATA> design;
    for (int i = 0; i < 12; ++i)
        design << shape(QStringLiteral("s%1").arg(i));
    showPanel(panel, design);
    panel.resize(340, 400);
    QScrollArea* area = panel.layerScrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    // The layout settles in the event loop, hence the wait. With a range of more than four steps,
    // the start value of three steps can be set and is not yet the bottom.
    QTRY_VERIFY(bar->maximum() > 4 * bar->singleStep());
    QCOMPARE(panel.scrollTimer()->interval(), 50);
    LayerCtrlFrameItem* top = panel.layerRows().first();
    LayerCtrlFrameItem* second = panel.layerRows().at(1);
    const auto report = [&] {
        // The arguments are the same in every call, so the cursor position set before each call is
        // what picks the direction: 0 is up, 1 is still, 2 is down.
        panel.slot_OnDragPosItem(second->property("INDEX").toInt(), top->property("INDEX").toInt(), true, 0);
    };

    // 10 px below the list's top edge: one step up a tick, until the top.
    bar->setValue(3 * bar->singleStep());
    QCursor::setPos(area->mapToGlobal(QPoint(area->width() / 2, 10)));
    report();
    QCOMPARE(panel.scrollDirection(), 0);
    QVERIFY(panel.scrollTimer()->isActive());
    // The spy may be made after the timer has started, because ticks are delivered only while
    // events are processed, as in the wait below. Going from three steps to zero gives three
    // changes, and the timer must then stop by itself.
    QSignalSpy steps(bar, &QScrollBar::valueChanged);
    QTRY_VERIFY(!panel.scrollTimer()->isActive());
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(steps.count(), 3);

    // Near the bottom edge down to the end; the middle stops it.
    QCursor::setPos(area->mapToGlobal(QPoint(area->width() / 2, area->height() - 10)));
    report();
    QCOMPARE(panel.scrollDirection(), 2);
    QTRY_VERIFY(bar->value() > 0);
    QCursor::setPos(area->mapToGlobal(QPoint(area->width() / 2, area->height() / 2)));
    report();
    QCOMPARE(panel.scrollDirection(), 1);
    QVERIFY(!panel.scrollTimer()->isActive());
    const int stopped = bar->value();
    // Had the bar reached its end, the timer would have stopped by itself and the middle position
    // would prove nothing.
    QVERIFY(stopped < bar->maximum());
    QCursor::setPos(area->mapToGlobal(QPoint(area->width() / 2, area->height() - 10)));
    report();
    // At one step every 50 ms, Qt Test's usual five seconds allow about 100 steps; the longer
    // limit leaves room for more.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.scrollTimer()->isActive(), 10000);
    QCOMPARE(bar->value(), bar->maximum());

    // A release on the panel stops it as well.
    QCursor::setPos(area->mapToGlobal(QPoint(area->width() / 2, 10)));
    report();
    QVERIFY(panel.scrollTimer()->isActive());
    QTest::mouseRelease(&panel, Qt::LeftButton);
    QVERIFY(!panel.scrollTimer()->isActive());
}

void TestLayerDragDrop::colourPageDropsRecolour()
{
    LayerCtrlFrame panel;
    showPanel(panel, {filled(QStringLiteral("r1"), QStringLiteral("#ff0000")),
                      filled(QStringLiteral("r2"), QStringLiteral("#ff0000")),
                      filled(QStringLiteral("b1"), QStringLiteral("#0000ff"))});
    QTest::mouseClick(panel.colorSyncTab(), Qt::LeftButton);
    // Keys are upper-case fills. Each list begins with the group's head, so the coloured elements
    // start at index 1.
    const QMap<QString, QList<LayerCtrlFrameItem*>> groups = panel.colorItemMap();
    LayerCtrlFrameItem* redHead = groups.value(QStringLiteral("#FF0000")).first();
    LayerCtrlFrameItem* red = groups.value(QStringLiteral("#FF0000")).at(1);
    LayerCtrlFrameItem* blueHead = groups.value(QStringLiteral("#0000FF")).first();
    LayerCtrlFrameItem* blue = groups.value(QStringLiteral("#0000FF")).at(1);
    QSignalSpy updates(&panel, &LayerCtrlFrame::sig_updateLayer);

    // Onto the blue group's head: shown red, sends nothing.
    auto data = pickUp(red);
    moveOver(blueHead, data.get(), QPoint(20, 10));
    QCOMPARE(blueHead->dropLineColor(), QColor(255, 0, 0));
    dropOn(blueHead, data.get(), QPoint(20, 10));
    QCOMPARE(updates.count(), 0);
    // Into its own group: nothing either.
    dropOn(groups.value(QStringLiteral("#FF0000")).at(2), data.get(), QPoint(20, 10));
    QCOMPARE(updates.count(), 0);

    // Onto a row of the blue group: the element takes the group's colour.
    moveOver(blue, data.get(), QPoint(20, 10));
    QCOMPARE(blue->dropLineColor(), QColor(0, 0, 0));
    dropOn(blue, data.get(), QPoint(20, 10));
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.at(0).at(0).value<QList<std::wstring>>(), QList<std::wstring>{red->itemId().toStdWString()});
    QCOMPARE(updates.at(0).at(1).value<std::wstring>(), std::wstring(L"fill"));
    QCOMPARE(updates.at(0).at(2).value<std::wstring>(), std::wstring(L"#0000FF"));

    // A whole colour dropped past the last row: every element of it moves.
    panel.addSvgRootElement({filled(QStringLiteral("r1"), QStringLiteral("#ff0000")),
                             filled(QStringLiteral("r2"), QStringLiteral("#ff0000")),
                             filled(QStringLiteral("b1"), QStringLiteral("#0000ff"))},
                            L"root", {});
    // Loading the design again may replace the rows, so the head is looked up afresh and the
    // earlier row pointers are not used again.
    redHead = panel.colorItemMap().value(QStringLiteral("#FF0000")).first();
    // The target index is the row count: two heads and three elements make 5, one past the last
    // row. Blue is the last group, so its colour is taken. Both red elements travel in one signal,
    // so the count rises only from 1 to 2.
    panel.slot_OnDragItem(redHead->property("INDEX").toInt(), panel.colorRows().size(), true, 1);
    QCOMPARE(updates.count(), 2);
    QCOMPARE(updates.at(1).at(0).value<QList<std::wstring>>().size(), 2);
    QCOMPARE(updates.at(1).at(2).value<std::wstring>(), std::wstring(L"#0000FF"));
}

FERROW_TEST_MAIN(TestLayerDragDrop)
namespace {

// Handling one event can post another, such as the repaint that follows an update, so a single
// pass may miss it. Five passes are a fixed number, not a wait for an empty queue.
void settleEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

}

void TestLayerDragDrop::clickRepaintsNoRowWithoutADropLine()
{
    // A click ends by taking every row's drop line away. A row that shows
    // none is not repainted for it: each repaint of a row of a long list
    // walks the rows above it.
    LayerCtrlFrame panel;
    showPanel(panel, {shape(QStringLiteral("a")), shape(QStringLiteral("b")), shape(QStringLiteral("c"))});
    LayerCtrlFrameItem* clicked = panel.item(QStringLiteral("a"));
    LayerCtrlFrameItem* other = panel.item(QStringLiteral("c"));
    // Waiting for the row's parts and then settling keeps the first paints out of the count.
    QTRY_VERIFY(other->hasParts());
    settleEvents();
    EventCounter paints(QEvent::Paint);
    other->installEventFilter(&paints);
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(8, clicked->height() / 2));
    settleEvents();
    // Shows that the click was handled; otherwise zero paints would prove nothing.
    QCOMPARE(clicked->checkedMark(), QStringLiteral("true"));
    QCOMPARE(paints.count, 0);

    // A shown line is painted, and its going is painted too.
    other->setDropIndicator(true, Qt::green);
    settleEvents();
    QCOMPARE(paints.count, 1);
    // A change of colour alone repaints too. The counter is never reset: 1, 2 and 3 stand for the
    // green line, the red line and its removal.
    other->setDropIndicator(true, Qt::red);
    settleEvents();
    QCOMPARE(paints.count, 2);
    QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(8, clicked->height() / 2));
    settleEvents();
    QVERIFY(!other->isDropLineShown());
    QCOMPARE(paints.count, 3);
}

#include "tst_layerdragdrop.moc"
