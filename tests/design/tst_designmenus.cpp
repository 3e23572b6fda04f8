// The design window's right-click menu and merge sub-menu (rows as built, the
// sub-menu opened beside the merge row, the rows with handlers of their own)
// and the left tool menu, over a real editor view and document.
#include "editfixtures.h"
#include "editorview.h"
#include "klhelper.h"
#include "klpushbutton.h"
#include "kltoolmenu.h"
#include "view_mainwindow.h"
#include "view_menu_frame.h"

#include "cpushbuttonex.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDockWidget>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>

using namespace editfixtures;
using Kalvo::KLToolMenu;

namespace {

QStringList rowKeys(const KLToolMenu* menu)
{
    QStringList keys;
    for (const QWidget* row : menu->actions())
        keys << row->property("key").toString();
    return keys;
}

// Rows are pressed as a user does; the row reports its click a moment later.
void clickRow(KLPushButton* row)
{
    row->setEnabled(true);
    QSignalSpy clicked(row, &KLPushButton::clicked);
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, row->rect().center());
    QVERIFY(clicked.count() == 1 || clicked.wait(1000));
}

// Shows the context menu with its top-left corner at pos (global).
void showContextMenu(KLToolMenu* menu, QPoint pos)
{
    menu->adjustSize();
    menu->move(pos);
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
}

void openMergeMenu(View_MainWindow& window)
{
    KLPushButton* merge = window.menuRow(QStringLiteral("merge"));
    merge->setEnabled(true);
    emit merge->hover();
    QVERIFY(window.mergeMenu()->isVisible());
}

QWidget* visibleTip()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("KLToolTipWidget") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QString labelText(QWidget* parent, const char* name)
{
    auto* label = parent->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

QList<int> highlighted(const View_Menu_Frame& frame)
{
    QList<int> ids;
    for (QAbstractButton* button : frame.buttonGroup()->buttons()) {
        if (static_cast<CPushButtonEx*>(button)->isActive())
            ids << frame.buttonGroup()->id(button);
    }
    return ids;
}

}

class TestDesignMenus : public QObject
{
    Q_OBJECT
private slots:
    void rowsAsBuilt();
    void contextRowLooks_data();
    void contextRowLooks();
    void mergeRowsCarryTooltips_data();
    void mergeRowsCarryTooltips();
    void subMenuOpensBesideMergeRow_data();
    void subMenuOpensBesideMergeRow();
    void subMenuStaysWhileThePointerIsOnIt();
    void hidingTheMenuHidesTheSubMenu();
    void undoRowTakesTheMergeApart_data();
    void undoRowTakesTheMergeApart();
    void editTextRowOpensTheText();
    void renameRowWithoutLayerPanelOnlyHides();

    void toolClickHighlightsOneButton_data();
    void toolClickHighlightsOneButton();
    void showCanvasKeepsShapeAndTextTools_data();
    void showCanvasKeepsShapeAndTextTools();
    void spaceBarIsSwallowed();
    void pressOnToolReachesWindow();
};

void TestDesignMenus::rowsAsBuilt()
{
    View_MainWindow window;
    QVERIFY(window.contextMenu());
    QVERIFY(window.mergeMenu());
    QVERIFY(window.contextMenu()->isHidden());
    QVERIFY(window.mergeMenu()->isHidden());
    QCOMPARE(window.contextMenu()->parentWidget(), &window);
    QCOMPARE(window.mergeMenu()->parentWidget(), &window);

    QCOMPARE(rowKeys(window.contextMenu()),
             QStringList({"rename", "editText", "group", "ungroup", "cut", "copy", "paste", "copyPaste", "delete", "top",
                          "up", "down", "bottom", "slice", "merge", "attach", "unattach", "flat", "unflat"}));
    QCOMPARE(rowKeys(window.mergeMenu()),
             QStringList({"weld", "unified", "sub", "intersect", "difference", "merge_undo", "merge_merge"}));

    // Until the first tool state every row is disabled; only the undo and the
    // merge-layers rows are hidden.
    const QList<QWidget*> rows = window.contextMenu()->actions() + window.mergeMenu()->actions();
    for (QWidget* widget : rows) {
        auto* row = qobject_cast<KLPushButton*>(widget);
        QVERIFY(row);
        const QString key = row->property("key").toString();
        QVERIFY2(!row->isEnabled(), qPrintable(key));
        QCOMPARE(row->objectName(), QStringLiteral("KL_MENU_BTN"));
        QCOMPARE(row->height(), 30);
        const bool hidden = key == QLatin1String("merge_undo") || key == QLatin1String("merge_merge");
        QVERIFY2(row->isHidden() == hidden, qPrintable(key));
    }
    QVERIFY(window.menuRow(QStringLiteral("merge_undo"))->property("value").isValid());

    // The left tool menu sits in a left dock that takes no room.
    QVERIFY(window.menuFrame());
    QCOMPARE(window.leftDock()->widget(), window.menuFrame());
    QCOMPARE(window.dockWidgetArea(window.leftDock()), Qt::LeftDockWidgetArea);
    QCOMPARE(window.leftDock()->maximumWidth(), 0);
    QCOMPARE(window.menuFrame()->buttonGroup()->buttons().size(), 7);
}

void TestDesignMenus::contextRowLooks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("rename") << "rename" << 13 << "cut_RenameLayer" << "";
    QTest::newRow("group") << "group" << 13 << "cut_Combo" << "Ctrl+G";
    QTest::newRow("ungroup") << "ungroup" << 13 << "cut_Ungroup" << "Ctrl+Shift+G";
    QTest::newRow("copyPaste") << "copyPaste" << 13 << "cut_CopyAndPaste" << "Ctrl+D";
    QTest::newRow("delete") << "delete" << 13 << "cut_Delete" << "Del";
    QTest::newRow("top") << "top" << 13 << "cut_MoveToFront" << "";
    QTest::newRow("unflat") << "unflat" << 13 << "cut_unFlatten" << "";
    QTest::newRow("merge") << "merge" << 12 << "cut_merge" << "";
    QTest::newRow("weld") << "weld" << 14 << "cut_weld" << "";
    QTest::newRow("difference") << "difference" << 14 << "cut_differenceSet" << "";
    QTest::newRow("merge_undo") << "merge_undo" << 14 << "cut_UndoDifferrnce" << "";
    QTest::newRow("merge_merge") << "merge_merge" << 14 << "cut_mergeLayers" << "";
}

void TestDesignMenus::contextRowLooks()
{
    QFETCH(QString, key);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);

    View_MainWindow window;
    KLPushButton* row = window.menuRow(key);
    QVERIFY(row);
    QCOMPARE(row->buttonType(), type);
    if (type == 13) {
        QCOMPARE(row->leftLabel()->text(), text);
        QCOMPARE(row->rightLabel()->text(), shortcut);
    } else {
        QCOMPARE(row->text(), text);
    }
    if (type == 12) {
        QCOMPARE(row->iconPath(), QStringLiteral(":/images/Layer_icon/right.png"));
        QVERIFY(!QPixmap(row->iconPath()).isNull());
    }
}

void TestDesignMenus::mergeRowsCarryTooltips_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("animation");
    QTest::newRow("weld") << "weld" << "cut_weld" << "cut_weld_explain" << ":/images/Layer_icon/layer_merge_weld.gif";
    QTest::newRow("unified") << "unified" << "cut_unify" << "cut_unify_explain"
                             << ":/images/Layer_icon/layer_merge_unify.gif";
    QTest::newRow("sub") << "sub" << "cut_subtract" << "cut_subtract_explain"
                         << ":/images/Layer_icon/layer_merge_sub.gif";
    QTest::newRow("intersect") << "intersect" << "cut_intersect" << "cut_intersect_explain"
                               << ":/images/Layer_icon/layer_merge_intersect.gif";
    QTest::newRow("difference") << "difference" << "cut_differenceSet" << "cut_differenceSet_explain"
                                << ":/images/Layer_icon/layer_merge_diffrenceSet.gif";
    QTest::newRow("undo") << "merge_undo" << "" << "cut_UndoMerge" << "";
    QTest::newRow("merge layers") << "merge_merge" << "" << "cut_mergeLayers" << "";
}

void TestDesignMenus::mergeRowsCarryTooltips()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, explanation);
    QFETCH(QString, animation);

    View_MainWindow window;
    window.show();
    showContextMenu(window.contextMenu(), QPoint(50, 50));
    openMergeMenu(window);
    KLPushButton* row = window.menuRow(key);
    row->show();
    row->setEnabled(true);
    QVERIFY(QTest::qWaitForWindowExposed(window.mergeMenu()));

    row->showToolTip();
    QTRY_VERIFY_WITH_TIMEOUT(visibleTip(), 3000);
    QWidget* tip = visibleTip();
    QCOMPARE(labelText(tip, "labContent"), explanation);
    QCOMPARE(labelText(tip, "labTitle"), title);
    auto* movieLabel = tip->findChild<QLabel*>(QStringLiteral("movieLab"));
    QVERIFY(movieLabel);
    if (animation.isEmpty()) {
        QVERIFY(!movieLabel->isVisibleTo(tip));
    } else {
        QVERIFY(movieLabel->movie());
        QCOMPARE(movieLabel->movie()->fileName(), animation);
        QVERIFY(movieLabel->movie()->isValid());
    }
    tip->close();
}

void TestDesignMenus::subMenuOpensBesideMergeRow_data()
{
    QTest::addColumn<bool>("nearRightEdge");
    QTest::addColumn<bool>("nearBottom");
    QTest::newRow("room around") << false << false;
    QTest::newRow("at the right edge") << true << false;
    QTest::newRow("at the bottom") << false << true;
    QTest::newRow("in the lower-right corner") << true << true;
}

void TestDesignMenus::subMenuOpensBesideMergeRow()
{
    QFETCH(bool, nearRightEdge);
    QFETCH(bool, nearBottom);

    View_MainWindow window;
    window.show();
    // A short menu, as a tool state makes it: the merge row and one other.
    for (QWidget* row : window.contextMenu()->actions()) {
        const QString key = row->property("key").toString();
        row->setVisible(key == QLatin1String("merge") || key == QLatin1String("slice"));
    }
    const QRect screen = Kalvo::KLHelper::getAvailableScreenRect();
    // The menu keeps itself on screen: pushed against an edge, it ends where
    // the screen does.
    const QPoint at(nearRightEdge ? screen.right() : screen.left() + 20,
                    nearBottom ? screen.bottom() : screen.top() + 20);
    showContextMenu(window.contextMenu(), at);
    KLPushButton* merge = window.menuRow(QStringLiteral("merge"));
    const QPoint rowTopLeft = merge->mapToGlobal(QPoint(0, 0));

    openMergeMenu(window);

    const QRect sub = window.mergeMenu()->geometry();
    if (nearBottom)
        QCOMPARE(sub.bottom(), screen.bottom());
    else
        QCOMPARE(sub.top(), rowTopLeft.y() - 10);
    if (nearRightEdge)
        QCOMPARE(sub.left() + sub.width(), rowTopLeft.x());
    else
        QCOMPARE(sub.left(), rowTopLeft.x() + merge->width());
    QVERIFY(screen.contains(sub));

    // A second hover over an open sub-menu leaves it where it is.
    window.mergeMenu()->move(sub.topLeft() + QPoint(-3, -3));
    emit merge->hover();
    QCOMPARE(window.mergeMenu()->pos(), sub.topLeft() + QPoint(-3, -3));
}

void TestDesignMenus::subMenuStaysWhileThePointerIsOnIt()
{
    View_MainWindow window;
    window.show();
    showContextMenu(window.contextMenu(), QPoint(40, 40));
    openMergeMenu(window);
    KLPushButton* merge = window.menuRow(QStringLiteral("merge"));
    QSignalSpy hidden(window.mergeMenu(), &KLToolMenu::sig_hide);

    // Towards the sub-menu: it stays.
    QCursor::setPos(window.mergeMenu()->geometry().center());
    emit merge->leave();
    QVERIFY(!hidden.wait(View_MainWindow::kMergeMenuLeaveDelayMs * 4));
    QVERIFY(window.mergeMenu()->isVisible());

    // Elsewhere: it goes after the delay.
    QCursor::setPos(window.mergeMenu()->geometry().bottomRight() + QPoint(200, 200));
    emit merge->leave();
    QVERIFY(window.mergeMenu()->isVisible());
    QVERIFY(hidden.wait(2000));
    QVERIFY(!window.mergeMenu()->isVisible());
    QVERIFY(window.contextMenu()->isVisible());
}

void TestDesignMenus::hidingTheMenuHidesTheSubMenu()
{
    View_MainWindow window;
    window.show();
    showContextMenu(window.contextMenu(), QPoint(40, 40));
    openMergeMenu(window);

    window.contextMenu()->hide();
    QVERIFY(!window.mergeMenu()->isVisible());

    // Leaving the editing state closes both as well.
    showContextMenu(window.contextMenu(), QPoint(40, 40));
    openMergeMenu(window);
    window.exitEditing();
    QVERIFY(!window.contextMenu()->isVisible());
    QVERIFY(!window.mergeMenu()->isVisible());
}

void TestDesignMenus::undoRowTakesTheMergeApart_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("takenApart");
    QTest::newRow("unified") << "merge_undo_unified" << true;
    QTest::newRow("another kind") << "merge_undo_sub" << false;
    QTest::newRow("other: refresh only") << "merge_undo_other" << false;
    QTest::newRow("no value") << "" << false;
}

void TestDesignMenus::undoRowTakesTheMergeApart()
{
    QFETCH(QString, value);
    QFETCH(bool, takenApart);

    View_MainWindow window;
    window.show();
    EditorView* view = window.editorView();
    CSVGDocument& doc = *view->document();
    CSVGElement* root = doc.GetSvgRoot();
    addSquare(doc, root, L"a", 100, 100, 30);
    addSquare(doc, root, L"b", 110, 110, 40);
    addSquare(doc, root, L"c", 300, 180, 50);
    boxAll(doc);
    selectOnly(doc, {byId(doc, L"a"), byId(doc, L"b")});
    view->layerUnified();
    QTRY_COMPARE_WITH_TIMEOUT(doc.GetSvgRoot()->GetChildCount(), 2, 5000);
    CSVGElement* merged = doc.GetSvgRoot()->GetChildren().front();
    QCOMPARE(merged->GetType(), int(SVG_ELEM_MERGE));
    selectOnly(doc, {merged});

    showContextMenu(window.contextMenu(), QPoint(40, 40));
    openMergeMenu(window);
    KLPushButton* undo = window.menuRow(QStringLiteral("merge_undo"));
    undo->setProperty("value", value);
    undo->show();
    QSignalSpy toolState(&doc, &CSVGDocument::sig_toolBarChange);

    clickRow(undo);

    QCOMPARE(childIds(doc.GetSvgRoot()).size(), takenApart ? 3 : 2);
    if (takenApart)
        QCOMPARE(childIds(doc.GetSvgRoot()), QStringList({"a", "b", "c"}));
    // Every kind refreshes the view, which publishes one new tool state.
    QCOMPARE(toolState.count(), 1);
    QVERIFY(!window.mergeMenu()->isVisible());
    QVERIFY(!window.contextMenu()->isVisible());
}

void TestDesignMenus::editTextRowOpensTheText()
{
    View_MainWindow window;
    window.show();
    CSVGDocument& doc = *window.editorView()->document();
    CSVGElementText* text = addText(doc, L"t", L"Hello");
    boxAll(doc);
    selectOnly(doc, {text});
    QVERIFY(!text->IsEditing());
    showContextMenu(window.contextMenu(), QPoint(40, 40));

    clickRow(window.menuRow(QStringLiteral("editText")));

    QVERIFY(text->IsEditing());
    QVERIFY(!window.contextMenu()->isVisible());
}

void TestDesignMenus::renameRowWithoutLayerPanelOnlyHides()
{
    View_MainWindow window;
    window.show();
    CSVGDocument& doc = *window.editorView()->document();
    addSquare(doc, doc.GetSvgRoot(), L"a", 100, 100, 30);
    boxAll(doc);
    const QStringList before = snapshot(doc);
    const int steps = undoSteps(doc);
    showContextMenu(window.contextMenu(), QPoint(40, 40));

    clickRow(window.menuRow(QStringLiteral("rename")));

    QVERIFY(!window.contextMenu()->isVisible());
    QCOMPARE(snapshot(doc), before);
    QCOMPARE(undoSteps(doc), steps);
}

void TestDesignMenus::toolClickHighlightsOneButton_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("one") << QList<int>{3};
    QTest::newRow("twice the same") << QList<int>{4, 4};
    QTest::newRow("moves on") << QList<int>{0, 6, 2};
}

void TestDesignMenus::toolClickHighlightsOneButton()
{
    QFETCH(QList<int>, clicks);

    View_Menu_Frame frame;
    QCOMPARE(frame.objectName(), QStringLiteral("View_Menu_Frame"));
    QCOMPARE(frame.currentIndex(), -1);
    QSignalSpy emitted(&frame, &View_Menu_Frame::sig_toolClicked);
    for (int i = 0; i < clicks.size(); ++i) {
        QAbstractButton* button = frame.buttonGroup()->button(clicks.at(i));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QCOMPARE(emitted.count(), i + 1);
        QCOMPARE(emitted.last().at(0).toInt(), clicks.at(i));
        QCOMPARE(highlighted(frame), QList<int>{clicks.at(i)});
        QCOMPARE(frame.currentIndex(), clicks.at(i));
        QCOMPARE(button->styleSheet(), QStringLiteral("background-color:#FFFFFF;"));
    }
    for (QAbstractButton* other : frame.buttonGroup()->buttons()) {
        if (frame.buttonGroup()->id(other) != clicks.last())
            QCOMPARE(other->styleSheet(), QStringLiteral("background-color:transparent;"));
    }
}

void TestDesignMenus::showCanvasKeepsShapeAndTextTools_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("kept");
    QTest::newRow("none") << -1 << -1;
    QTest::newRow("new") << 0 << -1;
    QTest::newRow("shape") << 2 << 2;
    QTest::newRow("phrase") << 4 << -1;
    QTest::newRow("text") << 5 << 5;
    QTest::newRow("upload") << 6 << -1;
}

void TestDesignMenus::showCanvasKeepsShapeAndTextTools()
{
    QFETCH(int, clicked);
    QFETCH(int, kept);

    View_MainWindow window;
    View_Menu_Frame* frame = window.menuFrame();
    if (clicked >= 0) {
        QAbstractButton* button = frame->buttonGroup()->button(clicked);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    window.showCanvas();

    QCOMPARE(frame->currentIndex(), kept);
    QCOMPARE(highlighted(*frame), kept < 0 ? QList<int>{} : QList<int>{kept});
}

void TestDesignMenus::spaceBarIsSwallowed()
{
    View_Menu_Frame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QAbstractButton* button = frame.buttonGroup()->button(1);
    button->setFocus();
    QSignalSpy emitted(&frame, &View_Menu_Frame::sig_toolClicked);
    QSignalSpy buttonClicked(button, &QAbstractButton::clicked);

    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(buttonClicked.count(), 0);
    QCOMPARE(emitted.count(), 0);
    QCOMPARE(frame.currentIndex(), -1);

    // The same button still clicks with the mouse.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QCOMPARE(emitted.count(), 1);
}

void TestDesignMenus::pressOnToolReachesWindow()
{
    View_MainWindow window;
    QSignalSpy drag(&window, &View_MainWindow::clientSizeChangeByDrag);
    QAbstractButton* button = window.menuFrame()->buttonGroup()->button(0);

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());

    QCOMPARE(drag.count(), 2);
    QCOMPARE(drag.at(0).at(0).toBool(), true);
    QCOMPARE(drag.at(1).at(0).toBool(), false);
}

FERROW_TEST_MAIN(TestDesignMenus)
#include "tst_designmenus.moc"
