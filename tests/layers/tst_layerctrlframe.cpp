// The layer panel offscreen: its frame and pages, the tool row's state and
// commands, and the tree kept in step with element records.
#include "layerctrlframe.h"
#include "layerctrlframeitem.h"
#include "layertesthelpers.h"
#include "testmain.h"

#include "klpushbutton.h"
#include "kltoolmenu.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace LayerTest;

// Lets Qt's meta-type system hold a std::wstring, which a QVariant or signal spy needs to store
// one.
Q_DECLARE_METATYPE(std::wstring)

namespace {

// Keeps the order of layerRows(), so comparing the result checks the order of the rows as well as
// which rows exist.
QStringList rowIds(const LayerCtrlFrame& panel)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : panel.layerRows())
        ids << row->itemId();
    return ids;
}

QVariantHash hashOf(const QString& text)
{
    // "key=1 key=0 ..."
    QVariantHash hash;
    // Extra spaces are skipped, but each pair needs its "=", since parts.at(1) is read unchecked.
    // "group=1 ungroup=0" gives group true and ungroup false; a key left out is absent from the
    // hash, which is not the same as false.
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        hash.insert(parts.at(0), parts.at(1) == QLatin1String("1"));
    }
    return hash;
}

// The second halves of the shared buttons (ungroup, unattach, unflat) are 0, so those buttons are
// enabled in their group, attach and flat states.
const QVariantHash kAllOn = hashOf(QStringLiteral(
    "undo=1 redo=1 group=1 ungroup=0 copy=1 delete=1 slice=1 merge=1 attach=1 unattach=0 flat=1 unflat=0"));

}

// Qt Test finds the private slots by name: init() runs before each test function and data row, and
// a slot ending in _data supplies the rows for its namesake. Each test builds its own panel, so
// the state they share is the machine set-up in Common. Tests that check visibility or send clicks
// show the panel first; those that check just rows and records leave it unshown.
class TestLayerCtrlFrame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void startsOnTheLayerPageWithDisabledButtons();
    void colourTabHidesTheOperationRow();
    void tutorialButtonClosesAndComesBack();
    void groupAndUngroupShareTheirPlace_data();
    void groupAndUngroupShareTheirPlace();
    void togglesNeedBothKeys_data();
    void togglesNeedBothKeys();
    void emptyHashChangesNothing();
    void buttonsSendTheirCommand_data();
    void buttonsSendTheirCommand();
    void disabledButtonSendsNothing();
    void mergeFalseHidesTheOpenMenu();
    void shortcutsActOnlyWithFocus();
    void groupEmptiesTheSelectedRowsFirst();

    void rowsListReverseDocumentOrder();
    void rowWidthFollowsTheDeepestLevel();
    void shownRowsFillTheListWidth_data();
    void shownRowsFillTheListWidth();
    void flattenMergeGetsOnePrintedRow();
    void closedGroupStaysClosedAcrossRebuilds();
    void emptyTopLevelTextGetsNoRow();
    void updateRebuildsTheColourPage();
    void sizeWarningWinsOverCutTypeWarning();
    void machineChangeKeepsRows();
    void deepCutTypeWarnsOnItsTopRow_data();
    void deepCutTypeWarnsOnItsTopRow();
};

void TestLayerCtrlFrame::init()
{
    // Undoes what an earlier test left in Common, such as the T7 family. Panels are built after
    // this, so they start from T6 with mat 0 as default.
    useFamily(QStringLiteral("T6"));
    useMats({mat(QStringLiteral("None"), 30, 30), mat(QStringLiteral("General"), 30, 30)}, 0);
}

void TestLayerCtrlFrame::startsOnTheLayerPageWithDisabledButtons()
{
    LayerCtrlFrame panel;
    QCOMPARE(panel.currentPage(), 0);
    QVERIFY(panel.layersTab()->isChecked());
    QVERIFY(!panel.newHandButton()->isHidden());
    for (const char* key : {"delete", "group", "ungroup", "copyPaste", "undo", "redo", "slice", "merge", "attach",
                            "flat"}) {
        KLPushButton* button = panel.toolButton(QLatin1String(key));
        // The pointer is checked before the next line uses it, and the key as message tells which
        // button failed in the loop.
        QVERIFY2(button, key);
        QVERIFY2(!button->isEnabled(), key);
    }
    QVERIFY(panel.toolButton(QStringLiteral("ungroup"))->isHidden());
    // The property holds the command that the button currently stands for. It changes to
    // "unattach" or "unflat" when the button switches over, as togglesNeedBothKeys() checks.
    QCOMPARE(panel.toolButton(QStringLiteral("attach"))->property("merge_type").toString(), QStringLiteral("attach"));
    QCOMPARE(panel.toolButton(QStringLiteral("flat"))->property("merge_type").toString(), QStringLiteral("flat"));
}

void TestLayerCtrlFrame::colourTabHidesTheOperationRow()
{
    LayerCtrlFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // isVisible() is true only if the parents are shown too, hence the wait for the window above.
    // isHidden(), used in other tests, also works on a panel that was never shown.
    QVERIFY(panel.operationRow()->isVisible());
    QTest::mouseClick(panel.colorSyncTab(), Qt::LeftButton);
    QCOMPARE(panel.currentPage(), 1);
    QVERIFY(!panel.layersTab()->isChecked());
    QVERIFY(!panel.operationRow()->isVisible());
    // True if either the button or a parent of it is hidden, so the check does not depend on which
    // of them the tab click hides.
    QVERIFY(!panel.toolButton(QStringLiteral("slice"))->isVisible());
    QTest::mouseClick(panel.layersTab(), Qt::LeftButton);
    QCOMPARE(panel.currentPage(), 0);
    QVERIFY(panel.operationRow()->isVisible());
}

void TestLayerCtrlFrame::tutorialButtonClosesAndComesBack()
{
    LayerCtrlFrame panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy help(&panel, &LayerCtrlFrame::sig_LayerCtrlFramHelp);
    // The close button sits on the tutorial button. The help count of 0 further down shows that
    // this click does not also ask for the tutorial.
    QTest::mouseClick(panel.newHandCloseButton(), Qt::LeftButton);
    QVERIFY(panel.newHandButton()->isHidden());
    panel.showNewHandButton();
    // A second call on a button already shown must change nothing and send no help signal.
    panel.showNewHandButton();
    QVERIFY(panel.newHandButton()->isVisible());
    QCOMPARE(help.count(), 0);
    // The button itself (away from its close icon) asks for the tutorial.
    QTest::mouseClick(panel.newHandButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Retries for a while, so the signal may also come after the click has returned.
    QTRY_COMPARE(help.count(), 1);
}

// Ungroup takes the place when both are allowed. In the "both" row the group button is hidden yet
// still enabled, so visibility and enabled state are checked separately.
void TestLayerCtrlFrame::groupAndUngroupShareTheirPlace_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("ungroup");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<bool>("ungroupEnabled");
    QTest::newRow("group only") << true << false << "group" << true << false;
    QTest::newRow("ungroup only") << false << true << "ungroup" << false << true;
    QTest::newRow("both") << true << true << "ungroup" << true << true;
    QTest::newRow("neither") << false << false << "group" << false << false;
}

void TestLayerCtrlFrame::groupAndUngroupShareTheirPlace()
{
    QFETCH(bool, group);
    QFETCH(bool, ungroup);
    QFETCH(QString, shown);
    QFETCH(bool, groupEnabled);
    QFETCH(bool, ungroupEnabled);
    LayerCtrlFrame panel;
    // From the other state first, so every row has to change something.
    panel.toolBarChange({{QStringLiteral("group"), !group}, {QStringLiteral("ungroup"), !ungroup}});
    // For "group only" the call before sent group=0 and ungroup=1, so the ungroup button was on
    // show and has to give way here.
    panel.toolBarChange({{QStringLiteral("group"), group}, {QStringLiteral("ungroup"), ungroup}});
    KLPushButton* groupButton = panel.toolButton(QStringLiteral("group"));
    KLPushButton* ungroupButton = panel.toolButton(QStringLiteral("ungroup"));
    QCOMPARE(groupButton->isHidden(), shown != QLatin1String("group"));
    QCOMPARE(ungroupButton->isHidden(), shown != QLatin1String("ungroup"));
    QCOMPARE(groupButton->isEnabled(), groupEnabled);
    QCOMPARE(ungroupButton->isEnabled(), ungroupEnabled);
    // The icon is checked while the group button is the one shown; its file name must end in
    // "_disable.png" exactly when the button is disabled.
    if (shown == QLatin1String("group"))
        QCOMPARE(groupButton->iconPath().endsWith(QLatin1String("_disable.png")), !groupEnabled);
}

// One button serves two opposite commands. It is enabled only by a hash that has both keys with at
// least one of them true; the first key wins if both are.
void TestLayerCtrlFrame::togglesNeedBothKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("mergeType");
    QTest::newRow("attach without unattach") << "attach" << "attach=1" << false << "attach";
    QTest::newRow("unattach without attach") << "attach" << "unattach=1" << false << "attach";
    QTest::newRow("attach and unattach: attach wins") << "attach" << "attach=1 unattach=1" << true << "attach";
    QTest::newRow("unattach") << "attach" << "attach=0 unattach=1" << true << "unattach";
    // The bar separates two hashes sent in turn. The first turns the button into an enabled
    // "unattach"; the second must both disable it and bring it back to "attach".
    QTest::newRow("unattach then neither") << "attach" << "attach=0 unattach=1|attach=0 unattach=0" << false
                                           << "attach";
    QTest::newRow("flat without unflat") << "flat" << "flat=1" << false << "flat";
    QTest::newRow("unflat") << "flat" << "flat=0 unflat=1" << true << "unflat";
    QTest::newRow("flat and unflat") << "flat" << "flat=1 unflat=1" << true << "flat";
}

void TestLayerCtrlFrame::togglesNeedBothKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, hash);
    QFETCH(bool, enabled);
    QFETCH(QString, mergeType);
    LayerCtrlFrame panel;
    // A row without a bar gives a single step, as split() then returns the whole text.
    for (const QString& step : hash.split(QLatin1Char('|')))
        panel.toolBarChange(hashOf(step));
    KLPushButton* button = panel.toolButton(key);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->property("merge_type").toString(), mergeType);
    // A disabled button takes no click, so the command is checked for the enabled rows: what is
    // sent must match the merge_type property.
    if (enabled) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).toString(), mergeType);
    }
}

void TestLayerCtrlFrame::emptyHashChangesNothing()
{
    LayerCtrlFrame panel;
    // Enables the buttons first; on a new panel they are disabled, and a hash wrongly read as "all
    // false" would go unnoticed.
    panel.toolBarChange(kAllOn);
    panel.toolBarChange(QVariantHash());
    for (const char* key : {"delete", "group", "copyPaste", "undo", "redo", "slice", "merge", "attach", "flat"})
        QVERIFY2(panel.toolButton(QLatin1String(key))->isEnabled(), key);
}

// The key of the button is also the command it sends. "merge" is left out because its button opens
// a menu, and "ungroup" because kAllOn hides that button behind "group".
void TestLayerCtrlFrame::buttonsSendTheirCommand_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command");
    for (const char* key : {"delete", "group", "copyPaste", "undo", "redo", "slice", "attach", "flat"})
        QTest::newRow(key) << key << key;
}

void TestLayerCtrlFrame::buttonsSendTheirCommand()
{
    QFETCH(QString, key);
    QFETCH(QString, command);
    LayerCtrlFrame panel;
    panel.toolBarChange(kAllOn);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
    QTest::mouseClick(panel.toolButton(key), Qt::LeftButton);
    QTRY_COMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), command);
    // The signal's second argument is empty for a plain button command.
    QCOMPARE(commands.at(0).at(1).toString(), QString());
}

void TestLayerCtrlFrame::disabledButtonSendsNothing()
{
    LayerCtrlFrame panel;
    panel.toolBarChange(kAllOn);
    // Names one key only; undo has to stay enabled for the click below.
    panel.toolBarChange({{QStringLiteral("delete"), false}});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
    QTest::mouseClick(panel.toolButton(QStringLiteral("delete")), Qt::LeftButton);
    // Acts as a marker: once undo has arrived and the count is 1, the earlier click on delete is
    // known to have sent nothing, without waiting for a fixed time.
    QTest::mouseClick(panel.toolButton(QStringLiteral("undo")), Qt::LeftButton);
    QTRY_COMPARE(commands.count(), 1);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("undo"));
}

void TestLayerCtrlFrame::mergeFalseHidesTheOpenMenu()
{
    LayerCtrlFrame panel;
    panel.toolBarChange(kAllOn);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy menuShow(&panel, &LayerCtrlFrame::sig_menuShow);
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);
    QTest::mouseClick(panel.toolButton(QStringLiteral("merge")), Qt::LeftButton);
    QTRY_VERIFY(panel.mergeMenu()->isVisible());
    QCOMPARE(menuShow.count(), 1);
    // Opening the menu is announced by sig_menuShow and is not a command in itself.
    QCOMPARE(commands.count(), 0);
    panel.toolBarChange({{QStringLiteral("merge"), false}});
    // Checked without a retry, so the menu must be closed by the time toolBarChange() returns.
    QVERIFY(!panel.mergeMenu()->isVisible());
    QVERIFY(panel.toolButton(QStringLiteral("merge"))->iconPath().endsWith(QLatin1String("merge_disable.png")));
}

void TestLayerCtrlFrame::shortcutsActOnlyWithFocus()
{
    LayerCtrlFrame panel;
    // A child of the panel, made before show() so that it is shown along with it and can take the
    // focus later.
    QLineEdit other(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // A widget gets keyboard focus only in the active window, so the window is activated before
    // setFocus().
    QApplication::setActiveWindow(&panel);
    panel.setFocus();
    QTRY_VERIFY(panel.hasFocus());
    QSignalSpy commands(&panel, &LayerCtrlFrame::sig_mergeType);

    // Three key presses, two commands: Ctrl+0 gives "zoom_1" and Ctrl+Shift+] gives "layerTop",
    // while Ctrl+Shift+G is dropped because a new panel has ungroup disabled. Shortcuts thus
    // follow the state of the tool buttons.
    QTest::keyClick(&panel, Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(&panel, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&panel, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);   // ungroup disabled
    QCOMPARE(commands.count(), 2);
    QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("zoom_1"));
    QCOMPARE(commands.at(1).at(0).toString(), QStringLiteral("layerTop"));

    panel.toolBarChange({{QStringLiteral("ungroup"), true}});
    // The same keys as before now send the third command, since ungroup was enabled in between.
    QTest::keyClick(&panel, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(commands.count(), 3);
    QCOMPARE(commands.at(2).at(0).toString(), QStringLiteral("ungroup"));

    // Focus moves to a child of the panel. Key events that the child ignores travel up to its
    // parent, so the panel must tell by the focus whether a shortcut may act.
    other.setFocus();
    QTRY_VERIFY(other.hasFocus());
    QTest::keyClick(&other, Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(&other, Qt::Key_Minus, Qt::ControlModifier);
    // The keys the line edit leaves reach the panel's key handling as typed
    // text; no shortcut acts.
    QStringList later;
    // The first three commands were checked above, so the search starts at index 3.
    for (int i = 3; i < commands.count(); ++i)
        later << commands.at(i).at(0).toString();
    QVERIFY2(!later.contains(QStringLiteral("zoom_1")) && !later.contains(QStringLiteral("zoom_minus")),
             qPrintable(later.join(QLatin1Char(' '))));
}

void TestLayerCtrlFrame::groupEmptiesTheSelectedRowsFirst()
{
    LayerCtrlFrame panel;
    panel.addSvgRootElement({shape(QStringLiteral("a")), shape(QStringLiteral("b"))}, L"root", {});
    // The row must really be selected first, or the 0 at the end would prove nothing.
    panel.selectElement(shape(QStringLiteral("a")), QStringLiteral("true"));
    QCOMPARE(panel.getSelectCount(), 1);
    panel.toolBarChange(kAllOn);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Starts at -1 so that "the command never came" differs from "it came with 0 rows selected".
    int selectedAtCommand = -1;
    // Sender and receiver live in one thread, so the lambda runs inside the emission and reads the
    // selection at the moment the command goes out. Reading it after the click could not tell
    // which came first.
    connect(&panel, &LayerCtrlFrame::sig_mergeType, this,
            [&](QString command) {
                if (command == QLatin1String("group"))
                    selectedAtCommand = panel.selectedItems().size();
            });
    QTest::mouseClick(panel.toolButton(QStringLiteral("group")), Qt::LeftButton);
    QTRY_COMPARE(selectedAtCommand, 0);
}

// --- the tree -----------------------------------------------------------------------------------

void TestLayerCtrlFrame::rowsListReverseDocumentOrder()
{
    LayerCtrlFrame panel;
    const ELEMENT_DATA inner = group(QStringLiteral("h"), {shape(QStringLiteral("p")), shape(QStringLiteral("q"))});
    panel.addSvgRootElement({shape(QStringLiteral("a")), shape(QStringLiteral("b")), shape(QStringLiteral("c")),
                             group(QStringLiteral("g"), {shape(QStringLiteral("x")), inner, shape(QStringLiteral("z"))})},
                            L"root", {});
    // The last element is on top, each parent comes before its children, and the children are
    // reversed too: g, then z, then h with q and p, then x, and after the group c, b, a.
    QCOMPARE(rowIds(panel), QStringList({"g", "z", "h", "q", "p", "x", "c", "b", "a"}));
    // Levels count from 0 at the top: g is 0, h is 1 and q is 2.
    QCOMPARE(panel.item(QStringLiteral("q"))->level(), 2);
    QCOMPARE(panel.item(QStringLiteral("q"))->parentItem(), panel.item(QStringLiteral("h")));
    QCOMPARE(panel.rootId(), std::wstring(L"root"));

    // Added elements go on top.
    panel.addElement({shape(QStringLiteral("d"))});
    QCOMPARE(rowIds(panel).first(), QStringLiteral("d"));
}

void TestLayerCtrlFrame::rowWidthFollowsTheDeepestLevel()
{
    LayerCtrlFrame panel;
    // Narrower than the 260 expected below, so the panel's own size cannot produce the expected
    // widths.
    panel.resize(200, 400);
    const ELEMENT_DATA deep = group(QStringLiteral("g1"),
                                    {group(QStringLiteral("g2"), {group(QStringLiteral("g3"), {shape(QStringLiteral("s"))})})});
    panel.addSvgRootElement({deep, shape(QStringLiteral("flat"))}, L"root", {});
    QCOMPARE(panel.item(QStringLiteral("s"))->level(), 3);
    // Each level adds 32 to the base of 260. The leaf s is at level 3, so the width is 96 + 260 =
    // 356, and rows at the top level get it as well.
    QCOMPARE(panel.itemWidth(), 3 * 32 + 260);
    for (LayerCtrlFrameItem* row : panel.layerRows())
        QCOMPARE(row->width(), 356);

    // The deepest level is found anew for the new tree; without nesting the width falls back to
    // 260.
    panel.addSvgRootElement({shape(QStringLiteral("only"))}, L"root", {});
    QCOMPARE(panel.itemWidth(), 260);
}

void TestLayerCtrlFrame::shownRowsFillTheListWidth_data()
{
    QTest::addColumn<int>("fillers");
    QTest::newRow("two rows") << 0;
    // More than a list change holds the list hidden for.
    QTest::newRow("a long list") << 300;
}

void TestLayerCtrlFrame::shownRowsFillTheListWidth()
{
    QFETCH(int, fillers);
    LayerCtrlFrame panel;
    panel.resize(352, 500);
    QList<ELEMENT_DATA> records{shape(QStringLiteral("a")), shape(QStringLiteral("b"))};
    // With a and b, 300 fillers make 302 rows.
    for (int i = 0; i < fillers; ++i)
        records << shape(QStringLiteral("f%1").arg(i));
    panel.addSvgRootElement(records, L"root", {});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QWidget* viewport = panel.layerScrollArea()->viewport();
    QScrollBar* sideways = panel.layerScrollArea()->horizontalScrollBar();
    // Reads the viewport's width on each call, so the check stays right when the panel is resized
    // or a vertical scroll bar takes some of the room. QTRY_VERIFY calls it repeatedly until the
    // layout has settled.
    const auto allAsWideAsTheList = [&panel, viewport] {
        for (LayerCtrlFrameItem* row : panel.layerRows()) {
            if (row->width() != viewport->width())
                return false;
        }
        return true;
    };
    // Top-level rows as wide as the list itself: no sideways scrolling.
    QTRY_VERIFY(allAsWideAsTheList());
    QVERIFY(!sideways->isVisible());
    // A narrower panel narrows the rows with it, the list staying shown.
    panel.resize(320, 500);
    QTRY_VERIFY(allAsWideAsTheList());
    QVERIFY(panel.layerScrollArea()->widget()->isVisible());
    QVERIFY(!sideways->isVisible());
    // A row three levels deep widens every row by its indent.
    panel.addSvgRootElement({group(QStringLiteral("g1"), {group(QStringLiteral("g2"),
                                                                 {group(QStringLiteral("g3"), {shape(QStringLiteral("s"))})})})},
                            L"root", {});
    // The leaf s at level 3 adds 96 to the base width, and even the top row g1 gets it. The rows
    // are then wider than the list, so the sideways scroll bar has to appear.
    QCOMPARE(panel.item(QStringLiteral("g1"))->width(), panel.baseWidth() + 3 * 32);
    QTRY_VERIFY(sideways->isVisible());
}

void TestLayerCtrlFrame::flattenMergeGetsOnePrintedRow()
{
    LayerCtrlFrame panel;
    const ELEMENT_DATA merge = container(QStringLiteral("m"), 97, 7,
                                         {shape(QStringLiteral("m1"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_pc")),
                                          shape(QStringLiteral("m2"), QRectF(5, 5, 10, 10), QStringLiteral("_ct_pc"))});
    panel.addSvgRootElement({shape(QStringLiteral("a")), merge}, L"root", {});
    // The two children m1 and m2 get no rows of their own. One row stands for both, with the
    // container's id plus "_child" as its id.
    QCOMPARE(rowIds(panel), QStringList({"m", "m_child", "a"}));
    LayerCtrlFrameItem* printed = panel.item(QStringLiteral("m_child"));
    QCOMPARE(printed->elementType(), qint16(72));
    // The expected name goes through the same translation lookup, so the check does not depend on
    // the language in use.
    QCOMPARE(printed->itemName(), QCoreApplication::translate("LayerCtrlFrame", "cut_PrintThenCut"));
    QCOMPARE(printed->parentItem(), panel.item(QStringLiteral("m")));
    QVERIFY(!panel.selectedItems().contains(printed));
    QCOMPARE(panel.getSelectCount(), 0);

    // QPointer becomes null when the row is destroyed. No events are processed before the check,
    // so removeElement() must have deleted the row by the time it returns.
    QPointer<LayerCtrlFrameItem> guard(printed);
    panel.removeElement(merge);
    QCOMPARE(rowIds(panel), QStringList({"a"}));
    QVERIFY(!guard);
    QVERIFY(!panel.item(QStringLiteral("m_child")));
}

void TestLayerCtrlFrame::closedGroupStaysClosedAcrossRebuilds()
{
    LayerCtrlFrame panel;
    const QList<ELEMENT_DATA> design{group(QStringLiteral("g"), {shape(QStringLiteral("x"))}), shape(QStringLiteral("a"))};
    panel.addSvgRootElement(design, L"root", {});
    // The slot toggles: it closes the open group here and opens it again further down.
    panel.item(QStringLiteral("g"))->slot_openClicked();
    QVERIFY(!panel.item(QStringLiteral("g"))->isOpen());
    QVERIFY(panel.item(QStringLiteral("x"))->isHidden());

    // The records are const and say nothing about open or closed, so the panel itself has to
    // remember the state by more than the row object.
    panel.addSvgRootElement(design, L"root", {});
    QVERIFY(!panel.item(QStringLiteral("g"))->isOpen());
    QVERIFY(panel.item(QStringLiteral("x"))->isHidden());

    // The opposite direction: a reopened group must not be closed again by a state remembered from
    // before.
    panel.item(QStringLiteral("g"))->slot_openClicked();
    panel.addSvgRootElement(design, L"root", {});
    QVERIFY(panel.item(QStringLiteral("g"))->isOpen());
    QVERIFY(!panel.item(QStringLiteral("x"))->isHidden());
}

void TestLayerCtrlFrame::emptyTopLevelTextGetsNoRow()
{
    LayerCtrlFrame panel;
    ELEMENT_DATA text = shape(QStringLiteral("t"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), 85);
    ELEMENT_DATA written = shape(QStringLiteral("w"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), 85);
    written.text = QStringLiteral("Hello");
    panel.addSvgRootElement({text, written}, L"root", {});
    QCOMPARE(rowIds(panel), QStringList({"w"}));
    // The empty text gets no row, but its record is kept, so the list of records can be longer
    // than the list of rows.
    QCOMPARE(panel.getElementDataList().size(), 2);

    ELEMENT_DATA another = shape(QStringLiteral("t2"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_jc"), 85);
    panel.addElement({another});
    QCOMPARE(rowIds(panel), QStringList({"w"}));
    // Unlike in addSvgRootElement(), an empty text that comes through addElement() is not kept as
    // a record either: the count stays at 2.
    QCOMPARE(panel.getElementDataList().size(), 2);
}

void TestLayerCtrlFrame::updateRebuildsTheColourPage()
{
    LayerCtrlFrame panel;
    ELEMENT_DATA red = shape(QStringLiteral("r"));
    red.attributes.insert(QStringLiteral("fill"), QStringLiteral("#ff0000"));
    panel.addSvgRootElement({red, shape(QStringLiteral("b"))}, L"root", {});
    // Fills are written in lower case but the keys are upper case, so look up colours in that
    // form.
    QCOMPARE(panel.colorItemMap().keys(), QStringList({"#0000FF", "#FF0000"}));
    // The first entry for a colour is its head row; the elements of that colour follow from index
    // 1.
    QPointer<LayerCtrlFrameItem> oldHead(panel.colorItemMap().value(QStringLiteral("#FF0000")).first());

    // An update that changes no colour still rebuilds the page.
    panel.updateElementData({shape(QStringLiteral("b"))});
    // Objects given to deleteLater() go only when their event is delivered, and no event loop runs
    // here, so the pending deletions are carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldHead);
    QCOMPARE(panel.colorItemMap().keys(), QStringList({"#0000FF", "#FF0000"}));

    red.attributes.insert(QStringLiteral("fill"), QStringLiteral("#00ff00"));
    panel.updateElementData({red});
    // The head for "#FF0000" has to go as well, since r was the last element with that colour.
    QCOMPARE(panel.colorItemMap().keys(), QStringList({"#0000FF", "#00FF00"}));
    QCOMPARE(panel.colorItemMap().value(QStringLiteral("#00FF00")).at(1)->itemId(), QStringLiteral("r"));
    QCOMPARE(panel.getElementDataList().at(0).attributes.value(QStringLiteral("fill")), QStringLiteral("#00ff00"));
}

void TestLayerCtrlFrame::sizeWarningWinsOverCutTypeWarning()
{
    useFamily(QStringLiteral("T7"));
    // Makes "General" the default in place of the "None" mat that init() chose, so that sizes are
    // measured against a 30 by 30 mat.
    useMats({mat(QStringLiteral("None"), 30, 30), mat(QStringLiteral("General"), 30, 30)}, 1);
    LayerCtrlFrame panel;
    const double cm = 28.35;
    const ELEMENT_DATA ripple = shape(QStringLiteral("r"), QRectF(0, 0, 5 * cm, 5 * cm), QStringLiteral("_ct_bw"));
    const ELEMENT_DATA small = shape(QStringLiteral("s"), QRectF(0, 0, 5 * cm, 5 * cm));
    // 40 cm wide does not fit the mat's 30, while the 5 cm boxes do.
    const ELEMENT_DATA large = shape(QStringLiteral("l"), QRectF(0, 0, 40 * cm, 10 * cm));
    panel.addSvgRootElement({group(QStringLiteral("both"), {ripple, large}), group(QStringLiteral("type"), {ripple, small}),
                             shape(QStringLiteral("fine"))},
                            L"root", {});

    LayerCtrlFrameItem* both = panel.item(QStringLiteral("both"));
    QVERIFY(both->isWarnVisible());
    // The group holds a ripple, which T7 does not support, and a box that is too large. Size wins,
    // so the list of cut types stays empty, and the rectangle is that of the large child and not
    // of the whole group.
    QVERIFY(both->warnTypes().isEmpty());
    QCOMPARE(both->warnRect(), large.boundRect);

    LayerCtrlFrameItem* type = panel.item(QStringLiteral("type"));
    QVERIFY(type->isWarnVisible());
    QCOMPARE(type->warnTypes(), QStringList({"_ct_bw"}));
    // Here the cut type is the sole problem, so the rectangle stays empty. A reader of the warning
    // can tell the two kinds apart by which of the values is set.
    QVERIFY(type->warnRect().isEmpty());

    QVERIFY(!panel.item(QStringLiteral("fine"))->isWarnVisible());
    // Rows inside a group never warn themselves.
    QVERIFY(!panel.item(QStringLiteral("l"))->isWarnVisible());
}

void TestLayerCtrlFrame::machineChangeKeepsRows()
{
    LayerCtrlFrame panel;
    panel.addSvgRootElement({shape(QStringLiteral("k"), QRectF(0, 0, 10, 10), QStringLiteral("_ct_kh"))}, L"root", {});
    QVERIFY(panel.item(QStringLiteral("k"))->isWarnVisible());   // no scoring on T6
    useFamily(QStringLiteral("T7"));
    // The family in Common is changed first, then the panel is told to judge its rows again; the
    // support for a cut type depends on the family.
    panel.resetLayers();
    QCOMPARE(rowIds(panel), QStringList({"k"}));
    QVERIFY(!panel.item(QStringLiteral("k"))->isWarnVisible());
    useFamily(QStringLiteral("T6"));
    // Despite its name the call leaves the row in place here, and the warning is back for T6.
    panel.clearItems();
    QCOMPARE(rowIds(panel), QStringList({"k"}));
    QVERIFY(panel.item(QStringLiteral("k"))->isWarnVisible());
}

// Depth is the number of nested groups and width the number of children in each.
void TestLayerCtrlFrame::deepCutTypeWarnsOnItsTopRow_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("width");
    QTest::newRow("inside one group") << 1 << 3;
    QTest::newRow("three groups down") << 3 << 2;
    QTest::newRow("six groups down") << 6 << 2;
}

// A ripple leaf deep in a tree of groups warns on its top row, from the
// rows' own verdicts, when the panel is built and after a machine change.
void TestLayerCtrlFrame::deepCutTypeWarnsOnItsTopRow()
{
    QFETCH(int, depth);
    QFETCH(int, width);
    // Groups "g<level>_<i>" of plain leaves; the last leaf of the deepest is a ripple.
    std::function<ELEMENT_DATA(int, const QString&)> build = [&](int level, const QString& path) {
        QList<ELEMENT_DATA> children;
        for (int i = 0; i < width; ++i) {
            // Ids grow with the path, which keeps them unique: with width 2 the top group "g1"
            // holds the leaf "s1_0" and the group "g1_1".
            const QString id = path + QLatin1Char('_') + QString::number(i);
            const bool last = i == width - 1;
            if (level < depth && last)
                children << build(level + 1, id);
            else
                children << shape(QStringLiteral("s") + id, QRectF(0, 0, 10, 10),
                                  level == depth && last ? QStringLiteral("_ct_bw") : QStringLiteral("_ct_jc"));
        }
        return group(QStringLiteral("g") + path, children);
    };
    const QList<ELEMENT_DATA> records{build(1, QStringLiteral("1")), shape(QStringLiteral("plain"))};
    LayerCtrlFrame panel;
    // No ripples on T7.
    useFamily(QStringLiteral("T7"));
    panel.addSvgRootElement(records, L"root", {});
    LayerCtrlFrameItem* top = panel.item(QStringLiteral("g1"));
    QVERIFY(top);
    // Each group adds width rows below the top one. Depth 3 and width 2 give 6: two inner groups
    // and four leaves.
    QCOMPARE(top->allChildItems().size(), depth * width);
    QVERIFY(top->isWarnVisible());
    QCOMPARE(top->warnTypes(), QStringList({"_ct_bw"}));
    QVERIFY(!panel.item(QStringLiteral("plain"))->isWarnVisible());
    for (LayerCtrlFrameItem* row : top->allChildItems()) {
        // The verdict is stored per row. Groups have no ctype, so their value is empty and they
        // count as supported; the ripple leaf alone is false, and the top row's warning has to
        // come from it.
        QCOMPARE(row->record().cutTypeSupported,
                 row->record().attributes.value(QStringLiteral("ctype")) != QLatin1String("_ct_bw"));
    }

    useFamily(QStringLiteral("T6"));
    panel.resetLayers();
    // The pointer taken before the machine change is used again, so this relies on resetLayers()
    // keeping the row objects and not building new ones.
    QVERIFY(!top->isWarnVisible());

    useFamily(QStringLiteral("T7"));
    panel.resetLayers();
    // Back on T7 the warning must return, which shows that the T6 pass did not wipe out the leaf's
    // cut type.
    QCOMPARE(top->warnTypes(), QStringList({"_ct_bw"}));
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would not be linked.
FERROW_TEST_MAIN(TestLayerCtrlFrame)
#include "tst_layerctrlframe.moc"
