// The design window's editing channels over a real editor view and
// document: the context menu and its rows, the layer panel's command keys
// and the attribute edits of the selection.
#include "editfixtures.h"
#include "editorview.h"
#include "svgdocument.h"
#include "view_mainwindow.h"

#include "common.h"
#include "klhelper.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "testmain.h"

#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <climits>
#include <functional>
#include <memory>

using namespace editfixtures;

namespace {

using WindowCall = std::function<void(View_MainWindow&)>;
using Pairs = QList<QPair<QString, QString>>;

// Squares a and b selected, c beside them unselected; a and b carry a
// green stroke, a dash pattern and full opacities.
void addSelectedPair(CSVGDocument& doc)
{
    // The root is fetched once and all three squares become its direct children, in the order a,
    // b, c.
    CSVGElement* root = doc.GetSvgRoot();
    for (const wchar_t* id : {L"a", L"b", L"c"}) {
        // The first letter of the id picks the x position: a at 100, b at 200, c at 300. With side
        // 40 this leaves a gap of 60 between neighbours, so none of them overlap.
        CSVGElement* square = addSquare(doc, root, id, id[0] == L'a' ? 100 : id[0] == L'b' ? 200 : 300, 100, 40);
        // These start values differ from the ones the attribute rows write. The green stroke is
        // also what the transparent stroke row expects to find still in place after its edit.
        square->SetAttribute(L"stroke", L"#00FF00", true);
        square->SetAttribute(L"stroke-opacity", L"1", true);
        square->SetAttribute(L"fill-opacity", L"1", true);
        square->SetAttribute(L"stroke-dasharray", L"9 9", true);
    }
    boxAll(doc);
    // Only a and b take part in an edit. c has the same attributes, so a change that leaks past
    // the selection shows up on it.
    selectOnly(doc, {byId(doc, L"a"), byId(doc, L"b")});
}

QString attribute(CSVGDocument& doc, const wchar_t* id, const QString& name)
{
    // The result of byId is used without a check, so the id must belong to an element of the
    // document.
    return q(byId(doc, id)->GetAttribute(name.toStdWString()));
}

// a and b overlap, c and d stand apart; a text t below them.
void addDesign(CSVGDocument& doc)
{
    // The insertion order a, b, c, d, t is the stacking order that the layer commands change and
    // that panelLayerUpAndMenuUpAgree spells out.
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 60);
    // With side 60, a spans 100 to 160 and b spans 130 to 190 on both axes, so they share a 30 by
    // 30 square. The merge commands need this common area to give distinct results.
    addSquare(doc, root, L"b", 130, 130, 60);
    addSquare(doc, root, L"c", 300, 100, 40);
    addSquare(doc, root, L"d", 400, 100, 40);
    addText(doc, L"t", L"Abc", 100, 400);
    boxAll(doc);
}

// What a command can change, with the ids that commands make replaced by
// "*": the tree with boxes and texts, the selection, the undo steps, the
// zoom and the clipboard.
QStringList outcome(EditorView& view)
{
    CSVGDocument& doc = *view.document();
    // The ids addDesign hands out are kept as they are. Ids made by a command may differ between
    // two windows, so printing them would make equal designs compare as different.
    static const QStringList ownIds{"a", "b", "c", "d", "t"};
    QStringList lines;
    // The walk uses its own stack of element and depth instead of recursion. The depth becomes the
    // indentation of the line, so moving an element into or out of a group changes the text.
    std::vector<std::pair<CSVGElement*, int>> pending{{doc.GetSvgRoot(), 0}};
    while (!pending.empty()) {
        // The pair is copied out before pop_back, which destroys the entry on the stack.
        auto [element, depth] = pending.back();
        pending.pop_back();
        const QString id = q(element->GetId());
        // The root and elements without a shape get an empty rectangle and print as 0,0 0x0, so
        // each element still yields one line.
        const QRectF box = element == doc.GetSvgRoot() ? QRectF() : shapeOf(element)
                                                                        ? shapeOf(element)->GetRotatedBoundRect()
                                                                        : QRectF();
        // The first arg call fills three places in one pass, so a percent sign in a tag or id is
        // not taken for a later placeholder. Coordinates are rounded to whole units, and the text
        // is added for text elements only.
        lines << QStringLiteral("%1%2 %3 %4,%5 %6x%7 %8")
                     .arg(QString(depth, QLatin1Char(' ')), q(element->GetTagName()),
                          ownIds.contains(id) ? id : QStringLiteral("*"))
                     .arg(qRound(box.x()))
                     .arg(qRound(box.y()))
                     .arg(qRound(box.width()))
                     .arg(qRound(box.height()))
                     .arg(element->GetType() == SVG_ELEM_TEXT ? q(element->GetText()) : QString());
        // Children go onto the stack last to first, so the first child is popped first and the
        // lines follow the document order. Without this a change of layer order would be harder to
        // read in a failure message.
        const auto& children = element->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it, depth + 1);
    }
    // Only the number of selected elements is recorded, not which ones they are.
    lines << QStringLiteral("selected %1").arg(doc.GetSelectedList().size());
    lines << QStringLiteral("steps %1").arg(undoSteps(doc));
    lines << QStringLiteral("scale %1").arg(view.GetScale(), 0, 'f', 3);
    // Only the length of the clipboard text is recorded. The clipboard belongs to the application,
    // so the outcomes of two windows read the same one at any given moment.
    lines << QStringLiteral("clipboard %1").arg(QApplication::clipboard()->text().size());
    return lines;
}

// Waits until the document has a merge result among the root's children
// and selects it alone.
bool selectMergeResult(CSVGDocument& doc)
{
    // Looks at direct children of the root only and returns the first merge element, or null while
    // there is none.
    const auto find = [&doc]() -> CSVGElement* {
        for (CSVGElement* child : doc.GetSvgRoot()->GetChildren()) {
            if (child->GetType() == SVG_ELEM_MERGE)
                return child;
        }
        return nullptr;
    };
    // A merge result may appear after the command has returned, so the wait keeps events running
    // for up to five seconds. A timeout becomes false, which makes the preparation fail in
    // actsLikeCommandOnTwin.
    if (!QTest::qWaitFor([&] { return find() != nullptr; }, 5000))
        return false;
    // No events run between the end of the wait and this second search, so it finds the element
    // again and never passes null.
    selectOnly(doc, {find()});
    return true;
}

} // namespace

using ViewCall = std::function<void(EditorView&)>;
// Brings a document into the state a row starts from; false when it
// could not.
using Prepare = std::function<bool(EditorView&)>;

Prepare selecting(const QStringList& ids)
{
    // The ids are captured by value because the returned function is stored in test tables and
    // runs long after the caller's list is gone.
    return [ids](EditorView& v) {
        selectIds(*v.document(), ids);
        return true;
    };
}

// a and b grouped, the group selected.
bool groupPair(EditorView& v)
{
    selectIds(*v.document(), {"a", "b"});
    v.Group();
    // Two elements were selected before, so a selection of one shows that the group was made and
    // took over the selection. If nothing was grouped, the count stays at two and the row stops
    // here.
    return v.document()->GetSelectedList().size() == 1;
}

// QTest::addColumn and QFETCH carry these function types through the meta type system, which needs
// them declared at global scope. Pairs needs no declaration, since Qt handles QList and QPair of
// known types by itself.
Q_DECLARE_METATYPE(WindowCall)
Q_DECLARE_METATYPE(ViewCall)
Q_DECLARE_METATYPE(Prepare)

class TestDesignContext : public QObject
{
    Q_OBJECT

private:
    // Owned here and made anew by init for each test function and each data row, then destroyed by
    // cleanup. No row sees the design or the undo steps of another.
    std::unique_ptr<View_MainWindow> m_window;

    // The reference is good only while m_window lives, that is between init and cleanup.
    CSVGDocument& doc() const { return *m_window->editorView()->document(); }

    // act on the window changes its design (prepared by prepare) as command
    // on a twin window's view, run once, does.
    // then, when given, runs on both views afterwards (a paste shows a copy).
    void actsLikeCommandOnTwin(const WindowCall& act, const Prepare& prepare, const ViewCall& command,
                               const ViewCall& then = ViewCall())
    {
        // A failed check inside this helper leaves the helper only; the calling test goes on with
        // its own checks. The view's document must be empty on entry, because addDesign adds to
        // what is there.
        EditorView& view = *m_window->editorView();
        addDesign(*view.document());
        QVERIFY(prepare(view));
        // Taken after the preparation, so that only the effect of act, and of then if given,
        // counts as a change.
        const QStringList before = outcome(view);
        act(*m_window);
        if (then)
            then(view);
        // A change is required before anything is compared. Otherwise an act that does nothing
        // would pass whenever the command does nothing either. The retry allows for commands that
        // finish after they return.
        QTRY_VERIFY_WITH_TIMEOUT(outcome(view) != before, 5000);

        // The twin is opened only after act has run on the first window. It is local and closes
        // when the helper returns.
        std::unique_ptr<View_MainWindow> twinWindow = openWindow();
        QVERIFY(twinWindow);
        EditorView& twin = *twinWindow->editorView();
        addDesign(*twin.document());
        // The act may have filled the clipboard, so it is emptied to give the twin the same start
        // that init gave the first window. This has to come before prepare, since some
        // preparations copy an element themselves.
        QApplication::clipboard()->clear();
        QVERIFY(prepare(twin));
        // The command is called once. If the act ran it twice, for example moving a layer up by
        // two places, the two outcomes would differ.
        command(twin);
        if (then)
            then(twin);
        // Both outcomes are computed afresh on each try, so either window may still be finishing
        // its work when the comparison starts.
        QTRY_COMPARE_WITH_TIMEOUT(outcome(view), outcome(twin), 5000);
    }

    static std::unique_ptr<View_MainWindow> openWindow()
    {
        auto window = std::make_unique<View_MainWindow>();
        // The fixed size keeps the point 400,300, at which the tests open the menu, inside the
        // window.
        window->resize(1200, 900);
        window->show();
        // Returns null when the window does not get exposed in time. Callers check for it before
        // they use the window.
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void init()
    {
        Common::Instance()->setGuideing(false);
        // The clipboard outlives the windows, so text left by an earlier row would otherwise enter
        // this row's outcome.
        QApplication::clipboard()->clear();
        m_window = openWindow();
        QVERIFY(m_window);
    }

    // Runs after failed rows too, so each window is closed before the next one opens.
    void cleanup() { m_window.reset(); }

    // Opens the context menu over the canvas and clicks the row of key (in
    // the merge sub-menu, shown for it, when the row is there).
    static void clickMenuRow(View_MainWindow& w, const QString& key)
    {
        // The signal is emitted directly with a position in window coordinates, which stands in
        // for a real right click. This helper sits among the private slots but takes parameters,
        // so Qt Test does not run it as a test.
        emit w.customContextMenuRequested(QPoint(400, 300));
        KLPushButton* row = w.menuRow(key);
        QVERIFY2(row, qPrintable(key));
        // Only rows that live inside the sub-menu need it opened; for a row of the context menu
        // itself the sub-menu stays as it is.
        if (row->parentWidget() && w.mergeMenu()->isAncestorOf(row))
            w.mergeMenu()->show();
        // Rows are enabled by the tool state; the click is what is tested here.
        row->setEnabled(true);
        // A row may also have been hidden when the menu opened, so it is shown before the mouse
        // event is sent to it.
        row->show();
        // The row reports its click a moment after the press.
        QSignalSpy clicked(row, &KLPushButton::clicked);
        // The spy is connected before the press, and wait() reports only a signal that arrives
        // while it is waiting, which fits a click that comes with a delay.
        QTest::mouseClick(row, Qt::LeftButton);
        QVERIFY(clicked.wait());
    }

    // Shows only the context menu's rows of keys, as a tool state would,
    // so that the menu fits on a small screen.
    static void showOnlyRows(View_MainWindow& w, const QStringList& keys)
    {
        // Each row is recognised by its "key" property. A row without one yields an empty string
        // and is hidden too, unless keys holds an empty entry.
        for (QWidget* row : w.contextMenu()->actions())
            row->setVisible(keys.contains(row->property("key").toString()));
    }

    // --- context menu ----------------------------------------------------------------------

    void menuRowRunsItsCommandOnce_data()
    {
        // Each row gives the key of a menu row, the ids to select first and the view command that
        // the click must equal.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<ViewCall>("command");

        // Wraps a pointer to a member function without parameters into a ViewCall. The pointer is
        // captured by value, so the row keeps working after this function has returned.
        const auto run = [](void (EditorView::*op)()) { return ViewCall([op](EditorView& v) { (v.*op)(); }); };
        const QStringList pair{"a", "b"};
        // a is the first child and has room to move up; d has three elements before it and has
        // room to move down. An element already at its end would not move, and the helper would
        // time out waiting for a change.
        QTest::newRow("up") << "up" << QStringList{"a"} << run(&EditorView::LayerUP);
        QTest::newRow("top") << "top" << QStringList{"a"} << run(&EditorView::LayerTop);
        QTest::newRow("down") << "down" << QStringList{"d"} << run(&EditorView::LayerDown);
        QTest::newRow("bottom") << "bottom" << QStringList{"d"} << run(&EditorView::LayerBottom);
        QTest::newRow("cut") << "cut" << QStringList{"c"} << run(&EditorView::OnCut);
        QTest::newRow("copy") << "copy" << QStringList{"c"} << run(&EditorView::OnCopy);
        QTest::newRow("copyPaste") << "copyPaste" << QStringList{"c"} << run(&EditorView::OnCopyPaste);
        QTest::newRow("delete") << "delete" << QStringList{"c"} << run(&EditorView::OnDel);
        // These rows use the overlapping pair a and b, because grouping and merging need more than
        // one element.
        QTest::newRow("group") << "group" << pair << run(&EditorView::Group);
        QTest::newRow("slice") << "slice" << pair << run(&EditorView::layerSection);
        QTest::newRow("attach") << "attach" << pair << run(&EditorView::layerAttach);
        QTest::newRow("weld") << "weld" << pair << run(&EditorView::layerWeld);
        QTest::newRow("unified") << "unified" << pair << run(&EditorView::layerUnified);
        QTest::newRow("sub") << "sub" << pair << run(&EditorView::layerSub);
        QTest::newRow("intersect") << "intersect" << pair << run(&EditorView::layerIntersect);
        QTest::newRow("difference") << "difference" << pair << run(&EditorView::layerDifference);
        // The key of this row is merge_merge. A plain "merge" is not a panel command, as
        // unknownPanelKeysRunNothing shows.
        QTest::newRow("merge layers") << "merge_merge" << pair << run(&EditorView::layerMerge);
    }

    // A click on the row changes the design as its view command run once on
    // a twin window does, and closes the context menu and the sub-menu.
    void menuRowRunsItsCommandOnce()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, selected);
        QFETCH(ViewCall, command);

        const Prepare select = selecting(selected);
        // Copying leaves the tree as it was, so the copy row pastes on both windows afterwards.
        // The other rows pass an empty ViewCall, which the helper tests as false and skips.
        actsLikeCommandOnTwin([&](View_MainWindow& w) { clickMenuRow(w, key); }, select, command,
                              key == QLatin1String("copy") ? ViewCall(&EditorView::OnPaste) : ViewCall());
        // Checked on the first window, where the click took place; on the twin the command is
        // called directly and no menu is opened.
        QVERIFY(m_window->contextMenu()->isHidden());
        QVERIFY(m_window->mergeMenu()->isHidden());
    }

    void ungroupRowTakesTheGroupApart()
    {
        // groupPair leaves the new group as the only selected element, which is what the ungroup
        // command works on.
        actsLikeCommandOnTwin([](View_MainWindow& w) { clickMenuRow(w, QStringLiteral("ungroup")); }, groupPair,
                              ViewCall(&EditorView::UnGroup));
        QVERIFY(m_window->contextMenu()->isHidden());
    }

    // The sub-menu's weld row welds the selection into one outline and
    // closes both menus.
    void weldRowWeldsAndClosesBothMenus()
    {
        CSVGDocument& d = doc();
        addDesign(d);
        selectIds(d, {"a", "b"});
        // Counted after the design and the selection are set up, so the difference below belongs
        // to the weld alone.
        const int steps = undoSteps(d);

        clickMenuRow(*m_window, QStringLiteral("weld"));

        // The weld may finish after the click has returned, so the step count is polled. Exactly
        // one new step is accepted.
        QTRY_COMPARE_WITH_TIMEOUT(undoSteps(d), steps + 1, 5000);
        const QStringList ids = childIds(d.GetSvgRoot());
        // Five children a, b, c, d, t lose a and b and gain one welded outline, which leaves four.
        QVERIFY2(!ids.contains("a") && !ids.contains("b") && ids.size() == 4, qPrintable(ids.join(',')));
        QVERIFY(m_window->contextMenu()->isHidden());
        QVERIFY(m_window->mergeMenu()->isHidden());
    }

    // The panel's "layerUp" and the menu's "up" are the same command.
    void panelLayerUpAndMenuUpAgree()
    {
        addDesign(doc());
        selectIds(doc(), {"b"});
        m_window->slot_mergeOpt(QStringLiteral("layerUp"));

        // A second window with the same start is used, so neither command can build on the result
        // of the other.
        std::unique_ptr<View_MainWindow> other = openWindow();
        QVERIFY(other);
        CSVGDocument& otherDoc = *other->editorView()->document();
        addDesign(otherDoc);
        selectIds(otherDoc, {"b"});
        clickMenuRow(*other, QStringLiteral("up"));

        // b moves from the second to the third place: a, b, c, d, t becomes a, c, b, d, t. The
        // expected order is written out once, so the two windows cannot merely agree on a wrong
        // result.
        QCOMPARE(childIds(doc().GetSvgRoot()), (QStringList{"a", "c", "b", "d", "t"}));
        QCOMPARE(childIds(otherDoc.GetSvgRoot()), childIds(doc().GetSvgRoot()));
        QCOMPARE(undoSteps(otherDoc), undoSteps(doc()));
    }

    // Without a row as sender nothing runs and the menu stays; a row whose
    // key is not a command only closes the menu.
    void rowsThatAreNoCommands()
    {
        addDesign(doc());
        selectIds(doc(), {"c"});
        const QStringList before = outcome(*m_window->editorView());
        // The menu has to be open first, or the later checks that it stayed open would mean
        // nothing.
        emit m_window->customContextMenuRequested(QPoint(400, 300));
        QVERIFY(m_window->contextMenu()->isVisible());

        // Invoked directly and not through a signal, so the slot finds no sender object.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "slot_toolClicked"));
        QPushButton plain;
        // The key is a valid command and c is selected, so a delete would be visible. What keeps
        // it from running is that the sender is a plain QPushButton and not a KLPushButton.
        plain.setProperty("key", QStringLiteral("delete"));
        connect(&plain, &QPushButton::clicked, m_window.get(), &View_MainWindow::slot_toolClicked);
        // QPushButton::click emits its signal at once, so no wait is needed here, unlike with the
        // KLPushButton rows below.
        plain.click();
        QCOMPARE(outcome(*m_window->editorView()), before);
        QVERIFY(m_window->contextMenu()->isVisible());

        // "Delete" differs from the command "delete" only in case, "layerUp" is a key of the panel
        // and not of the menu, and the last key is empty.
        for (const QString& key : {QStringLiteral("Delete"), QStringLiteral("layerUp"), QString()}) {
            KLPushButton row(nullptr, 13);
            row.setProperty("key", key);
            connect(&row, &KLPushButton::clicked, m_window.get(), &View_MainWindow::slot_toolClicked);
            // The previous round closed the menu, so it is opened again for each key; otherwise
            // the check for a hidden menu would pass without any effect of the click.
            emit m_window->customContextMenuRequested(QPoint(400, 300));
            QSignalSpy clicks(&row, &KLPushButton::clicked);
            QTest::mouseClick(&row, Qt::LeftButton);
            QVERIFY(clicks.wait());
            QCOMPARE(outcome(*m_window->editorView()), before);
            QVERIFY2(m_window->contextMenu()->isHidden(), qPrintable(key));
        }
    }

    // The menu opens at the click with the rename row hidden and disabled.
    void menuOpensAtTheClick()
    {
        const QPoint pos(300, 200);
        // rename is made visible here on purpose: that it is hidden afterwards shows that opening
        // the menu hides it.
        showOnlyRows(*m_window, {"cut", "copy", "paste", "rename"});
        emit m_window->customContextMenuRequested(pos);
        Kalvo::KLToolMenu* menu = m_window->contextMenu();
        QVERIFY(menu->isVisible());
        // The signal carries window coordinates while the menu is placed in screen coordinates,
        // hence the mapping.
        QCOMPARE(menu->geometry().topLeft(), m_window->mapToGlobal(pos));
        KLPushButton* rename = m_window->menuRow(QStringLiteral("rename"));
        QVERIFY(rename->isHidden());
        QVERIFY(!rename->isEnabled());
    }

    // Near the window's bottom edge the menu opens upwards, its lower edge
    // at the click, and never above the window's top.
    void menuOpensUpwardsAtTheWindowsBottom_data()
    {
        // fromBottom is the distance from the click to the window's lower edge, and upwards tells
        // which way the menu must open there.
        QTest::addColumn<int>("fromBottom");
        QTest::addColumn<bool>("upwards");
        QTest::newRow("room below") << 380 << false;
        QTest::newRow("at the bottom edge") << 10 << true;
    }

    void menuOpensUpwardsAtTheWindowsBottom()
    {
        QFETCH(int, fromBottom);
        QFETCH(bool, upwards);
        m_window->resize(600, 500);
        m_window->move(0, 0);
        // The window system may apply a resize later, and the click position below is computed
        // from the height, so the new height is awaited first.
        QTRY_COMPARE(m_window->height(), 500);
        showOnlyRows(*m_window, {"cut", "copy", "paste", "delete"});
        // With a height of 500, the distance 380 gives y = 120 and the distance 10 gives y = 490.
        const QPoint pos(100, m_window->height() - fromBottom);
        emit m_window->customContextMenuRequested(pos);
        const QPoint global = m_window->mapToGlobal(pos);
        const QRect g = m_window->contextMenu()->geometry();
        const QRect area(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
        // Checks the setup itself: the menu must be taller than 10 and no taller than 380, or the
        // row would not test the case it is named for.
        QCOMPARE(g.height() > fromBottom, upwards);
        QCOMPARE(g.left(), global.x());
        // QRect::bottom is the last row inside the rectangle, top + height - 1. One is added to
        // get the edge that touches the click.
        if (upwards)
            QCOMPARE(g.bottom() + 1, global.y());
        else
            QCOMPARE(g.top(), global.y());
        // Both rectangles are in screen coordinates, so they can be compared directly. The menu
        // must stay between the window's top and bottom in both cases.
        QVERIFY(g.top() >= area.top());
        QVERIFY(g.bottom() <= area.bottom());
        m_window->resize(1200, 900);
    }

    void menuStaysOnTheScreen_data()
    {
        // 0 puts the click near both edges, 1 near the right edge only and 2 near the bottom edge
        // only.
        QTest::addColumn<int>("corner");
        QTest::newRow("lower right") << 0;
        QTest::newRow("right edge") << 1;
        QTest::newRow("bottom edge") << 2;
    }

    // Near the screen's lower-right corner the menu moves left and up so
    // that it lies fully on the available screen (flush with the right
    // edge; the rows it drops once shown may leave room below).
    void menuStaysOnTheScreen()
    {
        QFETCH(int, corner);
        const QRect screen = Kalvo::KLHelper::getAvailableScreenRect();
        QVERIFY(!screen.isEmpty());
        // The click starts at the centre, and each axis is moved to its edge only when the row
        // asks for it. The other axis then shows that the menu is not shifted without need.
        QPoint global = screen.center();
        // Four pixels from the edge leave no room for the menu to the right of the click, so it
        // has to move left.
        if (corner != 2)
            global.setX(screen.right() - 4);
        if (corner != 1)
            global.setY(screen.bottom() - 4);
        showOnlyRows(*m_window, {"cut", "copy", "paste", "delete"});
        // The signal expects window coordinates. The point may lie outside the window, which does
        // not matter because no real mouse event is sent.
        emit m_window->customContextMenuRequested(m_window->mapFromGlobal(global));

        const QRect g = m_window->contextMenu()->geometry();
        QVERIFY(screen.contains(g));
        // On the axis near an edge the menu must end exactly at the screen's right side; otherwise
        // its left side stays at the click.
        if (corner != 2)
            QCOMPARE(g.right(), screen.right());
        else
            QCOMPARE(g.left(), global.x());
        // Vertically only a move upwards is required, not an exact place, because the final height
        // can be smaller than the one used to position the menu.
        if (corner != 1)
            QVERIFY(g.top() < global.y());
        else
            QCOMPARE(g.top(), global.y());
    }

    // --- layer panel keys ------------------------------------------------------------------

    void panelKeyRunsItsCommandOnce_data()
    {
        // typed is the second argument of slot_mergeOpt. It is empty in all rows but the one for
        // inputText.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<ViewCall>("command");

        const auto select = selecting;
        const auto run = [](void (EditorView::*op)()) { return ViewCall([op](EditorView& v) { (v.*op)(); }); };
        const Prepare pair = select({"a", "b"});
        // Two steps to take back, or two taken back to redo.
        const Prepare twoSteps = [](EditorView& v) {
            // c has neighbours on both sides in the stacking order, so moving it to the top and
            // then to the bottom gives two real undo steps. With two steps present, an undo that
            // ran twice would end in a different state from one that ran once.
            selectIds(*v.document(), {"c"});
            v.LayerTop();
            v.LayerBottom();
            return true;
        };
        // twoSteps is captured by copy because this function runs later from the test table. After
        // both undos there are two steps to redo, so a doubled redo would be noticed as well.
        const Prepare twoUndone = [twoSteps](EditorView& v) {
            twoSteps(v);
            v.OnUndo();
            v.OnUndo();
            return true;
        };
        // Builds a preparation that merges a and b with the given command, waits for the result
        // and selects it. The rows that take a merge apart need that element selected, and the
        // preparation fails if it does not appear.
        const auto mergedPair = [](void (EditorView::*op)()) {
            return Prepare([op](EditorView& v) {
                selectIds(*v.document(), {"a", "b"});
                (v.*op)();
                return selectMergeResult(*v.document());
            });
        };
        // The copy is part of the preparation, so the paste alone is measured as the change.
        const Prepare copied = [](EditorView& v) {
            selectIds(*v.document(), {"c"});
            v.OnCopy();
            return true;
        };
        const Prepare zoomedIn = [](EditorView& v) {
            v.ZoomIn();
            // Fails the preparation if the scale is still 1, since going to 100 % would then
            // change nothing.
            return !qFuzzyCompare(v.GetScale(), 1.0f);
        };
        const Prepare editing = [](EditorView& v) {
            edit(*v.document(), byId(*v.document(), L"t"));
            // Confirms that t is really in edit mode; backspace and typed text are meant for the
            // text and not for the selection in these rows.
            return byId(*v.document(), L"t")->IsEditing();
        };

        QTest::newRow("weld") << "weld" << "" << pair << run(&EditorView::layerWeld);
        QTest::newRow("unified") << "unified" << "" << pair << run(&EditorView::layerUnified);
        QTest::newRow("sub") << "sub" << "" << pair << run(&EditorView::layerSub);
        QTest::newRow("intersect") << "intersect" << "" << pair << run(&EditorView::layerIntersect);
        QTest::newRow("difference") << "difference" << "" << pair << run(&EditorView::layerDifference);
        QTest::newRow("undo") << "undo" << "" << twoSteps << run(&EditorView::OnUndo);
        QTest::newRow("redo") << "redo" << "" << twoUndone << run(&EditorView::OnRedo);
        QTest::newRow("group") << "group" << "" << pair << run(&EditorView::Group);
        QTest::newRow("ungroup") << "ungroup" << "" << Prepare(groupPair) << run(&EditorView::UnGroup);
        QTest::newRow("copyPaste") << "copyPaste" << "" << select({"c"}) << run(&EditorView::OnCopyPaste);
        QTest::newRow("cut") << "cut" << "" << select({"c"}) << run(&EditorView::OnCut);
        QTest::newRow("copy") << "copy" << "" << select({"c"}) << run(&EditorView::OnCopy);
        QTest::newRow("paste") << "paste" << "" << copied << run(&EditorView::OnPaste);
        QTest::newRow("delete") << "delete" << "" << select({"c"}) << run(&EditorView::OnDel);
        QTest::newRow("layerTop") << "layerTop" << "" << select({"a"}) << run(&EditorView::LayerTop);
        QTest::newRow("layerBottom") << "layerBottom" << "" << select({"d"}) << run(&EditorView::LayerBottom);
        QTest::newRow("layerUp") << "layerUp" << "" << select({"a"}) << run(&EditorView::LayerUP);
        QTest::newRow("layerDown") << "layerDown" << "" << select({"d"}) << run(&EditorView::LayerDown);
        // Starts from an empty selection, so the number of selected elements has to change.
        QTest::newRow("selectAll") << "selectAll" << "" << select({}) << run(&EditorView::SelectAll);
        QTest::newRow("slice") << "slice" << "" << pair << run(&EditorView::layerSection);
        QTest::newRow("attach") << "attach" << "" << pair << run(&EditorView::layerAttach);
        QTest::newRow("merge_merge") << "merge_merge" << "" << pair << run(&EditorView::layerMerge);
        // The key is also passed on to layerUndoMerge, so the twin gets the same string that the
        // panel receives.
        QTest::newRow("takes a unify apart") << "merge_undo_unified" << "" << mergedPair(&EditorView::layerUnified)
                                              << ViewCall([](EditorView& v) {
                                                     v.layerUndoMerge(QStringLiteral("merge_undo_unified"));
                                                 });
        QTest::newRow("takes a subtraction apart")
            << "merge_undo_sub" << "" << mergedPair(&EditorView::layerSub)
            << ViewCall([](EditorView& v) { v.layerUndoMerge(QStringLiteral("merge_undo_sub")); });
        QTest::newRow("zoom in") << "zoom_plus" << "" << select({}) << run(&EditorView::ZoomIn);
        // The zoom keys are found inside a longer key: this one contains "zoom_plus" and must zoom
        // in like the plain key.
        QTest::newRow("zoom in inside a longer key") << "key_zoom_plus_1" << "" << select({})
                                                     << run(&EditorView::ZoomIn);
        QTest::newRow("zoom out") << "zoom_minus" << "" << select({}) << run(&EditorView::ZoomOut);
        // The preparation zooms in first, so that the step back to 1 is visible in the recorded
        // scale.
        QTest::newRow("zoom to 100 %") << "zoom_1" << "" << zoomedIn
                                       << ViewCall([](EditorView& v) { v.ZoomTo(1.0f); });
        QTest::newRow("backspace while editing") << "backspace" << "" << editing << run(&EditorView::BackSpace);
        // The same key with no text in edit mode acts on the selected element c, so both uses of
        // backspace are covered.
        QTest::newRow("backspace deletes the selection") << "backspace" << "" << select({"c"})
                                                         << run(&EditorView::BackSpace);
        QTest::newRow("left") << "left" << "" << select({"a"}) << run(&EditorView::MoveLeft);
        QTest::newRow("right") << "right" << "" << select({"a"}) << run(&EditorView::MoveRight);
        QTest::newRow("typed text") << "inputText" << "xy" << editing << ViewCall([](EditorView& v) {
            std::wstring typed = L"xy";
            v.InputText(typed);
        });
    }

    // The key changes the design as its view command run once on a twin
    // window does.
    void panelKeyRunsItsCommandOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(Prepare, prepare);
        QFETCH(ViewCall, command);
        // A copy stays with the document: the paste after it shows it.
        const ViewCall then = key == QLatin1String("copy") ? ViewCall(&EditorView::OnPaste) : ViewCall();
        // The key goes straight to the panel's slot without a button, together with the typed
        // text.
        actsLikeCommandOnTwin([&](View_MainWindow& w) { w.slot_mergeOpt(key, typed); }, prepare, command, then);
    }

    void buttonKeyRunsItsCommandOnce_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<ViewCall>("command");

        const auto run = [](void (EditorView::*op)()) { return ViewCall([op](EditorView& v) { (v.*op)(); }); };
        // a and c lie side by side with different left and right edges: a spans 100 to 160, c
        // spans 300 to 340. Aligning them horizontally must move something.
        const QStringList two{"a", "c"};
        QTest::newRow("arrange up") << "arrange" << "up" << QStringList{"a"} << run(&EditorView::LayerUP);
        QTest::newRow("arrange top") << "arrange" << "top" << QStringList{"a"} << run(&EditorView::LayerTop);
        QTest::newRow("arrange down") << "arrange" << "down" << QStringList{"d"} << run(&EditorView::LayerDown);
        QTest::newRow("arrange bottom") << "arrange" << "bottom" << QStringList{"d"}
                                        << run(&EditorView::LayerBottom);
        QTest::newRow("align left") << "align" << "left_align" << two << run(&EditorView::LeftAlign);
        QTest::newRow("align hor line") << "align" << "hor_line_align" << two << run(&EditorView::HorLineAlign);
        QTest::newRow("align right") << "align" << "right_align" << two << run(&EditorView::RightAlign);
        // a and c both start at y = 100, so aligning their tops would change nothing. The text t,
        // placed at y = 400, is used instead.
        QTest::newRow("align top") << "align" << "top_align" << QStringList{"a", "t"} << run(&EditorView::TopAlign);
        QTest::newRow("align ver line") << "align" << "ver_line_align" << QStringList{"a", "t"}
                                        << run(&EditorView::VerLineAlign);
        QTest::newRow("align bottom") << "align" << "bottom_align" << QStringList{"a", "t"}
                                      << run(&EditorView::BottomAlign);
        QTest::newRow("align centre") << "align" << "center_align" << QStringList{"a", "t"}
                                      << run(&EditorView::CenterAlign);
        QTest::newRow("vertical distribution") << "align" << "ver_distribution" << QStringList{"a", "c", "t"}
                                               << run(&EditorView::VerticalAlign);
        // Distribution needs three elements with uneven gaps. a ends at 160 and b starts at 130,
        // an overlap of 30, while 210 lie between b's end at 190 and d at 400.
        QTest::newRow("horizontal distribution") << "align" << "hor_distribution" << QStringList{"a", "b", "d"}
                                                 << run(&EditorView::HorizontalAlign);
        QTest::newRow("editor cut") << "editor" << "cut" << QStringList{"c"} << run(&EditorView::OnCut);
        QTest::newRow("editor copy") << "editor" << "copy" << QStringList{"c"} << run(&EditorView::OnCopy);
        QTest::newRow("editor copyPaste") << "editor" << "copyPaste" << QStringList{"c"}
                                          << run(&EditorView::OnCopyPaste);
        QTest::newRow("editor delete") << "editor" << "delete" << QStringList{"c"} << run(&EditorView::OnDel);
    }

    // The unconnected button slots run their command by the button's key.
    void buttonKeyRunsItsCommandOnce()
    {
        QFETCH(QString, slot);
        QFETCH(QString, key);
        QFETCH(QStringList, selected);
        QFETCH(ViewCall, command);

        const Prepare select = selecting(selected);
        actsLikeCommandOnTwin(
            [&](View_MainWindow& w) {
                // The button lives only for this call. That is enough, because the slot is called
                // directly and takes the button as its argument.
                QPushButton button;
                button.setProperty("key", key);
                if (slot == QLatin1String("arrange"))
                    w.slot_layerArrange(&button);
                else if (slot == QLatin1String("align"))
                    w.slot_layerAlign(&button);
                else
                    w.slot_layerEditor(&button);
            },
            select, command, key == QLatin1String("copy") ? ViewCall(&EditorView::OnPaste) : ViewCall());
    }

    void buttonSlotsIgnoreOtherKeys_data()
    {
        // The slot name selects which of the three button slots is called. The key "-" stands for
        // passing no button at all.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("key");
        QTest::newRow("arrange takes no clipboard key") << "arrange" << "delete";
        QTest::newRow("arrange takes no panel key") << "arrange" << "layerUp";
        QTest::newRow("editor takes no order key") << "editor" << "top";
        QTest::newRow("editor takes no empty key") << "editor" << "";
        QTest::newRow("align takes no order key") << "align" << "up";
        QTest::newRow("align case counts") << "align" << "Left_align";
        QTest::newRow("no button") << "editor" << "-";
    }

    void buttonSlotsIgnoreOtherKeys()
    {
        QFETCH(QString, slot);
        QFETCH(QString, key);
        EditorView& view = *m_window->editorView();
        addDesign(*view.document());
        // a and c would visibly move, be reordered or be deleted if one of the slots accepted a
        // key meant for another.
        selectIds(*view.document(), {"a", "c"});
        const QStringList before = outcome(view);

        QPushButton button;
        button.setProperty("key", key);
        // For the key "-" the slot gets a null pointer, although the local button still exists.
        QAbstractButton* sender = key == QLatin1String("-") ? nullptr : &button;
        if (slot == QLatin1String("arrange"))
            m_window->slot_layerArrange(sender);
        else if (slot == QLatin1String("align"))
            m_window->slot_layerAlign(sender);
        else
            m_window->slot_layerEditor(sender);

        QCOMPARE(outcome(view), before);
    }

    void unknownPanelKeysRunNothing_data()
    {
        // These keys are near misses: wrong case, a key that belongs to the menu only, or an
        // unknown word. None may fall through to a command.
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "";
        QTest::newRow("case counts") << "Weld";
        QTest::newRow("case counts in a contained key") << "ZOOM_PLUS";
        QTest::newRow("menu key of the panel's layerUp") << "up";
        QTest::newRow("menu-only merge row") << "merge";
        QTest::newRow("unknown") << "rotate";
    }

    void unknownPanelKeysRunNothing()
    {
        QFETCH(QString, key);
        EditorView& view = *m_window->editorView();
        addDesign(*view.document());
        selectIds(*view.document(), {"a", "b"});
        const QStringList before = outcome(view);
        // outcome records boxes, texts and counts but no attributes, so the document is also
        // compared through snapshot.
        const QStringList tree = snapshot(*view.document());

        // Some typed text is passed along, so the key alone decides that nothing happens and not a
        // missing text.
        m_window->slot_mergeOpt(key, QStringLiteral("typed"));

        QCOMPARE(outcome(view), before);
        QCOMPARE(snapshot(*view.document()), tree);
    }

    // A long typed text reaches the text under edit whole, once.
    void typedTextReachesTheTextUnderEdit()
    {
        EditorView& view = *m_window->editorView();
        addDesign(*view.document());
        edit(*view.document(), byId(*view.document(), L"t"));
        // 5000 characters make a text that was cut short, or entered twice as 10000, show up in a
        // plain comparison.
        const QString typed(5000, QLatin1Char('x'));
        m_window->slot_mergeOpt(QStringLiteral("inputText"), typed);
        // Opening the text for editing selects its characters: the typing replaces them.
        QCOMPARE(q(byId(*view.document(), L"t")->GetText()), typed);
        // An empty text types nothing.
        const int steps = undoSteps(*view.document());
        m_window->slot_mergeOpt(QStringLiteral("inputText"), QString());
        // Counted after the long text went in, so the empty text must not add a step of its own.
        QCOMPARE(undoSteps(*view.document()), steps);
    }

    // --- attribute edits -------------------------------------------------------------------

    void attributeEditIsOneUndoStep_data()
    {
        // expected lists the attribute names and the values that a and b must both hold after the
        // call.
        QTest::addColumn<WindowCall>("call");
        QTest::addColumn<Pairs>("expected");

        QTest::newRow("toolbar pair") << WindowCall([](View_MainWindow& w) {
            w.onToolbarAttrChange(QStringLiteral("stroke"), QStringLiteral("#123456"));
        }) << Pairs{{"stroke", "#123456"}};
        // The two lists are read in parallel: stroke-width gets 7 and fill gets #ABCDEF, together
        // in a single undo step.
        QTest::newRow("toolbar vectors") << WindowCall([](View_MainWindow& w) {
            w.onToolbarAttributesChanged({L"stroke-width", L"fill"}, {L"7", L"#ABCDEF"});
        }) << Pairs{{"stroke-width", "7"}, {"fill", "#ABCDEF"}};
        QTest::newRow("stroke width") << WindowCall([](View_MainWindow& w) { w.OnStrokeWidth(12); })
                                      << Pairs{{"stroke-width", "12"}};
        // Colours are written as upper-case hex: 255 is FF, 10 is 0A and 171 is AB. The opacity is
        // written along with the colour.
        QTest::newRow("stroke colour") << WindowCall([](View_MainWindow& w) { w.OnStrokeColor(QColor(255, 10, 171)); })
                                       << Pairs{{"stroke", "#FF0AAB"}, {"stroke-opacity", "1"}};
        // The alpha here is 1 of 255, the smallest that is not fully transparent, and it still
        // yields an opacity of 1. The alpha value itself is not carried into the attribute.
        QTest::newRow("half transparent stroke counts as opaque")
            << WindowCall([](View_MainWindow& w) { w.OnStrokeColor(QColor(1, 2, 3, 1)); })
            << Pairs{{"stroke", "#010203"}, {"stroke-opacity", "1"}};
        // With alpha 0 only the opacity is set. The stroke keeps the #00FF00 from addSelectedPair
        // and does not turn into the red of the given colour.
        QTest::newRow("transparent stroke") << WindowCall([](View_MainWindow& w) {
            w.OnStrokeColor(QColor(255, 0, 0, 0));
        }) << Pairs{{"stroke-opacity", "0"}, {"stroke", "#00FF00"}};
        QTest::newRow("fill colour") << WindowCall([](View_MainWindow& w) { w.OnFillColor(QColor(0, 0, 255)); })
                                     << Pairs{{"fill", "#0000FF"}, {"fill-opacity", "1"}};
        // The fill likewise keeps the colour the squares were created with, in lower case as it
        // was stored; the blue of the call is not written.
        QTest::newRow("transparent fill") << WindowCall([](View_MainWindow& w) {
            w.OnFillColor(QColor(0, 0, 255, 0));
        }) << Pairs{{"fill-opacity", "0"}, {"fill", "#ff0000"}};
        // Index 3 is covered here and is therefore absent from the table of dashPresets.
        QTest::newRow("dash preset") << WindowCall([](View_MainWindow& w) { w.OnStrokeDashType(3); })
                                     << Pairs{{"stroke-dasharray", "12 5 5 5 8 8"}};
        QTest::newRow("letter spacing") << WindowCall([](View_MainWindow& w) { w.slot_letterSpacingChange("2.5"); })
                                        << Pairs{{"letter-spacing", "2.5"}};
        QTest::newRow("leading") << WindowCall([](View_MainWindow& w) { w.slot_leadingChange("1.5"); })
                                 << Pairs{{"leading", "1.5"}};
        // The button carries the attribute name in "key" and the value in "value"; the slot reads
        // both from it.
        QTest::newRow("alignment button") << WindowCall([](View_MainWindow& w) {
            QPushButton button;
            button.setProperty("key", QStringLiteral("text-anchor"));
            button.setProperty("value", QStringLiteral("middle"));
            w.slot_text_align(&button);
        }) << Pairs{{"text-anchor", "middle"}};
    }

    // Each edit reaches both selected elements, leaves the third alone and
    // is taken back by one undo.
    void attributeEditIsOneUndoStep()
    {
        QFETCH(WindowCall, call);
        QFETCH(Pairs, expected);

        addSelectedPair(doc());
        const QStringList before = snapshot(doc());
        // The lines of c are kept apart, so a change to the unselected square is reported on its
        // own.
        const QString untouched = snapshot(doc()).filter(QStringLiteral("id=c")).join('\n');
        const int steps = undoSteps(doc());
        // Connected after the setup, so only signals caused by the edit are counted.
        QSignalSpy toolbar(&doc(), &CSVGDocument::sig_toolBarChange);

        call(*m_window);

        for (const auto& [name, value] : expected) {
            QCOMPARE(attribute(doc(), L"a", name), value);
            QCOMPARE(attribute(doc(), L"b", name), value);
        }
        QCOMPARE(snapshot(doc()).filter(QStringLiteral("id=c")).join('\n'), untouched);
        // One step even where the call sets two attributes, such as a colour with its opacity; two
        // steps would leave a half-undone edit after the first undo.
        QCOMPARE(undoSteps(doc()), steps + 1);
        QVERIFY(toolbar.count() >= 1);
        // A single undo must restore the whole snapshot taken before the call, including
        // attributes the edit wrote besides the expected ones.
        m_window->editorView()->OnUndo();
        QCOMPARE(snapshot(doc()), before);
    }

    void mismatchedOrEmptyEditsChangeNothing_data()
    {
        QTest::addColumn<WindowCall>("call");
        // Two names with one value: the whole edit is refused, so even stroke, which has a value,
        // stays as it was.
        QTest::newRow("more names than values") << WindowCall([](View_MainWindow& w) {
            w.onToolbarAttributesChanged({L"stroke", L"fill"}, {L"#FF0000"});
        });
        QTest::newRow("more values than names") << WindowCall([](View_MainWindow& w) {
            w.onToolbarAttributesChanged({L"stroke"}, {L"#FF0000", L"#00FF00"});
        });
        // The value is present but there is no attribute name to write it to.
        QTest::newRow("button without a key") << WindowCall([](View_MainWindow& w) {
            QPushButton button;
            button.setProperty("value", QStringLiteral("middle"));
            w.slot_text_align(&button);
        });
        QTest::newRow("no button") << WindowCall([](View_MainWindow& w) { w.slot_text_align(nullptr); });
        // Qt's number parsing accepts "nan" as a number, so a check for successful parsing alone
        // would not stop it.
        QTest::newRow("spacing that is no number") << WindowCall([](View_MainWindow& w) {
            w.slot_letterSpacingChange(QStringLiteral("nan"));
        });
        // 1e308 still fits a double but is far beyond the range of a float, which ends near
        // 3.4e38.
        QTest::newRow("huge leading") << WindowCall([](View_MainWindow& w) {
            w.slot_leadingChange(QStringLiteral("1e308"));
        });
    }

    void mismatchedOrEmptyEditsChangeNothing()
    {
        QFETCH(WindowCall, call);
        addSelectedPair(doc());
        const QStringList before = snapshot(doc());
        const int steps = undoSteps(doc());

        call(*m_window);

        QCOMPARE(snapshot(doc()), before);
        // The step count is checked as well, because an edit that writes the old values again
        // would leave the snapshot equal but add an empty undo step.
        QCOMPARE(undoSteps(doc()), steps);
    }

    void dashPresets_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pattern");
        // The empty pattern is the solid line. It is both the preset at index 0 and the answer to
        // an index outside 0 to 14.
        QTest::newRow("solid") << 0 << "";
        QTest::newRow("1") << 1 << "18 8 10 10";
        QTest::newRow("2") << 2 << "4 4";
        QTest::newRow("4") << 4 << "12 5 5 5 5 5 8 8";
        QTest::newRow("5") << 5 << "18 28";
        QTest::newRow("6") << 6 << "18 10 10 10";
        QTest::newRow("7") << 7 << "18 6 14 14";
        QTest::newRow("8") << 8 << "12 12 8 8";
        QTest::newRow("9") << 9 << "14 8 14 8";
        QTest::newRow("10") << 10 << "10 12";
        QTest::newRow("11") << 11 << "10 8";
        QTest::newRow("12") << 12 << "4 2";
        QTest::newRow("13") << 13 << "2 3";
        QTest::newRow("last") << 14 << "1 2";
        // 15 and -1 test the two ends of the valid range directly; the extreme int values show
        // that no arithmetic on the index goes wrong.
        QTest::newRow("one past the last") << 15 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("lowest int") << INT_MIN << "";
        QTest::newRow("highest int") << INT_MAX << "";
    }

    // Every index sets the pattern, an unknown one the solid line, which
    // replaces the pattern the elements had.
    void dashPresets()
    {
        QFETCH(int, index);
        QFETCH(QString, pattern);
        // The squares start with "9 9", which is none of the presets, so each row, the solid line
        // included, has to replace it.
        addSelectedPair(doc());
        const int steps = undoSteps(doc());

        m_window->OnStrokeDashType(index);

        QCOMPARE(attribute(doc(), L"a", "stroke-dasharray"), pattern);
        QCOMPARE(attribute(doc(), L"b", "stroke-dasharray"), pattern);
        QCOMPARE(attribute(doc(), L"c", "stroke-dasharray"), QStringLiteral("9 9"));
        // An unknown index is an edit like the others and adds one undo step; it is not ignored.
        QCOMPARE(undoSteps(doc()), steps + 1);
    }
};

// The test class is declared in this source file, so its moc output has to be included after it.
// Without that include the members that Q_OBJECT declares would have no definition.
FERROW_TEST_MAIN(TestDesignContext)
#include "tst_designcontext.moc"
