// The editor view's editing commands: each reaches its document operation,
// and the view repaints and asks for the toolbar state afterwards.

#include "testmain.h"

#include "editfixtures.h"
#include "editorview.h"
#include <QSignalSpy>
#include <functional>

using namespace editfixtures;

namespace {

using Command = std::function<void(EditorView&)>;

// Counts the view's paint events.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Returning false passes the event on, so the view still paints itself while it is being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Four squares a, b, c, d side by side in the root, in this order.
void addFour(CSVGDocument& doc)
{
    CSVGElement* root = doc.GetSvgRoot();
    // Position and last number differ from square to square, so no two of them share an edge or a
    // size before a command runs. The align rows rely on this: a starts at left 100 and c at left
    // 300, and equal values afterwards can only come from the command.
    addSquare(doc, root, L"a", 100, 100, 30);
    addSquare(doc, root, L"b", 200, 140, 40);
    addSquare(doc, root, L"c", 300, 180, 50);
    addSquare(doc, root, L"d", 400, 220, 60);
    boxAll(doc);
}

// Looks the element up again at every call, so a box read after a command shows the geometry of
// that moment.
QRectF boxOf(CSVGDocument& doc, const wchar_t* id)
{
    return shapeOf(byId(doc, id))->GetRotatedBoundRect();
}

} // namespace

// A parent with the design window's selection slots, counting their calls.
class SelectionReceiver : public QWidget
{
    Q_OBJECT

public:
    int selected = 0;
    int cleared = 0;

public slots:
    // The test makes no connection itself. Being the parent handed to the view's constructor is
    // enough for these slots to be called, so their names and parameters have to stay as the view
    // expects them.
    void slot_selectElement(ELEMENT_DATA, bool) { ++selected; }
    void slot_clearAllSelectElement() { ++cleared; }
};

// Lets QTest carry a std::function in a data column. Without it addColumn and QFETCH of Command
// would not compile, and the macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class TestEditorViewCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandReachesDocument_data();
    void commandReachesDocument();
    void alignMovesSelection_data();
    void alignMovesSelection();
    void deleteUndoRedo();
    void selectionCommands();
    void continueDrawingNeedsAnOutline();
    void textToolCaret();
    void layerPanelSelectionNotReportedBack();
    void takeApartByKind_data();
    void takeApartByKind();
    void visibilityFromLayerPanel();
};

void TestEditorViewCommands::commandReachesDocument_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("order");

    // Turns a pointer to a member function into a Command. The pointer is captured by value and
    // the view comes in at the call, because the rows are built before any view exists.
    const auto run = [](void (EditorView::*op)()) { return Command([op](EditorView& v) { (v.*op)(); }); };
    // The child order runs from bottom to top. One step up moves b past its next sibling c, so a,
    // b, c, d becomes a, c, b, d; to the top moves it past d as well.
    QTest::newRow("one step up") << run(&EditorView::LayerUP) << QStringList{"b"}
                                 << QStringList{"a", "c", "b", "d"};
    QTest::newRow("to the top") << run(&EditorView::LayerTop) << QStringList{"b"}
                                << QStringList{"a", "c", "d", "b"};
    QTest::newRow("one step down") << run(&EditorView::LayerDown) << QStringList{"c"}
                                   << QStringList{"a", "c", "b", "d"};
    QTest::newRow("to the bottom") << run(&EditorView::LayerBottom) << QStringList{"c"}
                                   << QStringList{"c", "a", "b", "d"};
    QTest::newRow("delete slot") << run(&EditorView::OnDel) << QStringList{"b", "d"} << QStringList{"a", "c"};
    // "g*" stands for whichever id starting with g the new group was given. The group takes the
    // place of its members: at the front for a and b, at the end for c and d.
    QTest::newRow("group slot") << run(&EditorView::OnGroup) << QStringList{"a", "b"}
                                << QStringList{"g*", "c", "d"};
    QTest::newRow("group") << run(&EditorView::Group) << QStringList{"c", "d"} << QStringList{"a", "b", "g*"};
}

void TestEditorViewCommands::commandReachesDocument()
{
    QFETCH(Command, command);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, order);

    EditorView view;
    view.resize(900, 700);
    view.show();
    // A widget gets paint events only once its window is exposed, so the repaint check at the end
    // depends on this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    CSVGDocument& doc = *view.document();
    addFour(doc);
    selectIds(doc, selected);
    // The counter and the spy are set up after the squares are added and selected, so signals and
    // paint events already handled by then are not credited to the command.
    PaintCounter counter;
    view.installEventFilter(&counter);
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    const int stepsBefore = undoSteps(doc);

    command(view);

    QStringList ids = childIds(doc.GetSvgRoot());
    // Replaces the group's id by the placeholder of the data rows. The squares are named a to d,
    // so the prefix cannot match one of them.
    for (QString& id : ids) {
        if (id.startsWith(QLatin1Char('g')))
            id = QStringLiteral("g*");
    }
    QCOMPARE(ids, order);
    // One command is one undo step, even where it touches two squares, as the delete and group
    // rows do.
    QCOMPARE(undoSteps(doc), stepsBefore + 1);
    QVERIFY(toolbar.count() >= 1);
    // Qt delivers a requested repaint later from the event loop. The retrying check keeps that
    // loop running; a plain QVERIFY here could look before the event had come.
    QTRY_VERIFY(counter.paints > 0);
}

void TestEditorViewCommands::alignMovesSelection_data()
{
    QTest::addColumn<Command>("command");
    // Picks the comparison made in the test; each name has to match one branch there, since an
    // unmatched one would check nothing about the alignment.
    QTest::addColumn<QString>("edge");

    const auto run = [](void (EditorView::*op)()) { return Command([op](EditorView& v) { (v.*op)(); }); };
    QTest::newRow("left") << run(&EditorView::LeftAlign) << "left";
    QTest::newRow("top") << run(&EditorView::TopAlign) << "top";
    QTest::newRow("right") << run(&EditorView::RightAlign) << "right";
    QTest::newRow("bottom") << run(&EditorView::BottomAlign) << "bottom";
    QTest::newRow("same width") << run(&EditorView::AlignSameWidth) << "width";
    QTest::newRow("same height") << run(&EditorView::AlignSameHeight) << "height";
}

void TestEditorViewCommands::alignMovesSelection()
{
    QFETCH(Command, command);
    QFETCH(QString, edge);

    EditorView view;
    CSVGDocument& doc = *view.document();
    addFour(doc);
    // The view is not shown here, as only geometry is compared. With a and c selected, b lies
    // between them in the order and serves as the unselected neighbour.
    selectIds(doc, {"a", "c"});
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    command(view);

    const QRectF a = boxOf(doc, L"a");
    const QRectF c = boxOf(doc, L"c");
    // Half a unit of tolerance absorbs rounding in the computed boxes. Only agreement is checked,
    // not which of the two squares moved to meet the other.
    const auto same = [](qreal x, qreal y) { return qAbs(x - y) < 0.5; };
    if (edge == "left")
        QVERIFY2(same(a.left(), c.left()), qPrintable(QStringLiteral("%1 %2").arg(a.left()).arg(c.left())));
    else if (edge == "top")
        QVERIFY(same(a.top(), c.top()));
    else if (edge == "right")
        QVERIFY(same(a.right(), c.right()));
    else if (edge == "bottom")
        QVERIFY(same(a.bottom(), c.bottom()));
    else if (edge == "width")
        QVERIFY(same(a.width(), c.width()));
    else if (edge == "height")
        QVERIFY(same(a.height(), c.height()));
    // b and d were not selected and stay where they were.
    QCOMPARE(boxOf(doc, L"b").topLeft(), QPointF(200, 140));
    // At least one signal is asked for, so a command may announce its change more than once.
    QVERIFY(toolbar.count() >= 1);
}

void TestEditorViewCommands::deleteUndoRedo()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    addFour(doc);
    selectIds(doc, {"b"});
    view.OnDel();
    QCOMPARE(childIds(doc.GetSvgRoot()), (QStringList{"a", "c", "d"}));
    // Created after the delete, so the counts below belong to undo and redo alone: one signal for
    // each.
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    view.OnUndo();
    // Undo has to put b back between a and c; appending it at the end would fail this comparison.
    QCOMPARE(childIds(doc.GetSvgRoot()), (QStringList{"a", "b", "c", "d"}));
    QCOMPARE(toolbar.count(), 1);
    view.OnRedo();
    QCOMPARE(childIds(doc.GetSvgRoot()), (QStringList{"a", "c", "d"}));
    QCOMPARE(toolbar.count(), 2);
}

void TestEditorViewCommands::selectionCommands()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    addFour(doc);
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    view.SelectAll();
    QCOMPARE(doc.GetSelectedList().size(), 4);
    // Selecting four squares asks for the toolbar state once, not once per square.
    QCOMPARE(toolbar.count(), 1);
    view.ClearSelection();
    QVERIFY(doc.GetSelectedList().isEmpty());
    QCOMPARE(toolbar.count(), 2);

    // A selection from the layer panel selects without being reported back.
    view.SelectFromLayerPanel({"c", "a"});
    QCOMPARE(doc.GetSelectedList().size(), 2);
    QCOMPARE(toolbar.count(), 3);
}

void TestEditorViewCommands::continueDrawingNeedsAnOutline()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    addRect(doc, doc.GetSvgRoot(), L"r", 10, 10, 50, 50);
    boxAll(doc);
    selectIds(doc, {"r"});
    // The rectangle is the only selected element and gives the command nothing to continue. The
    // snapshot, the mouse mode and the silent toolbar signal together show that it gave up without
    // side effects.
    const QStringList before = snapshot(doc);
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);
    view.OnDrawContinue();
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(doc.GetMouseMode(), 0);
    QCOMPARE(toolbar.count(), 0);
}

void TestEditorViewCommands::textToolCaret()
{
    EditorView view;
    // -1 means that no caret timer is running. Choosing the text tool is not enough to start one;
    // the second call differs only in its fourth argument, and that starts the timer and shows the
    // caret.
    QCOMPARE(view.caretTimerId(), -1);
    view.SetDrawTool(EditorView::ToolText, {}, {}, false, false);
    QCOMPARE(view.caretTimerId(), -1);
    view.SetDrawTool(EditorView::ToolText, {}, {}, true, false);
    QVERIFY(view.caretTimerId() != -1);
    QVERIFY(view.document()->IsCaretVisible());
}

void TestEditorViewCommands::layerPanelSelectionNotReportedBack()
{
    SelectionReceiver window;
    // The view is created on the heap because the window, as its parent, deletes it.
    auto* view = new EditorView(&window);
    CSVGDocument& doc = *view->document();
    addFour(doc);

    // An ordinary selection reaches the design window.
    doc.SelectAll();
    // The slot is called once per selected element, so four squares give four calls.
    QCOMPARE(window.selected, 4);
    QVERIFY(window.cleared > 0);

    // Back to zero, so that the checks below see only what the layer panel's selection causes.
    window.selected = 0;
    window.cleared = 0;
    view->SelectFromLayerPanel({"b", "c"});
    QCOMPARE(doc.GetSelectedList().size(), 2);
    QCOMPARE(window.selected, 0);
    QCOMPARE(window.cleared, 0);

    // Afterwards the relays work again, once each.
    doc.SelectAll();
    // Exact numbers catch relays that were connected twice on the way back: that would give 8 and
    // 2 instead of 4 and 1.
    QCOMPARE(window.selected, 4);
    QCOMPARE(window.cleared, 1);
}


void TestEditorViewCommands::takeApartByKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("takenApart");
    QTest::newRow("unified") << "merge_undo_unified" << true;
    // Only the kind that belongs to a unify may take it apart, and the match is case-sensitive.
    QTest::newRow("subtract kind on a unify") << "merge_undo_sub" << false;
    QTest::newRow("difference kind on a unify") << "merge_undo_difference" << false;
    QTest::newRow("other") << "merge_undo_other" << false;
    QTest::newRow("case counts") << "MERGE_UNDO_UNIFIED" << false;
}

void TestEditorViewCommands::takeApartByKind()
{
    QFETCH(QString, kind);
    QFETCH(bool, takenApart);

    EditorView view;
    CSVGDocument& doc = *view.document();
    addFour(doc);
    selectIds(doc, {"a", "b"});
    // The unify goes through the parse worker and comes back as one step.
    view.layerUnified();
    // The result arrives through the event loop, so the check retries for up to five seconds. a
    // and b become one merge element, which turns four children into three.
    QTRY_COMPARE_WITH_TIMEOUT(doc.GetSvgRoot()->GetChildCount(), 3, 5000);
    CSVGElement* merge = doc.GetSvgRoot()->GetChildren().front();
    QCOMPARE(merge->GetType(), int(SVG_ELEM_MERGE));
    // Selected explicitly, so the command below does not depend on what the unify left selected.
    selectOnly(doc, {merge});
    QSignalSpy toolbar(&doc, &CSVGDocument::sig_toolBarChange);

    view.layerUndoMerge(kind);

    // A merge that stays intact keeps the first place under an id the test does not fix, hence the
    // placeholder. The ids are left as they are when it was taken apart, so a and b must return
    // under their own names.
    const QStringList expected = takenApart ? QStringList{"a", "b", "c", "d"} : QStringList{"*", "c", "d"};
    QStringList ids = childIds(doc.GetSvgRoot());
    if (!takenApart)
        ids[0] = QStringLiteral("*");
    QCOMPARE(ids, expected);
    // The toolbar is asked for once in every row, also when the kind does not fit and nothing is
    // taken apart.
    QCOMPARE(toolbar.count(), 1);
}

void TestEditorViewCommands::visibilityFromLayerPanel()
{
    EditorView view;
    CSVGDocument& doc = *view.document();
    addFour(doc);
    QVERIFY(view.HasVisibleElements());
    const int stepsBefore = undoSteps(doc);

    view.OnSetElementVisible({L"a", L"b", L"c", L"d"}, L"hidden");

    QCOMPARE(byId(doc, L"c")->GetAttribute(L"visibility"), std::wstring(L"hidden"));
    // Hiding four elements in one call is one step, which is why a single undo below is enough to
    // have visible elements again.
    QCOMPARE(undoSteps(doc), stepsBefore + 1);
    QVERIFY(!view.HasVisibleElements());
    view.OnUndo();
    QVERIFY(view.HasVisibleElements());
}

// The moc output included after this line holds the meta-object code of the Q_OBJECT classes
// declared in this source file; without it they would not link.
FERROW_TEST_MAIN(TestEditorViewCommands)
#include "tst_editorviewcommands.moc"
