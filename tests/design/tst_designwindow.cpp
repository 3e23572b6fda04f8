// The design window around a real editor view and document: the scroll bars
// kept in step with the view, the font queue of a project, the fresh-canvas
// announcement, the element relays and the load report.
#include "editorview.h"
#include "klmainframe.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "view_mainwindow.h"

#include "common.h"
#include "kltoastex.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <memory>

namespace {

// Side of the square canvas in document units. The view transform turns it into view pixels, so
// the tests work out edges and bar ranges from it at whatever zoom is set.
constexpr double kCanvasSide = 14175.0;

// Where the canvas lies in the view at this moment. It has to be called again after each move or
// zoom, because the result is a copy and doesn't follow the view.
QRectF canvasInView(const EditorView* view)
{
    return view->GetViewTransform().mapRect(QRectF(0, 0, kCanvasSide, kCanvasSide));
}

// Visibility is left unset, since these nodes serve for collecting font ids and not for drawing.
QSharedPointer<Node_JSON> text(const QString& fontId)
{
    auto node = QSharedPointer<TextNode_JSON>::create();
    node->text = QStringLiteral("Ab");
    node->fontId = fontId;
    node->fontSize = 20;
    node->cutType = BaseCut;
    return node;
}

// Keeps the order of the children, which decides the order in which their font ids are found.
QSharedPointer<Node_JSON> group(const QList<QSharedPointer<Node_JSON>>& children)
{
    auto node = QSharedPointer<GroupNode_JSON>::create();
    node->children = children.toVector();
    return node;
}

// Centre and outline are worked out from the same corner and side, so they agree. square(300, 100,
// 50) runs from 300,100 to 350,150 with its centre at 325,125.
QSharedPointer<Node_JSON> square(double x, double y, double side)
{
    auto node = QSharedPointer<ShapeNode_JSON>::create();
    node->cutType = BaseCut;
    node->center = QPointF(x + side / 2, y + side / 2);
    node->path = QStringLiteral("M%1,%2;L%3,%2;L%3,%4;L%1,%4;L%1,%2;Z;").arg(x).arg(y).arg(x + side).arg(y + side);
    return node;
}

// The cast is not checked at run time, so Node has to be the type the node was created as.
// Whatever material the node held is replaced by a single one.
template <typename Node>
void giveMaterial(Node_JSON* node, const GoodsInfo& goods, const QVector<QString>& topics)
{
    static_cast<Node*>(node)->goodsInfo = {goods};
    static_cast<Node*>(node)->topicInfo = topics;
}

// Messages sent to the main page, as "method payload".
QStringList pageMessages(const QSignalSpy& spy, const QString& method)
{
    // The main frame is shared by the whole program, so messages for other pages or methods are
    // left out. The order of sending is kept.
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toString() == QLatin1String("MainPage") && args.at(1).toString() == method)
            out << args.at(2).toString();
    }
    return out;
}

// A plain wheel turn without modifier keys; negative values turn towards the user. sendEvent
// delivers it before returning, so the view can be checked straight away.
void wheel(QWidget* target, QPoint pos, int deltaY)
{
    QWheelEvent event(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}

class TestDesignWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<View_MainWindow> m_window;

    EditorView* view() const { return m_window->editorView(); }

    // The document's tool states stop reaching the window, so a fresh
    // canvas stays fresh: its own first state would end that at once.
    void holdFreshCanvas()
    {
        // A null slot cuts every connection of this one signal to the window. It lasts as long as
        // the window does; init() builds a new one, fully connected, for the next test.
        QObject::disconnect(view()->document(), &CSVGDocument::sig_toolBarChange, m_window.get(), nullptr);
    }

    // Three squares built into the document by its parse worker.
    QList<ELEMENT_DATA> loadThreeSquares()
    {
        CSVGDocument* doc = view()->document();
        // Empties the document first, so that callers can rely on exactly three elements.
        doc->NewCanvas();
        QSignalSpy loaded(view(), &EditorView::sig_loadElementSuccess);
        doc->addProjectData({square(100, 100, 50), square(300, 100, 50), square(500, 100, 50)}, ProjectJsonInfo(),
                            true, false);
        // The signal may have come during addProjectData, which a wait alone would miss. On a
        // timeout the list is empty, and the callers' check for three elements fails there.
        if (loaded.isEmpty() && !loaded.wait(10000))
            return {};
        return m_window->getShownElementDataList();
    }

private slots:
    void init()
    {
        // The guide flag lives in a singleton that outlasts the window, and the load report test
        // switches it on, so it is reset both here and in cleanup().
        Common::Instance()->setGuideing(false);
        m_window = std::make_unique<View_MainWindow>();
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The layout settles after the window is shown. Bar ranges and edges are calculated from
        // the view's height, so tests must not start while it is still small.
        QTRY_VERIFY(view()->GetCanvasRect().height() > 200);
    }

    void cleanup()
    {
        m_window.reset();
        Common::Instance()->setGuideing(false);
    }

    // --- SVG files handed over by the view ---------------------------------------------------

    // The view hands dropped and chosen paths over by name; only a
    // lower-case ".svg" after the first character is opened.
    void openSvgFileOpensOnlyLowerCaseSvg()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The import renames ids: the two designs differ in their width.
        const auto write = [&dir](const QString& name, const QString& width) {
            // The file is closed when the lambda returns, so its content is on disk before the
            // path is opened. An empty string reports a file that couldn't be written.
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                                      "<rect x=\"10\" y=\"10\" width=\"%1\" height=\"40\"/></svg>")
                           .arg(width)
                           .toUtf8());
            return file.fileName();
        };
        const QString upper = write(QStringLiteral("upper.SVG"), QStringLiteral("77"));
        const QString lower = write(QStringLiteral("lower.svg"), QStringLiteral("50"));
        QVERIFY(!upper.isEmpty() && !lower.isEmpty());
        CSVGDocument* doc = view()->document();
        // Reads the document anew at each call, so the same expression serves before and after an
        // opening.
        const auto text = [doc] { return QString::fromStdWString(doc->GetSvgText()); };

        // Opening reads the file at once.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "openSvgFile", Qt::DirectConnection, Q_ARG(QString, upper)));
        // The slot is called by name, which returns false if it can no longer be invoked that way;
        // a direct connection runs it before returning. The upper-case file must leave no trace of
        // its width 77.
        QVERIFY(!text().contains(QLatin1String("width=\"77\"")));
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "openSvgFile", Qt::DirectConnection, Q_ARG(QString, lower)));
        // The same content with a lower-case extension does arrive, so the missing 77 above comes
        // from the name and not from the SVG.
        QVERIFY(text().contains(QLatin1String("width=\"50\"")));
    }

    // --- scroll bars ---------------------------------------------------------------------

    void barAtItsEndPutsTheCanvasEdgeInPlace_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("toMaximum");
        QTest::addColumn<int>("firstValue");
        QTest::newRow("vertical to maximum") << true << true << 3001;
        QTest::newRow("vertical to minimum") << true << false << 2777;
        QTest::newRow("horizontal to maximum") << false << true << 4049;
        QTest::newRow("horizontal to minimum") << false << false << 1234;
    }

    void barAtItsEndPutsTheCanvasEdgeInPlace()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, toMaximum);
        QFETCH(int, firstValue);
        // The four rows run through the same steps; only the bar and the edge looked at differ.
        QScrollBar* bar = vertical ? m_window->verticalBar() : m_window->horizontalBar();
        // Odd steps first, so only the end rule can land the edge exactly.
        bar->setValue(firstValue);
        bar->setValue(firstValue + 17);
        // The bar has to be away from its end before this line, because a slider that is set to
        // the value it already has emits nothing and the view would not move.
        bar->setValue(toMaximum ? bar->maximum() : bar->minimum());

        const QRectF canvas = canvasInView(view());
        // Turned into a QRectF on purpose: its bottom() is top plus height, while QRect's bottom()
        // is one less.
        const QRectF shown(view()->GetCanvasRect());
        const double edge = vertical ? (toMaximum ? canvas.bottom() : canvas.top())
                                     : (toMaximum ? canvas.right() : canvas.left());
        // At the maximum the canvas's far edge meets the far edge of the view. At the minimum its
        // near edge sits 20 pixels inside, the same margin the bar values below are calculated
        // with.
        const double expected = toMaximum ? (vertical ? shown.bottom() : shown.right()) : 20.0;
        QVERIFY2(qAbs(edge - expected) < 1.0, qPrintable(QStringLiteral("edge %1, expected %2").arg(edge).arg(expected)));
    }

    void barMovesTheViewByItsOwnMovement()
    {
        QScrollBar* bar = m_window->verticalBar();
        // Sets a known starting value, so the next step is exactly 150. The canvas moves against
        // the bar: 150 further down the bar puts its top 150 pixels higher, and 50 back on the
        // other bar puts its left edge 50 further right.
        bar->setValue(2000);
        const double top = canvasInView(view()).top();
        bar->setValue(2150);
        QCOMPARE(canvasInView(view()).top(), top - 150);
        m_window->horizontalBar()->setValue(1500);
        const double left = canvasInView(view()).left();
        m_window->horizontalBar()->setValue(1450);
        QCOMPARE(canvasInView(view()).left(), left + 50);
    }

    void viewScrollRepositionsTheBarsWithoutFeedback()
    {
        QScrollBar* vbar = m_window->verticalBar();
        // Starts away from both ends, so that the end rule doesn't take part in the movement.
        vbar->setValue(2000);
        const QTransform before = view()->GetViewTransform();
        QSignalSpy moved(view(), &EditorView::sig_canvasMove);

        wheel(view(), QPoint(400, 300), -120);
        QCOMPARE(moved.count(), 1);
        const QTransform after = view()->GetViewTransform();
        // The wheel's own step only: a bar fed back would have moved the view again.
        QCOMPARE(after.dy(), before.dy() - 50);
        // The bar's value is how far the canvas top lies above the 20 pixel margin: with the top
        // at -1980 the bar stands at 20 + 1980 = 2000.
        QCOMPARE(vbar->value(), int(20 - canvasInView(view()).top()));

        // The bar's last value followed the view: the next drag moves by its own step.
        const double top = canvasInView(view()).top();
        // A drag is measured from the bar's last known value. If the wheel had not updated that,
        // the view would jump by the wheel's 50 pixels as well as the 30.
        vbar->setValue(vbar->value() + 30);
        QCOMPARE(canvasInView(view()).top(), top - 30);
    }

    void zoomSetsTheRangesAndValuesWithoutFeedback()
    {
        // Both bars stand well inside their ranges, so the zoom has to give each a new maximum and
        // a new value.
        m_window->verticalBar()->setValue(3000);
        m_window->horizontalBar()->setValue(2500);
        QSignalSpy scaled(view(), &EditorView::sig_canvasScale);

        // The document's Ctrl+wheel step (the view reads the keyboard's own modifiers).
        view()->document()->OnMouseWheel(QPoint(500, 400), true, false, -120, 0);
        QCOMPARE(scaled.count(), 1);
        const QTransform zoomed = view()->GetViewTransform();
        // The view starts at scale 1, so a factor below 1 shows that it zoomed out.
        QVERIFY(zoomed.m11() < 1.0);
        const QRectF canvas = canvasInView(view());
        const QRectF shown(view()->GetCanvasRect());
        // The range is the part of the canvas that doesn't fit in the view. At a scale of 0.8 the
        // canvas is 11340 pixels high, so a view 700 high would give a maximum of 10640.
        QCOMPARE(m_window->verticalBar()->maximum(), int(canvas.height() - shown.height()));
        QCOMPARE(m_window->horizontalBar()->maximum(), int(canvas.width() - shown.width()));
        QCOMPARE(m_window->verticalBar()->value(), int(20 - canvas.top()));
        QCOMPARE(m_window->horizontalBar()->value(), int(20 - canvas.left()));

        // After the zoom a bar step moves the view by that step only.
        const double left = canvas.left();
        // If the zoom had left the old bar value as the starting point, this step would also carry
        // the difference between the old and the new value.
        m_window->horizontalBar()->setValue(m_window->horizontalBar()->value() + 40);
        QCOMPARE(canvasInView(view()).left(), left - 40);
    }

    // --- project fonts -------------------------------------------------------------------

    void projectFontsQueueOnceWithTheDefaultFirst_data()
    {
        QTest::addColumn<QList<QSharedPointer<Node_JSON>>>("nodes");
        QTest::addColumn<QStringList>("queue");
        // The default font moves to the front although it was found second, and the repeated 12 is
        // queued once.
        QTest::newRow("12, -1, 12") << QList<QSharedPointer<Node_JSON>>{text("12"), text("-1"), text("12")}
                                    << QStringList{"-1", "12"};
        // The ids are found as 5, 7, 5, 7 through two group levels. Each is kept at its first
        // place, which gives 5, 7; the square adds none.
        QTest::newRow("nested groups")
            << QList<QSharedPointer<Node_JSON>>{group({text("5"), group({text("7"), text("5")})}), text("7"),
                                                 square(0, 0, 10)}
            << QStringList{"5", "7"};
        QTest::newRow("default last in a group")
            << QList<QSharedPointer<Node_JSON>>{group({text("3"), text("-1")})} << QStringList{"-1", "3"};
    }

    void projectFontsQueueOnceWithTheDefaultFirst()
    {
        QFETCH(QList<QSharedPointer<Node_JSON>>, nodes);
        QFETCH(QStringList, queue);
        QSignalSpy loading(m_window.get(), &View_MainWindow::sig_showLoading);
        QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);

        m_window->addProjectDatas(nodes, ProjectJsonInfo(), true);
        QCOMPARE(m_window->pendingFontIds(), queue);
        // One show signal for the whole batch, however many fonts it has.
        QCOMPARE(loading.count(), 1);
        // The project waits for its fonts: nothing reached the page yet.
        QCOMPARE(m_window->pendingNodes(), nodes);
        QVERIFY(pageMessages(toPage, "resLoadstate").isEmpty());
    }

    void nestedGroupFontsKeepTheirOwnOrder()
    {
        // Four texts give three ids: a repeat within one group is dropped, but the inner group's 9
        // is kept beside the outer one. The result can therefore hold duplicates, and it is the
        // queue, tested above, that removes them.
        const QSharedPointer<Node_JSON> nested = group({text("9"), group({text("9"), text("4")}), text("9")});
        QCOMPARE(View_MainWindow::collectFontIds(nested), (QStringList{"9", "9", "4"}));
        QCOMPARE(View_MainWindow::collectFontIds(square(0, 0, 5)), QStringList());
        // A null node is accepted and gives no ids, like a node without text.
        QCOMPARE(View_MainWindow::collectFontIds(QSharedPointer<Node_JSON>()), QStringList());
    }

    void deeplyNestedGroupsStopAtTheReaderLimit()
    {
        // Far deeper than any limit on recursion could follow. The text at the bottom is not
        // reached and the result is simply empty, while 200 levels are still followed to the end.
        QSharedPointer<Node_JSON> node = text("8");
        for (int i = 0; i < 100000; ++i)
            node = group({node});
        QCOMPARE(View_MainWindow::collectFontIds(node), QStringList());
        QSharedPointer<Node_JSON> shallow = text("8");
        for (int i = 0; i < 200; ++i)
            shallow = group({shallow});
        QCOMPARE(View_MainWindow::collectFontIds(shallow), QStringList{"8"});
        // Let the long chain go without a deep recursion of destructors.
        while (node->type == GroupNode) {
            // The child is held before its parent's list is cleared, or clearing would destroy the
            // rest of the chain. Assigning it to node then frees the parent, which is empty by
            // now, so one level goes at a time.
            QSharedPointer<Node_JSON> inner = static_cast<GroupNode_JSON*>(node.data())->children.first();
            static_cast<GroupNode_JSON*>(node.data())->children.clear();
            node = inner;
        }
    }

    void projectWithoutTextIsLoadedAtOnce()
    {
        QSignalSpy loading(m_window.get(), &View_MainWindow::sig_showLoading);
        QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
        // Neither node holds text, not even inside the group, so there is no font batch: no
        // loading display, and the page is told "1" before the call returns.
        m_window->addProjectDatas({square(100, 100, 50), group({square(0, 0, 10)})}, ProjectJsonInfo(), true);
        QCOMPARE(loading.count(), 0);
        QCOMPARE(pageMessages(toPage, "resLoadstate"), QStringList{"1"});
        QVERIFY(m_window->pendingFontIds().isEmpty());
    }

    // --- fresh canvas --------------------------------------------------------------------

    void everyFreshCanvasIsAnnounced()
    {
        holdFreshCanvas();
        QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);
        // Hidden first, so the visible canvas at the end is the result of the announcement and not
        // of the window's start.
        m_window->hideCanvas();
        QVERIFY(!m_window->isCanvasViewVisible());

        m_window->notifyCanvasReady();
        // The second call finds the canvas already fresh and must announce it all the same.
        m_window->notifyCanvasReady();
        const QStringList checks = pageMessages(toPage, "MakeEnableCheck");
        QCOMPARE(checks.size(), 2);
        for (const QString& payload : checks) {
            // Compared as exact text, including the spelling of the key. toJson() without a format
            // indents its output, which is where the line break checked next comes from.
            QCOMPARE(payload, QString::fromUtf8(QJsonDocument(QJsonObject{{"isVilable", "1"}}).toJson()));
            QVERIFY(payload.contains('\n'));
        }
        QVERIFY(m_window->isNewCanvas());
        QVERIFY(m_window->isCanvasViewVisible());
    }

    // --- element relays ------------------------------------------------------------------

    void removalsAreOneCanvasChange_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("freshCanvas");
        QTest::addColumn<int>("changes");
        // The relay reports once per call, not once per element, and an empty list is no change at
        // all.
        QTest::newRow("three removals") << 3 << false << 1;
        QTest::newRow("nothing removed") << 0 << false << 0;
        QTest::newRow("fresh canvas") << 3 << true << 0;
    }

    void removalsAreOneCanvasChange()
    {
        QFETCH(int, records);
        QFETCH(bool, freshCanvas);
        QFETCH(int, changes);
        const QList<ELEMENT_DATA> shown = loadThreeSquares();
        QCOMPARE(shown.size(), 3);
        // Called only after the squares are loaded and before the canvas is declared fresh.
        // Otherwise the document's tool states could end the fresh state before the removal is
        // tried.
        holdFreshCanvas();
        if (freshCanvas)
            m_window->notifyCanvasReady();
        QSignalSpy changed(m_window.get(), &View_MainWindow::canvasItemChange);
        // With 0 records mid() gives an empty list, so the same line serves the row in which
        // nothing is removed.
        m_window->slot_removeElement(shown.mid(0, records).toVector());
        QCOMPARE(changed.count(), changes);
    }

    void freshCanvasKeepsTreeRebuildsQuietButNotSaves()
    {
        holdFreshCanvas();
        QSignalSpy changed(m_window.get(), &View_MainWindow::canvasItemChange);
        // While the canvas is not fresh, a rebuilt element tree counts as a change; the same call
        // after notifyCanvasReady() does not.
        m_window->slot_addSvgRootElement({}, L"svg1", {});
        QCOMPARE(changed.count(), 1);
        m_window->notifyCanvasReady();
        m_window->slot_addSvgRootElement({}, L"svg1", {});
        QCOMPARE(changed.count(), 1);
        // A save request passes even on a fresh canvas, which is why the count goes from 1 to 2
        // here.
        m_window->slot_saveDoProject();
        QCOMPARE(changed.count(), 2);
    }

    void updateReachesTheRelaysAfterALaterRemoval()
    {
        const QList<ELEMENT_DATA> shown = loadThreeSquares();
        QCOMPARE(shown.size(), 3);
        QSignalSpy changed(m_window.get(), &View_MainWindow::canvasItemChange);
        QElapsedTimer clock;
        // Started before the update, so the time measured can't be shorter than the delay if the
        // relay keeps to it.
        clock.start();
        m_window->slot_updateElement(shown.mid(0, 1).toVector());
        QCOMPARE(changed.count(), 0);
        // The removal is reported at once and must not cancel the update that is still waiting.
        m_window->slot_removeElement(shown.mid(1, 2).toVector());
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed.wait(5000));
        QVERIFY(clock.elapsed() >= View_MainWindow::kUpdateRelayDelayMs);
        // One change from the removal and one from the delayed update: they are not merged.
        QCOMPARE(changed.count(), 2);
    }

    // A nudge of the arrow keys is a change of the design like a drag: once
    // the key is let go, the window hears of it (the autosave, the tab's
    // unsaved mark and the make button follow that signal).
    void nudgeIsACanvasChangeWhenTheKeyIsLetGo()
    {
        const QList<ELEMENT_DATA> shown = loadThreeSquares();
        QCOMPARE(shown.size(), 3);
        CSVGDocument* doc = view()->document();
        // Loading may leave elements selected, and the first key press is meant to find nothing to
        // move.
        doc->ClearSelection();
        QSignalSpy changed(m_window.get(), &View_MainWindow::canvasItemChange);
        QTest::keyPress(view(), Qt::Key_Right);
        QTest::keyRelease(view(), Qt::Key_Right);
        QCOMPARE(changed.count(), 0);   // nothing selected, nothing moved
        doc->SelectAll();
        // Taken from the selection and kept as a pointer: the nudge changes this element in place,
        // so its bounds can be read again after the key press.
        const auto* moved = dynamic_cast<const CSVGElementShape*>(doc->GetSelectedElements().first());
        QVERIFY(moved);
        const QRectF before = moved->GetBoundRect();
        QTest::keyPress(view(), Qt::Key_Right);
        // The element has moved by one unit while the key is still down; the window is only told
        // after the release.
        QCOMPARE(moved->GetBoundRect(), before.translated(1, 0));
        QTest::keyRelease(view(), Qt::Key_Right);
        // At least one signal is asked for, not exactly one, and it is waited for because it may
        // come after the key event.
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);
    }

    void updateFallsQuietWhenTheCanvasIsFreshWhenItsTimeComes()
    {
        const QList<ELEMENT_DATA> shown = loadThreeSquares();
        holdFreshCanvas();
        QSignalSpy changed(m_window.get(), &View_MainWindow::canvasItemChange);
        // Queued while the canvas still counts as changed. The empty update that follows must not
        // bring about a signal either.
        m_window->slot_updateElement(shown.toVector());
        m_window->slot_updateElement({});
        m_window->notifyCanvasReady();
        // Waits three times the delay and expects the wait to fail. Whether the canvas is fresh is
        // decided when the delay runs out, so an update queued earlier is silenced too.
        QVERIFY(!changed.wait(3 * View_MainWindow::kUpdateRelayDelayMs));
        QCOMPARE(changed.count(), 0);
    }

    void materialNodeStampsTheSelection_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("shape") << int(ShapeNode) << true;
        QTest::newRow("text") << int(TextNode) << true;
        QTest::newRow("image") << int(ImageNode) << true;
        // A group node carries no material of its own to pass on, so the selection has to stay as
        // it was.
        QTest::newRow("group") << int(GroupNode) << false;
    }

    void materialNodeStampsTheSelection()
    {
        QFETCH(int, kind);
        QFETCH(bool, stamped);
        QCOMPARE(loadThreeSquares().size(), 3);
        // Materials are stamped on the selected elements, so the selection has to be in place
        // before the first node is sent.
        view()->SelectAll();
        // A material the selection carries already; a group must not take it away.
        GoodsInfo base;
        base.id = QStringLiteral("base-1");
        QSharedPointer<Node_JSON> first = makeNode(ShapeNode);
        giveMaterial<ShapeNode_JSON>(first.data(), base, {QStringLiteral("topic-1")});
        m_window->slot_materialNodeData(first);

        QSharedPointer<Node_JSON> node = makeNode(kind);
        QVERIFY(node);
        GoodsInfo goods;
        goods.id = QStringLiteral("mat-7");
        goods.type = MaterialShape;
        const QVector<QString> topics{QStringLiteral("topic-3")};
        // Each branch names the record type that fits the kind, as giveMaterial requires. A group
        // matches none of them and is sent without a material.
        if (kind == ShapeNode)
            giveMaterial<ShapeNode_JSON>(node.data(), goods, topics);
        else if (kind == TextNode)
            giveMaterial<TextNode_JSON>(node.data(), goods, topics);
        else if (kind == ImageNode)
            giveMaterial<ImageNode_JSON>(node.data(), goods, topics);
        m_window->slot_materialNodeData(node);
        // A null node is ignored: the checks below still find the stamp made by the call before
        // it.
        m_window->slot_materialNodeData(QSharedPointer<Node_JSON>());
        QStringList ids;
        for (const GoodsInfo& info : m_window->getGoodsInfoList())
            ids << info.id;
        QCOMPARE(ids.contains(goods.id), stamped);
        // A stamp replaces the earlier material and doesn't add to it: after "mat-7" the id
        // "base-1" is gone, and after a group it is still there.
        QCOMPARE(ids.contains(base.id), !stamped);
        QCOMPARE(m_window->getTopicInfoList().contains(topics.first()), stamped);
    }

    // --- load report -----------------------------------------------------------------------

    void loadReport_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("guide");
        // Status messages expected by the page: "0" for success and "-1" for failure, and none at
        // all outside a guide.
        QTest::addColumn<QStringList>("guideStatus");
        QTest::addColumn<bool>("toast");
        QTest::newRow("failure") << false << false << QStringList() << true;
        QTest::newRow("failure in a guide") << false << true << QStringList{"-1"} << true;
        QTest::newRow("success") << true << false << QStringList() << false;
        QTest::newRow("success in a guide") << true << true << QStringList{"0"} << false;
    }

    void loadReport()
    {
        QFETCH(bool, success);
        QFETCH(bool, guide);
        QFETCH(QStringList, guideStatus);
        QFETCH(bool, toast);
        Common::Instance()->setGuideing(guide);
        // An entry for a font that no loaded text uses, so that its disappearance can be checked
        // in all four rows.
        m_window->setPendingFontAttributes({"3"}, {"77"}, {"Sans"}, {"Sans"}, {"Regular"});
        QSignalSpy hidden(m_window.get(), &View_MainWindow::sig_hideLoading);
        QSignalSpy toPage(KLMainFrame::instance(), &KLMainFrame::sig_sendToPage);

        // The view's signal is sent by the test itself, so success and failure can both be
        // reported without loading anything.
        emit view()->sig_loadElementSuccess(success);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(pageMessages(toPage, "receiveLoadElementStatue"), guideStatus);
        QStringList toastTexts;
        // Toasts are found as children of the window and compared by label text, so one shown for
        // another reason doesn't count as the error.
        for (Kalvo::KLToastEx* shownToast : m_window->findChildren<Kalvo::KLToastEx*>()) {
            for (QLabel* label : shownToast->findChildren<QLabel*>())
                toastTexts << label->text();
        }
        QCOMPARE(toastTexts.contains(QStringLiteral("cut_AddError")), toast);
        // Follows success alone: it is set after a successful load even when no guide is running.
        QCOMPARE(m_window->isGuidePending(), success);
        // Applied or dropped, the pending attributes are gone either way.
        QVERIFY(!m_window->hasPendingFontAttributes());
    }

    // --- opening SVG files -------------------------------------------------------------------

    void opensOnlyLowerCaseSvgPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        // The first name differs from an accepted one only in its case. The second has the right
        // ending but nothing in front of it.
        QTest::newRow("upper case") << "design.SVG" << false;
        QTest::newRow("just the extension") << ".svg" << false;
    }

    void opensOnlyLowerCaseSvgPaths()
    {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                   "<rect x=\"10\" y=\"10\" width=\"30\" height=\"30\"/></svg>");
        // Closed explicitly so the content is written before the window is asked to open it.
        file.close();
        // A path that is only the extension is the extension itself.
        const QString path = name.startsWith('.') ? name : file.fileName();
        m_window->openSvgFile(path);
        // filePath() takes on the path of an opened file, so equality means opened. In both rows
        // it has to differ from the path passed in.
        QCOMPARE(view()->filePath() == path, opened);
    }
};

FERROW_TEST_MAIN(TestDesignWindow)
#include "tst_designwindow.moc"
