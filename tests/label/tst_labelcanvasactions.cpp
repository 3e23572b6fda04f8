#include "canvasactioncontroller.h"
#include "canvascommands.h"
#include "canvaspaper.h"
#include "canvastext.h"
#include "testmain.h"
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

// The editing actions of the label pages: availability, running them, and
// the revision that tells bindings to ask again.
class TestLabelCanvasActions : public QObject
{
    Q_OBJECT
private slots:
    void nothingWithoutAPaper();
    void onlyClearAndCancelWhileEditing();
    void stackingAtTheEnds_data();
    void stackingAtTheEnds();
    void pasteFollowsTheClipboard();
    void oneRevisionPerPass();
    void canvasChangesAndDestruction();
    void valuesOutsideTheActions();
    void copyAndPasteThroughTheActions();
};

void TestLabelCanvasActions::nothingWithoutAPaper()
{
    CanvasActionController c;
    for (int a = 0; a <= 13; ++a) {
        QVERIFY(!c.canExecute(CanvasActionController::Action(a)));
        QVERIFY(!c.execute(CanvasActionController::Action(a)));
    }
}

void TestLabelCanvasActions::onlyClearAndCancelWhileEditing()
{
    CanvasPaper paper;
    paper.createShape(0, 0, 0);
    paper.createShape(0, 0, 0);
    auto* text = qobject_cast<CanvasText*>(paper.createText());
    QVERIFY(text->isEditing());
    CanvasActionController c;
    c.setCanvas(&paper);
    for (int a = 0; a <= 13; ++a) {
        const bool expected = a == CanvasActionController::ClearSelection || a == CanvasActionController::Cancel;
        QCOMPARE(c.canExecute(CanvasActionController::Action(a)), expected);
    }
    QVERIFY(c.execute(CanvasActionController::Cancel));
    QCOMPARE(paper.selectedItem(), nullptr);
    QVERIFY(!text->isEditing());
    QVERIFY(!c.canExecute(CanvasActionController::ClearSelection));
    QVERIFY(c.canExecute(CanvasActionController::Undo));
}

void TestLabelCanvasActions::stackingAtTheEnds_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("top item") << "C" << false << true;
    QTest::newRow("bottom item") << "A" << true << false;
    QTest::newRow("middle item") << "B" << true << true;
    QTest::newRow("top two") << "CB" << false << true;
    QTest::newRow("everything") << "ABC" << false << false;
}

void TestLabelCanvasActions::stackingAtTheEnds()
{
    QFETCH(QString, selected);
    QFETCH(bool, up);
    QFETCH(bool, down);
    CanvasPaper paper;
    QList<CanvasItem*> items;
    for (int i = 0; i < 3; ++i)
        items << paper.createShape(0, 0, 0);
    paper.clearSelection();
    for (QChar ch : selected)
        paper.toggleItemSelection(items.at(ch.unicode() - 'A'));
    CanvasActionController c;
    c.setCanvas(&paper);
    QCOMPARE(c.canExecute(CanvasActionController::BringToFront), up);
    QCOMPARE(c.canExecute(CanvasActionController::BringForward), up);
    QCOMPARE(c.canExecute(CanvasActionController::SendToBack), down);
    QCOMPARE(c.canExecute(CanvasActionController::SendBackward), down);
    const int before = paper.commandStack()->count();
    QCOMPARE(c.execute(CanvasActionController::BringToFront), up);
    QCOMPARE(paper.commandStack()->count(), before + (up ? 1 : 0));
}

void TestLabelCanvasActions::pasteFollowsTheClipboard()
{
    QGuiApplication::clipboard()->clear();
    CanvasPaper paper;
    CanvasActionController c;
    c.setCanvas(&paper);
    QVERIFY(!c.canExecute(CanvasActionController::Paste));
    QVERIFY(!c.canExecute(CanvasActionController::Copy));
    paper.createShape(0, 5, 5);
    QVERIFY(c.execute(CanvasActionController::Copy));
    QVERIFY(c.canExecute(CanvasActionController::Paste));
    CanvasPaper other;   // copied nothing: the system clipboard offers the items
    QVERIFY(other.hasClipboardData());
    QGuiApplication::clipboard()->setText("plain text");
    QVERIFY(!other.hasClipboardData());
    QVERIFY(paper.hasClipboardData());   // its own copy stays
}

void TestLabelCanvasActions::oneRevisionPerPass()
{
    CanvasPaper paper;
    CanvasActionController c;
    c.setCanvas(&paper);
    QSignalSpy spy(&c, &CanvasActionController::actionStateChanged);
    QTRY_COMPARE(spy.count(), 1);
    const qulonglong r = c.revision();
    emit paper.selectedItemChanged();
    emit paper.itemCountChanged();
    emit paper.actionAvailabilityChanged();
    QCOMPARE(c.revision(), r);
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(c.revision(), r + 1);
    QCOMPARE(c.property("actionStateRevision").toULongLong(), c.property("revision").toULongLong());
    QTest::qWait(0);
    QCOMPARE(spy.count(), 2);
}

void TestLabelCanvasActions::canvasChangesAndDestruction()
{
    auto* paper = new CanvasPaper;
    CanvasPaper other;
    CanvasActionController c;
    QSignalSpy canvases(&c, &CanvasActionController::canvasChanged);
    QSignalSpy states(&c, &CanvasActionController::actionStateChanged);
    c.setCanvas(paper);
    c.setCanvas(paper);
    QCOMPARE(canvases.count(), 1);
    c.setCanvas(&other);
    QCOMPARE(canvases.count(), 2);
    QTRY_COMPARE(states.count(), 1);
    emit paper->itemCountChanged();   // no longer connected
    QTest::qWait(0);
    QCOMPARE(states.count(), 1);
    c.setCanvas(paper);
    QTRY_COMPARE(states.count(), 2);
    delete paper;
    QCOMPARE(c.canvas(), nullptr);
    QCOMPARE(canvases.count(), 4);
    QTRY_COMPARE(states.count(), 3);
}

void TestLabelCanvasActions::valuesOutsideTheActions()
{
    CanvasPaper paper;
    paper.createShape(0, 0, 0);
    CanvasActionController c;
    c.setCanvas(&paper);
    QVERIFY(!c.canExecute(CanvasActionController::Action(14)));
    QVERIFY(!c.execute(CanvasActionController::Action(-1)));
    QVERIFY(c.canTrigger(CanvasActionController::SelectAll));
}

void TestLabelCanvasActions::copyAndPasteThroughTheActions()
{
    CanvasPaper paper;
    CanvasItem* a = paper.createShape(0, 100, 100);
    a->setItemGeometry(100, 100, 50, 50, 0);
    a->setLocked(true);
    CanvasActionController c;
    c.setCanvas(&paper);
    QVERIFY(c.execute(CanvasActionController::Copy));
    QVERIFY(c.execute(CanvasActionController::Paste));
    QVERIFY(c.execute(CanvasActionController::Paste));
    QCOMPARE(paper.itemCount(), 3);
    CanvasItem* second = paper.items().at(2);
    QVERIFY(qAbs(second->x() - (100 + 2 * CanvasPaper::kCascadeStep)) < 1e-3);
    QVERIFY(!second->isLocked());
    QCOMPARE(paper.selectedItem(), second);
    QVERIFY(c.execute(CanvasActionController::Duplicate));
    QCOMPARE(paper.itemCount(), 4);
    paper.undo();
    paper.undo();
    QCOMPARE(paper.itemCount(), 2);
    paper.selectItem(a);
    QVERIFY(c.execute(CanvasActionController::Cut));
    QCOMPARE(paper.itemCount(), 1);
}

FERROW_TEST_MAIN(TestLabelCanvasActions)
#include "tst_labelcanvasactions.moc"
